// Small building blocks the front end's screens share: a label placed in one
// call, a button wired in one call, the two sounds every screen plays, and Esc
// for the screens that stand before a game has its main screen.
#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Label.h"

namespace eng {
class SceneTree;
}

namespace 前端界面 {
// Put under a screen that stands without the main screen (the title, the new-game
// setup): Esc backs out of the topmost window on that screen by its close control
// (eng::find_close_control), as the main screen's Esc does on its popup layer; with
// none there it does nothing.
class 返回键 : public eng::Node {
public:
    返回键() : eng::Node("返回键") {}

protected:
    void _process(double) override;

private:
    bool 按下_ = false;
};

eng::Label* 标签(eng::Node* 父, const std::string& 名称, const std::string& 文字, eng::Rect2 位置, int 字号 = 14);
eng::Button* 按钮(eng::Node* 父, const std::string& 名称, const std::string& 文字, eng::Rect2 位置,
                  std::function<void()> 按下, int 字号 = 14);
// A toggle of an exclusive group, whose pressed state shows plainly.
void 选项样式(eng::Button* b);
void 点击音效(eng::SceneTree* tree);
void 打开音效(eng::SceneTree* tree);
}  // namespace 前端界面
