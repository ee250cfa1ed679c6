/*
 * Checks tweens by stepping a SceneTree by chosen times and comparing the values they write with
 * ones worked out by hand. A tween's steps run one after another unless they are made parallel,
 * and time left over from one step goes on into the next. Values pass through the setter and
 * getter closures of a Box, so a test can also change the value behind the tween's back. The rest
 * covers when a tween must stop or finish: kill(), a freed node, a destroyed tree, and a task
 * awaiting finished.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/SceneTree.h"
#include "engine/Tween.h"

using namespace eng;

namespace {
// The closures hold this, so a Box must stay in place and outlive any tween that may still run
// with them.
struct Box {
    double x = 0;
    std::function<void(double)> set() {
        return [this](double v) { x = v; };
    }
    std::function<double()> get() {
        return [this] { return x; };
    }
};
}  // namespace

TEST(Tween, PropertyValueAtExactTimesAndCarryOverBetweenSteps) {
    SceneTree tree;
    Box b;
    auto tw = Tween::create(tree);
    tw->tween_property<double>(b.set(), b.get(), 10.0, 1.0);
    tw->tween_property<double>(b.set(), b.get(), 0.0, 2.0);
    tree.step(0.25);
    EXPECT_DOUBLE_EQ(b.x, 2.5);
    tree.step(0.75);
    EXPECT_DOUBLE_EQ(b.x, 10.0);
    // 0.5 s past the first step's end lands a quarter into the second.
    tree.step(1.5);
    // The second step goes from 10 to 0 in 2 s; 1.5 s into it leaves 10 * (1 - 0.75) = 2.5.
    EXPECT_NEAR(b.x, 2.5, 1e-9);
    EXPECT_TRUE(tw->is_valid());
    tree.step(0.5);
    EXPECT_DOUBLE_EQ(b.x, 0.0);
    EXPECT_FALSE(tw->is_valid());
}

TEST(Tween, EasingCurvesHitTheirEndpointsAndKnownMidpoints) {
    struct Case {
        Trans trans;
        Ease ease;
        // Sampled at a quarter because the curves differ there; at the middle every InOut curve
        // gives the same 0.5.
        double at_quarter;
    };
    // Back's ease-in is c3*t^3 - c1*t^2. With c3 = c1 + 1 it reaches exactly 1 at t = 1, and at
    // 0.25 it gives about 0.0422 - 0.1063 = -0.0641.
    const double c1 = 1.70158, c3 = c1 + 1;
    std::vector<Case> cases = {
        {Trans::Linear, Ease::In, 0.25},
        {Trans::Sine, Ease::In, 1 - std::cos(0.25 * M_PI / 2)},
        {Trans::Sine, Ease::Out, std::sin(0.25 * M_PI / 2)},
        {Trans::Quad, Ease::In, 0.0625},
        {Trans::Quad, Ease::Out, 1 - 0.75 * 0.75},
        {Trans::Quad, Ease::InOut, 2 * 0.0625},
        {Trans::Cubic, Ease::In, 0.015625},
        {Trans::Quint, Ease::Out, 1 - std::pow(0.75, 5)},
        {Trans::Expo, Ease::In, std::pow(2.0, 10 * 0.25 - 10)},
        {Trans::Back, Ease::In, c3 * 0.015625 - c1 * 0.0625},  // dips below zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "trans " << int(c.trans) << " ease " << int(c.ease));
        // The ends are compared exactly, so that a finished tween lands on its target. Expo's bare
        // power 2^(10t - 10) would give about 0.001 at 0, not 0.
        EXPECT_EQ(ease_value(c.trans, c.ease, 0.0), 0.0);
        EXPECT_EQ(ease_value(c.trans, c.ease, 1.0), 1.0);
        EXPECT_NEAR(ease_value(c.trans, c.ease, 0.25), c.at_quarter, 1e-12);
        EXPECT_NEAR(ease_value(c.trans, Ease::InOut, 0.5), 0.5, 1e-12);
    }
    EXPECT_LT(ease_value(Trans::Back, Ease::In, 0.25), 0.0);
}

TEST(Tween, NewTweenStartsFromTheCurrentValueWhenItStarts) {
    SceneTree tree;
    Box b;
    auto first = Tween::create(tree);
    first->tween_property<double>(b.set(), b.get(), 10.0, 1.0);
    tree.step(0.5);
    ASSERT_DOUBLE_EQ(b.x, 5.0);
    // Without the kill the first tween would go on writing b.x during the steps below.
    first->kill();
    auto second = Tween::create(tree);
    second->tween_interval(0.5);
    // Read when it starts (after the interval), not when it was made.
    second->tween_property<double>(b.set(), b.get(), 0.0, 1.0);
    // Changed after the tween was made: halfway from 8 to 0 is the 4 expected below, while a start
    // value of 5 read at creation would give 2.5.
    b.x = 8.0;
    tree.step(0.5);
    tree.step(0.5);
    EXPECT_DOUBLE_EQ(b.x, 4.0);
    // from() and relative targets.
    auto third = Tween::create(tree);
    third->tween_property<double>(b.set(), b.get(), 3.0, 1.0).from(1.0);
    third->tween_property<double>(b.set(), b.get(), 10.0, 1.0).as_relative();
    tree.step(1.0);
    // The second tween was only halfway and also writes b.x in this step; 3.0 shows that the later
    // tween's write comes last.
    EXPECT_DOUBLE_EQ(b.x, 3.0);
    tree.step(1.0);
    // The relative step adds its 10 to the 3 where the step before it ended.
    EXPECT_DOUBLE_EQ(b.x, 13.0);
}

TEST(Tween, ParallelDelaysCallbacksMethodsAndSpeedScale) {
    SceneTree tree;
    Box a, b;
    std::vector<std::string> log;
    std::vector<float> seen;
    auto tw = Tween::create(tree);
    tw->set_parallel();
    tw->tween_property<double>(a.set(), a.get(), 1.0, 1.0);
    tw->tween_property<double>(b.set(), b.get(), 1.0, 1.0).set_delay(0.5);
    tw->tween_callback([&] { log.push_back("at 0.25"); }).set_delay(0.25);
    // Starts a new step although parallel mode is still on, so the method waits for all three
    // entries above.
    tw->chain();
    tw->tween_method<float>([&](float v) { seen.push_back(v); }, 0.f, 2.f, 1.0);
    // Back to one after another; otherwise the "end" callback would run beside the method instead
    // of after it.
    tw->set_parallel(false);
    tw->tween_callback([&] { log.push_back("end"); });
    tw->set_speed_scale(2.0);  // everything runs twice as fast

    // At double speed this is 0.25 of tween time, exactly when the delayed callback is due.
    tree.step(0.125);
    EXPECT_DOUBLE_EQ(a.x, 0.25);
    EXPECT_DOUBLE_EQ(b.x, 0.0);
    EXPECT_EQ(log, std::vector<std::string>{"at 0.25"});
    tree.step(0.375);  // tween time 1.0: the parallel step is done
    EXPECT_DOUBLE_EQ(a.x, 1.0);
    EXPECT_DOUBLE_EQ(b.x, 0.5);
    tree.step(0.25);  // it must wait for the delayed one
    EXPECT_DOUBLE_EQ(b.x, 1.0);
    // Tween time 2.0: the method started at 1.5, when the delayed property ended, and is halfway
    // from 0 to 2.
    tree.step(0.25);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    tree.step(0.25);
    EXPECT_FLOAT_EQ(seen.back(), 2.0f);
    EXPECT_EQ(log.back(), "end");
}

// A callback due at the very end of its step fires, whatever rounding the frames'
// times carry: the check wheel's settling call waited for ever when the step's end
// came a hair early (a tree far into its run, frames of 1/60 s).
TEST(Tween, ACallbackAtTheEndOfItsStepFiresWhateverTheFramesRounding) {
    for (int start = 0; start < 3000; start += 7) {
        SceneTree tree;
        // Mixing two frame lengths gives each start count its own tree time, with its own
        // accumulated rounding.
        for (int i = 0; i < start; ++i) tree.step(i % 3 ? 1.0 / 60 : 0.1);
        bool fired = false, done = false;
        auto tw = Tween::create(tree);
        tw->set_parallel(true);
        tw->tween_method<double>([](double) {}, 0.0, 1.0, 2.0);
        // The delay outlasts the 2 s method, so this callback alone decides when the step ends:
        // after 138 frames of 1/60 s.
        tw->tween_callback([&] { fired = true; }).set_delay(2.3);
        tw->finished.connect([&] { done = true; });
        // The bound of 200 frames, about 3.3 s, turns a tween that never finishes into a failed
        // check instead of an endless loop.
        for (int i = 0; i < 200 && !done; ++i) tree.step(1.0 / 60);
        ASSERT_TRUE(done) << start;
        EXPECT_TRUE(fired) << "started after " << start << " frames, at " << tree.time();
    }
}

TEST(Tween, FinishedIsAwaitedByATaskAndTreeTimeScaleApplies) {
    SceneTree tree;
    tree.time_scale = 0.5;
    Box b;
    bool resumed = false;
    double seen_at_end = -1;
    // A coroutine lambda reaches its captures through the lambda object, so script must outlive
    // the task; calling a temporary here would leave them dangling.
    auto script = [&]() -> Task<> {
        auto tw = Tween::create(tree);
        tw->tween_property<double>(b.set(), b.get(), 4.0, 1.0).set_trans(Trans::Quad).set_ease(Ease::Out);
        co_await tw->finished;
        seen_at_end = b.x;
        resumed = true;
    };
    auto t = script();
    tree.step(1.0);  // half a second of tree time
    // Quad ease-out at half time gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_DOUBLE_EQ(b.x, 4.0 * 0.75);
    EXPECT_FALSE(resumed);
    tree.step(1.0);
    EXPECT_TRUE(resumed);
    EXPECT_DOUBLE_EQ(seen_at_end, 4.0);
    EXPECT_TRUE(t.done());
}

TEST(Tween, BoundTweenDiesWithItsNodeAndKillFromACallbackStopsAtOnce) {
    SceneTree tree;
    auto* n = tree.root()->add<Node>("n");
    Box b;
    bool finished = false;
    auto tw = Tween::create(n);
    ASSERT_TRUE(tw);
    tw->tween_property<double>(b.set(), b.get(), 1.0, 1.0);
    tw->finished.connect([&] { finished = true; });
    tree.step(0.5);
    // Freeing the node halfway leaves the value at 0.5 and ends the tween without emitting
    // finished, so whoever waits for that signal is not told.
    n->free();
    tree.step(1.0);
    EXPECT_DOUBLE_EQ(b.x, 0.5);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(tw->is_valid());
    EXPECT_EQ(Tween::create(static_cast<Node*>(nullptr)), nullptr);

    int after = 0;
    auto k = Tween::create(tree);
    // Both callbacks take no time and would run in the same step, so the kill must take effect
    // before the next entry is reached.
    k->tween_callback([&] { k->kill(); });
    k->tween_callback([&] { ++after; });
    tree.step(0.1);
    EXPECT_EQ(after, 0);
}

TEST(Tween, TweensOfADeadTreeNeverRunInANewTree) {
    int calls = 0;
    {
        auto tree = std::make_unique<SceneTree>();
        auto tw = Tween::create(*tree);
        tw->tween_interval(1.0);
        tw->tween_callback([&] { ++calls; });
    }
    SceneTree fresh;  // may reuse the address
    // Two seconds is well past the old tween's interval, so a leftover one would reach its
    // callback here.
    fresh.step(2.0);
    EXPECT_EQ(calls, 0);
}
