// Ranged weapons, throwing and ammunition: the three shooting cards spend the
// weapon's loaded rounds (an empty weapon fires nothing), the reload fills it
// from the side's bag, the throw, and the floating cannon's row barrage.
#include "battle/BattleSounds.h"
#include "battle/CardNumbers.h"
#include "battle/CardPlay.h"
#include "heroes/HeroIds.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;
namespace 数值 = 卡牌数值;

namespace {

// Rounds loaded; a weapon without a magazine always has one ready.
int 弹药(const 出牌& 出) {
    auto item = 出.装备物品.as<背包_道具基类>();
    if (!item) return 0;
    // The large value passes the loaded > 0 tests below and is handed to 倾泻子弹_次数 as the ammunition
    // at hand.
    if (!出.装备数据.has("装填")) return 1 << 20;
    return item->取物品弹药数();
}

// Serves three card ids, told apart by 编号. Each branch fires and sets rounds; the shared tail then
// spends the ammunition, locks the cards of an empty weapon, rolls for a free play and applies
// wear once.
eng::Task<> 射击(出牌& 出) {
    NNZD& w = 出.窗口;
    auto item = 出.装备物品.as<背包_道具基类>();
    出.设动画("19", 战斗音效::射击);
    int focus = 出.L(技能号::射手的专注);
    // Counts only while the unit carries no melee weapon. The skill level is added directly to the
    // damage: level 2 turns 10 into 12.
    if (focus > 0 && 出.来源->英雄->取词条装备({词条代码::近战武器}).empty()) {
        出.伤害()["锋锐伤害"] = 出.伤害().get("锋锐伤害", 0).f() + focus;
        w.技能提示(出.来源, 技能号::射手的专注);
    }
    出.额外()["远程攻击"] = true;
    int rounds = 0;
    int loaded = 弹药(出);
    NEWZDYX* t = 出.目标单位();
    if (出.编号 == 卡牌号::瞄准射击) {
        出.额外()["命中率修正"] = 数值::瞄准射击_命中修正();
        出.额外()["全伤害加深"] = 数值::瞄准射击_加深(w.距离());
        if (loaded > 0) {
            rounds = 1;
            w.播放音效(战斗音效::射击);
            co_await 出.攻击(t);
        }
    } else if (出.编号 == 卡牌号::倾泻子弹) {
        rounds = 数值::倾泻子弹_次数(出.属性("敏捷"), loaded);
        出.额外()["无法暴击"] = true;
        for (int i = 0; i < rounds && 出.来源在场(); ++i) {
            w.播放音效(战斗音效::射击);
            co_await 出.攻击(t);
            co_await w.等待(0.05);
        }
    } else if (loaded > 0) {
        rounds = 1;
        w.播放音效(战斗音效::射击);
        co_await 出.攻击(t);
    }
    // Rounds are taken after all shots of the card.
    bool magazine = 出.装备数据.has("装填");
    for (int i = 0; i < rounds; ++i) {
        // Each round is rolled on its own: with a keep chance of 30, a roll of 31 spends the round
        // and a roll of 30 keeps it. A weapon without a magazine has nothing to deduct.
        if (随机(0, 100) > 数值::量子子弹_保留概率(出.L(技能号::量子子弹))) {
            if (item && magazine) item->置物品装填弹药(-1);
        } else {
            w.技能提示(出.来源, 技能号::量子子弹);
        }
        // One layer per round in the count, whether that round was spent or kept.
        if (出.L(技能号::火力压制) > 0) {
            出.来源->英雄->新增状态(状态号::火力压制, -1, Dict{{"层数", 1}});
            w.技能提示(出.来源, 技能号::火力压制);
        }
    }
    // Tested after the deductions, so a kept last round leaves the shooting cards unlocked. Only
    // cards tied to this 装备编号 are affected.
    if (item && magazine && item->取物品弹药数() < 1) w.管理所有射击技能(出.来源, 出.装备编号, true);
    int dual = 出.L(技能号::双枪侠);
    if (dual > 0 && 随机(0, 100) < 数值::双枪侠_概率(dual)) {
        出.行动力花费 = 0;
        w.技能提示(出.来源, 技能号::双枪侠);
    }
    出.磨损();
    出.来源->刷新();
}

eng::Task<> 装弹(出牌& 出) {
    NNZD& w = 出.窗口;
    auto item = 出.装备物品.as<背包_道具基类>();
    w.播放音效(战斗音效::装弹);
    if (!item) co_return;
    Var need = 出.装备数据.get("装填").get("需求").get("编号");
    if (出.L(技能号::见面礼) > 0) 出.来源->英雄->战斗数据["见面礼"] = false;
    int cap = 出.装备数据.get("装填").get("弹药上限", 0).ii();
    // Without a numeric ammunition id the weapon needs no supply: it is loaded at no cost to the
    // bag, and its reload cards are locked.
    if (!need.is_number()) {
        item->置物品装填弹药(cap);
        w.管理所有射击技能(出.来源, 出.装备编号, true, 1);
        co_return;
    }
    Array bag = w.背包指针(出.来源->阵营);
    std::vector<size_t> slots;
    for (size_t i = 0; i < bag.size(); ++i)
        if (auto a = bag[i].as<背包_道具基类>(); a && a->编号() == need.ii(-1)) slots.push_back(i);
    // No matching ammunition ends the effect before the weapon or the bag is touched.
    if (slots.empty()) co_return;
    item->置物品装填弹药(cap);
    // One bag item pays for the whole reload. Its slot is set to null instead of being erased, so
    // the other slots keep their indexes.
    bag[slots.front()] = Var();
    // The flag is true when the item just used was the last match, which locks the reload cards.
    // With two or more matches it is false and the lock key is removed.
    w.管理所有射击技能(出.来源, 出.装备编号, slots.size() == 1, 1);
}

eng::Task<> 投掷(出牌& 出) {
    出.额外()["远程攻击"] = true;
    // The item's view may bring its own animation and hit sound; the defaults apply only where the
    // key is absent.
    出.动画数据["动画"] = 出.装备数据.has("动画") ? 出.装备数据.get("动画", "19") : Var("19");
    出.动画数据["命中音效"] = 出.装备数据.has("命中音效") ? 出.装备数据.get("命中音效", "") : Var(战斗音效::小击中);
    co_await 出.攻击(出.目标单位());
    出.磨损();
}

eng::Task<> 火力覆盖(出牌& 出) {
    出.设动画("6", 战斗音效::射击);
    NNZD& w = 出.窗口;
    NEWZDYX* t = 出.目标单位();
    // The row is collected before the first shot, so a fall during the barrage does not change the
    // list. A target in column 1 covers columns 0 to 2; one in column 0 covers 0 and 1, since no
    // unit is found at -1.
    std::vector<NEWZDYX*> row;
    if (t)
        for (int dx : {-1, 0, 1})
            if (NEWZDYX* n = w.单位在(t->阵营, {t->位置.x + dx, t->位置.y})) row.push_back(n);
    for (NEWZDYX* n : row) {
        if (!出.来源在场()) break;
        co_await 出.攻击(n);
    }
    出.磨损();
}

}  // namespace

void 战斗::注册远程卡牌(std::map<int, 卡牌效果>& t) {
    t[卡牌号::射击] = 射击;
    t[卡牌号::瞄准射击] = 射击;
    t[卡牌号::倾泻子弹] = 射击;
    t[卡牌号::装弹] = 装弹;
    t[卡牌号::投掷] = 投掷;
    t[卡牌号::火力覆盖] = 火力覆盖;
}
