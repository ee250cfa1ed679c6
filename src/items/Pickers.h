// The item picker WPXZ and the hero picker YXXZ with its row HEROS, opened by the
// hub (呼出物品选择窗口, 呼出英雄选择窗口).
// WPXZ lists the items that pass a request (bag first, then the ground pile, lent
// tools, equipment and container contents), lets the player tick up to a number of
// them and answers references to their slots, or nothing when none is ticked.
// YXXZ lists the party by the request's rules and answers the picked hero's index.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/BaseButton.h"
#include "state/ItemSlotRef.h"
#include "state/Window.h"

namespace eng {
class Label;
class Button;
class HoldConfirm;
}
class ItemPos;

// The keys a pick answers to in an avoid list: 类型 + 编号 ("背包3"); for equipment
// also 类型 + hero + "_" + 编号 ("装备0_3"). Container contents name their container
// in 类型 ("背包内容物2", "地面内杂物0"; the item search says "地面内容物0"), and their key is 类型 + "_" + entry
// ("背包内容物2_0"). Hosts that pass avoid lists build them with this too.
bool 是内容物(const std::string& 类型);
std::vector<std::string> 选择键(const ItemSlotRef& r);
eng::Var 引用记录(const ItemSlotRef& r);
// The picks as a list of such records; null when nothing was chosen.
eng::Var 引用记录列表(const std::optional<std::vector<ItemSlotRef>>& 选择);

// A candidate: its picture, a strip in its source's colour (the help names them), its
// durability, and a frame with a tick over the picture while it is picked.
class XZitem : public eng::BaseButton {
public:
    explicit XZitem(ItemSlotRef r, int 容器编号);
    ItemSlotRef 引用;
    int 容器编号 = -1;
    bool 取选中() const { return 选中_; }
    void 置选中(bool x);
    std::string 耐久文字() const;
    ItemPos* 图片() const { return 图片_; }
    // The source's colour: green the bag, yellow the ground, purple lent tools, red equipment.
    static eng::Color 来源色(const std::string& 类型);
    bool 标记可见() const;

private:
    bool 选中_ = false;
    ItemPos* 图片_;
    eng::Label* 耐久_;
    eng::Control* 选中标记_;
};

class WPXZ : public 窗口 {
public:
    WPXZ();
    // {类型, 提示文本, 属性}.
    void 设置输入(const eng::Var& 输入) override;
    // The ticked slots as records {类型, 编号, 物品, 数组, 英雄编号?}, or null.
    eng::Var 取结果() const override;
    std::string 类型 = "仓库";
    std::string 提示文本;
    eng::Var 属性 = eng::Dict{};

    // Ticked shown cells in cell order; nothing when none is ticked.
    std::optional<std::vector<ItemSlotRef>> 取选择() const;
    void 刷新多选选择数量();
    bool 计算可用(const eng::Var& 物品) const;
    void 刷新自动筛选();
    void 点击(XZitem* cell);
    void 确认();  // what the hold-to-confirm bar does when full
    void 清空();

    // The close control (Esc's): unticks everything and closes, as 清空 does, so the
    // caller hears nothing was chosen.
    void 关闭选择();

    const std::vector<XZitem*>& 格子() const { return 格子_; }
    const std::string& 计数文字() const;
    bool 确认可用() const;
    bool 空置可见() const;
    // The line under the prompt that says why the confirm does not go ("" when silent).
    const std::string& 说明() const;

protected:
    void _enter_tree() override;

private:
    void 收集();
    void 加入(const std::string& 组, ItemSlotRef r, int 容器);
    void 说(const std::string& 文本);
    std::vector<XZitem*> 格子_;
    eng::Control* 组们_;  // the source grids, in the scrolled column
    eng::Label* 计数_;
    eng::Label* 提示_;
    eng::Label* 说明_;
    eng::Label* 空置_;
    eng::Button* 确认钮_;
    eng::HoldConfirm* 按住_;
};

// The hero row: a toggle with the hero's index and derived record.
class HEROS : public eng::BaseButton {
public:
    HEROS();
    int 指向 = 0;
    eng::Var 数据;
    void 刷新数据(const eng::Array& = {});
    void 置头像(int 帧) { 头像_ = 帧; }
    // 0 name, 1 sex, 2 力量, 3 体质, 4 敏捷, 5 智慧, 6 幸运 (panel 1), 7 生命, 8 体力 (panel 2).
    void 激活焦点(std::optional<int> 索引);
    std::optional<int> 焦点() const { return 焦点_; }
    int 头像() const { return 头像_; }
    std::string 文字(int 索引) const;
    bool 面板可见(int 面板) const { return 面板 == 1 ? 面板1_ : 面板2_; }
    void draw(eng::Renderer& r) override;

private:
    std::vector<eng::Label*> 标签_;
    std::optional<int> 焦点_;
    bool 面板1_ = false, 面板2_ = false;
    int 头像_ = 0;
};

class YXXZ : public 窗口 {
public:
    YXXZ();
    // {数据: the request}.
    void 设置输入(const eng::Var& 输入) override;
    // The picked hero's index, or null.
    eng::Var 取结果() const override;
    eng::Var 数据 = eng::Dict{};
    std::optional<int> 取选择() const;
    void 确定英雄选择() { 关闭(); }
    void 空置选择();
    void 变更排序方式(int 组, int 按钮);
    // Rows in screen order.
    std::vector<HEROS*> 行() const;
    bool 关闭按钮可见() const;
    const std::string& 提示() const;

protected:
    void _enter_tree() override;

private:
    eng::Control* 列表_;
    eng::Label* 提示_;
    eng::Button* 关闭钮_;
};
