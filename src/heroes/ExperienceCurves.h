// The experience curves that hero levelling and the hero window's progress bars
// read (`英雄_经验要求` of Lord). The hub puts them into Lord at start-up and the
// developer console can rebuild them; levelling before that builds them here too.
// Every build gives the same lists.
#pragma once

#include "engine/Var.h"

// {"技能": 21 whole numbers, entry k being what a knowledge of level k needs for
//  the next level; "等级": 501 whole numbers, entry n − 1 being what a hero of
//  level n needs for level n + 1}.
eng::Dict 计算英雄经验要求();
