// Binds the hero links to the game's own services: the item object and catalogue
// (Item), the status table (Lord), the skill table (ClassBattleSkill), the game
// state (Global, Lord) and the hub's notices. Runs on the first use of the links;
// tests replace the whole set with their fixture.
#include <unordered_map>

#include "heroes/HeroLinks.h"
#include "items/AttributeCodes.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "skills/BattleSkillTables.h"
#include "skills/SkillIds.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/WeightedPick.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// The cast yields null both for an empty pointer and for an object of another class. The item
// links below test for that and answer with an empty record, false, 0 or null, or do nothing, so a
// caller need not check what sits in a slot.
物品指针 item_of(const eng::ObjPtr& o) { return std::dynamic_pointer_cast<背包_道具基类>(o); }

// A status row in the record form the hero rules read.
Var status_row(const 状态行& r) {
    Dict row{{"编号", r.编号}, {"名称", r.名称}, {"介绍", r.介绍}, {"图像", r.图像}, {"类型", r.类型},
             {"时间", r.时间}, {"属性叠加", r.属性叠加}, {"战斗转换", r.战斗转换}, {"战斗结束移除", r.战斗结束移除}};
    // The two stacking limits are written only when the row has them, so an absent key means no
    // limit was given, which differs from a limit of 0.
    if (r.可叠加上限) row.set("可叠加上限", *r.可叠加上限);
    if (r.可叠加时间) row.set("可叠加时间", *r.可叠加时间);
    auto attrs = [](const std::vector<std::pair<std::string, double>>& list,
                    const std::vector<std::pair<int, int>>& skills) {
        Dict out;
        for (const auto& [code, v] : list) {
            char* end = nullptr;
            long c = std::strtol(code.c_str(), &end, 10);
            // Only a code that is wholly a decimal number becomes an integer key: "12" is stored
            // under 12, while "12a" stops strtol early and is dropped. The empty text needs its
            // own test, because strtol leaves `end` on its terminator and it would pass as 0.
            if (end && *end == '\0' && !code.empty()) out.set(static_cast<int64_t>(c), v);
        }
        // Skills go one level down under a text key, so a skill id cannot collide with an
        // attribute code of the same number.
        if (!skills.empty()) {
            Dict s;
            for (const auto& [id, lv] : skills) s.set(id, lv);
            out.set("技能", s);
        }
        return out;
    };
    row.set("属性", attrs(r.属性, r.技能));
    row.set("战斗属性", attrs(r.战斗属性, {}));
    return row;
}

}  // namespace

// The lambdas capture nothing and reach the services only when called, so binding by itself reads
// no game state.
void 绑定英雄连接(HeroLinks& L) {
    L.取属性 = [](const eng::ObjPtr& o, const Dict& opts) {
        auto it = item_of(o);
        return it ? it->取属性(Var(opts)) : Var(Dict{});
    };
    L.物品数据 = [](const eng::ObjPtr& o) {
        auto it = item_of(o);
        return it ? it->数据 : Var(Dict{});
    };
    L.取词条 = [](const eng::ObjPtr& o, int code) {
        auto it = item_of(o);
        return it && it->取词条(code);
    };
    L.取物品能力级别 = [](const eng::ObjPtr& o, int code) {
        auto it = item_of(o);
        return it ? static_cast<int>(it->取物品能力级别(code)) : 0;
    };
    L.置物品耐久度 = [](const eng::ObjPtr& o, double v, bool pct, bool assign) {
        if (auto it = item_of(o)) it->置物品耐久度(v, pct, assign);
    };
    L.数据化转写 = [](const eng::ObjPtr& o) {
        auto it = item_of(o);
        return it ? it->数据化转写() : Var();
    };
    L.物品重塑 = [](const Var& rec) -> eng::ObjPtr { return 读档物品(rec); };
    L.创建物品 = [](int code, double q, const Dict& extra) -> eng::ObjPtr {
        return Item->创建物品(code, q, Var(extra));
    };
    L.物品定义 = [](int code) { return Item->定义(code); };
    L.属性名称 = [](int code) { return std::string(::属性名称(code)); };
    L.属性代码 = [](const std::string& n) { return 属性编号(n); };
    L.词条代码 = [](const std::string& n) { return Item->词条编号(n); };
    L.能力代码 = [](const std::string& n) { return Item->能力编号(n); };
    L.物品代码 = [](const std::string& n) { return Item->物品编号(n); };
    L.状态行 = [](int id) -> Var {
        // One row per id is kept for the rest of the run, shared by all calls and surviving a
        // second binding. An id that `Lord` does not know is kept as null too, so a status added
        // or changed after its first lookup does not show here.
        static std::unordered_map<int, Var> rows;
        auto it = rows.find(id);
        if (it != rows.end()) return it->second;
        const 状态行* r = Lord->取状态(id);
        Var row = r ? status_row(*r) : Var();
        rows.emplace(id, row);
        return row;
    };
    L.技能数量 = [] { return static_cast<int>(ClassBattleSkill->技能列表().size()); };
    L.技能等级数 = [](int id) { return ClassBattleSkill->最大等级(id); };
    L.技能代码 = [](const std::string& n) {
        // The table is keyed by id, so a name is found by scanning; an unknown name gives -1,
        // which callers must not use as a skill id.
        for (const auto& [id, name] : skills::技能编号_名称表)
            if (name == n) return static_cast<int>(id);
        return -1;
    };
    L.主数据值 = [](const std::string& k) { return Global->主数据.get(k, nullptr); };
    L.全局开关值 = [](const std::string& k) { return Lord->全局开关.get(k, nullptr); };
    L.英雄数量 = [] { return static_cast<int>(Global->英雄数组.size()); };
    L.背包 = [] { return Lord->背包; };
    L.经验要求 = [] { return Lord->英雄_经验要求; };
    L.新增提示 = [](const std::string& t) { Global->呼叫("新增提示", t); };
    L.新增英雄提示 = [](const std::string& t, const Dict& hero) { Global->新增英雄提示(t, nullptr, hero); };
    L.权重随机 = [](Array& rows) { return ::权重随机(rows); };
}
