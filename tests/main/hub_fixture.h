// A fresh world and a main screen in a headless scene tree for every test, with
// the per-user folder in a temporary directory, seeded random draws and the world
// map's hooks recording what the clock asked of them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Service.h"
#include "fixtures/GameWorld.h"
#include "main/ContentSets.h"
#include "main/Main.h"
#include "state/NeighbourHooks.h"
#include "state/SaveFormat.h"
#include "state/WindowTable.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"

namespace hubtest {

using eng::Array;
using eng::Dict;
using eng::Var;

inline std::string 临时目录(const std::string& tag) { return 测试::临时目录("hub_test", tag); }

// An event set that records the codes it was asked for, with the hour it ran at.
struct 记录事件集 : 事件集基类 {
    std::vector<std::string> 代码;
    std::vector<int64_t> 时刻;
    void 触发事件(const std::string& c, const Dict&) override {
        代码.push_back(c);
        时刻.push_back(Global->主数据.get("时", 0).i());
    }
};

class 中枢 : public ::testing::Test {
protected:
    eng::SceneTree tree;
    主界面* hub = nullptr;
    std::string 目录;
    std::vector<std::string> 地图调用;
    std::shared_ptr<记录事件集> 特殊 = std::make_shared<记录事件集>();

    void SetUp() override {
        目录 = 临时目录("w");
        测试::开始新局(目录);
        内容集::注册事件集("Special", 特殊);
        auto rec = [this](const char* n) { return [this, n] { 地图调用.push_back(n); }; };
        MapHooks->大地图队伍移动 = rec("移动");
        MapHooks->刷新地图单位 = rec("单位");
        MapHooks->单位随机移动 = rec("单位移动");
        MapHooks->刷新界面 = rec("刷新界面");
        TradeHooks->刷新交易者库存 = rec("补货");
        hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
        tree.step(0.001);
        // The settings file read at start-up brings the idle default back.
        Lord->设置数据["待机时"] = 0;
        地图调用.clear();
    }
    void TearDown() override {
        tree.change_scene(std::make_unique<eng::Node>());
        tree.step(0.001);
        std::filesystem::remove_all(目录);
    }

    void 设时间(int 年, int 月, int 日, int 时, int 分) {
        Var& d = Global->主数据;
        d["年"] = 年;
        d["月"] = 月;
        d["日"] = 日;
        d["时"] = 时;
        d["分"] = 分;
    }
    std::string 时间文本() const {
        const Var& d = Global->主数据;
        return std::to_string(d.get("年", 0).i()) + "/" + std::to_string(d.get("月", 0).i()) + "/" +
               std::to_string(d.get("日", 0).i()) + " " + std::to_string(d.get("时", 0).i()) + ":" +
               std::to_string(d.get("分", 0).i());
    }
    size_t 计数(const std::string& n) const { return static_cast<size_t>(std::count(地图调用.begin(), 地图调用.end(), n)); }
    std::vector<std::string> 提示文本() const;
};

}  // namespace hubtest
