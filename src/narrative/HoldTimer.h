// The hold-to-confirm fill shared by dialogue options and event buttons: while
// held, each tick adds 确定速度[选择速度] × 999 to a bar of 0 to 100, and the
// hold fires once the bar is above 99 (so at its first tick at every setting).
// Letting go before that empties the bar. The owner decides what a fire does.
#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/Signal.h"

namespace eng {
class ProgressBar;
}

class 长按计时器 : public eng::Node {
public:
    explicit 长按计时器(std::string name = "长按计时器") : eng::Node(std::move(name)) {}

    static constexpr double 间隔 = 0.05;  // seconds between ticks

    void 开始();
    // Stops the ticks; the bar empties unless 保留 (a fired option keeps it full). 松手: the
    // player let go, and a hold let go before it fired shows the hint on how to hold.
    void 结束(bool 保留 = false, bool 松手 = false);
    bool 运行中() const { return 运行_; }
    double 进度() const { return 进度_; }
    void 置进度条(eng::ProgressBar* bar);

    // One tick: exposed so the owner's timer and tests step the same rule.
    void 计时进度();

    eng::Signal<> 触发;

protected:
    void _process(double dt) override;

private:
    void 显示();
    eng::ProgressBar* 条_ = nullptr;
    std::weak_ptr<void> 条寿命_;
    double 进度_ = 0, 累计_ = 0;
    bool 运行_ = false;
};
