// Panel: a window or cell background, either a flat colour with an optional
// border or a nine-patch picture (corners kept, edges and centre stretched).
// ModalBackdrop: the dimmed full-screen layer under a modal window; it takes
// every press outside the window and can report it.
#pragma once

#include "engine/Control.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace eng {

class Panel : public Control {
public:
    explicit Panel(std::string name = "Panel") : Control(std::move(name)) {}

    Color color{0.12f, 0.12f, 0.14f, 1};  // opaque: what lies behind never shows through
    Color border_color{0, 0, 0, 0};
    float border_width = 0;
    // When set, drawn as a nine-patch with these borders instead of the colour.
    TextureRef texture;
    Margins patch;
    bool draw_center = true;

    void draw(Renderer& r) override;
};

class ModalBackdrop : public Control {
public:
    explicit ModalBackdrop(std::string name = "ModalBackdrop");
    Color color{0, 0, 0, 0.5f};
    Signal<> pressed_outside;

    void draw(Renderer& r) override { r.fill_rect({{}, size()}, color); }
    void gui_input(InputEvent& ev) override;
};

}  // namespace eng
