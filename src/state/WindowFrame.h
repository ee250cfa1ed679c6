// The frames shared by the core's windows. 铺开: the full-screen windows (factions,
// tasks), an opaque backdrop and an even margin around the one column the window
// fills. 居中: the small modal windows (text, number, confirm, item and hero
// pickers), the screen dimmed behind a panel of the given width in the middle,
// holding one column. The windows line up with each other and tests find the same
// node names in all of them.
#pragma once

#include "engine/Container.h"
#include "engine/Label.h"

namespace 窗口框架 {
// Lays "背景" and "边距" into 窗口 and returns the column "内容" inside them.
eng::VBox* 铺开(eng::Control* 窗口);
// Lays "遮挡" (the dimmed screen, which takes the presses outside the panel) and
// "居中"/"窗体" (the panel, 宽度 design pixels wide) into 窗口 and returns the column
// "内容" inside the panel.
eng::VBox* 居中(eng::Control* 窗口, float 宽度);
// A row of buttons sharing the column's width.
eng::HBox* 按钮行(eng::Node* 父, const char* 名称 = "按钮");
// A label named 名称 under 父 at the given font size.
eng::Label* 文字(eng::Node* 父, const char* 名称, int 字号 = 14);
}  // namespace 窗口框架
