/*
 * Wires a helper node to its parent button and turns press and release into timed signals.
 * Connections are made on entering the tree and dropped on leaving it; in between, _process counts
 * time only while running_ is set. When a hold completes, the button is told to swallow the
 * release before the completion signal goes out.
 */
#include "engine/HoldConfirm.h"

#include <algorithm>

#include "engine/BaseButton.h"
#include "engine/ProgressBar.h"

namespace eng {

namespace {
void drop(std::vector<Connection>& links) {
    for (auto& c : links) c.disconnect();
    links.clear();
}
}  // namespace

void HoldConfirm::set_bar(ProgressBar* bar) {
    bar_ = bar;
    // The bar is not owned; set_value checks this token before touching it.
    bar_life_ = bar ? bar->life() : std::weak_ptr<void>{};
    if (bar) {
        bar->min_value = 0;
        bar->max_value = 100;
        bar->set_value(value_);
    }
}

void HoldConfirm::_enter_tree() {
    button_ = dynamic_cast<BaseButton*>(parent());
    if (!button_) return;
    links_.push_back(button_->button_down.connect([this] { begin(); }));
    links_.push_back(button_->button_up.connect([this] { stop(); }));
    links_.push_back(button_->mouse_exited.connect([this] {
        if (cancel_on_leave) stop();
    }));
}

void HoldConfirm::_exit_tree() {
    drop(links_);
    button_ = nullptr;
    running_ = false;
}

void HoldConfirm::begin() {
    running_ = true;
    acc_ = 0;
    set_value(0);
}

void HoldConfirm::stop() {
    running_ = false;
    acc_ = 0;
    set_value(0);
}

void HoldConfirm::set_value(double v) {
    if (v == value_) return;
    value_ = v;
    if (bar_ && !bar_life_.expired()) bar_->set_value(v);
    value_changed.emit(v);
}

void HoldConfirm::_process(double dt) {
    if (!running_ || tick_interval <= 0) return;
    acc_ += dt;
    std::weak_ptr<void> l = life();
    // One long frame can hold several ticks: a dt of 0.12 at interval 0.05 runs two and carries
    // 0.02 over. The 1e-9 absorbs rounding in the sum.
    while (running_ && acc_ + 1e-9 >= tick_interval) {
        acc_ -= tick_interval;
        set_value(std::min(100.0, value_ + step));
        // The default step of 999 is clamped to 100, so the first tick already confirms.
        if (value_ > 99) {
            // The hold is spent: a second confirm needs a fresh press.
            running_ = false;
            acc_ = 0;
            if (button_) button_->swallow_release();
            confirmed.emit();
            if (l.expired()) return;
            set_value(0);
        }
    }
}

void LongPress::_enter_tree() {
    button_ = dynamic_cast<BaseButton*>(parent());
    if (!button_) return;
    links_.push_back(button_->button_down.connect([this] {
        running_ = true;
        held_for_ = 0;
    }));
    links_.push_back(button_->button_up.connect([this] { running_ = false; }));
}

void LongPress::_exit_tree() {
    drop(links_);
    button_ = nullptr;
    running_ = false;
}

void LongPress::_process(double dt) {
    if (!running_) return;
    held_for_ += dt;
    if (held_for_ + 1e-9 < duration) return;
    running_ = false;
    if (button_) button_->swallow_release();
    // Emitted last, so no member is touched after a handler that frees this node.
    long_pressed.emit();
}

}  // namespace eng
