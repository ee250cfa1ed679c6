// Label: plain text in the game font, aligned in its rectangle, optionally
// wrapped to its width or cut at its start to one line. Its minimum size is its
// text's (the height at the current width when wrapping), so boxes make room for it.
#pragma once

#include "engine/Control.h"
#include "engine/TextLayout.h"

namespace eng {

class Label : public Control {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Center, Bottom };
    explicit Label(std::string name = "Label", std::string text = {});

    void set_text(std::string t);
    const std::string& text() const { return text_; }
    void set_font_size(int s);
    int font_size() const { return font_size_; }
    void set_bold(bool b);
    void set_autowrap(bool w);
    // For one line that must stay within `width` (a name the player typed): the font steps
    // down to `smallest`, and what still does not fit is cut and ends in "…". A width too
    // narrow for one character and "…" leaves a lone "…", even where that is wider.
    void fit_width(float width, int smallest);
    // One line that keeps its end in view (a folder's path keeps the folder's name): a
    // text wider than the label loses characters at its start behind a "…". Its minimum
    // width is none, so the line never widens or heightens what holds it.
    void set_elide_start(bool e);
    Color color{1, 1, 1, 1};
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;

    const TextLayout& layout() const;
    void draw(Renderer& r) override;

protected:
    Vec2 get_minimum_size() const override;
    void size_changed() override;

private:
    void invalidate();
    std::string text_;
    int font_size_ = 16;
    bool bold_ = false;
    bool autowrap_ = false;
    bool elide_start_ = false;
    mutable TextLayout layout_;
    mutable bool dirty_ = true;
    mutable float laid_width_ = -1;
};

}  // namespace eng
