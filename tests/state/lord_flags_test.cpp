// The flags record: a fresh record, loading a save over it, and the small clock
// rules that only touch flags.
#include <gtest/gtest.h>

#include "lord_fixture.h"
#include "engine/Json.h"
#include "state/Lord.h"

namespace {

class LordFlags : public LordTest {};
namespace 规则 = 全局开关规则;

TEST_F(LordFlags, FreshRecordHoldsEveryDefault) {
    const auto& f = Lord->全局开关;
    EXPECT_EQ(f.size(), 155u);
    struct Case {
        const char* key;
        eng::Var value;
    };
    std::vector<Case> cases = {
        {"新手教程", false}, {"沙漠驿站_新手佣兵初始剧情", true}, {"自动存档", 1}, {"等级上限", 100},
        {"随机城市事件倒计时", 30}, {"盐湖城_上次节日时间", 20}, {"旧金山_繁荣度", 40}, {"盐湖城_繁荣度", 10},
        {"拉斯维加斯_繁荣度", 25}, {"塔比好感度", 30}, {"查克好感度", 100}, {"商会初次优惠券领取", true},
        {"拉斯维加斯_装备轮盘赌种子", 12345}, {"拉斯维加斯_鲜血竞技比赛", 12345}, {"黑鸟镇_尸潮剧情_加固", 20},
        {"旧金山商会任务", nullptr}, {"内拉_任务", nullptr}, {"黑鸟镇_箱子", eng::Array()}, {"成就", eng::Array()},
        {"升级技能数", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(f.has(c.key));
        EXPECT_EQ(f.get(c.key, "absent"), c.value);
        EXPECT_EQ(f.get(c.key, "absent").type(), c.value.type());
    }
    for (const char* name : {"旧金山", "盐湖城", "拉斯维加斯", "黑鸟镇", "沙漠驿站"}) {
        EXPECT_TRUE(f.has(规则::繁荣度键(name))) << name;
    }
}

TEST_F(LordFlags, ScratchNumberIsDrawnWithinItsRangeAndListsAreNotShared) {
    for (uint64_t seed = 1; seed < 200; ++seed) {
        eng::RandomGen g(seed);
        auto n = 规则::新建(g).get("索菲亚_本期刮刮卡数字", -1).i();
        ASSERT_GE(n, 15);
        ASSERT_LE(n, 83);
    }
    Lord->全局开关["成就"].arr().push_back(3);
    Lord.reset();
    EXPECT_TRUE(Lord->全局开关["成就"].arr().empty());
}

TEST_F(LordFlags, LoadingASaveKeepsDefaultsAndMakesAchievementsWhole) {
    auto& f = Lord->全局开关;
    auto save = eng::parse_json(R"({"成就": [3.0, 19.0, 3.0], "旧金山_繁荣度": 55.0, "未来的开关": true})").value;
    规则::读入存档(f, save.dict());
    auto got = f.get("成就", eng::Var()).arr();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0].is_int());
    EXPECT_EQ(got[1].i(), 19);
    EXPECT_EQ(f.get("旧金山_繁荣度", 0).f(), 55.0);
    EXPECT_TRUE(f.get("未来的开关", false).b());
    EXPECT_EQ(f.get("盐湖城_繁荣度", 0).i(), 10);  // not in the save: default stays
}

TEST_F(LordFlags, AutosaveSlotsRotate) {
    auto& f = Lord->全局开关;
    std::vector<int> slots;
    for (int i = 0; i < 4; ++i) slots.push_back(规则::取自动存档位(f));
    EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 1}));
    f["自动存档"] = 2.0;  // read back from a save
    EXPECT_EQ(规则::取自动存档位(f), 2);
}

TEST_F(LordFlags, MutationModesOverDays) {
    struct Case {
        int mode;
        int64_t start;
        int days;
        int64_t levels;
        int64_t expect;
    };
    std::vector<Case> cases = {
        {0, 0, 10, 0, 0},     {1, 298, 5, 0, 300},  {2, 0, 4, 0, 8},      {3, 0, 1, 151, 75},
        {3, 0, 1, 900, 300},  {4, 300, 40, 0, 300}, {5, 200, 3, 0, 203},  {5, 899, 5, 0, 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto f = 规则::新建(eng::Random::game());
        f["变异类型"] = c.mode;
        f["变异度"] = c.start;
        for (int d = 1; d <= c.days; ++d) 规则::每日(f, d, c.levels, eng::Random::game());
        EXPECT_EQ(f.get("变异度", -1).i(), c.expect);
    }
    auto f = 规则::新建(eng::Random::game());
    f["变异类型"] = 5.0;
    规则::每分钟(f);
    EXPECT_EQ(f.get("等级上限", 0).i(), 500);
    f["变异类型"] = 4;
    f["等级上限"] = 100;
    规则::每分钟(f);
    EXPECT_EQ(f.get("等级上限", 0).i(), 100);
}

TEST_F(LordFlags, DailyHourlyAndMonthlyCounters) {
    auto& f = Lord->全局开关;
    f["拉斯维加斯_自动售货机冷却"] = 5;
    f["盐湖城_节日随机"] = true;
    for (int d = 1; d <= 7; ++d) 规则::每日(f, d, 0, eng::Random::game());
    EXPECT_EQ(f.get("拉斯维加斯_自动售货机冷却", -1).i(), 0);
    EXPECT_FALSE(f.get("盐湖城_节日随机", true).b());
    EXPECT_EQ(f.get("盐湖城_上次节日时间", 0).i(), 27);
    EXPECT_EQ(f.get("随机城市事件倒计时", 0).i(), 37);

    规则::每小时(f);
    EXPECT_EQ(f.get("拉斯维加斯_凯撒宫住宿时间", -1).i(), 0);
    f["拉斯维加斯_凯撒宫住宿时间"] = 24.0;
    规则::每小时(f);
    EXPECT_EQ(f.get("拉斯维加斯_凯撒宫住宿时间", -1).i(), 23);

    for (auto [saved, after] : std::vector<std::pair<int64_t, int64_t>>{{1000, 1005}, {199, 199}, {0, 0}, {30000, 30150}}) {
        f["旧金山商会存款"] = saved;
        规则::每月(f);
        EXPECT_EQ(f.get("旧金山商会存款", -1).i(), after) << saved;
    }
}

TEST_F(LordFlags, OffersAreRedrawnOnlyOnTheSixthDays) {
    auto& f = Lord->全局开关;
    f["拉斯维加斯_装备轮盘赌种子"] = 12345;
    规则::每日(f, 7, 0, eng::Random::game());
    EXPECT_EQ(f.get("拉斯维加斯_装备轮盘赌种子", 0).i(), 12345);
    bool changed = false;
    for (int d : {6, 12, 18, 24, 30}) {
        规则::每日(f, d, 0, eng::Random::game());
        auto seed = f.get("拉斯维加斯_装备轮盘赌种子", 0).i();
        auto card = f.get("索菲亚_本期刮刮卡数字", 0).i();
        EXPECT_GE(seed, -999999);
        EXPECT_LT(seed, 999999);
        EXPECT_GE(card, 15);
        EXPECT_LE(card, 83);
        changed = changed || seed != 12345;
    }
    EXPECT_TRUE(changed);
}

}  // namespace
