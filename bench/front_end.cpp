// The front end's two costs a player waits on: each stage of the loading screen
// (the fresh world, then the main screen's named stages, one a frame), and
// rebuilding the saves page's list over 100 saves. Each checks that what it timed
// worked: the stage ran and the loader went on; the list holds every save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "GameSetup.h"
#include "engine/Files.h"
#include "engine/SceneTree.h"
#include "engine/Service.h"
#include "frontend/LoadingScreen.h"
#include "frontend/SettingsPage.h"
#include "main/Main.h"
#include "state/NewGame.h"

namespace {

namespace fs = std::filesystem;

std::string 新目录(const char* tag) {
    fs::path dir = fs::temp_directory_path() / (std::string("bench_front_") + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

void 准备世界() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::Services::reset_all();
    app::安装游戏();
    eng::Files::set_user_dir(新目录("user"));
}

// The loading screen's reset before any stage: fresh Lord and Global, tasks, settings.
void BM_载入_新局准备(benchmark::State& state) {
    准备世界();
    for (auto _ : state) 新局准备();
}
BENCHMARK(BM_载入_新局准备)->Unit(benchmark::kMillisecond);

// One stage of the main screen's loader, the ones before it run untimed.
void BM_载入阶段(benchmark::State& state) {
    准备世界();
    新局准备();
    const int stage = static_cast<int>(state.range(0));
    std::string name;
    for (auto _ : state) {
        state.PauseTiming();
        auto loader = LDZZ::新载入器();
        for (int i = 0; i < stage; ++i) loader->推进();
        name = loader->阶段名称(stage);
        state.ResumeTiming();
        const bool ok = loader->推进();
        state.PauseTiming();
        if (!ok || loader->当前阶段() != stage + 1) {
            state.SkipWithError(("stage " + name + " failed").c_str());
            return;
        }
        loader.reset();
        state.ResumeTiming();
    }
    state.SetLabel(name);
}
BENCHMARK(BM_载入阶段)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_存档列表_100个存档(benchmark::State& state) {
    准备世界();
    const std::string dir = 新目录("saves");
    eng::Files::set_user_dir(dir);
    eng::Files::make_dirs(dir + "/GameSave/Data");
    for (int i = 0; i < 100; ++i) {
        const std::string stem = "2026.1." + std::to_string(i % 28 + 1) + " 10-" + std::to_string(i % 60) + "-0";
        eng::Files::write_atomic(dir + "/GameSave/" + stem + ".json", "{}");
        eng::Files::write_atomic(
            dir + "/GameSave/Data/" + stem + ".json",
            "{\"显示信息\": {\"版本号\": 0.8, \"主角名字\": \"卢卡斯\", \"队伍大小\": 3, \"所处位置\": \"旧金山\", "
            "\"存活时间\": 40}, \"时间\": [2026, 1, " + std::to_string(i % 28 + 1) + ", 10, " + std::to_string(i % 60) +
                ", 0], \"存档名称\": \"存档" + std::to_string(i) + "\"}");
    }
    eng::SceneTree tree;
    auto* page = tree.root()->add<SZ_BC>();
    tree.step(0.01);
    for (auto _ : state) {
        page->刷新保存文件();
        state.PauseTiming();
        tree.step(0.001);  // the old buttons go at the end of the frame, as in the game
        state.ResumeTiming();
    }
    if (page->设置_保存按钮类数组.size() != 100) state.SkipWithError("the list did not show every save");
    fs::remove_all(dir);
}
BENCHMARK(BM_存档列表_100个存档)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
