// The traders' table and their restock: pool sizes as the game states them, goods
// counts from size and prosperity, favour gates, money carry-over, the restock's
// marks on goods, fixed items and the padded goods list.
#include <set>

#include "BuildPaths.h"
#include "trade_fixture.h"

using namespace tradetest;

namespace {

// Restocks the traders and reads the stock that comes out: counts, money, marks on goods and fixed
// extras. Some tests restock one trader with a chosen favour and prosperity, others let 刷新交易者库存
// serve the whole table. They share the Trade service and the game's random generator, so a seed
// has to be set just before the restock it steers. What a single draw could miss is gathered over
// many rounds into sets. The first and last tests look at the tables themselves.
int 数(const std::string& 角色, int 编号) {
    int n = 0;
    for (const auto& it : 货物(角色)) n += it->编号() == 编号;
    return n;
}

TEST_F(交易夹具, 每个交易者的池如表所列) {
    struct Case {
        const char* 角色;
        size_t 行数;
        double 总权重;
    };
    const std::vector<Case> cases = {
        {"0", 19, 132},  {"1", 26, 78},    {"2", 6, 20},    {"3", 22, 100},  {"4", 15, 80},   {"5", 15, 15},
        {"6", 5, 43},    {"7", 5, 50},     {"8", 19, 469},  {"9", 7, 7},     {"10", 3, 35},   {"11", 13, 115},
        {"12", 25, 778}, {"13", 8, 251},   {"14", 10, 112}, {"15", 21, 516}, {"16", 43, 1970}, {"17", 10, 460},
        {"18", 25, 887}, {"19", 4, 145},   {"20", 13, 380}, {"21", 16, 1425}, {"22", 0, 0},    {"23", 16, 199},
        {"24", 11, 130}, {"25", 18, 337},  {"99", 8, 400}};
    const 交易表& t = Trade->表();
    ASSERT_EQ(t.交易者.size(), cases.size());
    // Rows are compared by position, so a trader moved within the table fails even when his pool
    // is unchanged; "99" has to follow "25".
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].角色);
        const 交易者行& row = t.交易者[i];
        EXPECT_EQ(row.编号, cases[i].角色);  // table order
        EXPECT_EQ(row.道具.size(), cases[i].行数);
        double total = 0;
        for (const 池行& p : row.道具) {
            total += p.概率;
            EXPECT_GE(p.编号, 0);
        }
        // A row added or dropped shows in the count, a changed weight in this total, which is
        // compared exactly and without a tolerance.
        EXPECT_EQ(total, cases[i].总权重);
    }
    ASSERT_EQ(t.市场.size(), 7u);
    EXPECT_EQ(t.取交易者("4")->姓名, "\"爆裂\"查克");
    EXPECT_EQ(t.取交易者("10")->编号变动.size(), 5u);
    EXPECT_EQ(t.取交易者("22")->编号变动.size(), 9u);
}

TEST_F(交易夹具, 补货的数量与资金按抽取算出) {
    // The first draws of a restock, replayed on a copy of the seeded generator.
    const uint64_t seed = 99;
    eng::Random::game().seed_with(seed);
    // The old money has to be in place before the restock, because a share of it is carried into
    // the new sum.
    Trade->商品["7"]["资金"] = 300;
    Trade->刷新可购买商品("7", 0, 10);
    eng::RandomGen g(seed);
    // Prosperity 10 raises the count by a tenth and the cast cuts the fraction: a draw of 7.9
    // gives 8.69, so 8 goods. The count is drawn before the money, and the replay must keep that
    // order to stay in step.
    const int n = static_cast<int>(g.range_f(5, 12) * 1.1);
    // Both parts are cut to whole numbers before they are added: a base of 650.7 and a share of
    // 0.5 give 650 + 150 = 800.
    const int64_t money = static_cast<int64_t>(g.range_f(400, 800)) + static_cast<int64_t>(300 * g.range_f(0.2, 0.8));
    EXPECT_EQ(static_cast<int>(货物("7").size()), n);
    EXPECT_EQ(Trade->商品["7"]["资金"].i(), money);

    // Size and prosperity: 37 × 1.1 and 37 × 6, no empty slot left.
    for (auto [繁荣, 期望] : {std::pair{10.0, 40}, std::pair{500.0, 222}}) {
        // 37 × 1.1 is 40.7, cut to 40. Both results exceed 18, the size a short list is padded to,
        // so here the list grows with the goods.
        Trade->刷新可购买商品("15", 0, 繁荣);
        EXPECT_EQ(Trade->道具("15").size(), static_cast<size_t>(期望));
        EXPECT_EQ(货物("15").size(), static_cast<size_t>(期望));
    }
    // [6, 12) at prosperity 0 gives 6 to 11; "0" adds its fixed tea and water.
    std::set<size_t> drawn;
    for (int s = 0; s < 300; ++s) {
        eng::Random::game().seed_with(static_cast<uint64_t>(s));
        Trade->刷新可购买商品("0", 0, 0);
        // Taking off the fixed tea and water leaves the drawn goods, which holds only while the
        // pool of "0" yields neither of them itself.
        drawn.insert(货物("0").size() - static_cast<size_t>(数("0", 码("草药茶")) + 数("0", 码("净水"))));
        EXPECT_EQ(Trade->道具("0").size(), 18u);
    }
    // The set is sorted, so its ends are the least and greatest count seen; 300 seeds give both
    // limits room to turn up.
    EXPECT_EQ(*drawn.begin(), 6u);
    EXPECT_EQ(*drawn.rbegin(), 11u);
}

TEST_F(交易夹具, 好感度门槛与资金结转) {
    const std::vector<const char*> 十五 = {"精钢手环", "撬棍", "小型喷火器", "钢铁护臂", "劳保鞋"};
    std::set<int> at14, at15;
    for (int s = 0; s < 60; ++s) {
        Trade->刷新可购买商品("12", 14);
        // One restock may miss an item by chance, so the codes of 60 are pooled before anything is
        // said about presence or absence.
        for (const auto& it : 货物("12")) at14.insert(it->编号());
        Trade->刷新可购买商品("12", 15);
        for (const auto& it : 货物("12")) at15.insert(it->编号());
    }
    for (const char* n : 十五) EXPECT_FALSE(at14.count(码(n))) << n;
    EXPECT_TRUE(at15.count(码("劳保鞋")));
    EXPECT_FALSE(at15.count(码("狂飙牌喷火器")));

    // The whole restock of every trader: favour from the table, "10" is never paid,
    // a travelling merchant's money never reaches 1.64 × his top.
    Lord->全局开关["伍德好感度"] = 15.9;
    for (int round = 0; round < 30; ++round) {
        Trade->刷新交易者库存();
        EXPECT_EQ(Trade->商品["10"]["资金"].i(), 0);
        const int64_t m = Trade->商品["2"]["资金"].i();
        // The floor and the ceiling of 9840 must hold after many restocks in a row, when money has
        // been carried over repeatedly, not just after the first.
        EXPECT_GE(m, 3000);
        EXPECT_LT(m, 1.64 * 6000);
    }
    bool 劳保鞋 = false;
    for (int round = 0; round < 30 && !劳保鞋; ++round) {
        Trade->刷新交易者库存();
        劳保鞋 = 数("12", 码("劳保鞋")) > 0;
    }
    EXPECT_TRUE(劳保鞋) << "favour 15.9 counts as 15";
}

TEST_F(交易夹具, 补货给商品打上标记) {
    for (int s = 0; s < 20; ++s) {
        eng::Random::game().seed_with(static_cast<uint64_t>(s));
        Trade->刷新交易者库存();
        for (const auto& it : 货物("18")) {
            EXPECT_TRUE(it->数据.get("增加词条", {}).arr().has(词条代码::未鉴定));
            // A missing mark reads as 0 and so fails the lower bound.
            const int64_t change = it->数据.get("价格变动", 0).i();
            EXPECT_GE(change, 25);
            EXPECT_LE(change, 399);
            if (it->编号() == 码("朗姆酒瓶")) {
                for (const Var& c : it->数据.get("储存内容", {}).arr()) EXPECT_TRUE(c.is_null()) << "no preset rum";
            }
        }
        for (auto [角色, 词条] : {std::pair{"5", "鲨鱼帮赃物"}, std::pair{"13", "金英振的药"}})
            for (const auto& it : 货物(角色)) EXPECT_TRUE(it->数据.get("增加词条", {}).arr().has(词(词条))) << 角色;
        // One discount per row and restock: goods of one code share it.
        for (const char* 角色 : {"1", "2", "3"}) {
            std::map<int, int64_t> seen;
            for (const auto& it : 货物(角色)) {
                EXPECT_TRUE(it->数据.get("商品", false).truthy());
                const int64_t d = it->数据.get("折扣", 0).i();
                // Zero stands for no discount and skips the range check; otherwise the value is a
                // multiple of ten from 30 to 80.
                if (d) {
                    EXPECT_TRUE(d >= 30 && d <= 80 && d % 10 == 0) << d;
                }
                // The first item of a code stores its discount; for a later one emplace changes
                // nothing and returns the stored entry, which must match.
                auto [where, fresh] = seen.emplace(it->编号(), d);
                if (!fresh) {
                    EXPECT_EQ(where->second, d) << 角色 << " " << it->编号();
                }
            }
        }
        // Drawn food starts between half and full freshness.
        for (const auto& it : 货物("9")) {
            if (!it->数据.has("新鲜度")) continue;
            // Without a maximum of its own an item counts as 72, so it must start between 36 and
            // 72.
            const double max = Item->定义(it->编号()).get("新鲜度上限", 72).f();
            EXPECT_GE(it->数据.get("新鲜度", 0).f(), 0.5 * max - 1e-9);
            EXPECT_LE(it->数据.get("新鲜度", 0).f(), max + 1e-9);
        }
        // The empty pool still has a page of empty slots.
        EXPECT_EQ(Trade->道具("22").size(), 18u);
        EXPECT_TRUE(货物("22").empty());
    }
}

TEST_F(交易夹具, 固定刷新道具的数量向上取整) {
    struct Case {
        const char* 角色;
        const char* 名称;
        std::set<int> 可能;
    };
    const std::vector<Case> cases = {{"0", "草药茶", {2, 3}},      {"0", "净水", {1, 2, 3}},
                                     {"4", "小型子弹", {4, 5, 6}}, {"4", "中型子弹", {3, 4}},
                                     {"4", "大型子弹", {2}},       {"20", "武器修理套件", {2, 3}},
                                     {"24", "刮刮卡", {2, 3, 4, 5}}};
    std::vector<std::set<int>> seen(cases.size());
    for (int s = 0; s < 200; ++s) {
        eng::Random::game().seed_with(static_cast<uint64_t>(1000 + s));
        Trade->刷新交易者库存();
        // A fixed item that failed to appear would enter the set as 0, which none of the expected
        // sets contains.
        for (size_t i = 0; i < cases.size(); ++i) seen[i].insert(数(cases[i].角色, 码(cases[i].名称)));
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].名称);
        // Equality works both ways: a count that never came up fails just like one that should not
        // occur.
        EXPECT_EQ(seen[i], cases[i].可能);
    }
    for (const auto& it : 货物("24")) {
        if (it->编号() == 码("刮刮卡")) {
            EXPECT_FALSE(it->数据.has("折扣") || it->数据.has("价格变动"));
        }
    }
}

}  // namespace

namespace {
TEST_F(交易夹具, 交易表由工具写出且未过期) {
    const std::string cmd = "python3 " + std::string(GAME_SOURCE_DIR) + "/tools/trade_tables.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::vector<std::string> errors;
    // A trader with an item name that does not exist is read from text; problems are collected in
    // errors, and the first must name the file and the exact row.
    交易表::读取(R"({"交易者": [{"编号": "0", "资金规模": [0, 1], "道具规模": [0, 1], "交易技能": 1, "市场": "游商",
                    "道具": [{"编号": "不存在的东西", "概率": 1, "数目": 2}]}]})",
                 R"({"市场": [{"名称": "游商"}]})", "{}", errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("tables/traders.json: 交易者[0].道具[0]"), std::string::npos) << errors[0];
}
}  // namespace
