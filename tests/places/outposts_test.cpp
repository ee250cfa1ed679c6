// Blackbird Town, Desert Station, Grove Town, Falcon Fortress, the tutorial room and
// the closed pages: what each action does from a given state, what each list offers,
// the fortification line, the house box, and the Moon Village gatekeeper.
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "state/Statuses.h"
#include "places_fixture.h"

using namespace placetest;

namespace {

// Checks the smaller strongholds, each on its own map cell, by loading a page, pressing its
// buttons and comparing position, records and lists. Layer 0 is the open map, which is where
// leaving a stronghold ends. Simple actions are rows of one table; lists, cooldowns, storage and
// entry events have tests of their own. 到 loads a page without its entry event, while 进城 comes in
// from the map and sets it off, so the gatekeeper and city-event tests depend on 进城.
class 前哨 : public 地点测试 {};

TEST_F(前哨, 各个行动的效果) {
    // Flags carry over from row to row. The mercenary row starts with its flag at false, gets the
    // special scene on the first press and the ordinary talk on the second; the plain row after it
    // sets nothing and relies on the flag now being true.
    const std::vector<例> rows = {
        {"乌图姆", {16, 15, 1}, {}, {"黑鸟镇_和乌图姆交谈"}, {16, 15, 1}, {{"乌图姆", "乌图姆_普通交谈"}}, {}, {}, 0},
        {"伍德", {16, 15, 1}, {}, {"黑鸟镇_和伍德交谈"}, {16, 15, 1}, {{"伍德", "伍德_对话选项"}}},
        {"加固", {16, 15, 1}, {{"黑鸟镇_尸潮剧情", 2}}, {"黑鸟镇_加固防御设施"}, {16, 15, 1}, {}, {{"特殊", "黑鸟镇_加固防御"}}},
        {"进出房子", {16, 15, 1}, {{"黑鸟镇_购买房屋", true}}, {"黑鸟镇_进入房子", "离开房子"}, {16, 15, 1}, {}, {}, {}, 0},
        {"家具", {16, 15, 99}, {}, {"购买家具"}, {16, 15, 99}, {}, {{"特殊", "黑鸟镇_购买家具"}}},
        {"离开黑鸟镇", {16, 15, 1}, {}, {"离开据点"}, {16, 15, 0}, {}, {}, {}, 10},
        {"佣兵开局的欢迎", {44, 10, 1}, {{"沙漠驿站_新手佣兵初始剧情", false}},
         {"沙漠驿站_和伊藤雄一交谈", "沙漠驿站_和伊藤雄一交谈"}, {44, 10, 1},
         {{"伊藤雄一", "伊藤雄一_新手佣兵特殊剧情"}, {"伊藤雄一", "伊藤雄一_交谈"}}, {}, {{"沙漠驿站_新手佣兵初始剧情", true}}},
        {"平常的伊藤雄一", {44, 10, 1}, {}, {"沙漠驿站_和伊藤雄一交谈"}, {44, 10, 1}, {{"伊藤雄一", "伊藤雄一_交谈"}}},
        {"驿站的另三位", {44, 10, 1}, {}, {"沙漠驿站_和雷明顿交谈", "沙漠驿站_和卡洛斯交谈", "沙漠驿站_和西岭墨舟交谈"}, {44, 10, 1},
         {{"雷明顿", "雷明顿_交谈"}, {"卡洛斯", "卡洛斯_交谈"}, {"西岭墨舟", "西岭墨舟_对话选项"}}},
        {"离开驿站", {44, 10, 1}, {}, {"离开据点"}, {44, 10, 0}, {}, {}, {}, 10},
        {"可乐", {20, 20, 1}, {}, {"格罗夫镇_和可乐交谈"}, {20, 20, 1}, {{"可乐", "可乐_对话"}}},
        {"离开格罗夫镇", {20, 20, 1}, {}, {"离开据点"}, {20, 20, 0}},
        {"埃米利亚诺", {30, 47, 1}, {}, {"猎鹰堡垒_和埃米利亚诺交谈", "离开据点"}, {30, 47, 0},
         {{"埃米利亚诺", "埃米利亚诺_对话选项"}}},
        // The room lies on Salt Lake City's cell, so leaving it comes out there.
        {"离开训练场地", {31, 19, 5}, {}, {"离开据点"}, {31, 19, 0}, {}, {}, {}, 10},
        {"搜索实验室", {26, 25, 1}, {}, {"搜索实验室"}, {26, 25, 1}, {}, {{"特殊", "搜索实验室"}}, {{"搜索实验室", true}}},
        {"实验室安全门", {26, 25, 1}, {}, {"打开实验室安全门"}, {26, 25, 0}},
        {"休眠室来回", {26, 25, 1}, {}, {"前往休眠室", "检查其他休眠仓", "前往实验室"}, {26, 25, 1}, {},
         {{"特殊", "搜索休眠仓"}}, {{"搜索休眠仓", true}}},
        {"离开深渊", {28, 33, 1}, {}, {"离开据点"}, {28, 33, 0}},
        {"离开月亮村", {25, 4, 1}, {}, {"离开据点"}, {25, 4, 0}},
    };
    for (const 例& c : rows) 跑(c);
}

TEST_F(前哨, 停止城市主题曲) {
    到(16, 15, 1);
    // The theme is started by hand, since otherwise the check that it has stopped could pass
    // without anything having been stopped.
    hub->城市主题曲->play();
    按("离开据点");
    EXPECT_FALSE(hub->城市主题曲->is_playing());
    EXPECT_TRUE(hub->时钟运行());
}

TEST_F(前哨, 加固防御的进度和阶段) {
    struct 行 {
        int 阶段, 进度;
        const char* 字;  // nullptr: no entry
        bool 禁用;
    };
    // Only stage 2 offers the entry; progress 90 at stage 1 shows that progress alone does not.
    // The upper bounds belong to the lower band: 25 is still 简陋 and 26 is 普通, 50 and 51 split the
    // next pair, and 76 is the first value that greys the entry.
    const std::vector<行> rows = {
        {0, 20, nullptr, false}, {1, 90, nullptr, false}, {3, 20, nullptr, false}, {4, 20, nullptr, false},
        {2, 20, "简陋", false},  {2, 25, "简陋", false},   {2, 26, "普通", false},  {2, 50, "普通", false},
        {2, 51, "稳固", false},  {2, 75, "稳固", false},   {2, 76, "坚如磐石", true},
    };
    for (const 行& r : rows) {
        SCOPED_TRACE(std::to_string(r.阶段) + " / " + std::to_string(r.进度));
        开关("黑鸟镇_尸潮剧情", r.阶段);
        开关("黑鸟镇_尸潮剧情_加固", r.进度);
        到(16, 15, 1);
        tsxd* b = 钮("黑鸟镇_加固防御设施");
        if (!r.字) {
            EXPECT_EQ(b, nullptr);
            continue;
        }
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->介绍文字(), std::string("当前防御设施修缮进度:") + r.字);
        EXPECT_EQ(b->数据().禁用, r.禁用);
    }
    // A greyed entry cannot be pressed.
    事件记录.clear();
    // The last row left stage 2 with progress 76, so the button still on the page is the greyed
    // one.
    钮("黑鸟镇_加固防御设施")->press();
    步();
    EXPECT_TRUE(事件记录.empty());
}

TEST_F(前哨, 列表随状态变化) {
    到(16, 15, 1);
    EXPECT_EQ(键(), (std::vector<std::string>{"黑鸟镇_和乌图姆交谈", "黑鸟镇_和伍德交谈", "离开据点"}));
    EXPECT_EQ(钮("离开据点")->介绍文字(), "离开当前所处的位置。");
    开关("黑鸟镇_购买房屋", true);
    到(16, 15, 1);
    EXPECT_EQ(键(), (std::vector<std::string>{"黑鸟镇_和乌图姆交谈", "黑鸟镇_和伍德交谈", "黑鸟镇_进入房子", "离开据点"}));
    EXPECT_FALSE(钮("黑鸟镇_进入房子")->介绍可见());

    到(44, 10, 1);
    EXPECT_EQ(键().size(), 5u);
    EXPECT_EQ(键()[2], "沙漠驿站_和卡洛斯交谈");
    // With 卡洛斯 hired, the reloaded list drops from five entries to four.
    Global->英雄数组.get(0, {}).as<英雄_数据基类>()->新增状态(状态编号::雇佣_卡洛斯, 7);
    到(44, 10, 1);
    EXPECT_EQ(键().size(), 4u);
    EXPECT_EQ(钮("沙漠驿站_和卡洛斯交谈"), nullptr);

    到(20, 20, 1);
    EXPECT_EQ(标签(), (std::vector<std::string>{"搜刮资源", "和可乐交谈", "离开据点"}));
    EXPECT_FALSE(钮("离开据点")->介绍可见());

    开关("搜索实验室", true);
    到(26, 25, 1);
    EXPECT_EQ(钮("搜索实验室"), nullptr);
}

TEST_F(前哨, 格罗夫镇搜刮_冷却三百六十小时) {
    到(20, 20, 1);
    const int64_t t0 = 分钟();
    按("格罗夫镇_搜刮");
    EXPECT_EQ(分钟() - t0, 120);
    EXPECT_EQ(窗口次数("WZSJ"), 1);
    // The find is random, so only its range is checked: at least one item and at most ten.
    const size_t found = 最后输入("WZSJ").get("道具", Array{}).size();
    EXPECT_GE(found, 1u);
    EXPECT_LE(found, 10u);
    EXPECT_EQ(钮("格罗夫镇_搜刮"), nullptr);
    // Away and back again: still cooling down, for 360 hours from the press.
    按("离开据点");
    到(20, 20, 1);
    EXPECT_EQ(钮("格罗夫镇_搜刮"), nullptr);
    const int64_t left = Lord->探索冷却.get("格罗夫镇_搜刮", 0).i();
    // Hour marks passed since the press plus the hours left must make 360. Pressed at a quarter
    // past with 130 minutes gone, (130 + 15) / 60 gives 2, and 358 must be left.
    EXPECT_EQ(left + (分钟() - t0 + t0 % 60) / 60, 360);
    // Its last hours (the party would starve over fifteen days of waiting).
    Lord->探索冷却["格罗夫镇_搜刮"] = 2;
    过小时(1);
    到(20, 20, 1);
    EXPECT_EQ(钮("格罗夫镇_搜刮"), nullptr);
    过小时(1);
    到(20, 20, 1);
    EXPECT_NE(钮("格罗夫镇_搜刮"), nullptr);
}

TEST_F(前哨, 房屋储藏箱按等级扩容_只留下物品) {
    开关("黑鸟镇_购买房屋", true);
    Array box;
    for (int i = 0; i < 20; ++i) box.push_back(Var());
    // Three items sit among 17 empty slots. Opening the box hands the window 30 slots at the
    // lowest level, while the stored array shrinks to the three items.
    for (int at : {1, 5, 9}) box[static_cast<size_t>(at)] = Var(Item->创建物品(物品代码::绷带, 50));
    Lord->物品储存变量["黑鸟镇_房屋"] = box;
    到(16, 15, 99);
    EXPECT_EQ(钮("打开箱子")->标题(), "『储藏箱:等级1』");
    按("打开箱子");
    EXPECT_EQ(最后输入("WZSJ").get("道具", Array{}).size(), 30u);
    EXPECT_EQ(Lord->物品储存变量.get("黑鸟镇_房屋", Array{}).size(), 3u);
    for (const Var& v : Lord->物品储存变量.get("黑鸟镇_房屋", Array{}).arr()) {
        EXPECT_FALSE(v.is_null());
    }

    // Level 5 opens 105 slots; a box holding more than its size keeps every item.
    开关("黑鸟镇_箱子等级", 5);
    到(16, 15, 99);
    EXPECT_EQ(钮("打开箱子")->标题(), "『储藏箱:等级6』");
    按("打开箱子");
    EXPECT_EQ(最后输入("WZSJ").get("道具", Array{}).size(), 105u);
    开关("黑鸟镇_箱子等级", 0);
    Array full;
    for (int i = 0; i < 40; ++i) full.push_back(Var(Item->创建物品(物品代码::绷带, 50)));
    Lord->物品储存变量["黑鸟镇_房屋"] = full;
    // The page is not reloaded after the flag went back to 0, so the size is worked out at the
    // press. The 40 items exceed the 30 slots, and the window gets 40 instead of cutting ten off.
    按("打开箱子");
    EXPECT_EQ(最后输入("WZSJ").get("道具", Array{}).size(), 40u);
    EXPECT_EQ(Lord->物品储存变量.get("黑鸟镇_房屋", Array{}).size(), 40u);
}

TEST_F(前哨, 月亮村的守门人总把人挡回去) {
    // The first arrival plays the entry scene and sets its flag, and later ones get the ordinary
    // talk. Both times the party ends on layer 0 with the page hidden.
    进城(25, 4);
    EXPECT_TRUE(对话过("陈查理", "陈查理_进村事件"));
    EXPECT_EQ(Lord->全局开关.get("月亮村_陈查理初始剧情", false), Var(true));
    EXPECT_EQ(位置(), Var(Array{25, 4, 0}));
    EXPECT_FALSE(page()->可见());
    对话记录.clear();
    进城(25, 4);
    EXPECT_TRUE(对话过("陈查理", "陈查理_交谈"));
    EXPECT_EQ(位置(), Var(Array{25, 4, 0}));
    // Only a flag nothing sets would let the party in.
    开关("月亮村_陈查理进村剧情", true);
    进城(25, 4);
    EXPECT_TRUE(page()->可见());
    EXPECT_EQ(page()->名称文字(), "月亮村-村口");
}

// The city-event roll: none at 20 or less, always at 100 or more; never on a return from inside.
TEST_F(前哨, 城市事件的掷骰) {
    // 内层 is a page inside the city, used to come back to the first page without crossing the map.
    struct 城 {
        int x, y;
        const char* 名;
        int 内层;
    };
    for (const 城& c : {城{16, 15, "黑鸟镇", 99}, 城{38, 41, "拉斯维加斯", 2}, 城{31, 19, "盐湖城", 2}}) {
        SCOPED_TRACE(c.名);
        开关("黑鸟镇_购买房屋", true);
        开关("盐湖城_节日随机", true);  // Salt Lake City rolls its festival first, once a day
        for (int countdown : {20, 100}) {
            int fired = 0;
            for (int i = 0; i < 20; ++i) {
                // Written before each entry, so that nothing an earlier entry did to the countdown
                // can affect the next roll. Both values lie where the result is certain, which
                // lets the count be exactly 0 or 20.
                开关("随机城市事件倒计时", countdown);
                事件记录.clear();
                进城(c.x, c.y);
                fired += 事件过("城市", "随机城市事件");
            }
            EXPECT_EQ(fired, countdown >= 100 ? 20 : 0);
        }
        ASSERT_FALSE(事件记录.empty());
        // The records are cleared before each entry, so this reads the last entry at countdown 100
        // and checks that the event was told which city it is in.
        EXPECT_EQ(事件记录.back().数据.get("城市", "").str(), c.名);
        事件记录.clear();
        到(c.x, c.y, c.内层);
        到(c.x, c.y, 1);
        EXPECT_TRUE(事件记录.empty());
        // Goes back to the map before the next city is tried.
        按("离开据点");
    }
}

}  // namespace
