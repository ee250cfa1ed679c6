// What the core needs of the world map and of the trade service, which are features
// the core may not include. Each feature fills its part in from its install step;
// until then an empty hook does nothing (or gives the stated fallback), so the clock,
// the save and the tests run without a map or a market. These two and the upward
// interface 中枢接口 (state/HubInterface.h) are the core's only seams upward.
#pragma once

#include <functional>
#include <string>

#include "engine/Service.h"
#include "engine/Var.h"

struct 世界地图接口 {
    std::function<void()> 大地图队伍移动;          // one travel-step check of the party
    std::function<void()> 新搜刮;                  // the timed scavenge ended: roll its loot
    std::function<void()> 刷新界面;                // the world-layer information box
    std::function<void()> 刷新地图单位;            // queued units become markers
    std::function<bool(int x, int y)> 单位在格;    // a live unit marker stands on (x, y)
    std::function<void()> 单位随机移动;            // one hourly step of every roaming unit
    std::function<void()> 昼夜循环;
    std::function<void(const eng::Var& 位置)> 移动位置;  // without the entry event
    std::function<void()> 刷新可执行项目;
    std::function<void()> 地图初始化;
    std::function<void()> 进入据点;
    std::function<void(bool 初次进入)> 载入据点;  // the page of the party's position
    std::function<void()> 进入特殊场景;          // the scene in 特殊场景 of 主数据
    std::function<bool()> 地点页面可见;           // the location page is shown
    std::function<void()> 优化;
    std::function<void()> 刷新所有单位;
    std::function<void()> 刷新产物;               // produce list of the party's cell, camp markers
    std::function<eng::Array()> 活动单位数据;     // records of the live units, then those still queued
    std::function<void()> 重置;                   // a new game or a load starts: no trace of the last
    std::function<std::string(const eng::Var& 位置)> 场景名称;  // scene name of a stronghold position

    bool 页面可见() const { return 地点页面可见 && 地点页面可见(); }
    bool 有单位(int x, int y) const { return 单位在格 && 单位在格(x, y); }
};

struct 交易接口 {
    std::function<void()> 重置;                   // a fresh trade service
    std::function<void()> 初始化交易者;
    std::function<void()> 刷新交易者库存;
    std::function<void()> 价格初始化;
    std::function<void()> 价格变化;
    std::function<void()> 卸载内存;               // empty the traders' stock
};

inline eng::Service<世界地图接口> MapHooks;
inline eng::Service<交易接口> TradeHooks;

inline void 调用(const std::function<void()>& f) {
    if (f) f();
}
