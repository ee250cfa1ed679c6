// The hub's tables: what the clock spawns and which city flags it moves
// (tables/clock.json), and the origins and starting recipes of a new game
// (tables/new_game.json), both written by tools/hub_tables.py and read by the
// table reader. Names in the files (groups, factions, items, skills, flags) are
// resolved here, so the rules work on codes; the start-up builds this after the
// item, hero, faction and flag tables it refers to.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/TableReader.h"
#include "engine/Var.h"

// One row of the roaming-group spawn table.
struct 生成行 {
    int 组 = 0;
    int 权重 = 0;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int 阵营 = 0;  // its emblem marks the unit
};

// One operation of the clock on one flag.
struct 开关操作 {
    enum class 种类 { 置, 加, 倒数, 抽取, 利息 };
    std::string 键;
    种类 操作 = 种类::置;
    eng::Var 值;                                    // 置: the value; 加: the step
    std::optional<std::pair<int64_t, int64_t>> 范围;  // 加: kept within; 抽取: drawn in
    double 率 = 0;                                  // 利息
};

// One origin of a new game.
struct 起源行 {
    eng::Array 位置;
    int64_t 资金 = 0;
    std::string 事件;  // empty: none
    std::vector<std::pair<std::string, eng::Var>> 开关;
    struct 装备项 {
        int 装备位, 物品;
        double 质量;
    };
    std::vector<装备项> 装备;
    std::vector<int> 专属技能, 技能;
    struct 背包项 {
        int 物品;
        double 质量;
        eng::Dict 附加数据;
    };
    std::vector<背包项> 背包;
    bool 刷新所有单位 = false;
    bool 最后移动 = false;  // the party moves after everything else
};

struct 起始配方行 {
    int 物品 = 0, 配方 = 0;
};

class 中枢表 {
public:
    中枢表() : 中枢表(eng::TableSet{}) {}
    explicit 中枢表(const eng::TableSet& 表格);
    const eng::TableErrors& 加载错误() const { return 错误_; }

    static eng::Service<中枢表>& 服务();
    static const 中枢表& 取() { return *服务(); }

    std::vector<生成行> 生成表;
    eng::Array 生成权重;  // {概率, 组} per row, for Lord->权重随机
    std::vector<开关操作> 每时, 每日, 补货日开关, 每月;
    std::vector<int> 补货日;
    std::vector<起源行> 起源;
    std::vector<起始配方行> 起始配方;

    bool 是补货日(int64_t 日) const;
    // The origin of a 职业 choice (out of range: the nearest one).
    const 起源行& 取起源(int 编号) const;
    // Runs the operations in order on the flags.
    static void 执行(const std::vector<开关操作>& 操作, eng::Dict& 开关, eng::RandomGen& 随机);

private:
    void 读入时钟(const eng::TableSet& 表格);
    void 读入新游戏(const eng::TableSet& 表格);
    eng::TableErrors 错误_;
};
