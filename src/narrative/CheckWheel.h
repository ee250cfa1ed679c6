// The skill-check wheel NJNJD: 24 coloured cells filled by weighted draws from
// the caller's outcome weights, dealt in a random order, and a pointer that a
// spin carries 48 to 95 cells round the ring. The player may spin again while
// spins are left, then confirms; the result is the cell under the pointer.
// The hub's 技能检定 opens it ("设置输入" {数据}) and reads "取结果"; callers
// compute the weights themselves and test the result for "成功".
#pragma once

#include <array>
#include <memory>

#include "engine/Control.h"
#include "state/Window.h"
#include "engine/Var.h"

namespace eng {
class Button;
class Label;
class Tween;
class VBox;
}
class NPC;

// The ring itself: 24 wedges and the pointer, drawn from the wheel's state.
class 转盘 : public eng::Control {
public:
    explicit 转盘(std::string name = "转盘");
    std::array<int, 24> 格子{};  // outcome numbers
    int 高亮 = -1;                // the lit cell, -1 for none
    double 指针 = 5;
    void draw(eng::Renderer& r) override;
};

class NJNJD : public 窗口 {
public:
    void 设置输入(const eng::Var& 输入) override;
    eng::Var 取结果() const override;
    NJNJD();

    static constexpr int 格数 = 24;
    static constexpr int 格宽 = 12;
    static constexpr int 一圈 = 格数 * 格宽;  // 288
    static constexpr double 起点 = 5;         // the pointer's start: 5 units into cell 0
    static constexpr double 转动时长 = 2.0;
    static constexpr double 落定时刻 = 2.3;
    static constexpr const char* 打开音效 = "bgm/anniu15.wav";
    static constexpr const char* 跳格音效 = "bgm/anniu6.wav";
    static constexpr const char* 确认音效 = "bgm/anniu1.wav";
    static const char* 结果名(int 编号);
    static eng::Color 颜色(int 编号);

    // {概率: [{概率, 内容}], 修正: [labels], 剩余次数: spins (default 1)}
    eng::Dict 数据;

    eng::Var 返回检定数据() const;
    void 重摇();
    void 确认();

    int 格(int i) const { return 盘_->格子[static_cast<size_t>(i)]; }
    double 指针() const { return 盘_->指针; }
    double 转值() const { return 转值_; }
    int 高亮格() const { return 盘_->高亮; }
    int 剩余次数() const { return 剩余_; }
    int 跳格次数() const { return 跳格_; }
    eng::Button* 重摇按钮() const { return 重摇_; }
    eng::Button* 确认按钮() const { return 确认_; }
    NPC* 头像() const { return 头像_; }
    std::vector<std::string> 修正文字() const;

protected:
    void _enter_tree() override;

private:
    void 开局();
    void 刷新按钮();
    void 转到(double v);
    void 落定();
    转盘* 盘_;
    NPC* 头像_;
    eng::VBox* 修正_;
    eng::Label* 结果_;
    eng::Button* 重摇_;
    eng::Button* 确认_;
    std::shared_ptr<eng::Tween> 转动_;
    double 转值_ = 起点;
    int 剩余_ = 1;
    int 跳格_ = 0;   // whole cells passed in this spin, for the tick
    bool 已开局_ = false;
    bool 转动中_ = false;
};
