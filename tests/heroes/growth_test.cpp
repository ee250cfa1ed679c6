// Experience curves, levelling with the rolls owed, knowledge levels, passion,
// experience rates and own skill raises.
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "heroes/HeroIds.h"
#include "heroes/ExperienceCurves.h"
#include "skills/BattleSkillTables.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// Binds a world before the test body, since levelling reads the level cap from Lord and skill
// raises read the skill tables. The tests write experience straight into a hero's record, call the
// growth method and read back the level and the remainder.
class Growth : public ::testing::Test {
protected:
    void SetUp() override { w = &fx::Bind(); }
    fx::World* w = nullptr;
};

// A plain TEST, because the curves are computed without a bound world. Knowledge costs fit
// (previous + 500) × 1.1: 500, then 1100, then 1760.
TEST(ExperienceCurves, FirstValuesAndLengths) {
    Dict c = 计算英雄经验要求();
    Array lv = c.get("等级", nullptr).arr(), kn = c.get("技能", nullptr).arr();
    ASSERT_EQ(lv.size(), 501u);
    ASSERT_EQ(kn.size(), 21u);
    EXPECT_EQ(lv[0].i(), 300);
    EXPECT_EQ(lv[1].i(), 552);
    EXPECT_EQ(lv[2].i(), 806);  // whole((552 + 250) × 1.005)
    EXPECT_EQ(kn[0].i(), 500);
    EXPECT_EQ(kn[1].i(), 1100);
    EXPECT_EQ(kn[2].i(), 1760);
    EXPECT_EQ(计算英雄经验要求(), c) << "rebuilding gives the same lists";
}

TEST_F(Growth, LevelsAndRollsOwed) {
    Array lv = 计算英雄经验要求().get("等级", nullptr).arr();
    auto need = [&](int from, int to) {
        double sum = 0;
        // Entry l − 1 holds the cost of leaving level l, so need(9, 10) is the single entry 8.
        for (int l = from; l < to; ++l) sum += lv[static_cast<size_t>(l - 1)].f();
        return sum;
    };
    struct Case {
        int level;
        double exp;
        int want_level, want_rolls;
        double want_left;
    };
    // Exactly 300 is enough for level 2. Reaching level 10 owes two rolls where the other levels
    // here owe one, so going from 8 to 11 owes 1 + 2 + 1 = 4, and the 5 spare points remain.
    std::vector<Case> cases = {{1, 299, 1, 0, 299}, {1, 300, 2, 1, 0}, {9, need(9, 10), 10, 2, 0},
                               {8, need(8, 11) + 5, 11, 4, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto h = fx::空英雄();
        h->数据["等级"] = c.level;
        h->数据["经验"] = c.exp;
        h->升级判断();
        EXPECT_EQ(h->数据.get("等级").i(), c.want_level);
        EXPECT_EQ(h->数据.get("待升级等级").i(), c.want_rolls);
        EXPECT_DOUBLE_EQ(h->数据.get("经验").f(), c.want_left);
    }
}

TEST_F(Growth, LevelCapHoldsExperienceUntilRaised) {
    Lord->全局开关.set("等级上限", 2);
    auto h = fx::空英雄();
    // At cap 2 only 300 of the 1658 points are spent. The other 1358 must be kept, because they
    // pay for levels 3 and 4 once the cap is raised.
    h->数据["经验"] = 300 + 552 + 806;
    h->升级判断();
    EXPECT_EQ(h->数据.get("等级").i(), 2);
    Lord->全局开关.set("等级上限", 100);
    h->升级判断();
    EXPECT_EQ(h->数据.get("等级").i(), 4);
}

TEST_F(Growth, KnowledgeLevelsOnlyAboveTheThreshold) {
    struct Case {
        int level;
        double exp;
        int want;
        double left;
    };
    // Unlike hero levels, knowledge needs more than the listed cost: 500 does nothing, while 501
    // gives level 1 with 1 left. At level 20, the last, experience is left untouched.
    for (const auto& c : std::vector<Case>{{0, 500, 0, 500}, {0, 501, 1, 1}, {20, 99999, 20, 99999}}) {
        SCOPED_TRACE(c.exp);
        auto h = fx::空英雄();
        h->数据["社交"] = c.level;
        h->数据["社交经验"] = c.exp;
        h->升级判断();
        EXPECT_EQ(h->数据.get("社交").i(), c.want);
        EXPECT_DOUBLE_EQ(h->数据.get("社交经验").f(), c.left);
    }
}

TEST_F(Growth, PassionAndRates) {
    struct Case {
        int passion;
        bool use_passion;
        double want;
    };
    // One point of passion is worth 10 %, in either direction, and passing false ignores it.
    for (const auto& c : std::vector<Case>{{-2, true, 80}, {2, true, 120}, {2, false, 100}}) {
        SCOPED_TRACE(c.passion);
        auto h = fx::空英雄();
        h->数据["贸易热诚"] = c.passion;
        h->获得技能经验("贸易", 100, c.use_passion);
        EXPECT_DOUBLE_EQ(h->数据.get("贸易经验").f(), c.want);
    }
    // Experience rate from mood and intelligence: 1 + (心情 − 50) × 0.01 + 0.01 × 智慧.
    struct Rate {
        double mood, intellect;
        int want;
    };
    // The result is cut to a whole number, not rounded: mood 49.9 gives 100 × 0.999 = 99.9, hence
    // 99.
    for (const auto& r : std::vector<Rate>{{75, 0, 125}, {50, 0, 100}, {49.9, 0, 99}}) {
        SCOPED_TRACE(r.mood);
        auto h = fx::空英雄();
        h->数据["心情"] = r.mood;
        h->数据["智慧"] = r.intellect;
        EXPECT_EQ(h->获得经验(100), r.want);
    }
}

TEST_F(Growth, SkillRaiseStopsAtTheLastLevel) {
    auto h = fx::空英雄();
    const int last = ClassBattleSkill->最大等级(技能号::乐天派);
    // Two calls more than the skill has levels, so the surplus raises must leave it at its last
    // level.
    for (int i = 0; i < last + 2; ++i) h->技能升级(技能号::乐天派);
    EXPECT_EQ(h->数据.get("技能").get(技能号::乐天派, 0).i(), last);
    h->属性提升("力量", 4);
    EXPECT_EQ(h->数据.get("力量").i(), 4);
}

}  // namespace
