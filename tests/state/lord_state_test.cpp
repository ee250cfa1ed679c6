// A fresh Lord holds the starting containers; re-creating it discards a game.
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "lord_fixture.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"

namespace {

// Follows Lord from its starting containers through a reset, the exploration grid built from the
// map and the hourly countdowns, along with the Unit, Achieve and Global records around a new
// game. The tests write straight into the live services, relying on the fixture to reset them
// after each test. After Lord.reset() the next use of Lord gives a fresh record.
class LordState : public LordTest {};

TEST_F(LordState, FreshContainersHoldTheirStartingValues) {
    auto& l = *Lord;
    EXPECT_TRUE(l.背包.empty());
    EXPECT_TRUE(l.挂起物品.empty());
    EXPECT_EQ(l.物品储存变量, (eng::Dict{{"黑鸟镇_房屋", eng::Array()}, {"旧金山_房屋", eng::Array()}}));
    EXPECT_EQ(l.可收集物资, (eng::Dict{{"道具", eng::Array()}, {"物资", eng::Array()}}));
    EXPECT_TRUE(l.地图探索数据.empty());
    EXPECT_TRUE(l.探索冷却.empty());
    EXPECT_TRUE(l.延迟事件.empty());
    EXPECT_TRUE(l.制造清单解锁.empty());
    EXPECT_EQ(eng::to_json_text(l.制作相关数据, eng::JsonStyle::compact()),
              R"({"制作质量":0,"目标":null,"类型":0,"进度":[0,0]})");
    EXPECT_EQ(eng::to_json_text(l.行动数据, eng::JsonStyle::compact()),
              R"({"冷却时间":0,"剩余时间":0,"完整时间":0,"执行事件":null})");
    EXPECT_EQ(l.英雄_经验要求, (eng::Dict{{"技能", eng::Array()}, {"等级", eng::Array()}}));
    EXPECT_EQ(l.开关, (eng::Dict{{"食物资源", false}}));
    EXPECT_TRUE(l.事件冷却.empty());
    EXPECT_TRUE(l.社区buff.empty());
    EXPECT_EQ(l.临时数据, (eng::Dict{{"英雄页面", 0}, {"游戏速度", 2}}));
    EXPECT_EQ(l.设置数据, 设置规则::默认设置());
    EXPECT_EQ(l.显示职位.get("201", "").s(), "探索队长");
    EXPECT_EQ(l.显示职位.get("Null", "").s(), "空闲");
    EXPECT_EQ(l.显示职位.size(), 8u);
}

TEST_F(LordState, RecreatingLordDiscardsEveryTraceOfAGame) {
    Lord->背包.push_back(eng::Dict{{"编号", "木棍"}});
    Lord->物品储存变量["旧金山_房屋"].arr().push_back(1);
    Lord->全局开关["旧金山_繁荣度"] = 300;
    Lord->临时数据["需求停止"] = true;
    Lord->探索冷却["拍卖会"] = 3;
    Lord->地图数据.push_back(eng::Array{1});
    // Counted after the push, so it is one more than the packaged map has. With no packaged map it
    // is 1, and the fresh copy then has to hold 0 rows.
    auto map_rows = Lord->地图数据.size();
    Lord.reset();
    EXPECT_TRUE(Lord->背包.empty());
    EXPECT_TRUE(Lord->物品储存变量.get("旧金山_房屋", eng::Var()).arr().empty());
    EXPECT_EQ(Lord->全局开关.get("旧金山_繁荣度", 0).i(), 40);
    EXPECT_FALSE(Lord->临时数据.has("需求停止"));
    EXPECT_TRUE(Lord->探索冷却.empty());
    EXPECT_EQ(Lord->地图数据.size(), map_rows - 1);  // a fresh copy of the packaged map
}

TEST_F(LordState, ExplorationGridFollowsTheMapSize) {
    eng::Array map;
    // Three rows of four cells: the sides differ, so a grid built with width and height swapped
    // fails the size checks.
    for (int y = 0; y < 3; ++y) map.push_back(eng::Array{eng::Dict(), eng::Dict(), eng::Dict(), eng::Dict()});
    Lord->地图数据 = map;
    Lord->生成地图探索数据();
    ASSERT_EQ(Lord->地图探索数据.size(), 3u);
    for (const auto& row : Lord->地图探索数据) {
        ASSERT_EQ(row.size(), 4u);
        for (const auto& cell : row.arr()) {
            EXPECT_EQ(cell, (eng::Var(eng::Dict{{"勘探进度", 100}, {"迷雾", true}, {"冷却", 0}})));
        }
    }
    // Cells are separate records.
    Lord->地图探索数据[0].arr()[0]["迷雾"] = false;
    EXPECT_TRUE(Lord->地图探索数据[1].arr()[1].get("迷雾").b());
}

TEST_F(LordState, PackagedMapIsTheFullGrid) {
    if (Lord->地图数据.empty()) GTEST_SKIP() << "gfx/map.json is not in the data folder yet";
    Lord->生成地图探索数据();
    ASSERT_EQ(Lord->地图探索数据.size(), 48u);
    for (const auto& row : Lord->地图探索数据) EXPECT_EQ(row.size(), 48u);
}

TEST_F(LordState, PartyRecordAndNewGameReset) {
    EXPECT_EQ(eng::to_json_text(Unit->存档数据(), eng::JsonStyle::compact(false)), R"({"载具":null,"位置":[null]})");
    EXPECT_TRUE(Unit->队伍.get("物品", eng::Var()).arr().empty());
    EXPECT_TRUE(Achieve->难度设定.empty());

    Lord->全局开关["成就"].arr().push_back(1);
    新局准备();
    EXPECT_TRUE(Lord->全局开关.get("成就", eng::Var()).arr().empty());
    // No setup in this run: nothing is copied into the game-state record's 难度.
    EXPECT_EQ(Global->主数据.get("难度", "unset"), GlobalData::初始主数据().get("难度", "unset"));
    // 新局准备 carries the difficulty over only once Achieve holds one: the call above left the
    // starting value in Global, the next one must put 2 there.
    Achieve->难度设定["难度"] = 2;
    新局准备();
    EXPECT_EQ(Global->主数据.get("难度", -1).i(), 2);
}

}  // namespace

namespace {

TEST_F(LordState, CooldownsAndDelayedEventsCountDownByTheHour) {
    // An entry is dropped as soon as it has no hours left. The first tick takes a from 1 to 0 and
    // removes it, removes c, which was already at 0, and leaves b at 2; two more ticks remove b.
    Lord->探索冷却 = eng::Dict{{"a", 1}, {"b", 3.0}, {"c", 0}};
    Lord->冷却计时();
    EXPECT_EQ(Lord->探索冷却, (eng::Dict{{"b", 2}}));
    Lord->冷却计时();
    Lord->冷却计时();
    EXPECT_TRUE(Lord->探索冷却.empty());

    auto entry = [](const char* code, double hours) {
        return eng::Dict{{"编号", eng::Dict{{"事件集", "测试"}, {"编号", code}}}, {"信息", eng::Dict()}, {"时间", hours}};
    };
    // The first tick returns 一 and 三, which had one hour left, in list order, and keeps 二 with one
    // hour. The second tick returns 二 and empties the list, so an event is handed out once.
    Lord->延迟事件 = eng::Array{entry("一", 1), entry("二", 2), entry("三", 1.0)};
    auto due = Lord->延迟事件计时();
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].get("编号").get("编号").s(), "一");
    EXPECT_EQ(due[1].get("编号").get("编号").s(), "三");
    ASSERT_EQ(Lord->延迟事件.size(), 1u);
    EXPECT_EQ(Lord->延迟事件计时().size(), 1u);
    EXPECT_TRUE(Lord->延迟事件.empty());
}

}  // namespace
