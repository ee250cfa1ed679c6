// Las Vegas: the front street and its ways, the hotel stay and its greyed entries,
// the daily show's cooldown, the chance meetings with 埃里克 and 西奥多, the soda
// factory's label, picture and text by its repair stage, and the encounter on
// leaving the repaired factory.
#include "heroes/Hero.h"
#include "state/Statuses.h"
#include "places_fixture.h"

using namespace placetest;

namespace {

// Plays the pages of map cell (38, 41) by pressing action buttons by key, then checks where the
// party stands, what was recorded and what the page offers. The third number of a position picks
// the page: 1 is the front street, 3 the grocery, 6 the back street, 7 the factory and 8 the
// hotel. Story flags, stay and repair stage live in Lord->全局开关 and are written before 到 loads the
// page whose list depends on them. Dialogues are only recorded, so a scene shows up as an entry in
// 对话记录.
class 拉斯维加斯 : public 地点测试 {};

TEST_F(拉斯维加斯, 各个行动的效果) {
    // Dialogue and event lists are compared whole, so an empty list means that none may start.
    // Flags set by one row stay set for the next: the row without a hotel stay has to come before
    // the one that writes 5 hours. 西奥多剧情 is set where a chance meeting could otherwise add a
    // dialogue.
    const std::vector<例> rows = {
        {"无住宿去凯撒宫", {38, 41, 1}, {}, {"拉斯维加斯_前往凯撒宫"}, {38, 41, 1}, {{"蔷薇", "蔷薇_对话"}}, {}, {}, 10},
        {"住宿中去凯撒宫", {38, 41, 1}, {{"拉斯维加斯_凯撒宫住宿时间", 5}}, {"拉斯维加斯_前往凯撒宫"}, {38, 41, 8}},
        {"总理府来回", {38, 41, 1}, {}, {"拉斯维加斯_前往总理府", "离开总理府"}, {38, 41, 1}, {}, {}, {}, 20},
        {"赌场", {38, 41, 1}, {},
         {"拉斯维加斯_前往璀璨星光赌场", "拉斯维加斯_纵情游戏", "拉斯维加斯_使用投币式自动售货机", "离开赌场"}, {38, 41, 1},
         {{"拉斯维加斯", "拉斯维加斯_对话选项"}, {"拉斯维加斯", "拉斯维加斯_使用投币式自动售货机"}}},
        {"竞技场", {38, 41, 1}, {}, {"拉斯维加斯_前往大竞技场", "和凯文交谈", "离开大竞技场"}, {38, 41, 1},
         {{"凯文", "凯文_对话选项"}}},
        {"后街的店", {38, 41, 6}, {{"西奥多剧情", true}}, {"拉斯维加斯_罗西尼蛋糕店", "拉斯维加斯_前往前街"}, {38, 41, 1},
         {{"罗西尼", "罗西尼交互"}}},
        {"杂货铺", {38, 41, 3}, {{"西奥多剧情", true}}, {"拉斯维加斯_和黄先生交谈", "和西奥多交谈", "离开黄先生杂货铺"},
         {38, 41, 6}, {{"黄海洋", "黄海洋_对话选项"}, {"西奥多", "西奥多_交谈"}}},
        {"工厂里的埃里克", {38, 41, 7}, {}, {"拉斯维加斯_和埃里克交谈"}, {38, 41, 7}, {{"埃里克", "交谈"}}},
        {"第一次进工厂", {38, 41, 6}, {{"曙光汽水厂剧情_1", true}}, {"拉斯维加斯_前往曙光汽水厂", "拉斯维加斯_前往后街",
                                                                     "拉斯维加斯_前往曙光汽水厂"},
         {38, 41, 7}, {{"埃里克", "埃里克_剧情2"}}, {}, {{"曙光汽水厂剧情_2", true}}},
        {"凯撒宫里", {38, 41, 8}, {{"拉斯维加斯_凯撒宫住宿时间", 5}},
         {"凯撒宫_休息", "拉斯维加斯_股票交易", "凯撒宫_和蔷薇交谈", "离开凯撒宫"}, {38, 41, 1},
         {{"股票机器", "拉斯维加斯股票"}, {"蔷薇", "蔷薇_对话"}}, {{"特殊", "凯撒宫_休息"}}},
    };
    for (const 例& c : rows) 跑(c);
}

TEST_F(拉斯维加斯, 住宿到期后表演和休息变灰) {
    // One hour is left, so both entries start enabled and the single hour passed below ends the
    // stay.
    开关("拉斯维加斯_凯撒宫住宿时间", 1);
    到(38, 41, 8);
    for (const char* k : {"凯撒宫_观看每日表演", "凯撒宫_休息"}) {
        ASSERT_NE(钮(k), nullptr);
        EXPECT_FALSE(钮(k)->数据().禁用);
    }
    过小时(1);
    // Refreshes the list in place, without leaving the page. The buttons are looked up again
    // afterwards instead of being kept across the refresh.
    hub->刷新可执行项目();
    for (const char* k : {"凯撒宫_观看每日表演", "凯撒宫_休息"}) {
        SCOPED_TRACE(k);
        ASSERT_NE(钮(k), nullptr);
        EXPECT_TRUE(钮(k)->数据().禁用);
        const std::string intro = 钮(k)->介绍文字();
        // Only the tail is compared, which leaves the entry's own text free; the leading newline
        // proves the notice has a line of its own.
        EXPECT_EQ(intro.substr(intro.size() - std::string("\n住宿期限已经结束").size()), "\n住宿期限已经结束");
        // The button grows to show both lines.
        EXPECT_GT(钮(k)->custom_minimum_size().y, 52);
    }
    // Greyed: no show and no cooldown.
    钮("凯撒宫_观看每日表演")->press();
    步();
    EXPECT_FALSE(Lord->探索冷却.has("凯撒宫_观看每日表演"));
    EXPECT_TRUE(事件记录.empty());
}

TEST_F(拉斯维加斯, 每日表演冷却二十四小时) {
    // A stay of 720 hours far outlasts the cooldown, so a missing entry can only come from the
    // cooldown.
    开关("拉斯维加斯_凯撒宫住宿时间", 720);
    到(38, 41, 8);
    const int64_t t0 = 分钟();
    按("凯撒宫_观看每日表演");
    ASSERT_EQ(事件记录.size(), 1u);
    EXPECT_EQ(事件记录[0].集, "特殊");
    const std::string show = 事件记录[0].编号;
    EXPECT_TRUE(show == "凯撒宫_表演1" || show == "凯撒宫_表演2" || show == "凯撒宫_表演3") << show;
    // An entry on cooldown is gone from the list, unlike the greyed one of an expired stay.
    EXPECT_EQ(钮("凯撒宫_观看每日表演"), nullptr);
    EXPECT_EQ(分钟() - t0, 40);
    按("离开凯撒宫");
    按("拉斯维加斯_前往凯撒宫");
    EXPECT_EQ(钮("凯撒宫_观看每日表演"), nullptr);
    const int64_t left = Lord->探索冷却.get("凯撒宫_观看每日表演", 0).i();
    // The cooldown drops at each full hour of the clock, so the sum counts hour marks passed since
    // the press. Pressed at half past with 60 minutes gone, (60 + 30) / 60 gives 1, and 23 must be
    // left.
    EXPECT_EQ(left + (分钟() - t0 + t0 % 60) / 60, 24);
    过小时(static_cast<int>(left) - 1);
    hub->刷新可执行项目();
    EXPECT_EQ(钮("凯撒宫_观看每日表演"), nullptr);
    过小时(1);
    hub->刷新可执行项目();
    EXPECT_NE(钮("凯撒宫_观看每日表演"), nullptr);
}

// Over many presses: a chance meeting comes about as often as its odds, and never once spent.
TEST_F(拉斯维加斯, 路上的偶遇) {
    struct 行 {
        const char* 名;
        std::array<int, 3> 页;
        const char* 键;
        const char* 旗;
        std::pair<const char*, const char*> 对话;
        std::array<int, 3> 到;
        int 下限, 上限;  // of 300 presses with the flag reset each time
    };
    // The expected counts are 300 × 0.19 = 57 and 300 × 0.20 = 60. The band of 30 to 90 lies about
    // four standard deviations or more from both, so chance alone rarely fails the test.
    const std::vector<行> rows = {
        {"埃里克 (19%)", {38, 41, 1}, "拉斯维加斯_前往后街", "曙光汽水厂剧情_1", {"埃里克", "埃里克_剧情1"}, {38, 41, 6}, 30, 90},
        {"西奥多 (20%)", {38, 41, 6}, "拉斯维加斯_前往黄先生杂货铺", "西奥多剧情", {"西奥多", "西奥多_初始剧情"}, {38, 41, 3}, 30, 90},
    };
    for (const 行& r : rows) {
        SCOPED_TRACE(r.名);
        int met = 0;
        for (int i = 0; i < 300; ++i) {
            开关(r.旗, false);
            到(r.页[0], r.页[1], r.页[2]);
            对话记录.clear();
            按(r.键);
            // The walk arrives whether or not the meeting happens.
            ASSERT_EQ(位置(), Var(Array{r.到[0], r.到[1], r.到[2]}));
            if (对话过(r.对话.first, r.对话.second)) {
                ++met;
                EXPECT_EQ(Lord->全局开关.get(r.旗, false), Var(true));
            }
        }
        EXPECT_GE(met, r.下限);
        EXPECT_LE(met, r.上限);
        // Spent: never again.
        开关(r.旗, true);
        // If the roll were still live, fifty misses in a row would come up only about 3 times in
        // 100,000.
        for (int i = 0; i < 50; ++i) {
            到(r.页[0], r.页[1], r.页[2]);
            对话记录.clear();
            按(r.键);
            EXPECT_FALSE(对话过(r.对话.first, r.对话.second));
        }
    }
}

TEST_F(拉斯维加斯, 汽水厂的名称图片和介绍跟着修复阶段) {
    开关("曙光汽水厂剧情_1", true);
    // Marks the scene of the first factory visit as played, so entering only shows the page.
    开关("曙光汽水厂剧情_2", true);
    struct 行 {
        int 阶段;
        const char* 标签;
        int 图;
    };
    std::map<int, std::string> intro, text;
    // Stage 1 comes again after 5 to show that label and picture also go back. Its second pass
    // overwrites the first in both maps, so the comparisons below use the later texts.
    for (const 行& r : {行{0, "前往废弃工厂", 267}, 行{1, "前往废弃工厂", 267}, 行{2, "前往曙光汽水厂", 268},
                        行{3, "前往曙光汽水厂", 268}, 行{4, "前往曙光汽水厂", 268}, 行{5, "前往曙光汽水厂", 268},
                        行{1, "前往废弃工厂", 267}}) {
        SCOPED_TRACE(r.阶段);
        开关("曙光汽水_修复工厂", r.阶段);
        到(38, 41, 6);
        ASSERT_NE(钮("拉斯维加斯_前往曙光汽水厂"), nullptr);
        EXPECT_EQ(钮("拉斯维加斯_前往曙光汽水厂")->数据().名称, r.标签);
        intro[r.阶段] = 钮("拉斯维加斯_前往曙光汽水厂")->介绍文字();
        按("拉斯维加斯_前往曙光汽水厂");
        EXPECT_EQ(page()->名称文字(), "拉斯维加斯-曙光汽水厂");
        EXPECT_EQ(page()->图片编号(), r.图);
        text[r.阶段] = page()->描述文字();
    }
    // Three flavour lines (stages 0–1, 2–4, 5) and three texts (0–1, 2–3, 4–5).
    EXPECT_EQ(intro[0], intro[1]);
    EXPECT_EQ(intro[2], intro[4]);
    EXPECT_NE(intro[1], intro[2]);
    EXPECT_NE(intro[4], intro[5]);
    EXPECT_EQ(text[2], text[3]);
    EXPECT_EQ(text[4], text[5]);
    EXPECT_NE(text[1], text[2]);
    EXPECT_NE(text[3], text[4]);
    EXPECT_EQ(page()->当前脚本()->场景数据().图像, 267);
    // Without 埃里克's first scene the back street has no way to the factory.
    开关("曙光汽水厂剧情_1", false);
    到(38, 41, 6);
    EXPECT_EQ(钮("拉斯维加斯_前往曙光汽水厂"), nullptr);
}

TEST_F(拉斯维加斯, 离开修好的工厂时的相遇只在第五阶段且只有一次) {
    for (int stage : {4, 5}) {
        SCOPED_TRACE(stage);
        开关("曙光汽水_修复工厂", stage);
        // Cleared once per stage and not per round, so a count of 1 after 60 exits shows that the
        // scene does not repeat.
        开关("埃里克_兰斯剧情", false);
        int met = 0;
        for (int i = 0; i < 60; ++i) {
            到(38, 41, 7);
            对话记录.clear();
            按("拉斯维加斯_前往后街");
            EXPECT_EQ(位置(), Var(Array{38, 41, 6}));
            met += 对话过("埃里克", "兰斯剧情");
        }
        EXPECT_EQ(met, stage == 5 ? 1 : 0);
    }
}

TEST_F(拉斯维加斯, 杂货铺里西奥多的交谈) {
    开关("西奥多剧情", true);
    到(38, 41, 3);
    EXPECT_EQ(键(), (std::vector<std::string>{"拉斯维加斯_和黄先生交谈", "和西奥多交谈", "离开黄先生杂货铺"}));
    // Hiring him for 7 takes his talk entry off the list once the page is loaded again.
    Global->英雄数组.get(0, {}).as<英雄_数据基类>()->新增状态(状态编号::雇佣_西奥多, 7);
    到(38, 41, 3);
    EXPECT_EQ(键(), (std::vector<std::string>{"拉斯维加斯_和黄先生交谈", "离开黄先生杂货铺"}));
}

TEST_F(拉斯维加斯, 前街的按钮和分钟) {
    进城(38, 41);
    EXPECT_EQ(标签(), (std::vector<std::string>{"前往总理府", "前往璀璨星光赌场", "前往凯撒宫", "前往大竞技场", "前往后街", "离开据点"}));
    for (tsxd* b : page()->行动数组()) {
        EXPECT_EQ(b->时间文字(), "10分钟");
        EXPECT_TRUE(b->介绍可见());
    }
    // Keys the page answers that no list offers.
    hub->刷新可执行项目();
    auto script = page()->当前脚本();
    对话记录.clear();
    // No button carries this key, so 按 would fail on it; the page's script is asked directly.
    auto run = script->执行项目("拉斯维加斯_小吃摊位", {});
    EXPECT_TRUE(对话过("拉斯维加斯", "拉斯维加斯_小吃摊位"));
}

}  // namespace
