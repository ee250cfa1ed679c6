// The faction window ZYJD (opened from the bottom bar, clock paused by the hub): a
// list page with one row ZYCK per faction in table order, and a detail page with the
// emblem, name, description and the permanent relation. It closes itself on exit and
// resumes the clock; it has no result. ZYTB is the emblem widget, 关系条 the pair of
// bars that shows a relation (the negative bar drawn over the main one).
#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"

// The emblem: a frame of the emblem sheet "阵营标志" (a placeholder tile until the art exists).
class ZYTB : public eng::TextureRect {
public:
    ZYTB();
    void 更换图像(int 图像);
    int 图像() const { return 图像_; }

private:
    int 图像_ = 0;
};

class 关系条 : public eng::Control {
public:
    关系条();
    // v ≥ 0 shows v on the main bar; v < 0 shows |v| on the negative bar.
    void 设置(int v);
    eng::ProgressBar* 进度条;
    eng::ProgressBar* 负数进度条;
};

// One faction row; input 编号 before it enters the tree.
class ZYCK : public eng::HBox {
public:
    ZYCK();
    int 编号 = 0;
    // Bar and label from the faction's favour (permanent plus temporary).
    void 刷新内容();
    eng::Signal<int> 详细数据;  // the details button: the row's faction id

    ZYTB* 标志;
    eng::Label* 名称;
    关系条* 关系;
    eng::Label* 关系文本;
    eng::Button* 详细数据按钮;

protected:
    void _ready() override;
};

class ZYJD : public eng::Control {
public:
    ZYJD();
    // The detail page of one faction, on its permanent relation.
    void 显示详细(int 编号);
    void 返回列表();
    void 退出窗口();

    eng::Scroll* 列表页面;
    eng::VBox* 列表;
    eng::Control* 详细页面;
    ZYTB* 详细标志;
    eng::Label* 详细名称;
    eng::Label* 详细介绍;
    关系条* 详细关系;
    eng::Label* 详细关系文本;
    eng::Button* 后退按钮;
    eng::Button* 退出按钮;

protected:
    void _ready() override;
};
