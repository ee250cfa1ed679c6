/*
 * Shows an event as a window of hold-to-confirm options and sends the chosen one's event code to
 * the hub. EVENT builds itself once, on first entering the tree, so 事件文本 and 按钮选项 must be set
 * before that. Each option works out in 刷新 whether it can be confirmed; a completed hold or Esc
 * then runs 触发, which fires the next event first and closes the window afterwards. The hub's 主界面处理
 * is switched on as an option enters the tree and off as the window leaves it.
 */
#include "narrative/EventWindow.h"

#include <spdlog/spdlog.h>

#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/RichText.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"
#include "items/Pickers.h"
#include "main/HubMusic.h"
#include "main/Main.h"
#include "narrative/HoldChoice.h"
#include "narrative/HoldTimer.h"
#include "narrative/ItemSlot.h"
#include "narrative/SpeechViews.h"
#include "narrative/TintedBox.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// Keys that only steer the picking. 触发 takes them out of the record it passes on, while 选择物品, the
// picks themselves, stays and reaches the next event.
const char* const 挑选键[] = {"选择要求", "选择物品_社区", "选择物品提示"};
}  // namespace

// ------------------------------------------------------------------ EVENT_AN

EVENT_AN::EVENT_AN(Dict 数据_) : 叠放容器("EVENT_AN"), 数据(std::move(数据_)) {
    部件_ = 搭建长按选项(this, eng::Color(0.22f, 0.2f, 0.17f, 0.95f));
    部件_.计时->触发.connect([this] { 触发(); });
    部件_.按钮->button_down.connect([this] {
        if (可确认_) 部件_.计时->开始();
    });
    部件_.按钮->button_up.connect([this] { 部件_.计时->结束(false, 部件_.按钮->松手中()); });
    部件_.槽->pressed.connect([this] { start(选择物品()); });
    // Esc leaves by the option that only closes the window, as if held to the end; a
    // window without one must be answered, and keeps Esc.
    if (只关闭窗口()) {
        // Decided once, from the record given at construction: a 跳转事件 changed later neither adds
        // nor removes the Esc route.
        部件_.按钮->add_to_group(eng::kCloseControlGroup);
        部件_.按钮->backed_out.connect([this] {
            if (可确认_) 触发();
        });
    }
    mouse_filter = MouseFilter::Pass;
}

bool EVENT_AN::是关闭代码(const std::string& c) { return c == "null" || c == "Null" || c == "NULL" || c == "离开"; }

bool EVENT_AN::只关闭窗口() const {
    const Var to = 数据.get("跳转事件", {});
    return to.is_dict() && 是关闭代码(to.get("编号", "").str());
}

void EVENT_AN::_enter_tree() {
    叠放容器::_enter_tree();
    if (Main) Main->主界面处理(true);
    刷新();
}

void EVENT_AN::刷新() {
    部件_.文本->set_text(数据.get("文本", "").str());
    Var hint = 数据.get("提示", {});
    部件_.提示->set_text(hint.is_text() ? hint.s() : "");
    部件_.提示->set_visible(hint.is_text() && !hint.s().empty());
    // Starts from 禁用 and can only be lowered below; the controls are set from the final value at
    // the end. With 要求数量 3, two picks show "2/3" and block the option, three show "3/3" and free
    // it unless 禁用 is set.
    可确认_ = !数据.get("禁用", false).truthy();
    Var extra = 数据.get("附加数据", {});
    if (extra.is_dict() && extra.has("选择要求")) {
        部件_.槽->show();
        Var picks = extra.get("选择物品", {});
        Var need = extra.get("选择要求", Dict{}).get("要求数量", {});
        // Without a pick the option is blocked even when no number is asked for; in that case a
        // single pick is enough.
        if (!picks.is_array() || picks.size() == 0) {
            可确认_ = false;
            部件_.槽->显示({});
            部件_.槽->置数量(need.is_number() ? "0/" + std::to_string(need.i()) : "", need.is_number());
        } else {
            const size_t n = picks.size();
            部件_.槽->显示(picks);
            if (need.is_number()) {
                部件_.槽->置数量(std::to_string(n) + "/" + std::to_string(need.i()), true);
                if (static_cast<int64_t>(n) < need.i()) 可确认_ = false;
            } else {
                部件_.槽->置数量(std::to_string(n), n > 1);
            }
        }
    } else {
        部件_.槽->hide();
        // A pick carried over from an earlier step does not reach the next event.
        if (extra.is_dict()) extra.dict().erase("选择物品");
    }
    部件_.槽->置标记(!可确认_);
    部件_.按钮->set_disabled(!可确认_);
    部件_.文本->color = 可确认_ ? 可选字色 : 暗字色;
    部件_.提示->color = 可确认_ ? 提示字色 : 暗字色;
    // 触发 does not test 可确认_ itself, so a hold already running has to be ended when the option
    // becomes blocked.
    if (!可确认_) 部件_.计时->结束();
}

double EVENT_AN::进度() const { return 部件_.计时->进度(); }

void EVENT_AN::计时进度() {
    if (可确认_) 部件_.计时->计时进度();
}

eng::Task<> EVENT_AN::选择物品() {
    if (!Main) co_return;
    Var extra = 数据.get("附加数据", {});
    if (!extra.is_dict()) co_return;
    Dict 要求 = extra.get("选择要求", Dict{}).dict();
    Var 提示 = 要求.get("选择物品提示", {});
    auto got = co_await Main->呼出物品选择窗口(true, 提示, 要求);
    // extra shares its record with 数据, which is why 刷新 finds the new picks there. They replace the
    // earlier picks and are not added to them.
    extra["选择物品"] = 引用记录列表(got);
    刷新();
}

void EVENT_AN::触发() {
    部件_.计时->结束();
    Var extra = 数据.get("附加数据", {});
    Dict 附加 = extra.is_dict() ? extra.dict() : Dict{};
    for (const char* k : 挑选键) 附加.erase(k);
    Var to = 数据.get("跳转事件", Dict{});
    // The window closes after the next event set ran, which may open its own window.
    eng::Node* window = parent();
    while (window && !dynamic_cast<EVENT*>(window)) window = window->parent();
    // Taken before the event runs, since that may free the window; 关闭 is called only if the token
    // is still alive afterwards. An option outside an EVENT gets an empty token, which counts as
    // expired, so nothing is closed.
    std::weak_ptr<void> life = window ? window->life() : std::weak_ptr<void>{};
    if (Main) Main->触发事件(to.get("事件集", "").str(), to.get("编号", "").str(), 附加);
    音乐服务::播放音效(tree(), EVENT::确认音效, EVENT::确认音量);
    if (!life.expired()) static_cast<EVENT*>(window)->关闭();
}

// ------------------------------------------------------------------ EVENT

EVENT::EVENT() : 窗口("EVENT") {
    set_anchors_preset(Preset::FullRect);
    add_to_group(弹出类提示);
    auto* col = 铺开弹窗(this, 36, 12);
    标题_ = col->add<eng::Label>("标题");
    标题_->set_font_size(18);
    标题_->set_bold(true);
    标题_->set_autowrap(true);
    标题_->align = eng::Label::HAlign::Center;
    auto* scroll = col->add<eng::Scroll>("滚动");
    scroll->size_flags_v = ExpandFill;
    auto* page = scroll->add<eng::VBox>("内容");
    page->separation = 8;
    图片_ = page->add<eng::TextureRect>("图片");
    图片_->set_custom_minimum_size({0, 150});
    图片_->hide();
    正文_ = page->add<eng::RichText>("正文");
    正文_->font_size = 15;
    按钮列_ = page->add<eng::VBox>("按钮");
    按钮列_->separation = 6;
    关闭_ = col->add<eng::Button>("关闭", "关闭");
    关闭_->set_custom_minimum_size({0, 40});
    关闭_->hide();
    关闭_->pressed.connect([this] { 关闭(); });
    关闭_->add_to_group(eng::kCloseControlGroup);
}

void EVENT::_enter_tree() {
    eng::Control::_enter_tree();
    if (!已搭建_) 搭建();
}

void EVENT::_exit_tree() {
    if (Main && !Main->is_queued_for_deletion()) Main->主界面处理(false);
    eng::Control::_exit_tree();
}

void EVENT::搭建() {
    已搭建_ = true;
    音乐服务::播放音效(tree(), 打开音效);
    Var title = 事件文本.get("标题", {});
    标题_->set_text(title.is_text() ? title.s() : "事件");
    Var text = 事件文本.get("内容", {});
    // Pronouns are replaced before the paragraphs are indented, so the layout works on the final
    // wording.
    正文_->set_text(缩进段落(Lord->替换代词(text.is_text() ? text.s() : "内容")));
    if (事件文本.has("图像")) {
        图片_->set_texture(eng::Assets->held(事件图片路径(事件文本.get("图像", 0))));
        图片_->show();
    }
    // Turns true with the first option not marked 禁用. One that still waits for picks is enough,
    // because the player can make them; an empty 按钮选项 leaves this false and brings up the close
    // control.
    bool any = false;
    for (const Var& r : 按钮选项) {
        Dict d{{"跳转事件", r.get("事件", Dict{})}};
        Var label = r.get("文本", {});
        d["文本"] = Lord->替换代词(label.is_text() ? label.s() : "错误");
        if (r.get("提示", {}).is_text()) d["提示"] = Lord->替换代词(r.get("提示", "").s());
        if (r.has("禁用")) d["禁用"] = r.get("禁用", false);
        if (r.get("附加数据", {}).is_dict()) d["附加数据"] = r.get("附加数据", {});
        any = any || !r.get("禁用", false).truthy();
        按钮列_->add<EVENT_AN>(d)->size_flags_h = ExpandFill;
    }
    if (!any) {
        // No button can ever be confirmed: a close control keeps the player from being stuck.
        spdlog::error("event window '{}': no button can be confirmed; a close control is offered", 标题_->text());
        关闭_->show();
    }
}

void EVENT::关闭() {
    if (!is_queued_for_deletion()) queue_free();
}

std::vector<EVENT_AN*> EVENT::按钮() const {
    std::vector<EVENT_AN*> out;
    for (const auto& c : 按钮列_->children())
        if (auto* b = dynamic_cast<EVENT_AN*>(c.get())) out.push_back(b);
    return out;
}

void EVENT::设置输入(const Var& 输入) {
    const Array a{输入};
        Var in = a.get(0, {});
        // A key that is absent or of another type leaves its field as it was, so one field can be
        // set by hand and the other here.
        if (in.get("事件文本", {}).is_dict()) 事件文本 = in.get("事件文本", {}).dict();
        if (in.get("按钮选项", {}).is_array()) 按钮选项 = in.get("按钮选项", {}).arr();
}
