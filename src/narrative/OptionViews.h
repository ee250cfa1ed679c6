// The option view DHX and the timed-option bar DHXJD of the dialogue window.
// An option is held to choose it (the shared hold rule); it may need items
// picked first, may be disabled with a note, and may store a cooldown once
// its branch has run up to its first wait. The timed bar counts down at 50
// ticks a second and calls its own address when it runs out. Whichever of a
// choice and a timeout fires first freezes the other in the same tick.
#pragma once

#include "engine/Var.h"
#include "narrative/HoldChoice.h"
#include "narrative/DialogueView.h"

namespace eng {
class Button;
class Label;
class Panel;
class ProgressBar;
class Timer;
}

class DHX : public 对话视图 {
public:
    DHX(NDH* 窗口, eng::Var 数据, eng::Dict 内置数据);

    // The label of the option that leaves a conversation: Esc chooses it.
    static constexpr const char* 离开文本 = "离开";

    eng::Var 数据;        // the option record, shared with the entry
    eng::Dict 内置数据;   // the window's conversation record, shared
    bool 固定 = false;    // fired

    视图类别 类别() const override { return 视图类别::对话选项; }
    void 冻结() override;

    void 刷新();
    void 开始计时();
    void 结束计时(bool 松手 = false);  // 松手: the player let go (the hold hint may show)
    void 计时进度();
    // Made inert by the window: its buttons turn off and let touches through.
    void 隐藏();
    // The item-slot press: asks the picker and keeps its answer as 选择物品.
    eng::Task<> 选择物品();

    double 进度() const;
    bool 可选() const { return 可选_; }
    bool 已冻结() const { return 冻结_; }
    eng::Button* 按钮() const { return 部件_.按钮; }
    eng::Label* 文本() const { return 部件_.文本; }
    eng::Label* 提示() const { return 部件_.提示; }
    物品槽* 槽() const { return 部件_.槽; }
    eng::ProgressBar* 进度条() const { return 部件_.进度条; }
    bool 显示禁用() const;

protected:
    void _enter_tree() override;

private:
    void 触发();
    长按选项部件 部件_;
    eng::Panel* 遮罩_;
    bool 可选_ = true;
    bool 冻结_ = false;
};

class DHXJD : public 对话视图 {
public:
    DHXJD(NDH* 窗口, eng::Var 数据);

    static constexpr int 每秒 = 50;

    // {时间 (seconds, default 3), 事件 {对话集, 编号, 冷却?}, 附加数据, 内置数据}
    eng::Var 数据;

    视图类别 类别() const override { return 视图类别::选项倒计时; }
    std::optional<double> 冻结计时() override;

    void 停止计时();
    double 取计时() const;
    void 计时();  // one tick
    int 值() const { return 值_; }
    int 最大值() const { return 最大_; }
    int 剩余秒() const;
    bool 运行中() const;

protected:
    void _enter_tree() override;

private:
    void 到时();
    eng::Timer* 计时器_;
    eng::ProgressBar* 条_;
    eng::Label* 秒_;
    int 值_ = 0, 最大_ = 150;
};
