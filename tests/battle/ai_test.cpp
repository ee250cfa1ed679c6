// The enemy logic: which cards it may afford, the weight tables, one row per
// card and target, and the cards it never plays.
#include "battle_fixture.h"
#include "items/AttributeCodes.h"

namespace battletest {
namespace {

// Puts one enemy unit, the one whose choices are tested, against two player units, and empties the
// hand so that the candidates come only from cards a test deals. Two opponents make it visible
// that a card gets a row per target.
class 敌方逻辑测试 : public 战斗夹具 {
public:
    NNZD* w = nullptr;
    NEWZDYX* 我 = nullptr;  // the unit the logic plays: an enemy
    std::vector<NEWZDYX*> 对手;
    void SetUp() override {
        战斗夹具::SetUp();
        w = 开窗(3);
        我 = 放(w, 造(英雄编号::荒野掠夺者士兵), 敌方, {1, 0});
        for (int x = 0; x < 2; ++x) 对手.push_back(放(w, 造(英雄编号::卢卡斯), 我方, {x, 0}));
        w->行动英雄 = 我;
        我->英雄->战斗数据["行动力"] = 5;
        w->移除所有牌();
    }
    Card* 牌(int id, Dict 覆盖 = {}) { return 手牌(w, id, 敌方, 覆盖); }
    std::vector<NNZD::AI行> 行() { return w->AI候选(我, Array{}); }
    // Gives the weight of the first row with this card number, and 0 if there is none; a 0
    // therefore reads as "not played". Rows for other targets or copies are not compared.
    double 权重(int id) {
        for (const auto& r : 行())
            if (r.卡牌->卡牌编号() == id) return r.概率;
        return 0;
    }
    size_t 行数(int id) {
        size_t n = 0;
        for (const auto& r : 行()) n += r.卡牌->卡牌编号() == id;
        return n;
    }
};

// A card must cost less than the points left, not the same: with 2 points the plain 轻拳 of cost 2
// stays out and the one made free gives two rows, one per opponent. With 1 point the free one
// still gives two.
TEST_F(敌方逻辑测试, 只出费用低于行动力的牌) {
    牌(卡牌号::轻拳);               // cost 2
    牌(卡牌号::不计代价);           // cost 0
    牌(卡牌号::轻拳, Dict{{"费用修正", -99}});
    我->英雄->战斗数据["行动力"] = 2;
    w->置距离(1);
    EXPECT_EQ(行数(卡牌号::轻拳), 2u);  // only the free one, once per reachable enemy
    我->英雄->战斗数据["行动力"] = 1;
    // Enough life for 不计代价, which the weight table refuses below 12.
    我->英雄->战斗数据["生命"] = 20;
    size_t free_fists = 行数(卡牌号::轻拳);
    EXPECT_EQ(free_fists, 2u);
    EXPECT_GT(权重(卡牌号::不计代价), 0);
}

TEST_F(敌方逻辑测试, 权重表的算例) {
    struct Case {
        const char* 名;
        int 卡牌;
        int 距离;
        std::function<void(敌方逻辑测试&)> 准备;
        double 权重;
        Array 词条 = {};  // the creature tags the logic is asked with
    };
    const std::vector<Case> cases = {
        {"a lone move, two enemies in reach", 卡牌号::移动, 3, nullptr, 3000},
        {"a move beside two kinds of attack", 卡牌号::移动, 3,
         [](敌方逻辑测试& t) {
             // Two different attacks in hand bring the move down from 3000 to 500.
             t.牌(卡牌号::轻拳);
             t.牌(卡牌号::啃咬);
         },
         500},
        {"a self card of no row of its own", 卡牌号::吼叫, 1, nullptr, 500},
        {"a zombie's bite", 卡牌号::啃咬, 1, nullptr, 2000, Array{生物词条::丧尸}},
        {"a bite of anyone else", 卡牌号::啃咬, 1, nullptr, 500, Array{生物词条::动物}},
        {"no move at distance 1", 卡牌号::移动, 1, nullptr, 0},
        {"身若游龙 at distance 4", 卡牌号::身若游龙, 4, nullptr, 500},
        {"身若游龙 elsewhere", 卡牌号::身若游龙, 5, nullptr, 10000},
        {"架枪 by distance", 卡牌号::架枪, 5, nullptr, 400},
        {"架枪 never at distance 1", 卡牌号::架枪, 1, nullptr, 0},
        {"硬碰硬 never without armour", 卡牌号::硬碰硬, 1, nullptr, 0},
        {"硬碰硬 by armour", 卡牌号::硬碰硬, 1, [](敌方逻辑测试& t) { t.我->英雄->战斗数据["护甲"] = 2; }, 300},
        {"擦拭武器 never with 3 points", 卡牌号::擦拭武器, 1,
         [](敌方逻辑测试& t) {
             t.我->英雄->战斗数据["行动力"] = 3;
             t.牌(卡牌号::轻拳);
         },
         0},
        {"擦拭武器 from 4 points", 卡牌号::擦拭武器, 1,
         [](敌方逻辑测试& t) {
             t.我->英雄->战斗数据["行动力"] = 4;
             t.牌(卡牌号::轻拳);
         },
         200},
        {"不计代价 never below 12 life", 卡牌号::不计代价, 1, [](敌方逻辑测试& t) { t.我->英雄->战斗数据["生命"] = 11; }, 0},
        {"思考 with three cards", 卡牌号::思考, 1,
         [](敌方逻辑测试& t) {
             // Two cards here and the tested one make three in hand; the next row deals three
             // first, and the fourth card brings the weight to 0.
             t.牌(卡牌号::防御);
             t.牌(卡牌号::防御);
         },
         100},
        {"思考 never with four", 卡牌号::思考, 1,
         [](敌方逻辑测试& t) {
             for (int i = 0; i < 3; ++i) t.牌(卡牌号::防御);
         },
         0},
        {"逃跑 never", 卡牌号::逃跑, 1, nullptr, 0},
        {"治疗 never (a friend-only card)", 卡牌号::治疗, 1, nullptr, 0},
        {"恩赐解脱 by bleeding", 卡牌号::恩赐解脱, 1,
         [](敌方逻辑测试& t) {
             // Both opponents bleed alike, so it does not matter which target's row the weight is
             // taken from.
             for (NEWZDYX* u : t.对手) u->英雄->新增状态(状态号::流血, 2, Dict{{"层数", 2}});
         },
         1000},
        {"防御阵型 with one more in the row", 卡牌号::防御阵型, 1,
         [](敌方逻辑测试& t) { t.放(t.w, t.造(英雄编号::荒野掠夺者士兵), 敌方, {0, 0}); }, 850},
        {"防御 in front of a friend, the two alone", 卡牌号::防御, 1,
         [](敌方逻辑测试& t) { t.放(t.w, t.造(英雄编号::荒野掠夺者士兵), 敌方, {1, 1}); }, 200},
        {"祈祷 by frenzy and madness", 卡牌号::祈祷, 1,
         [](敌方逻辑测试& t) { t.我->英雄->新增状态(状态号::战斗狂暴, 2, Dict{{"层数", 2}}); }, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        w->移除所有牌();
        w->置距离(c.距离);
        // The unit's values are set back before 准备 runs, so that a row can override them.
        我->英雄->战斗数据["行动力"] = 5;
        我->英雄->战斗数据["护甲"] = 0;
        我->英雄->战斗数据["生命"] = 30;
        if (c.准备) c.准备(*this);
        // Dealt after 准备, and found again by pointer rather than by number, since a row may put
        // other cards in the hand.
        Card* card = 牌(c.卡牌, Dict{{"装备距离", 5}});
        double got = 0;
        for (const auto& r : w->AI候选(我, c.词条))
            if (r.卡牌 == card) got = r.概率;
        // got stays 0 when the card has no row, so an expected 0 means the logic never offers it.
        EXPECT_DOUBLE_EQ(got, c.权重);
        // Undo what a case put on the field or on the unit.
        我->英雄->移除状态(状态号::战斗狂暴);
        for (NEWZDYX* u : 对手) u->英雄->移除状态(状态号::流血);
        // Takes off the extra allies some rows placed, which would otherwise change the weights
        // that depend on the formation.
        for (NEWZDYX* u : w->场上(敌方))
            if (u != 我) u->被击败结算();
        // Clears the outcome and the settling flag, so that nothing set by those removals carries
        // over into the next row.
        w->战斗结果 = Var();
        w->开始结算战斗 = false;
    }
}

TEST_F(敌方逻辑测试, 每张牌每个目标一行_锁定与空枪的牌不出) {
    w->置距离(1);
    牌(卡牌号::轻拳);
    牌(卡牌号::轻拳);
    EXPECT_EQ(行数(卡牌号::轻拳), 4u);  // two copies × two enemies
    w->移除所有牌();
    auto gun = 装备(我->英雄, 物品代码::土制小手枪, 5).as<背包_道具基类>();
    Card* shot = 牌(卡牌号::射击, Dict{{"装备编号", 5}, {"装备距离", 3}});
    EXPECT_EQ(行数(卡牌号::射击), 0u);  // an empty gun fires nothing
    gun->置物品装填弹药(6);
    EXPECT_EQ(行数(卡牌号::射击), 2u);
    EXPECT_DOUBLE_EQ(权重(卡牌号::射击), 2000);
    gun->数据["弹药"] = 1;
    // Makes sure that the field written above is the one the ammunition count is read from.
    ASSERT_EQ(gun->取物品弹药数(), 1);
    EXPECT_EQ(行数(卡牌号::射击), 2u) << "the last round still fires";
    // The lock alone keeps the card back: the gun still has its one round.
    shot->锁定key.insert("装备_5_缺乏弹药");
    EXPECT_EQ(行数(卡牌号::射击), 0u);
}

// With an empty hand the turn is still running after 0.02 s, so it waits before it ends, and it
// ends without a single aim in the log.
TEST_F(敌方逻辑测试, 空手时等一下就结束_不显示瞄准) {
    我->英雄->战斗数据["行动力"] = 5;
    auto t = w->敌方回合运算();
    tree.step(0.02);
    EXPECT_FALSE(t.done());
    跑完(std::move(t));
    EXPECT_EQ(w->日志计数("瞄准"), 0u);
}

TEST_F(敌方逻辑测试, 出到没有行动力为止_每次瞄准零点六秒) {
    w->置距离(1);
    // Far more life than two bites can take, so no opponent falls and cuts the turn short.
    for (NEWZDYX* u : 对手) u->英雄->战斗数据["生命"] = 100000;
    for (int i = 0; i < 5; ++i) 牌(卡牌号::啃咬);  // cost 1
    我->英雄->战斗数据["行动力"] = 3;
    double start = tree.time();
    跑完(w->敌方回合运算());
    // Cost strictly below the points: 3 → 2 → 1, then no card costs less than 1.
    EXPECT_EQ(w->日志计数("瞄准"), 2u);
    EXPECT_EQ(我->英雄->战斗数据.get("行动力", -1).i(), 1);
    // Two aims of 0.6 s and another 0.4 s make at least 1.6 s on the tree's clock; only the lower
    // bound is checked, because time moves in steps.
    EXPECT_GE(tree.time() - start, 2 * 0.6 + 0.4);
}

}  // namespace
}  // namespace battletest
