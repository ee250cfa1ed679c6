// Blunt weapon and shield cards: the shield bash and the braced heart (with
// the shield's armour roll), the club's head blow and leg sweep, the hammer's
// heavy blow, its intimidation, and the charged strike stored for the unit's
// next turn.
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

Var 状态行(double 概率, int 状态, int 时间) {
    return Dict{{"概率", 概率}, {"状态", Dict{{"编号", 状态}, {"时间", 时间}}}};
}

// The shield's armour roll: as much armour as the card's current cost.
bool 立于大地之上(出牌& 出) {
    if (出.L(技能号::立于大地之上) <= 0 || 出.行动力花费 <= 0) return false;
    if (随机(0, 100) >= 数值::立于大地之上_概率(出.属性("体质"))) return false;
    出.来源->英雄->变更护甲(出.行动力花费);
    出.窗口.技能提示(出.来源, 技能号::立于大地之上);
    return true;
}

// The units one column left of the target, the target, one column right, where present.
std::vector<NEWZDYX*> 横排(NNZD& w, NEWZDYX* t) {
    std::vector<NEWZDYX*> out;
    if (!t) return out;
    for (int dx : {-1, 0, 1})
        if (NEWZDYX* n = w.单位在(t->阵营, {t->位置.x + dx, t->位置.y})) out.push_back(n);
    return out;
}

eng::Task<> 盾击(出牌& 出) {
    int L = 出.L(技能号::盾击);
    出.额外()["武器全伤害加深"] = 出.额外().get("武器全伤害加深", 0).f() + 数值::盾击_加深(L);
    出.额外()["附加状态"] = Array{状态行(数值::盾击_晕眩概率(L, 出.属性("力量")), 状态号::晕眩, 1)};
    if (立于大地之上(出)) 出.来源->刷新();
    出.设动画("16", 战斗音效::钝击中);
    co_await 出.攻击(出.目标单位());
    出.磨损();
}

eng::Task<> 坚决之心(出牌& 出) {
    int L = 出.L(技能号::坚决之心);
    出.来源->英雄->新增状态(状态号::坚决之心, 2, Dict{{"层数", 数值::坚决之心_层数(L)}});
    出.磨损();
    出.来源->刷新();
    立于大地之上(出);
    出.磨损();
    co_return;
}

eng::Task<> 当头一棒(出牌& 出) {
    出.额外()["武器全伤害加深"] = 数值::当头一棒_加深(出.L(技能号::当头一棒));
    出.攻击数据["当头一棒"] = true;
    出.额外()["命中部位"] = "头部";
    出.设动画("15", 战斗音效::钝击中);
    co_await 出.攻击(出.目标单位());
    出.磨损();
}

eng::Task<> 秋风扫落叶(出牌& 出) {
    int L = 出.L(技能号::秋风扫落叶);
    出.额外()["武器全伤害加深"] = 数值::秋风扫落叶_加深(L);
    出.额外()["命中部位"] = "腿脚";
    出.额外()["附加状态"] = Array{状态行(数值::秋风扫落叶_概率(L, 出.属性("力量")), 状态号::不稳, 2)};
    出.设动画("15", 战斗音效::钝击中);
    for (NEWZDYX* n : 横排(出.窗口, 出.目标单位())) {
        if (!出.来源在场()) break;
        co_await 出.攻击(n);
    }
    出.磨损();
}

eng::Task<> 重锤(出牌& 出) {
    int L = 出.L(技能号::重锤);
    出.伤害()["钝击伤害"] = 出.伤害().get("钝击伤害", 0).f() + 数值::重锤_钝击(L);
    出.额外()["命中率修正"] = 数值::重锤_命中修正(L);
    出.额外()["钝击伤害加深"] = 数值::重锤_加深(L);
    出.设动画("2", 战斗音效::重击);
    co_await 出.攻击(出.目标单位());
    出.磨损();
}

eng::Task<> 巨人的威吓(出牌& 出) {
    int L = 出.L(技能号::巨人的威吓);
    NEWZDYX* t = 出.目标单位();
    if (!t || !t->英雄) co_return;
    double r = 随机(0, 100);
    if (r < 数值::巨人的威吓_晕眩(L)) {
        t->英雄->新增状态(状态号::晕眩, 1);
        t->状态动画(false);
        出.窗口.播放音效(战斗音效::装备);
    } else if (r < 数值::巨人的威吓_破甲(L)) {
        t->英雄->新增状态(状态号::破甲, 2, Dict{{"层数", 随机整数(0, L + 0.99)}});
        t->状态动画(false);
        出.窗口.播放音效(战斗音效::装备);
    } else {
        出.窗口.播放音效(战斗音效::未命中);
    }
    t->刷新();
}

eng::Task<> 蓄力一击(出牌& 出) {
    int L = 出.L(技能号::蓄力一击);
    NEWZDYX* t = 出.目标单位();
    if (t) 出.窗口.创建动画(t, "3");
    Var& b = 出.来源->英雄->战斗数据;
    if (!b.get("蓄力一击").is_array()) b["蓄力一击"] = Array{};
    if (t)
        b["蓄力一击"].arr().push_back(
            Dict{{"装备编号", 出.装备编号}, {"目标阵营", t->阵营}, {"目标编号", t->编号}});
    出.来源->英雄->新增状态(状态号::蓄力一击, 2, Dict{{"层数", 数值::蓄力一击_层数(L)}});
    出.来源->刷新();
    出.窗口.播放音效(战斗音效::装备);
    co_return;
}

}  // namespace

void 战斗::注册钝器卡牌(std::map<int, 卡牌效果>& t) {
    t[卡牌号::盾击] = 盾击;
    t[卡牌号::坚决之心] = 坚决之心;
    t[卡牌号::当头一棒] = 当头一棒;
    t[卡牌号::秋风扫落叶] = 秋风扫落叶;
    t[卡牌号::重锤] = 重锤;
    t[卡牌号::巨人的威吓] = 巨人的威吓;
    t[卡牌号::蓄力一击] = 蓄力一击;
}
