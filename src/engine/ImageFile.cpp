/*
 * Gives a picture's size, its whole pixels or a band of its rows, each at its own cost.
 * header_size reads only leading bytes, trying PNG and then JPEG on one stream. decode has
 * SDL2_image read the whole file and brings the surface to RGBA32, and load copies that surface
 * into an Image and frees it. read_png_rows owns the open file and the row buffer, while read_rows
 * drives libpng and frees its structs on success and on error alike.
 */
#include "engine/ImageFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace eng::image_file {

namespace {

// Reads n bytes, at most four, with the highest first, as both formats store their numbers: 00 00
// 01 68 gives 360.
uint32_t be(const unsigned char* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

std::optional<Size> png_size(std::istream& in) {
    // The signature, then the IHDR chunk: its length, its type, width and height.
    unsigned char h[24];
    // 24 bytes are the signature (8), the chunk length (4), its type (4), the width (4) and the
    // height (4), hence the offsets 12, 16 and 20 below.
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    if (std::memcmp(h, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return std::nullopt;
    return Size{int(be(h + 16, 4)), int(be(h + 20, 4)), Kind::png};
}

std::optional<Size> jpeg_size(std::istream& in) {
    // Segments after the start marker until a frame header (SOF0..SOF15 but for
    // DHT, JPG and DAC), whose payload is precision, height, width.
    unsigned char m[2];
    if (!in.read(reinterpret_cast<char*>(m), 2) || m[0] != 0xFF || m[1] != 0xD8) return std::nullopt;
    for (;;) {
        int c = in.get();
        if (c != 0xFF) return std::nullopt;
        int marker = in.get();
        while (marker == 0xFF) marker = in.get();  // fill bytes
        if (marker == EOF || marker == 0xD9 || marker == 0xDA) return std::nullopt;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        unsigned char len[2];
        if (!in.read(reinterpret_cast<char*>(len), 2)) return std::nullopt;
        // The length counts its own two bytes, so a value under 2 is malformed and would wrap n -
        // 2 below. For the same reason a frame header needs at least 7: the length and five
        // payload bytes.
        const uint32_t n = be(len, 2);
        if (n < 2) return std::nullopt;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            unsigned char f[5];
            if (n < 7 || !in.read(reinterpret_cast<char*>(f), 5)) return std::nullopt;
            // f[0] is the precision. The height comes before the width here, the other way round
            // from PNG.
            return Size{int(be(f + 3, 2)), int(be(f + 1, 2)), Kind::jpeg};
        }
        // A seek beyond the end is caught on the next turn, where get() gives EOF instead of 0xFF.
        in.seekg(n - 2, std::ios::cur);
    }
}

}  // namespace

std::optional<Size> header_size(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::optional<Size> s = png_size(in);
    if (!s) {
        // A file shorter than 24 bytes leaves the stream failed, and a failed stream would neither
        // seek nor read for the JPEG attempt.
        in.clear();
        in.seekg(0);
        s = jpeg_size(in);
    }
    // Also catches a PNG side of 2^31 or more, which turned negative as an int.
    if (s && (s->w <= 0 || s->h <= 0)) return std::nullopt;
    return s;
}

SDL_Surface* decode(const std::string& file) {
    // Set up once, on the first decode, so missing support is logged a single time.
    static bool ready = [] {
        const int want = IMG_INIT_PNG | IMG_INIT_JPG;
        const int got = IMG_Init(want);
        if ((got & want) != want) spdlog::warn("assets: picture support missing: {}", IMG_GetError());
        return got != 0;
    }();
    (void)ready;
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) {
        spdlog::warn("assets: cannot read {}: {}", file, IMG_GetError());
        return nullptr;
    }
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    // PNGs with alpha decode as RGBA already; a JPEG or a paletted PNG is converted.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // The source surface goes whether or not the conversion worked, so the caller has at most one
    // surface to free.
    SDL_FreeSurface(s);
    if (!rgba) spdlog::warn("assets: cannot convert {}: {}", file, SDL_GetError());
    return rgba;
}

Image load(const std::string& file) {
    SDL_Surface* s = decode(file);
    if (!s) return {};
    Image img;
    img.width = s->w;
    img.height = s->h;
    img.rgba.resize(size_t(s->w) * s->h * 4);
    // Copied row by row because a surface row may be padded: pitch can exceed width * 4, while the
    // Image is packed.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&img.rgba[size_t(y) * s->w * 4], static_cast<const uint8_t*>(s->pixels) + y * s->pitch, size_t(s->w) * 4);
    SDL_FreeSurface(s);
    return img;
}

namespace {

void png_quiet_warning(png_structp, png_const_charp) {}

// libpng requires that an error handler does not return, so this jumps back to the setjmp in
// read_rows.
void png_error_out(png_structp png, png_const_charp msg) {
    spdlog::warn("assets: PNG: {}", msg);
    png_longjmp(png, 1);
}

// Only plain locals live across the jump; the row buffer is the caller's.
bool read_rows(FILE* f, int y0, int y1, std::vector<uint8_t>& buffer, void (*row)(void*, int, const uint8_t*),
               void* ctx) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, png_error_out, png_quiet_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // An error in any libpng call below lands here a second time, with a nonzero value. png and
    // info are not changed after this point, so both are still valid to destroy.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, type = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &type, &interlace, nullptr, nullptr);
    bool ok = interlace == PNG_INTERLACE_NONE && y1 <= int(h);
    if (ok) {
        // Every kind of PNG to 8-bit RGBA.
        if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
        if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
        const bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
        if (trns) png_set_tRNS_to_alpha(png);
        if (depth == 16) png_set_strip_16(png);
        if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
        // Adds an opaque alpha byte only where neither the colour type nor a tRNS chunk supplies
        // one.
        if (!(type & PNG_COLOR_MASK_ALPHA) && !trns) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        // Must follow the transformations above: only then does png_get_rowbytes report the
        // converted row, which has to be four bytes a pixel to fit the buffer.
        png_read_update_info(png, info);
        ok = png_get_rowbytes(png, info) == size_t(w) * 4;
    }
    if (ok) {
        buffer.resize(size_t(w) * 4);
        // Rows come only in order from the top. With y0 = 10 and y1 = 12, twelve are decoded and
        // rows 10 and 11 handed on. The callback must copy what it keeps, as the next row
        // overwrites the buffer.
        for (int y = 0; y < y1; ++y) {
            png_read_row(png, buffer.data(), nullptr);
            if (y >= y0) row(ctx, y, buffer.data());
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

}  // namespace

bool read_png_rows(const std::string& file, int y0, int y1, void (*row)(void* ctx, int y, const uint8_t* rgba),
                   void* ctx) {
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    std::vector<uint8_t> buffer;
    const bool ok = read_rows(f, std::max(0, y0), y1, buffer, row, ctx);
    std::fclose(f);
    return ok;
}

}  // namespace eng::image_file
