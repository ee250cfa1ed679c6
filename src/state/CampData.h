// CampData: the fifteen factions and hostile groups with the player's standing
// towards each, and the thirty-four achievements. Relations change by content
// (toasted), factions are discovered by the world map, and favour gates dialogue
// and scenes. The relation state 阵营 goes into the save whole as "阵营数据".
// The faction window and the achievement widget show what this holds.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Service.h"
#include "engine/TableReader.h"
#include "engine/Var.h"

struct 阵营单位 {
    int 编号 = 0;  // hero template id
    int 花费 = 0;  // cost against a battle's strength budget
    int 概率 = 0;  // weight of the weighted pick
};

struct 阵营行 {
    int 编号 = 0;
    std::string 名称;
    std::string 介绍;
    bool 非阵营 = false;         // a hostile group rather than a faction
    std::optional<bool> 可视;
    int 初始关系 = 0;
    int 标志 = 0;                // emblem frame
    std::optional<std::vector<阵营单位>> 单位;
};

struct 成就行 {
    int 编号 = 0;
    std::string 成员;  // the enumeration's name, which differs from 名称 for some rows
    std::string 名称;
    std::string 介绍;
    int 等级 = 0;      // trophy tier 0..2, the trophy frame
};

namespace 阵营编号 {
enum : int {
    林间小屋 = 1, 加州共和国 = 2, 鬣狗帮 = 3, 雄鹰团 = 4, 大湾区商会 = 5, 索菲亚 = 6, 鲨鱼帮 = 7, 盐湖城 = 8,
    失控机器人 = 93, 变异植物 = 94, 高纬度生物 = 95, 邪教徒 = 96, 野生动物 = 97, 荒野掠夺者 = 98, 丧尸 = 99,
};
const std::vector<std::pair<std::string_view, int>>& 全部();
}  // namespace 阵营编号

namespace 成就编号 {
enum : int {
    旅人, 探险者, 探索精神的化身, 丧尸清理者, 丧尸屠夫, 不死人的死神, 铁匠入门, 神兵利器出我手, 捡垃圾,
    末日拾荒者, 野外应有尽有, 赌怪, 赌魔, 小批发商, 大供应商, 出售地球, 谁抢我, 谁抢谁, 我抢谁, 一个商人,
    我们见过面了, 去你妈的怎么又是你, 一个据点, 又一个据点, 据点收藏家, 今天人类学会了制造工具, 美国鲁班,
    手工雕刻CPU, 士别三日, 技多不压身, 万能人类, 出去赌场要关门了, 你必须去, 犟种,
};
const std::vector<std::pair<std::string_view, int>>& 全部();
}  // namespace 成就编号

// The constant tables of tables/factions.json and tables/achievements.json, through
// the table reader; a faction's units name hero templates. The game's tables are a
// service the start-up builds.
class 阵营表 {
public:
    阵营表() : 阵营表(eng::TableSet{}) {}
    explicit 阵营表(const eng::TableSet& 表格);
    const eng::TableErrors& 加载错误() const { return 错误_; }
    static eng::Service<阵营表>& 服务();
    static const 阵营表& 取() { return *服务(); }
    std::map<int, 阵营行> 阵营;
    std::map<int, 成就行> 成就;

private:
    void 读入阵营(const eng::TableSet& 表格);
    void 读入成就(const eng::TableSet& 表格);
    eng::TableErrors 错误_;
};

class CampDataService {
public:
    CampDataService();

    const std::map<int, 阵营行>& 阵营数据;  // id order: 1..8 then 93..99, the window's order
    const std::map<int, 成就行>& 成就;
    // Relation state by the id's decimal text: {关系, 临时关系, 发现, 情报进度, 传记情报}.
    eng::Dict 阵营;

    // Every faction back at its starting relation, undiscovered (new game, loading screen).
    void 重建阵营关系();
    // Changes the permanent (or temporary) relation by 关系, clamped to −100..100, with a
    // toast stating the requested amount. An unknown id logs and does nothing.
    void 变更阵营关系(int 阵营编号, int 关系, bool 永久性 = true);
    // Marks a faction discovered; toasts only the first time.
    void 发现阵营(int 阵营编号);
    // Permanent plus temporary relation, clamped to −100..100; 0 for an unknown id.
    int 取阵营好感度(int 编号) const;
    int 取永久关系(int 编号) const;
    bool 已发现(int 编号) const;

    const 阵营行* 取阵营(int 编号) const;
    const 成就行* 取成就(int 编号) const;
    // The unit rows of a faction as weighted-pick rows {编号, 花费, 概率}, a fresh copy
    // the caller may mark; empty when the faction has none.
    eng::Array 取单位列表(int 编号) const;

    // The label of a relation value. The bands leave exactly −25 and 25 open; we call them 普通.
    static std::string 关系文本(int 值);

    // Registers its members of the save file (the game state's install step).
    static void 注册存档成员();
};

inline eng::Service<CampDataService> CampData;
