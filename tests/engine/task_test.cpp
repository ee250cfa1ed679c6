#include <gtest/gtest.h>

#include "engine/SceneTree.h"
#include "engine/Timer.h"

using namespace eng;

namespace {

Task<int> add_later(SceneTree& tree, int a, int b) {
    co_await tree.wait(0.5);
    co_return a + b;
}

Task<> record(SceneTree& tree, std::vector<std::string>& log) {
    log.push_back("start");
    int v = co_await add_later(tree, 2, 3);
    log.push_back("got " + std::to_string(v));
}

struct Window : Node {
    std::vector<std::string>* log;
    explicit Window(std::vector<std::string>* l) : Node("Window"), log(l) {}
    Task<> script(SceneTree& tree) {
        log->push_back("waiting");
        co_await tree.wait(1.0);
        log->push_back("touched " + name());  // would be a use-after-free
    }
};

}  // namespace

TEST(Task, StartsAtOnceAndResumesOnTime) {
    SceneTree tree;
    std::vector<std::string> log;
    auto t = record(tree, log);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    tree.step(0.25);
    EXPECT_FALSE(t.done());
    tree.step(0.25);
    EXPECT_TRUE(t.done());
    EXPECT_EQ(log.back(), "got 5");
}

TEST(Task, DroppedTaskRunsOn) {
    SceneTree tree;
    std::vector<std::string> log;
    record(tree, log).detach();
    { auto t = record(tree, log); }  // dropped: still runs
    tree.step(1.0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "got 5"), 2);
}

TEST(Task, ZeroWaitYieldsAFrame) {
    SceneTree tree;
    int n = 0;
    auto body = [&]() -> Task<> {
        co_await tree.wait(0);
        ++n;
    };
    auto t = body();
    EXPECT_EQ(n, 0);
    tree.step(0.016);
    EXPECT_EQ(n, 1);
}

TEST(Task, TiedTaskIsNotResumedAfterItsNodeIsFreed) {
    for (bool at_once : {false, true}) {
        SCOPED_TRACE(at_once);
        SceneTree tree;
        std::vector<std::string> log;
        auto* w = tree.root()->add<Window>(&log);
        // A caller awaiting the tied script must not run on either.
        auto outer = [&](Window* win) -> Task<> {
            co_await win->tie(win->script(tree));
            log.push_back("outer resumed");
        };
        auto t = outer(w);
        EXPECT_EQ(log, std::vector<std::string>{"waiting"});
        if (at_once) w->free();
        else w->queue_free();
        tree.step(0.1);
        tree.step(2.0);
        EXPECT_EQ(log, std::vector<std::string>{"waiting"});
    }
}

// What a node's freeing wakes runs nothing tied to it: a child leaving with it (a
// window under a screen that goes), or a timer that falls due between the queue_free
// and the frees of the frame. A child leaving by itself still wakes its waiter.
TEST(Task, TiedTaskIsNotResumedByWhatItsNodesFreeingWakes) {
    struct Case {
        const char* name;
        bool child_leaves_alone;
        bool by_timer;
        bool resumed;
    };
    for (const Case& c : {Case{"a child leaving with it", false, false, false},
                          Case{"a timer due before the frees", false, true, false},
                          Case{"the child leaving alone", true, false, true}}) {
        SCOPED_TRACE(c.name);
        SceneTree tree;
        auto* screen = tree.root()->add<Node>("Screen");
        auto* layer = screen->add<Node>("Layer");
        auto* window = layer->add<Node>("Window");
        bool resumed = false;
        auto body = [](SceneTree& t, Node* w, bool timer, bool* out) -> Task<> {
            if (timer) co_await t.wait(0.5);
            else co_await w->tree_exiting;
            *out = true;
        };
        auto task = screen->tie(body(tree, window, c.by_timer, &resumed));
        tree.step(0.4);
        if (c.child_leaves_alone) window->queue_free();
        else screen->queue_free();
        tree.step(0.2);
        EXPECT_EQ(resumed, c.resumed);
        EXPECT_EQ(task.valid(), c.resumed) << "a dropped task's frame is freed, not left waiting";
    }
}

// The tie is on the caller only: the node's own step it awaits (untied, as a method's
// inner call is) must not run on once the node is freed either.
TEST(Task, StepAwaitedByATiedTaskIsNotResumedAfterItsNodeIsFreed) {
    SceneTree tree;
    std::vector<std::string> log;
    auto* w = tree.root()->add<Window>(&log);
    auto outer = [&](Window* win) -> Task<> {
        co_await win->script(tree);
        log.push_back("outer resumed");
    };
    auto t = w->tie(outer(w));
    w->queue_free();
    tree.step(0.1);
    tree.step(2.0);
    EXPECT_EQ(log, std::vector<std::string>{"waiting"});
}

TEST(Task, OwnedTaskIsDestroyedWithItsNode) {
    SceneTree tree;
    std::vector<std::string> log;
    auto* w = tree.root()->add<Window>(&log);
    w->start(w->script(tree));
    w->free();
    tree.step(2.0);
    EXPECT_EQ(log, std::vector<std::string>{"waiting"});
}

TEST(Task, AwaitsSignalsWithArguments) {
    SceneTree tree;
    Signal<int, std::string> picked;
    std::string got;
    auto body = [&]() -> Task<> {
        auto [n, s] = co_await picked;
        got = s + std::to_string(n);
    };
    auto t = body();
    picked.emit(3, "x");
    EXPECT_EQ(got, "x3");
    picked.emit(4, "y");  // one-shot
    EXPECT_EQ(got, "x3");
    EXPECT_EQ(picked.connection_count(), 0u);
}

TEST(Task, AwaitsNodeLeavingTheTree) {
    SceneTree tree;
    auto* w = tree.root()->add<Node>("Popup");
    w->bind_method("结果", [](const Array&) { return Var(42); });
    int result = 0;
    auto body = [&]() -> Task<> {
        co_await w->tree_exiting;
        result = static_cast<int>(w->call("结果").i());  // still readable while exiting
    };
    auto t = body();
    w->queue_free();
    tree.step(0.016);
    EXPECT_EQ(result, 42);
}

// A task left waiting on a signal that goes away is freed, not left suspended for ever:
// the window's own script (tied to it) and a task of someone else's alike.
TEST(Task, WaitOnASignalThatGoesAwayFreesTheTask) {
    struct Door : Node {
        Signal<> knocked;
        Door() : Node("Door") {}
    };
    struct Flag {
        bool* freed;
        ~Flag() { *freed = true; }
    };
    for (bool tied : {true, false}) {
        SCOPED_TRACE(tied);
        SceneTree tree;
        auto* door = tree.root()->add<Door>();
        bool freed = false, woke = false;
        auto wait = [&](Door* d) -> Task<> {
            Flag f{&freed};
            co_await d->knocked;
            woke = true;
        };
        Task<> t = wait(door);
        if (tied) (void)door->tie(std::move(t));
        spawn(std::move(t));
        door->queue_free();
        tree.step(0.1);
        EXPECT_TRUE(freed);
        EXPECT_FALSE(woke);
    }
}
