/*
 * Lays out one entry of the location page as a button and passes its press on to the page. The
 * constructor reads the entry once and fixes the texts, the height and the disabled state; nothing
 * refreshes them afterwards. Toggling only shows or hides the golden frame, while a press plays
 * the sound, stores the cooldown and calls the page, in that order.
 */
#include "world/ActionButton.h"

#include "engine/Label.h"
#include "engine/Panel.h"
#include "main/HubMusic.h"
#include "state/Lord.h"

namespace {
constexpr float kWidth = 300, kHeight = 52;
}

// The argument is moved into 数据_, so the body has to read the member and not the moved-from
// parameter.
tsxd::tsxd(可行动项 数据, 行动宿主* 页面) : BaseButton("tsxd"), 数据_(std::move(数据)), 页面_(页面) {
    action_on_press = true;
    toggle_mode = true;
    set_custom_minimum_size({kWidth, kHeight});
    选中框_ = add<eng::Panel>("选中");
    选中框_->set_anchors_preset(Preset::FullRect);
    选中框_->color = {0, 0, 0, 0};
    选中框_->border_color = {0.95f, 0.8f, 0.45f, 1};
    选中框_->border_width = 2;
    选中框_->mouse_filter = MouseFilter::Ignore;
    选中框_->hide();

    标题_ = add<eng::Label>("标题", "『" + 数据_.名称 + "』");
    标题_->set_rect({10, 4, kWidth - 80, 24});
    标题_->set_font_size(15);
    标题_->mouse_filter = MouseFilter::Ignore;
    介绍_ = add<eng::Label>("介绍", 数据_.介绍.value_or(""));
    介绍_->set_rect({14, 28, kWidth - 24, 20});
    介绍_->set_font_size(11);
    介绍_->color = {0.78f, 0.74f, 0.66f, 1};
    介绍_->mouse_filter = MouseFilter::Ignore;
    介绍_->set_visible(数据_.介绍.has_value());
    // A second line that runs long or holds a break (a greyed hotel entry says why)
    // wraps, and the button grows to hold it.
    介绍_->set_autowrap(true);
    if (数据_.介绍) {
        const float h = 介绍_->combined_minimum_size().y;
        // One line fits the 20 units planned for it. A text 40 high makes the button 52 + 40 - 18
        // = 74 high, so the text, which starts at 28 and ends at 68, stays inside.
        if (h > 20) {
            介绍_->set_size({kWidth - 24, h});
            set_custom_minimum_size({kWidth, kHeight + h - 18});
        }
    }
    时间_ = add<eng::Label>("时间", 数据_.时间 != 0 ? std::to_string(数据_.时间) + "分钟" : "");
    时间_->set_rect({kWidth - 76, 6, 68, 20});
    时间_->set_font_size(12);
    时间_->align = eng::Label::HAlign::Right;
    时间_->color = {0.85f, 0.8f, 0.6f, 1};
    时间_->mouse_filter = MouseFilter::Ignore;

    禁用层_ = add<eng::Panel>("禁用");
    禁用层_->set_anchors_preset(Preset::FullRect);
    禁用层_->color = {0.1f, 0.1f, 0.1f, 0.6f};
    禁用层_->mouse_filter = MouseFilter::Ignore;
    禁用层_->set_visible(数据_.禁用);
    set_disabled(数据_.禁用);
}

const std::string& tsxd::标题() const { return 标题_->text(); }
const std::string& tsxd::介绍文字() const { return 介绍_->text(); }
bool tsxd::介绍可见() const { return 介绍_->is_visible(); }
const std::string& tsxd::时间文字() const { return 时间_->text(); }

void tsxd::on_toggled(bool on) { 选中框_->set_visible(on); }

void tsxd::on_pressed() {
    if (数据_.禁用) return;
    音乐服务::播放音效(tree(), "bgm/anniu15.wav", 100);
    // Entries without a cooldown leave the table untouched. The write comes before the page call,
    // so a list rebuilt inside that call can already see it.
    if (数据_.冷却) Lord->探索冷却[数据_.事件] = *数据_.冷却;
    // The page may rebuild its list (and free this button) from inside the call.
    if (页面_) 页面_->执行项目(数据_.事件, 数据_.时间, 数据_.附加数据);
}

void tsxd::draw(eng::Renderer& r) {
    eng::Color bg = is_held() ? eng::Color{0.16f, 0.13f, 0.1f, 0.95f} : eng::Color{0.24f, 0.2f, 0.15f, 0.92f};
    r.fill_rect({{}, size()}, bg);
    r.draw_rect({{}, size()}, {0.45f, 0.38f, 0.28f, 1}, 1);
}
