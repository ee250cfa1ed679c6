/*
 * Registers two place classes by name, then logs each registry load error and returns false if one
 * exists.
 */
#include "Scene/SceneInstall.h"

#include <spdlog/spdlog.h>

#include "Scene/Camp.h"
#include "world/ScriptRegistry.h"

bool 安装地点脚本() {
    地点脚本::注册类<Community_1>("Community_1");
    地点脚本::注册类<Community_2>("Community_2");
    bool ok = true;
    for (const std::string& e : 地点脚本::载入错误()) {
        spdlog::error("places: {}", e);
        ok = false;
    }
    return ok;
}
