/*
 * Keeps images as rows of four bytes per pixel, and textures that own their pixels, fetch them
 * through a function or cut them from a sheet. The last two kinds start with only a size; load
 * fills in the pixels, and release_pixels may drop them because they can be made again. Changing
 * the pixels through edit_image or update cuts the tie to the source and raises the version.
 */
#include "engine/Texture.h"

#include <algorithm>

namespace eng {

Image::Image(int w, int h, Color fill) : width(std::max(0, w)), height(std::max(0, h)) {
    // The new bytes are zero, which is already transparent black, so an all-zero fill needs no
    // pass.
    rgba.resize(size_t(width) * height * 4);
    if (fill.a > 0 || fill.r > 0 || fill.g > 0 || fill.b > 0) fill_rect(0, 0, width, height, fill);
}

Color Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    return Color::rgb8(p[0], p[1], p[2], p[3]);
}

void Image::set_pixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    p[0] = c.r8(), p[1] = c.g8(), p[2] = c.b8(), p[3] = c.a8();
}

void Image::fill_rect(int x, int y, int w, int h, Color c) {
    // Clips to the image first: x -3 with width 5 fills columns 0 and 1. Pixels are replaced, not
    // blended.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    uint8_t v[4] = {c.r8(), c.g8(), c.b8(), c.a8()};
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) std::copy(v, v + 4, &rgba[(size_t(yy) * width + xx) * 4]);
}

TextureRef Texture::from_image(Image img, std::string name) {
    TextureRef t(new Texture());
    t->w_ = img.width;
    t->h_ = img.height;
    t->img_ = std::move(img);
    t->name_ = std::move(name);
    return t;
}

TextureRef Texture::from_source(int w, int h, std::function<Image()> load, std::string name) {
    TextureRef t(new Texture());
    // A size below 1 becomes 1, so the texture never reports an empty area.
    t->w_ = std::max(1, w);
    t->h_ = std::max(1, h);
    t->source_ = std::move(load);
    t->pixels_in_memory_ = false;
    t->name_ = std::move(name);
    return t;
}

TextureRef Texture::from_file(int w, int h, std::string file, bool by_rows, std::function<Image()> load,
                              std::string name) {
    TextureRef t = from_source(w, h, std::move(load), std::move(name));
    t->file_ = std::move(file);
    t->by_rows_ = by_rows;
    return t;
}

TextureRef Texture::region(const TextureRef& sheet, Rect2 r, std::string name) {
    TextureRef t(new Texture());
    // A frame of a frame is cut from the first sheet, so drawing it needs one upload.
    t->sheet_ = sheet->sheet_ ? sheet->sheet_ : sheet;
    // Offsets add up: a frame at (10, 5) inside a region at (100, 50) is cut at (110, 55) of the
    // sheet.
    t->sheet_rect_ = sheet->sheet_ ? Rect2(r.pos + sheet->sheet_rect_.pos, r.size) : r;
    t->w_ = std::max(1, int(r.size.x));
    t->h_ = std::max(1, int(r.size.y));
    t->pixels_in_memory_ = false;
    t->name_ = std::move(name);
    return t;
}

void Texture::load() const {
    pixels_in_memory_ = true;
    if (sheet_) {
        const Image* whole = sheet_->image();
        const int x = int(sheet_rect_.pos.x), y = int(sheet_rect_.pos.y);
        // Made blank at full size first, so a missing sheet image or a rectangle reaching outside
        // it leaves transparent pixels and no partial copy.
        img_ = Image(w_, h_);
        if (!whole || x < 0 || y < 0 || x + w_ > whole->width || y + h_ > whole->height) return;
        for (int row = 0; row < h_; ++row)
            std::copy_n(&whole->rgba[(size_t(y + row) * whole->width + x) * 4], size_t(w_) * 4,
                        &img_.rgba[size_t(row) * w_ * 4]);
        return;
    }
    if (source_) img_ = source_();
}

void Texture::release_pixels() const {
    // Without a source or sheet the pixels in memory could not be made again, so they stay.
    if (!pixels_in_memory_ || (!source_ && !sheet_)) return;
    img_ = Image();
    pixels_in_memory_ = false;
}

TextureRef Texture::make_target(int w, int h, const void* owner, std::string name) {
    TextureRef t(new Texture());
    t->w_ = std::max(1, w);
    t->h_ = std::max(1, h);
    t->target_ = true;
    t->name_ = std::move(name);
    t->backend.owner = owner;
    return t;
}

Image& Texture::edit_image() {
    // Must come before the source and sheet are cleared, because load reads them.
    if (!pixels_in_memory_) load();
    source_ = nullptr;
    file_.clear();
    by_rows_ = false;
    sheet_.reset();
    ++version_;
    return img_;
}

void Texture::update(Image img) {
    // A render target ignores new pixels and keeps its size and version.
    if (target_) return;
    source_ = nullptr;
    file_.clear();
    by_rows_ = false;
    sheet_.reset();
    pixels_in_memory_ = true;
    w_ = img.width;
    h_ = img.height;
    img_ = std::move(img);
    ++version_;
}

}  // namespace eng
