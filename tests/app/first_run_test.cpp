// The built game on a first run where the machine lacks something: without a
// display it says so and exits non-zero instead of running unseen; without a
// sound device it starts silent with one log line, not the sound library's chatter.
// The developer start (--new-game) has the same console as the ordinary start.
// Each run has a generous time limit only so a hang fails instead of blocking.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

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
