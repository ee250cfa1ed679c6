// The enemy logic: it plays the turn of every enemy unit and of the player's
// hired units and allies. Before every card it builds one weighted row per
// affordable card and usable target, picks one by 权重随机, shows the aim and
// plays it, until the unit runs out of action points or choices. A card that
// costs as much as the points left is not affordable to it; locked cards and
// shooting cards of an empty weapon are never offered.
#include <algorithm>
#include <set>

#include "battle/BattleWindow.h"
#include "battle/CardView.h"
#include "battle/UnitCard.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/ItemObject.h"
#include "skills/SkillIds.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

namespace {

// 技能目标 is a list, so one card can be offered both against an enemy and for direct use.
bool 可选(const Var& 卡牌, skills::技能目标 t) {
    for (const Var& v : 卡牌.get("技能目标").arr())
        if (v.ii(-1) == static_cast<int>(t)) return true;
    return false;
}

bool 有生物词条(const Var& 词条, int t) {
    for (const Var& w : 词条.arr())
        if (w.ii(-1) == t) return true;
    return false;
}

bool 是射击(int id) { return id == 卡牌号::射击 || id == 卡牌号::瞄准射击 || id == 卡牌号::倾泻子弹; }

// A weapon holds a round when it has one loaded, or needs no magazine at all.
bool 有弹药(NEWZDYX* u, const Var& 卡牌) {
    // A card without a slot, or whose slot holds no item of this type, counts as having no
    // ammunition.
    auto item = u->英雄->装备列表().get(卡牌.get("装备编号", -1).ii(-1), {}).as<背包_道具基类>();
    if (!item) return false;
    return item->取物品弹药数() > 0 || !item->取前置属性().has("装填");
}

}  // namespace

// Filters the hand first, then weighs each remaining card per target. 可用计数 may be null; otherwise
// it receives the number of distinct enemy-targeting card kinds.
std::vector<NNZD::AI行> NNZD::AI候选(NEWZDYX* u, const Var& 词条, int* 可用计数) {
    std::vector<AI行> rows;
    英雄_数据基类& h = *u->英雄;
    const Var& b = h.战斗数据;
    int ap = b.get("行动力", 0).ii();
    double armour = b.get("护甲", 0).f(), life = b.get("生命", 0).f();
    std::vector<NEWZDYX*> enemies;
    for (NEWZDYX* e : 场上(!u->阵营))
        if (e->能否释放) enemies.push_back(e);
    // Live, affordable cards the unit may play.
    std::vector<Card*> cards;
    for (Card* c : 卡牌指针(u->阵营)) {
        // The null and deletion tests come first because the hand can still hold such entries. The
        // cost test is strict: with 3 points left, a card costing 2 passes and one costing 3 does
        // not.
        if (!c || c->is_queued_for_deletion() || c->费用() >= ap || c->已锁定()) continue;
        if (是射击(c->卡牌编号()) && !有弹药(u, c->数据)) continue;
        cards.push_back(c);
    }
    std::set<int> kinds;
    if (!enemies.empty())
        for (Card* c : cards)
            if (可选(c->数据, skills::技能目标::敌方)) kinds.insert(c->卡牌编号());
    int K = static_cast<int>(kinds.size());
    if (可用计数) *可用计数 = K;
    // Counts the whole hand, including cards the unit cannot afford or use, as the weight of 思考
    // depends on hand size.
    int live = 0;
    for (Card* c : 卡牌指针(u->阵营))
        if (c && !c->is_queued_for_deletion()) ++live;
    int tpl = h.数据.get("编号", -1).ii(-1);
    bool zombie = 有生物词条(词条, 生物词条::丧尸), animal = 有生物词条(词条, 生物词条::动物);
    int d = 距离();

    // Weights matter only relative to each other, and a result of zero or less keeps the row out
    // of the draw.
    auto enemy_weight = [&](int id, NEWZDYX* t) -> double {
        switch (id) {
            // Closing in is pointless at distance 1. Further away it dominates at 3000 while fewer
            // than two enemy-targeting kinds are playable, and falls to 500 otherwise.
            case 卡牌号::移动: return d <= 1 ? 0 : (K < 2 ? 3000 : 500);
            case 卡牌号::啃咬: return zombie ? 2000 : 500;
            case 卡牌号::射击:
            case 卡牌号::瞄准射击:
            case 卡牌号::倾泻子弹:
            case 卡牌号::喷吐毒液: return 2000;
            case 卡牌号::硬碰硬: return 150 * armour;
            case 卡牌号::撞击:
                return tpl == 英雄编号::强壮丧尸 || tpl == 英雄编号::红魔丧尸 || tpl == 英雄编号::毒液红魔丧尸 ? 1200 : 500;
            // Three stacks of bleeding on the target give 500 + 750 = 1250.
            case 卡牌号::恩赐解脱: return 500 + 250.0 * t->英雄->取状态层数_直接(状态号::流血);
            default: return 500;
        }
    };
    auto direct_weight = [&](int id) -> double {
        switch (id) {
            // The card counts itself in live: with 3 cards in hand the weight is 100, with 4 it is
            // -50 and no row is made.
            case 卡牌号::思考: return 550 - 150.0 * live;
            case 卡牌号::防御: {
                double w;
                NEWZDYX* behind = u->位置.y == 0 ? 单位在(u->阵营, {u->位置.x, 1}) : nullptr;
                NEWZDYX* front = u->位置.y == 1 ? 单位在(u->阵营, {u->位置.x, 0}) : nullptr;
                // A unit covering someone behind it defends eagerly, less so when its side has
                // exactly two units. One standing behind another hardly bothers, and one without
                // either loses interest as armour grows: 4 armour gives 300.
                if (behind) w = 场上单位[侧(u->阵营)].size() == 2 ? 200 : 1500;
                else if (front) w = 50;
                else w = 500 - 50 * armour;
                // Applied to whichever case was chosen: 1500 becomes 300 for a zombie and 750 for
                // an animal.
                return zombie ? w * 0.2 : (animal ? w * 0.5 : w);
            }
            case 卡牌号::逃跑: return 0;
            case 卡牌号::身若游龙: return d == 4 ? 500 : 10000;
            // Needs an enemy-targeting kind in hand and at least 4 action points: 3 points give 0,
            // 4 give 200.
            case 卡牌号::擦拭武器: return K > 0 ? -600 + 200.0 * ap : 0;
            case 卡牌号::不计代价: return life < 12 ? 0 : 5.0 * K;
            case 卡牌号::饮用致幻药剂: return 500 - 100 * armour;
            case 卡牌号::毒性爆发: {
                double n = 0;
                for (NEWZDYX* e : enemies) n += e->英雄->取状态层数_直接(状态号::中毒);
                return 150 * n;
            }
            case 卡牌号::防御阵型: {
                int own = 0;
                // The middle step looks at the unit's own cell, so a unit with one neighbour
                // beside it counts 2 and gets 150 + 700 = 850.
                for (int dx = -1; dx <= 1; ++dx)
                    if (单位在(u->阵营, {u->位置.x + dx, u->位置.y})) ++own;
                return 150 + 350.0 * own;
            }
            case 卡牌号::重启: return 100;
            case 卡牌号::架枪: return 100.0 * (d - 1);
            case 卡牌号::反击之舞: return h.是否有状态(状态号::反击之舞) ? 0 : 500;
            case 卡牌号::祈祷:
                return 500 - 100.0 * (h.取状态层数_直接(状态号::战斗狂暴) + h.取状态层数_直接(状态号::疯狂));
            default: return 500;
        }
    };

    for (Card* c : cards) {
        int id = c->卡牌编号();
        for (const Var& kind : c->数据.get("技能目标").arr()) {
            if (kind.ii(-1) == static_cast<int>(skills::技能目标::敌方)) {
                for (NEWZDYX* e : enemies) {
                    if (!检测使用(u, 出牌目标::对(e), c->数据, 1).可用) continue;
                    double w = enemy_weight(id, e);
                    // Negative and zero weights are dropped here, so the weighted draw sees
                    // positive ones only.
                    if (w > 0) rows.push_back({w, e, c});
                }
            } else if (kind.ii(-1) == static_cast<int>(skills::技能目标::直接使用)) {
                if (!检测使用(u, 出牌目标::直接(), c->数据, 0).可用) continue;
                double w = direct_weight(id);
                // A card used directly names the acting unit as its target, which the aim and the
                // play step then receive like any other.
                if (w > 0) rows.push_back({w, u, c});
            }
        }
    }
    return rows;
}

eng::Task<> NNZD::敌方回合运算() {
    NEWZDYX* u = 行动英雄;
    if (!u || !u->英雄) co_return;
    // Read once before the loop, so tags that change during the turn do not alter the weights
    // until the next one.
    Var tags = u->英雄->取数据(Dict{{"战斗", true}}).get("词条", Array{});
    while (!已结束() && u->能否释放 && u->英雄->战斗数据.get("行动力", 0).i() > 0) {
        // Rebuilt for every card, because the last one may have changed points, distance, armour
        // or the hand.
        std::vector<AI行> rows = AI候选(u, tags);
        if (rows.empty()) break;
        Array weighted;
        // Pushed in the order of rows, so the 序号 of the pick is also the index of the chosen row.
        for (const AI行& r : rows) weighted.push_back(Dict{{"概率", r.概率}});
        Var pick = Lord->权重随机(weighted);
        const AI行& chosen = rows[static_cast<size_t>(std::clamp<int64_t>(pick.get("序号", 0).i(), 0,
                                                                          static_cast<int64_t>(rows.size()) - 1))];
        // Taken before the first await: the card can disappear during the aim animation, and the
        // reference can then tell, where a bare pointer could not.
        卡牌引用 ref(chosen.卡牌);
        NEWZDYX* target = chosen.目标;
        Var record = chosen.卡牌->数据;
        co_await 瞄准动画(u, target, record);
        if (已结束() || !ref.存在()) break;
        co_await 使用卡牌(u, 出牌目标::对(target), ref);
        // Playing the card may have ended the battle or left the unit unable to act, so both are
        // tested before the pause and the next choice.
        if (已结束() || !u->能否释放) break;
        co_await 等待_倍速(0.4);
    }
    co_await 等待(0.05);
}
