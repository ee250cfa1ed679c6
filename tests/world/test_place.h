// A stand-in place with a name and nothing to do, for the registry and the save list.
#pragma once

#include <string>

#include "world/LocationScript.h"

struct 测试地点 : 地图事项脚本 {
    std::string 名;
    explicit 测试地点(std::string n) : 名(std::move(n)) {}
    场景描述 场景数据() const override { return {名, "", {}}; }
    std::vector<可行动项> 取可执行项目() override { return {}; }
};
