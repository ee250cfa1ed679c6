// RichTextMarkup: parses the game's text markup into styled segments.
// Tags: [b], [color=red] / [color=#61a693], [size=20], [center], [right],
// [url={"类型": "buff", "编号": 3}]...[/url], [img]path[/img] (optionally
// [img=32x32] or [img width=32 height=32]), [lb] and [rb] for literal
// brackets, and the effect tags registered in RichTextEffects. Anything else
// in brackets, and a "[" that opens no tag, is shown as it stands. Tags still
// open at the end are closed there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Var.h"

namespace eng {

struct RichEffectUse {
    std::string tag;
    Dict params;
    int first_char = 0;  // where the tagged stretch starts, over the whole text
};

struct RichSegment {
    enum class Align { Left, Center, Right };
    std::string text;  // UTF-8; empty for an image
    Color color{1, 1, 1, 1};
    bool has_color = false;  // false: the control's default colour
    int size = 0;            // 0: the control's default size
    bool bold = false;
    Align align = Align::Left;
    int link = -1;               // index into RichMarkup::links
    std::vector<int> effects;    // indices into RichMarkup::effects, outermost first
    std::string image;           // a picture by path
    Vec2 image_size;             // 0: the picture's own size
    bool is_image() const { return !image.empty(); }
};

struct RichMarkup {
    std::vector<RichSegment> segments;
    std::vector<std::string> links;  // raw payloads in order of appearance
    std::vector<RichEffectUse> effects;

    static RichMarkup parse(std::string_view text);
    // The text as shown, without markup (images left out).
    std::string plain_text() const;
    int char_count() const;  // code points, an image counting one
};

namespace rich_text {
// Outside text (a player's name, a chat reply) made safe to put in markup.
std::string escape(std::string_view s);
std::string plain_text(std::string_view markup);
// "red", "#61a693", "61a693ff"; false when unreadable.
bool parse_color(std::string_view s, Color& out);
}  // namespace rich_text

}  // namespace eng
