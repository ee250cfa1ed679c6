// 战场: the grid battle's board, fresh for every battle and for every "new
// battlefield": terrain from a moisture noise field with its decorations, random
// obstacles, the 8-connected open regions found by flooding, the largest of them
// as the deployment region of both sides, and the path graph over the cells that
// the computer's path search uses. It only decides; the window draws it.
// Obstacle cells take no token, are never lit as reach and are closed to paths.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/AStarGrid.h"
#include "grid_battle/GridCommon.h"

namespace 网格 {

// Terrain codes; terrain is drawn only and changes no rule.
namespace 地块代号 {
inline constexpr int 沙漠 = 0, 土地 = 1, 草地 = 2, 湖水 = 3;
}

// One cell record 地图[x][y].
struct 格子 {
    int 编号 = 地块代号::沙漠;  // terrain code
    int 图块 = 1;               // terrain tile
    std::optional<int> 内容;    // decoration (10..29) or obstacle (40..44) tile
    bool 障碍 = false;
};

class 战场 {
public:
    std::array<std::array<格子, 地图大小>, 地图大小> 地图{};  // [x][y]
    // Region of each open cell; none for an obstacle.
    std::array<std::array<std::optional<int>, 地图大小>, 地图大小> 漫水数组{};
    std::vector<std::vector<格>> 漫水选择数组;  // region → its cells in flood order
    std::vector<格> 最终选择;                   // the deployment region
    eng::AStarGrid A星;

    格子& at(格 c) { return 地图[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)]; }
    const 格子& at(格 c) const { return 地图[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)]; }
    bool 是障碍(格 c) const { return c.在棋盘内() && at(c).障碍; }

    // The 64 points, column by column, linked to their left, upper, upper-left and
    // upper-right neighbours both ways: an 8-way grid, every weight 1.
    void 创建a星地图();
    // Terrain and decorations from a freshly seeded noise field, then the obstacles.
    void 生成地图();
    // Obstacles at 30 % a cell, the regions and the deployment region; rolled again
    // from a clear board while the largest region has fewer than 3 cells.
    void 生成障碍();
    // One roll of the obstacles and the regions (no re-roll).
    void 掷障碍();
    // The regions and the deployment region of the obstacles as they stand.
    void 划分区域();
    // A board without obstacles: each obstacle cell loses its mark and its tile.
    void 清除障碍();

private:
    void 漫水(int x, int y, int n);
};

}  // namespace 网格
