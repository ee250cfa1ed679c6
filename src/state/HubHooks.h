// What the game-state services need of the hub: notices, the top-bar refresh, the
// pause switch, sounds and the two screen layers windows go under.
// The hub fills these in when the main scene starts; tests put stand-ins in.
// An empty hook does nothing, so the state services work before any screen exists.
#pragma once

#include <functional>
#include <string>

#include "engine/Service.h"

namespace eng {
class Node;
}

struct 中枢接口 {
    std::function<void(const std::string&)> 新增提示;     // a text toast
    std::function<void()> 刷新其余窗口数据;               // top bar and bottom-bar counters
    std::function<void(bool)> 主界面处理;                 // true pauses the clock, false resumes it
    std::function<void(const std::string&)> 播放音效;     // a one-shot sound by path
    std::function<eng::Node*()> 浮动节点;                 // the popup layer
    std::function<eng::Node*()> 排序框;                   // the toast column of the notice layer

    void 提示(const std::string& 文本) const { if (新增提示) 新增提示(文本); }
    void 刷新() const { if (刷新其余窗口数据) 刷新其余窗口数据(); }
    void 暂停(bool on) const { if (主界面处理) 主界面处理(on); }
    void 音效(const std::string& 路径) const { if (播放音效) 播放音效(路径); }
};

inline eng::Service<中枢接口> HubHooks;
