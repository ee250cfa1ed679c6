// What the casino and stock widgets share: the window that holds them (the dialogue
// window, found as the nearest ancestor that answers 刷新顶部数据), its chip counter,
// the casino chips themselves, the spin button's rule, and the fly-out sprite FD
// that carries coins to the counter or out of a scratch card.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Control.h"
#include "engine/Var.h"
#include "state/Window.h"

class ItemPos;

namespace 赌场 {
// The holding window, or null when the widget stands alone.
eng::Node* 所在窗口(eng::Node* 部件);
// Redraws the holder's top bar (money, chips, time); nothing without a holder.
void 刷新顶部(eng::Node* 部件);
// Where coins end their flight: the top-left corner of the holder's chip counter in
// screen coordinates; the top-right of the screen without one.
eng::Vec2 筹码位置(eng::Node* 部件);

int64_t 筹码();
// Adds to the chips (a negative amount takes), never below 0.
void 变更筹码(int64_t 数);

// The spin or draw button: disabled for good once locked (label kept), disabled with a
// "needs" label when the chips are short, else enabled with its cost. True when disabled.
bool 检测禁用(eng::Button* 按钮, bool 彻底禁用, int64_t 花费);

void 播放(eng::Node* 部件, const char* 音效);
// Places a w × h box in the middle of its parent, whatever the screen's height.
void 居中(eng::Control* 框, float w, float h);

// A text toast on the main screen (nothing without one).
void 提示(const std::string& 文本);
}  // namespace 赌场

// A casino or stock widget: a window of the one protocol, so the dialogue window that
// holds it hands it its 内容 through 设置输入, laid out as one column that sizes it.
class 赌场部件 : public 窗口 {
public:
    explicit 赌场部件(std::string name);
    eng::VBox* 列() const { return 列_; }

protected:
    eng::Vec2 get_minimum_size() const override { return 列_->combined_minimum_size(); }

private:
    eng::VBox* 列_;
};

// The fly-out sprite: an item picture that fades in, moves through its waypoints and
// fades out, then removes itself. Its creator sets the position, 数据 (waypoints
// {图像, 位置, 时间 0.5, 停滞时间 0, 全局 true}) and 其他数据 ({淡入方式, 淡出方式:
// "放大缩小" or "透明", 淡入时间, 淡出时间 0.5 each}) and adds it to the floating layer.
class FD : public eng::Control {
public:
    FD();
    eng::Var 数据;
    eng::Var 其他数据;
    ItemPos* 图片() const { return 图片_; }

    // A coin (picture 760) flying from 起点 through the waypoints, onto the hub's floating layer.
    static FD* 发射(eng::Vec2 起点, eng::Array 路径, eng::Var 其他 = {});

protected:
    void _enter_tree() override;

private:
    eng::Task<> 运行();
    ItemPos* 图片_;
    bool 已运行_ = false;
};
