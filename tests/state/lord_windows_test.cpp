// The faction window, the task window and the achievement widget, opened headless in
// a scene tree and driven through their buttons.
#include <gtest/gtest.h>

#include "engine/Gui.h"
#include "engine/SceneTree.h"
#include "lord_fixture.h"
#include "state/AchievementWidget.h"
#include "state/CampData.h"
#include "state/FactionWindow.h"
#include "state/Lord.h"
#include "state/Registry.h"
#include "state/TaskClass.h"
#include "state/TaskWindow.h"

namespace {

class LordWindows : public LordTest {
protected:
    // Adds the window to the root and runs one frame, so a test looks at it only after its first
    // step. The tree owns the window; the returned pointer is good until the window is freed.
    template <class W>
    W* open() {
        auto* w = tree.root()->add<W>();
        tree.step(0.016);
        return w;
    }
    // Children that are not buttons are skipped, so the texts keep row order but their indexes
    // need not match the list's child indexes.
    std::vector<std::string> rows_text(eng::Node* list) {
        std::vector<std::string> out;
        for (const auto& c : list->children()) {
            if (auto* b = dynamic_cast<eng::Button*>(c.get())) out.push_back(b->text());
        }
        return out;
    }
    // A tap is a press followed by a release at the same point, with pressed true only for the
    // first. Both go through the tree's input, so the widget is hit by position and not called
    // directly.
    void tap(eng::Vec2 at) {
        for (auto kind : {eng::InputEvent::Kind::PointerDown, eng::InputEvent::Kind::PointerUp}) {
            eng::InputEvent ev;
            ev.kind = kind;
            ev.pos = at;
            ev.button = 1;
            ev.pressed = kind == eng::InputEvent::Kind::PointerDown;
            tree.input(ev);
        }
    }
    eng::SceneTree tree;
};

TEST_F(LordWindows, FactionWindowListsEveryFactionAndShowsDetails) {
    // The two relations are given opposite signs so that the row, which adds them, and the detail
    // page, which reads only the first, must show different texts.
    CampData->阵营["5"]["关系"] = 40;
    CampData->阵营["5"]["临时关系"] = -70;
    auto* w = open<ZYJD>();
    ASSERT_EQ(w->列表->child_count(), 15u);
    // Rows count from 0 and faction ids from 1, so faction 5 sits at index 4.
    auto* chamber = dynamic_cast<ZYCK*>(w->列表->child(4));
    ASSERT_NE(chamber, nullptr);
    EXPECT_EQ(chamber->名称->text(), "大湾区商会");
    EXPECT_EQ(chamber->标志->图像(), 1);
    // The row follows the favour: 40 − 70 = −30.
    EXPECT_EQ(chamber->关系文本->text(), "不快");
    EXPECT_TRUE(chamber->关系->负数进度条->is_visible());
    // The negative bar carries the size of the relation: −30 is shown as 30.
    EXPECT_EQ(chamber->关系->负数进度条->value(), 30);
    EXPECT_EQ(dynamic_cast<ZYCK*>(w->列表->child(14))->名称->text(), "丧尸");

    chamber->详细数据按钮->press();
    EXPECT_TRUE(w->后退按钮->is_visible());
    EXPECT_FALSE(w->列表页面->is_visible());
    EXPECT_TRUE(w->详细页面->is_visible());
    EXPECT_EQ(w->详细名称->text(), "大湾区商会");
    EXPECT_FALSE(w->详细介绍->text().empty());
    // The detail page follows the permanent relation alone.
    EXPECT_EQ(w->详细关系文本->text(), "友好");
    EXPECT_FALSE(w->详细关系->负数进度条->is_visible());

    w->后退按钮->press();
    EXPECT_TRUE(w->列表页面->is_visible());
    EXPECT_FALSE(w->后退按钮->is_visible());

    bool left = false;
    // Connected before the button is pressed, because the signal fires while the window is leaving
    // the tree, during the step that follows.
    w->tree_exiting.connect([&] { left = true; });
    w->退出按钮->press();
    tree.step(0.016);
    EXPECT_TRUE(left);
    EXPECT_EQ(tree.root()->child_count(), 0u);
    // A single entry: over the whole life of the window the pause state is set once, to false, on
    // leaving.
    EXPECT_EQ(pauses, (std::vector<bool>{false}));
}

TEST_F(LordWindows, TaskWindowWithNoTasksShowsTwoEmptyPages) {
    auto* w = open<RWXT>();
    EXPECT_EQ(sounds, (std::vector<std::string>{"bgm/anniu15.wav"}));
    EXPECT_EQ(w->当前列表->child_count(), 0u);
    // An empty list hides its scroll area, and on the history page both dividers go as well,
    // because there are no requirement rows for them to head.
    EXPECT_FALSE(w->当前滚动->is_visible());
    w->历史任务按钮->press();
    EXPECT_EQ(w->当前页面(), 1);
    EXPECT_FALSE(w->历史滚动->is_visible());
    EXPECT_FALSE(w->已完成隔断->is_visible());
    EXPECT_FALSE(w->进行中隔断->is_visible());
}

TEST_F(LordWindows, TaskWindowShowsRowsRequirementsAndHistory) {
    Lord->全局开关["旧金山商会任务_荒野掠夺者"] = 5;
    TaskClass->添加任务(22);
    TaskClass->添加任务(28);
    TaskClass->任务[0]["时限"] = 100;
    // Task 29 was never started, yet handing it in still writes a history record, which gives the
    // history page a task that ended well.
    TaskClass->完成任务(29);
    // Written by hand without 结果, so the value checked at the end can only have been filled in by
    // the window.
    TaskClass->任务历史.push_back(eng::Dict{{"编号", 5}, {"结束方式", false}, {"完成要求", eng::Array{false}}});
    auto* w = open<RWXT>();

    EXPECT_EQ(rows_text(w->当前列表), (std::vector<std::string>{"处理掠夺者", "收集材料"}));
    auto* first = dynamic_cast<任务行按钮*>(w->当前列表->child(0));
    // The first row is selected on opening, without a press, so its requirements are already
    // listed below.
    EXPECT_TRUE(first->is_pressed());
    EXPECT_TRUE(first->时间条->is_visible());
    // The bar's maximum is the task's full limit of 720 and its value what is left, so 100 of 720
    // here.
    EXPECT_EQ(first->时间条->max_value, 720);
    EXPECT_EQ(first->时间条->value(), 100);
    EXPECT_FALSE(dynamic_cast<任务行按钮*>(w->当前列表->child(1))->时间条->is_visible());
    // Task 22's one requirement is met by the flag.
    EXPECT_EQ(w->已完成->child_count(), 1u);
    EXPECT_TRUE(w->已完成隔断->is_visible());
    EXPECT_FALSE(w->进行中隔断->is_visible());

    dynamic_cast<任务行按钮*>(w->当前列表->child(1))->press();
    // Selecting another row rebuilds both requirement lists. The line that task 22 had met must be
    // gone, or the count under 已完成 would still be 1.
    EXPECT_EQ(w->进行中->child_count(), 2u);
    EXPECT_EQ(w->已完成->child_count(), 0u);
    EXPECT_EQ(dynamic_cast<RWXQ*>(w->进行中->child(0))->内容->text(), "将5个【铁锭】交给埃里克。");

    // Drops the opening sound, so only the page switch is compared.
    sounds.clear();
    w->历史任务按钮->press();
    EXPECT_EQ(sounds, (std::vector<std::string>{"bgm/anniu6.wav"}));
    EXPECT_TRUE(w->历史滚动->is_visible());
    EXPECT_FALSE(w->当前滚动->is_visible());
    auto* ended = dynamic_cast<任务行按钮*>(w->历史列表->child(0));
    auto* failed = dynamic_cast<任务行按钮*>(w->历史列表->child(1));
    // The icon frame follows the outcome: 1 for a task that ended well, 2 for a failed one. The
    // same numbers are stored under 结果 below.
    EXPECT_EQ(ended->图标帧, 1);
    EXPECT_EQ(failed->图标帧, 2);
    EXPECT_TRUE(ended->选中->is_visible());
    EXPECT_EQ(w->已完成->child_count(), 2u);  // handed in: every line met
    failed->press();
    EXPECT_TRUE(failed->选中->is_visible());
    EXPECT_FALSE(ended->选中->is_visible());
    // The failed record holds one false in 完成要求, so its single line is listed as unmet.
    EXPECT_EQ(w->进行中->child_count(), 1u);
    // Listing wrote the result into the records the save will carry.
    EXPECT_EQ(TaskClass->任务历史[0].get("结果").i(), 1);
    EXPECT_EQ(TaskClass->任务历史[1].get("结果").i(), 2);

    w->退出按钮->press();
    tree.step(0.016);
    EXPECT_EQ(tree.root()->child_count(), 0u);
    EXPECT_EQ(pauses, (std::vector<bool>{false}));
}

TEST_F(LordWindows, AchievementPopupLeavesAfterFiveSecondsOrWhenTapped) {
    // Ownership passes in two steps: made holds the object while it is cast and filled in, then
    // release lets go and the tree takes the same object. Without the release two owners would
    // delete it. The id and type are set before the widget enters the tree, so its first frame
    // already sees them.
    auto make = [&](int id, bool popup) {
        auto made = CL->成就类();
        auto* w = dynamic_cast<CJTX*>(made.get());
        EXPECT_NE(w, nullptr);
        w->编号 = id;
        w->类型 = popup;
        made.release();
        tree.root()->add_child(std::unique_ptr<CJTX>(w));
        return w;
    };
    auto* popup = make(成就编号::犟种, true);
    tree.step(0.016);
    EXPECT_EQ(popup->名称->text(), "『犟种』");
    EXPECT_EQ(sounds, (std::vector<std::string>{"bgm/cj.wav"}));
    for (int i = 0; i < 40; ++i) tree.step(0.1);  // four seconds in
    EXPECT_EQ(tree.root()->child_count(), 1u);
    // Twenty more steps make six seconds, which leaves one second for the fade after the fifth.
    for (int i = 0; i < 20; ++i) tree.step(0.1);  // past five seconds and the fade
    EXPECT_EQ(tree.root()->child_count(), 0u);

    make(0, true);
    tree.step(0.016);
    // Only one short frame has run, so the popup's disappearance must come from the tap and not
    // from the timer.
    tap({20, 20});
    tree.step(0.016);
    EXPECT_EQ(tree.root()->child_count(), 0u);

    sounds.clear();
    // With the popup type off, the same tap and a wait of eight seconds must change nothing, and
    // no sound is played.
    auto* row = make(1, false);
    tree.step(0.016);
    tap({20, 20});
    for (int i = 0; i < 80; ++i) tree.step(0.1);
    EXPECT_EQ(tree.root()->child_count(), 1u);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(row->介绍->text(), "探明超过500个地块");
}

TEST_F(LordWindows, WindowsFitSmallAndTallScreens) {
    TaskClass->添加任务(25);
    TaskClass->完成任务(26);
    for (eng::Vec2 screen : {eng::Vec2{360, 640}, eng::Vec2{320, 480}, eng::Vec2{360, 780}}) {
        // Packs the screen into one number for the trace: 360 by 640 reads as 360640.
        SCOPED_TRACE(screen.x * 1000 + screen.y);
        eng::Gui::of(&tree)->set_viewport_size(screen);
        std::vector<eng::Control*> windows = {open<ZYJD>(), open<RWXT>()};
        tree.step(0.016);
        for (auto* w : windows) {
            EXPECT_LE(w->size().x, screen.x);
            EXPECT_LE(w->size().y, screen.y);
            // Nothing the player must reach sticks out sideways.
            std::vector<eng::Node*> stack(1, w);
            // Walks the subtree with its own stack. Children are pushed before the visibility
            // check, so controls below a plain node are still reached.
            while (!stack.empty()) {
                auto* n = stack.back();
                stack.pop_back();
                for (const auto& c : n->children()) stack.push_back(c.get());
                auto* c = dynamic_cast<eng::Control*>(n);
                if (!c || !c->is_visible_in_tree()) continue;
                auto r = c->global_rect();
                // Half a pixel of slack absorbs rounding in the layout.
                EXPECT_LE(r.pos.x + r.size.x, screen.x + 0.5f) << c->path();
                EXPECT_GE(r.pos.x, -0.5f) << c->path();
            }
            dynamic_cast<eng::Control*>(w)->queue_free();
        }
        // queue_free takes effect in a step, so this one clears both windows before the next
        // screen size is set.
        tree.step(0.016);
    }
}

}  // namespace
