// What every view on the dialogue window's page shares: the kind by which the
// window treats it (freezing choices, locking widgets, reading speech for the
// free chat) and the window that made it. Views receive their record before
// they enter the screen and read it once when they enter.
#pragma once

#include <optional>
#include <string>

#include "narrative/StackBox.h"

class NDH;

enum class 视图类别 {
    其他,        // narration, cards, item shows
    对话框,      // speech boxes, each with a side
    对话选项,    // option views
    选项倒计时,  // timed-option bars
    自由输入,    // free-chat fields
    可操作,      // widgets that lock for good (casino and stock widgets)
};

class 对话视图 : public 叠放容器 {
public:
    explicit 对话视图(std::string name, NDH* 窗口 = nullptr) : 叠放容器(std::move(name)), 窗口_(窗口) {}
    virtual 视图类别 类别() const { return 视图类别::其他; }
    NDH* 窗口() const { return 窗口_; }

    // The shown text without markup ("" for views without text).
    virtual std::string 取文本() const { return {}; }
    // Speech boxes: 0 the player's side, 1 the other side.
    virtual int 位置() const { return -1; }

    // The window's freeze of the choices, by kind.
    virtual void 冻结() {}
    // Timed-option bars: the elapsed fraction when frozen.
    virtual std::optional<double> 冻结计时() { return std::nullopt; }
    // 可操作 widgets: turn inert for good.
    virtual void 锁定() {}

private:
    NDH* 窗口_;
};
