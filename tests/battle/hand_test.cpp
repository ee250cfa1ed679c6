// Hands and the draw: the escape weight, the cap, the once-per-draw cards,
// paralysis, the shown part of the hand, cards put in and cards of a broken item.
#include "battle/CardNumbers.h"
#include "battle_fixture.h"

namespace battletest {
namespace {

TEST(逃跑权重, 按双方等级和缩放_上限三百_禁止时为零) {
    struct Case {
        double 权重;
        int 己方, 对方;
        bool 允许;
        double 期望;
    };
    // The expected values fit weight × other level / (own level + other level): 500 × 3 / 6 = 250,
    // and 500 × 1 / 11 is about 45.5. Levels 1 and 40 would give about 488, which the cap cuts to
    // 300.
    const std::vector<Case> cases = {
        {500, 3, 3, true, 250}, {500, 1, 40, true, 300}, {500, 10, 1, true, 500 * 2.0 / 11 / 2}, {500, 3, 3, false, 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(卡牌数值::逃跑_抽取权重(c.权重, c.己方, c.对方, c.允许), c.期望);
}

int 数卡(const std::vector<Card*>& hand, int id) {
    return static_cast<int>(std::count_if(hand.begin(), hand.end(), [id](Card* c) { return c->卡牌编号() == id; }));
}

TEST_F(战斗夹具, 一次抽牌至多四十张_逃跑与每件投掷物至多一张) {
    NNZD* w = 开窗(4);
    auto h = 造(英雄编号::卢卡斯);
    装备(h, 物品代码::飞斧, 6);
    NEWZDYX* u = 放(w, h, 我方, {0, 0});
    放(w, 造(英雄编号::普通丧尸), 敌方, {0, 0});
    for (int round = 0; round < 5; ++round) {
        // 60 is asked for on purpose, to run into the cap of 40.
        跑完(w->抽卡(u, 60));
        EXPECT_EQ(w->卡牌数组.size(), 40u);
        // At most one, not exactly one: the draw is random and may leave the card out.
        EXPECT_LE(数卡(w->卡牌数组, 卡牌号::逃跑), 1);
        EXPECT_LE(数卡(w->卡牌数组, 卡牌号::投掷), 1);
        // The hand is emptied so that the next round's size and counts belong to that draw alone.
        w->移除所有牌();
    }
    // Escape forbidden: the escape card's weight is 0, and it is not the deck's first entry.
    w->战场数据["允许逃跑"] = false;
    跑完(w->抽卡(u, 40));
    EXPECT_EQ(数卡(w->卡牌数组, 卡牌号::逃跑), 0);
}

TEST_F(战斗夹具, 麻痹每层有一半机会让每张牌贵一点) {
    NNZD* w = 开窗(4);
    NEWZDYX* u = 放(w, 造(英雄编号::卢卡斯), 我方, {0, 0});
    u->英雄->新增状态(状态号::麻痹, 2, Dict{{"层数", 2}});
    std::set<int> raises;
    for (int i = 0; i < 5; ++i) {
        跑完(w->抽卡(u, 20));
        for (Card* c : w->卡牌数组) raises.insert(c->数据.get("费用修正", 0).ii());
        w->移除所有牌();
    }
    // Two layers at one half each give a raise of 0, 1 or 2 with chances 1/4, 1/2 and 1/4. The
    // sets must be equal, so all three have to appear among the five draws of 20, and nothing else
    // may.
    EXPECT_EQ(raises, (std::set<int>{0, 1, 2}));
}

TEST_F(战斗夹具, 手牌只显示前十张_战斗思维二级显示十四张) {
    for (auto [level, shown] : std::vector<std::pair<int, int>>{{0, 10}, {2, 14}}) {
        SCOPED_TRACE(level);
        NNZD* w = 开窗(4);
        NEWZDYX* u = 放(w, 造(英雄编号::卢卡斯, Dict{{"智慧", 1}}, Dict{{技能号::战斗思维, level}}), 我方, {0, 0});
        跑完(w->回合开始英雄结算(u));
        // Any cards the start of the turn left in hand are removed, so exactly 16 remain after the
        // loop, more than either limit shows.
        w->移除所有牌();
        for (int i = 0; i < 16; ++i) 手牌(w, 卡牌号::思考);
        int visible = 0;
        for (Card* c : w->卡牌数组) visible += c->is_visible();
        EXPECT_EQ(visible, shown);
        EXPECT_EQ(w->可出牌上限(), shown);
        // Playing one moves the next hidden card up.
        w->销毁卡牌(w->卡牌数组.front());
        w->刷新卡牌位置();
        // With the front card gone, the card at this index was one place further back, just past
        // the shown part.
        EXPECT_TRUE(w->卡牌数组[static_cast<size_t>(shown - 1)]->is_visible());
        // The window is released and the tree stepped before the next case opens its own.
        w->queue_free();
        tree.step(0.01);
    }
}

TEST_F(战斗夹具, 加入卡牌可放最前_物品坏了它的牌离手) {
    NNZD* w = 开窗(1);
    NEWZDYX* u = 放(w, 造(英雄编号::卢卡斯), 我方, {0, 0});
    放(w, 造(英雄编号::普通丧尸), 敌方, {0, 0});
    w->行动英雄 = u;
    Var club = 装备(u->英雄, 物品代码::木棍, 4);
    club.as<背包_道具基类>()->数据["耐久度"] = 1;
    手牌(w, 卡牌号::思考);
    Card* front = w->加入卡牌(卡(卡牌号::攻击, Dict{{"装备编号", 4}}), 我方, true);
    手牌(w, 卡牌号::攻击, 我方, Dict{{"装备编号", 4}});
    EXPECT_EQ(w->卡牌数组.front(), front);
    EXPECT_EQ(w->卡牌数组.size(), 3u);
    // Durability 1 means this one use breaks the club. Slot 4 empties and both cards naming it
    // leave the hand, the front one included; the 思考 card names no item and stays.
    w->装备处理(u, 4);
    EXPECT_TRUE(u->英雄->装备列表()[4].is_null());
    ASSERT_EQ(w->卡牌数组.size(), 1u);
    EXPECT_EQ(w->卡牌数组[0]->卡牌编号(), 卡牌号::思考);
}

}  // namespace
}  // namespace battletest
