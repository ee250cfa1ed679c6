// The tile map: cells, only the visible ones drawn, fog, and the map camera.
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Camera2D.h"
#include "engine/CanvasDraw.h"
#include "engine/FogDrift.h"
#include "engine/HeadlessRenderer.h"
#include "engine/SceneTree.h"
#include "engine/TileMap.h"

using namespace eng;

namespace {

// Every test starts with a 48 x 48 map of 32 pixel cells at the origin. The terrain layer is
// filled with index 1 and the overlay is empty, so a drawn frame has one texture for each visible
// cell until a test adds more.
struct TileMapTest : ::testing::Test {
    SceneTree tree;
    HeadlessRenderer r;
    TileMap* map = nullptr;
    int terrain = 0, overlay = 0;
    void SetUp() override {
        Services::reset_all();
        map = tree.root()->add<TileMap>(48, 48, Vec2{32, 32});
        terrain = map->add_layer("terrain", "terrain");
        overlay = map->add_layer("overlay", "overlay");
        map->fill(terrain, 1);
    }
    void frame() {
        r.begin_frame();
        CanvasDraw::draw(tree.root(), r);
    }
    // Cells whose textures were drawn, as positions in map space.
    std::vector<CellPos> drawn_cells() {
        std::vector<CellPos> out;
        // Draw commands hold screen positions, so they go back through the map's inverse transform
        // to find their cell. The point is nudged one pixel inwards because a corner lies exactly
        // on a cell border, where rounding could pick the neighbour.
        Transform2D inv = map->global_transform().inverse();
        for (const DrawCommand& d : r.commands())
            if (d.kind == DrawCommand::Kind::Texture) out.push_back(map->cell_at(inv.apply(d.bounds.pos + Vec2{1, 1})));
        return out;
    }
};

}  // namespace

TEST_F(TileMapTest, CellsReadBackAndOutOfRangeIsHarmless) {
    map->set_cell(overlay, {3, 4}, 7);
    EXPECT_EQ(map->cell(overlay, {3, 4}), 7);
    // The same numbers swapped must still be empty, which catches x and y being mixed up in the
    // lookup.
    EXPECT_EQ(map->cell(overlay, {4, 3}), -1);
    EXPECT_EQ(map->cell(terrain, {47, 47}), 1);
    map->set_cell(overlay, {48, 0}, 2);  // logged, ignored
    map->set_cell(9, {0, 0}, 2);
    EXPECT_EQ(map->cell(overlay, {48, 0}), -1);
    EXPECT_EQ(map->layer_index("overlay"), overlay);
    EXPECT_EQ(map->layer_index("nope"), -1);
    EXPECT_EQ(map->cell_at({65, 31}), (CellPos{2, 0}));
    // Positions left of the map round down to -1. Plain integer division would give 0 and mistake
    // them for the first column.
    EXPECT_EQ(map->cell_at({-1, 0}), (CellPos{-1, 0}));
    // Two cells of 32 plus half a cell make 80, and three plus half make 112.
    EXPECT_EQ(map->cell_center({2, 3}), Vec2(80, 112));
}

TEST_F(TileMapTest, OnlyTheVisibleCellsAreDrawn) {
    // The wanted range includes x0 and y0 and excludes x1 and y1. With the map at (-100, -100) the
    // view shows map x 100 to 460: 100 / 32 = 3.1 rounds down to 3 and 460 / 32 = 14.4 rounds up
    // to 15, so partly visible cells count.
    struct Case { Vec2 at; float zoom; CellRange want; };
    // 32 px cells, a 360 x 640 view: 11.25 x 20 cells at zoom 1.
    std::vector<Case> cases{
        {{0, 0}, 1, {0, 0, 12, 20}},
        {{100, 100}, 1, {0, 0, 9, 17}},          // map pushed right and down
        {{-100, -100}, 1, {3, 3, 15, 24}},       // and up and left
        {{-1600, -1600}, 1, {0, 0, 0, 0}},       // scrolled right off the map
        {{-32 * 40, -32 * 30}, 1, {40, 30, 48, 48}},
        {{0, 0}, 2, {0, 0, 6, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << " x" << c.zoom);
        map->set_position(c.at);
        map->set_scale({c.zoom, c.zoom});
        frame();
        EXPECT_EQ(map->last_drawn_cells(), c.want.count());
        EXPECT_EQ(r.count(DrawCommand::Kind::Texture), c.want.count());
        for (CellPos p : drawn_cells()) {
            EXPECT_GE(p.x, c.want.x0);
            EXPECT_LT(p.x, c.want.x1);
            EXPECT_GE(p.y, c.want.y0);
            EXPECT_LT(p.y, c.want.y1);
        }
    }
}

TEST_F(TileMapTest, AClipNarrowsTheCellsToo) {
    r.begin_frame();
    r.push_clip({64, 64, 64, 32});
    // The map is drawn directly because frame() would begin a new frame after the clip was pushed.
    // The clip spans x 64 to 128 and y 64 to 96, which is two cells side by side.
    map->draw(r);
    EXPECT_EQ(map->last_drawn_cells(), 2);
}

TEST_F(TileMapTest, LayersDrawInOrderAndHiddenOnesAreSkipped) {
    map->set_cell(overlay, {0, 0}, 3);
    frame();
    // These point into the renderer's own command list, so they are read before the next call of
    // frame() replaces it.
    std::vector<const DrawCommand*> at00;
    for (const DrawCommand& d : r.commands())
        if (d.bounds.pos == Vec2(0, 0)) at00.push_back(&d);
    ASSERT_EQ(at00.size(), 2u);
    EXPECT_EQ(at00[0]->texture, Assets->frame("terrain", 1));
    EXPECT_EQ(at00[1]->texture, Assets->frame("overlay", 3));
    map->set_layer_visible(terrain, false);
    frame();
    EXPECT_EQ(r.count(DrawCommand::Kind::Texture), 1);
}

TEST_F(TileMapTest, FogVeilsCellsAndBreathesOverTime) {
    map->set_fog({0, 0}, 1);
    map->set_fog({1, 0}, 0.5f);
    map->set_fog({2, 0}, 2);  // clamped
    EXPECT_FLOAT_EQ(map->fog({2, 0}), 1);
    EXPECT_FLOAT_EQ(map->fog({-1, 0}), 1);  // outside the map counts as unknown
    frame();
    // Finds the veil whose corner is exactly at the given point and gives -1 if there is none, a
    // value no real alpha can have.
    auto fog_alpha = [&](Vec2 at) {
        for (const DrawCommand& d : r.commands())
            if (d.kind == DrawCommand::Kind::FillRect && d.bounds.pos == at) return d.color.a;
        return -1.f;
    };
    EXPECT_EQ(r.count(DrawCommand::Kind::FillRect), 3);  // clear cells get no veil
    float thick = fog_alpha({0, 0}), thin = fog_alpha({32, 0});
    EXPECT_GT(thick, 0.9f);
    EXPECT_GT(thin, 0.3f);
    EXPECT_LT(thin, 0.5f);
    float before = thin;
    // Only time moves on here. The fog values stay as set, so a different alpha must come from the
    // animation.
    tree.step(1.3);
    frame();
    EXPECT_NE(fog_alpha({32, 0}), before);
    map->fog_enabled = false;
    frame();
    EXPECT_EQ(r.count(DrawCommand::Kind::FillRect), 0);
}

TEST_F(TileMapTest, MapCameraCentresACellAtTheMiddleOfTheView) {
    auto* cam = map->add<Camera2D>();
    // The camera is a child of the map, so its position is in map space: the centre of cell (20,
    // 30) is (656, 976). Bringing that to (180, 320) shifts the map by (-476, -656).
    cam->set_position(map->cell_center({20, 30}));
    frame();
    EXPECT_EQ(map->global_transform().apply(map->cell_center({20, 30})), Vec2(180, 320));
    // The cell drawn at the middle of the view is that cell.
    bool found = false;
    for (const DrawCommand& d : r.commands())
        if (d.kind == DrawCommand::Kind::Texture && d.bounds.contains({180, 320})) {
            found = true;
            EXPECT_EQ(d.bounds, Rect2(164, 304, 32, 32));
        }
    EXPECT_TRUE(found);
    // The view starts partway into a cell, at 476 / 32 = 14.9 across and 656 / 32 = 20.5 down. It
    // therefore touches columns 14 to 26 and rows 20 to 40, one more each way than an aligned view
    // would.
    EXPECT_EQ(map->last_drawn_cells(), 13 * 21);
}

TEST(FogDrift, CoversItsAreaWithoutGapsWhileItDrifts) {
    SceneTree tree;
    HeadlessRenderer r;
    auto* fog = tree.root()->add<FogDrift>(Rect2{0, 0, 2304, 2304});  // the whole map
    fog->tile_size = 200;
    fog->velocity = {37, -23};
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        r.begin_frame();
        CanvasDraw::draw(tree.root(), r);
        // Every corner and the middle of the screen lie under some repeat.
        for (Vec2 p : {Vec2{0, 0}, Vec2{359.9f, 0}, Vec2{0, 639.9f}, Vec2{359.9f, 639.9f}, Vec2{180, 320}}) {
            bool covered = false;
            for (const DrawCommand& d : r.commands()) covered |= d.bounds.contains(p);
            EXPECT_TRUE(covered) << p.x << "," << p.y;
        }
        // A width of 360 can touch at most 3 tiles of 200, and a height of 640 at most 5, however
        // the drift lines them up.
        EXPECT_LE(fog->last_tiles(), 3 * 5);  // only what the screen shows, not the 12 x 12 of the map
        for (const DrawCommand& d : r.commands()) ASSERT_EQ(d.clip, Rect2(0, 0, 2304, 2304));
        // Before the last draw four of these steps have passed, which is 37 * 6.8 = 251.6
        // sideways. That is more than one tile, so the cover is also checked beyond a full repeat.
        tree.step(1.7);
    }
    EXPECT_NE(fog->drift(), Vec2());
}

TEST(FogDrift, TheCloudPictureRepeatsSeamlessly) {
    Image img = FogDrift::make_cloud(64, 3);
    float seam = 0, inside = 0;
    for (int y = 0; y < 64; ++y) {
        // Columns 63 and 0 become neighbours when the picture repeats. The step between them is
        // measured against the one between columns 31 and 32, an ordinary pair in the middle.
        seam += std::abs(img.pixel(63, y).a - img.pixel(0, y).a);
        inside += std::abs(img.pixel(31, y).a - img.pixel(32, y).a);
    }
    EXPECT_LT(seam, inside * 1.5f + 0.5f);  // the wrap is no sharper than any other step
    EXPECT_NE(FogDrift::make_cloud(64, 4).rgba, img.rgba);
}
