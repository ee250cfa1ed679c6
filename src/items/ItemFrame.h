// The frame of the item and hero popups (item information, status, level-up,
// skill upgrade, skill choice, recipe reveal, crafting, vehicles): a dimmed
// backdrop "背景", the framed panel "窗体" inset from the screen edges and the
// column "列" inside it, plus the small helpers every such window uses to add
// labels, buttons, a boxed section and the pop-in animation.
#pragma once

#include <functional>
#include <string>

#include "engine/Container.h"
#include "engine/Renderer.h"
#include "engine/Var.h"

namespace eng {
class Button;
class Label;
}  // namespace eng

// A margin box painting its own background, so its height follows its content.
class 物品框 : public eng::Margin {
public:
    explicit 物品框(std::string name = "框", eng::Color 底色 = {0.16f, 0.16f, 0.19f, 1}, float 边 = 6);
    eng::Color 颜色;
    void draw(eng::Renderer& r) override;
};

namespace 物品窗口 {
// Backdrop, panel and column; 点外 runs when the backdrop is tapped (none: ignored).
eng::VBox* 铺开(eng::Control* 窗口, float 上下边距, float 左右边距 = 12, std::function<void()> 点外 = {});
eng::Label* 文字(eng::Node* 父, const std::string& 名称, const std::string& 文本 = "", int 字号 = 14,
                 bool 换行 = true);
eng::Button* 按钮(eng::Node* 父, const std::string& 名称, const std::string& 文本, std::function<void()> 按下);
// A boxed section: header row "标题" with its toggle "开关", and the column "内容".
struct 区块 {
    eng::VBox* 外 = nullptr;
    eng::Button* 开关 = nullptr;
    eng::VBox* 内容 = nullptr;
};
区块 分区(eng::Node* 父, const std::string& 名称, const std::string& 标题);
void 弹入(eng::Control* c);
// A table key that is a code: a number or a number written as text; -1 otherwise.
int 键码(const eng::Var& k);
// A number as the player reads it: 3, 2.5, -0.7 (no trailing zeros).
std::string 数(double v);
std::string 数(const eng::Var& v);
}  // namespace 物品窗口
