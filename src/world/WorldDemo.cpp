/*
 * Puts the running game into a named scene of the world map by changing state and calling the map
 * service as play would. The scenes that start with "map", apart from the places one, share one
 * path: each goes through the steps of the one before and returns at its own stop. The others
 * stand alone. Nothing is set up unless Main and the map screen exist.
 */
#include "world/WorldDemo.h"

#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/Collect.h"
#include "world/MapView.h"
#include "world/WorldMap.h"
#include "world/WorldTables.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
void 探索周围(int r) {
    const 格 p = 世界地图->队伍格();
    // The remainder test leaves diagonal lines of fog inside the square: around (18, 18) the
    // party's own cell sums to 36 and clears, while (17, 18) sums to 35 and stays fogged.
    for (int y = p.y - r; y <= p.y + r; ++y)
        for (int x = p.x - r; x <= p.x + r; ++x)
            if (地图格::在图内(x, y) && 地图格::切比雪夫(p.x, p.y, x, y) <= r && (x + y) % 7 != 0) 世界地图->解除迷雾(x, y);
}

void 选东边(int dx) {
    const 格 p = 世界地图->队伍格();
    世界地图->当前选中位置 = {std::clamp(p.x + dx, 0, 47), p.y};
    if (世界地图->视图) 世界地图->视图->显示选中();
}
}  // namespace

bool 世界演示(const std::string& 名称) {
    if (!Main || !世界地图->视图) return false;
    New_Map* view = 世界地图->视图;
    if (名称 == "map" || 名称 == "map-tap" || 名称 == "map-route" || 名称 == "map-moved") {
        探索周围(3);
        view->刷新迷雾();
        if (名称 == "map") return true;
        选东边(2);
        if (名称 == "map-tap") return true;
        世界地图->当前选中位置 = {std::clamp(世界地图->队伍格().x + 5, 0, 47), std::clamp(世界地图->队伍格().y - 3, 0, 47)};
        世界地图->移动至此();
        if (名称 == "map-route") {
            Global->主数据["停滞"] = 1;  // held still, so the route stays on screen
            return true;
        }
        // The limit ends the loop even if the party never arrives.
        for (int i = 0; i < 4000 && 世界地图->旅行中(); ++i) Main->时间流逝(1);
        view->移动视角(世界地图->队伍格());
        return true;
    }
    if (名称 == "map-places") {
        // The whole map uncovered and the party between two towns: the places' markers
        // over the land they stand on.
        Global->主数据["解锁地图"] = true;
        Global->主数据["位置"] = Array{18, 18};
        view->刷新迷雾();
        view->移动视角({18, 18});
        return true;
    }
    if (名称 == "camp") {
        const 格 p = 世界地图->队伍格();
        Global->营地.set(Array{p.y, p.x}, Dict{{"名称", "山谷营地"}, {"等级", 0}, {"建筑", Array{}}, {"日志", Array{}}, {"驻扎英雄", Array{}}});
        view->载入营地();
        世界地图->进入据点();
        return true;
    }
    if (名称 == "supply") {
        Collect->新生成可收集物资(Dict{{"道具列表", Collect->道具列表(道具列表代码::普通小镇1)}, {"总生成次数", 9}});
        return true;
    }
    return false;
}
