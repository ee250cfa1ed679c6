#include "frontend/TitleScreen.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Font.h"
#include "engine/Json.h"
#include "engine/Os.h"
#include "engine/Renderer.h"
#include "engine/Scroll.h"
#include "engine/SceneTree.h"
#include "engine/Timer.h"
#include "frontend/FrontUi.h"
#include "frontend/StoreBridge.h"
#include "items/SmallWindows.h"
#include "state/WindowTable.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/Settings.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;

namespace {

const char* const 条目文字[State::条目数] = {"新的游戏", "设置与存档", "退出游戏"};

const char* const 更新说明文字 =
    "版本 0.8\n"
    "· 开始界面：开始新游戏、打开设置与存档、退出游戏。\n"
    "· 新游戏：随机生成主角的属性、起源和技能，可以锁定一项属性和一项技能后重新随机；"
    "选择头像、名字和性别，以及难度、变异模式和队友的食物消耗。\n"
    "· 载入时会显示一条小贴士，或者介绍一件随机的物品。\n"
    "· 存档：新建、覆盖、读取和删除存档；把存档导出到剪贴板或下载目录，再从下载目录导入。\n"
    "· 设置：音乐和音效音量、自动保存间隔、移动加速、确认速度、待机时的时间流逝和优化模式。\n"
    "· 游戏中：时间按分钟流逝，可调四档速度；背包、物品、英雄的需求与成长，以及自动保存。";

}  // namespace

// The title's backdrop: sky, far mesas and near dunes, drawn in three layers that
// slide sideways at their own rates as the scroll offset grows.
class 分层背景 : public eng::Control {
public:
    分层背景() : Control("背景") {
        mouse_filter = MouseFilter::Ignore;
        set_anchors_preset(Preset::FullRect);
    }
    double 偏移 = 0;

    void draw(eng::Renderer& r) override {
        const Vec2 sz = size();
        // Dusk sky in bands.
        for (int i = 0; i < 12; ++i) {
            float t = float(i) / 11.f;
            r.fill_rect({0, sz.y * 0.55f * t, sz.x, sz.y * 0.055f},
                        Color(0.16f + 0.45f * t, 0.10f + 0.2f * t, 0.12f + 0.02f * t, 1));
        }
        r.fill_rect({0, sz.y * 0.6f, sz.x, sz.y * 0.4f}, Color::hex("#2a1e14"));
        // The low sun.
        r.fill_rect({sz.x * 0.62f, sz.y * 0.47f, 46, 46}, Color(0.95f, 0.6f, 0.3f, 0.55f));
        层(r, sz, 0.25, sz.y * 0.56f, 46, 120, Color::hex("#4a2f28"));
        层(r, sz, 0.5, sz.y * 0.64f, 30, 80, Color::hex("#3a2618"));
        层(r, sz, 1.0, sz.y * 0.74f, 18, 55, Color::hex("#23170e"));
    }

private:
    // One ridge of flat-topped hills repeating every 周期 pixels.
    void 层(eng::Renderer& r, Vec2 sz, double 速率, float 基线, float 高, float 周期, Color c) const {
        float shift = static_cast<float>(std::fmod(偏移 * 速率, 周期));
        for (float x = -shift - 周期; x < sz.x + 周期; x += 周期) {
            const Vec2 hill[4] = {{x, 基线}, {x + 周期 * 0.2f, 基线 - 高}, {x + 周期 * 0.45f, 基线 - 高},
                                  {x + 周期 * 0.6f, 基线}};
            r.fill_polygon(hill, c);
        }
        r.fill_rect({0, 基线, sz.x, sz.y - 基线}, c);
    }
};

State::State() : Control(节点名) {
    set_anchors_preset(Preset::FullRect);
    mouse_filter = MouseFilter::Ignore;
    bind_method("未成年验证", [this](const eng::Array& a) {
        未成年验证(a.get(0, 0).truthy(), a.get(1, {}));
        return eng::Var();
    });
    bind_method("专用测试", [this](const eng::Array&) {
        专用测试();
        return eng::Var();
    });
    搭建();
}

State::~State() = default;

void State::搭建() {
    add<前端界面::返回键>();  // Esc closes the version notes and the settings page
    背景_ = add<分层背景>();
    auto* timer = add<eng::Timer>("背景滚动", 1.0 / 30);
    timer->autostart = true;
    timer->timeout.connect([this] { 背景_->偏移 += 1; });

    auto* title = 前端界面::标签(this, "标题", "废土西行", {0, 120, 360, 60}, 44);
    title->align = eng::Label::HAlign::Center;
    title->color = Color::hex("#e8c48a");
    auto* sub = 前端界面::标签(this, "副标题", "大灾变之后的美国西部", {0, 180, 360, 24}, 15);
    sub->align = eng::Label::HAlign::Center;
    sub->color = Color::hex("#c9a46a");

    // Two spots in the sky ask the store for a quick age check.
    for (int i = 0; i < 2; ++i) {
        auto* b = add<eng::Button>(i == 0 ? "快速验证1" : "快速验证2");
        b->flat = true;
        b->set_rect({i == 0 ? 0.f : 300.f, 60, 60, 50});
        b->pressed.connect([] { TapTapBridge->quickCheck(); });
    }

    // The highlight lies behind the menu, hidden until the first press.
    色块_ = add<eng::Panel>("缓动色块");
    色块_->color = Color(0.85f, 0.6f, 0.25f, 0.35f);
    色块_->border_color = Color(0.95f, 0.75f, 0.4f, 0.8f);
    色块_->border_width = 1;
    色块_->mouse_filter = MouseFilter::Ignore;
    色块_->set_size({360, 条目间距 + 4});
    色块_->hide();
    色块动画_ = 色块_->add<eng::AnimationPlayer>("动画");
    auto& a = 色块动画_->add_animation("出现", 0.2);
    a.value_track<float>([this](float v) { 色块_->modulate.a = v; }).key(0, 0.f).key(0.2, 1.f);
    a.value_track<float>([this](float v) { 色块_->set_scale({v, 1}); }).key(0, 0.3f).key(0.2, 1.f);

    auto* menu = add<eng::VBox>("菜单");
    菜单_ = menu;
    menu->set_rect({100, 360, 160, 3 * 条目间距});
    menu->separation = 4;
    auto group = eng::ButtonGroup::make();
    for (int i = 0; i < 条目数; ++i) {
        auto* b = menu->add<eng::Button>(std::to_string(i), 条目文字[i]);
        b->flat = true;
        b->set_font_size(18);
        b->set_custom_minimum_size({160, 条目间距 - 4});
        b->set_button_group(group);
        游标_[i] = 前端界面::标签(b, "游标", "▶", {4, 4, 20, 22}, 16);
        游标_[i]->color = Color::hex("#f0c070");
        游标_[i]->hide();
        条目_[i] = b;
        // A press reports the entry pressed; the entry it displaced reports released.
        b->toggled.connect([this, i](bool on) {
            if (!on) 游戏按钮(false, i);
        });
        b->pressed.connect([this, i, b] { 游戏按钮(b->is_pressed(), i); });
    }

    色块_->set_position(色块目标(0));  // where it stands until the first slide

    版本_ = 前端界面::标签(this, "版本", "", {200, 608, 152, 22}, 13);
    版本_->set_anchors_preset(Preset::BottomRight, true);
    版本_->set_offset(Left, -160);
    版本_->set_offset(Top, -30);
    版本_->set_offset(Right, -8);
    版本_->set_offset(Bottom, -8);
    版本_->align = eng::Label::HAlign::Right;
    版本_->color = Color(1, 1, 1, 0.6f);
    搭建更新说明();
}

void State::搭建更新说明() {
    说明_ = add<eng::Panel>("更新说明");
    说明_->set_rect({20, 214, 320, 136});
    说明_->color = Color(0.05f, 0.04f, 0.03f, 0.82f);
    说明_->border_color = Color::hex("#7a5a32");
    说明_->border_width = 1;
    // The view holds whole lines, so none is cut through, and its bar shows there is more.
    constexpr int 字号 = 12;
    const float 行高 = eng::Font::game().line_height(字号);
    const float 行数 = 行高 > 0 ? std::floor(96 / 行高) : 6;
    auto* scroll = 说明_->add<eng::Scroll>("滚动");
    scroll->set_rect({8, 6, 304, 行高 > 0 ? 行数 * 行高 : 96});
    scroll->wheel_step = 行高 > 0 ? 2 * 行高 : 30;
    scroll->show_bar = true;
    auto* text = scroll->add<eng::Label>("内容", 更新说明文字);
    text->set_autowrap(true);
    text->set_font_size(字号);
    text->set_custom_minimum_size({296, 0});
    auto* close = 说明_->add<eng::Button>("关闭", "知道了");
    close->set_font_size(13);
    close->set_rect({250, 106, 62, 24});
    close->pressed.connect([this] { 说明_->hide(); });
    close->add_to_group(eng::kCloseControlGroup);
}

void State::_ready() { 启动步骤(); }

void State::_process(double) {
    // The screen this one replaced stands beside it until the end of the frame it
    // was made in, so the tree may have given it another name: the settings page
    // knows the title by this name.
    if (name() != 节点名) set_name(节点名);
    set_process(false);
}

void State::启动步骤() {
    // 1. The debug probe of the current screen, which is this one.
    // Without a running game the scene shown is this one; the hub probes its own.
    Global->呼叫测试();
    if (!Main) 专用测试();
    spdlog::info("呼叫测试 result: null");
    // 2. The settings file exists from here on; volumes are applied.
    设置规则::读取设置(Lord->设置数据);
    // 3. The version.
    版本_->set_text(fmt::format("Version.{}", Lord->版本号));
    // 4. The title's own read of the file's record.
    读取设置();
    // 5. The store's ad network, on Android only.
    if (eng::Os::system_name() == "Android") {
        const 商店构建设置& s = 商店构建设置::取();
        TapTapBridge->initAd(s.mediaId, s.mediaName, s.mediaKey);
    }
}

void State::读取设置() {
    // An unreadable file, or one without the record, leaves what 读取设置 made.
    if (auto 记录 = 设置规则::读取文件记录()) Lord->设置数据 = *记录;
}

eng::Vec2 State::色块目标(int 条目) const {
    return {0, 菜单_->position().y - 4 + 条目间距 * static_cast<float>(条目)};
}

void State::游戏按钮(bool 按下, int 条目) {
    if (条目 < 0 || 条目 >= 条目数) return;
    if (条目 == 上个按钮_ && 按下) {
        switch (条目) {
            case 0:
                if (auto setup = 窗口表::创建("ZDY")) tree()->change_scene(std::move(setup));
                else spdlog::error("title: the new-game setup is not registered");
                break;
            case 1:
                if (auto page = 窗口表::创建("SZ_BC")) add_child(std::move(page));
                else spdlog::error("title: the settings and saves page is not registered");
                break;
            case 2: eng::Os::request_quit(); break;
        }
    } else {
        上个按钮_ = 条目;
        前端界面::点击音效(tree());
    }
    for (eng::Label* c : 游标_) c->hide();
    if (按下) 游标_[条目]->show();
    if (!色块_->is_visible()) {
        色块_->show();
        色块动画_->play("出现");
    }
    if (滑动_) 滑动_->kill();
    滑动_ = eng::Tween::create(this);
    if (!滑动_) return;
    滑动_->tween_property<Vec2>([this](Vec2 p) { 色块_->set_position(p); }, [this] { return 色块_->position(); },
                                色块目标(条目), 0.15)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::In);
}

namespace {
eng::Task<bool> 等待确认(QRJM* w) {
    bool choice = false;
    eng::ScopedConnection c = w->tree_exiting.connect([w, &choice] { choice = w->取选择(); });
    co_await w->tree_exiting;
    co_return choice;
}
}  // namespace

eng::Task<bool> State::呼出确认界面(std::string 提示) {
    auto w = std::make_unique<QRJM>();
    w->数据["文本"] = 提示;
    return tie(等待确认(add_child(std::move(w))));
}

void State::未成年验证(bool 类型, const eng::Var&) {
    std::string profile = TapTapBridge->getCurrentProfile();
    eng::JsonParse p = eng::parse_json(profile);
    eng::Os::alert(类型 ? "true" : "false", "验证" + (p.ok ? p.value.str() : std::string()));
}

void State::专用测试() { spdlog::info("2222222222222222222222222"); }
