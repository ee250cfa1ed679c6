// The inventory cell inside the trade window: goods, trade area, coupons, the
// scrap dealer's bottles, quick sell and the price arrows. The trade window is a
// stand-in that answers the cells' questions.
#include "items/InventoryCell.h"
#include "items/TradeWindowInterface.h"
#include "items/ui_fixture.h"

using namespace itemfx;

namespace {

// Answers the questions an inventory cell asks while trading, from plain fields that the tests
// fill: the trade area, the goods, the trader's id and data row, and the quick-sell switch. The
// test class places this window in the tree under a group name and makes cells with their shop
// flag set. A test then arranges bag, goods or area, drops a payload on a cell and reads its
// result, the toasts or the hero's lines. Each SetUp makes a new window, so fields of w have to be
// set after it.
struct 假交易窗口 : eng::Node, 交易窗口接口 {
    假交易窗口() : eng::Node("交易窗口") {}
    Array 区, 货;
    std::string 编号 = "1";
    // An empty row means a trader without special rules; single tests put flags or a stock list
    // into it.
    Var 行 = Dict{};
    bool 快卖 = false;
    Array 交易区() override { return 区; }
    Array 商品() override { return 货; }
    std::string 角色() override { return 编号; }
    Var 交易者数据() override { return 行; }
    bool 取出售状态() override { return 快卖; }
    double 计算商品价格(const Var&) override { return 0.2; }
};

Var 载荷(const std::string& 来源, int 位置) { return Dict{{"位置", 位置}, {"来源", 来源}, {"数组", Var()}}; }

}  // namespace

class TradeCellTest : public UiTest {
public:
    // The base class must run first, because it makes the tree the window is added to. Nothing
    // here passes the window to a cell; it is put in the group 交易界面. The area gets 5 empty places
    // and the goods 18, so tests can write to a place by index.
    void SetUp() override {
        UiTest::SetUp();
        w = tree->root()->add<假交易窗口>();
        w->add_to_group("交易界面");
        w->区.resize(5);
        w->货.resize(18);
    }
    背包_存储单元类* 格(const std::string& 来源, int 编号) {
        auto* c = tree->root()->add<背包_存储单元类>();
        c->放下位来源 = 来源;
        c->编号 = 编号;
        c->商店 = true;
        return c;
    }
    // The mark 商品 sits on the item, not on the list it lies in. That is how a good is still
    // recognised once it has been moved into the trade area.
    Var 货物(int 槽, int 编号) {
        auto it = 造(编号);
        it->数据["商品"] = true;
        w->货[static_cast<size_t>(槽)] = Var(it);
        return Var(it);
    }
    // Makes the trader one that passes the coupon's area check, so a test can reach the coupon
    // rules that come after it.
    void 三藩(const std::string& id) {
        w->编号 = id;
        w->行 = Dict{{"特性", Array{0}}};
    }
    假交易窗口* w = nullptr;
};

// Every row expects a refusal with its exact text, whether the obstacle is the dragged item, the
// item already in the target or the trader's data row.
TEST_F(TradeCellTest, RefusalsBetweenBagGoodsAndTradeArea) {
    struct Case {
        const char* 名;
        std::function<void(TradeCellTest&)> 布置;
        std::string 目标;
        int 目标位;
        std::string 来源;
        int 来源位;
        std::string 提示;
    };
    std::vector<Case> cases = {
        {"good onto the bag", [](TradeCellTest& t) { t.货物(0, 物品代码::面包); }, "仓库", 0, "商品", 0,
         "无法这么做，因为:\n不能取走未交割的商品。"},
        {"bag item onto the goods", [](TradeCellTest& t) { t.放(0, 物品代码::面包); }, "商品", 3, "仓库", 0,
         "无法这么做，因为:\n不能把道具塞进交易者的背包。"},
        {"bag item onto a good in the trade area",
         [](TradeCellTest& t) {
             t.放(0, 物品代码::面包);
             auto g = t.造(物品代码::苹果);
             g->数据["商品"] = true;
             t.w->区[1] = Var(g);
         },
         "交易区", 1, "仓库", 0, "无法这么做，因为:\n不能取走未交割的商品。"},
        {"unidentified into the trade area",
         [](TradeCellTest& t) { t.放(0, 物品代码::钢管, {{"增加词条", Array{词条代码::未鉴定}}}); }, "交易区", 0, "仓库", 0,
         "无法这么做，因为:\n不能出售未鉴定的道具。"},
        {"unidentified bag item would be sold by a bag swap",
         [](TradeCellTest& t) {
             // The dragged bread is harmless; the refusal comes from the unidentified pipe in the
             // target slot, which an exchange would move. Its text ends in 物品, while the trade
             // area's ends in 道具, so the two rows cannot share one string.
             t.放(0, 物品代码::面包);
             t.放(1, 物品代码::钢管, {{"增加词条", Array{词条代码::未鉴定}}});
         },
         "仓库", 1, "仓库", 0, "无法这么做，因为:\n不能出售未鉴定的物品。"},
        {"coupon outside San Francisco", [](TradeCellTest& t) { t.放(0, 物品代码::旧金山优惠券90); }, "交易区", 0, "仓库", 0,
         "无法这么做，因为:\n这种优惠券只能在旧金山的范围内使用。"},
        {"second coupon",
         [](TradeCellTest& t) {
             // Without this the area check would refuse the coupon first and the one-coupon rule
             // would not be reached.
             t.三藩("1");
             t.w->区[2] = Var(t.造(物品代码::旧金山优惠券80));
             t.放(0, 物品代码::旧金山优惠券90);
         },
         "交易区", 0, "仓库", 0, "无法这么做，因为:\n每次只能使用一张优惠券。"},
        {"trader refuses its own stock",
         [](TradeCellTest& t) {
             // The trader's stock names the bread by its code, and the dropped bread is refused
             // because its code is in that list.
             t.w->行 = Dict{{"拒绝自贩道具", true}, {"道具", Array{Dict{{"编号", 物品代码::面包}}}}};
             t.放(0, 物品代码::面包);
         },
         "交易区", 0, "仓库", 0, "无法这么做，因为:\n商人拒绝收购这种物品。"},
        {"sell-only trader",
         [](TradeCellTest& t) {
             t.w->行 = Dict{{"仅贩卖道具", true}};
             t.放(0, 物品代码::面包);
         },
         "交易区", 0, "仓库", 0, "无法这么做，因为:\n这名商人只贩卖，不收购物品。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // Has to come before the row's arrangement, which writes into the window and bag that
        // SetUp has just renewed.
        SetUp();
        c.布置(*this);
        auto* cell = 格(c.目标, c.目标位);
        cell->放下物品(载荷(c.来源, c.来源位));
        EXPECT_FALSE(cell->上次结果().允许);
        EXPECT_EQ(最后提示(), c.提示);
    }
}

// The area already holds a coupon, but it is the very one being moved, so it must not count as a
// second one.
TEST_F(TradeCellTest, MovingTheOneCouponInsideTheTradeAreaIsAllowed) {
    三藩("1");
    Var coupon = Var(造(物品代码::旧金山优惠券90));
    w->区[0] = coupon;
    auto* cell = 格("交易区", 3);
    cell->放下物品(载荷("交易区", 0));
    EXPECT_TRUE(cell->上次结果().允许);
    EXPECT_EQ(w->区[3], coupon);
}

// These traders refuse through a hero's spoken line, so the result is a refusal while the toast
// list stays empty.
TEST_F(TradeCellTest, CharacterLinesRefuseWithoutAReasonText) {
    std::vector<std::string>& lines = hub.英雄台词;
    w->编号 = "22";
    放(0, 物品代码::玻璃瓶, {{"预设储存", Array{Dict{{"编号", 物品代码::净水}, {"质量", 50}}}}});
    auto* cell = 格("交易区", 0);
    cell->放下物品(载荷("仓库", 0));
    EXPECT_FALSE(cell->上次结果().允许);
    EXPECT_TRUE(提示.empty());
    ASSERT_EQ(lines.size(), 1u);
    // rfind from position 0 asks whether the line starts with this text. The recorder stores lines
    // as name:text, so this checks who is speaking.
    EXPECT_EQ(lines[0].rfind("泰斯特:", 0), 0u);
    // The empty bottle is taken.
    放(1, 物品代码::玻璃瓶, {{"空置", true}});
    cell->放下物品(载荷("仓库", 1));
    EXPECT_TRUE(cell->上次结果().允许);

    // 金英振 answers a coupon with one line or two, 1.5 seconds apart.
    SetUp();
    // SetUp does not empty the recorder, so the line from the first half has to be removed here.
    lines.clear();
    三藩("13");
    放(0, 物品代码::旧金山优惠券50);
    // Whether a second line follows is random, so seeds from 1 to 39 are tried until one drop
    // yields two. Clearing the list in each round keeps single lines of different rounds from
    // adding up, and a step of 1.6 seconds outlasts the delay of 1.5. The refused coupon stays in
    // slot 0, ready for the next try.
    for (uint64_t seed = 1; seed < 40 && lines.size() < 2; ++seed) {
        lines.clear();
        eng::Random::game().seed_with(seed);
        格("交易区", 0)->放下物品(载荷("仓库", 0));
        tree->step(1.6);
    }
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_NE(Lord->背包[0], Var()) << "nothing moves";
}

// The apple leaves 4 of the 5 places free. Of the five cans one is unfinished, so the 4 others
// just fill the area: the dropped one and three pulled after it.
TEST_F(TradeCellTest, QuickSellPullsTheSameCodeUntilTheAreaIsFull) {
    w->快卖 = true;
    w->区[4] = Var(造(物品代码::苹果));
    for (int i = 0; i < 5; ++i) 放(i, 物品代码::罐装啤酒1);
    Lord->背包[2] = Var(造(物品代码::罐装啤酒1, 50, {{"增加词条", Array{词条代码::未完成}}}));
    格("交易区", 0)->放下物品(载荷("仓库", 0));
    int in_area = 0;
    for (const Var& e : w->区) in_area += 物品对象(e) && 物品对象(e)->编号() == 物品代码::罐装啤酒1 ? 1 : 0;
    EXPECT_EQ(in_area, 4);
    EXPECT_FALSE(Lord->背包[2].is_null()) << "an unfinished can stays";

    SetUp();
    w->快卖 = true;
    放(0, 物品代码::旧金山优惠券90);
    放(1, 物品代码::旧金山优惠券90);
    格("交易区", 0)->放下物品(载荷("仓库", 0));
    EXPECT_FALSE(Lord->背包[1].is_null()) << "coupons are never pulled";
}

// The nine flags depend on direction and size: 0.3 lights the first two and 0.8 the first four,
// -0.5 lights the fifth and sixth, and exactly 0 lights the ninth alone.
TEST_F(TradeCellTest, PriceArrowsFollowTheChange) {
    auto* cell = 格("商品", 0);
    struct Case {
        double 价格;
        std::vector<bool> 箭头;
    };
    for (const Case& c : {Case{0.3, {1, 1, 0, 0, 0, 0, 0, 0, 0}}, Case{0.8, {1, 1, 1, 1, 0, 0, 0, 0, 0}},
                          Case{-0.5, {0, 0, 0, 0, 1, 1, 0, 0, 0}}, Case{0, {0, 0, 0, 0, 0, 0, 0, 0, 1}}}) {
        SCOPED_TRACE(c.价格);
        cell->显示价格变动幅度(c.价格);
        EXPECT_EQ(cell->价格箭头(), c.箭头);
    }
}
