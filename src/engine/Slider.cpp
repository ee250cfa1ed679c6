/*
 * Maps pointer positions along the track to snapped values, and maps the stored value back to a
 * grabber position for drawing. A press starts a drag, moves follow it and a release ends it, each
 * going through the setter that signals only real changes. Both mappings use the same travel, the
 * length less one grabber, and must change together.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"

namespace eng {

Slider::Slider(std::string name) : Control(std::move(name)) { focus_mode = FocusMode::None; }

double Slider::snap(double v) const {
    // The limits may be given in reverse, but std::clamp needs the lower one first.
    double lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    // Steps count from min_value, not from zero: with minimum 5 and step 10, 22 becomes 25.
    // Clamping comes last, so a maximum off the grid can still be reached: 0 to 10 by 4 rounds 10
    // up to 12, then back to 10.
    if (step > 0) v = min_value + std::round((v - min_value) / step) * step;
    return std::clamp(v, lo, hi);
}

void Slider::set_value(double v) {
    v = snap(v);
    // Compared after snapping, so a drag within one step emits nothing.
    if (v == value_) return;
    value_ = v;
    value_changed.emit(v);
}

void Slider::set_value_no_signal(double v) { value_ = snap(v); }

double Slider::ratio() const {
    if (max_value == min_value) return 0;
    return std::clamp((value_ - min_value) / (max_value - min_value), 0.0, 1.0);
}

double Slider::value_at(Vec2 p) const {
    // The grabber's centre travels between half a grabber from each end.
    float len = (vertical ? size().y : size().x) - grabber_size;
    // Vertical sliders grow upwards, so y is flipped. Across a width of 116 with a grabber of 16,
    // x = 58 gives 50 of 100, the middle of the range.
    float at = (vertical ? size().y - p.y : p.x) - grabber_size / 2;
    double t = len > 0 ? std::clamp(double(at / len), 0.0, 1.0) : 0.0;
    return min_value + t * (max_value - min_value);
}

void Slider::gui_input(InputEvent& ev) {
    using K = InputEvent::Kind;
    if (!editable) {
        // A locked slider still consumes pointer events; other kinds stay unhandled.
        if (ev.is_pointer()) ev.handled = true;
        return;
    }
    switch (ev.kind) {
        case K::PointerDown:
            if (ev.button != 1) return;
            dragging_ = true;
            set_value(value_at(ev.pos));
            break;
        case K::PointerMove:
            if (!dragging_) return;
            set_value(value_at(ev.pos));
            break;
        case K::PointerUp:
            if (!dragging_) return;
            // Cleared before the signals, so listeners find the drag over; the last value change
            // comes before drag_ended.
            dragging_ = false;
            set_value(value_at(ev.pos));
            drag_ended.emit();
            break;
        default: return;
    }
    ev.handled = true;
}

void Slider::draw(Renderer& r) {
    Vec2 sz = size();
    float t = static_cast<float>(ratio());
    if (vertical) {
        float cx = sz.x / 2, len = sz.y - grabber_size;
        r.fill_rect({cx - 2, grabber_size / 2, 4, len}, track);
        float y = grabber_size / 2 + len * (1 - t);
        // The fill runs from the grabber's centre down to the track's lower end.
        r.fill_rect({cx - 2, y, 4, grabber_size / 2 + len - y}, fill);
        r.fill_rect({cx - grabber_size / 2, y - grabber_size / 2, grabber_size, grabber_size}, grabber);
    } else {
        float cy = sz.y / 2, len = sz.x - grabber_size;
        r.fill_rect({grabber_size / 2, cy - 2, len, 4}, track);
        float x = grabber_size / 2 + len * t;
        r.fill_rect({grabber_size / 2, cy - 2, x - grabber_size / 2, 4}, fill);
        r.fill_rect({x - grabber_size / 2, cy - grabber_size / 2, grabber_size, grabber_size}, grabber);
    }
}

}  // namespace eng
