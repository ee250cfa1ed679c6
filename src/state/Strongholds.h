// The shared constant tables of the world: strongholds by map cell, the resource
// table with its codes, the luck constants, the fill factors of hold-to-confirm
// controls, the version and the help texts, from tables/strongholds.json,
// tables/resources.json and tables/constants.json through the table reader; they
// never change in play. The game's tables are a service the start-up builds.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Service.h"
#include "engine/TableReader.h"
#include "engine/Var.h"

struct 据点行 {
    int x = 0, y = 0;
    std::string 名称;     // also the stem of the prosperity flag, 名称 + "_繁荣度"
    int 图像 = 0;         // marker frame on the world map
    int 事件图像 = 1;     // discovery popup picture
    bool 可视 = true;     // false: hidden, never discovered
    bool 可进 = true;     // the world map offers the enter button once discovered
    std::optional<int> 阵营;  // faction made known on discovery
    std::string 介绍;
};

struct 资源行 {
    std::string 名称;
    int 类型 = 1;  // 1 raw material, 2 processed good, 3 finished good or arms
    double 价值 = 0;
};

namespace 资源代码 {
enum : int {
    菌菇, 谷物, 蛋奶, 蔬菜, 水果, 肉类, 草药, 香料, 动物油脂, 简易食物, 精致食物, 奢侈食物, 啤酒,
    咖啡, 木材, 石料, 污水, 净水, 石油, 硫磺, 铁矿石, 铜矿石, 毛料, 沙砾, 木炭, 布匹, 肥料, 铁,
    铜, 燃料, 衣服, 工具, 步枪, 塑料, 零件, 水泥, 重机枪, 狙击枪, 轻型装甲, 重型装甲, 钢材,
    化学原料, 砖块, 弹药,
};
const std::vector<std::pair<std::string_view, int>>& 全部();
}  // namespace 资源代码

struct 常量表 {
    double 幸运收集增益_最高 = 0.1;
    double 幸运收集增益_最低 = 0.001;
    double 幸运收集增益_衰减 = 0.3;
};

struct 详解条目 {
    std::string 名称;
    std::string 内容;
};

class 世界常量 {
public:
    世界常量() : 世界常量(eng::TableSet{}) {}
    // The three files of the set; rows that fail their checks stay out (errors logged).
    explicit 世界常量(const eng::TableSet& 表格);
    const eng::TableErrors& 加载错误() const { return 错误_; }
    static eng::Service<世界常量>& 服务();
    static const 世界常量& 取() { return *服务(); }

    // The stronghold on a cell; null when the cell has none.
    const 据点行* 据点(int x, int y) const;
    // The same from a position record [x, y, ...] (reals from a save are made whole).
    const 据点行* 据点(const eng::Var& 位置) const;
    const std::vector<据点行>& 据点列表() const { return 据点_; }  // table order
    const std::vector<资源行>& 资源() const { return 资源_; }
    const 常量表& 常量() const { return 常量_; }
    const std::array<int, 5>& 确定速度() const { return 确定速度_; }
    double 版本号() const { return 版本号_; }
    const std::map<std::string, 详解条目>& 详解() const { return 详解_; }

private:
    void 读入据点(const eng::TableSet& 表格);
    void 读入资源(const eng::TableSet& 表格);
    void 读入常量(const eng::TableSet& 表格);
    eng::TableErrors 错误_;
    std::vector<据点行> 据点_;
    std::map<std::pair<int, int>, size_t> 据点索引_;
    std::vector<资源行> 资源_;
    常量表 常量_;
    std::array<int, 5> 确定速度_{1, 2, 3, 5, 100};
    double 版本号_ = 0.8;
    std::map<std::string, 详解条目> 详解_;
};
