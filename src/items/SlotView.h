// How the bag rules see an item in a slot: through its current attributes (the
// record 取属性 builds), with an empty slot as null. The drop rules of the inventory
// and the eating rules read slots this way.
#pragma once

#include "engine/Var.h"

namespace 槽位视图 {
// The attribute view of the item 物 holds; null for an empty slot or another object.
eng::Var 视图(const eng::Var& 物);
// Whether a view carries the word 词条; false for null.
bool 带词(const eng::Var& 视图, int 词条);
}  // namespace 槽位视图
