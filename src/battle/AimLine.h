// 线段: one straight line between two points of its parent, drawn over the
// battle screen; the player's aim line and the enemy's aim line are two of them.
#pragma once

#include "engine/CanvasItem.h"
#include "engine/Renderer.h"

class 线段 : public eng::CanvasItem {
public:
    explicit 线段(std::string name) : eng::CanvasItem(std::move(name)) {}
    eng::Vec2 起点, 终点;
    eng::Color 颜色{1, 1, 1, 0.85f};
    float 宽度 = 2;
    // Clears the line: nothing is drawn until it is set again.
    void 清除() { 有线_ = false; }
    void 设置(eng::Vec2 a, eng::Vec2 b) {
        起点 = a;
        终点 = b;
        有线_ = true;
    }
    bool 有线() const { return 有线_; }
    void draw(eng::Renderer& r) override {
        if (有线_) r.draw_line(起点, 终点, 颜色, 宽度);
    }

private:
    bool 有线_ = false;
};
