// Control: the base of every GUI element. It owns a rectangle laid out from
// anchors and offsets against its parent (or the screen), a minimum size that
// containers respect, size flags, a mouse filter, focus, and the drag-and-drop
// hooks. The router (Gui) hands it pointer events in its own local coordinates.
// Screens and windows are trees of Controls; containers arrange their children.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/CanvasItem.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/Var.h"

namespace eng {

class Gui;
class Container;

class Control : public CanvasItem {
public:
    enum class MouseFilter { Stop, Pass, Ignore };
    enum class FocusMode { None, Click, All };
    enum SizeFlag { Fill = 1, Expand = 2, ShrinkCenter = 4, ShrinkEnd = 8, ExpandFill = Fill | Expand };
    enum Side { Left = 0, Top = 1, Right = 2, Bottom = 3 };
    enum class Preset { TopLeft, TopRight, BottomLeft, BottomRight, Center, FullRect, TopWide, BottomWide };

    static constexpr Kind kKind = kControl;
    explicit Control(std::string name = "Control");
    ~Control() override;

    // Geometry, relative to the parent control (or the screen for a top control).
    Vec2 size() const { return size_; }
    Rect2 rect() const { return {position(), size_}; }
    void set_position(Vec2 p) override;
    void set_size(Vec2 s);  // never below the minimum size
    void set_rect(Rect2 r) {
        set_position(r.pos);
        set_size(r.size);
    }
    // Through parents, layers and the camera (scale and rotation included).
    Vec2 global_position() const { return to_global({}); }
    Rect2 global_rect() const { return global_transform().apply(Rect2({}, size_)); }
    Vec2 make_local(Vec2 global) const { return to_local(global); }

    // Anchors are fractions of the parent's size; offsets are pixels from them.
    void set_anchor(Side s, float a) {
        anchor_[s] = a;
        apply_anchors();
    }
    void set_offset(Side s, float o) {
        offset_[s] = o;
        apply_anchors();
    }
    float anchor(Side s) const { return anchor_[s]; }
    float offset(Side s) const { return offset_[s]; }
    void set_anchors_preset(Preset p, bool keep_offsets = false);
    void set_anchors_and_offsets_preset(Preset p) { set_anchors_preset(p, false); }

    // Minimum size: the larger of the custom one and what the content needs.
    void set_custom_minimum_size(Vec2 s);
    Vec2 custom_minimum_size() const { return custom_min_; }
    Vec2 combined_minimum_size() const;
    // Call when the content's needs change; the parent container re-sorts.
    void update_minimum_size();

    int size_flags_h = Fill, size_flags_v = Fill;
    void set_size_flags(int h, int v);
    float stretch_ratio = 1.0f;

    bool is_visible() const { return visible(); }
    void set_visible(bool v) override;
    bool is_visible_in_tree() const;
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    MouseFilter mouse_filter = MouseFilter::Stop;
    bool clip_contents = false;  // children outside the rectangle are neither drawn nor hit
    std::optional<Rect2> child_clip_rect() const override {
        return clip_contents ? std::optional<Rect2>(Rect2({}, size_)) : std::nullopt;
    }

    // Focus.
    FocusMode focus_mode = FocusMode::None;
    void grab_focus();
    void release_focus();
    bool has_focus() const;

    // Hit test in local coordinates.
    virtual bool has_point(Vec2 local) const { return Rect2({}, size_).contains(local); }

    // Drag and drop: override, or set the callbacks. Null data means "no drag".
    std::function<Var(Vec2)> drag_data_fn;
    std::function<bool(Vec2, const Var&)> can_drop_fn;
    std::function<void(Vec2, const Var&)> drop_fn;
    virtual Var get_drag_data(Vec2 at) { return drag_data_fn ? drag_data_fn(at) : Var(); }
    virtual bool can_drop_data(Vec2 at, const Var& data) { return can_drop_fn && can_drop_fn(at, data); }
    virtual void drop_data(Vec2 at, const Var& data) {
        if (drop_fn) drop_fn(at, data);
    }
    // Only valid inside get_drag_data: the control follows the pointer during the drag.
    void set_drag_preview(std::unique_ptr<Control> preview);

    // The router for this control's tree (null outside a tree).
    Gui* gui() const;
    Control* parent_control() const;
    Container* parent_container() const;

    Signal<const InputEvent&> gui_input_signal;  // every event the control receives, local coordinates
    Signal<> mouse_entered, mouse_exited;
    Signal<> focus_entered, focus_exited;
    Signal<> resized;
    Signal<> minimum_size_changed;
    Signal<> visibility_changed;
    Signal<bool> drag_ended;  // on the source, true when a target took the data

    // Called by the router; events carry local positions. Set ev.handled to stop it.
    virtual void gui_input(InputEvent& ev) { (void)ev; }
    // The press that began on this control was taken by a scroll or a drag.
    virtual void pointer_cancelled() {}
    // A press on this control or a child moved by `delta` past the drag
    // threshold: answer true to take the press over (scrolls do).
    virtual bool claims_pointer_drag(Vec2 delta) { (void)delta; return false; }
    virtual void pointer_claimed(Vec2 local_press) { (void)local_press; }
    // The pointer, in local coordinates.
    Vec2 local_pointer_position() const;
    virtual void drag_end(bool success) { (void)success; }
    virtual void hover_changed(bool inside) { (void)inside; }
    virtual void focus_changed(bool focused) { (void)focused; }

protected:
    // What the content needs; containers override to sum their children.
    virtual Vec2 get_minimum_size() const { return {}; }
    void _enter_tree() override;
    void _exit_tree() override;
    // After the size changed (containers queue a sort here).
    virtual void size_changed() {}
    // The rectangle anchors are measured against.
    Vec2 parent_size() const;
    void apply_anchors();
    // Re-apply the anchors of child controls after our size changed.
    void fit_anchored_children();

private:
    friend class Container;
    friend class Gui;
    // Moves without touching the offsets (anchors and containers place this way).
    void place_at(Vec2 p);
    void place_size(Vec2 s);
    void sync_offsets();
    Vec2 size_;
    float anchor_[4] = {0, 0, 0, 0};
    float offset_[4] = {0, 0, 0, 0};
    Vec2 custom_min_;
    mutable bool min_valid_ = false;
    mutable Vec2 min_cache_;
};

}  // namespace eng
