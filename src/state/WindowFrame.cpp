/*
 * Builds the node skeletons that windows fill with their own content. 铺开 and 居中 each stretch the
 * window over its parent, add a backdrop first so that it lies behind, then nest containers down
 * to the column they return. The tree owns every node made here, so the returned pointers are
 * borrowed.
 */
#include "state/WindowFrame.h"

#include "engine/Panel.h"
#include "engine/Renderer.h"

namespace {
// A margin container that fills its rectangle with one colour behind its children.
class 面板框 : public eng::Margin {
public:
    explicit 面板框(std::string name) : eng::Margin(std::move(name)) {}
    eng::Color color{0.12f, 0.12f, 0.14f, 1};
    // The rectangle starts at the local origin, so the fill covers the container's whole size,
    // margins included.
    void draw(eng::Renderer& r) override { r.fill_rect({{}, size()}, color); }
};
}  // namespace

namespace 窗口框架 {

eng::VBox* 铺开(eng::Control* 窗口) {
    using Preset = eng::Control::Preset;
    窗口->set_anchors_and_offsets_preset(Preset::FullRect);
    auto* back = 窗口->add<eng::Panel>("背景");
    back->set_anchors_and_offsets_preset(Preset::FullRect);
    auto* frame = 窗口->add<eng::Margin>("边距");
    frame->set_anchors_and_offsets_preset(Preset::FullRect);
    frame->set_margins(8, 8, 8, 8);
    return frame->add<eng::VBox>("内容");
}

eng::VBox* 居中(eng::Control* 窗口, float 宽度) {
    using Preset = eng::Control::Preset;
    窗口->set_anchors_and_offsets_preset(Preset::FullRect);
    auto* back = 窗口->add<eng::ModalBackdrop>("遮挡");
    back->set_anchors_and_offsets_preset(Preset::FullRect);
    auto* centre = 窗口->add<eng::Center>("居中");
    centre->set_anchors_and_offsets_preset(Preset::FullRect);
    // This container covers the whole screen, so it must ignore the mouse for presses beside the
    // panel to reach the backdrop.
    centre->mouse_filter = eng::Control::MouseFilter::Ignore;
    auto* frame = centre->add<面板框>("窗体");
    frame->set_margins(12, 12, 12, 12);
    // Only the width is fixed; a minimum height of 0 leaves the height to the content.
    frame->set_custom_minimum_size({宽度, 0});
    auto* column = frame->add<eng::VBox>("内容");
    column->separation = 8;
    return column;
}

eng::HBox* 按钮行(eng::Node* 父, const char* 名称) {
    auto* row = 父->add<eng::HBox>(名称);
    row->separation = 6;
    return row;
}

eng::Label* 文字(eng::Node* 父, const char* 名称, int 字号) {
    auto* l = 父->add<eng::Label>(名称);
    l->set_font_size(字号);
    return l;
}

}  // namespace 窗口框架
