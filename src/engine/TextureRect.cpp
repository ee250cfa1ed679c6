/*
 * Turns a stretch mode into a source rectangle in the texture and a destination in the control,
 * then hands both to the renderer. Tiling issues its own draws and returns early.
 */
#include "engine/TextureRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"

namespace eng {

TextureRect::TextureRect(std::string name) : Control(std::move(name)) { mouse_filter = MouseFilter::Pass; }

void TextureRect::set_texture(TextureRef t) {
    tex_ = std::move(t);
    update_minimum_size();
}

Vec2 TextureRect::get_minimum_size() const {
    if (!expand_to_texture || !tex_) return {};
    return region ? region->size : tex_->size();
}

void TextureRect::draw(Renderer& r) {
    if (!tex_) return;
    Rect2 src = region ? *region : Rect2({}, tex_->size());
    // A mirrored picture is a source with negative width that starts at the right edge: a frame 32
    // wide at x 64 becomes x 96, width -32.
    if (flip_h) src = {{src.pos.x + src.size.x, src.pos.y}, {-src.size.x, src.size.y}};
    Vec2 sz = size(), ts{std::abs(src.size.x), src.size.y};
    // The scales below divide by this size and the tile loops step by it, so zero would never end
    // them.
    if (ts.x <= 0 || ts.y <= 0) return;
    Rect2 dest({}, sz);
    switch (stretch) {
        case Stretch::Scale: break;
        case Stretch::Keep: dest.size = ts; break;
        case Stretch::KeepCentered: dest = {(sz - ts) / 2, ts}; break;
        case Stretch::KeepAspect:
        case Stretch::KeepAspectCentered: {
            // The smaller ratio fits both sides: 50 x 50 in 200 x 100 gives k = 2.
            float k = std::min(sz.x / ts.x, sz.y / ts.y);
            Vec2 d = ts * k;
            dest = {stretch == Stretch::KeepAspect ? Vec2{} : (sz - d) / 2, d};
            break;
        }
        case Stretch::KeepAspectCovered: {
            // Fill the rectangle; crop the picture's overflow from the source.
            float k = std::max(sz.x / ts.x, sz.y / ts.y);
            // For 50 x 50 over 200 x 100, k is 4 and 50 x 25 stays visible.
            Vec2 vis = sz / k;
            src = {src.pos + (Vec2{std::abs(src.size.x), src.size.y} - vis) / 2,
                   {src.size.x < 0 ? -vis.x : vis.x, vis.y}};
            break;
        }
        case Stretch::Tile: {
            // The last column and row may overhang the control, so the clip cuts them.
            r.push_clip(dest);
            for (float y = 0; y < sz.y; y += ts.y)
                for (float x = 0; x < sz.x; x += ts.x) r.draw_texture(tex_, {x, y, ts.x, ts.y}, src);
            r.pop_clip();
            return;
        }
    }
    r.draw_texture(tex_, dest, src);
}

}  // namespace eng
