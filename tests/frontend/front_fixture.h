// A fresh run for every front-end test: the game's own install table over fresh
// services (the front end's step among them), the per-user and the downloads
// folders in temporary directories, seeded draws, the store bridge started on
// this tree, and every alert and quit request recorded.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Gui.h"
#include "engine/Os.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Service.h"
#include "engine/StoreSdk.h"
#include "fixtures/GameWorld.h"
#include "frontend/Frontend.h"
#include "frontend/StoreBridge.h"
#include "main/Main.h"
#include "state/NewGame.h"

namespace fronttest {

using eng::Array;
using eng::Dict;
using eng::Var;

inline std::string 临时目录(const std::string& tag) { return 测试::临时目录("front_test", tag); }

struct 提示框 {
    std::string 文本, 标题;
    bool operator==(const 提示框&) const = default;
};

class 前端测试 : public ::testing::Test {
protected:
    eng::SceneTree tree;
    std::string 用户目录, 下载目录;
    std::vector<提示框> 提示;
    int 退出请求 = 0;
    eng::ScopedConnection 提示连接, 退出连接;

    void SetUp() override {
        测试::开始游戏世界();  // fresh services, then the game's own install table
        eng::StoreSdk::get().reset();
        eng::Os::reset();
        用户目录 = 临时目录("user");
        下载目录 = 临时目录("dl");
        eng::Files::set_user_dir(用户目录);
        eng::Files::set_downloads_dir(下载目录);
        eng::Random::set_entropy_source([] { return uint64_t{4242}; });
        eng::Random::game().seed_with(11);
        TapTapBridge->启动(tree);
        eng::Gui::of(&tree)->set_viewport_size({360, 640});
        提示连接 = eng::Os::alerted().connect([this](std::string t, std::string h) { 提示.push_back({t, h}); });
        退出连接 = eng::Os::quit_requested().connect([this] { ++退出请求; });
    }
    void TearDown() override {
        tree.change_scene(std::make_unique<eng::Node>());
        tree.step(0.001);
        eng::StoreSdk::get().reset();
        eng::Os::reset();
        std::filesystem::remove_all(用户目录);
        std::filesystem::remove_all(下载目录);
    }

    // Steps the tree by `seconds` in frames of at most 1/60 s.
    void 走(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) tree.step(std::min(1.0 / 60, seconds - t));
    }
    // A new game as the player meets it: the discovery popup of a stronghold found at
    // once and the origin's opening story both hold the clock until they are closed.
    void 读完开场() {
        if (!Main) return;
        if (auto* found = Main->浮动节点->find_as<窗口>("FXJD")) found->关闭();
        测试::关闭开场故事(*Main);
        for (int i = 0; i < 3; ++i) tree.step(0.1);
    }
    template <class T>
    T* 当前() const {
        return dynamic_cast<T*>(tree.current_scene());
    }
};

}  // namespace fronttest
