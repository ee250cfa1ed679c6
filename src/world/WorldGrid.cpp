/*
 * Reads the packaged map and the exploration records into flat arrays, then keeps them in step as
 * fog changes or a stronghold is found. 同步 fills the arrays first; the two setters write array and
 * record together. Distances to clear ground are worked out on first request and kept until the
 * fog changes.
 */
#include "world/WorldGrid.h"

#include "state/Lord.h"

using eng::Var;

namespace 地图格 {
Var 地图记录(int x, int y) {
    if (!在图内(x, y)) return {};
    return Lord->地图数据.get(y, {}).get(x, {});
}
Var 探索记录(int x, int y) {
    if (!在图内(x, y)) return {};
    return Lord->地图探索数据.get(y, {}).get(x, {});
}
}  // namespace 地图格

const 地形行& 地形数据(int 土地类型) {
    static const 地形行 t[10] = {{"树林", 1.5}, {"密林", 4.5}, {"平原", 1}, {"荒原", 1.25}, {"丘陵", 3},
                                  {"山地", 5.5}, {"沙漠", 2.5}, {"沼泽", 8},  {"大湖", 4},   {"海洋", 8}};
    return 土地类型 >= 0 && 土地类型 <= 9 ? t[土地类型] : t[2];
}

void 格子缓存::同步() {
    for (int y = 0; y < 地图格::边长; ++y)
        for (int x = 0; x < 地图格::边长; ++x) {
            const size_t i = idx(x, y);
            const Var cell = 地图格::地图记录(x, y);
            // A missing terrain reads as 2, and the clamp keeps odd values within the ten rows of
            // the table and within a byte.
            地形_[i] = static_cast<uint8_t>(std::clamp<int64_t>(cell.get("土地类型", 2).i(), 0, 9));
            const Var tile = cell.get("图块", {}).get("编号", {});
            覆盖_[i] = tile.is_number() ? static_cast<int16_t>(tile.i()) : int16_t{-1};
            const Var e = 地图格::探索记录(x, y);
            迷雾_[i] = e.get("迷雾", true).truthy();
            解锁_[i] = e.get("据点解锁", false).truthy();
        }
    明格距离_ = 全未算();
    已同步_ = true;
}

void 格子缓存::置迷雾(int x, int y, bool 有雾) {
    if (!地图格::在图内(x, y)) return;
    // One cell can alter the answer for many around it, so a real change drops the whole set of
    // distances; setting the same value again keeps them.
    if (迷雾_[idx(x, y)] != 有雾) 明格距离_ = 全未算();
    迷雾_[idx(x, y)] = 有雾;
    Var e = 地图格::探索记录(x, y);
    if (e.is_dict()) e["迷雾"] = 有雾;
}

int 格子缓存::最近明格距离(int x, int y) const {
    if (!地图格::在图内(x, y)) return 算明格距离(x, y);
    int8_t& kept = 明格距离_[idx(x, y)];
    if (kept == k未算) kept = static_cast<int8_t>(算明格距离(x, y));
    return kept;
}

int 格子缓存::算明格距离(int x, int y) const {
    // By rings of growing distance: the first ring with an unfogged cell answers.
    constexpr int top = 地图格::边长 - 1;
    const int x0 = std::clamp(x - 5, 0, top), x1 = std::clamp(x + 4, 0, top);
    const int y0 = std::clamp(y - 5, 0, top), y1 = std::clamp(y + 4, 0, top);
    const int far = std::max({std::abs(x0 - x), std::abs(x1 - x), std::abs(y0 - y), std::abs(y1 - y)});
    for (int d = 0; d <= far; ++d)
        for (int cy = std::max(y0, y - d); cy <= std::min(y1, y + d); ++cy) {
            const bool edge_row = std::abs(cy - y) == d;
            for (int cx = std::max(x0, x - d); cx <= std::min(x1, x + d); ++cx) {
                if (!edge_row && std::abs(cx - x) != d) {
                    // The loop's own increment adds the last 1. With d = 3 the walk goes from x −
                    // 3 to x − 2, jumps to x + 2 and goes on at x + 3, skipping cells that smaller
                    // rings have already covered.
                    cx = x + d - 1;  // inside the ring: on to its right-hand side
                    continue;
                }
                if (!迷雾_[idx(cx, cy)]) return d;
            }
        }
    return -1;
}

void 格子缓存::置据点解锁(int x, int y) {
    if (!地图格::在图内(x, y)) return;
    解锁_[idx(x, y)] = true;
    Var e = 地图格::探索记录(x, y);
    if (e.is_dict()) e["据点解锁"] = true;
}
