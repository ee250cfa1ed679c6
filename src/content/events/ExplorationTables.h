// The tables of the exploration event set, read once from data/tables/exploration.json
// (written by tools/exploration_tables.py), a table service of the install table built
// after the item catalogue: the scavenging places a map event offers, the room list of
// every place type with its one-shot rows, and the loot of every code that rolls items.
// Each list carries its total weight; the reader adds the weights up again, resolves
// every item name (and container content, and word) to its catalogue code and names the
// file and JSON path of every fault, and the install table refuses to start with one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/TableReader.h"
#include "engine/Var.h"

class 探索表 {
public:
    struct 地点行 {
        std::string 编号, 标题;
        int 图像 = 0;
        int 类型 = 0;
        double 进度下 = 0, 进度上 = 0;  // rooms at the start: the whole part of U[下, 上)
    };
    struct 房间行 {
        int 房间 = 0;
        int 概率 = 0;
    };
    // A row a run adds while its mark is not yet counted (递减: never one-shot, its
    // weight falls by that much each time the mark was counted); 需要: only once that
    // other mark has been counted.
    struct 追加行 {
        int 房间 = 0;
        int 概率 = 0;
        std::string 标记, 需要;
        int 递减 = 0;
    };
    struct 房间列表 {
        std::vector<房间行> 行;
        std::vector<追加行> 追加;
    };
    struct 物资行 {
        std::optional<std::pair<double, double>> 次数;  // none: the code gives N
        bool 幸运 = true;
        eng::Array 行;  // {内容 item code, 概率, 质量 [lo, hi], 附加内容?}
    };

    探索表() : 探索表(eng::TableSet{}) {}
    explicit 探索表(const eng::TableSet& 表格);
    static eng::Service<探索表>& 服务();
    static const 探索表& 取() { return *服务(); }
    const eng::TableErrors& 加载错误() const { return 错误_; }

    const std::vector<地点行>& 地点() const { return 地点_; }
    // Place type 0 to 11; an unknown type has an empty list.
    const 房间列表& 房间(int 类型) const;
    // The loot of a rolling code; null for a code that rolls nothing.
    const 物资行* 物资(const std::string& 代码) const;
    const std::map<std::string, 物资行>& 全部物资() const { return 物资_; }

private:
    eng::TableErrors 错误_;
    std::vector<地点行> 地点_;
    std::map<int, 房间列表> 房间_;
    std::map<std::string, 物资行> 物资_;
};
