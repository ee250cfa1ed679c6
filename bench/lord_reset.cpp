// What the loading screen pays to start a game afresh: a new Lord (flags, settings,
// containers and its own copy of the 48 x 48 map), and the hourly task countdown
// over a full list of held tasks.
#include <benchmark/benchmark.h>

#include "engine/Service.h"
#include "state/Lord.h"
#include "state/TaskClass.h"

namespace {

void BM_NewLord(benchmark::State& state) {
    Lord->全局开关.size();  // tables and the packaged map read once, as in the game
    for (auto _ : state) {
        Lord.reset();
        benchmark::DoNotOptimize(Lord->地图数据.size());
    }
}
BENCHMARK(BM_NewLord)->Unit(benchmark::kMillisecond);

void BM_TaskCountdown(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        TaskClass->清空任务();
        for (int id = 1; id <= 29; ++id) TaskClass->添加任务(id);
        state.ResumeTiming();
        for (int hour = 0; hour < 24; ++hour) TaskClass->任务时间减少();
    }
}
BENCHMARK(BM_TaskCountdown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
