// City news (城市) and the San Francisco flat (旧金山): the prosperity rule, the news
// counter, the console's news without a city, the purchase and its money limit.
#include <set>

#include <gtest/gtest.h>

#include "events_fixture.h"

using namespace eventtest;

namespace {

// Events are opened with a payload naming the city, or without one as the console does; the tests
// then press a button and compare flags, money and hints.
class 城市与房子 : public 事件测试 {
protected:
    bool 提示过(const std::string& t) {
        for (const std::string& s : 提示文本())
            if (s == t) return true;
        return false;
    }
};

TEST_F(城市与房子, 繁荣度按十分之一升降_限在0到500) {
    struct 例 {
        const char* 代码;
        // Held as Var rather than int, because the rows also tell whole numbers from reals.
        Var 之前;
        Var 之后;
        const char* 标题;
        int 图像;
        const char* 按钮;
        const char* 提示;
    };
    // The step is a tenth of the old value, rounded down: 25 moves by 2 to 23 or 27, and 12.0 by 1
    // to 11.0 or 13.0. At 500 a rise of 50 is held at 500. Below 10 the step is 0, so 9 stays 9
    // although the hint still reports a drop.
    const 例 cases[] = {
        {"城市事件_1", 25, 23, "连续杀人案", 213, "令人担忧", "【拉斯维加斯】的繁荣度下降了。"},
        {"城市事件_2", 25, 27, "恢复的安全感", 214, "一个好消息", "【拉斯维加斯】的繁荣度上升了。"},
        {"城市事件_1", 500, 450, "连续杀人案", 213, "令人担忧", "【拉斯维加斯】的繁荣度下降了。"},
        {"城市事件_2", 500, 500, "恢复的安全感", 214, "一个好消息", "【拉斯维加斯】的繁荣度上升了。"},
        {"城市事件_1", 9, 9, "连续杀人案", 213, "令人担忧", "【拉斯维加斯】的繁荣度下降了。"},
        {"城市事件_1", 12.0, 11.0, "连续杀人案", 213, "令人担忧", "【拉斯维加斯】的繁荣度下降了。"},
        {"城市事件_2", 12.0, 13.0, "恢复的安全感", 214, "一个好消息", "【拉斯维加斯】的繁荣度上升了。"},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(std::string(c.代码) + " " + c.之前.str());
        Lord->全局开关["拉斯维加斯_繁荣度"] = c.之前;
        开("城市", c.代码, Dict{{"城市", "拉斯维加斯"}});
        EXPECT_EQ(标题(), c.标题);
        EXPECT_EQ(顶窗()->事件文本.get("图像", 0).ii(), c.图像);
        EXPECT_NE(顶窗()->事件文本.get("内容", "").str().find("拉斯维加斯"), std::string::npos) << "the text names the city";
        EXPECT_EQ(选项(), (std::vector<std::string>{c.按钮}));
        按(0);
        const Var now = Lord->全局开关.get("拉斯维加斯_繁荣度", {});
        EXPECT_EQ(now, c.之后);
        EXPECT_EQ(now.is_real(), c.之前.is_real()) << "a prosperity read back as a real stays one";
        EXPECT_TRUE(提示过(c.提示));
        EXPECT_TRUE(事件窗口().empty());
    }
}

TEST_F(城市与房子, 新闻把倒计时清零_没有城市的新闻什么也不做) {
    std::set<std::string> seen;
    // The news is drawn at random, so it is repeated until both titles are practically certain to
    // appear; the counter goes back to 70 each time to prove that the news itself clears it.
    for (int i = 0; i < 40; ++i) {
        Lord->全局开关["随机城市事件倒计时"] = 70;
        开("城市", "随机城市事件", Dict{{"城市", "盐湖城"}});
        EXPECT_EQ(Lord->全局开关.get("随机城市事件倒计时", -1).i(), 0);
        seen.insert(标题());
        关闭事件窗口();
    }
    EXPECT_EQ(seen, (std::set<std::string>{"连续杀人案", "恢复的安全感"}));
    // The console fires the news with no city: no window, the counter and prosperity stay.
    Lord->全局开关["随机城市事件倒计时"] = 70;
    for (const char* code : {"随机城市事件", "城市事件_1", "城市事件_2_后续"}) {
        开("城市", code);
        EXPECT_TRUE(事件窗口().empty()) << code;
    }
    开("城市", "城市事件_1", Dict{{"城市", "无名镇"}});
    EXPECT_TRUE(事件窗口().empty()) << "a city without a prosperity flag";
    // Still the 70 set before the loop, so none of the four refused calls touched the counter.
    EXPECT_EQ(Lord->全局开关.get("随机城市事件倒计时", -1).i(), 70);
}

TEST_F(城市与房子, 买旧金山的房子) {
    // The two sides of the limit: one short of the price, and exactly the price.
    for (int64_t money : {49999, 50000}) {
        SCOPED_TRACE(money);
        Global->主数据["资金"] = money;
        Lord->全局开关["旧金山_购买房屋"] = false;
        开("旧金山", "购买房屋");
        EXPECT_EQ(标题(), "购买房屋");
        EXPECT_EQ(顶窗()->事件文本.get("图像", 0).ii(), 211);
        EXPECT_EQ(选项(), (std::vector<std::string>{"购买", "离开"}));
        EXPECT_EQ(选项记录(0).get("提示", "").str(), "花费50000资金");
        EXPECT_EQ(选项记录(0).get("禁用", false).truthy(), money < 50000);
        if (money < 50000) {
            按(1);
            EXPECT_TRUE(事件窗口().empty());
            // The default is true, so a missing flag would fail here instead of passing as not
            // bought.
            EXPECT_FALSE(Lord->全局开关.get("旧金山_购买房屋", true).truthy());
            continue;
        }
        按(0);
        // 50000 - 50000 leaves 0; the default of -1 keeps a missing entry from passing as an empty
        // purse.
        EXPECT_EQ(Global->主数据.get("资金", -1).i(), 0);
        // Buying also moves the party, so the position is part of the result.
        EXPECT_EQ(Global->主数据.get("位置", {}), Var(Array{4, 33, 6}));
        EXPECT_TRUE(Lord->全局开关.get("旧金山_购买房屋", false).truthy());
    }
}

}  // namespace
