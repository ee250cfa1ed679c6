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
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Var.h"

// The form a saved value must have, field by field: the save check walks it and
// names the JSON path of the first fault, and the hostile-file test walks the same
// forms to damage a good save by rule (a wrong kind, a needed field gone, a number
// out of range or not whole), so a member registered with its form is covered
// without a test of its own. Built with the functions of 存档格式::形 below.
struct 形状;
using 形状表 = std::shared_ptr<const 形状>;
struct 形状 {
    enum class 类 { 任意, 数, 文本, 布尔, 列表, 记录 };
    类 种 = 类::任意;
    bool 可空 = false;  // null stands for the value too
    // Numbers: the range, and whether the reader makes them whole (a fraction
    // would be lost without a word, so it is refused).
    double 下限 = 0, 上限 = 0;
    bool 整 = false;
    // Lists: the form of every element (none: anything) and how many at most.
    形状表 元素;
    size_t 最多 = 0;
    // Records: the named fields, each needed by the reader or not; the form of every
    // other field (none: anything), and the rule its key must follow.
    struct 字段 {
        std::string 键;
        形状表 形;
        bool 必需 = false;
    };
    std::vector<字段> 字段们;
    形状表 其余;
    bool (*键规则)(const eng::Var& 键) = nullptr;
    std::string 键说明;  // what a key must be, for the log: "a [row, column] key on the map"
    // A record that holds its named fields and nothing else: a key beyond them is a
    // damaged one (its reader would take the field it stands for at its default).
    bool 封闭 = false;
    // What the form cannot say (an item code the catalogue knows): "" or what is
    // wrong, said after the value's path.
    std::string (*另查)(const eng::Var&) = nullptr;
};

struct 存档成员 {
    std::function<std::string()> 写;                        // the value's JSON text
    std::function<std::string(const eng::Var&)> 检查;       // after the form: "" when fine, else why not (may be empty)
    std::function<void(const eng::Var&)> 读;                // into the live state
    形状表 形;                                               // the value's form (a test fails for a member without one)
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
// What reading a file may take beside its text, in multiples of its size (a save
// the game wrote takes about three, one without its line breaks and indents six).
inline constexpr size_t 最大读入倍数 = 7;
inline constexpr size_t 最大背包 = 2000;
// A pile on the ground has no size of its own: every "no room" puts things down there, so
// a camp's cell can gather more than any bag holds. The file's size bounds it.
inline constexpr size_t 最大地面堆 = 100000;
// Heroes in the party and plug-ins on a hero: far past what play reaches (a hero
// takes a few plug-ins), and where the developer panel's own buttons stop.
inline constexpr size_t 最大队伍 = 64;
inline constexpr size_t 最大生化插件 = 64;
inline constexpr int 最大物品深度 = 8;

namespace 形 {
// Forms to build member forms with; paths in faults read "主数据.位置[1]".
形状表 任意();
形状表 数(double 下限, double 上限);
形状表 整数(double 下限, double 上限);
形状表 文本();
形状表 布尔();
形状表 列表(形状表 元素 = nullptr, size_t 最多 = 1u << 20);
形状表 记录(std::vector<形状::字段> 字段们, 形状表 其余 = nullptr);
// A record of any keys that follow 键规则 (described by 说明), each value of form 值.
形状表 表(bool (*键规则)(const eng::Var&), std::string 说明, 形状表 值);
形状表 可空(形状表 s);
// The record s that refuses any key it does not name.
形状表 封闭(形状表 s);
形状表 另查(形状表 s, std::string (*查)(const eng::Var&));
// A needed field and one the reader does without.
inline 形状::字段 要(std::string 键, 形状表 形) { return {std::move(键), std::move(形), true}; }
inline 形状::字段 可(std::string 键, 形状表 形) { return {std::move(键), std::move(形), false}; }
// The forms the members share: an item record (its contents nested at most
// 最大物品深度), an item list (null for an empty slot), a position [x, y, layer],
// a key that is a whole number (codes and ids written as text), a map cell's two
// whole coordinates.
形状表 物品();
形状表 物品列表(size_t 最多);
形状表 位置();
bool 编号键(const eng::Var& k);
形状表 格坐标();
// The camps' member: cell keys to camp records whose buildings and store hold items.
形状表 营地();
}  // namespace 形

// "" when v has form s, else "<路径> ..." (missing, not a number, out of range ...).
std::string 对照(const eng::Var& v, const 形状& s, const std::string& 路径);
// A member's value checked as the load checks it: its form, then its own check.
std::string 检查成员(const std::string& 键, const eng::Var& v);
// The form of a registered member (tests walk it).
形状表 成员形状(const std::string& 键);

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
成员位置 取成员位置(const std::string& 键);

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
// The same checks on a record already parsed (the hostile-file tests damage one).
检查结果 检查存档数据(const eng::Var& 数据);
// Reads a save file (a stem in GameSave/, or a path, Base64 when 加密) and checks it.
// A stem's save is damaged unless it is the text its list entry names (size and
// digest, 存档校验; an entry without them is taken at its word); a damaged save
// whose list entry names another version of the game is 其他版本. A path (an
// imported save) has no list entry.
检查结果 检查存档文件(const std::string& 词干, const std::string& 替代路径 = "", bool 加密 = false);
// Puts a checked save into the live state: members and load steps by 载入次序.
void 载入(const eng::Var& 数据);
// A save and its list entry, or neither, even on a full disk: the save is staged
// beside its place (a .tmp name, never listed), the entry written, and then the
// staged save put in place. "" when all went well, else the file that could not be
// written; a failure before the last step leaves the old save and entry as they were.
std::string 写入存档与条目(const std::string& 存档, const std::string& 存档文本, const std::string& 条目,
                         const std::string& 条目文本);
// What a list entry holds to name the save it describes: {大小, 摘要} of the save's
// text, under the entry's key 存档校验.
inline constexpr const char* 校验键 = "存档校验";
eng::Dict 存档校验(const std::string& 存档文本);
// Whether a parsed list entry names this save text; an entry of an older build
// names none and is taken at its word.
bool 条目符合(const eng::Var& 条目, const std::string& 存档文本);
// A list entry is a few hundred bytes; past this it is no entry the game wrote.
inline constexpr size_t 最大条目字节 = 64 * 1024;
// At start, for a write cut off by the end of the program: a staged save whose
// list entry names it (the entry was written, the save not yet put in place) is put
// in place, any other staged save is removed, and so is every other file a write
// left half done in GameSave/ and GameSave/Data/. The saves put in place.
int 整理未完成存档();

// --- what owners' writers, checkers and readers share
// A camp's cell key from the text the save writes ("[25, 26]"; "[25,26]" and "25, 26"
// read the same); none for anything else, and for cells off the map.
std::optional<eng::Array> 营地键(const eng::Var& 文本);
// The text written for a camp's cell key [row, column].
std::string 营地键文本(const eng::Var& 键);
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
