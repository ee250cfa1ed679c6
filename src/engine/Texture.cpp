#include "engine/Texture.h"

#include <algorithm>

namespace eng {

Image::Image(int w, int h, Color fill) : width(std::max(0, w)), height(std::max(0, h)) {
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
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    uint8_t v[4] = {c.r8(), c.g8(), c.b8(), c.a8()};
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) std::copy(v, v + 4, &rgba[(size_t(yy) * width + xx) * 4]);
}

std::shared_ptr<Texture> Texture::from_image(Image img, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->w_ = img.width;
    t->h_ = img.height;
    t->img_ = std::move(img);
    t->name_ = std::move(name);
    return t;
}

std::shared_ptr<Texture> Texture::from_source(int w, int h, std::function<Image()> load, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->w_ = std::max(1, w);
    t->h_ = std::max(1, h);
    t->source_ = std::move(load);
    t->name_ = std::move(name);
    return t;
}

void Texture::load() const {
    auto source = std::move(source_);
    source_ = nullptr;
    img_ = source();
}

std::shared_ptr<Texture> Texture::make_target(int w, int h, const void* owner, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->w_ = std::max(1, w);
    t->h_ = std::max(1, h);
    t->target_ = true;
    t->name_ = std::move(name);
    t->backend.owner = owner;
    return t;
}

void Texture::update(Image img) {
    if (target_) return;
    source_ = nullptr;
    w_ = img.width;
    h_ = img.height;
    img_ = std::move(img);
    ++version_;
}

}  // namespace eng
