// The battle window: its inputs and result, the pre-battle screen, fast
// playback, the close with the bear hook, and the player's play entry.
#include "battle_fixture.h"
#include "state/CampData.h"

namespace battletest {
namespace {

TEST_F(战斗夹具, 输入战场数据与敌方物资_结果在结束前为空) {
    auto w = std::make_unique<NNZD>();
    Var ammo = Var(Item->创建物品(物品代码::木棍, 50));
    Dict field{{"回合", 1}, {"距离", 7}, {"开始战斗", false}, {"阵营", 阵营编号::丧尸}, {"敌方物资", Array{ammo}},
               {"额外数据", Dict{{"黑熊战斗", true}}}};
    // 设置输入 takes 敌方物资 out of the field record and makes it the enemy's bag, so the list must be
    // gone from one and present in the other with the same item.
    w->设置输入(Dict{{"战场数据", field}, {"我方英雄", Array{0}}, {"敌方英雄", Array{}}, {"雇佣兵", Array{}}});
    EXPECT_EQ(w->距离(), 7);
    EXPECT_FALSE(w->战场数据.has("敌方物资"));
    ASSERT_EQ(w->敌方背包.size(), 1u);
    EXPECT_TRUE(w->敌方背包[0] == ammo);
    EXPECT_TRUE(w->取结果().is_null());
    EXPECT_TRUE(w->战场数据.get("额外数据").get("黑熊战斗", false).truthy());
}

TEST_F(战斗夹具, 战前画面_阵营与敌人数量的猜测) {
    // 最少 and 最多 bound the guess shown to the player: a lone enemy is always guessed as 1, while
    // five may be shown as anything from 5 - 3 = 2 to 5 + 3 = 8.
    struct Case {
        const char* 名;
        Var 阵营;
        int 敌人;
        std::string 名称;
        int 标志;
        int 最少, 最多;
    };
    const auto& zombies = CampData->阵营数据.at(阵营编号::丧尸);
    const std::vector<Case> cases = {
        {"no faction, one enemy", Var(), 1, "未知", 24, 1, 1},
        {"zombies, five enemies", 阵营编号::丧尸, 5, zombies.名称, zombies.标志, 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // The guess is random, so one opening could fall inside the bounds by luck.
        for (int trial = 0; trial < 20; ++trial) {
            Array enemies;
            for (int i = 0; i < c.敌人; ++i) enemies.push_back(Var(造(英雄编号::普通丧尸)));
            Dict field{{"回合", 1}, {"距离", 4}, {"开始战斗", false}, {"额外数据", Dict{}}};
            // Without a faction the key is left out altogether, not set to null.
            if (!c.阵营.is_null()) field.set("阵营", c.阵营);
            auto made = std::make_unique<NNZD>();
            // The raw pointer is taken before the move, because the hub owns the window
            // afterwards.
            NNZD* w = made.get();
            w->设置输入(Dict{{"战场数据", field}, {"我方英雄", Array{}}, {"敌方英雄", enemies}, {"雇佣兵", Array{}}});
            hub->加入窗口(std::move(made));
            tree.step(0.01);
            EXPECT_EQ(w->阵营名称, c.名称);
            EXPECT_EQ(w->阵营标志, c.标志);
            // stoi stops at the first character that is no digit, so "5?" reads as 5; the question
            // mark is checked on its own.
            int guess = std::stoi(w->敌人数量文本);
            EXPECT_EQ(w->敌人数量文本.back(), '?');
            EXPECT_GE(guess, c.最少);
            EXPECT_LE(guess, c.最多);
            w->queue_free();
            tree.step(0.01);
        }
    }
}

TEST_F(战斗夹具, 存档中的倍速播放让新战斗以半速等待) {
    // The saved flag has to be set before the window opens, which is when the speed is taken from
    // it.
    Global->主数据["战斗倍速播放"] = true;
    NNZD* w = 开窗();
    EXPECT_EQ(w->播放倍速, 0.5);
    w->设置倍速播放(false);
    EXPECT_EQ(w->播放倍速, 1);
    // The default is true, so a key that was removed instead of set to false would fail here too.
    EXPECT_FALSE(Global->主数据.get("战斗倍速播放", true).truthy());
}

TEST_F(战斗夹具, 熊之王只在杀熊超过三只后出现) {
    struct Case {
        int 杀熊;
        // At 4 bears, 400 closes should give about 80 appearances with a standard deviation of 8,
        // so the bounds of 50 and 110 leave almost four deviations on either side.
        bool 熊战;
        int 最少, 最多;  // appearances in 400 closes
    };
    // 5 % per bear: never at 3, about 20 % at 4.
    const std::vector<Case> cases = {{3, true, 0, 0}, {4, true, 50, 110}, {4, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.杀熊) + (c.熊战 ? " bear battle" : " other battle"));
        特殊->代码.clear();
        Lord->全局开关["杀死黑熊"] = c.杀熊;
        Lord->全局开关["杀死熊之王"] = false;
        for (int i = 0; i < 400; ++i) {
            auto w = std::make_unique<NNZD>();
            w->战场数据["额外数据"] = Dict{{"黑熊战斗", c.熊战}};
            // No battle is fought: the result and 结算完成 are filled in by hand so that 结束战斗 goes
            // through. Wins and losses alternate.
            w->战斗结果 = Dict{{"胜负", i % 2 == 0}, {"得分", 0}};
            w->结算完成 = true;
            w->结束战斗();
        }
        int n = static_cast<int>(std::count(特殊->代码.begin(), 特殊->代码.end(), "熊之王_出现事件"));
        EXPECT_GE(n, c.最少);
        EXPECT_LE(n, c.最多);
    }
}

TEST_F(战斗夹具, 结束战斗在有结果之前不关窗) {
    NNZD* w = 开窗();
    // The weak pointer expires when the window is destroyed, so it can be asked after the step
    // without touching a window that may be gone.
    std::weak_ptr<void> alive = w->life();
    w->结束战斗();
    tree.step(0.01);
    EXPECT_FALSE(alive.expired());
}

// A player's hero with a club facing a zombie in the front row and one behind it.
struct 出牌场 {
    NNZD* w;
    NEWZDYX* 英雄;
    NEWZDYX* 前;
    NEWZDYX* 后;
};

TEST_F(战斗夹具, 出牌入口的拒绝与放行) {
    // Each block gets a fresh window at distance 1, with the hero on turn and 3 points to spend.
    auto make = [&]() -> 出牌场 {
        NNZD* w = 开窗(1);
        NEWZDYX* hero = 放(w, 造(英雄编号::卢卡斯), 我方, {1, 0});
        NEWZDYX* front = 放(w, 造(英雄编号::普通丧尸), 敌方, {1, 0});
        NEWZDYX* back = 放(w, 造(英雄编号::普通丧尸), 敌方, {1, 1});
        w->行动英雄 = hero;
        hero->英雄->战斗数据["行动力"] = 3;
        return {w, hero, front, back};
    };
    using R = 战斗::出牌结果;
    {
        SCOPED_TRACE("fists on the front zombie start a play, and a second drop waits for it");
        出牌场 f = make();
        Card* a = 手牌(f.w, 卡牌号::轻拳);
        Card* b = 手牌(f.w, 卡牌号::轻拳);
        EXPECT_EQ(f.w->玩家出牌(战斗::出牌目标::对(f.前), a, 1), R::已出牌);
        EXPECT_EQ(f.w->玩家出牌(战斗::出牌目标::对(f.前), b, 1), R::出牌进行中);
        f.w->结束回合按钮();
        ASSERT_TRUE(步进直到([&] { return !f.w->出牌进行中(); }, 5));
        // 轻拳 costs 2, so 3 points become 1, too few for the second one.
        EXPECT_EQ(f.英雄->英雄->战斗数据.get("行动力", -1).i(), 1);
        // The press during the play did nothing; the hero still holds its turn.
        EXPECT_EQ(f.w->玩家出牌(战斗::出牌目标::对(f.前), b, 1), R::行动力不足);
        f.w->queue_free();
        tree.step(0.01);
    }
    {
        SCOPED_TRACE("refusals");
        出牌场 f = make();
        Card* fist = 手牌(f.w, 卡牌号::轻拳);
        EXPECT_EQ(f.w->玩家出牌(战斗::出牌目标::对(f.后), fist, 1), R::目标不可用);
        EXPECT_EQ(f.w->最近理由, std::vector<std::string>{"必须先攻击前排"});
        EXPECT_EQ(f.w->玩家出牌(战斗::出牌目标::对(f.英雄), fist, 1), R::目标不可用);
        EXPECT_EQ(f.w->最近理由, std::vector<std::string>{"非预期目标"});
        // The lock stays on this card for the rest of the block, so the later answers for it also
        // show which check comes first.
        fist->锁定key.insert("装备_4_缺乏弹药");
        EXPECT_EQ(f.w->玩家出牌(战斗::出牌目标::对(f.前), fist, 1), R::卡牌锁定);
        Card* dear = 手牌(f.w, 卡牌号::轻拳, 我方, Dict{{"费用修正", 2}});
        // The modifier is added to the cost: 2 + 2 = 4 against 3 points.
        EXPECT_EQ(f.w->玩家出牌(战斗::出牌目标::对(f.前), dear, 1), R::行动力不足);
        Card* enemy_card = 手牌(f.w, 卡牌号::轻拳, 敌方);
        EXPECT_EQ(f.w->玩家出牌(战斗::出牌目标::对(f.前), enemy_card, 1), R::无此卡牌);
        // Only the first ten cards of the hand show and can be played.
        for (int i = 0; i < 10; ++i) 手牌(f.w, 卡牌号::思考);
        // Two cards were dealt to this hand before the ten, so the last one lies well past the
        // tenth place.
        Card* eleventh = f.w->卡牌数组.back();
        EXPECT_EQ(f.w->玩家出牌(战斗::出牌目标::直接(), eleventh, 0), R::无此卡牌);
        f.w->行动英雄 = f.前;
        EXPECT_EQ(f.w->玩家出牌(战斗::出牌目标::对(f.前), fist, 1), R::非玩家回合);
        // The card is still locked and an enemy still on turn, yet the answer changes: the end of
        // the battle is checked before the turn, and the turn before the lock.
        f.w->战斗结果 = Dict{{"胜负", true}};
        EXPECT_EQ(f.w->玩家出牌(战斗::出牌目标::对(f.前), fist, 1), R::战斗已结束);
        EXPECT_EQ(f.w->出牌次数, 0);
    }
}

TEST_F(战斗夹具, 费用等于行动力的牌可以打出_行动力不会低于零) {
    NNZD* w = 开窗(1);
    NEWZDYX* hero = 放(w, 造(英雄编号::卢卡斯), 我方, {0, 0});
    NEWZDYX* z = 放(w, 造(英雄编号::普通丧尸), 敌方, {0, 0});
    w->行动英雄 = hero;
    // Exactly the cost of one 轻拳, the boundary at which a play is still allowed.
    hero->英雄->战斗数据["行动力"] = 2;
    Card* fist = 手牌(w, 卡牌号::轻拳);
    ASSERT_EQ(w->玩家出牌(战斗::出牌目标::对(z), fist, 1), 战斗::出牌结果::已出牌);
    ASSERT_TRUE(步进直到([&] { return !w->出牌进行中(); }, 5));
    EXPECT_EQ(hero->英雄->战斗数据.get("行动力", -1).i(), 0);
    // A card made free for a charged strike never raises the points.
    Card* free = 手牌(w, 卡牌号::轻拳, 我方, Dict{{"费用修正", -99}});
    // 2 - 99 gives a cost of -97; spending that unclamped would lift the points from 0 to 97.
    ASSERT_EQ(w->玩家出牌(战斗::出牌目标::对(z), free, 1), 战斗::出牌结果::已出牌);
    ASSERT_TRUE(步进直到([&] { return !w->出牌进行中(); }, 5));
    EXPECT_EQ(hero->英雄->战斗数据.get("行动力", -1).i(), 0);
}

}  // namespace
}  // namespace battletest
