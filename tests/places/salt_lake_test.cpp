// Salt Lake City: the daily festival roll and the city event on entering, Pete's
// meeting and stages at the training ground, the market, smithy and town hall.
#include "state/Global.h"
#include "places_fixture.h"

using namespace placetest;

namespace {

class 盐湖城 : public 地点测试 {};

TEST_F(盐湖城, 各个行动的效果) {
    const std::vector<例> rows = {
        {"集市", {31, 19, 1}, {},
         {"盐湖城_前往格伦集市", "盐湖城_洛奇小吃摊", "盐湖城_和索菲亚交谈", "盐湖城_一柳的草药铺", "离开格伦集市"}, {31, 19, 1},
         {{"洛奇", "交谈"}, {"索菲亚", "索菲亚_对话选项"}, {"一柳", "一柳_对话选项"}}, {}, {}, 20},
        {"铁匠铺", {31, 19, 1}, {}, {"盐湖城_前往铁匠铺", "和林克莱特交谈", "打造武器", "离开铁匠铺"}, {31, 19, 1},
         {{"林克莱特", "林克莱特_交谈"}}, {{"铸造", "开始铸造"}}},
        {"市政厅", {31, 19, 1}, {}, {"盐湖城_前往市政厅", "盐湖城_和巴克利市长交谈", "盐湖城_离开市政厅"}, {31, 19, 1},
         {{"巴克利", "巴克利_普通交流"}}},
        {"戈麦斯", {31, 19, 4}, {}, {"和戈麦斯交谈", "离开民兵训练场"}, {31, 19, 1}, {{"戈麦斯", "戈麦斯_对话选项"}}},
        {"皮特第二阶段", {31, 19, 4}, {{"皮特剧情阶段", 2}}, {"和皮特交谈"}, {31, 19, 4}, {{"盐湖城", "皮特_剧情1"}}},
        {"皮特第四阶段", {31, 19, 4}, {{"皮特剧情阶段", 4}}, {"和皮特交谈"}, {31, 19, 4}, {{"盐湖城", "皮特_剧情2"}}},
        {"离开盐湖城", {31, 19, 1}, {}, {"离开据点"}, {31, 19, 0}, {}, {}, {}, 10},
    };
    for (const 例& c : rows) 跑(c);
    // The smithy's forging opens its first window; the clock runs again once it is closed.
    auto open = 事件窗口();
    // The smithy is the second row, so its window has stayed open while the later rows ran. A size
    // of exactly one also shows that no other row left a window behind.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->事件文本.get("标题", "").str(), "铸剑:开始");
    关闭事件窗口();
    步(3);
    EXPECT_TRUE(hub->时钟运行());
}

TEST_F(盐湖城, 训练场按皮特的阶段列出交谈) {
    for (int stage = 0; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        开关("皮特剧情阶段", stage);
        到(31, 19, 4);
        if (stage == 2 || stage == 4) {
            EXPECT_EQ(键(), (std::vector<std::string>{"和戈麦斯交谈", "和皮特交谈", "离开民兵训练场"}));
            EXPECT_FALSE(钮("和皮特交谈")->介绍可见());
        } else {
            EXPECT_EQ(键(), (std::vector<std::string>{"和戈麦斯交谈", "离开民兵训练场"}));
        }
    }
    到(31, 19, 2);
    EXPECT_EQ(钮("离开格伦集市")->介绍文字(), "离开当前所处的位置。");
}

TEST_F(盐湖城, 去训练场的路上偶遇皮特) {
    int met = 0;
    for (int i = 0; i < 300; ++i) {
        // Put back to 0 for each walk: the loop below shows that stages 1 to 3 rule the meeting
        // out, so a meeting that moved the stage on would spoil the count.
        开关("皮特剧情阶段", 0);
        到(31, 19, 1);
        对话记录.clear();
        按("盐湖城_前往民兵训练场");
        ASSERT_EQ(位置(), Var(Array{31, 19, 4}));
        met += 对话过("盐湖城", "皮特_事件");
    }
    // At one in five, 300 walks give 60 meetings on average with a deviation of about 7, so chance
    // alone hardly ever crosses either bound.
    EXPECT_GE(met, 30);
    EXPECT_LE(met, 90);
    for (int stage : {1, 2, 3}) {
        开关("皮特剧情阶段", stage);
        // Were the chance still one in five, thirty walks without a meeting would come about once
        // in 800 runs.
        for (int i = 0; i < 30; ++i) {
            到(31, 19, 1);
            对话记录.clear();
            按("盐湖城_前往民兵训练场");
            EXPECT_FALSE(对话过("盐湖城", "皮特_事件"));
        }
    }
}

TEST_F(盐湖城, 先锋节和城市事件) {
    struct 行 {
        const char* 名;
        bool 今日已掷;
        int 上次节日, 倒计时;
        bool 节日, 城市事件;
    };
    // In the second row the city countdown stands at 100, yet the festival takes the entry and no
    // city event comes. In the third, 90 days have passed but the day's roll is spent, so the
    // countdown gets its turn.
    const std::vector<行> rows = {
        {"新游戏的第一次进城", false, 20, 20, false, false},
        {"八十天没过节", false, 80, 100, true, false},
        {"当天第二次进城", true, 90, 100, false, true},
        {"倒计时不到", true, 90, 20, false, false},
    };
    for (const 行& r : rows) {
        SCOPED_TRACE(r.名);
        for (int i = 0; i < 10; ++i) {
            开关("盐湖城_节日随机", r.今日已掷);
            开关("盐湖城_上次节日时间", r.上次节日);
            开关("随机城市事件倒计时", r.倒计时);
            对话记录.clear();
            事件记录.clear();
            进城(31, 19);
            // Entering marks the day's roll as spent even when no festival comes, so the switches
            // have to be rewritten on each round.
            EXPECT_EQ(Lord->全局开关.get("盐湖城_节日随机", false), Var(true));
            EXPECT_EQ(对话过("盐湖城", "节日_先锋节"), r.节日);
            EXPECT_EQ(事件过("城市", "随机城市事件"), r.城市事件);
            EXPECT_TRUE(page()->可见());
        }
    }
    // Coming back to the square from the market runs no entry event.
    开关("随机城市事件倒计时", 100);
    到(31, 19, 2);
    事件记录.clear();
    按("离开格伦集市");
    EXPECT_TRUE(事件记录.empty());
}

TEST_F(盐湖城, 铁匠铺里有熔炉和大铁锤) {
    到(31, 19, 3);
    EXPECT_EQ(Global->取可用工具().size(), 2u);
    到(31, 19, 1);
    EXPECT_TRUE(Global->取可用工具().empty());
}

}  // namespace
