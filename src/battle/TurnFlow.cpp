// Rounds and turns: the player phase and the enemy phase, the turn-start
// settlement (action points, per-turn skills, charged strikes, the draw) and
// the turn-end settlement (armour skills, the spear formation), and the robot
// ally of round 2. One routine drives the whole battle; a turn end asked for
// by a card runs only once the outermost play has completed.
#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "battle/BattleSounds.h"
#include "battle/BattleWindow.h"
#include "battle/CardView.h"
#include "battle/UnitCard.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "main/Main.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

// Appends to the list without clearing it, so a phase must have used up its entries before the
// next side is loaded.
void NNZD::载入回合英雄(阵营 side) {
    for (const 场上条目& e : 场上单位[侧(side)])
        if (e.单位->能否释放) 可行动英雄.push_back(e.单位);
}

void NNZD::重新计算可行动英雄() {
    可行动英雄.erase(std::remove_if(可行动英雄.begin(), 可行动英雄.end(),
                                    [](NEWZDYX* u) { return !u || !u->能否释放; }),
                     可行动英雄.end());
}

// Only records the request and wakes the waiting routine; the turn itself ends in 等待玩家回合.
void NNZD::我方回合结束() {
    结束回合请求_ = true;
    唤醒();
}

// Both phases clear the list when they begin, so a second entry for the same unit means it acted
// twice within one phase.
void NNZD::记行动(const NEWZDYX* u) {
    if (std::find(本阶段已行动.begin(), 本阶段已行动.end(), u) != 本阶段已行动.end()) 重复行动 = true;
    本阶段已行动.push_back(u);
}

// The unit found may no longer be able to act; the charged strikes test 能否释放 themselves.
NEWZDYX* NNZD::单位按编号(阵营 side, int 编号) const {
    for (NEWZDYX* u : 全部单位_)
        if (u->阵营 == side && u->编号 == 编号) return u;
    return nullptr;
}

eng::Task<> NNZD::战斗流程() {
    载入回合英雄(我方);
    while (!已结束()) {
        co_await 玩家阶段();
        if (已结束()) break;
        co_await 敌方轮次开始();
        if (已结束()) break;
        // The player phase of a new round.
        刷新其他数据();
        co_await 部署英雄();
        载入回合英雄(我方);
        if (可行动英雄.empty()) 结束战斗结算();
    }
}

// Each pass first closes the turn of the previous unit and then opens the next. That is why a
// stunned, fallen or automatic unit can simply continue: its turn-end settlement runs at the top
// of the loop, also for the last unit.
eng::Task<> NNZD::玩家阶段() {
    本阶段已行动.clear();
    while (true) {
        显示阶段("回合结束");
        播放音效(战斗音效::回合结束);
        移除所有牌();
        刷新其他数据();
        重新计算可行动英雄();
        // Empty on the first pass of a later round, because the enemy phase clears it; otherwise
        // an enemy would get a second turn-end settlement here.
        if (行动英雄) {
            行动英雄->回合动画(false);
            co_await 回合结束英雄结算(行动英雄);
        }
        结束战斗结算();
        if (已结束()) co_return;
        if (可行动英雄.empty()) {
            if (行动英雄) 行动英雄->回合动画(false);
            行动英雄 = nullptr;
            co_return;
        }
        显示阶段("控制栏");
        NEWZDYX* u = 可行动英雄.front();
        可行动英雄.erase(可行动英雄.begin());
        行动英雄 = u;
        u->回合动画(true);
        记行动(u);
        // A press left over from an earlier turn must not end this one.
        结束回合请求_ = false;
        co_await 回合开始英雄结算(u);
        // Read before the status tick below, so a stun that runs out in that tick still costs this
        // turn.
        bool stunned = u->英雄->是否有状态(状态号::晕眩);
        u->回合开始更新();
        if (stunned || !u->能否释放 || 已结束()) continue;
        if (u->非队伍) {
            显示阶段("自动单位");
            co_await 敌方回合运算();
            显示阶段("自动单位结束");
            continue;
        }
        显示阶段("玩家操作");
        co_await 等待玩家回合();
        结束战斗结算();
        if (已结束()) co_return;
    }
}

eng::Task<> NNZD::等待玩家回合() {
    // The end-turn press, or the hero's fall, counts once the running play has completed.
    while (!已结束()) {
        // A unit that has fallen ends its turn just like a press. While a play is still running,
        // the loop goes back to waiting, so whatever changes these values must also wake the
        // signal.
        bool asked = 结束回合请求_ || !行动英雄 || !行动英雄->能否释放;
        if (asked && 出牌层数_ == 0) break;
        co_await 唤醒信号_;
    }
    结束回合请求_ = false;
}

eng::Task<> NNZD::敌方轮次开始() {
    本阶段已行动.clear();
    co_await 部署英雄();
    载入回合英雄(敌方);
    while (!可行动英雄.empty() && !已结束()) {
        // The unit stays in the list during its turn start, so that a fall in that settlement
        // shows up as its absence afterwards.
        NEWZDYX* u = 可行动英雄.front();
        co_await 回合开始英雄结算(u);
        重新计算可行动英雄();
        if (可行动英雄.empty()) break;
        // The unit whose turn began leaves the list; one that fell in its own turn start is gone already.
        auto it = std::find(可行动英雄.begin(), 可行动英雄.end(), u);
        if (it == 可行动英雄.end()) {
            移除所有牌();
            结束战斗结算();
            continue;
        }
        可行动英雄.erase(it);
        u->回合开始更新();
        记行动(u);
        if (u->能否释放) {
            u->回合动画(true);
            if (!u->英雄->是否有状态(状态号::晕眩) && !已结束()) co_await 敌方回合运算();
            移除所有牌();
            u->回合动画(false);
            co_await 回合结束英雄结算(u);
        } else {
            移除所有牌();
        }
        结束战斗结算();
    }
    if (已结束()) co_return;
    // The round advances only after a complete enemy phase. The robot check below relies on the
    // new number, and the deployment that follows in 战斗流程 can then place the robot.
    战场数据["回合"] = 回合() + 1;
    结束战斗结算();
    if (已结束()) co_return;
    行动英雄 = nullptr;
    机器人援军();
}

void NNZD::机器人援军() {
    Var extra = 战场数据.get("额外数据", Dict{});
    // Acts only when the flag is present and false; a missing flag counts as nothing to do.
    if (!extra.is_dict() || !extra.has("钥匙剧情_战斗") || extra.get("钥匙剧情_战斗", true).truthy() || 回合() != 2)
        return;
    extra["钥匙剧情_战斗"] = true;
    auto robot = ClassHero->创建英雄(英雄编号::泰斯特);
    if (!robot) return;
    robot->数据["非队伍"] = true;
    我方英雄.push_back(Var(robot));
    英雄指针[侧(我方)].push_back(Var(robot));
    英雄提示("检测到失控机器人，正在介入战斗。", "泰斯特", 72);
}

eng::Task<> NNZD::回合开始英雄结算(NEWZDYX* u) {
    行动英雄 = u;
    英雄_数据基类& h = *u->英雄;
    Var R = h.取数据(Dict{{"战斗", true}});
    auto L = [&](int id) { return 技能级(R, id); };
    思维等级_ = L(技能号::战斗思维);
    // R is a view taken at the start of the turn, while b is the live battle data; life and action
    // points are read from b because the strikes below may change them.
    Var& b = h.战斗数据;
    int base = R.get("行动力上限", 0).ii() - b.get("力贯金石", 0).ii();
    // 2–3. Per-turn flags and the long-fight counter.
    if (L(技能号::残忍无情) > 0) b["残忍无情"] = false;
    if (L(技能号::战无止境) > 0) b["战无止境"] = false;
    if (L(技能号::持久战) > 0) b["持久战"] = std::min<int64_t>(200, b.get("持久战", 0).i() + 1);
    // 4. Charged strikes stored by the hammer.
    if (b.has("蓄力一击")) {
        // The strikes run real card plays, so the loop walks a copy of the list rather than the
        // stored one.
        Array stored = b.get("蓄力一击", Array{}).arr().duplicate(false);
        for (const Var& e : stored) {
            if (已结束()) break;
            int slot = e.get("装备编号", -1).ii(-1);
            NEWZDYX* target = 单位按编号(e.get("目标阵营", false).truthy(), e.get("目标编号", -1).ii(-1));
            // A strike whose target has fallen, or whose weapon or attack card is gone, is
            // skipped. The whole store is erased after the loop either way.
            if (h.取状态层数_直接(状态号::蓄力一击) < 1 || !target || !target->能否释放) continue;
            if (slot < 0 || !h.装备列表().get(slot, {}).is_obj()) continue;
            Array found = h.检索卡牌(Dict{{"编号", 卡牌号::攻击}, {"装备编号", slot}});
            if (found.empty()) continue;
            Var card = found[static_cast<size_t>(随机整数(0, static_cast<double>(found.size())))];
            card["费用修正"] = -99;
            播放音效(战斗音效::重击);
            Dict popup{{"编号", 技能号::蓄力一击}};
            co_await 技能动画(u, popup);
            Card* view = 加入卡牌(card, u->阵营);
            co_await 使用卡牌(u, 出牌目标::对(target), 卡牌引用(view));
        }
        b.dict().erase("蓄力一击");
        b.dict().erase("擦拭武器");
        h.移除状态(状态号::蓄力一击);
        u->刷新();
    }
    // 5. Quick regeneration.
    int regen = L(技能号::急速再生);
    double lost = R.get("生命上限", 0).f() - b.get("生命", 0).f();
    // Level 2 with 40 life lost restores 40 × 0.05 × 2 = 4.
    if (regen > 0 && lost > 0) {
        b["生命"] = b.get("生命", 0).i() + static_cast<int64_t>(取整(lost * 0.05 * regen));
        u->刷新();
        u->状态动画(true);
        技能提示(u, 技能号::急速再生);
    }
    // 6. Action points, set anew every turn.
    int ap = base;
    // With a base of 4, the round 1 skill gives 8. In later rounds, 4 points held over at level 1
    // of 以逸待劳 add 2; without that skill leftovers are lost. The result stays between 0 and twice
    // the base.
    if (回合() == 1 && L(技能号::先声夺人) > 0) ap += base;
    int held = b.get("行动力", 0).ii();
    if (L(技能号::以逸待劳) > 0 && held > 0) ap += static_cast<int>(取整(held * 0.5 * L(技能号::以逸待劳)));
    b["行动力"] = std::max(0, std::min(ap, 2 * base));
    // 7–8. The draw.
    double wis = R.get("智慧", 0).f();
    // 100 wisdom draws 10 + 20 = 30 cards; the root makes the first points of wisdom count most.
    int count = static_cast<int>(取整(0.1 * wis + 2.0 * std::sqrt(std::max(0.0, wis))));
    int quick = L(技能号::随机应变);
    if (quick > 0 && 随机(0, 100) <= 50.0 * quick) {
        ++count;
        技能提示(u, 技能号::随机应变);
    }
    co_await 抽卡(u, count);
    刷新英雄参数();
    co_await 等待(0.01);
}

eng::Task<> NNZD::回合结束英雄结算(NEWZDYX* u) {
    英雄_数据基类& h = *u->英雄;
    Var R = h.取数据(Dict{{"战斗", true}});
    auto L = [&](int id) { return 技能级(R, id); };
    std::vector<NEWZDYX*> row;
    for (int dx = -1; dx <= 1; ++dx)
        if (NEWZDYX* o = 单位在(u->阵营, {u->位置.x + dx, u->位置.y}); o && o->能否释放) row.push_back(o);
    // The unit itself belongs to the row even when it can no longer act, so the row is never
    // empty.
    if (std::find(row.begin(), row.end(), u) == row.end()) row.push_back(u);
    // 1. Waiting for the moment: armour from the row.
    int wait = L(技能号::伺机而动);
    // From level 3, a full row of three gives 6 armour and at level 2 it gives 3. At level 1 only
    // units with a spear equipped count.
    if (wait > 0) {
        int total = 0;
        for (NEWZDYX* o : row) {
            if (wait >= 3) total += 2;
            else if (wait == 2) total += 1;
            else if (!o->英雄->取词条装备({词条代码::长枪}).empty()) total += 1;
        }
        if (total > 0) {
            h.变更护甲(total);
            技能提示(u, 技能号::伺机而动);
        }
    }
    // 2. Shield-mountain bones.
    int bones = L(技能号::盾山铁骨);
    if (bones > 0) {
        double con = R.get("体质", 0).f();
        // 100 constitution at level 2 gives 10 + 1.5 × 10 = 25 armour.
        int a = std::max(0, static_cast<int>(取整(0.1 * con + (0.5 + 0.5 * bones) * std::sqrt(std::max(0.0, con)))));
        if (a > 0) {
            h.变更护甲(a);
            技能提示(u, 技能号::盾山铁骨);
        }
    }
    // 3. Safe distance: a spear that cannot reach braces itself.
    if (L(技能号::安全距离) > 0) {
        Array gear = h.装备列表();
        for (int slot : h.取词条装备({词条代码::长枪})) {
            auto item = gear.get(slot, {}).as<背包_道具基类>();
            if (!item) continue;
            Var view = item->取属性(Dict{{"战斗", true}, {"全词条", R.get("全词条")}});
            // The first spear that falls short of the current distance grants the stack and ends
            // the search, so several spears still give one.
            if (属性值(view, 属性代码::范围) < 距离()) {
                Dict popup{{"编号", 技能号::安全距离}};
                co_await 技能动画(u, popup);
                h.新增状态(状态号::枪阵, 1, Dict{{"层数", 1}});
                break;
            }
        }
    }
    // 4. Sharing and caring: armour passes to thinner neighbours.
    int care = L(技能号::分享与关心);
    if (care > 0) {
        bool passed = false;
        for (NEWZDYX* o : row) {
            if (o == u) continue;
            // Armour is read again for each neighbour because every gift costs the giver 1. With
            // 10 against 3, the result is 9 and 5.
            int mine = h.战斗数据.get("护甲", 0).ii(), theirs = o->英雄->战斗数据.get("护甲", 0).ii();
            if (mine > 0 && theirs < mine && 随机(0, 100) < R.get("体质", 0).f() + 20 * care) {
                h.变更护甲(-1);
                o->英雄->变更护甲(2);
                o->刷新();
                passed = true;
            }
        }
        if (passed) {
            u->刷新();
            技能提示(u, 技能号::分享与关心);
        }
    }
    u->刷新();
    co_await 等待(0.15);
}
