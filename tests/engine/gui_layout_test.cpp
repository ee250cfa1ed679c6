#include <gtest/gtest.h>

#include "engine/CanvasLayer.h"
#include "engine/CanvasModulate.h"
#include "engine/Label.h"
#include "engine/Container.h"
#include "engine/Gui.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "gui_helpers.h"

using namespace eng;

namespace {

Control* sized(Node* parent, const char* name, Vec2 min, int hflags = Control::Fill, int vflags = Control::Fill,
               float ratio = 1) {
    auto* c = parent->add<Control>(name);
    c->set_custom_minimum_size(min);
    c->set_size_flags(hflags, vflags);
    c->stretch_ratio = ratio;
    return c;
}

}  // namespace

TEST(GuiLayout, BoxSharesSpareRoomByRatioAndKeepsMinimums) {
    struct Case {
        const char* what;
        std::vector<float> mins;
        std::vector<int> flags;  // vertical size flags
        std::vector<float> ratios;
        std::vector<float> want_y, want_h;
    };
    using C = Control;
    std::vector<Case> cases = {
        {"no expand: packed at the top", {50, 20}, {C::Fill, C::Fill}, {1, 1}, {0, 54}, {50, 20}},
        {"one expands into all spare room", {50, 20}, {C::Fill, C::ExpandFill}, {1, 1}, {0, 54}, {50, 246}},
        {"two expand by ratio 1:3", {0, 0}, {C::ExpandFill, C::ExpandFill}, {1, 3}, {0, 78}, {74, 222}},
        // An even share (148) is less than the first child's minimum (200):
        // it keeps 200 and the other takes the rest.
        {"share below a minimum", {200, 10}, {C::ExpandFill, C::ExpandFill}, {1, 1}, {0, 204}, {200, 96}},
        {"expand without fill is centred in its share", {20}, {C::Expand | C::ShrinkCenter}, {1}, {140}, {20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneTree tree;
        auto* box = tree.root()->add<VBox>();
        box->separation = 4;
        box->set_rect({0, 0, 100, 300});
        std::vector<Control*> kids;
        for (size_t i = 0; i < c.mins.size(); ++i)
            kids.push_back(sized(box, "k", {10, c.mins[i]}, C::Fill, c.flags[i], c.ratios[i]));
        tree.step(0);
        for (size_t i = 0; i < kids.size(); ++i) {
            EXPECT_FLOAT_EQ(kids[i]->position().y, c.want_y[i]) << i;
            EXPECT_NEAR(kids[i]->size().y, c.want_h[i], 1.0) << i;
            EXPECT_FLOAT_EQ(kids[i]->size().x, 100) << i;
        }
    }
}

TEST(GuiLayout, NestedBoxesGrowToTheirChildrenAndLayoutWaitsForTheStep) {
    SceneTree tree;
    auto* outer = tree.root()->add<VBox>("outer");
    outer->separation = 0;
    auto* row = outer->add<HBox>("row");
    row->separation = 10;
    auto* a = sized(row, "a", {30, 12});
    auto* b = sized(row, "b", {40, 25});
    tree.step(0);
    EXPECT_EQ(row->combined_minimum_size(), Vec2(80, 25));
    EXPECT_EQ(outer->size(), Vec2(80, 25));  // a top control is at least its minimum
    EXPECT_EQ(b->position(), Vec2(40, 0));

    int sorts = 0;
    row->sorted.connect([&] { ++sorts; });
    a->set_custom_minimum_size({50, 12});
    b->set_custom_minimum_size({60, 30});
    sized(row, "c", {5, 5});
    EXPECT_EQ(sorts, 0) << "layout is deferred to the end of the step";
    EXPECT_EQ(b->position(), Vec2(40, 0));
    tree.step(0);
    EXPECT_EQ(sorts, 1) << "three changes, one pass";
    EXPECT_EQ(b->position(), Vec2(60, 0));
    EXPECT_EQ(outer->size(), Vec2(135, 30));

    b->hide();
    tree.step(0);
    EXPECT_EQ(row->find_as<Control>("c")->position(), Vec2(60, 0)) << "hidden children take no room";
}

TEST(GuiLayout, GridColumnsCanChangeAtRunTime) {
    SceneTree tree;
    auto* grid = tree.root()->add<Grid>();
    grid->h_separation = grid->v_separation = 2;
    grid->set_columns(2);
    std::vector<Control*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(sized(grid, "cell", {20, 10}));
    cells[1]->set_custom_minimum_size({30, 10});  // widens column 1
    tree.step(0);
    EXPECT_EQ(cells[3]->position(), Vec2(22, 12));
    EXPECT_EQ(cells[4]->position(), Vec2(0, 24));
    EXPECT_EQ(grid->size(), Vec2(52, 34));

    grid->set_columns(3);
    tree.step(0);
    EXPECT_EQ(cells[2]->position(), Vec2(54, 0));
    EXPECT_EQ(cells[3]->position(), Vec2(0, 12));
    EXPECT_EQ(cells[4]->position(), Vec2(22, 12));
    EXPECT_EQ(grid->combined_minimum_size(), Vec2(74, 22));
}

TEST(GuiLayout, MarginAndCenterPlaceTheirChildren) {
    SceneTree tree;
    auto* m = tree.root()->add<Margin>();
    m->set_margins(5, 6, 7, 8);
    auto* center = m->add<Center>();
    auto* box = sized(center, "box", {20, 10});
    tree.step(0);
    EXPECT_EQ(m->size(), Vec2(32, 24));
    m->set_size({112, 74});
    tree.step(0);
    EXPECT_EQ(center->rect(), Rect2(5, 6, 100, 60));
    EXPECT_EQ(box->rect(), Rect2(40, 25, 20, 10));
    EXPECT_EQ(box->global_position(), Vec2(45, 31));
}

TEST(GuiLayout, AnchoredChildrenFollowTheirParent) {
    SceneTree tree;
    auto* panel = tree.root()->add<Control>("panel");
    panel->set_rect({10, 10, 200, 100});
    auto* fill = panel->add<Control>("fill");
    fill->set_anchors_preset(Control::Preset::FullRect);
    auto* corner = panel->add<Control>("corner");
    corner->set_size({20, 20});
    corner->set_anchors_preset(Control::Preset::BottomRight);
    EXPECT_EQ(corner->rect(), Rect2(180, 80, 20, 20));
    panel->set_size({300, 150});
    EXPECT_EQ(fill->rect(), Rect2(0, 0, 300, 150));
    EXPECT_EQ(corner->rect(), Rect2(280, 130, 20, 20));

    // Top controls anchor to the screen, also below a plain node or a layer.
    auto* screen = tree.root()->add<Control>("screen");
    screen->set_anchors_preset(Control::Preset::FullRect);
    auto* popup = tree.root()->add<Node>("scene")->add<CanvasLayer>(5)->add<Control>("popup");
    popup->set_anchors_preset(Control::Preset::FullRect);
    EXPECT_EQ(popup->size(), Vec2(360, 640));
    Gui::of(&tree)->set_viewport_size({400, 700});
    EXPECT_EQ(screen->size(), Vec2(400, 700));
    EXPECT_EQ(popup->size(), Vec2(400, 700));
}

// A window anchored to the screen grows while a child needs more, and goes back to
// the screen's width once that need is gone: a label shown wide for a moment (its
// text set before its wrapping) must not leave the window wider for good.
TEST(GuiLayout, AnAnchoredControlGoesBackToItsRectWhenItsChildNeedsLessAgain) {
    SceneTree tree;
    auto* window = tree.root()->add<Control>("window");
    window->set_anchors_preset(Control::Preset::FullRect);
    auto* margin = window->add<Margin>("margin");
    margin->set_anchors_preset(Control::Preset::FullRect);
    margin->set_margins(8, 8, 8, 8);
    auto* column = margin->add<VBox>("column");
    auto* label = column->add<Label>("label", std::string(80, 'w'));
    tree.step(0);
    EXPECT_GT(margin->size().x, 360) << "a line that does not wrap needs its width";
    label->set_autowrap(true);
    tree.step(0);
    EXPECT_EQ(margin->size().x, 360);
    EXPECT_EQ(column->size().x, 344);
    EXPECT_EQ(label->size().x, 344);
    EXPECT_GT(label->layout().lines().size(), 1u);
    // A size set by hand stays what it was set to while a wrapping text follows it.
    auto* text = tree.root()->add<Label>("text", std::string(80, 'w'));
    text->set_autowrap(true);
    text->set_size({200, 10});
    tree.step(0);
    EXPECT_EQ(text->size().x, 200);
    EXPECT_GT(text->size().y, 10);
}

TEST(GuiLayout, ScrollClampsAndScrollsTheViewUnderTheWheel) {
    SceneTree tree;
    auto* row = tree.root()->add<HBox>();
    row->separation = 0;
    Scroll* views[2];
    for (auto*& v : views) {
        v = row->add<Scroll>();
        v->set_custom_minimum_size({100, 200});
        v->wheel_step = 40;
        auto* list = v->add<VBox>();
        for (int i = 0; i < 10; ++i) sized(list, "line", {50, 46});  // 10*46 + 9*4 = 496
    }
    tree.step(0);
    EXPECT_EQ(views[0]->max_scroll(), Vec2(0, 296));
    views[0]->set_scroll_v(1000);
    EXPECT_EQ(views[0]->scroll().y, 296);
    EXPECT_EQ(views[0]->content()->position().y, -296);

    guitest::wheel(tree, {150, 100}, -2);  // two notches down over the right view
    EXPECT_EQ(views[1]->scroll().y, 80);
    EXPECT_EQ(views[0]->scroll().y, 296);

    // A horizontal strip turns the ordinary wheel sideways.
    auto* strip = tree.root()->add<Scroll>("strip");
    strip->vertical_enabled = false;
    strip->horizontal_enabled = true;
    strip->set_rect({0, 300, 100, 50});
    auto* cards = strip->add<HBox>();
    for (int i = 0; i < 5; ++i) sized(cards, "card", {60, 40});
    tree.step(0);
    EXPECT_EQ(strip->size().y, 50);
    guitest::wheel(tree, {50, 320}, -1);
    EXPECT_EQ(strip->scroll(), Vec2(40, 0));
}

// Layout, drawing and picking test node types by kind flag; each must agree with
// what the node really is, for every kind of node a screen is built from.
TEST(GuiLayout, KindFlagsTellWhatANodeIs) {
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<Node>());
    nodes.push_back(std::make_unique<CanvasItem>());
    nodes.push_back(std::make_unique<Control>());
    nodes.push_back(std::make_unique<VBox>());
    nodes.push_back(std::make_unique<Margin>());
    nodes.push_back(std::make_unique<Scroll>());
    nodes.push_back(std::make_unique<Label>());
    nodes.push_back(std::make_unique<CanvasLayer>());
    nodes.push_back(std::make_unique<CanvasModulate>());
    for (auto& n : nodes) {
        SCOPED_TRACE(n->name());
        EXPECT_EQ(node_cast<CanvasItem>(n.get()), dynamic_cast<CanvasItem*>(n.get()));
        EXPECT_EQ(node_cast<Control>(n.get()), dynamic_cast<Control*>(n.get()));
        EXPECT_EQ(node_cast<Container>(n.get()), dynamic_cast<Container*>(n.get()));
        EXPECT_EQ(node_cast<CanvasLayer>(n.get()), dynamic_cast<CanvasLayer*>(n.get()));
        EXPECT_EQ(node_cast<CanvasModulate>(n.get()), dynamic_cast<CanvasModulate*>(n.get()));
    }
}

// A scroll set before the first layout pass (a camera placed as its screen opens) lays the
// view out first instead of clamping to the range of a view not laid out yet.
TEST(GuiLayout, ScrollSetBeforeTheFirstLayoutKeepsItsPlace) {
    SceneTree tree;
    auto* view = tree.root()->add<Scroll>();
    view->horizontal_enabled = true;
    view->set_rect({0, 0, 100, 100});
    sized(view, "board", {500, 400});
    ASSERT_TRUE(view->sort_pending());
    view->set_scroll({150, 1000});
    EXPECT_EQ(view->scroll(), Vec2(150, 300));
    EXPECT_EQ(view->content()->position(), Vec2(-150, -300));
}
