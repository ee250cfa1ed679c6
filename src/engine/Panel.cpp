#include "engine/Panel.h"

namespace eng {

void Panel::draw(Renderer& r) {
    Rect2 all({}, size());
    if (texture) {
        r.draw_nine_patch(texture, all, patch, {}, draw_center);
    } else {
        if (color.a > 0) r.fill_rect(all, color);
        if (border_width > 0 && border_color.a > 0) r.draw_rect(all, border_color, border_width);
    }
}

ModalBackdrop::ModalBackdrop(std::string name) : Control(std::move(name)) {
    mouse_filter = MouseFilter::Stop;
    set_anchors_preset(Preset::FullRect);
}

void ModalBackdrop::gui_input(InputEvent& ev) {
    if (ev.kind == InputEvent::Kind::PointerUp && ev.button == 1) pressed_outside.emit();
    ev.handled = true;
}

}  // namespace eng
