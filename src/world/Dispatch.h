// The position table: which location script a position or special scene names.
// The location page asks it when it loads a place and when it checks whether the
// party's cell can be entered; the save list asks it for its location text; the
// save check asks it whether a saved special scene still names a place.
// It never trusts saved data: a room kind, a camp building or a scene index that
// names nothing gives no script.
#pragma once

#include <functional>
#include <string>

#include "engine/Var.h"

namespace Dispatch {
// 数据.位置 [x, y, layer] (made whole in place) or, while 主数据.特殊场景 is set,
// that scene; "" when nothing is there.
std::string 取合适脚本(eng::Var& 数据);

// The camp record on row y, column x, or null.
using 营地查询 = std::function<eng::Var(int y, int x)>;
// The script of a special scene [kind, index] at cell (x, y); "" when it names
// nothing. 场景内容 is 主数据.特殊场景内容 (the dungeon record).
std::string 特殊场景脚本(const eng::Var& 场景, int x, int y, const eng::Var& 场景内容, const 营地查询& 取营地);

// The dungeon room id of a special-scene index as text: 0 and 0.0 read "0".
std::string 房间编号文本(const eng::Var& 编号);
}  // namespace Dispatch
