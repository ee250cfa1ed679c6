// WZSJ: the supply-collection window. Every list of items the player may take passes
// through it: loot, scavenging finds, battle loot, event rewards, ground piles and
// storage boxes. The offered list (Lord->可收集物资.道具, the caller's own array) and
// the bag stand side by side in pages of 24 cells between which the player drags;
// take all, sort and the batch toggle help; the end button closes at once. The hub's
// 呼出物资收集界面 opens it, one at a time, and hands the caller what was left.
// 打开储存箱 is the one box opener every box of the game uses.
#pragma once

#include <string>
#include <vector>

#include "engine/Task.h"
#include "state/Window.h"

namespace eng {
class Button;
class Label;
}
class 背包_存储单元类;

class WZSJ : public 窗口 {
public:
    WZSJ();
    void 设置输入(const eng::Var& 输入) override;
    eng::Var 取结果() const override { return 取剩余物品(); }
    static constexpr int 单页大小 = 24;

    // Inputs (before it opens).
    eng::Dict 数据;
    std::string 类型 = "仓库";
    bool 丢弃物资 = false;  // the ground-pile view

    void 刷新图像();
    void 翻页(bool 收集侧, int 方向);
    void 全部收集();
    void 整理();
    void 切换批量(bool on);
    bool 取收集状态() const { return 批量_; }
    void 结束收集();
    eng::Array 取剩余物品() const;

    // What it shows, for screens and tests.
    int 收集物当前页面 = 0, 当前页面 = 0;
    const std::string& 收集标题() const;
    const std::string& 背包标题() const;
    const std::string& 收集页码() const;
    const std::string& 背包页码() const;
    bool 结束可用() const;
    bool 空列表显示() const;
    const std::vector<背包_存储单元类*>& 收集格() const { return 收集格_; }
    const std::vector<背包_存储单元类*>& 背包格() const { return 背包格_; }
    int 自动翻页次数() const { return 自动翻页_; }
    // One tick of the bag page buttons' timers (the screen's own timer calls it).
    void 翻页计时();

protected:
    void _enter_tree() override;
    void _exit_tree() override;
    void _process(double dt) override;

private:
    void 垃圾佬();
    eng::Array 收集() const;
    std::vector<背包_存储单元类*> 收集格_, 背包格_;
    std::vector<eng::Control*> 收集框_, 背包框_;
    eng::Label* 收集标题_;
    eng::Label* 背包标题_;
    eng::Label* 收集页码_;
    eng::Label* 背包页码_;
    eng::Label* 空标签_;
    eng::Button* 结束_;
    eng::Button* 批量按钮_;
    eng::Button* 背包翻页_[2];
    int 翻页计数_[2] = {0, 0};
    int 自动翻页_ = 0;
    double 计时_ = 0;
    bool 批量_ = false;
    bool 已结束_ = false;
};

// The one box opener (camp storehouses, house chests, event boxes): pads the live
// array 箱子 with empty slots up to 容量 (a longer box opens whole, never cut), opens
// the supply window on it, waits, and leaves in that same array the items left, in
// order, without gaps.
eng::Task<> 打开储存箱(eng::Array 箱子, int 容量);
