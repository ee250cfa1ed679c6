// The vehicle assembly window ZJJM, opened from the bottom bar: a chassis from the
// bag defines groups of component slots; the player fills them with fitting bag
// items, sees the components' summed attributes, and builds, which moves the chassis
// and the components out of the bag into a vehicle record of Global.载具 under the
// party's cell ("x_y"). The save keeps no vehicles: the ground piles' writer puts
// their items on their cells' piles (载具规则::存档地面物品), so nothing built is lost.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Container.h"
#include "engine/Task.h"
#include "engine/Var.h"
#include "state/ItemSlotRef.h"
#include "state/Window.h"

namespace eng {
class Button;
class Label;
}  // namespace eng
class ItemPos;
class ZJJM;

namespace 载具规则 {
// The running sum of the components' attributes, held to −100 … 100 after each addition.
void 累加(std::map<int, double>& 总和, const eng::Var& 属性);
// The save's ground piles: the live piles plus every vehicle's chassis and components
// on its cell's pile. The live records stay as they are.
eng::Dict 存档地面物品();
}  // namespace 载具规则

// One component slot: its index in the group and its pick.
class ZJJM_槽 : public eng::HBox {
public:
    ZJJM_槽(ZJJM* 窗口, int 组, int 编号);
    int 组, 编号;
    std::optional<ItemSlotRef> 选择;
    eng::Task<> 选择组件();
    void 置选择(std::optional<ItemSlotRef> r);
    std::string 文字() const;

private:
    ZJJM* 窗口_;
    ItemPos* 图片_;
    eng::Label* 文字_;
};

class ZJJM : public 窗口 {
public:
    ZJJM();
    // The chassis: the bag slot it was chosen from.
    std::optional<ItemSlotRef> 底盘;
    struct 组 {
        std::string 名称;
        eng::Var 要求;
        int 数量要求 = 0;
        std::vector<ZJJM_槽*> 槽;
        eng::Label* 计数 = nullptr;
    };
    std::vector<组> 组件组;
    std::map<int, double> 属性总和;

    eng::Task<> 选择底盘();
    void 置底盘(std::optional<ItemSlotRef> r);
    eng::Array 取回避数组() const;
    void 向上刷新();
    void 组装();
    void 关闭窗口();
    bool 可组装() const;
    std::string 底盘文字() const;
    std::vector<std::string> 属性行() const;  // the shown attribute lines "名: 值"

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    bool 已搭建_ = false;
    eng::Label* 底盘文字_;
    ItemPos* 底盘图片_;
    eng::VBox* 组区_;
    eng::VBox* 属性区_;
    eng::Button* 组装_;
};
