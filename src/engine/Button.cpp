/*
 * Measures and paints a button whose icon and text are centred as one block, both using the layout
 * that each text or font change rebuilds.
 */
#include "engine/Button.h"

#include <algorithm>

namespace eng {

Button::Button(std::string name, std::string text) : BaseButton(std::move(name)) { set_text(std::move(text)); }

void Button::set_text(std::string t) {
    text_ = std::move(t);
    layout_ = TextLayout::of(text_, {font_size_, false});
    update_minimum_size();
}

void Button::set_font_size(int size) {
    font_size_ = size;
    set_text(text_);
}

void Button::set_icon(TextureRef icon) {
    icon_ = std::move(icon);
    update_minimum_size();
}

Vec2 Button::get_minimum_size() const {
    Vec2 t = text_.empty() ? Vec2{} : layout_.size();
    Vec2 icon = icon_ ? Vec2(float(font_size_) * 1.5f, float(font_size_) * 1.5f) : Vec2{};
    float gap = (icon_ && !text_.empty()) ? 4 : 0;
    // Padding counts on both sides across but once in total down: at font size 16 an icon is 24
    // square, so with a 40 by 20 text and padding 8 the result is 84 by 32.
    return {t.x + icon.x + gap + 2 * padding, std::max(t.y, icon.y) + padding};
}

void Button::draw(Renderer& r) {
    Vec2 sz = size();
    bool is_down = is_held() || is_pressed();
    // Disabled wins over down, and down over hover. A skin ignores these colours and is only
    // greyed when disabled.
    Color bg = disabled() ? disabled_color : is_down ? down : is_hovered() ? hover : normal;
    if (!flat) {
        if (skin) r.draw_nine_patch(skin, {{}, sz}, skin_margins, disabled() ? Color{0.6f, 0.6f, 0.6f, 1} : Color{});
        else r.fill_rect({{}, sz}, bg);
    }
    Vec2 t = text_.empty() ? Vec2{} : layout_.size();
    float icon_w = icon_ ? float(font_size_) * 1.5f : 0;
    float gap = (icon_ && !text_.empty()) ? 4 : 0;
    float x = (sz.x - (t.x + icon_w + gap)) / 2;
    if (icon_) {
        r.draw_texture(icon_, {x, (sz.y - icon_w) / 2, icon_w, icon_w});
        x += icon_w + gap;
    }
    Color tc = disabled() ? Color{text_color.r, text_color.g, text_color.b, text_color.a * 0.5f} : text_color;
    if (!text_.empty()) layout_.draw(r, {x, (sz.y - t.y) / 2}, tc);
}

}  // namespace eng
