// The event window EVENT: one text event with a title, an indented text, an
// optional event picture and a column of hold-to-confirm buttons EVENT_AN.
// Event sets make it through CL.事件系统类, set 事件文本 and 按钮选项 (or hand
// both to "设置输入") and put it on the popup layer; it stops the clock while
// it is open. Confirming a button fires the next event code through the hub's
// 触发事件 and closes the whole window. The window holds no game rules.
#pragma once

#include "engine/Control.h"
#include "state/Window.h"
#include "engine/Var.h"
#include "narrative/HoldChoice.h"
#include "narrative/StackBox.h"

namespace eng {
class Button;
class Label;
class ProgressBar;
class RichText;
class TextureRect;
class VBox;
}

class EVENT_AN : public 叠放容器 {
public:
    // 数据: {跳转事件 {事件集, 编号}, 文本, 提示?, 禁用?, 附加数据? (shared with the set's record)}.
    explicit EVENT_AN(eng::Dict 数据);
    eng::Dict 数据;

    void 刷新();
    eng::Task<> 选择物品();
    bool 可确认() const { return 可确认_; }
    double 进度() const;
    void 计时进度();  // one tick of the hold, as the timer runs it

    eng::Button* 按钮() const { return 部件_.按钮; }
    eng::Label* 文本() const { return 部件_.文本; }
    // The codes an option fires only to close its window ("null", "Null", "NULL", "离开"):
    // no event set answers them. Such an option is the window's way out and answers Esc.
    static bool 是关闭代码(const std::string& 代码);
    bool 只关闭窗口() const;
    物品槽* 槽() const { return 部件_.槽; }
    eng::Label* 提示() const { return 部件_.提示; }

protected:
    void _enter_tree() override;

private:
    void 触发();
    长按选项部件 部件_;
    bool 可确认_ = true;
};

class EVENT : public 窗口 {
public:
    void 设置输入(const eng::Var& 输入) override;
    EVENT();

    static constexpr const char* 打开音效 = "bgm/anniu15.wav";
    static constexpr const char* 确认音效 = "bgm/anniu14.wav";
    static constexpr int 确认音量 = 60;

    eng::Dict 事件文本;   // {标题, 内容, 图像?}
    eng::Array 按钮选项;  // [{文本, 事件, 提示?, 禁用?, 附加数据?}]

    // Closes the window with nothing fired (the close control of a dead end).
    void 关闭();
    std::vector<EVENT_AN*> 按钮() const;
    eng::Label* 标题() const { return 标题_; }
    eng::RichText* 正文() const { return 正文_; }
    eng::TextureRect* 图片() const { return 图片_; }
    eng::Button* 关闭按钮() const { return 关闭_; }

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    void 搭建();
    bool 已搭建_ = false;
    eng::Label* 标题_;
    eng::RichText* 正文_;
    eng::TextureRect* 图片_;
    eng::VBox* 按钮列_;
    eng::Button* 关闭_;
};
