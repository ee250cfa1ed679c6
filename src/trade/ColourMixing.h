// The colour-mixing game GZJD of the soda factory: up to eight measures of three
// syrups poured into a glass, each laid over it at a quarter's opacity; the closer the
// glass comes to the soda's colour, the more stars (0 to 3). The soda-factory
// dialogue opens it, waits for it to close and reads 取成绩. It gives nothing itself.
#pragma once

#include <array>

#include "engine/Button.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "state/Window.h"

struct 颜色3 {
    double r = 1, g = 1, b = 1;
};

class GZJD : public 窗口 {
public:
    GZJD();

    static constexpr int 最多 = 8;
    static constexpr 颜色3 胜利颜色{0.839216, 0.647059, 0.443137};
    static constexpr std::array<颜色3, 3> 选择颜色{{{0.870588, 0.321569, 0.184314},
                                                    {0.937255, 0.67451, 0.156863},
                                                    {0.584314, 0.74902, 0.94902}}};

    颜色3 当前颜色;
    int 已加入数量 = 0;

    void 加入(int 序号);
    void 重置();
    void 完成();
    int 取成绩() const;
    eng::Var 取结果() const override { return 取成绩(); }
    double 相似度() const;
    eng::Button* 完成按钮() const { return 完成_; }
    std::string 文字(const char* 标签) const;

protected:
    void _enter_tree() override;

private:
    void 刷新();
    eng::Label *数量_, *匹配_;
    eng::Control* 杯_;
    eng::Button* 完成_;
};

// The match of two colours in percent: 100 less the share of the largest distance.
double color_similarity_rgb(const 颜色3& a, const 颜色3& b);
