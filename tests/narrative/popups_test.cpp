// The information and video popups, the portrait widget and the two text effects.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/RichText.h"
#include "engine/Video.h"
#include "items/DetailWidgets.h"
#include "narrative/InfoPopups.h"
#include "narrative/Portrait.h"
#include "narrative/TextEffects.h"
#include "narrative_fixture.h"

using namespace narrtest;

namespace {

// One entry of each kind goes in: 长文本 becomes a 词条类 row, 标题 becomes a plain label, and 图片 adds
// nothing. Three entries therefore leave two children, in the order they were given.
TEST_F(叙事, 信息弹窗按序显示长文本与标题跳过其他) {
    EXPECT_TRUE(hub->时钟运行());
    hub->弹出通用信息(Array{Dict{{"类型", "长文本"}, {"名称", "饱腹"}, {"内容", "吃饱了才有力气。"}, {"图标", 3}},
                            Dict{{"类型", "标题"}, {"内容", "其他"}}, Dict{{"类型", "图片"}, {"内容", "x"}}});
    auto* pop = hub->浮动节点->find_as<TYWBTS>("TYWBTS");
    ASSERT_NE(pop, nullptr);
    tree.step(0.01);
    EXPECT_TRUE(听到(TYWBTS::打开音效));
    EXPECT_FALSE(hub->时钟运行());
    ASSERT_EQ(pop->行列()->child_count(), 2u);
    auto* row = dynamic_cast<词条类*>(pop->行列()->child(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->名称, "饱腹");
    EXPECT_EQ(row->内容, "吃饱了才有力气。");
    EXPECT_EQ(row->图像, 3);
    auto* head = dynamic_cast<eng::Label*>(pop->行列()->child(1));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->text(), "其他");
    // The popup is closed through the pointer, and the steps that follow let the closing and the
    // hub's resume run before the tree and the clock are looked at.
    单击(pop->find_as<eng::Control>("窗体/列/释放按钮"));
    tree.step(0.01);
    tree.step(0.1);
    EXPECT_EQ(hub->浮动节点->find("TYWBTS"), nullptr);
    EXPECT_TRUE(hub->时钟运行()) << "the hub resumes what it paused";
}

TEST_F(叙事, 信息弹窗自己不恢复时钟) {
    // Opened over a screen that paused nothing of its own (the new-game setup does this).
    hub->主界面处理(true);
    // The popup is added as a bare node instead of through 弹出通用信息, so the pause belongs to 主界面处理
    // and closing the popup must leave it in place.
    auto* pop = hub->浮动节点->add<TYWBTS>();
    tree.step(0.01);
    pop->释放按钮();
    tree.step(0.2);
    EXPECT_FALSE(hub->时钟运行());
}

TEST_F(叙事, 视频弹窗播完一次才能确认并循环) {
    auto dir = std::filesystem::path(目录) / "avi";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "2.webm") << "";
    // The clip is an empty file and its length comes from the JSON beside it. At 0.5 seconds, the
    // step of 0.4 stays inside the first playing and the further 0.2 crosses its end.
    std::ofstream(dir / "2.json") << R"({"length": 0.5})";
    bool done = false;
    // The captures live in the closure, not in the coroutine's frame, so this lambda must stay a
    // named local that outlives the task. The strings are locals of the coroutine and last across
    // the wait.
    auto show = [&]() -> eng::Task<> {
        std::string clip = (dir / "2.webm").string(), title = "帮助", text = "把物品拖进背包。";
        co_await hub->展开提示(clip, title, text);
        done = true;
    };
    auto t = show();
    auto* pop = hub->浮动节点->find_as<CSJCTS>("CSJCTS");
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(hub->时钟运行()) << "the video popup touches no clock";
    EXPECT_TRUE(pop->确认按钮()->disabled());
    EXPECT_TRUE(pop->禁用标记()->is_visible());
    tree.step(0.4);
    EXPECT_TRUE(pop->确认按钮()->disabled());
    tree.step(0.2);
    EXPECT_FALSE(pop->确认按钮()->disabled());
    EXPECT_FALSE(pop->禁用标记()->is_visible());
    EXPECT_TRUE(pop->播放器()->is_playing()) << "the clip loops";
    EXPECT_FALSE(done);
    单击(pop->确认按钮());
    tree.step(0.01);
    EXPECT_TRUE(done);
}

TEST_F(叙事, 头像隐藏问号与帧) {
    auto* p = 放上<NPC>();
    struct Step {
        Var 头像;
        bool 脸, 问号;
        int 帧;
    };
    // The steps run on one widget, so each starts from the state the last one left. Hiding keeps
    // frame 5, the null portrait swaps the face for the question mark, and 8 brings the face back
    // without taking the mark away.
    const std::vector<Step> steps = {
        {5, true, false, 5}, {NPC::隐藏头像, false, false, 5}, {Var(), false, true, 5}, {8, true, true, 8},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.头像.str());
        p->更换头像(s.头像);
        EXPECT_EQ(p->头像可见(), s.脸);
        EXPECT_EQ(p->问号可见(), s.问号) << "the question mark, once on, stays on";
        EXPECT_EQ(p->当前帧(), s.帧);
    }
    // Other features reach it by name.
    std::unique_ptr<eng::Node> made = 窗口表::创建("NPC");
    ASSERT_TRUE(made);
    made->call("更换头像", Array{12});
    EXPECT_EQ(static_cast<NPC*>(made.get())->当前帧(), 12);
}

TEST_F(叙事, 鬼魂效果的偏移) {
    struct Case {
        int index;
        double t;
        Dict params;
        double y;
    };
    // The cases pin y = sin(t × freq + index / span) × 幅度. With no parameters, index 5 at time 0
    // gives sin(5 / 5) and index 0 at 0.1 gives sin(0.1 × 5); the last case gives sin(0.2 × 2 + 3
    // / 3) × 4.
    const std::vector<Case> cases = {
        {5, 0, {}, std::sin(1.0)},
        {0, 0.1, {}, std::sin(0.5)},
        {3, 0.2, Dict{{"freq", 2.0}, {"span", 3.0}, {"幅度", 4.0}}, std::sin(0.4 + 1.0) * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        eng::CharFx fx;
        fx.index = c.index;
        fx.elapsed = c.t;
        fx.params = &c.params;
        文字效果::鬼魂(fx);
        EXPECT_NEAR(fx.offset.y, c.y, 1e-6);
    }
    // Through the rich text, the tag left open runs to the end, by the index in the whole text.
    auto* plain = 放上<eng::RichText>("甲");
    auto* ghost = 放上<eng::RichText>("乙");
    for (auto* t : {plain, ghost}) t->set_size({300, 40});
    plain->set_text("abcdef");
    ghost->set_text("ab[ghost]cdef");
    auto a = plain->drawn_chars(), b = ghost->drawn_chars();
    // The tag yields no drawn character, so both texts have six and can be compared index by
    // index. No time has passed, so the f at index 5 moves by sin(5 / 5); counted from the tag it
    // would be index 3. The b before the tag stays put.
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_NEAR(b[5].pos.y - a[5].pos.y, std::sin(1.0), 1e-4);
    EXPECT_EQ(b[1].pos.y, a[1].pos.y);
}

TEST_F(叙事, 骂人效果只换字母与汉字且不动原文和随机数) {
    auto* t = 放上<eng::RichText>("骂");
    t->set_size({300, 40});
    t->set_text("[cuss]ab, 中文！c[/cuss]");
    const std::u32string original = U"ab, 中文！c";
    // This is a copy of the game's generator. At the end both draw once, and equal numbers prove
    // that the effect took nothing from the game's sequence.
    eng::RandomGen before = eng::Random::game();
    int swapped = 0, letters = 0;
    for (int slot = 0; slot < 40; ++slot) {
        tree.step(0.1);
        auto chars = t->drawn_chars();
        ASSERT_EQ(chars.size(), original.size());
        size_t k = 0;
        for (char32_t c : original) {
            char32_t shown = chars[k++].cp;
            bool letter = c != U',' && c != U'！' && c != U' ';
            if (!letter) {
                EXPECT_EQ(shown, c);
                continue;
            }
            ++letters;
            if (shown != c) {
                ++swapped;
                // The shown character is narrowed to one char for the lookup, which works for
                // symbols that fit in a single byte.
                EXPECT_NE(std::string(文字效果::符号).find(static_cast<char>(shown)), std::string::npos);
            }
        }
    }
    // Five of the eight characters are letters, so 40 rounds count 200. The swapped ones must lie
    // strictly between 50 and 150, wide enough not to hang on the exact draws.
    EXPECT_GT(swapped, letters / 4);
    EXPECT_LT(swapped, letters * 3 / 4);
    EXPECT_EQ(t->plain_text(), "ab, 中文！c");
    EXPECT_EQ(eng::Random::game().next_u32(), before.next_u32()) << "the game's draws are untouched";
}

}  // namespace
