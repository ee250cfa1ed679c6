// The legacy check window JNJD: a chosen hero spends stamina and a roll driven
// by the hero's attributes (and fixed bonuses) scrolls a strip of outcome
// cells to one of five outcomes, worst first, so a stronger hero reaches
// further. The hub's 呼出检定窗口 opens it; only a developer test button
// does in the game. Confirm is offered from the start; before any landing
// the result holds no outcome and no cell.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// The strip: cells 46 wide with 1 of gap, drawn from the window's state.
class 检定条 : public eng::Control {
public:
    explicit 检定条(std::string name = "检定条");
    std::vector<int> 格子;  // outcome numbers 0..4
    int 高亮 = -1;
    double 滚动 = 0;
    void draw(eng::Renderer& r) override;
};

class JNJD : public 窗口 {
public:
    void 设置输入(const eng::Var& 输入) override;
    eng::Var 取结果() const override;
    JNJD();

    static constexpr int 格宽 = 46;
    static constexpr int 格距 = 格宽 + 1;  // a cell and a gap of 1
    static constexpr double 转盘延迟 = 0.2;
    static constexpr double 滚动前等待 = 0.8;
    static constexpr double 按钮延迟 = 0.25;
    static constexpr const char* 打开音效 = "bgm/anniu15.wav";
    static constexpr const char* 按钮音效 = "bgm/anniu1.wav";
    static constexpr const char* 转盘音效 = "bgm/zhuanpan.wav";
    static constexpr const char* 跳格音效 = "bgm/anniu6.wav";
    static const char* 结果名(int 编号);

    // Inputs, as the hub hands them ("设置输入").
    int 行动体力 = 5;
    eng::Array 结果内容;        // [{编号 0..4, 数量}]
    eng::Var 检定类型;          // {attribute name or code: weight}
    eng::Dict 检定影响;         // {label: bonus}
    double 空置成功率 = 0;
    bool 社区要求 = false;
    int 次数 = 3;

    eng::Var 返回检定数据() const;
    eng::Task<> 开始检定();
    eng::Task<> 更换英雄();
    void 结束界面();
    void 切换按钮(bool pressed);

    // The attributes weighed, by name, with their weights (a text or empty entry weighs 幸运 alone).
    const std::vector<std::pair<std::string, double>>& 权重() const { return 权重_; }
    // The roll's range for the chosen hero (0 without one).
    double 范围() const;
    std::optional<int> 选择英雄() const { return 英雄_; }
    int 剩余次数() const { return 剩余_; }
    int 格数() const { return static_cast<int>(条_->格子.size()); }
    int 格(int i) const { return 条_->格子[static_cast<size_t>(i)]; }
    double 条滚动() const { return 条_->滚动; }
    int 高亮格() const { return 条_->高亮; }
    eng::Button* 开始按钮() const { return 开始_; }
    eng::Button* 确认按钮() const { return 确认_; }
    eng::Button* 换人按钮() const { return 换人_; }
    eng::Label* 体力() const { return 体力_; }
    eng::Label* 次数文字() const { return 次数_; }
    eng::Label* 无体力() const { return 无体力_; }
    NPC* 头像() const { return 头像_; }
    bool 检定中() const { return 检定中_; }

protected:
    void _enter_tree() override;

private:
    void 开局();
    void 刷新();
    void 滚到(double v);
    检定条* 条_;
    NPC* 头像_;
    eng::Label* 体力_;
    eng::Label* 次数_;
    eng::Label* 无体力_;
    eng::Label* 结果_;
    eng::VBox* 详情_;
    eng::Button* 开始_;
    eng::Button* 确认_;
    eng::Button* 换人_;
    std::vector<std::pair<std::string, double>> 权重_;
    std::optional<int> 英雄_ = 0;
    std::optional<int> 检定数_;
    eng::Var 检定结果;
    int 剩余_ = 3;
    int 跳格_ = 0;
    bool 已开局_ = false;
    bool 检定中_ = false;
};
