/*
 * Builds the board in layers: noise gives each cell its terrain and a decoration, then obstacles
 * are rolled over it, and flooding sorts the remaining cells into regions. The largest region
 * becomes the deployment region, and the roll is repeated until that region is big enough. The
 * path graph is built separately and links all cells without looking at obstacles. Marks, regions
 * and the deployment region describe one roll only, so they must be worked out again after any
 * change to the obstacles.
 */
#include "grid_battle/Battlefield.h"

#include <cmath>

#include "engine/SimplexNoise.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 网格 {

namespace {

// Decoration rows by terrain: "none" (a null tile) against ten tiles of the terrain.
Array 装饰行(int 地块) {
    Array rows;
    if (地块 == 地块代号::草地 || 地块 == 地块代号::土地) {
        // Against ten tiles of weight 100 each, an empty cell has 2500 of 3500, about 71 percent.
        rows.push_back(Dict{{"概率", 2500}, {"内容", Var()}});
        int first = 地块 == 地块代号::草地 ? 20 : 10;
        for (int t = first; t < first + 10; ++t) rows.push_back(Dict{{"概率", 100}, {"内容", t}});
    } else {
        rows.push_back(Dict{{"概率", 10}, {"内容", Var()}});
    }
    return rows;
}

}  // namespace

void 战场::创建a星地图() {
    // All points are added before any link, since a link needs both of its ends.
    A星.clear();
    for (int x = 0; x < 地图大小; ++x)
        for (int y = 0; y < 地图大小; ++y) A星.add_point(格{x, y}.点(), {static_cast<float>(x), static_cast<float>(y)}, 1.0);
    for (int y = 0; y < 地图大小; ++y)
        for (int x = 0; x < 地图大小; ++x) {
            const int id = 格{x, y}.点();
            // Each cell links only to neighbours on the left and above, so each pair is joined
            // once.
            if (x > 0) A星.connect_points(id, 格{x - 1, y}.点());
            if (y > 0) A星.connect_points(id, 格{x, y - 1}.点());
            if (x > 0 && y > 0) A星.connect_points(id, 格{x - 1, y - 1}.点());
            if (y > 0 && x + 1 < 地图大小) A星.connect_points(id, 格{x + 1, y - 1}.点());
        }
}

void 战场::生成地图() {
    // The seed is the whole part of a real draw over the 32-bit range; the field
    // keeps the generator's own fractal settings.
    eng::SimplexNoise 水分地图(static_cast<int64_t>(std::floor(随机(-2147483648.0, 2147483648.0))));
    for (int a = 0; a < 地图大小; ++a)
        for (int b = 0; b < 地图大小; ++b) {
            格子 c;
            const double v = 水分地图.noise(10.0 * a, 10.0 * b);
            // The limits are tested from the top down, and the first one exceeded decides: 0.6 is
            // lake, 0.3 grass, 0 soil and -0.5 desert.
            c.编号 = v > 0.5 ? 地块代号::湖水 : v > 0.2 ? 地块代号::草地 : v > -0.1 ? 地块代号::土地 : 地块代号::沙漠;
            c.图块 = c.编号 == 地块代号::草地 ? 0 : c.编号 == 地块代号::湖水 ? 2 : 1;
            const Var pick = Lord->权重随机(装饰行(c.编号));
            // A null pick leaves the cell without a decoration.
            if (pick.get("内容").is_number()) c.内容 = pick.get("内容").ii();
            地图[static_cast<size_t>(a)][static_cast<size_t>(b)] = c;
        }
    生成障碍();
}

void 战场::清除障碍() {
    for (auto& col : 地图)
        for (格子& c : col)
            if (c.障碍) {
                c.障碍 = false;
                c.内容.reset();
            }
}

void 战场::掷障碍() {
    for (int x = 0; x < 地图大小; ++x)
        for (int y = 0; y < 地图大小; ++y)
            if (随机(0, 100) > 70) {
                格子& c = at({x, y});
                c.障碍 = true;
                // The obstacle tile replaces a decoration that was there; 清除障碍 empties the cell
                // and does not bring the decoration back.
                c.内容 = static_cast<int>(eng::Random::game().range(40, 44));
            }
    划分区域();
}

void 战场::划分区域() {
    漫水选择数组.clear();
    // Old marks must go first, because the flood skips marked cells and would leave the new
    // regions empty.
    for (auto& col : 漫水数组) col.fill(std::nullopt);
    std::vector<格> open;
    for (int x = 0; x < 地图大小; ++x)
        for (int y = 0; y < 地图大小; ++y)
            if (!at({x, y}).障碍) open.push_back({x, y});
    int n = 0;
    for (格 c : open) {
        if (漫水数组[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)]) continue;
        // The region's list has to exist before the flood starts, which writes to it by number.
        漫水选择数组.emplace_back();
        漫水(c.x, c.y, n++);
    }
    最终选择.clear();
    for (const auto& region : 漫水选择数组)
        if (region.size() > 最终选择.size()) 最终选择 = region;  // a tie keeps the lower number
}

void 战场::生成障碍() {
    掷障碍();
    while (最终选择.size() < 3) {
        // 掷障碍 only adds obstacles, so without clearing the board would fill up with every new
        // roll.
        清除障碍();
        掷障碍();
    }
}

void 战场::漫水(int x, int y, int n) {
    // The range includes the cell itself, which is how the starting cell gets its own mark.
    for (int i = x - 1; i <= x + 1; ++i)
        for (int j = y - 1; j <= y + 1; ++j) {
            格 c{i, j};
            if (!c.在棋盘内() || at(c).障碍) continue;
            auto& mark = 漫水数组[static_cast<size_t>(i)][static_cast<size_t>(j)];
            if (mark) continue;
            // Marked before going deeper, so neighbours do not call each other without end; the
            // depth cannot exceed the number of cells.
            mark = n;
            漫水选择数组[static_cast<size_t>(n)].push_back(c);
            漫水(i, j, n);
        }
}

}  // namespace 网格
