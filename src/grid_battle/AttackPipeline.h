// The state of one attack of the grid battle while it runs: its own deep copy of
// the attack record (item references kept), the attacker's derived record taken
// at its start, the weapon, the all-damage bonus G with its base, the critical
// and bleeding outcomes decided once for all its blows, the repeat count of a
// blade frenzy and the damage total. The preparation (AttackModifiers.cpp) fills
// it; the blows (Attack.cpp) read it.
#pragma once

#include <array>

#include "engine/Var.h"
#include "grid_battle/GridWindow.h"
#include "items/ItemObject.h"

namespace 网格 {

struct 攻击过程 {
    NewZDJD& 窗口;
    ZD_YX* 来源 = nullptr;
    eng::Var 记录;
    eng::Var 视图;
    物品指针 武器;
    eng::Var 武器视图;
    double G = 0, G基 = 0;
    double 暴击修正 = 0, 流血修正 = 0, 倍率 = 2.0;
    std::array<double, 5> 加深{};  // the attacker's bonus per damage kind, for this attack
    bool 暴击 = false;
    double 重复 = 0;
    double 总伤害 = 0;
    eng::Array 结果;
    bool 有击败 = false;

    int L(int 技能) const { return 技能级(视图, 技能); }
    double 能力(int 能力代码) const { return 武器 ? 武器->取物品能力级别(能力代码) : 0; }
    bool 词条(int 词条代码) const { return 武器 && 武器->取词条(词条代码); }
    eng::Var& 伤害() { return 记录["伤害"]; }
    eng::Var& 额外() { return 记录["额外数据"]; }
    eng::Var& 卡牌() { return 记录["卡牌"]; }
    int 编号() const { return 记录.get("卡牌").get("编号", 0).ii(); }
    bool 标记(const char* 键) const { return 记录.get(键, false).truthy(); }
    void 加状态(int 状态, int 时间, double 概率) {
        记录["附加状态"].arr().push_back(
            eng::Dict{{"状态", eng::Dict{{"编号", 状态}, {"时间", 时间}}}, {"概率", 概率}});
    }
};

// The preparation of an attack, once before its blows.
void 攻击准备(攻击过程& a);

}  // namespace 网格
