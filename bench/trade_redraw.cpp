// One full redraw of the trade window: a trader with 40 goods (the 戈麦斯 of 盐湖城 at
// its starting prosperity), a bag of 54 slots full of items, every third one a
// container holding items, and one good and one own item in the trade area; the
// prices of all three lists, the cells, the views and the totals. The check: every
// slot was priced and drawn.
#include <benchmark/benchmark.h>

#include "LivingWorld.h"
#include "trade/Trade.h"
#include "trade/TradeWindow.h"

namespace {

struct 交易场景 {
    基准::活着的世界 world{基准::世界设定{.队友 = {}, .杂物格 = 0, .背包格 = 54}};
    JYJM* w = nullptr;
    eng::Task<eng::Var> opened;

    交易场景() : opened(open()) {
        world.tree.step(0.02);
        w = world.hub->浮动节点->find_as<JYJM>("交易界面");
        if (!w) return;
        w->切换视图(JYJM::视图::查看价格变动);
        eng::Array area = w->交易区(), goods = w->商品();
        area[0] = goods[0];
        goods[0] = eng::Var();
        area[1] = Lord->背包[1];
        Lord->背包[1] = eng::Var();
    }
    eng::Task<eng::Var> open() {
        eng::Random::game().seed_with(3);
        Trade->刷新可购买商品("15", 0, 10);
        const int bag[] = {物品代码::登山包, 物品代码::绳索, 物品代码::铁锭};
        for (size_t i = 0; i < Lord->背包.size(); ++i) {
            auto it = Item->创建物品(bag[i % 3], 60, eng::Dict{{"无随机能力", true}});
            if (i % 3 == 0) {
                eng::Array inside = it->数据.get("储存内容", {}).arr();
                for (size_t k = 0; k < inside.size(); ++k) inside[k] = eng::Var(Item->创建物品(物品代码::绷带, 50));
            }
            Lord->背包[i] = eng::Var(it);
        }
        return world.hub->呼出交易窗口(eng::Dict{{"角色", "15"}, {"类型", true}});
    }
    bool 画好了() const {
        if (!w) return false;
        const 价值数据& R = w->上次价值();
        if (R.对方物品价值数组.size() != 40 || R.背包物品价值数组.size() != 54 || R.交易区视图[0].is_null()) return false;
        for (size_t i = 1; i < 40; ++i)
            if (R.对方物品价值数组[i] < 1) return false;
        for (size_t i = 2; i < 54; ++i)
            if (R.背包物品价值数组[i] < 1) return false;
        return w->对方格子()[5]->有物品显示() && w->我方格子()[3]->取浮动节点可视();
    }
};

void BM_交易窗口重绘(benchmark::State& state) {
    交易场景 s;
    if (!s.w) {
        state.SkipWithError("the trade window did not open");
        return;
    }
    for (auto _ : state) {
        s.w->刷新所有商品();
        benchmark::ClobberMemory();
    }
    if (!s.画好了()) state.SkipWithError("a slot was left unpriced or undrawn");
}
BENCHMARK(BM_交易窗口重绘)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
