// The world map's costly moments: one frame of the map after a travel step (half
// the map fogged, 30 roaming units and 30 map events: the redraw a step makes, then
// the draw), one game hour of the map with 200 roaming units (map_hour, for
// callgrind), and a route planned from one corner to the other, the graph rebuilt
// first as every planned route rebuilds it.
#include <benchmark/benchmark.h>

#include "LivingWorld.h"
#include "engine/CanvasDraw.h"
#include "engine/HeadlessRenderer.h"
#include "engine/TileMap.h"
#include "world/MapView.h"
#include "world/WorldMap.h"

namespace {

void 布置(基准::活着的世界&) {
    for (auto& u : 世界地图->地图单位数组) u->移除();
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) Lord->地图探索数据[static_cast<size_t>(y)].arr()[static_cast<size_t>(x)]["迷雾"] = x >= 24;
    世界地图->格子.同步();
    eng::RandomGen rng(30);
    Global->地图事件.clear();
    for (int i = 0; i < 30; ++i) {
        Global->地图单位.push_back(eng::Dict{{"x", static_cast<int64_t>(rng.range(0, 47))}, {"y", static_cast<int64_t>(rng.range(0, 47))},
                                             {"单位编号", 0}, {"单位", eng::Array{5, 5}}, {"强度", 12}, {"形象", 23},
                                             {"移动时间", 3}, {"消失倒计时", 60}});
        Global->地图事件.push_back(eng::Dict{{"x", rng.range(0, 47)}, {"y", rng.range(0, 47)},
                                             {"事件", eng::Dict{{"事件集", "探索"}, {"编号", "野外_随机事件1"}}},
                                             {"时间", 99}, {"类型", "事件"}});
    }
    世界地图->刷新地图单位();
    Global->主数据["位置"] = eng::Array{20, 20, 0};
    世界地图->视图->移动视角({20, 20});
}

void BM_WorldMapFrameAfterStep(benchmark::State& state) {
    基准::活着的世界 w;
    布置(w);
    w.tree.step(0.2);
    eng::HeadlessRenderer r;
    New_Map* map = 世界地图->视图;
    int64_t drawn = 0;
    for (auto _ : state) {
        map->刷新迷雾();
        世界地图->刷新所有单位();
        map->刷新地图事件();
        r.begin_frame();
        eng::CanvasDraw::draw(w.tree.root(), r);
        r.end_frame();
        drawn += map->瓦片()->last_drawn_cells();
    }
    size_t live = 0;
    for (auto& u : 世界地图->地图单位数组) live += u->存活();
    if (live != 30 || map->事件标记().size() < 30 || drawn == 0) state.SkipWithError("the map did not show its units, events and cells");
    state.counters["cells/frame"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WorldMapFrameAfterStep)->Unit(benchmark::kMicrosecond);

// The map's part of a game hour as the clock runs it: the queue taken in, every
// unit's hourly step and ageing, and the markers brought up to date for the news.
__attribute__((noinline)) void map_hour(主界面* hub) {
    世界地图->刷新地图单位();
    世界地图->单位随机移动();
    hub->单位变化.emit();
}

void BM_地图一小时_200单位(benchmark::State& state) {
    基准::活着的世界 w;
    布置(w);
    // 200 units of a group that never seeks the party out, so no contact holds the pass.
    for (auto& u : 世界地图->地图单位数组) u->移除();
    eng::RandomGen rng(200);
    std::vector<std::pair<int, int>> start;
    while (start.size() < 200) {
        const int x = static_cast<int>(rng.range(0, 47)), y = static_cast<int>(rng.range(0, 47));
        if (世界地图->格子.土地类型(x, y) == 地图格::海洋) continue;
        start.emplace_back(x, y);
        Global->地图单位.push_back(eng::Dict{{"x", x}, {"y", y}, {"单位编号", 1}, {"单位", eng::Array{3}}, {"强度", 12},
                                             {"形象", 23}, {"移动时间", static_cast<int64_t>(rng.range(1, 3))},
                                             {"消失倒计时", 1000000}});
    }
    世界地图->刷新地图单位();
    w.tree.step(0.2);
    for (auto _ : state) map_hour(w.hub);
    size_t live = 0, moved = 0, k = 0;
    for (auto& u : 世界地图->地图单位数组)
        if (u->存活()) {
            ++live;
            moved += k < start.size() && (u->x != start[k].first || u->y != start[k].second);
            ++k;
        }
    if (live != 200 || 世界地图->小时进行中() || (state.iterations() > 20 && moved == 0))
        state.SkipWithError("the units did not all stay on the map and move");
    state.counters["moved"] = static_cast<double>(moved);
}
BENCHMARK(BM_地图一小时_200单位)->Unit(benchmark::kMicrosecond);

void BM_WorldRouteCornerToCornerWithRebuild(benchmark::State& state) {
    基准::活着的世界 w;
    布置(w);
    Global->主数据["位置"] = eng::Array{0, 0, 0};
    size_t steps = 0;
    for (auto _ : state) {
        世界地图->当前选中位置 = {47, 47};
        世界地图->设定移动目标();
        steps = 世界地图->移动路径().size();
        Global->主数据["移动路径"] = eng::Array{eng::Var()};
    }
    if (steps < 47) state.SkipWithError("no route from corner to corner");
}
BENCHMARK(BM_WorldRouteCornerToCornerWithRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
