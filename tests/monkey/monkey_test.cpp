// The monkey over the whole game from the title, headless: a new run with its own
// user folder (exports and imports go there too), seeded draws and a clock that
// follows the stepped time, then the seeded stream of events. MONKEY_EVENTS sets the
// length of all streams together (the ordinary suite plays a short run, `./test asan`
// a million events); a failure prints the seed and the event count for its replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "GameSetup.h"
#include "Monkey.h"
#include "engine/FilePicker.h"
#include "engine/Files.h"
#include "engine/Gui.h"
#include "engine/Os.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/StoreSdk.h"
#include "fixtures/GameWorld.h"
#include "frontend/Frontend.h"
#include "frontend/StoreBridge.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

int64_t 环境数(const char* name, int64_t def) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoll(v, nullptr, 10) : def;
}

// The running monkey, for a report when the process dies under it.
const 猴子::猴子* g_running = nullptr;
uint64_t g_seed = 0;

void 临终报告() {
    if (!g_running) return;
    std::fprintf(stderr, "\nmonkey died: seed %llu (replay with MONKEY_SEED=%llu, MONKEY_EVENTS one past the last "
                         "event below and --gtest_filter=猴子.重放)\nlast events:\n%s",
                 static_cast<unsigned long long>(g_seed), static_cast<unsigned long long>(g_seed),
                 g_running->最近事件().c_str());
}

void 信号报告(int sig) {
    临终报告();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Plays one seeded stream of 事件数 events from the title in a fresh world; the digest
// of its events.
uint64_t 跑一条(uint64_t seed, int64_t events) {

    测试::开始游戏世界();
    eng::SceneTree tree;
    const std::string user = 测试::临时目录("monkey", std::to_string(seed));
    eng::Files::set_user_dir(user);
    eng::Files::set_downloads_dir(user + "/Download");
    std::filesystem::create_directories(user + "/Download");
    // The import picker walks only the run's own folder: above it lies the machine's,
    // which would make a replay depend on where it runs.
    eng::FilePicker::confine_to(user);
    eng::StoreSdk::get().reset();
    eng::Os::reset();
    eng::Os::set_clock([&tree] { return int64_t{1700000000} + static_cast<int64_t>(tree.time()); });
    eng::Random::set_entropy_source([n = seed]() mutable { return n = n * 6364136223846793005ULL + 1442695040888963407ULL; });
    eng::Random::game().seed_with(seed);
    int quits = 0;
    eng::ScopedConnection quit = eng::Os::quit_requested().connect([&] { ++quits; });
    app::绑定按键(tree.input_map());
    TapTapBridge->启动(tree);
    eng::Gui::of(&tree)->set_viewport_size({360, 640});
    前端::回到标题(tree);
    tree.step(0.01);

    猴子::猴子 monkey(tree, seed);
    g_running = &monkey;
    g_seed = seed;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(临终报告);
#endif
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) std::signal(sig, 信号报告);

    const auto start = std::chrono::steady_clock::now();
    const 猴子::结果 r = monkey.跑(events);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_running = nullptr;

    std::string reached;
    for (const auto& [name, n] : r.到过) reached += "  " + name + " (" + std::to_string(n) + ")\n";
    std::printf("monkey: seed %llu, %lld events in %.1f s (%.0f a second), %d checks waited\nreached:\n%s",
                static_cast<unsigned long long>(seed), static_cast<long long>(r.事件数), secs,
                static_cast<double>(r.事件数) / std::max(secs, 1e-9), r.等待次数, reached.c_str());
    if (!r.问题.empty()) ADD_FAILURE() << r.问题;
    EXPECT_EQ(quits, 0) << "the monkey pressed a control that quits the program";

    tree.change_scene(std::make_unique<eng::Node>());
    tree.step(0.01);
    eng::StoreSdk::get().reset();
    eng::Os::reset();
    eng::FilePicker::confine_to("");
    std::filesystem::remove_all(user);
    return r.摘要;
}


// The streams: MONKEY_EVENTS in all (the ordinary suite a short run, `./test asan` the
// long one), shared by ten streams of seeds 1 to 10, each its own test so they run side
// by side.
constexpr int kStreams = 10;

class 猴子流 : public ::testing::TestWithParam<int> {};

TEST_P(猴子流, 从标题起的种子事件流不卡住也不崩溃) {
    if (std::getenv("MONKEY_SEED")) GTEST_SKIP() << "MONKEY_SEED replays one stream in 猴子.重放";
    const int64_t total = 环境数("MONKEY_EVENTS", 8000);
    跑一条(static_cast<uint64_t>(GetParam() + 1), (total + kStreams - 1) / kStreams);
}

INSTANTIATE_TEST_SUITE_P(十条, 猴子流, ::testing::Range(0, kStreams));

// A stream replays the same wherever it runs: its folder lies under the temporary
// folder, whose path the import picker shows, and a longer one moves nothing the monkey
// meets. Seed 27 opens the picker within a dozen events and drags over its list.
TEST(猴子, 临时文件夹的路径不改变事件流) {
    namespace fs = std::filesystem;
    const char* was = std::getenv("TMPDIR");
    const std::string kept = was ? was : "";
    const fs::path base = fs::temp_directory_path() / ("monkey_tmpdir_" + std::to_string(::getpid()));
    std::vector<uint64_t> digests;
    for (const fs::path& tmp : {base / "t", base / std::string(150, 't')}) {
        fs::create_directories(tmp);
        ::setenv("TMPDIR", tmp.c_str(), 1);
        digests.push_back(跑一条(27, 300));
    }
    if (was) ::setenv("TMPDIR", kept.c_str(), 1);
    else ::unsetenv("TMPDIR");
    fs::remove_all(base);
    EXPECT_EQ(digests[0], digests[1]) << "seed 27 played another stream under the longer temporary folder";
}

// One stream replayed: MONKEY_SEED and MONKEY_EVENTS as a failure prints them.
TEST(猴子, 重放) {
    if (!std::getenv("MONKEY_SEED")) GTEST_SKIP() << "set MONKEY_SEED and MONKEY_EVENTS to replay a stream";
    跑一条(static_cast<uint64_t>(环境数("MONKEY_SEED", 1)), 环境数("MONKEY_EVENTS", 1000));
}
}  // namespace
