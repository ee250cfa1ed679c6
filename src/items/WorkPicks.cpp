/*
 * Resolves picks against their live lists and searches for new ones. 取走 and 仍在 both go through
 * 现在位置, and 磨损工具 removes a worn-out tool through 取走.
 */
#include "items/WorkPicks.h"

#include <algorithm>

#include "items/ItemObject.h"
#include "items/Pickers.h"
#include "state/Global.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 工作选取 {

namespace {
// The slot of the picked object in its list now: the recorded index when it still
// holds it, else wherever the object went; -1 when it is gone.
int 现在位置(const ItemSlotRef& r) {
    const auto& v = r.数组.items();
    if (r.编号 >= 0 && static_cast<size_t>(r.编号) < v.size() && v[static_cast<size_t>(r.编号)] == r.物品) return r.编号;
    // Past this point a null pick would match the first empty slot.
    if (r.物品.is_null()) return -1;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == r.物品) return static_cast<int>(i);
    return -1;
}
}  // namespace

bool 来自地面(const ItemSlotRef& r) { return r.类型 == "地面"; }

bool 会磨损(const ItemSlotRef& r) {
    return r.类型 == "背包" || 来自地面(r) || r.类型.find("装备") != std::string::npos;
}

bool 仍在(const ItemSlotRef& r) { return 现在位置(r) >= 0; }

bool 取走(const ItemSlotRef& r) {
    const int at = 现在位置(r);
    if (at < 0) return false;
    Array list = r.数组;  // shares the live list
    if (来自地面(r)) list.items().erase(list.items().begin() + at);
    else list[static_cast<size_t>(at)] = Var();
    return true;
}

void 磨损工具(const ItemSlotRef& r, int 损耗) {
    if (!会磨损(r)) return;
    auto obj = 物品对象(r.物品);
    if (!obj || !obj->数据.has("耐久度")) return;
    obj->置物品耐久度(-static_cast<double>(损耗));
    // If the tool has already left its list, 取走 finds nothing and changes nothing.
    if (obj->数据.get("耐久度", 0).f() <= 0) 取走(r);
}

Var 工具要求(const Var& 行) {
    // The deep copy keeps the added bound out of the row's own record.
    Var req = 行.get("要求", Dict{}).duplicate(true);
    if (!req.is_dict()) req = Dict{};
    if (行.has("耐久度损耗") && !req.has("要求_耐久度_高于"))
        req["要求_耐久度_高于"] = 行.get("耐久度损耗", 1).i() - 1;
    return req;
}

// Lists every key 选择键 gives, so the result can outnumber the picks.
std::vector<std::string> 键(const std::vector<ItemSlotRef>& 选) {
    std::vector<std::string> out;
    for (const auto& r : 选)
        for (const std::string& k : 选择键(r)) out.push_back(k);
    return out;
}

std::vector<ItemSlotRef> 自动选取(const Var& 要求, int 数量, std::vector<std::string>& 回避, const Array& 工具间,
                                  bool 含装备, bool 含内容物, bool 用缓存视图) {
    Array avoid;
    for (const auto& k : 回避) avoid.push_back(k);
    Dict q{{"要求", 要求}, {"回避数组", avoid}, {"有限数量", 数量}, {"地面", true}, {"工具间", 工具间}};
    if (含装备) q["装备"] = true;
    if (含内容物) {
        q["背包内容物"] = true;
        q["地面内容物"] = true;
    }
    if (用缓存视图) q["临时属性"] = true;
    物品数量结果 found = Global->取物品数量(q);
    // Cuts a longer result down to 数量; a negative 数量 yields no picks.
    std::vector<ItemSlotRef> picks(found.位置.begin(),
                                   found.位置.begin() + std::min<size_t>(found.位置.size(), static_cast<size_t>(std::max(数量, 0))));
    // A caller passing the same 回避 for its next row thereby excludes these picks.
    for (const auto& k : 键(picks)) 回避.push_back(k);
    return picks;
}

}  // namespace 工作选取
