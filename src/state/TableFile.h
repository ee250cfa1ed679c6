// Reading the packaged JSON tables of the game state (data/tables/*.json): parse,
// report what is wrong with file name and JSON path, never throw. Used by the
// loaders of the state tables.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Var.h"

namespace 表格文件 {
// Parses a table text with whole numbers kept whole; null (logged) when it is not JSON.
std::optional<eng::Var> 解析(const std::string& 文本, const std::string& 文件名);
// Reads data/tables/<名称>; null (logged) when missing or broken.
std::optional<eng::Var> 读入(const std::string& 名称);
// The raw text of data/tables/<名称>, empty when missing (logged).
std::string 读文本(const std::string& 名称);
// Logs every key of 行 that is not among 已知; false when there was one.
bool 检查键(const eng::Dict& 行, std::initializer_list<std::string_view> 已知, const std::string& 位置);
// Like 解析, but empty text (a missing file, already logged by 读文本) gives null quietly.
std::optional<eng::Var> 解析非空(const std::string& 文本, const std::string& 文件名);

// Reads one row; 位置 is its JSON path for messages. False when the row is refused.
using 行读者 = std::function<bool(const eng::Dict& 行, std::size_t 序号, const std::string& 位置)>;
// Hands every row of 文件[列表名] to 读行 as "<文件名>: <列表名>[i]", after checking its keys
// against 已知; false when any row had an unknown key or was refused. Every row is read
// either way, so one load reports all that is wrong.
bool 逐行(const eng::Var& 文件, const std::string& 列表名, const std::string& 文件名,
          std::initializer_list<std::string_view> 已知, const 行读者& 读行);
}  // namespace 表格文件
