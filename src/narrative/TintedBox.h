// A margin container that paints its own background: the boxes and cards of
// the dialogue and event windows, whose height must follow their text (a
// plain Panel does not size itself to its children).
#pragma once

#include "engine/Container.h"
#include "engine/Renderer.h"

namespace eng {
class VBox;
}

class 色框 : public eng::Margin {
public:
    explicit 色框(std::string name = "色框", eng::Color 底色 = {0.12f, 0.12f, 0.14f, 1}, float 边 = 8)
        : eng::Margin(std::move(name)), 颜色(底色) {
        set_margins(边, 边 * 0.75f, 边, 边 * 0.75f);
    }
    eng::Color 颜色;
    eng::Color 边框{0, 0, 0, 0};

    void draw(eng::Renderer& r) override {
        eng::Rect2 all({}, size());
        if (颜色.a > 0) r.fill_rect(all, 颜色);
        if (边框.a > 0) r.draw_rect(all, 边框, 1);
    }
};

// The dimmed backdrop and the framed column every popup of these screens sits
// in: "背景" over the whole screen, "窗体" inset by the margins, "列" inside it.
eng::VBox* 铺开弹窗(eng::Control* 窗口, float 上下边距, float 左右边距 = 16);
