// Deployment onto the deployment region, redeployment after a new battlefield,
// units made during the fight, the action records and what they reach, and the
// skill bar of the selected unit.
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/Container.h"
#include "engine/Scroll.h"
#include "grid_battle/ActionButton.h"
#include "grid_battle/GridWindow.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroTables.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "items/AttributeCodes.h"
#include "skills/BattleSkillTables.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 网格;

namespace {

// Slots 4 and 5 hold the weapons.
constexpr int kWeaponSlots[] = {4, 5};

}  // namespace

void NewZDJD::布置部队(bool side) {
    std::vector<格> cells;
    for (格 c : 场.最终选择)
        if (!取位置状态(c)) cells.push_back(c);
    eng::Random::game().shuffle(cells);
    Array& waiting = 未登场指针(side);
    std::vector<ZD_YX*>& list = 队伍指针(side);
    size_t next = 0;
    while (!waiting.empty() && next < cells.size()) {
        auto hero = waiting.get(0, {}).as<英雄_数据基类>();
        waiting.erase(0);
        if (!hero) {
            spdlog::warn("grid battle: a waiting unit is not a hero; left out");
            continue;
        }
        const Var view = hero->取数据(Dict{{"战斗", true}});
        const 格 at = cells[next++];
        auto token = std::make_unique<ZD_YX>(*this, hero, 阵营(side), at, static_cast<int>(list.size()));
        hero->进入战斗计算();
        if (技能级(view, 技能号::先声夺人) > 0 && 回合数 == 1)
            hero->战斗数据["行动力"] = hero->战斗数据.get("行动力", 0).f() + 数(view, "行动力");
        ZD_YX* t = 单位层->add_child(std::move(token));
        list.push_back(t);
        记录("登场 " + std::string(side ? "敌" : "我") + std::to_string(t->编号) + " " + std::to_string(at.x) + "," +
             std::to_string(at.y));
    }
}

void NewZDJD::重新布置部队() {
    size_t standing = 0;
    for (const auto* side : {&敌方, &我方})
        standing += static_cast<size_t>(std::count_if(side->begin(), side->end(), [](ZD_YX* t) { return t; }));
    // A region too small for the tokens on the board gets its obstacles rolled
    // again; after a hundred tries the board has none.
    for (int roll = 0; 场.最终选择.size() < standing && roll < 100; ++roll) {
        场.清除障碍();
        场.掷障碍();
    }
    if (场.最终选择.size() < standing) {
        场.清除障碍();
        场.划分区域();
    }
    std::vector<格> cells = 场.最终选择;
    eng::Random::game().shuffle(cells);
    size_t next = 0;
    for (auto* side : {&敌方, &我方})
        for (ZD_YX* t : *side) {
            if (!t || next >= cells.size()) continue;
            t->位置 = cells[next++];
            t->set_position(t->静止位置());
        }
}

ZD_YX* NewZDJD::创建单位(bool side, 英雄指针 英雄, 格 位置) {
    if (!英雄) return nullptr;
    位置 = {std::clamp(位置.x, 0, 地图大小 - 1), std::clamp(位置.y, 0, 地图大小 - 1)};
    std::vector<ZD_YX*>& list = 队伍指针(side);
    auto token = std::make_unique<ZD_YX>(*this, 英雄, 阵营(side), 位置, static_cast<int>(list.size()));
    英雄->进入战斗计算();
    ZD_YX* t = 单位层->add_child(std::move(token));
    list.push_back(t);
    return t;
}

// ------------------------------------------------------------------ action records

Var NewZDJD::计算技能数据(const Var& 条目) const {
    Var r = ClassBattleSkill->补全行动(条目.duplicate(true));
    if (!r.is_dict()) r = Dict{};
    // The stamp on the foot names no reach nor target in its row: it is aimed at an
    // adjacent enemy.
    if (r.get("编号", 0).ii() == 行动号::踩脚指) {
        if (!r.has("自动距离") && !r.has("距离")) r["自动距离"] = 1;
        if (!r.has("使用范围")) r["使用范围"] = Dict{{"敌方", true}};
    }
    return r;
}

Array NewZDJD::行动列表(const 英雄指针& 英雄, const Var& 视图) const {
    Array own = 视图.get("行动", Array{}).arr();
    if (!own.empty()) return own;
    if (英雄) {
        // A unit whose record lists no actions fights with its template's.
        Array tpl = ClassHero->模板(英雄->数据.get("编号", -1).ii(-1)).get("行动", Array{}).arr();
        if (!tpl.empty()) return tpl;
    }
    // Otherwise a move and a strike with the first melee weapon in hand (bare hands
    // without one), and a gun or bow in hand shoots and reloads.
    Array out{Dict{{"编号", 行动号::移动}}};
    Dict strike{{"编号", 行动号::攻击}};
    const Var gear = 视图.get("装备", Array{});
    for (int slot : kWeaponSlots) {
        auto item = 物品对象(gear.get(slot, {}));
        if (item && item->取词条(词条代码::近战武器)) {
            strike.set("装备编号", slot);
            break;
        }
    }
    out.push_back(strike);
    for (int slot : kWeaponSlots) {
        auto item = 物品对象(gear.get(slot, {}));
        if (!item || !(item->取词条(词条代码::枪支) || item->取词条(词条代码::弓弩))) continue;
        for (int id : {行动号::射击, 行动号::瞄准射击, 行动号::装填弹药}) out.push_back(Dict{{"编号", id}, {"装备编号", slot}});
    }
    return out;
}

std::optional<int> NewZDJD::行动半径(const ZD_YX* 来源, const Var& 卡牌) const {
    const int id = 卡牌.get("编号", 0).ii();
    if (行动号::是射击(id) && 来源) {
        // A shot reaches as far as the weapon's range, at least the next cell.
        double range = 0;
        if (卡牌.has("装备编号")) {
            const Var gear = 来源->单位->数据.get("装备", Array{});
            if (auto item = 物品对象(gear.get(卡牌.get("装备编号", -1).ii(-1), {})))
                range = 属性值(item->取属性(Dict{{"战斗", true}}), 属性代码::范围);
        }
        return std::max(1, 整(range));
    }
    if (卡牌.get("自动距离").is_number()) return 卡牌.get("自动距离", 0).ii();
    return std::nullopt;
}

std::vector<格> NewZDJD::行动格子(const ZD_YX* 来源, const Var& 卡牌) const {
    std::vector<格> out;
    if (!来源) return out;
    if (auto r = 行动半径(来源, 卡牌)) {
        for (int dx = -*r; dx <= *r; ++dx)
            for (int dy = -*r; dy <= *r; ++dy) out.push_back(来源->位置 + 格{dx, dy});
        return out;
    }
    for (const Var& d : 卡牌.get("距离", Array{}).arr())
        if (auto off = 格::读(d)) out.push_back(来源->位置 + *off);
    return out;
}

// ------------------------------------------------------------------ skill bar

void NewZDJD::载入技能(const Array& 列表, int 使用者编号, const Dict& 冷却) {
    技能栏->show();
    for (ZDJN* b : 技能节点数组) {
        b->hide();
        b->queue_free();
    }
    技能节点数组.clear();
    int points = 0;
    if (使用者编号 >= 0 && static_cast<size_t>(使用者编号) < 我方.size() && 我方[static_cast<size_t>(使用者编号)])
        points = 整(我方[static_cast<size_t>(使用者编号)]->单位->战斗数据.get("行动力", 0).f());
    for (const Var& entry : 列表) {
        if (entry.is_null()) continue;
        Var rec = 计算技能数据(entry);
        rec["编号"] = entry.get("编号", 0);
        rec["使用者编号"] = 使用者编号;
        auto b = std::make_unique<ZDJN>();
        b->数据 = rec;
        b->禁用 = 冷却.has(rec.get("编号", 0));
        ZDJN* raw = 技能框->add_child(std::move(b));
        raw->刷新(points);
        技能节点数组.push_back(raw);
    }
}
