// A game year of the clock with a full party, a full bag and units and events
// spawning, and a save plus load of the world that year leaves behind.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "GameSetup.h"
#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Service.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "main/Main.h"
#include "main/SaveFile.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"

namespace {

struct 世界 {
    eng::SceneTree tree;
    主界面* hub = nullptr;
    std::string dir;

    世界() {
        dir = (std::filesystem::temp_directory_path() / "bench_hub_year").string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::Files::set_user_dir(dir);
        eng::Services::reset_all();
        app::安装游戏();
        eng::Random::set_entropy_source([] { return uint64_t{1}; });
        Achieve->难度设定 = eng::Dict{{"难度", 1}, {"职业", 1}, {"名称", "基准"}, {"变异模式", 2}};
        新局准备();
        hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
        tree.step(0.001);
        for (int i = 0; i < 5; ++i) Global->英雄数组.push_back(eng::Var(ClassHero->创建英雄(0)));
        hub->主界面处理(true);  // only the advances below move the clock
        const char* names[] = {"木棍", "绳索", "纱布", "木板", "巧克力", "净水"};
        int k = 0;
        for (eng::Var& slot : Lord->背包)
            if (slot.is_null()) slot = eng::Var(Item->创建物品(Item->物品编号(names[k++ % 6]), 50));
    }
    // Lets a game day's notices live and leave, as they do in play.
    void 一天过去() {
        for (int i = 0; i < 6; ++i) tree.step(0.5);
    }
    ~世界() {
        tree.change_scene(std::make_unique<eng::Node>());
        tree.step(0.001);
        std::filesystem::remove_all(dir);
    }
};

// Game days (360 is the year) in two-hour blocks, as actions and dialogues spend time.
void BM_一年的时间流逝(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        世界 w;
        state.ResumeTiming();
        for (int i = 0; i < days * 12; ++i) {
            w.hub->时间流逝(120);
            if (i % 12 == 11) w.一天过去();
        }
        benchmark::DoNotOptimize(Global->主数据.get("年", 0).i());
    }
}
BENCHMARK(BM_一年的时间流逝)->Arg(30)->Arg(360)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_一年的逐分钟时钟(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        世界 w;
        state.ResumeTiming();
        for (int i = 0; i < 360 * 1440; ++i) {
            w.hub->时间流逝(1);
            if (i % 1440 == 1439) w.一天过去();
        }
        benchmark::DoNotOptimize(Global->主数据.get("年", 0).i());
    }
}
BENCHMARK(BM_一年的逐分钟时钟)->Unit(benchmark::kMillisecond)->Iterations(1);  // long: run it alone

void BM_存档与读档(benchmark::State& state) {
    世界 w;
    for (int i = 0; i < static_cast<int>(state.range(0)) * 12; ++i) {
        w.hub->时间流逝(120);
        if (i % 12 == 11) w.一天过去();
    }
    for (auto _ : state) {
        std::string text = 存档格式::生成存档文本();
        auto checked = 存档格式::检查存档文本(text);
        存档格式::载入(checked.数据);
        benchmark::DoNotOptimize(text.size());
        state.counters["bytes"] = static_cast<double>(text.size());
    }
}
BENCHMARK(BM_存档与读档)->Arg(30)->Arg(360)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
