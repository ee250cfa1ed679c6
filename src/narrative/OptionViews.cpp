/*
 * Turns a held press, or a clock that runs out, into a conversation branch. In DHX the button
 * starts and ends the hold timer, whose signal leads to 触发; in DHXJD each timer tick raises a
 * count until 到时 runs. Both then follow one order: unlock and lock the window's options, start the
 * branch, and store the cooldown last. Starting a branch may destroy the view that started it, so
 * both check a weak life handle before touching their own members again.
 */
#include "narrative/OptionViews.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/Timer.h"
#include "items/Pickers.h"
#include "main/Main.h"
#include "narrative/DialogueWindow.h"
#include "narrative/HoldChoice.h"
#include "narrative/HoldTimer.h"
#include "narrative/ItemSlot.h"
#include "narrative/TintedBox.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// Stores an option's or a timeout's cooldown once its branch has run.
void 记冷却(const Var& 冷却) {
    // Without 编号 there is no key to store under, so the record is ignored; a missing 时间 stores 0.
    if (!冷却.is_dict() || !冷却.has("编号")) return;
    Lord->探索冷却[冷却.get("编号", "").str()] = 冷却.get("时间", 0).i();
}

// Runs a set's branch up to its first wait; the hub's wait for the window is not ours.
void 调用对话(const Var& 地址, Dict 附加数据, Dict 内置数据) {
    if (!Main) return;
    auto run = Main->对话_触发对话(地址.get("对话集", "").str(), 地址.get("编号", "").str(), std::move(附加数据),
                                   std::move(内置数据));
    run.detach();
}
}  // namespace

// ------------------------------------------------------------------ DHX

DHX::DHX(NDH* 窗口, Var 数据_, Dict 内置数据_)
    : 对话视图("DHX", 窗口), 数据(std::move(数据_)), 内置数据(std::move(内置数据_)) {
    部件_ = 搭建长按选项(this, eng::Color(0.2f, 0.22f, 0.26f, 0.95f));
    遮罩_ = add<eng::Panel>("遮罩");
    遮罩_->color = eng::Color(0, 0, 0, 0.35f);
    遮罩_->mouse_filter = MouseFilter::Ignore;
    遮罩_->hide();
    部件_.计时->触发.connect([this] { 触发(); });
    部件_.按钮->button_down.connect([this] { 开始计时(); });
    部件_.按钮->button_up.connect([this] { 结束计时(部件_.按钮->松手中()); });
    部件_.槽->pressed.connect([this] { start(选择物品()); });
    // The conversation's way out answers Esc as if held to the end; a talk without one
    // must be answered, and keeps Esc.
    if (数据.get("文本", "").str() == 离开文本) {
        部件_.按钮->add_to_group(eng::kCloseControlGroup);
        // Esc bypasses the hold timer and the check in 开始计时, so the handler tests the same three
        // flags itself.
        部件_.按钮->backed_out.connect([this] {
            if (可选_ && !冻结_ && !固定) 触发();
        });
    }
    mouse_filter = MouseFilter::Pass;
}

void DHX::_enter_tree() {
    对话视图::_enter_tree();
    刷新();
}

// Recomputes 可选_ from the record on each call: it starts from 禁用, and missing or too few picked
// items can only turn it off. An option blocked for lack of items therefore opens again once a
// later pick satisfies the requirement.
void DHX::刷新() {
    部件_.文本->set_text(数据.get("文本", "").str());
    std::string hint = 数据.get("提示", "").is_text() ? 数据.get("提示", "").s() : std::string();
    可选_ = !数据.get("禁用", false).truthy();
    Var extra = 数据.get("附加数据", {});
    if (extra.is_dict()) {
        部件_.槽->置数量("", false);
        if (extra.has("选择要求")) {
            部件_.槽->show();
            Var picks = extra.get("选择物品", {});
            if (!picks.is_array() || picks.size() == 0) {
                可选_ = false;
                部件_.槽->显示({});
            } else {
                const size_t n = picks.size();
                std::string count = std::to_string(n);
                Var need = extra.get("选择要求", Dict{}).get("要求数量", {});
                // With 要求数量 3 and two picks the count reads "2/3" and the option is blocked; a
                // third pick makes it "3" and leaves the option open.
                if (need.is_number() && static_cast<int64_t>(n) < need.i()) {
                    可选_ = false;
                    count += "/" + std::to_string(need.i());
                }
                部件_.槽->置数量(count, n > 1);
                部件_.槽->显示(picks);
            }
            部件_.槽->置标记(!可选_);
        } else {
            部件_.槽->hide();
        }
    }
    if (!可选_) {
        // The reason for the block goes on its own line under the ordinary hint, or stands alone
        // when there is no hint.
        if (Var note = 数据.get("禁用显示", {}); note.is_text() && !note.s().empty())
            hint = hint.empty() ? note.s() : hint + "\n" + note.s();
        部件_.按钮->set_disabled(true);
        遮罩_->show();
        部件_.文本->color = 暗字色;
        部件_.提示->color = 暗字色;
    } else {
        // A refresh can come after the window froze the option, for example when the item picker
        // answers late, and must not switch the button on again.
        部件_.按钮->set_disabled(冻结_);
        遮罩_->hide();
        部件_.文本->color = 可选字色;
        部件_.提示->color = 提示字色;
    }
    部件_.提示->set_text(hint);
    部件_.提示->set_visible(!hint.empty());
}

bool DHX::显示禁用() const { return 遮罩_->is_visible(); }
double DHX::进度() const { return 部件_.计时->进度(); }

void DHX::开始计时() {
    if (!可选_ || 冻结_ || 固定) return;
    部件_.计时->开始();
}

void DHX::结束计时(bool 松手) { 部件_.计时->结束(固定, 松手); }

void DHX::计时进度() {
    if (!可选_ || 冻结_ || 固定) return;
    部件_.计时->计时进度();
}

// Nothing in this class clears 冻结_ again, so the option stays inert for the rest of its life.
void DHX::隐藏() {
    冻结_ = true;
    部件_.按钮->set_disabled(true);
    部件_.槽->set_disabled(true);
    部件_.按钮->mouse_filter = MouseFilter::Ignore;
    部件_.槽->mouse_filter = MouseFilter::Ignore;
}

// Also ends a hold in progress, which 隐藏 alone would leave to the timer.
void DHX::冻结() {
    隐藏();
    结束计时();
}

void DHX::触发() {
    // Raised before the branch starts, so a press arriving meanwhile is refused by 开始计时 and the
    // Esc handler.
    固定 = true;
    std::weak_ptr<void> life = this->life();
    NDH* w = 窗口();
    std::optional<double> left;
    if (w) {
        w->解锁按钮();
        left = w->锁定选项();
    }
    Var extra = 数据.get("附加数据", {});
    Dict 附加 = extra.is_dict() ? extra.dict() : Dict{};
    // The branch receives 倒计时 only when 锁定选项 returned a value; otherwise the key is not added.
    if (left) 附加["倒计时"] = *left;
    调用对话(数据.get("指向", Dict{}), 附加, 内置数据);
    if (life.expired()) return;
    记冷却(数据.get("冷却", {}));
    部件_.计时->结束(true);
}

eng::Task<> DHX::选择物品() {
    if (!Main) co_return;
    Var extra = 数据.get("附加数据", {});
    if (!extra.is_dict()) co_return;
    Var 社区 = extra.get("选择物品_社区", true);
    Var 提示 = extra.get("选择物品提示", {});
    Dict 要求 = extra.get("选择要求", Dict{}).dict();
    auto got = co_await Main->呼出物品选择窗口(社区.truthy(), 提示, 要求);
    // Stored under the key that 刷新 counts, so the refresh below can open the option at once.
    extra["选择物品"] = 引用记录列表(got);
    刷新();
}

// ------------------------------------------------------------------ DHXJD

DHXJD::DHXJD(NDH* 窗口, Var 数据_) : 对话视图("DHXJD", 窗口), 数据(std::move(数据_)) {
    auto* box = add<色框>("框", eng::Color(0.3f, 0.12f, 0.1f, 0.9f), 6);
    auto* row = box->add<eng::HBox>("行");
    条_ = row->add<eng::ProgressBar>("进度条");
    条_->size_flags_h = ExpandFill;
    条_->set_custom_minimum_size({0, 14});
    秒_ = row->add<eng::Label>("秒");
    秒_->set_font_size(13);
    计时器_ = add<eng::Timer>("计时器", 1.0 / 每秒);
    计时器_->timeout.connect([this] { 计时(); });
    double seconds = 数据.get("时间", 3).f(3);
    // Three seconds give 150 ticks. The floor of 1 covers tiny or zero times, since 取计时 divides by
    // 最大_.
    最大_ = std::max(1, static_cast<int>(std::lround(seconds * 每秒)));
    条_->min_value = 0;
    条_->max_value = 最大_;
    秒_->set_text(std::to_string(剩余秒()));
}

void DHXJD::_enter_tree() {
    对话视图::_enter_tree();
    // A bar that has already ticked is not started again when it re-enters the tree.
    if (值_ == 0 && 计时器_->is_stopped()) 计时器_->start();
}

// Integer division rounds down: a 150-tick bar shows 3 before its first tick, 2 right after it,
// and 0 from tick 101 on.
int DHXJD::剩余秒() const { return (最大_ - 值_) / 每秒; }
bool DHXJD::运行中() const { return !计时器_->is_stopped(); }

void DHXJD::计时() {
    // A tick after the end is dropped, so 到时 cannot run a second time from here.
    if (值_ >= 最大_) return;
    ++值_;
    条_->set_value(值_);
    秒_->set_text(std::to_string(剩余秒()));
    if (值_ >= 最大_) 到时();
}

void DHXJD::停止计时() { 计时器_->stop(); }
// The share of the time used up, from 0 to 1: 75 of 150 ticks give 0.5.
double DHXJD::取计时() const { return static_cast<double>(值_) / 最大_; }

std::optional<double> DHXJD::冻结计时() {
    停止计时();
    return 取计时();
}

void DHXJD::到时() {
    std::weak_ptr<void> life = this->life();
    if (NDH* w = 窗口()) {
        w->解锁按钮();
        // The return value is dropped, so a branch started by the timeout gets no 倒计时, unlike one
        // started by a choice.
        w->锁定选项();
    }
    // Stops the clock here too, so that it halts even when the view has no window.
    停止计时();
    Var extra = 数据.get("附加数据", {});
    Var own = 数据.get("内置数据", {});
    调用对话(数据.get("事件", Dict{}), extra.is_dict() ? extra.dict() : Dict{}, own.is_dict() ? own.dict() : Dict{});
    if (life.expired()) return;
    记冷却(数据.get("事件", Dict{}).get("冷却", {}));
}
