/*
 * Plays a reel game as a coroutine over the ids in 继承数组, which alone decide the result; the
 * sliding strips only show it. 转动 charges the chips, has 生成 fill the strips, adds up the wins with
 * 检测行 and notes them as owed, then animates and lets 检测奖励 pay. 结算 clears whatever is still owed,
 * both at the end of a spin and from _exit_tree, so whichever comes first settles it. The wins
 * must be counted after the strips are made and before the first wait.
 */
#include "state/Lord.h"
#include "trade/SlotMachine.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "heroes/Hero.h"
#include "items/ItemPicture.h"
#include "main/Main.h"
#include "skills/SkillIds.h"
#include "state/Global.h"
#include "trade/CasinoCommon.h"
#include "trade/Trade.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
constexpr int 硬币图像 = 760;

const std::vector<图案行>& 图案() { return Trade->表().老虎机图案; }

Array 图案概率() {
    Array rows;
    for (const 图案行& s : 图案()) rows.push_back(Dict{{"内容", s.图案}, {"概率", s.概率}});
    return rows;
}

// The result points into Trade's table, so it must not be kept once Trade is replaced. For an
// unknown id it is null: 画格 then leaves the old picture and 检测行 pays nothing.
const 图案行* 取图案(int id) {
    for (const 图案行& s : 图案())
        if (s.图案 == id) return &s;
    return nullptr;
}
}  // namespace

LHJ::LHJ() : 赌场部件("LHJ") {
    eng::VBox* col = 列();
    auto* title = col->add<eng::Label>("标题", "老虎机");
    title->set_font_size(15);
    窗_ = col->add<eng::Control>("转轴框");
    // Five reels 66 apart, less the gap of 6 after the last, give 324 wide; three cells of 60 give
    // 180 high. Everything else on the strips is clipped.
    窗_->set_custom_minimum_size({转轴数 * 轴距 - 6, 3 * 格高});
    窗_->size_flags_h = ShrinkCenter;
    窗_->clip_contents = true;
    窗_->draw_fn = [](eng::Renderer& r) { r.fill_rect({{}, {转轴数 * 轴距 - 6, 3 * 格高}}, {0.08f, 0.08f, 0.1f, 1}); };
    for (int i = 0; i < 转轴数; ++i) {
        auto* strip = 窗_->add<eng::Control>("转轴" + std::to_string(i));
        strip->mouse_filter = MouseFilter::Ignore;
        strip->set_size({格高, 格高 * 格数});
        // At −180 three cells of 60 lie above the window, so cells 3 to 5 show. 检测行 counts on the
        // same 3.
        strip->set_position({轴距 * static_cast<float>(i), 静止偏移});
        轴_[static_cast<size_t>(i)].条 = strip;
        for (int j = 0; j < 格数; ++j) {
            auto* cell = strip->add<ItemPos>("格" + std::to_string(j));
            cell->mouse_filter = MouseFilter::Ignore;
            cell->set_size({格高, 格高});
            cell->set_position({0, 格高 * static_cast<float>(j)});
            轴_[static_cast<size_t>(i)].格[static_cast<size_t>(j)] = cell;
        }
    }
    auto* lines = 窗_->add<eng::Control>("画线");
    lines->set_anchors_preset(Preset::FullRect);
    lines->mouse_filter = MouseFilter::Ignore;
    lines->draw_fn = [this](eng::Renderer& r) { 画线(r); };

    auto* bets = col->add<eng::HBox>("下注");
    bets->separation = 3;
    bets->alignment = eng::BoxContainer::Align::Center;
    bets->add<eng::Label>("下注标签", "下注:")->set_font_size(12);
    for (int n = 0; n < 5; ++n) {
        auto* b = bets->add<eng::Button>(std::to_string(n), std::to_string(n + 1));
        b->set_font_size(12);
        b->padding = 5;
        b->pressed.connect([this, n] { 刷新筹码花费(n); });
        注_[static_cast<size_t>(n)] = b;
    }
    转动_ = col->add<eng::Button>("转动", "转动");
    转动_->set_font_size(14);
    转动_->size_flags_h = ShrinkCenter;
    转动_->pressed.connect([this] { start(转动()); });
    bind_method("锁定", [this](const Array&) {
        锁定();
        return Var();
    });
}

LHJ::~LHJ() = default;

void LHJ::_enter_tree() {
    赌场部件::_enter_tree();
    // Entering the tree again must not redraw the symbols or read the hero's skill a second time.
    if (已开_) return;
    已开_ = true;
    if (auto hero = Global->英雄数组.get(0, {}).as<英雄_数据基类>()) {
        Var r = hero->取数据();
        狂热者_ = r.get("技能", {}).get(技能号::老虎机狂热者, 0).ii();
        幸运_ = r.get("幸运", 0).ii();
    }
    if (狂热者_ >= 1) 时间花费 = 10;
    注_[3]->set_visible(狂热者_ >= 2);
    注_[4]->set_visible(狂热者_ >= 2);
    生成(false);
    // The widget is passed as a parameter because parameters are kept in the coroutine's frame,
    // while a capture would die with this temporary lambda at the first wait.
    start([](LHJ* self) -> eng::Task<> {
        co_await self->tree()->wait(0.01);
        self->复原();
    }(this));
    检测禁用();
}

void LHJ::_exit_tree() {
    结算(true);
    赌场部件::_exit_tree();
}

// Fills and repaints all strips. With 继承 the symbols now on show are carried to the place where
// the next slide starts; without it every cell is drawn afresh.
void LHJ::生成(bool 继承) {
    const auto old = 继承数组;
    const Array rows = 图案概率();
    for (int i = 0; i < 转轴数; ++i) {
        auto& strip = 继承数组[static_cast<size_t>(i)];
        for (int j = 0; j < 格数; ++j) {
            // A spin starts at −720, where cells 12 to 14 fill the window (720 / 60 = 12). They
            // take the old cells 3 to 5 (12 − 9 = 3), so the jump to the start shows no change of
            // picture. The copy in old is needed because cells 3 to 5 are overwritten earlier in
            // this loop.
            if (继承 && j >= 12 && j <= 14) strip[static_cast<size_t>(j)] = old[static_cast<size_t>(i)][static_cast<size_t>(j - 9)];
            else strip[static_cast<size_t>(j)] = Lord->权重随机(rows).get("内容", 0).ii();
        }
        画格(i);
    }
}

void LHJ::画格(int i) {
    for (int j = 0; j < 格数; ++j)
        if (const 图案行* s = 取图案(继承数组[static_cast<size_t>(i)][static_cast<size_t>(j)]))
            轴_[static_cast<size_t>(i)].格[static_cast<size_t>(j)]->置图像(s->图像, s->名称);
}

void LHJ::复原() {
    for (轴& a : 轴_) a.条->set_position({a.条->position().x, 静止偏移});
}

float LHJ::偏移(int i) const { return 轴_[static_cast<size_t>(i)].条->position().y; }

LHJ::连线 LHJ::检测行(int 行) const {
    连线 r;
    r.行 = 行;
    const size_t cell = static_cast<size_t>(3 + 行);
    auto at = [&](int reel) { return 继承数组[static_cast<size_t>(reel)][cell]; };
    // Two separate runs of three would need six reels, so the first run found is the only one in a
    // row.
    for (int s = 0; s + 2 < 转轴数; ++s) {
        if (at(s) != at(s + 1) || at(s) != at(s + 2)) continue;
        int e = s + 2;
        while (e + 1 < 转轴数 && at(e + 1) == at(s)) ++e;
        r.起 = s;
        r.止 = e;
        r.图案 = at(s);
        break;
    }
    if (r.起 < 0) return r;
    const int k = r.止 - r.起 + 1;
    const 图案行* sym = 取图案(r.图案);
    // A symbol worth 5 over four reels gives 5 × 1.25 = 6.25: 6 coins per cell and 25 chips. The
    // two are cut to whole numbers separately, so coins times cells (24) need not equal the chips.
    const double base = (sym ? sym->价值 : 0) * (k == 3 ? 1 : k == 4 ? 1.25 : 2);
    r.硬币 = static_cast<int>(base);
    r.筹码 = static_cast<int>(base * k);
    return r;
}

bool LHJ::检测禁用() {
    const bool off = 赌场::检测禁用(转动_, 彻底禁用, 转动花费);
    // Comes after the shared check so that a running spin has the last word on the button, however
    // many chips are left.
    if (转动中_) {
        转动_->set_disabled(true);
        return true;
    }
    return off;
}

void LHJ::锁定() {
    彻底禁用 = true;
    转动_->set_disabled(true);
    for (eng::Button* b : 注_) b->set_disabled(true);
}

void LHJ::刷新筹码花费(int n) { 筹码花费 = n + 1; }

eng::Task<> LHJ::转动() {
    // 转动中_ is set below before any wait, so a second press during the animation ends here and
    // costs nothing.
    if (转动中_ || 检测禁用()) co_return;
    int cost = 转动花费;
    // From skill level 2 the chance is 10 percent plus the luck value: luck 15 makes a 4-chip spin
    // cost 3 about one time in four.
    if (狂热者_ >= 2 && eng::Random::game().range_f(0, 100) < 10 + 幸运_) {
        cost -= 1;
        赌场::提示("触发了【老虎机狂热者】的技能，消耗筹码减少1个。");
    }
    赌场::变更筹码(-cost);
    转动中_ = true;
    转动_->set_disabled(true);
    赌场::刷新顶部(this);
    线_.clear();
    赌场::播放(this, "bgm/zhuanpan");
    生成(true);
    // The outcome is fixed now; it is owed until the payout check credits it.
    待付筹码_ = 0;
    for (int row = 0; row < 3; ++row) 待付筹码_ += 检测行(row).筹码;
    待过时间_ = true;
    for (int i = 0; i < 转轴数; ++i) {
        eng::Control* strip = 轴_[static_cast<size_t>(i)].条;
        // The strip moves down by 540, nine cells, from the old symbols to the new. Back easing
        // runs past both ends, and the spare cells 0 to 2 and 15 to 17 keep the window filled
        // there.
        strip->set_position({strip->position().x, 起转偏移});
        if (auto tw = eng::Tween::create(strip))
            tw->tween_property<float>([strip](float y) { strip->set_position({strip->position().x, y}); },
                                      [strip] { return strip->position().y; }, 静止偏移, 滑动时间)
                .set_trans(eng::Trans::Back)
                .set_ease(eng::Ease::InOut);
        co_await tree()->wait(轴间隔);
    }
    co_await tree()->wait(检查等待);
    co_await 检测奖励();
    结算(false);
    // Must be cleared before 检测禁用, which would otherwise keep the button off.
    转动中_ = false;
    检测禁用();
}

eng::Task<> LHJ::检测奖励() {
    // Credited before a coin flies, so closing the window mid-flight loses nothing.
    赌场::变更筹码(待付筹码_);
    待付筹码_ = 0;
    赌场::刷新顶部(this);
    const eng::Vec2 counter = 赌场::筹码位置(this) + eng::Vec2{0, 5};
    auto& g = eng::Random::game();
    for (int row = 0; row < 3; ++row) {
        const 连线 r = 检测行(row);
        if (r.起 < 0) continue;
        // Rows are added one by one, so each line appears as its own coins start to fly.
        线_.push_back(r);
        赌场::播放(this, "bgm/se/gold_2");
        for (int reel = r.起; reel <= r.止; ++reel) {
            const eng::Vec2 from =
                轴_[static_cast<size_t>(reel)].格[static_cast<size_t>(3 + row)]->global_position() + eng::Vec2{6, 6};
            for (int c = 0; c < r.硬币; ++c) {
                const eng::Vec2 near = from + eng::Vec2{static_cast<float>(g.range_f(-35, 35)), static_cast<float>(g.range_f(-35, 35))};
                FD::发射(from,
                         Array{Dict{{"图像", 硬币图像}, {"位置", Array{near.x, near.y}}, {"时间", 0.3}, {"停滞时间", 0.12}, {"全局", true}},
                               Dict{{"位置", Array{counter.x, counter.y}}, {"时间", 0.75}, {"全局", true}}},
                         Dict{{"淡入方式", "放大缩小"}, {"淡入时间", 0.25}, {"淡出方式", "透明"}, {"淡出时间", 0.25}});
                co_await tree()->wait(0.01);
            }
            co_await tree()->wait(0.05);
        }
    }
    赌场::刷新顶部(this);
}

// Safe to repeat, since each debt is cleared as it is settled. After a normal payout the chips are
// already 0 and only the minutes remain.
void LHJ::结算(bool 移除) {
    if (待付筹码_ > 0) {
        赌场::变更筹码(待付筹码_);
        待付筹码_ = 0;
    }
    if (!待过时间_ || !Main) return;
    // Cleared before the clock moves, so if that leads to this widget's removal, _exit_tree finds
    // no minutes left to pass.
    待过时间_ = false;
    // Copied out because the coroutine below runs a frame later and must not touch this widget by
    // then.
    const int minutes = 时间花费;
    if (!移除) {
        Main->时间流逝(minutes);
        return;
    }
    // Removed mid-spin: the minutes pass on the hub after this frame, and not at all
    // when the main screen itself is going.
    Main->运行([](int m) -> eng::Task<> {
        co_await Main->tree()->next_frame();
        if (Main) Main->时间流逝(m);
    }(minutes));
}

void LHJ::画线(eng::Renderer& r) const {
    // Each payline through the centres of its run's cells.
    for (const 连线& l : 线_) {
        // The middle row gives 60 × 1.5 = 90; a run over all reels goes from x 30 to 294.
        const float y = 格高 * (static_cast<float>(l.行) + 0.5f);
        r.draw_line({轴距 * static_cast<float>(l.起) + 格高 / 2, y}, {轴距 * static_cast<float>(l.止) + 格高 / 2, y},
                    {0.98f, 0.85f, 0.25f, 1}, 3);
    }
}
