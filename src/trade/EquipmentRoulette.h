// The equipment roulette ZBLPD inside the dialogue window: 18 prizes picked from a
// fixed table by the seed in 全局开关 (拉斯维加斯_装备轮盘赌种子), so the offer stays
// the same until a seed day. A press costs chips and draws three prizes per 20 by
// their weights from the ordinary random source; rare prizes are announced, the drawn
// items are handed over through the supply window, and 15 minutes pass. Locks on 锁定.
#pragma once

#include <array>
#include <vector>

#include "engine/Button.h"
#include "engine/Container.h"
#include "trade/CasinoCommon.h"
#include "engine/Task.h"

class JP;

class ZBLPD : public 赌场部件 {
public:
    ZBLPD();

    static constexpr int 奖品数 = 18;
    struct 奖品 {
        eng::Var 物品;   // the item object shown
        double 概率 = 0;
    };
    std::vector<奖品> 物品数组;
    int 转动花费 = 20;
    bool 彻底禁用 = false;

    eng::Task<> 抽取();
    bool 检测禁用();
    void 切换筹码(int n);  // the chip choice ×n
    void 锁定();

    // The offer a seed gives (the same seed, the same 18 prizes).
    static std::vector<奖品> 生成奖品(int64_t 种子);
    const std::vector<JP*>& 格子() const { return 格_; }
    eng::Button* 抽取按钮() const { return 抽取_; }
    bool 抽取中() const { return 抽取中_; }

protected:
    void _enter_tree() override;

private:
    std::vector<JP*> 格_;
    eng::Button* 抽取_ = nullptr;
    std::array<eng::Button*, 3> 筹码_{};
    bool 已开_ = false, 抽取中_ = false;
};

// The seed of a whole number: a negative one seeds by its two's-complement bits.
uint64_t 种子值(int64_t 种子);
