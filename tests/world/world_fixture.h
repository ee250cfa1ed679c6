// A fresh world with the world map installed as the game installs it, then a main
// screen in a headless scene tree, for every test: per-user folder in a temporary
// directory, seeded draws, a recording stand-in for the "特殊" event set.
#pragma once

#include "fixtures/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Service.h"
#include "main/ContentSets.h"
#include "main/Main.h"
#include "state/NeighbourHooks.h"
#include "main/Notices.h"
#include "state/SaveFormat.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"
#include "world/WorldInstall.h"

namespace worldtest {

using eng::Array;
using eng::Dict;
using eng::Var;

inline std::string 临时目录(const std::string& tag) {
    static int n = 0;
    auto p = std::filesystem::temp_directory_path() /
             ("world_test_" + std::to_string(::getpid()) + "_" + tag + "_" + std::to_string(++n));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p.string();
}

// An event set that records the codes it was asked for, with their payloads.
struct 记录事件集 : 事件集基类 {
    std::vector<std::string> 代码;
    std::vector<Dict> 数据;
    void 触发事件(const std::string& c, const Dict& d) override {
        代码.push_back(c);
        数据.push_back(d);
    }
};

class 世界 : public ::testing::Test {
protected:
    eng::SceneTree tree;
    主界面* hub = nullptr;
    std::string 目录;

    void SetUp() override {
        测试::开始游戏世界();
        目录 = 临时目录("w");
        eng::Files::set_user_dir(目录);
        eng::Random::set_entropy_source([] { return uint64_t{20260}; });
        eng::Random::game().seed_with(7);
        Achieve->难度设定 = Dict{{"难度", 1}, {"职业", 0}, {"名称", "测试者"}, {"头像", 3}, {"性别", 0},
                                 {"技能", Dict{}}, {"属性", Dict{}}, {"变异模式", 0}, {"队友食物消耗", 1}};
        新局准备();
        hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
        tree.step(0.001);
        Lord->设置数据["待机时"] = 0;
    }
    void TearDown() override {
        tree.change_scene(std::make_unique<eng::Node>());
        tree.step(0.001);
        std::filesystem::remove_all(目录);
    }

    std::vector<std::string> 提示文本() const {
        std::vector<std::string> out;
        for (const auto& c : hub->排序框->children())
            if (auto* t = dynamic_cast<提示基类*>(c.get())) out.push_back(t->文本);
        return out;
    }
};

}  // namespace worldtest
