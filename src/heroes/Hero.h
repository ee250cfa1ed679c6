// 英雄_数据基类: the one object behind every unit — party heroes, hirelings,
// story allies, enemies, bosses and summons. It keeps the saved record `数据`,
// the battle record `战斗数据` (empty outside battle) and a copy of the last
// derived record `临时数据`. Every rule on a single hero is an operation here;
// the operations are spread over HeroDerived, HeroStatus, HeroGrowth, HeroNeeds,
// HeroFood and HeroDamage by the job they do. Heroes are made only by the
// factory (`ClassHero->创建英雄`) or by 从存档读取.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Var.h"

class 英雄_数据基类 : public eng::Object {
public:
    英雄_数据基类();
    ~英雄_数据基类() override;
    英雄_数据基类(const 英雄_数据基类&) = delete;
    英雄_数据基类& operator=(const 英雄_数据基类&) = delete;
    std::string type_name() const override { return "英雄_数据基类"; }

    eng::Var 数据;      // the saved record
    eng::Var 战斗数据;  // the battle record; an empty record outside battle
    eng::Var 临时数据;  // null until the first 取数据, then its last result

    // The accessory slots {`饰品`: [9, 11]}.
    static const eng::Dict& 装备();

    // --- lifecycle, battle entry and exit, save form
    void 进入战斗计算();
    void 离开战斗计算();
    eng::Var 取存档数据() const;
    // A hero from one "英雄" entry of a save; unknown status and skill ids are
    // dropped with a log line so a foreign save cannot reach into the tables.
    static std::shared_ptr<英雄_数据基类> 从存档读取(const eng::Var& record);
    // The last derived record when there is one, else a fresh one.
    eng::Var 优先取临时数据(eng::Dict 参数 = {});
    // Slots 0..9 whose item carries every listed word.
    std::vector<int> 取词条装备(const std::vector<int>& 词条);
    // Spear and shield in the weapon slots.
    bool 计算重步兵战术();
    void 测试呼叫();

    // --- skills and the derived record
    // Effective skill levels: own levels plus what items, plug-ins and statuses grant.
    eng::Dict 取技能等级();
    // The derived record. 参数: `战斗`, `资源`, `社区`, `取临时数据`. It is kept and
    // handed out again until what it derives from changes: the saved record 数据
    // (compared with a copy of it), the views of the items worn and the plug-ins
    // (their 输入版本), the party's size, the battle values it reads, and the bag
    // and the money where a skill reads them. When only the needs, the injuries or
    // the experience changed, the kept record is brought up to date instead of
    // rebuilt. A record whose building drew from the game generator, or one asked
    // with `资源`, is built anew each time. The record is frozen: read it, or copy
    // it to change it.
    eng::Var 取数据(const eng::Dict& 参数 = {});

    // --- statuses
    void 新增状态(int 状态, int 时间 = 90, const eng::Dict& 其他数据 = {});
    void 移除状态(int 状态, int 层数 = 0);
    void 减少状态时间(int 状态, int 时间 = 90);
    bool 是否有状态(int 输入编号) const;
    int 取状态时间(int 状态) const;
    int 取状态层数(int 编号, const eng::Dict& 数据 = {});
    int 取状态层数_直接(int 编号) const;
    eng::Dict 取状态数量(const eng::Dict& 数据 = {});
    void 更新状态(bool 战斗 = false);  // one battle round (战斗) or any tick
    void 新更新状态();                 // one day

    // --- experience and levels
    int 获得经验(int 数值);
    void 升级判断();
    void 获得技能经验(const std::string& 技能, int 数值, bool 热诚影响 = true);
    void 技能升级(int 编号);
    void 属性提升(const std::string& 属性, int 数值);

    // --- needs, injuries and recovery
    void 生理需求变化(bool 队友 = false);
    // 损伤: {injury attribute code: change}; 额外数据: `效率`, `显示信息`.
    void 损伤变更(const eng::Dict& 损伤, const eng::Dict& 额外数据 = {});
    void 每日恢复();
    void 数值限制();
    void 花费体力(int 体力);

    // --- eating, daily equipment effects, deck lookup
    // 本地数据: {need attribute code: change}. Returns the changes and `不可用`.
    eng::Dict 使用食物(const eng::Dict& 本地数据, bool 使用 = true, const eng::Dict& 其他数据 = {});
    void 装备效果();
    void 清理损坏装备();
    eng::Array 检索卡牌(const eng::Dict& 数据);

    // --- damage intake
    eng::Dict 承受伤害_战斗(const eng::Dict& 伤害, const eng::Dict& 额外数据 = {});
    void 变更护甲(int 数值, const eng::Dict& 数据 = {});

    // The saved equipment list brought to 12 slots.
    eng::Array 装备列表();

private:
    struct 派生缓存;
    std::shared_ptr<派生缓存> 派生_;  // shared_ptr: its type is complete only in HeroDerived.cpp
};

using 英雄指针 = std::shared_ptr<英雄_数据基类>;
