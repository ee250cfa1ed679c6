// The built game on a first run where the machine lacks something: without a
// display it says so and exits non-zero instead of running unseen; without a
// sound device it starts silent with one log line, not the sound library's chatter.
// The developer start (--new-game) has the same console as the ordinary start.
// The notice of an earlier crash never holds the game: SIGTERM ends it cleanly.
// A save cut off between its list entry and its rename is put in place at start.
// Each run has a generous time limit only so a hang fails instead of blocking.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int exit_code = -1;  // 124: the time limit struck
    std::string output;
};

// Each run has a per-user folder of its own (CTest runs the tests side by side).
GameRun run_game(const std::string& tag, const std::string& env, const std::string& args) {
    fs::path user = fs::path(GAME_BUILD_DIR) / "test-user" / ("first-run-" + tag);
    fs::remove_all(user);
    std::string cmd = "cd '" + std::string(GAME_BUILD_DIR) + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                      "XDG_DATA_HOME='" + user.string() + "' " + env + " timeout 120 ./app/game " + args + " 2>&1";
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int status = pclose(p);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Runs the game with a per-user folder prepared by `prepare` (the game's own folder
// inside it is passed), reads its output until `marker`, then sends it SIGTERM.
GameRun run_then_terminate(const std::string& tag, const std::function<void(const fs::path&)>& prepare,
                           const std::string& marker) {
    fs::path user = fs::path(GAME_BUILD_DIR) / "test-user" / ("first-run-" + tag);
    fs::remove_all(user);
    prepare(user / "WastelandStudio" / "WastelandWest");
    int out[2];
    GameRun r;
    if (::pipe(out) != 0) return r;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        if (::chdir(GAME_BUILD_DIR) != 0) ::_exit(127);
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY"}) ::unsetenv(v);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("XDG_DATA_HOME", user.c_str(), 1);
        ::execl("./app/game", "./app/game", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    // A hang fails instead of blocking: after two minutes the game is killed.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    bool asked = false;
    std::array<char, 4096> buf;
    while (true) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 1000) > 0) {
            const ssize_t n = ::read(out[0], buf.data(), buf.size());
            if (n <= 0) break;
            r.output.append(buf.data(), static_cast<size_t>(n));
        }
        if (!asked && r.output.find(marker) != std::string::npos) {
            ::kill(pid, SIGTERM);
            asked = true;
        }
        if (std::chrono::steady_clock::now() > limit) {
            ::kill(pid, SIGKILL);
            break;
        }
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

void write_file(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(FirstRun, WithoutADisplayTheGameSaysSoAndExits) {
    ASSERT_TRUE(fs::exists(fs::path(GAME_BUILD_DIR) / "app/game")) << "build the game first";
    GameRun r = run_game("no-display", "", "");
    EXPECT_EQ(r.exit_code, 1) << r.output;
    EXPECT_EQ(count(r.output, "no display found (未找到显示器)"), 1u) << r.output;
}

TEST(FirstRun, WithoutSoundTheGameStartsSilentWithOneLine) {
    ASSERT_TRUE(fs::exists(fs::path(GAME_BUILD_DIR) / "app/game")) << "build the game first";
    // A card number no machine has, through the sound library that prints its failures.
    GameRun r = run_game("no-sound", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa AUDIODEV=hw:97", "--frames 3");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(count(r.output, "no sound device, the game runs silent"), 1u) << r.output;
    EXPECT_EQ(count(r.output, "ALSA lib"), 0u) << r.output;
    EXPECT_EQ(count(r.output, "start-up: audio"), 0u) << r.output;
}

// The developer start skips the loading screen, which is where the console is put
// on the main screen; without it the backquote opened a bare line that ran nothing.
TEST(FirstRun, TheDeveloperStartHasTheConsole) {
    ASSERT_TRUE(fs::exists(fs::path(GAME_BUILD_DIR) / "app/game")) << "build the game first";
    GameRun r = run_game("new-game-console", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                         "--new-game --tap 提示节点/控制台/KZT/测试面板 --frames 40");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(count(r.output, "--tap: no control"), 0u) << r.output;
}

// The notice of an earlier crash is shown in the game's own alert layer, never in a
// desktop message box that would stop the frames until closed: the game draws on
// and a SIGTERM while the notice is up ends it as any quit does.
TEST(FirstRun, TheNoticeOfALastCrashLetsTheGameRunAndQuit) {
    ASSERT_TRUE(fs::exists(fs::path(GAME_BUILD_DIR) / "app/game")) << "build the game first";
    GameRun r = run_then_terminate(
        "last-crash", [](const fs::path& game) { write_file(game / "logs/crash.txt", "fatal signal SIGSEGV\n"); },
        "first frame presented");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(count(r.output, "shown in the game: 上次运行时游戏出错退出了（fatal signal SIGSEGV）"), 1u) << r.output;
    EXPECT_EQ(count(r.output, "main loop ended"), 1u) << r.output;
}

// A save whose list entry was written when the game ended, before the save was put
// in place: the next start puts it in place, so the list and the save agree, and
// takes away what other writes left half done.
TEST(FirstRun, ASaveCutOffAfterItsEntryIsPutInPlace) {
    ASSERT_TRUE(fs::exists(fs::path(GAME_BUILD_DIR) / "app/game")) << "build the game first";
    fs::path folder;
    // The entry names the staged text "new save": 8 bytes, FNV-1a 64 df089dcc0b1138fe.
    GameRun r = run_then_terminate(
        "cut-off-save",
        [&folder](const fs::path& game) {
            folder = game / "GameSave";
            write_file(folder / "K.json", "old");
            write_file(folder / "K.json.new.tmp", "new save");
            write_file(folder / "Data/K.json",
                       "{\"时间\": [2026, 1, 2, 3, 4, 5], \"存档名称\": \"新\", "
                       "\"存档校验\": {\"大小\": 8, \"摘要\": \"df089dcc0b1138fe\"}}");
            write_file(folder / "L.json.new.tmp", "a save its entry does not name");
            write_file(folder / "Data/L.json.tmp", "half an entry");
        },
        "first frame presented");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    std::ifstream in(folder / "K.json");
    std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(now, "new save");
    for (const auto& e : fs::recursive_directory_iterator(folder))
        EXPECT_NE(e.path().extension(), ".tmp") << "left behind: " << e.path();
}
