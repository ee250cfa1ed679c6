// Map events and roaming units: free cells, placing, ageing, the member draw
// under the point budget, and threat.
#include <set>

#include "state/global_fixture.h"

using namespace fx;

namespace {
// Builds one member row of a unit group; the last value shifts the row's weight as mutation rises,
// and 0 leaves it constant.
Var 单位行(int id, int cost, int weight, double 变异度修正 = 0) {
    return Dict{{"编号", id}, {"点数", cost}, {"概率", weight}, {"变异度修正", 变异度修正}};
}
}  // namespace

TEST_F(GlobalTest, FreeCellsExcludeStrongholdsSeaThePartyEventsAndLiveUnits) {
    // Rows come first, so this turns x 3, y 7 into sea, which the first case then finds taken.
    Lord->地图数据[7].arr()[3] = Dict{{"土地类型", 9}};
    Global->地图事件.push_back(Dict{{"x", 8}, {"y", 8}, {"时间", 30}});
    活动单位 = {{9, 9}};
    Global->地图单位.push_back(Dict{{"x", 11}, {"y", 11}});  // only queued: not looked at
    // The position is stored as doubles here and must still match the integer cell 26, 25.
    Global->主数据["位置"] = Array{26.0, 25.0, 0.0};
    struct Case {
        int x, y;
        bool free;
    };
    // The cases at −1 and 48 lie just outside the map and count as not free, while 47 is the last
    // valid index on both axes.
    const std::vector<Case> cases{{3, 7, false},  {8, 8, false},  {9, 9, false},  {26, 25, false},
                                  {38, 41, false}, {4, 33, false}, {11, 11, true}, {12, 12, true},
                                  {-1, 3, false},  {48, 0, false}, {47, 20, true}, {20, 47, true},
                                  {20, -1, false}, {20, 48, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(Global->格子空闲(c.x, c.y), c.free);
    }
}

TEST_F(GlobalTest, ThirtyEventsLandOnThirtyDistinctFreeCells) {
    Global->生成随机事件(Dict{{"次数", 30}});
    ASSERT_EQ(Global->地图事件.size(), 30u);
    std::set<std::pair<int64_t, int64_t>> cells;
    for (const Var& e : Global->地图事件) {
        const int64_t x = e.get("x").i(), y = e.get("y").i();
        cells.insert({x, y});
        EXPECT_FALSE(Lord->取据点(static_cast<int>(x), static_cast<int>(y)));
        EXPECT_FALSE(x == 26 && y == 25);
        EXPECT_GE(e.get("时间").i(), 24);
        EXPECT_LE(e.get("时间").i(), 239);
        EXPECT_EQ(e.get("类型"), Var("事件"));
        // An event's address takes one of two forms: a dialogue set whose entry is the set name
        // plus "_交谈", or an entry of the "探索" event set.
        const Var a = e.get("事件");
        EXPECT_TRUE(a.has("对话集") ? a.get("编号").s() == a.get("对话集").s() + "_交谈"
                                    : a.get("事件集") == Var("探索"));
        EXPECT_NE(a.get("编号"), Var("野外_随机事件7"));
        EXPECT_NE(a.get("编号"), Var("野外_随机事件11"));
    }
    // The set drops repeated cells, so a size of 30 shows that no two events share one.
    EXPECT_EQ(cells.size(), 30u);
}

// Many draws reach both ends of the ranges: event lifetimes of 24 to 239 hours, and
// units without ranges on every row and column from 0 to 47.
TEST_F(GlobalTest, EventLifetimesAndUnitCellsSpanTheirWholeRanges) {
    // There are 216 possible lifetimes. With 400 events the shortest is expected within the lowest
    // six values and the longest within the highest six, so a range cut short at either end is
    // noticed.
    Global->生成随机事件(Dict{{"次数", 400}});
    ASSERT_EQ(Global->地图事件.size(), 400u);
    int64_t shortest = 1000, longest = 0;
    for (const Var& e : Global->地图事件) {
        shortest = std::min(shortest, e.get("时间").i());
        longest = std::max(longest, e.get("时间").i());
    }
    EXPECT_GE(shortest, 24);
    EXPECT_LT(shortest, 30);
    EXPECT_GE(longest, 234);
    EXPECT_LE(longest, 239);

    // The events are cleared so that their cells are free again for the units.
    Global->地图事件.clear();
    ClassHero->单位组.set(3, Dict{{"点数", Array{1, 1}}, {"单位", Array{单位行(5, 1, 10)}}});
    // Without the hook, units stay queued in 地图单位. Queued units do not occupy cells, so 600 of
    // them can be placed even when some fall on the same one.
    MapHooks->刷新地图单位 = nullptr;
    Global->生成单位(Dict{{"编号", 3}, {"次数", 600}});
    std::set<int64_t> xs, ys;
    for (const Var& u : Global->地图单位) {
        xs.insert(u.get("x").i());
        ys.insert(u.get("y").i());
    }
    // std::set is ordered, so its first and last elements are the smallest and largest coordinate
    // drawn.
    EXPECT_EQ(*xs.begin(), 0);
    EXPECT_EQ(*xs.rbegin(), 47);
    EXPECT_EQ(*ys.begin(), 0);
    EXPECT_EQ(*ys.rbegin(), 47);
}

TEST_F(GlobalTest, TradersMeetOnTheMapByTheirOwnWeights) {
    // The order of the rows is compared as well as the weights. They add up to 460, so 艾薇拉 with 10
    // turns up in roughly 2% of draws.
    const std::vector<std::pair<std::string, int64_t>> expected{{"史莱姆", 100}, {"史塔克", 100}, {"西塞罗", 100},
                                                                {"法塔比尔", 100}, {"约翰逊", 50},  {"艾薇拉", 10}};
    std::vector<std::pair<std::string, int64_t>> rows;
    for (const Var& r : GlobalData::商人事件表()) {
        const Var a = r.get("地址");
        EXPECT_EQ(a.get("编号").s(), a.get("对话集").s() + "_交谈");
        rows.push_back({a.get("对话集").s(), r.get("概率").i()});
    }
    EXPECT_EQ(rows, expected);
}

TEST_F(GlobalTest, EventsGiveUpOnAMapWithNoFreeCell) {
    Lord->地图数据 = 地图(9);
    // The search for a cell has to stop after failing; the call must return with nothing placed
    // instead of trying on.
    Global->生成随机事件(Dict{{"次数", 2}});
    EXPECT_TRUE(Global->地图事件.empty());
}

TEST_F(GlobalTest, EventsAgeOncePerHourAndVanishAtZero) {
    // After two hours the times 24, 2, 2, 5 have become 22, 0, 0, 3. The two that run out are
    // neighbours, which would expose a removal that skips the entry after a removed one.
    Global->地图事件 = Array{Dict{{"x", 1}, {"y", 1}, {"时间", 24}}, Dict{{"x", 2}, {"y", 1}, {"时间", 2}},
                             Dict{{"x", 3}, {"y", 1}, {"时间", 2}}, Dict{{"x", 4}, {"y", 1}, {"时间", 5}}};
    Global->随机事件计算();
    Global->随机事件计算();
    ASSERT_EQ(Global->地图事件.size(), 2u);  // both that ran out went in the same hour
    EXPECT_EQ(Global->地图事件[0].get("时间"), Var(22));
    EXPECT_EQ(Global->地图事件[1].get("时间"), Var(3));  // the one after them was still lowered
    for (int h = 0; h < 22; ++h) Global->随机事件计算();
    EXPECT_TRUE(Global->地图事件.empty());
}

TEST_F(GlobalTest, UnitsArePlacedInTheirRangeOrNowhere) {
    ClassHero->单位组.set(3, Dict{{"点数", Array{4, 4}}, {"单位", Array{单位行(5, 1, 10)}}});
    // The range is a single cell and two units are requested, so the second has nowhere to go and
    // is dropped.
    Global->生成单位(Dict{{"编号", 3}, {"x范围", Array{3, 3}}, {"y范围", Array{45, 45}}, {"次数", 2}});
    // The map takes each unit as it comes; so the second finds the cell taken.
    EXPECT_EQ(刷新单位次数, 1);
    // All 40 find room on the open map, which takes the running count from 1 to 41.
    Global->生成单位(Dict{{"编号", 3}, {"x范围", Array{0, 47}}, {"y范围", Array{0, 47}}, {"次数", 40}});
    EXPECT_EQ(刷新单位次数, 41);

    // Cell 3, 45 is still held by the first unit, so the live units are cleared before it is used
    // again. With the hook removed, the new unit stays in the queue where its record can be read.
    活动单位.clear();
    MapHooks->刷新地图单位 = nullptr;
    Global->生成单位(Dict{{"编号", 3}, {"x范围", Array{3, 3}}, {"y范围", Array{45, 45}}, {"形象", 7},
                          {"触发效果", "x"}});
    ASSERT_EQ(Global->地图单位.size(), 1u);
    const Var u = Global->地图单位[0];
    EXPECT_EQ(u.get("x"), Var(3));
    EXPECT_EQ(u.get("y"), Var(45));
    EXPECT_EQ(u.get("单位编号"), Var(3));
    // A budget of 4 buys four members at a cost of 1 each.
    EXPECT_EQ(u.get("单位"), Var(Array{5, 5, 5, 5}));
    EXPECT_EQ(u.get("形象"), Var(7));
    EXPECT_EQ(u.get("触发效果"), Var("x"));
    EXPECT_EQ(u.get("移动时间"), Var(3));
    EXPECT_GE(u.get("消失倒计时").i(), 24);
    EXPECT_LE(u.get("消失倒计时").i(), 71);
}

TEST_F(GlobalTest, MutationGrowsTheBudgetAndReweighsMembers) {
    ClassHero->英雄数据[5] = Dict{{"力量", 3}, {"体质", 3}, {"智慧", 4}, {"敏捷", 4}, {"幸运", 3}, {"生命上限", 60}};
    ClassHero->英雄数据[7] = Dict{{"力量", 30}, {"生命上限", 100}};
    // Each quotient is cut to a whole number before adding: 3/3 + 3/8 + 4/5 + 4/3 + 3/8 + 60/10
    // gives 1 + 0 + 0 + 1 + 0 + 6 = 8. Without the cuts the sum would be about 9.9.
    EXPECT_EQ(Global->计算威胁度(5), 8.0);
    // Every stat counts: 30/3 + 16/8 + 15/5 + 12/3 + 40/8 + 100/10.
    ClassHero->英雄数据[9] = Dict{{"力量", 30}, {"体质", 16}, {"智慧", 15}, {"敏捷", 12}, {"幸运", 40}, {"生命上限", 100}};
    EXPECT_EQ(Global->计算威胁度(9), 34.0);
    MapHooks->刷新地图单位 = nullptr;
    struct Case {
        double 变异度;
        Var 点数;           // the request's budget, null to draw from the group
        size_t members;     // 0: the unit is not placed
        double strength;
    };
    // Member 5 costs 1 and always qualifies; member 7 fades out with mutation.
    ClassHero->单位组.set(1, Dict{{"点数", Array{10, 10}}, {"点数修正", 0.005},
                                  {"单位", Array{单位行(5, 1, 10), 单位行(7, 50, 1000, -0.005)}}});
    // Member 7 costs 50, more than any budget here, so each unit consists of member 5 alone, whose
    // threat is 8: ten members make 80. At mutation 200 the factor is 1.2, so a budget of 10 buys
    // 12 members for 96. The factor also applies to a requested budget: 5 becomes 6, for 48.
    const std::vector<Case> cases{
        {0, Var(), 10, 80},
        {200, Var(), 12, 96},  // 10 × (1 + 40 × 0.005)
        {200, 5, 6, 48},
        {0, 0, 0, 0},          // an empty draw puts no unit on the map
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.变异度);
        Global->地图单位.clear();
        Lord->全局开关["变异度"] = c.变异度;
        Dict req{{"编号", 1}};
        // The key is left out for a null case, so that the group's own range is drawn from.
        if (!c.点数.is_null()) req["点数"] = c.点数;
        Global->生成单位(req);
        if (c.members == 0) {
            EXPECT_TRUE(Global->地图单位.empty());
            continue;
        }
        ASSERT_EQ(Global->地图单位.size(), 1u);
        const Var u = Global->地图单位[0];
        EXPECT_EQ(u.get("单位").size(), c.members);
        EXPECT_EQ(u.get("强度").f(), c.strength);
        EXPECT_EQ(u.get("增长强度").f(), c.变异度);
    }
    // A cheap member that fades out: at full weight without mutation, gone at 200.
    ClassHero->单位组.set(2, Dict{{"点数", Array{10, 10}}, {"单位", Array{单位行(5, 1, 10), 单位行(7, 1, 1000, -0.005)}}});
    // At mutation 0, member 7 weighs 1000 against 10, so ten draws without it practically never
    // happen. At 200 its weight fits 1000 × (1 − 200 × 0.005) = 0.
    for (const auto& [mutation, sevens] : std::vector<std::pair<double, bool>>{{0, true}, {200, false}}) {
        SCOPED_TRACE(mutation);
        Global->地图单位.clear();
        Lord->全局开关["变异度"] = mutation;
        Global->生成单位(Dict{{"编号", 2}});
        ASSERT_EQ(Global->地图单位.size(), 1u);
        EXPECT_EQ(Global->地图单位[0].get("单位").arr().has(7), sevens);
    }
    Lord->全局开关["变异度"] = 0;
    // Given members skip the draw and leave the strength at 0.
    Global->地图单位.clear();
    Global->生成单位(Dict{{"编号", 1}, {"单位", Array{7, 7}}});
    EXPECT_EQ(Global->地图单位[0].get("单位"), Var(Array{7, 7}));
    EXPECT_EQ(Global->地图单位[0].get("强度").f(), 0.0);
}
