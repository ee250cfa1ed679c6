// The item view is recomputed on every call and screens call it freely: a bag page
// redraw views 30 items, a hero's derived record views every worn item several
// times. These measure one view of a plain weapon, of a full container and of an
// item with effect words, and a 30-cell bag page.
#include <benchmark/benchmark.h>

#include "engine/Service.h"
#include "items/ItemCatalogue.h"

namespace {

void BM_WeaponView(benchmark::State& st) {
    eng::Services::reset_all();
    auto it = Item->创建物品(物品代码::制式军刀, 60, eng::Dict{{"无随机能力", true}});
    for (auto _ : st) benchmark::DoNotOptimize(it->取属性({}));
}
BENCHMARK(BM_WeaponView);

void BM_FullContainerView(benchmark::State& st) {
    eng::Services::reset_all();
    auto pack = Item->创建物品(物品代码::登山包, 60, eng::Dict{{"空置", true}});
    eng::Array c = pack->数据.get("储存内容", {}).arr();
    for (size_t i = 0; i < c.size(); ++i) c[i] = eng::Var(Item->创建物品(物品代码::面包, 50));
    for (auto _ : st) benchmark::DoNotOptimize(pack->取属性({}));
}
BENCHMARK(BM_FullContainerView);

void BM_EffectWordView(benchmark::State& st) {
    eng::Services::reset_all();
    auto it = Item->创建物品(物品代码::神王_血之屠戮, 80, eng::Dict{{"击杀数", 250}});
    for (auto _ : st) benchmark::DoNotOptimize(it->取属性({}));
}
BENCHMARK(BM_EffectWordView);

void BM_BagPage(benchmark::State& st) {
    eng::Services::reset_all();
    std::vector<物品指针> page;
    for (int i = 0; i < 30; ++i) page.push_back(Item->创建物品(i * 7 % 200, 50));
    for (auto _ : st)
        for (auto& it : page)
            if (it) benchmark::DoNotOptimize(it->取属性({}));
}
BENCHMARK(BM_BagPage);

}  // namespace

BENCHMARK_MAIN();
