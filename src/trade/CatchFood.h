// The catch-the-food game FOOD: food falls into a field from x 20 to 340 and the
// player drags a bowl under it. A bowl of three scores, three of a kind ninefold;
// two kinds of spoiled food empty the bowl and cost points, one also takes the bowl
// out of the player's hands for three ticks. It lasts 45 ticks of its countdown (one
// a second), then leaves 5 seconds later. No result, no reward; nothing opens it.
// The falling food is XYX_food; the rising score label is Number.
#pragma once

#include <array>
#include <optional>

#include "engine/Body2D.h"
#include "engine/CatchArea.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Timer.h"
#include "state/Window.h"

class ItemPos;

class XYX_food : public eng::Body2D {
public:
    XYX_food();
    int 编号 = -1;             // the kind; drawn on entering when -1
    double 寿命 = 4;           // seconds before it removes itself
    static constexpr const char* 组 = "食物";

protected:
    void _enter_tree() override;
    void _process(double dt) override;

private:
    ItemPos* 图片_;
    double 已过_ = 0;
};

class Number : public eng::Label {
public:
    Number();

protected:
    void _enter_tree() override;
};

class FOOD : public 窗口 {
public:
    FOOD();

    static constexpr float 左 = 20, 右 = 340, 中 = 180;
    static constexpr double 倒计时间隔 = 1.0;  // one tick a second
    static constexpr double 首次生成 = 0.8;

    int 倒计时 = 45;
    int 分数 = 0;
    int 生成次数 = 0;
    int 无法控制倒计时 = 0;
    std::array<std::optional<int>, 3> 碗里的食物;

    void 刷新食物();
    void 倒计时步();
    void 增加食物(int 种类);
    void 增减得分(int n);
    void 移动碗(float x);
    float 碗位置() const;
    double 生成间隔() const;
    eng::Timer* 生成计时器() const { return 生成_; }
    std::string 文字(const char* 标签) const;

    void gui_input(eng::InputEvent& ev) override;

protected:
    void _enter_tree() override;

private:
    void 放食物(float x, std::optional<int> 种类);
    void 刷新碗();
    eng::Control* 场_;
    eng::Control* 碗_;
    eng::CatchArea* 接_;
    std::array<ItemPos*, 3> 碗格_{};
    eng::Label *分数_, *倒计时_;
    eng::Timer *生成_, *计时_;
    bool 拖动_ = false, 已开_ = false, 结束_ = false;
};
