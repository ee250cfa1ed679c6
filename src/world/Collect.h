// Collect: the loot roller. Almost everything that hands the player found items
// (location actions, laboratory rooms, exploration events, dialogue branches)
// describes the find as a loot request (LootRequest, a record of optional keys) and
// gives it here: rows and a roll count, or only 已有道具, or a count of 0. The rolls
// share the game's one generator, so a caller that seeds it first gets the same
// loot again. It also holds the town loot rows and the laboratory room names.
#pragma once

#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/Var.h"

class 收集服务 {
public:
    // Rolls the request's loot. 直接生成 true (the default): opens the supply window
    // with the items without waiting and gives null; false: gives the item array
    // (the request's own 已有道具 when it had one). Writes 道具生成次数 and
    // 物资生成次数 back into the request when it has 总生成次数. 随机: a caller's own
    // generator for every draw (the laboratory rooms' seeded loot); the game's by default.
    eng::Var 新生成可收集物资(eng::Var 请求, eng::RandomGen* 随机 = nullptr);

    // The town loot rows (道具列表代码::普通小镇1) and the material rows.
    eng::Array 道具列表(int 代码) const;
    eng::Array 物资列表(int 代码) const;
    // 房间数据[dungeon kind][room kind].名称, for example 房间数据("实验室", "7") → "化学实验室".
    std::string 房间名称(const std::string& 副本, const std::string& 房间) const;

    // A test request the hub kept (the town rows, 5 rolls); nothing calls it.
    void 物资测试();
};

inline eng::Service<收集服务> Collect;

// The luck bonus of every luck-scaled loot request: 曲线计算 of the luck of the hero
// that 查询职位(201) names, with the luck constants (0.001 × L + 0.1 × √L).
double 幸运收集效率();
