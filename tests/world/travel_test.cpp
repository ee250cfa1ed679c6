// Travel: the route graph, planning, the travel check's counts, what a completed
// step sets off, the sea stop, direct moves and discovery.
#include "engine/Button.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "skills/SkillIds.h"
#include "state/CampData.h"
#include "world/MapView.h"
#include "world_fixture.h"

using namespace worldtest;

namespace {

TEST_F(世界, 寻路图每格一点且只连图内邻格) {
    设雾(5, 5, false);
    设地形(5, 5, 5);
    世界地图->创建寻路系统();
    const auto& g = 世界地图->寻路图();
    EXPECT_EQ(g.point_count(), 2304u);
    struct 例 {
        int x, y;
        size_t 邻;
    };
    for (const 例& c : std::vector<例>{{0, 0, 3}, {47, 47, 3}, {0, 47, 3}, {20, 0, 5}, {47, 20, 5}, {20, 20, 8}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(g.point_connections(c.x * 48 + c.y).size(), c.邻);
    }
    EXPECT_FALSE(g.are_points_connected(0 * 48 + 47, 47 * 48 + 47));  // no wrap along a row
    EXPECT_DOUBLE_EQ(g.point_weight(5 * 48 + 5), 5.5);                // known mountains cost theirs
    设雾(5, 5, true);
    世界地图->创建寻路系统();
    EXPECT_DOUBLE_EQ(世界地图->寻路图().point_weight(5 * 48 + 5), 1.0);  // fog weighs 1
}

TEST_F(世界, 每种地形的行进次数) {
    struct 例 {
        int 地形;
        int 次数, 简单次数;
    };
    const std::vector<例> cases = {{0, 31, 21}, {1, 91, 61}, {2, 21, 14}, {3, 26, 17}, {4, 61, 41},
                                   {5, 111, 74}, {6, 51, 34}, {7, 161, 107}, {8, 81, 54}};
    for (const 例& c : cases)
        for (int 难度 : {1, 0}) {
            SCOPED_TRACE(std::to_string(c.地形) + " difficulty " + std::to_string(难度));
            Global->主数据["难度"] = 难度;
            站在(10, 10);
            设地形(11, 10, c.地形);
            前往(11, 10);
            EXPECT_EQ(走到(11, 10, 400), 难度 ? c.次数 : c.简单次数);
            EXPECT_FALSE(世界地图->旅行中());
            EXPECT_EQ(Global->主数据.get("进度", -1).i(), 0);  // overshoot is lost
        }
}

TEST_F(世界, 重新规划时保留或清零进度) {
    全部揭开();
    for (int x = 10; x <= 14; ++x)
        for (int y = 9; y <= 11; ++y) 设地形(x, y, 2);
    站在(10, 10);
    前往(13, 10);
    for (int i = 0; i < 5; ++i) 世界地图->大地图队伍移动();
    EXPECT_EQ(Global->主数据.get("进度", 0).i(), 50);
    前往(12, 10);  // the next cell stays (11, 10)
    EXPECT_EQ(Global->主数据.get("进度", 0).i(), 50);
    前往(11, 11);  // now the next cell is (11, 11)
    EXPECT_EQ(Global->主数据.get("进度", 0).i(), 0);
    前往(10, 10);  // the own cell ends travel
    EXPECT_FALSE(世界地图->旅行中());
    EXPECT_TRUE(世界地图->显示进入窗口);
}

TEST_F(世界, 一次时钟调用只做一次行进检查) {
    全部揭开();
    站在(10, 10);
    设地形(11, 10, 2);
    前往(11, 10);
    hub->时间流逝(120);
    EXPECT_EQ(Global->主数据.get("进度", 0).i(), 10);
    Global->主数据["停滞"] = 1;  // a held party does not advance
    hub->时间流逝(1);
    EXPECT_EQ(Global->主数据.get("进度", 0).i(), 10);
}

TEST_F(世界, 一步揭开周围的雾并给经验) {
    auto hero = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    ASSERT_TRUE(hero);
    auto scout = ClassHero->创建英雄(0);
    scout->技能升级(static_cast<int>(skills::技能编号::探路者));
    scout->取数据();  // the step reads the cached record
    Global->英雄数组.push_back(Var(scout));
    全部揭开();
    for (int x = 19; x <= 22; ++x)
        for (int y = 9; y <= 11; ++y) 设地形(x, y, 2);
    设雾(22, 10, true);  // one new cell beside the next
    站在(20, 10);
    const int64_t explored = Lord->全局开关.get("探索地图", 0).i();
    const int64_t exp0 = hero->数据.get("经验", 0).i(), exp1 = scout->数据.get("经验", 0).i();
    前往(21, 10);
    ASSERT_EQ(走到(21, 10), 21);
    EXPECT_FALSE(世界地图->格子.迷雾(22, 10));
    EXPECT_EQ(Lord->全局开关.get("探索地图", 0).i(), explored + 1);
    // int(5 + 8 × 0.15) = 6, and 6 + int(6 × 0.25) = 7 for the scout, each times its own rate.
    auto 应得 = [](const std::shared_ptr<英雄_数据基类>& h, int n) {
        return static_cast<int64_t>(std::trunc(n * h->取数据().get("经验值获取", 1).f()));
    };
    EXPECT_EQ(hero->数据.get("经验", 0).i() - exp0, 应得(hero, 6));
    EXPECT_EQ(scout->数据.get("经验", 0).i() - exp1, 应得(scout, 7));
    // In the middle of known land a step gives int(9 × 0.15) = 1.
    const int64_t before = hero->数据.get("经验", 0).i();
    前往(20, 10);
    ASSERT_GT(走到(20, 10), 0);
    EXPECT_EQ(hero->数据.get("经验", 0).i() - before, 应得(hero, 1));
    // A direct move unfogs only its own cell and counts nothing.
    设雾(30, 30, true);
    设雾(31, 30, true);
    hub->移动位置(Array{30, 30, 0});
    EXPECT_FALSE(世界地图->格子.迷雾(30, 30));
    EXPECT_TRUE(世界地图->格子.迷雾(31, 30));
    EXPECT_EQ(Lord->全局开关.get("探索地图", 0).i(), explored + 1);
}

TEST_F(世界, 海洋前停下) {
    站在(10, 10);
    设地形(11, 10, 9);
    设雾(11, 10, true);
    前往(11, 10);
    ASSERT_TRUE(世界地图->旅行中());
    世界地图->大地图队伍移动();
    EXPECT_FALSE(世界地图->旅行中());
    EXPECT_EQ(世界地图->队伍格(), (格{10, 10}));
    EXPECT_FALSE(世界地图->格子.迷雾(11, 10));
    const auto toasts = 提示文本();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "因为无法跨越海洋，探索队暂停移动。"), toasts.end());
}

TEST_F(世界, 到达地图事件的格子触发一个事件) {
    auto rec = std::make_shared<记录事件集>();
    内容集::注册事件集("Exploration", rec);
    全部揭开();
    站在(10, 10);
    设地形(11, 10, 2);
    Global->地图事件.clear();
    // Events on the same column or the same row are somewhere else.
    Global->地图事件.push_back(Dict{{"x", 11}, {"y", 9}, {"事件", Dict{{"事件集", "探索"}, {"编号", "野外_随机事件3"}}}, {"时间", 5}, {"类型", "事件"}});
    Global->地图事件.push_back(Dict{{"x", 12}, {"y", 10}, {"事件", Dict{{"事件集", "探索"}, {"编号", "野外_随机事件4"}}}, {"时间", 5}, {"类型", "事件"}});
    Global->地图事件.push_back(Dict{{"x", 11}, {"y", 10}, {"事件", Dict{{"事件集", "探索"}, {"编号", "野外_随机事件1"}}}, {"时间", 5}, {"类型", "事件"}});
    Global->地图事件.push_back(Dict{{"x", 11.0}, {"y", 10.0}, {"事件", Dict{{"事件集", "探索"}, {"编号", "野外_随机事件2"}}}, {"时间", 5}, {"类型", "事件"}});
    前往(11, 10);
    ASSERT_GT(走到(11, 10), 0);
    ASSERT_EQ(rec->代码.size(), 1u);
    EXPECT_EQ(rec->代码[0], "野外_随机事件1");
    EXPECT_EQ(Global->地图事件.size(), 3u);
}

TEST_F(世界, 发现据点) {
    // 黑鸟镇 is visible; 实验室废墟 is never found by travel.
    const 据点行* town = Lord->取据点(16, 15);
    const 据点行* lab = Lord->取据点(26, 25);
    ASSERT_TRUE(town && lab && !lab->可视);
    const int64_t found = Lord->全局开关.get("发现据点数", 0).i();
    const size_t windows = hub->浮动节点->children().size();
    世界地图->发现据点(26, 25);
    hub->移动位置(Array{26, 25, 0});
    EXPECT_FALSE(世界地图->格子.据点解锁(26, 25));
    世界地图->发现据点(16, 15);
    EXPECT_TRUE(世界地图->格子.据点解锁(16, 15));
    EXPECT_EQ(Lord->全局开关.get("发现据点数", 0).i(), found + 1);
    EXPECT_EQ(hub->浮动节点->children().size(), windows + 1);  // the discovery popup
    世界地图->发现据点(16, 15);                                   // once only
    EXPECT_EQ(Lord->全局开关.get("发现据点数", 0).i(), found + 1);
    // During the tutorial a discovery counts but opens nothing.
    Lord->全局开关["新手教程"] = true;
    世界地图->发现据点(31, 19);
    EXPECT_EQ(Lord->全局开关.get("发现据点数", 0).i(), found + 2);
    EXPECT_EQ(hub->浮动节点->children().size(), windows + 1);
}

// Explored cells unlock past 50, 500 and 3000; found strongholds at 2, 4 and 8.
TEST_F(世界, 探明地块与发现据点的成就门槛) {
    auto 持有 = [](int id) { return Lord->全局开关.get("成就", Array{}).arr().has(id); };
    struct 例 {
        int64_t 之前;
        int 成就;
        bool 得到;
    };
    全部揭开();
    for (int x = 19; x <= 22; ++x)
        for (int y = 9; y <= 11; ++y) 设地形(x, y, 2);
    const std::vector<例> explored = {{49, 成就编号::旅人, false},           {50, 成就编号::旅人, true},
                                      {499, 成就编号::探险者, false},        {500, 成就编号::探险者, true},
                                      {2999, 成就编号::探索精神的化身, false}, {3000, 成就编号::探索精神的化身, true}};
    for (const 例& c : explored) {
        SCOPED_TRACE("explored before the step: " + std::to_string(c.之前));
        Lord->全局开关["成就"] = Array{};
        Lord->全局开关["探索地图"] = c.之前;
        站在(20, 10);
        设雾(22, 10, true);  // the step uncovers exactly one cell
        前往(21, 10);
        ASSERT_GT(走到(21, 10), 0);
        EXPECT_EQ(Lord->全局开关.get("探索地图", 0).i(), c.之前 + 1);
        EXPECT_EQ(持有(c.成就), c.得到);
    }
    const std::vector<例> found = {{0, 成就编号::一个据点, false},   {1, 成就编号::一个据点, true},
                                   {2, 成就编号::又一个据点, false}, {3, 成就编号::又一个据点, true},
                                   {6, 成就编号::据点收藏家, false}, {7, 成就编号::据点收藏家, true}};
    Lord->全局开关["新手教程"] = true;  // no popup for each row
    for (const 例& c : found) {
        SCOPED_TRACE("strongholds found before: " + std::to_string(c.之前));
        Lord->全局开关["成就"] = Array{};
        Lord->全局开关["发现据点数"] = c.之前;
        地图格::探索记录(16, 15)["据点解锁"] = false;
        世界地图->格子.同步();
        世界地图->发现据点(16, 15);
        EXPECT_EQ(Lord->全局开关.get("发现据点数", 0).i(), c.之前 + 1);
        EXPECT_EQ(持有(c.成就), c.得到);
    }
}

// The quick travel speed: 移动加速 + 1 while travelling, 1 on arrival; 0 leaves the player's speed.
TEST_F(世界, 行进时的时钟速度) {
    struct 例 {
        int 加速;
        int 行进中, 到达后;
    };
    全部揭开();
    设地形(11, 10, 2);
    for (const 例& c : std::vector<例>{{0, 2, 2}, {1, 2, 1}, {3, 4, 1}}) {
        SCOPED_TRACE("quick speed setting " + std::to_string(c.加速));
        Lord->设置数据["移动加速"] = c.加速;
        站在(10, 10);
        hub->选择速度(2);
        前往(11, 10);
        世界地图->大地图队伍移动();
        EXPECT_EQ(hub->当前速度(), c.行进中);
        ASSERT_GT(走到(11, 10), 0);
        EXPECT_EQ(hub->当前速度(), c.到达后);
    }
}

TEST_F(世界, 点选地图外不选任何格) {
    世界地图->当前选中位置 = {3, 4};
    世界地图->选中(48 * 48 + 5, 10);
    世界地图->选中(-1, 10);
    EXPECT_EQ(世界地图->当前选中位置, (格{3, 4}));
    世界地图->选中(48 * 7 + 47, 48 * 9);
    EXPECT_EQ(世界地图->当前选中位置, (格{7, 9}));
    EXPECT_TRUE(世界地图->视图->移动按钮()->is_visible());
}

}  // namespace
