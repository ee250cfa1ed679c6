// Lord's members of the save file: the live containers of a game (the timed
// action, cooldowns, the exploration grid, house chests, the older making list,
// the flags, delayed events, the bag and the workshop job) with their places,
// their checks and how each is read back.
#include <algorithm>
#include <climits>

#include "state/Flags.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/SaveFormat.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 存档格式;

void LordData::注册存档成员() {
    const 形状表 number = 形::数(-最大精确整数, 最大精确整数);
    存档格式::注册成员("行动", {[] { return 美化文本(Lord->行动数据); }, nullptr, [](const Var& v) { Lord->行动数据 = v.dict(); },
                               形::记录({形::要("执行事件", 形::任意()), 形::要("剩余时间", number), 形::要("完整时间", number),
                                         形::要("冷却时间", number)})},
                     {2, false, 210});
    // Hours left, counted down whole.
    存档格式::注册成员("探索冷却", {[] { return 美化文本(Lord->探索冷却); }, nullptr, [](const Var& v) { Lord->探索冷却 = v.dict(); },
                                   形::记录({}, 形::整数(-最大精确整数, 最大精确整数))},
                     {3, false, 100});
    存档格式::注册成员("地图探索", {[] { return 美化文本(Lord->地图探索数据); },
                     nullptr,
                     [](const Var& v) {
                         for (size_t y = 0; y < v.size() && y < Lord->地图探索数据.size(); ++y) {
                             Array row = Lord->地图探索数据[y].arr();
                             Array saved = v.get(static_cast<int64_t>(y), {}).arr();
                             for (size_t x = 0; x < saved.size() && x < row.size(); ++x)
                                 if (saved[x].is_dict()) row[x] = saved[x];
                         }
                     },
                     // Rows of cells, 48 × 48 on the packaged map.
                     形::列表(形::列表(形::记录({形::要("勘探进度", 形::数(0, 100)), 形::要("迷雾", 形::布尔()),
                                                  形::要("冷却", 形::数(0, 9999)), 形::可("据点解锁", 形::布尔())}),
                                        48),
                              48)},
                     {6, false, 50});
    存档格式::注册成员("物品储存", {[] { return 美化文本(Lord->物品储存变量); },
                     nullptr,
                     [](const Var& v) {
                         for (const auto& [k, list] : v.dict()) Lord->物品储存变量.set(k, 重建物品列表(list));
                     },
                     形::记录({}, 形::物品列表(最大背包))},
                     {7, false, 160});
    存档格式::注册成员("配方", {[] { return 美化文本(Lord->制造清单解锁); }, nullptr,
                 [](const Var& v) {
                     Array& flags = Lord->制造清单解锁;
                     for (size_t i = 0; i < v.size() && i < flags.size(); ++i)
                         flags[i] = v.get(static_cast<int64_t>(i), false).truthy();
                 },
                 形::列表(形::布尔())},
                     {8, false, 150});
    存档格式::注册成员("全局开关", {[] { return 美化文本(Lord->全局开关); },
                     // A flag no table knows where one of the table is missing is a name
                     // changed in the file (one flipped byte, a hand edit): read, the
                     // changed flag would start again from its default without a word. A
                     // save of an older build lacks newer flags but holds none unknown.
                     // Flags are therefore never renamed nor retired (tools/state_tables.py).
                     [](const Var& v) -> std::string {
                         const 开关表& table = 开关表::取();
                         const Dict flags = v.dict();
                         const auto unknown = std::find_if(flags.begin(), flags.end(),
                                                           [&](const auto& kv) { return !table.有(kv.first.str()); });
                         if (unknown == flags.end()) return {};
                         const std::string* missing = table.首个缺少(v);
                         if (!missing) return {};
                         return "全局开关." + unknown->first.str() + " is no flag of the game, and 全局开关." + *missing +
                                " is missing";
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
                     },
                     // Achievements are ids, appended to the list a new game starts with.
                     形::记录({形::可("成就", 形::列表(形::整数(0, INT_MAX)))})},
                     {9, false, 20});
    存档格式::注册成员("延迟事件", {[] { return 美化文本(Lord->延迟事件); },
                     nullptr, [](const Var& v) { Lord->延迟事件 = v.arr(); },
                     // The set and code to call when the hours (counted down whole) are out.
                     形::列表(形::记录({形::要("编号", 形::记录({形::要("事件集", 形::文本()), 形::要("编号", 形::文本())})),
                                          形::可("信息", 形::可空(形::记录({}))),
                                          形::要("时间", 形::整数(-最大精确整数, 最大精确整数))}))},
                     {10, false, 220});
    // Written, never read back: only their kind is checked.
    存档格式::注册成员("开关", {[] { return 美化文本(Lord->开关); }, nullptr, [](const Var&) {}, 形::记录({})},
                     {12, true, std::nullopt});
    存档格式::注册成员("事件", {[] { return 美化文本(Lord->事件冷却); }, nullptr, [](const Var&) {}, 形::记录({})},
                     {13, true, std::nullopt});
    存档格式::注册成员("社区buff", {[] { return 美化文本(Lord->社区buff); }, nullptr, [](const Var&) {}, 形::列表()},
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
                 nullptr,
                 [](const Var& v) {
                     Array& bag = Lord->背包;
                     for (Var& s : bag) s = Var();
                     for (const Var& row : v.arr()) {
                         size_t at = static_cast<size_t>(row.get("位置", 0).i());
                         while (bag.size() <= at) bag.push_back(Var());
                         bag[at] = 重建物品(row.get("数据", Dict{}));
                     }
                 },
                 形::列表(形::记录({形::要("位置", 形::整数(0, 最大背包 - 1)), 形::要("数据", 形::物品())}), 最大背包)},
                     {20, false, 140});
    存档格式::注册成员("制造数据", {[] { return 紧凑文本(Lord->制作相关数据, false); }, nullptr,
                                   [](const Var& v) { Lord->制作相关数据 = v.dict(); }, 形::记录({})},
                     {23, false, 200});
    // Items a loaded party cannot carry go onto the ground pile, which is read by then.
    存档格式::注册载入步骤("bag size", 180, [] { Lord->运算背包数量(); });
}
