// The page's frame: tabs, opening, closing, the achievements tab, and the hand-over
// to the loading screen.
#include "frontend/SettingsPage.h"

#include <spdlog/spdlog.h>

#include "engine/Os.h"
#include "engine/SceneTree.h"
#include "frontend/FrontUi.h"
#include "frontend/TitleScreen.h"
#include "main/Main.h"
#include "main/Qj.h"
#include "state/AchievementWidget.h"
#include "state/CampData.h"
#include "state/Lord.h"
#include "state/Settings.h"
#include "state/WindowTable.h"

using eng::Color;

// Builds the whole node tree but reads no settings: what depends on the parent or on Lord waits
// for _ready. The tabs and 页_ come first, because the three 搭建 calls hang their controls on 页_ and
// 切换页面 touches both arrays.
SZ_BC::SZ_BC() : Control("SZ_BC") {
    set_anchors_preset(Preset::FullRect);
    auto* back = add<eng::Panel>("背景");
    back->set_anchors_preset(Preset::FullRect);
    back->color = Color::hex("#16130f");
    故障_ = back->add<eng::AnimationPlayer>("动画");
    auto& glitch = 故障_->add_animation("故障动画", 0.24);
    // Red follows v and blue runs against it around 1: at 0.06 s the tint is red 0.7, blue 1.3.
    // The last key is 1 again, so the panel ends in its plain colour.
    glitch.value_track<float>([back](float v) { back->modulate = Color(v, 1, 2 - v, 1); })
        .key(0, 1.f)
        .key(0.06, 0.7f)
        .key(0.12, 1.2f)
        .key(0.18, 0.85f)
        .key(0.24, 1.f);

    auto tabs = eng::ButtonGroup::make();
    const char* 标题[3] = {"存档", "设置", "成就"};
    for (int i = 0; i < 3; ++i) {
        页签_[i] = 前端界面::按钮(this, "页签" + std::to_string(i), 标题[i], {8.f + 78.f * i, 8, 74, 30}, [this, i] {
            前端界面::点击音效(tree());
            切换页面(i);
        });
        页签_[i]->set_button_group(tabs);
        前端界面::选项样式(页签_[i]);
        auto* page = add<eng::Control>(std::string("页") + std::to_string(i));
        page->set_anchors_preset(Preset::FullRect);
        page->set_offset(Top, 46);
        page->mouse_filter = MouseFilter::Ignore;
        页_[i] = page;
    }
    页签_[0]->set_pressed_no_signal(true);
    auto* close = 前端界面::按钮(this, "退出设置", "返回", {0, 8, 64, 30}, [this] { 退出设置(); });
    close->add_to_group(eng::kCloseControlGroup);
    close->set_anchors_preset(Preset::TopRight, true);
    close->set_offset(Left, -72);
    close->set_offset(Right, -8);
    搭建存档页();
    搭建设置页();
    搭建成就页();
    切换页面(0);
}

SZ_BC::~SZ_BC() = default;

// Without a parent this is false, the same answer as in a running game.
bool SZ_BC::在标题() const { return parent() && parent()->name() == State::节点名; }

void SZ_BC::_ready() {
    前端界面::打开音效(tree());
    if (在标题()) {
        保存_->hide();
        页签_[2]->hide();
    } else {
        填成就();
        // 暂停了_ records that this page did the pausing, and 退出设置 resumes only on that flag.
        if (Main) {
            Main->主界面处理(true);
            暂停了_ = true;
        }
    }
    刷新保存文件();
    // A deep copy, taken before the loop because 起始值 reads it: slider moves then leave Lord's
    // settings alone until 保存设置.
    设置数据 = Lord->设置数据.duplicate(true);
    for (size_t i = 0; i < 设置行表().size(); ++i) {
        const 设置行& row = 设置行表()[i];
        const int v = 起始值(row.键);
        // Set silently, since 设值 is called directly right after. That call also writes v back, so
        // a missing key holds its fallback in the working copy from here on.
        滑块_[i]->set_value_no_signal(v);
        设值(row.键, v);  // fills the label and applies the volume
    }
    显示说明文本("选择一个存档查看它的信息，或者选择“新建存档”保存当前的游戏。");
}

void SZ_BC::切换页面(int 序号) {
    // An index outside 0 to 2 hides all three pages and leaves the tabs as they were.
    for (int i = 0; i < 3; ++i) 页_[i]->set_visible(i == 序号);
    if (序号 >= 0 && 序号 < 3) 页签_[序号]->set_pressed_no_signal(true);
}

void SZ_BC::退出设置() {
    // The buses follow the working copy, saved or not, until the file is next read.
    auto& audio = eng::Audio::get();
    audio.set_bus_volume_percent("BGM", 设置数据.get("音乐大小", 80).f());
    audio.set_bus_volume_percent("BE", 设置数据.get("音效大小", 80).f());
    if (暂停了_ && Main) Main->主界面处理(false);
    暂停了_ = false;
    queue_free();
}

void SZ_BC::搭建成就页() {
    eng::Control* p = 页_[2];
    成就信息_ = 前端界面::标签(p, "成就信息", "", {12, 0, 336, 24}, 15);
    成就信息_->color = Color::hex("#e8c48a");
    auto* scroll = p->add<eng::Scroll>("成就滚动");
    scroll->set_anchors_preset(Preset::FullRect);
    scroll->set_offset(Left, 8);
    scroll->set_offset(Top, 30);
    scroll->set_offset(Right, -8);
    scroll->set_offset(Bottom, -8);
    成就列表_ = scroll->add<eng::VBox>("成就列表");
    成就列表_->separation = 4;
}

void SZ_BC::填成就() {
    const eng::Var list = Lord->全局开关.get("成就", eng::Array{});
    // A record that is not an array lists nothing.
    for (const eng::Var& id : list.is_array() ? list.arr() : eng::Array{}) {
        auto w = std::make_unique<CJTX>();
        w->编号 = id.ii();
        w->类型 = false;
        成就列表_->add_child(std::move(w));
    }
    成就信息_->set_text("已解锁成就:" + std::to_string(list.size()) + "/" + std::to_string(CampData->成就.size()));
}

eng::Task<bool> SZ_BC::询问(std::string 问题) {
    // The title's dialog is tried first, then the running game's. With neither to ask, the answer
    // is false, so a caller's action counts as not confirmed.
    if (auto* title = dynamic_cast<State*>(parent()); title && 在标题()) co_return co_await title->呼出确认界面(问题);
    if (Main) co_return co_await Main->呼出确认界面(问题);
    co_return false;
}

void SZ_BC::前往载入() {
    auto loading = 窗口表::创建("LDZZ");
    if (!loading) {
        spdlog::error("saves page: the loading screen is not registered");
        // Clears the waiting save, so it does not linger in Qj while the current scene stays up.
        Qj->待载入存档 = eng::Var();
        return;
    }
    tree()->change_scene(std::move(loading));
}

void SZ_BC::读档失败(const 读档请求结果& 答复) {
    // In a game the checked load road already put up its notice.
    if (!Main) eng::Os::alert(答复.提示, "读取失败");
}
