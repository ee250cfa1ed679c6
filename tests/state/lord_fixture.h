// Fresh game-state services for every test, started the way the game starts: the
// per-user folder pointed at an empty folder of this test, the game generator
// seeded, the audio buses back at 0 dB and a recorder in place of the main screen
// (toasts, top-bar refreshes, pauses and sounds).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "fixtures/GameWorld.h"
#include "state/HubInterface.h"

struct 记录中枢 : 中枢接口 {
    std::vector<std::string> toasts;
    int refreshes = 0;
    std::vector<bool> pauses;
    std::vector<std::string> sounds;
    void 新增提示(const std::string& t, double) override { toasts.push_back(t); }
    void 刷新其余窗口数据() override { ++refreshes; }
    void 主界面处理(bool paused, const eng::Var&) override { pauses.push_back(paused); }
    void 播放音效(const std::string& s) override { sounds.push_back(s); }
};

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
        Hub.安装(&hub);
        eng::Audio::get().reset();
    }
    void TearDown() override { eng::Services::reset_all(); }

    std::filesystem::path user_dir;
    记录中枢 hub;
    std::vector<std::string>& toasts = hub.toasts;
    int& refreshes = hub.refreshes;
    std::vector<bool>& pauses = hub.pauses;
    std::vector<std::string>& sounds = hub.sounds;
};
