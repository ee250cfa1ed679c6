// ClassHero: the heroes service. It holds the constant vocabularies the hero
// object, the templates and the screens share (knowledge `知识`, injury kinds
// `损伤数值`), the 54 unit templates `英雄数据`, the roaming groups `单位组`, and
// the factory `创建英雄` that turns a template into a hero. Templates, injury
// kinds and groups load through the table reader; item and skill names in the
// templates resolve to catalogue codes when the service is built.
#pragma once

#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/TableReader.h"
#include "engine/Var.h"
#include "heroes/Hero.h"

namespace 知识编号 {
inline constexpr int 烹饪 = 0, 植物学 = 1, 贸易 = 2, 社交 = 3, 工艺 = 4, 机械 = 5, 医疗 = 6, 狩猎 = 7, 裁缝 = 8,
                     利器 = 9, 钝器 = 10, 手枪 = 11, 步枪 = 12, 机关枪 = 13, 霰弹枪 = 14, 投掷物 = 15, 弓弩 = 16;
}
namespace 性别 {
inline constexpr int 男性 = 0, 女性 = 1;
}
namespace 装备位 {
inline constexpr int 帽子 = 0, 面部 = 1, 鞋袜 = 2, 衣服 = 3, 近战武器 = 4, 远程武器 = 5, 道具 = 8, 配饰 = 9, 裤子 = 10;
}
namespace 生物词条 {
inline constexpr int 人型生物 = 0, 动物 = 1, 丧尸 = 2, 不掉落装备 = 3, Boss = 4;
}
namespace 英雄编号 {
inline constexpr int 卢卡斯 = 0, 艾莉 = 1, 瓦伦蒂娜 = 2, 旧金山警察 = 3, 杀人兔 = 4, 普通丧尸 = 5, 强壮丧尸 = 7,
                     荒野掠夺者士兵 = 9, 赫克斯 = 10, 荒野掠夺者小队长 = 11, 炸弹 = 12, 血肉之茧 = 13, 血肉碎块 = 14,
                     毒素丧尸 = 15, 疾行丧尸 = 16, 爆炸丧尸 = 17, 魇魔 = 18, 史莱姆 = 19, 史莱姆_小 = 20, 苍白人偶 = 21,
                     食肉蠕虫 = 22, 大嘴丧尸 = 23, 邪教信徒 = 25, 皮特 = 26, 护甲稻草人 = 27, 公狮子 = 28, 黑熊 = 29,
                     猎鹰 = 30, 凯兰 = 31, 剑斗士 = 32, 阿提利乌斯 = 33, 食人野狗 = 34, 人面花 = 35, 红魔丧尸 = 36,
                     猿猴 = 37, 服务机器人 = 38, 安保机器人 = 39, 剑术大师 = 40, 熊之王 = 41, 卡洛斯 = 42, 布尔基奇 = 43,
                     泰斯特 = 44, 兰斯 = 45, 工人民兵 = 46, 乌图姆 = 47, 伍德 = 48, 巴比斯 = 49, 巴比斯_形态2 = 50,
                     西奥多 = 51, 波奇 = 52, 毒液红魔丧尸 = 53;
}
namespace 单位组编号 {
inline constexpr int 丧尸群1 = 0, 旧金山警察 = 1, 荒野掠夺者 = 2, 魇魔 = 3, 邪教徒 = 4, 史莱姆 = 5, 狮群 = 6, 黑熊 = 7,
                     野狗群 = 8, 变异植物群 = 9, 猿猴群 = 10, 失控机器人群 = 11, 丧尸群2 = 12;
}

// One injury kind of `损伤数值`.
struct 损伤种类 {
    std::string 名称;
    double 每层分数 = 0;
    double 已治疗分数 = 0;
    double 上限 = 0;
    int 编号 = 0;  // the kind's attribute code
    int 图标 = 0;
    int 类型 = -1;  // badge; -1 none
    double 恢复速度 = 0.05;
    std::string 介绍;
    // The record keys of the kind: its name and its recovery (名称 + "恢复"), made once
    // as interned keys.
    eng::Var 键, 恢复键;
};

class ClassHeroData {
public:
    ClassHeroData() : ClassHeroData(eng::TableSet{}) {}
    // hero_templates.json, injury_kinds.json and unit_groups.json of the set, item
    // names resolved through Item (built before); failed checks are in 加载错误.
    explicit ClassHeroData(const eng::TableSet& 表格);
    const eng::TableErrors& 加载错误() const { return 错误_; }

    // {id: {名称, 等级上限, 类型}} in id order.
    eng::Dict 知识;
    std::vector<std::string> 知识名称;  // by id
    std::vector<eng::Var> 知识经验键;   // by id: the record key of its experience (名称 + "经验")
    // By id, as the level check reads them twice an advance for every hero: the record
    // keys of the level and of the experience, made the record's own interned keys so
    // a lookup matches them by identity, and the level cap.
    struct 知识键 {
        eng::Var 名称, 经验;
        double 等级上限 = 20;
    };
    std::vector<知识键> 知识键表;
    std::vector<损伤种类> 损伤数值;      // in table order
    eng::Array 英雄数据;                 // template rows by 英雄编号
    eng::Dict 单位组;                    // group rows by 单位组编号

    // The injury kind of an attribute code (88..105); null when none.
    const 损伤种类* 损伤种类_按编号(int code) const;
    const 损伤种类* 损伤种类_按名称(const std::string& name) const;
    // A template row; an empty record for an index outside the table.
    eng::Var 模板(int 编号) const;

    // 数据: `增长强度` (1), `变异度加成` (true).
    英雄指针 创建英雄(int 编号, const eng::Dict& 数据 = {}) const;

private:
    void 载入损伤(const eng::TableSet& 表格);
    void 载入模板(const eng::TableSet& 表格);
    void 载入单位组(const eng::TableSet& 表格);
    eng::TableErrors 错误_;
};

inline eng::Service<ClassHeroData> ClassHero;
