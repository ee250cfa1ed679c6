// Esc backs out one step at a time: the topmost window with a close control
// closes, then the one under it, then the console; a window that must be
// answered keeps Esc to itself, so nothing under it closes.
#include "engine/gui_helpers.h"
#include "grid_battle/GridWindow.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroTables.h"
#include "hub_fixture.h"

using namespace hubtest;

TEST_F(中枢, 返回键逐层关闭窗口再关控制台) {
    hub->呼出任务界面();
    hub->呼出阵营界面();
    tree.step(0.01);
    hub->打开控制台();
    auto 在 = [&](const char* 名) { return hub->浮动节点->find_child_recursive(名) != nullptr; };
    ASSERT_TRUE(在("任务清单") && 在("ZYJD"));

    guitest::back(tree);
    EXPECT_FALSE(在("ZYJD")) << "the faction window was on top";
    EXPECT_TRUE(在("任务清单"));
    EXPECT_TRUE(hub->控制台->is_visible());
    guitest::back(tree);
    EXPECT_FALSE(在("任务清单"));
    EXPECT_TRUE(hub->控制台->is_visible());
    guitest::back(tree);
    EXPECT_FALSE(hub->控制台->is_visible());
    EXPECT_FALSE(hub->有弹出窗口());
}

TEST_F(中枢, 必须回答的窗口不让返回键关掉它下面的窗口) {
    hub->呼出任务界面();
    // Shared with the wait: the window still open at the end of the test answers it while
    // the main screen leaves, after this body's locals are gone.
    auto 答了 = std::make_shared<bool>(false);
    hub->运行([](主界面* h, std::shared_ptr<bool> done) -> eng::Task<> {
        co_await h->呼出数值选择窗口(1, 10, 3);
        *done = true;
    }(hub, 答了));
    tree.step(0.01);
    hub->打开控制台();
    ASSERT_NE(hub->浮动节点->find_child_recursive("SZXZ"), nullptr);

    guitest::back(tree);
    EXPECT_NE(hub->浮动节点->find_child_recursive("SZXZ"), nullptr);
    EXPECT_NE(hub->浮动节点->find_child_recursive("任务清单"), nullptr);
    EXPECT_TRUE(hub->控制台->is_visible());
    EXPECT_FALSE(*答了);
}

// The console covers the popup layer, so a window that opens while it shows (from a
// command or a test button) would open unseen under it: the console steps aside.
TEST_F(中枢, 控制台为打开的窗口让开) {
    hub->打开控制台();
    tree.step(0.01);
    ASSERT_TRUE(hub->控制台->is_visible());
    hub->呼出任务界面();
    tree.step(0.1);
    EXPECT_FALSE(hub->控制台->is_visible());
    EXPECT_NE(hub->浮动节点->find_child_recursive("任务清单"), nullptr);
    EXPECT_FALSE(hub->时钟运行()) << "the window keeps the clock stopped";
}

// Every window the game can open that shows a close button ("关闭" by name or
// text) leaves with Esc; windows without one are answered with their own buttons.
TEST_F(中枢, 有关闭按钮的窗口都能用返回键关掉) {
    int 检查了 = 0;
    for (const std::string& name : 窗口表::已注册名称()) {
        if (name == "State") continue;  // the title screen is a scene, never a popup
        SCOPED_TRACE(name);
        auto made = 窗口表::创建(name);
        if (!made) continue;
        auto* w = hub->浮动节点->add_child(std::move(made));
        std::weak_ptr<void> opened = w->life();
        tree.step(0.01);
        if (opened.expired()) continue;  // a window with nothing to show closes at once
        bool 有关闭 = false;
        std::function<void(const eng::Node&)> 找 = [&](const eng::Node& n) {
            for (const auto& ch : n.children()) {
                auto* b = dynamic_cast<const eng::Button*>(ch.get());
                if (b && b->is_visible_in_tree() && (b->name() == "关闭" || b->text() == "关闭")) 有关闭 = true;
                找(*ch);
            }
        };
        找(*w);
        if (有关闭) {
            ++检查了;
            std::weak_ptr<void> alive = w->life();
            auto* c = dynamic_cast<eng::Control*>(w);
            guitest::back(tree);
            EXPECT_TRUE(alive.expired() || w->is_queued_for_deletion() || (c && !c->is_visible()));
            if (!alive.expired()) w->queue_free();
        } else {
            w->queue_free();
        }
        tree.step(0.01);
    }
    EXPECT_GT(检查了, 0);
}

// The grid battle is answered (fought, or left by its own button), never backed out of:
// Esc leaves it standing, and the window under it too. The unit information it opens
// over itself (a long press on a token) closes with Esc first.
TEST_F(中枢, 方格战斗里返回键只关它上面的单位信息) {
    hub->呼出任务界面();
    tree.step(0.01);
    hub->运行([](主界面* h) -> eng::Task<> {
        Array party{0}, foes{Var(ClassHero->创建英雄(英雄编号::普通丧尸))};
        Dict options;
        co_await h->新生成战斗(party, foes, options);
    }(hub));
    tree.step(0.3);
    auto* battle = hub->浮动节点->find_as<NewZDJD>("NewZDJD");
    ASSERT_NE(battle, nullptr);
    ASSERT_FALSE(battle->敌方.empty());
    battle->展示信息(battle->敌方[0]->单位);  // what the long press on its token opens
    tree.step(0.05);
    ASSERT_NE(battle->find("JSXX"), nullptr);

    guitest::back(tree);
    EXPECT_EQ(battle->find("JSXX"), nullptr);
    EXPECT_FALSE(battle->已关闭());
    guitest::back(tree);
    EXPECT_FALSE(battle->已关闭());
    EXPECT_NE(hub->浮动节点->find_child_recursive("任务清单"), nullptr);
}
