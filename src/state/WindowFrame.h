// The frame shared by the game state's own full-screen windows (factions, tasks): an
// opaque backdrop and an even margin around the one column the window fills, so the
// windows line up with each other and tests find the same node names in both.
#pragma once

#include "engine/Container.h"
#include "engine/Label.h"

namespace 窗口框架 {
// Lays "背景" and "边距" into 窗口 and returns the column "内容" inside them.
eng::VBox* 铺开(eng::Control* 窗口);
// A label named 名称 under 父 at the given font size.
eng::Label* 文字(eng::Node* 父, const char* 名称, int 字号 = 14);
}  // namespace 窗口框架
