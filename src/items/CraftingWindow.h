// The crafting window NZZJM, opened from the bottom bar: the list view (one button
// NZZLX per item type, twelve recipe rows NZZLB a page, all or only the craftable
// ones, the lent-tools panel) and the recipe view (a requirement row per material
// and tool with the items chosen for it, the knowledge, the products, the time, the
// craft button, the favourite toggle and the way back). The rules are Crafting.h's;
// the window is the host of its requirement rows and lends the item picker its
// tools through the group 制造界面.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/BaseButton.h"
#include "engine/Var.h"
#include "items/Crafting.h"
#include "items/WorkRows.h"
#include "state/Window.h"

namespace eng {
class Button;
class ButtonGroup;
class Grid;
class HBox;
class Label;
class VBox;
}  // namespace eng
class ItemPos;
class NZZGJ;
class NZZCL;

// A type button: icon, name and the size of the type's list.
class NZZLX : public eng::BaseButton {
public:
    explicit NZZLX(int 类型 = 0);
    int 类型 = 0;
    int 图像 = 0;
    std::string 名称;
    int 数量 = 0;
    void 刷新();
    const std::string& 文字() const;
    const ItemPos* 图片() const { return 图片_; }

private:
    ItemPos* 图片_;
    eng::Label* 文字_;
};

// A list row: the recipe's 『name』, its item's picture and the craftable mark.
class NZZLB : public eng::BaseButton {
public:
    NZZLB();
    std::optional<制造::配方引用> 数据;
    bool 可制作 = false;
    void 刷新();
    std::string 文字() const;
    bool 标记可见() const;

private:
    ItemPos* 图片_;
    eng::Label* 文字_;
    eng::Label* 标记_;
};

class NZZJM : public 窗口, public 制作宿主 {
public:
    NZZJM();
    static constexpr int 单页展示数量 = 12;

    std::map<int, std::vector<制造::配方引用>> 物品制作清单;
    int 当前页面 = 0;
    制造::配方引用 配方编号{0, 0};
    std::optional<制造::优先工具> 优先使用工具;
    eng::Array 可用工具;
    制造::制作者 英雄数据;
    int 仅可见翻页数量 = 0;
    bool 仅可制造 = false;

    // --- list view
    bool 检测制造(const eng::Var& 配方) const;
    void 制造界面初始化();
    void 自动类型(int 类型);
    void 翻页(int 步);
    void 切换仅可制造(bool 开);
    void 选择配方(int 行);
    int 取当前选中类型() const;
    std::optional<制造::配方引用> 取当前选中目标() const;
    // --- recipe view
    void 刷新物品数据(int 物品编号, int 配方编号);
    void 制造条件检测() override;
    std::vector<std::string> 取已选择物品数组() override;
    void 置优先使用工具(const eng::Array& 数组, int 编号) override;
    void 制造物品();
    void 切换收藏(bool 开);
    void 返回();
    void 关闭窗口();

    // --- what the window shows, for screens and tests
    bool 配方视图可见() const;
    std::vector<NZZLB*> 列表行() const { return 列表行_; }
    std::vector<NZZLX*> 类型按钮() const { return 类型按钮_; }
    std::vector<NZZGJ*> 材料行() const { return 材料行_; }
    std::vector<NZZGJ*> 工具行() const { return 工具行_; }
    std::vector<NZZCL*> 产品行() const { return 产品行_; }
    std::vector<std::string> 知识行() const;
    std::string 页码() const;
    std::string 时间文字() const;  // "" when hidden
    std::string 空列表文字() const;  // the line an empty list shows; "" when it shows recipes
    bool 制造可用() const;
    bool 空间警告可见() const;
    bool 工具面板按钮可见() const;
    bool 收藏开() const;

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    void 显示列表(bool 列表);
    void 刷新列表();
    void 清空配方视图();
    制造::选取 当前选取() const;
    const std::vector<制造::配方引用>& 当前清单() const;
    bool 已搭建_ = false;
    int 当前类型_ = 0;
    eng::VBox* 列表视图_;
    eng::VBox* 配方视图_;
    eng::Grid* 类型栏_;
    eng::VBox* 列表_;
    eng::Label* 页码_;
    eng::Label* 空列表_;
    eng::Button* 工具按钮_;
    eng::Control* 工具面板_;
    eng::Label* 标题_;
    eng::Label* 介绍_;
    eng::VBox *材料框_, *工具框_, *知识框_, *产品框_;
    eng::Label* 时间_;
    eng::Label* 警告_;
    eng::Button* 制造_;
    eng::Button* 收藏_;
    std::shared_ptr<eng::ButtonGroup> 类型组_, 行组_;
    std::vector<NZZLX*> 类型按钮_;
    std::vector<NZZLB*> 列表行_;
    std::vector<NZZGJ*> 材料行_, 工具行_;
    std::vector<NZZCL*> 产品行_;
    std::vector<制造::配方引用> 可见清单_;  // the page's source in the craftable-only mode
};
