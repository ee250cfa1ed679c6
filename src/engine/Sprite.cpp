/*
 * Draws a texture, or one cell of it, into a rectangle in local coordinates. In sheet mode each
 * frame is its own texture fetched through Assets; otherwise the frame number picks a grid cell at
 * drawing time. A non-empty sheet name marks the first mode, so choosing a plain texture clears
 * it.
 */
#include "engine/Sprite.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/Renderer.h"

namespace eng {

void Sprite::set_texture_path(const std::string& path) {
    tex_ = Assets->texture(path);
    sheet_.clear();
}

void Sprite::set_sheet(const std::string& sheet, int frame) {
    sheet_ = sheet;
    frame_ = frame;
    tex_ = Assets->frame(sheet, frame);
    hframes = vframes = 1;
}

void Sprite::set_frame(int f) {
    if (f == frame_) return;
    frame_ = f;
    if (!sheet_.empty()) tex_ = Assets->frame(sheet_, f);
}

std::optional<Rect2> Sprite::region() const {
    if (!tex_ || !sheet_.empty() || (hframes <= 1 && vframes <= 1)) return std::nullopt;
    int hf = std::max(1, hframes), vf = std::max(1, vframes);
    // The stored frame stays as given and only the drawn cell is clamped: in a 4 x 2 grid frame 6
    // is column 2, row 1, and frame 9 shows cell 7.
    int f = std::clamp(frame_, 0, hf * vf - 1);
    float w = float(tex_->width()) / hf, h = float(tex_->height()) / vf;
    return Rect2((f % hf) * w, (f / hf) * h, w, h);
}

Rect2 Sprite::rect() const {
    Vec2 s;
    // An explicit size wins over the cell's, and the cell's over the whole texture's.
    if (size) s = *size;
    else if (auto reg = region()) s = reg->size;
    else if (tex_) s = tex_->size();
    Vec2 p = offset - (centered ? s * 0.5f : Vec2{});
    return {p, s};
}

void Sprite::draw(Renderer& r) {
    CanvasItem::draw(r);
    if (!tex_) return;
    Rect2 d = rect();
    std::optional<Rect2> src = region();
    if (flip_h || flip_v) {
        // Mirror about the drawn rectangle's centre.
        Vec2 c = d.pos + d.size * 0.5f;
        // Without the shift to the centre and back, the picture would mirror across the local
        // origin and land elsewhere.
        r.push_transform(Transform2D::translation(c) * Transform2D::scaling({flip_h ? -1.f : 1.f, flip_v ? -1.f : 1.f}) *
                         Transform2D::translation(Vec2{} - c));
        r.draw_texture(tex_, d, src);
        r.pop_transform();
        return;
    }
    r.draw_texture(tex_, d, src);
}

}  // namespace eng
