// The prize-draw board BJJD: a ring of 20 prize boxes built from a fixed seed, so it
// always shows the same prizes; a draw moves a cursor 2 to 9 boxes along the ring and
// gives the item it stops on. Draws cost nothing. And the waypoint sprite FWJD: an
// animated sprite with a caption that glides through waypoints, pausing at each,
// then vanishes. Nothing in the game opens either.
#pragma once

#include <vector>

#include "engine/AnimatedSprite.h"
#include "engine/Button.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Task.h"
#include "state/Window.h"

class JP;

class BJJD : public 窗口 {
public:
    BJJD();
    static constexpr int 格数 = 20;

    eng::Array 物品奖池;     // {类型, 编号, 概率} in box order
    int 当前位置 = 0;

    // The 20 prizes from a generator seeded with 1.
    static eng::Array 生成新奖池();
    void 刷新界面();
    void 重新生成();
    eng::Task<> 抽取选择();
    // The cursor's steps s (2..9) and the landing: one box a step, 0.1 s a step.
    eng::Task<> 新光标步进(int 步数);
    const std::vector<JP*>& 格子() const { return 格_; }
    eng::Control* 选择框() const { return 框_; }

    // The box's place on the ring, top-left corner in pixels.
    static eng::Vec2 格位(int i);

protected:
    void _enter_tree() override;

private:
    void 停止闪烁();
    std::vector<JP*> 格_;
    eng::Control* 盘_ = nullptr;
    eng::Control* 框_ = nullptr;
    bool 已开_ = false;
};

class FWJD : public eng::Control {
public:
    FWJD();
    eng::Array 目标数组;        // {位置 [x, y] on screen, 时间, 等待时间 0.5}
    std::string 图片 = "def";   // the animation
    std::string 文字;
    int 进程 = 0;
    bool 已消失() const { return 消失_; }
    eng::AnimatedSprite* 精灵() const { return 精灵_; }

protected:
    void _enter_tree() override;

private:
    eng::Task<> 推进目标();
    eng::AnimatedSprite* 精灵_;
    eng::Label* 标题_;
    bool 已开_ = false, 消失_ = false;
};
