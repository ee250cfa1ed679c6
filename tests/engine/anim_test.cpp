/*
 * Drives a one-second "fade" animation through a scene tree's step calls and checks what its
 * tracks write into a plain struct. The keys' callbacks hold a reference to that struct, so each
 * test declares it before building the player. Time moves just through tree.step, which makes the
 * expected values exact at chosen positions. The tests cover playing forwards, backwards and
 * looped, seeking, pausing, awaiting the finished signal and freeing the player in mid-step.
 */
#include <gtest/gtest.h>

#include "engine/AnimationPlayer.h"
#include "engine/SceneTree.h"

using namespace eng;

namespace {
struct Target {
    float alpha = 1;
    Color tint;
    bool visible = true;
    std::vector<std::string> calls;
};

AnimationPlayer* make_player(SceneTree& tree, Target& t) {
    auto* p = tree.root()->add<AnimationPlayer>();
    auto& fade = p->add_animation("fade", 1.0);
    // Alpha peaks halfway and then falls, so a value tells which segment is in use: 0.25 gives
    // 0.5, 0.75 gives 1 - 0.5 x 0.5 = 0.75.
    fade.value_track<float>([&t](float v) { t.alpha = v; }).key(0, 0.f).key(0.5, 1.f).key(1.0, 0.5f);
    fade.color_track([&t](Color c) { t.tint = c; }).key(0, Color(1, 0, 0)).key(1.0, Color(0, 0, 1));
    fade.visibility_track([&t](bool v) { t.visible = v; }).key(0, false).key(0.3, true);
    fade.call_track().key(0, [&t] { t.calls.push_back("start"); }).key(0.6, [&t] { t.calls.push_back("hit"); });
    return p;
}
}  // namespace

TEST(AnimationPlayer, TracksAtExactTimesAndFinishedCarriesTheName) {
    SceneTree tree;
    Target t;
    auto* p = make_player(tree, t);
    std::vector<std::string> finished;
    p->animation_finished.connect([&](const std::string& n) { finished.push_back(n); });
    p->play("fade");
    // play applies the keys at position 0 at once, before any step; visible started as true.
    EXPECT_FALSE(t.visible);
    tree.step(0.25);
    EXPECT_FLOAT_EQ(t.alpha, 0.5f);
    EXPECT_FALSE(t.visible);  // held until its next key
    EXPECT_EQ(t.calls, std::vector<std::string>{"start"});
    tree.step(0.5);
    EXPECT_FLOAT_EQ(t.alpha, 0.75f);
    EXPECT_TRUE(t.visible);
    EXPECT_FLOAT_EQ(t.tint.r, 0.25f);
    EXPECT_EQ(t.calls, (std::vector<std::string>{"start", "hit"}));
    EXPECT_TRUE(finished.empty());
    // Goes from 0.75 past the end at 1.0: the last keys' values hold and the overshoot is dropped.
    tree.step(0.5);
    EXPECT_FLOAT_EQ(t.alpha, 0.5f);
    EXPECT_EQ(finished, std::vector<std::string>{"fade"});
    EXPECT_FALSE(p->is_playing());
    tree.step(0.5);
    EXPECT_EQ(finished.size(), 1u);
}

TEST(AnimationPlayer, SeekShowsTheStateWithoutFiringCallsAndPauseResumes) {
    SceneTree tree;
    Target t;
    auto* p = make_player(tree, t);
    p->play("fade");
    p->seek(0.75);
    EXPECT_FLOAT_EQ(t.alpha, 0.75f);
    EXPECT_TRUE(t.calls.empty());
    p->pause();
    tree.step(1.0);
    EXPECT_DOUBLE_EQ(p->position(), 0.75);
    p->play("fade");  // goes on from the paused position
    tree.step(0.125);
    EXPECT_DOUBLE_EQ(p->position(), 0.875);
    EXPECT_TRUE(t.calls.empty());  // the 0.6 call lies behind the seek
}

TEST(AnimationPlayer, LoopWrapsFiresEveryPassAndNeverFinishes) {
    SceneTree tree;
    Target t;
    auto* p = make_player(tree, t);
    p->animation("fade")->loop = true;
    int finished = 0;
    p->animation_finished.connect([&](const std::string&) { ++finished; });
    p->speed_scale = 2.0;
    p->play("fade");
    tree.step(1.25);  // 2.5 animation seconds: two full passes and a quarter
    EXPECT_NEAR(p->position(), 0.5, 1e-9);
    EXPECT_FLOAT_EQ(t.alpha, 1.0f);
    // The third pass stops at 0.5, short of the 0.6 key, so it adds "start" but no "hit".
    EXPECT_EQ(t.calls, (std::vector<std::string>{"start", "hit", "start", "hit", "start"}));
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(p->is_playing());
}

TEST(AnimationPlayer, BackwardsEndsAtZeroAndUnknownNamesDoNothing) {
    SceneTree tree;
    Target t;
    auto* p = make_player(tree, t);
    std::string done;
    p->animation_finished.connect([&](const std::string& n) { done = n; });
    p->play("nope");
    EXPECT_FALSE(p->is_playing());
    p->play_backwards("fade");
    // Backwards play starts from the end, where alpha is 0.5, not from 0.
    EXPECT_FLOAT_EQ(t.alpha, 0.5f);
    tree.step(0.5);
    EXPECT_FLOAT_EQ(t.alpha, 1.0f);
    tree.step(0.6);
    EXPECT_FLOAT_EQ(t.alpha, 0.0f);
    EXPECT_EQ(done, "fade");
}

TEST(AnimationPlayer, AwaitedByATaskAndFreedFromItsOwnCall) {
    SceneTree tree;
    Target t;
    auto* p = make_player(tree, t);
    std::string got;
    // The lambda needs a name: the coroutine reaches got and p through the closure, which must
    // outlive the wait.
    auto script = [&]() -> Task<> { got = co_await p->animation_finished; };
    auto task = script();
    p->play("fade");
    tree.step(2.0);
    EXPECT_EQ(got, "fade");
    // A call key that frees its own player must not touch it afterwards.
    auto* q = make_player(tree, t);
    q->animation("fade")->call_track().key(0.6, [q] { q->free(); });
    q->play("fade");
    // Passes the 0.6 key but not the end, so the player is freed in the middle of its own update.
    tree.step(0.7);
    SUCCEED();
}
