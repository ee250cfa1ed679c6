// The laboratory dungeon: a chain of rooms built at random, kept whole in
// 主数据.特殊场景内容 {类型 "实验室", 种子, 房间 {id text: room record}} while
// 主数据.特殊场景 is [99, room id]. The generator, the room seed and the reads of the
// current room live here, shared by the rooms (src/Scene) and the set 副本.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Random.h"
#include "engine/Var.h"

namespace 实验室 {

// A new dungeon record drawn with 随机: 5 to 9 main rooms from the gate "0" to the
// last room, side rooms hanging off the reception, corridors and halls, a boss room
// before the last one (nine times in ten) and attack events on some corridors and halls.
eng::Dict 生成(eng::RandomGen& 随机);

// Whether the party stands in the dungeon (special scene of kind 99 with its record).
bool 在副本中();
// The current room's id as text ("0" for the gate right after generation).
std::string 当前房间编号();
// The room record of 编号 (shared: writing into it writes into 主数据), or null.
eng::Var 房间(const std::string& 编号);
eng::Var 当前房间();
// The dungeon's 种子 as a whole number (a save brings it back as a real).
int64_t 种子();
// The seed of a room's own draws: 种子 + the hash of the room id, in 64 bits.
uint64_t 房间种子(const std::string& 编号);
// The digit number of a room id (every decimal digit in order): 3_茶水间12 → 312.
int64_t 数字编号(const std::string& 编号);

}  // namespace 实验室
