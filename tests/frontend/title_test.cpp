/*
 * Runs the title screen in a scene tree with small time steps and checks its menu, its sliding
 * block, the layout of the notes, the settings it loads and its confirm window. Most tests begin
 * with 开始(), which returns to the title and hands back the live scene. Presses take effect at
 * once, but slides, scene changes and awaited answers need the tree to be stepped. Settings pass
 * through a file in the user directory into Lord->设置数据, so those tests write the file before the
 * title is opened.
 */
#include <cmath>

#include "engine/Font.h"
#include "engine/Json.h"
#include "engine/Scroll.h"
#include "engine/Tween.h"
#include "fixtures/FakeStorePlugin.h"
#include "front_fixture.h"
#include "frontend/TitleScreen.h"
#include "main/Main.h"
#include "state/Lord.h"
#include "state/Settings.h"

using namespace fronttest;

namespace {

class 标题测试 : public 前端测试 {
protected:
    // The step is kept tiny so the title becomes current with next to no animation time used up.
    // The tree owns the title, and the pointer is good until the scene changes.
    State* 开始() {
        前端::回到标题(tree);
        tree.step(0.001);
        return 当前<State>();
    }
    // Returns every visible cursor rather than the first, so a cursor left behind on an earlier
    // entry shows up as an extra index.
    std::vector<int> 可见游标(State* t) const {
        std::vector<int> out;
        for (int i = 0; i < State::条目数; ++i)
            if (t->游标(i)->is_visible()) out.push_back(i);
        return out;
    }
};

TEST_F(标题测试, 菜单只在同一条目按第二次时执行) {
    struct Case {
        const char* 名;
        std::vector<int> 按下;
        int 上个按钮;
        std::vector<int> 游标;
        int 退出;
    };
    // An entry runs only when it equals the one pressed just before. In 2, 0, 2, 0 no neighbours
    // match, so nothing quits; in 0, 2, 2 the last pair does, which gives one quit request.
    const std::vector<Case> cases = {
        {"one press selects only", {2}, 2, {2}, 0},
        {"another entry moves the selection", {2, 1}, 1, {1}, 0},
        {"back and forth never carries out", {2, 0, 2, 0}, 0, {0}, 0},
        {"the same entry twice quits", {2, 2}, 2, {2}, 1},
        {"moved, then pressed twice", {0, 2, 2}, 2, {2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // The counter outlives a single case, so it is cleared before each.
        退出请求 = 0;
        State* t = 开始();
        ASSERT_TRUE(t);
        // -1 stands for no entry selected yet, so the first press can't count as a second one.
        EXPECT_EQ(t->上个按钮(), -1);
        for (int e : c.按下) t->条目(e)->press();
        tree.step(0.2);
        EXPECT_EQ(t->上个按钮(), c.上个按钮);
        EXPECT_EQ(可见游标(t), c.游标);
        EXPECT_EQ(退出请求, c.退出);
        EXPECT_EQ(tree.current_scene(), t);  // nothing replaced the title
        EXPECT_EQ(t->name(), "主节点");
    }
}

// The version notes showed a line cut through at the bottom of their box and no
// sign that the box scrolls.
TEST_F(标题测试, 更新说明整行显示并可滚到最后一行) {
    State* t = 开始();
    ASSERT_TRUE(t);
    auto* scroll = t->find_as<eng::Scroll>("更新说明/滚动");
    ASSERT_TRUE(scroll);
    // Heights below are measured in lines of this font size. With a line of 15, for instance, a
    // view 90 high holds exactly 6 rows.
    const float line = eng::Font::game().line_height(12);
    ASSERT_GT(line, 0);
    const float rows = scroll->size().y / line;
    EXPECT_NEAR(rows, std::round(rows), 0.01) << "the view holds " << rows << " lines";
    EXPECT_GE(std::round(rows), 5);
    EXPECT_TRUE(scroll->show_bar);
    // With nothing to scroll the end position would be 0 lines, a whole number, and the last check
    // would pass without testing anything.
    ASSERT_GT(scroll->max_scroll().y, 0) << "the notes fit: nothing to scroll to";
    const float end = scroll->max_scroll().y / line;
    EXPECT_NEAR(end, std::round(end), 0.01) << "scrolled to the end, the top line is cut";
}

TEST_F(标题测试, 色块第一次出现然后缓入滑动) {
    State* t = 开始();
    eng::Panel* block = t->缓动色块();
    EXPECT_FALSE(block->is_visible());
    // The targets are read before any press, as fixed points for the slide arithmetic below.
    const float y0 = t->色块目标(0).y, y2 = t->色块目标(2).y, y1 = t->色块目标(1).y;
    EXPECT_FLOAT_EQ(y1 - y0, State::条目间距);
    EXPECT_FLOAT_EQ(y0, t->菜单()->position().y - 4);

    t->条目(2)->press();
    EXPECT_TRUE(block->is_visible());
    auto* anim = block->find_as<eng::AnimationPlayer>("动画");
    EXPECT_EQ(anim->current_animation(), "出现");
    EXPECT_TRUE(anim->is_playing());
    tree.step(0.075);  // half the slide on a cubic ease-in: an eighth of the way
    EXPECT_NEAR(block->position().y, y0 + (y2 - y0) * 0.125f, 0.05);
    EXPECT_FLOAT_EQ(block->position().x, 0);

    // A press mid-slide starts again from where the block stands.
    const float mid = block->position().y;
    // The new slide begins at mid and takes its full time again, so the same 0.075 covers an
    // eighth of the remaining way to y1.
    t->条目(1)->press();
    tree.step(0.075);
    EXPECT_NEAR(block->position().y, mid + (y1 - mid) * 0.125f, 0.05);
    // Brings this slide to 0.175, past its 0.15 duration, so the block must rest exactly on its
    // target.
    tree.step(0.1);
    EXPECT_FLOAT_EQ(block->position().y, y1);

    // Later presses only slide: the appearing animation is not played again.
    tree.step(0.5);
    // Stopped by hand so that a playing animation after the next press could only mean the press
    // had started it again.
    anim->stop();
    t->条目(0)->press();
    EXPECT_FALSE(anim->is_playing());
    tree.step(0.2);
    EXPECT_FLOAT_EQ(block->position().y, y0);
}

TEST_F(标题测试, 启动写入默认设置并读回) {
    State* t = 开始();
    EXPECT_EQ(t->版本()->text(), "Version.0.8");
    EXPECT_TRUE(eng::Files::exists(eng::Files::user_path(设置规则::设置文件)));
    EXPECT_EQ(eng::to_json_text(Lord->设置数据), eng::to_json_text(设置规则::默认设置()));
}

TEST_F(标题测试, 标题自己的读取取文件记录并限制取值) {
    struct Case {
        const char* 名;
        std::string 文件;
        Dict 期望;  // empty: what 读取设置 made stays
    };
    // Only keys present in the file are expected back: defaults are not filled in for the others,
    // and unknown keys pass through. Known numbers are clamped, 500 to 100 and -3 to 0, while text
    // in place of a number becomes the default, 80 for 音效大小.
    const std::vector<Case> cases = {
        {"the record as it stands, clamped",
         R"({"设置数据": {"音乐大小": 500, "选择速度": -3, "自定义": "x"}})",
         Dict{{"音乐大小", 100}, {"选择速度", 0}, {"自定义", "x"}}},
        {"a known key that is no number takes its default", R"({"设置数据": {"音效大小": "响", "待机时": 1}})",
         Dict{{"音效大小", 80}, {"待机时", 1}}},
        {"no record", R"({"别的": 1})", {}},
        {"no JSON", "{{{", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        eng::Files::make_dirs(eng::Files::user_path("Other"));
        ASSERT_TRUE(eng::Files::write_atomic(eng::Files::user_path(设置规则::设置文件), c.文件));
        Dict before;
        设置规则::读取设置(before);
        // Written a second time so the title meets the same text even if the reading above changed
        // the file.
        ASSERT_TRUE(eng::Files::write_atomic(eng::Files::user_path(设置规则::设置文件), c.文件));
        开始();
        // An empty expectation falls back to what 读取设置 made of the same file.
        const Dict& want = c.期望.empty() ? before : c.期望;
        EXPECT_EQ(eng::to_json_text(Lord->设置数据), eng::to_json_text(want));
    }
}

TEST_F(标题测试, 回到标题不保存任何东西) {
    Achieve->难度设定 = Dict{{"难度", 1}, {"职业", 0}, {"名称", "甲"}};
    新局准备();
    tree.change_scene(std::make_unique<主界面>());
    tree.step(0.05);
    ASSERT_TRUE(Main);
    前端::回到标题(tree);
    tree.step(0.01);
    // Main must be cleared once the game scene is gone, or later code would take a game to be
    // running.
    EXPECT_FALSE(Main);
    State* t = 当前<State>();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name(), "主节点");
    auto listing = eng::Files::list_dir(eng::Files::user_path("GameSave"));
    // Folders are allowed here; a plain file would mean that leaving the game had saved something.
    for (const auto& e : listing.entries) EXPECT_TRUE(e.is_dir) << e.name;
}

TEST_F(标题测试, 确认界面挂在标题下并返回选择) {
    State* t = 开始();
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        // Starts as the opposite of the answer expected, so a result that is never assigned fails.
        bool got = !yes, done = false;
        // The coroutine reaches its captures through this lambda object, so run has to outlive the
        // task, as it does in this scope.
        auto run = [&]() -> eng::Task<> {
            got = co_await t->呼出确认界面("删掉吗？");
            done = true;
        };
        auto task = run();
        tree.step(0.01);
        auto* w = t->find_as<eng::Control>("QRJM");
        ASSERT_TRUE(w);
        const std::string button = yes ? "居中/窗体/内容/按钮/确定" : "居中/窗体/内容/按钮/取消";
        w->find_as<eng::Button>(button)->press();
        // The answer travels through the awaiting coroutine, so the tree is stepped before done
        // and got are read.
        tree.step(0.01);
        tree.step(0.01);
        EXPECT_TRUE(done);
        EXPECT_EQ(got, yes);
    }
}

}  // namespace
