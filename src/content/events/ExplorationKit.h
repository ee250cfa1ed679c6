// What the codes of the set 探索 share beyond the protocol of every event set: the
// run's exits and the loot of a rolling code as the exploration tables give it. Only
// the set's own files include it.
#pragma once

#include <optional>
#include <string>

#include "content/events/EventSet.h"
#include "engine/Task.h"
#include "engine/Var.h"

namespace 探索 {
using 场景 = 事件集::场景;

inline constexpr const char* 集 = "探索";
inline constexpr const char* 推进码 = "物资搜索_推进";
inline constexpr const char* 结束码 = "物资搜索_随机事件0";       // the end window "结束搜索"
inline constexpr const char* 终止码 = "物资搜索_随机事件_终止";  // the forced end

// Fires a code of this set with the payload, as a code's last act.
void 接着(const std::string& 编号, const eng::Dict& 附加数据 = {});
// The code of a row drawn by weight from {编号, 概率} rows.
std::string 抽取(const eng::Array& 行);

// A room with one window whose one option fires its follow-up (the room code and
// 后缀), handing on the run: most rooms of a run read so.
struct 单选房间 {
    int 号;
    const char* 标题;
    int 图像;
    const char* 按钮;
    const char* 后缀;
    const char* 内容;
};
inline const std::string 房间前缀 = "物资搜索_随机事件";
std::string 房间码(int 号);
void 单选窗口(场景& s, const 单选房间& r);

// The loot of a rolling code (the exploration tables): N drawn from the code's range
// unless given, the leader's luck as the table says. A code without loot rows logs
// and rolls nothing.
事件集::掉落 掉落表(const std::string& 代码, std::optional<int> N = {});
// The loot room of a run: the loot, awaited, then the run step with the payload.
eng::Task<> 物资后推进(std::string 代码, eng::Dict 附加数据);

// The party member the payload's 选择编号 names; −1 (logged) when it names none,
// as when a follow-up is fired by name without its accident.
int 受害者(const eng::Dict& 附加数据, const std::string& 代码);
}  // namespace 探索
