// The inventory cell 背包_存储单元类: shows one slot of one item array, starts a
// drag from it, judges a drop on it by the fixed rule groups (equipment words and
// disabling, containers, the trade window's rules) and moves the items, and opens
// the item information window on a long press. Every screen that moves items is
// built from these: the hero window's bag and equipment, the trade window, the
// supply window and the camp storage. The cell keeps no item; it reads the arrays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/BaseButton.h"
#include "engine/Var.h"

class ItemPos;
class 交易窗口接口;
namespace eng {
class Label;
class ProgressBar;
class LongPress;
}

// Where an item lies: the array and the index (the array is the live one).
struct 物品位置 {
    eng::Array 数组;
    int 位置 = -1;
    bool 有效 = false;
    eng::Var 物品() const { return 有效 ? 数组.get(位置, {}) : eng::Var(); }
    void 置(const eng::Var& v) {
        if (有效) 数组[static_cast<size_t>(位置)] = v;
    }
};

// The array a source name stands for (仓库 the bag, 装备 the shown hero's
// equipment, 收集 the loot list, 交易区 and 商品 in the trade window, any other the
// given array).
eng::Array 来源数组(const std::string& 来源, const eng::Var& 数组, bool 商店, eng::SceneTree* tree);

// The verdict of the last drop, for the screens and for tests.
struct 放下结果 {
    bool 同格 = false;
    bool 允许 = true;
    bool 放入容器 = false;
    std::vector<std::string> 理由;
    std::vector<eng::Var> 角色台词;  // {头像, 名称, 内容}
};

class 背包_存储单元类 : public eng::BaseButton {
public:
    explicit 背包_存储单元类(std::string name = "背包_存储单元类");

    std::string 放下位来源 = "装备";
    int 编号 = 0;
    int 类型 = 0;
    eng::Var 数组;
    bool 商店 = false;
    std::optional<int> 格子图像;
    // Screens that draw no slot frames of their own (the hero window) let the cell
    // draw its frame, the silhouette of an empty slot, the blocked mark and the hint.
    bool 显示格框 = false;
    // A tap marks the item as chosen (the button's toggle) and the cell draws the mark;
    // the hero window's cells are chosen so, for its eat and use zones.
    bool 可选中 = false;

    double 按住进度 = 0;
    bool 拿取中 = false;

    // Drawing.
    void 刷新物品(const eng::Var& 数据, bool 可视);
    void 置存在(bool 存在);
    void 提示动画(bool 隐显) { 提示中_ = 隐显; }
    void 显示禁用图标(bool 隐显) { 禁用图标_ = 隐显; }
    void 切换选中可视(bool) {}
    void 结束拿取();
    void 特殊(bool) {}
    // Trade window drawing (the window drives these).
    void 标识(bool x) { 标识_ = x; }
    void 隐显折扣(bool x) { 折扣_ = x; }
    void 变更价格显示(bool 显示 = true) { 价格显示_ = 显示; }
    void 显示开关动画(bool 动画, bool = false) { 价格显示_ = 动画; }
    bool 取浮动节点可视() const { return 价格显示_; }
    void 显示价格变动幅度(double 价格);

    // Drag and drop.
    eng::Var get_drag_data(eng::Vec2 at) override;
    bool can_drop_data(eng::Vec2, const eng::Var&) override { return true; }
    void drop_data(eng::Vec2, const eng::Var& data) override { 放下物品(data); }
    // The drop of a payload {位置, 来源, 数组}; also callable directly.
    void 放下物品(const eng::Var& 内置内容);
    const 放下结果& 上次结果() const { return 结果_; }

    // What the cell shows, for screens and tests.
    ItemPos* 图片() const { return 图片_; }
    bool 有物品显示() const;
    bool 已选中显示() const;  // the chosen mark is drawn
    const std::string& 容量文字() const;
    bool 容量显示() const;
    double 耐久条上限() const;
    double 耐久条值() const;
    bool 耐久条显示() const;
    bool 鉴定条显示() const;
    std::vector<bool> 价格箭头() const { return 箭头_; }  // up 0..3, down 0..3, flat
    bool 标识显示() const { return 标识_; }
    bool 提示中() const { return 提示中_; }
    bool 折扣显示() const { return 折扣_; }

    // In trade mode the cell draws its slot frame (the trade area's own colour), the
    // goods mark and the drop hint; the price arrows and the discount badge lie over the picture.
    // Elsewhere it draws only what 显示格框 asks for.
    void draw(eng::Renderer& r) override;

protected:
    void _enter_tree() override;
    void _process(double dt) override;

private:
    物品位置 自身位置();
    void 长按计时();
    std::vector<std::string>& 理由() { return 结果_.理由; }

    ItemPos* 图片_ = nullptr;
    eng::Label* 容量_ = nullptr;
    eng::Label* 叠加_ = nullptr;
    eng::ProgressBar* 耐久条_ = nullptr;
    eng::ProgressBar* 新鲜条_ = nullptr;
    eng::ProgressBar* 鉴定条_ = nullptr;
    eng::Control* 浮层_ = nullptr;
    void 画浮层(eng::Renderer& r) const;
    void 画格框(eng::Renderer& r) const;
    放下结果 结果_;
    bool 提示中_ = false, 禁用图标_ = false, 标识_ = false, 折扣_ = false, 价格显示_ = false;
    std::vector<bool> 箭头_ = std::vector<bool>(9, false);
    double 计时_ = 0;
    bool 计时中_ = false;

    friend struct 放下规则;
};

// The words a slot needs and the slots a word disables (equipment slots 0..11).
int 槽位词条(int 槽位);
std::vector<int> 禁用槽位(int 词条);
// Hint slots of an item view (slot words → slots).
std::vector<int> 提示槽位(const eng::Var& 视图);
// The entry requirement a container sets on an item dropped into it.
eng::Var 容器储存要求(const eng::Var& 容器视图);
