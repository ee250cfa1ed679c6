#include <gtest/gtest.h>

#include "engine/SceneTree.h"
#include "engine/Timer.h"

using namespace eng;

TEST(SceneTree, FastTimerFiresEveryPeriodWithinAStep) {
    SceneTree tree;
    auto* t = tree.root()->add<Timer>("clock", 0.01);
    int fired = 0;
    t->timeout.connect([&] { ++fired; });
    t->start();
    tree.step(1.0 / 60);
    EXPECT_EQ(fired, 1);
    tree.step(0.5);
    EXPECT_EQ(fired, 51);
    t->wait_time = 0.1;  // from the next interval
    tree.step(0.01);
    EXPECT_EQ(fired, 52);
    tree.step(0.1);
    EXPECT_EQ(fired, 53);
}

TEST(SceneTree, OneShotTimersFireInOrderAndTimeScaleApplies) {
    SceneTree tree;
    std::vector<int> order;
    tree.create_timer(0.3)->timeout.connect([&] { order.push_back(3); });
    tree.create_timer(0.1)->timeout.connect([&] { order.push_back(1); });
    tree.step(0.5);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    tree.time_scale = 2;
    tree.create_timer(1.0)->timeout.connect([&] { order.push_back(9); });
    tree.step(0.5);
    EXPECT_EQ(order.back(), 9);
}

TEST(SceneTree, CallGroupSkipsMembersWithoutTheMethod) {
    SceneTree tree;
    int refreshed = 0;
    for (int i = 0; i < 3; ++i) {
        auto* n = tree.root()->add<Node>("n");
        n->add_to_group("英雄界面");
        if (i != 1) n->bind_method("刷新", [&](const Array&) { ++refreshed; return Var(); });
    }
    tree.call_group("英雄界面", "刷新");
    EXPECT_EQ(refreshed, 2);
    EXPECT_EQ(tree.nodes_in_group("英雄界面").size(), 3u);
    tree.root()->child(0)->free();
    EXPECT_EQ(tree.nodes_in_group("英雄界面").size(), 2u);
}

TEST(SceneTree, PathsNamesAndChangeScene) {
    SceneTree tree;
    auto* a = tree.change_scene(std::make_unique<Node>("Main"));
    auto* b = a->add<Node>("Bar");
    auto* c = b->add<Node>("Bar");
    EXPECT_EQ(a->find("Bar/Bar"), c);
    EXPECT_EQ(c->find("../.."), a);
    auto* dup = a->add<Node>("Bar");
    EXPECT_EQ(dup->name(), "Bar2");
    bool exited = false;
    a->tree_exiting.connect([&] { exited = true; });
    tree.change_scene(std::make_unique<Node>("Title"));
    EXPECT_FALSE(exited);  // freed at the end of the frame
    tree.step(0.016);
    EXPECT_TRUE(exited);
    EXPECT_EQ(tree.current_scene()->name(), "Title");
    EXPECT_EQ(tree.root()->child_count(), 1u);
}

TEST(SceneTree, ReadyRunsChildrenFirstAndProcessCanBeSwitchedOff) {
    struct Probe : Node {
        std::vector<std::string>* log;
        Probe(std::string n, std::vector<std::string>* l) : Node(std::move(n)), log(l) {}
        void _ready() override { log->push_back("ready " + name()); }
        void _process(double) override { log->push_back("process " + name()); }
    };
    SceneTree tree;
    std::vector<std::string> log;
    auto parent = std::make_unique<Probe>("p", &log);
    parent->add<Probe>("c", &log);
    auto* p = tree.root()->add_child(std::move(parent));
    EXPECT_EQ(log, (std::vector<std::string>{"ready c", "ready p"}));
    log.clear();
    p->set_process(false);
    tree.step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"process c"}));
}

TEST(SceneTree, ANodeLeavingMayAddSiblingsToItsParent) {
    // A task awaiting a window's leaving resumes inside the removal and opens the next
    // window beside it; the parent's list grows while the leaving node is taken out.
    SceneTree tree;
    Node* leaving = tree.root()->add<Node>("leaving");
    leaving->tree_exiting.connect([&] {
        for (int i = 0; i < 64; ++i) tree.root()->add<Node>("next");
    });
    leaving->queue_free();
    tree.step(0.01);
    EXPECT_EQ(tree.root()->find("leaving"), nullptr);
    EXPECT_EQ(tree.root()->child_count(), 64u);
}

TEST(SceneTree, ANodeAddedWhileItsParentLeavesLeavesToo) {
    // A window closing while the whole screen goes opens another window on the screen's
    // layer, before or after the layer's own leaving: the new one must leave its groups
    // with the screen, not be freed while the tree still lists it.
    for (bool from_parent : {false, true}) {
        SCOPED_TRACE(from_parent);
        SceneTree tree;
        Node* screen = tree.root()->add<Node>("screen");
        Node* layer = screen->add<Node>("layer");
        Node* window = layer->add<Node>("window");
        Node* opened = nullptr;
        auto open = [&] {
            opened = layer->add<Node>("opened");
            opened->add_to_group("cells");
        };
        if (from_parent) layer->tree_exiting.connect(open);
        else window->tree_exiting.connect(open);
        screen->queue_free();
        tree.step(0.01);
        EXPECT_NE(opened, nullptr);
        EXPECT_TRUE(tree.nodes_in_group("cells").empty());
        tree.call_group("cells", "refresh");  // touched freed nodes before
    }
}
