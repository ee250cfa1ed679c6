// The sets that pay with a budget: 艾薇拉's quiz (score, lives, timeouts, the
// budget of the reward) and 可乐's offerings and points shop; and the tables they
// read (the quiz's 91 rows, the budget tables), with the loader's refusals.
#include <cstdlib>

#include "BuildPaths.h"
#include "content/dialogues/DialogueTables.h"
#include "dialogue_fixture.h"
#include "narrative/OptionViews.h"

using namespace dlgtest;

namespace {

using 预算 = 对话测试;

// The cost of each item code of a budget table.
int64_t 花费(const std::vector<对话件::预算行>& t, const Var& items) {
    // Prices come from the table itself, so the expected totals below follow its rows. If two rows
    // share a code, the later one sets the price.
    std::map<int, int> cost;
    for (const auto& r : t) cost[r.编号] = r.分数;
    int64_t n = 0;
    // at() throws for an item the table doesn't list, so a reward drawn from outside the table
    // fails the test instead of counting as free.
    for (const Var& it : items.arr()) n += cost.at(it.as<背包_道具基类>()->编号());
    return n;
}

// Plays the quiz once per answer list and checks the reward by what its items cost, since the
// items themselves may vary. A wrong answer and a timeout are not the same: five timeouts leave a
// budget of 6, while one wrong answer among four timeouts leaves 4.
TEST_F(预算, 艾薇拉的答题和奖励) {
    enum 作答 { 对, 错, 超时 };
    struct Case {
        const char* 名;
        std::vector<作答> 答案;
        int64_t 预算;  // −1: no reward
    };
    // A right answer fires one hold tick after the bar started: 4 points.
    const std::vector<Case> cases = {
        {"五次超时", {超时, 超时, 超时, 超时, 超时}, 6},
        {"一错四超时", {错, 超时, 超时, 超时, 超时}, 4},
        {"两错就结束", {超时, 超时, 超时, 错, 错}, -1},
        {"五题全对", {对, 对, 对, 对, 对}, 46},
        {"对错各半", {对, 错, 对, 超时, 对}, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // The records start empty for each case, because the reward check below counts windows and
        // would otherwise include the previous case's.
        清空记录();
        开始("艾薇拉", "艾薇拉_交谈");
        ASSERT_TRUE(推进到选项());
        ASSERT_TRUE(选("我准备好了。"));
        for (作答 a : c.答案) {
            if (!推进到选项()) break;  // the second wrong answer ends the quiz
            DHX* right = nullptr;
            DHX* wrong = nullptr;
            // Options are told apart by the step they lead to, not by their place or text. Several
            // options can be wrong, and the last one found is the one kept.
            for (DHX* o : 对话窗口::可选项())
                (o->数据.get("指向", {}).get("编号", "").str() == "艾薇拉_答题_正确" ? right : wrong) = o;
            ASSERT_TRUE(right && wrong);
            if (a == 超时) {
                // Lets the answer bar run out in quarter-second steps. The cap of 40 steps, 10
                // seconds in all, keeps a bar that never ends from hanging the test.
                for (int i = 0; i < 40 && 对话窗口::计时中(); ++i) tree.step(0.25);
            } else {
                ASSERT_TRUE(对话窗口::选(tree, a == 对 ? right : wrong));
            }
        }
        播完();
        EXPECT_EQ(对话集::故障次数(), 0);
        const bool rewarded = 窗口次数("WZSJ") == 1;
        // Checked both ways: a budget of −1 must open no reward window, and any other budget must
        // open exactly one.
        EXPECT_EQ(rewarded, c.预算 >= 0);
        if (rewarded) {
            // The budget must be spent to the last point, so a total below it fails just as one
            // above it does.
            EXPECT_EQ(花费(对话表::取().艾薇拉奖励, 最后输入("WZSJ").get("道具", Array{})), c.预算);
        }
        // The five questions are five rows, numbered as asked.
        std::set<std::string> asked;
        int numbered = 0;
        for (const std::string& t : 结局.台词)
            if (auto at = t.find("个问题:"); at != std::string::npos) {
                ++numbered;
                // The text is cut from the marker on, which drops the number in front. With the
                // number kept, a question asked twice would still look like two different rows.
                asked.insert(t.substr(at));
                EXPECT_NE(t.find("第" + std::to_string(numbered) + "个问题:"), std::string::npos) << t;
            }
        // Five holds for the lost quiz too: its two wrong answers are the fourth and the fifth, so
        // all five questions have been asked by then.
        EXPECT_EQ(numbered, 5);
        EXPECT_EQ(asked.size(), 5u);
    }
}

TEST_F(预算, 可乐的供品和积分商店) {
    struct Case {
        double 点数;
        bool 可兑换;
        double 剩下;
    };
    // 5 points are too few and 6 are enough. One visit spends 80 at most here: from 100 points, 20
    // are left.
    for (const Case& c : std::vector<Case>{{5, false, 5}, {6, true, 0}, {100, true, 20}}) {
        SCOPED_TRACE(c.点数);
        Lord->全局开关["可乐_点数"] = c.点数;
        清空记录();
        开始("可乐", "可乐_对话");
        ASSERT_TRUE(推进到选项());
        DHX* shop = 选项("兑换奖励");
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->可选(), c.可兑换);
        // The points are held as a double, and the cast makes the hint read 6 where to_string on
        // the double would give 6.000000.
        EXPECT_EQ(shop->数据.get("提示", "").str(), "奖励点数:" + std::to_string(static_cast<int>(c.点数)));
        if (c.可兑换) {
            ASSERT_TRUE(对话窗口::选(tree, shop));
            ASSERT_TRUE(推进到选项()) << "back at the greeting";
            // The items handed over must cost exactly the points taken, for example 100 − 20 = 80.
            EXPECT_EQ(花费(对话表::取().可乐商店, 最后输入("WZSJ").get("道具", Array{})), static_cast<int64_t>(c.点数 - c.剩下));
        }
        播完({"离开"});
        EXPECT_DOUBLE_EQ(开关值("可乐_点数").f(), c.剩下);
    }
    struct 供品 {
        int 猫粮, 鱼;
        double 点数;
        const char* 回答;
    };
    // Cat food counts 3 points apiece and lake trout 1: four cans give 12, two give 6, five fish
    // give 5. The reply differs with the offering.
    for (const 供品& c : std::vector<供品>{{4, 0, 12, "诚意"}, {2, 0, 6, "勉强收下"}, {0, 5, 5, "再努力"}}) {
        SCOPED_TRACE(c.点数);
        清空背包();
        放入(物品代码::猫粮, c.猫粮, 50);
        放入(物品代码::湖鳟, c.鱼, 50);
        Lord->全局开关["可乐_点数"] = 0;
        开始("可乐", "可乐_对话");
        播完({"给予供品"});
        EXPECT_DOUBLE_EQ(开关值("可乐_点数").f(), c.点数);
        EXPECT_TRUE(看到(c.回答));
        // The whole offering is taken, whatever the reply.
        EXPECT_EQ(件数(物品代码::猫粮) + 件数(物品代码::湖鳟), 0);
    }
}

TEST(对话表格, 问题组的条数_主题顺序_答案分布) {
    测试::开始游戏世界();
    const auto& t = 对话表::取();
    // Stops here on a load error, so that the counts below are not reported as wrong for a table
    // that didn't load.
    ASSERT_TRUE(t.加载错误().empty()) << ::testing::PrintToString(t.加载错误());
    EXPECT_EQ(t.问题组.size(), 91u);
    EXPECT_EQ(t.问题主题, (std::vector<std::string>{"科学技术与文学艺术", "古代历史", "饮食与烹饪", "世界风俗与节日", "动物", "哲学",
                                                   "地理", "农业", "历史"}));
    int at[4] = {};
    // The answer indexes the four counters directly, which relies on the loader refusing anything
    // outside 0 to 3. The four counts add up to the 91 rows.
    for (const auto& q : t.问题组) ++at[q.正确答案];
    EXPECT_EQ(std::vector<int>(at, at + 4), (std::vector<int>{20, 45, 19, 7}));
    const std::string cmd = "python3 " + std::string(GAME_SOURCE_DIR) + "/tools/dialogue_tables.py --check > /dev/null";
    // Needs python3 on the path. Only standard output is discarded, so what the script writes to
    // standard error still shows in the test log.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "data/tables differs from tools/dialogue_tables.py";
}

TEST(对话表格, 拒绝并指明文件和路径) {
    测试::开始游戏世界();
    // The city tables, with 竞技场 standing for the arena's groups, and the outposts'
    // tables, with a slot for a bad task row or pitch in their place.
    auto city = [](const std::string& 竞技场, const std::string& 饮料) {
        // Returns bare members without the outer braces, so that callers can join it with other
        // tables and close the object themselves.
        return R"("凯文_对手": {"行": [)" + 竞技场 + R"(]}, "凯文_打赏": {"行": [{"内容": "糖果", "概率": 100, "分数": 1}]},
            "售货机_食物": {"行": [{"内容": "糖果", "概率": 50}]}, "售货机_饮料": {"行": [)" + 饮料 + R"(]},
            "先锋节_礼物": {"行": [{"内容": "糖果", "概率": 350}]})";
    };
    auto outposts = [](const std::string& 任务行, const std::string& 推销) {
        // Starts with a comma because it is always appended after the city tables.
        return R"(, "内拉_任务": {"行": [)" + 任务行 + R"(]}, "内拉_奖励": {"行": [{"内容": "香肠", "概率": 100, "分数": 1}]},
        "约翰逊_推销": {"行": [)" + 推销 + "]}";
    };
    const std::string arena = R"({"编号": 0, "概率": 80, "内容": [{"内容": 32, "概率": 100, "花费": 1.5}]})";
    const std::string can = R"({"内容": "饮料锡罐", "概率": 50, "内装": "净水"})";
    const std::string 好任务 = R"({"编号": 12, "任务代码": 12, "物品": ["苹果"], "数量": 3, "名称": "苹果"})";
    // The quotes are part of the value, since it is spliced into the JSON as a string element.
    const std::string 好推销 = R"("朋友，再看一眼吧！")";
    // The other tables of the file, after the three budget and coupon tables.
    const std::string mine = ", " + city(arena, can) + outposts(好任务, 好推销);
    // Varies the arena and drink rows and keeps the outposts' tables good; the next helper does
    // the reverse.
    auto with_city = [&](const std::string& 竞技场, const std::string& 饮料) {
        return R"({"艾薇拉_奖励": {"行": [{"内容": "净水", "概率": 100, "分数": 1}]},
            "可乐_商店": {"行": [{"内容": "耳坠", "概率": 100, "分数": 1}]},
            "商会_优惠券": {"行": [{"内容": "旧金山优惠券90", "概率": 50}]}, )" + city(竞技场, 饮料) + outposts(好任务, 好推销) + "}";
    };
    auto with = [&](const std::string& 其余) {
        return R"({"艾薇拉_奖励": {"行": [{"内容": "净水", "概率": 100, "分数": 1}]},
        "可乐_商店": {"行": [{"内容": "耳坠", "概率": 100, "分数": 1}]},
        "商会_优惠券": {"行": [{"内容": "旧金山优惠券90", "概率": 50}]}, )" + city(arena, can) + 其余 + "}";
    };
    const std::string budgets = with_city(arena, can);
    auto quiz = [](const std::string& row) { return R"({"问题组": [{"主题": "测试", "问题": [)" + row + "]}]}"; };
    // Its text lacks the numbered prefix of the five rows below, so it repeats a question only
    // when added twice.
    const std::string good = R"({"文本": "一加一等于几？", "选项": ["二", "三", "四", "五"], "正确答案": 0, "原因": "一加一等于二，这是最基本的加法运算，小学一年级就会学到。"})";
    // Five good rows of their own texts, then 额外.
    auto five = [](const std::string& 额外) {
        std::string rows;
        for (int i = 0; i < 5; ++i)
            rows += std::string(i ? "," : "") + R"({"文本": "第)" + std::to_string(i) +
                    R"(题：一加一等于几？", "选项": ["二", "三", "四", "五"], "正确答案": 0, "原因": "一加一等于二，这是最基本的加法运算，小学一年级就会学到。"})";
        // The extra rows bring their own leading comma and land at index 5, which is why the
        // expected paths name 问题[5].
        return rows + 额外;
    };
    {
        // The undamaged tables must load without an error, or the refusals below would prove
        // nothing about the one part each case changes.
        对话表 t(eng::TableSet{}.with("dialogues.json", budgets).with("quiz.json", quiz(five(""))));
        EXPECT_TRUE(t.加载错误().empty()) << ::testing::PrintToString(t.加载错误());
        EXPECT_EQ(t.问题组.size(), 5u);
        ASSERT_EQ(t.售货机饮料.size(), 1u);
        EXPECT_EQ(t.售货机饮料[0].get("附加内容", {}).get("预设储存", Array{}).size(), 2u) << "two portions";
    }
    struct 例 {
        const char* 名;
        std::string 预算表, 题;
        const char* 应含;
    };
    // Each case damages one place and leaves the other file good. The short question has two
    // characters but six bytes in UTF-8, so it is refused only if the loader counts characters.
    // The answer index 4 is the first one past four options.
    const std::vector<例> cases = {
        {"no cost 1", R"({"艾薇拉_奖励": {"行": [{"内容": "净水", "概率": 100, "分数": 2}]}, "可乐_商店": {"行": [{"内容": "耳坠", "概率": 100, "分数": 1}]}, "商会_优惠券": {"行": [{"内容": "旧金山优惠券90", "概率": 50}]})" + mine + "}",
         quiz(five("")), "tables/dialogues.json: 艾薇拉_奖励.行: has no row of cost 1"},
        {"unknown item", R"({"艾薇拉_奖励": {"行": [{"内容": "不存在的东西", "概率": 1, "分数": 1}]}, "可乐_商店": {"行": [{"内容": "耳坠", "概率": 100, "分数": 1}]}, "商会_优惠券": {"行": [{"内容": "旧金山优惠券90", "概率": 50}]})" + mine + "}",
         quiz(five("")), "tables/dialogues.json: 艾薇拉_奖励.行[0].内容: unknown item 不存在的东西"},
        {"arena group out of place", with_city(R"({"编号": 1, "概率": 80, "内容": [{"内容": 32, "概率": 100, "花费": 1.5}]})", can),
         quiz(five("")), "凯文_对手.行[0].编号: is not the group's place 0"},
        {"arena opponent", with_city(R"({"编号": 0, "概率": 80, "内容": [{"内容": 9999, "概率": 100, "花费": 0}]})", can),
         quiz(five("")), "凯文_对手.行[0].内容[0].内容: is not a unit template"},
        {"arena cost", with_city(R"({"编号": 0, "概率": 80, "内容": [{"内容": 32, "概率": 100, "花费": 0}]})", can),
         quiz(five("")), "凯文_对手.行[0].内容[0].花费: is not above 0"},
        {"drink", with_city(arena, R"({"内容": "饮料锡罐", "概率": 50, "内装": "没有的酒"})"), quiz(five("")),
         "售货机_饮料.行[0].内装: unknown item 没有的酒"},
        {"repeated question", budgets, quiz(five("," + good + "," + good)), "repeats a question"},
        {"short question", budgets, quiz(five(R"(,{"文本": "几？", "选项": ["二", "三", "四", "五"], "正确答案": 0, "原因": "一加一等于二，这是最基本的加法运算，小学一年级就会学到。"})")),
         "tables/quiz.json: 问题组[0].问题[5].文本: 2 characters, not 6 to 34"},
        {"markup", budgets, quiz(five(R"(,{"文本": "[b]一加二等于几？[/b]", "选项": ["三", "二", "四", "五"], "正确答案": 0, "原因": "一加二等于三，这是最基本的加法运算，小学一年级就会学到。"})")),
         "holds markup or a pronoun tag"},
        {"answer index", budgets, quiz(five(R"(,{"文本": "二加二等于几？", "选项": ["四", "三", "五", "六"], "正确答案": 4, "原因": "二加二等于四，这是最基本的加法运算，小学一年级就会学到。"})")),
         "正确答案: is not 0 to 3"},
        {"unknown key", budgets, quiz(five(R"(,{"文本": "二加二等于几？", "选项": ["四", "三", "五", "六"], "正确答案": 0, "原因": "二加二等于四，这是最基本的加法运算，小学一年级就会学到。", "难度": 1})")),
         "问题[5].难度: unknown key"},
        {"no such task", with(outposts(R"({"编号": 12, "任务代码": 9999, "物品": ["苹果"], "数量": 3, "名称": "苹果"})", 好推销)),
         quiz(five("")), "内拉_任务.行[0].任务代码: names no task"},
        {"task item", with(outposts(R"({"编号": 12, "任务代码": 12, "物品": ["不存在的果子"], "数量": 3, "名称": "苹果"})", 好推销)),
         quiz(five("")), "内拉_任务.行[0].物品[0]: unknown item 不存在的果子"},
        {"task count", with(outposts(R"({"编号": 12, "任务代码": 12, "物品": ["苹果"], "数量": 0, "名称": "苹果"})", 好推销)),
         quiz(five("")), "内拉_任务.行[0].数量: is below 1"},
        {"task twice", with(outposts(好任务 + "," + 好任务, 好推销)), quiz(five("")), "内拉_任务.行[1].编号"},
        {"pitch markup", with(outposts(好任务, R"("[b]朋友！[/b]")")), quiz(five("")), "约翰逊_推销.行: holds a pitch"},
        {"no pitch", with(outposts(好任务, "")), quiz(five("")), "约翰逊_推销.行: has no pitch"},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.名);
        对话表 t(eng::TableSet{}.with("dialogues.json", c.预算表).with("quiz.json", c.题));
        bool found = false;
        // One matching message is enough, and other errors beside it don't fail the case.
        for (const std::string& e : t.加载错误()) found = found || e.find(c.应含) != std::string::npos;
        EXPECT_TRUE(found) << ::testing::PrintToString(t.加载错误());
    }
}

}  // namespace
