// The task window RWXT, named 任务清单 in the popup layer (opened from the bottom bar,
// clock paused by the hub). Page 0 lists the held tasks (rows RW), page 1 the ended
// ones (rows RW2, which get their 结果 written as they are listed); a row shows its
// task's description and requirement lines (RWXQ) split into done and in progress.
// It closes itself on exit, resumes the clock, and has no result.
#pragma once

#include <functional>
#include <memory>

#include "engine/Button.h"
#include "engine/ButtonGroup.h"
#include "engine/Container.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"
#include "engine/Var.h"

// One requirement line.
class RWXQ : public eng::HBox {
public:
    RWXQ(bool 达成, std::string 内容);
    bool 达成;
    eng::Label* 内容;
};

// A held-task row (RW) or, with 历史 true, a history row (RW2). Input 数据: the record.
class 任务行按钮 : public eng::Button {
public:
    任务行按钮(eng::Var 数据, bool 历史, int 编号 = 0);
    eng::Var 数据;
    bool 历史;
    int 编号;       // position in the history (history rows)
    int 图标帧 = 0;  // status icon frame: 0 held, 1 ended well, 2 failed
    eng::TextureRect* 图标;
    eng::ProgressBar* 时间条;
    eng::Control* 选中;
    eng::Control* 未选中;
    std::function<void(任务行按钮&)> 切换;  // the window shows this row's details

protected:
    void on_toggled(bool on) override;
};

class RWXT : public eng::Control {
public:
    RWXT();

    void 切换当前任务页面(bool 按下);
    void 切换历史页面信息(bool 按下);
    void 更新信息(const eng::Var& 记录);
    void 更新历史(const eng::Var& 记录);
    void 退出窗口();
    // The page shown: 0 held tasks, 1 history.
    int 当前页面() const { return 页面_; }

    eng::Button* 当前任务按钮;
    eng::Button* 历史任务按钮;
    eng::Button* 退出按钮;
    eng::Scroll* 当前滚动;
    eng::VBox* 当前列表;
    eng::Scroll* 历史滚动;
    eng::VBox* 历史列表;
    eng::Label* 介绍;
    eng::Control* 已完成隔断;
    eng::VBox* 已完成;
    eng::Control* 进行中隔断;
    eng::VBox* 进行中;

protected:
    void _ready() override;

private:
    void 显示要求(const eng::Var& 记录, const eng::Array* 完成要求);
    void 显示页面(int 页面);
    std::shared_ptr<eng::ButtonGroup> 当前组_ = eng::ButtonGroup::make();
    std::shared_ptr<eng::ButtonGroup> 历史组_ = eng::ButtonGroup::make();
    int 页面_ = 0;
};
