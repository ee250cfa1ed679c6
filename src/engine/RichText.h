// RichText: a control showing marked-up text (see RichTextMarkup): colours,
// sizes, bold, centred or right-aligned paragraphs, inline pictures, links and
// per-character effects. It wraps to its width and, with fit_content, asks for
// the height of its text. A tap on a link emits link_clicked with the link's
// payload: the JSON record when it parses, else the text.
#pragma once

#include <functional>
#include <string>

#include "engine/Control.h"
#include "engine/RichTextEffects.h"
#include "engine/RichTextMarkup.h"
#include "engine/TextLayout.h"
#include "engine/Texture.h"

namespace eng {

class RichText : public Control {
public:
    explicit RichText(std::string name = "RichText");

    void set_text(std::string markup);
    const std::string& text() const { return markup_; }
    // Appends markup (a history box adds lines this way).
    void append_text(std::string_view markup);
    std::string plain_text() const { return parsed_.plain_text(); }
    const RichMarkup& markup() const { return parsed_; }

    // Changing these directly relays out on the next draw; set_style also
    // tells the parent container that the text's height changed.
    int font_size = 16;
    Color default_color{1, 1, 1, 1};
    float line_spacing = 0;
    bool fit_content = true;  // the minimum height is the text's
    void set_style(int size, Color color);

    // Seconds since the text was set; effects run on it.
    double elapsed() const { return elapsed_; }
    void reset_elapsed() { elapsed_ = 0; }

    // The laid-out text: one layout per paragraph block, stacked.
    struct Block {
        TextLayout layout;
        float y = 0;
        int first_char = 0;     // index of its first character in the whole text
        size_t first_segment = 0;
    };
    const std::vector<Block>& blocks();
    Vec2 content_size();
    // Where each character is drawn this frame, effects applied (for tests and hit tests).
    struct DrawnChar {
        char32_t cp;
        Vec2 pos;
        Color color;
        int index;
        int size;
    };
    std::vector<DrawnChar> drawn_chars();
    // The payload index of the link at a local point, or -1.
    int link_at(Vec2 local);

    Signal<const Var&> link_clicked;

    // Pictures by path; by default through the assets service (tests may swap it).
    static std::function<TextureRef(const std::string&)> image_loader;

    void draw(Renderer& r) override;
    void gui_input(InputEvent& ev) override;

protected:
    Vec2 get_minimum_size() const override;
    void size_changed() override;
    void _process(double dt) override;

private:
    void relayout();
    void invalidate();
    const RichSegment& segment_of(const Block& b, const TextRun& run) const;
    CharFx char_fx(const Block& b, const RichSegment& seg, const PlacedGlyph& g) const;
    template <class F>
    void each_char(F&& f);
    std::string markup_;
    RichMarkup parsed_;
    std::vector<Block> blocks_;
    Vec2 content_size_;
    float laid_width_ = -1;
    int laid_font_ = 0;
    float laid_spacing_ = 0;
    bool dirty_ = true;
    double elapsed_ = 0;
    int pressed_link_ = -1;
};

}  // namespace eng
