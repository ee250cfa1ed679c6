// The world map's cells as the rest of the world code reads them: (x, y) with x
// the column west to east and y the row north to south, 48 of each. Every field of
// a cell lives at list y, element x — of Lord->地图数据 (the packaged map) and of
// Lord->地图探索数据 (fog, stronghold found, scavenging cooldown) alike — and world
// code goes through these accessors only. The terrain table gives each terrain its
// name and the cost of entering it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Var.h"

namespace 地图格 {
inline constexpr int 边长 = 48;        // 大地图大小: cells per side
inline constexpr int 瓦片 = 48;        // 地图瓦片大小: pixels per cell on the map screen
inline constexpr int 海洋 = 9;

inline bool 在图内(int x, int y) { return x >= 0 && y >= 0 && x < 边长 && y < 边长; }
inline int 序号(int x, int y) { return y * 边长 + x; }
inline int 切比雪夫(int ax, int ay, int bx, int by) {
    const int dx = ax > bx ? ax - bx : bx - ax, dy = ay > by ? ay - by : by - ay;
    return dx > dy ? dx : dy;
}

// The packaged record of a cell (Lord->地图数据[y][x]); null off the map.
eng::Var 地图记录(int x, int y);
// The exploration record of a cell (Lord->地图探索数据[y][x]), shared; null off the map.
eng::Var 探索记录(int x, int y);
}  // namespace 地图格

struct 地形行 {
    const char* 名称;
    double 移动花费;
};
// 土地类型 0..9; anything else reads as plains.
const 地形行& 地形数据(int 土地类型);

// A typed copy of what the world reads of every cell on hot paths (every travel
// step, every hourly unit pass, every redraw), so those never look up record keys
// cell by cell. The exploration records stay the truth that the save carries:
// every change goes through here and writes both, and 同步 reads them again after
// a new game or a load.
class 格子缓存 {
public:
    void 同步();  // from Lord->地图数据 and Lord->地图探索数据
    bool 已同步() const { return 已同步_; }

    int 土地类型(int x, int y) const { return 地图格::在图内(x, y) ? 地形_[idx(x, y)] : 地图格::海洋; }
    bool 迷雾(int x, int y) const { return 地图格::在图内(x, y) && 迷雾_[idx(x, y)]; }
    bool 据点解锁(int x, int y) const { return 地图格::在图内(x, y) && 解锁_[idx(x, y)]; }
    int 覆盖图块(int x, int y) const { return 地图格::在图内(x, y) ? 覆盖_[idx(x, y)] : -1; }

    void 置迷雾(int x, int y, bool 有雾);
    void 置据点解锁(int x, int y);

    // The distance from (x, y) to the nearest unfogged cell of its window (offsets
    // −5..4 on both axes, held to the map), or −1 when the window is all fog: how a
    // unit marker shows. Kept per cell until the fog changes.
    int 最近明格距离(int x, int y) const;

private:
    static size_t idx(int x, int y) { return static_cast<size_t>(地图格::序号(x, y)); }
    int 算明格距离(int x, int y) const;
    std::array<uint8_t, 地图格::边长 * 地图格::边长> 地形_{};
    std::array<int16_t, 地图格::边长 * 地图格::边长> 覆盖_{};
    std::vector<bool> 迷雾_ = std::vector<bool>(地图格::边长 * 地图格::边长, true);
    static constexpr int8_t k未算 = -2;
    mutable std::array<int8_t, 地图格::边长 * 地图格::边长> 明格距离_ = 全未算();
    static constexpr std::array<int8_t, 地图格::边长 * 地图格::边长> 全未算() {
        std::array<int8_t, 地图格::边长 * 地图格::边长> a{};
        a.fill(k未算);
        return a;
    }
    std::vector<bool> 解锁_ = std::vector<bool>(地图格::边长 * 地图格::边长, false);
    bool 已同步_ = false;
};
