// Entering places from the map, and the page's loads as the rules see them.
#include <spdlog/spdlog.h>

#include "main/HubMusic.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/Dispatch.h"
#include "world/LocationPage.h"
#include "world/MapView.h"
#include "world/ScriptRegistry.h"
#include "world/WorldMap.h"

using eng::Array;
using eng::Dict;
using eng::Var;

void 世界地图服务::重置() {
    if (视图)
        for (const auto& u : 地图单位数组) 视图->移除单位标记(*u);
    地图单位数组.clear();
    当前选中位置 = {0, 0};
    显示进入窗口 = true;
    待办小时_ = 0;
    格子 = 格子缓存{};
    旧资源权重 = eng::Dict{};
}

void 世界地图服务::地图初始化() {
    if (!视图) {
        if (!Main || !Main->地图节点) return;
        Main->地图节点->add_child(std::make_unique<New_Map>());
    }
    if (低配_) 视图->优化();
    视图->地图初始化();
}

void 世界地图服务::优化() {
    低配_ = true;
    if (视图) 视图->优化();
}

void 世界地图服务::载入据点(bool 初次进入) {
    if (视图) 视图->载入据点(初次进入);
    // Without the screen yet (a new game or a load before the map is built) the
    // screen's set-up loads the page of the party's position.
}

void 世界地图服务::刷新可执行项目() {
    if (视图 && 视图->页面()) 视图->页面()->刷新可执行项目();
}

bool 世界地图服务::页面可见() const { return 视图 && 视图->页面可见(); }

void 世界地图服务::进入据点() {
    if (Main && Main->tree()) 音乐服务::播放音效(Main->tree(), "bgm/anniu15.wav", 100);
    Var& d = Global->主数据;
    const 格 p = 队伍格();
    for (int attempt = 0; attempt < 2; ++attempt) {
        Var 数据 = Dict{{"位置", Array{p.x, p.y, 1}}};
        const std::string name = Dispatch::取合适脚本(数据);
        if (!name.empty() && 地点脚本::已注册(name)) {
            移动位置(Array{p.x, p.y, 1}, true);
            if (Main) Main->主界面处理(true);
            return;
        }
        if (!d.get("特殊场景", {}).is_null()) {
            // A scene that names no built page must not stay set on the map.
            spdlog::error("进入据点: special scene {} has no page", d.get("特殊场景", {}).str());
            d["特殊场景"] = Var();
            d["特殊场景内容"] = Var();
            break;
        }
        if (!Global->营地.has(Array{p.y, p.x})) break;
        d["特殊场景"] = Array{0, 0};
    }
    if (Main) Main->新增提示("这个据点的内容还没开发完成。");
}

// --- wild scavenging: start and cancel

void 世界地图服务::开始搜刮() {
    Global->主数据["搜刮进度"] = 30;
    刷新界面();
}

void 世界地图服务::终止搜刮() {
    Global->主数据["搜刮进度"] = Var();
    刷新界面();
    if (Lord->设置数据.get("移动加速", 3).i() != 0 && Main) Main->选择速度(1);
}
