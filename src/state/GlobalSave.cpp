// Global's members of the save file: the game-state record, the camps, map events
// and roaming units, stocks, the party and the ground piles, with their places,
// their checks and how each is read back; and the checks over the whole file.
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
    if (!digits.empty()) key.push_back(static_cast<int64_t>(std::stoll(digits)));
    return key;
}

std::string 营地键文本(const Var& key) {
    if (!key.is_array()) return key.str();
    std::string out = "[";
    for (size_t i = 0; i < key.size(); ++i) {
        if (i) out += ", ";
        out += std::to_string(key.get(static_cast<int64_t>(i), 0).i());
    }
    return out + "]";
}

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
    for (const R& r : {R{"年", 1, 1e6}, R{"月", 1, 12}, R{"日", 0, 29}, R{"时", 0, 23}, R{"分", 0, 59}}) {
        Var v = d.get(r.k, {});
        if (!v.is_number() || v.f() < r.lo || v.f() > r.hi) return std::string("主数据.") + r.k + " is out of range";
    }
    if (d.has("资金") && !d.get("资金").is_number()) return "主数据.资金 is not a number";
    if (std::string e = 检查位置(d.get("位置", {})); !e.empty()) return e;
    Var path = d.get("移动路径", Array{Var()});
    if (!path.is_array() || path.size() > 5000) return "主数据.移动路径 is not a path";
    if (!(path.size() == 1 && path.get(0, {}).is_null()))
        for (const Var& p : path.arr())
            if (!检查位置(p).empty()) return "主数据.移动路径 leaves the map";
    return "";
}

}  // namespace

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
                 [](const Var& v) {
                     if (!v.is_dict()) return std::string("营地 is not a record");
                     for (const auto& [k, camp] : v.dict()) {
                         if (营地键(k).size() != 2) return "营地 key " + k.str() + " is not [row, column]";
                         for (const Var& b : camp.get("建筑", Array{}).arr())
                             if (std::string e = 检查物品列表(b.get("储存", Array{})); !e.empty()) return "营地: " + e;
                     }
                     return std::string();
                 },
                 [](const Var& v) {
                     for (const auto& [k, camp] : v.dict()) {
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
                         Global->营地.set(营地键(k), c);
                     }
                 }},
                     {11, false, 120});
    存档格式::注册成员("地图事件", {[] { return 美化文本(Global->地图事件); }, [](const Var& v) { return 检查类型(v, false, "地图事件"); },
                     [](const Var& v) { Global->地图事件 = v.arr(); }},
                     {14, false, 80});
    存档格式::注册成员("地图单位", {[] {
                         // The world map gives its live units, then the records still queued.
                         Array units = MapHooks->活动单位数据 ? MapHooks->活动单位数据() : Array{};
                         return 美化文本(units);
                     },
                     [](const Var& v) { return 检查类型(v, false, "地图单位"); },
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
                         // The saved units are all the units: those on the map now leave it,
                         // or each load into the running game would add them again.
                         调用(MapHooks->清除地图单位);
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
                     for (const Var& h : v.arr()) {
                         if (!h.is_dict()) return std::string("英雄 holds a non-record");
                         for (const char* k : {"装备", "生化插件"})
                             if (std::string e = 检查物品列表(h.get(k, Array{})); !e.empty()) return "英雄." + std::string(k) + ": " + e;
                     }
                     return std::string();
                 },
                 [](const Var& v) {
                     Global->英雄数组.clear();
                     Lord->临时数据["英雄页面"] = 0;
                     for (const Var& rec : v.arr())
                         if (auto h = 英雄_数据基类::从存档读取(rec)) Global->英雄数组.push_back(Var(h));
                 }},
                     {21, false, 130});
    存档格式::注册成员("地面物品", {[] {
                         Dict out;
                         for (const auto& [k, pile] : Global->地图资源) {
                             Dict p = pile.dict().duplicate();
                             Array items;
                             for (const Var& it : pile.get("物品", Array{}).arr())
                                 if (!it.is_null()) items.push_back(it);
                             p["物品"] = items;
                             out.set(k, p);
                         }
                         return 美化文本(out);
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
