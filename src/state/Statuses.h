// The status table: the 46 statuses heroes carry (moods, sickness, food effects,
// wounds, battle stances, hire contracts), from tables/statuses.json through the
// table reader. The table only describes; the hero object stores, stacks and counts
// down what it carries. `状态编号` names the ids rules refer to. The game's table is
// a service the start-up builds from its table set (取 reaches it).
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Service.h"
#include "engine/TableReader.h"
#include "engine/Var.h"

struct 状态行 {
    int 编号 = 0;
    std::string 名称;
    std::string 介绍;  // empty: no description (the file's "null" and "" read the same)
    int 图像 = 0;
    int 类型 = 1;      // 0 positive, 1 ordinary, 2 negative
    int 时间 = 0;      // shown when a status is described without a carrier
    std::optional<int> 可叠加上限;
    bool 属性叠加 = false;
    std::optional<int> 可叠加时间;
    bool 战斗转换 = false;
    bool 战斗结束移除 = false;
    bool 战斗中隐藏 = false;
    // What the status adds to its carrier's derived record: attribute code → amount
    // (the table names attributes by their record key), 技能 skill id → levels. The
    // 战斗 pair applies in battle only.
    struct 属性量 {
        int 代码;
        double 数值;
    };
    std::vector<属性量> 属性;
    std::vector<std::pair<int, int>> 技能;
    std::vector<属性量> 战斗属性;
    std::vector<std::pair<int, int>> 战斗技能;

    // The count an attribute is multiplied by for a carried entry of `层数` stacks.
    int 属性倍数(int 层数) const { return 属性叠加 && 可叠加上限 ? std::max(层数, 1) : 1; }
    // The record form keyed by attribute name ({力量: -2, 技能: {...}}) for screens that list it.
    eng::Dict 属性记录(bool 战斗 = false) const;
};

namespace 状态编号 {
enum : int {
    惊恐 = 1, 压力 = 2, 疲劳 = 3, 恶心 = 4, 流血 = 6, 缴械 = 7, 战斗狂暴 = 8, 枪阵 = 9,
    压制 = 10, 晕眩 = 11, 举盾 = 12, 坚决之心 = 13, 不稳 = 14, 蹒跚 = 24, 火力压制 = 27,
    醉拳 = 28, 占卜_幸运 = 29, 占卜_不幸 = 30, 破甲 = 31, 蓄力一击 = 32, 疯狂 = 33, 被激励 = 34,
    中毒 = 35, 休息 = 36, 饱餐 = 37, 束缚 = 38, 麻痹 = 39, 反击之舞 = 40, 雇佣_卡洛斯 = 41,
    雇佣_布尔基奇 = 42, 雇佣_西奥多 = 43, 酒后狂歌 = 44, 鲜血狂怒 = 45,
};
// Every name with its id, for checks against the table.
const std::vector<std::pair<std::string_view, int>>& 全部();
}  // namespace 状态编号

class 状态表 {
public:
    状态表() : 状态表(eng::TableSet{}) {}
    // statuses.json of the set; a row that fails its checks stays out (errors logged).
    explicit 状态表(const eng::TableSet& 表格);
    const eng::TableErrors& 加载错误() const { return 错误_; }

    // The game's table (a service: reset with the others, replaced by the start-up).
    static eng::Service<状态表>& 服务();
    static const 状态表& 取() { return *服务(); }

    // The row of a status id; null for an id the table lacks.
    const 状态行* 行(int 编号) const;
    const std::map<int, 状态行>& 全部() const { return 行们_; }

private:
    std::map<int, 状态行> 行们_;
    eng::TableErrors 错误_;
};
