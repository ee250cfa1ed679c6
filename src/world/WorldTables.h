// The world map's constant tables, read once from data/tables/ (written by
// tools/world_tables.py): the loot roller's town rows and room names (loot.json),
// scavenging's junk rows, lake creatures and the older resource categories
// (scavenging.json), the product categories of the map-resource editor
// (map_products.json) and the research tree (research.json). Every item named is
// resolved to its catalogue code at load (so the catalogue loads first); a fault
// names its file and JSON path, and the install table refuses to start with one.
// Rows are weighted-pick records ({内容, 概率, 质量}) as the rollers take them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/TableReader.h"
#include "engine/Var.h"

struct 科技行 {
    int 编号 = 0;
    std::string 名称;
    std::string 介绍;
    int 点数 = 0;
    std::vector<int> 前置科技;
};

class 世界表 {
public:
    世界表() : 世界表(eng::TableSet{}) {}
    explicit 世界表(const eng::TableSet& 表格);
    static eng::Service<世界表>& 服务();
    static const 世界表& 取() { return *服务(); }
    const eng::TableErrors& 加载错误() const { return 错误_; }
    bool 已载入() const { return 错误_.empty(); }

    eng::Dict 道具列表;                // loot table code → item rows (普通小镇1 = 0)
    eng::Dict 物资列表;                // code → material rows {内容 resource code, 概率, 数量}
    eng::Dict 房间数据;                // {"实验室": {"1": {名称}, ...}}
    eng::Array 垃圾表;                 // the junk rows of 永不空军
    std::vector<int> 湖中生物;         // item codes, in order
    eng::Dict 旧资源表;                // category → rows (a 概率 may be [lo, hi])
    eng::Dict 产物类别;                // category → rows of the product computation
    std::vector<科技行> 科技;          // table order (ids 0..30, 32..34)
    std::vector<std::pair<std::string, int>> 科技特性;

private:
    void 读掉落(const eng::TableSet& t);
    void 读搜刮(const eng::TableSet& t);
    void 读产物(const eng::TableSet& t);
    void 读研究(const eng::TableSet& t);
    eng::TableErrors 错误_;
};

namespace 道具列表代码 {
inline constexpr int 普通小镇1 = 0;
}
namespace 物资列表代码 {
inline constexpr int 普通小镇1 = 0;
}
