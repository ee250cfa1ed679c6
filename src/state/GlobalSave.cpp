// Global's members of the save file: the game-state record, the camps, map events
// and roaming units, stocks, the party and the ground piles, with their places,
// their checks and how each is read back; and the checks over the whole file.
#include <charconv>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "skills/BattleSkillTables.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NeighbourHooks.h"
#include "state/SaveFormat.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 存档格式;

namespace {

constexpr double 大 = 最大精确整数;

// The record a new game starts with, merged over by the saved one: the clock and
// the position are needed; money and the day count are whole; the path is [null]
// or a list of points; the recipes are item codes to recipe indices.
形状表 主数据形状() {
    using namespace 形;
    形状表 path = 另查(列表(可空(位置()), 5000), [](const Var& p) {
        if (p.size() == 1) return std::string();
        for (size_t i = 0; i < p.size(); ++i)
            if (p.get(static_cast<int64_t>(i), {}).is_null()) return fmt::format("[{}] is not a point", i);
        return std::string();
    });
    return 记录({要("年", 整数(1, 1e6)), 要("月", 整数(1, 12)), 要("日", 整数(0, 29)), 要("时", 整数(0, 23)),
                 要("分", 整数(0, 59)), 要("位置", 位置()), 可("资金", 整数(-大, 大)), 可("存活时间", 整数(0, 大)),
                 可("移动路径", path),
                 可("已解锁配方", 表(编号键, "an item code", 表(编号键, "a recipe index", 任意())))});
}

// A saved hero against the record every hero starts with: the readers take a
// default for a field of the wrong kind, so a leader whose 等级 is text would load
// as another hero without a word. Hero rules count in reals, so numbers stay below
// 2^53; the item lists hold items, skills are skill ids with whole levels, statuses
// are statuses the game knows, knowledge levels whole from 0 to 20.
形状表 按样(const Var& sample) {
    using namespace 形;
    std::vector<形状::字段> fields;
    for (const auto& [k, v] : sample.dict()) {
        形状表 f = v.is_number() ? 数(-大, 大)
                 : v.is_text()   ? 文本()
                 : v.is_array()  ? 列表()
                 : v.is_dict()   ? 按样(v)
                                 : nullptr;
        if (f) fields.push_back(可(k.str(), f));
    }
    return 记录(std::move(fields), 另查(任意(), [](const Var& v) {
        return v.is_number() && !(std::fabs(v.f()) <= 大) ? std::string("is out of range") : std::string();
    }));
}

形状表 英雄形状() {
    using namespace 形;
    const Var sample = 英雄_数据基类().数据;
    auto hero = std::make_shared<形状>(*按样(sample));
    auto known_status = [](const Var& id) { return Lord->取状态(id) ? std::string() : "names an unknown status " + id.str(); };
    std::map<std::string, 形状::字段> over = {
        {"编号", 要("编号", 整数(0, INT_MAX))},
        {"等级", 要("等级", 整数(1, 500))},
        {"装备", 要("装备", 物品列表(64))},
        {"生化插件", 可("生化插件", 物品列表(最大生化插件))},
        {"技能", 要("技能", 表([](const Var& k) {
                                 auto id = 编号值(数字键(k));
                                 return id && static_cast<size_t>(*id) < ClassBattleSkill->技能列表().size();
                             },
                             "a skill id", 整数(0, 1e6)))},
        {"状态", 可("状态", 列表(记录({要("编号", 另查(任意(), known_status))})))},
    };
    for (const std::string& n : ClassHero->知识名称) over[n] = 可(n, 整数(0, 20));
    for (auto& f : hero->字段们)
        if (auto it = over.find(f.键); it != over.end()) {
            f = it->second;
            over.erase(it);
        }
    for (auto& [k, f] : over) hero->字段们.push_back(f);
    return 列表(hero, 最大队伍);
}

// A unit on its way holds where it goes and how far it got, the two together: the
// reader drops the progress of a unit without a goal and starts one without
// progress over. A unit holds only the fields the game gives it: one whose 强度,
// 单位 or 消失倒计时 came back under a damaged key would meet the party with no one
// in it and never leave the map.
形状表 地图单位形状() {
    using namespace 形;
    const 形状表 whole = 整数(-大, 大);
    const 形状表 unit =
        封闭(记录({要("x", 格坐标()), 要("y", 格坐标()), 可("单位编号", 整数(0, INT_MAX)), 可("形象", whole),
                   可("强度", 数(-大, 大)), 可("增长强度", 数(-大, 大)), 可("移动时间", whole), 可("移动进度", 数(-大, 大)),
                   可("消失倒计时", whole), 可("目标位置", 封闭(记录({要("x", 格坐标()), 要("y", 格坐标())}))),
                   可("单位", 列表(整数(0, INT_MAX))), 可("触发效果", 任意())}));
    return 列表(另查(unit, [](const Var& u) {
        const bool goal = u.has("目标位置"), progress = u.has("移动进度");
        if (progress && !goal) return std::string(".目标位置 is missing");
        if (goal && !progress) return std::string(".移动进度 is missing");
        return std::string();
    }));
}

// A ground pile's key as 地面键 writes it: "x,y" on the map.
bool 地面堆键(const Var& k) {
    const std::string& s = k.text_ref();
    const size_t comma = s.find(',');
    if (comma == std::string::npos) return false;
    for (std::string_view part : {std::string_view(s).substr(0, comma), std::string_view(s).substr(comma + 1)}) {
        int n = -1;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || n < 0 || n > 47) return false;
    }
    return true;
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
                   nullptr,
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
                   },
                   主数据形状()},
                     {0, false, 10});
    存档格式::注册成员("营地", {[] {
                     Dict out;
                     for (const auto& [k, camp] : Global->营地) out.set(营地键文本(k), 存档形式(camp));
                     return 美化文本(out);
                 },
                 nullptr,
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
                 },
                 形::营地()},
                     {11, false, 120});
    存档格式::注册成员("地图事件", {[] { return 美化文本(Global->地图事件); },
                     nullptr,
                     [](const Var& v) { Global->地图事件 = v.arr(); },
                     形::列表(形::封闭(形::记录({形::要("x", 形::格坐标()), 形::要("y", 形::格坐标()),
                                                    形::要("时间", 形::整数(-大, 大)), 形::要("事件", 形::可空(形::记录({}))),
                                                    形::可("类型", 形::文本())})))},
                     {14, false, 80});
    存档格式::注册成员("地图单位", {[] {
                         // The world map gives its live units, then the records still queued.
                         Array units = MapHooks->活动单位数据 ? MapHooks->活动单位数据() : Array{};
                         return 美化文本(units);
                     },
                     nullptr,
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
                     },
                     地图单位形状()},
                     {15, false, 90});
    存档格式::注册成员("股票", {[] { return 美化文本(Global->股票); }, nullptr, [](const Var& v) { Global->股票 = v.dict(); },
                               形::表(形::编号键, "a stock id",
                                      形::封闭(形::记录({形::可("价值", 形::列表(形::数(-大, 大))),
                                                          形::可("持股数量", 形::数(-大, 大)), 形::可("散股数量", 形::数(-大, 大)),
                                                          形::可("趋势", 形::数(-大, 大)), 形::可("趋势时间", 形::数(-大, 大))})))},
                     {17, false, 110});
    存档格式::注册成员("英雄", {[] {
                     Array heroes;
                     for (const Var& h : Global->英雄数组) heroes.push_back(h);
                     return 美化文本(heroes);
                 },
                 nullptr,
                 [](const Var& v) {
                     Global->英雄数组.clear();
                     Lord->临时数据["英雄页面"] = 0;
                     for (const Var& rec : v.arr())
                         if (auto h = 英雄_数据基类::从存档读取(rec)) Global->英雄数组.push_back(Var(h));
                 },
                 英雄形状()},
                     {21, false, 130});
    存档格式::注册成员("地面物品", {[] { return 美化文本(Global->地面堆存档()); },
                     nullptr,
                     [](const Var& v) {
                         for (const auto& [k, pile] : v.dict()) {
                             Dict p = pile.dict().duplicate();
                             p["物品"] = 重建物品列表(pile.get("物品", Array{}), false);
                             Global->地图资源.set(k, p);
                         }
                     },
                     形::表(地面堆键, "a cell key \"x,y\" on the map",
                            形::记录({形::要("物品", 形::物品列表(最大地面堆)), 形::可("时间", 形::数(-大, 大))}))},
                     {22, false, 170});
    // The world map takes the loaded units as markers before the rest is read.
    存档格式::注册载入步骤("map units", 95, [] { 调用(MapHooks->刷新地图单位); });
    // Every game has its leader: the death rule keeps it, and loading an empty party
    // would leave the screens nobody to show.
    存档格式::注册整体检查("a leader", [](const Var& file) {
        return file.get("英雄", {}).size() == 0 ? std::string("英雄 holds no leader") : std::string();
    });
}
