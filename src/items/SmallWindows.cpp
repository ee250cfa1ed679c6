/*
 * Asks the player for a text, a number or a yes/no answer. Each constructor lays out the controls,
 * 设置输入 stores the request, and _enter_tree puts it on screen, so inputs have to arrive before the
 * window is added. Buttons change the stored answer or close the window, and the answer outlives
 * the close call so the opener can still read it.
 */
#include "items/SmallWindows.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/LineEdit.h"
#include "engine/Os.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/WindowFrame.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
constexpr float 宽度 = 300;  // the panel of each of the three windows

eng::Button* 按钮(eng::Node* parent, const std::string& name, const std::string& text, std::function<void()> fn) {
    auto* b = parent->add<eng::Button>(name, text);
    b->size_flags_h = eng::Control::ExpandFill;
    b->set_custom_minimum_size({0, 40});
    b->pressed.connect(std::move(fn));
    return b;
}

eng::Label* 居中文字(eng::Node* parent, const char* name, int size) {
    auto* l = 窗口框架::文字(parent, name, size);
    l->align = eng::Label::HAlign::Center;
    l->set_autowrap(true);
    return l;
}
}  // namespace

// ------------------------------------------------------------------ MZSR

MZSR::MZSR() : 窗口("MZSR") {
    auto* col = 窗口框架::居中(this, 宽度);
    提示_ = 居中文字(col, "提示", 16);
    输入_ = col->add<eng::LineEdit>("输入框");
    输入_->set_custom_minimum_size({0, 40});
    长度_ = 居中文字(col, "长度", 12);
    auto* row = 窗口框架::按钮行(col);
    按钮(row, "重置", "重置", [this] { 重置(); });
    按钮(row, "确定", "确定", [this] { 确认(); });
    // Closing this way leaves 结果_ unset, which the caller receives as null.
    按钮(row, "关闭", "关闭", [this] { 关闭窗口(); })->add_to_group(eng::kCloseControlGroup);
}

void MZSR::设置输入(const Var& in) {
    默认文本 = in.get("默认文本", "").s();
    提示文本 = in.get("提示文本", "").s();
    占位符 = in.get("占位符", "").s();
    最大文本数 = in.get("最大文本数", 0).ii();
}

void MZSR::_enter_tree() {
    窗口::_enter_tree();
    输入_->set_text(默认文本);
    // A zero or negative 最大文本数 is passed on as 0, and the length line is then hidden.
    输入_->set_max_length(最大文本数 > 0 ? 最大文本数 : 0);
    输入_->placeholder = 占位符;
    长度_->set_visible(最大文本数 > 0);
    if (最大文本数 > 0) 长度_->set_text("最大文本长度:" + std::to_string(最大文本数));
    提示_->set_visible(!提示文本.empty());
    if (!提示文本.empty()) 提示_->set_text("『" + 提示文本 + "』");
}

void MZSR::_exit_tree() {
    Hub->主界面处理(false);
    窗口::_exit_tree();
}

void MZSR::重置() { 输入_->set_text(默认文本); }

void MZSR::确认() {
    std::string t = 输入_->text();
    // A refused text empties the field and keeps the window open; 结果_ is written only for an
    // accepted one.
    if (Global->检测敏感(t)) {
        eng::Os::alert("请使用其他词汇。", "名称违规");
        输入_->set_text("");
        return;
    }
    结果_ = t;
    关闭();
}

const std::string& MZSR::提示() const { return 提示_->text(); }
const std::string& MZSR::长度说明() const { return 长度_->text(); }

// ------------------------------------------------------------------ SZXZ

SZXZ::SZXZ() : 窗口("SZXZ") {
    auto* col = 窗口框架::居中(this, 宽度);
    范围_ = 居中文字(col, "范围", 14);
    auto* bar = 窗口框架::按钮行(col, "数值条");
    // The number label is added between the two passes, so the row reads minus, value, plus.
    for (int d : {-1, 1}) {
        auto* b = bar->add<eng::Button>(d < 0 ? "减" : "加", d < 0 ? "-" : "+");
        b->set_custom_minimum_size({56, 44});
        b->button_down.connect([this, d] { 按下(d); });
        b->button_up.connect([this] { 松开(); });
        (d < 0 ? 减_ : 加_) = b;
        if (d < 0) {
            数值_ = 居中文字(bar, "数值", 22);
            数值_->size_flags_h = ExpandFill;
            数值_->valign = eng::Label::VAlign::Center;
        }
    }
    auto* steps = 窗口框架::按钮行(col, "步进");
    // std::to_string writes a sign only for negatives, so the plus is added by hand.
    for (int amount : {-100, -10, 10, 100})
        按钮(steps, "变动" + std::to_string(amount), (amount > 0 ? "+" : "") + std::to_string(amount),
             [this, amount] { 数值变动(amount); });
    auto* row = 窗口框架::按钮行(col);
    按钮(row, "重置", "重置", [this] { 重置(); });
    按钮(row, "确定", "确定", [this] { 确认(); });
}

void SZXZ::设置输入(const Var& in) {
    最小值 = in.get("最小值", 0).ii();
    最大值 = in.get("最大值", 100).ii(100);
    初始值 = in.get("初始值", 0).ii();
    提示 = in.get("提示", {});
}

void SZXZ::_enter_tree() {
    窗口::_enter_tree();
    Hub->主界面处理(true);
    // An inverted range would leave no valid value; it collapses onto the minimum.
    最大值 = std::max(最大值, 最小值);
    范围_->set_text("范围:" + std::to_string(最小值) + "-" + std::to_string(最大值));
    // This has to follow the range correction, since std::clamp needs the minimum not to exceed
    // the maximum. A start of 150 in 0-100 shows 100.
    置值(初始值);
}

void SZXZ::_exit_tree() {
    Hub->主界面处理(false);
    窗口::_exit_tree();
}

// Every change of the value passes through here, so buttons, steps and reset all stay within the
// range.
void SZXZ::置值(int v) {
    值_ = std::clamp(v, 最小值, 最大值);
    刷新();
}

void SZXZ::刷新() {
    // Reaching the bound in the held direction ends the hold, which also stops the repeat loop in
    // _process.
    if ((方向_ < 0 && !减可用()) || (方向_ > 0 && !加可用())) 松开();
    数值_->set_text(std::to_string(值_));
    减_->set_disabled(!减可用());
    加_->set_disabled(!加可用());
}

bool SZXZ::减可用() const { return 值_ > 最小值; }
bool SZXZ::加可用() const { return 值_ < 最大值; }
const std::string& SZXZ::范围文字() const { return 范围_->text(); }

void SZXZ::数值变动(int 量) { 置值(值_ + 量); }

// The direction is set before the first step, so a step that lands on the bound can cancel the
// hold at once.
void SZXZ::按下(int 方向) {
    方向_ = 方向;
    累计_ = 0;
    置值(值_ + 方向);
}

void SZXZ::松开() {
    方向_ = 0;
    计数_ = 0;
    累计_ = 0;
}

// Holding counts one tick per 0.05 s. The first ten ticks change nothing; ticks 11 to 19 move by
// 1, tick 20 by 2, and from tick 200 on by 20. The loop catches up after a long frame, and the
// small tolerance absorbs rounding in the summed time.
void SZXZ::_process(double dt) {
    if (方向_ == 0) return;
    累计_ += dt;
    while (方向_ != 0 && 累计_ + 1e-9 >= 重复间隔) {
        // Subtracted before 置值, because that call may end the hold and reset the sum to zero.
        累计_ -= 重复间隔;
        ++计数_;
        if (计数_ > 10) 置值(值_ + 方向_ * std::min(计数_ / 10, 20));
    }
}

// ------------------------------------------------------------------ QRJM

QRJM::QRJM() : 窗口("QRJM") {
    auto* col = 窗口框架::居中(this, 宽度);
    问题_ = 居中文字(col, "问题", 16);
    问题_->set_custom_minimum_size({0, 48});
    auto* row = 窗口框架::按钮行(col);
    按钮(row, "取消", "取消", [this] { 取消(); })->add_to_group(eng::kCloseControlGroup);
    按钮(row, "确定", "确定", [this] { 确认(); });
}

void QRJM::设置输入(const Var& in) {
    Var d = in.get("数据", {});
    if (d.is_dict()) {
        // The deep copy keeps 取消 from writing its answer into the caller's record. Without a 选择
        // entry the answer starts as true, so only cancelling makes it false; input that is no
        // dictionary leaves the default record.
        数据 = d.duplicate(true);
        if (!数据.has("选择")) 数据["选择"] = true;
    }
}

void QRJM::_enter_tree() {
    窗口::_enter_tree();
    std::string t = 数据.get("文本", "").s();
    问题_->set_text(t.empty() ? "你确定要这么做吗？" : t);
}

const std::string& QRJM::问题() const { return 问题_->text(); }
