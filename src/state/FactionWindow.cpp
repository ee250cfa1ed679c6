/*
 * Shows the factions as a list and one of them in detail, with values read from CampData. The
 * constructors build the controls, and _ready fills them once the widget is in the tree, which is
 * why a row needs its id before it is added. A row's button emits that id, and the window answers
 * by filling the detail page and swapping it for the list. Both pages exist from the start and are
 * only shown or hidden.
 */
#include "state/FactionWindow.h"

#include <cstdlib>

#include <spdlog/spdlog.h>

#include "engine/Assets.h"
#include "state/CampData.h"
#include "state/HubInterface.h"
#include "state/Registry.h"
#include "state/WindowFrame.h"

using 窗口框架::文字;

ZYTB::ZYTB() : eng::TextureRect("ZYTB") {
    set_custom_minimum_size({32, 32});
    更换图像(0);
}

void ZYTB::更换图像(int 图像) {
    图像_ = 图像;
    set_texture(eng::Assets->frame("阵营标志", 图像));
}

关系条::关系条() : eng::Control("关系条") {
    set_custom_minimum_size({60, 12});
    进度条 = add<eng::ProgressBar>("进度条");
    负数进度条 = add<eng::ProgressBar>("负数进度条");
    for (auto* bar : {进度条, 负数进度条}) {
        bar->set_anchors_and_offsets_preset(eng::Control::Preset::FullRect);
        bar->max_value = 100;
    }
    负数进度条->fill = {0.75f, 0.2f, 0.2f, 1};
    // A transparent background, since this bar covers the same area as the main one and would
    // otherwise hide its frame.
    负数进度条->background = {0, 0, 0, 0};
    设置(0);
}

void 关系条::设置(int v) {
    // At -40 the main bar stands at 0 and the negative one shows 40; at 30 the main bar shows 30
    // and the other is hidden.
    进度条->set_value(v >= 0 ? v : 0);
    负数进度条->set_visible(v < 0);
    负数进度条->set_value(std::abs(v));
}

ZYCK::ZYCK() : eng::HBox("ZYCK") {
    separation = 4;
    标志 = add<ZYTB>();
    名称 = 文字(this, "名称", 15);
    名称->set_size_flags(eng::Control::ExpandFill, eng::Control::ShrinkCenter);
    关系 = add<关系条>();
    关系->set_size_flags(eng::Control::Fill, eng::Control::ShrinkCenter);
    关系文本 = 文字(this, "关系文本", 13);
    关系文本->set_size_flags(eng::Control::Fill, eng::Control::ShrinkCenter);
    详细数据按钮 = add<eng::Button>("详细数据按钮", "详细");
    // 编号 is read when the button is pressed, so the id assigned after construction is the one
    // sent.
    详细数据按钮->pressed.connect([this] { 详细数据.emit(编号); });
}

void ZYCK::_ready() {
    if (const auto* row = CampData->取阵营(编号)) {
        标志->更换图像(row->标志);
        名称->set_text(row->名称);
    } else {
        spdlog::warn("faction row: no faction {}", 编号);
    }
    // Runs for an unknown id as well, which then shows a relation of 0 and 普通.
    刷新内容();
}

void ZYCK::刷新内容() {
    int favour = CampData->取阵营好感度(编号);
    关系->设置(favour);
    关系文本->set_text(CampDataService::关系文本(favour));
}

ZYJD::ZYJD() : eng::Control("ZYJD") {
    auto* column = 窗口框架::铺开(this);
    auto* top = column->add<eng::HBox>("标题栏");
    auto* title = 文字(top, "标题", 18);
    title->set_text("阵营");
    title->set_size_flags(eng::Control::ExpandFill, eng::Control::ShrinkCenter);
    后退按钮 = top->add<eng::Button>("后退按钮", "返回");
    退出按钮 = top->add<eng::Button>("退出按钮", "关闭");
    退出按钮->add_to_group(eng::kCloseControlGroup);

    列表页面 = column->add<eng::Scroll>("列表页面");
    列表页面->set_size_flags(eng::Control::ExpandFill, eng::Control::ExpandFill);
    列表 = 列表页面->add<eng::VBox>("列表");
    列表->set_size_flags(eng::Control::ExpandFill, eng::Control::Fill);

    详细页面 = column->add<eng::VBox>("详细页面");
    详细页面->set_size_flags(eng::Control::ExpandFill, eng::Control::ExpandFill);
    auto* head = 详细页面->add<eng::HBox>("头部");
    详细标志 = head->add<ZYTB>();
    详细名称 = 文字(head, "名称", 18);
    详细名称->set_size_flags(eng::Control::ExpandFill, eng::Control::ShrinkCenter);
    auto* standing = 详细页面->add<eng::HBox>("关系");
    详细关系 = standing->add<关系条>();
    详细关系->set_size_flags(eng::Control::ExpandFill, eng::Control::ShrinkCenter);
    详细关系文本 = 文字(standing, "关系文本");
    详细介绍 = 文字(详细页面, "介绍");
    详细介绍->set_autowrap(true);
    详细介绍->set_size_flags(eng::Control::ExpandFill, eng::Control::Fill);

    后退按钮->pressed.connect([this] { 返回列表(); });
    退出按钮->pressed.connect([this] { 退出窗口(); });
    // The window opens on the list, where there is nothing to go back to.
    后退按钮->hide();
    详细页面->hide();
}

void ZYJD::_ready() {
    for (const auto& [id, row] : CampData->阵营数据) {
        auto made = CL->阵营_基础窗口类();
        // The row comes from a replaceable maker in CL, so its type is checked. On a mismatch made
        // still owns the object and frees it at continue.
        auto* cell = dynamic_cast<ZYCK*>(made.get());
        if (!cell) {
            spdlog::error("faction window: CL.阵营_基础窗口类 did not make a faction row");
            continue;
        }
        // Must precede add_child, because the row's _ready looks its faction up by this id.
        cell->编号 = id;
        cell->set_size_flags(eng::Control::ExpandFill, eng::Control::Fill);
        cell->详细数据.connect([this](int faction) { 显示详细(faction); });
        // Ownership moves from made to the typed pointer on the next line. Between the two nothing
        // owns the row, so no step that can leave the loop belongs there.
        made.release();
        列表->add_child(std::unique_ptr<ZYCK>(cell));
    }
}

void ZYJD::显示详细(int 编号) {
    const auto* row = CampData->取阵营(编号);
    // An unknown id leaves the current page as it is.
    if (!row) return;
    后退按钮->show();
    详细标志->更换图像(row->标志);
    详细名称->set_text(row->名称);
    详细介绍->set_text(row->介绍);
    // Leaves out the temporary part that the list includes: with 20 permanent and 10 temporary,
    // the list says 友好 for 30 and this page 普通 for 20.
    int standing = CampData->取永久关系(编号);
    详细关系->设置(standing);
    详细关系文本->set_text(CampDataService::关系文本(standing));
    列表页面->hide();
    详细页面->show();
}

void ZYJD::返回列表() {
    // The rows keep the values they had; going back does not refresh them.
    列表页面->show();
    详细页面->hide();
    后退按钮->hide();
}

void ZYJD::退出窗口() {
    Hub->主界面处理(false);
    // Queued rather than deleted on the spot, as this runs from the pressed signal of a button the
    // window itself owns.
    queue_free();
}
