/*
 * Gathers the registration of all places into one start-up step and then checks the outcome. The
 * registrations must come first, because the closing loop asks for each known name whether a
 * script has joined.
 */
#include "content/places/SceneInstall.h"

#include <spdlog/spdlog.h>

#include "content/events/Instance.h"
#include "content/places/Camp.h"
#include "content/places/Places.h"
#include "world/ScriptRegistry.h"

bool 安装地点脚本() {
    地点脚本::注册类<Community_1>("Community_1");
    地点脚本::注册类<Community_2>("Community_2");
    注册前哨();
    注册拉斯维加斯();
    注册盐湖城();
    注册旧金山外城();
    注册旧金山内城();
    注册小地点();
    注册实验室房间();
    bool ok = 安装副本事件();
    // Errors are collected, not returned at once, so a single start logs all of them.
    for (const std::string& e : 地点脚本::载入错误()) {
        spdlog::error("places: {}", e);
        ok = false;
    }
    for (const std::string& n : 地点脚本::全部名称())
        if (!地点脚本::已注册(n)) {
            spdlog::error("places: no script for {}", n);
            ok = false;
        }
    return ok;
}
