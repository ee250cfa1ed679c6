#include "App.h"
#include "engine/CanvasItem.h"
#include "engine/Renderer.h"
#include "engine/TextLayout.h"

namespace app {

namespace {

// A dark panel with the game's title, shown until the title screen exists.
class Backdrop : public eng::CanvasItem {
public:
    Backdrop() : CanvasItem("Backdrop") {
        title_ = eng::TextLayout::of("废土西行", {44, true}, {.max_width = 360, .align = eng::TextAlign::Center});
    }
    void draw(eng::Renderer& r) override {
        const eng::Color sand = eng::Color::hex("#c9a46a");
        r.fill_rect({0, 0, 360, 640}, eng::Color::hex("#17140f"));
        // Low sun and a horizon line: the west at dusk.
        for (int i = 0; i < 8; ++i) {
            float y = 420 + i * 6.f;
            r.fill_rect({0, y, 360, 6}, eng::Color(0.35f - i * 0.03f, 0.2f - i * 0.015f, 0.1f, 0.35f));
        }
        r.fill_rect({0, 468, 360, 172}, eng::Color::hex("#221c14"));
        r.draw_line({0, 468}, {360, 468}, sand, 2);
        eng::Rect2 panel{40, 200, 280, 150};
        r.fill_rect(panel, eng::Color(0, 0, 0, 0.45f));
        r.draw_rect(panel, sand, 2);
        title_.draw(r, {0, 275 - title_.size().y / 2}, sand);
    }

private:
    eng::TextLayout title_;
};

}  // namespace

std::unique_ptr<eng::Node> make_backdrop() { return std::make_unique<Backdrop>(); }

}  // namespace app
