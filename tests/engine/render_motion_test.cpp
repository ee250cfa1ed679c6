// Particles, falling bodies and catch areas, stepped through the tree.
#include <gtest/gtest.h>

#include "engine/Body2D.h"
#include "engine/CanvasDraw.h"
#include "engine/CatchArea.h"
#include "engine/HeadlessRenderer.h"
#include "engine/Particles.h"
#include "engine/SceneTree.h"

using namespace eng;

TEST(Particles, StreamKeepsAboutItsAmountAliveAndIsRepeatable) {
    auto run = [](uint64_t seed) {
        SceneTree tree;
        auto* p = tree.root()->add<Particles>();
        p->set_seed(seed);
        p->amount = 20;
        p->lifetime = 1.0;
        // 120 steps of 1/60 are two seconds, twice the lifetime. By then the first particles have
        // died and been replaced, so the count checked is that of a settled stream and not of one
        // still filling up.
        for (int i = 0; i < 120; ++i) tree.step(1.0 / 60);
        HeadlessRenderer r;
        r.begin_frame();
        CanvasDraw::draw(tree.root(), r);
        std::vector<Rect2> boxes;
        for (const DrawCommand& d : r.commands()) boxes.push_back(d.bounds);
        return std::pair{p->alive(), boxes};
    };
    auto [alive, boxes] = run(5);
    EXPECT_GE(alive, 16);
    EXPECT_LE(alive, 20);
    EXPECT_EQ(int(boxes.size()), alive);
    // Each run builds its own tree and emitter, so nothing carries over between calls and the seed
    // is the only thing that differs. The boxes are compared exactly, so even a tiny change in the
    // order or use of random numbers shows up.
    EXPECT_EQ(run(5).second, boxes);
    EXPECT_NE(run(6).second, boxes);
}

TEST(Particles, OneShotBurstEndsWithFinishedOnce) {
    SceneTree tree;
    auto* p = tree.root()->add<Particles>();
    p->one_shot = true;
    p->explosiveness = 1;
    p->amount = 10;
    p->lifetime = 0.5;
    p->direction = {1, 0};
    p->spread = 0;
    p->gravity = {};
    p->speed_min = p->speed_max = 100;
    int finished = 0;
    p->finished.connect([&] { ++finished; });
    tree.step(0.1);
    EXPECT_EQ(p->alive(), 10);
    EXPECT_FALSE(p->emitting());
    // The burst is now 0.6 old, past its lifetime of 0.5, so all ten are gone. The later step of
    // 1.0 finds nothing alive and must not emit the signal again.
    tree.step(0.5);
    EXPECT_EQ(p->alive(), 0);
    EXPECT_EQ(finished, 1);
    tree.step(1.0);
    EXPECT_EQ(finished, 1);
    p->restart();
    tree.step(0.1);
    EXPECT_EQ(p->alive(), 10);
}

TEST(Bodies, FallLandOnTheFloorAndBounce) {
    SceneTree tree;
    auto* b = tree.root()->add<Body2D>();
    b->size = {10, 10};
    b->gravity = {0, 100};
    b->floor_y = 100;
    int landed = 0;
    b->landed.connect([&] { ++landed; });
    for (int i = 0; i < 30; ++i) tree.step(0.1);  // long enough to fall 95
    // The position is the body's centre: the floor at 100 less half the height of 10 gives 95.
    EXPECT_FLOAT_EQ(b->position().y, 95);
    EXPECT_TRUE(b->on_floor());
    EXPECT_EQ(landed, 1);

    auto* ball = tree.root()->add<Body2D>();
    ball->gravity = {};
    ball->velocity = {0, 50};
    ball->bounce = 0.5f;
    ball->floor_y = 10;
    ball->size = {2, 2};
    // The ball would move 25 down, but its centre may go no lower than 10 - 1 = 9. It hits the
    // floor and 50 turns into -50 * 0.5 = -25.
    tree.step(0.5);
    EXPECT_FLOAT_EQ(ball->velocity.y, -25);
    ball->frozen = true;
    Vec2 held = ball->position();
    tree.step(1);
    EXPECT_EQ(ball->position(), held);
}

TEST(Bodies, SpinAndStayBetweenTheWalls) {
    SceneTree tree;
    auto* b = tree.root()->add<Body2D>();
    b->gravity = {};
    b->size = {10, 10};
    b->wall_left = 20;
    b->wall_right = 340;
    b->set_position({300, 0});
    b->velocity = {100, 0};
    b->angular_velocity = 2;
    b->bounce = 1;
    tree.step(0.5);  // would reach 350: stopped at the wall and sent back
    // The wall at 340 less half the width of 10 leaves the centre at 335, and a bounce of 1
    // returns the full speed.
    EXPECT_FLOAT_EQ(b->position().x, 335);
    EXPECT_FLOAT_EQ(b->velocity.x, -100);
    EXPECT_FLOAT_EQ(b->rotation(), 1);
    b->set_position({30, 0});
    b->bounce = 0;
    // The body still carries the -100 from the first bounce, so it heads from 30 towards -20. The
    // left wall holds its centre at 20 + 5 = 25, and a bounce of 0 takes all its speed.
    tree.step(0.5);
    EXPECT_FLOAT_EQ(b->position().x, 25);
    EXPECT_FLOAT_EQ(b->velocity.x, 0);
}

TEST(CatchArea, ReportsEachBodyOnceAsItEntersAndLeaves) {
    SceneTree tree;
    auto* basket = tree.root()->add<CatchArea>();
    basket->set_position({100, 200});
    // The area is relative to the basket, so it spans x 100 to 150 and y 200 to 220 in the tree.
    // Bodies dropped at x 120 and 130 pass through it; the one at 300 goes by outside.
    basket->area = {0, 0, 50, 20};
    std::vector<std::string> log;
    basket->body_entered.connect([&](Body2D* b) { log.push_back("in " + b->name()); });
    basket->body_exited.connect([&](Body2D* b) { log.push_back("out " + b->name()); });
    auto drop = [&](const std::string& name, float x) {
        auto* b = tree.root()->add<Body2D>(name);
        b->set_position({x, 0});
        b->gravity = {};
        b->velocity = {0, 100};
        return b;
    };
    drop("apple", 120);
    drop("miss", 300);
    Body2D* rock = drop("rock", 130);
    for (int i = 0; i < 20; ++i) tree.step(0.1);  // y 0 .. 200 .. and through
    EXPECT_EQ(log, (std::vector<std::string>{"in apple", "in rock"}));
    log.clear();
    rock->free();  // freed inside: never reported, never touched
    // Ten more steps carry the apple from about 200 to about 300, well below the bottom edge at
    // 220.
    for (int i = 0; i < 10; ++i) tree.step(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"out apple"});
    EXPECT_TRUE(basket->inside().empty());
}
