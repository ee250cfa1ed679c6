// The item catalogue service `Item`: every item definition, word (词条), ability,
// attribute, type, plug-in type and recipe group of the game, with the code
// enumerations by name and the computations behind the item object's view.
// Built from a table set (items.json and its side tables) through the table reader,
// which refuses unknown keys and codes that name nothing; every subsystem reads
// them through Item->..., tests re-create it with the rest or from fixture tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/TableReader.h"
#include "engine/Var.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"

class 物品目录 {
public:
    物品目录() : 物品目录(eng::TableSet{}) {}
    // The item tables of the set; a table that fails its checks is reported in 加载错误.
    explicit 物品目录(const eng::TableSet& 表格);
    const eng::TableErrors& 加载错误() const { return 错误_; }

    // --- enumerations: name → code
    eng::Dict 物品代码, 词条代码, 属性代码, 能力代码, 资源代码, 类型代码;

    // --- tables keyed by whole-number code
    eng::Dict 物品;      // item definitions
    eng::Dict 词条;      // {名称, 介绍, 图标, 可视}
    eng::Dict 属性;      // {名称, 显示名称, 显示百分比}
    eng::Dict 能力数据;  // {名称, 图标, 介绍 (text or per-level list), 等级上限, 每级价格修正, 特殊能力}
    eng::Dict 类型;      // {名称, 图像}, keys 0..n-1
    eng::Dict 插件类型;  // {插件: [{名称, 介绍, 插件 {要求, 数量}, 工具}]}
    eng::Dict 配方数据;  // recipe groups {配方概率: [{编号, 配方编号, 概率}]}
    eng::Dict 制造清单;  // crafting-window list: type code → [item codes with recipes]

    // --- operations
    // A new item of that code; null (logged) for a code outside the catalogue.
    // 附加数据: 新鲜度比例 (share or [lo, hi]), 增加词条, 鉴定上限, 击杀数, 折扣,
    // 价格变动, 预设储存 [{编号, 质量}], 空置, 无随机能力, 完成度/完成度上限 and
    // any recipe extras (kept in 数据). 随机 null draws from the game generator.
    物品指针 创建物品(int 编号, double 质量, const eng::Var& 附加数据 = {}, eng::RandomGen* 随机 = nullptr);
    // The computed view of a definition copy (with instance state applied).
    eng::Var 计算物品属性(eng::Var 定义, const eng::Var& 内容 = {});
    // Value before the value ratio.
    int64_t 取物品价值(const eng::Var& 记录);
    bool 取物品词条(const eng::Var& 记录, int 词条) const;
    double 内部取物品能力级别(const eng::Var& 记录, int 能力) const;
    double 物品耐久度变更(const eng::Var& 记录, double 数值, bool 百分比 = false, bool 赋值 = false) const;
    eng::Var 装填弹药(const eng::Var& 记录, int 数量) const;

    // --- lookups
    eng::Var 定义(int 编号) const;                 // null when unknown
    bool 有物品(int 编号) const { return 物品.has(编号); }
    std::string 物品名称(int 编号) const;          // "" when unknown
    int 物品编号(std::string_view 名称) const;     // -1 when unknown
    int 词条编号(std::string_view 名称) const;
    int 能力编号(std::string_view 名称) const;
    std::string 词条名称(int 编号) const;
    std::string 能力名称(int 编号) const;
    // Number of level texts of an ability (10 when its 介绍 is one text).
    int 能力等级数(int 编号) const;

    bool 已载入() const { return 错误_.empty(); }

private:
    eng::TableErrors 错误_;
};

inline eng::Service<物品目录> Item;
