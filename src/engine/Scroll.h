// Scroll: a clipped view over one larger child. It scrolls by code, by the
// wheel under the pointer, and by dragging, also when the drag starts on a
// button or label inside it (the router hands such a press over, so the
// button is not pressed). With only horizontal scrolling it is a strip.
#pragma once

#include "engine/Container.h"

namespace eng {

class Scroll : public Container {
public:
    explicit Scroll(std::string name = "Scroll");

    bool horizontal_enabled = false;
    bool vertical_enabled = true;
    float wheel_step = 40.0f;  // pixels per wheel notch
    // A thin bar along the right edge, drawn while the content is taller than the
    // view, so a reader sees there is more; the content leaves it room.
    bool show_bar = false;
    static constexpr float kBarWidth = 3;

    Vec2 scroll() const { return scroll_; }
    // Clamped to the content, laid out first: a scroll set before the first layout pass
    // (a camera placed as its screen opens) is not clamped to nothing.
    void set_scroll(Vec2 s);
    void set_scroll_v(float y) { set_scroll({scroll_.x, y}); }
    void set_scroll_h(float x) { set_scroll({x, scroll_.y}); }
    Vec2 max_scroll() const;
    // Scrolls the least needed to show `c` (a descendant) whole.
    void ensure_visible(Control* c);
    Control* content() const;
    bool is_drag_scrolling() const { return dragging_; }

    Signal<Vec2> scrolled;

    void gui_input(InputEvent& ev) override;
    bool claims_pointer_drag(Vec2 delta) override;
    void pointer_claimed(Vec2 local_press) override;
    void pointer_cancelled() override { dragging_ = false; }
    void draw(Renderer& r) override;

protected:
    Vec2 get_minimum_size() const override;
    void sort_children() override;
    // set_scroll against the layout as it stands, for a subclass's own sort_children: a
    // layout started from inside it would end under a scroll read before it.
    void apply_scroll(Vec2 s);

private:
    void place_content();
    Vec2 scroll_;
    Vec2 content_size_;
    bool dragging_ = false;
    Vec2 drag_from_, scroll_from_;
};

}  // namespace eng
