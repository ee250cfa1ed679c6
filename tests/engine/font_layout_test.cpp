// The game font and the layout of mixed Chinese and Latin text.
#include <gtest/gtest.h>

#include "engine/Font.h"
#include "engine/TextLayout.h"

using namespace eng;

namespace {

// rfind with position 0 can match only at the start, so this is a prefix test. It compares whole
// UTF-8 sequences and needs no decoding.
bool starts_with_closing(const std::string& line) {
    for (const char* p : {"，", "。", "、", "！", "？", "）", "」", ",", "."})
        if (line.rfind(p, 0) == 0) return true;
    return false;
}

}  // namespace

TEST(Font, GameFontLoadsAndMeasuresWithoutARenderer) {
    Font& f = Font::game();
    ASSERT_TRUE(f.ok()) << "no Chinese font; run tools/setup.sh";
    EXPECT_TRUE(f.has_glyph(U'废'));
    EXPECT_TRUE(f.has_glyph(U'A'));
    EXPECT_GT(f.advance(U'中', {16}), f.advance(U'i', {16}));
    // The tolerance of one pixel leaves room for advances that do not scale exactly with the size.
    EXPECT_NEAR(f.advance(U'中', {32}), 2 * f.advance(U'中', {16}), 1.0);
    EXPECT_GE(f.measure("Bold 粗体", {16, true}).x, f.measure("Bold 粗体", {16, false}).x);
    // The width of this pair is the plain sum of its advances, with no kerning between the
    // letters.
    EXPECT_FLOAT_EQ(f.measure("ab", {16}).x, f.advance('a', {16}) + f.advance('b', {16}));
}

TEST(Font, GameFontEnvironmentOverrideWinsAndABadOneFallsBack) {
    std::string found = Font::locate();
    ASSERT_FALSE(found.empty());
    // A path that does not exist must not be returned; the search goes on and ends at the font
    // found without the variable.
    setenv("GAME_FONT", "/nonexistent/font.ttf", 1);
    EXPECT_EQ(Font::locate(), found);
    setenv("GAME_FONT", found.c_str(), 1);
    EXPECT_EQ(Font::locate(), found);
    // The environment is shared by the whole process, so the variable is removed before other
    // tests look for the font.
    unsetenv("GAME_FONT");
}

TEST(TextLayout, MixedTextWrapsInsideTheWidthAndNoLineOpensWithClosingPunctuation) {
    const std::string text =
        "废土西行，第1天。Survivors walk west，穿过荒原。水Water只剩下3瓶，食物还够两天。队伍里有人咳嗽，"
        "有人沉默。";
    // Widths that put a comma or full stop right at a line's end in some of them.
    for (float width : {60.f, 77.f, 96.f, 100.f, 113.f, 130.f, 161.f, 200.f}) {
        SCOPED_TRACE(width);
        TextLayout lay = TextLayout::of(text, {16}, {.max_width = width});
        // Joining the lines can give back the text only because each line keeps the spaces at
        // which it was broken.
        std::string joined;
        for (const std::string& line : lay.line_texts()) {
            EXPECT_FALSE(starts_with_closing(line)) << "line: " << line;
            joined += line;
        }
        EXPECT_EQ(joined, text);  // nothing lost or doubled across breaks
        for (const TextLine& l : lay.lines()) EXPECT_LE(l.width, width);
        EXPECT_GT(lay.lines().size(), 1u);
    }
}

TEST(TextLayout, LatinBreaksAtSpacesAndLongWordsSplitByForce) {
    Font& f = Font::game();
    // One pixel less than the whole text needs, so exactly one break is forced and the space is
    // the place for it.
    float w = f.measure("hello world", {16}).x - 1;
    TextLayout lay = TextLayout::of("hello world", {16}, {.max_width = w});
    EXPECT_EQ(lay.line_texts(), (std::vector<std::string>{"hello ", "world"}));
    EXPECT_FLOAT_EQ(lay.lines()[0].width, f.measure("hello", {16}).x);  // the space hangs

    // Room for the first four letters only. The ten-letter word has no space to break at, so it
    // must be cut inside, and even then each piece has to stay within the limit.
    float narrow = f.measure("abcd", {16}).x;
    TextLayout split = TextLayout::of("abcdefghij", {16}, {.max_width = narrow});
    EXPECT_GE(split.lines().size(), 3u);
    for (const TextLine& l : split.lines()) EXPECT_LE(l.width, narrow);
    // A forced split does not leave a comma to open the next line.
    TextLayout comma = TextLayout::of("abcd，ef", {16}, {.max_width = narrow});
    // The limit is the width of "abcd", so the comma is the first character that does not fit.
    // Breaking right there would put it at the start of the second line.
    for (const std::string& line : comma.line_texts()) EXPECT_FALSE(starts_with_closing(line)) << line;
}

TEST(TextLayout, NewlinesTabsAndEmptyLines) {
    TextLayout lay = TextLayout::of("第一行\n\n第三行\n", {16});
    // The newline at the end opens a fourth, empty line.
    EXPECT_EQ(lay.line_texts(), (std::vector<std::string>{"第一行", "", "第三行", ""}));
    // Newlines count as characters: 3 + 1 + 1 + 3 + 1 = 9.
    EXPECT_EQ(lay.char_count(), 9);
    EXPECT_GT(lay.lines()[2].y, lay.lines()[1].y);
    EXPECT_FLOAT_EQ(lay.size().y, lay.lines().back().y + lay.lines().back().height);

    float space = Font::game().advance(' ', {16});
    TextLayout tab = TextLayout::of("a\tb", {16});
    // The tab takes a glyph slot of its own, so b is at position 2 in the run.
    const PlacedGlyph& b = tab.lines()[0].runs[0].glyphs[2];
    EXPECT_FLOAT_EQ(b.x, 4 * space);  // the tab reaches the first stop
    // Even empty text has one line.
    EXPECT_EQ(TextLayout::of("", {16}).lines().size(), 1u);
}

TEST(TextLayout, SpansKeepTheirStyleAndIndicesCountTheWholeText) {
    // The third span has no text but a size of 20 by 20, which makes it an inline object. It takes
    // one index like a character: the texts before it use 0 to 3, the object 4 and 尾 5.
    std::vector<TextSpan> spans{{"普通", {16}, {}}, {"大字", {24, true}, {}}, {"", {}, {20, 20}}, {"尾", {16}, {}}};
    TextLayout lay = TextLayout::of_spans(spans);
    ASSERT_EQ(lay.lines().size(), 1u);
    const TextLine& l = lay.lines()[0];
    ASSERT_EQ(l.runs.size(), 4u);
    EXPECT_EQ(l.runs[1].style, (FontStyle{24, true}));
    EXPECT_TRUE(l.runs[2].object);
    EXPECT_FLOAT_EQ(l.runs[2].width, 20);
    EXPECT_EQ(l.runs[3].glyphs[0].index, 5);  // 2 + 2 + the image
    EXPECT_EQ(lay.char_count(), 6);
    // Mixed sizes share one baseline.
    EXPECT_FLOAT_EQ(l.runs[0].pos.y + l.runs[0].ascent, l.runs[1].pos.y + l.runs[1].ascent);
    // An object has its bottom edge on the baseline.
    EXPECT_FLOAT_EQ(l.runs[2].pos.y + l.runs[2].height, l.baseline);
}

TEST(TextLayout, AlignmentCaretAndHitTesting) {
    TextLayout left = TextLayout::of("中文", {16}, {.max_width = 100});
    TextLayout mid = TextLayout::of("中文", {16}, {.max_width = 100, .align = TextAlign::Center});
    TextLayout right = TextLayout::of("中文", {16}, {.max_width = 100, .align = TextAlign::Right});
    float w = left.lines()[0].width;
    // Alignment shows in the position of the run: the space left over in the 100 pixels is halved
    // for centre and put wholly in front for right.
    EXPECT_FLOAT_EQ(mid.lines()[0].runs[0].pos.x, (100 - w) / 2);
    EXPECT_FLOAT_EQ(right.lines()[0].runs[0].pos.x, 100 - w);

    float adv = Font::game().advance(U'中', {16});
    TextLayout two = TextLayout::of("中文\n字", {16});
    EXPECT_EQ(two.caret_position(1), Vec2(adv, 0));
    // Index 2 is the place before the newline, so the caret stays at the end of the first line;
    // index 3 is after it and moves to the start of the second.
    EXPECT_EQ(two.caret_position(2), Vec2(2 * adv, 0));
    EXPECT_EQ(two.caret_position(3).y, two.lines()[1].y);
    // An index past the end is held to the end of the text, which is one character into the second
    // line.
    EXPECT_EQ(two.caret_position(99).x, adv);
    // The second character spans 1 to 2 advances, with its middle at 1.5. A point before the
    // middle gives the index in front of the character, a point after it the index behind.
    EXPECT_EQ(two.index_at({adv * 1.4f, 2}), 1);
    EXPECT_EQ(two.index_at({adv * 1.6f, 2}), 2);
    EXPECT_EQ(two.index_at({0, two.lines()[1].y + 1}), 3);
}

TEST(Utf8Text, CountsRepairsAndCuts) {
    struct Case { std::string in, repaired; int count; };
    // Each of these malformed sequences becomes a single U+FFFD, also when it is two or three
    // bytes long. The literals are split after \xff and \xBD because a following b would be read
    // as one more hex digit.
    std::vector<Case> cases{
        {"废土abc", "废土abc", 5},
        {"a\xff" "b", "a\xEF\xBF\xBD" "b", 3},            // stray byte
        {"\xE5\xBA", "\xEF\xBF\xBD", 1},                  // cut-off sequence
        {"\xC0\xAF", "\xEF\xBF\xBD", 1},                  // overlong slash
        {"\xED\xA0\x80x", "\xEF\xBF\xBDx", 2},            // surrogate
        {"😀", "😀", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(utf8text::repair(c.in), c.repaired);
        EXPECT_EQ(utf8text::count(c.in), c.count);
    }
    // Start and length count characters, not bytes. Without a length the rest is taken, and a
    // start past the end gives an empty string.
    EXPECT_EQ(utf8text::substr("废土西行", 1, 2), "土西");
    EXPECT_EQ(utf8text::substr("废土西行", 3), "行");
    EXPECT_EQ(utf8text::substr("废土", 5, 1), "");
}
