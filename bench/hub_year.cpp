// Game time as the player spends it, on a living party: a party of 6 with a full
// bag, kept fed and watered (bench/LivingWorld.h), for 30 or 360 game days; and
// the leader alone for a year.
//  - in two-hour blocks, as actions and dialogues spend time;
//  - tick by tick, one minute an advance, as speed 4 plays (100 ticks a real second);
//  - a late game: 4 heroes, a bag of 100 catalogue items and food, 100 ground piles of 10.
// Every window the year opens is answered as a player could (a contact battle is
// fought to its end) before the clock moves on. Each run fails unless the clock
// moved exactly as far as asked, its fields are in range, no window waits and the
// whole party, leader first, is alive at the end; it reports the roaming units on
// the map and the windows answered.
// For callgrind, the timed part is run_blocks / run_ticks: tools/callgrind_calls.py
// gives their instruction count from a whole run.
#include <benchmark/benchmark.h>

#include "LivingWorld.h"

namespace {

using 基准::世界设定;
using 基准::活着的世界;

constexpr int kBlock = 120;

// Notices live in real time: at speed 4 a game minute is 0.01 s; a player takes
// about a quarter of a second over each block of time an action spends.
__attribute__((noinline)) void run_blocks(活着的世界& w, int days) {
    for (int i = 0; i < days * 24 * 60 / kBlock; ++i) {
        w.hub->时间流逝(kBlock);
        w.照料();
        if (!w.步(0.25) || !w.应答窗口()) return;
        if (i % (24 * 60 / kBlock) == 24 * 60 / kBlock - 1) w.补货();
    }
}

__attribute__((noinline)) void run_ticks(活着的世界& w, int days) {
    for (int m = 1; m <= days * 24 * 60; ++m) {
        w.hub->时间流逝(1);
        if (m % 10 == 0 && (!w.步(0.1) || !w.应答窗口())) return;
        if (m % 60 == 0) w.照料();
        if (m % (24 * 60) == 0) w.补货();
    }
}

// False (the run marked failed) when the run did not reach what it was meant to.
// It also reports the changes made to frozen values since the last run: each one
// makes the kept hero records and item views rebuild, so it should stay near 0.
bool 检查(benchmark::State& state, const 活着的世界& w, int days, size_t heroes) {
    static uint64_t writes_before = 0;
    state.counters["frozen_writes"] = static_cast<double>(eng::frozen_writes() - writes_before);
    writes_before = eng::frozen_writes();
    if (w.在玩()) state.counters["live_units"] = static_cast<double>(活着的世界::活动单位());
    state.counters["windows"] = w.已应答();
    std::string why = w.问题(int64_t{days} * 24 * 60, heroes);
    if (!why.empty()) state.SkipWithError(why.c_str());
    return why.empty();
}

void BM_活着的一年_两小时一步(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        活着的世界 w;
        state.ResumeTiming();
        run_blocks(w, days);
        state.PauseTiming();
        if (!检查(state, w, days, 6)) break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_活着的一年_两小时一步)->Arg(30)->Arg(360)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_活着的一年_逐分钟(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        活着的世界 w;
        state.ResumeTiming();
        run_ticks(w, days);
        state.PauseTiming();
        if (!检查(state, w, days, 6)) break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_活着的一年_逐分钟)->Arg(30)->Arg(360)->Unit(benchmark::kMillisecond)->Iterations(1);

// The leader alone, as a player who recruits nobody: the year runs until the game ends.
// A lone leader falls to a roaming group before the year is out (on day 258 with this seed);
// the row succeeds when he lived the year or died through the game's own road (the death
// event back to the title), and counts the days either way.
void BM_独自一人的一年_两小时一步(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    世界设定 alone;
    alone.队友.clear();
    alone.杂物格 = 4;  // one carrier's bag: room for food and water beside a few odds and ends
    for (auto _ : state) {
        state.PauseTiming();
        活着的世界 w(alone);
        state.ResumeTiming();
        run_blocks(w, days);
        state.PauseTiming();
        state.counters["days_lived"] = static_cast<double>(w.过了几天());
        if (w.结束于死亡事件()) {
            state.counters["windows"] = w.已应答();
        } else if (!检查(state, w, days, 1)) {
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_独自一人的一年_两小时一步)->Arg(360)->Unit(benchmark::kMillisecond)->Iterations(1);

世界设定 后期() {
    世界设定 s;
    s.队友 = {英雄编号::艾莉, 英雄编号::瓦伦蒂娜, 英雄编号::凯兰};
    s.背包格 = 100;
    s.杂物格 = 70;
    s.目录物品 = true;
    s.地面堆 = 100;
    return s;
}

void BM_后期_两小时一步(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        活着的世界 w(后期());
        state.ResumeTiming();
        run_blocks(w, days);
        state.PauseTiming();
        if (!检查(state, w, days, 4)) break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_后期_两小时一步)->Arg(30)->Arg(360)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
