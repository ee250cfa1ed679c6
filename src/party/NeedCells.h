// The hero window's condition cells XQJD: one class for the five need cells
// (satiety, water, nutrition, health, mood) and the injury cells. A cell shows its
// state, previews what a dragged food would change or lights up when a dragged
// medicine treats its injury, and makes the shown hero eat or treat on a drop.
#pragma once

#include <string>

#include "engine/Container.h"
#include "engine/Var.h"

namespace eng {
class Label;
class ProgressBar;
}

// A column: the name with the hourly points beside it, the hint, the treated bar.
class XQJD : public eng::VBox {
public:
    XQJD();
    bool 类型 = true;          // true a need cell, false an injury cell
    std::string 需求编号;      // 饱腹 饮水 营养 健康 心情
    int 损伤编号 = 0;          // the injury kind's attribute code
    eng::Var 数据;

    void 刷新();
    void 显示食物增减效果(const eng::Var& 效果);
    void 隐藏食物增减效果();
    void 显示动画(const eng::Array& 损伤);
    void 隐藏选中() { 高亮_ = false; }

    bool can_drop_data(eng::Vec2, const eng::Var&) override { return true; }
    void drop_data(eng::Vec2, const eng::Var& data) override { 放下物品(data); }
    void 放下物品(const eng::Var& 内置内容);

    // What the cell shows.
    const std::string& 标签() const;
    const std::string& 提示() const;
    const std::string& 数字() const;
    bool 数字可见() const;
    bool 获益样式() const { return 获益_; }
    bool 高亮() const { return 高亮_; }
    double 条值() const;
    double 条上限() const;
    double 预览增() const { return 预览增_; }
    double 预览减() const { return 预览减_; }
    bool 徽标可见() const { return 徽标_ >= 0; }
    // A lit cell (a dragged food or medicine acts on it) shows a gold outline.
    void draw(eng::Renderer& r) override;

protected:
    void _enter_tree() override;

private:
    eng::Label *标签_, *提示_, *数字_;
    eng::ProgressBar* 条_;
    bool 获益_ = false, 高亮_ = false;
    int 徽标_ = -1;
    double 预览增_ = 0, 预览减_ = 0;
};
