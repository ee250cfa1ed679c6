// The experience curves that hero levelling and the hero window's progress bars
// read (`英雄_经验要求`). The hub builds them once at start-up and the developer
// console can rebuild them; both give the same lists every time.
#pragma once

#include "engine/Var.h"

// {"技能": 21 whole numbers, entry k being what a knowledge of level k needs for
//  the next level; "等级": 501 whole numbers, entry n − 1 being what a hero of
//  level n needs for level n + 1}.
eng::Dict 计算英雄经验要求();
