/*
 * Builds the shared skeleton of the popups and turns table keys and numbers into codes and text. A
 * window first calls 铺开 and fills the column it returns with labels, buttons and sections. The
 * node names given here form the paths by which other code finds the parts again, so renaming one
 * breaks those lookups.
 */
#include "items/ItemFrame.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/Tween.h"

物品框::物品框(std::string name, eng::Color 底色, float 边) : eng::Margin(std::move(name)), 颜色(底色) {
    set_margins(边, 边, 边, 边);
}

void 物品框::draw(eng::Renderer& r) {
    // A colour with zero alpha paints nothing, which leaves a plain margin.
    if (颜色.a > 0) r.fill_rect(eng::Rect2({}, size()), 颜色);
}

namespace 物品窗口 {

eng::VBox* 铺开(eng::Control* 窗口, float 上下边距, float 左右边距, std::function<void()> 点外) {
    using C = eng::Control;
    auto* back = 窗口->add<eng::ModalBackdrop>("背景");
    back->set_anchors_preset(C::Preset::FullRect);
    back->color = eng::Color(0, 0, 0, 0.58f);
    // An empty function is not connected, since calling one throws.
    if (点外) back->pressed_outside.connect(std::move(点外));
    auto* frame = 窗口->add<物品框>("窗体", eng::Color(0.1f, 0.1f, 0.12f, 1), 10);
    frame->set_anchors_preset(C::Preset::FullRect);
    frame->set_offset(C::Left, 左右边距);
    // Right and bottom offsets count from the far edges, so they are negative to move inward.
    frame->set_offset(C::Right, -左右边距);
    frame->set_offset(C::Top, 上下边距);
    frame->set_offset(C::Bottom, -上下边距);
    auto* col = frame->add<eng::VBox>("列");
    col->separation = 6;
    return col;
}

eng::Label* 文字(eng::Node* 父, const std::string& 名称, const std::string& 文本, int 字号, bool 换行) {
    auto* l = 父->add<eng::Label>(名称, 文本);
    l->set_font_size(字号);
    l->set_autowrap(换行);
    return l;
}

eng::Button* 按钮(eng::Node* 父, const std::string& 名称, const std::string& 文本, std::function<void()> 按下) {
    auto* b = 父->add<eng::Button>(名称, 文本);
    b->set_font_size(14);
    b->set_custom_minimum_size({0, 34});
    if (按下) b->pressed.connect(std::move(按下));
    return b;
}

// The section starts hidden and the caller shows it once it has content. Its rows are reached as
// name/列/内容.
区块 分区(eng::Node* 父, const std::string& 名称, const std::string& 标题) {
    区块 s;
    auto* box = 父->add<物品框>(名称);
    s.外 = box->add<eng::VBox>("列");
    auto* head = s.外->add<eng::HBox>("标题");
    auto* t = 文字(head, "文字", 标题, 14, false);
    t->set_bold(true);
    t->color = eng::Color(0.95f, 0.78f, 0.4f, 1);
    t->size_flags_h = eng::Control::ExpandFill;
    s.开关 = head->add<eng::Button>("开关", "收起");
    s.开关->toggle_mode = true;
    s.开关->set_font_size(12);
    s.内容 = s.外->add<eng::VBox>("内容");
    s.内容->separation = 3;
    auto* inner = s.内容;
    auto* sw = s.开关;
    // Captures the two nodes, not s, which is a local. Pressed means folded.
    s.开关->toggled.connect([inner, sw](bool on) {
        inner->set_visible(!on);
        sw->set_text(on ? "展开" : "收起");
    });
    box->hide();
    return s;
}

void 弹入(eng::Control* c) {
    if (!c) return;
    auto tw = eng::Tween::create(c);
    if (!tw) return;
    // The pivot comes from the present size, so call this after layout or the window will not grow
    // from its centre.
    c->set_pivot(c->size() * 0.5f);
    tw->tween_property<eng::Vec2>([c](eng::Vec2 s) { c->set_scale(s); }, [c] { return c->scale(); }, {1, 1}, 0.18)
        .from({0.92f, 0.92f})
        .set_trans(eng::Trans::Quad)
        .set_ease(eng::Ease::Out);
}

int 键码(const eng::Var& k) {
    if (k.is_number()) return k.ii(-1);
    const std::string& t = k.text_ref();
    // Nine digits at most keep std::stoi within int; "12a" and "-5" give -1.
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(t);
}

std::string 数(double v) {
    // Casting NaN or infinity to an integer is undefined, so they are caught first.
    if (!std::isfinite(v)) return "0";
    double r = std::round(v);
    if (std::fabs(v - r) < 1e-9) return std::to_string(static_cast<int64_t>(r));
    std::string s = fmt::format("{:.2f}", v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // -0.001 formats as "-0.00" and is stripped to "-0", hence this case.
    return s == "-0" ? "0" : s;
}

std::string 数(const eng::Var& v) {
    if (v.is_number()) return 数(v.f());
    return v.is_null() ? "0" : v.str();
}

}  // namespace 物品窗口
