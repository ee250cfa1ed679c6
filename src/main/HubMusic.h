// Music: the playlist of the main screen's background music and the one-shot
// sound that anything may start (it plays to its end under the tree's root).
#pragma once

#include <string>
#include <vector>

namespace eng {
class SceneTree;
}

struct 音乐行 {
    std::string 名称;
    std::string 文件;
    bool 禁用随机 = false;
};

namespace 音乐服务 {
const std::vector<音乐行>& 音乐列表();
// −40 dB at 0, 0 dB at 100.
double 音效分贝(int 音量);
void 播放音效(eng::SceneTree* tree, const std::string& 音效, int 音量 = 100);
}  // namespace 音乐服务
