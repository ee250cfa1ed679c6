// Scratch cards: the card's build over many cards, the brush and its counters, the
// settlement and its payout, and the holder opened by using a card from the bag.
#include <map>

#include "items/ItemCodes.h"
#include "trade/CasinoCommon.h"
#include "trade/ScratchCards.h"
#include "trade_hub_fixture.h"

using namespace tradetest;

namespace {

class 刮刮卡 : public 交易中枢 {
protected:
    void SetUp() override {
        交易中枢::SetUp();
        hub->主界面处理(true);
        Lord->全局开关["索菲亚_本期刮刮卡数字"] = 40;
    }
    // Uses the card in bag slot i as the player would.
    GGK_JD* 使用(size_t i) {
        Var card = Lord->背包[i];
        auto t = hub->使用物品(Dict{{"数组", Lord->背包}, {"位置", static_cast<int64_t>(i)},
                                     {"数据", 物品对象(card)->取属性()}});
        tree.step(0.02);
        tree.step(0.02);
        return dynamic_cast<GGK_JD*>(hub->浮动节点->find_child_recursive("GGK_JD"));
    }
    int 张数() const {
        int n = 0;
        for (const Var& v : Lord->背包)
            if (auto it = 物品对象(v)) n += it->编号() == 物品代码::刮刮卡;
        return n;
    }
    static std::array<int, 16> 全开() {
        std::array<int, 16> a;
        a.fill(GGK::揭开阈值);
        return a;
    }
};

TEST_F(刮刮卡, 许多张卡的平均奖金与落空比例) {
    const int N = 20000;
    double paid = 0;
    int nothing = 0;
    std::map<int64_t, int> cards_paying;
    for (int i = 0; i < N; ++i) {
        auto cells = GGK::生成格子(40);
        ASSERT_EQ(cells.size(), 16u);
        int64_t pay = 0;
        for (const auto& c : cells) {
            if (c.数字 == 40) pay += c.奖金;
            EXPECT_GE(c.数字, 1);
            EXPECT_LE(c.数字, 99);
        }
        paid += static_cast<double>(pay);
        nothing += pay == 0;
        ++cards_paying[pay];
    }
    // About 44.7 a card (the rare 9999 makes the mean of 20000 cards wander by a few).
    EXPECT_NEAR(paid / N, 44.7, 8.0);
    EXPECT_NEAR(static_cast<double>(nothing) / N, 0.274, 0.012);
    // Most paying cards pay one 5 or one 20: the lucky-number consolation is a 20 three times in ten.
    const std::map<int64_t, double> share = {{5, 0.419}, {20, 0.185}};
    for (const auto& [pay, expect] : share) {
        SCOPED_TRACE(pay);
        EXPECT_NEAR(static_cast<double>(cards_paying[pay]) / N, expect, 0.012);
    }
    // Near misses around 15 reach down to 0, which is 1.
    bool one = false;
    for (int i = 0; i < 3000 && !one; ++i)
        for (const auto& c : GGK::生成格子(15)) one = one || c.数字 == 1;
    EXPECT_TRUE(one);
}

TEST_F(刮刮卡, 刷子每个像素只计一次) {
    刮刮卡遮罩 mask;
    mask.erase({32, 32});
    const int first = mask.已擦除数组()[0];
    int expect = 0;
    for (int y = 14; y < 50; ++y)
        for (int x = 14; x < 50; ++x) expect += std::hypot(x - 32.0, y - 32.0) <= 18;
    EXPECT_EQ(first, expect);
    EXPECT_EQ(mask.已擦除数组()[1], 0);
    mask.erase({32, 32});
    EXPECT_EQ(mask.已擦除数组()[0], first) << "a pixel blended twice counts once";
    // Near the centre every pixel loses at least half twice over.
    EXPECT_LE(mask.图像().pixel(32, 32).a8(), 64);
    // Across a border the brush feeds both cells.
    mask.erase({64, 10});
    EXPECT_GT(mask.已擦除数组()[1], 0);
}

TEST_F(刮刮卡, 结算时先付钱再飞硬币) {
    auto card = std::make_unique<GGK>();
    card->刮刮卡数字 = 40;
    card->格子.assign(16, {5, 7});
    card->格子[3] = {5, 40};
    card->格子[9] = {9999, 40};
    GGK* g = hub->浮动节点->add_child(std::move(card));
    tree.step(0.01);
    Global->主数据["资金"] = 0;
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ(g->格控件()[i]->global_position(),
                  g->遮罩()->global_position() + eng::Vec2(64.f * static_cast<float>(i % 4), 64.f * static_cast<float>(i / 4)))
            << "cell " << i << " lies under its square of the cover";
    auto counts = 全开();
    counts[15] = GGK::揭开阈值 - 1;
    g->计算刮除(counts);
    EXPECT_FALSE(g->已结算结束) << "2867 pixels leave a cell covered";
    EXPECT_TRUE(g->格控件()[0]->已揭开);
    EXPECT_FALSE(g->格控件()[15]->已揭开);
    g->计算刮除(全开());
    EXPECT_TRUE(g->已结算结束);
    EXPECT_EQ(Global->主数据["资金"].i(), 10004) << "paid before the first coin";
    EXPECT_TRUE(g->格控件()[9]->中奖);
    int coins = 0;
    for (int i = 0; i < 100; ++i) {
        tree.step(0.01);
        coins = 0;
        for (const auto& c : hub->浮动节点->children()) coins += dynamic_cast<FD*>(c.get()) != nullptr;
        if (coins == 51) break;
    }
    EXPECT_EQ(coins, 51);
    g->计算刮除(全开());
    EXPECT_EQ(Global->主数据["资金"].i(), 10004) << "settles once";

    // A card with no lucky number says so and pays nothing.
    auto blank = std::make_unique<GGK>();
    blank->刮刮卡数字 = 40;
    blank->格子.assign(16, {100, 3});
    GGK* b = hub->浮动节点->add_child(std::move(blank));
    tree.step(0.01);
    b->计算刮除(全开());
    EXPECT_TRUE(有提示("本板未中奖。"));
    EXPECT_EQ(Global->主数据["资金"].i(), 10004);
}

TEST_F(刮刮卡, 从背包使用刮刮卡打开刮卡台) {
    for (size_t i = 0; i < 3; ++i) Lord->背包[i] = 物("刮刮卡");
    GGK_JD* holder = 使用(0);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(张数(), 2) << "the card that opened it is used up";
    EXPECT_EQ(holder->下一张按钮()->text(), "再刮一张(还剩2张)");
    GGK* first = holder->当前卡();
    ASSERT_NE(first, nullptr);
    const eng::Rect2 panel = holder->find_as<eng::Control>("面板")->global_rect();
    const eng::Rect2 screen({}, eng::Gui::of(&tree)->viewport_size);
    EXPECT_EQ(screen.merge(panel).size, screen.size) << "the panel fits the screen";
    for (const char* b : {"面板/再刮一张", "面板/关闭"})
        EXPECT_EQ(panel.merge(holder->find_as<eng::Control>(b)->global_rect()).size, panel.size) << b << " inside the panel";
    EXPECT_EQ(first->刮刮卡数字, 40);
    // The player's finger: a drag with the primary button scratches, a move after lifting does not.
    刮刮卡遮罩* mask = first->遮罩();
    const eng::Vec2 at = mask->global_position();
    tree.step(0);
    guitest::down(tree, at + eng::Vec2{10, 10});
    guitest::move(tree, at + eng::Vec2{100, 10});
    guitest::up(tree, at + eng::Vec2{100, 10});
    guitest::move(tree, at + eng::Vec2{10, 100});
    EXPECT_GT(mask->已擦除数组()[0], 0);
    EXPECT_GT(mask->已擦除数组()[1], 0) << "the drag reached the second cell";
    EXPECT_EQ(mask->已擦除数组()[4], 0) << "no scratch once lifted";
    // Half scratched, then the next card: the old one goes unpaid.
    for (float y = 10; y < 128; y += 12)
        for (float x = 10; x < 256; x += 12) first->遮罩()->erase({x, y});
    EXPECT_FALSE(first->已结算结束);
    const int64_t money = Global->主数据["资金"].i();
    holder->下一张();
    tree.step(0.01);
    EXPECT_EQ(张数(), 1);
    EXPECT_EQ(holder->下一张按钮()->text(), "再刮一张(还剩1张)");
    EXPECT_NE(holder->当前卡(), first);
    EXPECT_EQ(Global->主数据["资金"].i(), money);
    holder->下一张();
    tree.step(0.01);
    EXPECT_EQ(张数(), 0);
    EXPECT_TRUE(holder->下一张按钮()->disabled());
    EXPECT_EQ(holder->下一张按钮()->text(), "再刮一张");
    holder->关闭();
    tree.step(0.01);
    EXPECT_EQ(hub->浮动节点->find_child_recursive("GGK_JD"), nullptr);
}

}  // namespace
