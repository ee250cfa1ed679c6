// Achieve carries the new-game choices 难度设定 from the setup screen to the loading
// screen and the new-game set-up; Unit holds the party record 队伍 (vehicle, position
// and the party pack, which nothing fills). Both live for the whole run: the loading
// screen re-creates Lord and Global but leaves these alone.
// 新局准备 is the loading screen's reset of the game state before a new game or load.
#pragma once

#include "engine/Service.h"
#include "engine/Var.h"

class AchieveService {
public:
    // {难度, 职业, 名称, 头像, 性别, 属性, 技能, 变异模式, 队友食物消耗}; empty until a setup.
    eng::Dict 难度设定;
};

class UnitService {
public:
    UnitService();
    // {载具: null, 位置: [null], 物品: []}
    eng::Dict 队伍;
    // The save form: 载具 and 位置 only.
    eng::Dict 存档数据() const;
    // Registers its members of the save file (the game state's install step).
    static void 注册存档成员();
};

inline eng::Service<AchieveService> Achieve;
inline eng::Service<UnitService> Unit;

// Before every new game or load: fresh Lord and Global, both task lists emptied, the
// faction relations rebuilt, the settings read again and 难度 copied into 主数据
// when the setup chose one.
void 新局准备();
