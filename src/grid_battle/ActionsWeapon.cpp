// The weapon strikes on one target: each row rolls the weapon's damage with its
// ratios and changes the attack record; the common part strikes once, wears the
// weapon and sets the cooldown. An empty slot does nothing and costs nothing.
#include <cmath>

#include "grid_battle/ActionResolve.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroIds.h"
#include "items/ItemCodes.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 网格 {

namespace {

bool 棍棒(const 行动过程& p) {
    auto w = p.武器();
    return w && w->取词条(词条代码::棍棒);
}

// Without a weapon the level reads as 0, so a row that scales a chance by it keeps its base: 15 +
// 5 * 3 gives 30 at level 3 and plain 15 at level 0.
double 流血能力(const 行动过程& p) {
    auto w = p.武器();
    return w ? w->取物品能力级别(能力代码::流血) : 0;
}

// A club strike counts towards the pursuit with 穷追猛打.
void 追击计数(行动过程& p) {
    // 暴击判定 reads a count under this same key, turns it into critical chance and multiplier, and
    // sets it back to 0 on a critical. The rows call this before the strike starts, so the count
    // is raised first.
    if (棍棒(p) && p.L(技能号::穷追猛打) > 0) 加值(p.英雄->战斗数据, "穷追猛打", 1);
}

// One action of the weapon: its id, the step that fills the attack record, and the look and
// cooldown that 武器攻击 applies. A row that gives no look or cooldown keeps the defaults below.
struct 武器行 {
    int 编号;
    void (*准备)(行动过程&);
    const char* 动画 = "17";
    std::vector<const char*> 音效 = {"bgm/body_hit_finisher_27"};
    int 冷却 = 0;
    bool 等待 = false;  // the request waits for the attack
};

// Built on the first call and kept for the whole run, so the pointers that 行 hands out stay valid.
// The lambdas capture nothing, which lets them be stored as plain function pointers.
const std::vector<武器行>& 武器表() {
    static const std::vector<武器行> rows = {
        {行动号::攻击,
         +[](行动过程& p) {
             p.武器伤害();
             if (棍棒(p)) p.英雄->战斗数据["伸缩自如"] = true;
             追击计数(p);
         }},
        {行动号::轻刺,
         +[](行动过程& p) {
             p.武器伤害();
             p.加状态(21, 2, 15 + 5 * 流血能力(p));
         },
         "17", {"bgm/punch_long_whoosh_21"}},
        {行动号::突刺,
         +[](行动过程& p) {
             p.武器伤害(Dict{{"锋锐穿透比例", 2}});
             p.加命中(15);
         }},
        {行动号::轻斩,
         +[](行动过程& p) {
             p.武器伤害();
             p.加命中(5);
         },
         "15", {"bgm/blade_hit_07"}},
        {行动号::重斩, +[](行动过程& p) { p.武器伤害(Dict{{"伤害比例", 1.35}}); }, "18",
         {"bgm/body_hit_large_76", "bgm/blade_hit_07"}},
        {行动号::劈碎,
         +[](行动过程& p) {
             p.武器伤害();
             p.加状态(21, 2, 200 + 9 * 流血能力(p));
         },
         "15", {"bgm/bone_breaking_53", "bgm/blade_hit_07"}},
        {行动号::斩杀,
         +[](行动过程& p) {
             // Each negative state adds 0.1 and each layer of state 21 adds 0.2, counted on the
             // striker and not on the target: 3 negative states and 2 layers give 1 + 0.3 + 0.4 =
             // 1.7.
             const double neg = p.英雄->取状态数量().get("负面", 0).f();
             p.武器伤害(Dict{{"伤害比例", 1 + 0.1 * neg + 0.2 * p.英雄->取状态层数(21)}});
         },
         "15", {"bgm/bone_breaking_03", "bgm/blade_hit_07"}},
        {行动号::挥舞, +[](行动过程& p) { p.武器伤害(Dict{{"伤害比例", 0.5}}); }, "28", {"bgm/body_hit_small_20"}},
        {行动号::劈砍, +[](行动过程& p) { p.武器伤害(Dict{{"钝击伤害比例", 1.5}, {"锋锐伤害比例", 1.5}}); }, "15",
         {"bgm/blade_hit_08"}},
        {行动号::重捶,
         +[](行动过程& p) {
             p.武器伤害(Dict{{"钝击伤害比例", 1.25}});
             // A weapon without blunt damage stops here, so no blunt or true damage entry is
             // created for it.
             if (!p.伤害().has("钝击伤害")) return;
             const double blunt = 取值(p.伤害(), "钝击伤害");
             // A random share of the blunt damage turns into true damage and the sum stays the
             // same: 12 blunt with 5 moved leaves 7 blunt and adds 5 true.
             const int moved = static_cast<int>(eng::Random::game().range(0, 整(blunt)));
             p.伤害()["钝击伤害"] = blunt - moved;
             加值(p.伤害(), "真实伤害", moved);
         },
         "36"},
        {行动号::喷火,
         +[](行动过程& p) {
             p.武器伤害();
             p.加状态(26, 2, 50);
         },
         "10", {"bgm/fire_punch_02"}},
        {行动号::破甲斩,
         +[](行动过程& p) {
             p.武器伤害();
             加值(p.伤害(), "锋锐穿透", 20 * p.L(技能号::破甲斩) + 5);
         },
         "17", {"bgm/body_hit_finisher_27"}, 2},
        {行动号::缴械斩,
         +[](行动过程& p) {
             p.武器伤害();
             const int L = p.L(技能号::缴械斩);
             p.加状态(状态号::缴械, 2, 20 + 10 * L + p.属性("敏捷"));
             // Level 1 gives -15, level 2 gives 0 and level 3 gives +15. 攻击准备 later adds the
             // weapon's precision to this value instead of replacing it.
             p.攻击数据["卡牌"]["命中率修正"] = -30 + 15 * L;
         },
         "17", {"bgm/body_hit_finisher_27"}, 2},
        {行动号::蜂袭,
         +[](行动过程& p) {
             p.武器伤害(Dict{{"伤害比例", 0.2 + 0.15 * p.L(技能号::蜂袭)}});
             // This replaces the single entry set by 武器攻击. The attack walks the list entry by
             // entry, so the same target is rolled for three times, at level 2 with 0.2 + 0.3 =
             // 0.5 of the damage each.
             p.目标列表 = {p.目标(), p.目标(), p.目标()};
         },
         "17", {"bgm/body_hit_finisher_27"}, 3},
        {行动号::恩赐解脱,
         +[](行动过程& p) {
             // The layers are counted before the strike, so bleeding caused by this blow does not
             // raise its own ratio. Level 2 against 5 layers gives 1 + 0.2 * 5 = 2.
             const double bleed = p.目标()->单位->取状态层数(状态号::流血);
             p.武器伤害(Dict{{"伤害比例", 1 + (0.1 + 0.05 * p.L(技能号::恩赐解脱)) * bleed}});
         },
         "17", {"bgm/body_hit_finisher_27"}, 3, true},
        {行动号::当头一棒,
         +[](行动过程& p) {
             p.武器伤害(Dict{{"伤害比例", 1 + 0.15 * p.L(技能号::穷追猛打)}});
             // 暴击判定 looks for this mark on a critical and then adds a stun with chance 100.
             p.攻击数据["当头一棒"] = true;
             p.额外()["命中部位"] = "头部";
             追击计数(p);
             p.英雄->战斗数据["伸缩自如"] = true;
         },
         "17", {"bgm/body_hit_finisher_27"}, 2},
        {行动号::处决,
         +[](行动过程& p) {
             // Action points above 2 are turned into damage, so they must be read before the reset
             // below: 5 points at level 1 give 1.2 to the power 3, about 1.73. With 2 or fewer the
             // ratio stays 1.
             const double n = p.英雄->战斗数据.get("行动力", 0).f() - 2;
             const double ratio = n > 0 ? std::pow(1.15 + 0.05 * p.L(技能号::处决), n) : 1.0;
             p.武器伤害(Dict{{"伤害比例", ratio}});
             p.英雄->战斗数据["行动力"] = 2;
             const Var tv = p.目标()->视图();
             // The comparison is strict: with a maximum of 100, a target at 29 is struck
             // critically for certain and one at 30 is not.
             if (p.目标()->单位->战斗数据.get("生命", 0).f() < 0.3 * 数(tv, "生命上限")) p.攻击数据["必定暴击"] = true;
         },
         "17", {"bgm/body_hit_finisher_27"}, 3},
        {行动号::重锤,
         +[](行动过程& p) {
             const int L = p.L(技能号::重锤);
             p.武器伤害(Dict{{"钝击伤害比例", 1.35 + 0.1 * L}});
             加值(p.伤害(), "钝击伤害", 2 + L);
             p.加命中(-35);
             if (L > 0 && 随机(0, 100) > 6 * L + p.属性("力量")) {
                 if (击退(p, p.目标()).撞击障碍) p.加状态(状态号::晕眩, 2, 100);
             }
         }},
    };
    return rows;
}

// Null for an id without a row; 武器攻击 then ends without striking.
const 武器行* 行(int id) {
    for (const 武器行& r : 武器表())
        if (r.编号 == id) return &r;
    return nullptr;
}

eng::Task<> 武器攻击(行动过程& p) {
    // Only the plain attack has a bare-handed form. It returns before the shared steps, so no
    // weapon is worn down.
    if (p.编号 == 行动号::攻击 && p.装备编号() < 0) {
        co_await 徒手攻击(p);
        co_return;
    }
    const 武器行* row = 行(p.编号);
    if (!row || !p.武器() || !p.目标()) co_return;
    // The default list has to be in place before the row's step runs, because that step may
    // replace it.
    p.目标列表 = {p.目标()};
    p.设动画(row->动画, row->音效);
    // The row fills in damage, riders and marks, so it has to run before either form of the strike
    // below.
    row->准备(p);
    p.冷却 = row->冷却;
    p.可用 = true;
    if (row->等待) {
        // The result is awaited only for rows that ask for it, since the refund needs to know
        // whether the target fell. The cooldown set above stands otherwise.
        const Var r = co_await p.打完();
        // A blow that put its target down leaves the action ready again.
        if (r.get("被击败", false).truthy()) p.冷却 = 0;
    } else {
        p.打();
    }
    p.磨损();
}

}  // namespace

void 登记武器效果(效果表& 表) {
    // Every id leads to the same function, which finds its row again through the action's id. A
    // new row in the table is therefore registered without further work.
    for (const 武器行& r : 武器表()) 表[r.编号] = 武器攻击;
}

}  // namespace 网格
