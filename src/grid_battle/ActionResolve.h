// The state of one action request while it resolves, and the table from action
// id to effect that 新处理行动 dispatches through. Each effect family registers
// its rows from its own file: ActionsPlain (unarmed strikes, stances, movement,
// reloading), ActionsWeapon (single-target weapon strikes), ActionsArea (strikes
// on several targets, pushes and the charged strike) and ActionsRanged (throwing
// and shooting). An id without a row has no effect: the request passes its
// checks, does nothing and costs nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "engine/Var.h"
#include "grid_battle/GridWindow.h"
#include "items/ItemObject.h"

namespace 网格 {

struct 行动过程 {
    NewZDJD& 窗口;
    行动请求 请求;
    eng::Var 卡牌;               // the action record
    int 编号 = 0;                // its id
    英雄指针 英雄;               // the acting unit
    eng::Var 视图;               // its derived record, read once
    bool 可用 = false;           // an effect took place
    bool 花费 = true;            // spend points in the closing steps
    int 调整 = 0;                // the effect's change of the cost
    bool 移动事件 = false;       // the movement event runs in the closing steps
    int 冷却 = 0;
    eng::Var 攻击数据;           // {伤害, 额外数据, 卡牌, 动画, 音效, 附加状态, flags}
    std::vector<ZD_YX*> 目标列表;

    ZD_YX* 来源() const { return 请求.来源; }
    // The token aimed at (a unit drop or a follow-up), or null.
    ZD_YX* 目标() const { return 请求.单位; }
    int L(int 技能) const { return 技能级(视图, 技能); }
    double 属性(const char* 键) const { return 数(视图, 键); }
    // The equipment slot the record names, or −1.
    int 装备编号() const;
    物品指针 武器() const;
    eng::Var 武器视图() const;
    eng::Var& 伤害() { return 攻击数据["伤害"]; }
    eng::Var& 额外() { return 攻击数据["额外数据"]; }
    // The weapon's damage with ratios (plain: none) as the attack's damage record.
    void 武器伤害(const eng::Dict& 比例 = {});
    void 设动画(const char* 动画, std::vector<const char*> 音效 = {});
    void 加状态(int 状态, int 时间, double 概率);
    void 加命中(double n);
    // The attack on 目标列表, running on by itself.
    void 打();
    // The same, awaited.
    eng::Task<eng::Var> 打完();
    // The weapon of the record's slot wears once.
    void 磨损();
};

using 效果 = eng::Task<> (*)(行动过程&);
using 效果表 = std::map<int, 效果>;
// The effect of an action id, or null when it has none.
效果 取效果(int 编号);

void 登记基础效果(效果表& 表);
// The plain 攻击 without a weapon slot (the weapon family hands it over).
eng::Task<> 徒手攻击(行动过程& p);
void 登记武器效果(效果表& 表);
void 登记范围效果(效果表& 表);
void 登记远程效果(效果表& 表);

// Rounds ready in a weapon; one without a magazine always has one.
int 装填数(const 物品指针& w);

// A push from the acting unit through the target, up to 距离 − 1 cells: the target
// moves to the farthest free cell and its movement event starts.
击退结果 击退(行动过程& p, ZD_YX* 目标, int 距离 = 3);

}  // namespace 网格
