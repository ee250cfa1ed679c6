// Two pages inside the item information window that change an item the player
// owns: the dismantling tab NCJ (one dismantling recipe: its time, its visible
// outputs and a requirement row per tool; it tells the window whether dismantling
// may start and wears the chosen tools when it does) and the plug-in page NCJJM
// (one plug-in slot: fit a plug-in into an empty slot, or take the fitted one out).
// The item window makes one tab per recipe and one page per slot and is their host.
#pragma once

#include <string>
#include <vector>

#include "engine/Container.h"
#include "engine/Task.h"
#include "engine/Var.h"
#include "items/WorkRows.h"

class NZZGJ;
namespace eng {
class Button;
class Label;
}  // namespace eng

// What the tabs and pages need of the item information window.
class 物品信息宿主 {
public:
    virtual ~物品信息宿主() = default;
    virtual void 调整拆解按钮(bool 禁用) = 0;
    virtual eng::Var 展示物品() const = 0;  // the item object shown
    // Opens a fresh window on the same request and closes this one.
    virtual void 重新打开() = 0;
};

class NCJ : public eng::VBox, public 制作宿主 {
public:
    NCJ(eng::Var 配方, 物品信息宿主* 宿主);
    eng::Var 数据;  // one dismantling recipe (the window's deep copy)
    std::vector<NZZGJ*> 工具数组;
    std::vector<NZZGJ*> 材料数组;  // always empty
    std::vector<std::string> 取已选择物品数组() override;
    void 制造条件检测() override;
    void 工具耐久度结算();
    int 花费时间() const;
    const std::string& 时间文字() const;
    // The codes of the shown outputs, in order.
    std::vector<int> 显示产出() const;

protected:
    void _enter_tree() override;

private:
    物品信息宿主* 宿主_;
    bool 已搭建_ = false;
    eng::Label* 时间_;
    eng::Control* 产出_;
};

class NCJJM : public eng::VBox, public 制作宿主 {
public:
    NCJJM(eng::Var 插槽, int 编号, eng::Var 插件类, 物品信息宿主* 宿主);
    eng::Var 数据;    // the slot record {名称, 介绍, 插件 {要求, 数量}, 工具}
    int 编号 = 0;     // the slot's index
    eng::Var 插件类;  // the fitted plug-in, or null
    std::vector<NZZGJ*> 工具数组;
    std::vector<NZZGJ*> 材料数组;  // the plug-in row
    std::vector<std::string> 取已选择物品数组() override;
    void 制造条件检测() override;
    void 工具耐久度结算() {}  // fitting wears no tool
    void 安装插件();
    eng::Task<> 拆解插件();
    bool 安装可用() const;
    bool 已安装() const { return !插件类.is_null(); }

protected:
    void _enter_tree() override;

private:
    物品信息宿主* 宿主_;
    bool 已搭建_ = false;
    eng::Button* 安装_ = nullptr;
};
