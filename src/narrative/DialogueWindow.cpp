/*
 * Plays a queue of dialogue entries onto a scrolling page. 对话前进 takes one entry from 对话流, finds
 * its handler by type and lets it add views through 加入视图; an entry that goes on leads straight
 * into the next step. An empty queue starts a fade that ends in the window's deletion, unless a
 * new batch arrives and the next step calls it off. Handlers and signals may destroy the window,
 * so life() is checked after them.
 */
#include "narrative/DialogueWindow.h"

#include <spdlog/spdlog.h>

#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "engine/Tween.h"
#include "main/HubMusic.h"
#include "main/Main.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// These are both the label names and the keys 刷新顶部数据 looks them up by, so a rename has to be made
// in both places.
constexpr const char* 顶部字段[] = {"时间", "资金", "筹码", "声名", "拍卖热情"};
constexpr double 淡出时长 = 0.3;
}  // namespace

NDH::NDH() : 对话窗口接口("NDH") {
    set_anchors_preset(Preset::FullRect);
    add_to_group("对话节点");
    auto* back = add<eng::Panel>("背景");
    back->set_anchors_preset(Preset::FullRect);
    back->color = eng::Color(0.04f, 0.04f, 0.05f, 1);
    auto* margin = add<eng::Margin>("边距");
    margin->set_anchors_preset(Preset::FullRect);
    margin->set_margins(8, 8, 8, 8);
    margin->mouse_filter = MouseFilter::Pass;
    auto* col = margin->add<eng::VBox>("框");
    col->separation = 6;
    auto* top = col->add<eng::HBox>("顶部");
    top->separation = 10;
    for (const char* f : 顶部字段) {
        auto* l = top->add<eng::Label>(f);
        l->set_font_size(13);
    }
    页面_ = col->add<eng::Scroll>("页面");
    页面_->size_flags_v = ExpandFill;
    列表_ = 页面_->add<eng::VBox>("列表");
    列表_->separation = 8;
    // Both signals are needed: the list can grow in size or just in minimum size, and either may
    // move the page's end.
    列表_->resized.connect([this] { 页面变化(); });
    列表_->minimum_size_changed.connect([this] { 页面变化(); });
    步进_ = col->add<eng::Button>("步进按钮", "继续");
    步进_->set_custom_minimum_size({0, 44});
    步进_->pressed.connect([this] {
        // Ignores a press while a handler holds the button locked, whichever way the signal was
        // raised.
        if (步进_->disabled()) return;
        播放淡入();
        对话前进();
    });
    背景音乐_ = add<eng::AudioPlayer>("背景音乐");
    背景音乐_->bus = "BGM";
    背景音乐_->loop = true;
    氛围音_ = add<eng::AudioPlayer>("氛围音");
    氛围音_->loop = true;
    音效_ = add<eng::AudioPlayer>("音效");
    音效_->set_stream(点击音效);
    bind_method("刷新顶部数据", [this](const Array&) {
        刷新顶部数据();
        return Var();
    });
    // Comes last because it fills the labels made above. It reads Global, Lord and CampData, so
    // these must exist before the window is built.
    刷新顶部数据();
}

NDH::~NDH() = default;

void NDH::_enter_tree() {
    对话窗口接口::_enter_tree();
    // Paired with the call in _exit_tree, which hands control back to the hub.
    if (Main) Main->主界面处理(true);
}

void NDH::_exit_tree() {
    背景音乐_->stop();
    氛围音_->stop();
    // A hub that is itself about to be deleted is left alone.
    if (Main && !Main->is_queued_for_deletion()) {
        Main->刷新其余窗口数据();
        Main->主界面处理(false, true);
    }
    对话窗口接口::_exit_tree();
}

eng::Label* NDH::顶部(const std::string& 字段) const { return find_as<eng::Label>("边距/框/顶部/" + 字段); }

// ------------------------------------------------------------------ one step

void NDH::对话前进(bool 音效) {
    // Each step draws afresh, so steps in one frame do not repeat their draws.
    eng::Random::randomize();
    // During the fade a step matters only if new entries have come in.
    if (关闭中_) {
        if (对话流.empty()) return;
        取消淡出();  // a batch came in while fading: play on
    }
    if (对话流.empty()) {
        步进_->set_disabled(true);
        开始淡出();
        if (音效) 播放点击();
        return;
    }
    // Taken off before it is handled, so that a nested 对话前进 gets the following entry and not this
    // one again.
    Var e = 对话流.pop_front();
    ++已取条目;
    Var own = e.get("内置数据", {});
    // Merged before the handler runs, so the handler already sees this entry's values; they stay
    // for later entries too.
    if (own.is_dict()) 内置数据.merge(own.dict());
    std::weak_ptr<void> life = this->life();
    if (e.get("阶段性结束", false).truthy()) {
        阶段到达.emit(已取条目);  // every caller waiting for this batch resumes now
        // A resumed caller may have closed the window, and its members must not be touched after
        // that.
        if (life.expired()) return;
    }
    const std::string type = e.get("类型", "").s();
    bool went_on = false;
    if (const 类型行* t = 查类型(type)) {
        // A 对话 without 前进 gives false and waits for a press; 播放音乐 without it gives true; 选项 gives
        // false whatever the entry says.
        went_on = t->从不前进 ? false : e.get("前进", t->默认前进).truthy();
        (this->*(t->处理))(e, went_on);
        if (life.expired()) return;
        if (went_on && !t->自行前进) {
            对话前进(音效);
            if (life.expired()) return;
        }
    } else {
        spdlog::info("dialogue: entry type '{}' is not known; skipped", type);
    }
    刷新顶部数据();
    // Only the step where a chain stops clicks: 播放音乐, 数据变化 and then 对话 run on one press and give
    // one click, from the 对话.
    if (!went_on && 音效) 播放点击();
}

void NDH::刷新顶部数据() {
    const Var& d = Global->主数据;
    // The last three labels appear only while 内置数据 carries their 显示 flag, which an entry can
    // switch on through its own 内置数据.
    auto put = [this](const char* f, const std::string& text, bool shown) {
        if (auto* l = 顶部(f)) {
            l->set_text(text);
            l->set_visible(shown);
        }
    };
    put("时间",
        std::to_string(d.get("月", 1).i()) + "月 " + std::to_string(d.get("日", 1).i()) + "日 " +
            std::to_string(d.get("时", 0).i()) + ":" + std::to_string(d.get("分", 0).i()),
        true);
    put("资金", "资金 " + std::to_string(d.get("资金", 0).i()), true);
    put("筹码", "筹码 " + std::to_string(Lord->全局开关.get("拉斯维加斯_筹码", 0).i()),
        内置数据.get("显示筹码", false).truthy());
    put("声名", "声名 " + std::to_string(CampData->取阵营好感度(8)), 内置数据.get("显示声名", false).truthy());
    put("拍卖热情", "热情 " + 内置数据.get("拍卖热情", 0).str(), 内置数据.get("显示拍卖热情", false).truthy());
}

void NDH::播放点击() {
    ++点击数_;
    音效_->play();
}

// ------------------------------------------------------------------ the page

eng::Node* NDH::加入视图(std::unique_ptr<eng::Node> 视图) {
    if (!视图) return nullptr;
    if (auto* c = dynamic_cast<eng::Control*>(视图.get())) c->size_flags_h = ExpandFill;
    eng::Node* raw = 列表_->add_child(std::move(视图));
    // The list owns the view. The weak life beside the raw pointer shows when the view has been
    // freed elsewhere.
    视图_.emplace_back(raw, raw->life());
    return raw;
}

std::vector<eng::Node*> NDH::对话_对话框类数组() const {
    std::vector<eng::Node*> out;
    out.reserve(视图_.size());
    for (const auto& [n, l] : 视图_)
        if (!l.expired()) out.push_back(n);
    return out;
}

void NDH::清空对话() {
    // Deletion is deferred, so a view whose own callback led here can finish. Clearing 视图_ at once
    // keeps the old views out of later freezes and locks.
    for (const auto& [n, l] : 视图_)
        if (!l.expired()) n->queue_free();
    视图_.clear();
}

void NDH::解锁按钮() { 步进_->set_disabled(false); }

std::optional<double> NDH::锁定选项() {
    std::optional<double> last;
    for (eng::Node* n : 对话_对话框类数组()) {
        auto* v = dynamic_cast<对话视图*>(n);
        if (!v) continue;
        switch (v->类别()) {
            case 视图类别::对话选项:
            case 视图类别::自由输入: v->冻结(); break;
            case 视图类别::选项倒计时:
                // With several bars the last one frozen gives the answer; with none the result
                // stays empty.
                if (auto f = v->冻结计时()) last = f;
                break;
            default: break;
        }
    }
    return last;
}

void NDH::锁定功能() {
    for (eng::Node* n : 对话_对话框类数组()) {
        // Widgets from 窗口表 need not be 对话视图, so those are reached by method name instead.
        if (auto* v = dynamic_cast<对话视图*>(n)) {
            if (v->类别() == 视图类别::可操作) v->锁定();
        } else if (n->has_method("锁定")) {
            n->call("锁定");  // a casino or stock widget of the trade screens
        }
    }
}

void NDH::页面变化() {
    // The list also changes size before it has any entry, and the wait in 滚动 needs the tree.
    if (视图_.empty() || !is_inside_tree()) return;
    start(滚动());
}

eng::Task<> NDH::滚动() {
    // Gives the layout a moment to take in the new view; max_scroll would otherwise still be the
    // old one.
    co_await tree()->wait(0.01);
    if (列表_->size().y < 滚动阈值) 页面_->set_scroll_v(0);
    else 页面_->set_scroll_v(页面_->max_scroll().y);
}

// ------------------------------------------------------------------ sound and animations

void NDH::音效淡出淡入(eng::AudioPlayer* 节点, double 音量, double 时间) {
    if (!节点) return;
    // The fade starts from the player's current volume, so a caller wanting another start sets it
    // first. Without a tween the volume jumps to its end value.
    auto tw = eng::Tween::create(节点);
    if (!tw) {
        节点->set_volume_db(音量);
        return;
    }
    tw->tween_property<double>([节点](double v) { 节点->set_volume_db(v); }, [节点] { return 节点->volume_db(); }, 音量,
                               时间);
}

void NDH::开始淡出() {
    // A second fade would queue a second deletion.
    if (关闭中_) return;
    关闭中_ = true;
    结束请求();  // a pending free-chat answer never reaches a closing window
    淡出_ = eng::Tween::create(this);
    if (!淡出_) {
        queue_free();
        return;
    }
    淡出_->tween_property<float>([this](float a) { modulate.a = a; }, [this] { return modulate.a; }, 0.f, 淡出时长);
    // Runs after the fade, which leaves 取消淡出 that long to save the window.
    淡出_->tween_callback([this] { queue_free(); });
}

void NDH::取消淡出() {
    // Killing the tween is what stops its callback from deleting the revived window.
    if (淡出_) 淡出_->kill();
    淡出_.reset();
    关闭中_ = false;
    modulate.a = 1;
    // 对话前进 locked the button when the queue ran empty.
    步进_->set_disabled(false);
}

void NDH::播放淡入() {
    auto tw = eng::Tween::create(步进_);
    if (!tw) {
        // 完成动作 is emitted with or without an animation, so nothing awaiting it is left hanging.
        完成动作.emit();
        return;
    }
    eng::Button* b = 步进_;
    tw->tween_property<float>([b](float a) { b->modulate.a = a; }, [b] { return b->modulate.a; }, 1.f, 0.12).from(0.6f);
    tw->tween_callback([this] { 完成动作.emit(); });
}
