/*
 * While recording, each draw call becomes a DrawCommand appended to one list, which the query
 * methods scan in draw order. Shapes, textures and text all pass through add(), which counts the
 * call and stamps the current transform, colour, clip and target; the caller then fills in what
 * only its kind has. begin_frame empties the list, so queries answer for the latest frame.
 */
#include "engine/HeadlessRenderer.h"

#include <algorithm>

#include "engine/TextLayout.h"

namespace eng {

bool DrawCommand::visible() const {
    if (!clip) return true;
    Rect2 r = bounds;
    // Zero-width lines still count when they touch the clip.
    if (r.size.x <= 0) r.size.x = 0.001f;
    if (r.size.y <= 0) r.size.y = 0.001f;
    return clip->intersects(r);
}

Vec2 HeadlessRenderer::logical_size() const { return target_ ? target_->size() : size_; }

void HeadlessRenderer::begin_frame(Color clear) {
    Renderer::begin_frame(clear);
    cmds_.clear();
}

// With record off, callers share one scratch command whose contents mean nothing. Otherwise the
// reference holds only until the next add(), since a growing vector moves its elements.
DrawCommand& HeadlessRenderer::add(DrawCommand::Kind k, Rect2 local, Color c) {
    count_call();
    static DrawCommand scratch;
    if (!record) return scratch;
    DrawCommand& d = cmds_.emplace_back();
    d.kind = k;
    d.xf = transform();
    d.bounds = d.xf.apply(local);
    d.color = final_color(c);
    d.clip = clip();
    d.target = target_ != nullptr;
    return d;
}

void HeadlessRenderer::fill_rect(Rect2 r, Color c) { add(DrawCommand::Kind::FillRect, r, c); }

void HeadlessRenderer::draw_rect(Rect2 r, Color c, float w) {
    // One outline is one call here, so tests can count boxes.
    add(DrawCommand::Kind::Outline, r, c).line_width = w;
}

void HeadlessRenderer::draw_line(Vec2 a, Vec2 b, Color c, float w) {
    // The box spans both ends whichever way the line runs: (5,2) to (1,2) gives x 1, y 2, width 4,
    // height 0. The line's thickness is not included.
    Rect2 r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    add(DrawCommand::Kind::Line, r, c).line_width = w;
}

void HeadlessRenderer::fill_polygon(std::span<const Vec2> pts, Color c) {
    // Returns before add(), so an empty polygon is not counted as a call either.
    if (pts.empty()) return;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (Vec2 p : pts) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    add(DrawCommand::Kind::Polygon, {x0, y0, x1 - x0, y1 - y0}, c);
}

void HeadlessRenderer::draw_texture(const TextureRef& tex, Rect2 dest, std::optional<Rect2> src, Color tint) {
    if (!tex) return;
    DrawCommand& d = add(DrawCommand::Kind::Texture, dest, tint);
    // Keeps the shared scratch command from holding on to a texture.
    if (!record) return;
    d.texture = tex;
    d.src = src;
}

void HeadlessRenderer::draw_text(const TextRun& run, Vec2 pos, Color c) {
    DrawCommand& d = add(DrawCommand::Kind::Text, {pos, {run.width, run.height}}, c);
    if (!record) return;
    std::u32string s;
    // The text is rebuilt from the placed glyphs, so searches see what the layout placed, not the
    // source string.
    for (const PlacedGlyph& g : run.glyphs) s.push_back(g.cp);
    d.text = utf8text::encode(s);
    d.font_size = run.style.size;
}

TextureRef HeadlessRenderer::create_target(int w, int h) { return Texture::make_target(w, h, this); }

int HeadlessRenderer::count(DrawCommand::Kind k) const {
    return int(std::count_if(cmds_.begin(), cmds_.end(), [k](const DrawCommand& d) { return d.kind == k; }));
}

std::vector<std::string> HeadlessRenderer::texts() const {
    std::vector<std::string> out;
    for (const DrawCommand& d : cmds_)
        if (d.kind == DrawCommand::Kind::Text) out.push_back(d.text);
    return out;
}

// The pointer is into the command list: the next draw call or begin_frame can invalidate it.
const DrawCommand* HeadlessRenderer::find_text(const std::string& part) const {
    for (const DrawCommand& d : cmds_)
        if (d.kind == DrawCommand::Kind::Text && d.text.find(part) != std::string::npos) return &d;
    return nullptr;
}

}  // namespace eng
