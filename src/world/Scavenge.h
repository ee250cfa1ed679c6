// Wild scavenging's parts that tests and the editor reach: the party's gathering
// skills, the draw table of a cell, and the older design's resource pools and
// scavenge (nothing in the game calls those two; the developer console counts
// iron-ore cells through 取本地资源).
#pragma once

#include "engine/Task.h"
#include "engine/Var.h"

struct 搜刮技能 {
    int 蔬菜 = 0, 草药 = 0, 水果 = 0, 子母丼 = 0, 掘湖 = 0, 伐木 = 0;
    bool 永不空军 = false;  // a hero has equipped an item with that word
    // The highest level of each among the party; 伐木 only for heroes with an axe equipped.
    static 搜刮技能 队伍();
};

// The weighted rows one roll of the timed scavenge picks from on cell (x, y): the
// cell's products with the gathering factors, a lake creature for 掘湖三尺, and the
// nothing row (内容 null) of 50 + the cell's cooldown.
eng::Array 搜刮抽取表(int x, int y, const 搜刮技能& s);

// The older design: pools 植物, 矿物, 动物 of picks {内容, 概率, 质量} by terrain.
eng::Dict 取本地资源(int y, int x);
eng::Task<> 搜刮();
