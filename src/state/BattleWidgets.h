// The small widgets both battles share, made by name through CL (CL->KSJ(),
// CL->Skill_xs(), CL->Effects(), CL->SSSZ()): each class here is only what a
// caller sets or calls; the card battle's install step registers the widgets that
// draw them. They read no battle state, so the grid battle, which may not include
// the card battle, uses them as they are; the group calls they make reach
// whatever members the groups have, none at all included.
#pragma once

#include <string>

#include "engine/Body2D.h"
#include "engine/Control.h"
#include "engine/Var.h"

// The drag preview of a battle card. The preview is what the player drags; its
// 附加数据 is the drag record the drop zones read ({数据, 路径}). On entering the
// screen it asks the group 英雄节点 for 面板隐显(true); on leaving it asks 战斗节点
// for 隐显指针(false), then 英雄节点 for 隐藏选中动画, 面板隐显(false),
// 隐显距离(false) and 隐藏不可用理由.
class KSJ : public eng::Control {
public:
    using eng::Control::Control;
    eng::Var 附加数据;
};

// The floating name of a skill, item or card. 刷新 takes {名称, 图标 (icon frame)
// or 物品图标 (item picture; it wins over 图标), 动画}; with 动画 true the name
// drifts up to 40 pixels each way in 0.35 s, then fades out and leaves.
class Skill_xs : public eng::Control {
public:
    using eng::Control::Control;
    virtual void 刷新(const eng::Var& 数据) = 0;
};

// A one-shot effect: plays animation 播放数据.动画 (an id as text, "0" when
// missing) 播放数据.播放次数 times (1 when missing) from frame 0, then leaves.
class Effects : public eng::CanvasItem {
public:
    using eng::CanvasItem::CanvasItem;
    eng::Var 播放数据;
};

// A tossed number: 内容 in the style 字体 (1 damage, 2 healing, 3 the miss
// marker), the critical mark with 显示暴击, or a piece of debris of frame 图像.
// Set before it enters the screen; it flies off under gravity and leaves.
class SSSZ : public eng::Body2D {
public:
    using eng::Body2D::Body2D;
    std::string 内容;
    int 字体 = 1;
    eng::Var 图像;
    bool 显示暴击 = false;
};
