// Route planning on the 48 x 48 world map: 8-way links, terrain weights, fog
// and sea, corner to corner (the longest route the travel planner asks for).
#include <benchmark/benchmark.h>

#include "engine/AStarGrid.h"
#include "engine/Random.h"
#include "engine/SimplexNoise.h"

namespace {
constexpr int kSize = 48;

// The generator is seeded with a constant, so each call builds the same weights and the route and
// build timings use the same graph.
eng::AStarGrid make_map() {
    eng::AStarGrid g;
    eng::RandomGen rng(48);
    // Row-major ids: (0, 0) is 0 and (47, 47) is 47 * 48 + 47 = 2303, the last id.
    auto id = [](int x, int y) { return int64_t(y) * kSize + x; };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            double w = 1 + double(rng.range(0, 4));  // plains to mountains
            // Replaces the weight after the draw, so sea cells still use up a random number and
            // the land's weights don't depend on the coast's width.
            if (x < 4) w = 8;                        // the sea along the west coast
            g.add_point(id(x, y), eng::Vec2(float(x), float(y)), w);
        }
    // Links wait for a second pass, when both ends exist; each neighbouring pair is visited from
    // both sides, and the bounds test leaves a corner cell 3 links.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if ((dx || dy) && nx >= 0 && ny >= 0 && nx < kSize && ny < kSize) g.connect_points(id(x, y), id(nx, ny), false);
                }
    return g;
}

void BM_WorldRouteCornerToCorner(benchmark::State& state) {
    eng::AStarGrid g = make_map();
    for (auto _ : state) {
        auto path = g.id_path(0, kSize * kSize - 1);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_WorldRouteCornerToCorner)->Unit(benchmark::kMicrosecond);

void BM_BuildWorldGraph(benchmark::State& state) {
    for (auto _ : state) {
        // The graph is also destroyed inside the timed loop.
        auto g = make_map();
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_BuildWorldGraph)->Unit(benchmark::kMillisecond);

void BM_GridBattleNoiseField(benchmark::State& state) {
    eng::SimplexNoise n(-123456789);
    for (auto _ : state) {
        // Summing the 64 samples gives the calls a used result.
        double sum = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) sum += n.noise(x, y);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GridBattleNoiseField)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
