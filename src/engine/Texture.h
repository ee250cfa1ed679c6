// Texture: a picture the renderers can draw. It keeps its pixels on the CPU
// (so headless tests and the assets cache work without a window) and lets
// each renderer keep its uploaded copy beside it; render targets have no CPU
// pixels and live only in the renderer that made them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

// RGBA pixels, 4 bytes per pixel in r, g, b, a order, rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int w, int h, Color fill = {0, 0, 0, 0});
    bool empty() const { return width <= 0 || height <= 0; }
    Color pixel(int x, int y) const;
    void set_pixel(int x, int y, Color c);
    void fill_rect(int x, int y, int w, int h, Color c);
};

class Texture {
public:
    // A picture from pixels.
    static std::shared_ptr<Texture> from_image(Image img, std::string name = {});
    // A picture of a known size whose pixels are made on first need (a renderer's upload,
    // a reader of image()): a frame of a sheet costs nothing until it is drawn. `load`
    // must give an image of that size.
    static std::shared_ptr<Texture> from_source(int w, int h, std::function<Image()> load, std::string name = {});
    // A render target; only the renderer that made it can draw into or with it.
    static std::shared_ptr<Texture> make_target(int w, int h, const void* owner, std::string name = {});

    int width() const { return w_; }
    int height() const { return h_; }
    Vec2 size() const { return {float(w_), float(h_)}; }
    const std::string& name() const { return name_; }
    bool is_target() const { return target_; }
    // Null for render targets.
    const Image* image() const {
        if (target_) return nullptr;
        if (source_) load();
        return &img_;
    }
    // Replaces the pixels; renderers upload the new version on next draw.
    void update(Image img);
    // The pixels to change in place (no copy); renderers upload them on next draw.
    Image& edit_image() {
        if (source_) load();
        ++version_;
        return img_;
    }
    uint64_t version() const { return version_; }

    // One renderer's uploaded copy, dropped when the texture goes.
    struct Backend {
        const void* owner = nullptr;
        uint64_t version = 0;
        std::shared_ptr<void> handle;
    };
    mutable Backend backend;

private:
    Texture() = default;
    void load() const;
    int w_ = 0, h_ = 0;
    mutable Image img_;
    mutable std::function<Image()> source_;  // until the pixels are first needed
    std::string name_;
    bool target_ = false;
    uint64_t version_ = 1;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace eng
