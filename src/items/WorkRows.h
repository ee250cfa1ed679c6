// The requirement row NZZGJ (one material, tool or plug-in requirement: its text
// lines, the items picked for it, a hand pick through the item picker) and the
// product row NZZCL (one output: picture and amount line). Crafting, dismantling,
// the plug-in page, the recipe reveal and the building window host them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Container.h"
#include "engine/Task.h"
#include "state/ItemSlotRef.h"

class ItemPos;
class JP;
namespace eng {
class Button;
class Label;
}

// What a host offers its rows.
class 制作宿主 {
public:
    virtual ~制作宿主() = default;
    // Pick keys of every row's picks (选择键), so one item cannot serve two rows.
    virtual std::vector<std::string> 取已选择物品数组() = 0;
    virtual void 制造条件检测() {}
    // The preferred tool [array, index] a hand-picked tool row sets.
    virtual void 置优先使用工具(const eng::Array&, int) {}
};

// The text lines of a requirement record, in the record's order.
std::vector<std::string> 要求文字(const eng::Var& 要求, const eng::Var& 数量);

// A row: the picture of the first pick with the count over it, the requirement's
// lines, and the pick button (shown while the row may be picked by hand).
class NZZGJ : public eng::HBox {
public:
    NZZGJ();
    eng::Var 数据 = eng::Dict{};
    std::optional<std::vector<ItemSlotRef>> 编号;
    bool 类型 = false;
    int 耐久度损耗 = 1;
    bool 可用 = true;
    制作宿主* 路径 = nullptr;

    void 刷新();
    void 刷新物品();
    eng::Task<> 选择物品();
    const std::vector<std::string>& 文字() const { return 文字_; }
    std::string 计数文字() const;
    ItemPos* 图片() const { return 图片_; }

protected:
    void _enter_tree() override;

private:
    std::vector<std::string> 文字_;
    ItemPos* 图片_;
    eng::Label* 计数_;
    eng::Label* 说明_;
    eng::Button* 选择_;
};

class NZZCL : public eng::HBox {
public:
    NZZCL();
    eng::Var 数据 = eng::Dict{};
    eng::Var 产品数据 = eng::Dict{};
    void 刷新();
    const std::string& 文字() const;
    JP* 物品() const { return 物品_; }

protected:
    void _enter_tree() override;

private:
    JP* 物品_;
    eng::Label* 文字_;
};
