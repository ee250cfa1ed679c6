#include "state/WindowFrame.h"

#include "engine/Panel.h"

namespace 窗口框架 {

eng::VBox* 铺开(eng::Control* 窗口) {
    using Preset = eng::Control::Preset;
    窗口->set_anchors_and_offsets_preset(Preset::FullRect);
    auto* back = 窗口->add<eng::Panel>("背景");
    back->set_anchors_and_offsets_preset(Preset::FullRect);
    back->color.a = 1;  // a panel's own colour lets the top bar's date and money show through
    auto* frame = 窗口->add<eng::Margin>("边距");
    frame->set_anchors_and_offsets_preset(Preset::FullRect);
    frame->set_margins(8, 8, 8, 8);
    return frame->add<eng::VBox>("内容");
}

eng::Label* 文字(eng::Node* 父, const char* 名称, int 字号) {
    auto* l = 父->add<eng::Label>(名称);
    l->set_font_size(字号);
    return l;
}

}  // namespace 窗口框架
