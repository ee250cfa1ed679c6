// How long one derived hero record takes: a hero wearing 12 items, carrying
// statuses and 40 plug-ins of four kinds; the items are rows added to the game's
// catalogue (codes from 100000 up), so their views are the real item object's.
#include <benchmark/benchmark.h>

#include "GameSetup.h"
#include "engine/Service.h"
#include "heroes/Hero.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

void bind() {
    eng::Services::reset_all();
    app::安装游戏();
    auto def = [](int code, Dict attrs, Array words) {
        Item->物品.set(code, Dict{{"名称", "物品"}, {"属性", attrs}, {"词条", words}, {"价值", 500},
                                  {"技能", Array{Dict{{"编号", 技能号::强化帽子}, {"等级", 1}}}}});
    };
    for (int slot = 0; slot < 12; ++slot)
        def(100100 + slot,
            Dict{{属性代码::头部钝击抗性 + slot, 5}, {属性代码::累赘度, 3}, {属性代码::力量, 1}, {属性代码::生命上限, 10},
                 {属性代码::头部全属性抗性, 2}},
            slot == 4 ? Array{词条代码::近战武器, 词条代码::匕首} : Array{});
    for (int k = 0; k < 4; ++k) def(100200 + k, Dict{{属性代码::力量 + k, 1}, {属性代码::生命上限, 5}}, Array{});
}

英雄指针 make_hero() {
    auto h = ClassHero->创建英雄(0, {{"变异度加成", false}});
    Array slots = h->装备列表();
    for (int slot = 0; slot < 12; ++slot) {
        auto it = std::make_shared<背包_道具基类>();
        it->数据 = Dict{{"编号", 100100 + slot}, {"质量", 60}};
        slots[static_cast<size_t>(slot)] = Var(it);
    }
    Array plugs;
    for (int i = 0; i < 40; ++i) {
        auto it = std::make_shared<背包_道具基类>();
        it->数据 = Dict{{"编号", 100200 + i % 4}, {"质量", 60}};
        plugs.push_back(Var(it));
    }
    h->数据["生化插件"] = plugs;
    for (int id = 1; id <= 8; ++id) h->新增状态(id, 5, {{"层数", 3}});
    for (int id : {技能号::强化帽子, 技能号::盾牌的精髓, 技能号::背包客, 技能号::抗性, 技能号::蜂袭})
        h->数据["技能"][id] = 2;
    return h;
}

void BM_取数据(benchmark::State& state) {
    bind();
    auto h = make_hero();
    for (auto _ : state) {
        Var r = h->取数据(Dict{{"战斗", true}});
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_取数据)->Unit(benchmark::kMicrosecond);

// The floor under 取数据: one deep copy of a finished derived record (the cache).
void BM_派生记录深拷贝(benchmark::State& state) {
    bind();
    auto h = make_hero();
    Var r = h->取数据(Dict{{"战斗", true}});
    for (auto _ : state) {
        Var copy = r.duplicate(true);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_派生记录深拷贝)->Unit(benchmark::kMicrosecond);

// The same over the game's own catalogue: a rolled raider kit filled up to
// every slot with real equipment, 40 real plug-ins, statuses and skills.
英雄指针 make_kit_hero() {
    eng::Services::reset_all();
    app::安装游戏();
    auto h = ClassHero->创建英雄(英雄编号::荒野掠夺者小队长);
    Array slots = h->装备列表();
    const char* kit[] = {"皮革尖顶帽", "掠夺者面甲", "军靴", "掠夺者皮甲", "大环刀", "木盾",
                         "钳子", "电池", "苹果", "财运手环", "掠夺者皮裤", "角斗士护臂"};
    for (int slot = 0; slot < 12; ++slot)
        if (!slots[static_cast<size_t>(slot)].is_obj())
            slots[static_cast<size_t>(slot)] = Var(Item->创建物品(Item->物品编号(kit[slot]), 60));
    Array plugs;
    const char* chips[] = {"主板", "电线", "电池", "铁片"};
    for (int i = 0; i < 40; ++i) plugs.push_back(Var(Item->创建物品(Item->物品编号(chips[i % 4]), 60)));
    h->数据["生化插件"] = plugs;
    for (int id : {状态号::饱餐, 状态号::休息, 状态号::举盾, 状态号::流血}) h->新增状态(id, 5, {{"层数", 3}});
    for (int id : {技能号::强化帽子, 技能号::盾牌的精髓, 技能号::背包客, 技能号::抗性, 技能号::当头一棒})
        h->数据["技能"][id] = 2;
    return h;
}

// Nothing changed since the last call: the kept record.
void BM_取数据_游戏目录(benchmark::State& state) {
    auto h = make_kit_hero();
    const Var first = h->取数据(Dict{{"战斗", true}});
    for (auto _ : state) {
        Var r = h->取数据(Dict{{"战斗", true}});
        benchmark::DoNotOptimize(r);
    }
    if (!h->取数据(Dict{{"战斗", true}}).identical(first)) state.SkipWithError("the kept record changed");
}
BENCHMARK(BM_取数据_游戏目录)->Unit(benchmark::kMicrosecond);

// An attribute changes before every call: built from nothing each time.
void BM_取数据_游戏目录_重建(benchmark::State& state) {
    auto h = make_kit_hero();
    const int64_t base = h->数据.get("力量", 0).i();
    int64_t n = 0;
    for (auto _ : state) {
        h->数据["力量"] = base + (++n % 2);
        Var r = h->取数据(Dict{{"战斗", true}});
        benchmark::DoNotOptimize(r);
    }
    const Var a = h->取数据(Dict{{"战斗", true}});
    h->数据["力量"] = base + 10;
    if (h->取数据(Dict{{"战斗", true}}).get("力量").i() <= a.get("力量").i())
        state.SkipWithError("the rebuilt record missed the change");
}
BENCHMARK(BM_取数据_游戏目录_重建)->Unit(benchmark::kMicrosecond);

// The needs move before every call, as every game hour: the kept record brought up to date.
void BM_取数据_游戏目录_每小时(benchmark::State& state) {
    auto h = make_kit_hero();
    int64_t n = 0;
    for (auto _ : state) {
        h->数据["饮水"] = 50 + (++n % 7);
        Var r = h->取数据(Dict{{"战斗", true}});
        benchmark::DoNotOptimize(r);
    }
    h->数据["饮水"] = 33;
    if (h->取数据(Dict{{"战斗", true}}).get("饮水").i() != 33) state.SkipWithError("the record missed the needs");
}
BENCHMARK(BM_取数据_游戏目录_每小时)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
