#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <unistd.h>

#include <spdlog/spdlog.h>

#include "BuildPaths.h"
#include "engine/Files.h"
#include "engine/Log.h"

using namespace eng;
namespace fs = std::filesystem;

TEST(Log, LinesGoToTheFileInThePerUserFolder) {
    std::string old_user = Files::user_dir();
    auto old = spdlog::default_logger();
    fs::path dir = fs::path(GAME_BUILD_DIR) / "test_log";
    fs::remove_all(dir);
    Files::set_user_dir(dir.string());
    init_logging({.to_stderr = false, .to_file = true, .crash_handlers = false});
    EXPECT_EQ(log_file_path(), (dir / "logs/game.log").string());
    spdlog::info("营地 saved");
    spdlog::default_logger()->flush();
    auto text = Files::read_text(log_file_path());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("[info] 营地 saved"), std::string::npos);
    spdlog::set_default_logger(old);
    Files::set_user_dir(old_user);
}

// The crash handlers run in a child process, which must die saying why.
TEST(LogDeathTest, UncaughtExceptionAndFatalSignalAreReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto crash_by_exception = [] {
        init_logging({.to_stderr = true, .to_file = false, .crash_handlers = true});
        std::thread([] { throw std::runtime_error("存档损坏"); }).join();
    };
    EXPECT_DEATH(crash_by_exception(), "uncaught exception: 存档损坏");
    auto crash_by_signal = [] {
        install_crash_handlers();
        std::raise(SIGSEGV);
    };
    EXPECT_DEATH(crash_by_signal(), "fatal signal SIGSEGV");
}

// A crash inside free() with the allocator's lock held: a handler that allocated,
// logged through the library or opened a window would wait on that lock for ever.
// The child must end by the signal on its own (the alarm only turns a hang into a
// failure), and the next start gets the reason once.
TEST(LogDeathTest, CrashInsideTheAllocatorEndsByItselfAndIsShownAtTheNextStart) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator reports the double free itself";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string old_user = Files::user_dir();
    auto old = spdlog::default_logger();
    fs::path dir = fs::path(GAME_BUILD_DIR) / "test_crash";
    fs::remove_all(dir);
    Files::set_user_dir(dir.string());
    auto crash_in_free = [] {
        init_logging({.to_stderr = true, .to_file = true, .crash_handlers = true});
        alarm(120);
        std::thread([] {}).join();  // from now on free() takes the arena's lock
        void* volatile a = std::malloc(2000);  // too big for the thread caches
        void* volatile b = std::malloc(2000);  // keeps `a` from merging into the top
        std::free(a);
        std::free(a);  // glibc finds the double free and aborts, lock held
        std::free(b);
    };
    EXPECT_EXIT(crash_in_free(), testing::KilledBySignal(SIGABRT), "fatal signal SIGABRT");

    init_logging({.to_stderr = false, .to_file = true, .crash_handlers = false});
    EXPECT_EQ(take_crash_report(), "fatal signal SIGABRT, the game must close");
    EXPECT_EQ(take_crash_report(), "");
    auto crashed_log = Files::read_text((dir / "logs/game.1.log").string());
    ASSERT_TRUE(crashed_log);
    EXPECT_NE(crashed_log->find("fatal signal SIGABRT"), std::string::npos);
    spdlog::set_default_logger(old);
    Files::set_user_dir(old_user);
#endif
}
