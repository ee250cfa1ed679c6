// The movement event: a unit that changed cell cancels its own charged strike,
// re-arms its lance charge, and meets the other side's charged strikes and spear
// walls, and with 突袭 raids its neighbours.
#include "grid_battle/GridWindow.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroIds.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 网格;

namespace {

// The unit's melee weapon: slot 4, else 5, when it carries the tag; −1 for none.
int 近战槽(const 英雄_数据基类& h) {
    const Var gear = h.数据.get("装备", Array{});
    for (int slot : {4, 5})
        if (auto it = 物品对象(gear.get(slot, {})); it && it->取词条(词条代码::近战武器)) return slot;
    return -1;
}

}  // namespace

eng::Task<> NewZDJD::移动事件(ZD_YX* 单位) {
    if (!单位 || !单位->单位) co_return;
    const Var view = 单位->视图();
    Var& b = 单位->单位->战斗数据;
    const int own_slot = 近战槽(*单位->单位);
    b.dict().erase("蓄力一击");
    if (!单位->单位->取词条装备({词条代码::长枪}).empty() && 技能级(view, 技能号::骑枪冲刺) > 0) b["骑枪冲刺"] = false;
    if (!单位->敌我.has_value()) co_return;
    const bool other = !*单位->敌我;
    // A reaction strike: from 来源 on 目标, ignoring reach and free of cost.
    auto 反击 = [this](ZD_YX* 来源, int 行动, int slot, ZD_YX* 目标) {
        行动请求 q;
        q.卡牌 = 计算技能数据(Dict{{"编号", 行动}, {"装备编号", slot}, {"使用者编号", 来源->编号}});
        q.来源 = 来源;
        q.类型 = 目标类型::目标;
        q.单位 = 目标;
        q.位置 = 目标->位置;
        q.无视范围 = true;
        q.消耗行动力 = false;
        return 新处理行动(std::move(q));
    };
    bool charged = false;
    const std::vector<ZD_YX*> opposite = 队伍指针(other);
    for (ZD_YX* t : opposite) {
        if (!t || !t->单位 || !单位->能否释放) continue;
        const auto mark = 格::读(t->单位->战斗数据.get("蓄力一击", {}));
        if (!mark || *mark != 单位->位置) continue;
        co_await 等待(0.36);
        charged = true;
        t->单位->战斗数据.dict().erase("蓄力一击");
        if (const int slot = 近战槽(*t->单位); slot >= 0 && t->能否释放) co_await 反击(t, 行动号::蓄力一击_结算, slot, 单位);
    }
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (!dx && !dy) continue;
            ZD_YX* n = 取位置状态(单位->位置 + 格{dx, dy});
            if (!n || !n->敌我.has_value() || *n->敌我 != other || !n->能否释放 || !单位->能否释放) continue;
            if (n->单位->取状态层数(状态号::枪阵) > 0) {
                n->单位->移除状态(状态号::枪阵, 1);
                const 击退结果 push = 计算最远击退距离(n->位置, 单位->位置, 2);
                if (push.位置) {
                    const double pause = charged ? 0.05 : 0.36;
                    co_await 等待(pause);
                    单位->移动位置(*push.位置);
                    另起(移动事件(单位));
                }
                if (const int slot = 近战槽(*n->单位); slot >= 0) co_await 反击(n, 行动号::攻击, slot, 单位);
            }
            if (own_slot >= 0 && 单位->能否释放 && n->能否释放) {
                if (const int L = 技能级(view, 技能号::突袭); L > 0 && 掷中(std::min(50.0, 5 * L + 数(view, "敏捷"))))
                    另起(反击(单位, 行动号::攻击, own_slot, n));
            }
        }
    co_await 等待(0.01);
}
