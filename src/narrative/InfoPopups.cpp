/*
 * Lays out two popup windows in their constructors and fills them from their input fields when
 * they enter the tree. 设置输入 therefore has to run before the window is added: a later call changes
 * the fields but not what is on screen. A flag in each window keeps a second entry into the tree
 * from filling it again. In the video popup the player's finished signal drives the rest: it
 * restarts the clip and unlocks the confirm button.
 */
#include "narrative/InfoPopups.h"

#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "engine/Video.h"
#include "items/DetailWidgets.h"
#include "main/HubMusic.h"
#include "narrative/TintedBox.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// Grows the control from 90% to full size in 0.18 s. The pivot is half the size at the moment of
// the call, so the growth spreads from the centre. When no tween can be made the control just
// keeps its present scale.
void 弹出动画(eng::Control* c) {
    auto tw = eng::Tween::create(c);
    if (!tw) return;
    c->set_pivot(c->size() * 0.5f);
    tw->tween_property<eng::Vec2>([c](eng::Vec2 s) { c->set_scale(s); }, [c] { return c->scale(); }, {1, 1}, 0.18)
        .from({0.9f, 0.9f})
        .set_trans(eng::Trans::Quad)
        .set_ease(eng::Ease::Out);
}
}  // namespace

// ------------------------------------------------------------------ TYWBTS

TYWBTS::TYWBTS() : 窗口("TYWBTS") {
    set_anchors_preset(Preset::FullRect);
    auto* col = 铺开弹窗(this, 60);
    auto* scroll = col->add<eng::Scroll>("滚动");
    scroll->size_flags_v = ExpandFill;
    行列_ = scroll->add<eng::VBox>("行");
    行列_->separation = 8;
    auto* close = col->add<eng::Button>("释放按钮", "关闭");
    close->set_custom_minimum_size({0, 40});
    close->pressed.connect([this] { 释放按钮(); });
    close->add_to_group(eng::kCloseControlGroup);
}

void TYWBTS::_enter_tree() {
    eng::Control::_enter_tree();
    // Without this, leaving and entering the tree again would append every row a second time.
    if (已搭建_) return;
    已搭建_ = true;
    音乐服务::播放音效(tree(), 打开音效);
    for (const Var& r : 信息) {
        const std::string kind = r.get("类型", "").str();
        if (kind == "长文本") {
            auto row = std::make_unique<词条类>();
            row->名称 = r.get("名称", "").str();
            row->内容 = r.get("内容", "").str();
            row->图像 = r.get("图标", 0).ii();
            行列_->add_child(std::move(row));
        } else if (kind == "标题") {
            auto* h = 行列_->add<eng::Label>("标题", r.get("内容", "").str());
            h->set_font_size(17);
            h->set_bold(true);
            h->set_autowrap(true);
            h->color = eng::Color(0.95f, 0.78f, 0.4f, 1);
        }
    }
    弹出动画(find_as<eng::Control>("窗体"));
}

// Whoever opened it resumes what it paused (the hub, on the popup's leaving);
// over the new-game setup there is nothing to resume.
void TYWBTS::释放按钮() {
    // A second press can arrive before the queued node is gone; it must not queue it again.
    if (!is_queued_for_deletion()) queue_free();
}

// ------------------------------------------------------------------ CSJCTS

CSJCTS::CSJCTS() : 窗口("CSJCTS") {
    set_anchors_preset(Preset::FullRect);
    auto* col = 铺开弹窗(this, 80);
    标题_ = col->add<eng::Label>("标题");
    标题_->set_font_size(17);
    标题_->set_bold(true);
    标题_->align = eng::Label::HAlign::Center;
    画面_ = col->add<eng::TextureRect>("画面");
    画面_->size_flags_v = ExpandFill;
    画面_->set_custom_minimum_size({0, 160});
    介绍_ = col->add<eng::Label>("介绍");
    介绍_->set_autowrap(true);
    auto* row = col->add<eng::HBox>("按钮");
    auto* release = row->add<eng::Button>("释放按钮", "关闭");
    release->size_flags_h = ExpandFill;
    release->pressed.connect([this] { 释放按钮(); });
    release->add_to_group(eng::kCloseControlGroup);
    确认_ = row->add<eng::Button>("确认", "确认");
    确认_->size_flags_h = ExpandFill;
    确认_->set_disabled(true);
    确认_->pressed.connect([this] { 确认(); });
    标记_ = col->add<eng::Label>("禁用标记", "看完演示后可确认");
    标记_->set_font_size(12);
    标记_->align = eng::Label::HAlign::Center;
    播放器_ = add<eng::VideoPlayer>("视频");
    播放器_->finished.connect([this] { 播完(); });
}

void CSJCTS::_enter_tree() {
    eng::Control::_enter_tree();
    if (已开始_) return;
    已开始_ = true;
    标题_->set_text(标题);
    介绍_->set_text(介绍);
    播放器_->set_stream(视频);
    // The player is asked for a still only after it has its stream. With no still, the title
    // doubles as the picture's name: a title "检定" loads gfx/avi/检定.
    if (!播放器_->still_path().empty()) 画面_->set_texture(eng::Assets->texture(播放器_->still_path()));
    else 画面_->set_texture(eng::Assets->texture("gfx/avi/" + 标题));
    播放器_->play();
}

// Runs at the end of every loop. From the second time on, the button is already enabled and the
// mark already hidden, so only the restart matters.
void CSJCTS::播完() {
    播放器_->play();  // from the start again: the clip loops until the popup closes
    确认_->set_disabled(false);
    标记_->hide();
}

// Closing and confirming both come here, so the window itself reports no difference between them.
void CSJCTS::关闭() {
    if (!is_queued_for_deletion()) queue_free();
}

// A 信息 that is missing or not an array leaves the present rows untouched.
void TYWBTS::设置输入(const Var& 输入) {
    const Array a{输入};
        Var rows = a.get(0, {}).get("信息", {});
        if (rows.is_array()) 信息 = rows.arr();
}

void CSJCTS::设置输入(const Var& 输入) {
    const Array a{输入};
        Var in = a.get(0, {});
        视频 = in.get("视频", "").str();
        标题 = in.get("标题", "").str();
        介绍 = in.get("介绍", "").str();
}
