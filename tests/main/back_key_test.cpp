// Esc backs out one step at a time: the topmost window with a close control
// closes, then the one under it, then the console; a window that must be
// answered keeps Esc to itself, so nothing under it closes.
#include "hub_fixture.h"

using namespace hubtest;

namespace {

void 按返回(eng::SceneTree& tree) {
    tree.input_map().press("ui_cancel");
    tree.step(0.01);
    tree.input_map().release("ui_cancel");
    tree.step(0.01);
}

}  // namespace

TEST_F(中枢, 返回键逐层关闭窗口再关控制台) {
    hub->打开控制台();
    hub->呼出任务界面();
    hub->呼出阵营界面();
    tree.step(0.01);
    auto 在 = [&](const char* 名) { return hub->浮动节点->find_child_recursive(名) != nullptr; };
    ASSERT_TRUE(在("任务清单") && 在("ZYJD"));

    按返回(tree);
    EXPECT_FALSE(在("ZYJD")) << "the faction window was on top";
    EXPECT_TRUE(在("任务清单"));
    EXPECT_TRUE(hub->控制台->is_visible());
    按返回(tree);
    EXPECT_FALSE(在("任务清单"));
    EXPECT_TRUE(hub->控制台->is_visible());
    按返回(tree);
    EXPECT_FALSE(hub->控制台->is_visible());
    EXPECT_FALSE(hub->有弹出窗口());
}

TEST_F(中枢, 必须回答的窗口不让返回键关掉它下面的窗口) {
    hub->打开控制台();
    hub->呼出任务界面();
    bool 答了 = false;
    hub->运行([](主界面* h, bool& done) -> eng::Task<> {
        co_await h->呼出数值选择窗口(1, 10, 3);
        done = true;
    }(hub, 答了));
    tree.step(0.01);
    ASSERT_NE(hub->浮动节点->find_child_recursive("SZXZ"), nullptr);

    按返回(tree);
    EXPECT_NE(hub->浮动节点->find_child_recursive("SZXZ"), nullptr);
    EXPECT_NE(hub->浮动节点->find_child_recursive("任务清单"), nullptr);
    EXPECT_TRUE(hub->控制台->is_visible());
    EXPECT_FALSE(答了);
}
