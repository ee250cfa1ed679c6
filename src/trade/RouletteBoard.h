// The roulette board LPD: 32 numbered red and black cells laid on a five-row path,
// with bet, reset and spin buttons and a spin cost. It has no rules of play: what
// exists is the layout, the spin button's test and the lock. Its cell is LPD_FK.
#pragma once

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Container.h"
#include "trade/CasinoCommon.h"
#include "engine/Label.h"

class LPD_FK : public eng::Control {
public:
    LPD_FK();
    eng::Var 数据 = eng::Dict{{"颜色", "红色"}, {"数字", "1"}};
    const std::string& 数字文字() const;
    bool 红() const { return 红_; }

protected:
    void _enter_tree() override;

private:
    eng::Label* 数字_;
    bool 红_ = true;
};

class LPD : public 赌场部件 {
public:
    LPD();
    static constexpr int 格数 = 32;
    static constexpr float 格宽 = 32;
    int 转动花费 = 5;
    bool 彻底禁用 = false;

    bool 检测禁用();
    void 锁定();
    const std::vector<LPD_FK*>& 格子() const { return 格_; }
    eng::Button* 按钮(const char* 名称) const;

    // Where number a + 1 lies on the board, in squares of 格宽.
    static eng::Vec2 格位(int a);

protected:
    void _enter_tree() override;

private:
    std::vector<LPD_FK*> 格_;
};
