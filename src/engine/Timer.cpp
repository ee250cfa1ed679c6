/*
 * Counts a running timer down by each step's time and emits timeout for each period that has
 * passed.
 */
#include "engine/Timer.h"

namespace eng {

void Timer::start(double seconds) {
    if (seconds > 0) wait_time = seconds;
    left_ = wait_time;
    running_ = true;
}

void Timer::_process(double dt) {
    if (!running_ || paused) return;
    left_ -= dt;
    std::weak_ptr<void> alive = life();
    while (running_ && left_ <= 1e-9) {
        if (one_shot) {
            running_ = false;
        } else {
            left_ += wait_time > 1e-6 ? wait_time : 1e-6;  // the new period counts from here
        }
        timeout.emit();
        // A timeout handler may destroy this timer, so members must not be touched afterwards.
        if (alive.expired()) return;
    }
}

}  // namespace eng
