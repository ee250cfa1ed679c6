// SdlRenderer: the Renderer over SDL_Renderer. On a window it scales the
// 360 x 640 design view to the window with the aspect kept and black bars
// (letterbox), and rasterises text at the real pixel scale so it stays sharp
// on large and high-DPI screens. Off-screen it draws with SDL's software
// renderer into memory (dummy video driver), for screenshot tests and
// benchmarks, and can save the frame as a PNG. A sheet too big to upload whole
// for one frame's sake is uploaded in bands of frame rows, each decoded into
// its upload when a frame in it is first drawn.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Renderer.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

class SdlRenderer : public Renderer {
public:
    // Draws into a window (the window stays the caller's).
    static std::unique_ptr<SdlRenderer> for_window(SDL_Window* window, bool vsync = true);
    // Draws into memory: the design view at `scale` device pixels per design pixel.
    static std::unique_ptr<SdlRenderer> offscreen(float scale = 1.0f);
    ~SdlRenderer() override;

    SDL_Renderer* sdl() const { return r_; }

    Vec2 logical_size() const override;
    float pixel_scale() const override { return scale_; }
    void begin_frame(Color clear = {0, 0, 0, 1}) override;
    void end_frame() override;

    // Re-reads the output size and recomputes the letterbox (call after a resize).
    void update_viewport();
    // The design view's rectangle in device pixels.
    Rect2 viewport_pixels() const { return {offset_, kDesignSize * scale_}; }
    // Window coordinates (what SDL's mouse events use) to design coordinates, and the mapping's parts.
    Vec2 window_to_logical(Vec2 w) const { return (w - window_offset()) / window_scale(); }
    float window_scale() const { return scale_ / dpi_; }
    Vec2 window_offset() const { return offset_ / dpi_; }

    void fill_rect(Rect2 r, Color c) override;
    void draw_line(Vec2 a, Vec2 b, Color c, float width = 1) override;
    void fill_polygon(std::span<const Vec2> pts, Color c) override;
    void draw_texture(const TextureRef& tex, Rect2 dest, std::optional<Rect2> src = std::nullopt,
                      Color tint = {}) override;
    void draw_text(const TextRun& run, Vec2 pos, Color c) override;
    TextureRef create_target(int w, int h) override;

    // The last frame's pixels (the screen, not a target).
    Image read_pixels() const;
    // Writes the frame as a PNG; false on failure.
    bool save_png(const std::string& path) const;
    // The bytes of pictures uploaded and still held (targets and glyphs aside).
    int64_t texture_bytes() const { return alive_->bytes; }
    // A sheet bigger than this is uploaded by bands of about kBandBytes.
    static constexpr int64_t kWholeUploadBytes = 2 << 20, kBandBytes = 2 << 20;

protected:
    void target_changed(const TextureRef& target) override;

private:
    SdlRenderer() = default;
    Transform2D device() const;  // design to device pixels, with the current transform
    void apply_clip();
    SDL_Texture* upload(const Texture& t);
    // The band of the big sheet `sheet` that holds its rows [y, y + h), and the band's first
    // row; for a sheet whose file is not read by rows, its whole upload and row 0.
    SDL_Texture* upload_band(const Texture& sheet, int y, int h, int& band_y);
    // A picture texture of w x h from RGBA rows, held by a handle that frees it (and its count).
    std::shared_ptr<void> make_static(int w, int h, const void* pixels, int pitch);
    // A textured (or plain, tex null) quad: `local` corners under the current transform;
    // `snap` (glyphs) puts its corner on a whole pixel and draws the source at its own size.
    void quad(SDL_Texture* tex, Rect2 src_px, Vec2 tex_size, Rect2 local, Color c, bool snap = false);
    struct Glyph {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };
    const Glyph& glyph(char32_t cp, int px, bool bold);

    SDL_Renderer* r_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // off-screen only
    float scale_ = 1, dpi_ = 1;
    Vec2 offset_;
    Vec2 out_size_;
    TextureRef target_;
    bool clip_valid_ = false;
    std::optional<Rect2> applied_clip_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    struct Shared {
        int64_t bytes = 0;
    };
    std::shared_ptr<Shared> alive_ = std::make_shared<Shared>();
};

}  // namespace eng
