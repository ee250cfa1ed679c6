// The two toasts of the notice column: the plain toast TSWB (a line of rich text)
// and the hero toast HETS (portrait, name and a line in that character's voice).
// Each counts down on its own 0.1 s timer, independent of the game clock, and
// removes itself after its leave animation. The hub's 新增提示 / 新增英雄提示 make them.
#pragma once

#include <string>

#include "engine/Container.h"
#include "engine/Control.h"
#include "engine/Timer.h"

class 提示基类 : public eng::VBox {
public:
    提示基类(std::string 名称, std::string 文本, double 时长);
    std::string 文本;
    double 时长 = 2;
    bool 正在离开() const { return 离开_; }

protected:
    void _ready() override;
    // Extra seconds for the length of the marked-up text.
    virtual double 长度加成() const = 0;
    void 开始计时();

private:
    void 计时();
    eng::Timer* 计时器_ = nullptr;
    bool 离开_ = false;
    double 动画_ = 0;
};

class TSWB : public 提示基类 {
public:
    TSWB(std::string 文本, double 时长 = 2) : 提示基类("TSWB", std::move(文本), 时长) {}

    // A dark band behind the line keeps it readable over whatever screen lies below.
    void draw(eng::Renderer& r) override;

protected:
    void _ready() override;
    void _process(double dt) override;
    double 长度加成() const override;

private:
    double 进入_ = 0.15;  // the entry animation; the countdown starts at its end
};

class HETS : public 提示基类 {
public:
    HETS(std::string 文本, int 头像, std::string 名称, double 时长 = 2)
        : 提示基类("HETS", std::move(文本), 时长), 头像(头像), 名称(std::move(名称)) {}
    int 头像 = 0;
    std::string 名称;

protected:
    void _ready() override;
    double 长度加成() const override;
};

// Code points of a text, markup tags included.
size_t 字符数(const std::string& s);

// The toast column's place on the 360 × 640 screen, under the top bar.
inline constexpr float 提示栏高度 = 400;
inline constexpr eng::Rect2 提示栏位置{30, 70, 300, 提示栏高度};
// The column shows what fits in 高度: after a toast was added, the oldest that no
// longer fit leave at once (the newest always stays). Only the toasts that fit are
// looked at, so adding one costs the same however many were raised before.
void 收起提示栏(eng::BoxContainer& 栏, float 高度);
