// The game as the player starts it: the real binary, from process start to the
// first frame it presents, and its peak resident memory after a minute at the
// top speed. Each run gets a fresh user folder, so no earlier run's settings or
// saves help it. Under Xvfb set DISPLAY; without one the game uses SDL's dummy
// video driver. The audio driver is left to the game, as on a player's machine; a
// machine with no sound device gets SDL's dummy driver, so the music plays all the same.
// The minute is run twice: with SDL's dummy video driver, the game's own memory
// (its goal is 60 MB at most), and on the display, where these machines' software
// GL stack adds its own (skipped without DISPLAY).
//   xvfb-run -a build/bench/bench_startup
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct 运行结果 {
    bool 启动 = false;
    int 退出码 = -1;
    double 首帧秒 = -1;   // from spawning to the "first frame presented" line
    long 峰值内存KB = 0;  // the child's peak resident set
    std::string 日志;
};

// A fresh per-user folder; with 待机时 0 the clock also runs while the party stands.
std::string 新用户目录(bool 时钟常走) {
    static int n = 0;
    fs::path dir = fs::temp_directory_path() / ("bench_startup_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    fs::remove_all(dir);
    fs::path game = dir / "WastelandStudio" / "WastelandWest" / "Other";
    fs::create_directories(game);
    if (时钟常走)
        std::ofstream(game / "Settings.json") << "{\n\n\"设置数据\":{\"待机时\": 0, \"自动保存\": 0}\n}";
    return dir.string();
}

// Whether this machine opens a sound device, as the game would.
bool 有声卡() {
    static const bool yes = [] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (dev) SDL_CloseAudioDevice(dev);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return dev != 0;
    }();
    return yes;
}

// 无显示: SDL's dummy video driver even where a display is set.
运行结果 运行游戏(const std::vector<std::string>& 参数, bool 时钟常走, bool 无显示 = false) {
    运行结果 r;
    const std::string home = 新用户目录(时钟常走);
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("XDG_DATA_HOME=", 0) != 0) env_text.emplace_back(*e);
    env_text.push_back("XDG_DATA_HOME=" + home);
    if (无显示 || !std::getenv("DISPLAY")) env_text.push_back("SDL_VIDEODRIVER=dummy");
    if (!std::getenv("SDL_AUDIODRIVER") && !有声卡()) env_text.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> envp;
    for (auto& s : env_text) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argv_text{GAME_BINARY};
    argv_text.insert(argv_text.end(), 参数.begin(), 参数.end());
    std::vector<char*> argv;
    for (auto& s : argv_text) argv.push_back(s.data());
    argv.push_back(nullptr);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return r;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
    pid_t pid = 0;
    const auto t0 = Clock::now();
    int rc = posix_spawn(&pid, GAME_BINARY, &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        return r;
    }
    r.启动 = true;
    const std::string marker = "first frame presented";
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        r.日志.append(buf, static_cast<size_t>(n));
        if (r.首帧秒 < 0 && r.日志.find(marker) != std::string::npos)
            r.首帧秒 = std::chrono::duration<double>(Clock::now() - t0).count();
    }
    ::close(fds[0]);
    int status = 0;
    rusage ru{};
    ::wait4(pid, &status, 0, &ru);
    r.退出码 = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.峰值内存KB = ru.ru_maxrss;
    fs::remove_all(home);
    return r;
}

const char* 显示方式() { return std::getenv("DISPLAY") ? "x11" : "dummy video"; }

void BM_启动到首帧(benchmark::State& state) {
    for (auto _ : state) {
        运行结果 r = 运行游戏({"--frames", "1"}, false);
        if (!r.启动 || r.退出码 != 0 || r.首帧秒 < 0) {
            state.SkipWithError(("the game did not present a frame:\n" + r.日志).c_str());
            return;
        }
        state.SetIterationTime(r.首帧秒);
        state.counters["peak_MB"] = static_cast<double>(r.峰值内存KB) / 1024.0;
    }
    state.SetLabel(显示方式());
}
BENCHMARK(BM_启动到首帧)->UseManualTime()->Iterations(1)->Repetitions(11)->Unit(benchmark::kMillisecond);

// Game minutes from the new game's 4-8 09:00 to the clock line the game logs at its end.
long 走过的分钟(const std::string& 日志) {
    std::smatch m;
    static const std::regex line(R"(clock at year (\d+) month (\d+) day (\d+) (\d+):(\d+))");
    if (!std::regex_search(日志, m, line)) return -1;
    auto n = [&](int i) { return std::stol(m[i].str()); };
    long at = ((((n(1) - 1) * 12 + n(2) - 1) * 30 + n(3)) * 24 + n(4)) * 60 + n(5);
    long start = ((3 * 30 + 8) * 24 + 9) * 60;
    return at - start;
}

void BM_极速一分钟后的峰值内存(benchmark::State& state, bool 在显示上) {
    if (在显示上 && !std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run for the figure on the display");
        return;
    }
    for (auto _ : state) {
        // A fixed seed: on the machine's entropy a roaming band now and then met the idle
        // party, and the battle's window stopped the clock. The road of this seed stays quiet.
        运行结果 r = 运行游戏({"--new-game", "--speed", "4", "--seconds", "60", "--hold", "EVENT_AN", "--seed", "2"},
                              true, !在显示上);
        long minutes = 走过的分钟(r.日志);
        // Speed 4 is 100 game minutes a second; a loaded machine may drop some frames.
        if (!r.启动 || r.退出码 != 0 || minutes < 3000) {
            state.SkipWithError(("the clock did not run at top speed for a minute (" + std::to_string(minutes) +
                                 " game minutes):\n" + r.日志.substr(0, 4000))
                                    .c_str());
            return;
        }
        state.SetIterationTime(60);
        state.counters["peak_MB"] = static_cast<double>(r.峰值内存KB) / 1024.0;
        state.counters["game_minutes"] = static_cast<double>(minutes);
    }
    state.SetLabel(在显示上 ? "x11" : "dummy video");
}
BENCHMARK_CAPTURE(BM_极速一分钟后的峰值内存, dummy, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_极速一分钟后的峰值内存, x11, true)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
