// Background music of the main screen: an endless random playlist, paused and
// resumed by the windows that bring their own music.
#include "main/HubMusic.h"

#include <spdlog/spdlog.h>

#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "main/Main.h"

const std::vector<音乐行>& 音乐服务::音乐列表() {
    static const std::vector<音乐行> t = {
        {"牛仔的生活", "bgm/bgm/Cowboy_Life", false},
        {"林中小径", "bgm/bgm/Forest_Trail", false},
        {"漫步在荒野", "bgm/bgm/Into_the_Wild", false},
        {"千仞高山", "bgm/bgm/Mountain_High", false},
    };
    return t;
}

double 音乐服务::音效分贝(int 音量) { return -40.0 + 0.4 * 音量; }

void 音乐服务::播放音效(eng::SceneTree* tree, const std::string& 音效, int 音量) {
    if (!tree) return;
    // Under the root, so the sound outlives the window that asked for it.
    auto* p = tree->root()->add<eng::AudioPlayer>("yx");
    p->bus = "BE";
    p->set_stream(音效);
    p->set_volume_db(音效分贝(音量));
    p->finished.connect([p] { p->queue_free(); });
    p->play();
    if (!p->is_audible()) p->queue_free();  // no device or no such sound: silent
}

void 主界面::更换音乐() {
    const auto& list = 音乐服务::音乐列表();
    bool any = false;
    for (const auto& r : list) any = any || !r.禁用随机;
    if (!any) return;
    size_t k;
    do {
        k = static_cast<size_t>(eng::Random::game().range_f(0, static_cast<double>(list.size()) - 0.001));
    } while (list[k].禁用随机);
    背景音乐->set_stream(list[k].文件);
    背景音乐->play();
}

void 主界面::变更音乐播放状态(bool 状态) { 背景音乐->set_paused(!状态); }

void 主界面::停止城市主题曲() {
    城市主题曲->stop();
    变更音乐播放状态(true);
}
