// The trade window as the inventory cells see it: the trade area, the trader's goods
// and rules and the price change of an item. The trade window (a feature) implements
// it; the cells find it as the first member of the group 交易界面 that is one, so the
// core never includes the trade window. Tests use a stand-in.
#pragma once

#include <string>

#include "engine/Var.h"

namespace eng {
class SceneTree;
}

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

// The open trade window, or null.
交易窗口接口* 查找交易窗口(eng::SceneTree* tree);
