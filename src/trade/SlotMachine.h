// The slot machine LHJ inside the dialogue window: five reels of 18 weighted symbols,
// three rows shown. A spin costs chips, slides the reels in turn and pays every row
// whose three or more adjacent reels agree, with coins flying to the chip counter;
// every spin also spends game time. The leader's 老虎机狂热者 halves the time and may
// save a chip. A spin's outcome is fixed when its strips are made, so nothing lost:
// its chips are credited when the payout check runs (before the coins fly), or when
// the machine is removed first, and its minutes pass either way. Locks on 锁定.
#pragma once

#include <array>
#include <vector>

#include "engine/Button.h"
#include "engine/Container.h"
#include "trade/CasinoCommon.h"
#include "engine/Label.h"
#include "engine/Task.h"

class ItemPos;

class LHJ : public 赌场部件 {
public:
    LHJ();
    ~LHJ() override;

    static constexpr int 转轴数 = 5, 格数 = 18;
    static constexpr float 格高 = 60, 轴距 = 66;
    static constexpr float 静止偏移 = -180, 起转偏移 = -720;
    static constexpr double 轴间隔 = 0.12, 滑动时间 = 1.65, 检查等待 = 1.25;

    int 转动花费 = 4;
    int 时间花费 = 20;
    int 筹码花费 = 1;
    bool 彻底禁用 = false;
    // The symbol ids of the five strips made last, cell 0 at the top.
    std::array<std::array<int, 格数>, 转轴数> 继承数组{};

    eng::Task<> 转动();
    void 生成(bool 继承);
    bool 检测禁用();
    void 锁定();
    void 复原();
    void 刷新筹码花费(int n);

    // One row's run: the reels [起, 止] showing 图案, or none (起 < 0).
    struct 连线 {
        int 行 = -1;
        int 起 = -1, 止 = -1, 图案 = -1;
        int 硬币 = 0;    // coins per cell
        int 筹码 = 0;    // chips won
    };
    // The run of row 行 (0..2: cells 3..5) in 继承数组.
    连线 检测行(int 行) const;
    bool 转动中() const { return 转动中_; }
    float 偏移(int 轴) const;
    eng::Button* 转动按钮() const { return 转动_; }
    const std::vector<连线>& 画线() const { return 线_; }

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    eng::Task<> 检测奖励();
    void 画格(int 轴);
    void 结算(bool 移除);
    void 画线(eng::Renderer& r) const;

    struct 轴 {
        eng::Control* 条 = nullptr;
        std::array<ItemPos*, 格数> 格{};
    };
    std::array<轴, 转轴数> 轴_{};
    eng::Control* 窗_ = nullptr;
    eng::Button* 转动_ = nullptr;
    std::array<eng::Button*, 5> 注_{};
    std::vector<连线> 线_;
    int 狂热者_ = 0, 幸运_ = 0;
    bool 已开_ = false, 转动中_ = false;
    // What the spin under way has won and not yet credited, and whether its minutes passed.
    int64_t 待付筹码_ = 0;
    bool 待过时间_ = false;
};
