/*
 * Turns an item's effect words into changes on its view, a table of attributes, abilities and
 * skills that the entry point at the end edits in place. That function reads the kill count once
 * from the item's record and walks a fixed table of word codes and functions, running those whose
 * code the view lists. The functions work on the same attribute table one after another, so a
 * later word sees what an earlier one wrote. Most changes are additions, so a view has to be built
 * afresh before the words run on it again.
 */
#include "items/ItemEffects.h"

#include <cmath>
#include <functional>

#include "engine/Random.h"
#include "items/ItemCatalogue.h"
#include "skills/BattleSkillTables.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 物品效果 {

// The root makes the first kills count most and the linear part keeps later ones worth something:
// 曲线(100, 1, 0.25) is 25 + 10 = 35. A negative x is clamped under the root alone, which keeps NaN
// out.
double 曲线(double x, double 基础增益, double 最小增益) { return 最小增益 * x + 基础增益 * std::sqrt(std::max(0.0, x)); }

namespace {

double 两位(double x) { return std::round(x * 100.0) / 100.0; }

// Puts an empty table in place when 属性 is absent or not a table. Callers edit the returned Dict
// without storing it back, so it has to refer to the table inside v.
Dict 属性表(Var& v) {
    if (!v.get("属性", {}).is_dict()) v["属性"] = Dict{};
    return v.get("属性", {}).dict();
}

// Adds to a number or to both ends of a range; absent counts as 0.
Var 加(const Var& x, int64_t n) {
    if (x.is_array()) {
        Array out;
        for (const Var& e : x.arr()) out.push_back(e.is_int() ? Var(e.i() + n) : Var(e.f() + static_cast<double>(n)));
        return out;
    }
    if (x.is_real()) return x.f() + static_cast<double>(n);
    return x.i() + n;
}

// Truncates toward zero, for both ends of a range too: 7 × 1.2 gives 8, and [3, 7] gives [3, 8].
Var 乘整(const Var& x, double k) {
    if (x.is_array()) {
        Array out;
        for (const Var& e : x.arr()) out.push_back(static_cast<int64_t>(e.f() * k));
        return out;
    }
    return static_cast<int64_t>(x.f() * k);
}

// The bounds are real numbers and the draw is truncated, so 1 to 4.99 yields 1, 2, 3 or 4. The
// weights add up to 103 for weapons and 159 for equipment, so they are not percentages.
struct 抽取行 {
    int 属性;
    int 权重;
    double 低, 高;
};
const 抽取行 武器表[] = {{属性代码::锋锐伤害, 40, 1, 4.99}, {属性代码::锋锐穿透, 15, 1, 3.99},
                         {属性代码::暴击率, 20, 1, 8.99},   {属性代码::锋锐伤害加深, 7, 1, 3.99},
                         {属性代码::钝击伤害, 7, 1, 4.99},  {属性代码::力量, 7, 1, 2.99},
                         {属性代码::敏捷, 7, 1, 2.99}};
const 抽取行 装备表[] = {{属性代码::生命上限, 40, 1, 4.99},     {属性代码::生命上限比例, 15, 1, 5.99},
                         {属性代码::躯干全属性抗性, 10, 1, 4.99}, {属性代码::躯干钝击抗性, 20, 1, 8.99},
                         {属性代码::躯干锋锐抗性, 20, 1, 8.99}, {属性代码::躯干毒素抗性, 20, 1, 8.99},
                         {属性代码::躯干温度抗性, 20, 1, 8.99}, {属性代码::体质, 7, 1, 4.99},
                         {属性代码::智慧, 7, 1, 4.99}};

void 赐吾真名(Var& v, double) {
    int 类 = v.get("类型", -1).ii(-1);
    const 抽取行* 表 = nullptr;
    size_t n = 0;
    if (类 == 类型代码::武器) { 表 = 武器表; n = std::size(武器表); }
    else if (类 == 类型代码::装备) { 表 = 装备表; n = std::size(装备表); }
    if (!表) return;
    // Seeding from the name gives equal names equal draws, and a renamed item gets new ones. The
    // count, the rows and the amounts come from this one generator, so reordering the calls
    // changes the attributes of existing items.
    eng::RandomGen rng(eng::string_hash(v.get("名称", "").s()));
    Array 行;
    for (size_t i = 0; i < n; ++i) 行.push_back(Dict{{"概率", 表[i].权重}, {"索引", static_cast<int64_t>(i)}});
    // Rounding up gives 2 to 6 draws; 1 comes out only if the generator returns exactly 1.0.
    int 次数 = static_cast<int>(std::ceil(rng.range_f(1.0, 6.0)));
    Dict 属 = 属性表(v);
    for (int d = 0; d < 次数; ++d) {
        Var pick = Lord->权重随机(行, &rng);
        const 抽取行& r = 表[static_cast<size_t>(pick.get("索引", 0).i())];
        int64_t add = static_cast<int64_t>(rng.range_f(r.低, r.高));
        // A row drawn twice, or one the item already has, adds up instead of replacing.
        属.set(r.属性, 属.has(r.属性) ? 加(属.get(r.属性, 0), add) : Var(add));
    }
}

void 浴血(Var& v, double k) {
    // At 100 kills the factor is 1 + 0.1 + 0.1 = 1.2.
    double e = 1.0 + 曲线(k, 0.01, 0.001);
    Dict 属 = 属性表(v);
    for (auto& [码, 值] : 属)
        if (码.ii(-1) != 属性代码::累赘度) 值 = 乘整(值, e);
    for (Var& a : v.get("能力", {}).arr()) {
        // At 100 kills a level 2 ability becomes 2 × 2.25 = 4.5, cut to 4, then capped at the
        // number of levels the ability has.
        int 级 = static_cast<int>(a.get("等级", 0).f() * (1.0 + 0.0125 * k));
        a["等级"] = std::min(级, Item->能力等级数(a.get("编号", -1).ii(-1)));
    }
}

void 恶铸(Var& v, double k) {
    Dict 属 = 属性表(v);
    if (!属.has(属性代码::累赘度)) return;
    double 累 = 属.get(属性代码::累赘度, 0).f();
    // Takes off one point per ten kills but leaves at least 1: at 100 kills, 12 becomes 2 and 8
    // becomes 1.
    属.set(属性代码::累赘度, std::max<int64_t>(1, static_cast<int64_t>(累 - static_cast<int64_t>(0.1 * k))));
}

void 毁灭(Var& v, double k) {
    Dict 属 = 属性表(v);
    // An item without a critical rate gains none from this word.
    if (!属.has(属性代码::暴击率)) return;
    属.set(属性代码::暴击率, 加(属.get(属性代码::暴击率, 0), static_cast<int64_t>(曲线(k, 1, 0.25))));
}

void 猩红帐幕(Var& v, double k) {
    // At 100 kills h is 5 + 10 = 15: life rises by 15, while agility is set to 2 and strength to
    // 1, replacing earlier values.
    int64_t h = static_cast<int64_t>(0.05 * k + std::sqrt(k));
    Dict 属 = 属性表(v);
    属.set(属性代码::生命上限, 加(属.get(属性代码::生命上限, 0), h));
    属.set(属性代码::敏捷, h / 7);
    属.set(属性代码::力量, h / 14);
}

void 金欲(Var& v, double) {
    // Depends on the current funds, not on kills, so the view changes as money does. 10000 funds
    // give m = 100 and a ratio of 0.01 + 1 = 1.01. Debt counts as 0, which the root below needs.
    double m = std::floor(Global->主数据.get("资金", 0).f() / 100.0);
    if (m < 0) m = 0;
    Dict 属 = 属性表(v);
    double 比 = 两位(0.0001 * m + 0.1 * std::sqrt(m));
    for (int c : {属性代码::力量比例, 属性代码::敏捷比例, 属性代码::智慧比例, 属性代码::体质比例, 属性代码::幸运比例})
        属.set(c, 比);
    属.set(属性代码::经验值获取, 两位(0.00005 * m + 0.002 * std::sqrt(m)));
}

void 血肉磨刀石(Var& v, double k) {
    // One point per 20 kills, reaching the cap of 10 at 200.
    int64_t b = std::min<int64_t>(10, static_cast<int64_t>(0.05 * k));
    Dict 属 = 属性表(v);
    属.set(属性代码::锋锐伤害, 加(属.get(属性代码::锋锐伤害, 0), b));
}

void 业障(Var& v, double k) {
    Dict 属 = 属性表(v);
    属.set(属性代码::累赘度, 加(属.get(属性代码::累赘度, 0), std::min<int64_t>(15, static_cast<int64_t>(0.05 * k))));
}

void 山巍(Var& v, double) {
    Dict 属 = 属性表(v);
    int64_t n = std::min<int64_t>(15, v.get("山巍发动", 0).i());
    属.set(属性代码::生命上限, 加(属.get(属性代码::生命上限, 0), n));
}

void 思维涌动(Var& v, double) {
    // The seed is fixed when the item is made and rerolled by the daily pass; an old
    // record without one falls back to its code, so the view never flickers.
    uint64_t 种子 = static_cast<uint64_t>(v.get("变化种子", v.get("编号", 0)).i());
    eng::RandomGen rng(种子);
    std::vector<std::pair<int, int>> 抽中;  // code, times, in the order first drawn
    int 接受 = 0;
    // Draws until three are accepted; a skill already drawn up to its highest level is refused and
    // costs just an attempt. Accepted draws 5, 9, 5 give skill 5 at level 2 and skill 9 at level
    // 1. The limit of 1000 ends the loop when too few codes can be accepted.
    for (int 尝试 = 0; 接受 < 3 && 尝试 < 1000; ++尝试) {
        int c = static_cast<int>(rng.range(0, 64));
        int 已有 = 0;
        for (auto& [code, n] : 抽中) if (code == c) 已有 = n;
        if (已有 + 1 > ClassBattleSkill->最大等级(c)) continue;
        bool 找到 = false;
        for (auto& [code, n] : 抽中) if (code == c) { ++n; 找到 = true; }
        if (!找到) 抽中.emplace_back(c, 1);
        ++接受;
    }
    Array 技 = v.get("技能", {}).is_array() ? v.get("技能", {}).arr() : Array{};
    for (auto& [c, n] : 抽中) 技.push_back(Dict{{"编号", c}, {"等级", n}});
    v["技能"] = 技;
}

struct 效果 {
    int 词条;
    void (*做)(Var&, double);
};
// The order matters. 赐吾真名 comes first so that 浴血 scales its draws and 毁灭 can find a critical rate
// it added; 恶铸 applies its floor before 业障 adds weight again.
const 效果 效果表[] = {
    {词条代码::赐吾真名, 赐吾真名}, {词条代码::浴血, 浴血},   {词条代码::恶铸, 恶铸},
    {词条代码::毁灭, 毁灭},         {词条代码::猩红帐幕, 猩红帐幕}, {词条代码::金欲, 金欲},
    {词条代码::血肉磨刀石, 血肉磨刀石}, {词条代码::业障, 业障}, {词条代码::山巍, 山巍},
    {词条代码::思维涌动, 思维涌动},
};

}  // namespace

void 应用词条效果(Var& 视图, const Var& 数据) {
    if (!视图.has("词条")) return;
    Array 词 = 视图.get("词条", {}).arr();
    // A negative count becomes 0, as the square root in 猩红帐幕 has no guard of its own.
    double k = static_cast<double>(std::max<int64_t>(0, 数据.get("击杀数", 0).i()));
    // Walking the table rather than the item's list fixes the order and runs a word once even if
    // the item lists it twice.
    for (const 效果& e : 效果表)
        if (词.has(e.词条)) e.做(视图, k);
}

}  // namespace 物品效果
