// What a piece of work (crafting, dismantling, fitting a plug-in, the recipe reveal)
// does with the items picked for its rows: where a pick comes from, taking exactly
// the picked object out of its list, wearing a tool, and the automatic search for
// a row. Picks are references into live lists (ItemSlotRef); an index may have gone
// stale since the pick, so every removal goes by the object's identity.
#pragma once

#include <string>
#include <vector>

#include "engine/Var.h"
#include "state/ItemSlotRef.h"

namespace 工作选取 {
// The ground pile of the party's cell ("地面"), whose items close up when one goes.
bool 来自地面(const ItemSlotRef& r);
// The bag, the ground pile and a hero's equipment wear a tool; lent tools ("工具间")
// and tools inside containers never do.
bool 会磨损(const ItemSlotRef& r);
// Takes the picked object out of its list: a pile closes up, any other list keeps
// the empty slot. False when the object is no longer in that list.
bool 取走(const ItemSlotRef& r);
// Whether the picked object still lies in its list.
bool 仍在(const ItemSlotRef& r);
// Wears a tool by 损耗 when its source wears it and it has durability. The item's
// own rule sweeps broken items out of the bag, the equipment and the chests; a tool
// left in its place at 0 or below is then taken out too (off a pile, silently).
void 磨损工具(const ItemSlotRef& r, int 损耗);
// A row's requirement with the tool-row rule: a row that wears its tool by n and has
// no durability bound of its own asks for durability above n − 1.
eng::Var 工具要求(const eng::Var& 行);
// The pick keys of a list of picks (Pickers.h 选择键, first key of each).
std::vector<std::string> 键(const std::vector<ItemSlotRef>& 选);
// The automatic search of a row: up to 数量 matches of 要求, leaving out 回避, over
// the lent tools 工具间, every hero's equipment (when 含装备), the ground pile, the
// contents of containers in the bag and on the ground (when 含内容物) and the bag.
// The keys of the picks are appended to 回避.
std::vector<ItemSlotRef> 自动选取(const eng::Var& 要求, int 数量, std::vector<std::string>& 回避,
                                  const eng::Array& 工具间, bool 含装备, bool 含内容物, bool 用缓存视图 = false);
}  // namespace 工作选取
