// Esc in an event window takes the option that only closes it (one firing a code no
// set answers), as a completed hold would; a window whose options all lead on must be
// answered, and Esc leaves it and its options alone.
#include <SDL2/SDL_keycode.h>

#include <gtest/gtest.h>

#include "GameSetup.h"
#include "engine/gui_helpers.h"
#include "events_fixture.h"

using namespace eventtest;

namespace {

class 事件返回键 : public 事件测试 {
protected:
    void SetUp() override {
        事件测试::SetUp();
        app::绑定按键(tree.input_map());
    }
    // Esc pressed and let go on the keyboard, a frame after each.
    void 按Esc() {
        guitest::press_key(tree, SDLK_ESCAPE);
        步(3);
    }
    int 心情合计() {
        int sum = 0;
        for (const Var& h : Global->英雄数组) sum += h.as<英雄_数据基类>()->数据.get("心情", 0).ii();
        return sum;
    }
};

TEST_F(事件返回键, 有只关闭的选项时选它_否则什么也不选) {
    struct Case {
        const char* 集;
        const char* 代码;
        const char* 关闭选项;  // the option Esc takes; null: the window must be answered
    };
    const Case cases[] = {
        {"探索", "物资搜索_仓库", "离开"},       // 进入探索 beside it, fires "null"
        {"社区", "建立营地_确认", "离开"},       // an item option beside it, fires "离开"
        {"特殊", "凯撒宫_表演1", nullptr},       // its one option raises the party's mood
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.集) + " " + c.代码);
        关闭事件窗口();
        开(c.集, c.代码);
        ASSERT_EQ(事件窗口().size(), 1u) << "the event opens one window";
        EVENT* w = 顶窗();
        const std::vector<std::string> before = 选项();
        ASSERT_GE(before.size(), 1u);
        if (c.关闭选项) {
            ASSERT_EQ(before.back(), c.关闭选项) << testing::PrintToString(before);
        }
        const int mood = 心情合计();
        按Esc();
        if (c.关闭选项) {
            EXPECT_TRUE(事件窗口().empty()) << "Esc closed the window and opened no other";
            EXPECT_FALSE(hub->有弹出窗口());
        } else {
            ASSERT_EQ(事件窗口().size(), 1u);
            EXPECT_EQ(顶窗(), w);
            EXPECT_EQ(选项(), before);
            EXPECT_EQ(心情合计(), mood) << "nothing was chosen";
        }
    }
}

}  // namespace
