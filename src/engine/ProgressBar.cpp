/*
 * Keeps a value inside its range, signals real changes and draws the filled share of the bar,
 * taking the share from ratio() for fill, texture crop and percentage alike.
 */
#include "engine/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Renderer.h"

namespace eng {

ProgressBar::ProgressBar(std::string name) : Control(std::move(name)) { mouse_filter = MouseFilter::Ignore; }

void ProgressBar::set_value(double v) {
    // The bounds are sorted first because std::clamp needs low before high.
    v = std::clamp(v, std::min(min_value, max_value), std::max(min_value, max_value));
    if (v == value_) return;
    value_ = v;
    value_changed.emit(v);
}

double ProgressBar::ratio() const {
    if (max_value == min_value) return 0;
    // A reversed range works too: min 100, max 0 and value 25 give 0.75.
    return std::clamp((value_ - min_value) / (max_value - min_value), 0.0, 1.0);
}

Vec2 ProgressBar::get_minimum_size() const { return show_percentage ? Vec2{0, 16} : Vec2{}; }

void ProgressBar::draw(Renderer& r) {
    Vec2 sz = size();
    r.fill_rect({{}, sz}, background);
    float t = static_cast<float>(ratio());
    // A vertical fill grows upwards: at t 0.25 a bar 40 high is filled from y 30 to 40.
    Rect2 part = fill_vertical ? Rect2(0, sz.y * (1 - t), sz.x, sz.y * t) : Rect2(0, 0, sz.x * t, sz.y);
    if (part.size.x > 0 && part.size.y > 0) {
        if (fill_texture) {
            Vec2 ts = fill_texture->size();
            Rect2 src = fill_vertical ? Rect2(0, ts.y * (1 - t), ts.x, ts.y * t) : Rect2(0, 0, ts.x * t, ts.y);
            r.draw_texture(fill_texture, part, src);
        } else {
            r.fill_rect(part, fill);
        }
    }
    if (show_percentage) {
        std::string text = fmt::format("{}%", static_cast<int>(std::lround(t * 100)));
        r.draw_string(text, {sz.x / 2 - 12, sz.y / 2 - 8}, 12, {1, 1, 1, 1});
    }
}

}  // namespace eng
