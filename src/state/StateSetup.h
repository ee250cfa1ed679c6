// The game state's install step: the faction and task windows and the faction row
// and achievement widget in the window table, and the save members of Global,
// Unit, Lord, TaskClass and CampData. The game's start-up table runs it once (the
// tests' fixtures too).
#pragma once

void 安装游戏状态();
