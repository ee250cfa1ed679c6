// The crafting window's craftable-only list checks every recipe of the chosen type,
// each row a search over the lent tools, the ground pile, the containers' contents
// and the bag (and the equipment for tools). This measures that check over every
// recipe of the catalogue, unlocked, with a full bag of 60 slots holding three
// filled containers and a ground pile of 30 items; it checks that some recipes pass.
#include <benchmark/benchmark.h>

#include "GameSetup.h"
#include "engine/Service.h"
#include "heroes/HeroTables.h"
#include "items/Crafting.h"
#include "items/ItemCatalogue.h"
#include "state/Global.h"
#include "state/Lord.h"

namespace {

eng::Var 造(int code) { return eng::Var(Item->创建物品(code, 60, eng::Dict{{"无随机能力", true}})); }

void 布置() {
    eng::Services::reset_all();
    app::安装游戏();
    Global->英雄数组.push_back(eng::Var(ClassHero->创建英雄(0)));
    Global->主数据["位置"] = eng::Array{3, 4, 0};
    // Every recipe unlocked, and materials some of them use.
    for (const auto& [code, def] : Item->物品)
        for (const auto& [key, recipe] : def.get("制造配方", eng::Dict{}).dict())
            Global->解锁配方(code.ii(), std::stoi(key.str()), false);
    const int mats[] = {物品代码::树枝, 物品代码::木板, 物品代码::铁片, 物品代码::碎石, 物品代码::布片,
                        物品代码::皮革片, 物品代码::小块生肉, 物品代码::净水, 物品代码::美工刀, 物品代码::打火机};
    Lord->背包.resize(60);
    for (size_t i = 0; i < 60; ++i) Lord->背包[i] = 造(mats[i % std::size(mats)]);
    for (size_t i : {5u, 25u, 45u}) {
        eng::Var pack = eng::Var(Item->创建物品(物品代码::皮袋, 60, eng::Dict{{"空置", true}}));
        eng::Array c = 物品对象(pack)->数据.get("储存内容", {}).arr();
        for (size_t k = 0; k < c.size(); ++k) c[k] = 造(mats[(i + k) % std::size(mats)]);
        Lord->背包[i] = pack;
    }
    eng::Array pile;
    for (size_t i = 0; i < 30; ++i) pile.push_back(造(mats[(i * 3) % std::size(mats)]));
    Global->放到地面(pile);
}

void BM_CraftableOnlyList(benchmark::State& st) {
    布置();
    const auto lists = 制造::建立清单();
    const auto& all = lists.at(类型代码::全部);
    const auto leader = 制造::制作者::当前领袖();
    const eng::Array lent;
    int passed = 0;
    for (auto _ : st) {
        passed = 0;
        for (const auto& r : all) passed += 制造::检测制造(制造::配方(r), leader, lent) ? 1 : 0;
        benchmark::DoNotOptimize(passed);
    }
    if (passed == 0 || passed == static_cast<int>(all.size())) st.SkipWithError("the check passed none or all");
    st.counters["recipes"] = static_cast<double>(all.size());
    st.counters["craftable"] = passed;
}
BENCHMARK(BM_CraftableOnlyList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
