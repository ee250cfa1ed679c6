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
            地形_[i] = static_cast<uint8_t>(std::clamp<int64_t>(cell.get("土地类型", 2).i(), 0, 9));
            const Var tile = cell.get("图块", {}).get("编号", {});
            覆盖_[i] = tile.is_number() ? static_cast<int16_t>(tile.i()) : int16_t{-1};
            const Var e = 地图格::探索记录(x, y);
            迷雾_[i] = e.get("迷雾", true).truthy();
            解锁_[i] = e.get("据点解锁", false).truthy();
        }
    已同步_ = true;
}

void 格子缓存::置迷雾(int x, int y, bool 有雾) {
    if (!地图格::在图内(x, y)) return;
    迷雾_[idx(x, y)] = 有雾;
    Var e = 地图格::探索记录(x, y);
    if (e.is_dict()) e["迷雾"] = 有雾;
}

void 格子缓存::置据点解锁(int x, int y) {
    if (!地图格::在图内(x, y)) return;
    解锁_[idx(x, y)] = true;
    Var e = 地图格::探索记录(x, y);
    if (e.is_dict()) e["据点解锁"] = true;
}
