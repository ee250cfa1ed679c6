// The achievement widget CJTX, made through CL.成就类. As a popup (类型 true) it sits
// in the notice column, plays its sound, leaves after 5 seconds and goes at once when
// tapped. As a list row (类型 false, the settings page) it stays and ignores taps.
// Set 编号 and 类型 before it enters the tree.
#pragma once

#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/TextureRect.h"

class CJTX : public eng::Panel {
public:
    CJTX();
    int 编号 = 0;
    bool 类型 = true;

    // Fades out and frees itself (the leave animation).
    void 消失动画();

    eng::TextureRect* 奖杯;
    eng::Label* 名称;
    eng::Label* 介绍;

    static constexpr double 停留秒数 = 5.0;
    static constexpr double 消失秒数 = 0.5;

protected:
    void _ready() override;
    void gui_input(eng::InputEvent& ev) override;

private:
    bool 离开中_ = false;
};
