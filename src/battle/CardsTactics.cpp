// Tactics and support cards: drawing and redrawing, armour, self-sacrifice
// for action points, battle cries and prayers, poison bursts, healing with an
// injector, and nets and vines that stun, disarm or bind without a hit roll.
// A unit that damage outside an attack brings below 1 life falls at once.
#include <algorithm>

#include "battle/BattleSounds.h"
#include "battle/CardNumbers.h"
#include "battle/CardPlay.h"
#include "heroes/HeroIds.h"
#include "items/AttributeCodes.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;
namespace 数值 = 卡牌数值;

namespace {

// Damage outside an attack: the number shown, and a fall below 1 life settled at once.
void 受到(NEWZDYX* u, const Dict& 伤害) {
    // The number is shown before the fall is settled, so a fatal hit still displays its damage.
    Dict r = u->英雄->承受伤害_战斗(伤害, Dict{});
    u->显示伤害(r.get("造成伤害", 0).ii());
    if (r.get("被击败", false).truthy()) u->被击败结算();
}

eng::Task<> 思考(出牌& 出) {
    出.窗口.播放音效(战斗音效::装备);
    co_await 出.窗口.抽卡(出.来源, 2);
}

eng::Task<> 重启(出牌& 出) {
    NNZD& w = 出.窗口;
    int n = 0;
    // Counted before the hand is cleared, since the count decides the redraw: four cards draw
    // four, and an empty hand still draws one. Cards already queued for deletion are left out.
    for (Card* c : w.卡牌指针(出.来源->阵营))
        if (c && !c->is_queued_for_deletion()) ++n;
    w.移除所有牌();
    w.播放音效(战斗音效::装备);
    co_await w.抽卡(出.来源, std::max(n, 1));
}

eng::Task<> 防御(出牌& 出) {
    出.来源->英雄->变更护甲(数值::防御_护甲(出.属性("体质")));
    出.来源->刷新();
    出.窗口.播放音效(战斗音效::装备);
    co_return;
}

eng::Task<> 防御阵型(出牌& 出) {
    NNZD& w = 出.窗口;
    int v = 数值::防御阵型_步长(出.属性("体质"));
    int t = 0;
    // The armour grows from left to right, and the source is met at dx = 0. With a step of 2 and
    // all three columns filled, the units get 2, 4 and 6.
    for (int dx : {-1, 0, 1}) {
        NEWZDYX* n = w.单位在(出.来源->阵营, {出.来源->位置.x + dx, 出.来源->位置.y});
        if (!n) continue;
        t += v;
        n->英雄->变更护甲(t);
        n->刷新();
    }
    // The source receives the final total on top of its share from the loop: 4 + 6 = 10 in that
    // example, or 2 + 2 = 4 when it stands alone.
    出.来源->英雄->变更护甲(t);
    出.来源->刷新();
    w.播放音效(战斗音效::装备);
    co_return;
}

eng::Task<> 擦拭武器(出牌& 出) {
    出.窗口.播放音效(战斗音效::装备);
    出.来源->英雄->战斗数据["擦拭武器"] = true;
    出.来源->状态动画(true);
    co_return;
}

eng::Task<> 不计代价(出牌& 出) {
    int d = 随机整数(2, 6.99);
    Var& b = 出.来源->英雄->战斗数据;
    Dict r = 出.来源->英雄->承受伤害_战斗(Dict{{"真实伤害", d}}, Dict{});
    // Half the rolled damage, rounded down, comes back as action points: a roll of 5 gives 2. The
    // roll counts here, not the damage actually dealt.
    b["行动力"] = b.get("行动力", 0).i() + d / 2;
    出.来源->显示伤害(r.get("造成伤害", 0).ii());
    出.来源->刷新();
    出.窗口.播放音效(战斗音效::装备);
    出.窗口.刷新英雄参数();
    // Settled last, after the points, the damage number and the refresh, which is why this does
    // not go through 受到.
    if (r.get("被击败", false).truthy()) 出.来源->被击败结算();
    co_return;
}

eng::Task<> 祈祷(出牌& 出) {
    出.来源->状态动画(true);
    // About 30% for 战斗狂暴, otherwise 疯狂.
    int id = 随机(0, 100) > 70 ? 状态号::战斗狂暴 : 状态号::疯狂;
    出.来源->英雄->新增状态(id, 2, Dict{{"层数", 1}});
    出.来源->刷新();
    出.窗口.播放音效(战斗音效::装备);
    co_return;
}

eng::Task<> 饮用致幻药剂(出牌& 出) {
    出.来源->状态动画(true);
    Var& b = 出.来源->英雄->战斗数据;
    b["生命"] = b.get("生命", 0).i() + 1;
    b["护甲"] = b.get("护甲", 0).i() + 3;
    出.来源->刷新();
    出.窗口.播放音效(战斗音效::装备);
    co_return;
}

eng::Task<> 吼叫(出牌& 出) {
    for (NEWZDYX* u : 出.窗口.场上(!出.来源->阵营)) {
        // Each enemy is rolled separately and is spared on about one roll in five.
        if (随机(0, 100) <= 20) continue;
        u->英雄->新增状态(状态号::破甲, 2, Dict{{"层数", 1}});
        // The loss is limited to the armour present, so it cannot push armour below 0: 5 loses 2,
        // 1 loses 1, 0 loses nothing.
        u->英雄->变更护甲(-std::min(2, u->英雄->战斗数据.get("护甲", 0).ii()));
        u->状态动画(false);
        u->刷新();
    }
    出.窗口.播放音效(战斗音效::吼叫);
    co_return;
}

eng::Task<> 战斗激励(出牌& 出) {
    // 场上 lists the whole side, so the playing unit is encouraged too.
    for (NEWZDYX* u : 出.窗口.场上(出.来源->阵营)) {
        u->英雄->新增状态(状态号::被激励, 2, Dict{{"层数", 1}});
        u->状态动画(true);
        u->刷新();
    }
    出.窗口.播放音效(战斗音效::装备);
    co_return;
}

eng::Task<> 毒性爆发(出牌& 出) {
    // 场上 returns a fresh vector, so removing a fallen unit from the field during the loop does not
    // disturb the iteration.
    for (NEWZDYX* u : 出.窗口.场上(!出.来源->阵营)) {
        int n = u->英雄->取状态层数_直接(状态号::中毒);
        if (n <= 0 || !u->能否释放) continue;
        // One point of toxin damage per layer: four layers deal 4. The new layer is applied
        // afterwards and does not count towards this burst.
        受到(u, Dict{{"毒素伤害", n}});
        u->英雄->新增状态(状态号::中毒, 1, Dict{{"层数", 1}});
        u->刷新();
    }
    co_return;
}

eng::Task<> 治疗(出牌& 出) {
    出.窗口.播放音效(战斗音效::装备);
    NEWZDYX* t = 出.目标单位();
    if (!t || !t->英雄) co_return;
    Var& b = t->英雄->战斗数据;
    // The cast drops the fraction, so a recovery of 7.8 restores 7.
    b["生命"] = b.get("生命", 0).i() + static_cast<int64_t>(属性值(出.装备数据, 属性代码::生命恢复));
    t->刷新();
    t->状态动画(true);
}

eng::Task<> 渔网束缚(出牌& 出) {
    NEWZDYX* t = 出.目标单位();
    if (!t || !t->英雄) co_return;
    // There is no miss: a roll below 30 stuns, any other disarms.
    t->英雄->新增状态(随机(0, 100) < 30 ? 状态号::晕眩 : 状态号::缴械, 1);
    t->状态动画(false);
    出.窗口.播放音效(战斗音效::装备);
    t->刷新();
}

eng::Task<> 缠绕(出牌& 出) {
    NEWZDYX* t = 出.目标单位();
    if (!t || !t->英雄) co_return;
    // One roll decides everything: below 20 disarms, 20 up to 80 binds, and from 80 on only the
    // miss sound is played.
    double r = 随机(0, 100);
    if (r < 80) {
        if (r < 20) t->英雄->新增状态(状态号::缴械, 1);
        else t->英雄->新增状态(状态号::束缚, 1, Dict{{"层数", 1}});
        t->状态动画(false);
        出.窗口.播放音效(战斗音效::装备);
    } else {
        出.窗口.播放音效(战斗音效::未命中);
    }
    t->刷新();
}

}  // namespace

void 战斗::注册战术卡牌(std::map<int, 卡牌效果>& t) {
    t[卡牌号::思考] = 思考;
    t[卡牌号::重启] = 重启;
    t[卡牌号::防御] = 防御;
    t[卡牌号::防御阵型] = 防御阵型;
    t[卡牌号::擦拭武器] = 擦拭武器;
    t[卡牌号::不计代价] = 不计代价;
    t[卡牌号::祈祷] = 祈祷;
    t[卡牌号::饮用致幻药剂] = 饮用致幻药剂;
    t[卡牌号::吼叫] = 吼叫;
    t[卡牌号::战斗激励] = 战斗激励;
    t[卡牌号::毒性爆发] = 毒性爆发;
    t[卡牌号::治疗] = 治疗;
    t[卡牌号::渔网束缚] = 渔网束缚;
    t[卡牌号::缠绕] = 缠绕;
}
