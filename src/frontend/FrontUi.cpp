/*
 * Gives screens one-call labels and buttons, toggle colours and the shared click and open sounds,
 * and lets a cancel press back out of one window through its close control.
 */
#include "frontend/FrontUi.h"

#include "engine/SceneTree.h"

#include "main/HubMusic.h"
#include "state/UiSounds.h"

namespace 前端界面 {

void 返回键::_process(double) {
    if (!tree() || !parent()) return;
    const bool down = tree()->input_map().is_just_pressed("ui_cancel");
    // Acts only if the previous processed frame did not see the press, so a flag that reads true
    // over several frames still closes one window.
    if (down && !按下_)
        if (eng::BaseButton* close = eng::find_close_control(*parent())) close->back_out();
    按下_ = down;
}

eng::Label* 标签(eng::Node* 父, const std::string& 名称, const std::string& 文字, eng::Rect2 位置, int 字号) {
    auto* l = 父->add<eng::Label>(名称, 文字);
    l->set_rect(位置);
    l->set_font_size(字号);
    l->mouse_filter = eng::Control::MouseFilter::Ignore;
    return l;
}

eng::Button* 按钮(eng::Node* 父, const std::string& 名称, const std::string& 文字, eng::Rect2 位置,
                  std::function<void()> 按下, int 字号) {
    auto* b = 父->add<eng::Button>(名称, 文字);
    b->set_font_size(字号);
    b->padding = 4;
    b->set_rect(位置);
    // An empty function stays unconnected, since calling an empty std::function throws.
    if (按下) b->pressed.connect(std::move(按下));
    return b;
}

void 选项样式(eng::Button* b) {
    b->down = eng::Color(0.62f, 0.45f, 0.18f, 1);
    b->hover = eng::Color(0.32f, 0.3f, 0.28f, 1);
}

void 点击音效(eng::SceneTree* tree) { 音乐服务::播放音效(tree, 界面音效::点击); }
void 打开音效(eng::SceneTree* tree) { 音乐服务::播放音效(tree, 界面音效::打开); }

}  // namespace 前端界面
