// Fresh game-state services for every test: services re-created, the per-user
// folder pointed at an empty folder of this test, the game generator seeded and
// the audio buses back at 0 dB and the hub hooks replaced by stand-ins that
// record toasts and refreshes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "fixtures/GameWorld.h"
#include "state/HubHooks.h"

class LordTest : public ::testing::Test {
protected:
    void SetUp() override {
        测试::开始游戏世界();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        user_dir = std::filesystem::path(GAME_BUILD_DIR) / "test-user" /
                   (std::string("lord-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(user_dir);
        std::filesystem::create_directories(user_dir);
        eng::Files::set_user_dir(user_dir.string());
        eng::Random::game().seed_with(20261231);
        HubHooks->新增提示 = [this](const std::string& t) { toasts.push_back(t); };
        HubHooks->刷新其余窗口数据 = [this] { ++refreshes; };
        eng::Audio::get().reset();
    }
    void TearDown() override { eng::Services::reset_all(); }

    std::filesystem::path user_dir;
    std::vector<std::string> toasts;
    int refreshes = 0;
};
