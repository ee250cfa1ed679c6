// The parts a hold-to-confirm choice is made of, shared by dialogue options and
// event buttons: a framed column with the button and its item slot, the hint
// line under them and the fill bar, and the hold timer that fills it. Each
// owner connects the parts to its own rules.
#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/Math.h"

namespace eng {
class Label;
class Node;
class ProgressBar;
}
class 物品槽;
class 长按计时器;

// The hold area. Its button_up comes when the player lets go, and also when the press is
// taken over (a scroll drag that starts on the option) or the button turns disabled while
// held; 松手中 tells the player's letting go from the others while button_up runs.
class 长按区 : public eng::Button {
public:
    explicit 长按区(std::string name) : eng::Button(std::move(name)) {}
    bool 松手中() const { return 松手中_; }
    void gui_input(eng::InputEvent& ev) override;

private:
    bool 松手中_ = false;
};

struct 长按选项部件 {
    长按区* 按钮;        // the hold area, under the label
    eng::Label* 文本;    // the label, wrapped to the width

    物品槽* 槽;
    eng::Label* 提示;
    eng::ProgressBar* 进度条;
    长按计时器* 计时;
};

长按选项部件 搭建长按选项(eng::Node* 父, eng::Color 底色);

// The label and hint colours of a choice that can be made, and of one that cannot.
inline constexpr eng::Color 可选字色{1, 1, 1, 1};
inline constexpr eng::Color 提示字色{0.85f, 0.85f, 0.8f, 1};
inline constexpr eng::Color 暗字色{0.58f, 0.58f, 0.58f, 1};
