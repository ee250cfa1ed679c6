// Timer: a node that emits timeout every wait_time seconds of its tree's time
// (or once, when one_shot). Periods shorter than a frame fire once per period
// within a step; a new wait_time applies from the next interval.
#pragma once

#include "engine/Node.h"

namespace eng {

class Timer : public Node {
public:
    explicit Timer(std::string name = "Timer", double wait_time = 1.0) : Node(std::move(name)), wait_time(wait_time) {}

    double wait_time = 1.0;
    bool one_shot = false;
    bool autostart = false;
    bool paused = false;

    void start(double seconds = -1);
    void stop() { running_ = false; }
    bool is_stopped() const { return !running_; }
    double time_left() const { return running_ ? left_ : 0; }

    Signal<> timeout;

protected:
    void _ready() override {
        if (autostart) start();
    }
    void _process(double dt) override;

private:
    bool running_ = false;
    double left_ = 0;
};

}  // namespace eng
