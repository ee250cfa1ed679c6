// The cards and shows of the dialogue window: the task card DHRW, the
// data-change card DHSJBH, the item show DHWZ with its item icons DHWP, the
// two-button box DHD (no entry makes it), and the stand-in for a casino or
// stock widget that no trade screen has registered yet.
#pragma once

#include <string>

#include "engine/Var.h"
#include "narrative/DialogueView.h"

namespace eng {
class Button;
class Label;
class ProgressBar;
class VBox;
}

class DHRW : public 对话视图 {
public:
    // 数据: a copy of one task row {名称, 时限?, 介绍, 奖励, 要求: [ids], 图像?}.
    DHRW(NDH* 窗口, eng::Var 数据);
    eng::Var 数据;
    // "要求1", "要求2" ... with their texts, in order.
    std::vector<std::pair<std::string, std::string>> 要求行() const;
    std::string 时限文字() const;

protected:
    void _enter_tree() override;

private:
    bool 已布置_ = false;
    eng::VBox* 列_;
};

// One row of a task card as a record, the card's input.
eng::Var 任务卡数据(int 编号);

class DHSJBH : public 对话视图 {
public:
    // 数据: {编号: party index, 变化: [{名称, 变化前, 变化后}]}.
    DHSJBH(NDH* 窗口, eng::Var 数据);
    eng::Var 数据;
    struct 行 {
        std::string 名称, 文本;
        bool 下降;
    };
    const std::vector<行>& 行们() const { return 行_; }
    std::string 名字() const;

protected:
    void _enter_tree() override;

private:
    bool 已布置_ = false;
    std::vector<行> 行_;
};

class DHWP : public eng::Control {
public:
    // 数据: an item object; a press opens the item information window on it.
    explicit DHWP(eng::Var 数据);
    eng::Var 数据;
    void 按下();
};

class DHWZ : public 对话视图 {
public:
    // 数据: {文本: caption, 物品: [item objects]}.
    DHWZ(NDH* 窗口, eng::Var 数据);
    eng::Var 数据;
    std::vector<DHWP*> 图标() const;

protected:
    void _enter_tree() override;
    eng::Vec2 get_minimum_size() const override;

private:
    bool 已布置_ = false;
};

class DHD : public 对话视图 {
public:
    explicit DHD(NDH* 窗口 = nullptr);
    eng::Dict 数据{{"难度", 0}, {"上次按钮", 0}};
    // A press on button 1 or 2; counts when it alternates with the last counted one.
    void 按下(int 按钮);
    void 锁定() override;
    视图类别 类别() const override { return 视图类别::可操作; }
    double 锻炼进度() const;

private:
    eng::ProgressBar* 进度_;
    eng::Button* 按钮_[2];
    bool 锁定_ = false;
};

// A casino or stock widget that no screen makes yet: shows its name and locks.
class 可操作替身 : public 对话视图 {
public:
    可操作替身(NDH* 窗口, const std::string& 名称);
    视图类别 类别() const override { return 视图类别::可操作; }
    void 锁定() override;
    bool 已锁定() const { return 已锁定_; }
    const std::string& 名称() const { return 名称_; }

private:
    std::string 名称_;
    bool 已锁定_ = false;
};
