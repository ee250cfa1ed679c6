#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include <spdlog/spdlog.h>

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
