/*
 * Draws the engine's 2D calls through SDL, into a window or a memory surface. Fills, pictures and
 * glyphs end in quad(), while lines and polygons build their own triangles; all of them sync the
 * clip and map their points through device(). A picture is uploaded when first drawn and its
 * handle is kept in the Texture, tagged with this renderer and the picture's version, so a change
 * of either uploads it again. Glyphs sit in a cache of the renderer's own. begin_frame() comes
 * before a frame's drawing: it selects the screen, refreshes the letterbox and drops the
 * remembered clip.
 */
#include "engine/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Font.h"
#include "engine/ImageFile.h"
#include "engine/TextLayout.h"

namespace eng {

namespace {

SDL_Color sdl_color(Color c) { return {c.r8(), c.g8(), c.b8(), c.a8()}; }

SDL_FPoint fp(Vec2 v) { return {v.x, v.y}; }

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::for_window(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) {
        spdlog::warn("renderer: no accelerated renderer ({}); using software", SDL_GetError());
        // The fallback asks for neither vsync nor target textures, so `vsync` has no effect on
        // this path.
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        spdlog::error("renderer: cannot create a renderer: {}", SDL_GetError());
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    out->r_ = r;
    out->update_viewport();
    return out;
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(float scale) {
    // A video driver that is already running is kept. The hint has to be set before the subsystem
    // starts, because SDL picks its driver then.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) spdlog::warn("renderer: dummy video: {}", SDL_GetError());
    }
    scale = std::max(0.1f, scale);
    // The surface has whole pixels, so the scale really used is worked out again from its size by
    // update_viewport(). Asking for 1.01 gives 364 x 646, and scale_ becomes min(364/360, 646/640)
    // = 1.009375.
    int w = int(std::lround(kDesignSize.x * scale)), h = int(std::lround(kDesignSize.y * scale));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        spdlog::error("renderer: cannot make a {}x{} surface: {}", w, h, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        spdlog::error("renderer: cannot make the software renderer: {}", SDL_GetError());
        // No SdlRenderer owns the surface yet, so it is freed by hand here; after the hand-over
        // below the destructor does it.
        SDL_FreeSurface(s);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    out->r_ = r;
    out->surface_ = s;
    out->update_viewport();
    return out;
}

SdlRenderer::~SdlRenderer() {
    alive_.reset();  // textures still held elsewhere must not free into a dead renderer
    for (auto& [k, g] : glyphs_)
        if (g.tex) SDL_DestroyTexture(g.tex);
    // SDL frees a renderer's remaining textures along with it, so handles that outlive alive_ have
    // nothing left to free. The surface goes last because the software renderer draws into it.
    if (r_) SDL_DestroyRenderer(r_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::update_viewport() {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r_, &ow, &oh);
    out_size_ = {float(ow), float(oh)};
    // The smaller ratio makes the whole design view fit. An 800 x 600 output gives min(2.22,
    // 0.9375) = 0.9375, a view 337.5 wide and an x offset of floor(231.25) = 231. The lower bound
    // keeps the scale above zero for an output of no size, since window_to_logical() divides by
    // it.
    scale_ = std::max(0.01f, std::min(ow / kDesignSize.x, oh / kDesignSize.y));
    offset_ = {std::floor((ow - kDesignSize.x * scale_) / 2), std::floor((oh - kDesignSize.y * scale_) / 2)};
    dpi_ = 1;
    if (!surface_)
        if (SDL_Window* w = SDL_RenderGetWindow(r_)) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(w, &ww, &wh);
            // Device pixels per window unit: an 800-unit window with 1600 output pixels gives 2.
            // Mouse positions come in window units, so window_scale() and window_offset() divide
            // by this.
            if (ww > 0) dpi_ = float(ow) / float(ww);
        }
    // The clip in pixels depends on the scale and offset just changed, so the remembered one no
    // longer holds.
    clip_valid_ = false;
}

Vec2 SdlRenderer::logical_size() const { return target_ ? target_->size() : kDesignSize; }

// The current transform is applied first and the letterbox after it. A target has no letterbox:
// its units are its own pixels.
Transform2D SdlRenderer::device() const {
    if (target_) return transform();
    return Transform2D{scale_, 0, 0, scale_, offset_.x, offset_.y} * transform();
}

void SdlRenderer::begin_frame(Color clear) {
    Renderer::begin_frame(clear);
    if (!surface_) update_viewport();
    SDL_SetRenderTarget(r_, nullptr);
    target_.reset();
    // The fill below obeys the clip, so one left from the last frame would cut it. This follows
    // the change of target because SDL's clip goes with the target.
    SDL_RenderSetClipRect(r_, nullptr);
    // Without blending the clear colour replaces what is there, alpha included; a half-transparent
    // one would otherwise mix with the black.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    SDL_Color cc = sdl_color(clear);
    SDL_SetRenderDrawColor(r_, cc.r, cc.g, cc.b, cc.a);
    SDL_FRect vp{offset_.x, offset_.y, kDesignSize.x * scale_, kDesignSize.y * scale_};
    SDL_RenderFillRectF(r_, &vp);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    clip_valid_ = false;
}

void SdlRenderer::end_frame() {
    // SDL batches draw commands, and nothing is presented off-screen, so the flush is what makes
    // them reach the surface.
    if (surface_) SDL_RenderFlush(r_);
    else SDL_RenderPresent(r_);
}

// Sends the wanted clip to SDL only when it differs from the last one sent. The comparison is in
// design units, so whatever changes the target or the letterbox must also clear clip_valid_, or an
// old pixel rectangle would stay in force.
void SdlRenderer::apply_clip() {
    std::optional<Rect2> want = clip();
    if (clip_valid_ && want == applied_clip_) return;
    clip_valid_ = true;
    applied_clip_ = want;
    // On the screen the letterbox bars are always outside the picture.
    Rect2 px;
    if (target_) {
        if (!want) {
            SDL_RenderSetClipRect(r_, nullptr);
            return;
        }
        px = *want;
    } else {
        Rect2 view = viewport_pixels();
        px = want ? Rect2(want->pos * scale_ + offset_, want->size * scale_).intersection(view) : view;
    }
    // Both edges are rounded, not the position and the size, so two clips that share an edge in
    // design units share it in pixels too.
    int x0 = int(std::floor(px.pos.x + 0.5f)), y0 = int(std::floor(px.pos.y + 0.5f));
    int x1 = int(std::floor(px.end().x + 0.5f)), y1 = int(std::floor(px.end().y + 0.5f));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};  // nothing may pass; SDL treats an empty rect as no clip
    SDL_RenderSetClipRect(r_, &r);
}

// Upright quads with positive scale go through SDL's rectangle calls on whole pixels; rotated,
// skewed or mirrored ones become two triangles with unrounded corners. `snap` therefore has no
// effect on the second path. A fully transparent quad still counts as a call.
void SdlRenderer::quad(SDL_Texture* tex, Rect2 src, Vec2 tsize, Rect2 local, Color c, bool snap) {
    count_call();
    apply_clip();
    Transform2D d = device();
    SDL_Color col = sdl_color(final_color(c));
    if (col.a == 0) return;
    if (d.is_axis_aligned() && d.a > 0 && d.d > 0) {
        float x0 = d.a * local.pos.x + d.tx, y0 = d.d * local.pos.y + d.ty;
        float x1 = x0 + d.a * local.size.x, y1 = y0 + d.d * local.size.y;
        SDL_FRect dst;
        if (snap) {
            // Glyphs keep their pixel size and sit on whole pixels, so they stay crisp: a
            // face rasterised at the nearest whole size (13.5 px asks for 14) is drawn as it
            // is, never squeezed by the rest, which dropped a row of some lines.
            dst = {std::round(x0), std::round(y0), src.size.x, src.size.y};
        } else {     // edges on whole pixels: neighbouring tiles neither overlap nor leave a gap
            // With x from 10.4 to 15.6 the tile covers pixels 10 to 16, and a neighbour starting
            // at 15.6 begins at 16. Rounding the width by itself would give 5 and leave a column
            // open.
            dst = {std::round(x0), std::round(y0), std::round(x1) - std::round(x0), std::round(y1) - std::round(y0)};
            // Both edges may round to the same pixel, as 10.0 and 10.3 do; such a quad covers
            // nothing and is dropped.
            if (dst.w <= 0 || dst.h <= 0) return;
        }
        if (!tex) {
            SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
            SDL_RenderFillRectF(r_, &dst);
            return;
        }
        // The tint is state kept on the texture, and frames of one sheet share a texture, so it is
        // set anew for each copy.
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex, col.a);
        // Source fractions are cut off here, while the triangle path keeps them in its texture
        // coordinates.
        SDL_Rect s{int(src.pos.x), int(src.pos.y), int(src.size.x), int(src.size.y)};
        SDL_RenderCopyF(r_, tex, &s, &dst);
        return;
    }
    Vec2 p[4] = {local.pos, {local.end().x, local.pos.y}, local.end(), {local.pos.x, local.end().y}};
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (tex && tsize.x > 0 && tsize.y > 0) {
        u0 = src.pos.x / tsize.x, v0 = src.pos.y / tsize.y;
        u1 = src.end().x / tsize.x, v1 = src.end().y / tsize.y;
    }
    SDL_Vertex v[4] = {{fp(d.apply(p[0])), col, {u0, v0}},
                       {fp(d.apply(p[1])), col, {u1, v0}},
                       {fp(d.apply(p[2])), col, {u1, v1}},
                       {fp(d.apply(p[3])), col, {u0, v1}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    if (tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    SDL_RenderGeometry(r_, tex, v, 4, idx, 6);
}

void SdlRenderer::fill_rect(Rect2 r, Color c) {
    if (r.size.x <= 0 || r.size.y <= 0) return;
    quad(nullptr, {}, {}, r, c);
}

void SdlRenderer::draw_line(Vec2 a, Vec2 b, Color c, float width) {
    Vec2 dir = b - a;
    float len = dir.length();
    // A line without length has no direction, and the normal below divides by the length.
    if (len <= 0) return;
    count_call();
    apply_clip();
    // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 2 it is (0,
    // 10) * (1 / 10) = (0, 1), so the quad reaches from y = -1 to y = 1.
    Vec2 n = Vec2{-dir.y, dir.x} * (std::max(0.1f, width) * 0.5f / len);
    Transform2D d = device();
    SDL_Color col = sdl_color(final_color(c));
    SDL_Vertex v[4] = {{fp(d.apply(a + n)), col, {}},
                       {fp(d.apply(b + n)), col, {}},
                       {fp(d.apply(b - n)), col, {}},
                       {fp(d.apply(a - n)), col, {}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
}

// Fills a fan of triangles around the first point: four points give 0 1 2 and 0 2 3. The fan
// matches the outline when it is convex, which callers have to see to.
void SdlRenderer::fill_polygon(std::span<const Vec2> pts, Color c) {
    if (pts.size() < 3) return;
    count_call();
    apply_clip();
    Transform2D d = device();
    SDL_Color col = sdl_color(final_color(c));
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.reserve(pts.size());
    for (Vec2 p : pts) v.push_back({fp(d.apply(p)), col, {}});
    for (int i = 1; i + 1 < int(pts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    SDL_RenderGeometry(r_, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// With null `pixels` the texture's content is undefined until the caller writes it, as
// upload_band() does row by row. The handle's deleter holds only a weak reference to the shared
// count, so a handle may outlive the renderer and then does nothing.
std::shared_ptr<void> SdlRenderer::make_static(int w, int h, const void* pixels, int pitch) {
    SDL_Texture* tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) return nullptr;
    if (pixels) SDL_UpdateTexture(tex, nullptr, pixels, pitch);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // Pictures are scaled with the view; smooth them (glyphs are made at their pixel size instead).
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    const int64_t bytes = int64_t(w) * h * 4;
    alive_->bytes += bytes;
    std::weak_ptr<Shared> alive = alive_;
    return std::shared_ptr<void>(tex, [alive, bytes](void* p) {
        if (auto a = alive.lock()) {
            a->bytes -= bytes;
            SDL_DestroyTexture(static_cast<SDL_Texture*>(p));
        }
    });
}

// Returns the texture for the whole picture, reusing the stored handle while owner and version
// match. Null means there is nothing to draw, and draw_texture() then skips the picture.
SDL_Texture* SdlRenderer::upload(const Texture& t) {
    if (t.backend.owner == this && t.backend.version == t.version() && t.backend.handle)
        return static_cast<SDL_Texture*>(t.backend.handle.get());
    if (t.is_target()) return nullptr;  // another renderer's target
    std::shared_ptr<void> tex;
    // A picture file is decoded straight into the upload, so no copy of its pixels
    // stays beside it; one that does not decode to its size takes its stand-in below.
    if (!t.has_pixels() && !t.file().empty()) {
        if (SDL_Surface* s = image_file::decode(t.file())) {
            if (s->w == t.width() && s->h == t.height()) tex = make_static(s->w, s->h, s->pixels, s->pitch);
            SDL_FreeSurface(s);
        }
    }
    if (!tex) {
        const Image* img = t.image();
        // Source rectangles are measured in the Texture's own size, so an image of another size
        // would show the wrong part.
        if (!img || img->empty() || img->width != t.width() || img->height != t.height()) return nullptr;
        tex = make_static(img->width, img->height, img->rgba.data(), img->width * 4);
    }
    if (!tex) {
        spdlog::warn("renderer: cannot upload '{}': {}", t.name(), SDL_GetError());
        return nullptr;
    }
    // Bands of another renderer or an older version are stale. This test has to run before the
    // owner and version below are overwritten.
    if (t.backend.owner != this || t.backend.version != t.version()) t.backend.bands.reset();
    t.backend.owner = this;
    t.backend.version = t.version();
    t.backend.handle = std::move(tex);
    t.release_pixels();  // the upload holds them now; pixels that can be made again go
    return static_cast<SDL_Texture*>(t.backend.handle.get());
}

namespace {

// A big sheet's bands, by first row and height.
struct SheetBands {
    // Both numbers form the key because bands may start at the same row with different heights,
    // when frames on the sheet differ in height.
    std::map<std::pair<int, int>, std::shared_ptr<void>> bands;
};

struct BandRows {
    SDL_Texture* tex;
    int y0, w;
};

void band_row(void* ctx, int y, const uint8_t* rgba) {
    auto* b = static_cast<BandRows*>(ctx);
    // `y` counts rows of the sheet, the texture only those of its band: row 520 of a band that
    // starts at 512 is written to row 8.
    SDL_Rect r{0, y - b->y0, b->w, 1};
    SDL_UpdateTexture(b->tex, &r, rgba, b->w * 4);
}

}  // namespace

SDL_Texture* SdlRenderer::upload_band(const Texture& sheet, int y, int h, int& band_y) {
    // A file that only decodes whole (a JPEG) is decoded once, into one upload of it all.
    if (!sheet.file().empty() && !sheet.file_by_rows()) {
        band_y = 0;
        return upload(sheet);
    }
    // Bands are whole multiples of the frame's height, about kBandBytes each; a
    // rectangle that crosses a band's edge gets a band of its own rows.
    const int w = sheet.width();
    // A sheet 1024 wide with frames 128 high needs 524288 bytes per row of frames, so 4 rows fit
    // and band_h is 512. The frame at y = 640 then falls in the band starting at 640 / 512 * 512 =
    // 512.
    const int per = std::max<int>(1, int(kBandBytes / std::max<int64_t>(1, int64_t(w) * h * 4)));
    const int band_h = h * per;
    band_y = y / band_h * band_h;
    int rows = std::min(band_h, sheet.height() - band_y);
    // A frame at y = 450 with height 128 ends at 578, past the band 0 to 512, so it gets a band of
    // rows 450 to 578.
    if (y + h > band_y + rows) band_y = y, rows = h;
    if (sheet.backend.owner != this || sheet.backend.version != sheet.version()) {
        sheet.backend = {};
        sheet.backend.owner = this;
        sheet.backend.version = sheet.version();
    }
    if (!sheet.backend.bands) sheet.backend.bands = std::make_shared<SheetBands>();
    auto& bands = static_cast<SheetBands*>(sheet.backend.bands.get())->bands;
    // The slot stays empty if a step below fails, and an empty slot is tried again at the next
    // draw.
    std::shared_ptr<void>& slot = bands[{band_y, rows}];
    if (slot) return static_cast<SDL_Texture*>(slot.get());
    std::shared_ptr<void> tex = make_static(w, rows, nullptr, 0);
    if (!tex) return nullptr;
    BandRows ctx{static_cast<SDL_Texture*>(tex.get()), band_y, w};
    if (sheet.has_pixels() || sheet.file().empty()) {
        // Pixels already in memory: the band from them.
        const Image* img = sheet.image();
        if (!img || img->width != w || img->height < band_y + rows) return nullptr;
        SDL_UpdateTexture(ctx.tex, nullptr, &img->rgba[size_t(band_y) * w * 4], w * 4);
        // Pixels that came from a file can go, since later bands are read from it. Without a file
        // they are the only source for the other bands and stay.
        if (!sheet.file().empty()) sheet.release_pixels();
    } else if (!image_file::read_png_rows(sheet.file(), band_y, band_y + rows, band_row, &ctx)) {
        // A PNG whose rows only come out whole (interlaced), or a damaged one: it too is
        // decoded once, whole, and its frames are drawn from that upload from now on.
        bands.clear();
        band_y = 0;
        return upload(sheet);
    }
    slot = std::move(tex);
    return ctx.tex;
}

void SdlRenderer::draw_texture(const TextureRef& t, Rect2 dest, std::optional<Rect2> src, Color tint) {
    if (!t || dest.size.x <= 0 || dest.size.y <= 0) return;
    Rect2 from = src.value_or(Rect2({}, t->size()));
    const TextureRef& sheet = t->sheet();
    if (!sheet) {
        if (SDL_Texture* tex = upload(*t)) quad(tex, from, t->size(), dest, tint);
        return;
    }
    // A sheet frame draws its rectangle of the sheet's upload: of the whole sheet, or
    // of the band that holds the frame's rows.
    const Rect2 cell = t->sheet_rect();
    from.pos += cell.pos;
    // Up to 2 MiB, such as 512 x 1024, the sheet is uploaded whole. The second test catches a
    // bigger sheet that upload_band() had to upload whole, so its frames use that handle instead
    // of starting bands again.
    if (int64_t(sheet->width()) * sheet->height() * 4 <= kWholeUploadBytes ||
        (sheet->backend.owner == this && sheet->backend.version == sheet->version() && sheet->backend.handle)) {
        if (SDL_Texture* tex = upload(*sheet)) quad(tex, from, sheet->size(), dest, tint);
        return;
    }
    int band_y = 0;
    // The band is chosen by the whole frame and not by `src`, so all parts of one frame come from
    // the same band.
    SDL_Texture* tex = upload_band(*sheet, int(cell.pos.y), int(cell.size.y), band_y);
    if (!tex) return;
    // The texture may be a band or the whole sheet, so its real size is asked for; quad() divides
    // by it to get texture coordinates.
    int bw = 0, bh = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &bw, &bh);
    // A frame at sheet row 640 in a band starting at 512 begins at row 128 of the texture.
    from.pos.y -= float(band_y);
    quad(tex, from, {float(bw), float(bh)}, dest, tint);
}

TextureRef SdlRenderer::create_target(int w, int h) {
    TextureRef t = Texture::make_target(w, h, this);
    SDL_Texture* tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, t->width(), t->height());
    if (!tex) {
        spdlog::warn("renderer: cannot make a {}x{} target: {}", w, h, SDL_GetError());
        // The target is returned without a handle, so drawing it later finds no texture and shows
        // nothing.
        return t;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, tex);
    // A new target's content is undefined, so it starts out fully transparent.
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    SDL_SetRenderTarget(r_, prev);
    std::weak_ptr<Shared> alive = alive_;
    t->backend.version = t->version();
    t->backend.handle = std::shared_ptr<void>(tex, [alive](void* p) {
        if (!alive.expired()) SDL_DestroyTexture(static_cast<SDL_Texture*>(p));
    });
    return t;
}

// From here device() and apply_clip() work in the target's pixels, or in the letterboxed view
// again when `target` is empty. Holding the reference keeps the target alive while it is drawn
// into.
void SdlRenderer::target_changed(const TextureRef& target) {
    target_ = target;
    SDL_Texture* tex = target ? static_cast<SDL_Texture*>(target->backend.handle.get()) : nullptr;
    SDL_SetRenderTarget(r_, tex);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    clip_valid_ = false;
}

// The returned reference lasts until a later call empties the cache, so use it before asking for
// another glyph. A glyph that could not be made is stored with a null texture and is not tried
// again.
const SdlRenderer::Glyph& SdlRenderer::glyph(char32_t cp, int px, bool bold) {
    // Bit 0 is the weight, bits 1 to 20 the size and the rest the character, so keys stay distinct
    // while px is below 2^20; draw_text() passes at most 512.
    uint64_t key = (uint64_t(cp) << 21) | (uint64_t(px) << 1) | (bold ? 1 : 0);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    if (glyphs_.size() > 6000) {  // sizes come and go (zoom); start over rather than grow without end
        for (auto& [k, g] : glyphs_)
            if (g.tex) SDL_DestroyTexture(g.tex);
        glyphs_.clear();
    }
    Glyph g;
    if (TTF_Font* f = Font::game().face(px, bold)) {
        // Rendered in white, so that the colour modulation in quad() gives exactly the text colour
        // and one picture serves them all.
        if (SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255})) {
            g.tex = SDL_CreateTextureFromSurface(r_, s);
            g.w = s->w, g.h = s->h;
            if (g.tex) SDL_SetTextureBlendMode(g.tex, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
    }
    return glyphs_[key] = g;
}

void SdlRenderer::draw_text(const TextRun& run, Vec2 pos, Color c) {
    // Rasterise at the size the glyphs really cover on screen.
    Transform2D d = device();
    // The square root of the determinant is the mean scale: rotation leaves it unchanged, and
    // scales of 2 and 8 give 4.
    float ps = std::sqrt(std::abs(d.a * d.d - d.b * d.c));
    int px = std::clamp(int(std::lround(run.style.size * ps)), 1, 512);
    // Size 9 at scale 1.5 covers 13.5 pixels and is rasterised at 14; 9/14 turns the picture's
    // pixels back into design units. The clamp above keeps the divisor at 1 or more.
    float to_local = float(run.style.size) / float(px);
    // Glyph pictures are a line box tall with the baseline at the face's ascent.
    TTF_Font* face = Font::game().face(px, run.style.bold);
    float top = face ? run.ascent - TTF_FontAscent(face) * to_local : 0;
    for (const PlacedGlyph& pg : run.glyphs) {
        // Control characters, the space, the ideographic space and the object replacement
        // character have no picture to draw.
        if (pg.cp < 0x20 || pg.cp == ' ' || pg.cp == 0x3000 || pg.cp == 0xFFFC) continue;
        const Glyph& g = glyph(pg.cp, px, run.style.bold);
        if (!g.tex) continue;
        float h = g.h * to_local;
        Rect2 local{pos.x + pg.x, pos.y + top, g.w * to_local, h};
        quad(g.tex, {0, 0, float(g.w), float(g.h)}, {float(g.w), float(g.h)}, local, c, true);
    }
}

// Reads the whole output, letterbox bars included, at the size last seen by update_viewport(). It
// switches to the screen for the read, then selects the previous target again. A failed read is
// only logged, and the image is returned all the same.
Image SdlRenderer::read_pixels() const {
    int w = int(out_size_.x), h = int(out_size_.y);
    Image img(w, h);
    if (w <= 0 || h <= 0) return img;
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, nullptr);
    if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w * 4) != 0)
        spdlog::warn("renderer: cannot read pixels: {}", SDL_GetError());
    SDL_SetRenderTarget(r_, prev);
    return img;
}

bool SdlRenderer::save_png(const std::string& path) const {
    Image img = read_pixels();
    if (img.empty()) return false;
    // The surface borrows the pixels of `img` without copying them, so `img` has to live until the
    // surface is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32, img.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) spdlog::warn("renderer: cannot save {}: {}", path, IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng
