// The preparation of an attack: the weapon table (tag, skill or ability, effect),
// the welcome shot, the one critical decision with its multiplier, the one
// bleeding decision, the brute-force bonuses, and the hit modifier.
#include <cmath>
#include <vector>

#include "grid_battle/AttackPipeline.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroIds.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 网格 {

namespace {

// These index 加深, which 攻击准备 fills from 加深键 and 本次伤害 pairs with 伤害键. The three orders must agree,
// or a bonus would raise the wrong kind of damage.
enum 加深类 { 钝击 = 0, 锋锐 = 1, 毒素 = 2 };

// One row of the weapon table: the tag test, the skill (or the weapon's ability)
// whose level L above 0 makes it apply, and what it does with L.
struct 武器修正 {
    bool (*词条)(const 攻击过程&);
    int 技能 = -1;
    int 能力 = -1;
    void (*效)(攻击过程&, double L);
};

bool 任意(const 攻击过程&) { return true; }
template <int T>
bool 有(const 攻击过程& a) { return a.词条(T); }

double 穿(攻击过程& a, const char* k, double n) {
    加值(a.伤害(), k, n);
    return 取值(a.伤害(), k);
}

const std::vector<武器修正>& 修正表() {
    using namespace 词条代码;
    // The rows run from top to bottom and later ones see earlier changes. Poison added by 淬毒 can
    // so be moved by 攻击弱点, and 全凭枪法 lifts the penetration to a minimum before 长枪的精髓 adds 10: 5 at
    // level 4 becomes 12, then 22, where the reverse order would end at 15.
    static const std::vector<武器修正> rows = {
        {任意, 技能号::废品狂战士, -1,
         +[](攻击过程& a, double L) {
             // The limit on the weapon's value rises with the level: 170 at level 2.
             if (数(a.武器视图, "价值") <= 70 + 50 * L) 加值(a.伤害(), "钝击伤害", L);
         }},
        {有<近战武器>, 技能号::破坏穿刺, -1,
         +[](攻击过程& a, double L) {
             // Applies only to a weapon that has no sharp damage so far, and then about one time
             // in three.
             if (取值(a.伤害(), "锋锐伤害") == 0 && 随机(0, 100) < 33) 加值(a.伤害(), "锋锐伤害", L);
         }},
        {有<火焰喷射器>, 技能号::化学毒烟, -1, +[](攻击过程& a, double L) { 加值(a.伤害(), "毒素伤害", L); }},
        {有<匕首>, 技能号::淬毒, -1, +[](攻击过程& a, double L) { 加值(a.伤害(), "毒素伤害", L); }},
        {有<匕首>, 技能号::攻击弱点, -1,
         +[](攻击过程& a, double L) {
             // The chance is 7 percent per level, so 21 percent at level 3.
             if (随机(0, 100) >= 7 * L) return;
             double moved = 0;
             // Entries that exist are set to 0 and their sum becomes true damage: 10 sharp and 4
             // poison turn into 14 true. Kinds that are absent stay absent.
             for (int k = 0; k < 4; ++k)
                 if (a.伤害().has(伤害键[k])) {
                     moved += 取值(a.伤害(), 伤害键[k]);
                     a.伤害()[伤害键[k]] = 0;
                 }
             加值(a.伤害(), "真实伤害", moved);
         }},
        {任意, -1, 能力代码::蓄势,
         +[](攻击过程& a, double n) {
             Var& rec = a.武器->数据;
             // The charge is kept on the weapon and builds up over several attacks: ability 2 with
             // 快速充能 at level 1 adds 5 * 2 * 1.2 = 12 each time. On reaching 100 this attack gains
             // 50 and the charge restarts at 0, with any surplus dropped.
             const double charge = rec.get("充能", 0).f() + 5 * n * (1 + 0.2 * a.L(技能号::快速充能));
             if (charge >= 100) {
                 a.G += 50;
                 rec["充能"] = 0;
             } else {
                 rec["充能"] = charge;
             }
         }},
        {+[](const 攻击过程& a) { return a.词条(枪支) || a.词条(弓弩); }, 技能号::火力压制, -1,
         +[](攻击过程& a, double L) { a.G += 2.5 * a.来源->单位->取状态层数(状态号::火力压制) + 0.5 * L; }},
        {任意, -1, 能力代码::亢奋,
         +[](攻击过程& a, double n) { a.暴击修正 += 5 * n * a.来源->单位->取状态数量().get("正面", 0).f(); }},
        {有<刀剑>, 技能号::刀剑的精髓, -1,
         +[](攻击过程& a, double) {
             a.暴击修正 += 5;
             a.加深[锋锐] += 5;
             穿(a, "锋锐穿透", 10);
         }},
        {有<盾牌>, 技能号::攻守一体, -1,
         +[](攻击过程& a, double) {
             using namespace 属性代码;
             double sharp = 0, blunt = 0;
             for (int c : {头部锋锐抗性, 躯干锋锐抗性, 手臂锋锐抗性, 腿脚锋锐抗性}) sharp += 属性值(a.武器视图, c);
             for (int c : {头部钝击抗性, 躯干钝击抗性, 手臂钝击抗性, 腿脚钝击抗性}) blunt += 属性值(a.武器视图, c);
             // A tenth of the shield's resistances, summed over the four body parts, becomes
             // damage: 40 in total adds 4.
             加值(a.伤害(), "锋锐伤害", 整(0.1 * sharp));
             加值(a.伤害(), "钝击伤害", 整(0.1 * blunt));
         }},
        {任意, 技能号::百转千变, -1,
         +[](攻击过程& a, double) { a.暴击修正 += static_cast<double>(a.武器视图.get("能力", Array{}).size()); }},
        {有<枪支>, 技能号::枪械的精髓, -1,
         +[](攻击过程& a, double) {
             a.暴击修正 += 5;
             穿(a, "钝击穿透", 10);
         }},
        {有<弓弩>, 技能号::弓弩的精髓, -1,
         +[](攻击过程& a, double) {
             a.暴击修正 += 5;
             穿(a, "锋锐穿透", 10);
         }},
        {有<长枪>, 技能号::全凭枪法, -1,
         +[](攻击过程& a, double L) { a.伤害()["锋锐穿透"] = std::max(取值(a.伤害(), "锋锐穿透"), 3 * L); }},
        {有<长枪>, 技能号::长枪的精髓, -1,
         +[](攻击过程& a, double) {
             a.暴击修正 += 5;
             a.加深[锋锐] += 5;
             穿(a, "锋锐穿透", 10);
         }},
        {有<长枪>, 技能号::骑枪冲刺, -1,
         +[](攻击过程& a, double L) {
             Var& b = a.来源->单位->战斗数据;
             // Applies once until the mark is cleared. At level 2 that attack gains 5 penetration,
             // 7 critical chance, 0.09 multiplier and 11 G; the multiplier counts only if the blow
             // turns out critical.
             if (b.get("骑枪冲刺", false).truthy()) return;
             b["骑枪冲刺"] = true;
             穿(a, "锋锐穿透", 1 + 2 * L);
             a.暴击修正 += 3 + 2 * L;
             a.倍率 += 0.05 + 0.02 * L;
             a.G += 7 + 2 * L;
         }},
        {有<棍棒>, 技能号::棍棒的精髓, -1,
         +[](攻击过程& a, double) {
             a.暴击修正 += 5;
             a.加深[钝击] += 15;
         }},
        {有<棍棒>, 技能号::棍怕老郎, -1,
         +[](攻击过程& a, double) {
             // One point of both penetrations for every 5 levels of the attacker, so level 20 adds
             // 4.
             const int n = 整(数(a.视图, "等级") / 5);
             穿(a, "锋锐穿透", n);
             穿(a, "钝击穿透", n);
         }},
        {有<棍棒>, 技能号::疾风骤雨, -1,
         +[](攻击过程& a, double) { a.加状态(状态号::压制, 2, 30 + 数(a.视图, "敏捷")); }},
        {有<斧头>, 技能号::战斧的精髓, -1,
         +[](攻击过程& a, double) {
             a.暴击修正 += 5;
             a.加深[锋锐] += 5;
             a.加深[钝击] += 5;
         }},
        {有<匕首>, 技能号::匕首的精髓, -1,
         +[](攻击过程& a, double) {
             a.流血修正 += 5;
             a.暴击修正 += 5;
             穿(a, "锋锐穿透", 10);
         }},
        {有<匕首>, 技能号::穿刺, -1,
         +[](攻击过程& a, double L) { a.流血修正 += (数(a.武器视图, "质量") / 10) * (0.5 + L); }},
        {有<锤子>, 技能号::脆性瓦解, -1,
         +[](攻击过程& a, double L) { a.额外()["脆性瓦解"] = 整(0.4 * 数(a.视图, "幸运") * L); }},
        {有<锤子>, 技能号::战锤的精髓, -1,
         +[](攻击过程& a, double) {
             a.加深[钝击] += 10;
             a.加状态(状态号::晕眩, 2, 10);
         }},
        {+[](const 攻击过程& a) { return a.词条(刀剑) && a.词条(双手武器); }, 技能号::巨剑战士, -1,
         +[](攻击过程& a, double L) {
             加值(a.伤害(), "锋锐伤害", L);
             a.暴击修正 += 5 * L;
         }},
    };
    return rows;
}

// The critical hit, decided once; its multiplier applies to every blow.
void 暴击判定(攻击过程& a) {
    // Runs after the weapon table because the rows feed both the chance and the multiplier. The
    // outcome is written into the damage record, from which all blows are then computed.
    Var& b = a.来源->单位->战斗数据;
    const int pursuit = a.L(技能号::穷追猛打);
    const double count = b.get("穷追猛打", 0).f();
    // A count of 3 at level 2 adds 9 to the chance.
    if (pursuit > 0) a.暴击修正 += (1 + pursuit) * count;
    const double chance = 数(a.视图, "暴击率");
    a.暴击 = 掷中(chance + a.暴击修正) || a.标记("必定暴击");
    if (!a.暴击) return;
    // A second roll on the bare critical chance, without the modifiers. It replaces the multiplier
    // gathered so far, while the gains below are still added on top.
    if (a.词条(词条代码::锤子) && a.L(技能号::粉碎者) > 0 && 掷中(chance)) a.倍率 = 6.66;
    if (a.词条(词条代码::斧头)) a.倍率 += 0.025 * a.L(技能号::砍开斩断切碎) * a.能力(能力代码::锋利);
    if (pursuit > 0) a.倍率 += (0.01 + 0.01 * pursuit) * count;
    // Reached only on a critical, so the count keeps growing through attacks that are not.
    b["穷追猛打"] = 0;
    a.倍率 += 0.1 * a.能力(能力代码::凶恶);
    const bool all = a.L(技能号::无坚不摧) > 0;
    Dict scaled;
    for (const auto& [k, v] : a.伤害().dict()) {
        // Keys are told apart by the word they contain: damage entries are always multiplied,
        // penetrations only with 无坚不摧. A multiplier of 2.1 turns 10 into 21.
        const bool damage = k.str().find("伤害") != std::string::npos;
        scaled.set(k, damage || all ? Var(static_cast<double>(整(v.f() * a.倍率))) : v);
    }
    a.伤害() = scaled;
    if (a.L(技能号::撕裂伤口) > 0) a.加状态(状态号::流血, 3, 100);
    if (a.标记("当头一棒")) a.加状态(状态号::晕眩, 4, 100);
    if (const int L = a.L(技能号::快准狠); L > 0) {
        // One point weighs 3 and two points weigh 1 + 3 * (L - 1): 3 to 1 at level 1, and 3 to 7
        // at level 3.
        const Var pick = Lord->权重随机(Array{Dict{{"概率", 3}, {"点数", 1}}, Dict{{"概率", 1 + 3 * (L - 1)}, {"点数", 2}}});
        加值(b, "行动力", pick.get("点数", 1).f());
    }
}

void 流血判定(攻击过程& a) {
    Var& b = a.来源->单位->战斗数据;
    double base = 3 * a.能力(能力代码::流血);
    // The skill sets a minimum and does not add up with the ability: ability level 2 gives 6, so a
    // skill level of 4 changes nothing.
    if (const int L = a.L(技能号::全凭枪法); L > 0) base = std::max(base, static_cast<double>(L));
    // The mark is only read here. 攻击准备 sets it further down, so this has to run first or the bonus
    // would never apply.
    if (const int L = a.L(技能号::残忍无情); L > 0 && !b.get("残忍无情", false).truthy()) a.流血修正 += 5 + 5 * L;
    a.流血修正 += base;
    if (掷中(a.流血修正)) a.加状态(状态号::流血, 3, 100);
}

}  // namespace

void 攻击准备(攻击过程& a) {
    // A record may arrive without these parts, as the riposte does with its riders. The helpers
    // that add riders and damage rely on them, so they are filled in before anything else.
    if (!a.记录.get("附加状态").is_array()) a.记录["附加状态"] = Array{};
    if (!a.记录.get("额外数据").is_dict()) a.记录["额外数据"] = Dict{};
    if (!a.记录.get("伤害").is_dict()) a.记录["伤害"] = Dict{};
    a.G = 数(a.视图, "全伤害加深");
    for (size_t k = 0; k < 5; ++k) a.加深[k] = 数(a.视图, 加深键[k]);
    // Without a weapon the whole block below is skipped, including the critical and the bleeding
    // decision.
    a.武器 = 物品对象(a.额外().get("装备", {}));
    Var& b = a.来源->单位->战斗数据;
    if (a.武器) {
        a.武器视图 = a.武器->取属性(Dict{{"战斗", true}});
        for (const 武器修正& row : 修正表()) {
            if (!row.词条(a)) continue;
            // A row names either a skill or an ability; the skill is used when it is set, and
            // level 0 leaves the row out.
            const double L = row.技能 >= 0 ? a.L(row.技能) : a.能力(row.能力);
            if (L > 0) row.效(a, L);
        }
        // The welcome shot after a reload.
        if (行动号::是射击(a.编号()) && b.get("见面礼", false).truthy()) {
            // This comes before the critical decision because it raises the chance: level 2 gives
            // 30 G and 10 critical chance. The mark is then used up, whether or not the shot hits.
            const int L = a.L(技能号::见面礼);
            a.G += 10 + 10 * L;
            a.暴击修正 += 5 * L;
            b["见面礼"] = false;
        }
        if (!a.标记("禁止暴击")) 暴击判定(a);
        if (!a.标记("禁止流血")) 流血判定(a);
        if (a.L(技能号::重步兵战术) > 0 && a.来源->单位->计算重步兵战术()) a.G += 25;
        if (a.L(技能号::无穷蛮力) > 0 && a.词条(词条代码::斧头)) a.G += 数(a.视图, "力量");
    }
    if (const int L = a.L(技能号::残忍无情); L > 0 && !b.get("残忍无情", false).truthy()) {
        // This stands outside the weapon block, so an attack without a weapon gets the bonus too
        // and uses up the mark.
        a.G += 10 * L;
        b["残忍无情"] = true;
    }
    Var& card = a.卡牌();
    // Three sources add up on the card, which the hit roll reads: -15 from the card and precision
    // 3 give -9.
    card["命中率修正"] = card.get("命中率修正", 0).f() + 2 * a.能力(能力代码::精准) + a.额外().get("命中率修正", 0).f();
    // This has to stay last: each target starts again from this base, so anything added to G later
    // would be lost at the next target.
    a.G基 = a.G;
}

}  // namespace 网格
