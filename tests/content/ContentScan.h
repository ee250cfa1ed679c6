// Reading the game's code and content the way a reviewer does: every source file of
// src/ (the engine aside) and app/ with its comments blanked, the calls of a given
// name with their arguments (a lone string literal or whole number read out, a
// named constant of the file or of the headers it includes resolved), every string
// literal, and every packaged table as JSON with the path of each value. The content
// validator (validator_test.cpp) runs its rules over what this gives.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Var.h"

namespace 校验 {

// One source file, from the repository root ("src/content/places/Outposts.cpp").
struct 源文件 {
    std::string 路径;
    std::string 原文;
    std::string 代码;  // the text with every comment blanked (same length and lines)
    // Constants of the file and of the project headers it includes: NAME → its
    // string literal or whole number ("集" → "探索", "X" → 26).
    std::map<std::string, std::string> 文字常量;
    std::map<std::string, int64_t> 整数常量;
    std::vector<std::pair<size_t, size_t>> 串;  // the spans of its string literals, in order
    int 行(size_t 位置) const;
    std::string 处(size_t 位置) const { return 路径 + ":" + std::to_string(行(位置)); }
};

// Makes a source file from its text; 头文件 finds an included project header's text
// by its include path ("content/events/ExplorationKit.h"), for its constants.
源文件 源(std::string 路径, std::string 文本,
         const std::function<std::optional<std::string>(const std::string&)>& 头文件 = {});

// Every file of src/ (but src/engine) and app/, ending in .cpp or .h, in path order.
std::vector<源文件> 读源码();
std::optional<std::string> 读文件(const std::string& 从根起的路径);

struct 实参 {
    std::string 文字;                 // the argument as written, trimmed
    std::optional<std::string> 字面;  // a lone string literal (or a text constant)
    std::optional<int64_t> 整数;      // a lone whole number (or a whole constant)
    bool 含字面 = false;              // a literal joined by "+": built at run time
    std::vector<std::string> 候选;    // cond ? "A" : "B": either literal
};

struct 调用 {
    const 源文件* 文件 = nullptr;
    size_t 位置 = 0;
    std::string 名;
    std::string 前缀;  // what stands before the name: "Main->", "s.", "地点::" ... or ""
    std::vector<实参> 参数;
    int 行() const { return 文件->行(位置); }
    std::string 处() const { return 文件->处(位置); }
    const 实参* 参(size_t i) const { return i < 参数.size() ? &参数[i] : nullptr; }
    std::optional<std::string> 字(size_t i) const { return i < 参数.size() ? 参数[i].字面 : std::nullopt; }
    std::optional<int64_t> 数(size_t i) const { return i < 参数.size() ? 参数[i].整数 : std::nullopt; }
};

// Every call of 名 in the file: the name standing alone (not the tail of a longer
// name), as a free call, a member call or a qualified one, followed by "(".
std::vector<调用> 找调用(const 源文件& f, const std::string& 名);

// Every string literal of the code (not of comments), with its position.
struct 字面量 {
    size_t 位置;
    std::string 值;
};
std::vector<字面量> 全部字面量(const 源文件& f);

// The value of one literal token at 位置 of the code ("..." with its escapes), or none.
std::optional<std::string> 读字面(const std::string& 代码, size_t 位置, size_t* 终 = nullptr);

// One packaged JSON file, from the repository root ("data/tables/flags.json").
struct 表文件 {
    std::string 路径;
    eng::Var 值;
};
// data/tables/*.json and tools/event_pictures.json, in path order.
std::vector<表文件> 读表();
表文件 表(std::string 路径, const std::string& 文本);

// Walks a JSON value: 看(path, value) for every value, its path as the table reader
// writes it ("城市开关.每日[2].键").
void 遍历(const eng::Var& v, const std::function<void(const std::string& 路径, const eng::Var& 值)>& 看,
          const std::string& 路径 = "");
// Whether a JSON path matches a pattern, "*" standing for any one key or index
// ("城市开关.*[*].键" matches "城市开关.每日[2].键").
bool 路径相符(const std::string& 路径, const std::string& 模式);

}  // namespace 校验
