// The player's two drag widgets of the grid battle. ZDJN is one action of the
// selected unit in the skill bar (and, display-only, in the information window):
// its colour bar by type, name, description and cost; when usable it starts the
// drag that carries {数据: its action record, 路径: the button}, and the window
// lights the action's reach while it is held. MB lies under the board and turns
// a drop on a cell into an action aimed at the ground; drops on a unit are the
// token's. Both ask the window for the aiming line while a drag hovers them.
#pragma once

#include "engine/Control.h"
#include "engine/Var.h"
#include "grid_battle/GridCommon.h"

namespace eng {
class Label;
class Panel;
class TextureRect;
}  // namespace eng
class NewZDJD;

// The battle window above a node, or null.
NewZDJD* 所在战斗(const eng::Node* n);

class ZDJN : public eng::Control {
public:
    ZDJN();
    eng::Var 数据;          // the action record
    bool 使用 = false;      // usable: shows its type colour and can be dragged
    bool 禁用 = false;      // on its user's cooldown
    bool 仅展示 = false;    // in the information window: never dragged
    static constexpr float 宽 = 76, 高 = 86;

    // Usable when 行动力 covers the cost and the action is not on cooldown; redraws.
    void 刷新(int 行动力 = 999);
    int 行动力消耗() const { return 数据.get("行动力消耗", 0).ii(); }

    eng::Panel* 色条[3] = {};
    eng::TextureRect* 图片 = nullptr;
    eng::Label* 名称 = nullptr;
    eng::Label* 介绍 = nullptr;
    eng::Label* 消耗 = nullptr;

    eng::Var get_drag_data(eng::Vec2 at) override;
    bool can_drop_data(eng::Vec2 at, const eng::Var& data) override;
    void drop_data(eng::Vec2, const eng::Var&) override {}
    void drag_end(bool success) override;
};

class MB : public eng::Control {
public:
    MB();
    // The cell under a point of the board: (int(x / 48), int(y / 48)).
    static 网格::格 格子(eng::Vec2 at);
    bool can_drop_data(eng::Vec2 at, const eng::Var& data) override;
    void drop_data(eng::Vec2 at, const eng::Var& data) override;
};
