// Distance moves: the clamp, the sword charge, the lance arming, the spear
// overwatch, the move cards' costs, and the ammunition locks.
#include "battle_fixture.h"
#include "items/AttributeCodes.h"

namespace battletest {
namespace {

// Moves one hero against one zombie along the single distance between the two sides and checks
// where the move ends, what it costs and what it triggers. 布 must run first in each test, since it
// opens the window and fills the three pointers the helpers use. A negative step closes in and a
// positive one retreats. 移 moves directly without a card, while 出 plays a card through the normal
// path and so also pays for it.
class 移动测试 : public 战斗夹具 {
public:
    NNZD* w = nullptr;
    NEWZDYX* 我 = nullptr;
    NEWZDYX* 敌 = nullptr;
    void 布(int d) {
        w = 开窗(d);
        我 = 放(w, 造(英雄编号::卢卡斯, Dict{{"幸运", 0}}), 我方, {0, 0});
        敌 = 放(w, 造(英雄编号::普通丧尸), 敌方, {0, 0});
        // Enough life that no attack set off by a move can fell either unit and end the battle.
        for (NEWZDYX* u : {我, 敌}) u->英雄->战斗数据["生命"] = 100000;
        w->行动英雄 = 我;
        我->英雄->战斗数据["行动力"] = 10;
    }
    void 移(int step) { 跑完(w->移动位置(我, step)); }
    // Returns the action points the play took. A null target plays the card by direct use.
    int 出(int id, NEWZDYX* target, Dict over = {}) {
        Card* c = 手牌(w, id, 我方, over);
        int before = 我->英雄->战斗数据.get("行动力", 0).ii();
        跑完(w->使用卡牌(我, target ? 战斗::出牌目标::对(target) : 战斗::出牌目标::直接(), 战斗::卡牌引用(c)));
        return before - 我->英雄->战斗数据.get("行动力", 0).ii();
    }
};

TEST_F(移动测试, 距离夹在一到三十之间) {
    布(1);
    移(-1);
    EXPECT_EQ(w->距离(), 1);
    w->置距离(30);
    移(1);
    EXPECT_EQ(w->距离(), 30);
}

TEST_F(移动测试, 突袭每场一次把免费的破甲斩放到最前) {
    布(4);
    我->英雄->数据["技能"][技能号::突袭] = 1;
    我->英雄->数据["技能"][技能号::破甲斩] = 1;
    装备(我->英雄, 物品代码::黑色片刀, 4);
    移(-1);  // 4 → 3
    ASSERT_FALSE(w->卡牌数组.empty());
    EXPECT_EQ(w->卡牌数组.front()->卡牌编号(), 卡牌号::破甲斩);
    // The charge takes 99 off the normal cost of 2, which leaves -97.
    EXPECT_EQ(w->卡牌数组.front()->费用(), 2 - 99);
    // The hand is emptied so that the next check sees only what the second move adds.
    w->移除所有牌();
    w->置距离(5);
    移(-2);  // 5 → 3, later in the battle: nothing
    EXPECT_TRUE(w->卡牌数组.empty());
    // 3 → 2 never charges.
    我->英雄->战斗数据["突袭"] = false;
    // The once-per-battle flag was just cleared, so only the distances can explain why no card
    // comes.
    w->置距离(3);
    移(-1);
    EXPECT_TRUE(w->卡牌数组.empty());
}

TEST_F(移动测试, 突袭二级_没有缴械斩时补一张攻击) {
    布(4);
    我->英雄->数据["技能"][技能号::突袭] = 2;
    我->英雄->数据["技能"][技能号::破甲斩] = 1;
    装备(我->英雄, 物品代码::黑色片刀, 4);
    移(-1);
    ASSERT_EQ(w->卡牌数组.size(), 2u);
    // Compared as a multiset because the order of the two cards is not part of the rule.
    std::multiset<int> ids{w->卡牌数组[0]->卡牌编号(), w->卡牌数组[1]->卡牌编号()};
    EXPECT_EQ(ids, (std::multiset<int>{卡牌号::破甲斩, 卡牌号::攻击}));
}

TEST_F(移动测试, 枪阵拦截_范围以内的移动被挡下) {
    布(4);
    敌->英雄->数据["敏捷"] = 25;
    auto spear = 装备(敌->英雄, 物品代码::三叉戟, 4).as<背包_道具基类>();
    spear->数据["属性"] = Dict{{属性代码::范围, 3}, {属性代码::锋锐伤害, 1}};
    敌->英雄->新增状态(状态号::枪阵, 2, Dict{{"层数", 4}});
    int plays = w->出牌次数;
    移(-1);  // 4 → 3: neither 4 nor 3 is below 3
    EXPECT_EQ(w->距离(), 3);
    // The watched move costs one layer, 4 to 3, even though it went through and drew no attack.
    EXPECT_EQ(敌->英雄->取状态层数_直接(状态号::枪阵), 3);
    EXPECT_EQ(w->出牌次数, plays);
    w->置距离(2);
    移(1);  // a retreat at 2 is watched as well: stopped, and the free attack played
    EXPECT_EQ(w->距离(), 2);
    EXPECT_EQ(w->出牌次数, plays + 1);
    // The record holds the player's name and the card number, which shows that the watcher played
    // the attack and not the mover.
    EXPECT_EQ(w->出牌记录.back(), 敌->名称() + ":" + std::to_string(卡牌号::攻击));
}

TEST_F(移动测试, 一层枪阵架枪一级_第一次对方移动就失去枪阵) {
    布(10);
    敌->英雄->数据["敏捷"] = 0;
    敌->英雄->数据["技能"][技能号::架枪] = 1;
    装备(敌->英雄, 物品代码::三叉戟, 4);
    敌->英雄->新增状态(状态号::枪阵, 2, Dict{{"层数", 1}});
    移(-1);
    // The only layer is spent on the first opposing move and the status goes with it, while the
    // move itself still ends at 9.
    EXPECT_FALSE(敌->英雄->是否有状态(状态号::枪阵));
    EXPECT_EQ(w->距离(), 9);
}

TEST_F(移动测试, 身若游龙朝武器的全部范围移动) {
    struct Case {
        int 距离, 范围, 期望;
        int 状态;
    };
    // Both cases move three steps towards the weapon's range: 2 to 5 with range 6, and 9 to 6 with
    // range 2. The status gained tells a retreat from an advance.
    for (const Case& c : std::vector<Case>{{2, 6, 5, 状态号::坚决之心}, {9, 2, 6, 状态号::战斗狂暴}}) {
        SCOPED_TRACE(c.距离);
        布(c.距离);
        auto blade = 装备(我->英雄, 物品代码::黑色片刀, 4).as<背包_道具基类>();
        blade->数据["属性"] = Dict{{属性代码::范围, c.范围}, {属性代码::锋锐伤害, 1}};
        出(卡牌号::身若游龙, nullptr);
        EXPECT_EQ(w->距离(), c.期望);
        EXPECT_TRUE(我->英雄->是否有状态(c.状态));
        // The window is freed and the tree stepped before the next case opens its own.
        w->queue_free();
        tree.step(0.01);
    }
}

TEST_F(移动测试, 勇敢的第一步免费一次并留在手里_之后疾驰狂奔也不减) {
    布(10);
    我->英雄->数据["技能"][技能号::勇敢的第一步] = 1;
    我->英雄->数据["技能"][技能号::疾驰狂奔] = 1;
    Card* move = 手牌(w, 卡牌号::移动, 我方, Dict{{"费用修正", 0}});
    跑完(w->使用卡牌(我, 战斗::出牌目标::对(敌), 战斗::卡牌引用(move)));
    EXPECT_EQ(我->英雄->战斗数据.get("行动力", 0).i(), 10);
    // Looked up by pointer, because this very card is played again below and must still exist.
    EXPECT_NE(std::find(w->卡牌数组.begin(), w->卡牌数组.end(), move), w->卡牌数组.end());
    跑完(w->使用卡牌(我, 战斗::出牌目标::对(敌), 战斗::卡牌引用(move)));
    // The second play pays the full 2, so 疾驰狂奔 gives no discount either.
    EXPECT_EQ(我->英雄->战斗数据.get("行动力", 0).i(), 8);
    EXPECT_EQ(w->距离(), 8);
}

TEST_F(移动测试, 移动牌等完拦截才结束_这张牌的钱只付一次) {
    布(2);
    敌->英雄->数据["敏捷"] = 25;
    装备(敌->英雄, 物品代码::三叉戟, 4).as<背包_道具基类>()->数据["属性"] =
        Dict{{属性代码::范围, 3}, {属性代码::锋锐伤害, 1}};
    敌->英雄->新增状态(状态号::枪阵, 2, Dict{{"层数", 4}});
    Card* move = 手牌(w, 卡牌号::移动, 我方, Dict{{"费用修正", 0}});
    // The play is kept unfinished in a variable so the test can look at the state halfway through.
    // Distance 2 is inside the spear's range of 3, so the move is intercepted.
    auto play = w->使用卡牌(我, 战斗::出牌目标::对(敌), 战斗::卡牌引用(move));
    // While the overwatch attack resolves the move card has paid nothing yet.
    tree.step(0.02);
    EXPECT_TRUE(w->出牌进行中());
    EXPECT_EQ(我->英雄->战斗数据.get("行动力", 0).i(), 10);
    跑完(std::move(play));
    EXPECT_EQ(我->英雄->战斗数据.get("行动力", 0).i(), 8);
    EXPECT_FALSE(w->出牌进行中());
}

TEST_F(移动测试, 打空的枪锁住手里的射击牌_同回合装弹也不解锁) {
    布(1);
    auto gun = 装备(我->英雄, 物品代码::土制小手枪, 5).as<背包_道具基类>();
    gun->置物品装填弹药(1);
    Card* other = 手牌(w, 卡牌号::瞄准射击, 我方, Dict{{"装备编号", 5}, {"装备距离", 3}});
    // The only round is fired, and that locks the other shooting card bound to the same slot.
    出(卡牌号::射击, 敌, Dict{{"装备编号", 5}, {"装备距离", 3}});
    EXPECT_EQ(gun->取物品弹药数(), 0);
    EXPECT_TRUE(other->已锁定());
    // A gun that needs no ammunition item reloads and locks its reload cards.
    Lord->背包[0] = Var(Item->创建物品(物品代码::小型子弹, 50));
    Lord->背包[1] = Var(Item->创建物品(物品代码::小型子弹, 50));
    Card* reload2 = 手牌(w, 卡牌号::装弹, 我方, Dict{{"装备编号", 5}});
    出(卡牌号::装弹, nullptr, Dict{{"装备编号", 5}});
    EXPECT_EQ(gun->取物品弹药数(), 6);
    // The gun holds 6 rounds again, yet the lock set when it ran dry remains.
    EXPECT_TRUE(other->已锁定());
    EXPECT_FALSE(reload2->已锁定());  // a second round of ammunition is still in the bag
    出(卡牌号::装弹, nullptr, Dict{{"装备编号", 5}});
    EXPECT_TRUE(reload2->已锁定());  // the last one is used
}

}  // namespace
}  // namespace battletest
