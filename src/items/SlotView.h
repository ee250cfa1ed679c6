// How the rules see the item in a slot of a live list (bag, equipment, pile, chest,
// container): its view 取属性 and its own record 数据, with an empty slot as null.
// The bag and item rules of the game state, the drop rules of the cells and eating
// read slots this way. A view's words and abilities are asked of the catalogue
// (Item->取物品词条, Item->内部取物品能力级别).
#pragma once

#include <string>

#include "engine/Var.h"

namespace 槽位视图 {
// The view 取属性 of the item 物 holds; null for an empty slot or another object.
eng::Var 取属性(const eng::Var& 物);
// The item's own saved record 数据 (shared: writes reach the item); null for none.
eng::Var 记录(const eng::Var& 物);
// The item's shown name, from its last view when it has one; "" for an empty slot.
std::string 名称(const eng::Var& 物);

// Durability of an item as the item rules define it, from its record and a view.
struct 耐久信息 {
    double 耐久度 = 0;
    double 耐久度上限 = 0;
    bool 耐久物品 = false;   // the item's own record holds 耐久度
    double 耐久度比例 = 0;   // 耐久度 / 耐久度上限 × 100, 0 when either is 0
};
耐久信息 取物品耐久度(const eng::Var& 物, const eng::Var& 视图);
}  // namespace 槽位视图
