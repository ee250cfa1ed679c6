// The older camp design's windows, kept for the one event branch that founds a camp
// of the older record shape ({建筑 with 工作, 日志, 数据 {工作进度, 名称, 驻扎英雄},
// 仓库}). Nothing in the current game offers that branch.
//   YDJM  the camp window: four tabs (buildings, stationed heroes, the 18-slot store,
//         the log), the work force with its 20 pips, build, hold to abandon
//   SS    one building's row: its jobs, level, upgrade, hold to demolish
//   JDYX  one stationed hero with a remove button
//   JZXQ  a demand-and-supply bar nothing creates
// 呼出旧营地窗口 opens YDJM only on an older record; a live camp is never shown (so
// abandoning can never delete it) and the refusal is logged.
#pragma once

#include <string>
#include <vector>

#include "engine/Control.h"
#include "state/Window.h"

namespace eng {
class Button;
class HoldConfirm;
class Label;
class ProgressBar;
class VBox;
}
class 背包_存储单元类;

// Whether a camp record has the older shape YDJM reads.
bool 是旧营地(const eng::Var& 营地);
// The work force of an older camp: {总数, 剩余}.
std::pair<int, int> 计算工作力(const eng::Var& 营地);

class YDJM : public 窗口 {
public:
    YDJM();
    void 切换页面(int 页);
    void 刷新仓库();
    void 刷新英雄();
    void 刷新建筑();
    eng::Task<> 建造();
    eng::Task<> 驻扎();
    void 清空驻扎();
    void 废弃();
    void 重开();  // a fresh window in place of this one

    // What it shows, for screens and tests.
    int 当前页() const { return 页_; }
    const std::string& 工作力文字() const;
    int 可见刻度() const;
    int 实心刻度() const;
    bool 有营地() const { return !营地_.is_null(); }
    eng::Button* 废弃按钮() const { return 废弃_; }
    eng::HoldConfirm* 废弃长按() const { return 废弃长按_; }
    const std::vector<背包_存储单元类*>& 仓库格() const { return 仓库格_; }
    size_t 建筑行数() const;
    size_t 英雄行数() const;

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    eng::Var 营地_;
    eng::Var 键_;
    int 页_ = 0;
    eng::Button* 标签_[4];
    eng::Control* 页面_[4];
    eng::Label* 工作力_;
    eng::ProgressBar* 进度_;
    eng::Label* 进度文字_;
    std::vector<eng::Control*> 刻度_;
    eng::VBox* 建筑列_;
    eng::VBox* 英雄列_;
    eng::Label* 日志_;
    eng::Button* 废弃_;
    eng::HoldConfirm* 废弃长按_;
    std::vector<背包_存储单元类*> 背包格_, 仓库格_;
};

// One building of the older camp.
class SS : public eng::Control {
public:
    SS(YDJM* 窗口, int 序号);
    eng::Task<> 升级();
    void 拆除();
    eng::Button* 升级按钮() const { return 升级_; }
    eng::HoldConfirm* 拆除长按() const { return 拆除长按_; }
    const std::string& 等级文字() const;

private:
    YDJM* 窗口_;
    int 序号_;
    eng::Button* 升级_;
    eng::HoldConfirm* 拆除长按_;
    eng::Label* 等级_;
};

// One stationed hero.
class JDYX : public eng::Control {
public:
    JDYX(YDJM* 窗口, int 英雄编号);
    void 移除();
    int 英雄编号() const { return 英雄_; }

private:
    YDJM* 窗口_;
    int 英雄_;
};

// The demand-and-supply bar.
class JZXQ : public eng::Control {
public:
    JZXQ();
    std::string 名称 = "名称";
    double 物资需求 = 0, 物资供应 = 0;
    void 刷新数据();
    const std::string& 文字() const;
    double 条最大() const;
    double 条值() const;

private:
    eng::Label* 名称_;
    eng::Label* 文字_;
    eng::ProgressBar* 条_;
};

// Opens YDJM on the camp of the party's cell when it has the older shape; false
// (logged) otherwise.
bool 呼出旧营地窗口();
