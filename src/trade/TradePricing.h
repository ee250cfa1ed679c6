// Trade prices: one computation prices every slot of the trade area, the trader's
// goods and the bag, and sums what each side has put into the trade area. A price
// starts from the item's value, moves with the trader's market drift and his own
// changes, then takes the side factor of the two trade skills, the hero's trade
// skills and a coupon lying in the trade area. It only reads; the trade window runs
// it once per redraw and uses the one result for the totals and every overlay.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Var.h"
#include "trade/TradeTables.h"

class 交易服务;

// The trading hero's levels of the skills that act in a trade, read once.
struct 交易技能 {
    int 大单 = 0, 幸运折扣 = 0, 沃尔玛之狼 = 0, 人生之路 = 0, 大奸商 = 0, 金光闪闪 = 0, 苛刻 = 0, 军火商 = 0,
        农业大亨 = 0, 大宗商品交易 = 0;
    // From a hero's effective levels {skill id: level}.
    static 交易技能 从等级(const eng::Dict& 技能等级);
};

namespace 交易数值 {
inline constexpr double 交易等级影响 = 0.02;
inline constexpr double 买入影响 = 0.35;
inline constexpr double 卖出影响 = -0.35;
}  // namespace 交易数值

struct 价值数据 {
    int64_t 我方价值 = 0, 对方价值 = 0, 总价值 = 0;
    double 我方价格修正 = 1.0, 对方价格修正 = 1.0;
    int 我方商品数 = 0, 对方商品数 = 0, 我方空余数 = 0;
    std::vector<double> 交易区物品价值数组, 对方物品价值数组, 背包物品价值数组;
    // The view each price was taken from (null for an empty slot), for the cells to draw.
    std::vector<eng::Var> 交易区视图, 对方视图, 背包视图;
};

struct 定价输入 {
    const 交易服务& 服务;
    const 交易者行& 交易者;
    int 我方贸易 = 0;          // the hero's 贸易 level
    交易技能 技能;
    eng::Array 交易区, 对方商品, 背包;

    int 取技能差值() const { return 我方贸易 - 交易者.交易技能; }
};

价值数据 计算交易数据(const 定价输入& 输入);

// Whether an item in a slot is still the trader's good.
bool 是商品(const eng::Var& 物品);
