/*
 * Gives casino widgets their link to the holding window, their chip account and their coin
 * animation. A widget finds its holder by walking up the tree, and everything that touches the
 * holder's top bar goes through that search. Chips live in Lord's global switches, so all widgets
 * share one balance. FD runs its whole flight as one coroutine, started when it enters the tree.
 */
#include "trade/CasinoCommon.h"

#include <algorithm>

#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "items/ItemPicture.h"
#include "main/HubMusic.h"
#include "main/Main.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 赌场 {

eng::Node* 所在窗口(eng::Node* 部件) {
    // The search starts at the parent, so a widget that has the method itself is not taken for its
    // own holder.
    for (eng::Node* n = 部件 ? 部件->parent() : nullptr; n; n = n->parent())
        if (n->has_method("刷新顶部数据")) return n;
    return nullptr;
}

void 刷新顶部(eng::Node* 部件) {
    if (eng::Node* w = 所在窗口(部件)) w->call("刷新顶部数据");
}

eng::Vec2 筹码位置(eng::Node* 部件) {
    if (eng::Node* w = 所在窗口(部件))
        if (auto* c = dynamic_cast<eng::Control*>(w->find_child_recursive("筹码"))) return c->global_position();
    return {330, 10};
}

int64_t 筹码() { return Lord->全局开关.get("拉斯维加斯_筹码", 0).i(); }

// The sum is clamped at 0, so with 30 chips a change of -50 leaves 0, not -20. A caller that must
// be paid in full has to compare the balance first.
void 变更筹码(int64_t 数) { Lord->全局开关["拉斯维加斯_筹码"] = std::max<int64_t>(0, 筹码() + 数); }

// The permanent lock is tested first, so it wins over any balance. This only sets up the button
// and reports; it takes no chips.
bool 检测禁用(eng::Button* 按钮, bool 彻底禁用, int64_t 花费) {
    if (彻底禁用) {
        按钮->set_disabled(true);
        return true;
    }
    const std::string n = std::to_string(花费);
    // A balance equal to the cost is enough.
    if (筹码() < 花费) {
        按钮->set_disabled(true);
        按钮->set_text("转动(需要" + n + "个筹码，筹码不足)");
        return true;
    }
    按钮->set_disabled(false);
    按钮->set_text("转动(花费" + n + "个筹码)");
    return false;
}

void 播放(eng::Node* 部件, const char* 音效) {
    if (部件 && 部件->tree()) 音乐服务::播放音效(部件->tree(), 音效);
}

void 居中(eng::Control* 框, float w, float h) {
    using S = eng::Control::Side;
    框->set_custom_minimum_size({w, h});
    框->set_anchors_preset(eng::Control::Preset::Center);
    // Offsets count from the parent's centre: a 300 by 380 box runs from -150 to 150 across and
    // from -190 to 190 down.
    框->set_offset(S::Left, -w / 2);
    框->set_offset(S::Right, w / 2);
    框->set_offset(S::Top, -h / 2);
    框->set_offset(S::Bottom, h / 2);
}

void 提示(const std::string& 文本) {
    if (Main) Main->新增提示(文本);
}

}  // namespace 赌场

// ------------------------------------------------------------------ widgets

赌场部件::赌场部件(std::string name) : 窗口(std::move(name)) {
    列_ = add<eng::VBox>("列");
    列_->set_anchors_and_offsets_preset(Preset::FullRect);
    列_->separation = 4;
    // The widget's minimum size is its column's, so a change in the column must be passed on for
    // the holder to lay out again.
    列_->minimum_size_changed.connect([this] { update_minimum_size(); });
}

// ------------------------------------------------------------------ FD

FD::FD() : eng::Control("FD") {
    set_custom_minimum_size({24, 24});
    set_size({24, 24});
    // Half of the 24 by 24 size, so scaling works around the middle of the picture.
    set_pivot({12, 12});
    mouse_filter = MouseFilter::Ignore;
    图片_ = add<ItemPos>("图片");
    图片_->set_anchors_preset(Preset::FullRect);
    图片_->mouse_filter = MouseFilter::Ignore;
}

// Gives null when there is no hub or floating layer. Otherwise the layer owns the sprite, which
// frees itself after its flight, so the pointer must not be kept. The data is set before
// add_child, because entering the tree starts the flight.
FD* FD::发射(eng::Vec2 起点, Array 路径, Var 其他) {
    if (!Main || !Main->浮动节点) return nullptr;
    auto f = std::make_unique<FD>();
    f->数据 = 路径;
    f->其他数据 = 其他;
    f->set_position(起点);
    return Main->浮动节点->add_child(std::move(f));
}

void FD::_enter_tree() {
    eng::Control::_enter_tree();
    // Entering the tree again, for instance after a move to another parent, must not start a
    // second flight.
    if (已运行_) return;
    已运行_ = true;
    start(运行());
}

eng::Task<> FD::运行() {
    using eng::Ease;
    using eng::Trans;
    auto fade = [this](const std::string& how, double from, double to, double secs) {
        auto tw = eng::Tween::create(this);
        if (!tw) return;
        if (how == "放大缩小") {
            // The starting value is set at once, so the sprite does not show at full size before
            // the tween's first step.
            set_scale({static_cast<float>(from), static_cast<float>(from)});
            tw->tween_method<double>([this](double v) { set_scale({static_cast<float>(v), static_cast<float>(v)}); },
                                     from, to, secs)
                .set_trans(Trans::Back)
                .set_ease(Ease::InOut);
        } else if (how == "透明") {
            modulate.a = static_cast<float>(from);
            tw->tween_method<double>([this](double v) { modulate.a = static_cast<float>(v); }, from, to, secs)
                .set_trans(Trans::Back)
                .set_ease(Ease::InOut);
        }
    };
    const std::string in = 其他数据.get("淡入方式", "").s();
    // Not awaited, so the fade-in runs during the first leg of the flight.
    if (!in.empty()) fade(in, 0, 1, 其他数据.get("淡入时间", 0.5).f());
    for (const Var& w : 数据.arr()) {
        if (w.has("图像")) 图片_->置图像(w.get("图像", 0));
        const double t = w.get("时间", 0.5).f();
        eng::Vec2 target{static_cast<float>(w.get("位置", {}).get(0, 0).f()),
                         static_cast<float>(w.get("位置", {}).get(1, 0).f())};
        auto* p = dynamic_cast<eng::CanvasItem*>(parent());
        // Waypoints are in screen coordinates unless 全局 is false, while set_position works in the
        // parent's space, hence the conversion.
        if (w.get("全局", true).truthy() && p) target = p->to_local(target);
        auto tw = eng::Tween::create(this);
        if (tw)
            tw->tween_property<eng::Vec2>([this](eng::Vec2 v) { set_position(v); }, [this] { return position(); },
                                          target, t)
                .set_trans(Trans::Back)
                .set_ease(Ease::InOut);
        // Waits out both the move and the pause: 0.5 seconds of travel with a 停滞时间 of 0.2 starts
        // the next leg after 0.7.
        co_await tree()->wait(t + w.get("停滞时间", 0).f());
    }
    const std::string out = 其他数据.get("淡出方式", "").s();
    if (!out.empty()) {
        const double t = 其他数据.get("淡出时间", 0.5).f();
        fade(out, 1, 0, t);
        // The fade-out is awaited, since freeing the node right away would cut it off.
        co_await tree()->wait(t);
    }
    queue_free();
}
