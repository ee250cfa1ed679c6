// The item information window WPXX: everything about one item (short facts,
// description, food and healing effects, attributes, statuses, skills, abilities,
// words, sets, actions, use conditions, plug-in slots, dismantling recipes and
// container contents) and, for an item the player owns, its actions (use, eat,
// discard, dismantle, rename, reload, continue crafting, empty). It opens from a
// long press on an inventory cell or a content cell (the hub's 弹出信息 with a
// request {来源, 位置, 编号, 数组}), and in display mode from item pictures
// elsewhere (the request {来源 "展示", 物品} or the item object itself), where it
// owns nothing. Every action that changes the item closes the window and opens a
// fresh one, so facts never go stale. Open windows join the group 物品信息界面.
// The sections are filled in ItemInfoSections.cpp, the actions in ItemInfoActions.cpp,
// the container cells in ItemContents.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/Task.h"
#include "engine/Var.h"
#include "items/DismantleTabs.h"
#include "items/InventoryCell.h"
#include "state/Window.h"

namespace eng {
class Button;
class HoldConfirm;
class Label;
class ProgressBar;
class RichText;
class TabContainer;
class VBox;
}  // namespace eng
class ItemPos;
class WPCC;

class WPXX : public 窗口, public 物品信息宿主 {
public:
    WPXX();
    // {信息: the request (or an item object for display mode), 其他数据: {交易价值, 利润}}.
    void 设置输入(const eng::Var& 输入) override;
    eng::Var 信息 = eng::Dict{};
    eng::Var 其他数据 = eng::Dict{};
    eng::Var 展示数据_类;  // the item object shown
    eng::Var 展示数据;     // its computed view
    bool 拥有的物品 = false;

    // The build; runs as the window enters the screen and on a rebuild broadcast.
    void 初始准备();
    std::string 来源() const { return 信息.get("来源", "").str(); }
    // Where the shown item lies (the array and index the actions take it through).
    物品位置 所在位置() const;

    // --- host of the dismantling tabs and plug-in pages
    void 调整拆解按钮(bool 禁用) override;
    eng::Var 展示物品() const override { return 展示数据_类; }
    void 重新打开() override;

    // --- actions (the hold buttons fire these when full)
    void 使用();
    void 食用();
    void 丢弃();
    void 拆解();
    eng::Task<> 重命名();
    void 装填弹药();
    void 继续制作();
    void 取出();
    void 保质期转换();
    void 关闭窗口();

    // --- what the window shows, for screens and tests
    // The value text of a short fact box ("名称", "质量", "价值", "类型", "交易价值",
    // "买入价格", "利润", "新鲜度", "完成度", "耐久度", "弹药", "装填消耗"); "" when hidden.
    std::string 事实(const std::string& 名称) const;
    // Buttons: "使用", "食用", "丢弃", "拆解", "重命名", "装填", "继续制作", "取出".
    bool 按钮可见(const std::string& 名称) const;
    bool 按钮可用(const std::string& 名称) const;
    // A section's rows as text ("名: 值" for attribute rows); empty when the section hides.
    // Sections: "属性格", "治疗", "状态", "技能", "能力", "词条", "套装", "行动", "条件",
    // and "属性_" + kind for the seven per-kind grids.
    std::vector<std::string> 区块行(const std::string& 区块) const;
    bool 区块可见(const std::string& 区块) const;
    std::vector<NCJ*> 拆解页() const { return 拆解页_; }
    std::vector<NCJJM*> 插件页() const { return 插件页_; }
    std::vector<WPCC*> 储存格() const { return 储存格_; }
    int 当前拆解页() const;
    void 切换拆解页(int 页);
    eng::RichText* 介绍文本() const { return 介绍_; }
    // A rich-text link of the description or a set text: {类型 buff|技能, 编号, ...}.
    static void 打开链接(const eng::Var& 链接);

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    friend struct 物品信息搭建;
    friend class WPCC;
    bool 找到物品();
    void 设置按钮();
    void 填写事实();
    void 清空生成();
    void 刷新视图(bool 交易窗口 = false);
    // Takes the shown item out of its place (discard, dismantle); a content item's
    // container window opens on the emptied slot. False when nothing was there.
    bool 移出物品();
    std::string 标记名称() const;

    bool 已搭建_ = false;
    bool 日期形式_ = true;
    eng::VBox* 内容_ = nullptr;
    eng::VBox* 事实_ = nullptr;
    ItemPos* 图片_ = nullptr;
    eng::RichText* 介绍_ = nullptr;
    eng::Label* 新鲜度_ = nullptr;
    eng::Control* 动作行_ = nullptr;
    eng::TabContainer* 拆解标签_ = nullptr;
    eng::TabContainer* 插件标签_ = nullptr;
    std::vector<NCJ*> 拆解页_;
    std::vector<NCJJM*> 插件页_;
    std::vector<WPCC*> 储存格_;
    eng::Var 英雄数据_;  // the shown hero's derived record, for source 装备
};

// A content cell of a container section: one slot of 储存内容.
class WPCC : public eng::Control {
public:
    WPCC();
    eng::Var 数据 = eng::Dict{};  // {来源?, 位置?, 编号, 数组, 要求, 液体}
    eng::Var 道具类;              // the content item, or null
    bool 禁用 = false;
    void 刷新();
    void 查看();
    eng::Task<> 装入();
    bool 可查看() const;
    bool 可装入() const;

private:
    ItemPos* 图片_;
    eng::Button* 查看_;
    eng::Button* 装入_;
};

// The requirement the load button of a container's empty cell asks of a bag item.
eng::Var 装入要求(const eng::Var& 单元数据, const eng::Var& 容器视图);
// The freshness in its date form: 4日4小时, 1年1小时, 24小时.
std::string 保质期文字(double 小时);
// A quality with its band: 35(劣质).
std::string 品质文字(double 质量);
