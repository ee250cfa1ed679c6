// The camp's pages: Community_1, the main page (its title and text follow the
// camp's level and building count), and Community_2, the page of one storehouse.
#pragma once

#include "world/LocationScript.h"

class Community_1 : public 地图事项脚本 {
public:
    场景描述 场景数据() const override;
    std::vector<可行动项> 取可执行项目() override;
    eng::Task<> 执行项目(std::string 编号, eng::Dict 附加数据) override;
};

class Community_2 : public 地图事项脚本 {
public:
    场景描述 场景数据() const override;
    std::vector<可行动项> 取可执行项目() override;
    eng::Task<> 执行项目(std::string 编号, eng::Dict 附加数据) override;
};
