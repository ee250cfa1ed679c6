// The hourly item pass and an item count over a busy late game: four heroes, a
// full bag of mixed catalogue items, and a hundred ground piles of ten items.
#include <benchmark/benchmark.h>

#include "engine/Random.h"
#include "engine/Service.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

void 布置世界() {
    eng::Services::reset_all();
    eng::Random::game().seed_with(1);
    for (int i = 0; i < 4; ++i) Global->英雄数组.push_back(Var(ClassHero->创建英雄(i == 0 ? 0 : 5)));
    const Array codes = Item->物品.keys();
    auto 物品 = [&](size_t k) { return Var(Item->创建物品(codes[k % codes.size()].ii(), 60)); };
    Lord->背包.resize(100);
    for (size_t i = 0; i < 100; ++i) Lord->背包[i] = 物品(i * 7);
    for (int p = 0; p < 100; ++p) {
        Var pile = Global->取地面堆(p % 48, p / 48, true);
        pile["时间"] = -1000000;  // no random losses, so every pass walks the same piles
        Array items;
        for (size_t i = 0; i < 10; ++i) items.push_back(物品(static_cast<size_t>(p) * 13 + i));
        pile["物品"] = items;
    }
}

void BM_HourlyItemPass(benchmark::State& state) {
    布置世界();
    for (auto _ : state) Global->物品运算(true);
}
BENCHMARK(BM_HourlyItemPass)->Unit(benchmark::kMillisecond);

void BM_ItemCountEverywhere(benchmark::State& state) {
    布置世界();
    Dict req{{"要求", Dict{{"要求_质量_高于", 50}}}, {"装备", true}, {"地面", true}, {"背包内容物", true}};
    for (auto _ : state) benchmark::DoNotOptimize(Global->取物品数量(req).数量);
}
BENCHMARK(BM_ItemCountEverywhere)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
