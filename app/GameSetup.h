// The game's install table: one step per subsystem, in order, that loads and checks
// the table services and fills every registry (windows, CL entries, content sets,
// save members). app/main.cpp runs it at start-up; the tests' fixtures run the same
// table after Services::reset_all(), so a window or table that only a test registers
// cannot pass. A subsystem that has something to install adds its step here.
#pragma once

#include <span>

namespace app {

struct 安装步骤 {
    const char* 名称;
    bool (*运行)();  // false: the step failed (logged)
};

std::span<const 安装步骤> 安装步骤表();

// Runs every step in order; false when one failed (each failure is logged).
bool 安装游戏();

}  // namespace app
