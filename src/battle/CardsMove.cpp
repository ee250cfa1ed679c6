// Distance moves and what reacts to them: the sword charge, the arming of the
// lance charge, the spear overwatch of the opposing side; the cards 移动,
// 身若游龙 and 架枪; and the ammunition locks on shooting and reload cards.
// The move cards wait for their move, overwatch plays included, before they
// close, so a play never pays for itself while another is still running.
#include <algorithm>

#include "battle/BattleSounds.h"
#include "battle/CardPlay.h"
#include "heroes/HeroIds.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

eng::Task<> NNZD::移动位置(NEWZDYX* 来源, int 位置) {
    英雄_数据基类& h = *来源->英雄;
    Var R = h.取数据(Dict{{"战斗", true}});
    int d = 距离();
    // 1. The sword charge, once per battle.
    int raid = 技能级(R, 技能号::突袭);
    if (raid > 0 && !h.取词条装备({词条代码::刀剑}).empty() && d > 3 && d + 位置 <= 3 &&
        !h.战斗数据.get("突袭", false).truthy()) {
        h.战斗数据["突袭"] = true;
        技能提示(来源, 技能号::突袭);
        Var armour_break, attack, disarm;
        for (const Var& card : R.get("卡牌").arr()) {
            int id = card.get("编号", -1).ii(-1);
            if (id != 卡牌号::破甲斩 && id != 卡牌号::攻击 && id != 卡牌号::缴械斩) continue;
            Var e = card.duplicate(true);  // the record's deck is shared; the free card is this charge's
            e.dict().set("费用修正", -99);
            if (id == 卡牌号::破甲斩 && armour_break.is_null()) armour_break = e;
            if (id == 卡牌号::攻击 && attack.is_null()) attack = e;
            if (id == 卡牌号::缴械斩 && disarm.is_null()) disarm = e;
        }
        Var first = armour_break.is_null() ? attack : armour_break;
        if (!first.is_null()) 加入卡牌(first, 来源->阵营, true);
        if (raid >= 2) {
            Var second = disarm.is_null() ? attack : disarm;
            if (!second.is_null()) 加入卡牌(second.duplicate(true), 来源->阵营, true);
        }
    }
    // 2. The lance charge is armed by any move of a spear carrier.
    if (技能级(R, 技能号::骑枪冲刺) > 0 && !h.取词条装备({词条代码::长枪}).empty()) h.战斗数据["骑枪冲刺"] = false;
    // 3. Spear overwatch of the other side.
    for (NEWZDYX* o : 场上(!来源->阵营)) {
        if (已结束()) break;
        if (!o->能否释放 || !来源->能否释放) continue;
        英雄_数据基类& oh = *o->英雄;
        if (oh.取状态层数_直接(状态号::枪阵) < 1) continue;
        std::vector<int> spears = oh.取词条装备({词条代码::长枪});
        if (spears.empty()) continue;
        Var H = oh.取数据(Dict{{"战斗", true}});
        if (技能级(H, 技能号::架枪) <= 1 || 随机(0, 100) > 50) oh.移除状态(状态号::枪阵, 1);
        技能提示(o, 技能号::架枪);
        if (随机(0, 100) >= 2 * H.get("敏捷", 0).f() + 50) continue;
        Array cands;
        Array gear = oh.装备列表();
        for (int slot : spears) {
            auto item = gear.get(slot, {}).as<背包_道具基类>();
            if (!item) continue;
            double reach = 属性值(item->取属性(Dict{{"战斗", true}, {"全词条", H.get("全词条")}}), 属性代码::范围);
            if (d < reach || d + 位置 < reach)
                for (const Var& c : oh.检索卡牌(Dict{{"编号", 卡牌号::攻击}, {"装备编号", slot}})) cands.push_back(c);
        }
        if (cands.empty()) continue;
        位置 = 0;
        Var card = cands[static_cast<size_t>(随机整数(0, static_cast<double>(cands.size())))];
        card["费用修正"] = -99;
        Card* view = 加入卡牌(card, o->阵营);
        co_await 使用卡牌(o, 出牌目标::对(来源), 卡牌引用(view));
    }
    // 4. The new distance.
    置距离(std::clamp(d + 位置, 1, 30));
}

void NNZD::管理所有射击技能(NEWZDYX* 来源, int 装备编号, bool 锁定, int 类型) {
    std::string key = "装备_" + std::to_string(装备编号) + "_缺乏弹药";
    for (Card* c : 卡牌指针(来源->阵营)) {
        if (!c || c->is_queued_for_deletion()) continue;
        int id = c->卡牌编号();
        bool kind = 类型 == 0 ? (id == 卡牌号::射击 || id == 卡牌号::瞄准射击 || id == 卡牌号::倾泻子弹) : id == 卡牌号::装弹;
        if (!kind || c->数据.get("装备编号", -1).ii(-1) != 装备编号) continue;
        if (锁定) c->锁定key.insert(key);
        else c->锁定key.erase(key);
        c->刷新();
    }
    移除空卡牌();
    刷新卡牌位置();
}

namespace {

eng::Task<> 移动效果(出牌& 出) {
    NNZD& w = 出.窗口;
    NEWZDYX* t = 出.目标单位();
    int step = t && t->阵营 == 出.来源->阵营 ? 1 : -1;
    英雄_数据基类& h = *出.来源->英雄;
    if (10.0 * 出.L(技能号::闪转腾挪) > 随机(0, 100)) {
        出.行动力花费 = 0;
        w.技能提示(出.来源, 技能号::闪转腾挪);
    } else if (出.L(技能号::勇敢的第一步) > 0) {
        if (!h.战斗数据.get("勇敢的第一步", false).truthy()) {
            h.战斗数据["勇敢的第一步"] = true;
            出.行动力花费 = 0;
            出.移除概率 = 0;
            w.技能提示(出.来源, 技能号::勇敢的第一步);
        }
    } else if (出.L(技能号::疾驰狂奔) > 0) {
        出.行动力花费 -= 1;
    }
    w.另起(w.地图移动(出.来源->阵营));
    w.另起(w.播放移动音效());
    co_await w.移动位置(出.来源, step);
}

eng::Task<> 身若游龙(出牌& 出) {
    NNZD& w = 出.窗口;
    英雄_数据基类& h = *出.来源->英雄;
    double reach = -1;
    Array gear = h.装备列表();
    for (int slot : h.取词条装备({词条代码::近战武器})) {
        auto item = gear.get(slot, {}).as<背包_道具基类>();
        if (!item) continue;
        Var view = item->取属性(Dict{{"战斗", true}, {"全词条", 出.来源数据.get("全词条")}});
        if (!view.get("属性").has(属性代码::范围)) continue;
        reach = std::max(reach, 属性值(view, 属性代码::范围));
    }
    if (reach >= 0) {
        int d = w.距离();
        int r = static_cast<int>(reach);
        if (r != d) {
            int step = r > d ? std::min(r - d, 3) : std::max(r - d, -3);
            co_await w.移动位置(出.来源, step);
            h.新增状态(r > d ? 状态号::坚决之心 : 状态号::战斗狂暴, 1, Dict{{"层数", 1}});
            出.来源->状态动画(true);
        }
    }
    w.另起(w.地图移动(出.来源->阵营));
    w.另起(w.播放移动音效());
    出.来源->刷新();
}

eng::Task<> 架枪(出牌& 出) {
    出.来源->英雄->新增状态(状态号::枪阵, 2, Dict{{"层数", 2}});
    出.磨损();
    出.来源->刷新();
    出.窗口.播放音效(战斗音效::装备);
    co_return;
}

}  // namespace

void 战斗::注册移动卡牌(std::map<int, 卡牌效果>& t) {
    t[卡牌号::移动] = 移动效果;
    t[卡牌号::身若游龙] = 身若游龙;
    t[卡牌号::架枪] = 架枪;
}
