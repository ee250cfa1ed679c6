// The working state of one attack and the stages that NNZD::攻击 runs in
// order: the modifiers of skills, weapon state, weapon tags and item
// abilities (AttackModifiers), the hit and miss branches (AfterHit), the
// turning aside by 反击之舞 (HitChance), and the counter-attacks and extra
// attacks that follow (ExtraAttacks). Only these files use it.
#pragma once

#include "battle/BattleWindow.h"
#include "battle/UnitCard.h"

namespace 战斗 {

struct 攻击过程 {
    NNZD& 窗口;
    NEWZDYX* 来源 = nullptr;
    NEWZDYX* 目标 = nullptr;
    eng::Var 数据;          // the deep copy of the caller's record: {伤害, 卡牌, 额外数据, 当头一棒}
    eng::Var 动画;          // {动画, 命中音效, 未命中音效}
    eng::Var 来源视图;      // the attacker's derived record in battle mode
    eng::Var 目标视图;
    int 卡牌编号 = -1;      // -1: no card (counter-attacks, the self-destruct blast)
    int 装备编号 = -1;
    bool 武器攻击 = false;  // the card uses an item slot that still holds an item
    eng::Var 武器;          // that item object
    eng::Var V;             // its battle view
    bool 有属性 = false;    // V carries attributes
    // Working values: crit chance R, crit factor X, bleed chance B, status list S,
    // deepening sums D and weapon deepening sums W (钝击, 锋锐, 毒素, 温度, 全).
    double R = 0, X = 1, B = 0;
    eng::Array S;
    double D[5] = {0, 0, 0, 0, 0};
    double W[5] = {0, 0, 0, 0, 0};
    bool 暴击 = false;
    bool 命中 = false;
    eng::Dict 结果;

    int L(int 技能) const { return 技能级(来源视图, 技能); }
    int 目标L(int 技能) const { return 技能级(目标视图, 技能); }
    eng::Var& 伤害() { return 数据["伤害"]; }
    eng::Var& 额外() { return 数据["额外数据"]; }
    bool 标记(const char* k) { return 额外().get(k, false).truthy(); }
    bool 有词条(int 词条) const { return 武器攻击 && 战斗::有词条(V, 词条); }
    void 加伤害(const char* 键, double v) { 伤害()[键] = 伤害().get(键, 0).f() + v; }
    void 加额外(const char* 键, double v) { 额外()[键] = 额外().get(键, 0).f() + v; }
    void 加状态(int 状态, int 时间, double 概率) {
        S.push_back(eng::Dict{{"状态", eng::Dict{{"编号", 状态}, {"时间", 时间}}}, {"概率", 概率}});
    }
    // R takes whole additions only.
    void 加暴击(double v) { R += std::trunc(v); }
    // A deep copy of the record for an extra attack or a turned-aside strike;
    // the attacker's derived record it carries is set afresh by the attack.
    eng::Var 复制记录() const;
};

// The attacker's skills on every attack; then, for weapon attacks with
// attributes, the weapon's state, tags and abilities, in this order.
void 通用修正(攻击过程& a);
void 武器修正(攻击过程& a);

// What a landed blow does, and what a miss does.
eng::Task<> 命中分支(攻击过程& a);
eng::Task<> 未命中分支(攻击过程& a);

// The target's 反击之舞 may turn a melee weapon attack back on the attacker.
eng::Task<> 反击之舞判定(攻击过程& a);

// Counter-attacks of the struck unit, the pierce shot, the self-destruct
// blast of a fallen unit and the extra attacks of a weapon attack.
eng::Task<> 执行反击(攻击过程& a, eng::Array 反击);
eng::Task<> 穿透射击(攻击过程& a);
eng::Task<> 自爆(攻击过程& a);
eng::Task<> 武器额外攻击(攻击过程& a);

// The knowledge a weapon class tag trains, by its name in the hero's record; null when none.
const char* 对应经验(int 词条);
// The highest of the attacker's knowledge levels named by the view's tags.
int 武器知识(const eng::Var& 武器视图, const eng::Var& 来源视图);

}  // namespace 战斗
