/*
 * Finds a Chinese font file, opens it once for the whole game and answers text measurements from
 * it. game() builds the shared Font from locate(), and the metrics all go through face(), which
 * opens and keeps one SDL2_ttf face per size and weight. Advances are cached per character and
 * style on top of that. When no font opens, ok_ stays false, face() gives null and the metrics
 * fall back to estimates from the size.
 */
#include "engine/Font.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/TextLayout.h"

namespace eng {

namespace {

std::unique_ptr<Font>& game_font() {
    static std::unique_ptr<Font> f;
    return f;
}

std::string& setting_path() {
    static std::string p;
    return p;
}

bool file_exists(const std::string& p) {
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

// Chinese fonts fontconfig knows, best first: the Debian packages we name
// in set-up, then any font that covers Simplified Chinese.
std::string fontconfig_font() {
    if (!FcInit()) return {};
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"));
    FcObjectSet* os = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fs = FcFontList(nullptr, pat, os);
    std::vector<std::string> files;
    for (int i = 0; fs && i < fs->nfont; ++i) {
        FcChar8* file = nullptr;
        // The string belongs to the pattern inside fs, so it is copied before the set is
        // destroyed.
        if (FcPatternGetString(fs->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files.emplace_back(reinterpret_cast<const char*>(file));
    }
    if (fs) FcFontSetDestroy(fs);
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    FcFini();  // the font is found once; do not keep fontconfig's caches alive
    // Sorting makes the choice independent of the order fontconfig lists files in. The name loop
    // is the outer one below, so an earlier name wins over a later one whatever the paths are.
    std::sort(files.begin(), files.end());
    for (const char* want : {"wqy-microhei", "NotoSansCJK-Regular", "NotoSansCJKsc-Regular", "NotoSansCJK", "wqy-zenhei"})
        for (auto& f : files)
            if (f.find(want) != std::string::npos && file_exists(f)) return f;
    for (auto& f : files)
        if (file_exists(f)) return f;
    return {};
}

bool ensure_ttf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        spdlog::error("font: TTF_Init failed: {}", TTF_GetError());
        return false;
    }
    return true;
}

}  // namespace

Font& Font::game() {
    auto& f = game_font();
    // A Font that failed to open is kept too, so the search and its errors are not repeated on
    // each call, only after reopen().
    if (!f) {
        f = std::make_unique<Font>(locate());
        if (f->ok()) spdlog::info("font: {}", f->path());
    }
    return *f;
}

std::string Font::locate() {
    if (const char* env = std::getenv("GAME_FONT"); env && *env) {
        if (file_exists(env)) return env;
        spdlog::warn("font: GAME_FONT={} is not a file; looking elsewhere", env);
    }
    if (file_exists(setting_path())) return setting_path();
    if (auto f = fontconfig_font(); !f.empty()) return f;
    for (const char* p : {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                          "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"})
        if (file_exists(p)) return p;
    return {};
}

void Font::set_setting_path(std::string path) { setting_path() = std::move(path); }

// The cached faces and advances go with the font, so a reference taken from game() must not be
// kept across this call.
void Font::reopen() { game_font().reset(); }

Font::Font(std::string path) : path_(std::move(path)) {
    if (path_.empty()) {
        spdlog::error("font: no Chinese font found (install fonts-wqy-microhei or set GAME_FONT)");
        return;
    }
    if (!ensure_ttf()) return;
    TTF_Font* probe = TTF_OpenFont(path_.c_str(), 16);
    if (!probe) {
        spdlog::error("font: cannot open {}: {}", path_, TTF_GetError());
        return;
    }
    // Stored under the key face() uses for 16 px regular, so the probe is reused and closed with
    // the others.
    faces_[16 * 2] = probe;
    ok_ = true;
}

Font::~Font() {
    // After TTF_Quit the library behind the faces is gone, and closing them then would touch freed
    // state.
    if (!TTF_WasInit()) return;
    for (auto& [k, f] : faces_) TTF_CloseFont(f);
}

TTF_Font* Font::face(int px, bool bold) {
    if (!ok_) return nullptr;
    px = std::clamp(px, 1, 512);
    int key = px * 2 + (bold ? 1 : 0);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), px);
    if (!f) {
        spdlog::error("font: cannot open {} at {}px: {}", path_, px, TTF_GetError());
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    faces_[key] = f;
    return f;
}

bool Font::has_glyph(char32_t cp) {
    TTF_Font* f = face(16);
    return f && TTF_GlyphIsProvided32(f, cp);
}

float Font::advance(char32_t cp, FontStyle st) {
    // Bit 0 is bold, the size (at most 512) sits from bit 1 and the code point from bit 21, so the
    // fields never overlap. Bold at 16 px fills the low bits with 33.
    uint64_t key = (uint64_t(cp) << 21) | (uint64_t(std::clamp(st.size, 1, 512)) << 1) | (st.bold ? 1 : 0);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    float adv = 0;
    if (TTF_Font* f = face(st.size, st.bold)) {
        int minx, maxx, miny, maxy, a = 0;
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &a) == 0) adv = float(a);
    } else {
        // At size 16 this gives 8 for a Latin letter and 16 for a Chinese character.
        adv = st.size * (cp < 0x2E80 ? 0.5f : 1.0f);  // no font: keep layout sane
    }
    advances_[key] = adv;
    return adv;
}

float Font::ascent(int size) {
    TTF_Font* f = face(size);
    return f ? float(TTF_FontAscent(f)) : size * 0.8f;
}

float Font::line_height(int size) {
    TTF_Font* f = face(size);
    return f ? float(TTF_FontLineSkip(f)) : size * 1.2f;
}

Vec2 Font::measure(std::string_view utf8, FontStyle st) {
    float w = 0;
    // Plain advances are summed without kerning. Empty text has width 0 but still a full line
    // height.
    for (char32_t cp : utf8text::decode(utf8)) w += advance(cp, st);
    return {w, line_height(st.size)};
}

}  // namespace eng
