/*
 * Turns a string into a cached layout and draws it aligned in the control's rectangle. Setters
 * only mark the cache stale and request a new minimum size; layout() rebuilds it when something
 * next measures or draws. The width it was laid for is kept too, because wrapping and cutting at
 * the start depend on it.
 */
#include "engine/Label.h"

#include "engine/Renderer.h"

namespace eng {

Label::Label(std::string name, std::string text) : Control(std::move(name)), text_(std::move(text)) {
    mouse_filter = MouseFilter::Ignore;
}

// The flag is set before the size request, so a measurement made during that request cannot return
// the old layout.
void Label::invalidate() {
    dirty_ = true;
    update_minimum_size();
}

void Label::set_text(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    invalidate();
}

void Label::set_font_size(int s) {
    font_size_ = s;
    invalidate();
}

void Label::set_bold(bool b) {
    bold_ = b;
    invalidate();
}

void Label::set_autowrap(bool w) {
    autowrap_ = w;
    invalidate();
}

void Label::set_elide_start(bool e) {
    elide_start_ = e;
    invalidate();
}

void Label::fit_width(float width, int smallest) {
    while (font_size_ > smallest && layout().size().x > width) set_font_size(font_size_ - 1);
    if (layout().size().x <= width) return;
    // The cut works on code points, so no UTF-8 sequence is split, and on a separate copy, so the
    // "…" is not cut again. text_ itself is replaced: text() then returns the shortened form.
    std::u32string cut = utf8text::decode(text_);
    while (!cut.empty()) {
        cut.pop_back();
        set_text(utf8text::encode(cut) + "…");
        if (layout().size().x <= width) return;
    }
}

void Label::size_changed() {
    // Without wrapping or a cut start, the layout does not depend on the width, so a resize costs
    // nothing.
    if ((autowrap_ || elide_start_) && size().x != laid_width_) invalidate();
}

const TextLayout& Label::layout() const {
    const float w = autowrap_ || elide_start_ ? size().x : 0;
    if (dirty_ || w != laid_width_) {
        TextLayout::Options opt;
        opt.max_width = autowrap_ ? w : 0;
        const FontStyle style{font_size_, bold_};
        layout_ = TextLayout::of(text_, style, opt);
        if (elide_start_ && w > 0 && layout_.size().x > w) {
            // The fewest characters dropped from the start that let "…" and the rest fit;
            // a lone "…" where not even that does.
            const std::u32string all = utf8text::decode(text_);
            auto cut = [&](size_t dropped) { return "…" + utf8text::encode(all.substr(dropped)); };
            // Binary search, starting at 1 because the whole text is already known to be too wide.
            // With 8 characters it tries 4; if that fits, 2; if that fails, 3; if that fits, 3 are
            // dropped.
            size_t lo = 1, hi = all.size();
            while (lo < hi) {
                const size_t mid = lo + (hi - lo) / 2;
                if (TextLayout::of(cut(mid), style).size().x <= w) hi = mid;
                else lo = mid + 1;
            }
            layout_ = TextLayout::of(cut(lo), style);
        }
        laid_width_ = w;
        dirty_ = false;
    }
    return layout_;
}

Vec2 Label::get_minimum_size() const {
    Vec2 s = layout().size();
    if (autowrap_ || elide_start_) s.x = 0;  // any width; the height follows it
    return s;
}

void Label::draw(Renderer& r) {
    const TextLayout& l = layout();
    Vec2 sz = size();
    float y0 = 0;
    if (valign == VAlign::Center) y0 = (sz.y - l.size().y) / 2;
    else if (valign == VAlign::Bottom) y0 = sz.y - l.size().y;
    for (const TextLine& line : l.lines()) {
        float dx = 0;
        // Each line is shifted by its own width: 60 wide in a label of 100 starts at 20.
        if (align == HAlign::Center) dx = (sz.x - line.width) / 2;
        else if (align == HAlign::Right) dx = sz.x - line.width;
        for (const TextRun& run : line.runs) r.draw_text(run, run.pos + Vec2(dx, y0), color);
    }
}

}  // namespace eng
