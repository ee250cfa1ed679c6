// How long one derived hero record takes: a hero wearing 12 items, carrying
// statuses and 40 plug-ins of four kinds, over a stand-in catalogue whose views
// copy their definition as the real one does.
#include <benchmark/benchmark.h>

#include <map>

#include "engine/Service.h"
#include "heroes/Hero.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroLinks.h"
#include "heroes/HeroTables.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

class 物品 : public eng::Object {
public:
    Var 数据 = Dict{};
};

std::map<int, Var> g_defs;
std::map<std::string, int> g_words;

void bind() {
    eng::Services::reset_all();
    int n = 0;
    for (const char* w : {"近战武器", "远程武器", "盾牌", "匕首", "背包_袋子", "拳套"}) g_words[w] = ++n;
    auto def = [](int code, Dict attrs, Array words) {
        g_defs[code] = Dict{{"编号", code}, {"名称", "物品"}, {"属性", attrs}, {"词条", words}, {"价值", 500},
                            {"技能", Array{Dict{{"编号", 技能号::强化帽子}, {"等级", 1}}}}};
    };
    for (int slot = 0; slot < 12; ++slot)
        def(100 + slot, Dict{{37 + slot, 5}, {0, 3}, {1, 1}, {11, 10}, {53, 2}}, slot == 4 ? Array{1, 4} : Array{});
    for (int k = 0; k < 4; ++k) def(200 + k, Dict{{1 + k, 1}, {11, 5}}, Array{});

    HeroLinks& L = 英雄连接();
    L.取属性 = [](const eng::ObjPtr& o, const Dict&) {
        auto it = std::static_pointer_cast<物品>(o);
        Var view = g_defs[it->数据.get("编号").ii()].duplicate(true);
        for (const auto& [k, v] : it->数据.dict()) view[k] = v;
        return view;
    };
    L.物品数据 = [](const eng::ObjPtr& o) { return std::static_pointer_cast<物品>(o)->数据; };
    static const char* names[] = {"累赘度", "力量", "体质", "智慧", "敏捷", "幸运"};
    L.属性名称 = [](int code) -> std::string {
        if (code >= 0 && code < 6) return names[code];
        if (code == 11) return "生命上限";
        static const char* parts[] = {"头部", "躯干", "手臂", "腿脚"};
        static const char* kinds[] = {"钝击", "锋锐", "毒素", "温度"};
        if (code >= 37 && code < 53) return std::string(parts[(code - 37) / 4]) + kinds[(code - 37) % 4] + "抗性";
        if (code >= 53 && code < 57) return std::string(parts[code - 53]) + "全属性抗性";
        return {};
    };
    L.词条代码 = [](const std::string& s) { return g_words.count(s) ? g_words[s] : -1; };
    L.状态行 = [](int id) -> Var {
        if (id > 40) return nullptr;
        return Dict{{"名称", "状态"}, {"类型", id % 3}, {"属性", Dict{{1, 1}, {2, -1}}}, {"属性叠加", true},
                    {"可叠加上限", 10}};
    };
    L.技能等级数 = [](int) { return 3; };
    连接::清除缓存();
}

英雄指针 make_hero() {
    auto h = ClassHero->创建英雄(0, {{"变异度加成", false}});
    Array slots = h->装备列表();
    for (int slot = 0; slot < 12; ++slot) {
        auto it = std::make_shared<物品>();
        it->数据 = Dict{{"编号", 100 + slot}, {"质量", 60}};
        slots[static_cast<size_t>(slot)] = Var(it);
    }
    Array plugs;
    for (int i = 0; i < 40; ++i) {
        auto it = std::make_shared<物品>();
        it->数据 = Dict{{"编号", 200 + i % 4}, {"质量", 60}};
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
void BM_取数据_游戏目录(benchmark::State& state) {
    eng::Services::reset_all();
    英雄连接() = HeroLinks{};
    绑定英雄连接(英雄连接());
    连接::清除缓存();
    auto h = ClassHero->创建英雄(英雄编号::荒野掠夺者小队长);
    Array slots = h->装备列表();
    const char* kit[] = {"皮革尖顶帽", "掠夺者面甲", "军靴", "掠夺者皮甲", "大环刀", "木盾",
                         "钳子", "电池", "苹果", "财运手环", "掠夺者皮裤", "角斗士护臂"};
    for (int slot = 0; slot < 12; ++slot)
        if (!slots[static_cast<size_t>(slot)].is_obj())
            slots[static_cast<size_t>(slot)] = Var(连接::创建物品(连接::物品代码(kit[slot]), 60));
    Array plugs;
    const char* chips[] = {"主板", "电线", "电池", "铁片"};
    for (int i = 0; i < 40; ++i) plugs.push_back(Var(连接::创建物品(连接::物品代码(chips[i % 4]), 60)));
    h->数据["生化插件"] = plugs;
    for (int id : {状态号::饱餐, 状态号::休息, 状态号::举盾, 状态号::流血}) h->新增状态(id, 5, {{"层数", 3}});
    for (int id : {技能号::强化帽子, 技能号::盾牌的精髓, 技能号::背包客, 技能号::抗性, 技能号::当头一棒})
        h->数据["技能"][id] = 2;
    for (auto _ : state) {
        Var r = h->取数据(Dict{{"战斗", true}});
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_取数据_游戏目录)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
