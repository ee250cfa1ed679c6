#include "Scene/SceneInstall.h"

#include <spdlog/spdlog.h>

#include "world/ScriptRegistry.h"

bool 安装地点脚本() {
    bool ok = true;
    for (const std::string& e : 地点脚本::载入错误()) {
        spdlog::error("places: {}", e);
        ok = false;
    }
    return ok;
}
