// The state of one card play and the table that dispatches a card id to the
// effect of its family. NNZD::使用卡牌 prepares a play, runs its effect and
// closes it (cost, discard, refresh, end test); each family file (CardsMove,
// CardsBlade, CardsBlunt, CardsRanged, CardsUnarmed, CardsTactics) registers
// the effects of its cards here. An id without an effect only logs.
#pragma once

#include <functional>
#include <map>

#include "battle/BattleWindow.h"
#include "battle/CardView.h"
#include "battle/UnitCard.h"

namespace 战斗 {

struct 出牌 {
    NNZD& 窗口;
    NEWZDYX* 来源 = nullptr;
    出牌目标 目标;
    卡牌引用 卡牌;
    eng::Var 记录;             // the card record
    int 编号 = 0;              // card id
    double 移除概率 = 100;
    int 行动力花费 = 0;
    eng::Var 来源数据;         // the player's derived record in battle mode, taken once
    eng::Var 攻击数据;         // {伤害, 卡牌, 额外数据}
    eng::Var 动画数据;         // {动画, 命中音效}
    int 装备编号 = -1;         // -1: the card is not tied to an item
    eng::Var 装备数据;         // the view of that item, when there is one
    eng::Var 装备物品;         // the item object itself

    int L(int 技能) const { return 技能级(来源数据, 技能); }
    NEWZDYX* 目标单位() const { return 目标.单位; }
    eng::Var& 伤害() { return 攻击数据["伤害"]; }
    eng::Var& 额外() { return 攻击数据["额外数据"]; }
    double 属性(const char* k) const { return 数(来源数据, k); }

    // Attack the target (or another unit) with this play's records, waiting for it.
    eng::Task<eng::Var> 攻击(NEWZDYX* 目标单位);
    // Wear of this card's item; nothing when the card has no item or it is gone.
    void 磨损(int 损失 = -1);
    void 设动画(const char* 动画, const char* 命中音效 = "bgm/punch_short_whoosh_16.wav");
    // Whether the playing unit still stands (a fallen unit strikes no further blow).
    bool 来源在场() const;
    bool 有词条(int 词条) const { return 装备数据.is_dict() && 战斗::有词条(装备数据, 词条); }
    // The target unit's layers of a status, 0 without a target.
    int 目标层数(int 状态) const { return 目标.单位 && 目标.单位->英雄 ? 目标.单位->英雄->取状态层数_直接(状态) : 0; }
};

using 卡牌效果 = std::function<eng::Task<>(出牌&)>;

// Card id → effect, filled once from the family files.
const std::map<int, 卡牌效果>& 效果表();

void 注册移动卡牌(std::map<int, 卡牌效果>& t);
void 注册刀剑卡牌(std::map<int, 卡牌效果>& t);
void 注册钝器卡牌(std::map<int, 卡牌效果>& t);
void 注册远程卡牌(std::map<int, 卡牌效果>& t);
void 注册徒手卡牌(std::map<int, 卡牌效果>& t);
void 注册战术卡牌(std::map<int, 卡牌效果>& t);

}  // namespace 战斗
