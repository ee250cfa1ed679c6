// The scrap terminal's gatekeeper and its skill-checked scavenge, the spider cave's
// way in, story and way out, the mental hospital, and the void.
#include "heroes/Hero.h"
#include "places_fixture.h"

using namespace placetest;

namespace {

class 小地点 : public 地点测试 {};

TEST_F(小地点, 各个行动的效果) {
    const std::vector<例> rows = {
        {"欧文和泰斯特", {37, 23, 1}, {}, {"废品终点站_和欧文交谈", "废品终点站_和泰斯特交谈", "离开据点"}, {37, 23, 0},
         {{"欧文", "欧文_对话选项"}, {"泰斯特", "泰斯特_对话选项"}}, {}, {}, 10},
        {"精神病院", {7, 20, 1}, {}, {"甜樱桃_进入广场", "甜樱桃_和内拉交流", "甜樱桃_和斯派克交流", "前往前门", "离开据点"},
         {7, 20, 0}, {{"内拉", "内拉_对话"}, {"斯派克", "斯派克_对话选项"}}, {}, {}, 26},
    };
    for (const 例& c : rows) 跑(c);
    到(7, 20, 2);
    EXPECT_EQ(键().size(), 3u);
}

TEST_F(小地点, 终点站的守门机器人) {
    进城(37, 23);
    EXPECT_TRUE(对话过("泰斯特", "泰斯特_对话"));
    EXPECT_TRUE(page()->可见());
    对话记录.clear();
    到(37, 23, 0);
    // The switch alone has to silence the robot, since the party goes back to the map cell and
    // enters afresh.
    开关("废品终点站_初始剧情", true);
    进城(37, 23);
    EXPECT_TRUE(对话记录.empty());
}

TEST_F(小地点, 翻找电子废料_检定决定次数) {
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    leader->数据["机械"] = 2;
    leader->数据["智慧"] = 3;
    leader->数据["幸运"] = 4;
    const Var d = leader->取数据();
    // Mechanics 2, twice wisdom 3 and luck 4 add up to 12. The sum is taken from the computed
    // values, so anything else that raised them would stop the test here, before the chances that
    // depend on it.
    const int m = d.get("机械", 0).ii() + 2 * d.get("智慧", 0).ii() + d.get("幸运", 0).ii();
    ASSERT_EQ(m, 12);
    struct 行 {
        const char* 结果;
        int 幸运;
        size_t 件数;
    };
    for (const 行& r : {行{"成功", 25, 12}, 行{"中立", 0, 5}, 行{"失败", 0, 3}}) {
        SCOPED_TRACE(r.结果);
        leader->数据["幸运"] = r.幸运;
        // The answer is laid down before the press, so each round gets the outcome it names and
        // not a rolled one.
        答("NJNJD", Dict{{"结果", r.结果}});
        Lord->探索冷却 = Dict{};
        到(37, 23, 1);
        const int64_t t0 = 分钟();
        按("废品终点站_捡垃圾");
        EXPECT_EQ(分钟() - t0, 48);
        EXPECT_EQ(Lord->可收集物资.get("道具", Array{}).size(), r.件数);
        // Three buttons remain because the scavenge has left the list: the two talks and the way
        // out.
        EXPECT_EQ(键().size(), 3u);
    }
    // The last round left luck at 0; 4 brings the sum back to 12, for which the three chances
    // below hold.
    leader->数据["幸运"] = 4;
    Lord->探索冷却 = Dict{};
    到(37, 23, 1);
    按("废品终点站_捡垃圾");
    const Var check = 最后输入("NJNJD").get("数据", {});
    EXPECT_EQ(check.get("概率", {}).get(0, {}).get("概率", 0).i(), 32);
    EXPECT_EQ(check.get("概率", {}).get(1, {}).get("概率", 0).i(), 74);
    EXPECT_EQ(check.get("概率", {}).get(2, {}).get("概率", 0).i(), 120);
    EXPECT_EQ(check.get("修正", {}), Var(Array{"幸运", "智慧", "机械"}));
    EXPECT_EQ(check.get("剩余次数", 0).i(), 3);
    const int64_t left = Lord->探索冷却.get("废品终点站_捡垃圾", 0).i();
    EXPECT_TRUE(left == 180 || left == 179) << left;  // less an hour when the 48 minutes crossed one
}

TEST_F(小地点, 蜘蛛洞穴_进去出来) {
    站在(20, 10);
    // The first number chooses the special scene, 1 for the cave and 2 for the void, and the
    // second the page within it. Going forward changes only the second, from 1 to 2.
    Global->主数据["特殊场景"] = Array{1, 1};
    世界地图->进入据点();
    步(3);
    EXPECT_EQ(page()->名称文字(), "蜘蛛洞穴-山洞外");
    EXPECT_EQ(位置(), Var(Array{20, 10, 1}));
    按("前进");
    EXPECT_EQ(Global->主数据.get("特殊场景", {}), Var(Array{1, 2}));
    EXPECT_EQ(page()->名称文字(), "蜘蛛洞穴-外层");
    EXPECT_TRUE(对话过("蜘蛛洞穴", "剧情1"));
    EXPECT_EQ(Lord->全局开关.get("蜘蛛洞穴_事件1", false), Var(true));
    对话记录.clear();
    按("后退");
    EXPECT_EQ(page()->名称文字(), "蜘蛛洞穴-山洞外");
    按("前进");
    EXPECT_TRUE(对话记录.empty());
    按("后退");

    // Leaving: the page stays about a second with its buttons off, then the map.
    钮("离开")->press();
    步();
    EXPECT_TRUE(page()->可见());
    for (tsxd* b : page()->行动数组()) {
        EXPECT_TRUE(b->disabled());
    }
    // Ten steps of 0.05 make half a second, with the page still up; twenty more bring it to about
    // one and a half, past the wait.
    步(10, 0.05);
    EXPECT_TRUE(page()->可见());
    EXPECT_FALSE(Global->主数据.get("特殊场景", {}).is_null());
    步(20, 0.05);
    EXPECT_TRUE(Global->主数据.get("特殊场景", {}).is_null());
    EXPECT_EQ(位置(), Var(Array{20, 10, 0}));
    EXPECT_FALSE(page()->可见());
}

TEST_F(小地点, 虚空的出口) {
    // On a wild cell the void leads onto the map; on a stronghold's cell, to its page.
    站在(20, 10);
    Global->主数据["特殊场景"] = Array{2, 1};
    世界地图->进入据点();
    步(3);
    EXPECT_EQ(page()->名称文字(), "虚空");
    按("离开");
    EXPECT_TRUE(Global->主数据.get("特殊场景", {}).is_null());
    EXPECT_EQ(位置(), Var(Array{20, 10, 0}));
    EXPECT_FALSE(page()->可见());

    // With the opening story still due, the robot's talk can serve as the sign that leaving the
    // void runs the stronghold's entry events.
    开关("废品终点站_初始剧情", false);
    站在(37, 23);
    Global->主数据["特殊场景"] = Array{2, 1};
    世界地图->进入据点();
    步(3);
    // Cleared after the void is reached, so the talk found below can only come from leaving it.
    对话记录.clear();
    按("离开");
    EXPECT_EQ(位置(), Var(Array{37, 23, 1}));
    EXPECT_EQ(page()->名称文字(), "废品终点站");
    EXPECT_TRUE(对话过("泰斯特", "泰斯特_对话"));  // entry events on
}

}  // namespace
