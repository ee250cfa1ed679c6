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
// The save of a two-year game stays under 2 MB (bench/hostile_files); this leaves a
// hoarder eight times that. A file past it is no save the game wrote, and checking it
// would cost memory for nothing; the game refuses to write one.
inline constexpr size_t 最大文件字节 = 16u << 20;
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

// Why a file was refused, as the player is told it.
enum class 拒绝原因 { 无, 过大, 无法读取, 损坏, 其他版本 };
// The player's text for a refusal (Chinese); "" for 无.
const char* 拒绝提示(拒绝原因 原因);
inline constexpr const char* 损坏提示 = "存档已损坏或不是本游戏的存档，无法读取。";

struct 检查结果 {
    bool ok = false;
    拒绝原因 原因 = 拒绝原因::损坏;
    std::string 错误;  // for the log: the member or field and what is wrong with it
    eng::Var 数据;
};
// Parses and checks every member, then the whole-file checks; nothing is changed.
// Never throws, whatever the text: a check that throws is a refusal.
检查结果 检查存档文本(const std::string& 文本);
// Reads a save file (a stem in GameSave/, or a path, Base64 when 加密) and checks it.
// A damaged save whose list entry names another version of the game is 其他版本.
检查结果 检查存档文件(const std::string& 词干, const std::string& 替代路径 = "", bool 加密 = false);
// Puts a checked save into the live state: members and load steps by 载入次序.
void 载入(const eng::Var& 数据);
// A save and its list entry, or neither, even on a full disk: the save is staged
// beside its place (a .tmp name, never listed), the entry written, and then the
// staged save put in place. "" when all went well, else the file that could not be
// written; a failure before the last step leaves the old save and entry as they were.
std::string 写入存档与条目(const std::string& 存档, const std::string& 存档文本, const std::string& 条目,
                         const std::string& 条目文本);

// --- what owners' writers, checkers and readers share
// Checks of item records and lists: "" when fine.
std::string 检查物品(const eng::Var& 记录, int 深度 = 0);
std::string 检查物品列表(const eng::Var& 列表);
// The camps' member: a record from cell keys to camp records whose buildings and
// store hold item lists.
std::string 检查营地(const eng::Var& 营地);
// A camp's cell key from the text the save writes ("[25, 26]"; "[25,26]" and "25, 26"
// read the same); none for anything else, and for cells off the map.
std::optional<eng::Array> 营地键(const eng::Var& 文本);
// The text written for a camp's cell key [row, column].
std::string 营地键文本(const eng::Var& 键);
// "" when v is a record (dict) or a list as asked, else "<键> is not a record/list".
std::string 检查类型(const eng::Var& v, bool 记录, const char* 键);
// "" when v is a list of records, else "<键> is not a list" or "<键> holds a non-record".
std::string 检查记录列表(const eng::Var& v, const char* 键);
// "" when v is a number from lo to hi, else "<名> is not a number" or "<名> is out of range".
std::string 检查数(const eng::Var& v, double lo, double hi, const std::string& 名);
// A whole number from 0 to INT_MAX (item codes, ids, slots); none for anything else.
std::optional<int> 编号值(const eng::Var& v);
// Real numbers the readers make whole stay whole numbers exactly up to 2^53.
inline constexpr double 最大精确整数 = 9007199254740992.0;
// The save form of any value: items and heroes in their save forms, deeply.
eng::Var 存档形式(const eng::Var& v);
// The save form as pretty text (4 spaces, sorted keys) or compact text.
std::string 美化文本(const eng::Var& v);
std::string 紧凑文本(const eng::Var& v, bool 排序);
// A real made whole (reals read back from JSON); other values, and reals past the
// int64 range (which the check refuses), as they are.
eng::Var 整数(const eng::Var& v);
// A key read back as text made a whole number when it is one that fits int64.
eng::Var 数字键(const eng::Var& k);
// An item object from its saved record; null for anything else.
eng::Var 重建物品(const eng::Var& 记录);
eng::Array 重建物品列表(const eng::Var& 列表, bool 保留空位 = true);
// Compact JSON of a record without the braces, in the record's own order.
std::string 字典_json生成(const eng::Dict& 内容, bool 换行 = false, const eng::Array& 排除 = {});
std::string 数组_json生成(const eng::Array& 内容);
}  // namespace 存档格式
