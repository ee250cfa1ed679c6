// Statuses: stacking and time caps, removal and shortening, round and day ticks
// with the hirelings' farewells, and battle exit.
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "heroes/HeroIds.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// The tests add statuses to an empty hero, run a removal, a tick or a battle, and inspect the 状态
// list. entry reads that list by position, so the order in which statuses are added matters.
// Farewell lines are read from the bound world's 英雄提示.
class Status : public ::testing::Test {
protected:
    void SetUp() override { w = &fx::Bind(); }
    static Var entry(const 英雄指针& h, size_t i) { return h->数据.get("状态").arr()[i]; }
    fx::World* w = nullptr;
};

TEST_F(Status, MealStacksUpToItsCapsAndRestIsCappedAtOnce) {
    auto h = fx::空英雄();
    struct Step {
        int time, layers, want_time, want_layers;
    };
    // Adding the same status again extends the one entry. Time stops at 3 and layers at 10: the
    // last step would give 4 and 11.
    for (const auto& s : std::vector<Step>{{1, 2, 1, 2}, {1, 3, 2, 5}, {1, 3, 3, 8}, {1, 3, 3, 10}}) {
        SCOPED_TRACE(s.want_layers);
        h->新增状态(状态号::饱餐, s.time, {{"层数", s.layers}});
        ASSERT_EQ(h->数据.get("状态").arr().size(), 1u);
        EXPECT_EQ(entry(h, 0).get("时间").i(), s.want_time);
        EXPECT_EQ(entry(h, 0).get("层数").i(), s.want_layers);
    }
    auto rested = fx::空英雄();
    rested->新增状态(状态号::醉拳, 2);
    rested->新增状态(状态号::休息, 5);
    // The cap also holds for a first application, 5 becoming 3. Index 1 is the rest entry, because
    // 醉拳 was added before it.
    EXPECT_EQ(entry(rested, 1).get("时间").i(), 3);
}

TEST_F(Status, PermanentStacksAndRemoval) {
    auto h = fx::空英雄();
    // Repeating a time of −1 must leave it at −1 and not add up to −120, while the layers still
    // grow and stop at 100.
    for (int shot = 0; shot < 120; ++shot) h->新增状态(状态号::火力压制, -1);
    EXPECT_EQ(entry(h, 0).get("时间").i(), -1);
    EXPECT_EQ(entry(h, 0).get("层数").i(), 100);

    h->新增状态(fx::枪阵, 5, {{"层数", 2}});
    h->移除状态(fx::枪阵, 1);
    EXPECT_EQ(h->取状态层数_直接(fx::枪阵), 1);
    // Taking the last layer removes the entry itself, and leaving out the count removes every
    // layer at once.
    h->移除状态(fx::枪阵, 1);
    EXPECT_FALSE(h->是否有状态(fx::枪阵));
    h->新增状态(fx::枪阵, 5, {{"层数", 4}});
    h->移除状态(fx::枪阵);
    EXPECT_FALSE(h->是否有状态(fx::枪阵));
    EXPECT_EQ(h->取状态层数(fx::枪阵), 0);
    EXPECT_EQ(h->取状态层数_直接(状态号::醉拳), 0);
}

TEST_F(Status, ShorteningRemovesBelowOne) {
    auto h = fx::空英雄();
    h->新增状态(状态号::流血, 30);
    h->减少状态时间(状态号::流血, 60);
    EXPECT_FALSE(h->是否有状态(状态号::流血));
    h->新增状态(状态号::流血, 100);
    // 100 − 60 leaves 40, whereas 30 − 60 above fell below 1 and removed the entry.
    h->减少状态时间(状态号::流血, 60);
    EXPECT_EQ(h->取状态时间(状态号::流血), 40);
    h->新增状态(状态号::醉拳, -1);
    h->减少状态时间(状态号::醉拳, 1);
    EXPECT_FALSE(h->是否有状态(状态号::醉拳)) << "a permanent entry always falls below 1";
}

TEST_F(Status, RoundTickCountsOnlyBattleStatusesAndVisitsEachOnce) {
    auto h = fx::空英雄();
    h->新增状态(状态号::流血, 1);
    h->新增状态(状态号::缴械, 1);
    h->新增状态(状态号::休息, 1);
    // The two battle statuses sit side by side and end together, so removing the first must not
    // make the pass skip the second. Rest is not a battle status and waits for the call without
    // true.
    h->更新状态(true);
    ASSERT_EQ(h->数据.get("状态").arr().size(), 1u);
    EXPECT_EQ(entry(h, 0).get("编号").i(), 状态号::休息);
    h->更新状态();
    EXPECT_TRUE(h->数据.get("状态").arr().empty());
}

TEST_F(Status, DayTickKeepsPermanentsAndSaysFarewell) {
    auto h = fx::空英雄();
    h->新增状态(状态号::醉拳, -1);
    h->新增状态(状态号::雇佣_西奥多, 1);
    h->新增状态(状态号::雇佣_卡洛斯, 2);
    h->新更新状态();
    EXPECT_TRUE(h->是否有状态(状态号::醉拳));
    EXPECT_FALSE(h->是否有状态(状态号::雇佣_西奥多));
    EXPECT_EQ(h->取状态时间(状态号::雇佣_卡洛斯), 1);
    // Theodore's leaving alone brings two lines, the second a bark. Carlos adds his on the next
    // day, and a third day adds nothing, so a farewell is not repeated.
    ASSERT_EQ(w->英雄提示.size(), 2u);
    EXPECT_EQ(w->英雄提示[0].second, "西奥多");
    EXPECT_EQ(w->英雄提示[1].first, "汪！");
    h->新更新状态();
    ASSERT_EQ(w->英雄提示.size(), 3u);
    EXPECT_EQ(w->英雄提示[2].first, "哎呀，俺该走了。你知道在哪能找到俺，老板。");
    h->新更新状态();
    EXPECT_EQ(w->英雄提示.size(), 3u);
}

TEST_F(Status, CountsByKind) {
    auto h = fx::空英雄();
    h->新增状态(状态号::醉拳, 3);
    h->新增状态(状态号::流血, 3);
    h->新增状态(状态号::束缚, 3);
    h->新增状态(状态号::雇佣_卡洛斯, 3);
    Dict n = h->取状态数量();
    // The default of −1 makes a missing kind fail. The hire counts among the four statuses, which
    // split 1, 1 and 2.
    EXPECT_EQ(n.get("正面", -1).i(), 1);
    EXPECT_EQ(n.get("普通", -1).i(), 1);
    EXPECT_EQ(n.get("负面", -1).i(), 2);
}

TEST_F(Status, BattleEntryAndExit) {
    struct Case {
        const char* name;
        double before, battle;
        double lo, hi;  // exit hit points range
    };
    // Leaving never gives back more than the hero entered with, so 80 returns to 50. A defeat
    // leaves a whole number from 1 to 29, which is not a fixed value and is therefore tried 20
    // times.
    std::vector<Case> cases = {
        {"defeated", 50, 0, 1, 29.99},
        {"healed above entry", 50, 80, 50, 50},
        {"untouched", 50, 50, 50, 50},
        // A hero who entered with 0 after a bad day still leaves with 1.
        {"entered at zero", 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 20; ++round) {
            auto h = fx::空英雄();
            h->数据["生命"] = c.before;
            h->数据["体力"] = 5;
            h->进入战斗计算();
            EXPECT_EQ(h->战斗数据.get("护甲").i(), 0);
            EXPECT_EQ(h->战斗数据.get("已行动").b(true), false);
            EXPECT_TRUE(h->战斗数据.get("状态").is_array());
            // Battle hit points are set after entering, because entering sets up 战斗数据, and before
            // leaving, which carries the result back to the record.
            h->战斗数据["生命"] = c.battle;
            h->离开战斗计算();
            double hp = h->数据.get("生命").f();
            EXPECT_GE(hp, c.lo);
            EXPECT_LE(hp, c.hi);
            EXPECT_EQ(hp, std::trunc(hp));
        }
    }
    auto h = fx::空英雄();
    h->新增状态(状态号::流血, 5);
    h->新增状态(状态号::饱餐, 2);
    int sword = w->定义("剑", {});
    auto item = w->造(sword, {{"充能", 40}});
    h->装备列表()[4] = Var(item);
    h->进入战斗计算();
    // Leaving clears the battle status but keeps the meal, and it resets the weapon's 充能 from 40
    // to 0.
    h->离开战斗计算();
    EXPECT_FALSE(h->是否有状态(状态号::流血));
    EXPECT_TRUE(h->是否有状态(状态号::饱餐));
    EXPECT_EQ(item->数据.get("充能").i(), 0);
    EXPECT_FALSE(item->数据.has("奋战"));
}

TEST_F(Status, StoneCollectorFillsEmptyToolSlots) {
    int filled = 0, trials = 400;
    int tool = w->定义("钳子", {});
    for (int t = 0; t < trials; ++t) {
        // A fresh hero is needed in each trial, since entering battle may fill the slots being
        // counted.
        auto h = fx::空英雄();
        fx::学(h, 技能号::碎石收藏家, 2);
        h->装备列表()[7] = Var(w->造(tool));
        h->进入战斗计算();
        Array eq = h->装备列表();
        EXPECT_EQ(eq[7].as<背包_道具基类>()->数据.get("编号").i(), tool);
        // Slot 7 is occupied and must keep its tool; slots 6 and 8 add 0, 1 or 2 to the count.
        filled += eq[6].is_obj() + eq[8].is_obj();
    }
    double share = static_cast<double>(filled) / (2.0 * trials);
    // Level 2 should fill 40 % of 800 empty slots. If the slots are drawn independently, the
    // standard deviation is about 0.017, so 0.06 allows roughly three and a half of them.
    EXPECT_NEAR(share, 0.4, 0.06);
}

}  // namespace
