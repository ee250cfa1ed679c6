/*
 * Turns the running game into one JSON text, checks such a text whole, and puts a checked one back
 * into the state. Each top-level member has three functions in a shared table: 写 gives its JSON,
 * 检查 returns an error text or an empty one, 读 stores it. 生成存档文本 and 检查存档文本 walk the members in the
 * order of 成员顺序, while 载入 uses an order of its own. The read functions lean on what the checks
 * have established, so 载入 must be given data that passed 检查存档文本. A file goes through 检查存档文件, which
 * ends in the same text check.
 */
#include "main/SaveFile.h"

#include <cmath>
#include <filesystem>
#include <map>

#include <spdlog/spdlog.h>

#include "engine/Base64.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Service.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "state/NeighbourHooks.h"
#include "main/SaveIo.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"
#include "state/TaskClass.h"

using eng::Array;
using eng::Dict;
using eng::JsonStyle;
using eng::Var;

namespace 存档格式 {
namespace {
// Objects become plain records first, as JSON has no form for them. If the text cannot be made,
// null is written so that the file around it stays valid JSON.
std::string 美化(const Var& v) { return eng::to_json_text(存档形式(v), JsonStyle::pretty()).value_or("null"); }
std::string 紧凑(const Var& v, bool sorted) {
    return eng::to_json_text(存档形式(v), JsonStyle::compact(sorted)).value_or("null");
}

// The save is parsed with every number as a real, so counts and ids come back as 3.0 and are made
// whole here. The cut is towards zero: 3.9 gives 3 and -3.9 gives -3. Infinite and NaN values pass
// unchanged, because casting them to an integer is undefined.
Var 整数(const Var& v) {
    if (v.is_real() && std::isfinite(v.f())) return static_cast<int64_t>(std::trunc(v.f()));
    return v;
}
// Lists and records with every number made whole.
Var 全整数(const Var& v) {
    if (v.is_number()) return 整数(v);
    if (v.is_array()) {
        Array out;
        for (const Var& e : v.arr()) out.push_back(全整数(e));
        return out;
    }
    if (v.is_dict()) {
        Dict out;
        for (const auto& [k, e] : v.dict()) out.set(k, 全整数(e));
        return out;
    }
    return v;
}
// JSON keys are text, while the game's tables use numbers as keys. "12" becomes 12; "12a" and the
// empty text stay text, because the whole key must be used up by the number.
Var 数字键(const Var& k) {
    if (k.is_text()) {
        const std::string s = k.s();
        char* end = nullptr;
        long long n = std::strtoll(s.c_str(), &end, 10);
        if (!s.empty() && end && *end == '\0') return static_cast<int64_t>(n);
    }
    return 整数(k);
}

// Null comes out both for a value that is no record and for a record no item could be made from.
Var 重建(const Var& rec) {
    if (!rec.is_dict()) return {};
    auto it = 读档物品(rec);
    return it ? Var(it) : Var();
}
// With keep_nulls an empty or failed entry still takes its place, so item 3 stays in slot 3.
// Without it the list closes up, which suits piles where the position means nothing.
Array 重建列表(const Var& list, bool keep_nulls = true) {
    Array out;
    for (const Var& e : list.arr()) {
        Var it = 重建(e);
        if (!it.is_null() || keep_nulls) out.push_back(it);
    }
    return out;
}

// An empty result means the value is fine, the convention of every check here; other text is the
// reason for refusing.
std::string 需(const Var& v, bool dict, const char* key) {
    if (dict ? v.is_dict() : v.is_array()) return "";
    return std::string(key) + (dict ? " is not a record" : " is not a list");
}

// The member table; Services::reset_all() empties it. Members nothing owns yet keep
// what a loaded save had (原样), so a round trip keeps them.
struct 存档登记 {
    std::map<std::string, 存档成员> 成员;
    std::map<std::string, 整体检查> 整体检查项;
    // Raw values of loaded members, written out again unchanged at the next save.
    std::map<std::string, Var> 原样;
    // Set once the default members are in. It is emptied along with the table, so the next use
    // fills the defaults in again.
    bool 已填 = false;
};
eng::Service<存档登记>& 登记表() {
    // Built at first use, so a registration made during static initialisation of another file
    // finds it ready.
    static eng::Service<存档登记> s;
    return s;
}
std::map<std::string, Var>& 原样() { return 登记表()->原样; }

// Reads the numbers out of a key's text: "[3, 12]" gives the list 3, 12. Any character other than
// a digit or a minus ends the current number.
Var 营地键(const Var& text) {
    std::string s = text.str();
    std::string digits;
    Array key;
    for (char c : s) {
        if ((c >= '0' && c <= '9') || c == '-') digits += c;
        else if (!digits.empty()) {
            key.push_back(static_cast<int64_t>(std::stoll(digits)));
            digits.clear();
        }
    }
    // Text that ends in a digit, such as "3,12", has no closing character to flush its last
    // number, so that happens here.
    if (!digits.empty()) key.push_back(static_cast<int64_t>(std::stoll(digits)));
    return key;
}
// The reverse of 营地键, with the same layout each time: a key of 3 and 12 is written "[3, 12]".
std::string 营地键文本(const Var& key) {
    if (!key.is_array()) return key.str();
    std::string out = "[";
    for (size_t i = 0; i < key.size(); ++i) {
        if (i) out += ", ";
        out += std::to_string(key.get(static_cast<int64_t>(i), 0).i());
    }
    return out + "]";
}

// x and y must lie in 0 to 47, the cells of the 48 × 48 map. The layer may be left out, but if
// present it must be a number from 0 to 999.
std::string 检查位置(const Var& p) {
    if (!p.is_array() || p.size() < 2) return "位置 is not [x, y, layer]";
    for (int i = 0; i < 2; ++i) {
        Var c = p.get(i, {});
        if (!c.is_number() || c.f() < 0 || c.f() > 47) return "位置 is off the map";
    }
    if (p.size() > 2 && (!p.get(2, {}).is_number() || p.get(2, {}).f() < 0 || p.get(2, {}).f() > 999))
        return "位置 has a bad layer";
    return "";
}

std::string 检查主数据(const Var& d) {
    if (!d.is_dict()) return "主数据 is not a record";
    struct R {
        const char* k;
        double lo, hi;
    };
    // A missing field comes back as null, fails the number test and refuses the save. Days run
    // from 0 to 29 while months start at 1.
    for (const R& r : {R{"年", 1, 1e6}, R{"月", 1, 12}, R{"日", 0, 29}, R{"时", 0, 23}, R{"分", 0, 59}}) {
        Var v = d.get(r.k, {});
        if (!v.is_number() || v.f() < r.lo || v.f() > r.hi) return std::string("主数据.") + r.k + " is out of range";
    }
    if (d.has("资金") && !d.get("资金").is_number()) return "主数据.资金 is not a number";
    if (std::string e = 检查位置(d.get("位置", {})); !e.empty()) return e;
    // A path holding a single null means "not moving" and is the default when the key is absent.
    // Any other path must have all its points on the map.
    Var path = d.get("移动路径", Array{Var()});
    if (!path.is_array() || path.size() > 5000) return "主数据.移动路径 is not a path";
    if (!(path.size() == 1 && path.get(0, {}).is_null()))
        for (const Var& p : path.arr())
            if (!检查位置(p).empty()) return "主数据.移动路径 leaves the map";
    return "";
}

// Declared ahead because the calls form a ring: 注册默认成员 calls 默认, which asks 成员表, which may call
// 注册默认成员.
void 默认(const std::string& key, 存档成员 m);

// The hub's own member functions, in file order.
void 注册默认成员() {
    默认("主数据", {[] {
                       // A deep copy, because the path is rewritten below and the live one must
                       // stay as it is.
                       Var d = Global->主数据.duplicate(true);
                       Var path = d.get("移动路径", Array{Var()});
                       Array out;
                       // Points may be held as records with x and y or as lists; both are written
                       // as [x, y]. Nulls are dropped, and a path left empty is written as the
                       // single null that the check and the reader expect.
                       for (const Var& p : path.arr()) {
                           if (p.is_null()) continue;
                           if (p.is_dict()) out.push_back(Array{p.get("x", 0), p.get("y", 0)});
                           else if (p.is_array()) out.push_back(Array{p.get(0, 0), p.get(1, 0)});
                       }
                       d["移动路径"] = out.empty() ? Array{Var()} : out;
                       return 美化(d);
                   },
                   检查主数据,
                   [](const Var& saved) {
                       // Merged key by key: a field the save does not have keeps the value of the
                       // fresh world.
                       Var& d = Global->主数据;
                       for (const auto& [k, v] : saved.dict()) {
                           const std::string key = k.str();
                           if (key == "移动路径") {
                               if (v.size() == 1 && v.get(0, {}).is_null()) {
                                   d[key] = Array{Var()};
                               } else {
                                   Array pts;
                                   for (const Var& p : v.arr()) pts.push_back(Array{整数(p.get(0, 0)), 整数(p.get(1, 0))});
                                   d[key] = pts;
                               }
                           } else if (key == "已解锁配方") {
                               // Recipes are a record inside a record, item to recipe index to
                               // flag. Both levels have their keys turned from text back to
                               // numbers, or lookups by number would miss.
                               Dict all;
                               for (const auto& [item, recipes] : v.dict()) {
                                   Dict r;
                                   for (const auto& [idx, on] : recipes.dict()) r.set(数字键(idx), on);
                                   all.set(数字键(item), r);
                               }
                               d[key] = all;
                           } else {
                               // Makes a plain number whole; a list or a record goes in as it was
                               // parsed.
                               d[key] = 整数(v);
                           }
                       }
                   }});
    // Written but not loaded: any content passes the check and the reader does nothing. 开关, 事件 and
    // 社区buff below work the same way.
    默认("队伍", {[] { return 紧凑(Unit->存档数据(), false); }, [](const Var&) { return std::string(); },
                 [](const Var&) {}});
    默认("行动", {[] { return 美化(Lord->行动数据); }, [](const Var& v) { return 需(v, true, "行动"); },
                 [](const Var& v) { Lord->行动数据 = v.dict(); }});
    默认("探索冷却", {[] { return 美化(Lord->探索冷却); }, [](const Var& v) { return 需(v, true, "探索冷却"); },
                     [](const Var& v) { Lord->探索冷却 = v.dict(); }});
    for (const char* k : {"市场数据", "交易库存"}) {
        // These two are carried through: the loaded value is kept raw and written back, or an
        // empty record if no save has set it. The key is copied into a string for the lambdas,
        // which outlive the loop.
        std::string key = k;
        默认(key, {[key] {
                      auto it = 原样().find(key);
                      return it == 原样().end() ? std::string("{}") : 紧凑(it->second, true);
                  },
                  [key](const Var& v) { return 需(v, true, key.c_str()); },
                  [key](const Var& v) { 原样()[key] = v; }});
    }
    默认("地图探索", {[] { return 美化(Lord->地图探索数据); },
                     [](const Var& v) {
                         // Only the upper limit is checked, so a smaller grid is accepted; the
                         // reader bounds itself by both sizes.
                         if (!v.is_array() || v.size() > 48) return std::string("地图探索 is not the 48 × 48 grid");
                         for (const Var& row : v.arr())
                             if (!row.is_array() || row.size() > 48) return std::string("地图探索 has a bad row");
                         return std::string();
                     },
                     [](const Var& v) {
                         // Walks the part both grids have in common and passes over saved cells
                         // that are not records.
                         for (size_t y = 0; y < v.size() && y < Lord->地图探索数据.size(); ++y) {
                             Array row = Lord->地图探索数据[y].arr();
                             Array saved = v.get(static_cast<int64_t>(y), {}).arr();
                             for (size_t x = 0; x < saved.size() && x < row.size(); ++x)
                                 if (saved[x].is_dict()) row[x] = saved[x];
                         }
                     }});
    默认("物品储存", {[] { return 美化(Lord->物品储存变量); },
                     [](const Var& v) {
                         if (!v.is_dict()) return std::string("物品储存 is not a record");
                         for (const auto& [k, list] : v.dict())
                             if (std::string e = 检查物品列表(list); !e.empty()) return "物品储存." + k.str() + ": " + e;
                         return std::string();
                     },
                     [](const Var& v) {
                         // Nulls are kept, so items stay in the slots they were stored in. Stores
                         // that the save does not name are left alone.
                         for (const auto& [k, list] : v.dict()) Lord->物品储存变量.set(k, 重建列表(list));
                     }});
    默认("配方", {[] { return 美化(Lord->制造清单解锁); }, [](const Var& v) { return 需(v, false, "配方"); },
                 [](const Var& v) {
                     // Flags are matched by index. A save with a shorter list leaves the later
                     // flags as they are, and surplus entries in a longer one are ignored.
                     Array& flags = Lord->制造清单解锁;
                     for (size_t i = 0; i < v.size() && i < flags.size(); ++i)
                         flags[i] = v.get(static_cast<int64_t>(i), false).truthy();
                 }});
    默认("全局开关", {[] { return 美化(Lord->全局开关); }, [](const Var& v) { return 需(v, true, "全局开关"); },
                     [](const Var& v) {
                         Dict& f = Lord->全局开关;
                         for (const auto& [k, e] : v.dict()) {
                             // Achievements are joined, not replaced, so loading an older save
                             // takes none away. Ids are made whole before comparing: 1, 2 in the
                             // game and 2.0, 5.0 in the save give 1, 2, 5.
                             if (k.str() == "成就") {
                                 Array list = f.get("成就", Array{}).arr();
                                 for (const Var& id : e.arr())
                                     if (!list.has(整数(id))) list.push_back(整数(id));
                                 f["成就"] = list;
                             } else {
                                 f.set(k, e);
                             }
                         }
                     }});
    默认("延迟事件", {[] { return 美化(Lord->延迟事件); }, [](const Var& v) { return 需(v, false, "延迟事件"); },
                     [](const Var& v) { Lord->延迟事件 = v.arr(); }});
    默认("营地", {[] {
                     Dict out;
                     // Camps are keyed by a list, which a JSON key cannot be, so the key is
                     // written as text.
                     for (const auto& [k, camp] : Global->营地) out.set(营地键文本(k), 存档形式(camp));
                     return 美化(out);
                 },
                 [](const Var& v) {
                     if (!v.is_dict()) return std::string("营地 is not a record");
                     for (const auto& [k, camp] : v.dict()) {
                         // Building stores are checked item by item here, because the reader below
                         // rebuilds them as items.
                         if (营地键(k).size() != 2) return "营地 key " + k.str() + " is not [row, column]";
                         for (const Var& b : camp.get("建筑", Array{}).arr())
                             if (std::string e = 检查物品列表(b.get("储存", Array{})); !e.empty()) return "营地: " + e;
                     }
                     return std::string();
                 },
                 [](const Var& v) {
                     for (const auto& [k, camp] : v.dict()) {
                         // Copied deep, so that replacing the buildings leaves the parsed save
                         // untouched.
                         Var c = camp.duplicate(true);
                         Array buildings;
                         for (const Var& b : c.get("建筑", Array{}).arr()) {
                             Dict nb;
                             for (const auto& [bk, bv] : b.dict()) {
                                 // Stored items are rebuilt with their empty slots kept; the
                                 // building's other plain numbers are made whole.
                                 if (bk.str() == "储存") nb.set(bk, 重建列表(bv));
                                 else nb.set(bk, 整数(bv));
                             }
                             buildings.push_back(nb);
                         }
                         // A camp saved without buildings does not gain an empty list.
                         if (c.has("建筑")) c["建筑"] = buildings;
                         Global->营地.set(营地键(k), c);
                     }
                 }});
    默认("开关", {[] { return 美化(Lord->开关); }, [](const Var&) { return std::string(); }, [](const Var&) {}});
    默认("事件", {[] { return 美化(Lord->事件冷却); }, [](const Var&) { return std::string(); }, [](const Var&) {}});
    默认("地图事件", {[] { return 美化(Global->地图事件); }, [](const Var& v) { return 需(v, false, "地图事件"); },
                     [](const Var& v) { Global->地图事件 = v.arr(); }});
    默认("地图单位", {[] {
                         // The map's hook, when it is set, supplies the units as they are now;
                         // otherwise the list kept in Global is written.
                         Array units = MapHooks->活动单位数据 ? MapHooks->活动单位数据() : Global->地图单位;
                         return 美化(units);
                     },
                     [](const Var& v) { return 需(v, false, "地图单位"); },
                     [](const Var& v) {
                         // The units are only put into Global's list here. 载入 calls the map's
                         // refresh hook right after this member is read.
                         Array q;
                         for (const Var& u : v.arr()) {
                             Var r = u.duplicate(true);
                             if (r.is_dict()) {
                                 r["x"] = 整数(r.get("x", 0));
                                 r["y"] = 整数(r.get("y", 0));
                             }
                             q.push_back(r);
                         }
                         Global->地图单位 = q;
                     }});
    默认("社区buff", {[] { return 美化(Lord->社区buff); }, [](const Var&) { return std::string(); }, [](const Var&) {}});
    默认("股票", {[] { return 美化(Global->股票); }, [](const Var& v) { return 需(v, true, "股票"); },
                 [](const Var& v) { Global->股票 = v.dict(); }});
    默认("当前任务", {[] { return 美化(TaskClass->任务); },
                     [](const Var& v) {
                         if (!v.is_array()) return std::string("当前任务 is not a list");
                         // A task without 编号 is looked up as -1. One unknown task refuses the save
                         // before any state is changed.
                         for (const Var& t : v.arr())
                             if (!TaskClass->取任务(t.get("编号", -1).ii(-1))) return std::string("当前任务 names an unknown task");
                         return std::string();
                     },
                     [](const Var& v) { TaskClass->任务 = v.arr(); }});
    默认("历史任务", {[] { return 美化(TaskClass->任务历史); }, [](const Var& v) { return 需(v, false, "历史任务"); },
                     [](const Var& v) { TaskClass->任务历史 = v.arr(); }});
    // Writes one line for each filled slot and leaves out the empty ones. With items in slots 0
    // and 2, there are two rows, with 位置 0 and 2, and slot 1 shows only by its absence.
    默认("背包", {[] {
                     std::string out = "[";
                     bool first = true;
                     const Array& bag = Lord->背包;
                     for (size_t i = 0; i < bag.size(); ++i) {
                         if (bag[i].is_null()) continue;
                         out += first ? "\n" : ",\n";
                         first = false;
                         Dict row{{"位置", static_cast<int64_t>(i)}, {"数据", bag[i]}};
                         out += "    " + 紧凑(row, false);
                     }
                     return out + (first ? "]" : "\n]");
                 },
                 [](const Var& v) {
                     if (!v.is_array() || v.size() > 最大背包) return std::string("背包 is not a list of rows");
                     for (const Var& row : v.arr()) {
                         Var at = row.get("位置", {});
                         // This limit also bounds the reader, which grows the bag up to the
                         // position named in a row.
                         if (!at.is_number() || at.f() < 0 || at.f() >= static_cast<double>(最大背包))
                             return std::string("背包 row has a bad 位置");
                         if (std::string e = 检查物品(row.get("数据", Dict{})); !e.empty()) return "背包: " + e;
                     }
                     return std::string();
                 },
                 [](const Var& v) {
                     Array& bag = Lord->背包;
                     // Emptied first, since a slot without a row in the save means an empty slot.
                     // The bag keeps its size.
                     for (Var& s : bag) s = Var();
                     for (const Var& row : v.arr()) {
                         // A bag of 5 slots meeting 位置 7 gets three empty ones and then holds 8.
                         size_t at = static_cast<size_t>(row.get("位置", 0).i());
                         while (bag.size() <= at) bag.push_back(Var());
                         bag[at] = 重建(row.get("数据", Dict{}));
                     }
                 }});
    默认("英雄", {[] {
                     Array heroes;
                     for (const Var& h : Global->英雄数组) heroes.push_back(h);
                     // The heroes are objects; 存档形式, called inside 美化, turns each into its save
                     // record.
                     return 美化(heroes);
                 },
                 [](const Var& v) {
                     if (!v.is_array() || v.size() > 64) return std::string("英雄 is not a list of heroes");
                     for (const Var& h : v.arr()) {
                         if (!h.is_dict()) return std::string("英雄 holds a non-record");
                         // Equipment and plugins are what is checked in depth here, since they
                         // hold item records with codes that must exist.
                         for (const char* k : {"装备", "生化插件"})
                             if (std::string e = 检查物品列表(h.get(k, Array{})); !e.empty()) return "英雄." + std::string(k) + ": " + e;
                     }
                     return std::string();
                 },
                 [](const Var& v) {
                     Global->英雄数组.clear();
                     Lord->临时数据["英雄页面"] = 0;
                     // A record from which no hero can be made is left out and the others still
                     // load.
                     for (const Var& rec : v.arr())
                         if (auto h = 英雄_数据基类::从存档读取(rec)) Global->英雄数组.push_back(Var(h));
                 }});
    默认("地面物品", {[] {
                         Dict out;
                         for (const auto& [k, pile] : Global->地图资源) {
                             // The pile record is duplicated before its item list is swapped, so
                             // the live pile keeps its own.
                             Dict p = pile.dict().duplicate();
                             Array items;
                             for (const Var& it : pile.get("物品", Array{}).arr())
                                 if (!it.is_null()) items.push_back(it);
                             p["物品"] = items;
                             out.set(k, p);
                         }
                         return 美化(out);
                     },
                     [](const Var& v) {
                         if (!v.is_dict()) return std::string("地面物品 is not a record");
                         for (const auto& [k, pile] : v.dict())
                             if (std::string e = 检查物品列表(pile.get("物品", Array{})); !e.empty()) return "地面物品: " + e;
                         return std::string();
                     },
                     [](const Var& v) {
                         for (const auto& [k, pile] : v.dict()) {
                             Dict p = pile.dict().duplicate();
                             // Empty entries are dropped on reading too, as a ground pile has no
                             // fixed slots.
                             p["物品"] = 重建列表(pile.get("物品", Array{}), false);
                             Global->地图资源.set(k, p);
                         }
                     }});
    默认("制造数据", {[] { return 紧凑(Lord->制作相关数据, false); }, [](const Var& v) { return 需(v, true, "制造数据"); },
                     [](const Var& v) { Lord->制作相关数据 = v.dict(); }});
    默认("阵营数据", {[] { return 美化(CampData->阵营); }, [](const Var& v) { return 需(v, true, "阵营数据"); },
                     [](const Var& v) {
                         // Merged by faction, so one that the save does not name keeps its
                         // starting data.
                         for (const auto& [k, e] : v.dict()) CampData->阵营.set(k.str(), e);
                     }});
}

std::map<std::string, 存档成员>& 成员表() {
    存档登记& r = *登记表();
    if (!r.已填) {
        // Set before the defaults go in: 默认 comes back through this function, and with the flag
        // still false that would recurse without end.
        r.已填 = true;
        注册默认成员();
    }
    return r.成员;
}
// Assigning to the key replaces whatever stood there, and so does 注册成员.
void 默认(const std::string& key, 存档成员 m) { 成员表()[key] = std::move(m); }

std::map<std::string, 整体检查>& 整体检查表() { return 登记表()->整体检查项; }
}  // namespace

const std::vector<std::string>& 成员顺序() {
    // The order of members in the file. Each key needs a default in 注册默认成员, because 成员 throws for
    // a key the table does not have.
    static const std::vector<std::string> keys = {
        "主数据",   "队伍",     "行动",   "探索冷却", "市场数据", "交易库存", "地图探索", "物品储存", "配方",
        "全局开关", "延迟事件", "营地",   "开关",     "事件",     "地图事件", "地图单位", "社区buff", "股票",
        "当前任务", "历史任务", "背包",   "英雄",     "地面物品", "制造数据", "阵营数据"};
    return keys;
}

void 注册成员(const std::string& 键, 存档成员 m) {
    // A key outside the fixed order would be neither written nor checked, so it is refused and
    // logged.
    const auto& keys = 成员顺序();
    if (std::find(keys.begin(), keys.end(), 键) == keys.end()) {
        spdlog::error("save: {} is not a member of the save file", 键);
        return;
    }
    // 成员表 puts the defaults in before it returns, so they cannot overwrite this registration
    // later.
    成员表()[键] = std::move(m);
}

const 存档成员& 成员(const std::string& 键) { return 成员表().at(键); }

void 注册整体检查(const std::string& 名称, 整体检查 f) { 整体检查表()[名称] = std::move(f); }

// Goes down through lists and records and swaps items and heroes for their save records. An object
// of any other kind becomes null; plain values come back unchanged.
Var 存档形式(const Var& v) {
    if (v.is_obj()) {
        if (auto item = 物品对象(v)) return item->数据化转写();
        if (auto hero = v.as<英雄_数据基类>()) return hero->取存档数据();
        return {};
    }
    if (v.is_array()) {
        Array out;
        for (const Var& e : v.arr()) out.push_back(存档形式(e));
        return out;
    }
    if (v.is_dict()) {
        Dict out;
        for (const auto& [k, e] : v.dict()) out.set(k, 存档形式(e));
        return out;
    }
    return v;
}

std::string 生成存档文本() {
    // Items waiting for bag room would be lost: they go to the party's ground pile.
    if (!Lord->挂起物品.empty()) {
        // Done before the first member is written, so that 地面物品 includes these items. The list is
        // duplicated because the original is cleared on the next line.
        Global->放到地面(Lord->挂起物品.duplicate());
        Lord->挂起物品.clear();
    }
    std::string out = "{\n";
    bool first = true;
    for (const std::string& key : 成员顺序()) {
        if (!first) out += ",\n";
        first = false;
        // The text goes in as it is, so each 写 must return one complete JSON value.
        out += "\"" + key + "\": " + 成员(key).写();
    }
    return out + "\n}";
}

// Items can hold items, so the check calls itself with depth + 1 for what lies in 储存内容 and 插件. The
// depth limit ends the recursion, and at each level the code must be one the catalogue knows.
// Empty slots inside the two lists are allowed, and a missing list counts as empty.
std::string 检查物品(const Var& rec, int depth) {
    if (depth > 最大物品深度) return "items nest too deep";
    if (!rec.is_dict()) return "an item is not a record";
    Var code = rec.get("编号", {});
    if (!code.is_number() || !Item->有物品(code.ii())) return "unknown item " + code.str();
    for (const char* k : {"储存内容", "插件"}) {
        Var list = rec.get(k, {});
        if (list.is_null()) continue;
        if (!list.is_array() || list.size() > 500) return std::string("item ") + k + " is not a list";
        for (const Var& e : list.arr())
            if (!e.is_null())
                if (std::string err = 检查物品(e, depth + 1); !err.empty()) return err;
    }
    return "";
}

// Null passes as an empty list, and so do null entries, which stand for empty slots.
std::string 检查物品列表(const Var& list) {
    if (list.is_null()) return "";
    if (!list.is_array() || list.size() > 最大背包) return "an item list is not a list";
    for (const Var& e : list.arr())
        if (!e.is_null())
            if (std::string err = 检查物品(e); !err.empty()) return err;
    return "";
}

检查结果 检查存档文本(const std::string& 文本) {
    检查结果 r;
    // Measured before parsing, so an oversized text costs no parsing work.
    if (文本.size() > 最大文件字节) {
        r.错误 = "the file is too large";
        return r;
    }
    // Every number is read as a real, which is why the readers make ids and positions whole again.
    // Nesting deeper than 最大嵌套 is to fail here, ahead of the recursive checks.
    eng::JsonParse p = eng::parse_json(文本, eng::JsonNumbers::Real, 最大嵌套);
    if (!p.ok) {
        r.错误 = "not JSON: " + p.error;
        return r;
    }
    if (!p.value.is_dict()) {
        r.错误 = "not a save";
        return r;
    }
    for (const std::string& key : 成员顺序()) {
        // These may be absent. Four of them are not used by 载入, and it skips 市场数据 when the key is
        // missing.
        const bool optional = key == "市场数据" || key == "队伍" || key == "开关" || key == "事件" || key == "社区buff";
        if (!p.value.has(key)) {
            if (optional) continue;
            r.错误 = "member " + key + " is missing";
            return r;
        }
        if (std::string e = 成员(key).检查(p.value.get(key)); !e.empty()) {
            r.错误 = e;
            return r;
        }
    }
    // Checks across members run after each member has passed alone, so they can count on the
    // shapes being right.
    for (const auto& [名称, check] : 整体检查表()) {
        if (!check) continue;
        if (std::string e = check(p.value); !e.empty()) {
            r.错误 = e;
            return r;
        }
    }
    r.ok = true;
    // The data is handed over on success only; a refused result carries just its error.
    r.数据 = p.value;
    return r;
}

检查结果 检查存档文件(const std::string& 词干, const std::string& 替代路径, bool 加密) {
    检查结果 r;
    std::string path;
    // 替代路径 comes first and is used as it stands. Without it, 词干 has to pass 合法词干 before it becomes
    // part of a path.
    if (!替代路径.empty()) {
        path = 替代路径;
    } else {
        if (!存档写入::合法词干(词干)) {
            r.错误 = "not a plain save name";
            return r;
        }
        path = eng::Files::user_path("GameSave/" + 词干 + ".json");
    }
    std::error_code ec;
    // The overload with an error code reports a missing file through ec instead of throwing.
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        r.错误 = "cannot read " + path;
        return r;
    }
    // Base64 makes 4 characters of every 3 bytes, so an exported file may be larger than its
    // content and gets twice the limit. The decoded text is then held to the plain limit by
    // 检查存档文本.
    if (size > 最大文件字节 * (加密 ? 2 : 1)) {
        r.错误 = "the file is too large";
        return r;
    }
    auto text = eng::Files::read_text(path);
    if (!text) {
        r.错误 = "cannot read " + path;
        return r;
    }
    if (加密) {
        auto plain = eng::base64_decode(*text);
        if (!plain) {
            r.错误 = "not an exported save";
            return r;
        }
        return 检查存档文本(*plain);
    }
    return 检查存档文本(*text);
}

// The order is deliberate where steps depend on each other: the units are in place before the map
// is told to refresh, and the bag is filled before its count is worked out. 队伍, 开关, 事件 and 社区buff
// are not read at all.
void 载入(const Var& d) {
    auto read = [&](const char* key) {
        // An optional member that the save lacks is skipped, which leaves the state as the new
        // world made it.
        if (d.has(key)) 成员(key).读(d.get(key));
    };
    for (const char* k : {"主数据", "全局开关", "当前任务", "历史任务", "地图探索", "市场数据", "交易库存", "地图事件",
                          "地图单位"})
        read(k);
    调用(MapHooks->刷新地图单位);
    for (const char* k : {"探索冷却", "股票", "营地", "英雄", "背包", "配方", "物品储存", "地面物品"}) read(k);
    Lord->运算背包数量();
    for (const char* k : {"阵营数据", "制造数据", "行动", "延迟事件"}) read(k);
}

// Gives the inside of a JSON object without its braces, so the caller can put several pieces
// together. With a = 1 and b = 2, and b in 排除, the result is "a":1. The comma depends on what was
// written before, so a skipped first key leaves no stray one.
std::string 字典_json生成(const Dict& 内容, bool 换行, const Array& 排除) {
    std::string out;
    bool any = false;
    for (const auto& [k, v] : 内容) {
        if (排除.has(k)) continue;
        std::string key = eng::to_json_text(Var(k.str()), JsonStyle::compact()).value_or("\"\"");
        std::string val = eng::to_json_text(存档形式(v), JsonStyle::compact(false)).value_or("null");
        if (any) out += 换行 ? ",\n" : ",";
        out += key + ":" + val;
        any = true;
    }
    return out;
}

std::string 数组_json生成(const Array& 内容) {
    std::string t = eng::to_json_text(存档形式(Var(内容)), JsonStyle::compact(false)).value_or("[]");
    // Cuts off the outer brackets: [1,2] becomes 1,2 and an empty list becomes empty text.
    return t.size() >= 2 ? t.substr(1, t.size() - 2) : "";
}
}  // namespace 存档格式
