// The front end as the rest of the game reaches it: the screens before and
// around a game (title State, setup ZDY, loading LDZZ) and the settings and
// saves page SZ_BC, all made by name through the hub's window table, and the
// road back to the title that ends a game. The start-up table calls 安装 once;
// the every-window test calls the same function.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace eng {
class SceneTree;
}

namespace 前端 {
// Registers the front end's screens and the settings and saves page in 窗口表.
void 安装();

// The names of the screens that stand as the whole scene, not under a window layer.
const std::vector<std::string>& 整屏画面();

// Replaces whatever runs by a new title screen; nothing is saved on the way.
void 回到标题(eng::SceneTree& tree);
}  // namespace 前端
