// The loot rows of the location pages and the laboratory rooms, read once from
// data/tables/places.json (written by tools/location_tables.py), a table service of
// the install table built after the item catalogue. Each list carries its total
// weight; the reader adds the weights up again, resolves every item name to its
// catalogue code and names the file and JSON path of every fault, and the install
// table refuses to start with one.
// Rows are weighted-pick records ({内容 item code, 概率, 质量 [lo, hi]}).
#pragma once

#include "engine/Service.h"
#include "engine/TableReader.h"
#include "engine/Var.h"

// One weighted loot list of a table, {总权重, 行 [{内容 item name, 概率, 质量 [lo, hi],
// 附加内容?}]}: the rows for the loot roller with item codes. The total must be the
// sum of the weights; every fault is reported through r.
eng::Array 读掉落列表(eng::TableReader& r);

class 地点表 {
public:
    地点表() : 地点表(eng::TableSet{}) {}
    explicit 地点表(const eng::TableSet& 表格);
    static eng::Service<地点表>& 服务();
    static const 地点表& 取() { return *服务(); }
    const eng::TableErrors& 加载错误() const { return 错误_; }
    bool 已载入() const { return 错误_.empty(); }

    eng::Array 深水巷;        // Deepwater Lane's scavenge
    eng::Array 废品终点站;    // the scrap terminal's scavenge
    eng::Dict 实验室房间;     // room kind "2" ... "16" → rows

private:
    eng::TableErrors 错误_;
};
