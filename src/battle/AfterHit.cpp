// What a landed blow does, in order: the weapon's on-hit effects and
// counters, the shield bash's push, the target's reactions, the statuses of
// the attack, the damage intake and its number, rage and skill experience,
// counter-attacks and pierce shots, knocked-off loot, and a kill or, when a
// shot leaves its target standing, a melee follow-up. And what a miss does.
#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "battle/AttackPipeline.h"
#include "battle/BattleSounds.h"
#include "battle/CardView.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/AttributeCodes.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

namespace {

// One step of the sword chain: after more than 次数 counted hits, item 物品 becomes 变为 and its
// durability is set to 耐久度.
struct 升变行 {
    int 物品, 次数, 变为, 耐久度;
};
constexpr 升变行 升变表[] = {
    {物品代码::木剑, 16, 物品代码::石剑, 200},
    {物品代码::石剑, 32, 物品代码::铁剑, 300},
    {物品代码::铁剑, 64, 物品代码::钻石剑, 400},
};

bool 是射击(int id) { return id == 卡牌号::射击 || id == 卡牌号::瞄准射击 || id == 卡牌号::倾泻子弹; }

bool 生物有(const Var& 视图, int 词条) {
    for (const Var& w : 视图.get("词条").arr())
        if (w.is_number() && w.i() == 词条) return true;
    return false;
}

// Must run only for a weapon attack, because a.武器 is used without a check. Counters written to
// item->数据 stay with the weapon, those written through b go to the attacker's battle record, while
// 来源视图 is the derived record taken when the attack began.
void 武器命中(攻击过程& a) {
    auto item = a.武器.as<背包_道具基类>();
    NNZD& w = a.窗口;
    Var& b = a.来源->英雄->战斗数据;
    if (a.有词条(词条代码::升变)) {
        item->数据["攻击次数"] = item->数据.get("攻击次数", 0).i() + 1;
        int id = item->编号();
        for (const 升变行& row : 升变表) {
            // The comparison is strict: a 木剑 counting from 0 changes on its 17th hit, not its
            // 16th. id was read before any change, so one blow moves the weapon a single step
            // along the chain.
            if (row.物品 != id || item->数据.get("攻击次数", 0).i() <= row.次数) continue;
            item->数据["攻击次数"] = 0;
            item->数据["编号"] = row.变为;
            item->数据["耐久度"] = row.耐久度;
            w.提示("你的【" + Item->物品名称(row.物品) + "】突然变成了【" + Item->物品名称(row.变为) + "】。");
            break;
        }
    }
    if (a.有词条(词条代码::萃血) && a.目标->英雄->取状态层数_直接(状态号::流血) >= 1) {
        double cap = a.来源视图.get("生命上限", 0).f();
        double heal = std::max(1.0, 取整(0.01 * cap));
        // The heal is at least 1 and stops at 生命上限. With a maximum of 300 the heal is 3, so 298
        // ends at 300, not 301.
        b["生命"] = static_cast<int64_t>(std::min(cap, b.get("生命", 0).f() + heal));
        a.加状态(状态号::中毒, 1, 100);
        w.技能提示(a.来源, Dict{{"名称", "萃血"}, {"图标", 642}});
    }
    // 奋战 counts landed blows up to 25. 物品能力 reads it while the damage is worked out, before this
    // line runs, so a blow profits from earlier hits and not from itself.
    for (const Var& e : a.V.get("能力").arr())
        if (e.get("编号", -1).ii(-1) == 能力代码::奋战)
            item->数据["奋战"] = std::min<int64_t>(25, item->数据.get("奋战", 0).i() + 1);
    if (a.有词条(词条代码::鲜血狂怒)) a.来源->英雄->新增状态(状态号::鲜血狂怒, 1);
    int offence = a.L(技能号::进攻是最好的防御);
    if (a.有词条(词条代码::刀剑) && offence > 0 && 低于(15.0 * offence + a.来源视图.get("力量", 0).f())) {
        a.来源->英雄->变更护甲(static_cast<int>(取整(随机(1, 2.99))));
        w.技能提示(a.来源, 技能号::进攻是最好的防御);
    }
    if (a.有词条(词条代码::匕首)) {
        int gap = a.L(技能号::无孔不入);
        if (gap > 0 && 低于(50)) {
            a.目标->英雄->变更护甲(-gap);
            w.技能提示(a.来源, 技能号::无孔不入);
        }
        if (a.L(技能号::补刀) > 0 && 低于(0.2 * a.来源视图.get("副手效率", 30).f())) {
            Array found = a.来源->英雄->检索卡牌(Dict{{"编号", 卡牌号::攻击}});
            if (!found.empty()) {
                Var card = found[0];
                card["费用修正"] = -99;
                w.加入卡牌(card, a.来源->阵营);
                w.技能提示(a.来源, 技能号::补刀);
            }
        }
    }
    int pierce = a.L(技能号::力贯金石);
    // The chance grows by 15 per level: level 2 compares 30 with a roll between 0.1 and 100.
    if (a.有词条(词条代码::棍棒) && pierce > 0 && 15.0 * pierce > 随机(0.1, 100)) {
        Var& tb = a.目标->英雄->战斗数据;
        // The count is kept in the target's battle record, not the attacker's, and stops at 4.
        tb["力贯金石"] = std::min<int64_t>(4, tb.get("力贯金石", 0).i() + 1);
        w.技能提示(a.来源, 技能号::力贯金石);
    }
    int junk = a.L(技能号::废品狂战士);
    // 武器修正 set this mark earlier in the same attack, when the weapon's 价值 was low enough for the
    // skill level. Without that step this branch does not run.
    if (a.标记("废品狂战士") && 低于(10.0 * junk)) {
        b["行动力"] = b.get("行动力", 0).i() + 1;
        w.技能提示(a.来源, 技能号::废品狂战士);
    }
}

void 击杀(攻击过程& a) {
    NNZD& w = a.窗口;
    if (a.武器攻击) {
        auto item = a.武器.as<背包_道具基类>();
        // The loop adds one for each matching tag, so a weapon that carries two of them gains 2
        // for one kill.
        for (int tag : {词条代码::浴血, 词条代码::恶铸, 词条代码::毁灭, 词条代码::血肉磨刀石, 词条代码::业障,
                        词条代码::猩红帐幕})
            if (a.有词条(tag)) item->数据["击杀数"] = item->数据.get("击杀数", 0).i() + 1;
        for (const Var& e : a.V.get("能力").arr())
            if (e.get("编号", -1).ii(-1) == 能力代码::征服者)
                item->置物品耐久度(取整(e.get("等级", 0).f()), false, false);
    }
    英雄_数据基类& h = *a.来源->英雄;
    int frenzy = a.L(技能号::战斗狂暴);
    if (frenzy > 0) {
        h.新增状态(状态号::战斗狂暴, 1);
        if (frenzy > 1) h.新增状态(状态号::战斗狂暴, 2);
        w.技能提示(a.来源, 技能号::战斗狂暴);
    }
    double gory = a.来源视图.get("血腥的胜利", 0).f();
    if (gory > 0) {
        // The product is cut to a whole number after doubling: 1.3 gives 2.6 and adds 2. Unlike
        // the heal in 武器命中, this gain is not held to 生命上限.
        h.战斗数据["生命"] = h.战斗数据.get("生命", 0).i() + static_cast<int64_t>(2 * gory);
        h.战斗数据["护甲"] = h.战斗数据.get("护甲", 0).i() + static_cast<int64_t>(2 * gory);
    }
    int endless = a.L(技能号::战无止境);
    // The flag in the battle record limits this to one kill for as long as it stays set. Level 2
    // grants 1 + 2 = 3 行动力.
    if (endless > 0 && !h.战斗数据.get("战无止境", false).truthy()) {
        h.战斗数据["战无止境"] = true;
        h.战斗数据["行动力"] = h.战斗数据.get("行动力", 0).i() + 1 + endless;
        w.技能提示(a.来源, 技能号::战无止境);
    }
}

}  // namespace

// Runs after 攻击 has settled the hit, the critical and the typed damage. 来源视图 and 目标视图 date from
// the start of the attack; changes made here go to 英雄 directly. Several steps await other actions
// that can remove a unit, which is why later steps test 能否释放 again.
eng::Task<> 战斗::命中分支(攻击过程& a) {
    NNZD& w = a.窗口;
    NEWZDYX* src = a.来源;
    NEWZDYX* tgt = a.目标;
    // 1. Popups the card asked for.
    if (a.标记("尖牙利齿")) w.技能提示(src, 技能号::尖牙利齿);
    if (a.标记("庞然巨兽")) w.技能提示(src, 技能号::庞然巨兽);
    // 2. The weapon.
    if (a.武器攻击) 武器命中(a);
    // 3. The shield bash pushes the lines apart, past the limit a move keeps to.
    if (a.卡牌编号 == 卡牌号::盾击) {
        w.置距离(w.距离() + 2);
        w.刷新其他数据();
    }
    // 4. The target's statuses react.
    for (const Var& e : a.目标视图.get("状态").arr()) {
        int id = e.get("编号", -1).ii(-1);
        if (id == 状态号::坚决之心) {
            tgt->英雄->新增状态(状态号::坚决之心, 0);
            w.技能提示(tgt, 技能号::坚决之心);
        } else if (id == 状态号::蓄力一击) {
            tgt->英雄->移除状态(状态号::蓄力一击, 1);
        } else if (id == 状态号::流血) {
            int l = a.L(技能号::嗜血狂暴);
            if (l > 0 && 低于(30.0 * l)) {
                src->英雄->新增状态(状态号::战斗狂暴, 1);
                w.技能提示(src, 技能号::嗜血狂暴);
            }
        }
    }
    // 5. The statuses the attack carries.
    int resist = a.目标L(技能号::抵抗);
    for (const Var& e : a.S) {
        int id = e.get("状态").get("编号", -1).ii(-1);
        double p = e.get("概率", 0).f();
        if ((id == 状态号::晕眩 || id == 状态号::缴械) && resist > 0) {
            // Integer division sets the ceiling: resist 1 gives 20, 2 gives 10, 3 gives 33 / 5 =
            // 6. A chance already below the ceiling is kept.
            p = std::min(p, static_cast<double>(100 / resist / 5));
            w.技能提示(tgt, 技能号::抵抗);
        }
        // The roll stops at 99.9 and the test is strict, so a chance of 100 always lands and a
        // chance of 0 never does.
        if (随机(0, 99.9) < p) tgt->英雄->新增状态(id, e.get("状态").get("时间", 1).ii(1));
    }
    // 6. Effect and sound.
    if (a.动画.has("动画")) w.创建动画(tgt, a.动画.get("动画", "").str());
    if (a.动画.has("命中音效")) w.播放音效(a.动画.get("命中音效", "").str());
    // 7–8. The intake and the number it reports, armour included.
    if (a.武器攻击) a.额外()["装备"] = a.武器;
    // R feeds nearly all that follows: the number shown, experience, counter-attacks, dropped gear
    // and the kill. The weapon must be in 额外() before this call, since that record is handed over
    // here.
    Dict R = tgt->英雄->承受伤害_战斗(a.伤害().dict(), a.额外().dict());
    int dealt = R.get("造成伤害", 0).ii();
    tgt->显示伤害(dealt, a.暴击);
    // 9. Rage and weapon experience.
    if (dealt > 0) {
        int fury = a.目标L(技能号::激怒);
        if (fury > 0 && 低于(30.0 * fury)) {
            // Equal weights give each of the three statuses one chance in three.
            Array rows{Dict{{"编号", 状态号::疯狂}, {"概率", 30}}, Dict{{"编号", 状态号::战斗狂暴}, {"概率", 30}},
                       Dict{{"编号", 状态号::坚决之心}, {"概率", 30}}};
            tgt->英雄->新增状态(Lord->权重随机(rows).get("编号", 状态号::疯狂).ii(), 2);
            w.技能提示(tgt, 技能号::激怒);
        }
        if (a.武器攻击) {
            std::vector<const char*> knowledge;
            for (const Var& t : a.V.get("词条").arr())
                if (const char* k = 对应经验(t.ii(-1))) knowledge.push_back(k);
            // The experience is shared among the weapon's tags: 12 damage with two tags gives 60 /
            // 2 = 30 for each. Two tags that map to the same knowledge, such as 匕首 and 刀剑, pay it
            // twice. With no matching tag the loop is empty and nothing is divided by zero.
            for (const char* k : knowledge)
                src->英雄->获得技能经验(k, static_cast<int>(取整(5.0 * dealt / static_cast<double>(knowledge.size()))));
        }
    }
    // 10. Counter-attacks.
    if (!a.标记("禁止反击")) {
        Array counters = R.get("反击", Array{}).arr();
        co_await 执行反击(a, counters);
    }
    // 11. 不屈 kept the unit standing.
    for (const Var& s : R.get("额外数据", Dict{}).get("技能动画").arr()) {
        (void)s;
        // Only the number of entries matters: each one shows the same popup, and its content is
        // not read.
        w.技能提示(tgt, 技能号::不屈);
    }
    // 12. A shot may pierce to the unit behind.
    if (是射击(a.卡牌编号)) co_await 穿透射击(a);
    // 13. Knocked-off gear joins the loot.
    if (R.has("掉落装备") && !生物有(a.目标视图, 生物词条::不掉落装备))
        for (const Var& it : R.get("掉落装备", Array{}).arr()) {
            // Built-up charges are wiped before the item becomes loot. Only keys already present
            // are zeroed, so no new ones appear, and an entry that is not such an item still joins
            // the loot.
            if (auto item = it.as<背包_道具基类>())
                for (const char* k : {"赐福", "充能", "奋战"})
                    if (item->数据.has(k)) item->数据[k] = 0;
            w.战利品.push_back(it);
        }
    // 14. A kill.
    if (R.get("被击败", false).truthy() && tgt->能否释放) {
        // The counter-attacks and the pierce shot awaited above may already have removed the
        // target. The 能否释放 test keeps such a unit from being settled, and rewarded, a second time.
        tgt->被击败结算();
        a.结果.set("击败", true);
        击杀(a);
        // 自爆 reads the target's skill, not the attacker's, and needs a distance of 6 or less.
        if (a.目标L(技能号::自爆) > 0 && w.距离() <= 6) co_await 自爆(a);
    } else if (!R.get("被击败", false).truthy() && 是射击(a.卡牌编号) && a.武器攻击) {
        // 15. A shot that leaves its target standing may be followed by a melee blow.
        int both = a.L(技能号::远近皆备);
        if (both > 0 && 低于(100 + a.来源视图.get("敏捷", 0).f() + 5 * both) && src->能否释放 && tgt->能否释放) {
            Array found;
            Array gear = src->英雄->装备列表();
            for (int slot : src->英雄->取词条装备({词条代码::近战武器})) {
                auto item = gear.get(slot, {}).as<背包_道具基类>();
                if (!item) continue;
                Var view = item->取属性(Dict{{"战斗", true}, {"全词条", a.来源视图.get("全词条")}});
                // A weapon that cannot reach is passed over: range 2 at distance 3 offers no card.
                if (属性值(view, 属性代码::范围) < w.距离()) continue;
                for (const Var& c : src->英雄->检索卡牌(Dict{{"编号", 卡牌号::攻击}, {"装备编号", slot}})) found.push_back(c);
            }
            if (!found.empty()) {
                Var card = found[static_cast<size_t>(随机整数(0, static_cast<double>(found.size())))];
                card["费用修正"] = -99;
                Dict popup{{"编号", 技能号::远近皆备}};
                co_await w.技能动画(src, popup);
                Card* view = w.加入卡牌(card, src->阵营);
                // The whole follow-up card is played out here, before both units are refreshed
                // below.
                co_await w.使用卡牌(src, 出牌目标::对(tgt), 卡牌引用(view));
            }
        }
    }
    // 16.
    src->刷新();
    tgt->刷新();
}

// No damage intake runs on this path, so the target loses nothing through it and 击败 is not set.
eng::Task<> 战斗::未命中分支(攻击过程& a) {
    NNZD& w = a.窗口;
    w.播放音效(a.动画.get("未命中音效", 战斗音效::未命中).str());
    a.目标->显示未命中效果();
    if (a.卡牌编号 == 卡牌号::撞击) {
        if (a.L(技能号::身形灵巧) > 0) {
            w.技能提示(a.来源, 技能号::身形灵巧);
        } else {
            // A missed 撞击 costs the attacker its footing unless it has 身形灵巧. Only this branch
            // changes a status, so only it refreshes the attacker.
            a.来源->英雄->新增状态(状态号::蹒跚, 2);
            a.来源->刷新();
        }
    }
    // Nothing above awaits, so this statement is what makes the function a coroutine that yields a
    // Task.
    co_return;
}
