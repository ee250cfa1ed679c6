/*
 * Keeps the transform, clip and modulate stacks and breaks compound drawing into the primitives
 * that a concrete renderer supplies. The transform and modulate stacks keep a bottom entry that
 * pop refuses to remove, so back() stays valid; an empty clip stack means no clipping. Pushes and
 * pops must pair up, and render targets nest by setting the outer transform and clip stacks aside.
 */
#include "engine/Renderer.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/Font.h"
#include "engine/TextLayout.h"

namespace eng {

void Renderer::begin_frame(Color) {
    draw_calls_ = 0;
    xf_.assign(1, Transform2D{});
    clip_.clear();
    mod_.assign(1, Color{});
}

void Renderer::push_transform(const Transform2D& t) { xf_.push_back(xf_.back() * t); }

void Renderer::pop_transform() {
    if (xf_.size() > 1) xf_.pop_back();
    else spdlog::warn("renderer: pop_transform without a push");
}

void Renderer::push_clip(Rect2 local) {
    // The clip is stored already transformed, so transforms pushed later do not move it.
    Rect2 r = xf_.back().apply(local);
    if (!clip_.empty()) r = r.intersection(clip_.back());
    clip_.push_back(r);
}

void Renderer::pop_clip() {
    if (!clip_.empty()) clip_.pop_back();
    else spdlog::warn("renderer: pop_clip without a push");
}

void Renderer::push_modulate(Color c) { mod_.push_back(mod_.back() * c); }

void Renderer::pop_modulate() {
    if (mod_.size() > 1) mod_.pop_back();
    else spdlog::warn("renderer: pop_modulate without a push");
}

void Renderer::draw_rect(Rect2 r, Color c, float w) {
    // Four strips inside the rectangle, so the outline never grows it.
    fill_rect({r.pos.x, r.pos.y, r.size.x, w}, c);
    fill_rect({r.pos.x, r.end().y - w, r.size.x, w}, c);
    // The side strips start below the top one and end above the bottom one, so a translucent
    // colour is not laid twice at the corners. For height 20 and w 1 they are 18 high.
    fill_rect({r.pos.x, r.pos.y + w, w, r.size.y - 2 * w}, c);
    fill_rect({r.end().x - w, r.pos.y + w, w, r.size.y - 2 * w}, c);
}

void Renderer::draw_polyline(std::span<const Vec2> pts, Color c, float w, bool closed) {
    for (size_t i = 1; i < pts.size(); ++i) draw_line(pts[i - 1], pts[i], c, w);
    if (closed && pts.size() > 2) draw_line(pts.back(), pts.front(), c, w);
    // Thick lines (the map's route) would show notches at their bends: fill each joint.
    if (w <= 2 || pts.size() < 2) return;
    // An open line has no joint at its two ends: four points give joints 1 and 2, or 0 to 3 when
    // closed.
    size_t first = closed ? 0 : 1, last = closed ? pts.size() : pts.size() - 1;
    for (size_t i = first; i < last; ++i) {
        Vec2 oct[8];
        for (int k = 0; k < 8; ++k) {
            float a = 0.7853982f * float(k) + 0.3926991f;
            // The octagon's corners lie half a line width from the point, so it stays within the
            // line's thickness.
            oct[k] = pts[i] + Vec2{std::cos(a), std::sin(a)} * (w * 0.5f);
        }
        fill_polygon(oct, c);
    }
}

void Renderer::draw_texture_at(const TextureRef& tex, Vec2 pos, Color tint) {
    if (tex) draw_texture(tex, {pos, tex->size()}, std::nullopt, tint);
}

void Renderer::draw_nine_patch(const TextureRef& tex, Rect2 d, Margins m, Color tint, bool center) {
    if (!tex) return;
    float tw = float(tex->width()), th = float(tex->height());
    // Squeeze the borders when the box is smaller than they are.
    float sx = std::min(1.0f, d.size.x / std::max(1.0f, m.left + m.right));
    float sy = std::min(1.0f, d.size.y / std::max(1.0f, m.top + m.bottom));
    // Margins of 10 and 10 in a box 10 wide scale by 0.5 to 5 and 5, leaving a middle column of
    // width 0 that the loop skips. The floor of 1 in the divisors covers a patch without margins.
    float dl = m.left * sx, dr = m.right * sx, dt = m.top * sy, db = m.bottom * sy;
    float sxs[4] = {0, m.left, tw - m.right, tw}, sys[4] = {0, m.top, th - m.bottom, th};
    // These edges pair with the source edges above: cell x spans entries x and x + 1 in both.
    float dxs[4] = {d.pos.x, d.pos.x + dl, d.end().x - dr, d.end().x};
    float dys[4] = {d.pos.y, d.pos.y + dt, d.end().y - db, d.end().y};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !center) continue;
            Rect2 src{sxs[x], sys[y], sxs[x + 1] - sxs[x], sys[y + 1] - sys[y]};
            Rect2 dst{dxs[x], dys[y], dxs[x + 1] - dxs[x], dys[y + 1] - dys[y]};
            if (src.size.x <= 0 || src.size.y <= 0 || dst.size.x <= 0 || dst.size.y <= 0) continue;
            draw_texture(tex, dst, src, tint);
        }
}

void Renderer::draw_string(std::string_view utf8, Vec2 pos, int size, Color c, bool bold) {
    TextLayout lay = TextLayout::of(utf8, {size, bold});
    lay.draw(*this, pos, c);
}

void Renderer::push_target(const TextureRef& target) {
    if (!target || !target->is_target() || target->backend.owner != this) {
        spdlog::warn("renderer: push_target with a texture that is not this renderer's target");
        return;
    }
    // The entry holds the new target with the stacks of whatever was being drawn before it. The
    // modulate stack is not saved, so the colour in force carries on into the target.
    targets_.push_back({target, xf_, clip_});
    xf_.assign(1, Transform2D{});
    clip_.clear();
    target_changed(target);
}

void Renderer::pop_target() {
    if (targets_.empty()) {
        spdlog::warn("renderer: pop_target without a push");
        return;
    }
    Saved s = std::move(targets_.back());
    targets_.pop_back();
    xf_ = std::move(s.xf);
    clip_ = std::move(s.clip);
    // The popped entry gave back the stacks; the target to return to is in the entry below it, or
    // null for the screen.
    target_changed(targets_.empty() ? nullptr : targets_.back().target);
}

}  // namespace eng
