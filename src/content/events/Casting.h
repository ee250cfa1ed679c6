// The forging chain's one rule other code may call: raising an ability in a list of
// {编号, 等级} entries. The set itself (Casting.cpp) is registered by the install
// step of the event sets.
#pragma once

#include "engine/Var.h"

// Raises ability 能力 by 等级 levels in 数组 (a new entry when it has none), then
// holds that entry at most at the ability's level count. Returns the list.
eng::Array 提升等级(eng::Array 数组, int 能力, int 等级);
