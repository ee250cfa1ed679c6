// What a wild cell yields, computed from its terrain and resource numbers as the
// map-resource editor does (tools/make_map.py follows the same rules to build the
// packaged map): pools of product categories by terrain and water, then draws
// weighted by the pools' amounts and varieties; and the water pass that adds clean
// and dirty water to swamps and lakes. The categories are data/tables/map_products.json.
// Both draw from the generator they are given, never the game's.
#pragma once

#include "engine/Random.h"
#include "engine/Var.h"

// The three weighted pools {矿物, 植物, 动物} a cell's products are drawn from; a
// category appended twice counts twice.
eng::Dict 产物池(const eng::Var& 格, eng::RandomGen& 随机);
// The new 产物 of one cell record (also stored into it).
eng::Dict 计算当地资源(eng::Var 格, eng::RandomGen& 随机);
// Adds to the 产物 of every swamp and lake cell of a whole map (rows of cells).
void 水资源处理(eng::Var 地图, eng::RandomGen& 随机);
