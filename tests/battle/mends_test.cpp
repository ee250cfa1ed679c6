// Faults of the rules as written that the battle mends: a unit felled during its
// own card ends its turn once, damage outside attacks fells at once, an empty
// gun fires nothing, and nothing is played after the end.
#include "battle_fixture.h"
#include "items/AttributeCodes.h"

namespace battletest {
namespace {

TEST_F(战斗夹具, 自己的牌里倒下的队外单位只结束一次回合_下一个英雄照常行动) {
    // The hired unit's blow is turned back on itself and fells it during its own card.
    auto hired = 造(英雄编号::荒野掠夺者士兵, Dict{{"敏捷", 30}, {"智慧", 30}});
    auto club = Item->创建物品(物品代码::木棍, 50, Dict{{"无随机能力", true}});
    club->数据["属性"] = Dict{{属性代码::钝击伤害, 500}, {属性代码::范围, 5}};
    hired->装备列表()[4] = Var(club);
    auto foe = 造(英雄编号::普通丧尸, Dict{{"敏捷", 300}});
    foe->新增状态(状态号::反击之舞, 50);
    NNZD* w = 开窗(3, {}, Array{0}, Array{Var(foe)}, Array{Var(hired)});
    w->开始战斗();
    ASSERT_TRUE(步进直到([&] {
        w->部署完毕();
        return w->已开始();
    }, 10));
    NEWZDYX* hero = w->场上单位[0].front().单位;
    NEWZDYX* ally = w->场上单位[0].back().单位;
    ASSERT_TRUE(ally->非队伍);
    ally->英雄->战斗数据["生命"] = 5;
    // The hero goes first; its turn ends at the press, then the ally plays until it falls.
    ASSERT_TRUE(步进直到([&] { return w->行动英雄 == hero; }, 10));
    w->结束回合按钮();
    ASSERT_TRUE(步进直到([&] { return w->回合() == 2 && w->行动英雄 == hero; }, 120));
    EXPECT_FALSE(ally->能否释放);
    int full = hero->英雄->取数据(Dict{{"战斗", true}}).get("行动力上限", 0).ii();
    tree.step(1.0);
    // The hero holds its turn, with its points, until the end-turn press.
    EXPECT_EQ(w->行动英雄, hero);
    EXPECT_EQ(hero->英雄->战斗数据.get("行动力", -1).i(), full);
    EXPECT_FALSE(w->重复行动);
}

TEST_F(战斗夹具, 不计代价与毒性爆发打到一以下当场倒下) {
    NNZD* w = 开窗(1);
    NEWZDYX* me = 放(w, 造(英雄编号::卢卡斯), 我方, {0, 0});
    NEWZDYX* foe = 放(w, 造(英雄编号::普通丧尸), 敌方, {0, 0});
    NEWZDYX* other = 放(w, 造(英雄编号::普通丧尸), 敌方, {1, 0});
    放(w, 造(英雄编号::卢卡斯), 我方, {1, 0});
    w->行动英雄 = me;
    me->英雄->战斗数据["生命"] = 1;
    跑完(w->使用卡牌(me, 战斗::出牌目标::直接(), 战斗::卡牌引用(手牌(w, 卡牌号::不计代价))));
    EXPECT_FALSE(me->能否释放);
    EXPECT_EQ(w->场上单位[0].size(), 1u);
    NEWZDYX* second = w->场上单位[0][0].单位;
    w->行动英雄 = second;
    foe->英雄->新增状态(状态号::中毒, 2, Dict{{"层数", 5}});
    foe->英雄->战斗数据["生命"] = 2;
    跑完(w->使用卡牌(second, 战斗::出牌目标::直接(), 战斗::卡牌引用(手牌(w, 卡牌号::毒性爆发))));
    EXPECT_FALSE(foe->能否释放);
    EXPECT_TRUE(other->能否释放);
}

TEST_F(战斗夹具, 空枪的射击什么也不打_照样付费和磨损) {
    NNZD* w = 开窗(1);
    NEWZDYX* me = 放(w, 造(英雄编号::卢卡斯), 我方, {0, 0});
    NEWZDYX* foe = 放(w, 造(英雄编号::普通丧尸), 敌方, {0, 0});
    w->行动英雄 = me;
    me->英雄->战斗数据["行动力"] = 5;
    auto gun = 装备(me->英雄, 物品代码::土制小手枪, 5).as<背包_道具基类>();
    double wear = gun->取物品耐久度().get("耐久度", 0).f();
    for (int id : {卡牌号::射击, 卡牌号::瞄准射击}) {
        SCOPED_TRACE(id);
        size_t from = w->显示日志.size();
        Card* c = 手牌(w, id, 我方, Dict{{"装备编号", 5}, {"装备距离", 3}});
        跑完(w->使用卡牌(me, 战斗::出牌目标::对(foe), 战斗::卡牌引用(c)));
        size_t attacks = 0;
        for (size_t i = from; i < w->显示日志.size(); ++i) attacks += w->显示日志[i].操作 == "攻击明细";
        EXPECT_EQ(attacks, 0u);
        EXPECT_LT(gun->数据.get("耐久度", 0).f(), wear);
        wear = gun->数据.get("耐久度", 0).f();
    }
    EXPECT_EQ(me->英雄->战斗数据.get("行动力", -1).i(), 1);
}

TEST_F(战斗夹具, 分出胜负后不再出牌也不再开始回合) {
    auto bear = 造(英雄编号::黑熊);
    NNZD* w = 开窗(1, {}, Array{}, Array{Var(bear)}, Array{Var(造(英雄编号::荒野掠夺者士兵))});
    w->开始战斗();
    ASSERT_TRUE(步进直到([&] { return w->出牌次数 > 0; }, 60));
    // The battle ends in the middle of someone's turn.
    w->战场数据["True_逃跑"] = true;
    w->结束战斗结算();
    int plays = w->出牌次数;
    ASSERT_TRUE(步进直到([&] { return w->结算完成; }, 10));
    tree.step(3);
    EXPECT_EQ(w->出牌次数, plays);
    EXPECT_EQ(w->结果时出牌数, plays);
    EXPECT_EQ(w->结算次数, 1);
}

}  // namespace
}  // namespace battletest
