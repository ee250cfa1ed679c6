// The end test, equipment wear and the settlement: experience, score, reason
// rows, loot, and the party written back at its own indices.
#include "battle_fixture.h"
#include "items/AttributeCodes.h"

namespace battletest {
namespace {

// Sets up small battles with a chosen number of units and fallen enemies, lets them end, and
// compares the experience, score, reason rows, loot and item wear with fixed numbers. 布阵 opens a
// window and places both sides; the fall of a side's last unit starts the settlement, and
// otherwise a test calls 结束战斗结算 itself. Anything that influences the result therefore has to be
// written before that moment, and 等结算 then steps until the total is logged. Reason rows are
// reduced to their two texts so that they can be compared and printed.
struct 行 {
    std::string 文本, 内容;
};

// Each call of 布阵 opens a new window but only appends to 我们 and 他们, so a test that lays out
// several battles clears both lists first, or index 0 would still point into the old window.
class 结算测试 : public 战斗夹具 {
protected:
    NNZD* w = nullptr;
    std::vector<NEWZDYX*> 我们, 他们;
    // p party units on the field, n enemies of the given level, of which `倒下` fall.
    void 布阵(int p, int n, int 等级, int 倒下 = -1) {
        w = 开窗(4);
        for (int i = 0; i < p; ++i) {
            auto h = 造(英雄编号::卢卡斯, Dict{{"幸运", 0}});
            // The hero goes into the window's party list as well as onto the field; a unit placed
            // on the field alone would be missing from that list.
            w->我方英雄.push_back(Var(h));
            我们.push_back(放(w, h, 我方, {i % 3, i / 3}));
        }
        for (int i = 0; i < n; ++i) {
            auto h = 造(英雄编号::普通丧尸, Dict{{"等级", 等级}});
            w->敌方英雄.push_back(Var(h));
            他们.push_back(放(w, h, 敌方, {i % 3, i / 3}));
        }
        // A negative count fells every enemy and so ends the battle at once. Passing 0 leaves them
        // standing, which gives a test time to change the battle data first.
        for (int i = 0; i < (倒下 < 0 ? n : 倒下); ++i) 他们[static_cast<size_t>(i)]->被击败结算();
    }
    void 等结算() { ASSERT_TRUE(步进直到([&] { return w->结算完成 && w->日志计数("总经验") > 0; }, 5)); }
    std::vector<行> 理由() const {
        std::vector<行> out;
        for (const Var& r : w->结算理由) out.push_back({r.get("文本", "").s(), r.get("内容", "").s()});
        return out;
    }
};

bool operator==(const 行& a, const 行& b) { return a.文本 == b.文本 && a.内容 == b.内容; }
std::ostream& operator<<(std::ostream& o, const 行& r) { return o << r.文本 << " " << r.内容; }

TEST_F(结算测试, 一人一回合击败三个二级敌人) {
    布阵(1, 3, 2);
    等结算();
    EXPECT_TRUE(w->战斗结果.get("胜负", false).truthy());
    // The percentages multiply: 300 × 1.06 × 1.5 × 1.2 = 572.4, cut to 572.
    EXPECT_EQ(w->总经验, 572);
    EXPECT_EQ(w->返回内容.get("得分", 0).i(), 94);
    EXPECT_EQ(w->战斗结果.get("得分", 0).i(), 94);
    EXPECT_EQ(理由(), (std::vector<行>{{"击败3名敌人", "300"},
                                        {"以少胜多", "6%"},
                                        {"碾压(在1回合内结束战斗)", "50%"},
                                        {"在5回合内结束战斗(1)", "20%"}}));
    for (size_t i = 0; i < w->结算理由.size(); ++i) EXPECT_EQ(w->结算理由[i].get("编号", 0).i(), static_cast<int64_t>(i + 1));
    EXPECT_EQ(w->日志计数("结算行"), 4u);
}

TEST_F(结算测试, 回合数决定得分) {
    struct Case {
        int 回合;
        int 得分;
        int 经验;
    };
    // Against one enemy: after round max(5, 3 n) the score falls by 7.5 a round, cut toward zero.
    for (const Case& c : std::vector<Case>{{10, -2, 50}, {5, 50, 50}, {4, 52, 52}}) {
        SCOPED_TRACE(c.回合);
        我们.clear();
        他们.clear();
        布阵(1, 1, 1, 0);
        // The round is set while the enemy still stands, because its fall starts the settlement
        // that reads it. Round 4 earns 5% on 50, so 52.5 becomes 52; round 5 earns nothing extra.
        w->战场数据["回合"] = c.回合;
        他们[0]->被击败结算();
        等结算();
        EXPECT_EQ(w->返回内容.get("得分", 0).i(), c.得分);
        EXPECT_EQ(w->总经验, c.经验);
        // The old window is freed and the tree stepped before the next case opens its own.
        w->queue_free();
        tree.step(0.01);
    }
}

TEST_F(结算测试, 没有敌人的战斗得九十分) {
    布阵(1, 0, 1);
    // With no enemy to fall nothing triggers the end test, so it is called directly.
    w->结束战斗结算();
    等结算();
    EXPECT_TRUE(w->战斗结果.get("胜负", false).truthy());
    EXPECT_EQ(w->总经验, 0);
    EXPECT_EQ(w->返回内容.get("得分", 0).i(), 90);
    EXPECT_TRUE(w->战利品.empty());
}

TEST_F(结算测试, 逃跑_战败与简单难度) {
    struct Case {
        const char* 名;
        bool 我方逃;
        bool 简单;
        std::vector<行> 理由;
        int 经验;
    };
    const std::vector<Case> cases = {
        {"the player's side flees", true, false, {{"击败1名敌人", "50"}, {"战败", "-50%"}}, 25},
        {"a defeat on the easy level", false, true, {{"击败1名敌人", "50"}, {"战败", "-50%"}, {"简单难度", "50%"}}, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        我们.clear();
        他们.clear();
        Global->主数据["难度"] = c.简单 ? 0 : 1;
        // One of the two enemies stays up, so the battle does not end as a win during the layout.
        布阵(1, 2, 1, 1);
        // The keys begin with the side as a boolean: False is the player's side and True the
        // enemy's.
        if (c.我方逃) w->战场数据["False_逃跑"] = true;
        else 我们[0]->被击败结算();
        w->结束战斗结算();
        等结算();
        EXPECT_FALSE(w->战斗结果.get("胜负", true).truthy());
        EXPECT_EQ(w->战斗结果.get("我方逃跑", false).truthy(), c.我方逃);
        EXPECT_EQ(w->返回内容.get("得分", -1).i(), 0);
        EXPECT_EQ(理由(), c.理由);
        // A defeat halves the 50 to 25, and the easy level then adds half of that: 37.5, cut to
        // 37.
        EXPECT_EQ(w->总经验, c.经验);
        EXPECT_FALSE(w->结算理由[1].get("类型", true).truthy());
        w->queue_free();
        tree.step(0.01);
    }
}

TEST_F(结算测试, 敌方逃跑算胜_只有倒下的敌人给经验) {
    布阵(1, 3, 1, 1);
    w->战场数据["True_逃跑"] = true;
    w->结束战斗结算();
    等结算();
    EXPECT_TRUE(w->战斗结果.get("胜负", false).truthy());
    EXPECT_TRUE(w->战斗结果.get("敌方逃跑", false).truthy());
    // Only the fallen enemy pays, 50 in all; the two that fled add nothing.
    EXPECT_EQ(理由().front(), (行{"击败1名敌人", "50"}));
}

TEST_F(结算测试, 同一效果清空双方算胜) {
    布阵(1, 1, 1, 0);
    w->战场数据["True_逃跑"] = true;
    w->战场数据["False_逃跑"] = true;
    w->结束战斗结算();
    EXPECT_TRUE(w->战斗结果.get("胜负", false).truthy());
    w->结束战斗结算();  // a second end test changes nothing
    等结算();
    EXPECT_EQ(w->结算次数, 1);
}

TEST_F(结算测试, 经验写回队伍_战斗状态清空_没上场的不得经验) {
    布阵(1, 1, 1, 0);
    auto benched = 造(英雄编号::卢卡斯);
    // The benched hero is in the party's pointer list but has no unit on the field, and that alone
    // must keep its experience unchanged.
    w->英雄指针[0].push_back(Var(benched));
    英雄_数据基类& h = *我们[0]->英雄;
    int64_t before = h.数据.get("经验", 0).i(), bench_before = benched->数据.get("经验", 0).i();
    double rate = h.取数据().get("经验值获取", 1).f();
    他们[0]->被击败结算();
    等结算();
    EXPECT_EQ(w->总经验, 90);
    // The shared total of 50 × 1.5 × 1.2 = 90 is scaled by the hero's own rate and cut to a whole
    // number.
    EXPECT_EQ(h.数据.get("经验", -1).i() - before, static_cast<int64_t>(std::trunc(90 * rate)));
    EXPECT_TRUE(h.战斗数据.dict().empty());
    EXPECT_EQ(benched->数据.get("经验", -1).i(), bench_before);
}

TEST_F(结算测试, 胜利时敌方背包入战利品_战斗计数归零) {
    布阵(1, 1, 1, 0);
    // Both kinds of drops are switched off, so the enemy's bag is the only source of loot and the
    // count of 1 is exact.
    w->战场数据["掉落道具"] = false;
    w->战场数据["掉落装备"] = false;
    auto item = Item->创建物品(物品代码::木棍, 50, Dict{{"无随机能力", true}});
    item->数据["奋战"] = 5;
    item->数据["赐福"] = 2;
    w->敌方背包.push_back(Var(item));
    他们[0]->被击败结算();
    等结算();
    ASSERT_EQ(w->战利品.size(), 1u);
    EXPECT_EQ(item->数据.get("奋战", -1).i(), 0);
    EXPECT_EQ(item->数据.get("赐福", -1).i(), 0);
}

TEST_F(结算测试, 装备磨损的规则) {
    struct Case {
        const char* 名;
        int 物品;
        Dict 技能;
        Array 能力;
        int 损失;
        int 期望变化;
    };
    const std::vector<Case> cases = {
        {"a plain wear", 物品代码::木棍, {}, {}, -1, -1},
        {"the card's own loss", 物品代码::木棍, {}, {}, -6, -6},
        {"耐用 10 cancels it", 物品代码::木棍, {}, Array{Dict{{"编号", 能力代码::耐用}, {"等级", 10}}}, -1, 0},
        {"中看不中用 adds its level", 物品代码::木棍, {}, Array{Dict{{"编号", 能力代码::中看不中用}, {"等级", 2}}}, -1, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        我们.clear();
        他们.clear();
        布阵(1, 1, 1, 0);
        NEWZDYX* u = 我们[0];
        for (const auto& [k, v] : c.技能) u->英雄->数据["技能"][k] = v;
        Var item = 装备(u->英雄, c.物品, 4);
        auto obj = item.as<背包_道具基类>();
        // Replaces the item's abilities after it is equipped, so that only the ability under test
        // affects the wear.
        obj->数据["能力"] = c.能力;
        double before = obj->取物品耐久度().get("耐久度", 0).f();
        w->装备处理(u, 4, c.损失);
        EXPECT_EQ(obj->数据.get("耐久度", 0).f() - before, c.期望变化);
        w->queue_free();
        tree.step(0.01);
    }
    // 经久耐用 2 sets the loss to 0 two times in five; 中看不中用 still counts then.
    我们.clear();
    他们.clear();
    布阵(1, 1, 1, 0);
    NEWZDYX* u = 我们[0];
    u->英雄->数据["技能"][技能号::经久耐用] = 2;
    auto shield = 装备(u->英雄, 物品代码::木盾, 5).as<背包_道具基类>();
    shield->数据["能力"] = Array{Dict{{"编号", 能力代码::中看不中用}, {"等级", 2}}};
    std::map<int, int> seen;
    for (int i = 0; i < 20; ++i) {
        double before = shield->取物品耐久度().get("耐久度", 0).f();
        w->装备处理(u, 5);
        ++seen[static_cast<int>(shield->数据.get("耐久度", 0).f() - before)];
    }
    EXPECT_GT(seen[-2], 0);
    // These are the only two outcomes: 0 - 2 = -2 when the loss is cancelled and -1 - 2 = -3 when
    // it is not. At two in five, 20 tries without a single -2 have a chance of about 0.00004.
    EXPECT_EQ(seen[-2] + seen[-3], 20);
}

TEST_F(结算测试, 容易炸膛伤到自己_倒下的当场离场) {
    布阵(1, 1, 1, 0);
    NEWZDYX* u = 我们[0];
    Var gun = 装备(u->英雄, 物品代码::土制小手枪, 5);
    auto obj = gun.as<背包_道具基类>();
    obj->数据["能力"] = Array{Dict{{"编号", 能力代码::容易炸膛}, {"等级", 50}}};
    // With only 3 life left the burst is enough to bring the shooter down, which empties the
    // party's side and ends the battle within the same call.
    u->英雄->战斗数据["生命"] = 3;
    double before = obj->取物品耐久度().get("耐久度", 0).f();
    w->装备处理(u, 5);
    EXPECT_EQ(obj->数据.get("耐久度", 0).f() - before, -21);
    EXPECT_FALSE(u->能否释放);
    EXPECT_TRUE(w->场上单位[0].empty());
    EXPECT_TRUE(w->已结束());
    auto toasts = 提示文本(w);
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "【土制小手枪】开枪时炸膛了！"), toasts.end());
}

}  // namespace
}  // namespace battletest
