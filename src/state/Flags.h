// The flags record 全局开关: story progress and per-game counters (favour, prosperity,
// quest states, casino and arena counters, statistics, unlocked achievements).
// Rules read and write its keys by name; this file makes a fresh record, merges a
// saved one over it, and holds the small clock rules that touch only flags.
#pragma once

#include <string>

#include "engine/Random.h"
#include "engine/Var.h"

namespace 全局开关规则 {
// A fresh record with every default, in table order; draws the scratch-card number.
eng::Dict 新建(eng::RandomGen& 生成器);
// Puts a saved record over a fresh one: 成就 entries are appended as whole numbers,
// every other saved key replaces (or adds) its value; keys the save lacks keep defaults.
void 读入存档(eng::Dict& 开关, const eng::Dict& 存档);
// The prosperity key of a stronghold name.
std::string 繁荣度键(const std::string& 据点名称);
// Slot of the autosave about to be written; moves the counter on (1, 2, 3, 1, ...).
int 取自动存档位(eng::Dict& 开关);

void 每分钟(eng::Dict& 开关);
void 每小时(eng::Dict& 开关);
// 等级总和: the sum of every hero's level, for mutation mode 3.
void 每日(eng::Dict& 开关, int 日, int64_t 等级总和, eng::RandomGen& 生成器);
void 每月(eng::Dict& 开关);
}  // namespace 全局开关规则
