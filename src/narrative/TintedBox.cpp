/*
 * Builds the common popup shell and hands back its innermost column for the caller to fill.
 */
#include "narrative/TintedBox.h"

#include "engine/Panel.h"

eng::VBox* 铺开弹窗(eng::Control* 窗口, float 上下边距, float 左右边距) {
    using C = eng::Control;
    auto* back = 窗口->add<eng::Panel>("背景");
    back->set_anchors_preset(C::Preset::FullRect);
    back->color = eng::Color(0, 0, 0, 0.58f);
    auto* frame = 窗口->add<色框>("窗体", eng::Color(0.1f, 0.1f, 0.12f, 1), 12);
    frame->set_anchors_preset(C::Preset::FullRect);
    // Offsets count from the anchored edges, so the right and bottom ones are negative to move
    // inward.
    frame->set_offset(C::Left, 左右边距);
    frame->set_offset(C::Right, -左右边距);
    frame->set_offset(C::Top, 上下边距);
    frame->set_offset(C::Bottom, -上下边距);
    auto* col = frame->add<eng::VBox>("列");
    col->separation = 8;
    return col;
}
