/*
 * Turns markup into styled segments in one pass from left to right. Literal characters gather in a
 * pending buffer under the current style, and the buffer becomes a segment when a tag or an image
 * interrupts it. A stack of open tags remembers the style to go back to. Link payloads and effect
 * uses go into side lists that segments refer to by index. A bracket that fails to form a known
 * tag adds just its "[" to the text, and scanning goes on with the next character.
 */
#include "engine/RichTextMarkup.h"

#include <charconv>
#include <cstdlib>
#include <unordered_map>

#include "engine/RichTextEffects.h"
#include "engine/TextLayout.h"

namespace eng {

namespace rich_text {

bool parse_color(std::string_view s, Color& out) {
    static const std::unordered_map<std::string_view, Color> names = {
        {"white", {1, 1, 1}},           {"black", {0, 0, 0}},
        {"red", {1, 0.25f, 0.25f}},     {"green", {0.3f, 0.85f, 0.3f}},
        {"blue", {0.35f, 0.55f, 1}},    {"yellow", {1, 0.9f, 0.2f}},
        {"orange", {1, 0.6f, 0.15f}},   {"purple", {0.7f, 0.4f, 0.95f}},
        {"cyan", {0.3f, 0.9f, 0.95f}},  {"aqua", {0.3f, 0.9f, 0.95f}},
        {"magenta", {1, 0.3f, 0.85f}},  {"pink", {1, 0.6f, 0.75f}},
        {"gray", {0.6f, 0.6f, 0.6f}},   {"grey", {0.6f, 0.6f, 0.6f}},
        {"brown", {0.6f, 0.4f, 0.2f}},  {"gold", {1, 0.84f, 0}},
        {"lime", {0.6f, 1, 0.2f}},      {"silver", {0.75f, 0.75f, 0.75f}},
    };
    // Names match in lower case only: "Red" is not found, is then tried as hex and fails on its
    // length.
    if (auto it = names.find(s); it != names.end()) {
        out = it->second;
        return true;
    }
    std::string_view h = s;
    if (!h.empty() && h[0] == '#') h.remove_prefix(1);
    // Without its optional "#", the value must be six or eight hex digits, so "#fff" is refused.
    // On failure out is left as it was.
    if (h.size() != 6 && h.size() != 8) return false;
    for (char c : h)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    out = Color::hex(std::string(h).c_str());
    return true;
}

std::string escape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        // Escaping "[" is enough, since a "]" with no tag before it is already plain text: "a[b]"
        // becomes "a[lb]b]" and parses back to "a[b]".
        if (c == '[') out += "[lb]";
        else out += c;
    }
    return out;
}

std::string plain_text(std::string_view markup) { return RichMarkup::parse(markup).plain_text(); }

}  // namespace rich_text

namespace {

// The end of a tag starting at `open` ('['), skipping brackets inside a
// JSON value ({...} with strings), or npos.
size_t tag_end(std::string_view s, size_t open) {
    int brace = 0;
    bool in_str = false;
    for (size_t i = open + 1; i < s.size(); ++i) {
        char c = s[i];
        if (in_str) {
            // Steps over the escaped character, so a \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') in_str = false;
            continue;
        }
        // Quotes count only within braces. Outside them a second "[" or a newline ends the search,
        // so in "[a [b]x[/b]" the first bracket is text and [b] still works.
        if (c == '"' && brace > 0) in_str = true;
        else if (c == '{') ++brace;
        else if (c == '}') brace = std::max(0, brace - 1);
        else if (c == ']' && brace == 0) return i;
        else if ((c == '[' || c == '\n') && brace == 0) return std::string_view::npos;
    }
    return std::string_view::npos;
}

Var param_value(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return Var(std::string(v.substr(1, v.size() - 2)));
    double d = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
    // The number must use up the whole value: "12" becomes the real 12, while "12px" stops at the
    // "p" and stays a string.
    if (ec == std::errc() && p == v.data() + v.size()) return Var(d);
    return Var(std::string(v));
}

struct Tag {
    std::string name, value;
    Dict params;
};

// "name=value k=v k2=v2" (the value may be JSON with spaces).
Tag split_tag(std::string_view in) {
    Tag t;
    size_t i = 0;
    while (i < in.size() && in[i] != ' ' && in[i] != '=') ++i;
    t.name = std::string(in.substr(0, i));
    if (i < in.size() && in[i] == '=') {
        ++i;
        if (i < in.size() && in[i] == '{') {  // JSON: to the end of the tag
            // A JSON value may hold spaces, so it takes the rest of the tag and no parameters can
            // follow it.
            t.value = std::string(in.substr(i));
            return t;
        }
        size_t j = i;
        while (j < in.size() && in[j] != ' ') ++j;
        t.value = std::string(in.substr(i, j - i));
        i = j;
    }
    // Each round reads one parameter: "img width=32 height=32" leaves the value empty and yields
    // width 32 and height 32. An empty key, as after trailing spaces, is dropped.
    while (i < in.size()) {
        while (i < in.size() && in[i] == ' ') ++i;
        size_t k = i;
        while (k < in.size() && in[k] != '=' && in[k] != ' ') ++k;
        std::string key(in.substr(i, k - i));
        if (k < in.size() && in[k] == '=') {
            size_t j = k + 1;
            while (j < in.size() && in[j] != ' ') ++j;
            if (!key.empty()) t.params[key] = param_value(in.substr(k + 1, j - k - 1));
            i = j;
        } else {
            // A bare word is a flag set to true.
            if (!key.empty()) t.params[key] = true;
            i = k;
        }
    }
    return t;
}

bool parse_size(std::string_view v, Vec2& out) {
    size_t x = v.find('x');
    if (x == std::string_view::npos) return false;
    char* end = nullptr;
    std::string w(v.substr(0, x)), h(v.substr(x + 1));
    // Both numbers are written to out even when the result is false, so the caller passes a
    // scratch vector and copies it on success.
    out.x = std::strtof(w.c_str(), &end);
    out.y = std::strtof(h.c_str(), &end);
    return out.x > 0 && out.y > 0;
}

struct Open {
    std::string name;
    RichSegment style;  // the style before it opened
};

}  // namespace

RichMarkup RichMarkup::parse(std::string_view s) {
    RichMarkup out;
    RichSegment style;
    std::vector<Open> stack;
    std::string pending;
    int chars = 0;

    auto flush = [&] {
        if (pending.empty()) return;
        // Uses the style in force while the text was gathered, so flush has to run before style
        // changes.
        RichSegment seg = style;
        seg.text = std::move(pending);
        // A moved-from string has unspecified contents; clearing it makes it empty for the next
        // run.
        pending.clear();
        chars += utf8text::count(seg.text);
        out.segments.push_back(std::move(seg));
    };
    // Counts text not yet flushed as well: at the tag in "ab[wave]cd" chars is still 0 and pending
    // holds 2, so the effect starts at 2.
    auto pending_chars = [&] { return chars + utf8text::count(pending); };

    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c != '[') {
            pending += c;
            ++i;
            continue;
        }
        size_t end = tag_end(s, i);
        if (end == std::string_view::npos) {
            pending += '[';  // a stray bracket is only text
            ++i;
            continue;
        }
        std::string_view inner = s.substr(i + 1, end - i - 1);
        bool closing = !inner.empty() && inner[0] == '/';
        if (closing) {
            std::string name(inner.substr(1));
            int at = -1;
            // Searches from the innermost tag outwards. Closing an outer tag also closes those
            // opened inside it: in "[b][color=red]x[/b]y" the y is neither bold nor red, and a
            // later [/color] is plain text.
            for (int k = static_cast<int>(stack.size()) - 1; k >= 0; --k)
                if (stack[static_cast<size_t>(k)].name == name) {
                    at = k;
                    break;
                }
            if (at < 0) {
                pending += '[';
                ++i;
                continue;
            }
            flush();
            style = stack[static_cast<size_t>(at)].style;
            stack.resize(static_cast<size_t>(at));
            i = end + 1;
            continue;
        }
        Tag t = split_tag(inner);
        // Changes go to a copy, so a tag that proves unreadable leaves the current style alone.
        RichSegment next = style;
        bool known = true;
        if (t.name == "lb" || t.name == "rb") {
            // Goes straight into the text and is not scanned again, so an escaped bracket cannot
            // open a tag.
            pending += t.name == "lb" ? '[' : ']';
            i = end + 1;
            continue;
        } else if (t.name == "b") {
            next.bold = true;
        } else if (t.name == "color") {
            known = rich_text::parse_color(t.value, next.color);
            next.has_color = known;
        } else if (t.name == "size" || t.name == "font_size") {
            int sz = std::atoi(t.value.c_str());
            // atoi gives 0 for a word, so [size=big] is shown as text, as are sizes above 512.
            known = sz > 0 && sz <= 512;
            next.size = sz;
        } else if (t.name == "center") {
            next.align = RichSegment::Align::Center;
        } else if (t.name == "right") {
            next.align = RichSegment::Align::Right;
        } else if (t.name == "left") {
            next.align = RichSegment::Align::Left;
        } else if (t.name == "url") {
            next.link = static_cast<int>(out.links.size());
            out.links.push_back(t.value);
        } else if (t.name == "img") {
            // The path is taken raw up to the closing tag, with no markup read inside it. Without
            // that closing tag, the opening one is shown as text.
            size_t close = s.find("[/img]", end + 1);
            if (close == std::string_view::npos) {
                known = false;
            } else {
                // Text before the picture must become a segment first to keep the order. The
                // picture then copies the style, with any link and effects around it.
                flush();
                RichSegment img = style;
                img.image = std::string(s.substr(end + 1, close - end - 1));
                Vec2 sz;
                if (parse_size(t.value, sz)) img.image_size = sz;
                // A width or height parameter overrides the value form; the current size is the
                // default, so giving one leaves the other as it was.
                img.image_size.x = static_cast<float>(t.params.get("width", img.image_size.x).f());
                img.image_size.y = static_cast<float>(t.params.get("height", img.image_size.y).f());
                if (!img.image.empty()) {
                    out.segments.push_back(std::move(img));
                    ++chars;
                }
                // Steps over the six characters of "[/img]". The tag never enters the stack, as it
                // is complete here.
                i = close + 6;
                continue;
            }
        } else if (RichTextEffects::find(t.name)) {
            // The registry is asked after the built-in names, so an effect registered as "b" would
            // not be reached. It is asked while parsing, so an effect has to be registered before
            // its markup is parsed.
            next.effects.push_back(static_cast<int>(out.effects.size()));
            out.effects.push_back({t.name, t.params, pending_chars()});
        } else {
            known = false;
        }
        if (!known) {
            pending += '[';
            ++i;
            continue;
        }
        flush();
        stack.push_back({t.name, style});
        style = next;
        i = end + 1;
    }
    flush();  // what is still open simply ends here
    return out;
}

std::string RichMarkup::plain_text() const {
    std::string out;
    for (const RichSegment& seg : segments) out += seg.text;
    return out;
}

int RichMarkup::char_count() const {
    int n = 0;
    // Counts as parse does, so the result is on the same scale as first_char.
    for (const RichSegment& seg : segments) n += seg.is_image() ? 1 : utf8text::count(seg.text);
    return n;
}

}  // namespace eng
