#include <gtest/gtest.h>

#include <cmath>

#include "engine/AStarGrid.h"

using namespace eng;

namespace {
// A 4 x 3 grid of points with 8-way links; weights from the rows below.
//   row 0:  1 1 1 1
//   row 1:  1 9 9 1     a costly band in the middle
//   row 2:  1 1 1 1
AStarGrid make_grid() {
    const double w[3][4] = {{1, 1, 1, 1}, {1, 9, 9, 1}, {1, 1, 1, 1}};
    AStarGrid g;
    auto id = [](int x, int y) { return int64_t(y * 4 + x); };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) g.add_point(id(x, y), Vec2(float(x), float(y)), w[y][x]);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if ((dx || dy) && nx >= 0 && nx < 4 && ny >= 0 && ny < 3) g.connect_points(id(x, y), id(nx, ny), false);
                }
    return g;
}
}  // namespace

TEST(AStarGrid, WeightedDetourBeatsTheShortCut) {
    AStarGrid g = make_grid();
    // From (1,0) to (1,2): straight through the weight-9 point costs 9 + 1 = 10;
    // round by the left column costs sqrt2 + 1 + sqrt2.
    auto path = g.id_path(1, 9);
    EXPECT_EQ(path, (std::vector<int64_t>{1, 4, 9}));
    EXPECT_NEAR(g.path_cost(path), 2 * std::sqrt(2.0), 1e-9);
    auto pts = g.point_path(1, 9);
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_EQ(pts[1], Vec2(0, 1));
    // With the band cheap again the straight line wins.
    g.set_point_weight(5, 1);
    EXPECT_EQ(g.id_path(1, 9), (std::vector<int64_t>{1, 5, 9}));
}

TEST(AStarGrid, DisabledPointsAreAvoidedAndMissingPathsAreEmpty) {
    AStarGrid g = make_grid();
    g.set_point_disabled(4);
    auto path = g.id_path(1, 9);
    // The left detour is shut, so the right one (2 + 2 sqrt2) beats the band (10).
    EXPECT_EQ(path, (std::vector<int64_t>{1, 2, 7, 10, 9}));
    EXPECT_NEAR(g.path_cost(path), 2 + 2 * std::sqrt(2.0), 1e-9);

    struct Case {
        const char* what;
        int64_t from, to;
    };
    AStarGrid cut = make_grid();
    for (int64_t id : {1, 5, 9}) cut.set_point_disabled(id);  // a wall down column 1
    for (int64_t id : {0, 4, 8})
        for (int64_t other : {2, 3, 6, 7, 10, 11}) cut.disconnect_points(id, other);
    std::vector<Case> cases = {
        {"wall between the halves", 0, 3},
        {"disabled goal", 0, 5},
        {"disabled start", 5, 0},
        {"unknown point", 0, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(cut.id_path(c.from, c.to).empty());
        EXPECT_TRUE(cut.point_path(c.from, c.to).empty());
    }
    EXPECT_EQ(cut.id_path(2, 2), std::vector<int64_t>{2});
}

TEST(AStarGrid, OneWayLinksRemovalAndClosestPoint) {
    AStarGrid g;
    g.add_point(1, {0, 0});
    g.add_point(2, {1, 0});
    g.add_point(3, {5, 5});
    g.connect_points(1, 2, false);
    EXPECT_TRUE(g.are_points_connected(1, 2, false));
    EXPECT_FALSE(g.are_points_connected(1, 2));
    EXPECT_EQ(g.id_path(1, 2).size(), 2u);
    EXPECT_TRUE(g.id_path(2, 1).empty());
    EXPECT_EQ(g.closest_point({4, 4}), 3);
    g.set_point_disabled(3);
    EXPECT_EQ(g.closest_point({4, 4}), 2);
    g.remove_point(2);
    EXPECT_TRUE(g.point_connections(1).empty());
    EXPECT_TRUE(g.id_path(1, 2).empty());
}
