// Per-character effects of rich text, by tag. Game code registers an effect
// under its tag name ("ghost", "cuss", ...); the text [tag k=v]...[/tag] then
// runs it for every character inside, every frame. The effect may move the
// character, recolour or hide it, or draw another character in its place.
// The engine itself registers "wave".
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Var.h"

namespace eng {

struct CharFx {
    int index = 0;          // code point index in the whole text (an image counts one)
    int index_in_tag = 0;   // from the start of the tagged stretch
    double elapsed = 0;     // seconds since the text was put on the screen
    char32_t cp = 0;        // the character; an effect may swap it
    Vec2 offset;            // added to where the character is drawn
    Color color;
    bool visible = true;
    const Dict* params = nullptr;  // the tag's k=v parameters; numbers are reals

    double param(const char* key, double def) const;
};

using CharEffect = std::function<void(CharFx&)>;

class RichTextEffects {
public:
    // Replaces an effect of the same tag.
    static void register_effect(const std::string& tag, CharEffect fx);
    static void unregister_effect(const std::string& tag);
    static const CharEffect* find(const std::string& tag);
};

}  // namespace eng
