// Small display pieces of the hero and item screens that show what their caller
// hands them: the status popup BFXX (one status a hero carries, opened by the
// hub's 提示信息 when a status icon is tapped), the skill chip JNTSJS (an icon
// with a level; a press explains that level), the knowledge row JN of the hero
// window's overview and the data row SJYMCT of its data page, whose button
// explains the value.
#pragma once

#include <string>
#include <vector>

#include "engine/BaseButton.h"
#include "engine/Container.h"
#include "engine/Var.h"
#include "state/Window.h"

namespace eng {
class Label;
class ProgressBar;
class TextureRect;
}  // namespace eng

// A status as the status icon and popup read it: a copy of its row of the status
// table ({编号, 名称, 介绍, 图像, 类型, 属性, 战斗属性, 战斗转换}, attributes keyed
// by attribute code, granted skills under "技能") with the carrier's 时间 and, when
// given, its 层数. Null for an id the table lacks.
eng::Var 状态记录(int 编号, const eng::Var& 时间 = {}, const eng::Var& 层数 = {});
// The time line of a status: "∞(永久)", "即将消失" below 1, else the number.
std::string 状态时间文字(const eng::Var& 时间);

class JNTSJS : public eng::BaseButton {
public:
    JNTSJS(int 技能编号 = 0, int 技能等级 = 1);
    int 技能编号 = 0;
    int 技能等级 = 1;
    const std::string& 文字() const;
    // The one help entry a press shows.
    eng::Var 说明() const;

protected:
    void _enter_tree() override;

private:
    eng::TextureRect* 图标_;
    eng::Label* 等级_;
};

class BFXX : public 窗口 {
public:
    BFXX();
    // {信息: the status record}.
    void 设置输入(const eng::Var& 输入) override;
    eng::Var 信息 = eng::Dict{};
    void 关闭界面();
    // What the popup shows: name, time, and the attribute rows as "name: value".
    const std::string& 名称文字() const;
    const std::string& 时间文字() const;
    std::vector<std::string> 行文字() const;
    std::vector<JNTSJS*> 技能() const;
    bool 介绍可见() const;
    bool 转换说明可见() const;

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    void 加属性行(const eng::Var& 属性, bool 战斗);
    bool 已搭建_ = false;
    eng::Label *名称_, *时间_, *介绍_, *转换_;
    eng::VBox* 行_;
    eng::Control* 技能区_;
    eng::HBox* 技能行_;
};

// The knowledge row: name, level, zeal icon and the experience bar.
class JN : public eng::HBox {
public:
    explicit JN(int 编号 = 0);
    int 编号 = 0;
    void 更新进度(double 进度, double 上限);
    void 更新等级(int 等级, int 喜爱);
    const std::string& 名称文字() const;
    const std::string& 等级文字() const;
    int 喜爱帧() const { return 喜爱_; }
    double 进度值() const;
    double 进度上限() const;

protected:
    void _enter_tree() override;

private:
    eng::Label *名称_, *等级_;
    eng::ProgressBar* 进度_;
    int 喜爱_ = 2;
};

// The data row: the value's name, the value, and a button with its help.
class SJYMCT : public eng::HBox {
public:
    SJYMCT();
    eng::Var 数据 = eng::Dict{};  // {文本, 介绍, 百分比?, 盒子?}
    void 置数值(const std::string& 文本);
    void 数据按钮();
    const std::string& 名称文字() const;
    const std::string& 数值文字() const;

protected:
    void _enter_tree() override;

private:
    eng::Label *名称_, *数值_;
};
