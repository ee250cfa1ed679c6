// One notice raised and laid out on the main screen, with a quiet column and
// with hundreds raised before it in the same moment (a burst: one notice per item
// removed). The cost must not grow with what was raised before.
#include <benchmark/benchmark.h>

#include "LivingWorld.h"

namespace {

__attribute__((noinline)) void raise_notice(基准::活着的世界& w, int i) {
    w.hub->新增提示("【幸存者】享用了【菠菜罐头】。" + std::to_string(i));
    w.tree.step(0);
}

void BM_新增一条提示(benchmark::State& state) {
    基准::活着的世界 w;
    for (int i = 0; i < state.range(0); ++i) w.hub->新增提示("之前的提示" + std::to_string(i));
    w.tree.step(0);
    int i = 0;
    for (auto _ : state) raise_notice(w, i++);
    state.counters["column"] = static_cast<double>(w.hub->排序框->child_count());
}
BENCHMARK(BM_新增一条提示)->Arg(0)->Arg(500)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
