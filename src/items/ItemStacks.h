// Stacks of identical items in one list. An entry of a hero's plug-in list
// (数据.生化插件) may stand for several identical plug-ins: its record's 堆叠数量
// counts them, an absent count meaning 1. The hero's derived record and the hero
// window count each entry that many times. Folding a list into stacks is asked for
// by the settings character's "合并所有插件" and by the clinic's plug-in fitting.
#pragma once

#include <cstdint>

#include "engine/Var.h"

namespace 物品堆叠 {

// The stack count of an item object: its record's 堆叠数量, 1 when absent (or not a
// positive number); 0 for an empty slot.
int64_t 数量(const eng::Var& 物品);
// The sum of the stack counts of a list (empty slots count nothing).
int64_t 总数(const eng::Array& 列表);
// Folds duplicates: the first entry of each item code keeps its place and its count
// grows by the count of every later entry of that code, which leaves the list;
// empty slots are dropped. [A(2), B, A(3), A] gives [A(6), B]. The returned list
// holds the same item objects; the caller stores it back.
eng::Array 合并同类(const eng::Array& 列表);

}  // namespace 物品堆叠
