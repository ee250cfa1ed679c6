// The flags record: a fresh record from the flags table. (The clock's flag rules
// are tested with the clock, tests/main/clock_test.cpp.)
#include <gtest/gtest.h>

#include "lord_fixture.h"
#include "engine/Json.h"
#include "state/Lord.h"

namespace {

// Looks at the flags record by two routes: the one Lord holds after the fixture's fresh start, and
// records built straight from the flags table with a generator of a chosen seed. The first shows
// the fixed defaults, the second the one value checked here that depends on the draw.
class LordFlags : public LordTest {};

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
        // The type is compared besides the value, so a flag meant as a bool cannot pass as a
        // number.
        EXPECT_EQ(f.get(c.key, "absent").type(), c.value.type());
    }
    for (const char* name : {"旧金山", "盐湖城", "拉斯维加斯", "黑鸟镇", "沙漠驿站"}) {
        EXPECT_TRUE(f.has(std::string(name) + "_繁荣度")) << name;
    }
}

TEST_F(LordFlags, ScratchNumberIsDrawnWithinItsRangeAndListsAreNotShared) {
    for (uint64_t seed = 1; seed < 200; ++seed) {
        eng::RandomGen g(seed);
        auto n = 开关表::取().新建(g).get("索菲亚_本期刮刮卡数字", -1).i();
        ASSERT_GE(n, 15);
        ASSERT_LE(n, 83);
    }
    // The push goes into the live record; if fresh records shared the table's own list, the 3
    // would still be there after the reset.
    Lord->全局开关["成就"].arr().push_back(3);
    Lord.reset();
    EXPECT_TRUE(Lord->全局开关["成就"].arr().empty());
}

}  // namespace
