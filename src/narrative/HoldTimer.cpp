#include "narrative/HoldTimer.h"

#include <algorithm>

#include "engine/ProgressBar.h"
#include "state/HubInterface.h"
#include "state/Lord.h"

void 长按计时器::置进度条(eng::ProgressBar* bar) {
    条_ = bar;
    条寿命_ = bar ? bar->life() : std::weak_ptr<void>{};
    显示();
}

void 长按计时器::开始() {
    运行_ = true;
    累计_ = 0;
}

namespace {
// A tap lets go before the first tick and nothing happens; the first such tap says in one
// line how an option is taken. The mark is kept in 临时数据, which is not saved: the line
// comes once after each new game or load, not once in a game.
void 提示按住() {
    eng::Var& shown = Lord->临时数据["已提示长按"];
    if (shown.truthy()) return;
    shown = true;
    Hub->新增提示("按住选项片刻，进度条充满即可选定。");
}
}  // namespace

void 长按计时器::结束(bool 保留, bool 松手) {
    const bool 早放 = 松手 && 运行_ && !保留;
    运行_ = false;
    累计_ = 0;
    if (!保留) 进度_ = 0;
    显示();
    if (早放) 提示按住();
}

void 长按计时器::计时进度() {
    进度_ = std::min(100.0, 进度_ + Lord->当前确定速度() * 999.0);
    显示();
    if (进度_ > 99) {
        运行_ = false;
        触发.emit();
    }
}

void 长按计时器::_process(double dt) {
    if (!运行_) return;
    累计_ += dt;
    std::weak_ptr<void> life = this->life();
    while (运行_ && 累计_ + 1e-9 >= 间隔) {
        累计_ -= 间隔;
        计时进度();
        if (life.expired()) return;
    }
}

void 长按计时器::显示() {
    if (条_ && !条寿命_.expired()) 条_->set_value(进度_);
}
