// JSXX: the unit information window of the grid battle, opened as a child of the
// battle window by a long press on an enemy token: the unit's name, its
// equipment (one slot per equipment position, empty ones hidden; a long press on
// an item opens its information window), its statuses (a press shows the
// status), its actions as display-only buttons and its life. 角色数据 is set
// before it enters the tree; the close button frees it.
#pragma once

#include <memory>
#include <vector>

#include "engine/Control.h"
#include "heroes/Hero.h"

namespace eng {
class Button;
class HBox;
class Label;
class ProgressBar;
}  // namespace eng
class JP;
class ZDJN;
// The status icon (CL's 英雄_状态类) of a carried status {编号, 时间, 层数?}: a copy of
// its row with the carrier's time and stacks; a press shows the status. Null for an
// id the table lacks.
std::unique_ptr<eng::Node> 状态图标件(const eng::Var& 状态, float 边长);

class JSXX : public eng::Control {
public:
    JSXX();
    英雄指针 角色数据;
    static constexpr int 装备位数 = 12;

    eng::Label* 名称 = nullptr;
    std::vector<JP*> 装备格;
    eng::HBox* 状态栏 = nullptr;
    eng::HBox* 行动栏 = nullptr;
    std::vector<ZDJN*> 行动按钮;
    eng::ProgressBar* 生命条 = nullptr;
    eng::Button* 关闭 = nullptr;

protected:
    void _ready() override;
};
