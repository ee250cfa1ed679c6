// Picture files: the size their header gives, without decoding them, and their
// pixels decoded once as RGBA: straight into a surface a renderer uploads, row
// by row into part of an upload, or into an Image for whoever reads pixels.
#pragma once

#include <optional>
#include <string>

#include "engine/Texture.h"

struct SDL_Surface;

namespace eng::image_file {

enum class Kind { png, jpeg };

struct Size {
    int w = 0, h = 0;
    Kind kind = Kind::png;  // a PNG can be read by rows (read_png_rows), a JPEG only whole
};

// The width, height and kind a PNG or JPEG header gives; none for another kind or
// a header that cannot be read.
std::optional<Size> header_size(const std::string& file);
// The file decoded as an RGBA32 surface (the caller frees it), or null (logged).
SDL_Surface* decode(const std::string& file);
// The file's pixels (a PNG, a JPEG or anything SDL2_image reads); an empty image on failure.
Image load(const std::string& file);
// Decodes a PNG row by row as RGBA (4 bytes a pixel) up to row `y1`, handing each
// row from `y0` on to `row`: the rows above are decoded and dropped, the rows
// below are never read, and no more than one row is held. False, with nothing or
// only some rows handed on, for a file that is no PNG, is damaged, or is
// interlaced (whose rows only come out whole).
bool read_png_rows(const std::string& file, int y0, int y1, void (*row)(void* ctx, int y, const uint8_t* rgba),
                   void* ctx);

}  // namespace eng::image_file
