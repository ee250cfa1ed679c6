/*
 * Keeps a control's rectangle in step with its anchors, its offsets, the parent's size and its own
 * minimum size. Explicit moves and resizes write the offsets; apply_anchors goes the other way and
 * derives the rectangle from them, which is how a parent's new size reaches its children. Changes
 * in need travel upwards instead, through update_minimum_size. Under a container the anchors are
 * ignored and the control asks for a sort. Focus, hiding and drag previews are passed to the
 * tree's Gui.
 */
#include "engine/Control.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/Container.h"
#include "engine/Gui.h"
#include "engine/SceneTree.h"

namespace eng {

Control::Control(std::string name) : CanvasItem(std::move(name)) { add_kind(kControl); }

Control::~Control() = default;

Control* Control::parent_control() const { return node_cast<Control>(parent()); }

Container* Control::parent_container() const { return node_cast<Container>(parent()); }

Gui* Control::gui() const { return Gui::find(tree()); }

void Control::set_position(Vec2 p) {
    place_at(p);
    sync_offsets();
}

void Control::set_size(Vec2 s) {
    // The offsets first: a need that changes while the size is placed (a text that
    // wraps to the new width) re-applies them, and must find this size there.
    const Vec2 ps = parent_size(), at = position();
    // With a right anchor of 1, a parent 360 wide, x at 10 and a width of 100, the right offset
    // becomes 10 + 100 - 360 = -250.
    offset_[Right] = at.x + s.x - anchor_[Right] * ps.x;
    offset_[Bottom] = at.y + s.y - anchor_[Bottom] * ps.y;
    place_size(s);
    // place_size may have raised the size to the minimum, so the offsets are written again from
    // what was really placed.
    sync_offsets();
}

void Control::place_at(Vec2 p) { CanvasItem::set_position(p); }

void Control::place_size(Vec2 s) {
    Vec2 m = combined_minimum_size();
    s.x = std::max(s.x, m.x);
    s.y = std::max(s.y, m.y);
    if (s == size_) return;
    // Stored before the children are fitted, because they read it back through parent_size().
    size_ = s;
    fit_anchored_children();
    size_changed();
    resized.emit();
}

void Control::sync_offsets() {
    Vec2 ps = parent_size();
    Vec2 pos_ = position();
    offset_[Left] = pos_.x - anchor_[Left] * ps.x;
    offset_[Top] = pos_.y - anchor_[Top] * ps.y;
    offset_[Right] = pos_.x + size_.x - anchor_[Right] * ps.x;
    offset_[Bottom] = pos_.y + size_.y - anchor_[Bottom] * ps.y;
}

// A parent that is not a Control does not count: the control is then measured against the
// viewport, or against 360 by 640 while it has no router.
Vec2 Control::parent_size() const {
    if (auto* p = parent_control()) return p->size();
    if (Gui* g = gui()) return g->viewport_size;
    return {360, 640};
}

void Control::apply_anchors() {
    if (parent_container()) return;  // the container places us
    Vec2 ps = parent_size();
    // Offsets 10 and -10 on anchors 0 and 1 in a parent 360 wide give 10 to 350, a width of 340.
    // If the minimum is larger, place_size grows the control right and down from l, t, but the
    // offsets stay, so it can shrink back later.
    float l = anchor_[Left] * ps.x + offset_[Left];
    float t = anchor_[Top] * ps.y + offset_[Top];
    float r = anchor_[Right] * ps.x + offset_[Right];
    float b = anchor_[Bottom] * ps.y + offset_[Bottom];
    place_at({l, t});
    place_size({r - l, b - t});
}

void Control::fit_anchored_children() {
    if (has_kind(kContainer)) return;
    for (auto& ch : children())
        if (auto* c = node_cast<Control>(ch.get())) c->apply_anchors();
}

void Control::set_anchors_preset(Preset p, bool keep_offsets) {
    float a[4] = {0, 0, 0, 0};
    switch (p) {
        case Preset::TopLeft: break;
        case Preset::TopRight: a[Left] = a[Right] = 1; break;
        case Preset::BottomLeft: a[Top] = a[Bottom] = 1; break;
        case Preset::BottomRight: a[0] = a[1] = a[2] = a[3] = 1; break;
        case Preset::Center: a[0] = a[1] = a[2] = a[3] = 0.5f; break;
        case Preset::FullRect: a[Right] = a[Bottom] = 1; break;
        case Preset::TopWide: a[Right] = 1; break;
        case Preset::BottomWide: a[Top] = a[Right] = a[Bottom] = 1; break;
    }
    Vec2 sz = size_;
    // With keep_offsets the old pixel offsets now count from the new anchors, so the rectangle can
    // move or change size.
    for (int i = 0; i < 4; ++i) anchor_[i] = a[i];
    if (!keep_offsets) {
        if (p == Preset::FullRect) {
            for (float& o : offset_) o = 0;
        } else {
            // Keep the current size, placed at the anchor point (centred for Center).
            float w = (p == Preset::TopWide || p == Preset::BottomWide) ? 0 : sz.x;
            // A 320 by 440 control set to Center gets offsets -160 to 160 and -220 to 220. The
            // wide presets have w = 0, so their left and right offsets are both 0 and the width
            // follows the parent.
            float ox = p == Preset::Center ? -sz.x / 2 : (a[Left] == 1 ? -sz.x : 0);
            float oy = p == Preset::Center ? -sz.y / 2 : (a[Top] == 1 ? -sz.y : 0);
            offset_[Left] = ox;
            offset_[Top] = oy;
            offset_[Right] = ox + w;
            offset_[Bottom] = oy + sz.y;
        }
    }
    apply_anchors();
}

void Control::set_custom_minimum_size(Vec2 s) {
    custom_min_ = s;
    update_minimum_size();
}

// The result is cached until min_valid_ is cleared, so a subclass whose content changes must call
// update_minimum_size() or layout goes on using the old need.
Vec2 Control::combined_minimum_size() const {
    if (!min_valid_) {
        Vec2 m = get_minimum_size();
        min_cache_ = {std::max(m.x, custom_min_.x), std::max(m.y, custom_min_.y)};
        min_valid_ = true;
    }
    return min_cache_;
}

void Control::update_minimum_size() {
    min_valid_ = false;
    Vec2 m = combined_minimum_size();
    // A control its anchors place goes back to its anchored rect once its need shrinks
    // again: a label that was wide for a moment (its text set before its wrapping) must
    // not leave its window wider than the screen for good. Containers do the same for
    // the children they place.
    if (!parent_container() && is_inside_tree()) apply_anchors();
    else if (size_.x < m.x || size_.y < m.y) place_size(size_);
    minimum_size_changed.emit();
    // Each container repeats this for its own parent, so the climb ends at the first parent that
    // is not a container.
    if (auto* c = parent_container()) {
        c->update_minimum_size();
        c->queue_sort();
    }
}

void Control::set_size_flags(int h, int v) {
    size_flags_h = h;
    size_flags_v = v;
    if (auto* c = parent_container()) c->queue_sort();
}

void Control::set_visible(bool v) {
    if (v == visible()) return;
    CanvasItem::set_visible(v);
    if (!v) {
        // True marks a hide; _exit_tree passes false.
        if (Gui* g = gui()) g->control_leaving(this, true);
    }
    visibility_changed.emit();
    if (auto* c = parent_container()) {
        c->update_minimum_size();
        c->queue_sort();
    }
}

bool Control::is_visible_in_tree() const {
    for (const Node* n = this; n; n = n->parent())
        if (auto* ci = node_cast<CanvasItem>(n); ci && !ci->visible()) return false;
    return is_inside_tree();
}

void Control::grab_focus() {
    if (Gui* g = gui()) g->set_focus(this);
}

void Control::release_focus() {
    // Only the current holder clears the focus, so a late call cannot take it from another
    // control.
    if (Gui* g = gui(); g && g->focused() == this) g->set_focus(nullptr);
}

bool Control::has_focus() const {
    Gui* g = gui();
    return g && g->focused() == this;
}

void Control::set_drag_preview(std::unique_ptr<Control> preview) {
    if (Gui* g = gui()) g->pending_preview_ = std::move(preview);
}

Vec2 Control::local_pointer_position() const {
    Gui* g = gui();
    return g ? make_local(g->pointer_position()) : Vec2{};
}

void Control::_enter_tree() {
    CanvasItem::_enter_tree();
    Gui::of(tree());
    min_valid_ = false;
    if (auto* c = parent_container()) {
        c->update_minimum_size();
        c->queue_sort();
    } else {
        apply_anchors();
    }
}

void Control::_exit_tree() {
    if (Gui* g = gui()) g->control_leaving(this, false);
    if (auto* c = parent_container()) {
        // The parent's minimum is only marked stale here; the next combined_minimum_size() call
        // measures it again.
        c->min_valid_ = false;
        c->queue_sort();
    }
    CanvasItem::_exit_tree();
}

}  // namespace eng
