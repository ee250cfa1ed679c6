/*
 * Turns picture paths and sheet frame numbers into cached textures, with a drawn tile wherever the
 * art cannot be had. A path goes through resolve and make_texture; a frame also goes through the
 * sheet table, which gives the rectangle to cut from the sheet's texture. Pixels come from loaders
 * that run later, so these capture what they need by value. Captions from the manifest, read once
 * per process, label the tiles.
 */
#include "engine/Assets.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/Files.h"
#include "engine/Font.h"
#include "engine/ImageFile.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/TextLayout.h"

namespace eng {

namespace {

bool is_file(const std::string& p) {
    // With an error code the check does not throw on a file system error; the path then counts as
    // no file.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// Copies a rendered text surface's coverage onto the image in `c`.
// Stamps one line of text centred across the image, its middle at `mid_y` (the
// image's middle when negative).
void stamp_text(Image& img, const std::string& text, int px, Color c, int mid_y = -1) {
    TTF_Font* f = Font::game().face(px, true);
    if (!f || text.empty()) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return;
    // In RGBA32 the alpha is the fourth byte on any platform, which the p[3] below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return;
    int ox = (img.width - rgba->w) / 2, oy = (mid_y < 0 ? img.height / 2 : mid_y) - rgba->h / 2;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            // Rows are stepped by pitch, since a surface may pad them beyond width times 4.
            const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            float a = p[3] / 255.f;
            if (a <= 0) continue;
            Color under = img.pixel(ox + x, oy + y);
            // The text was rendered white, so only its alpha matters: it blends from the colour
            // below towards c. The larger alpha is kept, so soft glyph edges do not make an opaque
            // tile transparent.
            img.set_pixel(ox + x, oy + y, {under.r + (c.r - under.r) * a, under.g + (c.g - under.g) * a,
                                           under.b + (c.b - under.b) * a, std::max(under.a, a)});
        }
    SDL_FreeSurface(rgba);
}

// The captions of the asset manifest: "sheet#frame" and paths to their caption. The
// packaged manifest does not change while the game runs, so it is read once per process.
const std::unordered_map<std::string, std::string>& manifest_captions() {
    static const std::unordered_map<std::string, std::string> captions = [] {
        std::unordered_map<std::string, std::string> out;
        auto text = Files::read_text(Files::data_path("asset_manifest.json"));
        // A manifest that is absent or does not parse leaves the map empty for the rest of the
        // process, and labels fall back to numbers or first characters.
        if (!text) return out;
        auto parsed = parse_json(*text);
        if (!parsed.ok) {
            spdlog::error("assets: asset_manifest.json: {}", parsed.error);
            return out;
        }
        for (const Var& row : parsed.value.get("图片", Array{}).arr()) {
            std::string caption = row.get("说明", "").s();
            if (caption.empty()) continue;
            // A row that names a sheet is keyed by sheet and frame even if it also has a path. Of
            // two rows with the same key the later one wins.
            if (row.has("图集")) out[row.get("图集", "").s() + "#" + std::to_string(row.get("帧", -1).i())] = caption;
            else if (row.has("路径")) out[row.get("路径", "").s()] = caption;
        }
        return out;
    }();
    return captions;
}

std::string lookup_caption(const std::string& key) {
    const auto& c = manifest_captions();
    auto it = c.find(key);
    return it == c.end() ? std::string() : it->second;
}

}  // namespace

std::string AssetLibrary::caption(const std::string& sheet, int n) { return lookup_caption(sheet + "#" + std::to_string(n)); }

std::string AssetLibrary::caption(const std::string& path) { return lookup_caption(path); }

void AssetLibrary::report_missing_sheet(const std::string& name, const std::string& why) {
    // insert reports true only for a new name, so a later, different reason for the same sheet is
    // not logged.
    if (reported_.insert(name).second) spdlog::info("assets: sheet '{}' {}; its frames are placeholder tiles", name, why);
}

AssetLibrary::AssetLibrary() = default;

std::string AssetLibrary::resolve(const std::string& path) const {
    if (path.empty()) return {};
    std::vector<std::string> tries;
    if (path.front() == '/') tries.push_back(path);
    else tries = {Files::data_path(path), Files::built_data_path(path)};
    // The size is taken before the loop because the loop appends to the same list. For "gfx/x" the
    // order is data, built, then data and built with ".png", so an exact name beats one with the
    // extension added.
    if (std::filesystem::path(path).extension().empty())
        for (size_t i = 0, n = tries.size(); i < n; ++i) tries.push_back(tries[i] + ".png");
    for (auto& t : tries)
        if (is_file(t)) return t;
    return {};
}

bool AssetLibrary::has_file(const std::string& path) const { return !resolve(path).empty(); }

Color AssetLibrary::placeholder_color(const std::string& name) {
    // Hue from the name; saturation and value fixed so white labels stay legible.
    uint32_t h = string_hash(name);
    float hue = float(h % 360) / 60.f, s = 0.55f, v = 0.62f;
    // HSV to RGB: c is the spread between the strongest and weakest channel, x the middle one, m
    // the floor added to all three. A hash remainder of 90 gives hue 1.5 and sector 1, so about
    // (0.45, 0.62, 0.28).
    float c = v * s, x = c * (1 - std::abs(std::fmod(hue, 2.f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (int(hue) % 6) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

Image AssetLibrary::placeholder_image(const std::string& name, const std::string& label, int w, int h) {
    w = std::max(1, w), h = std::max(1, h);
    Color base = placeholder_color(name);
    Image img(w, h, base);
    // A sixteenth of the shorter side, at least one pixel: 4 on a 64 by 64 tile.
    int border = std::max(1, std::min(w, h) / 16);
    Color edge{base.r * 0.55f, base.g * 0.55f, base.b * 0.55f, 1};
    img.fill_rect(0, 0, w, border, edge);
    img.fill_rect(0, h - border, w, border, edge);
    img.fill_rect(0, 0, border, h, edge);
    img.fill_rect(w - border, 0, border, h, edge);
    // The caption in as many lines (up to four) as make its characters largest: a Chinese
    // character is about one em wide, a Latin letter or digit about 0.6 em.
    const std::u32string cps = utf8text::decode(label);
    if (cps.empty()) return img;
    auto ems = [](char32_t c) { return c < 0x80 ? 0.6f : 1.0f; };
    float total = 0;
    for (char32_t c : cps) total += ems(c);
    int lines = 1;
    float best = 0;
    for (int n = 1; n <= std::min<int>(4, static_cast<int>(cps.size())); ++n) {
        const float per_line = total / n + 0.5f;  // a break seldom falls just right
        // The smaller of the height and width limits. On a 64 by 64 tile, four Chinese characters
        // get about 12 pixels on one line, 21 on two and 14 on three, so two lines are chosen.
        const float fit = std::min(h * 0.8f / (n * 1.2f), w * 0.85f / per_line);
        // Another line must gain more than half a pixel, so near ties keep fewer lines.
        if (fit > best + 0.5f) best = fit, lines = n;
    }
    const int px = std::max(6, std::min(h / 2, static_cast<int>(best)));
    std::vector<std::string> rows;
    const float width = total / lines;
    float run = 0;
    std::u32string row;
    for (char32_t c : cps) {
        // Breaks when more than half of the next character would pass the even share of the width.
        // The last row never breaks and takes whatever is left, so there are at most `lines` rows.
        if (!row.empty() && run + ems(c) / 2 > width && static_cast<int>(rows.size()) < lines - 1) {
            rows.push_back(utf8text::encode(row));
            row.clear();
            run = 0;
        }
        row += c;
        run += ems(c);
    }
    rows.push_back(utf8text::encode(row));
    // Centres the block of rows. Two rows at 21 pixels have a line height of 25, so the top is 7
    // and the row middles are 19 and 44.
    const int line_h = px * 6 / 5, top = h / 2 - line_h * static_cast<int>(rows.size()) / 2;
    for (size_t i = 0; i < rows.size(); ++i)
        stamp_text(img, rows[i], px, {1, 1, 1, 1}, top + line_h * static_cast<int>(i) + line_h / 2);
    return img;
}

TextureRef AssetLibrary::make_texture(const std::string& path) {
    // The first character of the file's own name tells pictures apart.
    std::string label = caption(path);
    if (label.empty()) {
        std::string stem = std::filesystem::path(path).stem().string();
        label = utf8text::substr(utf8text::repair(stem.empty() ? path : stem), 0, 1);
    }
    if (std::string file = resolve(path); !file.empty()) {
        // The size is needed now, while the pixels can wait, so the header alone is read where
        // possible.
        const std::optional<image_file::Size> header = image_file::header_size(file);
        int w = header ? header->w : 0, h = header ? header->h : 0;
        if (!header) {
            // A kind whose header is not read here: decode it once to learn its size.
            const Image img = image_file::load(file);
            w = img.width, h = img.height;
        }
        if (w > 0 && h > 0) {
            // Only a PNG is read a few rows at a time; the other kinds decode whole.
            const bool by_rows = header && header->kind == image_file::Kind::png;
            // A file that will not decode to its header's size shows the placeholder.
            auto load = [file, path, label, w, h] {
                Image img = image_file::load(file);
                // The texture was already announced as w by h, and frame rectangles are computed
                // from that size, so a picture of another size cannot take its place.
                if (img.width == w && img.height == h) return img;
                return placeholder_image(path, label, w, h);
            };
            return Texture::from_file(w, h, file, by_rows, std::move(load), path);
        }
    }
    spdlog::debug("assets: no picture at '{}'; using a placeholder", path);
    // The "placeholder:" prefix is what is_placeholder tests, so it must stay in step with the
    // header.
    return Texture::from_source(64, 64, [path, label] { return placeholder_image(path, label); }, "placeholder:" + path);
}

TextureRef AssetLibrary::texture(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    // Placeholders are cached too: a file that appears later under this path is not picked up by
    // this library object.
    return textures_[path] = make_texture(path);
}

TextureRef AssetLibrary::held(const std::string& path) {
    // A picture that texture() already keeps is shared rather than loaded again; it then stays
    // cached and does not count as held.
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    std::weak_ptr<Texture>& slot = held_[path];
    if (TextureRef t = slot.lock()) return t;
    TextureRef t = make_texture(path);
    // Only a weak reference is stored, so the caller's reference is what keeps the picture alive.
    // An expired slot is filled again on the next request.
    slot = t;
    return t;
}

int AssetLibrary::held_in_use() const {
    // Expired slots stay in the map, so its size would count too many.
    return int(std::count_if(held_.begin(), held_.end(), [](const auto& kv) { return !kv.second.expired(); }));
}

void AssetLibrary::define_sheet(const std::string& name, SheetDef def) {
    sheets_[name] = std::move(def);
    // Cached frames were cut by the old definition and have to go. The "#" ends the name, so
    // redefining "icon" leaves "icons#3" alone. Frames already handed out keep their old
    // rectangle.
    std::string prefix = name + "#";
    for (auto it = frames_.begin(); it != frames_.end();)
        it = it->first.rfind(prefix, 0) == 0 ? frames_.erase(it) : std::next(it);
}

void AssetLibrary::read_sheet_file(const std::string& file) {
    auto text = Files::read_text(file);
    if (!text) return;
    auto parsed = parse_json(*text);
    if (!parsed.ok) {
        spdlog::error("assets: {}: {}", file, parsed.error);
        return;
    }
    for (auto& [key, row] : parsed.value.dict()) {
        SheetDef d;
        d.path = row.get("path", "").s();
        d.frame_w = int(row.get("frame_w", 64).i());
        d.frame_h = int(row.get("frame_h", 64).i());
        d.columns = int(row.get("columns", 0).i());
        for (const Var& f : row.get("frames", Array{}).arr()) d.frames.push_back(int(f.i()));
        // The first definition wins: one made by define_sheet before the table is read, then
        // data/, then the built folder.
        if (!sheets_.count(key.s())) sheets_[key.s()] = std::move(d);
    }
}

void AssetLibrary::load_sheet_table() {
    if (sheet_table_read_) return;
    // Set before reading, so a missing or broken table is not tried again on each lookup.
    sheet_table_read_ = true;
    read_sheet_file(Files::data_path("gfx/sheets.json"));
    read_sheet_file(Files::built_data_path("gfx/sheets.json"));
}

const SheetDef* AssetLibrary::sheet(const std::string& name) {
    load_sheet_table();
    auto it = sheets_.find(name);
    return it == sheets_.end() ? nullptr : &it->second;
}

TextureRef AssetLibrary::frame(const std::string& sheet_name, int n) {
    std::string key = sheet_name + "#" + std::to_string(n);
    if (auto it = frames_.find(key); it != frames_.end()) return it->second;
    const SheetDef* def = sheet(sheet_name);
    // An unknown name is taken as a picture path with the default 64 by 64 cells; def may point at
    // this local only until the function returns.
    SheetDef ad_hoc{sheet_name};
    if (!def) def = &ad_hoc;
    const int fw = std::max(1, def->frame_w), fh = std::max(1, def->frame_h);
    std::string label = caption(sheet_name, n);
    if (label.empty()) label = std::to_string(n);
    // The placeholder is drawn only when something needs its pixels.
    auto placeholder = [&] {
        return Texture::from_source(fw, fh, [sheet_name, label, fw, fh] { return placeholder_image(sheet_name, label, fw, fh); },
                                    "placeholder:" + key);
    };
    // Checked before texture(), so a missing sheet does not leave a placeholder in the picture
    // cache.
    if (resolve(def->path).empty()) {
        report_missing_sheet(sheet_name, def == &ad_hoc ? "is not defined" : "has no picture");
        return frames_[key] = placeholder();
    }
    // A frame is a rectangle of the sheet's texture; the sheet is decoded when a frame
    // is first drawn, and a cell the picture is short of is the placeholder.
    TextureRef whole = texture(def->path);
    if (is_placeholder(whole)) {
        report_missing_sheet(sheet_name, "cannot be read");
        return frames_[key] = placeholder();
    }
    // Without a column count it follows from the picture: 256 pixels wide with 64 pixel frames
    // gives 4 columns, and frame 6 lies at x 128, y 64.
    int cell = n, cols = def->columns > 0 ? def->columns : std::max(1, whole->width() / fw);
    // The list counts only together with a column count. With frames 3, 8, 9 in 2 columns, frame 9
    // is in cell 2, the first cell of the second row.
    if (!def->frames.empty() && def->columns > 0) {
        // A packed sheet lists the frame each cell holds; a frame it does not list is the placeholder.
        auto it = std::find(def->frames.begin(), def->frames.end(), n);
        if (it == def->frames.end()) return frames_[key] = placeholder();
        cell = int(it - def->frames.begin());
    } else if (n < 0) {
        return frames_[key] = placeholder();
    }
    const int x = (cell % cols) * fw, y = (cell / cols) * fh;
    // A cell that is cut off at the edge counts as missing too, since the whole rectangle must lie
    // inside the picture.
    if (x + fw > whole->width() || y + fh > whole->height()) {
        if (def->frames.empty()) spdlog::warn("assets: sheet '{}' has no frame {}", sheet_name, n);
        return frames_[key] = placeholder();
    }
    return frames_[key] = Texture::region(whole, Rect2(float(x), float(y), float(fw), float(fh)), key);
}

}  // namespace eng
