// BaseButton: the behaviour every pressable control shares. A tap (press and
// release inside) emits `pressed`; in toggle mode it also flips the state and
// emits `toggled`. press() from code runs the same tap. A press that a scroll
// or a drag takes over does nothing. Buttons in one ButtonGroup are exclusive.
#pragma once

#include <memory>

#include "engine/Control.h"

namespace eng {

class ButtonGroup;
class BaseButton;

// A button by which the player backs out of its window ("关闭", "取消", a
// conversation's "离开") joins this group, so Esc can find it: see
// find_close_control and back_out.
inline constexpr const char* kCloseControlGroup = "close_control";

class BaseButton : public Control {
public:
    explicit BaseButton(std::string name = "Button");
    ~BaseButton() override;

    bool disabled() const { return disabled_; }
    void set_disabled(bool d);
    bool toggle_mode = false;
    // Fire on the press itself rather than on the release.
    bool action_on_press = false;

    bool is_pressed() const { return pressed_; }
    // Sets the toggle state; emits toggled when it changes. In a group,
    // pressing one releases the others.
    void set_pressed(bool p);
    void set_pressed_no_signal(bool p);
    // Held down by the pointer right now.
    bool is_held() const { return held_; }
    bool is_hovered() const { return hovered_; }

    // The tap, as if the player had clicked (the tap handler runs).
    void press();
    // What Esc does to a close control (find_close_control): a tap, or, for a button
    // that acts only once held, what it connected to `backed_out` (a hold-to-choose
    // option fires at once). Nothing on a disabled button.
    void back_out();

    void set_button_group(std::shared_ptr<ButtonGroup> g);
    const std::shared_ptr<ButtonGroup>& button_group() const { return group_; }

    // The next release does not count as a tap (a long press used it).
    void swallow_release() { swallow_ = true; }

    Signal<> pressed;
    Signal<bool> toggled;
    Signal<> button_down;  // pointer went down on it
    Signal<> button_up;    // pointer let go, or the press was taken over
    Signal<> backed_out;   // Esc chose it (see back_out)

    void gui_input(InputEvent& ev) override;
    void pointer_cancelled() override;
    void hover_changed(bool inside) override { hovered_ = inside; }

protected:
    // Subclasses react to a tap here (before `pressed` is emitted).
    virtual void on_pressed() {}
    virtual void on_toggled(bool) {}
    void _exit_tree() override;

private:
    friend class ButtonGroup;
    void tap();
    void change_state(bool p, bool emit);
    void release_hold();
    std::shared_ptr<ButtonGroup> group_;
    bool disabled_ = false;
    bool pressed_ = false;
    bool held_ = false;
    bool inside_ = false;
    bool hovered_ = false;
    bool swallow_ = false;
};

// The close control of the topmost window on a layer: the last child that is a
// visible control (a window covers what lies under it), searched, last child first,
// for a shown, enabled button of kCloseControlGroup. Null when there is no window, or when the
// topmost one has none (it must be answered, so nothing under it closes either);
// `found_window` says which.
BaseButton* find_close_control(const Node& layer, bool* found_window = nullptr);

}  // namespace eng
