/*
 * Cloud alpha is built once in the constructor from a few sine waves and kept as a texture. Each
 * frame _process adds velocity to the wrapped drift offset, and draw turns that offset into a grid
 * of repeats, clipped to the area and limited to the tiles that meet the screen.
 */
#include "engine/FogDrift.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/Renderer.h"

namespace eng {

FogDrift::FogDrift(Rect2 a, std::string name) : CanvasItem(std::move(name)), area(a) {
    tex_ = Texture::from_image(make_cloud(128, 7), "fog-drift");
}

Image FogDrift::make_cloud(int size, uint32_t seed) {
    // Whole-number frequencies over the picture repeat exactly at its edges.
    RandomGen rng(seed);
    struct Wave { float fx, fy, phase, amp; };
    Wave waves[7];
    for (Wave& w : waves)
        w = {float(rng.range(1, 4)), float(rng.range(-3, 3)), float(rng.range_f(0, 6.2832)), float(rng.range_f(0.4, 1))};
    Image img(size, size);
    const float k = 6.2831853f / float(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float v = 0, total = 0;
            for (const Wave& w : waves) {
                v += w.amp * std::sin(k * (w.fx * x + w.fy * y) + w.phase);
                total += w.amp;
            }
            // Dividing by total keeps the wave sum within -1..1. The 1.6 gain saturates the peaks:
            // a ratio of 0.625 already gives 1, and -0.625 gives 0.
            float a = std::clamp(0.5f + 0.5f * v / total * 1.6f, 0.f, 1.f);
            img.set_pixel(x, y, {1, 1, 1, a * a});
        }
    return img;
}

void FogDrift::_process(double dt) {
    drift_ += velocity * float(dt);
    // Keep it small so long sessions lose no precision.
    drift_.x = std::fmod(drift_.x, tile_size);
    drift_.y = std::fmod(drift_.y, tile_size);
}

void FogDrift::draw(Renderer& r) {
    CanvasItem::draw(r);
    last_tiles_ = 0;
    if (!tex_ || tile_size <= 0 || color.a <= 0) return;
    // What of the area is on screen, in local space.
    Rect2 view{{}, r.logical_size()};
    if (auto c = r.clip()) view = view.intersection(*c);
    Rect2 seen = r.transform().inverse().apply(view).intersection(area);
    if (seen.size.x <= 0 || seen.size.y <= 0) return;
    r.push_clip(area);
    float t = tile_size;
    // fmod keeps the sign of the drift, so stepping back one tile starts the grid at or before the
    // area's corner: with t 256, a drift of 6 gives -250 and -6 gives -262.
    Vec2 origin = area.pos + Vec2{std::fmod(drift_.x, t) - t, std::fmod(drift_.y, t) - t};
    // With origin -250 and a view 0..360 wide, x0 is floor(0.98) = 0 and x1 is ceil(2.38) = 3, so
    // three columns are drawn.
    int x0 = int(std::floor((seen.pos.x - origin.x) / t)), x1 = int(std::ceil((seen.end().x - origin.x) / t));
    int y0 = int(std::floor((seen.pos.y - origin.y) / t)), y1 = int(std::ceil((seen.end().y - origin.y) / t));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            r.draw_texture(tex_, {origin + Vec2{x * t, y * t}, {t, t}}, std::nullopt, color);
            ++last_tiles_;
        }
    r.pop_clip();
}

}  // namespace eng
