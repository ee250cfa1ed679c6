/*
 * Draws one hand card and starts its drag. The constructor stacks frame, picture, labels, veil and
 * handle, and 刷新 fills them from the card's record and the acting unit's action points. The hand's
 * scale and the entry animation's scale are kept apart and multiplied, so either can change
 * without losing the other. HZ asks the battle screen for leave, then builds the preview and the
 * drag record.
 */
#include "battle/CardFace.h"

#include "battle/BattleScreen.h"
#include "battle/CardDrag.h"
#include "battle/EffectWidgets.h"
#include "battle/UnitCard.h"
#include "engine/AnimationPlayer.h"
#include "engine/Assets.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/TextureRect.h"
#include "items/ItemPicture.h"

using eng::Color;
using eng::Var;
using eng::Vec2;

// Any kind other than 1 or 2 gets the attack colour, including the 0 that callers pass when the
// record has no 主类型.
eng::Color 卡牌边框色(int 主类型) {
    switch (主类型) {
        case 1: return {0.3f, 0.5f, 0.85f};   // tactic
        case 2: return {0.35f, 0.7f, 0.4f};   // item
        default: return {0.8f, 0.32f, 0.28f}; // attack
    }
}

// ------------------------------------------------------------------ handle

HZ::HZ(卡牌画面* 卡) : eng::Control("HZ"), 卡_(卡) {
    mouse_filter = MouseFilter::Stop;
    set_anchors_preset(Preset::FullRect);
}

Var HZ::get_drag_data(Vec2) {
    // The cast gives null when no window is set or the window is not a battle screen; the empty
    // value returned then means no drag.
    auto* screen = dynamic_cast<战斗界面*>(卡_->战斗);
    if (!screen || !screen->可拖拽(卡_)) return {};
    auto preview = std::make_unique<卡牌拖拽预览>();
    preview->附加数据 = 拖拽记录(卡_);
    preview->填写();
    // Centred on the pointer: the router keeps this offset while it drags.
    preview->set_position({-卡牌拖拽预览::宽 / 2, -卡牌拖拽预览::高 / 2});
    // Taken before the move below, which gives the preview away.
    Var data = preview->附加数据;
    set_drag_preview(std::move(preview));
    screen->开始拖拽(卡_);
    return data;
}

// ------------------------------------------------------------------ card

卡牌画面::卡牌画面() {
    set_size({宽, 高});
    // Scaling works around the pivot, so the card grows and shrinks about its centre.
    set_pivot({宽 / 2, 高 / 2});
    mouse_filter = MouseFilter::Pass;
    边框 = add<eng::Panel>("边框");
    边框->set_rect({0, 0, 宽, 高});
    边框->color = {0.14f, 0.13f, 0.12f, 0.96f};
    边框->border_width = 3;
    边框->mouse_filter = MouseFilter::Ignore;
    图标 = add<eng::TextureRect>("图标");
    图标->set_rect({9, 22, 48, 48});
    图标->mouse_filter = MouseFilter::Ignore;
    物品图标 = add<ItemPos>("物品图标");
    物品图标->set_rect({9, 22, 48, 48});
    物品图标->hide();
    名称 = add<eng::Label>("名称");
    名称->set_font_size(12);
    名称->align = eng::Label::HAlign::Center;
    名称->set_rect({2, 74, 宽 - 4, 20});
    名称->mouse_filter = MouseFilter::Ignore;
    费用标签 = add<eng::Label>("费用");
    修正费用标签 = add<eng::Label>("费用修正");
    for (eng::Label* l : {费用标签, 修正费用标签}) {
        l->set_font_size(15);
        l->set_bold(true);
        l->align = eng::Label::HAlign::Center;
        l->set_rect({3, 2, 20, 20});
        l->mouse_filter = MouseFilter::Ignore;
    }
    费用标签->color = {1.0f, 0.92f, 0.55f};
    修正费用标签->color = {0.5f, 0.9f, 1.0f};  // a changed cost
    修正费用标签->hide();
    auto* veil = add<eng::Panel>("锁定遮罩");
    veil->color = {0, 0, 0, 0.55f};
    veil->mouse_filter = MouseFilter::Ignore;
    veil->set_rect({0, 0, 宽, 高});
    // The mark sits on a badge of its own over the picture: the picture's label never shows through it.
    auto* badge = veil->add<eng::Panel>("锁底");
    badge->color = {0.1f, 0.1f, 0.11f, 1};
    badge->border_color = {0.6f, 0.6f, 0.62f, 1};
    badge->border_width = 1;
    badge->set_rect({9, 22, 48, 48});
    badge->mouse_filter = MouseFilter::Ignore;
    auto* lock = badge->add<eng::TextureRect>("锁");
    lock->set_texture(eng::Assets->frame(卡牌画面::锁图集, 卡牌画面::锁帧));
    lock->stretch = eng::TextureRect::Stretch::KeepAspectCentered;
    lock->set_rect({4, 4, 40, 40});
    lock->mouse_filter = MouseFilter::Ignore;
    veil->hide();
    锁定遮罩 = veil;
    // Added last so that it lies over the whole face and gets the press; the parts below it ignore
    // the mouse.
    把手 = add<HZ>(this);
    // A new card starts see-through; its entry brings it in.
    modulate.a = 0;
    动画器 = add<eng::AnimationPlayer>("动画器");
    auto& in = 动画器->add_animation("入场动画", 0.25);
    in.value_track<float>([this](float a) { modulate.a = a; }).key(0, 0.f).key(0.25, 1.f);
    // The track writes 入场_ as well as the scale. In a hand scaled to 0.8 the card grows from 0.48
    // to 0.8.
    in.value_track<float>([this](float k) { 入场_ = k, set_scale({比例_ * k, 比例_ * k}); }).key(0, 0.6f).key(0.25, 1.f);
}

// Keeps the entry's progress when the hand is laid out again midway: k = 0.5 with 入场_ at 0.8 sets
// 0.4.
void 卡牌画面::置比例(float k) {
    比例_ = k;
    set_scale({比例_ * 入场_, 比例_ * 入场_});
}

// With no acting unit, or one without a hero, the points count as 0, so a card costing 1 is veiled
// and a free one is not.
bool 卡牌画面::锁定显示() const {
    if (已锁定()) return true;
    NEWZDYX* u = 战斗 ? 战斗->行动英雄 : nullptr;
    int ap = u && u->英雄 ? u->英雄->战斗数据.get("行动力", 0).ii() : 0;
    return ap < 显示费用();
}

void 卡牌画面::刷新() {
    int cost = 显示费用();
    费用标签->set_text(std::to_string(cost));
    修正费用标签->set_text(std::to_string(cost));
    // Tests for the key, not its value: a 费用修正 of 0 still shows the changed-cost label.
    bool changed = 数据.has("费用修正");
    修正费用标签->set_visible(changed);
    费用标签->set_visible(!changed);
    名称->set_text(数据.get("名称", "").str());
    战斗::显示图标(物品图标, 图标, 数据, "卡牌图标", true);
    边框->border_color = 卡牌边框色(数据.get("主类型", 0).ii());
    // The veil is worked out only here, so a change of action points, acting unit or lock shows
    // after the next 刷新.
    锁定遮罩->set_visible(锁定显示());
}

void 卡牌画面::播放动画(const std::string& 动画, double 速率) {
    Card::播放动画(动画, 速率);
    // A name without an animation here goes no further than the base class.
    if (动画器->has_animation(动画)) 动画器->play(动画, 速率);
}
