// TextLayout: lays out text in the game font: mixed Chinese and Latin broken
// into lines by the Unicode line-breaking rules (libunibreak), so no line
// starts with closing punctuation such as "，" or "。", and words too long for
// a line are split by character. Input is one string or a list of styled
// spans (RichText hands its runs here, with inline boxes for images).
// Indices are code points over the whole text, so effects can count characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Font.h"
#include "engine/Math.h"

namespace eng {

class Renderer;

struct PlacedGlyph {
    char32_t cp = 0;
    float x = 0;        // from the run's left edge
    float advance = 0;
    int index = 0;      // code point index in the whole text
};

// A stretch of one line in one style; what the renderer draws.
struct TextRun {
    std::vector<PlacedGlyph> glyphs;
    FontStyle style;
    int span = 0;        // which input span it came from
    Vec2 pos;            // top-left of its line box, relative to the layout
    float width = 0;
    float ascent = 0;    // of this run's size
    float height = 0;    // line height of this run's size
    bool object = false; // an inline box (image) of width x height; no glyphs
};

struct TextLine {
    std::vector<TextRun> runs;
    float y = 0, width = 0, height = 0;
    float baseline = 0;       // from the line's top
    int first = 0, end = 0;   // code point range [first, end)
};

// One styled piece of input. A nonzero object_size makes it an unbreakable
// box counted as one character (an inline image); its text is ignored.
struct TextSpan {
    std::string text;
    FontStyle style;
    Vec2 object_size;
};

enum class TextAlign { Left, Center, Right };

struct TextOptions {
    float max_width = 0;  // 0: never wrap
    TextAlign align = TextAlign::Left;
    float line_spacing = 0;
    float tab_width = 4;  // in spaces
};

class TextLayout {
public:
    using Align = TextAlign;
    using Options = TextOptions;

    TextLayout() = default;
    static TextLayout of(std::string_view utf8, FontStyle style = {}, Options opt = {});
    static TextLayout of_spans(const std::vector<TextSpan>& spans, Options opt = {});

    const std::vector<TextLine>& lines() const { return lines_; }
    Vec2 size() const { return size_; }
    int char_count() const { return chars_; }
    // Each line's text as UTF-8 (for tests and the log).
    std::vector<std::string> line_texts() const;

    // Draws every run in one colour, `pos` the layout's top-left.
    void draw(Renderer& r, Vec2 pos, Color c) const;
    // Caret position (top-left of the character at `index`, or after the last).
    Vec2 caret_position(int index) const;
    // The character index nearest a point (for clicks and links).
    int index_at(Vec2 p) const;

private:
    std::vector<TextLine> lines_;
    Vec2 size_;
    int chars_ = 0;
};

// UTF-8 helpers; invalid bytes become U+FFFD.
namespace utf8text {
std::u32string decode(std::string_view s);
std::string encode(std::u32string_view s);
std::string encode(char32_t cp);
int count(std::string_view s);
// Valid UTF-8 with every bad sequence replaced by U+FFFD.
std::string repair(std::string_view s);
// `n` code points from code point `first`.
std::string substr(std::string_view s, int first, int n = -1);
}  // namespace utf8text

}  // namespace eng
