// Before a game has its main screen, Esc backs out too: the title's version notes,
// the settings page opened from the title and the attribute help over the new-game
// setup close with it, one at a time; with nothing to close it does nothing. A panel
// opened over the settings page closes before the page.
#include <SDL2/SDL_keycode.h>

#include "GameSetup.h"
#include "engine/Button.h"
#include "engine/gui_helpers.h"
#include "front_fixture.h"
#include "frontend/SetupScreen.h"
#include "frontend/TitleScreen.h"

using namespace fronttest;

namespace {

using 前端返回 = 前端测试;

TEST_F(前端返回, 标题上返回键先关设置页再关更新说明) {
    前端::回到标题(tree);
    tree.step(0.01);
    State* t = 当前<State>();
    ASSERT_NE(t, nullptr);
    auto* notes = t->find_as<eng::Control>("更新说明");
    ASSERT_TRUE(notes && notes->is_visible());
    t->游戏按钮(true, 1);
    t->游戏按钮(true, 1);  // 设置与存档, carried out on the second press
    tree.step(0.01);
    ASSERT_NE(t->find_child_recursive("SZ_BC"), nullptr);

    guitest::back(tree);
    tree.step(0.01);
    EXPECT_EQ(t->find_child_recursive("SZ_BC"), nullptr) << "the page on top went first";
    EXPECT_TRUE(notes->is_visible());
    guitest::back(tree);
    EXPECT_FALSE(notes->is_visible());
    guitest::back(tree);  // nothing left to close
    EXPECT_EQ(当前<State>(), t);
    EXPECT_EQ(退出请求, 0);
}

TEST_F(前端返回, 存档页的说明面板上Esc只关面板) {
    app::绑定按键(tree.input_map());
    auto esc = [&] { guitest::press_key(tree, SDLK_ESCAPE); };
    // The feedback panel and the export notes, each opened by its button on the saves page.
    const std::pair<const char*, const char*> panels[] = {{"QQ", "反馈"}, {"复制介绍", "导出说明"}};
    for (auto [name, button] : panels) {
        SCOPED_TRACE(name);
        前端::回到标题(tree);
        tree.step(0.01);
        State* t = 当前<State>();
        ASSERT_NE(t, nullptr);
        t->游戏按钮(true, 1);
        t->游戏按钮(true, 1);
        tree.step(0.01);
        auto* page = t->find_child_recursive("SZ_BC");
        ASSERT_NE(page, nullptr);
        auto* panel = page->find_as<eng::Control>(name);
        ASSERT_NE(panel, nullptr);
        const eng::Rect2 r = page->find_as<eng::Control>(std::string("页0/按钮区/") + button)->global_rect();
        guitest::click(tree, r.pos + r.size * 0.5f);
        tree.step(0.01);
        ASSERT_TRUE(panel->is_visible());

        esc();
        EXPECT_FALSE(panel->is_visible());
        EXPECT_EQ(t->find_child_recursive("SZ_BC"), page) << "the page under the panel stays";
        esc();
        EXPECT_EQ(t->find_child_recursive("SZ_BC"), nullptr);
    }
}

TEST_F(前端返回, 新游戏设置上返回键关掉属性说明) {
    tree.change_scene(std::make_unique<ZDY>());
    tree.step(0.01);
    ZDY* z = 当前<ZDY>();
    ASSERT_NE(z, nullptr);
    auto* help = dynamic_cast<eng::Button*>(z->find_child_recursive("属性说明"));
    ASSERT_NE(help, nullptr);
    help->press();
    tree.step(0.01);
    ASSERT_NE(z->find_child_recursive("TYWBTS"), nullptr);
    guitest::back(tree);
    tree.step(0.01);
    EXPECT_EQ(z->find_child_recursive("TYWBTS"), nullptr);
    guitest::back(tree);
    EXPECT_EQ(当前<ZDY>(), z) << "the setup itself stays";
}

}  // namespace
