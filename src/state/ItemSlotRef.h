// A reference to one slot of a live item list: pickers and item queries hand
// these back, and the caller takes the item by emptying 数组[编号]. 数组 is the
// list itself (shared), so emptying it here empties the bag, the pile or the box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Var.h"

struct ItemSlotRef {
    std::string 类型;   // source key: "背包", "地面", "工具间", "装备0_", "背包内容物3" ...
    int 编号 = 0;       // slot index within 数组
    eng::Var 物品;      // the item object found there
    eng::Array 数组;    // the live list the slot belongs to
    std::optional<int> 英雄编号;  // set by pickers that list equipment

    // Empties the slot when it still holds the item it was found with.
    void 取走() {
        if (编号 >= 0 && static_cast<size_t>(编号) < 数组.size() && 数组[static_cast<size_t>(编号)] == 物品)
            数组[static_cast<size_t>(编号)] = nullptr;
    }
};

// Result of 取物品数量: the count and where each item lies.
struct 物品数量结果 {
    int 数量 = 0;
    std::vector<ItemSlotRef> 位置;
};
