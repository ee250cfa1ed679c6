// Lord's members of the save file: the live containers of a game (the timed
// action, cooldowns, the exploration grid, house chests, the older making list,
// the flags, delayed events, the bag and the workshop job) with their places,
// their checks and how each is read back.
#include "state/Global.h"
#include "state/Lord.h"
#include "state/SaveFormat.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 存档格式;

void LordData::注册存档成员() {
    存档格式::注册成员("行动", {[] { return 美化文本(Lord->行动数据); }, [](const Var& v) { return 检查类型(v, true, "行动"); },
                 [](const Var& v) { Lord->行动数据 = v.dict(); }},
                     {2, false, 210});
    存档格式::注册成员("探索冷却", {[] { return 美化文本(Lord->探索冷却); }, [](const Var& v) { return 检查类型(v, true, "探索冷却"); },
                     [](const Var& v) { Lord->探索冷却 = v.dict(); }},
                     {3, false, 100});
    存档格式::注册成员("地图探索", {[] { return 美化文本(Lord->地图探索数据); },
                     [](const Var& v) {
                         if (!v.is_array() || v.size() > 48) return std::string("地图探索 is not the 48 × 48 grid");
                         for (const Var& row : v.arr())
                             if (!row.is_array() || row.size() > 48) return std::string("地图探索 has a bad row");
                         return std::string();
                     },
                     [](const Var& v) {
                         for (size_t y = 0; y < v.size() && y < Lord->地图探索数据.size(); ++y) {
                             Array row = Lord->地图探索数据[y].arr();
                             Array saved = v.get(static_cast<int64_t>(y), {}).arr();
                             for (size_t x = 0; x < saved.size() && x < row.size(); ++x)
                                 if (saved[x].is_dict()) row[x] = saved[x];
                         }
                     }},
                     {6, false, 50});
    存档格式::注册成员("物品储存", {[] { return 美化文本(Lord->物品储存变量); },
                     [](const Var& v) {
                         if (!v.is_dict()) return std::string("物品储存 is not a record");
                         for (const auto& [k, list] : v.dict())
                             if (std::string e = 检查物品列表(list); !e.empty()) return "物品储存." + k.str() + ": " + e;
                         return std::string();
                     },
                     [](const Var& v) {
                         for (const auto& [k, list] : v.dict()) Lord->物品储存变量.set(k, 重建物品列表(list));
                     }},
                     {7, false, 160});
    存档格式::注册成员("配方", {[] { return 美化文本(Lord->制造清单解锁); }, [](const Var& v) { return 检查类型(v, false, "配方"); },
                 [](const Var& v) {
                     Array& flags = Lord->制造清单解锁;
                     for (size_t i = 0; i < v.size() && i < flags.size(); ++i)
                         flags[i] = v.get(static_cast<int64_t>(i), false).truthy();
                 }},
                     {8, false, 150});
    存档格式::注册成员("全局开关", {[] { return 美化文本(Lord->全局开关); },
                     [](const Var& v) {
                         if (!v.is_dict()) return std::string("全局开关 is not a record");
                         // Achievements are ids, appended to the list a new game starts with.
                         Var done = v.get("成就", Array{});
                         if (!done.is_array()) return std::string("全局开关.成就 is not a list");
                         for (const Var& id : done.arr())
                             if (!编号值(id)) return "全局开关.成就 holds " + id.str();
                         return std::string();
                     },
                     [](const Var& v) {
                         Dict& f = Lord->全局开关;
                         for (const auto& [k, e] : v.dict()) {
                             if (k.str() == "成就") {
                                 Array list = f.get("成就", Array{}).arr();
                                 for (const Var& id : e.arr())
                                     if (!list.has(整数(id))) list.push_back(整数(id));
                                 f["成就"] = list;
                             } else {
                                 f.set(k, e);
                             }
                         }
                     }},
                     {9, false, 20});
    存档格式::注册成员("延迟事件", {[] { return 美化文本(Lord->延迟事件); },
                     [](const Var& v) { return 检查记录列表(v, "延迟事件"); },
                     [](const Var& v) { Lord->延迟事件 = v.arr(); }},
                     {10, false, 220});
    存档格式::注册成员("开关", {[] { return 美化文本(Lord->开关); }, [](const Var&) { return std::string(); }, [](const Var&) {}},
                     {12, true, std::nullopt});
    存档格式::注册成员("事件", {[] { return 美化文本(Lord->事件冷却); }, [](const Var&) { return std::string(); }, [](const Var&) {}},
                     {13, true, std::nullopt});
    存档格式::注册成员("社区buff", {[] { return 美化文本(Lord->社区buff); }, [](const Var&) { return std::string(); }, [](const Var&) {}},
                     {16, true, std::nullopt});
    存档格式::注册成员("背包", {[] {
                     std::string out = "[";
                     bool first = true;
                     const Array& bag = Lord->背包;
                     for (size_t i = 0; i < bag.size(); ++i) {
                         if (bag[i].is_null()) continue;
                         out += first ? "\n" : ",\n";
                         first = false;
                         Dict row{{"位置", static_cast<int64_t>(i)}, {"数据", bag[i]}};
                         out += "    " + 紧凑文本(row, false);
                     }
                     return out + (first ? "]" : "\n]");
                 },
                 [](const Var& v) {
                     if (!v.is_array() || v.size() > 最大背包) return std::string("背包 is not a list of rows");
                     for (const Var& row : v.arr()) {
                         if (!row.is_dict()) return std::string("背包 holds a row that is not a record");
                         Var at = row.get("位置", {});
                         if (!at.is_number() || at.f() < 0 || at.f() >= static_cast<double>(最大背包))
                             return std::string("背包 row has a bad 位置");
                         if (std::string e = 检查物品(row.get("数据", Dict{})); !e.empty()) return "背包: " + e;
                     }
                     return std::string();
                 },
                 [](const Var& v) {
                     Array& bag = Lord->背包;
                     for (Var& s : bag) s = Var();
                     for (const Var& row : v.arr()) {
                         size_t at = static_cast<size_t>(row.get("位置", 0).i());
                         while (bag.size() <= at) bag.push_back(Var());
                         bag[at] = 重建物品(row.get("数据", Dict{}));
                     }
                 }},
                     {20, false, 140});
    存档格式::注册成员("制造数据", {[] { return 紧凑文本(Lord->制作相关数据, false); }, [](const Var& v) { return 检查类型(v, true, "制造数据"); },
                     [](const Var& v) { Lord->制作相关数据 = v.dict(); }},
                     {23, false, 200});
    // Items a loaded party cannot carry go onto the ground pile, which is read by then.
    存档格式::注册载入步骤("bag size", 180, [] { Lord->运算背包数量(); });
}
