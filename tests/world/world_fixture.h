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
#include "state/Window.h"
#include "world/WorldInstall.h"
#include "world/WorldMap.h"

namespace worldtest {

using eng::Array;
using eng::Dict;
using eng::Var;

inline std::string 临时目录(const std::string& tag) { return 测试::临时目录("world_test", tag); }

// An event set that records the codes it was asked for, with their payloads.
struct 记录事件集 : 事件集基类 {
    std::vector<std::string> 代码;
    std::vector<Dict> 数据;
    void 触发事件(const std::string& c, const Dict& d) override {
        代码.push_back(c);
        数据.push_back(d);
    }
};

// A window that stands in for one not built yet: it answers 结果 when it closes,
// and closes when the test says so (or at once).
class 应答窗口 : public 窗口 {
public:
    explicit 应答窗口(Var r) : 窗口("应答窗口"), 结果(std::move(r)) {}
    void 设置输入(const Var& in) override { 输入 = in; }
    Var 取结果() const override { return 结果; }
    Var 结果, 输入;
};

class 世界 : public ::testing::Test {
protected:
    eng::SceneTree tree;
    主界面* hub = nullptr;
    std::string 目录;

    void SetUp() override {
        目录 = 临时目录("w");
        测试::开始新局(目录);
        hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
        tree.step(0.001);
        测试::关闭开场故事(*hub);
        tree.step(0.001);
        Lord->设置数据["待机时"] = 0;
        // Tests drive the clock themselves.
        hub->主界面处理(true);
    }
    void TearDown() override {
        tree.change_scene(std::make_unique<eng::Node>());
        tree.step(0.001);
        std::filesystem::remove_all(目录);
    }

    // A cell of the real map with the terrain a test needs; the world reads it again.
    void 设地形(int x, int y, int 土地类型) {
        Lord->地图数据[static_cast<size_t>(y)].arr()[static_cast<size_t>(x)]["土地类型"] = 土地类型;
        世界地图->格子.同步();
    }
    void 设雾(int x, int y, bool 有雾) {
        Lord->地图探索数据[static_cast<size_t>(y)].arr()[static_cast<size_t>(x)]["迷雾"] = 有雾;
        世界地图->格子.同步();
    }
    void 全部揭开() {
        for (Var& row : Lord->地图探索数据)
            for (Var& c : row.arr()) c["迷雾"] = false;
        世界地图->格子.同步();
    }
    void 站在(int x, int y, int layer = 0) {
        Global->主数据["位置"] = Array{x, y, layer};
        世界地图->停止移动();
    }
    // Plans a route to (x, y) as a tap and the move button would.
    void 前往(int x, int y) {
        世界地图->当前选中位置 = {x, y};
        世界地图->设定移动目标();
    }
    // Travel checks until the party stands on (x, y); how many it took (−1: never).
    int 走到(int x, int y, int 上限 = 2000) {
        for (int n = 1; n <= 上限; ++n) {
            世界地图->大地图队伍移动();
            if (世界地图->队伍格() == 格{x, y}) return n;
        }
        return -1;
    }
    void 步(int n = 1, double dt = 0.05) {
        for (int i = 0; i < n; ++i) tree.step(dt);
    }

    std::vector<std::string> 提示文本() const {
        std::vector<std::string> out;
        for (const auto& c : hub->排序框->children())
            if (auto* t = dynamic_cast<提示基类*>(c.get())) out.push_back(t->文本);
        return out;
    }
};

}  // namespace worldtest
