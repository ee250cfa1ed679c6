/*
 * Shows one child through a clipped view by placing it at minus the scroll offset. Sorting
 * measures the child into content_size_, and max_scroll derives the allowed range from that.
 * Wheel, drag and ensure_visible all go through set_scroll, which lays out first so that the range
 * is current, then clamps, moves the child and emits scrolled.
 */
#include "engine/Scroll.h"

#include <algorithm>

#include "engine/Renderer.h"

namespace eng {

Scroll::Scroll(std::string name) : Container(std::move(name)) {
    clip_contents = true;
    mouse_filter = MouseFilter::Stop;
}

Control* Scroll::content() const {
    // The first visible Control is the content; further children are not placed by this class.
    for (auto& ch : children())
        if (auto* c = node_cast<Control>(ch.get()); c && c->visible()) return c;
    return nullptr;
}

Vec2 Scroll::get_minimum_size() const {
    // Along a scrolling axis the view can be any size; across it, it needs the content's.
    Vec2 m;
    if (Control* c = content()) {
        Vec2 cm = c->combined_minimum_size();
        if (!horizontal_enabled) m.x = cm.x;
        if (!vertical_enabled) m.y = cm.y;
    }
    return m;
}

Vec2 Scroll::max_scroll() const {
    // Content 500 high in a view of 200 can scroll by 300; content that fits gives 0.
    return {std::max(0.f, content_size_.x - size().x), std::max(0.f, content_size_.y - size().y)};
}

void Scroll::set_scroll(Vec2 s) {
    sort_now();
    apply_scroll(s);
}

void Scroll::apply_scroll(Vec2 s) {
    Vec2 mx = max_scroll();
    s = {std::clamp(s.x, 0.f, mx.x), std::clamp(s.y, 0.f, mx.y)};
    // Pushing against an end changes nothing after clamping, so no signal is sent.
    if (s == scroll_) return;
    scroll_ = s;
    place_content();
    scrolled.emit(scroll_);
}

void Scroll::sort_children() {
    Control* c = content();
    if (!c) {
        content_size_ = {};
        scroll_ = {};
        return;
    }
    Vec2 cm = c->combined_minimum_size();
    // Across a fixed axis the content fills the view; along a scrolling one it
    // takes its minimum, or the view's size when flagged to expand.
    Vec2 sz = size();
    // In a view 200 wide and high with only vertical scrolling, content with a minimum of 120 by
    // 500 becomes 200 by 500. With a minimum height of 80 it stays 80, or grows to 200 with
    // Expand.
    content_size_.x = horizontal_enabled ? ((c->size_flags_h & Expand) ? std::max(cm.x, sz.x) : cm.x) : sz.x;
    content_size_.y = vertical_enabled ? ((c->size_flags_v & Expand) ? std::max(cm.y, sz.y) : cm.y) : sz.y;
    Vec2 mx = max_scroll();
    // Shrinking content pulls the offset back: 250 becomes 100 when the range drops to 100. This
    // path does not emit scrolled.
    scroll_ = {std::clamp(scroll_.x, 0.f, mx.x), std::clamp(scroll_.y, 0.f, mx.y)};
    place_content();
}

void Scroll::place_content() {
    Control* c = content();
    if (!c) return;
    fit_child_in_rect(c, {Vec2{} - scroll_, content_size_});
}

void Scroll::draw(Renderer& r) {
    const float view = size().y, total = content_size_.y;
    if (!show_bar || !vertical_enabled || total <= view + 0.5f || view <= 0) return;
    const float x = size().x - kBarWidth;
    r.fill_rect({x, 0, kBarWidth, view}, {1, 1, 1, 0.12f});
    // A view of 200 over a total of 800 gives a thumb of 50; at scroll 300 of 600 its top is at
    // 75. The minimum of 12 keeps it visible for long content.
    const float thumb = std::max(12.f, view * view / total);
    const float top = (view - thumb) * (scroll_.y / std::max(1.f, total - view));
    r.fill_rect({x, top, kBarWidth, thumb}, {0.95f, 0.8f, 0.55f, 0.85f});
}

void Scroll::ensure_visible(Control* c) {
    if (!c) return;
    sort_now();
    // The rectangle is relative to the view, with the present scroll already in it. In a view 200
    // high, a child from 180 to 220 needs 20 more.
    Rect2 r = {make_local(c->global_position()), c->size()};
    Vec2 s = scroll_;
    if (r.pos.y < 0) s.y += r.pos.y;
    else if (r.end().y > size().y) s.y += r.end().y - size().y;
    if (r.pos.x < 0) s.x += r.pos.x;
    else if (r.end().x > size().x) s.x += r.end().x - size().x;
    set_scroll(s);
}

bool Scroll::claims_pointer_drag(Vec2 delta) {
    sort_now();
    Vec2 mx = max_scroll();
    // The stronger direction decides, a tie counting as vertical. If that axis has no range the
    // drag is declined, even when the other could scroll.
    bool vertical = std::abs(delta.y) >= std::abs(delta.x);
    if (vertical) return vertical_enabled && mx.y > 0;
    return horizontal_enabled && mx.x > 0;
}

void Scroll::pointer_claimed(Vec2 local_press) {
    dragging_ = true;
    drag_from_ = local_press;
    scroll_from_ = scroll_;
}

void Scroll::gui_input(InputEvent& ev) {
    using K = InputEvent::Kind;
    switch (ev.kind) {
        case K::Wheel: {
            Vec2 mx = max_scroll();
            Vec2 before = scroll_;
            float step = -ev.wheel.y * wheel_step;
            // With no vertical range, the ordinary wheel moves a horizontal strip instead.
            if (vertical_enabled && mx.y > 0) set_scroll_v(scroll_.y + step);
            else if (horizontal_enabled && mx.x > 0) set_scroll_h(scroll_.x + step);
            if (horizontal_enabled && ev.wheel.x != 0) set_scroll_h(scroll_.x + ev.wheel.x * wheel_step);
            // At the end of its range it lets an outer scroll have the wheel.
            ev.handled = scroll_ != before;
            break;
        }
        case K::PointerDown:
            if (ev.button == 1) {
                // A press only notes the start; dragging_ is set later, in pointer_claimed.
                drag_from_ = ev.pos;
                scroll_from_ = scroll_;
            }
            ev.handled = true;
            break;
        case K::PointerMove:
            if (dragging_) {
                // ev.pos is local to the view, which does not move as it scrolls.
                Vec2 d = ev.pos - drag_from_;
                // Measured from the start of the drag, not the last move, so clamping leaves no
                // drift: a press at 150 moved to 120 gives the starting scroll plus 30.
                set_scroll({horizontal_enabled ? scroll_from_.x - d.x : scroll_.x,
                            vertical_enabled ? scroll_from_.y - d.y : scroll_.y});
                ev.handled = true;
            }
            break;
        case K::PointerUp:
            if (dragging_) {
                dragging_ = false;
                ev.handled = true;
            }
            break;
        default: break;
    }
}

}  // namespace eng
