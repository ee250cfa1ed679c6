// The three small modal windows the hub opens to ask the player for a value
// (呼出文本输入窗口, 呼出数值选择窗口, 呼出确认界面): the text input MZSR, the number
// picker SZXZ and the confirm window QRJM. Inputs are set before the window enters
// the tree; the answer is read while it leaves.
#pragma once

#include <optional>
#include <string>

#include "engine/Var.h"
#include "state/Window.h"

namespace eng {
class Button;
class Label;
class LineEdit;
}

class MZSR : public 窗口 {
public:
    MZSR();
    // {默认文本, 提示文本, 占位符, 最大文本数}.
    void 设置输入(const eng::Var& 输入) override;
    // The confirmed text, or null when the window was closed without confirming.
    eng::Var 取结果() const override { return 结果_ ? eng::Var(*结果_) : eng::Var(); }
    std::string 默认文本, 提示文本, 占位符;
    int 最大文本数 = 0;
    std::optional<std::string> 取输入文本() const { return 结果_; }

    void 重置();
    void 确认();
    void 关闭窗口() { 关闭(); }
    eng::LineEdit* 输入框() const { return 输入_; }
    const std::string& 提示() const;
    const std::string& 长度说明() const;

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    eng::LineEdit* 输入_;
    eng::Label* 提示_;
    eng::Label* 长度_;
    std::optional<std::string> 结果_;
};

class SZXZ : public 窗口 {
public:
    SZXZ();
    // {最小值, 最大值, 初始值, 提示}.
    void 设置输入(const eng::Var& 输入) override;
    // The value shown when the window closes.
    eng::Var 取结果() const override { return eng::Var(取选择数值()); }
    int 最小值 = 0, 最大值 = 100, 初始值 = 0;
    eng::Var 提示;
    int 取选择数值() const { return 值_; }

    void 数值变动(int 量);
    void 重置() { 置值(初始值); }
    void 确认() { 关闭(); }
    // The minus (-1) or plus (+1) button held or let go.
    void 按下(int 方向);
    void 松开();
    bool 减可用() const;
    bool 加可用() const;
    const std::string& 范围文字() const;
    int 按住计数() const { return 计数_; }

    static constexpr double 重复间隔 = 0.05;

protected:
    void _enter_tree() override;
    void _exit_tree() override;
    void _process(double dt) override;

private:
    void 置值(int v);
    void 刷新();
    int 值_ = 0, 计数_ = 0, 方向_ = 0;
    double 累计_ = 0;
    eng::Label* 范围_;
    eng::Label* 数值_ = nullptr;
    eng::Button* 减_ = nullptr;
    eng::Button* 加_ = nullptr;
};

class QRJM : public 窗口 {
public:
    QRJM();
    // {数据: {文本}}.
    void 设置输入(const eng::Var& 输入) override;
    // True unless the player cancelled.
    eng::Var 取结果() const override { return eng::Var(取选择()); }
    eng::Var 数据 = eng::Dict{{"选择", true}};
    bool 取选择() const { return 数据.get("选择", true).b(true); }
    void 取消() {
        数据["选择"] = false;
        关闭();
    }
    void 确认() { 关闭(); }
    const std::string& 问题() const;

protected:
    void _enter_tree() override;

private:
    eng::Label* 问题_;
};
