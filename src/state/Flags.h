// The flags record 全局开关: story progress and per-game counters (favour, prosperity,
// quest states, casino and arena counters, statistics, unlocked achievements). Rules
// read and write its keys by name; the defaults come from tables/flags.json, a list
// of [key, default] pairs in the record's order, read by the table reader. The clock
// rules that change flags are the hub's (main/HubTables.h).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/TableReader.h"
#include "engine/Var.h"

class 开关表 {
public:
    开关表() : 开关表(eng::TableSet{}) {}
    explicit 开关表(const eng::TableSet& 表格);
    const eng::TableErrors& 加载错误() const { return 错误_; }

    static eng::Service<开关表>& 服务();
    static const 开关表& 取() { return *服务(); }

    // A fresh record with every default, in table order; draws the scratch-card number.
    eng::Dict 新建(eng::RandomGen& 生成器) const;
    bool 有(const std::string& 键) const;
    // The first key of the table, in table order, that 记录 lacks; null when it lacks none.
    const std::string* 首个缺少(const eng::Var& 记录) const;

private:
    std::vector<std::pair<std::string, eng::Var>> 默认_;
    eng::TableErrors 错误_;
};
