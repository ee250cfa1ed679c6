/*
 * Turns styled spans into placed glyph runs, then tells where a character stands or which one a
 * point hits. of_spans flattens the spans into cells, one per code point or inline box, and keeps
 * the text and the break table parallel to them, so a single index serves throughout and ends up
 * in each glyph. It fills lines greedily as index ranges, then measures and places each range, and
 * last shifts the runs for alignment. The UTF-8 helpers decide what counts as one character.
 */
#include "engine/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/Renderer.h"

namespace eng {

namespace utf8text {

// A broken sequence gives one U+FFFD for its lead byte and the continuation bytes after it: E4 BD
// 41 becomes U+FFFD and "A". A stray continuation byte with no lead gives one of its own.
std::u32string decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0, n = s.size();
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    while (i < n) {
        unsigned char c = byte(i);
        char32_t cp;
        int len;
        if (c < 0x80) cp = c, len = 1;
        else if ((c & 0xE0) == 0xC0) cp = c & 0x1F, len = 2;
        else if ((c & 0xF0) == 0xE0) cp = c & 0x0F, len = 3;
        else if ((c & 0xF8) == 0xF0) cp = c & 0x07, len = 4;
        else {
            out.push_back(0xFFFD), ++i;
            continue;
        }
        bool bad = i + len > n;
        for (int k = 1; !bad && k < len; ++k) {
            unsigned char cc = byte(i + k);
            if ((cc & 0xC0) != 0x80) bad = true;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        // The length sets the smallest value allowed: C1 81 would decode to 0x41, below the 0x80 a
        // two-byte form must reach, so it is refused.
        if (!bad && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) bad = true;
        if (bad) {
            out.push_back(0xFFFD);
            ++i;
            while (i < n && (byte(i) & 0xC0) == 0x80) ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// The lead byte carries the length and top bits, each later byte six more: U+4E2D becomes E4 B8
// AD.
std::string encode(char32_t cp) {
    std::string o;
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) o += char(cp);
    else if (cp < 0x800) o += char(0xC0 | (cp >> 6)), o += char(0x80 | (cp & 0x3F));
    else if (cp < 0x10000)
        o += char(0xE0 | (cp >> 12)), o += char(0x80 | ((cp >> 6) & 0x3F)), o += char(0x80 | (cp & 0x3F));
    else
        o += char(0xF0 | (cp >> 18)), o += char(0x80 | ((cp >> 12) & 0x3F)), o += char(0x80 | ((cp >> 6) & 0x3F)),
            o += char(0x80 | (cp & 0x3F));
    return o;
}

std::string encode(std::u32string_view s) {
    std::string o;
    o.reserve(s.size() * 3);
    for (char32_t c : s) o += encode(c);
    return o;
}

int count(std::string_view s) { return int(decode(s).size()); }

std::string repair(std::string_view s) { return encode(decode(s)); }

// A negative first is clamped to 0, not counted from the end, and a negative n means up to the
// end. Cutting whole code points never splits a sequence.
std::string substr(std::string_view s, int first, int n) {
    std::u32string d = decode(s);
    first = std::clamp(first, 0, int(d.size()));
    int len = n < 0 ? int(d.size()) - first : std::min(n, int(d.size()) - first);
    return encode(std::u32string_view(d).substr(first, len));
}

}  // namespace utf8text

namespace {

// One code point or inline box of the input. Its place in the list is the index that lines, glyphs
// and the caret use, so newlines get a cell as well.
struct Cell {
    char32_t cp;
    int span;
    float adv;
    bool object;
    Vec2 box;
};

bool is_space(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Marks that must not open a line; used when a word has to be split by force.
bool is_closing(char32_t c) {
    static constexpr std::u32string_view kClosing = U"，。、；：！？）」』】》〉”’…—・·,.;:!?)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

void ensure_unibreak() {
    static std::once_flag once;
    std::call_once(once, [] { init_linebreak(); });
}

}  // namespace

TextLayout TextLayout::of(std::string_view utf8, FontStyle style, Options opt) {
    return of_spans({TextSpan{std::string(utf8), style, {}}}, opt);
}

TextLayout TextLayout::of_spans(const std::vector<TextSpan>& spans, Options opt) {
    ensure_unibreak();
    Font& font = Font::game();
    std::vector<Cell> cells;
    std::u32string text;
    for (size_t s = 0; s < spans.size(); ++s) {
        const TextSpan& sp = spans[s];
        if (sp.object_size.x > 0 || sp.object_size.y > 0) {
            // The box enters the text as U+FFFC, so the line breaker sees a character there and
            // the indices stay aligned.
            cells.push_back({0xFFFC, int(s), sp.object_size.x, true, sp.object_size});
            text.push_back(0xFFFC);
            continue;
        }
        for (char32_t cp : utf8text::decode(sp.text)) {
            cells.push_back({cp, int(s), 0, false, {}});
            text.push_back(cp);
        }
    }
    TextLayout out;
    out.chars_ = int(cells.size());

    // Advances; tabs snap to the next stop within the line, so they are measured during fill.
    for (Cell& c : cells)
        if (!c.object && c.cp != '\t' && c.cp != '\n' && c.cp != '\r') c.adv = font.advance(c.cp, spans[c.span].style);

    // brk[i] speaks of the place after code point i, which is why a cut falls at last_break + 1.
    std::vector<char> brk(text.size());
    if (!text.empty())
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), "zh", brk.data());

    auto style_of = [&](const Cell& c) { return spans[c.span].style; };
    // The distance to the next stop: with stops every 40, a tab at x 50 advances 30, and one
    // exactly at 40 advances a full 40. The lower bound of 1 keeps the division valid for a zero
    // tab width.
    auto tab_adv = [&](float x, const Cell& c) {
        float stop = std::max(1.0f, font.advance(' ', style_of(c)) * opt.tab_width);
        return (std::floor(x / stop) + 1) * stop - x;
    };

    // Greedy filling: remember the last place a break is allowed.
    std::vector<std::pair<int, int>> ranges;  // [first, end) per line, end excludes the newline
    const float maxw = opt.max_width;
    int start = 0, last_break = -1;
    float x = 0;
    for (int i = 0; i < int(cells.size()); ++i) {
        Cell& c = cells[i];
        // A CR directly before an LF is left to the LF, so the pair ends one line and not two.
        if (c.cp == '\n' || (c.cp == '\r' && !(i + 1 < int(cells.size()) && cells[i + 1].cp == '\n'))) {
            ranges.push_back({start, i});
            start = i + 1, last_break = -1, x = 0;
            continue;
        }
        if (c.cp == '\r') continue;
        if (c.cp == '\t') c.adv = tab_adv(x, c);
        // The i > start test lets a cell wider than the limit stand alone on a line instead of
        // cutting an empty one. Spaces never force a wrap.
        bool overflow = maxw > 0 && x + c.adv > maxw && i > start && !is_space(c.cp);
        if (overflow) {
            // With a limit of 100 and every advance 20, "ab cdef" overflows at "e" (index 5). The
            // last break is after the space (index 2), so the line is [0, 3) and "cd" is carried
            // over with x at 40.
            int cut = last_break >= start ? last_break + 1 : i;  // no chance to break: split the word here
            // A forced split steps back while the next line would open with a closing mark, but
            // leaves at least one cell on this line.
            if (cut == i)
                while (cut - 1 > start && is_closing(cells[cut].cp)) --cut;
            ranges.push_back({start, cut});
            start = cut, last_break = -1;
            x = 0;
            for (int k = start; k < i; ++k) x += cells[k].cp == '\t' ? 0 : cells[k].adv;
            // Re-scan the carried-over part for break chances.
            for (int k = start; k < i; ++k)
                if (brk[k] == LINEBREAK_ALLOWBREAK) last_break = k;
            if (c.cp == '\t') c.adv = tab_adv(x, c);
        }
        x += c.adv;
        // Noted after the overflow test, because a break behind this cell is of no use when the
        // cell itself does not fit.
        if (brk[i] == LINEBREAK_ALLOWBREAK) last_break = i;
    }
    // Text ending in a newline gets an empty last line, and empty text gets one line: "a\n" gives
    // [0, 1) and [2, 2).
    if (start < int(cells.size()) || ranges.empty() || (!cells.empty() && cells.back().cp == '\n'))
        ranges.push_back({start, int(cells.size())});

    float y = 0, widest = 0;
    int next_first = 0;
    for (auto [first, end] : ranges) {
        TextLine line;
        line.first = first;
        line.end = end;
        (void)next_first;
        // Metrics: tallest ascent and descent of what is on the line (or the first span's font when empty).
        float asc = 0, desc = 0;
        auto take = [&](const Cell& c) {
            // A box stands on the baseline, so it adds to the ascent and nothing to the descent.
            if (c.object) asc = std::max(asc, c.box.y);
            else {
                FontStyle st = style_of(c);
                float a = font.ascent(st.size);
                asc = std::max(asc, a);
                desc = std::max(desc, font.line_height(st.size) - a);
            }
        };
        for (int i = first; i < end; ++i) take(cells[i]);
        // An empty line takes its height from the newline cell at its place, or from the last
        // cell. Without any cells the first span's style decides.
        if (first == end) {
            int near = std::min(first, int(cells.size()) - 1);
            if (near >= 0) take(cells[near]);
            else {
                FontStyle st = spans.empty() ? FontStyle{} : spans[0].style;
                asc = font.ascent(st.size), desc = font.line_height(st.size) - asc;
            }
        }
        line.baseline = asc;
        line.height = asc + desc;
        line.y = y;
        float lx = 0, visible_w = 0;
        for (int i = first; i < end; ++i) {
            const Cell& c = cells[i];
            if (c.cp == '\r') continue;
            // A box never shares a run, not even with another box of the same span.
            if (line.runs.empty() || line.runs.back().span != c.span || c.object || line.runs.back().object) {
                TextRun run;
                run.span = c.span;
                run.style = c.object ? FontStyle{} : style_of(c);
                run.object = c.object;
                run.ascent = c.object ? c.box.y : font.ascent(run.style.size);
                run.height = c.object ? c.box.y : font.line_height(run.style.size);
                // Lowers smaller runs so that baselines meet: on a line with ascent 20, a run with
                // ascent 12 starts 8 lower.
                run.pos = {lx, y + asc - run.ascent};
                line.runs.push_back(run);
            }
            TextRun& run = line.runs.back();
            // A box gets a glyph as well, so caret_position and index_at can find it by index.
            run.glyphs.push_back({c.cp, lx - run.pos.x, c.adv, i});
            lx += c.adv;
            run.width = lx - run.pos.x;
            if (!is_space(c.cp)) visible_w = lx;  // trailing spaces hang past the edge
        }
        line.width = visible_w;
        widest = std::max(widest, visible_w);
        out.lines_.push_back(std::move(line));
        y += out.lines_.back().height + opt.line_spacing;
    }
    if (!out.lines_.empty()) y -= opt.line_spacing;
    float box_w = maxw > 0 && opt.align != Align::Left ? maxw : widest;
    if (opt.align != Align::Left)
        for (TextLine& l : out.lines_) {
            float dx = (box_w - l.width) * (opt.align == Align::Center ? 0.5f : 1.0f);
            for (TextRun& r : l.runs) r.pos.x += dx;
        }
    out.size_ = {box_w, y};
    return out;
}

// Line-ending characters are absent here, since they get no glyph, while an inline box shows as
// U+FFFC.
std::vector<std::string> TextLayout::line_texts() const {
    std::vector<std::string> out;
    for (const TextLine& l : lines_) {
        std::u32string s;
        for (const TextRun& r : l.runs)
            for (const PlacedGlyph& g : r.glyphs) s.push_back(g.cp);
        out.push_back(utf8text::encode(s));
    }
    return out;
}

void TextLayout::draw(Renderer& r, Vec2 pos, Color c) const {
    for (const TextLine& l : lines_)
        for (const TextRun& run : l.runs)
            if (!run.object) r.draw_text(run, pos + run.pos, c);
}

// An index that no line covers, negative or too large, gives the end of the last line.
Vec2 TextLayout::caret_position(int index) const {
    if (lines_.empty()) return {};
    for (const TextLine& l : lines_) {
        if (index < l.first || index > l.end) continue;
        // After a wrap one line's end is the next line's first, and the caret goes to the next
        // line. After a newline the next line starts one later, so the caret stays at the end of
        // this one.
        if (index == l.end && &l != &lines_.back() && index >= (&l + 1)->first) continue;
        float lx = l.runs.empty() ? 0 : l.runs.front().pos.x;
        for (const TextRun& r : l.runs)
            for (const PlacedGlyph& g : r.glyphs) {
                if (g.index == index) return {r.pos.x + g.x, l.y};
                lx = r.pos.x + g.x + g.advance;
            }
        return {lx, l.y};
    }
    const TextLine& l = lines_.back();
    float lx = 0;
    for (const TextRun& r : l.runs) lx = r.pos.x + r.width;
    return {lx, l.y};
}

// The middle of a glyph divides it: for one at x 10 with advance 20, 19 gives its own index and 21
// the following one. Points above or below the text use the first or last line.
int TextLayout::index_at(Vec2 p) const {
    if (lines_.empty()) return 0;
    const TextLine* line = &lines_.back();
    for (const TextLine& l : lines_)
        if (p.y < l.y + l.height) {
            line = &l;
            break;
        }
    for (const TextRun& r : line->runs)
        for (const PlacedGlyph& g : r.glyphs)
            if (p.x < r.pos.x + g.x + g.advance * 0.5f) return g.index;
    return line->end;
}

}  // namespace eng
