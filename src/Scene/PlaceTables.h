// The loot rows of the location pages and the laboratory rooms, read once from
// data/tables/places.json (written by tools/location_tables.py). Each list carries
// its total weight; the reader adds the weights up again, resolves every item name
// to its catalogue code and names the file and JSON path of every fault. A table
// with a fault is unusable (已载入 false), and the places' install step refuses it.
// Rows are weighted-pick records ({内容 item code, 概率, 质量 [lo, hi]}).
#pragma once

#include <string>
#include <vector>

#include "engine/Var.h"

class 地点表 {
public:
    static const 地点表& 取();
    bool 已载入() const { return 错误.empty(); }
    std::vector<std::string> 错误;

    eng::Array 深水巷;        // Deepwater Lane's scavenge
    eng::Array 废品终点站;    // the scrap terminal's scavenge
    eng::Dict 实验室房间;     // room kind "2" ... "16" → rows

    void 读入(const std::string& 文本);
};
