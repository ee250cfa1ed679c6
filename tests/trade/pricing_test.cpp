// Trade pricing on fixture traders whose markets have no seeds (no drift): the side
// factors, sums truncated once, the bulk discount, coupons, the trader's own price
// changes, containers, and the skills that act on prices.
#include "trade/TradePricing.h"
#include "trade_fixture.h"

using namespace tradetest;

namespace {

// Trader "0" has skill 10, so a test passes 10 plus the difference it wants. Trader "1" has skill
// 0, which makes the skill passed in the difference itself, and is the one with price changes of
// its own.
const char* 交易者表 = R"({"交易者": [
    {"编号": "0", "姓名": "甲", "交易技能": 10, "资金规模": [0, 0], "道具规模": [0, 0], "市场": "游商", "道具": []},
    {"编号": "1", "姓名": "乙", "交易技能": 0, "资金规模": [0, 0], "道具规模": [0, 0], "市场": "旧金山", "道具": [],
     "价格变动": {"词条": {"食物": {"购买": -0.5, "出售": 0.5}, "液体": {"出售": 1}},
                  "编号": {"玻璃瓶": {"出售": 1}}}}]})";

class 定价 : public 交易夹具 {
protected:
    void SetUp() override {
        交易夹具::SetUp();
        使用表(小表(交易者表));
    }
    // Prices one situation: the trade area first, then the trader's page, then the player's pack.
    // Pages left out are empty.
    价值数据 算(const char* 角色, int 贸易, 交易技能 s, Array 区, Array 对方 = {}, Array 包 = {}) {
        定价输入 in{*Trade, *Trade->表().取交易者(角色), 贸易, s, 区, 对方, 包};
        return 计算交易数据(in);
    }
};

TEST_F(定价, 两侧系数随技能差变化) {
    struct Case {
        int 差值;
        double 买, 卖;
    };
    // The factors move by two points per point of difference: a good costs 135 + 2 × −10 × −1 =
    // 155 at −10, and an own item fetches 65 − 20 = 45. The two add up to 200, so at 20 the player
    // sells above the price of buying.
    const std::vector<Case> cases = {{-10, 155, 45}, {-5, 145, 55}, {0, 135, 65}, {5, 125, 75}, {10, 115, 85}, {20, 95, 105}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.差值);
        auto r = 算("0", 10 + c.差值, {}, Array{定制物(1, 100, {}, true), 定制物(2, 100)});
        EXPECT_NEAR(r.交易区物品价值数组[0], c.买, 1e-9);
        EXPECT_NEAR(r.交易区物品价值数组[1], c.卖, 1e-9);
        EXPECT_EQ(r.对方商品数, 1);
        EXPECT_EQ(r.我方商品数, 1);
    }
    // Value 0 costs 1 and fetches 1.
    auto r = 算("0", 10, {}, Array{定制物(3, 0, {}, true), 定制物(4, 0)});
    EXPECT_EQ(r.对方价值, 1);
    EXPECT_EQ(r.我方价值, 1);
}

TEST_F(定价, 总价只截断一次且三件起享大宗折扣) {
    // Δ = 41 makes a good of 20 cost 10.6: three of them sum to 31, not 30.
    Array area{定制物(1, 20, {}, true), 定制物(2, 20, {}, true), 定制物(3, 20, {}, true)};
    // The factor is 1.35 − 0.82 = 0.53, so the sum is 31.8 and is cut to 31. Cutting each 10.6
    // first would give 30.
    EXPECT_EQ(算("1", 41, {}, area).对方价值, 31);

    交易技能 bulk;
    bulk.大宗商品交易 = 2;
    Array three{定制物(1, 100, {}, true), 定制物(2, 100, {}, true), 定制物(3, 100, {}, true), Var()};
    auto r = 算("1", 0, bulk, three);
    EXPECT_EQ(r.对方价值, 364);  // 405 × 0.9
    // The bulk discount acts on the sum alone; the price of the single good stays at 135. The
    // empty slot keeps its place with a price of 0, so array indexes match slots.
    EXPECT_NEAR(r.交易区物品价值数组[2], 135, 1e-9);
    EXPECT_EQ(r.交易区物品价值数组[3], 0.0);
    Array two{定制物(1, 100, {}, true), 定制物(2, 100, {}, true)};
    // Two goods are below the threshold of three, so the skill changes nothing: 2 × 135 = 270.
    EXPECT_EQ(算("1", 0, bulk, two).对方价值, 270);
    // An empty trade area still prices both pages.
    auto e = 算("1", 0, {}, Array{Var(), Var()}, Array{定制物(5, 100, {}, true), Var()}, Array{Var(), 定制物(6, 100)});
    EXPECT_EQ(e.总价值, 0);
    EXPECT_EQ(e.对方商品数 + e.我方商品数, 0);
    EXPECT_NEAR(e.对方物品价值数组[0], 135, 1e-9);
    EXPECT_NEAR(e.背包物品价值数组[1], 65, 1e-9);
    EXPECT_EQ(e.我方空余数, 1);
}

TEST_F(定价, 优惠券压低所有商品且自身算作我方物品) {
    auto r = 算("1", 0, {}, Array{物("旧金山优惠券90"), 定制物(1, 100, {}, true)}, Array{定制物(2, 100, {}, true)});
    EXPECT_NEAR(r.对方价格修正, 0.9, 1e-12);
    // 100 × 1.35 × 0.9 = 121.5. The coupon lies in the trade area but also lowers the goods on the
    // trader's own page.
    EXPECT_NEAR(r.交易区物品价值数组[1], 121.5, 1e-9);
    EXPECT_NEAR(r.对方物品价值数组[0], 121.5, 1e-9);
    EXPECT_EQ(r.我方商品数, 1);
    EXPECT_EQ(r.我方价值, 1);
    EXPECT_EQ(r.对方价值, 121);
    // 121.5 is cut to 121 before the coupon's own value of 1 is added.
    EXPECT_EQ(r.总价值, 122) << "both sides add up to the balance's scale";
}

TEST_F(定价, 交易者的变动按词条逐个相乘按编号一次) {
    Array 食液{词("食物"), 词("液体")};
    auto r = 算("1", 0, {}, Array{定制物(1, 100, 食液), 定制物(2, 100, 食液, true)});
    // The words 食物 and 液体 give 1.5 and 2 on the selling side, multiplied and not added: 100 × 3 ×
    // 0.65 = 195.
    EXPECT_NEAR(r.交易区物品价值数组[0], 100 * 1.5 * 2 * 0.65, 1e-9);
    // Only 食物 has a buying rule, so 液体 leaves this side alone: 100 × 0.5 × 1.35 = 67.5.
    EXPECT_NEAR(r.交易区物品价值数组[1], 100 * 0.5 * 1.35, 1e-9);
    // A bottle with two waters: the bottle's own rule acts on the whole price.
    Var bottle = 物("玻璃瓶");
    物品对象(bottle)->数据["储存内容"] = Array{物("净水"), 物("净水")};
    auto c = 算("1", 0, {}, Array{bottle});
    // The bottle counts 4 and each water 6. The bottle's rule doubles all 16, and 32 × 0.65 =
    // 20.8.
    EXPECT_NEAR(c.交易区物品价值数组[0], (4 + 6 + 6) * 2 * 0.65, 1e-9);
}

TEST_F(定价, 影响价格的技能) {
    struct Case {
        const char* 名;
        const char* 角色;
        交易技能 技能;
        int64_t 价值;
        Array 词条;
        double 买, 卖;
    };
    交易技能 金, 苛, 军, 农, 奸;
    金.金光闪闪 = 2;
    苛.苛刻 = 2;
    军.军火商 = 1;
    农.农业大亨 = 1;
    奸.大奸商 = 1;
    // Without a skill the prices at 100 are 135 and 65. 苛刻 at the wanderer takes 5 off the buying
    // side only, from 155 to 150, while the selling side keeps 45. 金光闪闪 moves both sides by five
    // points, but only from a value of 1000 up.
    const std::vector<Case> cases = {
        {"金光闪闪 at 1000", "1", 金, 1000, {}, 1300, 700},
        {"金光闪闪 below 1000", "1", 金, 999, {}, 999 * 1.35, 999 * 0.65},
        {"苛刻 at a wanderer", "0", 苛, 100, {}, 150, 45},  // Δ −10 there
        {"苛刻 in a city", "1", 苛, 100, {}, 135, 65},
        {"军火商", "1", 军, 100, {词("远程武器")}, 132.5, 67.5},
        {"农业大亨", "1", 农, 100, {词("蔬菜")}, 132.5, 67.5},
        {"大奸商 on full quality", "1", 奸, 100, {}, 135, 65},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.名);
        auto r = 算(c.角色, 0, c.技能,
                    Array{定制物(static_cast<int>(2 * i), c.价值, c.词条, true), 定制物(static_cast<int>(2 * i + 1), c.价值, c.词条)});
        EXPECT_NEAR(r.交易区物品价值数组[0], c.买, 1e-9);
        EXPECT_NEAR(r.交易区物品价值数组[1], c.卖, 1e-9);
    }
    // 大奸商 keeps low quality from lowering an own item's value, not a good's.
    Var low = 物("绳索", 10), low_good = 商品物("绳索", 10);
    // Read from the item itself, so the expected price follows the quality rule instead of
    // repeating a number.
    const double v_low = static_cast<double>(物品对象(low)->取属性().get("价值", 0).i());
    auto r = 算("1", 0, 奸, Array{low, low_good});
    // The own item is priced at its full 8, giving 5.2, although its quality is 10.
    EXPECT_NEAR(r.交易区物品价值数组[0], 8 * 0.65, 1e-9);
    EXPECT_NEAR(r.交易区物品价值数组[1], v_low * 1.35, 1e-9);
    // If low quality did not lower the value, the two checks above would pass without the skill
    // doing anything.
    EXPECT_LT(v_low, 8);
}

}  // namespace
