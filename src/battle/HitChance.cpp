// Hit chance: a weighted draw between the hit weight and the miss weight, and
// the target's 反击之舞, which may turn a melee weapon attack back on its
// attacker.
#include <algorithm>
#include <cmath>

#include "battle/AttackPipeline.h"
#include "heroes/HeroIds.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

// A source view already stored in the attack record wins as long as it carries 敏捷; otherwise a
// fresh battle view is taken from the attacker. The target's view is taken fresh.
Var NNZD::计算命中率(NEWZDYX* 来源, NEWZDYX* 目标, const Var& 攻击数据) {
    Var src = 攻击数据.get("额外数据").get("来源数据");
    if (!src.is_dict() || !src.has("敏捷")) src = 来源->英雄->取数据(Dict{{"战斗", true}});
    return 计算命中率(来源, src, 目标->英雄->取数据(Dict{{"战斗", true}}), 攻击数据);
}

Var NNZD::计算命中率(NEWZDYX* 来源, const Var& src, const Var& tgt, const Var& 攻击数据) {
    Var ex = 攻击数据.get("额外数据");
    Var card = 攻击数据.get("卡牌");
    int id = card.get("编号", -1).ii(-1);
    double H = ex.get("命中率修正", 0).f() + tgt.get("累赘度", 0).f() + src.get("敏捷", 0).f() +
               src.get("命中修正", 0).f() + 10 + 3 * 技能级(src, 技能号::精准攻击);
    double M = ex.get("丢失率修正", 0).f();
    if (id == 卡牌号::射击 || id == 卡牌号::瞄准射击 || id == 卡牌号::倾泻子弹) {
        bool steady = false;
        int l = 技能级(src, 技能号::尾羽平衡);
        // Level 1 cancels the distance penalty up to distance 5, level 2 up to 8, but only for a
        // card tied to an equipped item whose battle view carries the 弓弩 entry.
        if (l > 0 && card.get("装备编号").is_number() && 距离() <= 2 + 3 * l) {
            auto item = 来源->英雄->装备列表().get(card.get("装备编号", -1).ii(-1), {}).as<背包_道具基类>();
            if (item && 有词条(item->取属性(Dict{{"战斗", true}, {"全词条", src.get("全词条")}}), 词条代码::弓弩))
                steady = true;
        }
        if (steady) 技能提示(来源, 技能号::尾羽平衡);
        else M += 距离() * (3.5 + 2 * 技能级(tgt, 技能号::避弹体质));
    } else if (id == 卡牌号::钩锁飞斧) {
        M += 10 * 距离();
    }
    M += 3 + 取整(tgt.get("敏捷", 0).f() / 5) + tgt.get("闪避修正", 0).f();
    bool result = false;
    // A hit weight of zero or less misses without a draw. Otherwise both weights are raised to at
    // least 1, so neither outcome is ever certain: H 36 against M 12 hits 36 times in 48, or 75%.
    // The returned weights are the unraised ones.
    if (H > 0) {
        Array rows{Dict{{"命中", true}, {"概率", std::max(H, 1.0)}}, Dict{{"命中", false}, {"概率", std::max(M, 1.0)}}};
        result = Lord->权重随机(rows).get("命中", false).truthy();
    }
    return Dict{{"命中率", H}, {"丢失率", M}, {"结果", result}};
}

eng::Task<> 战斗::反击之舞判定(攻击过程& a) {
    if (!a.武器攻击 || a.标记("额外攻击") || a.标记("远程攻击")) co_return;
    if (!a.目标->英雄->是否有状态(状态号::反击之舞)) co_return;
    // Level 2 with 15 agility gives 20 + 20 + 15 = 55, so the attack is turned on a roll below 55.
    double chance = 20 + 10 * a.目标L(技能号::反击之舞) + a.目标视图.get("敏捷", 0).f();
    if (随机(0, 100) >= chance) co_return;
    a.命中 = false;
    Var copy = a.复制记录();
    // The attacker is both source and target of the turned attack. The copy carries the same 额外攻击
    // mark that the first check of this routine refuses.
    copy["额外数据"]["禁止反击"] = true;
    copy["额外数据"]["额外攻击"] = true;
    Var turned = co_await a.窗口.攻击(a.来源, a.来源, copy, a.动画);
    (void)turned;
    Dict popup{{"编号", 技能号::反击之舞}};
    co_await a.窗口.技能动画(a.目标, popup);
}
