/*
 * Turns item values into trade prices and totals for one trader and one hero. 计算交易数据 first settles
 * the coupon factor and the skill difference, then walks the trade area, the trader's goods and
 * the bag with the same steps: take the item, choose its side, read its view, price it. Prices and
 * views are pushed once per slot, so entry i of a result belongs to slot i of its list. The trade
 * area alone feeds the two sums and the goods counts.
 */
#include "trade/TradePricing.h"

#include <algorithm>
#include <cmath>

#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "skills/SkillIds.h"
#include "trade/Trade.h"

using eng::Array;
using eng::Dict;
using eng::Var;

交易技能 交易技能::从等级(const Dict& 等级) {
    auto L = [&](int id) { return 等级.get(id, 0).ii(); };
    交易技能 s;
    s.大单 = L(技能号::大单);
    s.幸运折扣 = L(技能号::幸运折扣);
    s.沃尔玛之狼 = L(技能号::沃尔玛之狼);
    s.人生之路 = L(技能号::人生之路);
    s.大奸商 = L(技能号::大奸商);
    s.金光闪闪 = L(技能号::金光闪闪);
    s.苛刻 = L(技能号::苛刻);
    s.军火商 = L(技能号::军火商);
    s.农业大亨 = L(技能号::农业大亨);
    s.大宗商品交易 = L(技能号::大宗商品交易);
    return s;
}

bool 是商品(const Var& 物品) {
    auto it = 物品对象(物品);
    return it && it->数据.get("商品", false).truthy();
}

namespace {

bool 带词(const Array& 词条, int w) {
    for (const Var& c : 词条)
        if (c.is_number() && c.i() == w) return true;
    return false;
}

struct 定价 {
    const 定价输入& in;
    int 市场;
    double 对方修正 = 1.0;
    double 我方修正 = 1.0;
    int64_t 差值;

    // The price of one item, from its view; `商品` picks the side.
    double 价格(const 物品指针& it, const Var& view, bool 商品) const {
        const Array 词 = view.get("词条", {}).arr();
        // Stored contents leave the container's own value here and come back below, each with its
        // own drift. With a value of 100, contents of 30 and drifts of 0.1 and 0, the sum is 77 +
        // 30 = 107.
        const double b = static_cast<double>(view.get("价值", 0).i() - view.get("储存内容价值", 0).i());
        const double d = in.服务.漂移(市场, it->编号(), 词);
        int64_t p = static_cast<int64_t>(b + b * d);
        for (const Var& c : view.get("储存内容", {}).arr()) {
            auto ci = 物品对象(c);
            if (!ci) continue;
            Var cv = ci->取属性();
            const double v = static_cast<double>(cv.get("价值", 0).i());
            p += static_cast<int64_t>(v + v * in.服务.漂移(市场, ci->编号(), cv.get("词条", {}).arr()));
        }
        double pr = static_cast<double>(p);
        const 交易者行& t = in.交易者;
        for (const 价格变动项& e : t.词条变动)
            if (带词(词, e.代码)) pr *= 1 + (商品 ? e.购买 : e.出售);
        for (const 价格变动项& e : t.编号变动)
            if (e.代码 == it->编号()) pr *= 1 + (商品 ? e.购买 : e.出售);

        const 交易技能& L = in.技能;
        const bool 武器 = 带词(词, 词条代码::近战武器) || 带词(词, 词条代码::远程武器);
        const bool 农产 = 带词(词, 词条代码::水果) || 带词(词, 词条代码::蔬菜);
        const double 侧 = 商品 ? -1 : 1;
        double o = 0;
        // Tested after the trader's changes: an item at 900 with a +20% change stands at 1080 and
        // qualifies.
        if (pr >= 1000) o += 侧 * 0.025 * L.金光闪闪;
        if (商品 && L.苛刻 > 0 && t.市场 == in.服务.表().游商市场()) o -= 0.025 * L.苛刻;
        if (L.军火商 > 0 && 武器) o += 侧 * 0.025;
        if (L.农业大亨 > 0 && 农产) o += 侧 * 0.025;

        const double 级 = static_cast<double>(差值) * 交易数值::交易等级影响;
        // With a skill difference of 5, 级 is 0.1: before other skills and coupons, buying costs 1
        // - 0.1 + 0.35 = 1.25 times pr and selling brings 1 + 0.1 - 0.35 = 0.75 times.
        const double price = 商品 ? pr * (1 - 级 + 交易数值::买入影响 + o) * 对方修正
                                  : pr * (1 + 级 + 交易数值::卖出影响 + o) * 我方修正;
        return std::max(1.0, price);
    }

    Var 视图(const 物品指针& it, bool 商品) const {
        if (!商品 && in.技能.大奸商 > 0) return it->取属性(Dict{{"大奸商", true}});
        return it->取属性();
    }
};

}  // namespace

价值数据 计算交易数据(const 定价输入& in) {
    价值数据 r;
    定价 k{in, in.交易者.市场};
    k.差值 = in.取技能差值();
    // Coupons first: one in the trade area lowers every good of this computation.
    for (const Var& v : in.交易区) {
        auto it = 物品对象(v);
        if (it) r.对方价格修正 -= in.服务.表().优惠券减免(it->编号());
    }
    k.对方修正 = r.对方价格修正;
    k.我方修正 = r.我方价格修正;

    double 我方 = 0, 对方 = 0;
    auto 列 = [&](const Array& list, std::vector<double>& prices, std::vector<Var>& views, bool 交易区) {
        prices.reserve(list.size());
        views.reserve(list.size());
        for (const Var& v : list) {
            auto it = 物品对象(v);
            if (!it) {
                // An empty slot still gets an entry, or later prices would shift to the wrong
                // cell.
                prices.push_back(0);
                views.push_back(Var());
                continue;
            }
            const bool 商品 = it->数据.get("商品", false).truthy();
            Var view = k.视图(it, 商品);
            const double p = k.价格(it, view, 商品);
            prices.push_back(p);
            views.push_back(view);
            if (!交易区) continue;
            if (商品) {
                ++r.对方商品数;
                对方 += p;
            } else {
                ++r.我方商品数;
                我方 += p;
            }
        }
    };
    列(in.交易区, r.交易区物品价值数组, r.交易区视图, true);
    列(in.对方商品, r.对方物品价值数组, r.对方视图, false);
    列(in.背包, r.背包物品价值数组, r.背包视图, false);
    for (const Var& v : in.背包)
        if (!物品对象(v)) ++r.我方空余数;

    // Lowers the sum and leaves the per-slot prices as they are. At level 2, three goods worth
    // 1000 together count as 900.
    if (r.对方商品数 > 2) 对方 *= 1 - 0.05 * in.技能.大宗商品交易;
    r.我方价值 = std::max<int64_t>(static_cast<int64_t>(我方), 0);
    r.对方价值 = std::max<int64_t>(static_cast<int64_t>(对方), 0);
    r.总价值 = r.我方价值 + r.对方价值;
    return r;
}
