// The colour-mixing game, the catch-the-food game, the prize board and the two
// flying sprites.
#include "items/ItemPicture.h"
#include "trade/CasinoCommon.h"
#include "trade/CatchFood.h"
#include "trade/ColourMixing.h"
#include "trade/PrizeBoard.h"
#include "trade_hub_fixture.h"

using namespace tradetest;

namespace {

// Plays the small trade games through their windows and checks scores, positions and lifetimes.
// The fixture opens a window by name through the hub; the tests then call its methods or send
// pointer events. Game time moves only when the tree is stepped, so a test decides exactly how
// much of an animation or countdown has passed. Windows and sprites may remove themselves while
// stepping, after which their raw pointers must not be used.
class 小游戏 : public 交易中枢 {
protected:
    void SetUp() override {
        交易中枢::SetUp();
        hub->主界面处理(true);
    }
    template <class W>
    W* 打开(const char* name) {
        // The cast is unchecked, so the name passed in must belong to a window of type W.
        W* w = static_cast<W*>(hub->加入窗口(窗口表::创建(name)));
        tree.step(0.01);
        return w;
    }
};

TEST_F(小游戏, 调色的匹配度与星级) {
    struct Case {
        std::vector<int> 倒入;
        int 匹配;
        int 星;
        const char* 按钮;
    };
    // The cases bracket the star limits: 92 still earns nothing, 94 one star, 96 two and 99 three.
    // The empty mix already matches at 60.
    const std::vector<Case> cases = {
        {{}, 60, 0, "匹配度过低"},
        {{0}, 75, 0, "匹配度过低"},
        {{1}, 73, 0, "匹配度过低"},
        {{2}, 64, 0, "匹配度过低"},
        {{1, 0, 0}, 92, 0, "匹配度过低"},
        {{0, 0, 0, 1}, 94, 1, "完成(★☆☆)"},
        {{0, 1, 2, 1, 0}, 96, 2, "完成(★★☆)"},
        {{1, 1, 2, 1, 2, 1, 0}, 99, 3, "完成(★★★)"},
    };
    GZJD* g = 打开<GZJD>("GZJD");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.匹配);
        // One window serves all cases, so the previous mix has to be cleared first.
        g->重置();
        for (int i : c.倒入) g->加入(i);
        // The cast drops the fraction, so anything from 94 up to just below 95 passes as 94.
        EXPECT_EQ(static_cast<int>(g->相似度()), c.匹配);
        EXPECT_EQ(g->取成绩(), c.星);
        EXPECT_EQ(g->完成按钮()->text(), c.按钮);
        EXPECT_EQ(g->完成按钮()->disabled(), c.星 == 0);
    }
    EXPECT_EQ(g->文字("数量"), "已加入:7/8");
    // The order matters, and a ninth measure is refused.
    g->重置();
    for (int i : {0, 0, 0, 1}) g->加入(i);
    const double a = g->相似度();
    g->重置();
    for (int i : {1, 0, 0, 0}) g->加入(i);
    EXPECT_NE(g->相似度(), a);
    // Four measures are in already; of these six only four fit, which fills the mixer to its limit
    // of 8.
    for (int i = 0; i < 6; ++i) g->加入(2);
    EXPECT_EQ(g->已加入数量, 8);
    const auto before = g->当前颜色;
    g->加入(0);
    EXPECT_EQ(g->当前颜色.r, before.r);
}

TEST_F(小游戏, 接食物的得分惩罚与倒计时) {
    FOOD* f = 打开<FOOD>("FOOD");
    struct Case {
        std::vector<int> 接到;
        int 起分, 终分;
    };
    // Three good foods fill the bowl, score and empty it. Kind 3 costs 2 points and kind 4 costs
    // 5, and both empty the bowl at once: 10 falls to 8 with two foods lost, 9 falls to 4. The
    // score stops at 0, so 1 less 2 gives 0.
    const std::vector<Case> cases = {
        {{2, 2, 2}, 0, 36}, {{0, 0, 1}, 0, 4}, {{2, 2, 1}, 0, 10}, {{0, 1, 3}, 10, 8}, {{3}, 1, 0}, {{0, 4}, 9, 4},
    };
    for (const Case& c : cases) {
        f->分数 = c.起分;
        f->碗里的食物 = {};
        for (int k : c.接到) f->增加食物(k);
        EXPECT_EQ(f->分数, c.终分);
        EXPECT_FALSE(f->碗里的食物[0].has_value());
    }
    EXPECT_EQ(f->文字("分数"), "当前得分:4");
    // A penalty larger than the score shows in full.
    f->分数 = 1;
    f->增加食物(3);
    bool minus_two = false;
    for (const auto& c : f->find_child_recursive("场地")->children())
        if (auto* n = dynamic_cast<Number*>(c.get())) minus_two = minus_two || n->text() == "-2";
    EXPECT_TRUE(minus_two);
    // Stunned: a second spoiled kind 4 adds three more ticks; the bowl stays put.
    f->无法控制倒计时 = 0;
    f->增加食物(4);
    f->增加食物(4);
    // Two catches of kind 4 add up, 0 to 3 to 6, rather than restarting the stun.
    EXPECT_EQ(f->无法控制倒计时, 6);
    const float at = f->碗位置();
    f->移动碗(300);
    EXPECT_EQ(f->碗位置(), at);
    // The stun has to be cleared or the next move would be ignored like the last; 400 is then held
    // at the right limit of 340.
    f->无法控制倒计时 = 0;
    f->移动碗(400);
    EXPECT_EQ(f->碗位置(), 340);

    // Spawns speed up to one every 0.3 s; the countdown ends the game and the window.
    for (int i = 0; i < 60; ++i) f->刷新食物();
    // Sixty spawns are enough to bring the interval down to its lower limit, where it stays.
    EXPECT_DOUBLE_EQ(f->生成间隔(), 0.3);
    tree.step(1.0);
    for (int i = 0; i < 45; ++i) tree.step(1.0);
    // The window outlasts its countdown for a moment, so f can still be read here; it is gone
    // after the six seconds stepped below.
    EXPECT_EQ(f->倒计时, 0);
    EXPECT_EQ(f->文字("倒计时"), "倒计时:0");
    f->移动碗(100);
    EXPECT_EQ(f->碗位置(), 340) << "no control after the end";
    for (int i = 0; i < 60; ++i) tree.step(0.1);
    EXPECT_EQ(hub->浮动节点->find_child_recursive("FOOD"), nullptr);
}

TEST_F(小游戏, 食物落进碗里才算) {
    FOOD* f = 打开<FOOD>("FOOD");
    f->移动碗(180);
    auto food = std::make_unique<XYX_food>();
    food->编号 = 2;
    food->set_position({180, 400});
    food->velocity = {0, 200};
    f->find_child_recursive("场地")->add_child(std::move(food));
    // At 200 a second the food would drop 160 in these 0.8 s, from 400 to 560, so it meets the
    // bowl waiting at the same x on the way.
    for (int i = 0; i < 40; ++i) tree.step(0.02);
    EXPECT_EQ(f->碗里的食物[0], 2);
    // The bowl's three slots sit side by side, none over another.
    std::vector<eng::Rect2> slots;
    for (int i = 0; i < 3; ++i) slots.push_back(f->find_as<eng::Control>("场地/碗/碗格" + std::to_string(i))->global_rect());
    EXPECT_FALSE(slots[0].intersects(slots[1]));
    EXPECT_FALSE(slots[1].intersects(slots[2]));
    EXPECT_LT(slots[0].pos.x, slots[1].pos.x);

    // The bowl follows the pointer only while the primary button holds it.
    tree.step(1.0);  // the pop-in is over
    // The bowl's position counts from the window's left edge, so a pointer 100 to the right of
    // this point puts it at 100.
    const eng::Vec2 o = f->global_position() + eng::Vec2{0, 300};
    guitest::move(tree, o + eng::Vec2{100, 0});
    EXPECT_EQ(f->碗位置(), 180) << "a hovering pointer leaves the bowl";
    guitest::down(tree, o + eng::Vec2{100, 0});
    EXPECT_EQ(f->碗位置(), 100);
    guitest::move(tree, o + eng::Vec2{250, 0});
    EXPECT_EQ(f->碗位置(), 250);
    guitest::up(tree, o + eng::Vec2{250, 0});
    guitest::move(tree, o + eng::Vec2{60, 0});
    EXPECT_EQ(f->碗位置(), 250) << "released";
}

TEST_F(小游戏, 接食物的生成有时五个一排) {
    FOOD* f = 打开<FOOD>("FOOD");
    eng::Node* field = f->find_child_recursive("场地");
    const int N = 2000;
    int rows = 0;
    for (int n = 0; n < N; ++n) {
        // The tree is not stepped in this loop, so no food moves or leaves, and the new ones are
        // those beyond the old child count.
        const size_t before = field->children().size();
        f->刷新食物();
        const size_t added = field->children().size() - before;
        ASSERT_TRUE(added == 1 || added == 5) << added;
        std::vector<XYX_food*> got;
        for (size_t i = before; i < field->children().size(); ++i) got.push_back(dynamic_cast<XYX_food*>(field->children()[i].get()));
        for (XYX_food* b : got) {
            ASSERT_NE(b, nullptr);
            // The sideways speed is the distance from the middle at 180: a food at x 100 drifts
            // left at 80.
            EXPECT_FLOAT_EQ(b->velocity.x, b->position().x - 180) << "drifts away from the middle";
        }
        if (added != 5) continue;
        ++rows;
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            // The centres of a row are 35, 91, 147, 203 and 259, and each food may stray up to 10
            // from its own.
            const float x = got[i]->position().x, centre = 35 + 56 * static_cast<float>(i);
            EXPECT_GE(x, centre - 10);
            EXPECT_LT(x, centre + 10);
            EXPECT_EQ(got[i]->编号, got[0]->编号);
        }
        EXPECT_NE(got[0]->编号, 4) << "the stunning kind never comes in a row";
    }
    // The tolerance accepts 70 to 130 rows in 2000 spawns.
    EXPECT_NEAR(static_cast<double>(rows) / N, 0.05, 0.015);
}

TEST_F(小游戏, 抽奖盘的奖池与光标) {
    Array a = BJJD::生成新奖池(), b = BJJD::生成新奖池();
    ASSERT_EQ(a.size(), 20u);
    EXPECT_EQ(a, b) << "the fixed seed gives the same prizes";
    BJJD* board = 打开<BJJD>("BJJD");
    EXPECT_EQ(board->物品奖池, a);
    board->重新生成();
    EXPECT_EQ(board->物品奖池, a);
    EXPECT_EQ(物品对象(board->格子()[4]->道具类)->编号(), a.get(4, {}).get("编号", -1).i());
    // The ring: twenty boxes inside the board, none over another.
    const eng::Rect2 ring = board->find_as<eng::Control>("面板/奖盘")->global_rect();
    for (size_t i = 0; i < board->格子().size(); ++i) {
        const eng::Rect2 r = board->格子()[i]->global_rect();
        // Merging a box that lies inside leaves the ring's size unchanged; a box sticking out
        // would enlarge it.
        EXPECT_EQ(ring.merge(r).size, ring.size) << "box " << i << " inside the board";
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(r.intersects(board->格子()[j]->global_rect())) << i << " over " << j;
    }
    struct Case {
        int 从, 步, 到;
    };
    // The second case runs past the end of the ring: 15 + 7 = 22, which wraps at 20 boxes to 2.
    for (Case c : {Case{0, 9, 9}, Case{15, 7, 2}}) {
        board->当前位置 = c.从;
        auto t = board->新光标步进(c.步);
        for (int i = 0; i < 12; ++i) tree.step(0.1);
        EXPECT_EQ(board->当前位置, c.到);
        EXPECT_TRUE(board->格子()[static_cast<size_t>(c.到)]->闪烁中());
        EXPECT_TRUE(board->选择框()->is_visible());
    }
    // Two draws, two items; the second starts where the first landed.
    int before = 0;
    // Empty bag slots give no item object, so only real items are counted.
    for (const Var& v : Lord->背包) before += 物品对象(v) != nullptr;
    board->find_as<eng::Button>("面板/按钮/抽取")->press();
    // These 1.5 s let the cursor land and the prize reach the bag before the next press.
    for (int i = 0; i < 15; ++i) tree.step(0.1);
    const int first = board->当前位置;
    board->find_as<eng::Button>("面板/按钮/抽取")->press();
    for (int i = 0; i < 15; ++i) tree.step(0.1);
    int after = 0;
    for (const Var& v : Lord->背包) after += 物品对象(v) != nullptr;
    EXPECT_EQ(after, before + 2);
    EXPECT_NE(board->当前位置, first);
    EXPECT_TRUE(有提示("恭喜你抽到了【"));
}

TEST_F(小游戏, 两种飞行的小精灵) {
    // FWJD: three glides with their pauses, then it vanishes; a pause defaults to 0.5 s.
    auto w = std::make_unique<FWJD>();
    w->目标数组 = Array{Dict{{"位置", Array{100, 100}}, {"时间", 0.2}}, Dict{{"位置", Array{200, 100}}, {"时间", 0.2}, {"等待时间", 0.1}},
                        Dict{{"位置", Array{200, 300}}, {"时间", 0.2}, {"等待时间", 0}}};
    w->文字 = "这边";
    FWJD* s = hub->浮动节点->add_child(std::move(w));
    // The weak pointer tells when the sprite is destroyed without keeping it alive; s itself
    // cannot be asked after that.
    const std::weak_ptr<void> alive = s->life();
    for (int i = 0; i < 65; ++i) tree.step(0.01);
    EXPECT_EQ(s->进程, 0) << "0.2 s glide and 0.5 s pause";
    for (int i = 0; i < 10; ++i) tree.step(0.01);
    EXPECT_EQ(s->进程, 1);
    // The second glide and pause end 1.0 s after the start and the third glide at 1.2 s, so at
    // 1.35 s the sprite has vanished but still exists to be read.
    for (int i = 0; i < 60; ++i) tree.step(0.01);
    EXPECT_TRUE(s->已消失());
    EXPECT_EQ(s->position(), eng::Vec2(200, 300));
    for (int i = 0; i < 50; ++i) tree.step(0.01);
    EXPECT_TRUE(alive.expired());

    // FD: without a fade-out it goes when its last hold ends.
    FD* coin = FD::发射({10, 10}, Array{Dict{{"图像", 760}, {"位置", Array{50, 50}}, {"时间", 0.3}, {"停滞时间", 0.3}}});
    ASSERT_NE(coin, nullptr);
    const std::weak_ptr<void> coin_alive = coin->life();
    // Glide and hold last 0.6 s together: the coin must live at 0.58 s and be gone at 0.62 s.
    for (int i = 0; i < 58; ++i) tree.step(0.01);
    // This has to stop the test on failure, because the next line reads through the coin's raw
    // pointer.
    ASSERT_FALSE(coin_alive.expired());
    EXPECT_EQ(coin->图片()->当前帧(), 760);
    for (int i = 0; i < 4; ++i) tree.step(0.01);
    EXPECT_TRUE(coin_alive.expired());
}

}  // namespace
