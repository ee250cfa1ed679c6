// Eating and medicine from a slot: the one routine the eat zone and the need and
// injury cells share, so every item (经验药丸, 等级血清, 龙药, cigarettes, water)
// gets the same toast and effect wherever it is dropped. The slot names where
// the item lies; a container that is not edible itself gives its first edible
// content instead, and the portion is taken from where that content lies.
#pragma once

#include <string>

#include "engine/Var.h"
#include "items/InventoryCell.h"

class 英雄_数据基类;

namespace 食用 {

enum class 结果 { 吃下, 未鉴定, 不能吃, 无物品 };

// The hero eats (or drinks, smokes, injects) the item at 位置.
结果 吃(英雄_数据基类& 英雄, 物品位置 位置, eng::SceneTree* tree);
// The item at 位置 treats injury 损伤编号 on the hero.
enum class 治疗结果 { 治疗, 未鉴定, 不能用, 无物品 };
治疗结果 治疗(英雄_数据基类& 英雄, 物品位置 位置, int 损伤编号);
// The eat toast for an item code: N the hero's name, X the item's name.
std::string 食用提示(int 物品编号, const std::string& N, const std::string& X);

}  // namespace 食用

// Resolves an eat-zone payload {来源, 位置, 编号?, 数组} to the slot it names.
物品位置 食用来源位置(const eng::Var& 内置内容);
