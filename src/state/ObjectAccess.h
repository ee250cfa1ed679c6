// How the state rules reach item and hero objects without knowing their classes:
// the record 数据 of an object, an item's computed view, the item factory and
// catalogue rows, and the few hero operations the hourly rules call.
// The item and hero code install the real functions (ObjectAccess.cpp wires them
// when those classes exist); tests install small fixtures. An empty function
// gives a harmless default, so state rules run before either class exists.
#pragma once

#include <functional>
#include <string>

#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/Var.h"

struct 对象接口 {
    // Items.
    std::function<eng::Var(const eng::Var& 物品)> 物品记录;                  // the item's 数据 (shared)
    std::function<eng::Var(const eng::Var& 物品, bool 临时)> 物品视图;       // 取属性 / 优先取临时属性
    // 创建物品; 随机 null means the game-wide generator.
    std::function<eng::Var(int 编号, double 质量, const eng::Var& 附加数据, eng::RandomGen* 随机)> 创建物品;
    std::function<eng::Var(int 编号)> 物品定义;                              // catalogue row, null when unknown
    // Code of a named item ("物品"), ability ("能力") or affix ("词条"); -1 when unknown.
    std::function<int(const std::string& 类别, const std::string& 名称)> 代码查询;
    // The catalogue's recipe group row {配方概率: [...]}; null when unknown.
    std::function<eng::Var(int 配方组)> 配方组;
    // Heroes.
    std::function<eng::Var(int 编号)> 英雄模板;                              // 英雄数据 row of ClassHero
    std::function<eng::Var(int 编号)> 单位组;                                // 单位组 row of ClassHero
    std::function<eng::Var(const eng::Var& 英雄)> 英雄记录;                  // the hero's 数据 (shared)
    std::function<eng::Var(const eng::Var& 英雄, const eng::Var& 参数)> 英雄取数据;
    std::function<void(const eng::Var& 英雄, bool 队友)> 生理需求变化;
    std::function<int(const eng::Var& 英雄, int 经验)> 获得经验;

    对象接口();  // fills in the real classes' functions where they exist

    eng::Var 记录(const eng::Var& 物品) const { return 物品记录 ? 物品记录(物品) : eng::Var(); }
    eng::Var 视图(const eng::Var& 物品, bool 临时 = false) const {
        return 物品视图 ? 物品视图(物品, 临时) : eng::Var();
    }
    eng::Var 新物品(int 编号, double 质量, const eng::Var& 附加数据 = {}, eng::RandomGen* 随机 = nullptr) const {
        return 创建物品 ? 创建物品(编号, 质量, 附加数据, 随机) : eng::Var();
    }
    eng::Var 定义(int 编号) const { return 物品定义 ? 物品定义(编号) : eng::Var(); }
    int 代码(const std::string& 类别, const std::string& 名称) const { return 代码查询 ? 代码查询(类别, 名称) : -1; }
    std::string 物品名称(const eng::Var& 物品) const;  // name from the view
    std::string 代码名称(int 编号) const;               // catalogue name of a code
    eng::Var 模板(int 编号) const { return 英雄模板 ? 英雄模板(编号) : eng::Var(); }
    eng::Var 组(int 编号) const { return 单位组 ? 单位组(编号) : eng::Var(); }
    eng::Var 英雄(const eng::Var& 英雄) const { return 英雄记录 ? 英雄记录(英雄) : eng::Var(); }
    eng::Var 英雄数据(const eng::Var& 英雄, const eng::Var& 参数 = {}) const {
        return 英雄取数据 ? 英雄取数据(英雄, 参数) : eng::Var();
    }
};

// Durability of an item as the item rules define it.
struct 耐久信息 {
    double 耐久度 = 0;
    double 耐久度上限 = 0;
    bool 耐久物品 = false;   // the item's own record holds 耐久度
    double 耐久度比例 = 0;   // 耐久度 / 耐久度上限 × 100, 0 when either is 0
};
耐久信息 取物品耐久度(const eng::Var& 物品, const eng::Var& 视图);
int 取物品能力级别(const eng::Var& 视图, int 能力);
bool 取词条(const eng::Var& 视图, int 词条);

inline eng::Service<对象接口> Objects;
