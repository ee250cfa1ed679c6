// The save file: one JSON record of members, each written, checked and read back by
// the functions its owner registers next to its own code (Lord, Global, TaskClass,
// CampData and Unit from the game state's install step, the hub from its own, the
// world map and trade from theirs, replacing what stands in for them). The member
// table is the one place that says where a member sits in the file, whether an
// older file may lack it and when it is read; checks that need the whole file
// register as whole-file checks. A save is parsed and checked whole before anything
// of the running game is touched. Services::reset_all() empties the table.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Var.h"

struct 存档成员 {
    std::function<std::string()> 写;                        // the value's JSON text
    std::function<std::string(const eng::Var&)> 检查;       // "" when fine, else why not
    std::function<void(const eng::Var&)> 读;                // into the live state
};

// Where a member stands: its place in the file (ascending), whether a file without it
// still loads, and when it is read among the other members and the load steps
// (ascending; none: written only, never read back).
struct 成员位置 {
    int 文件位置 = 0;
    bool 可缺 = false;
    std::optional<int> 载入次序;
};

namespace 存档格式 {
inline constexpr size_t 最大文件字节 = 32u << 20;  // an import larger than this is refused
inline constexpr int 最大嵌套 = 64;
inline constexpr size_t 最大背包 = 2000;
inline constexpr int 最大物品深度 = 8;

// A new member at its place; a key already in the table is refused (logged).
void 注册成员(const std::string& 键, 存档成员 成员, 成员位置 位置);
// New functions for a member in the table, which keeps its place; an unknown key is
// refused (logged). The world map and trade replace their members this way.
void 注册成员(const std::string& 键, 存档成员 成员);
// An action between reads (the map taking the loaded units, the bag sized to the
// loaded party), run at its 载入次序.
void 注册载入步骤(const std::string& 名称, int 载入次序, std::function<void()> 步骤);
// A check over the whole parsed file, for rules that span members (a special scene
// against the camps, a party never empty), run after every member's own check: ""
// when fine, else why not. Registering a name again replaces its check.
using 整体检查 = std::function<std::string(const eng::Var& 存档)>;
void 注册整体检查(const std::string& 名称, 整体检查 检查);

// The registered keys in file order.
std::vector<std::string> 成员顺序();
const 存档成员& 成员(const std::string& 键);

// The whole save text of the running game.
std::string 生成存档文本();

struct 检查结果 {
    bool ok = false;
    std::string 错误;
    eng::Var 数据;
};
// Parses and checks every member, then the whole-file checks; nothing is changed.
检查结果 检查存档文本(const std::string& 文本);
// Reads a save file (a stem in GameSave/, or a path, Base64 when 加密) and checks it.
检查结果 检查存档文件(const std::string& 词干, const std::string& 替代路径 = "", bool 加密 = false);
// Puts a checked save into the live state: members and load steps by 载入次序.
void 载入(const eng::Var& 数据);

// --- what owners' writers, checkers and readers share
// Checks of item records and lists: "" when fine.
std::string 检查物品(const eng::Var& 记录, int 深度 = 0);
std::string 检查物品列表(const eng::Var& 列表);
// "" when v is a record (dict) or a list as asked, else "<键> is not a record/list".
std::string 检查类型(const eng::Var& v, bool 记录, const char* 键);
// The save form of any value: items and heroes in their save forms, deeply.
eng::Var 存档形式(const eng::Var& v);
// The save form as pretty text (4 spaces, sorted keys) or compact text.
std::string 美化文本(const eng::Var& v);
std::string 紧凑文本(const eng::Var& v, bool 排序);
// A real made whole (reals read back from JSON); other values as they are.
eng::Var 整数(const eng::Var& v);
// A key read back as text made a whole number when it is one.
eng::Var 数字键(const eng::Var& k);
// An item object from its saved record; null for anything else.
eng::Var 重建物品(const eng::Var& 记录);
eng::Array 重建物品列表(const eng::Var& 列表, bool 保留空位 = true);
// Compact JSON of a record without the braces, in the record's own order.
std::string 字典_json生成(const eng::Dict& 内容, bool 换行 = false, const eng::Array& 排除 = {});
std::string 数组_json生成(const eng::Array& 内容);
}  // namespace 存档格式
