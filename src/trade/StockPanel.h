// The stock-market panel GPJ: one exchange inside the dialogue window. It shows the
// exchange's title and tax, the player's holdings, and one company at a time with its
// picture, name, description, newest price, change over the 31 days kept, shares held
// and on sale and a chart of the prices. The player steps through the companies and
// buys or sells through the number picker; both pay the tax. Prices come from the
// hub's daily move; the panel changes only the shares and the money. It joins the
// dialogue window's 可操作 widgets and locks for good on 锁定.
#pragma once

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/Scroll.h"
#include "engine/Task.h"
#include "trade/CasinoCommon.h"

class ItemPos;

class GPJ : public 赌场部件 {
public:
    GPJ();

    eng::Var 内容;           // {市场名称, 股票序列, 交易税}
    void 设置输入(const eng::Var& 输入) override { 内容 = 输入.get("内容", {}); }
    int 当前股票 = 0;
    bool 禁用 = false;

    void 刷新界面(const std::string& 编号);
    void 切换股票(int 步);
    void 刷新();
    eng::Task<> 购买股票();
    eng::Task<> 出售股票();
    void 锁定();

    // The chart as drawn: point a at (10·a, 175 − 150 × price / highest).
    struct 柱 {
        float x0, x1, y0, y1;
        bool 涨;
    };
    const std::vector<eng::Vec2>& 折线() const { return 折线_; }
    const std::vector<柱>& 柱们() const { return 柱_; }
    std::string 文字(const char* 标签) const;  // the text of a named label ("" when hidden)
    std::string 当前编号() const;

    static constexpr eng::Color 涨色{97 / 255.f, 166 / 255.f, 147 / 255.f, 1};
    static constexpr eng::Color 跌色{221 / 255.f, 75 / 255.f, 75 / 255.f, 1};

protected:
    void _enter_tree() override;

private:
    double 税() const { return 内容.get("交易税", 0).f(); }
    void 画图(eng::Renderer& r) const;

    std::vector<std::string> 序列_;
    std::vector<eng::Vec2> 折线_;
    std::vector<柱> 柱_;
    bool 已开_ = false;
    eng::Label *标题_, *税_, *名称_, *股价_, *上涨_, *下跌_, *持股_, *价值_, *散股_, *总资产_, *最低价_, *最高价_, *介绍_;
    eng::Scroll* 介绍框_;
    ItemPos* 图片_;
    eng::Control* 图表_;
    eng::Button *上一个_, *下一个_, *购买_, *出售_;
};

// The tax as the panel shows it: 0.05 → "5", 0.025 → "2.5".
std::string 税率文字(double 交易税);
