// The map at the edges of what the player sees of it, by pointer on the real hub: a cell
// tapped at each edge of the view opens its move button whole in sight and uncovered,
// at every screen size; the pointers towards map events out of sight sit at the edge,
// turn towards their events as the map is dragged, and go when the event comes in view;
// a tap there reaches the map under them. The same moments, on the map of a new game
// with its own events, drawn off-screen and saved under the build folder (screens/).
#include <cmath>
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "BuildPaths.h"
#include "engine/Button.h"
#include "engine/CanvasDraw.h"
#include "engine/Gui.h"
#include "engine/Scroll.h"
#include "engine/SdlRenderer.h"
#include "fixtures/LayoutCheck.h"
#include "world/MapView.h"
#include "world_fixture.h"

using namespace worldtest;

namespace {

class 地图边缘 : public 世界 {
protected:
    New_Map* 图() { return 世界地图->视图; }
    eng::Gui* gui() { return eng::Gui::of(&tree); }
    void SetUp() override {
        世界::SetUp();
        for (auto& u : 世界地图->地图单位数组) u->移除();
        Global->地图事件.clear();
        全部揭开();
        图()->刷新迷雾();
    }
    void 指针(eng::InputEvent::Kind k, eng::Vec2 at) {
        eng::InputEvent e;
        e.kind = k;
        e.pos = at;
        gui()->input(e);
    }
    void 点(eng::Vec2 at) {
        指针(eng::InputEvent::Kind::PointerDown, at);
        指针(eng::InputEvent::Kind::PointerUp, at);
        步();
    }
    void 拖(eng::Vec2 from, eng::Vec2 by) {
        指针(eng::InputEvent::Kind::PointerDown, from);
        for (int i = 1; i <= 8; ++i) {
            指针(eng::InputEvent::Kind::PointerMove, from + by * (static_cast<float>(i) / 8));
            tree.step(0.016);
        }
        指针(eng::InputEvent::Kind::PointerUp, from + by);
        步();
    }
    // The part of the screen the map is seen in, in screen coordinates.
    eng::Rect2 可见() { return {图()->可见区().pos + 图()->global_rect().pos, 图()->可见区().size}; }
    void 加事件(int x, int y) {
        Global->地图事件.push_back(Dict{{"x", x}, {"y", y}, {"事件", Dict{}}, {"时间", 9}, {"类型", "事件"}});
    }
    // The centre of cell (x, y) on the screen now.
    eng::Vec2 屏上(int x, int y) { return 图()->地图区()->to_global({x * 48 + 24.f, y * 48 + 24.f}); }
};

bool 在内(const eng::Rect2& inner, const eng::Rect2& outer) {
    return inner.pos.x >= outer.pos.x - 0.5f && inner.pos.y >= outer.pos.y - 0.5f &&
           inner.end().x <= outer.end().x + 0.5f && inner.end().y <= outer.end().y + 0.5f;
}

TEST_F(地图边缘, 视野边上点的格_移动按钮整个看得见也点得到) {
    struct 边 {
        const char* 名;
        // The tapped point: a fraction across the seen area and a distance in from one edge.
        eng::Vec2 (*点)(const eng::Rect2&);
        bool 角 = false;  // a corner, where the view may move to show the button
    };
    const 边 edges[] = {
        {"top", [](const eng::Rect2& v) { return eng::Vec2{v.pos.x + v.size.x * 0.4f, v.pos.y + 4}; }},
        {"bottom", [](const eng::Rect2& v) { return eng::Vec2{v.pos.x + v.size.x * 0.4f, v.end().y - 4}; }},
        {"left", [](const eng::Rect2& v) { return eng::Vec2{v.pos.x + 4, v.pos.y + v.size.y * 0.5f}; }},
        {"right", [](const eng::Rect2& v) { return eng::Vec2{v.end().x - 4, v.pos.y + v.size.y * 0.5f}; }},
        {"bottom left", [](const eng::Rect2& v) { return eng::Vec2{v.pos.x + 4, v.end().y - 4}; }, true},
    };
    // Map events all round the view: their pointers line its edges.
    for (int i = 12; i <= 28; i += 2) {
        加事件(2, i);
        加事件(44, i);
        加事件(i, 2);
        加事件(i, 45);
    }
    for (const auto& s : 测试::检查屏幕())
        for (bool strip : {false, true})
            for (const 边& e : edges) {
                SCOPED_TRACE(std::string(s.名) + (strip ? ", the product strip shown, " : ", ") + e.名);
                gui()->set_viewport_size(s.大小);
                站在(20, 20);
                步(2);
                auto* products = 图()->find_as<eng::Control>("产物条");
                ASSERT_TRUE(products);
                products->set_visible(strip);
                图()->移动视角({20, 20});
                步();
                EXPECT_TRUE(图()->格子框()->is_visible_in_tree());
                const eng::Rect2 seen = 可见();
                // The seen part lies under the top bar and over the bottom bar and the box.
                EXPECT_GE(seen.pos.y, hub->find_as<eng::Control>("顶部")->global_rect().end().y);
                EXPECT_LE(seen.end().y, 图()->格子框()->global_rect().pos.y);
                if (strip) {
                    EXPECT_LE(seen.end().y, products->global_rect().pos.y);
                }
                const eng::Vec2 at = e.点(seen);
                const eng::Vec2 scroll = 图()->滚动()->scroll();
                点(at);
                if (!e.角) {
                    EXPECT_EQ(图()->滚动()->scroll(), scroll) << "the view moved for a cell at an edge";
                }
                const 格 cell = 世界地图->当前选中位置;
                auto* b = 图()->移动按钮();
                if (!b->is_visible_in_tree()) {
                    ADD_FAILURE() << "no move button";
                    continue;
                }
                const eng::Rect2 r = b->global_rect();
                EXPECT_TRUE(在内(r, seen)) << "button at " << r.pos.x << ", " << r.pos.y << " seen from " << seen.pos.x
                                           << ", " << seen.pos.y << " to " << seen.end().x << ", " << seen.end().y;
                // Nothing lies over it: a tap at each corner reaches the button.
                for (eng::Vec2 p : {r.pos + eng::Vec2{2, 2}, eng::Vec2{r.end().x - 2, r.pos.y + 2}, r.end() - eng::Vec2{2, 2},
                                    eng::Vec2{r.pos.x + 2, r.end().y - 2}})
                    EXPECT_EQ(gui()->control_at(p), b) << "covered at " << p.x << ", " << p.y;
                for (事件指针* m : 图()->边缘事件标记())
                    if (m->is_visible_in_tree()) {
                        EXPECT_FALSE(m->global_rect().intersects(r)) << "a pointer over the button";
                    }
                // Beside the tapped cell, wherever the view went.
                const eng::Rect2 grown{r.pos - eng::Vec2{3, 3}, r.size + eng::Vec2{6, 6}};
                EXPECT_TRUE(grown.intersects({屏上(cell.x, cell.y) - eng::Vec2{24, 24}, {48, 48}}));
                点(r.pos + r.size * 0.5f);
                EXPECT_FALSE(b->is_visible_in_tree());
                const auto path = 世界地图->移动路径();
                EXPECT_FALSE(path.empty()) << "the tap on the button planned no route";
                if (!path.empty()) {
                    EXPECT_EQ(path.back(), cell);
                }
            }
}

TEST_F(地图边缘, 事件指针在视野边上指向看不见的事件_拖动后跟着转_看得见时消失) {
    站在(20, 20);
    图()->移动视角({20, 20});
    加事件(2, 20);    // due west
    加事件(40, 3);    // north-east
    加事件(21, 46);   // south, under the cell box
    加事件(21, 20);   // in sight
    图()->显示标记();
    auto 检查 = [&](const char* when) -> size_t {
        SCOPED_TRACE(when);
        const eng::Rect2 seen = 可见();
        size_t shown = 0;
        for (事件指针* m : 图()->边缘事件标记()) shown += m->is_visible_in_tree();
        size_t out = 0;
        for (const Var& ev : Global->地图事件) {
            const eng::Vec2 c = 屏上(ev.get("x", 0).ii(), ev.get("y", 0).ii());
            if (seen.contains(c)) continue;
            ++out;
            // Its pointer: shown, whole in the seen part, at its edge, and turned towards the event.
            const 事件指针* found = nullptr;
            for (事件指针* m : 图()->边缘事件标记()) {
                if (!m->is_visible_in_tree()) continue;
                const eng::Rect2 r = m->global_rect();
                const eng::Vec2 mid = r.pos + r.size * 0.5f;
                const float want = std::atan2(c.y - mid.y, c.x - mid.x);
                if (std::fabs(std::remainder(m->角度 - want, 2 * 3.14159265f)) < 1e-3f) found = m;
            }
            if (!found) {
                ADD_FAILURE() << "no pointer towards the event at " << ev.get("x", 0).ii() << ", " << ev.get("y", 0).ii();
                continue;
            }
            const eng::Rect2 r = found->global_rect();
            EXPECT_TRUE(在内(r, seen));
            const float gap = std::min({r.pos.x - seen.pos.x, seen.end().x - r.end().x, r.pos.y - seen.pos.y,
                                        seen.end().y - r.end().y});
            // At the edge, or pushed clear of the back button over the corner.
            const eng::Rect2 back = 图()->回到队伍按钮()->global_rect();
            EXPECT_FALSE(r.intersects(back));
            EXPECT_TRUE(gap <= 3.f || eng::Rect2(r.pos - eng::Vec2{3, 3}, r.size + eng::Vec2{6, 6}).intersects(back))
                << "the pointer stands off the edge";
            EXPECT_NE(gui()->control_at(r.pos + r.size * 0.5f), found) << "a pointer takes the tap";
        }
        EXPECT_EQ(shown, out);
        return out;
    };
    EXPECT_EQ(检查("at the party"), 3u);
    const eng::Rect2 west0 = 图()->边缘事件标记()[0]->global_rect();

    // Dragged north-west by a few cells: the pointers follow, the west one moves down the edge.
    const eng::Rect2 seen = 可见();
    拖(seen.pos + seen.size * 0.5f, {60, 40});
    ASSERT_NE(图()->滚动()->scroll(), (eng::Vec2{20 * 48 + 150 - 180 + 24, 20 * 48 + 150 - 320 + 24})) << "no drag";
    EXPECT_EQ(检查("after a drag"), 3u);
    EXPECT_GT(图()->边缘事件标记()[0]->global_rect().pos.y, west0.pos.y);

    // The view at the west event: its pointer goes; the one that was in sight gets one.
    图()->移动视角({2, 20});
    EXPECT_EQ(检查("the west event in sight"), 3u);
    const eng::Vec2 west = 屏上(2, 20);
    for (事件指针* m : 图()->边缘事件标记()) {
        if (!m->is_visible_in_tree()) continue;
        const eng::Vec2 mid = m->global_rect().pos + m->global_rect().size * 0.5f;
        const float towards = std::atan2(west.y - mid.y, west.x - mid.x);
        EXPECT_GT(std::fabs(std::remainder(m->角度 - towards, 2 * 3.14159265f)), 0.1f) << "a pointer to an event in sight";
    }
}

// The map as a new game leaves it, its events where the start-up put them.
class 地图截图 : public 地图边缘 {
protected:
    void SetUp() override { 世界::SetUp(); }
    std::unique_ptr<eng::SdlRenderer> r = eng::SdlRenderer::offscreen(2.f);
    // Draws the tree twice and saves the second; the picture must not be one flat colour.
    void 拍(const std::string& 名) {
        ASSERT_TRUE(r);
        eng::Image img;
        for (int i = 0; i < 2; ++i) {
            tree.step(1.0 / 60);
            r->begin_frame();
            eng::CanvasDraw::draw(tree.root(), *r);
            r->end_frame();
            img = r->read_pixels();
        }
        std::filesystem::create_directories(fmt::format("{}/screens", GAME_BUILD_DIR));
        const std::string path = fmt::format("{}/screens/{}.png", GAME_BUILD_DIR, 名);
        ASSERT_TRUE(r->save_png(path)) << path;
        std::set<uint32_t> colours;
        for (int y = 0; y < img.height; y += 7)
            for (int x = 0; x < img.width; x += 7) {
                eng::Color c = img.pixel(x, y);
                colours.insert(uint32_t(c.r8()) << 16 | uint32_t(c.g8()) << 8 | c.b8());
            }
        EXPECT_GT(colours.size(), 20u) << 名 << " looks blank";
    }
};

TEST_F(地图截图, 拖动后的指针与视野四边的移动按钮) {
    gui()->set_viewport_size({360, 640});
    步(25);  // the map drawn after its first tenth of a second
    图()->移动视角(世界地图->队伍格());
    拍("map_at_party");
    const eng::Rect2 seen = 可见();
    拖(seen.pos + seen.size * 0.5f, {96, 96});
    拍("map_marks_after_drag");
    图()->移动视角(世界地图->队伍格());
    struct 边 {
        const char* 名;
        eng::Vec2 点;
    };
    for (const 边& e : {边{"top", {seen.pos.x + 132, seen.pos.y + 4}}, 边{"right", {seen.end().x - 6, 320}},
                        边{"bottom", {132, seen.end().y - 4}}, 边{"left", {seen.pos.x + 6, 320}}}) {
        SCOPED_TRACE(e.名);
        点(e.点);
        EXPECT_TRUE(在内(图()->移动按钮()->global_rect(), 可见()));
        拍(std::string("map_move_") + e.名);
    }
}

}  // namespace
