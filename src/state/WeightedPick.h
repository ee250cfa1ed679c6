// The weighted pick shared by loot, events, encounters, card draws and trader
// stock: rows with a whole-number weight 概率, a draw N in 0..total, the first row
// whose running sum reaches N. Writes each row's index into 序号 so callers find
// the picked row in their own list. Callers with their own seeded generator pass it.
#pragma once

#include "engine/Random.h"
#include "engine/Var.h"

// The picked row itself (not a copy); null (and a log line) for an empty list.
// 随机 null means the game-wide generator.
eng::Var 权重随机(const eng::Array& 项目, eng::RandomGen* 随机 = nullptr);
