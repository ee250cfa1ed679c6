// The end test, the wear of the item a card used, and the settlement:
// experience, loot (equipment drops, must-drops, rolled drops, the enemy bag
// on a victory), the score and the reason rows of the end screen.
#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "battle/BattleWindow.h"
#include "battle/UnitCard.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

namespace {

// Experience and score are whole numbers cut toward zero after each step; the
// margin keeps 60 × 1.15 at 69 where binary fractions would give 68.999….
double 截(double x) { return std::trunc(x + (x >= 0 ? 1e-9 : -1e-9)); }

std::string 百分比(double v) { return std::to_string(static_cast<int64_t>(std::lround(v))) + "%"; }

// The escape mark sits in the battle data under a key that starts with the side's truth value; a
// missing key means the side has not fled.
bool 已逃跑(const Var& field, 阵营 side) { return field.get(side ? "True_逃跑" : "False_逃跑", false).truthy(); }

// An item joining the loot leaves its battle counters behind, as every item does when a battle ends.
void 入战利品(Array& loot, const Var& item) {
    // Empty slots and other values that are not objects are dropped here, so callers may pass any
    // entry of a list unchecked.
    if (!item.is_obj()) return;
    // Only counters the item already has are zeroed; no new keys are added.
    if (auto it = item.as<背包_道具基类>())
        for (const char* k : {"赐福", "充能", "奋战"})
            if (it->数据.has(k)) it->数据[k] = 0;
    loot.push_back(item);
}

bool 有创造词条(const Var& 视图, int 词条) {
    for (const Var& w : 视图.get("词条").arr())
        if (w.is_number() && w.i() == 词条) return true;
    return false;
}

}  // namespace

// Called after each step that may have removed a unit. It returns without effect once the battle
// has ended or while both sides still have someone, so callers test 已结束() afterwards.
void NNZD::结束战斗结算() {
    if (已结束()) return;
    int count[2] = {0, 0};
    for (阵营 side : {我方, 敌方}) {
        // A side that fled keeps a count of zero, whatever units it still has.
        if (已逃跑(战场数据, side)) continue;
        // Heroes still held in 英雄指针 count like units on the field, so an empty field alone does
        // not lose the battle.
        for (const Var& v : 英雄指针[侧(side)])
            if (!v.is_null()) ++count[侧(side)];
        count[侧(side)] += static_cast<int>(场上单位[侧(side)].size());
    }
    Dict r;
    // The enemy side is tested first, so a battle in which both sides are empty is a victory.
    if (count[侧(敌方)] == 0) {
        r.set("胜负", true);
        if (已逃跑(战场数据, 敌方)) r.set("敌方逃跑", true);
    } else if (count[侧(我方)] == 0) {
        r.set("胜负", false);
        if (已逃跑(战场数据, 我方)) r.set("我方逃跑", true);
    } else {
        return;
    }
    战斗结果 = r;
    开始结算战斗 = true;
    结果时出牌数 = 出牌次数;
    显示阶段("结束");
    // The closing routine runs on its own while the caller carries on. The wake-up after it lets a
    // player turn that is waiting for input notice the end.
    另起(结束流程());
    唤醒();
}

eng::Task<> NNZD::结束流程() {
    co_await 等待(1.0);
    显示阶段("结算");
    if (!结算完成) 结束结算();
    for (const Var& row : 结算理由) {
        显示结算行(row.dict());
        co_await 等待(0.05);
    }
    记录("总经验", nullptr, 总经验);
}

void NNZD::结束结算() {
    if (结算完成) return;
    // Set before any work, so experience and loot are handed out once even if the settlement is
    // asked for again.
    结算完成 = true;
    ++结算次数;
    // E is the running experience, X the sum from the fallen, S the score, M the drop factor fixed
    // before the loot loop, and D a second drop factor that shrinks with drops across all enemies.
    double E = 0, X = 0, S = 50, M = 1.0, D = 1.0;
    bool easy = Global->主数据.get("难度", 1).i() == 0;
    bool won = 战斗结果.get("胜负", false).truthy();
    // 2. The drop factor from the difficulty and the leader's luck.
    auto leader = Global->英雄数组.empty() ? nullptr : Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    Var lv = leader ? leader->取数据() : Var(Dict{});
    double luck = std::max(0.0, lv.get("幸运", 0).f());
    if (easy) M += 0.5;
    // With 100 luck the chance is 10 + 10 = 20%. The factor 1.5 covers the difficulty bonus added
    // before it, but not the luck share added after: on easy, 1.5 becomes 2.25 and then 3.25.
    if (技能级(lv, 技能号::大满贯) > 0 && 随机(0, 100) < 0.1 * luck + std::sqrt(luck)) M *= 1.5;
    M += 0.005 * luck + 0.05 * std::sqrt(luck);
    // Level 2 with 3 wisdom adds 0.15 × 3 + 0.15 = 0.6; the share stops at 0.8.
    if (int Ls = 技能级(lv, 技能号::搜刮策略); Ls > 0)
        M += std::min(0.8, (0.05 + 0.05 * Ls) * lv.get("智慧", 0).f() + (0.05 + 0.05 * Ls));

    // 3. Each defeated enemy, in random order.
    std::vector<NEWZDYX*> fallen = 被击败英雄[侧(敌方)];
    // The order matters because D falls with each drop, so units handled later meet different
    // odds. Shuffling keeps the order of defeat from deciding this.
    eng::Random::game().shuffle(fallen);
    bool drop_gear = 战场数据.get("掉落装备", true).truthy();
    bool drop_items = 战场数据.get("掉落道具", true).truthy();
    for (NEWZDYX* u : fallen) {
        英雄_数据基类& h = *u->英雄;
        X = 截(X + h.数据.get("等级", 1).f() * 50);
        Var tpl = ClassHero->模板(h.数据.get("编号", -1).ii(-1));
        Var rec = h.取数据(Dict{{"战斗", true}});
        if (drop_gear && !有创造词条(rec, 生物词条::不掉落装备)) {
            // Halved with each piece this enemy gives up, and reset for the next enemy, unlike D.
            double d = 1.0;
            Array gear = h.装备列表();
            for (size_t slot = 0; slot < gear.size(); ++slot) {
                auto item = gear[slot].as<背包_道具基类>();
                if (!item) continue;
                bool durable = item->取物品耐久度().get("耐久物品", false).truthy();
                if (durable && item->数据.get("耐久度", 0).f() <= 0) continue;
                // About seven in ten durable pieces lose wear before the drop test, keeping 20% to
                // 80% of their durability but at least 1. The value read below is therefore that
                // of the worn item.
                if (durable && 随机(0, 100) > 30) {
                    double worn = std::max(1.0, 取整(item->数据.get("耐久度", 0).f() * 随机(0.2, 0.8)));
                    item->数据["耐久度"] = static_cast<int64_t>(worn);
                }
                // With all factors at 1 a piece passes 60% of the time. After one drop d is 0.5
                // and D is 0.9, so the roll must exceed about 89.
                if (随机(0, 100) * d * M * D > 40) {
                    double value = item->取属性(Dict{{"战斗", true}}).get("价值", 0).f() * 100;
                    // A value of 1 becomes 100 here, so V is 0.1 + 1 = 1.1 and the roll must
                    // exceed about 91. A value of 100 gives V = 20 and needs only more than 5. The
                    // test V > 0 also guards the division.
                    double V = 0.001 * value + 0.1 * std::sqrt(std::max(0.0, value));
                    if (V > 0 && 随机(0, 100) > 100 / V) {
                        入战利品(战利品, gear[slot]);
                        gear[slot] = Var();
                        d *= 0.5;
                        D *= 0.9;
                    }
                }
            }
        }
        // Must-drops ignore the two drop switches and both factors, and leave D unchanged.
        for (const Var& row : tpl.get("必定掉落", Array{}).arr()) {
            Var q = row.get("质量", Array{50, 50});
            auto made = Item->创建物品(row.get("编号", -1).ii(-1), 取整(随机(q.get(0, 50).f(), q.get(1, 50).f())),
                                        row.get("附加数据", Dict{}));
            if (made) 入战利品(战利品, Var(made));
        }
        Array rows = tpl.get("掉落道具", Array{}).arr();
        if (drop_items && !rows.empty()) {
            Var times = tpl.has("掉落道具次数") ? tpl.get("掉落道具次数", 1) : Var(1);
            double count = 0;
            if (times.is_number()) count = 取整(times.f());
            else if (times.is_array()) count = 取整(随机(times.get(0, 0).f(), times.get(1, 0).f() + 0.99));
            // The number of rolls is fixed here from the current D, before this enemy's own item
            // drops lower it. The small margin stops a product a hair above 3 from being rounded
            // up to 4.
            int rolls = static_cast<int>(std::ceil(count * M * D - 1e-9));
            Array pickable = rows.duplicate(true);
            for (int i = 0; i < rolls; ++i) {
                if (随机(0, 100) <= 30 * D) continue;
                Var pick = Lord->权重随机(pickable);
                // A row without a numeric 编号 gives nothing but still uses up its roll.
                if (pick.is_null() || !pick.get("编号").is_number()) continue;
                Var q = pick.get("质量", Array{50, 50});
                auto made = Item->创建物品(pick.get("编号", -1).ii(-1), 取整(随机(q.get(0, 50).f(), q.get(1, 50).f())),
                                            pick.get("附加数据", Dict{}));
                if (!made) continue;
                入战利品(战利品, Var(made));
                D *= 0.9;
            }
        }
    }
    // 4. Experience of the defeated.
    E = 截(E + X);
    结算理由 = Array{};
    结算理由.push_back(Dict{{"文本", "击败" + std::to_string(fallen.size()) + "名敌人"}, {"内容", Var(static_cast<int64_t>(X)).str()}});
    // Defeat halves the experience and clears the score; the enemy bag and the bonuses below
    // belong to victory alone.
    if (!won) {
        结算理由.push_back(Dict{{"文本", "战败"}, {"内容", "-50%"}, {"类型", false}});
        E = 截(E * 0.5);
        S = 0;
    } else {
        for (const Var& it : 敌方背包) 入战利品(战利品, it);
        敌方背包 = Array{};
        double n = static_cast<double>(敌方英雄.size()), p = static_cast<double>(我方英雄.size());
        int r = 回合();
        // Two heroes against five differ by 3, which gives 9%: a score of 50 becomes 54.5 and is
        // cut to 54. The bonus stops at 30%.
        if (p < n) {
            double d = n - p;
            结算理由.push_back(Dict{{"文本", "以少胜多"}, {"内容", 百分比(std::min(3 * d, 30.0))}});
            double f = 1 + std::min(0.03 * d, 0.3);
            E = 截(E * f);
            S = 截(S * f);
        }
        // A win in round 1 also takes the under-five-rounds bonus below, so the score goes from 50
        // to 75 and then, times 1.2, to 90.
        if (r == 1) {
            结算理由.push_back(Dict{{"文本", "碾压(在1回合内结束战斗)"}, {"内容", "50%"}});
            E = 截(E * 1.5);
            S = 截(S * 1.5);
        }
        if (r < 5) {
            结算理由.push_back(Dict{{"文本", "在5回合内结束战斗(" + std::to_string(r) + ")"}, {"内容", 百分比((5 - r) * 5)}});
            double f = 1 + 0.05 * (5 - r);
            E = 截(E * f);
            S = 截(S * f);
        }
        // The penalty counts from three rounds per enemy, not from the threshold. Against one
        // enemy, round 6 is the first to cost anything: 7.5 × 3 = 22.5, taking 50 to 27.
        if (r > std::max(5.0, 3 * n)) S = 截(S - 7.5 * (r - 3 * n));
    }
    // Applies after a defeat as well, and to experience only.
    if (easy) {
        E = 截(E * 1.5);
        结算理由.push_back(Dict{{"文本", "简单难度"}, {"内容", "50%"}});
    }
    返回内容["得分"] = static_cast<int64_t>(S);
    战斗结果["得分"] = static_cast<int64_t>(S);
    for (size_t i = 0; i < 结算理由.size(); ++i) 结算理由[i]["编号"] = static_cast<int64_t>(i + 1);
    总经验 = static_cast<int>(E);

    // 10. The player's units: experience, then back out of battle, each at its own index.
    std::vector<NEWZDYX*> ours = 被击败英雄[侧(我方)];
    for (NEWZDYX* u : 场上(我方)) ours.push_back(u);
    for (NEWZDYX* u : ours) {
        if (!u->英雄) continue;
        u->英雄->获得经验(总经验);
        u->英雄->离开战斗计算();
        if (!u->非队伍) u->英雄->战斗数据 = Dict{};
    }
}

bool NNZD::装备处理(NEWZDYX* u, int 装备编号, int 损失) {
    // A negative slot means the card used no equipped item, so there is nothing to wear.
    if (!u || !u->英雄 || 装备编号 < 0) return true;
    英雄_数据基类& h = *u->英雄;
    Array gear = h.装备列表();
    auto item = gear.get(装备编号, {}).as<背包_道具基类>();
    if (!item || !item->取物品耐久度().get("耐久物品", false).truthy()) return true;
    Var R = h.取数据(Dict{{"战斗", true}});
    Var view = item->取属性(Dict{{"战斗", true}, {"全词条", R.get("全词条")}});
    auto L = [&](int id) { return 技能级(R, id); };
    auto roll = [] { return 随机(0.1, 100); };
    // The loss is negative: adding 1 softens it, and a result of zero or more means no wear.
    double loss = 损失;
    bool cancelled = false;
    if (有词条(view, 词条代码::近战武器) && L(技能号::坚硬武器) > 0) {
        int l = L(技能号::坚硬武器);
        // From level 5 on, quality counts too: level 5 with quality 50 gives 25 + 10 = 35%.
        double p = 5.0 * l + (l > 4 ? 取整(view.get("质量", 0).f() / 5) : 0);
        if (roll() < p) {
            loss += 1;
            技能提示(u, 技能号::坚硬武器);
        }
    }
    if (L(技能号::贵重物品请轻拿轻放) > 0) {
        double p = std::min(5.0, view.get("价值", 0).f() / 1000) * 5;
        if (roll() < p) {
            loss += 1;
            技能提示(u, 技能号::贵重物品请轻拿轻放);
        }
    }
    // Cancelling holds to the end, whereas the zeroed loss of the skills below can still be pushed
    // negative by the item's abilities.
    if (有词条(view, 词条代码::远程武器) && L(技能号::枪械专家) > 0 && roll() < 5.0 * L(技能号::枪械专家)) {
        cancelled = true;
        技能提示(u, 技能号::枪械专家);
    }
    if (有词条(view, 词条代码::盾牌) && L(技能号::经久耐用) > 0 && roll() < 20.0 * L(技能号::经久耐用)) {
        loss = 0;
        技能提示(u, 技能号::经久耐用);
    }
    if (有词条(view, 词条代码::投掷物) && !有词条(view, 词条代码::炸弹) && L(技能号::重复利用) > 0 &&
        roll() < 10.0 * L(技能号::重复利用)) {
        loss = 0;
        技能提示(u, 技能号::重复利用);
    }
    for (const Var& a : view.get("能力").arr()) {
        int code = a.get("编号", -1).ii(-1);
        double g = a.get("等级", 0).f();
        if (code == 能力代码::耐用) {
            if (roll() < 10 * g) cancelled = true;
        } else if (code == 能力代码::中看不中用) {
            loss -= g;
        } else if (code == 能力代码::容易炸膛) {
            // The chance is 2% per level. The damage to the user applies even when the wear itself
            // has been cancelled.
            if (随机(0, 100) < 2 * g) {
                Dict r = h.承受伤害_战斗(Dict{{"真实伤害", 4}}, Dict{});
                u->显示伤害(r.get("造成伤害", 0).ii());
                创建动画(u, "7");
                loss -= 20;
                u->刷新();
                提示("【" + view.get("名称", "").s() + "】开枪时炸膛了！");
                if (r.get("被击败", false).truthy()) u->被击败结算();
            }
        }
    }
    if (!cancelled && loss < 0) {
        item->置物品耐久度(loss, false, false);
        // The party's worn-out gear is swept by the item rules; another unit's breaks where it stands.
        Array now = h.装备列表();
        if (now.get(装备编号, {}).is_obj() && item->数据.get("耐久度", 1).f() < 1 &&
            item->取属性().has("耐久度上限"))
            now[static_cast<size_t>(装备编号)] = Var();
    }
    // Cards tied to a slot that is now empty must go, or they would point at an item that no
    // longer exists.
    if (h.装备列表().get(装备编号, {}).is_null()) 移除指定装备编号卡牌(装备编号);
    return true;
}
