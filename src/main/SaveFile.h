// The save file: 25 members in a fixed order, each written, checked and read back
// by functions its owner registers (the hub registers a default for every member;
// trade, the world map and camps replace theirs when they land). A save is parsed
// and checked whole before anything of the running game is touched.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Var.h"

struct 存档成员 {
    std::function<std::string()> 写;                        // the value's JSON text
    std::function<std::string(const eng::Var&)> 检查;       // "" when fine, else why not
    std::function<void(const eng::Var&)> 读;                // into the live state
};

namespace 存档格式 {
inline constexpr size_t 最大文件字节 = 32u << 20;  // an import larger than this is refused
inline constexpr int 最大嵌套 = 64;
inline constexpr size_t 最大背包 = 2000;
inline constexpr int 最大物品深度 = 8;

// The 25 keys in file order.
const std::vector<std::string>& 成员顺序();
// Replaces the member's functions; a key outside the 25 is refused (logged).
void 注册成员(const std::string& 键, 存档成员 成员);
const 存档成员& 成员(const std::string& 键);

// A check over the whole parsed save, for rules that span members (a member's own
// check sees only its member). 检查存档文本 runs them after every member passed;
// "" when fine, else why not. Registering a name again replaces its check.
using 整体检查 = std::function<std::string(const eng::Var& 存档)>;
void 注册整体检查(const std::string& 名称, 整体检查 f);

// The whole save text of the running game.
std::string 生成存档文本();

struct 检查结果 {
    bool ok = false;
    std::string 错误;
    eng::Var 数据;
};
// Parses and checks every member; nothing is changed.
检查结果 检查存档文本(const std::string& 文本);
// Reads a save file (a stem in GameSave/, or a path, Base64 when 加密) and checks it.
检查结果 检查存档文件(const std::string& 词干, const std::string& 替代路径 = "", bool 加密 = false);
// Puts a checked save into the live state, member by member in the loading order.
void 载入(const eng::Var& 数据);

// Checks shared by owners' checkers.
std::string 检查物品(const eng::Var& 记录, int 深度 = 0);
std::string 检查物品列表(const eng::Var& 列表);

// The save form of any value: items and heroes in their save forms, deeply.
eng::Var 存档形式(const eng::Var& v);
// Compact JSON of a record without the braces, in the record's own order.
std::string 字典_json生成(const eng::Dict& 内容, bool 换行 = false, const eng::Array& 排除 = {});
std::string 数组_json生成(const eng::Array& 内容);
}  // namespace 存档格式
