// Saving a living game: the save text of the running world, its whole check and
// the load back into the live state, after 30 days and after a year of a fed
// party of 6 (bench/LivingWorld.h). A save its own check refuses, or a load that
// does not give back the same party and date, fails the run.
#include <benchmark/benchmark.h>

#include "LivingWorld.h"
#include "state/SaveFormat.h"

namespace {

// One round, the part timed (save_round, for callgrind): the save text, its whole
// check and the load; false when the game refuses its own save.
__attribute__((noinline)) bool save_round(size_t& bytes, std::string& why) {
    std::string text = 存档格式::生成存档文本();
    auto checked = 存档格式::检查存档文本(text);
    if (!checked.ok) {
        why = "the game refused its own save: " + checked.错误;
        return false;
    }
    存档格式::载入(checked.数据);
    bytes = text.size();
    return true;
}

void BM_存档检查读档(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    基准::活着的世界 w;
    w.过日子(days);
    std::string why = w.问题(int64_t{days} * 24 * 60, 6);
    if (!why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        if (!save_round(bytes, why)) {
            state.SkipWithError(why.c_str());
            return;
        }
    }
    why = w.问题(int64_t{days} * 24 * 60, 6);
    if (!why.empty()) state.SkipWithError(("after loading, " + why).c_str());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_存档检查读档)->Arg(30)->Arg(360)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
