// Every window the game's install table registers, built headless at three screen
// sizes: a window that throws on open or reaches past the screen fails here.
// Windows join this test by being registered from their subsystem's install step;
// the fixture registers none of its own, so a window only a test registers is not here.
#include "engine/Control.h"
#include "engine/Gui.h"
#include "frontend/Console.h"
#include "frontend/Frontend.h"
#include "hub_fixture.h"
#include "items/CraftingWindow.h"
#include "party/HeroWindow.h"
#include "items/ItemCatalogue.h"
#include "items/ItemInfoWindow.h"

using namespace hubtest;

namespace {

struct 屏幕 {
    const char* 名;
    float w, h;
};
const std::vector<屏幕> kScreens = {{"design", 360, 640}, {"short phone", 360, 560}, {"tall phone", 360, 780}};

void 检查不越界(eng::Control* c, eng::Vec2 screen, const std::string& where) {
    if (!c->is_visible()) return;
    eng::Rect2 r = c->global_rect();
    EXPECT_GE(r.pos.x, -0.5f) << where << " " << c->path();
    EXPECT_GE(r.pos.y, -0.5f) << where << " " << c->path();
    EXPECT_LE(r.pos.x + r.size.x, screen.x + 0.5f) << where << " " << c->path();
    EXPECT_LE(r.pos.y + r.size.y, screen.y + 0.5f) << where << " " << c->path();
}

void 检查树(eng::Node* n, eng::Vec2 screen, const std::string& where) {
    if (auto* c = dynamic_cast<eng::Control*>(n)) {
        if (!c->is_visible()) return;
        检查不越界(c, screen, where);
        if (c->clip_contents) return;  // a scroll's content may run past its frame
    }
    for (const auto& ch : n->children()) 检查树(ch.get(), screen, where);
}

bool 整屏(const std::string& name) {
    const auto& screens = 前端::整屏画面();
    return std::find(screens.begin(), screens.end(), name) != screens.end();
}

// The windows and widgets the core builds itself: an install table that misses one fails.
const char* const kCoreWindows[] = {"WPXZ", "SZXZ", "QRJM", "MZSR", "YXXZ", "ZYJD", "RWXT", "NBB", "HEROS",
                                    "英雄_状态类", "英雄_技能类", "CT", "SXJS", "ZYCK", "CJTX"};

// Windows another window opens over itself: made from the table too, so this test and
// the Esc test reach them.
const char* const kInnerWindows[] = {"JSXX"};

TEST_F(中枢, 每个注册的窗口在三种屏幕上都能打开) {
    for (const char* name : kCoreWindows) EXPECT_TRUE(窗口表::已注册(name)) << name;
    for (const char* name : kInnerWindows) EXPECT_TRUE(窗口表::已注册(name)) << name;
    const auto names = 窗口表::已注册名称();
    for (const 屏幕& s : kScreens) {
        eng::Gui::of(&tree)->set_viewport_size({s.w, s.h});
        for (const std::string& name : names) {
            if (整屏(name)) continue;  // built as the whole scene below
            SCOPED_TRACE(std::string(s.名) + " " + name);
            std::unique_ptr<eng::Node> w;
            EXPECT_NO_THROW(w = 窗口表::创建(name));
            ASSERT_TRUE(w) << name;
            eng::Node* added = nullptr;
            EXPECT_NO_THROW(added = hub->加入窗口(std::move(w)));
            const std::weak_ptr<void> alive = added->life();  // sprites that fly off remove themselves
            EXPECT_NO_THROW(tree.step(0.05));
            EXPECT_NO_THROW(tree.step(0.05));
            if (alive.expired()) continue;
            检查树(added, {s.w, s.h}, name);
            added->queue_free();
            tree.step(0.01);
        }
    }
}

// The title, the setup and the loading screen stand as the whole scene.
TEST_F(中枢, 每个整屏画面在三种屏幕上都在屏内) {
    for (const 屏幕& s : kScreens) {
        eng::Gui::of(&tree)->set_viewport_size({s.w, s.h});
        for (const std::string& name : 前端::整屏画面()) {
            SCOPED_TRACE(std::string(s.名) + " " + name);
            ASSERT_TRUE(窗口表::已注册(name));
            eng::Node* scene = nullptr;
            EXPECT_NO_THROW(scene = tree.change_scene(窗口表::创建(name)));
            ASSERT_TRUE(scene);
            EXPECT_NO_THROW(tree.step(0.05));
            EXPECT_NO_THROW(tree.step(0.05));
            if (tree.current_scene() == scene) 检查树(scene, {s.w, s.h}, name);
        }
    }
}

// The console the loading screen puts on the main screen, with its test panel.
TEST_F(中枢, 控制台在三种屏幕上都在屏内) {
    ASSERT_TRUE(KZT::装上(*hub));
    hub->打开控制台();
    for (const 屏幕& s : kScreens) {
        SCOPED_TRACE(s.名);
        eng::Gui::of(&tree)->set_viewport_size({s.w, s.h});
        tree.step(0.02);
        检查树(hub->控制台, {s.w, s.h}, "控制台");
    }
}

TEST_F(中枢, 主界面的栏在三种屏幕上都在屏内) {
    for (const 屏幕& s : kScreens) {
        SCOPED_TRACE(s.名);
        eng::Gui::of(&tree)->set_viewport_size({s.w, s.h});
        tree.step(0.02);
        for (const char* part : {"顶部", "固定节点/底部功能"}) {
            auto* c = hub->find_as<eng::Control>(part);
            ASSERT_NE(c, nullptr) << part << " is missing";
            检查树(c, {s.w, s.h}, part);
        }
    }
}

// The hero window's pages and the equipment page's three sub-pages, each in a fresh window.
TEST_F(中枢, 英雄界面的每一页在三种屏幕上都在屏内) {
    for (const 屏幕& s : kScreens) {
        eng::Gui::of(&tree)->set_viewport_size({s.w, s.h});
        for (int page = 1; page <= 6; ++page)
            for (int sub = 1; sub <= (page == 2 ? 3 : 1); ++sub) {
                SCOPED_TRACE(std::string(s.名) + " page " + std::to_string(page) + "." + std::to_string(sub));
                hub->创建英雄界面(false, false, Dict{{"页面", 0}});
                tree.step(0.02);
                auto* w = hub->浮动节点->find_as<NYXJD>("NYXJD");
                ASSERT_TRUE(w);
                w->切换页面(page);
                if (page == 2) w->切换背包页面(true, sub);
                tree.step(0.02);
                检查树(w, {s.w, s.h}, "NYXJD");
                w->queue_free();
                tree.step(0.01);
            }
    }
}

// The views with the most rows: a recipe with materials, a tool, knowledge and a long time,
// and a rifle's item window with its attributes, words and plug-in pages.
TEST_F(中枢, 配方视图与武器信息在三种屏幕上都在屏内) {
    Lord->背包[0] = Var(Item->创建物品(物品代码::AK74, 70, Dict{{"无随机能力", true}}));
    for (const 屏幕& s : kScreens) {
        SCOPED_TRACE(s.名);
        eng::Gui::of(&tree)->set_viewport_size({s.w, s.h});
        auto* craft = static_cast<NZZJM*>(hub->加入窗口(std::make_unique<NZZJM>(), "", true));
        tree.step(0.02);
        craft->刷新物品数据(物品代码::拾荒帮大刀, 0);
        tree.step(0.02);
        ASSERT_TRUE(craft->配方视图可见());
        检查树(craft, {s.w, s.h}, "NZZJM");
        craft->queue_free();
        hub->弹出信息(Dict{{"来源", "仓库"}, {"位置", 0}, {"数组", Lord->背包}});
        tree.step(0.02);
        auto* info = hub->浮动节点->find_as<WPXX>("WPXX");
        ASSERT_TRUE(info);
        检查树(info, {s.w, s.h}, "WPXX");
        info->queue_free();
        tree.step(0.01);
    }
}

}  // namespace
