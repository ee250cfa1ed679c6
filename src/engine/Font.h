// Font: the game's one typeface (a Chinese font found through fontconfig,
// overridable by the GAME_FONT environment variable or a setting), opened
// through SDL2_ttf at each pixel size and weight on first use. It measures
// without any renderer, so headless tests lay text out exactly as the game.
// Bold is synthetic (SDL2_ttf emboldens) because the packaged fonts have no bold face.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

struct FontStyle {
    int size = 16;  // design pixels
    bool bold = false;
    bool operator==(const FontStyle&) const = default;
};

class Font {
public:
    // The game's font, opened on first use.
    static Font& game();
    // Where the game font is: GAME_FONT, then the setting, then fontconfig
    // (zh), then known Debian paths. Empty when none is found.
    static std::string locate();
    // The settings' choice of font file; takes effect on the next game() reopen.
    static void set_setting_path(std::string path);
    // Drops the open font so the next game() finds it again.
    static void reopen();

    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool ok() const { return ok_; }
    const std::string& path() const { return path_; }

    // The SDL2_ttf face at a pixel size (clamped to 1..512); null when the font is missing.
    TTF_Font* face(int px, bool bold = false);
    bool has_glyph(char32_t cp);
    float advance(char32_t cp, FontStyle st);
    float ascent(int size);
    float line_height(int size);
    // Width and height of one line of text (newlines not broken).
    Vec2 measure(std::string_view utf8, FontStyle st = {});

private:
    std::string path_;
    bool ok_ = false;
    std::unordered_map<int, TTF_Font*> faces_;          // key: px * 2 + bold
    std::unordered_map<uint64_t, float> advances_;      // key: cp, size, bold
};

}  // namespace eng
