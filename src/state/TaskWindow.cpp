/*
 * Builds the task window and fills it from the task service when it becomes ready. Each record
 * becomes a toggle button holding that record, and pressing it calls back into the window, which
 * rebuilds the detail area. Both pages share that one area: held tasks show requirements as they
 * stand now, ended tasks show the answers stored in their record. Switching page looks up the
 * pressed row of the new page and shows its details again.
 */
#include "state/TaskWindow.h"

#include "engine/Assets.h"
#include "engine/Panel.h"
#include "state/HubInterface.h"
#include "state/WindowFrame.h"
#include "state/TaskClass.h"

namespace {

using 窗口框架::文字;

// Returns the box around line and caption, so hiding it hides both.
eng::Control* 隔断(eng::Node* parent, const char* name, const char* caption) {
    auto* box = parent->add<eng::VBox>(name);
    auto* line = box->add<eng::Panel>("线");
    line->set_custom_minimum_size({0, 2});
    line->color = {0.6f, 0.6f, 0.6f, 0.8f};
    文字(box, "标题", 13)->set_text(caption);
    return box;
}

// A history record may carry an id outside the table, hence the fallback text.
std::string 任务名称(const eng::Var& 记录) {
    const auto* row = TaskClass->取任务(static_cast<int>(记录.get("编号", -1).i()));
    return row ? row->名称 : "错误";
}

}  // namespace

RWXQ::RWXQ(bool 达成_, std::string 内容_) : eng::HBox("RWXQ"), 达成(达成_) {
    内容 = 文字(this, "内容", 13);
    内容->set_autowrap(true);
    内容->set_size_flags(ExpandFill, Fill);
    内容->set_text(std::move(内容_));
}

任务行按钮::任务行按钮(eng::Var 数据_, bool 历史_, int 编号_)
    : eng::Button(历史_ ? "RW2" : "RW"), 数据(std::move(数据_)), 历史(历史_), 编号(编号_) {
    toggle_mode = true;
    set_custom_minimum_size({0, 44});
    set_text(任务名称(数据));
    // A history record without 结束方式 keeps frame 0 instead of being shown as failed.
    if (历史) 图标帧 = 数据.has("结束方式") ? (数据.get("结束方式", false).b() ? 1 : 2) : 0;
    图标 = add<eng::TextureRect>("图标");
    图标->set_custom_minimum_size({24, 24});
    图标->set_rect({{4, 10}, {24, 24}});
    图标->set_texture(eng::Assets->frame("任务状态", 图标帧));
    图标->mouse_filter = MouseFilter::Ignore;
    时间条 = add<eng::ProgressBar>("时间条");
    时间条->set_anchors_and_offsets_preset(Preset::BottomWide);
    时间条->set_offset(Top, -4);
    时间条->mouse_filter = MouseFilter::Ignore;
    时间条->set_visible(数据.has("时限"));
    if (数据.has("时限")) {
        const auto* row = TaskClass->取任务(static_cast<int>(数据.get("编号", -1).i()));
        // Full length is the limit from the table, the value is what the record has left: 12 of 48
        // hours fills a quarter. The fallback of 1 keeps the maximum above zero when the table
        // gives no limit.
        时间条->max_value = row && row->时限 ? *row->时限 : 1;
        时间条->set_value(数据.get("时限", 0).f());
    }
    选中 = add<eng::Panel>("选中");
    未选中 = add<eng::Panel>("未选中");
    for (auto* mark : {选中, 未选中}) {
        mark->set_rect({{0, 0}, {4, 44}});
        mark->mouse_filter = MouseFilter::Ignore;
    }
    static_cast<eng::Panel*>(选中)->color = {0.9f, 0.75f, 0.3f, 1};
    选中->hide();
    // Held rows show neither mark; history rows start with this one, and on_toggled swaps the two.
    未选中->set_visible(历史);
}

void 任务行按钮::on_toggled(bool on) {
    if (历史) {
        选中->set_visible(on);
        未选中->set_visible(!on);
    }
    // The callback is set after construction, so a row without a listener can still be toggled.
    if (切换) 切换(*this);
}

RWXT::RWXT() : eng::Control("任务清单") {
    auto* column = 窗口框架::铺开(this);
    auto* tabs = column->add<eng::HBox>("页签");
    当前任务按钮 = tabs->add<eng::Button>("当前任务按钮", "当前任务");
    历史任务按钮 = tabs->add<eng::Button>("历史任务按钮", "历史任务");
    auto tab_group = eng::ButtonGroup::make();
    for (auto* b : {当前任务按钮, 历史任务按钮}) {
        b->toggle_mode = true;
        // One group makes the tabs exclude each other, so a switch releases one and presses the
        // other.
        b->set_button_group(tab_group);
        b->set_size_flags(ExpandFill, Fill);
    }
    退出按钮 = tabs->add<eng::Button>("退出按钮", "关闭");
    退出按钮->add_to_group(eng::kCloseControlGroup);

    auto* pages = column->add<eng::Control>("列表区");
    pages->set_custom_minimum_size({0, 240});
    pages->set_size_flags(ExpandFill, Fill);
    当前滚动 = pages->add<eng::Scroll>("当前滚动");
    当前列表 = 当前滚动->add<eng::VBox>("当前列表");
    历史滚动 = pages->add<eng::Scroll>("历史滚动");
    历史列表 = 历史滚动->add<eng::VBox>("历史列表");
    for (auto* s : {当前滚动, 历史滚动}) s->set_anchors_and_offsets_preset(Preset::FullRect);
    for (auto* l : {当前列表, 历史列表}) l->set_size_flags(ExpandFill, Fill);

    auto* details = column->add<eng::VBox>("详情");
    details->set_size_flags(ExpandFill, ExpandFill);
    介绍 = 文字(details, "介绍");
    介绍->set_autowrap(true);
    进行中隔断 = 隔断(details, "进行中隔断", "进行中");
    进行中 = details->add<eng::VBox>("进行中");
    已完成隔断 = 隔断(details, "已完成隔断", "已完成");
    已完成 = details->add<eng::VBox>("已完成");

    当前任务按钮->toggled.connect([this](bool on) { 切换当前任务页面(on); });
    历史任务按钮->toggled.connect([this](bool on) { 切换历史页面信息(on); });
    退出按钮->pressed.connect([this] { 退出窗口(); });
}

void RWXT::_ready() {
    Hub->播放音效("bgm/anniu15.wav");
    for (const auto& rec : TaskClass->任务) {
        auto* row = 当前列表->add<任务行按钮>(rec, false);
        // Each page has its own group, so choosing a row on one page leaves the choice on the
        // other alone.
        row->set_button_group(当前组_);
        row->切换 = [this](任务行按钮& r) { 更新信息(r.数据); };
    }
    int position = 0;
    for (auto rec : TaskClass->任务历史) {
        rec["结果"] = rec.get("结束方式", false).b() ? 1 : 2;
        auto* row = 历史列表->add<任务行按钮>(rec, true, position++);
        row->set_button_group(历史组_);
        row->切换 = [this](任务行按钮& r) { 更新历史(r.数据); };
    }
    当前滚动->set_visible(当前列表->child_count() > 0);
    历史滚动->set_visible(false);
    显示页面(0);
    // Page 0 is already shown; pressing the tab with its signal would play the tab sound and build
    // the page again.
    当前任务按钮->set_pressed_no_signal(true);
    // Both presses write to the same detail area. The held row goes last, so its details are the
    // ones left on page 0.
    if (auto* first = dynamic_cast<任务行按钮*>(历史列表->child(0))) first->set_pressed(true);
    if (auto* first = dynamic_cast<任务行按钮*>(当前列表->child(0))) first->set_pressed(true);
}

void RWXT::显示页面(int 页面) {
    页面_ = 页面;
    当前滚动->set_visible(页面 == 0 && 当前列表->child_count() > 0);
    历史滚动->set_visible(页面 == 1 && 历史列表->child_count() > 0);
    auto* list = 页面 == 0 ? 当前列表 : 历史列表;
    // Each page shows the details of its pressed row.
    bool shown = false;
    for (const auto& child : list->children()) {
        auto* row = dynamic_cast<任务行按钮*>(child.get());
        if (row && row->is_pressed()) {
            if (页面 == 0) 更新信息(row->数据);
            else 更新历史(row->数据);
            shown = true;
            break;
        }
    }
    // A null record empties the area, so details of the other page do not linger.
    if (!shown) 显示要求(eng::Var(), nullptr);
}

void RWXT::切换当前任务页面(bool 按下) {
    // The tab being released reports too; only the pressed one may change the page.
    if (!按下) return;
    Hub->播放音效("bgm/anniu6.wav");
    显示页面(0);
}

void RWXT::切换历史页面信息(bool 按下) {
    if (!按下) return;
    Hub->播放音效("bgm/anniu6.wav");
    显示页面(1);
}

void RWXT::更新信息(const eng::Var& 记录) { 显示要求(记录, nullptr); }

void RWXT::更新历史(const eng::Var& 记录) {
    // The local array outlives the call that gets its address. A record without the key gives an
    // empty array, and its requirements are then listed as not met.
    auto done = 记录.get("完成要求", eng::Array()).arr();
    显示要求(记录, &done);
}

// A null 完成要求 asks for the current answers. Otherwise entry i belongs to requirement i: [true,
// false] puts the first line under 已完成 and the second under 进行中.
void RWXT::显示要求(const eng::Var& 记录, const eng::Array* 完成要求) {
    // The rows must go at once: the loop waits for the count to fall, and the visibility test
    // below counts children again.
    for (auto* group : {已完成, 进行中})
        while (group->child_count() > 0) group->child(0)->free();
    const auto* row = 记录.is_null() ? nullptr : TaskClass->取任务(static_cast<int>(记录.get("编号", -1).i()));
    介绍->set_text(row ? row->介绍 : "");
    if (row) {
        for (size_t i = 0; i < row->要求.size(); ++i) {
            auto req = TaskClass->任务要求(row->要求[i]);
            bool met = 完成要求 ? 完成要求->get(static_cast<int64_t>(i), false).b() : req.get("达成", false).b();
            (met ? 已完成 : 进行中)->add<RWXQ>(met, req.get("内容", "").s());
        }
    }
    for (auto [group, line] : {std::pair{已完成, 已完成隔断}, std::pair{进行中, 进行中隔断}}) {
        bool any = group->child_count() > 0;
        group->set_visible(any);
        line->set_visible(any);
    }
}

// Runs inside the signal of the window's own close button, so deletion is queued rather than
// immediate.
void RWXT::退出窗口() {
    Hub->主界面处理(false);
    queue_free();
}
