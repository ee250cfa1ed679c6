// Helpers that hang under a button and watch how long it is held.
// HoldConfirm: while held, each tick of its own timer adds `step` to a bar of
// 0..100; once the bar is above 99 `confirmed` fires. Letting go (or, when
// cancel_on_leave is set, the pointer leaving) stops the timer and empties the
// bar. LongPress: held for `duration` seconds fires `long_pressed`, and the
// release that follows is not a tap.
#pragma once

#include "engine/Node.h"
#include "engine/Signal.h"

namespace eng {

class BaseButton;
class ProgressBar;

class HoldConfirm : public Node {
public:
    explicit HoldConfirm(std::string name = "HoldConfirm") : Node(std::move(name)) {}

    double tick_interval = 0.05;  // seconds between ticks
    double step = 999;            // added to the bar per tick
    bool cancel_on_leave = false;
    // Shown filling; optional.
    void set_bar(ProgressBar* bar);

    double value() const { return value_; }
    bool is_running() const { return running_; }
    void begin();
    void stop();  // stops and empties the bar

    Signal<> confirmed;
    Signal<double> value_changed;

protected:
    void _enter_tree() override;
    void _exit_tree() override;
    void _process(double dt) override;

private:
    void set_value(double v);
    BaseButton* button_ = nullptr;
    ProgressBar* bar_ = nullptr;
    std::weak_ptr<void> bar_life_;
    std::vector<Connection> links_;
    double value_ = 0, acc_ = 0;
    bool running_ = false;
};

class LongPress : public Node {
public:
    explicit LongPress(std::string name = "LongPress") : Node(std::move(name)) {}
    double duration = 0.5;
    Signal<> long_pressed;

protected:
    void _enter_tree() override;
    void _exit_tree() override;
    void _process(double dt) override;

private:
    BaseButton* button_ = nullptr;
    std::vector<Connection> links_;
    double held_for_ = 0;
    bool running_ = false;
};

}  // namespace eng
