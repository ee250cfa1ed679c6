/*
 * Turns pointer events and direct calls into presses, toggles and signals. Clicks, press() and
 * back_out() without a listener all meet in tap(), which changes the toggle state first and then
 * reports the press. Handlers may destroy the button, so code that emits holds a weak life token
 * and checks it before going on. The search at the end finds the button that closes the topmost
 * window.
 */
#include "engine/BaseButton.h"

#include "engine/ButtonGroup.h"

namespace eng {

BaseButton::BaseButton(std::string name) : Control(std::move(name)) { focus_mode = FocusMode::None; }

BaseButton::~BaseButton() {
    if (group_) group_->remove(this);
}

void BaseButton::set_disabled(bool d) {
    disabled_ = d;
    // A held button gets its button_up now, because gui_input ignores the later release once
    // disabled.
    if (d) release_hold();
}

void BaseButton::set_button_group(std::shared_ptr<ButtonGroup> g) {
    if (group_) group_->remove(this);
    group_ = std::move(g);
    if (group_) {
        // Leaving the group later does not turn this off again.
        toggle_mode = true;
        group_->add(this);
    }
}

void BaseButton::change_state(bool p, bool emit) {
    if (p == pressed_) return;
    // Set before the group and the handlers are told, so they see the new state and a repeated
    // call with it returns at once. The group is told even when no signal is wanted.
    pressed_ = p;
    if (p && group_) group_->member_went_down(this);
    if (emit) {
        std::weak_ptr<void> l = life();
        on_toggled(p);
        if (!l.expired()) toggled.emit(p);
    }
}

void BaseButton::set_pressed(bool p) {
    if (!toggle_mode) return;
    change_state(p, true);
}

void BaseButton::set_pressed_no_signal(bool p) {
    if (!toggle_mode) return;
    change_state(p, false);
}

void BaseButton::press() {
    if (disabled_) return;
    tap();
}

void BaseButton::back_out() {
    // A listener on backed_out replaces the press; without one, backing out acts like a click.
    if (disabled_) return;
    if (backed_out.connection_count() > 0) backed_out.emit();
    else tap();
}

void BaseButton::tap() {
    std::weak_ptr<void> l = life();
    if (toggle_mode) {
        // In a group that does not allow unpressing, tapping the button that is down leaves it
        // down, but the pressed signals are still sent.
        bool keep_down = group_ && !group_->allow_unpress && pressed_;
        if (!keep_down) change_state(!pressed_, true);
        if (l.expired()) return;
    }
    on_pressed();
    if (l.expired()) return;
    pressed.emit();
    if (!l.expired() && group_) group_->pressed.emit(this);
}

void BaseButton::release_hold() {
    if (!held_) return;
    // Cleared before the signal, so one hold gives one button_up even if a handler comes back
    // here.
    held_ = false;
    button_up.emit();
}

void BaseButton::gui_input(InputEvent& ev) {
    using K = InputEvent::Kind;
    if (ev.kind == K::Wheel) return;  // let a scroll around us have it
    if (!ev.is_pointer()) return;
    if (disabled_) {
        ev.handled = true;
        return;
    }
    std::weak_ptr<void> l = life();
    switch (ev.kind) {
        case K::PointerDown:
            if (ev.button != 1) break;
            held_ = true;
            inside_ = true;
            swallow_ = false;
            button_down.emit();
            if (!l.expired() && action_on_press) {
                // The tap happens now, so the release that follows must not tap again.
                swallow_ = true;
                tap();
            }
            break;
        case K::PointerMove:
            if (held_) inside_ = has_point(ev.pos);
            break;
        case K::PointerUp:
            if (ev.button != 1 || !held_) break;
            // Dragging out and letting go gives button_up without a tap; coming back in before the
            // release still taps.
            inside_ = has_point(ev.pos);
            release_hold();
            if (l.expired()) return;
            if (inside_ && !swallow_) tap();
            swallow_ = false;
            break;
        default: break;
    }
    ev.handled = true;
}

// Ends the hold with a button_up but no press.
void BaseButton::pointer_cancelled() {
    swallow_ = false;
    release_hold();
}

void BaseButton::_exit_tree() {
    // Cleared directly, so leaving the tree sends no button_up.
    held_ = false;
    hovered_ = false;
    Control::_exit_tree();
}

namespace {
// The last drawn first: a picker a page opened over itself (a file picker on the saves
// page) is left before the page, and of a conversation's options the newest.
BaseButton* close_control_in(const Node& n) {
    const auto& kids = n.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* c = dynamic_cast<Control*>(it->get());
        // A hidden control hides its whole branch from the search, and children that are not
        // controls are not entered.
        if (!c || !c->is_visible() || c->is_queued_for_deletion()) continue;
        if (auto* b = dynamic_cast<BaseButton*>(c); b && !b->disabled() && b->is_in_group(kCloseControlGroup)) return b;
        if (auto* b = close_control_in(*c)) return b;
    }
    return nullptr;
}
}  // namespace

BaseButton* find_close_control(const Node& layer, bool* found_window) {
    if (found_window) *found_window = false;
    const auto& kids = layer.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* w = dynamic_cast<Control*>(it->get());
        if (!w || !w->is_visible() || w->is_queued_for_deletion()) continue;
        // Lets the caller tell a window without a close control from no window at all, as both
        // return null.
        if (found_window) *found_window = true;
        // Only the topmost visible window is searched; those below it are not tried even if it has
        // no close control.
        return close_control_in(*w);
    }
    return nullptr;
}

}  // namespace eng

