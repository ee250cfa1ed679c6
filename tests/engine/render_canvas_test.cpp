// The draw pass: order, visibility, inherited modulate, clipping, layers and cameras.
#include <gtest/gtest.h>

#include "engine/Camera2D.h"
#include "engine/CanvasDraw.h"
#include "engine/CanvasItem.h"
#include "engine/CanvasLayer.h"
#include "engine/CanvasModulate.h"
#include "engine/HeadlessRenderer.h"
#include "engine/SceneTree.h"

using namespace eng;

namespace {

// A canvas item that draws one 10 x 10 square and logs its name.
struct Box : CanvasItem {
    // The log may be null, in which case the box only draws. Otherwise names are added as draw
    // runs, so the log gives the draw order.
    Box(std::string n, std::vector<std::string>* log) : CanvasItem(std::move(n)), log(log) {}
    void draw(Renderer& r) override {
        if (log) log->push_back(name());
        r.fill_rect({0, 0, 10, 10}, {1, 1, 1, 1});
    }
    std::vector<std::string>* log;
};

struct CanvasTest : ::testing::Test {
    SceneTree tree;
    HeadlessRenderer r;
    std::vector<std::string> log;
    Box* box(Node* parent, const std::string& name) { return parent->add<Box>(name, &log); }
    // Clears the log and starts a new recording, so log and commands both describe the latest
    // frame alone. References into commands() should not be kept across calls.
    void frame() {
        log.clear();
        r.begin_frame();
        CanvasDraw::draw(tree.root(), r);
        r.end_frame();
    }
};

}  // namespace

TEST_F(CanvasTest, OrderIsLayerThenZThenTreeWithParentsFirst) {
    Box* a = box(tree.root(), "a");
    box(a, "a1");
    Box* b = box(tree.root(), "b");
    b->set_z_index(-1);
    box(b, "b1");  // inherits b's z
    Box* c = box(tree.root(), "c");
    Box* c1 = box(c, "c1");
    c1->set_z_index(5);
    auto* hud = tree.root()->add<CanvasLayer>(2);
    box(hud, "hud");
    auto* back = tree.root()->add<CanvasLayer>(-1);
    box(back, "back");
    Box* abs = box(c, "abs");
    abs->z_as_relative = false;
    abs->set_z_index(-2);
    frame();
    // The layers run -1, default, 2. Within the default layer abs comes first with z -2 although
    // it was added last, then b and b1 with -1, then a, a1 and c with 0 in tree order, and c1 with
    // 5.
    EXPECT_EQ(log, (std::vector<std::string>{"back", "abs", "b", "b1", "a", "a1", "c", "c1", "hud"}));
}

TEST_F(CanvasTest, HiddenItemsSkipTheirSubtreeAndHiddenLayersEverything) {
    Box* a = box(tree.root(), "a");
    box(a, "a1");
    box(tree.root(), "b");
    auto* layer = tree.root()->add<CanvasLayer>(1);
    box(layer, "on_layer");
    a->set_visible(false);
    layer->visible = false;
    frame();
    EXPECT_EQ(log, std::vector<std::string>{"b"});
    // Only the parent was hidden, so the answer has to come from looking up the tree and not from
    // the flag of a1 itself.
    EXPECT_FALSE(tree.root()->find_as<CanvasItem>("a/a1")->visible_in_tree());
}

TEST_F(CanvasTest, TransformsAndModulateComposeDownTheTree) {
    Box* a = box(tree.root(), "a");
    a->set_position({100, 50});
    a->set_scale({2, 2});
    a->modulate = {1, 0.5f, 1, 1};
    a->self_modulate = {0, 1, 1, 1};  // a's own colour only
    Box* a1 = box(a, "a1");
    a1->set_position({5, 0});
    a1->modulate = {1, 1, 1, 0.5f};
    frame();
    ASSERT_EQ(r.commands().size(), 2u);
    EXPECT_EQ(r.commands()[0].bounds, Rect2(100, 50, 20, 20));
    // The colour of a is modulate times self_modulate: red 1 * 0 = 0 and green 0.5 * 1 = 0.5. The
    // child below keeps red 1, since self_modulate is not handed down.
    EXPECT_EQ(r.commands()[0].color, Color(0, 0.5f, 1, 1));
    EXPECT_EQ(r.commands()[1].bounds, Rect2(110, 50, 20, 20));
    EXPECT_EQ(r.commands()[1].color, Color(1, 0.5f, 1, 0.5f));
    // The child's offset is scaled by its parent: 100 + 5 * 2 = 110. Going back, (112 - 110) / 2 =
    // 1 and (54 - 50) / 2 = 2.
    EXPECT_EQ(a1->to_global({0, 0}), Vec2(110, 50));
    EXPECT_EQ(a1->to_local({112, 54}), Vec2(1, 2));
}

TEST_F(CanvasTest, RotationTurnsAboutThePivot) {
    Box* a = box(tree.root(), "a");
    a->set_position({50, 50});
    a->set_pivot({5, 5});
    a->set_rotation(3.14159265f / 2);
    frame();
    // A quarter turn about its own centre maps the square onto itself, so the bounds stay put.
    // Turned about its top left corner instead, it would start at x 40.
    Rect2 b = r.commands()[0].bounds;
    EXPECT_NEAR(b.pos.x, 50, 1e-3);
    EXPECT_NEAR(b.pos.y, 50, 1e-3);
    // Seen from the pivot the corner is at 5,-5, which a quarter turn takes to 5,5. That is 10,10
    // in the parent's units before the position of 50,50 is added.
    Vec2 corner = a->to_global({10, 0});  // top right swings to bottom right
    EXPECT_NEAR(corner.x, 60, 1e-3);
    EXPECT_NEAR(corner.y, 60, 1e-3);
}

TEST_F(CanvasTest, ChildClipCoversTheWholeSubtree) {
    struct Clipper : Box {
        using Box::Box;
        // The rectangle is in the item's own coordinates, so at position 20,20 it becomes 20,20
        // with size 5 by 5. It applies to the children; the clipper's own square is drawn without
        // it.
        std::optional<Rect2> child_clip_rect() const override { return Rect2(0, 0, 5, 5); }
    };
    auto* clip = tree.root()->add<Clipper>("clip", &log);
    clip->set_position({20, 20});
    Box* inner = box(clip, "inner");
    box(inner, "deeper")->set_z_index(3);  // sorting does not escape the clip
    frame();
    ASSERT_EQ(r.commands().size(), 3u);
    EXPECT_FALSE(r.commands()[0].clip.has_value());
    for (int i : {1, 2}) {
        ASSERT_TRUE(r.commands()[i].clip.has_value());
        EXPECT_EQ(*r.commands()[i].clip, Rect2(20, 20, 5, 5));
    }
}

TEST_F(CanvasTest, CurrentCameraCentresItsPositionAndLayersIgnoreIt) {
    Box* world = box(tree.root(), "world");
    world->set_position({1000, 1000});
    auto* cam1 = tree.root()->add<Camera2D>("cam1");
    cam1->set_position({1000, 1000});
    auto* cam2 = tree.root()->add<Camera2D>("cam2");
    cam2->set_position({0, 0});
    auto* hud = tree.root()->add<CanvasLayer>(1);
    box(hud, "hud")->set_position({3, 4});
    auto* follow = tree.root()->add<CanvasLayer>(1);
    follow->follow_viewport = true;
    box(follow, "follow")->set_position({1000, 1000});

    frame();  // the first camera in became current
    EXPECT_TRUE(cam1->is_current());
    EXPECT_FALSE(cam2->is_current());
    // The camera's position lands on the middle of the view, 180,320. The plain layer keeps its
    // own 3,4, while the layer with follow_viewport moves with the camera like the world.
    EXPECT_EQ(r.commands()[0].bounds.pos, Vec2(180, 320));
    EXPECT_EQ(r.commands()[1].bounds.pos, Vec2(3, 4));
    EXPECT_EQ(r.commands()[2].bounds.pos, Vec2(180, 320));

    cam2->make_current();
    cam2->zoom = {2, 2};
    frame();
    EXPECT_FALSE(cam1->is_current());
    // Zoom scales the distance from the camera before the middle is added: 1000 * 2 + 180 = 2180
    // and 1000 * 2 + 320 = 2320.
    EXPECT_EQ(r.commands()[0].bounds, Rect2(2180, 2320, 20, 20));
    EXPECT_EQ(world->global_transform().apply(Vec2{}), Vec2(2180, 2320));
    EXPECT_EQ(cam2->screen_to_world({180, 320}), Vec2(0, 0));

    cam2->free();  // none current: the view is untransformed
    cam1->free();
    frame();
    EXPECT_EQ(r.commands()[0].bounds.pos, Vec2(1000, 1000));
}

TEST_F(CanvasTest, CameraScrollTermsAndSwitchingTheViewOff) {
    auto* world = tree.root()->add<CanvasItem>("world");
    world->set_position({150, 150});  // the map drawn from an offset, as the map screen does
    auto* cam = world->add<Camera2D>();
    // Scroll to cell (2, 3) of 48-pixel cells: its centre lands in the middle of the view.
    Vec2 cell_centre{2 * 48 + 150 + 24, 3 * 48 + 150 + 24};
    // The scroll is the world point at the top left of the view. The cell centre is 270,318, so
    // the scroll becomes 90,-2 and the centre appears at 180,320.
    cam->set_scroll(cell_centre - Vec2{180, 320});
    EXPECT_EQ(cam->scroll(), cell_centre - Vec2(180, 320));
    EXPECT_EQ(cam->world_to_screen(cell_centre), Vec2(180, 320));
    cam->zoom = {2, 2};
    cam->set_scroll({0, 0});
    EXPECT_EQ(cam->world_to_screen({0, 0}), Vec2(0, 0));
    // At zoom 2 the view covers only 180 by 320 of the world, so with its corner at 0,0 its centre
    // is 90,160.
    EXPECT_EQ(cam->view_center(), Vec2(90, 160));

    box(world, "thing");
    cam->clear_current();  // a full-screen window is up: the view stops following the map
    frame();
    EXPECT_EQ(r.commands()[0].bounds.pos, Vec2(150, 150));
    cam->make_current();
    frame();
    // With scroll 0,0 and zoom 2 in force again, the item at 150,150 appears at twice that.
    EXPECT_EQ(r.commands()[0].bounds.pos, Vec2(300, 300));
}

TEST_F(CanvasTest, CameraLimitsKeepTheViewInsideTheWorld) {
    auto* cam = tree.root()->add<Camera2D>();
    cam->limit = Rect2(0, 0, 1000, 1000);
    struct Case { Vec2 at, centre; };
    // Half the view is 180 by 320, so inside a world of 1000 the centre can range over x 180 to
    // 820 and y 320 to 680. The last case is held on both axes at once.
    for (Case c : std::vector<Case>{{{0, 0}, {180, 320}}, {{500, 500}, {500, 500}}, {{990, 10}, {820, 320}}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        cam->set_position(c.at);
        EXPECT_EQ(cam->view_center(), c.centre);
    }
}

TEST_F(CanvasTest, ParallaxFollowsTheCameraByItsMotionScale) {
    auto* cam = tree.root()->add<Camera2D>();
    auto* far = tree.root()->add<Parallax>("far");
    far->motion_scale = {0, 0.5f};
    box(far, "sky");
    // A centre of 180,320 is the unscrolled view, so only the added 100 counts as movement.
    cam->set_position({180 + 100, 320 + 100});  // moved 100 right and down
    frame();
    // x fixed on screen, y moves half as far as the world.
    EXPECT_EQ(r.commands()[0].bounds.pos, Vec2(0, -50));
}

TEST_F(CanvasTest, CanvasModulateTintsItsOwnLayerOnly) {
    box(tree.root(), "map")->modulate = {1, 1, 1, 0.5f};
    auto* hud = tree.root()->add<CanvasLayer>(1);
    box(hud, "hud");
    auto* night = tree.root()->add<CanvasModulate>(Color{0.25f, 0.25f, 0.5f, 1});  // after the item: still applies
    frame();
    EXPECT_EQ(r.commands()[0].color, Color(0.25f, 0.25f, 0.5f, 0.5f));
    EXPECT_EQ(r.commands()[1].color, Color(1, 1, 1, 1));
    hud->add<CanvasModulate>(Color{1, 0, 0, 1});
    // A hidden modulate must stop tinting, and the red one now on the hud layer must not reach the
    // map.
    night->visible = false;
    frame();
    EXPECT_EQ(r.commands()[0].color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(r.commands()[1].color, Color(1, 0, 0, 1));
}

TEST_F(CanvasTest, FreedItemsAreNotDrawn) {
    box(tree.root(), "a")->queue_free();
    box(tree.root(), "b");
    // The step lets the queued free take place before the frame is drawn.
    tree.step(0.016);
    frame();
    EXPECT_EQ(log, std::vector<std::string>{"b"});
}
