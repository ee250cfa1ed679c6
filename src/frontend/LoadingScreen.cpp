/*
 * Carries the game from a replaced screen to a built main screen. _ready starts the coroutine 进入,
 * which waits out the old screen, resets the game state, makes the loader, draws a card and only
 * then turns processing on. Each _process runs one loader stage. The last stage starts a fade
 * whose end hands the main screen to the scene tree, while a stage that throws leads back to the
 * title; 结束中_ marks that either ending has begun.
 */
#include "frontend/LoadingScreen.h"

#include <spdlog/spdlog.h>

#include "engine/Os.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "frontend/Console.h"
#include "frontend/Frontend.h"
#include "frontend/FrontUi.h"
#include "items/ItemCatalogue.h"
#include "items/ItemPicture.h"
#include "main/Main.h"
#include "main/Qj.h"
#include "state/NewGame.h"

using eng::Color;

// --- the loader

主界面载入器::主界面载入器() {
    // Must stay the first stage: the ones after it dereference 界面_, which is null until this has
    // run.
    阶段_.push_back({"主界面节点", [this] { 界面_ = std::make_unique<主界面>(主界面::分阶段{}); }});
    for (int i = 0; i < 主界面::搭建阶段数(); ++i)
        阶段_.push_back({主界面::搭建阶段名称(i), [this] { 界面_->搭建下一阶段(); }});
    // The console on the hub's panel and input line, in every build.
    阶段_.push_back({"开发者控制台", [this] {
                        // A null result becomes an exception so that 推进 reports it like any other
                        // failed stage.
                        if (!KZT::装上(*界面_)) throw std::runtime_error("the main screen has no console panel");
                    }});
}

主界面载入器::~主界面载入器() = default;

void 主界面载入器::加入阶段(std::string 名称, std::function<void()> 执行) {
    阶段_.push_back({std::move(名称), std::move(执行)});
}

bool 主界面载入器::推进() {
    if (完成()) return true;
    // s refers into 阶段_, so a running stage must not call 加入阶段: growing the vector could move the
    // very function being run.
    const 阶段& s = 阶段_[static_cast<size_t>(当前_)];
    try {
        s.执行();
    } catch (const std::exception& e) {
        // 当前_ is not advanced on this path, so 完成() stays false and 取出 cannot hand out a
        // half-built screen.
        失败_ = s.名称;
        spdlog::error("loading: stage {} failed: {}", s.名称, e.what());
        return false;
    }
    ++当前_;
    return true;
}

// Ownership moves to the caller, so a second call returns null even though 完成() is still true.
std::unique_ptr<主界面> 主界面载入器::取出() { return 完成() ? std::move(界面_) : nullptr; }

// --- the screen

const std::vector<std::string>& LDZZ::贴士() {
    static const std::vector<std::string> t = {
        "如果持有具备某些特性的物品，可能在事件中引发不同的结果。",
        "有些物品有低概率会拆解出隐藏物品，这是不会显示在拆解信息里的。",
        "物品质量会影响拆解时的资源产出率。",
        "不起眼的道具，也许有大作用。",
        "喵喵喵，喵喵喵喵。喵喵喵喵喵喵？喵！",
        "在背包界面把物品拖动到翻页键上稍等，可以自动翻页",
        "你可以在NPC那里借用他们的工具",
        "远程技能（如射击、倾泻子弹等）会随着距离的提升而降低命中率",
        "奇迹装备不会有随机词条",
    };
    return t;
}

LDZZ::LDZZ() : Control("LDZZ") {
    set_anchors_preset(Preset::FullRect);
    auto* back = add<eng::Panel>("背景");
    back->set_anchors_preset(Preset::FullRect);
    back->color = Color::hex("#14110d");

    auto* card = add<eng::Control>("卡片");
    card->set_anchors_preset(Preset::FullRect);
    card->mouse_filter = MouseFilter::Ignore;
    auto* title = 前端界面::标签(card, "标题", "载入中……", {0, 150, 360, 30}, 20);
    title->align = eng::Label::HAlign::Center;
    title->color = Color::hex("#e8c48a");

    auto 框 = [&](const char* name) {
        auto* p = card->add<eng::Panel>(name);
        p->set_rect({30, 210, 300, 150});
        p->color = Color(0.1f, 0.08f, 0.06f, 1);
        p->border_color = Color::hex("#7a5a32");
        p->border_width = 1;
        p->hide();
        return p;
    };
    贴士框_ = 框("贴士框");
    前端界面::标签(贴士框_, "小贴士", "小贴士", {12, 10, 276, 22}, 15)->color = Color::hex("#e8c48a");
    贴士文本_ = 前端界面::标签(贴士框_, "贴士", "", {12, 40, 276, 100}, 14);
    贴士文本_->set_autowrap(true);

    物品框_ = 框("物品框");
    物品图像_ = 物品框_->add<ItemPos>("物品图像");
    物品图像_->set_rect({12, 12, 64, 64});
    物品名称_ = 前端界面::标签(物品框_, "物品名称", "", {86, 14, 202, 44}, 14);
    物品名称_->set_autowrap(true);
    物品名称_->color = Color::hex("#e8c48a");
    物品介绍_ = 前端界面::标签(物品框_, "物品介绍", "", {12, 84, 276, 60}, 12);
    物品介绍_->set_autowrap(true);

    进度条_ = card->add<eng::ProgressBar>("进度条");
    进度条_->set_anchors_preset(Preset::BottomWide, true);
    进度条_->set_offset(Left, 30);
    进度条_->set_offset(Right, -30);
    进度条_->set_offset(Top, -70);
    进度条_->set_offset(Bottom, -56);
    进度条_->max_value = 0;

    动画_ = add<eng::AnimationPlayer>("动画");
    auto& a = 动画_->add_animation("加载结束动画", 0.3);
    // Only the card and its children, the progress bar among them, fade out; the background panel
    // is outside it and stays opaque until the scene changes.
    a.value_track<float>([card](float v) { card->modulate.a = v; }).key(0, 1.f).key(0.3, 0.f);
    动画_->animation_finished.connect([this](const std::string& n) {
        if (n != "加载结束动画") return;
        // The loader keeps the main screen until the fade has ended. With no loader, or an
        // unfinished one, hub is null and the scene stays as it is.
        std::unique_ptr<主界面> hub = 载入器_ ? 载入器_->取出() : nullptr;
        if (hub) tree()->change_scene(std::move(hub));
    });
}

LDZZ::~LDZZ() = default;

void LDZZ::_ready() {
    // Processing stays off until 进入 has a loader for it to drive.
    set_process(false);
    start(进入());
}

namespace {
// A screen beside this one that is still waiting to be freed (the one a load replaced).
bool 旧画面还在(const eng::Node& self) {
    const eng::Node* root = self.parent();
    if (!root) return false;
    for (const auto& c : root->children())
        if (c.get() != &self && c->is_queued_for_deletion()) return true;
    return false;
}
}  // namespace

eng::Task<> LDZZ::进入() {
    // The screen we replaced stands until the frees of a frame: let it go first, or it
    // would leave over the fresh game (and a long frame would build the new main screen
    // before the old one goes). A load pressed between two frames is freed at the end of
    // the next one, after this frame's start.
    do {
        // The wait comes before the test, so at least one frame passes even when nothing beside
        // this screen is queued for deletion.
        co_await tree()->next_frame();
    } while (旧画面还在(*this));
    eng::Random::randomize();
    set_process(false);
    新局准备();  // fresh Lord and Global, empty task lists, settings, difficulty
    spdlog::info("清除成功");
    co_await tree()->wait(0.1);
    载入器_ = 新载入器();
    进度条_->min_value = 0;
    // Stage indexes start at 0, so with 12 stages the bar runs from 0 to 11 and is full once the
    // last one has run.
    进度条_->max_value = 载入器_->阶段数() - 1;
    抽取卡片();
    set_process(true);
}

LDZZ::卡片 LDZZ::抽卡() {
    auto& rng = eng::Random::game();
    if (rng.range_f(1, 10) > 5) {
        const double n = static_cast<double>(贴士().size());
        // The cast cuts off the fraction: nine tips draw from 0 to 8.999 and give 0 to 8. Taking
        // off 0.001 keeps the index below the size even if the draw can reach its upper bound.
        return {true, static_cast<int>(rng.range_f(0, n - 0.001))};
    }
    const double n = static_cast<double>(Item->物品.size());
    // Starting at 1 skips row 0: two rows draw from 1 to 1.999 and give 1. A catalogue of one row
    // or none gives 0 without a draw.
    return {false, n > 1 ? static_cast<int>(rng.range_f(1, n - 0.001)) : 0};
}

void LDZZ::抽取卡片() {
    const 卡片 c = 抽卡();
    if (c.是贴士) {
        贴士文本_->set_text(贴士()[static_cast<size_t>(c.序号)]);
        贴士框_->show();
        return;
    }
    // A missing row reads as an empty Dict, so the card falls back to picture 0 and empty texts.
    const eng::Var row = Item->物品.get(c.序号, eng::Dict{});
    物品图像_->置图像(row.get("图片", 0), row.get("名称", "").str());
    物品名称_->set_text("#物品之" + std::to_string(c.序号) + " " + row.get("名称", "").str());
    物品介绍_->set_text(row.get("介绍", "").str());
    物品框_->show();
}

void LDZZ::_process(double) {
    if (!载入器_ || 结束中_) return;
    // Read before the step, because 推进 raises the index when it succeeds; the bar shows the stage
    // just run.
    const int noted = 载入器_->当前阶段();
    const bool ok = 载入器_->推进();
    进度条_->set_value(noted % 载入器_->阶段数());
    if (!ok) {
        载入失败();
        return;
    }
    if (载入器_->完成()) {
        set_process(false);
        // Set before the fade, so a later _process call cannot run the loader again while the card
        // fades.
        结束中_ = true;
        动画_->play("加载结束动画");
    }
}

void LDZZ::载入失败() {
    set_process(false);
    结束中_ = true;
    // Copied, not referenced: 失败阶段() returns a string inside the loader, which the next line
    // destroys.
    const std::string stage = 载入器_->失败阶段();
    载入器_.reset();  // the half-built main screen goes with it
    // Drops the waiting save so that it does not carry over into the next game started from the
    // title.
    Qj->待载入存档 = eng::Var();
    eng::Os::alert("载入游戏时出错（" + stage + "），已返回标题画面。", "载入失败");
    前端::回到标题(*tree());
}
