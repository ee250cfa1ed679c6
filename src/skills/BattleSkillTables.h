// ClassBattleSkill: the read-only tables of skills, skill-tree pages, the free
// skill list, battle cards and grid-battle actions. Heroes, the hero window,
// the card battle, the grid battle, the setup screen and the console read it.
// It holds no effect: each effect lives where it applies and asks only for ids,
// levels, names and the few fields below. Built once from data/tables/ and
// never written; re-creating the service reloads the files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/TableSet.h"
#include "engine/Var.h"
#include "skills/SkillIds.h"

namespace skills {

struct 技能等级行 {
    std::string 名称;   // the shown name, the same on every level
    std::string 介绍;   // what this level does
    bool 强化 = false;  // a reinforced level: marked on the pip and in the upgrade window
};

struct 技能行 {
    int 编号 = 0;
    std::string 键;        // the enumeration name, which five skills do not show
    int 类型 = 0;
    std::string 行名称;    // the row's own name, present on a few rows; nothing shows it
    std::string 行介绍;
    int 图标 = 0;
    std::vector<技能等级行> 内容;  // level n is 内容[n - 1]
    bool 经验升级 = true;          // false: never bought with experience
    std::optional<int> 经验;       // a fixed price in place of the computed one
    std::map<int, int> 前置技能;   // {skill id: level needed}
    bool 不可选择 = false;         // kept out of the random skill offer
    int 基础行动力消耗 = 0;
};

struct 技能父种类行 {
    int 编号 = 0;
    std::string 名称;
    std::vector<int> 子类;  // page ids
};

struct 技能种类行 {
    int 编号 = 0;
    std::string 名称;
    std::string 介绍;
    std::vector<std::vector<int>> 技能树;  // rows top first, each left to right
    bool 隐藏 = false;
};

// Where a skill stands in the tree; rows count from 1 at the top.
struct 技能位置 {
    int 页 = 0;
    int 行 = 0;
};

struct 卡牌行 {
    int 编号 = 0;
    std::string 键;
    std::string 名称;
    std::string 介绍;
    新战斗技能_类型 主类型 = 新战斗技能_类型::攻击;
    std::vector<新子类型> 子类型;
    std::vector<技能目标> 目标;  // the row's 技能目标
    int 图标 = 0;
    int 费用 = 0;
    std::optional<int> 距离;  // absent: never refused for range
    eng::Dict 记录;           // the row as a record, for completing deck entries

    bool 有子类型(新子类型 t) const;
    bool 可用于(技能目标 t) const;
};

struct 行动行 {
    int 编号 = 0;
    std::string 名称;
    std::string 介绍;
    技能类型 类型 = 技能类型::攻击;
    int 行动力消耗 = 0;
    std::optional<int> 自动距离;
    std::vector<std::pair<int, int>> 距离;  // cell offsets, in place of 自动距离
    int 命中率修正 = 0;
    int 使用概率 = 100;  // the computer's weight; 100 when the row has none
    std::vector<std::string> 使用范围;  // 敌方 自身 友方 地面; empty when absent
    int 图标 = 0;
    eng::Dict 记录;
};

// One table file as the loader sees it: its name (for messages) and its text.
struct 表文件 {
    std::string 文件;
    std::string 文本;
};

struct 表文件组 {
    表文件 技能;    // skills.json
    表文件 技能树;  // skill_tree.json
    表文件 卡牌;    // cards.json
    表文件 行动;    // grid_actions.json
};

class BattleSkillTables {
public:
    // Loads the tables of the set (the packaged ones where the set holds none);
    // errors are logged and kept in 加载错误().
    BattleSkillTables() : BattleSkillTables(eng::TableSet{}) {}
    explicit BattleSkillTables(const eng::TableSet& 表格);
    // An empty object, for tests that load their own files.
    struct Empty {};
    explicit BattleSkillTables(Empty) {}

    // Load every file, then resolve the references between them, then check.
    // Returns the errors, each naming the file and the JSON path.
    std::vector<std::string> 载入(const 表文件组& files);
    static 表文件组 文件(const eng::TableSet& 表格);
    static 表文件组 打包文件() { return 文件(eng::TableSet{}); }
    const std::vector<std::string>& 加载错误() const { return errors_; }
    // Every enumeration constant must name a row; one message per one that does not.
    std::vector<std::string> 检查枚举() const;

    // Skills. An unknown id logs and gives null, 0 or "".
    const 技能行* 技能(int id) const;
    const 技能行* 技能(技能编号 id) const { return 技能(static_cast<int>(id)); }
    const std::vector<技能行>& 技能列表() const { return skills_; }  // ascending ids
    int 最大等级(int id) const;
    int 最大等级(技能编号 id) const { return 最大等级(static_cast<int>(id)); }
    // The shown name, the one every level-less place uses.
    std::string 名称(int id) const;
    std::string 名称(技能编号 id) const { return 名称(static_cast<int>(id)); }
    // Level n, 1 .. maximum; anything else gives null.
    const 技能等级行* 等级行(int id, int level) const;
    std::string 介绍(int id, int level) const;
    std::string 介绍(技能编号 id, int level) const { return 介绍(static_cast<int>(id), level); }
    bool 是否强化(int id, int level) const;
    int 图标(int id) const;
    bool 可用经验升级(int id) const;
    // An own level raised by one, stopping at the maximum.
    int 升一级(int id, int own_level) const;
    // A level clamped to 0 .. maximum.
    int 限制等级(int id, int level) const;

    // Skill tree.
    const std::vector<技能父种类行>& 技能父种类() const { return groups_; }
    const 技能父种类行* 父种类(int key) const;
    const std::vector<技能种类行>& 技能种类() const { return pages_; }  // button order
    const 技能种类行* 种类(int page) const;
    // The visible pages of a group, in button order.
    std::vector<int> 可见页面(int group) const;
    std::optional<技能位置> 所在位置(int id) const;
    bool 在技能树上(int id) const { return 所在位置(id).has_value(); }
    const std::vector<int>& 空闲技能() const { return free_; }
    bool 是否空闲技能(int id) const;

    // Battle cards.
    const 卡牌行* 卡牌(int id) const;
    const 卡牌行* 卡牌(新战斗技能_编号 id) const { return 卡牌(static_cast<int>(id)); }
    const std::vector<卡牌行>& 卡牌列表() const { return cards_; }
    std::string 技能目标文本(技能目标 t) const;
    // A deck entry completed from its card's row: keys the entry lacks or holds
    // null for come from a copy of the row; the entry's own keys win. An entry
    // naming no card is returned as it is, with a log line.
    eng::Var 补全卡牌(const eng::Var& entry) const;

    // Grid-battle actions.
    const 行动行* 行动(int id) const;
    const 行动行* 行动(战斗技能编号 id) const { return 行动(static_cast<int>(id)); }
    const std::vector<行动行>& 行动列表() const { return actions_; }
    // The same completion for an action entry, from a deep copy of the row.
    eng::Var 补全行动(const eng::Var& entry) const;

private:
    friend class TableLoader;
    std::vector<技能行> skills_;
    std::vector<技能父种类行> groups_;
    std::vector<技能种类行> pages_;
    std::vector<int> free_;
    std::vector<卡牌行> cards_;
    std::map<int, std::string> target_text_;
    std::vector<行动行> actions_;
    std::map<int, size_t> card_index_, action_index_, page_index_;
    std::map<int, 技能位置> place_;
    std::vector<std::string> errors_;
};

}  // namespace skills

using BattleSkillTables = skills::BattleSkillTables;
inline eng::Service<skills::BattleSkillTables> ClassBattleSkill;
