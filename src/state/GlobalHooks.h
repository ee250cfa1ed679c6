// What Global needs of the hub and the world map beyond the notices of HubHooks:
// event dispatch, calls by name, the hero toast, the achievement popup, group
// refreshes and the world map's live unit markers. The hub and the map fill these
// in when they start; tests put stand-ins in. An empty hook does nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/Service.h"
#include "engine/Var.h"

struct 全局中枢接口 {
    std::function<void(const std::string& 事件集, const std::string& 编号, const eng::Var& 附加数据)> 触发事件;
    // A hub operation by name with its leading arguments (呼叫).
    std::function<void(const std::string& 方法, const eng::Array& 参数)> 呼叫;
    std::function<void(const std::string& 文本, const eng::Var& 时间, const eng::Var& 英雄)> 新增英雄提示;
    std::function<void(int 成就编号)> 新增成就提示;     // the achievement popup in the toast column
    std::function<void(const std::string& 组, const std::string& 方法)> 呼叫组;
    std::function<void()> 刷新地图单位;                 // world map: turn queued units into markers
    std::function<bool(int x, int y)> 单位在格;         // a live unit marker stands on (x, y)
    std::function<void()> 资源依赖页面刷新;
    std::function<void()> 专用测试;                     // the current scene's probe
    std::function<void(const std::string& 组, bool 可见)> 设置组可见;  // shows or hides a screen group
};

inline eng::Service<全局中枢接口> GlobalHooks;
