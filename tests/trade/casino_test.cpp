// The slot machine, the equipment roulette and the roulette board, in a test host
// standing for the dialogue window: payouts, timing, skills, locks, seeded offers and
// draws, and nothing lost when a machine goes mid-spin.
#include <set>

#include "skills/SkillIds.h"
#include "items/ItemPicture.h"
#include "trade/EquipmentRoulette.h"
#include "trade/RouletteBoard.h"
#include "trade/SlotMachine.h"
#include "trade_hub_fixture.h"

using namespace tradetest;

namespace {

// Offers the one method, looked up by name, that the machines call when the chips or the clock
// shown at the top must be refreshed, and counts the calls.
struct 宿主 : eng::VBox {
    int 刷新次数 = 0;
    宿主() : eng::VBox("宿主") {
        bind_method("刷新顶部数据", [this](const Array&) {
            ++刷新次数;
            return Var();
        });
    }
};

class 赌场 : public 交易中枢 {
protected:
    void SetUp() override {
        交易中枢::SetUp();
        hub->主界面处理(true);  // the dialogue window holding the machines keeps the clock stopped
    }
    // Runs time in steps of 0.01 s. The 0.5 rounds the step count, since a product such as 0.83 ×
    // 100 may fall just under the whole number and lose a step in the cast.
    void 走(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) tree.step(0.01);
    }
    // Each call builds a new host. The cast is unchecked, so the window name must belong to the
    // type W.
    template <class W>
    W* 放入(const char* name) {
        host = hub->浮动节点->add<宿主>();
        W* w = static_cast<W*>(host->add_child(窗口表::创建(name)));
        tree.step(0.02);
        return w;
    }
    void 筹码(int64_t n) { Lord->全局开关["拉斯维加斯_筹码"] = n; }
    int64_t 筹码() const { return Lord->全局开关.get("拉斯维加斯_筹码", 0).i(); }
    // Game time in minutes, for taking differences: day 1, 08:15 gives (24 + 8) × 60 + 15 = 1935.
    // Months are left out, so a difference holds only within one month.
    int64_t 分钟() const {
        const Var& d = Global->主数据;
        return ((d.get("日", 0).i() * 24) + d.get("时", 0).i()) * 60 + d.get("分", 0).i();
    }
    宿主* host = nullptr;
};

TEST_F(赌场, 每行一条连线与赔付表) {
    LHJ* m = 放入<LHJ>("LHJ");
    // Row 0 is read from cell 3 of each of the five reels, so writing that cell sets the whole row
    // without a spin.
    auto row = [&](std::array<int, 5> s) {
        for (int r = 0; r < 5; ++r) m->继承数组[static_cast<size_t>(r)][3] = s[static_cast<size_t>(r)];
        return m->检测行(0);
    };
    struct Case {
        std::array<int, 5> 行;
        int 起, 止, 筹码, 硬币;
    };
    // A win needs three equal neighbours. 0 1 0 1 0 holds three zeros but pays nothing, while 3 2
    // 2 2 2 pays for a run of four that starts on the second reel.
    const std::vector<Case> cases = {
        {{0, 0, 0, 1, 0}, 0, 2, 4, 1},   {{0, 1, 0, 1, 0}, -1, -1, 0, 0}, {{1, 0, 0, 0, 1}, 1, 3, 4, 1},
        {{0, 0, 1, 0, 0}, -1, -1, 0, 0}, {{5, 5, 5, 5, 5}, 0, 4, 300, 60}, {{3, 2, 2, 2, 2}, 1, 4, 25, 6},
    };
    for (const Case& c : cases) {
        auto r = row(c.行);
        EXPECT_EQ(r.起, c.起);
        EXPECT_EQ(r.止, c.止);
        EXPECT_EQ(r.筹码, c.筹码);
        EXPECT_EQ(r.硬币, c.硬币);
    }
    // The whole table: chips (coins per cell) for runs of 3, 4 and 5.
    const int table[6][3][2] = {{{4, 1}, {7, 1}, {15, 3}},     {{7, 2}, {12, 3}, {25, 5}},     {{15, 5}, {25, 6}, {50, 10}},
                                {{15, 5}, {25, 6}, {50, 10}}, {{36, 12}, {60, 15}, {120, 24}}, {{90, 30}, {150, 37}, {300, 60}}};
    for (int s = 0; s < 6; ++s)
        for (int k = 3; k <= 5; ++k) {
            std::array<int, 5> r{};
            // Fills the cells after the run with symbols that cannot lengthen it: (s + 1 + i) % 6
            // equals s only for i = 5, which is not reached. For s = 0 and k = 3 the row is 0 0 0
            // 4 5.
            for (int i = 0; i < 5; ++i) r[static_cast<size_t>(i)] = i < k ? s : (s + 1 + i) % 6;
            auto got = row(r);
            SCOPED_TRACE(std::to_string(s) + " × " + std::to_string(k));
            EXPECT_EQ(got.止 - got.起 + 1, k);
            EXPECT_EQ(got.筹码, table[s][k - 3][0]);
            EXPECT_EQ(got.硬币, table[s][k - 3][1]);
        }
}

TEST_F(赌场, 一次转动的时间线) {
    筹码(10);
    LHJ* m = 放入<LHJ>("LHJ");
    EXPECT_EQ(m->转动按钮()->text(), "转动(花费4个筹码)");
    const auto shown = m->继承数组;
    const int64_t t0 = 分钟();
    m->转动按钮()->press();
    EXPECT_EQ(筹码(), 6);
    EXPECT_TRUE(m->转动按钮()->disabled());
    // The new strip must carry the old cells 3 to 5 at 12 to 14 (12 − 9 = 3), so the picture does
    // not jump when the reels start to slide.
    for (int r = 0; r < 5; ++r)
        for (int j = 12; j <= 14; ++j) EXPECT_EQ(m->继承数组[static_cast<size_t>(r)][static_cast<size_t>(j)], shown[static_cast<size_t>(r)][static_cast<size_t>(j - 9)]);
    // The result is fixed at the press, before anything moves, so the winnings can be read from
    // the strip now and compared with what is credited later.
    int64_t won = 0;
    for (int r = 0; r < 3; ++r) won += m->检测行(r).筹码;
    走(1.0);
    EXPECT_NE(m->偏移(4), -180) << "still sliding";
    // 1.00 + 0.83 = 1.83 s, just short of the check; the next 0.03 s crosses it.
    走(0.83);
    EXPECT_EQ(筹码(), 6) << "nothing before the check at 1.85 s";
    走(0.03);
    EXPECT_EQ(筹码(), 6 + won) << "credited when the check runs, before the coins";
    // At most five seconds, so a spin that never ends fails the next check instead of hanging the
    // test.
    for (int i = 0; i < 100 && m->转动中(); ++i) tree.step(0.05);
    EXPECT_FALSE(m->转动中());
    EXPECT_EQ(分钟() - t0, 20);
    EXPECT_FLOAT_EQ(m->偏移(4), -180);
    EXPECT_GE(host->刷新次数, 2);
}

TEST_F(赌场, 每条中奖行画线而硬币飞向筹码) {
    // Thirty spins at 4 chips cost 120, so the machine cannot run short whatever it pays.
    筹码(1000);
    LHJ* m = 放入<LHJ>("LHJ");
    int from_first_reel = 0, steps = 0, born = -1, died = -1;
    // Watches the lifetime without extending it: expired turns true once the object is gone, with
    // no need to touch a pointer that may dangle.
    std::weak_ptr<void> coin;
    auto step = [&] {
        tree.step(0.01);
        ++steps;
        if (born < 0) {
            for (const auto& c : hub->浮动节点->children())
                if (dynamic_cast<FD*>(c.get())) {
                    coin = c->life();
                    born = steps;
                    break;
                }
        } else if (died < 0 && coin.expired()) {
            died = steps;
        }
    };
    for (int spin = 0; spin < 30; ++spin) {
        m->转动按钮()->press();
        // The wins are collected before time moves and the drawn lines after the spin ends, so the
        // two lists are independent accounts of the same strip.
        std::vector<std::array<int, 3>> wins, drawn;
        for (int r = 0; r < 3; ++r)
            if (const auto l = m->检测行(r); l.起 >= 0) {
                wins.push_back({r, l.起, l.止});
                from_first_reel += l.起 == 0;
            }
        for (int i = 0; i < 2000 && m->转动中(); ++i) step();
        for (const auto& l : m->画线()) drawn.push_back({l.行, l.起, l.止});
        SCOPED_TRACE(spin);
        EXPECT_EQ(drawn, wins) << "one payline for each winning row, wherever its run starts";
    }
    // Guards against an idle test: at least one win must have started on the first reel, where the
    // start index is 0 and easily mistaken for no win.
    EXPECT_GT(from_first_reel, 0);
    // If the watched coin is still flying when the spins end, it gets up to three more seconds.
    for (int i = 0; i < 300 && died < 0; ++i) step();
    ASSERT_GT(born, 0);
    // Out 0.3 s, a 0.12 s hold, 0.75 s to the counter, 0.25 s fading.
    EXPECT_NEAR((died - born) * 0.01, 1.42, 0.05);
}

TEST_F(赌场, 狂热者与下注和锁定) {
    置技能(技能号::老虎机狂热者, 2);
    筹码(3);
    LHJ* m = 放入<LHJ>("LHJ");
    EXPECT_TRUE(m->转动按钮()->disabled()) << "the test asks for the full cost";
    EXPECT_EQ(m->转动按钮()->text(), "转动(需要4个筹码，筹码不足)");
    // Half of the 20 minutes that a spin takes in the timeline test, where the skill is not set.
    EXPECT_EQ(m->时间花费, 10);
    EXPECT_TRUE(m->find_as<eng::Button>("列/下注/4")->is_visible());
    m->find_as<eng::Button>("列/下注/2")->press();
    EXPECT_EQ(m->筹码花费, 3);
    // A lock mid-spin: the payout still comes, the button stays off.
    筹码(40);
    // The chips were changed directly in the flags, so the button has to be judged again before it
    // can be pressed.
    m->检测禁用();
    m->转动按钮()->press();
    int64_t after_cost = 筹码(), won = 0;
    for (int r = 0; r < 3; ++r) won += m->检测行(r).筹码;
    m->锁定();
    for (int i = 0; i < 100 && m->转动中(); ++i) tree.step(0.05);
    EXPECT_EQ(筹码(), after_cost + won);
    EXPECT_TRUE(m->转动按钮()->disabled());
}

TEST_F(赌场, 转到一半被移走的老虎机照样结算) {
    // Exactly the cost of one spin, so the balance falls to 0 and whatever is there at the end is
    // the winnings.
    筹码(4);
    LHJ* m = 放入<LHJ>("LHJ");
    const int64_t t0 = 分钟();
    m->转动按钮()->press();
    int64_t won = 0;
    for (int r = 0; r < 3; ++r) won += m->检测行(r).筹码;
    tree.step(0.5);
    // Half a second in, well before the check at 1.85 s. Once the host is freed m must not be
    // touched, so the rest reads only the chips and the clock.
    host->queue_free();  // the dialogue window closes
    tree.step(0.05);
    tree.step(0.05);
    EXPECT_EQ(筹码(), won);
    EXPECT_EQ(分钟() - t0, 20);
}

TEST_F(赌场, 轮盘按种子给出同样的十八件奖品) {
    // The machine placed further down reads its seed from this flag, so its cells can be compared
    // with list a.
    Lord->全局开关["拉斯维加斯_装备轮盘赌种子"] = -424242;
    auto a = ZBLPD::生成奖品(-424242), b = ZBLPD::生成奖品(-424242), c = ZBLPD::生成奖品(77);
    ASSERT_EQ(a.size(), 18u);
    std::set<int> codes;
    bool differs = false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto x = 物品对象(a[i].物品), y = 物品对象(b[i].物品), z = 物品对象(c[i].物品);
        EXPECT_EQ(x->数据化转写(), y->数据化转写());
        EXPECT_EQ(a[i].概率, b[i].概率);
        EXPECT_TRUE(codes.insert(x->编号()).second) << "distinct codes";
        differs = differs || x->编号() != z->编号();
    }
    EXPECT_TRUE(differs) << "another seed, another offer";
    ZBLPD* r = 放入<ZBLPD>("ZBLPD");
    double sum = 0;
    // stod reads the leading number of each label. The labels may be rounded, so the sum of the
    // eighteen is allowed to miss 100 by up to 1.
    for (JP* jp : r->格子()) sum += std::stod(jp->标题());
    EXPECT_NEAR(sum, 100, 1.0);
    EXPECT_EQ(物品对象(r->格子()[5]->道具类)->编号(), 物品对象(a[5].物品)->编号());
}

TEST_F(赌场, 轮盘的花费抽取与稀有奖品) {
    筹码(19);
    ZBLPD* r = 放入<ZBLPD>("ZBLPD");
    EXPECT_TRUE(r->抽取按钮()->disabled());
    EXPECT_EQ(r->抽取按钮()->text(), "转动(需要20个筹码，筹码不足)");
    筹码(45);
    // With 45 chips, 60 is too much while 20 and 40 are affordable. The choice of 2 comes last
    // because the draw below is made at that cost.
    for (auto [choice, cost] : std::vector<std::pair<const char*, int>>{{"3", 60}, {"1", 20}, {"2", 40}}) {
        eng::Button* b = r->find_as<eng::Button>(std::string("列/筹码选择/") + choice);
        ASSERT_NE(b, nullptr) << choice;
        b->press();
        EXPECT_EQ(r->转动花费, cost);
        EXPECT_EQ(r->抽取按钮()->disabled(), cost > 45);
    }
    EXPECT_FALSE(r->抽取按钮()->disabled());
    // Every draw lands on a rare prize here, so each is announced.
    r->物品数组.resize(1);
    r->物品数组[0].概率 = 1;
    const int code = 物品对象(r->物品数组[0].物品)->编号();
    const int64_t t0 = 分钟();
    r->抽取按钮()->press();
    for (int i = 0; i < 20 && r->抽取中(); ++i) {
        // The prizes come in the supply window: the player takes them all.
        tree.call_group("收集物资", "全部收集");
        tree.call_group("收集物资", "结束收集");
        tree.step(0.05);
    }
    EXPECT_EQ(筹码(), 5);
    int got = 0;
    // Counted by code over the backpack, with slots that yield no item skipped, so six separate
    // items are needed to reach six.
    for (const Var& v : Lord->背包)
        if (auto it = 物品对象(v)) got += it->编号() == code;
    EXPECT_EQ(got, 6) << "40 chips draw six, each its own item";
    int told = 0;
    // rfind with position 0 matches only at the start, so this is a prefix test that leaves the
    // item's name open.
    for (const std::string& t : 提示们()) told += t.rfind("抽中了特殊奖品【", 0) == 0;
    EXPECT_EQ(told, 6);
    // The time is charged once for the whole draw and not for each of the six prizes.
    EXPECT_EQ(分钟() - t0, 15);
    EXPECT_TRUE(r->抽取按钮()->disabled()) << "5 chips are not enough for 40";
}

TEST_F(赌场, 轮盘桌的格子与按钮) {
    LPD* b = 放入<LPD>("LPD");
    struct Case {
        int 数字;
        float x, y;
        bool 红;
    };
    // The numbers wind down the board: 1 to 10 run right, 11 sits alone under 10, 12 to 21 run
    // back left, 22 sits alone under 21, and 23 to 32 run right again. So 12 lies at column 9 of
    // row 2.
    for (const Case& c : std::vector<Case>{{1, 0, 0, true},  {10, 9, 0, false}, {11, 9, 1, true}, {12, 9, 2, false},
                                           {21, 0, 2, true}, {22, 0, 3, false}, {23, 0, 4, true}, {32, 9, 4, false}}) {
        SCOPED_TRACE(c.数字);
        LPD_FK* cell = b->格子()[static_cast<size_t>(c.数字 - 1)];
        EXPECT_EQ(cell->position(), eng::Vec2(c.x * 32, c.y * 32));
        EXPECT_EQ(cell->红(), c.红);
        EXPECT_EQ(cell->数字文字(), std::to_string(c.数字));
    }
    // 4 and 5 chips lie on either side of the smallest stake; 检测禁用 returns true while the board is
    // closed to play.
    筹码(4);
    EXPECT_TRUE(b->检测禁用());
    筹码(5);
    EXPECT_FALSE(b->检测禁用());
    b->锁定();
    for (const char* n : {"投注", "复原", "转动"}) EXPECT_TRUE(b->按钮(n)->disabled());
    // The lock outranks the chips: 5 were enough a moment ago.
    EXPECT_TRUE(b->检测禁用());
}

}  // namespace
