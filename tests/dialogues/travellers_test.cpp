// The road merchants 史莱姆, 史塔克 and 约翰逊 (favour, stock refresh, the meeting
// counted once, the pitches), 雷明顿, the scavenger gang's transmitter, the racer
// 森下雷, the key story of 萨特 and the restock's favour table.
#include "dialogue_fixture.h"
#include "items/ItemCodes.h"
#include "state/CampData.h"
#include "trade/Trade.h"

using namespace dlgtest;

namespace {

using 旅人 = 对话测试;

// Favour from a purchase: (bought div 200) × the trade factor, capped at 100; the
// refresh before the window uses the favour's whole part.
TEST_F(旅人, 商人的好感随购买上升_封顶一百_补货点数取整数部分) {
    struct Case {
        const char* 集;
        const char* 入口;
        const char* 好感;
        const char* 角色;
        double 之前;
        double 购入;
        double 之后;
    };
    const std::vector<Case> cases = {
        {"史莱姆", "史莱姆_交谈", "史莱姆好感度", "3", 0, 450, 2},     {"史莱姆", "史莱姆_交谈", "史莱姆好感度", "3", 2, 150, 2},
        {"史莱姆", "史莱姆_交谈", "史莱姆好感度", "3", 99, 2000, 100}, {"史莱姆", "史莱姆_交谈", "史莱姆好感度", "3", 14.5, 0, 14.5},
        {"史塔克", "史塔克_交谈", "史塔克好感度", "2", 30.9, 399, 31.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.集) + " " + std::to_string(c.之前) + " + " + std::to_string(c.购入));
        Lord->全局开关[c.好感] = c.之前;
        Trade->商品[c.角色]["道具"] = Array{};
        应答("JYJM", 回答::交易(c.购入, 0));
        开始(c.集, c.入口);
        播完({"交易"});
        EXPECT_DOUBLE_EQ(开关值(c.好感).f(), c.之后);
        EXPECT_EQ(最后输入("JYJM").get("数据", {}).get("角色", "").str(), c.角色);
        EXPECT_FALSE(Trade->道具(c.角色).empty()) << "the stock was rolled anew before the window";
    }
}

TEST_F(旅人, 皮鞋要到好感十五才进货) {
    eng::Random::set_entropy_source([n = uint64_t{1}]() mutable { return n++; });
    auto offered = [&](double favour) {
        Lord->全局开关["史莱姆好感度"] = favour;
        bool seen = false;
        for (int i = 0; i < 40 && !seen; ++i) {
            开始("史莱姆", "史莱姆_交谈");
            播完({"交易"});
            for (const Var& it : Trade->道具("3"))
                if (auto obj = it.as<背包_道具基类>(); obj && obj->编号() == 物品代码::皮鞋) seen = true;
        }
        return seen;
    };
    EXPECT_FALSE(offered(14.99));
    EXPECT_TRUE(offered(15));
}

// Whatever is chosen, one meeting of a road merchant counts once.
TEST_F(旅人, 每次相遇只记一次) {
    struct Case {
        const char* 集;
        const char* 入口;
        std::vector<std::string> 脚本;
        double 购入;
    };
    const std::vector<Case> cases = {
        {"史莱姆", "史莱姆_交谈", {"交易"}, 0},   {"史莱姆", "史莱姆_交谈", {"拒绝"}, 0},
        {"史塔克", "史塔克_交谈", {"交易"}, 300}, {"史塔克", "史塔克_交谈", {"离开"}, 0},
        {"约翰逊", "约翰逊_交谈", {"交易"}, 0},   {"约翰逊", "约翰逊_交谈", {"离开"}, 0},
        {"约翰逊", "约翰逊_交谈", {"交易"}, 250},
    };
    int64_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.集) + " " + c.脚本.front());
        应答("JYJM", 回答::交易(c.购入, 0));
        开始(c.集, c.入口);
        播完(c.脚本);
        EXPECT_EQ(开关值("遇见商人").i(), ++n);
    }
}

// Refusing 约翰逊 brings another pitch and the window while a draw in 20..100 beats
// 拒绝次数 × 20: three windows for certain, six at most; buying ends it at once.
TEST_F(旅人, 约翰逊一再推销直到放弃或成交) {
    eng::Random::set_entropy_source([n = uint64_t{1}]() mutable { return n++; });
    std::set<int> windows;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        eng::Random::game().seed_with(seed);
        清空记录();
        开始("约翰逊", "约翰逊_交谈");
        播完({"离开"});
        const int n = 窗口次数("JYJM");
        windows.insert(n);
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 6);
        EXPECT_TRUE(看到("你可真是够固执的"));
    }
    EXPECT_GT(windows.size(), 1u) << "the draw decides how long he goes on";
    // Buying in the second window ends the meeting with the thanks line.
    int calls = 0;
    应答("JYJM", [&calls](const Var&) -> Var { return Dict{{"购入", ++calls == 2 ? 300 : 0}, {"卖出", 0}, {"我方角色", 0}}; });
    清空记录();
    开始("约翰逊", "约翰逊_交谈");
    播完({"交易"});
    EXPECT_EQ(窗口次数("JYJM"), 2);
    EXPECT_TRUE(看到("好眼光"));
    EXPECT_FALSE(看到("你可真是够固执的"));
}

TEST_F(旅人, 雷明顿的好感_沉默和回话) {
    struct Case {
        double 之前, 购入, 卖出, 之后;
        const char* 回话;
    };
    const std::vector<Case> cases = {
        {0, 399, 0, 1, "拿好。"}, {0, 400, 0, 2, "拿好。"}, {99, 600, 0, 100, "拿好。"},
        {5, 0, 500, 5, "拿好。"}, {5, 0, 0, 5, "……"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.购入) + "/" + std::to_string(c.卖出));
        Lord->全局开关["雷明顿好感度"] = c.之前;
        应答("JYJM", 回答::交易(c.购入, c.卖出));
        开始("雷明顿", "雷明顿_交谈");
        ASSERT_TRUE(推进到选项());
        ASSERT_TRUE(选("交易"));
        ASSERT_TRUE(推进到选项()) << "a new opener and the two options";
        EXPECT_EQ(标签(), (std::vector<std::string>{"交易", "离开"}));
        播完({"离开"});
        EXPECT_DOUBLE_EQ(开关值("雷明顿好感度").f(), c.之后);
        EXPECT_TRUE(看到(c.回话));
    }
}

// The transmitter calls the gang wherever the party is, and the use takes its point.
TEST_F(旅人, 信号发射器叫来拾荒帮) {
    const Var tx = 放入(物品代码::坐标信号发射器);
    auto obj = tx.as<背包_道具基类>();
    const double before = obj->取物品耐久度().get("耐久度", 0).f();
    size_t at = 0;
    while (Lord->背包[at] != tx) ++at;
    装答复();
    hub->使用物品(Dict{{"数组", Lord->背包}, {"位置", static_cast<int64_t>(at)}, {"数据", obj->取属性()}}).detach();
    步(2);
    ASSERT_NE(对话窗口::当前(), nullptr);
    播完({"交易", "离开"});
    EXPECT_TRUE(看到("遇上麻烦了"));
    EXPECT_EQ(最后输入("JYJM").get("数据", {}).get("角色", 0).i(), 25);
    EXPECT_TRUE(obj->取物品耐久度().get("耐久度", 0).f() < before || Lord->背包[at] != tx) << "the use takes its point";
}

TEST_F(旅人, 森下雷的比赛没有下文_规则可以一再询问) {
    开始("森下雷", "森下雷_对话选项");
    播完({"关于狂暴赛车竞速...", "询问规则", "询问规则", "算了...", "离开"});
    EXPECT_TRUE(看到("听明白了？"));
    EXPECT_EQ(std::count(结局.台词.begin(), 结局.台词.end(), "听明白了？"), 2);
    // The race leads nowhere: the options lock and the next press closes the window
    // (the play fails if the page's call never resumes).
    开始("森下雷", "森下雷_对话选项");
    播完({"关于狂暴赛车竞速...", "开始比赛"});
    EXPECT_EQ(结局.对话.back().second, "森下雷_开始比赛");
}

// The key story: the flag is set before anything; the battle brings 泰斯特 in by its
// own data; a flight shows no lines and the flag stays.
TEST_F(旅人, 钥匙剧情的战斗和旗标) {
    for (auto [name, answer, lines] : {std::tuple{"胜", 回答::战胜(), true}, {"逃", 回答::逃跑(), false}}) {
        SCOPED_TRACE(name);
        Lord->全局开关["废品终点站_找到钥匙"] = false;
        应答("NNZD", answer);
        开始("萨特", "钥匙剧情");
        EXPECT_TRUE(开关值("废品终点站_找到钥匙").truthy());
        播完();
        const Var field = 最后输入("NNZD").get("战场数据", {});
        EXPECT_EQ(field.get("阵营", 0).i(), 阵营编号::失控机器人);
        EXPECT_EQ(field.get("距离", 0).i(), 5);
        EXPECT_FALSE(field.get("额外数据", {}).get("钥匙剧情_战斗", true).truthy());
        EXPECT_TRUE(field.get("允许逃跑", false).truthy());
        EXPECT_EQ(最后输入("NNZD").get("敌方英雄", Array{}).arr().size(), 3u);
        EXPECT_EQ(看到("这是钥匙"), lines);
    }
}

// The restock of every trader takes its favour from its own flag.
TEST_F(旅人, 补货的好感表) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"2", "史塔克好感度"}, {"3", "史莱姆好感度"}, {"12", "伍德好感度"}, {"0", "伊藤雄一好感度"},
        {"8", "乌图姆好感度"}, {"15", ""},             {"10", ""},           {"22", ""},
    };
    for (const auto& [trader, flag] : cases) EXPECT_EQ(交易者好感旗(trader), flag) << trader;
}

}  // namespace
