// Texture: a picture the renderers can draw. A picture made in memory keeps its
// pixels on the CPU (so headless tests work without a window); a picture from a
// file or from a source that can make it again holds pixels only while
// something reads them: a renderer decodes it straight into its upload and
// lets the pixels go, and image() makes them again on demand. A sheet frame is
// the sheet's texture and a rectangle of it, so it costs no pixels of its own.
// Each renderer keeps its uploaded copy beside the texture; render targets
// have no CPU pixels and live only in the renderer that made them.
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

class Texture;
using TextureRef = std::shared_ptr<Texture>;

class Texture {
public:
    // A picture from pixels, kept as they are.
    static TextureRef from_image(Image img, std::string name = {});
    // A picture of a known size whose pixels `load` makes when they are needed, and
    // again after they were let go. `load` must give an image of that size.
    static TextureRef from_source(int w, int h, std::function<Image()> load, std::string name = {});
    // A picture in `file`, of the size its header gives: a renderer decodes the file
    // into its upload; image() goes through `load`, which also stands in for a file
    // that turns out not to decode to that size. `by_rows`: the file is a PNG, which a
    // renderer may read a few rows at a time (a JPEG decodes only whole).
    static TextureRef from_file(int w, int h, std::string file, bool by_rows, std::function<Image()> load,
                                std::string name = {});
    // The rectangle `r` (whole pixels, inside the sheet) of `sheet`: drawn from the
    // sheet's own upload.
    static TextureRef region(const TextureRef& sheet, Rect2 r, std::string name = {});
    // A render target; only the renderer that made it can draw into or with it.
    static TextureRef make_target(int w, int h, const void* owner, std::string name = {});

    int width() const { return w_; }
    int height() const { return h_; }
    Vec2 size() const { return {float(w_), float(h_)}; }
    const std::string& name() const { return name_; }
    bool is_target() const { return target_; }
    // Null for render targets. Pixels made on demand stay until release_pixels().
    const Image* image() const {
        if (target_) return nullptr;
        if (!pixels_in_memory_) load();
        return &img_;
    }
    // Replaces the pixels; renderers upload the new version on next draw.
    void update(Image img);
    // The pixels to change in place (no copy); renderers upload them on next draw.
    // From then on the texture keeps them.
    Image& edit_image();
    uint64_t version() const { return version_; }

    // The sheet a frame is cut from (null for a picture of its own) and the frame's
    // rectangle in it.
    const TextureRef& sheet() const { return sheet_; }
    Rect2 sheet_rect() const { return sheet_rect_; }
    // The file a picture is decoded from ("" for one made in memory).
    const std::string& file() const { return file_; }
    // Whether that file may be read a few rows at a time (see from_file).
    bool file_by_rows() const { return by_rows_; }
    // Whether its pixels are in memory now.
    bool has_pixels() const { return pixels_in_memory_; }
    // Lets the pixels go where they can be made again (a file, a source, a sheet); a
    // renderer calls it once its upload holds them.
    void release_pixels() const;

    // One renderer's uploaded copy, dropped when the texture goes: the whole picture,
    // or for a big sheet the bands of it that frames were drawn from.
    struct Backend {
        const void* owner = nullptr;
        uint64_t version = 0;
        std::shared_ptr<void> handle;
        std::shared_ptr<void> bands;
    };
    mutable Backend backend;

private:
    Texture() = default;
    void load() const;
    int w_ = 0, h_ = 0;
    mutable Image img_;
    mutable bool pixels_in_memory_ = true;
    std::function<Image()> source_;  // makes the pixels again
    std::string file_;
    bool by_rows_ = false;
    TextureRef sheet_;
    Rect2 sheet_rect_;
    std::string name_;
    bool target_ = false;
    uint64_t version_ = 1;
};

}  // namespace eng
