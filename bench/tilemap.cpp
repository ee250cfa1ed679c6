// One frame of the 48 x 48 world map: terrain, overlay and animated fog under
// the map camera, drawn headless (the cost of our own code) and with SDL's
// software renderer off-screen (a floor for what a player's machine does).
#include <benchmark/benchmark.h>

#include "engine/Camera2D.h"
#include "engine/CanvasDraw.h"
#include "engine/HeadlessRenderer.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/SdlRenderer.h"
#include "engine/TileMap.h"

namespace {

struct World {
    eng::SceneTree tree;
    eng::TileMap* map;
    eng::Camera2D* cam;
    explicit World(float zoom) {
        map = tree.root()->add<eng::TileMap>(48, 48, eng::Vec2{32, 32});
        int terrain = map->add_layer("terrain", "terrain");
        int overlay = map->add_layer("overlay", "overlay");
        eng::RandomGen rng(48);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                map->set_cell(terrain, {x, y}, int(rng.range(0, 11)));
                if (rng.chance(0.2)) map->set_cell(overlay, {x, y}, int(rng.range(0, 5)));
                map->set_fog({x, y}, rng.chance(0.6) ? 1.f : float(rng.range_f(0, 1)));
            }
        cam = map->add<eng::Camera2D>();
        cam->zoom = {zoom, zoom};
        cam->set_position(map->cell_center({24, 24}));
    }
    void frame(eng::Renderer& r) {
        tree.step(1.0 / 60);  // the fog drifts
        r.begin_frame();
        eng::CanvasDraw::draw(tree.root(), r);
        r.end_frame();
    }
};

void BM_TileMapHeadless(benchmark::State& st) {
    World w(float(st.range(0)) / 100.f);
    eng::HeadlessRenderer r;
    r.record = false;
    for (auto _ : st) w.frame(r);
    st.counters["cells"] = w.map->last_drawn_cells();
    st.counters["calls"] = r.draw_calls();
}

void BM_TileMapSoftware(benchmark::State& st) {
    World w(float(st.range(0)) / 100.f);
    auto r = eng::SdlRenderer::offscreen(1.5f);
    if (!r) {
        st.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : st) w.frame(*r);
    st.counters["cells"] = w.map->last_drawn_cells();
    st.counters["calls"] = r->draw_calls();
}

}  // namespace

// Zoom in hundredths: 100 is the normal map view, 50 the zoomed-out one (the whole width).
BENCHMARK(BM_TileMapHeadless)->Arg(100)->Arg(50)->Arg(25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TileMapSoftware)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
