// Global's members of the save file: the game-state record, the camps, map events
// and roaming units, stocks, the party and the ground piles, with their places,
// their checks and how each is read back; and the checks over the whole file.
#include <charconv>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "heroes/Hero.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NeighbourHooks.h"
#include "state/SaveFormat.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 存档格式;

namespace {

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

const char* 种类名(const Var& v) {
    return v.is_number() ? "number" : v.is_text() ? "text" : v.is_array() ? "list" : v.is_dict() ? "record" : "value";
}

// Every field that `shape` holds as a number, a text, a list or a record is still
// one in v, record by record; fields v lacks and fields shape leaves null pass.
std::string 同形(const Var& v, const Var& shape, const std::string& at) {
    for (const auto& [k, ref] : shape.dict()) {
        if (ref.is_null() || ref.is_bool() || !v.has(k)) continue;
        const Var got = v.get(k);
        const std::string here = at + "." + k.str();
        bool same = ref.is_number() ? got.is_number()
                  : ref.is_text()   ? got.is_text()
                  : ref.is_array()  ? got.is_array()
                  : ref.is_dict()   ? got.is_dict()
                                    : true;
        if (!same) return here + " is not a " + 种类名(ref);
        if (ref.is_dict())
            if (std::string e = 同形(got, ref, here); !e.empty()) return e;
    }
    return "";
}

// A saved hero against the record every hero starts with (`shape`): the readers
// take a default for a field of the wrong kind, so a leader whose 等级 is text would
// load as another hero without a word. Hero rules count in reals, so numbers stay
// below 2^53; the item lists hold items, skill levels are numbers, statuses records.
std::string 检查英雄(const Var& h, const Var& shape, const std::string& at) {
    if (!h.is_dict()) return at + " is not a record";
    if (std::string e = 同形(h, shape, at); !e.empty()) return e;
    for (const auto& [k, v] : h.dict())
        if (v.is_number())
            if (std::string e = 检查数(v, -最大精确整数, 最大精确整数, at + "." + k.str()); !e.empty()) return e;
    if (h.has("等级"))
        if (std::string e = 检查数(h.get("等级"), 0, 1e6, at + ".等级"); !e.empty()) return e;
    for (const char* k : {"装备", "生化插件"})
        if (std::string e = 检查物品列表(h.get(k, {})); !e.empty()) return at + "." + k + ": " + e;
    for (const auto& [id, level] : h.get("技能", Dict{}).dict())
        if (std::string e = 检查数(level, -最大精确整数, 最大精确整数, at + ".技能." + id.str()); !e.empty()) return e;
    for (const Var& st : h.get("状态", Array{}).arr())
        if (!st.is_dict()) return at + ".状态 holds a non-record";
    return "";
}

std::string 检查主数据(const Var& d) {
    if (!d.is_dict()) return "主数据 is not a record";
    struct R {
        const char* k;
        double lo, hi;
    };
    for (const R& r : {R{"年", 1, 1e6}, R{"月", 1, 12}, R{"日", 0, 29}, R{"时", 0, 23}, R{"分", 0, 59}})
        if (std::string e = 检查数(d.get(r.k, {}), r.lo, r.hi, std::string("主数据.") + r.k); !e.empty()) return e;
    // Money is counted in reals: past 2^53 a coin more or less would be lost.
    if (d.has("资金"))
        if (std::string e = 检查数(d.get("资金"), -最大精确整数, 最大精确整数, "主数据.资金"); !e.empty()) return e;
    if (std::string e = 检查位置(d.get("位置", {})); !e.empty()) return e;
    Var recipes = d.get("已解锁配方", {});
    if (!recipes.is_null()) {
        if (!recipes.is_dict()) return "主数据.已解锁配方 is not a record";
        for (const auto& [item, list] : recipes.dict()) {
            if (!编号值(数字键(item)) || !list.is_dict()) return "主数据.已解锁配方." + item.str() + " is not a recipe list";
            for (const auto& [idx, on] : list.dict())
                if (!编号值(数字键(idx))) return "主数据.已解锁配方." + item.str() + " has the key " + idx.str();
        }
    }
    Var path = d.get("移动路径", Array{Var()});
    if (!path.is_array() || path.size() > 5000) return "主数据.移动路径 is not a path";
    if (!(path.size() == 1 && path.get(0, {}).is_null()))
        for (const Var& p : path.arr())
            if (!检查位置(p).empty()) return "主数据.移动路径 leaves the map";
    return "";
}

}  // namespace

std::optional<Array> 存档格式::营地键(const Var& text) {
    std::string_view s = text.text_ref();
    auto trim = [](std::string_view v) {
        while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
        while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
        return v;
    };
    s = trim(s);
    if (s.size() >= 2 && s.front() == '[' && s.back() == ']') s = trim(s.substr(1, s.size() - 2));
    size_t comma = s.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    Array key;
    for (std::string_view part : {trim(s.substr(0, comma)), trim(s.substr(comma + 1))}) {
        int n = -1;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || n < 0 || n > 47)
            return std::nullopt;
        key.push_back(static_cast<int64_t>(n));
    }
    return key;
}

std::string 存档格式::营地键文本(const Var& key) {
    if (!key.is_array()) return key.str();
    std::string out = "[";
    for (size_t i = 0; i < key.size(); ++i) {
        if (i) out += ", ";
        out += std::to_string(key.get(static_cast<int64_t>(i), 0).i());
    }
    return out + "]";
}

std::string 存档格式::检查营地(const Var& v) {
    if (!v.is_dict()) return std::string("营地 is not a record");
    for (const auto& [k, camp] : v.dict()) {
        const std::string at = "营地." + k.str();
        if (!营地键(k)) return at + " is not a [row, column] key on the map";
        if (!camp.is_dict()) return at + " is not a record";
        Var buildings = camp.get("建筑", Array{});
        if (!buildings.is_array()) return at + ".建筑 is not a list";
        for (const Var& b : buildings.arr()) {
            if (!b.is_dict()) return at + ".建筑 holds a non-record";
            if (std::string e = 检查物品列表(b.get("储存", Array{})); !e.empty()) return at + ": " + e;
        }
        // The older camp record's store.
        if (std::string e = 检查物品列表(camp.get("仓库", Array{})); !e.empty()) return at + ".仓库: " + e;
    }
    return std::string();
}

Dict GlobalData::地面堆存档() const {
    Dict out;
    for (const auto& [k, pile] : 地图资源) {
        Dict p = pile.dict().duplicate();
        Array items;
        for (const Var& it : pile.get("物品", Array{}).arr())
            if (!it.is_null()) items.push_back(it);
        p["物品"] = items;
        out.set(k, p);
    }
    return out;
}

void GlobalData::注册存档成员() {
    存档格式::注册成员("主数据", {[] {
                       Var d = Global->主数据.duplicate(true);
                       Var path = d.get("移动路径", Array{Var()});
                       Array out;
                       for (const Var& p : path.arr()) {
                           if (p.is_null()) continue;
                           if (p.is_dict()) out.push_back(Array{p.get("x", 0), p.get("y", 0)});
                           else if (p.is_array()) out.push_back(Array{p.get(0, 0), p.get(1, 0)});
                       }
                       d["移动路径"] = out.empty() ? Array{Var()} : out;
                       return 美化文本(d);
                   },
                   检查主数据,
                   [](const Var& saved) {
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
                               Dict all;
                               for (const auto& [item, recipes] : v.dict()) {
                                   Dict r;
                                   for (const auto& [idx, on] : recipes.dict()) r.set(数字键(idx), on);
                                   all.set(数字键(item), r);
                               }
                               d[key] = all;
                           } else {
                               d[key] = 整数(v);
                           }
                       }
                   }},
                     {0, false, 10});
    存档格式::注册成员("营地", {[] {
                     Dict out;
                     for (const auto& [k, camp] : Global->营地) out.set(营地键文本(k), 存档形式(camp));
                     return 美化文本(out);
                 },
                 存档格式::检查营地,
                 [](const Var& v) {
                     for (const auto& [k, camp] : v.dict()) {
                         auto key = 营地键(k);
                         if (!key) continue;  // the check refused such files
                         Var c = camp.duplicate(true);
                         Array buildings;
                         for (const Var& b : c.get("建筑", Array{}).arr()) {
                             Dict nb;
                             for (const auto& [bk, bv] : b.dict()) {
                                 if (bk.str() == "储存") nb.set(bk, 重建物品列表(bv));
                                 else nb.set(bk, 整数(bv));
                             }
                             buildings.push_back(nb);
                         }
                         if (c.has("建筑")) c["建筑"] = buildings;
                         Global->营地.set(*key, c);
                     }
                 }},
                     {11, false, 120});
    存档格式::注册成员("地图事件", {[] { return 美化文本(Global->地图事件); },
                     [](const Var& v) { return 检查记录列表(v, "地图事件"); },
                     [](const Var& v) { Global->地图事件 = v.arr(); }},
                     {14, false, 80});
    存档格式::注册成员("地图单位", {[] {
                         // The world map gives its live units, then the records still queued.
                         Array units = MapHooks->活动单位数据 ? MapHooks->活动单位数据() : Array{};
                         return 美化文本(units);
                     },
                     [](const Var& v) {
                         if (!v.is_array()) return std::string("地图单位 is not a list");
                         for (size_t i = 0; i < v.size(); ++i) {
                             Var u = v.get(static_cast<int64_t>(i), {});
                             const std::string at = fmt::format("地图单位[{}]", i);
                             if (!u.is_dict()) return at + " is not a record";
                             for (const char* c : {"x", "y"})
                                 if (std::string e = 检查数(u.get(c, 0), 0, 47, at + "." + c); !e.empty()) return e;
                         }
                         return std::string();
                     },
                     [](const Var& v) {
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
                     }},
                     {15, false, 90});
    存档格式::注册成员("股票", {[] { return 美化文本(Global->股票); }, [](const Var& v) { return 检查类型(v, true, "股票"); },
                 [](const Var& v) { Global->股票 = v.dict(); }},
                     {17, false, 110});
    存档格式::注册成员("英雄", {[] {
                     Array heroes;
                     for (const Var& h : Global->英雄数组) heroes.push_back(h);
                     return 美化文本(heroes);
                 },
                 [](const Var& v) {
                     if (!v.is_array() || v.size() > 64) return std::string("英雄 is not a list of heroes");
                     const Var shape = 英雄_数据基类().数据;
                     for (size_t i = 0; i < v.size(); ++i)
                         if (std::string e = 检查英雄(v.get(static_cast<int64_t>(i), {}), shape, fmt::format("英雄[{}]", i));
                             !e.empty())
                             return e;
                     return std::string();
                 },
                 [](const Var& v) {
                     Global->英雄数组.clear();
                     Lord->临时数据["英雄页面"] = 0;
                     for (const Var& rec : v.arr())
                         if (auto h = 英雄_数据基类::从存档读取(rec)) Global->英雄数组.push_back(Var(h));
                 }},
                     {21, false, 130});
    存档格式::注册成员("地面物品", {[] { return 美化文本(Global->地面堆存档()); },
                     [](const Var& v) {
                         if (!v.is_dict()) return std::string("地面物品 is not a record");
                         for (const auto& [k, pile] : v.dict()) {
                             const std::string at = "地面物品." + k.str();
                             if (!pile.is_dict()) return at + " is not a record";
                             if (std::string e = 检查物品列表(pile.get("物品", Array{})); !e.empty()) return at + ": " + e;
                         }
                         return std::string();
                     },
                     [](const Var& v) {
                         for (const auto& [k, pile] : v.dict()) {
                             Dict p = pile.dict().duplicate();
                             p["物品"] = 重建物品列表(pile.get("物品", Array{}), false);
                             Global->地图资源.set(k, p);
                         }
                     }},
                     {22, false, 170});
    // The world map takes the loaded units as markers before the rest is read.
    存档格式::注册载入步骤("map units", 95, [] { 调用(MapHooks->刷新地图单位); });
    // Every game has its leader: the death rule keeps it, and loading an empty party
    // would leave the screens nobody to show.
    存档格式::注册整体检查("a leader", [](const Var& file) {
        return file.get("英雄", {}).size() == 0 ? std::string("英雄 holds no leader") : std::string();
    });
}
