// The rolled leader of the new-game setup: five attributes from a budget, an
// origin drawn by weight, a few free skills, and the two locks (one attribute,
// one skill) that a re-roll keeps. The setup screen ZDY shows it and writes it
// into the new-game record; it draws from the game-wide generator, so a seeded
// run rolls the same leader.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Var.h"

// One origin the setup screen can roll (the hub's 起源行 is the origin's start-up row).
struct 开局起源 {
    int 编号;
    const char* 名称;
    int 概率;
    const char* 介绍;
};

class 开局角色 {
public:
    // The fixed order the locks count in (二号数组).
    static const std::array<const char*, 5>& 属性顺序();
    static const std::vector<开局起源>& 职业();
    static const 开局起源& 测试职业();

    // Attributes, origin and free skills, keeping what is locked.
    void 重摇();
    // Toggles the attribute lock (an index into 属性顺序); nothing is rolled.
    void 锁住属性(int 序号);
    // Locks this rolled skill at its level, moves the lock here, or lifts it.
    void 锁定技能(int 编号);

    eng::Dict 属性;                   // {力量, 体质, 智慧, 敏捷, 幸运}
    const 开局起源* 起源 = nullptr;
    eng::Dict 技能;                   // skill id → level, in the order the skills came
    std::optional<int> 锁住属性序号;
    std::optional<std::pair<int, int>> 锁住技能;  // skill id, level when locked
    std::vector<std::string> 数组;    // the attribute names in this roll's order

    int 总和() const;
    int 属性值(int 序号) const;

private:
    void 掷属性();
    void 掷技能();
};
