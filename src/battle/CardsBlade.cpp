// Blade weapon cards: the basic weapon attack every melee weapon grants and
// the skill cards of daggers, swords, spears and axes. The weapon supplies the
// damage; the card shapes the attack record, picks whom to strike and how
// often, and may change its own cost or discard chance.
#include "battle/BattleSounds.h"
#include "battle/CardNumbers.h"
#include "battle/CardPlay.h"
#include "heroes/HeroIds.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;
namespace 数值 = 卡牌数值;

namespace {

// Adds no modifiers, so the blow uses the attack record just as the play prepared it. Wear comes
// after the awaited attack.
eng::Task<> 攻击(出牌& 出) {
    出.设动画("15", 战斗音效::刀击中);
    co_await 出.攻击(出.目标单位());
    出.磨损();
}

eng::Task<> 蜂袭(出牌& 出) {
    int L = 出.L(技能号::蜂袭);
    // The bonus is set once and shared by every strike of the flurry.
    出.额外()["武器全伤害加深"] = 数值::蜂袭_加深(L);
    出.设动画("19", 战斗音效::刀击中);
    // The source is checked again before each strike, because the awaited attack before it may
    // have brought the source down. Wear is charged once after the loop, however many strikes
    // landed.
    for (int i = 0; i < 数值::蜂袭_次数(L) && 出.来源在场(); ++i) {
        co_await 出.攻击(出.目标单位());
        co_await 出.窗口.等待(0.1);
    }
    出.磨损();
}

eng::Task<> 恩赐解脱(出牌& 出) {
    int L = 出.L(技能号::恩赐解脱);
    // Layers are counted before the blow, so bleeding caused by this attack does not raise its own
    // bonus. Three layers give three times the per-layer value; no target or no bleeding gives 0.
    出.额外()["全伤害加深"] = 出.目标层数(状态号::流血) * 数值::恩赐解脱_每层加深(L);
    出.设动画("19", 战斗音效::刀击中);
    co_await 出.攻击(出.目标单位());
    出.移除概率 = 数值::恩赐解脱_移除概率(L);
    出.磨损();
}

eng::Task<> 破甲斩(出牌& 出) {
    int L = 出.L(技能号::破甲斩);
    出.额外()["武器全伤害加深"] = 数值::破甲斩_加深(L);
    出.伤害()["锋锐穿透"] = 数值::破甲斩_穿透(L);
    出.设动画("22", 战斗音效::刀击中);
    co_await 出.攻击(出.目标单位());
    出.磨损();
}

eng::Task<> 缴械斩(出牌& 出) {
    int L = 出.L(技能号::缴械斩);
    // The penetration follows the level of 破甲斩, while the disarm chance and the hit modifier below
    // follow this card's own level L.
    出.伤害()["锋锐穿透"] = 数值::缴械斩_穿透(出.L(技能号::破甲斩));
    出.额外()["附加状态"] = Array{Dict{{"概率", 数值::缴械斩_概率(L, 出.属性("敏捷"))},
                                      {"状态", Dict{{"编号", 状态号::缴械}, {"时间", 2}}}}};
    出.额外()["命中率修正"] = 数值::缴械斩_命中修正(L);
    出.设动画("22", 战斗音效::刀击中);
    co_await 出.攻击(出.目标单位());
    出.磨损();
}

eng::Task<> 反击之舞(出牌& 出) {
    出.来源->状态动画(true);
    出.来源->英雄->新增状态(状态号::反击之舞, 1);
    出.来源->刷新();
    出.窗口.播放音效(战斗音效::装备);
    co_return;
}

eng::Task<> 刺穿(出牌& 出) {
    int L = 出.L(技能号::刺穿);
    出.伤害()["锋锐穿透"] = 数值::刺穿_穿透(L);
    出.额外()["武器全伤害加深"] = 数值::刺穿_加深(L);
    出.设动画("19", 战斗音效::刀击中);
    NEWZDYX* t = 出.目标单位();
    co_await 出.攻击(t);
    // The second blow goes to the unit behind, and only when the target stands in row 0: a target
    // at (1,0) exposes (1,1), while a target at (1,1) takes a single blow.
    if (t && 出.来源在场())
        if (NEWZDYX* behind = 出.窗口.单位在(t->阵营, {t->位置.x, t->位置.y + 1}); behind && t->位置.y == 0)
            co_await 出.攻击(behind);
    出.磨损();
}

eng::Task<> 处决(出牌& 出) {
    int L = 出.L(技能号::处决);
    Var& b = 出.来源->英雄->战斗数据;
    int spent = 0;
    // This call also fills spent, so it has to run before the action points are reduced. They are
    // taken straight from 战斗数据, apart from the card's own 行动力花费.
    double bonus = 数值::处决_加深(L, b.get("行动力", 0).ii(), &spent);
    b["行动力"] = b.get("行动力", 0).i() - spent;
    出.额外()["暴击率修正"] = 0;
    出.额外()["武器全伤害加深"] = bonus;
    出.设动画("17", 战斗音效::刀击中);
    co_await 出.攻击(出.目标单位());
    出.磨损();
}

eng::Task<> 旋风斩(出牌& 出) {
    int L = 出.L(技能号::旋风斩);
    NNZD& w = 出.窗口;
    NEWZDYX* t = 出.目标单位();
    出.设动画("17", 战斗音效::刀击中);
    int swings = 数值::旋风斩_次数(出.属性("敏捷"));
    for (int i = 0; i < swings && 出.来源在场() && t; ++i) {
        // Rolled afresh for each swing: at L = 2 the bonus lies between about 0 and 100.
        出.额外()["武器全伤害加深"] = 随机整数(-20, 80) + 10 * L;
        std::vector<NEWZDYX*> near;
        // The neighbourhood is rebuilt for every swing because units may fall in between. It
        // includes the target's own slot, so a redirected swing can still land on the target.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (NEWZDYX* n = w.单位在(t->阵营, {t->位置.x + dx, t->位置.y + dy}); n && n->能否释放) near.push_back(n);
        eng::Random::game().shuffle(near);
        NEWZDYX* aim = !near.empty() && 随机(0, 100) > 70 ? near.front() : t;
        co_await 出.攻击(aim);
        co_await w.等待(0.01);
    }
    出.磨损();
}

eng::Task<> 钩锁飞斧(出牌& 出) {
    int L = 出.L(技能号::钩锁飞斧);
    出.额外()["武器全伤害加深"] = 数值::钩锁飞斧_加深(L);
    出.设动画("17", 战斗音效::刀击中);
    co_await 出.攻击(出.目标单位());
    出.磨损(-数值::钩锁飞斧_耐久损失(L));
}

eng::Task<> 血之屠戮(出牌& 出) {
    int L = 出.L(技能号::血之屠戮);
    出.额外()["全伤害加深"] = 出.目标层数(状态号::流血) * 数值::血之屠戮_每层加深(L);
    出.设动画("19", 战斗音效::刀击中);
    Var r = co_await 出.攻击(出.目标单位());
    // A kill makes the card free and certain to stay. Changing the cost this late works because
    // the play is paid for after the effect has finished.
    if (r.get("击败", false).truthy()) {
        出.移除概率 = 0;
        出.行动力花费 = 0;
        出.窗口.技能提示(出.来源, 技能号::血之屠戮);
    }
    出.磨损();
}

}  // namespace

void 战斗::注册刀剑卡牌(std::map<int, 卡牌效果>& t) {
    t[卡牌号::攻击] = 攻击;
    t[卡牌号::蜂袭] = 蜂袭;
    t[卡牌号::恩赐解脱] = 恩赐解脱;
    t[卡牌号::破甲斩] = 破甲斩;
    t[卡牌号::缴械斩] = 缴械斩;
    t[卡牌号::反击之舞] = 反击之舞;
    t[卡牌号::刺穿] = 刺穿;
    t[卡牌号::处决] = 处决;
    t[卡牌号::旋风斩] = 旋风斩;
    t[卡牌号::钩锁飞斧] = 钩锁飞斧;
    t[卡牌号::血之屠戮] = 血之屠戮;
}
