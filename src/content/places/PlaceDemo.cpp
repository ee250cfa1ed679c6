#include "content/places/PlaceDemo.h"

#include "content/events/LabDungeon.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/LocationPage.h"
#include "world/MapView.h"
#include "world/WorldMap.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
void 站到(int x, int y) {
    世界地图->发现据点(x, y, false);
    Global->主数据["位置"] = Array{x, y, 0};
    世界地图->停止移动();
}
}  // namespace

bool 地点演示(const std::string& 名称) {
    if (!Main || !世界地图->视图) return false;
    if (名称 == "vegas" || 名称 == "vegas-end") {
        站到(38, 41);
        Lord->全局开关["随机城市事件倒计时"] = 0;  // no city news over the street
        世界地图->进入据点();
        if (名称 == "vegas-end")
            Main->运行([]() -> eng::Task<> {
                co_await Main->tree()->wait(0.5);
                if (auto* list = 世界地图->视图->页面()->find_as<eng::Scroll>("行动")) list->set_scroll_v(1e6f);
            }());
        return true;
    }
    if (名称 == "lab") {
        站到(26, 24);
        eng::RandomGen r(20261);
        Global->主数据["特殊场景内容"] = 实验室::生成(r);
        Global->主数据["特殊场景内容"]["房间"]["0"]["解锁"] = true;
        Global->主数据["特殊场景"] = Array{99, "1"};
        世界地图->进入据点();
        return true;
    }
    if (名称 == "blackbird-box") {
        站到(16, 15);
        Lord->全局开关["黑鸟镇_购买房屋"] = true;
        Array box;
        for (int code : {物品代码::绷带, 物品代码::钢管, 物品代码::罐装啤酒1, 物品代码::小包装饼干, 物品代码::LCD屏幕})
            box.push_back(Var(Item->创建物品(code, 60)));
        Lord->物品储存变量["黑鸟镇_房屋"] = box;
        世界地图->移动位置(Array{16, 15, 99});
        Main->运行([]() -> eng::Task<> {
            co_await Main->tree()->wait(0.3);
            if (tsxd* b = 世界地图->视图->页面()->按钮("打开箱子")) b->press();
        }());
        return true;
    }
    return false;
}
