#include "world/ScriptRegistry.h"

#include <algorithm>
#include <map>

#include <spdlog/spdlog.h>

#include "engine/Service.h"

namespace 地点脚本 {
namespace {
std::vector<std::string> 生成名称() {
    std::vector<std::string> n = {"GroveTown_1",
                                  "LaboratoryRuins_1",
                                  "LaboratoryRuins_2",
                                  "ScrapTterminal_1",
                                  "Beginner_Tutorial_1",
                                  "SaltLakeCity_11",
                                  "SweetCherryMentalHospital_1",
                                  "SweetCherryMentalHospital_2",
                                  "DesertStation_1",
                                  "Blackbird_Town_1",
                                  "Blackbird_Town_99",
                                  "FalconFortress_1",
                                  "MoonVillage_1",
                                  "Abyss_1",
                                  "SpiderCave_1",
                                  "SpiderCave_2",
                                  "VoidWorld_1",
                                  "Community_1",
                                  "Community_2"};
    for (int i = 1; i <= 8; ++i) n.push_back("LasVegas_" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) n.push_back("SaltLakeCity_" + std::to_string(i));
    for (int i : {1, 2, 3, 4, 5, 6, 8, 11, 12, 13, 14, 30, 40}) n.push_back("SanFrancisco_" + std::to_string(i));
    for (int i = 1; i <= 16; ++i) n.push_back("RD_Laboratory_" + std::to_string(i));
    // 是地点名称 searches this list by halving, which needs it sorted. The order is by text, so
    // RD_Laboratory_10 comes before RD_Laboratory_2.
    std::sort(n.begin(), n.end());
    return n;
}
}  // namespace

const std::vector<std::string>& 全部名称() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> n = 生成名称();
    return n;
}

bool 是地点名称(const std::string& 名称) {
    const auto& n = 全部名称();
    return std::binary_search(n.begin(), n.end(), 名称);
}

namespace {
eng::Service<表> 游戏脚本表;
}
表& 游戏表() { return *游戏脚本表; }

bool 表::注册(const std::string& 名称, 工厂 f) {
    if (!是地点名称(名称)) {
        错误_.push_back("location script " + 名称 + " is not a place of the game");
        return false;
    }
    if (真_.count(名称)) {
        错误_.push_back("location script " + 名称 + " is registered twice");
        return false;
    }
    真_[名称] = std::move(f);
    return true;
}

bool 表::已注册(const std::string& 名称) const { return 替_.count(名称) || 真_.count(名称); }

std::vector<std::string> 表::已注册名称() const {
    std::vector<std::string> out;
    for (const std::string& n : 全部名称())
        if (已注册(n)) out.push_back(n);
    return out;
}

std::shared_ptr<地图事项脚本> 表::创建(const std::string& 名称) const {
    auto it = 替_.find(名称);
    if (it == 替_.end()) it = 真_.find(名称);
    if (it == 真_.end() || !it->second) {
        spdlog::warn("location script {} is not built", 名称);
        return nullptr;
    }
    return std::shared_ptr<地图事项脚本>(it->second());
}

// 替换 does not check the name against the place list. The name is kept because the destructor needs
// it to erase the entry.
替身::替身(std::string 名称, 工厂 f) : 名称_(std::move(名称)) { 游戏表().替换(名称_, std::move(f)); }
替身::~替身() { 游戏表().撤销替换(名称_); }
}  // namespace 地点脚本

eng::Task<> 地图事项脚本::执行项目(std::string 编号, eng::Dict) {
    空项目(编号);
    co_return;
}

void 地图事项脚本::空项目(const std::string& 编号) { spdlog::info("执行空项目 {}", 编号); }
