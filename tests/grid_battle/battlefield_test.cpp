// The battlefield: the 8-way path graph, the flood into regions and the choice
// of the deployment region, the re-roll of a board too closed to deploy on, the
// terrain's decorations, and redeployment after a new battlefield.
#include "grid_fixture.h"

namespace gridtest {
namespace {

using 网格::战场;

TEST_F(网格夹具, 路径图是八向网格_角三条边五条内部八条) {
    战场 b;
    b.创建a星地图();
    EXPECT_EQ(b.A星.point_count(), 64u);
    struct Case {
        格 c;
        size_t links;
    };
    for (const Case& k : std::vector<Case>{{{0, 0}, 3}, {{7, 7}, 3}, {{0, 3}, 5}, {{3, 0}, 5}, {{7, 3}, 5}, {{3, 4}, 8}}) {
        SCOPED_TRACE(std::to_string(k.c.x) + "," + std::to_string(k.c.y));
        EXPECT_EQ(b.A星.point_connections(k.c.点()).size(), k.links);
    }
    EXPECT_TRUE(b.A星.are_points_connected(格{0, 3}.点(), 格{1, 2}.点()));
    EXPECT_TRUE(b.A星.are_points_connected(格{0, 0}.点(), 格{1, 1}.点()));
    EXPECT_FALSE(b.A星.are_points_connected(格{7, 3}.点(), 格{0, 4}.点()));  // no wrap past x = 7
}

TEST_F(网格夹具, 只在角上相接的两格是一个区域_同大时先出现的区域当选) {
    战场 b;
    // A wall down column 3 but for (3,3), leaving (2,2) and (4,4) joined through it
    // only by corners, and column 4 closed but for (4,4).
    for (int y = 0; y < 8; ++y) {
        if (y != 3) b.at({3, y}).障碍 = true;
        if (y != 4) b.at({4, y}).障碍 = true;
    }
    b.划分区域();
    ASSERT_EQ(b.漫水选择数组.size(), 1u);
    // Two equal halves: columns 0..2 and 5..7 with nothing between.
    战场 two;
    for (int y = 0; y < 8; ++y) two.at({3, y}).障碍 = two.at({4, y}).障碍 = true;
    two.划分区域();
    ASSERT_EQ(two.漫水选择数组.size(), 2u);
    EXPECT_EQ(two.最终选择.size(), 24u);
    for (格 c : two.最终选择) EXPECT_LT(c.x, 3);
    EXPECT_FALSE(two.漫水数组[3][0].has_value());
    EXPECT_EQ(two.漫水数组[6][6], std::optional<int>(1));
}

TEST_F(网格夹具, 障碍重掷直到区域至少三格_地形与装饰按规则) {
    for (uint64_t seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE(seed);
        eng::Random::game().seed_with(seed);
        战场 b;
        b.生成地图();
        EXPECT_GE(b.最终选择.size(), 3u);
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) {
                const 网格::格子& c = b.at({x, y});
                if (c.障碍) {
                    ASSERT_TRUE(c.内容);
                    EXPECT_GE(*c.内容, 40);
                    EXPECT_LE(*c.内容, 44);
                    EXPECT_FALSE(b.漫水数组[static_cast<size_t>(x)][static_cast<size_t>(y)]);
                    continue;
                }
                // No obstacle tile is left behind by an earlier roll.
                if (c.内容) {
                    EXPECT_LT(*c.内容, 40);
                }
                if (c.编号 == 网格::地块代号::湖水 || c.编号 == 网格::地块代号::沙漠) {
                    EXPECT_FALSE(c.内容);
                }
                if (c.内容 && c.编号 == 网格::地块代号::草地) {
                    EXPECT_TRUE(*c.内容 >= 20 && *c.内容 <= 29);
                }
                if (c.内容 && c.编号 == 网格::地块代号::土地) {
                    EXPECT_TRUE(*c.内容 >= 10 && *c.内容 <= 19);
                }
                EXPECT_EQ(c.图块, c.编号 == 网格::地块代号::草地 ? 0 : c.编号 == 网格::地块代号::湖水 ? 2 : 1);
            }
    }
}

TEST_F(网格夹具, 新战场重新布置时每个单位各占一个空格_部署区不被取走) {
    NewZDJD* w = 开窗();
    for (int i = 0; i < 6; ++i) 放(w, 木桩(), i % 2 == 0, {i, i});
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        w->新战场();
        const std::vector<格> region = w->场.最终选择;
        EXPECT_GE(region.size(), 6u);
        std::set<int> taken;
        for (const auto* side : {&w->我方, &w->敌方})
            for (ZD_YX* t : *side) {
                EXPECT_FALSE(w->场.at(t->位置).障碍);
                EXPECT_TRUE(taken.insert(t->位置.点()).second);
                EXPECT_NE(std::find(region.begin(), region.end(), t->位置), region.end());
                EXPECT_EQ(t->position(), t->静止位置());
            }
    }
}

}  // namespace
}  // namespace gridtest
