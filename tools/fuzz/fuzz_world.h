// What the fuzz targets share: a quiet log (a loader logs each fault, and the
// fuzzer feeds faults by the million), a scratch per-user folder in memory when
// the machine has one, and a fresh world with the packaged tables for the checks
// that look rows up.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <spdlog/spdlog.h>
#include <unistd.h>

#include "GameSetup.h"
#include "engine/Files.h"
#include "engine/Service.h"
#include "state/Lord.h"
#include "state/NewGame.h"

namespace fuzz {

inline void quiet_log() { spdlog::set_level(spdlog::level::off); }

inline void use_packaged_data() {
    quiet_log();
    eng::Files::set_data_dir(GAME_DATA_DIR);
}

inline void use_scratch_user_dir(const std::string& tag) {
    use_packaged_data();
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    auto dir = base / ("wasteland-fuzz-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::Files::set_user_dir(dir.string());
}

// The state a save check meets: the game's own install table (which registers the
// save members) and a new game's world, as the loading screen leaves it.
inline void open_world() {
    use_scratch_user_dir("world");
    eng::Services::reset_all();
    app::安装游戏();
    Achieve->难度设定 = eng::Dict{{"难度", 1},  {"职业", 0},      {"名称", "测试者"},   {"头像", 3},
                                  {"性别", 0},  {"技能", eng::Dict{}}, {"属性", eng::Dict{}}, {"变异模式", 0},
                                  {"队友食物消耗", 1}};
    新局准备();
}

}  // namespace fuzz
