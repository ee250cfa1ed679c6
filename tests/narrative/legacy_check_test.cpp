// The legacy check window: the strip, the range, the clamp, the default
// weight, stamina, the hero change, confirming early, and the hub around it.
#include <gtest/gtest.h>

#include <set>

#include "engine/Button.h"
#include "state/Window.h"
#include "engine/Label.h"
#include "heroes/Hero.h"
#include "items/AttributeCodes.h"
#include "narrative/LegacyCheck.h"
#include "narrative/Portrait.h"
#include "narrative_fixture.h"

using namespace narrtest;

namespace {

// Hero picker that closes at once, leaving its answer in 取结果 for the check window to read.
struct 英雄选择替身 : 窗口 {
    Var 答复;
    explicit 英雄选择替身(Var a) : 窗口("YXXZ"), 答复(std::move(a)) {}
    Var 取结果() const override { return 答复; }
    void _ready() override { queue_free(); }
};

class 旧检定 : public 叙事 {
protected:
    // Looked up afresh at each call. Tests write raw values through 数据, while 取数据 gives the values
    // the check works with.
    std::shared_ptr<英雄_数据基类> 领队() { return Global->英雄数组.get(0, {}).as<英雄_数据基类>(); }
    void TearDown() override {
        窗口表::注销("YXXZ");
        叙事::TearDown();
    }
    JNJD* 打开(Dict in) {
        std::unique_ptr<eng::Node> made = 窗口表::创建("JNJD");
        EXPECT_TRUE(made);
        static_cast<::窗口*>(made.get())->设置输入(in);
        auto* w = static_cast<JNJD*>(hub->加入窗口(std::move(made)));
        tree.step(0);
        return w;
    }
    // One attempt, run to its end.
    void 检定(JNJD* w) {
        // Bounded at 90 steps of 0.05 s, or 4.5 s, so a roll that does not end fails and does not
        // hang. The assertion leaves only this helper; the calling test goes on.
        单击(w->开始按钮());
        for (int i = 0; i < 90 && w->检定中(); ++i) tree.step(0.05);
        ASSERT_FALSE(w->检定中());
    }
    // Each pair is an outcome id and the number of cells it fills on the strip.
    static Array 条(std::initializer_list<std::pair<int, int>> rows) {
        Array out;
        for (auto [id, n] : rows) out.push_back(Dict{{"编号", id}, {"数量", n}});
        return out;
    }
};

TEST_F(旧检定, 结果条按行展开) {
    JNJD* w = 打开(Dict{{"结果内容", 条({{1, 2}, {2, 5}, {3, 3}})}, {"检定类型", Dict{{"智慧", 0.3}}}});
    ASSERT_EQ(w->格数(), 10);
    std::vector<int> cells;
    for (int i = 0; i < 10; ++i) cells.push_back(w->格(i));
    // 2 + 5 + 3 = 10 cells: indexes 0 and 1 hold outcome 1, indexes 2 to 6 hold outcome 2, and 7
    // to 9 hold outcome 3.
    EXPECT_EQ(cells, (std::vector<int>{1, 1, 2, 2, 2, 2, 2, 3, 3, 3}));
    EXPECT_TRUE(听到(JNJD::打开音效));
}

TEST_F(旧检定, 范围由属性权重与加成决定且落不到更远的格) {
    领队()->数据["智慧"] = 10;
    // Makes sure nothing the hero carries changes the raw 10, as the sums below count on it.
    ASSERT_EQ(领队()->取数据({}).get("智慧", 0).i(), 10);
    ASSERT_EQ(领队()->取数据({}).get("幸运", 0).i() > 0, true);
    const double luck = 领队()->取数据({}).get("幸运", 0).f();
    struct Case {
        const char* 名;
        Var 检定类型;
        double 范围;
    };
    // The range is attribute × weight plus the bonus: 10 × 0.3 + 3 = 6. The attribute may be given
    // by name, by code or by the code as text. A bare name weighs 1, and an empty type falls back
    // to 幸运 in the same way.
    const std::vector<Case> cases = {
        {"名称", Dict{{"智慧", 0.3}}, 6},
        {"代码", Dict{{属性代码::智慧, 0.3}}, 6},
        {"代码文字", Dict{{std::to_string(属性代码::智慧), 0.3}}, 6},
        {"文字幸运", Var("幸运"), luck + 3},
        {"空", Dict{}, luck + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        JNJD* w = 打开(Dict{{"结果内容", 条({{1, 2}, {2, 5}, {3, 3}})},
                            {"检定类型", c.检定类型},
                            {"检定影响", Dict{{"设备效率", 3}}},
                            {"次数", 1}});
        EXPECT_DOUBLE_EQ(w->范围(), c.范围);
        w->free();
    }
    // 行动体力 0 together with 40 attempts; with a range of 6 the roll can land on indexes 0 to 5.
    JNJD* w = 打开(Dict{{"结果内容", 条({{1, 2}, {2, 5}, {3, 3}})},
                        {"检定类型", Dict{{"智慧", 0.3}}},
                        {"检定影响", Dict{{"设备效率", 3}}},
                        {"行动体力", 0},
                        {"次数", 40}});
    std::set<int> landed;
    for (int i = 0; i < 40; ++i) {
        检定(w);
        landed.insert(w->返回检定数据().get("检定数", -1).ii());
        // Outcome 3 starts at index 7, out of reach here. The default of 9 makes a missing result
        // fail as well.
        EXPECT_LT(w->返回检定数据().get("结果", {}).get("内容", 9).ii(), 3) << "never 成功";
    }
    // Both ends of the range must turn up, which shows that the roll starts at 0 and stops short
    // of 6.
    EXPECT_EQ(*landed.begin(), 0);
    EXPECT_EQ(*landed.rbegin(), 5);
}

TEST_F(旧检定, 超出结果条的点数落在最后一格) {
    Global->英雄数组.clear();  // nobody to choose: the roll uses 空置成功率
    JNJD* w = 打开(Dict{{"结果内容", 条({{0, 1}, {4, 2}})}, {"检定类型", Dict{{"幸运", 1}}}, {"空置成功率", 1000}});
    EXPECT_FALSE(w->选择英雄());
    EXPECT_TRUE(w->头像()->问号可见());
    EXPECT_EQ(w->体力()->text(), "体力 5/-");
    检定(w);
    Var r = w->返回检定数据();
    // The strip has 1 + 2 = 3 cells, so a roll far beyond it is clamped to index 2. The highlight
    // and the scroll position must agree with that index.
    EXPECT_EQ(r.get("检定数", -1).ii(), 2);
    EXPECT_EQ(r.get("结果", {}).get("文本", "").s(), "大成功");
    EXPECT_EQ(w->高亮格(), 2);
    EXPECT_DOUBLE_EQ(w->条滚动(), JNJD::格距 * 2 - 1);
    EXPECT_TRUE(r.get("选择英雄").is_null());

    // No hero and no 空置成功率: the roll is drawn in [0, 1), always the first cell.
    JNJD* bare = 打开(Dict{{"结果内容", 条({{0, 1}, {4, 2}})}, {"检定类型", Dict{{"幸运", 1}}}, {"次数", 12}});
    std::set<int64_t> landed;
    for (int i = 0; i < 12; ++i) {
        检定(bare);
        landed.insert(bare->返回检定数据().get("检定数", -1).i());
    }
    EXPECT_EQ(landed, (std::set<int64_t>{0}));
}

TEST_F(旧检定, 空结果条不能开始) {
    JNJD* w = 打开(Dict{{"结果内容", Array{}}, {"检定类型", Dict{{"幸运", 1}}}});
    EXPECT_EQ(w->格数(), 0);
    EXPECT_TRUE(w->开始按钮()->disabled());
    // The start is also called directly, past the disabled button, and must still refuse.
    auto t = w->开始检定();
    EXPECT_FALSE(w->检定中());
}

TEST_F(旧检定, 每次检定花费体力加二次数用完停用开始) {
    领队()->数据["体力"] = 9;
    JNJD* w = 打开(Dict{{"结果内容", 条({{2, 3}})}, {"检定类型", Dict{{"幸运", 1}}}, {"行动体力", 2}, {"次数", 3}});
    EXPECT_EQ(w->体力()->text(), "体力 2/9");
    EXPECT_EQ(w->次数文字()->text(), "次数 3/3");
    EXPECT_FALSE(w->确认按钮()->disabled()) << "confirm is offered from the start";
    单击(w->开始按钮());
    EXPECT_FALSE(w->开始按钮()->is_visible());
    EXPECT_FALSE(w->确认按钮()->is_visible());
    // The cost is 行动体力 + 2 = 4 and is taken at the start, before the outcome is known. Over the
    // three attempts 9 goes to 5, then 1, then 0, since 1 − 4 stops at 0.
    EXPECT_EQ(领队()->数据.get("体力", 0).i(), 5);
    tree.step(JNJD::转盘延迟 + 0.01);
    EXPECT_TRUE(听到(JNJD::按钮音效));
    EXPECT_TRUE(听到(JNJD::转盘音效));
    // The strip lands 0.8 s later plus 1 + 0.01 × 3 s of scrolling; the buttons come 0.25 s after.
    for (int i = 0; i < 40; ++i) tree.step(0.05);
    EXPECT_FALSE(w->开始按钮()->is_visible());
    // The 40 steps made 2.0 s, short of the 0.8 + 1.03 + 0.25 = 2.08 s the buttons need; ten more
    // pass it.
    for (int i = 0; i < 10; ++i) tree.step(0.05);
    EXPECT_TRUE(w->开始按钮()->is_visible());
    EXPECT_EQ(w->开始按钮()->text(), "再次检定");
    检定(w);
    EXPECT_EQ(领队()->数据.get("体力", 0).i(), 1);
    EXPECT_FALSE(w->无体力()->is_visible());
    检定(w);  // too little stamina still lets the hero try; stamina stops at 0
    EXPECT_EQ(领队()->数据.get("体力", 0).i(), 0);
    EXPECT_TRUE(w->无体力()->is_visible()) << "no stamina left shows the mark";
    EXPECT_EQ(w->体力()->text(), "体力 2/0");
    EXPECT_EQ(w->次数文字()->text(), "次数 0/3");
    EXPECT_TRUE(w->开始按钮()->disabled());
}

TEST_F(旧检定, 换人选了没人则不选英雄) {
    JNJD* w = 打开(Dict{{"结果内容", 条({{2, 3}})}, {"检定类型", Dict{{"幸运", 1}}}, {"社区要求", true}});
    EXPECT_EQ(w->选择英雄(), 0);
    // A null answer here clears the hero already chosen, unlike a cancelled item pick, which
    // leaves the slot as it was.
    窗口表::注册("YXXZ", [] { return std::make_unique<英雄选择替身>(Var()); });
    单击(w->换人按钮());
    tree.step(0.05);
    EXPECT_FALSE(w->选择英雄());
    EXPECT_TRUE(w->头像()->问号可见());
    EXPECT_EQ(w->体力()->text(), "体力 5/-");
}

TEST_F(旧检定, 经由中枢打开确认前未落定则无结果) {
    Var got;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // named variable that outlives the task.
    auto check = [&]() -> eng::Task<> {
        Dict req{{"结果内容", 条({{1, 3}, {3, 3}})}, {"检定类型", Dict{{"智慧", 0.3}}}, {"检定影响", Dict{{"设备效率", 3}}},
                 {"体力", 1}};
        got = co_await hub->呼出检定窗口(req);
    };
    auto t = check();
    tree.step(0);
    auto* w = hub->浮动节点->find_as<JNJD>("检定界面");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(hub->时钟运行());
    // Confirmed without a roll: the hero is reported, but there is no outcome to go with it.
    单击(w->确认按钮());
    tree.step(0.01);
    EXPECT_EQ(got.get("选择英雄", -1).i(), 0);
    // The default is 0, so a null shows that the key is there and holds null; a missing key would
    // give 0 and fail.
    EXPECT_TRUE(got.get("结果", 0).is_null());
    EXPECT_TRUE(got.get("检定数", 0).is_null());
    tree.step(0.1);
    EXPECT_TRUE(hub->时钟运行());

    // A request without outcome cells or check type stays refused, with no window.
    auto refused = [&]() -> eng::Task<> {
        Dict req{{"检定类型", Dict{{"智慧", 1}}}};
        got = co_await hub->呼出检定窗口(req);
    };
    // No step follows this call: the refusal comes back at once, with a ready-made 失败 as its
    // outcome.
    auto r = refused();
    EXPECT_EQ(hub->浮动节点->find("检定界面"), nullptr);
    EXPECT_EQ(got.get("结果", {}).get("文本", "").s(), "失败");
}

}  // namespace

// The strip ticks on frames that stand on the edge of a cell the count has just passed (the
// strip lands at 格距 × cell − 1), never on every frame it scrolls; the landing sounds once.
TEST_F(旧检定, 滚动时跳格声只在格边的帧响) {
    // Stamina for all six attempts at the default cost, and a 幸运 of 60 to match the strip's 3 × 20
    // = 60 cells, so rolls can land anywhere along it.
    领队()->数据["体力"] = 99;
    领队()->数据["幸运"] = 60;
    JNJD* w = 打开(Dict{{"结果内容", 条({{1, 20}, {2, 20}, {3, 20}})}, {"检定类型", Dict{{"幸运", 1}}}, {"次数", 6}});
    // A fixed seed gives the same landings on each run, so the tick counts below do not vary.
    eng::Random::game().seed_with(3);
    // Counts from the start of the test and is not reset, so the loop compares each frame's total
    // with the one before.
    auto heard = [&] {
        return static_cast<size_t>(std::count_if(音效.begin(), 音效.end(), [](const auto& s) {
            return s.first == JNJD::跳格音效;
        }));
    };
    int ticked = 0, longest = 0;
    for (int attempt = 0; attempt < 6; ++attempt) {
        SCOPED_TRACE(attempt);
        单击(w->开始按钮());
        // Skips the spin delay and the wait, up to the point where the strip starts to scroll;
        // sounds heard so far become the baseline.
        tree.step(JNJD::转盘延迟 + JNJD::滚动前等待 + 0.01);
        size_t before = heard();
        int run = 0, cells = 0;
        for (int i = 0; i < 400 && w->检定中(); ++i) {
            tree.step(1.0 / 60);
            const size_t now = heard();
            // A cell is highlighted once the strip has landed. The landing uses the same sound as
            // a tick, so it is told apart here and must add exactly one.
            const bool landed = w->高亮格() >= 0;
            if (now > before && landed) {
                EXPECT_EQ(now - before, 1u) << "the landing sounds once";
                break;
            }
            const bool tick = now > before;
            before = now;
            if (tick) {
                // Positions on a cell's edge are one short of a multiple of 格距. At 格距 × 4 − 1 the
                // added 1 gives 格距 × 4, which divides evenly and names cell 4.
                const int edge = static_cast<int>(w->条滚动() + 1);
                EXPECT_EQ(edge % JNJD::格距, 0) << w->条滚动();
                EXPECT_GT(edge / JNJD::格距, cells) << "each tick passes a further cell";
                cells = edge / JNJD::格距;
            }
            ticked += tick;
            // Length of the current run of ticking frames; a silent frame sets it back to 0.
            run = tick ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        // The attempt is still busy for a short while after the landing, until the buttons return;
        // the next click needs them.
        for (int i = 0; i < 30 && w->检定中(); ++i) tree.step(0.05);
        ASSERT_FALSE(w->检定中());
    }
    // Some ticks must have been heard, or the limit on the longest run would hold for a silent
    // strip as well.
    EXPECT_GT(ticked, 2);
    EXPECT_LT(longest, 8) << "no tick on every frame of the scroll";
}
