// The event sets' constant lists, read once from data/tables/events.json (written by
// tools/event_tables.py), a table service of the install table built after the item
// catalogue. The file holds one record per set word, each a record of named lists:
// a weighted loot list {总权重, 行} (read as the places' loot lists are), or a fixed
// list {已有道具 [{内容 item name, 质量, 附加内容?}]} of items handed over as they are.
// Every item name is resolved at load; a fault names the file and the JSON path and
// stops the start.
#pragma once

#include <string>

#include "engine/Service.h"
#include "engine/TableReader.h"
#include "engine/Var.h"

class 事件表 {
public:
    事件表() : 事件表(eng::TableSet{}) {}
    explicit 事件表(const eng::TableSet& 表格);
    static eng::Service<事件表>& 服务();
    static const 事件表& 取() { return *服务(); }
    const eng::TableErrors& 加载错误() const { return 错误_; }

    // The rows of the loot list 名 of set 集 (empty, logged, when there is none).
    eng::Array 掉落行(const std::string& 集, const std::string& 名) const;
    // Fresh items of the fixed list 名 of set 集 (empty, logged, when there is none).
    eng::Array 物品(const std::string& 集, const std::string& 名) const;
    bool 有(const std::string& 集, const std::string& 名) const;

private:
    eng::Dict 表_;  // set word → list name → {行} or {已有道具}
    eng::TableErrors 错误_;
};
