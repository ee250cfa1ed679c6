// The markets' price drift: the ranges a market and its specials give, the ten-day
// cycle from the current draw to the target draw, and the generators it uses.
#include <algorithm>

#include "trade_fixture.h"

using namespace tradetest;

namespace {

int 市场(const char* 名称) { return Trade->表().市场序号(名称); }

TEST_F(交易夹具, 漂移落在市场与特殊词条给出的范围里) {
    struct Case {
        const char* 市场;
        std::vector<const char*> 词条;
        double 低, 高;
    };
    const std::vector<Case> cases = {
        {"旧金山", {"奢侈品"}, -0.175, 0.6},
        {"拉斯维加斯", {"食物"}, -0.4, 0.9},
        {"拉斯维加斯", {"食物", "奢侈品"}, -0.1, 1.2},
        {"盐湖城", {"食物", "食材"}, -0.5333333333, -0.0333333333},
        {"沙漠驿站", {"食物", "液体"}, 0.3333333333, 1.1833333333},
        {"黑鸟镇", {}, -0.4, 0.4},
        {"游商", {"食物"}, -1, 1},
    };
    Trade->价格初始化();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.市场) + " " + std::to_string(c.词条.size()));
        Array words;
        for (const char* w : c.词条) words.push_back(词(w));
        double lo = 9, hi = -9;
        for (int code = 0; code < 2000; ++code) {
            const double d = Trade->漂移(市场(c.市场), code, words);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        const double span = c.高 - c.低;
        EXPECT_GE(lo, c.低 - 1e-9);
        EXPECT_LT(hi, c.高);
        EXPECT_LT(lo, c.低 + 0.02 * span);  // the draws fill the range
        EXPECT_GT(hi, c.高 - 0.02 * span);
    }
    // 价值恒定 never drifts; unseeded markets give 0.
    EXPECT_EQ(Trade->漂移(市场("游商"), 7, Array{词("价值恒定")}), 0.0);
    Trade->价格变动种子[0] = {};
    EXPECT_EQ(Trade->漂移(0, 7, Array{}), 0.0);
}

TEST_F(交易夹具, 同一天同一代码的漂移相同) {
    Trade->价格初始化();
    Var a = 物("绳索", 10), b = 物("绳索", 90), c = 物("木棍");
    // "1" and "4" trade at 旧金山; quality does not matter, the code does.
    EXPECT_EQ(Trade->计算商品价格("1", a), Trade->计算商品价格("4", b));
    EXPECT_NE(Trade->计算商品价格("1", a), Trade->计算商品价格("1", c));
    EXPECT_EQ(Trade->计算商品价格("1", a), Trade->计算商品价格("1", a));
}

TEST_F(交易夹具, 十天一个周期从当前走到目标) {
    Trade->价格初始化();
    const int m = 市场("游商");
    const Array none;
    const int code = 38;
    const double c = Trade->漂移(m, code, none);
    Trade->价格变化();
    const double step = Trade->漂移(m, code, none) - c;
    for (int k = 2; k <= 9; ++k) {
        Trade->价格变化();
        EXPECT_NEAR(Trade->漂移(m, code, none), c + step * k, 1e-9) << k;
    }
    EXPECT_NEAR(Trade->价格变动种子[static_cast<size_t>(m)].进度(), 0.9, 1e-12);
    const double target = *Trade->价格变动种子[static_cast<size_t>(m)].目标种子;
    Trade->价格变化();  // the tenth step completes the move
    EXPECT_EQ(Trade->价格变动种子[static_cast<size_t>(m)].进度(), 0.0);
    EXPECT_EQ(*Trade->价格变动种子[static_cast<size_t>(m)].当前种子, target);
    EXPECT_NEAR(Trade->漂移(m, code, none), c + step * 10, 1e-9);
}

TEST_F(交易夹具, 漂移不动共享的随机数) {
    Trade->价格初始化();
    eng::RandomGen before = eng::Random::game();
    Trade->价格变化();
    Trade->价格初始化();
    Trade->计算商品价格("3", 物("绳索"));
    EXPECT_EQ(eng::Random::game().next_u32(), before.next_u32());
    // The service's own generator starts from the entropy source: two fresh services agree.
    交易服务 x, y;
    x.价格初始化();
    y.价格初始化();
    EXPECT_EQ(*x.价格变动种子[2].当前种子, *y.价格变动种子[2].当前种子);
}

}  // namespace
