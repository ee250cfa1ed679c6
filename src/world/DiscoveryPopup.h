// FXJD: the popup of a stronghold found on the map — its name in 『』, its picture
// and its text in “”. It stops the clock while open; several may stack, one above
// the other, when one step finds more than one.
#pragma once

#include <string>

#include "state/Window.h"

namespace eng {
class Label;
class TextureRect;
}

class FXJD : public 窗口 {
public:
    FXJD();
    void 设置输入(const eng::Var& 输入) override;
    std::string 名称, 介绍;
    int 图片 = 1;
    void 关闭();
    const std::string& 标题文字() const;
    const std::string& 正文() const;

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    eng::Label* 标题_;
    eng::Label* 正文_;
    eng::TextureRect* 图_;
};
