// Small display widgets the item and hero screens fill and place: the status icon,
// the skill cell with its level pips and long-press text, the ability row XNCT,
// the action row WP_ZDXD, the blueprint row WZCT, the word row 词条类 and the
// attribute row 词条_属性类. They hold no game state of their own.
#pragma once

#include <string>
#include <vector>

#include "engine/BaseButton.h"
#include "engine/Container.h"
#include "engine/Control.h"
#include "engine/Var.h"

namespace eng {
class Label;
class TextureRect;
}

class 英雄_状态类 : public eng::BaseButton {
public:
    英雄_状态类();
    eng::Var 状态数据 = eng::Dict{{"图像", 0}, {"类型", 0}};
    bool 可选 = true;
    void 刷新显示();
    int 图像() const { return 图像_; }
    bool 徽标可见() const;
    const std::string& 徽标() const;
    static constexpr double 刷新间隔 = 0.5;

protected:
    void _enter_tree() override;
    void _process(double dt) override;

private:
    int 图像_ = 0;
    eng::TextureRect* 图标_;
    eng::Control* 徽标底_;
    eng::Label* 层数_;
    double 计时_ = 0;
};

class 英雄_技能类 : public eng::BaseButton {
public:
    英雄_技能类();
    int 编号 = 0, 等级 = 0, 类型 = 0;
    void 刷新();
    void 置等级状态();
    void 取消选中() { set_pressed_no_signal(false); }
    void 显示内容();
    void 长按松开();
    int 按住计数() const { return 计数_; }
    // Pips in order: true filled, false empty.
    const std::vector<bool>& 点() const { return 点_; }
    const std::string& 名称() const;
    const std::string& 等级文字() const;
    static constexpr double 计时间隔 = 0.05;

protected:
    void _enter_tree() override;
    void _process(double dt) override;

private:
    eng::Label* 名称_;
    eng::Label* 等级_;
    std::vector<bool> 点_;
    int 计数_ = 0;
    bool 计时中_ = false;
    double 累计_ = 0;
};

// Columns, so a list of rows makes room for each row's wrapped text.
class XNCT : public eng::VBox {
public:
    XNCT();
    std::string 名称, 内容, 额外介绍;
    int 等级 = 0, 图标 = 0, 等级上限 = 10;
    const std::string& 标题() const;
    bool 额外可见() const;

protected:
    void _enter_tree() override;

private:
    eng::Label *标题_, *内容_, *额外_;
};

class WP_ZDXD : public eng::VBox {
public:
    WP_ZDXD();
    std::string 名称, 介绍;
    double 消耗 = 0;
    const std::string& 消耗文字() const;

protected:
    void _enter_tree() override;

private:
    eng::Label *名称_, *消耗_, *介绍_;
};

class WZCT : public eng::Control {
public:
    WZCT() : eng::Control("WZCT") {}
    int 制造编号 = 0;
};

// A column, so a list of rows makes room for each row's wrapped text: a head of an
// icon (picture frame 图像, none at 0: an item picture, or frame 图像 of the sheet 图集
// where one is named) and the name, then the text.
class 词条类 : public eng::VBox {
public:
    词条类();
    std::string 名称, 内容, 额外介绍;
    int 图像 = 0;
    std::string 图集;
    bool 额外可见() const;
    const std::string& 名称文字() const;
    const std::string& 内容文字() const;
    const eng::Control* 图标() const { return 图标_; }

protected:
    void _enter_tree() override;

private:
    eng::Control* 图标_;
    eng::Label *名称_, *内容_, *额外_;
};

class 词条_属性类 : public eng::Control {
public:
    词条_属性类();
    std::string 名称, 内容附加;
    eng::Var 内容;
    const std::string& 名称文字() const;
    const std::string& 数值文字() const;
    void 数据按钮();

protected:
    void _enter_tree() override;

private:
    eng::Label *名称_, *数值_;
};
