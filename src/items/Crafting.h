// The rules of crafting, apart from the crafting window that shows them: the recipe
// lists by item type (list 0 every unlocked recipe, list 99 the favourites), the
// craftable check, the picks a recipe view starts with, the enable check and the
// craft itself (consumption with the saving roll, tool wear, quality, products,
// time and experience). The party leader is always the crafter: his derived record,
// read once when the window opens, decides knowledge and crafting skills.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Var.h"
#include "state/ItemSlotRef.h"

namespace 制造 {

struct 配方引用 {
    int 物品编号 = 0;
    int 配方编号 = 0;
    bool operator==(const 配方引用&) const = default;
};

// The lists by type code: one for every code of the catalogue's type table (0 .. n − 1
// and 99). Each unlocked recipe goes to its item's type and to list 0, and to 99 when
// it is a favourite.
std::map<int, std::vector<配方引用>> 建立清单();
// "item_recipe", the form 收藏配方 keeps.
std::string 收藏键(const 配方引用& r);
bool 是收藏(const 配方引用& r);
void 置收藏(const 配方引用& r, bool 收藏);
// The catalogue's recipe record; null when the item has no such recipe.
eng::Var 配方(const 配方引用& r);

// The leader's crafting skills, from the derived record read at opening.
struct 制作者 {
    eng::Var 英雄数据;  // the leader's derived record (取数据)
    int 技能(int id) const;
    int 知识等级(int 知识编号) const;
    static 制作者 当前领袖();
};

// The knowledge rows of a recipe: {knowledge id, required level}.
std::vector<std::pair<int, int>> 知识要求(const eng::Var& 配方);
// The list check: every material and tool row finds its items (materials leave the
// heroes' equipment alone) and every knowledge is high enough.
bool 检测制造(const eng::Var& 配方, const 制作者& 人, const eng::Array& 工具间);

// The picks a recipe view starts with: materials first, then tools, one key list so
// an item serves one row only; a tool row takes the preferred tool when it still fits.
struct 选取 {
    std::vector<std::vector<ItemSlotRef>> 材料;
    std::vector<std::vector<ItemSlotRef>> 工具;
};
struct 优先工具 {
    eng::Array 数组;
    int 编号 = -1;
};
选取 自动选取(const eng::Var& 配方, const eng::Array& 工具间, const std::optional<优先工具>& 优先);
// The source name of a list the search knows ("背包", "地面", "装备0_", "工具间" ...).
std::string 来源名(const eng::Array& 数组, const eng::Array& 工具间);

// Free bag space: empty bag slots + the materials' counts − the products' lower counts.
int 背包剩余空间(const eng::Var& 配方);
bool 可以制造(const eng::Var& 配方, const 选取& 选, const 制作者& 人);

// What one craft made and did, for the window and for tests.
struct 结果 {
    int 质量 = 0;
    std::vector<eng::Var> 产品;
    int 分钟 = 0;
    std::vector<std::pair<std::string, int>> 经验;  // knowledge name, amount
    std::vector<bool> 材料保留;                     // per material row
};
// Crafts once with the given picks, in the order of the rules: materials, tools,
// quality, products, where they go, then time and experience. The time is returned;
// the caller passes it through the clock once the products exist.
结果 制作(const eng::Var& 配方, const 选取& 选, const 制作者& 人, eng::RandomGen& 随机);
// The crafted count 制造物品数 grows; the crafting achievements follow.
void 计入制造();

}  // namespace 制造
