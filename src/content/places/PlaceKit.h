// What the stronghold pages share: flags read by name, the hub's dialogue, event
// and move calls, the way out of a stronghold, the city-event roll on entering a
// city, and the house boxes. The pages themselves are plain location scripts
// (world/LocationScript.h); this keeps each of them to its own rules.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "engine/Var.h"
#include "world/LocationScript.h"

namespace 地点 {

// --- flags of 全局开关. A name the game does not know reads null and is noted in
// 内容错误, so a misspelt flag shows in the content test instead of reading false.
eng::Var 开关(const std::string& 名称);
int64_t 开关数(const std::string& 名称);
bool 开关真(const std::string& 名称);
void 设开关(const std::string& 名称, eng::Var 值);

// --- the hub. Dialogues and events start and the script goes on at once.
void 对话(const std::string& 集, const std::string& 编号, eng::Dict 附加数据 = {});
void 事件(const std::string& 集, const std::string& 编号, eng::Dict 附加数据 = {});
// Loads the page of [x, y, 层] without its entry event; layer 0 closes the page.
void 移动(int x, int y, int 层);
void 刷新();
// Whether the leader carries a status of 状态编号.
bool 领队有状态(int 状态);
// A uniform real in [下限, 上限) of the game's generator.
double 随机(double 下限, double 上限);

// An action entry; 介绍 none hides the second line.
可行动项 项(std::string 事件, std::string 名称, int 时间, std::optional<std::string> 介绍 = {});

// The way out of a stronghold: "离开据点", 10 minutes, with the usual line unless 无介绍.
inline constexpr const char* 离开介绍 = "离开当前所处的位置。";
可行动项 离开据点项(bool 无介绍 = false);
// To layer 0 of (x, y), then the city theme stops.
void 离开据点(int x, int y);

// The city-event roll as the party comes into Blackbird Town, Las Vegas or Salt Lake
// City from the map: a uniform real in [20, 100) below 随机城市事件倒计时 fires the
// city event with {城市}.
void 城市事件(const std::string& 城市);

// A house box 物品储存变量[键]: padded with empty slots to 容量 (never cut: a box over
// its size keeps every item), opened in the supply window, and stored back as the
// items left, without gaps.
eng::Task<> 打开房屋箱子(std::string 键, int 容量);

// The set names, flags and tables content asked for that the game lacks.
std::vector<std::string>& 内容错误();

}  // namespace 地点
