/*
 * Sets up the starting tables of a game and runs the hourly countdowns over them. The constructor
 * fills flags, settings and run-time values from their rule tables and binds the constant data by
 * reference to shared singletons, which the status, stronghold and help lookups query too. The
 * world map comes from a copy parsed once per run, and the exploration grid takes its size from
 * that map. Both countdowns take off one hour per call, so they must run exactly once an hour.
 */
#include "state/Lord.h"

#include <spdlog/spdlog.h>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Random.h"

namespace {

// The packaged map is parsed once. Nothing in the running game writes a cell, so
// every Lord gets its own list of rows over the one parsed copy of the 2,304 cells
// instead of a copy of them each time it is made.
const eng::Array& 地图原本() {
    // The result is kept for the whole run, failures included: after a missing or malformed file
    // each later Lord also gets an empty map, and the file is not tried again.
    static const eng::Array map = [] {
        auto text = eng::Files::read_text(eng::Files::data_path("gfx/map.json"));
        if (!text) {
            spdlog::error("gfx/map.json: missing; the world map is empty");
            return eng::Array();
        }
        auto r = eng::parse_json(*text, eng::JsonNumbers::Keep);
        if (!r.ok || !r.value.is_array()) {
            spdlog::error("gfx/map.json: not a list of map rows ({})", r.error);
            return eng::Array();
        }
        return r.value.arr();
    }();
    return map;
}

}  // namespace

LordData::LordData()
    : 全局开关(开关表::取().新建(eng::Random::game())),
      设置数据(设置规则::默认设置()),
      临时数据(设置规则::新建临时数据()),
      物品储存变量{{"黑鸟镇_房屋", eng::Array()}, {"旧金山_房屋", eng::Array()}},
      可收集物资{{"道具", eng::Array()}, {"物资", eng::Array()}},
      地图数据(地图原本().duplicate(false)),
      制作相关数据{{"类型", 0}, {"目标", nullptr}, {"进度", eng::Array{0, 0}}, {"制作质量", 0}},
      英雄_经验要求{{"技能", eng::Array()}, {"等级", eng::Array()}},
      行动数据{{"执行事件", nullptr}, {"剩余时间", 0}, {"完整时间", 0}, {"冷却时间", 0}},
      开关{{"食物资源", false}},
      显示职位{{"101", "研发部负责人"}, {"102", "制造部负责人"}, {"103", "运输管理部负责人"},
               {"104", "军事部负责人"},  {"201", "探索队长"},     {"231", "战斗员"},
               {"900", "随行成员"},      {"Null", "空闲"}},
      buff数据(状态表::取().全部()),
      资源数据(世界常量::取().资源()),
      常量数值(世界常量::取().常量()),
      确定速度(世界常量::取().确定速度()),
      版本号(世界常量::取().版本号()) {}

const 状态行* LordData::取状态(int 编号) const { return 状态表::取().行(编号); }

const 状态行* LordData::取状态(const eng::Var& 编号) const {
    if (!编号.is_number()) return nullptr;
    return 状态表::取().行(static_cast<int>(编号.i()));
}

const 据点行* LordData::取据点(int x, int y) const { return 世界常量::取().据点(x, y); }
const 据点行* LordData::取据点(const eng::Var& 位置) const { return 世界常量::取().据点(位置); }
const std::vector<据点行>& LordData::据点数据() const { return 世界常量::取().据点列表(); }

eng::Var LordData::取详解(const std::string& 词) const {
    const auto& all = 世界常量::取().详解();
    auto it = all.find(词);
    if (it == all.end()) return {};
    return eng::Dict{{"名称", it->second.名称}, {"内容", it->second.内容}, {"类型", "长文本"}};
}

void LordData::冷却计时() {
    eng::Dict kept;
    for (const auto& [k, v] : 探索冷却) {
        auto left = v.i() - 1;
        // 2 hours become 1 and stay; 1 becomes 0 and the key goes. Survivors are collected aside
        // so the loop never changes the dict it walks.
        if (left >= 1) kept[k] = left;
    }
    探索冷却.clear();
    for (const auto& [k, v] : kept) 探索冷却[k] = v;
}

eng::Array LordData::延迟事件计时() {
    eng::Array due;
    // The index moves on only when an entry stays, because an erase slides the next one into place
    // i. Two neighbours due in the same hour are therefore both found.
    for (size_t i = 0; i < 延迟事件.size();) {
        auto entry = 延迟事件[i];
        auto left = entry.get("时间", 0).i() - 1;
        entry["时间"] = left;
        if (left < 1) {
            due.push_back(entry);
            延迟事件.erase(i);
        } else {
            ++i;
        }
    }
    return due;
}

// Loading 地图探索 copies saved cells into this grid and never enlarges it, so the grid must exist
// before a save is read. Every cell gets its own record.
void LordData::生成地图探索数据() {
    地图探索数据 = eng::Array();
    for (const auto& row : 地图数据) {
        eng::Array cells;
        for (size_t x = 0; x < row.size(); ++x) cells.push_back(eng::Dict{{"勘探进度", 100}, {"迷雾", true}, {"冷却", 0}});
        地图探索数据.push_back(cells);
    }
}

int LordData::当前确定速度() const {
    // A setting outside the table is pulled to its nearest end: with five speeds, 7 reads index 4
    // and -1 reads index 0.
    auto i = std::clamp<int64_t>(设置数据.get("选择速度", 0).i(), 0, static_cast<int64_t>(确定速度.size()) - 1);
    return 确定速度[static_cast<size_t>(i)];
}

int LordData::查询职位(int) const { return 0; }

eng::Array LordData::取英雄数组(bool) const { return {}; }
