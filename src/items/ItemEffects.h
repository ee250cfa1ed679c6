// The effect words of an item's view: words such as 浴血 or 赐吾真名 that change the
// computed attributes from the item's own counters (kills, name, seed). The item
// object runs them between laying its record over the definition and merging its
// added abilities. Draws use private generators seeded from the item, so a view is
// the same on every look and no other seeded draw in the game is disturbed.
#pragma once

#include "engine/Var.h"

namespace 物品效果 {
// Applies every effect word the view carries, in the fixed order of the words.
void 应用词条效果(eng::Var& 视图, const eng::Var& 数据);
// 最小增益 × x + 基础增益 × √x.
double 曲线(double x, double 基础增益, double 最小增益);
}  // namespace 物品效果
