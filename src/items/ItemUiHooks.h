// What the item screens need of the hub and of the trade window, beyond the toasts
// and sounds of HubHooks: the refreshes after a drop, the item information window,
// portrait toasts, item use on a hero. The hub fills these in when it starts; an
// empty hook does nothing, so the cells and zones work in tests without a hub.
// The trade window answers the cells through 交易窗口接口, found by group.
#pragma once

#include <functional>
#include <string>

#include "engine/Service.h"
#include "engine/Var.h"

namespace eng {
class Node;
class SceneTree;
}

struct 物品界面接口 {
    std::function<void()> 英雄数据限制刷新;                             // heroes' life and stamina to their caps
    std::function<void()> 新刷新仓库;                                   // every item view redrawn
    std::function<void(const eng::Var& 信息, const eng::Var& 其他数据)> 弹出信息;  // the item information window
    std::function<void(const std::string& 文本, int 头像, const std::string& 名称)> 新增英雄提示;
    std::function<void(int 英雄编号, const eng::Var& 数据)> 向英雄使用物品;
    std::function<bool()> 取收集状态;                                   // the supply window's batch toggle
    std::function<void(const eng::Var& 状态数据)> 提示信息;             // the status detail popup
    std::function<void(const eng::Array& 内容)> 弹出通用信息;           // the generic information popup

    void 刷新() const {
        if (英雄数据限制刷新) 英雄数据限制刷新();
        if (新刷新仓库) 新刷新仓库();
    }
};

inline eng::Service<物品界面接口> ItemUiHooks;

// The trade window as the cells see it (the trade subsystem implements it; tests
// use a stand-in). Found as the first member of group 交易界面 that is one.
class 交易窗口接口 {
public:
    virtual ~交易窗口接口() = default;
    virtual eng::Array 交易区() = 0;               // 交易区暂存商品
    virtual eng::Array 商品() = 0;                 // the trader's goods list
    virtual std::string 角色() = 0;                // trader id as text
    virtual eng::Var 交易者数据() = 0;             // the trader's row
    virtual bool 取出售状态() = 0;                 // the quick-sell toggle
    virtual double 计算商品价格(const eng::Var& 物品) = 0;  // relative price change
};
交易窗口接口* 查找交易窗口(eng::SceneTree* tree);

// The hero the hero window shows: 英雄数组[临时数据.英雄页面], clamped into the party
// (a death can leave the page past the end); null with no hero.
eng::Var 当前英雄();
int 当前英雄编号();
