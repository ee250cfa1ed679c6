// The drawn layers of the grid battle's board: the terrain with its decorations,
// obstacles and region marks (棋盘画面), the lit reach of a held action
// (距离画面) and the aiming line with its target marker (指针画面). They draw
// what the battlefield and the window hold and take no input. Tiles come from the
// sheets "网格地形" (terrain 0..2), "网格内容" (decorations 10..29, obstacles
// 40..44) and "网格区域" (a region's mark by its number); while no art is packaged
// each draws a plain stand-in of its own.
#pragma once

#include <vector>

#include "engine/Control.h"
#include "grid_battle/Battlefield.h"

namespace 网格 {

class 棋盘画面 : public eng::Control {
public:
    explicit 棋盘画面(const 战场& 场);
    bool 显示区域 = true;
    void draw(eng::Renderer& r) override;

private:
    const 战场& 场_;
};

class 距离画面 : public eng::Control {
public:
    距离画面();
    std::vector<格> 点亮;
    float 弹出 = 1.0f;  // the pop-in: the lit cells grow from the centre
    void draw(eng::Renderer& r) override;
};

class 指针画面 : public eng::Control {
public:
    指针画面();
    eng::Vec2 起点, 终点;  // board pixels
    bool 有线 = false;
    void draw(eng::Renderer& r) override;
};

}  // namespace 网格
