// Small building blocks the front end's screens share: a label placed in one
// call, a button wired in one call, and the two sounds every screen plays.
#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Label.h"

namespace eng {
class SceneTree;
}

namespace 前端界面 {
eng::Label* 标签(eng::Node* 父, const std::string& 名称, const std::string& 文字, eng::Rect2 位置, int 字号 = 14);
eng::Button* 按钮(eng::Node* 父, const std::string& 名称, const std::string& 文字, eng::Rect2 位置,
                  std::function<void()> 按下, int 字号 = 14);
// A toggle of an exclusive group, whose pressed state shows plainly.
void 选项样式(eng::Button* b);
void 点击音效(eng::SceneTree* tree);
void 打开音效(eng::SceneTree* tree);
}  // namespace 前端界面
