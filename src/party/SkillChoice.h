// The random skill choice JNXZ with its cards JNXX: the skill-choice item lets the
// player pick one of three random skills (four with 专注基本功) and raises the
// chosen one's own level by one. Every skill of the table whose level count exceeds
// the hero's effective level takes part. The hero window opens it for the hero it
// shows (NYXJD::呼出选择技能界面) and applies the choice once it closes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/BaseButton.h"
#include "engine/Random.h"
#include "engine/Var.h"
#include "state/Window.h"

namespace eng {
class Button;
class Label;
}  // namespace eng

namespace 技能选择规则 {
// Every skill the hero could still rise in: {编号, 等级 = effective level + 1}, shuffled.
std::vector<eng::Var> 候选(const eng::Dict& 技能等级, eng::RandomGen& 随机);
}

class JNXX : public eng::BaseButton {
public:
    JNXX();
    eng::Var 数据 = eng::Dict{};  // {编号, 等级}
    void 切换帮助(bool 当前);
    std::string 标题() const;
    std::string 介绍() const;
    bool 帮助可见() const;

protected:
    void _enter_tree() override;

private:
    void 显示(int 等级, bool 当前);
    eng::Label *标题_, *介绍_;
    eng::Button* 帮助_;
};

class JNXZ : public 窗口 {
public:
    JNXZ();
    // {英雄编号}.
    void 设置输入(const eng::Var& 输入) override;
    eng::Var 取结果() const override;
    int 英雄编号 = 0;
    int 目标数量 = 3;
    bool 等级提升 = true;
    std::vector<JNXX*> 技能数组;
    // The offer of the first selected card; none when there was nothing to offer.
    std::optional<eng::Var> 取选中技能编号() const;
    void 确认();

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    bool 已搭建_ = false;
    eng::Control* 卡片_;
};
