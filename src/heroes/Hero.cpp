/*
 * Keeps a hero's lasting record 数据 and the battle values 战斗数据, and carries values between them.
 * 进入战斗计算 seeds the battle values, and 离开战斗计算 writes life and stamina back and clears what lasts
 * only for a battle. For saving, 取存档数据 turns item objects into plain data; 从存档读取 reverses this and
 * drops skills and statuses the tables do not know. The tables behind ClassHero, ClassBattleSkill
 * and Lord must therefore be filled before heroes are made or loaded.
 */
#include "heroes/Hero.h"

#include <charconv>

#include <spdlog/spdlog.h>

#include "engine/Random.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "heroes/HeroUtil.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "skills/BattleSkillTables.h"
#include "state/HubInterface.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 英雄工具;

英雄_数据基类::英雄_数据基类() : 数据(Dict{}), 战斗数据(Dict{}) {
    Var& d = 数据;
    d["编号"] = 0;
    d["等级"] = 1;
    d["待升级等级"] = 0;
    d["经验"] = 0;
    for (const char* k : {"生命", "生命上限", "体力", "体力上限"}) d[k] = 0;
    d["生命恢复"] = 10;
    d["体力恢复"] = 1;
    for (const char* k : 五属性) d[k] = 0;
    d["累赘度"] = 0;
    d["物品携带量"] = 0;
    for (const char* p : 部位)
        for (const char* k : 伤害种类) d[抗性键(p, k)] = 0;
    // Each knowledge gets three keys built from its name: the level, the experience (经验) and the
    // zeal (热诚).
    for (const std::string& n : ClassHero->知识名称) {
        d[n] = 0;
        d[n + "经验"] = 0;
        d[n + "热诚"] = 0;
    }
    d["技能"] = Dict{};
    d["状态"] = Array{};
    Array slots;
    // Eleven empty slots to start with; 装备列表 hands out a list of exactly twelve, whatever length
    // is stored.
    slots.resize(11);
    d["装备"] = slots;
    d["饱腹"] = 50;
    d["饮水"] = 50;
    d["营养"] = 50;
    d["健康"] = 100;
    d["心情"] = 50;
    d["损伤值"] = 0;
    Dict injuries;
    for (const auto& k : ClassHero->损伤数值) injuries.set(k.名称, Dict{{"数值", 0}, {"已治疗", 0}});
    d["损伤"] = injuries;
    d["处境"] = Dict{{"现状", 0}, {"时间", 0}, {"位置", nullptr}};
    d["职位"] = nullptr;
}

const Dict& 英雄_数据基类::装备() {
    static const Dict slots{{"饰品", Array{9, 11}}};
    return slots;
}

Array 英雄_数据基类::装备列表() {
    Var& slot = 数据["装备"];
    if (!slot.is_array()) slot = Array{};
    Array list = slot.arr();
    if (list.size() != 12) list.resize(12);
    return list;
}

void 英雄_数据基类::进入战斗计算() {
    Var r = 取数据(Dict{{"战斗", true}});
    Var& b = 战斗数据;
    if (!b.is_dict()) b = Dict{};
    // Life and stamina start from the lasting record, while the action points come from the
    // derived battle record.
    b["生命"] = 数据.get("生命", 0);
    b["体力"] = 数据.get("体力", 0);
    b["护甲"] = 0;
    b["行动力"] = r.get("行动力", 0);
    b["行动力上限"] = r.get("行动力上限", 0);
    // The battle keeps its own per-round statuses and turn flag on the unit.
    b["状态"] = Array{};
    b["已行动"] = false;

    int stones = r.get("技能").get(技能号::碎石收藏家, 0).ii();
    if (stones > 0) {
        Array shown = r.get("装备").arr();
        Array saved = 装备列表();
        for (int slot : {6, 7, 8}) {
            // Whether a slot is empty is judged by the derived record, so a slot it shows as
            // filled gets no stone.
            if (!shown.get(slot, nullptr).is_null()) continue;
            // The chance is 20 % per level, rolled separately for each of the three slots: level 3
            // gives 60 %.
            if (eng::Random::game().range_f(0, 100) < 20.0 * stones) {
                if (auto stone = Item->创建物品(物品代码::碎石, 100)) saved[static_cast<size_t>(slot)] = Var(stone);
            }
        }
    }
}

void 英雄_数据基类::离开战斗计算() {
    const Var& b = 战斗数据;
    double before_hp = 读(数据, "生命");
    double before_st = 读(数据, "体力");
    // A missing battle value falls back to the one before the battle, so nothing counts as lost.
    double battle_hp = b.get("生命", before_hp).f();
    double battle_st = b.get("体力", before_st).f();
    double lost = before_hp - battle_hp;
    // Up to 60 % of the lost life returns. Entering with 100 and leaving with 40 means 60 lost and
    // 0 to 36 regained, so the hero ends between 40 and 76. Life gained beyond the entry value is
    // not carried over.
    double recovery = lost > 0 ? 取整(eng::Random::game().range_f(0, 0.6 * lost)) : 0;
    // The upper bound can be below 1 (a hero who entered with 0 after a bad day),
    // so the floor wins instead of turning the clamp upside down.
    置(数据, "生命", std::max(1.0, std::min(battle_hp + recovery, before_hp)));
    置(数据, "体力", std::max(1.0, std::min(battle_st, before_st)));

    Array kept;
    for (const Var& e : 数据.get("状态").arr()) {
        const 状态行* row = Lord->取状态(e.get("编号"));
        // A status without a table row is kept; only a row that asks for removal after battle
        // drops one.
        if (!row || !row->战斗结束移除) kept.push_back(e);
    }
    数据["状态"] = kept;

    for (const Var& item : 装备列表()) {
        auto it = 物品对象(item);
        if (!it) continue;
        Var rec = it->数据;
        for (const char* k : {"奋战", "赐福", "充能"})
            if (rec.has(k)) rec[k] = 0;
    }
}

Var 英雄_数据基类::取存档数据() const {
    // The deep copy lets the slots be rewritten as plain data while the living hero keeps its item
    // objects.
    Var copy = 数据.duplicate(true);
    for (const char* list_key : {"装备", "生化插件"}) {
        if (!copy.get(list_key).is_array()) continue;
        Array list = copy.get(list_key).arr();
        for (Var& slot : list)
            if (auto it = 物品对象(slot)) slot = it->数据化转写();
    }
    return copy;
}

namespace {
bool parse_whole(const std::string& s, int64_t& out) {
    double d = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    // The whole text must be used up and the value must be whole: "12" and "12.0" pass, "12a",
    // "1.5" and an empty text fail.
    if (ec != std::errc() || p != s.data() + s.size() || d != std::trunc(d)) return false;
    out = static_cast<int64_t>(d);
    return true;
}
}  // namespace

英雄指针 英雄_数据基类::从存档读取(const Var& record) {
    auto hero = std::make_shared<英雄_数据基类>();
    if (!record.is_dict()) {
        spdlog::warn("英雄存档: not a record, ignored");
        // A bad record yields a hero with the constructor's defaults, never null.
        return hero;
    }
    // The record replaces the defaults as a whole; a key it lacks is not filled in from the
    // constructor.
    hero->数据 = record;
    Var& d = hero->数据;
    for (const char* list_key : {"装备", "生化插件"}) {
        if (!d.get(list_key).is_array()) continue;
        Array list = d.get(list_key).arr();
        // Plain records become items again, existing objects stay, and anything else becomes an
        // empty slot.
        for (Var& slot : list)
            if (slot.is_dict()) slot = Var(读档物品(slot));
            else if (!slot.is_obj()) slot = Var();
    }

    Dict skills;
    const int skill_count = static_cast<int>(ClassBattleSkill->技能列表().size());
    for (const auto& [k, v] : d.get("技能").dict()) {
        int64_t id = -1;
        // Skill keys may arrive as numbers or as text; both end up as whole-number ids, so "7" and
        // 7 name the same skill.
        bool ok = k.is_number() ? (id = k.i(), true) : parse_whole(k.str(), id);
        if (!ok || id < 0 || id >= skill_count) {
            spdlog::warn("英雄存档: unknown skill {} ignored", k.str());
            continue;
        }
        skills.set(id, v);
    }
    d["技能"] = skills;

    Array statuses;
    for (const Var& e : d.get("状态").arr()) {
        Var id = e.get("编号");
        if (!Lord->取状态(id)) {
            spdlog::warn("英雄存档: unknown status {} ignored", id.str());
            continue;
        }
        statuses.push_back(e);
    }
    d["状态"] = statuses;

    // Knowledge levels index the experience curve, so they must be numbers in range.
    for (const std::string& n : ClassHero->知识名称) {
        if (!d.has(n)) continue;
        if (!d.get(n).is_number()) {
            spdlog::warn("英雄存档: knowledge {} is not a number, taken as 0", n);
            d[n] = 0;
        } else {
            // The skill curve has 21 entries, so levels are held to 0 to 20: 23 becomes 20 and -1
            // becomes 0.
            d[n] = 数值(夹(取整(d.get(n).f()), 0, 20));
        }
    }
    return hero;
}

Var 英雄_数据基类::优先取临时数据(Dict 参数) {
    // 参数 matters only when nothing is cached; a cached record is returned whatever the caller
    // asked for.
    if (临时数据.is_null()) {
        参数.set("取临时数据", true);
        return 取数据(参数);
    }
    return 临时数据;
}

std::vector<int> 英雄_数据基类::取词条装备(const std::vector<int>& 词条) {
    std::vector<int> out;
    Array list = 装备列表();
    // Slots 10 and 11 are not searched. An item must carry every word in the list, so an empty
    // list matches each item found.
    for (int slot = 0; slot <= 9; ++slot) {
        auto item = 物品对象(list[static_cast<size_t>(slot)]);
        if (!item) continue;
        bool all = true;
        for (int w : 词条)
            if (!item->取词条(w)) {
                all = false;
                break;
            }
        if (all) out.push_back(slot);
    }
    return out;
}

bool 英雄_数据基类::计算重步兵战术() {
    Array list = 装备列表();
    bool has_spear = false, has_shield = false;
    // Spear and shield may lie in slots 4 and 5 in either order, and one item carrying both words
    // is enough.
    for (size_t slot : {4u, 5u}) {
        auto item = 物品对象(list[slot]);
        if (!item) continue;
        has_spear = has_spear || item->取词条(词条代码::长枪);
        has_shield = has_shield || item->取词条(词条代码::盾牌);
    }
    return has_spear && has_shield;
}

void 英雄_数据基类::测试呼叫() { Hub->新增提示("呼叫成功"); }
