// The two small popups other screens share: the information popup TYWBTS (a
// scrolling list of titled text rows, for help texts and explanations; the
// hub opens it with 弹出通用信息 and resumes the clock when it closes, and the
// new-game setup opens it over itself) and the tutorial video popup CSJCTS,
// whose confirm button comes on once the clip has played to its end; the clip
// loops until the popup closes. Neither touches the clock itself.
#pragma once

#include "engine/Control.h"
#include "state/Window.h"
#include "engine/Var.h"

namespace eng {
class Button;
class Label;
class TextureRect;
class VBox;
class VideoPlayer;
}

class TYWBTS : public 窗口 {
public:
    void 设置输入(const eng::Var& 输入) override;
    TYWBTS();
    static constexpr const char* 打开音效 = "bgm/anniu15.wav";

    // Rows in order: {类型 "长文本", 名称, 内容, 图标} or {类型 "标题", 内容}; others are skipped.
    eng::Array 信息;

    void 释放按钮();
    eng::VBox* 行列() const { return 行列_; }

protected:
    void _enter_tree() override;

private:
    bool 已搭建_ = false;
    eng::VBox* 行列_;
};

class CSJCTS : public 窗口 {
public:
    void 设置输入(const eng::Var& 输入) override;
    CSJCTS();
    std::string 视频, 标题, 介绍;

    void 释放按钮() { 关闭(); }
    void 确认() { 关闭(); }
    eng::Button* 确认按钮() const { return 确认_; }
    eng::Label* 禁用标记() const { return 标记_; }
    eng::VideoPlayer* 播放器() const { return 播放器_; }

protected:
    void _enter_tree() override;

private:
    void 关闭();
    void 播完();
    eng::VideoPlayer* 播放器_;
    eng::TextureRect* 画面_;
    eng::Label* 标题_;
    eng::Label* 介绍_;
    eng::Button* 确认_;
    eng::Label* 标记_;
    bool 已开始_ = false;
};
