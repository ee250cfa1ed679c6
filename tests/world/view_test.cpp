// The map screen: fog and terrain tiles, stronghold and camp markers, the camera,
// the edge markers, the day-and-night tint, the plain look for slow machines and the cell box.
#include "engine/Button.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/Scroll.h"
#include "engine/TileMap.h"
#include "world/MapView.h"
#include "world_fixture.h"

using namespace worldtest;

namespace {

// Checks the map view by changing shared world state, asking the view to redraw, and reading back
// its tiles, markers, camera and buttons. The fixture tests write to Global and Lord or drive the
// world map, and what they read next depends on which refresh ran in between, so the order of the
// calls is part of each test. The view is looked up again through the world map at each use rather
// than kept. The placement of the move button is tested apart, as a plain function over a table of
// rectangles.
New_Map* 图() { return 世界地图->视图; }

TEST_F(世界, 地图初始化把画面放在中枢的地图节点下) {
    ASSERT_NE(图(), nullptr);
    EXPECT_EQ(图()->parent(), hub->地图节点);
    EXPECT_TRUE(图()->is_in_group("地图节点"));
    EXPECT_EQ(图()->搜刮条()->max_value, 30);
    // The player sees the way back to the party; the button that only logs the position
    // stays among the developer controls.
    EXPECT_TRUE(图()->find_as<eng::Control>("覆盖层/返回")->is_visible_in_tree());
    auto* where = 图()->find_as<eng::Control>("覆盖层/开发者/位置");
    ASSERT_TRUE(where);
    EXPECT_FALSE(where->is_visible_in_tree());
    EXPECT_FALSE(图()->find_as<eng::Control>("覆盖层/位置"));
    // Building it again keeps one screen.
    MapHooks->地图初始化();
    size_t maps = 0;
    // The cast counts map screens alone, so other children under the node do not upset the total.
    for (auto& c : hub->地图节点->children()) maps += dynamic_cast<New_Map*>(c.get()) != nullptr;
    EXPECT_EQ(maps, 1u);
}

TEST_F(世界, 雾遮住地形_解锁地图全显) {
    设地形(5, 5, 6);
    设雾(5, 5, true);
    设雾(6, 5, false);
    设地形(6, 5, 9);
    图()->刷新迷雾();
    auto* t = 图()->瓦片();
    // Layer 0 holds the terrain and layer 2 the fog, with -1 for an empty tile. A fogged cell has
    // no terrain tile at all, so nothing can show through; a clear cell has terrain (type 9 draws
    // tile 61) and no fog tile.
    EXPECT_EQ(t->cell(0, {5, 5}), -1);
    EXPECT_EQ(t->cell(2, {5, 5}), 0);
    EXPECT_EQ(t->cell(0, {6, 5}), 61);
    EXPECT_EQ(t->cell(2, {6, 5}), -1);
    // The full drawing ignores fog; the next fog pass hides again.
    图()->刷新地图();
    EXPECT_EQ(t->cell(0, {5, 5}), 3);
    EXPECT_EQ(t->cell(2, {5, 5}), 0);
    图()->刷新迷雾();
    EXPECT_EQ(t->cell(0, {5, 5}), -1);
    // The cell's own fog flag is still true here; the unlock flag alone makes the fog pass draw
    // the terrain and empty layer 2.
    Global->主数据["解锁地图"] = true;
    图()->刷新迷雾();
    EXPECT_EQ(t->cell(0, {5, 5}), 3);
    EXPECT_EQ(t->cell(2, {5, 5}), -1);
}

TEST_F(世界, 据点标记随发现显示_不可见的据点永不显示_营地标记总在) {
    Global->主数据["解锁地图"] = false;
    图()->刷新迷雾();
    // The marker exists before its stronghold is found and is merely hidden, so discovery has to
    // change its visibility, not create it.
    ASSERT_NE(图()->据点标记(16, 15), nullptr);
    EXPECT_FALSE(图()->据点标记(16, 15)->is_visible());
    世界地图->发现据点(16, 15, false);
    图()->刷新迷雾();
    EXPECT_TRUE(图()->据点标记(16, 15)->is_visible());
    Global->主数据["解锁地图"] = true;
    图()->刷新迷雾();
    EXPECT_FALSE(图()->据点标记(26, 25)->is_visible());  // 实验室废墟 is never shown
    EXPECT_TRUE(图()->据点标记(4, 33)->is_visible());

    设雾(12, 30, true);
    // The camp key is row first: {30, 12} is the cell x 12, y 30 fogged just above. Swapping the
    // two would put the camp on another cell.
    Global->营地.set(Array{30, 12}, Dict{{"名称", "营"}, {"等级", 0}, {"建筑", Array{}}});
    hub->tree()->call_group("地图节点", "载入营地");
    EXPECT_EQ(图()->营地标记数(), 1u);
}

TEST_F(世界, 视角与边缘标记) {
    站在(20, 20);
    图()->移动视角({20, 20});
    // The scroll puts the middle of the cell at the middle of the view: 20 * 48 + 24 is the cell's
    // centre, 150 is added on both axes, then 180 across and 320 down are taken off, giving (954,
    // 814). Four cells are 192 pixels, past that 180, and three are 144, which is why the marker
    // below flips between them.
    EXPECT_EQ(图()->滚动()->scroll(), (eng::Vec2{20 * 48 + 150 - 180 + 24, 20 * 48 + 150 - 320 + 24}));
    EXPECT_FALSE(图()->队伍边缘标记()->is_visible());
    // Four cells off on either side the party's cell is out of view (its middle past the edge)
    // and its marker shows; three is still in view.
    for (auto [x, shown] : {std::pair{16, true}, std::pair{24, true}, std::pair{17, false}, std::pair{23, false}}) {
        图()->移动视角({x, 20});
        EXPECT_EQ(图()->队伍边缘标记()->is_visible(), shown) << "view at " << x;
        // Level with the party's cell, held inside the view across.
        const eng::Rect2 r = 图()->队伍边缘标记()->global_rect();
        if (shown) {
            EXPECT_NEAR(r.pos.y + r.size.y / 2, 图()->地图区()->to_global({0, 20 * 48 + 24.f}).y, 0.5f) << "view at " << x;
        }
    }
    图()->移动视角({20, 20});
    // The count of shown edge markers below is exact, so events left from the start of the game
    // must go first.
    Global->地图事件.clear();
    Global->地图事件.push_back(Dict{{"x", 21}, {"y", 20}, {"事件", Dict{}}, {"时间", 9}, {"类型", "事件"}});
    Global->地图事件.push_back(Dict{{"x", 45}, {"y", 45}, {"事件", Dict{}}, {"时间", 9}, {"类型", "事件"}});
    图()->显示标记();
    size_t shown = 0;
    for (事件指针* m : 图()->边缘事件标记()) shown += m->is_visible();
    EXPECT_EQ(shown, 1u);  // only the far one is out of view
    EXPECT_FLOAT_EQ(图()->边缘事件标记()[0]->modulate.a, 0.2f);
    图()->移动视角({45, 45});
    EXPECT_TRUE(图()->队伍边缘标记()->is_visible());
    // Map-event markers follow the list at the next redraw.
    图()->刷新地图事件();
    EXPECT_EQ(图()->事件标记().size() >= 2, true);
    EXPECT_TRUE(图()->事件标记()[0]->is_visible());
    EXPECT_GT(图()->事件标记()[0]->高亮剩余(), 0);
    // The new mark's glow fades out within a second.
    for (int i = 0; i < 70; ++i) tree.step(1.0 / 60);
    EXPECT_EQ(图()->事件标记()[0]->高亮剩余(), 0);
}

TEST(移动按钮, 放在看得见且不盖住东西的一边) {
    const eng::Vec2 b{76, 28};
    // These stand for markers on the neighbours of cell (10, 10), whose corner is at (480, 480).
    // With a 76 by 28 button and a gap of 2, the place under is x 480 + 24 - 38 = 466, y 480 + 48
    // + 2 = 530; over is y 480 - 28 - 2 = 450; right is x 530, y 480 + 24 - 14 = 490.
    const eng::Rect2 under{{480, 528}, {48, 48}}, over{{480, 432}, {48, 48}}, right{{528, 480}, {96, 48}};
    const eng::Rect2 whole{0, 0, 48 * 48, 48 * 48};
    struct 例 {
        const char* 名;
        格 选中;
        std::vector<eng::Rect2> 占用;
        eng::Rect2 可见;
        std::vector<eng::Rect2> 挡住;
        // The expected result holds the button's place and how far the view must shift, zero when
        // a place is already seen whole. In the case with a view 80 wide and 550 high from x 470,
        // the button under spans x 466 to 542 and y 530 to 558, so the shift is 466 - 470 = -4 and
        // 558 - 550 = 8.
        移动按钮落点 落点;
    };
    const std::vector<例> cases = {
        {"nothing near: under the cell", {10, 10}, {}, whole, {}, {{466, 530}, {}}},
        {"a marker under it: over the cell", {10, 10}, {under}, whole, {}, {{466, 450}, {}}},
        {"under and over taken: to the right", {10, 10}, {under, over}, whole, {}, {{530, 490}, {}}},
        {"every side taken: under all the same", {10, 10}, {under, over, right, {{400, 480}, {80, 48}}}, whole, {},
         {{466, 530}, {}}},
        {"the map's last row: over the cell", {10, 47}, {}, whole, {}, {{466, 47 * 48 - 30}, {}}},
        {"the view's left edge cuts under and over: to the right", {10, 10}, {}, {470, 0, 1000, 2304}, {},
         {{530, 490}, {}}},
        {"the view's bottom (the strip) cuts under: over the cell", {10, 10}, {}, {0, 0, 2304, 550}, {},
         {{466, 450}, {}}},
        {"the view's top cuts over, a marker under: to the right", {10, 10}, {under}, {0, 460, 2304, 1000}, {},
         {{530, 490}, {}}},
        {"a screen button over the place under: over the cell", {10, 10}, {}, whole, {{{500, 540}, {84, 28}}},
         {{466, 450}, {}}},
        {"every place seen is taken: the first seen, not the free one cut off", {10, 10},
         {over, right, {{400, 480}, {80, 48}}}, {0, 0, 2304, 550}, {}, {{466, 450}, {}}},
        {"no place seen whole: the view moves to show the one under", {10, 10}, {}, {470, 0, 80, 550}, {},
         {{466, 530}, {-4, 8}}},
        {"no place seen whole at the map's last row: the view moves to show the one over", {10, 47}, {},
         {470, 0, 80, 2200}, {}, {{466, 47 * 48 - 30}, {-4, 54}}},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.名);
        const 移动按钮落点 got = 移动按钮位置(c.选中, b, c.占用, c.可见, c.挡住, 48, 48 * 48);
        EXPECT_EQ(got.位置, c.落点.位置);
        EXPECT_EQ(got.视角, c.落点.视角);
    }
}

TEST_F(世界, 移动按钮不盖住据点和它的名字) {
    站在(10, 10);
    世界地图->发现据点(20, 20, false);
    图()->刷新迷雾();
    Place* town = 图()->据点标记(20, 20);
    ASSERT_TRUE(town && town->is_visible());
    eng::Rect2 taken{town->position(), town->size()};
    auto* name = town->find_as<eng::Control>("名称");
    ASSERT_TRUE(name);
    // The name's position is relative to its marker, so the marker's own position is added before
    // the two are merged into one box.
    taken = taken.merge({town->position() + name->position(), name->size()});
    // The pixel (970, 922) lies in cell (20, 19). The first choice, under the cell, would land on
    // the town, so the button has to go elsewhere.
    世界地图->选中(48 * 20 + 10, 48 * 19 + 10);  // the cell just over the town
    auto* b = 图()->移动按钮();
    ASSERT_TRUE(b->is_visible());
    EXPECT_FALSE(eng::Rect2(b->position(), b->size()).intersects(taken)) << "the move button hides the town";
}

TEST_F(世界, 昼夜与低配) {
    // Sets the clock to a full hour and runs the tint once, so each check reads the colour for
    // that hour alone.
    auto 色 = [&](int h) {
        Global->主数据["时"] = h;
        Global->主数据["分"] = 0;
        图()->昼夜循环();
        return 图()->昼夜层()->color;
    };
    EXPECT_FLOAT_EQ(色(12).a, 0);
    EXPECT_GT(色(2).a, 0.3f);
    EXPECT_GT(色(19).a, 0.1f);
    图()->优化();
    EXPECT_TRUE(图()->已优化());
}

TEST_F(世界, 格子框按所在格显示) {
    站在(20, 20);  // 格罗夫镇, not yet found: it reads as wild land
    世界地图->刷新界面();
    EXPECT_TRUE(图()->框按钮("按钮1")->is_visible());
    EXPECT_FALSE(图()->框按钮("按钮2")->is_visible());
    EXPECT_NE(图()->框标题(), "『格罗夫镇』");
    世界地图->发现据点(20, 20, false);
    世界地图->刷新界面();
    EXPECT_EQ(图()->框标题(), "『格罗夫镇』");
    EXPECT_TRUE(图()->框按钮("按钮2")->is_visible());
    EXPECT_FALSE(图()->框按钮("按钮1")->is_visible());
    EXPECT_FALSE(图()->框按钮("产出可见")->is_visible());

    站在(12, 30);
    Global->营地.set(Array{30, 12}, Dict{{"名称", "我的营地"}, {"等级", 0}, {"建筑", Array{}}});
    世界地图->刷新界面();
    EXPECT_EQ(图()->框标题(), "『我的营地』");
    EXPECT_TRUE(图()->框按钮("按钮2")->is_visible());

    站在(13, 30);
    设地形(13, 30, 4);
    世界地图->开始搜刮();
    Global->主数据["搜刮进度"] = 12;
    世界地图->刷新界面();
    EXPECT_EQ(图()->框标题(), "『丘陵』");
    EXPECT_TRUE(图()->框按钮("按钮3")->is_visible());
    EXPECT_FALSE(图()->框按钮("按钮1")->is_visible());
    // The bar shows its maximum less the stored progress: 30 - 12 = 18.
    EXPECT_EQ(图()->搜刮条()->value(), 18);
    // An entry with an empty item list is enough to bring up the resource button; what counts is
    // that the cell has a record.
    Global->地图资源.set(地面键(13, 30), Dict{{"时间", 0}, {"物品", Array{}}});
    世界地图->刷新界面();
    EXPECT_TRUE(图()->框按钮("地块资源")->is_visible());
}

}  // namespace
