// The game's install table: one step per subsystem, in order, that loads and checks
// the table services and fills every registry (windows, CL entries, content sets,
// save members). app/main.cpp runs it at start-up; the tests' fixtures run the same
// table after Services::reset_all(), so a window or table that only a test registers
// cannot pass. A subsystem that has something to install adds its step here.
#pragma once

#include <cstdint>
#include <span>

#include "engine/TableSet.h"

namespace eng {
class InputMap;
}

namespace app {

struct 安装步骤 {
    const char* 名称;
    bool (*运行)();  // false: the step failed (logged)
};

std::span<const 安装步骤> 安装步骤表();

// Runs every step in order; false when one failed (each failure is logged). The
// table services are built from 表格: the game hands over an empty set (every
// table packaged), a test the small tables it puts in place of packaged ones.
bool 安装游戏(const eng::TableSet& 表格 = {});

// The game-wide random generator at start-up: the setup screen rolls before any game
// reseeds it, so it starts from 熵, a value the machine drew for this launch. With a
// fixed seed (--seed; 0: none) it starts from that seed instead, and every seed the
// game takes from entropy later follows from it, so a run repeats its rolls.
void 播种随机数(uint64_t 固定种子, uint64_t 熵);

// The game's key actions on a tree's input map: the console key ("cmd"), accept and
// Esc ("ui_cancel"). The start-up binds them; tests that press real keys do the same.
void 绑定按键(eng::InputMap& 按键表);

}  // namespace app
