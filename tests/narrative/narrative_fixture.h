// The hub's fresh world with the dialogue and event screens installed as the
// game installs them, a dialogue set whose branches a test writes inline, and
// pointer helpers that press and hold controls through the GUI router.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Gui.h"
#include "main/Notices.h"
#include "main/hub_fixture.h"
#include "narrative/DialogueWindow.h"
#include "narrative/NarrativeInstall.h"

namespace narrtest {

using eng::Array;
using eng::Dict;
using eng::Var;

// A dialogue set whose branches are lambdas; every call is recorded.
struct 脚本集 : 对话集基类 {
    struct 调用 {
        std::string 编号;
        Dict 附加数据;
        Dict 内置数据;
    };
    std::map<std::string, std::function<eng::Task<>(Dict, Dict)>> 分支;
    std::vector<调用> 调用们;
    eng::Task<> 触发对话(std::string 编号, Dict 附加数据, Dict 内置数据) override {
        调用们.push_back({编号, 附加数据, 内置数据});
        auto it = 分支.find(编号);
        if (it != 分支.end()) co_await it->second(附加数据, 内置数据);
    }
    std::vector<std::string> 编号们() const {
        std::vector<std::string> out;
        for (const auto& c : 调用们) out.push_back(c.编号);
        return out;
    }
};

inline Var 说(const std::string& 内容, const char* 进场 = "无") {
    Dict e{{"类型", "对话"}, {"内容", 内容}, {"进场", 进场}};
    if (std::string(进场) != "无") {
        e["头像"] = Dict{{"图像", 3}};
        e["名称"] = Dict{{"文本", "路人"}};
    }
    return e;
}

inline Var 选项(const std::string& 文本, const std::string& 编号, Dict 其他 = {}) {
    Dict o{{"文本", 文本}, {"指向", Dict{{"对话集", "查克"}, {"编号", 编号}}}};
    for (const auto& [k, v] : 其他) o[k] = v;
    return o;
}

class 叙事 : public hubtest::中枢 {
protected:
    std::shared_ptr<脚本集> 集 = std::make_shared<脚本集>();
    std::vector<std::pair<std::string, double>> 音效;  // one-shot sounds started: path, volume dB

    void SetUp() override {
        中枢::SetUp();
        内容集::注册对话集("chuck", 集);
        // A one-shot sound is a player under the root, freed at once without a device.
        tree.node_removed.connect([this](eng::Node* n) {
            if (auto* p = dynamic_cast<eng::AudioPlayer*>(n); p && n->parent() == tree.root())
                音效.emplace_back(p->stream(), p->volume_db());
        });
        tree.step(0.1);  // the start-up's own pauses settle
    }
    // A view or widget on its own under the root, entered into the tree.
    template <class T, class... A>
    T* 放上(A&&... args) {
        return tree.root()->add<T>(std::forward<A>(args)...);
    }

    NDH* 窗口() const { return dynamic_cast<NDH*>(hub->新对话系统); }

    // Opens the window with one batch, as content does.
    NDH* 开始(Array 批) {
        auto t = hub->新增对话(std::move(批));
        t.detach();
        tree.step(0);
        return 窗口();
    }

    template <class T>
    std::vector<T*> 视图() const {
        std::vector<T*> out;
        if (NDH* w = 窗口())
            for (eng::Node* n : w->对话_对话框类数组())
                if (auto* v = dynamic_cast<T*>(n)) out.push_back(v);
        return out;
    }

    void 点(eng::Control* c, eng::InputEvent::Kind kind) {
        eng::Gui::of(&tree);
        tree.step(0);
        eng::Rect2 r = c->global_rect();
        eng::InputEvent ev;
        ev.kind = kind;
        ev.pos = r.pos + r.size * 0.5f;
        ev.button = 1;
        ev.pressed = kind == eng::InputEvent::Kind::PointerDown;
        tree.input(ev);
    }
    void 按下(eng::Control* c) { 点(c, eng::InputEvent::Kind::PointerDown); }
    void 松开(eng::Control* c) { 点(c, eng::InputEvent::Kind::PointerUp); }
    void 单击(eng::Control* c) {
        按下(c);
        松开(c);
    }
    // The toasts on screen, oldest first.
    std::vector<std::string> 通知() const {
        std::vector<std::string> out;
        for (const auto& c : hub->排序框->children())
            if (auto* t = dynamic_cast<提示基类*>(c.get())) out.push_back(t->文本);
        return out;
    }
    bool 听到(const std::string& path) const {
        for (const auto& s : 音效)
            if (s.first == path) return true;
        return false;
    }
    // A spinning check's frames at 60 a second while 转着() holds, at most 上限 of them;
    // 响时() looks at where the spin stands on each frame that started the tick sound 声.
    struct 跳格 {
        int 响 = 0;        // the frames that ticked
        int 最长连响 = 0;  // the longest run of them, frame after frame
    };
    template <class 条件, class 查看>
    跳格 数跳格(const std::string& 声, int 上限, 条件 转着, 查看 响时) {
        const auto 听过 = [&] { return std::count_if(音效.begin(), 音效.end(), [&](const auto& s) { return s.first == 声; }); };
        跳格 out;
        int run = 0;
        for (auto heard = 听过(); 上限-- > 0 && 转着();) {
            tree.step(1.0 / 60);
            const auto now = 听过();
            const bool tick = now > heard;
            heard = now;
            if (tick) 响时();
            out.响 += tick;
            run = tick ? run + 1 : 0;
            out.最长连响 = std::max(out.最长连响, run);
        }
        return out;
    }
};

}  // namespace narrtest
