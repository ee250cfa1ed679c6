// The targeting check: target kinds, range and the front row, with the reasons in order.
#include "battle_fixture.h"
#include "skills/BattleSkillTables.h"

namespace battletest {
namespace {

using skills::技能目标;

TEST_F(战斗夹具, 检测使用的理由与次序) {
    NNZD* w = 开窗(3);
    NEWZDYX* me = 放(w, 造(英雄编号::卢卡斯), 我方, {1, 0});
    NEWZDYX* friend_front = 放(w, 造(英雄编号::卢卡斯), 我方, {0, 0});
    NEWZDYX* friend_back = 放(w, 造(英雄编号::卢卡斯), 我方, {0, 1});
    NEWZDYX* front = 放(w, 造(英雄编号::普通丧尸), 敌方, {1, 0});
    NEWZDYX* back = 放(w, 造(英雄编号::普通丧尸), 敌方, {1, 1});
    NEWZDYX* lone_back = 放(w, 造(英雄编号::普通丧尸), 敌方, {2, 1});
    using V = std::vector<std::string>;
    struct Case {
        const char* 名;
        Var 卡牌;
        NEWZDYX* 目标;
        bool 可用;
        V 理由;
    };
    Var attack = 卡(卡牌号::攻击);  // range 0
    Var unlimited = 卡(卡牌号::攻击, Dict{{"子类型", Array{static_cast<int>(skills::新子类型::无限距离)}}});
    const std::vector<Case> cases = {
        {"range 0 at distance 3, behind the front", attack, back, false, V{"距离不足", "必须先攻击前排"}},
        {"the same card on a friend", attack, friend_front, false, V{"非预期目标"}},
        {"range enough in front", 卡(卡牌号::攻击, Dict{{"装备距离", 3}}), front, true, V{}},
        {"a back-row unit with nobody in front", 卡(卡牌号::攻击, Dict{{"装备距离", 3}}), lone_back, true, V{}},
        {"heal reaches a friend behind a friend at any distance", 卡(卡牌号::治疗), friend_back, true, V{}},
        {"a move is never refused for range", 卡(卡牌号::移动), front, true, V{}},
        {"a move on the own side", 卡(卡牌号::移动), me, true, V{}},
        {"unlimited range still needs the front cleared", unlimited, back, false, V{"必须先攻击前排"}},
        {"a direct card on a unit", 卡(卡牌号::思考), front, false, V{"非预期目标"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        auto r = w->检测使用(me, 战斗::出牌目标::对(c.目标), c.卡牌, 1);
        EXPECT_EQ(r.可用, c.可用);
        EXPECT_EQ(r.理由, c.理由);
    }
    // Direct use and the fields: no card of the table takes a field.
    EXPECT_TRUE(w->检测使用(me, 战斗::出牌目标::直接(), 卡(卡牌号::思考), 0).可用);
    EXPECT_FALSE(w->检测使用(me, 战斗::出牌目标::直接(), attack, 0).可用);
    for (const auto& row : ClassBattleSkill->卡牌列表())
        for (bool side : {我方, 敌方}) EXPECT_FALSE(w->检测使用(me, 战斗::出牌目标::场地(side), row.记录, 2).可用) << row.名称;
    // A card that names a side's field takes that field and no other, with no reason to give.
    for (auto [kind, side, ok] : std::vector<std::tuple<技能目标, bool, bool>>{{技能目标::我方地块, 我方, true},
                                                                               {技能目标::我方地块, 敌方, false},
                                                                               {技能目标::敌方地块, 敌方, true},
                                                                               {技能目标::敌方地块, 我方, false}}) {
        SCOPED_TRACE(static_cast<int>(kind) * 10 + side);
        auto r = w->检测使用(me, 战斗::出牌目标::场地(side), 卡(卡牌号::思考, Dict{{"技能目标", Array{static_cast<int>(kind)}}}), 2);
        EXPECT_EQ(r.可用, ok);
        EXPECT_TRUE(r.理由.empty());
    }
    // A drag record carries the card under 数据.
    EXPECT_TRUE(w->检测使用(me, 战斗::出牌目标::直接(), Dict{{"数据", 卡(卡牌号::思考)}}, 0).可用);
}

}  // namespace
}  // namespace battletest
