/*
 * Runs a check as a spinning strip: coloured outcome cells scroll under a fixed mark and stop at a
 * rolled cell, whose outcome becomes the result. 设置输入 has to come before the window enters the
 * tree, because 开局 then builds the strip, the weights and the number of tries from those fields,
 * once. Each try is paid for first, then rolled, then animated towards the roll, so the animation
 * shows the outcome but does not decide it. 刷新 brings the labels and the start button in line
 * after each change of hero or tries.
 */
#include "narrative/LegacyCheck.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "items/ItemCatalogue.h"
#include "main/HubMusic.h"
#include "main/Main.h"
#include "narrative/Party.h"
#include "narrative/Portrait.h"
#include "narrative/TintedBox.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// Indexed by outcome, 0 to 4, in the order of 结果名, so the two tables have to change together.
const eng::Color 结果色[] = {eng::Color(0.45f, 0.1f, 0.1f, 1), eng::Color(0.8f, 0.3f, 0.3f, 1),
                             eng::Color(0.5f, 0.5f, 0.5f, 1), eng::Color(0.38f, 0.65f, 0.58f, 1),
                             eng::Color(0.9f, 0.75f, 0.25f, 1)};

// An attribute key of 检定类型 as the name the hero record uses: a code, or a name as given.
std::string 属性名(const Var& key) {
    // Text made of digits counts as a code: "12" is looked up as 12, while "幸运" or an empty text
    // comes back unchanged.
    Var code = key;
    if (key.is_text()) {
        const std::string& t = key.text_ref();
        bool digits = !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
        if (!digits) return t;
        code = static_cast<int64_t>(std::stoll(t));
    }
    Var row = Item->属性.get(code, {});
    // An unknown code becomes its own name. A hero record without such a name reads 0 in 范围, so
    // that weight adds nothing.
    if (!row.is_dict()) {
        spdlog::warn("check window: attribute code {} is not in the catalogue", code.str());
        return code.str();
    }
    return row.get("名称", "").str();
}
}  // namespace

// Numbers outside the table take the nearest end: 7 reads 大成功 and -1 reads 大失败.
const char* JNJD::结果名(int 编号) {
    static const char* names[] = {"大失败", "失败", "普通", "成功", "大成功"};
    return names[std::clamp(编号, 0, 4)];
}

// ------------------------------------------------------------------ the strip

检定条::检定条(std::string name) : eng::Control(std::move(name)) {
    set_custom_minimum_size({0, 56});
    clip_contents = true;
    mouse_filter = MouseFilter::Ignore;
}

// Cell i starts at i × 格距 − 滚动 + 1, and cells wholly outside the strip are skipped. A spin ends
// with 滚动 at 格距 × roll − 1, so the cell it lands on always starts at x = 2, whatever the roll.
void 检定条::draw(eng::Renderer& r) {
    const float h = size().y - 8;
    for (size_t i = 0; i < 格子.size(); ++i) {
        float x = static_cast<float>(i * JNJD::格距 - 滚动) + 1;
        if (x > size().x || x + JNJD::格宽 < 0) continue;
        eng::Rect2 cell({x, 4}, {JNJD::格宽, h});
        r.fill_rect(cell, 结果色[std::clamp(格子[i], 0, 4)]);
        if (static_cast<int>(i) == 高亮) r.draw_rect(cell, eng::Color(1, 1, 1, 1), 3);
    }
    r.fill_rect({{23, 0}, {2, size().y}}, eng::Color(1, 1, 1, 0.9f));  // the mark the strip stops under
}

// ------------------------------------------------------------------ the window

JNJD::JNJD() : 窗口("JNJD") {
    set_anchors_preset(Preset::FullRect);
    auto* col = 铺开弹窗(this, 60);
    auto* title = col->add<eng::Label>("标题", "检定");
    title->set_font_size(18);
    title->align = eng::Label::HAlign::Center;
    auto* hero = col->add<eng::HBox>("英雄");
    头像_ = hero->add<NPC>("头像");
    auto* facts = hero->add<eng::VBox>("数值");
    facts->size_flags_h = ExpandFill;
    体力_ = facts->add<eng::Label>("体力");
    次数_ = facts->add<eng::Label>("次数");
    无体力_ = facts->add<eng::Label>("无体力", "体力耗尽");
    无体力_->color = eng::Color(0.95f, 0.4f, 0.35f, 1);
    无体力_->hide();
    换人_ = hero->add<eng::Button>("更换英雄", "更换");
    换人_->pressed.connect([this] { start(更换英雄()); });
    auto* toggle = col->add<eng::Button>("切换", "详情");
    toggle->toggle_mode = true;
    toggle->toggled.connect([this](bool p) { 切换按钮(p); });
    详情_ = col->add<eng::VBox>("详情");
    条_ = col->add<检定条>();
    结果_ = col->add<eng::Label>("结果");
    结果_->align = eng::Label::HAlign::Center;
    结果_->hide();
    auto* spacer = col->add<eng::Control>("空");
    spacer->size_flags_v = ExpandFill;
    auto* row = col->add<eng::HBox>("按钮");
    开始_ = row->add<eng::Button>("开始检定", "开始检定");
    开始_->size_flags_h = ExpandFill;
    开始_->set_custom_minimum_size({0, 40});
    开始_->pressed.connect([this] { start(开始检定()); });
    确认_ = row->add<eng::Button>("确认", "确认");
    确认_->size_flags_h = ExpandFill;
    确认_->pressed.connect([this] { 结束界面(); });
}

void JNJD::_enter_tree() {
    eng::Control::_enter_tree();
    if (!已开局_) 开局();
}

void JNJD::开局() {
    已开局_ = true;
    音乐服务::播放音效(tree(), 打开音效);
    // Each row becomes a run of equal cells in the order given: {编号 1, 数量 10} then {编号 3, 数量 5}
    // makes cells 0 to 9 失败 and 10 to 14 成功. The roll is a cell index, so the order of the rows
    // decides which outcomes a high roll reaches.
    for (const Var& row : 结果内容) {
        int outcome = std::clamp(row.get("编号", 0).ii(), 0, 4);
        for (int64_t k = 0; k < row.get("数量", 0).i(); ++k) 条_->格子.push_back(outcome);
    }
    if (!检定类型.is_dict() || 检定类型.size() == 0) {
        // The hub's default is the text "幸运", which is no mapping: weigh luck alone.
        if (!检定类型.is_null()) spdlog::info("check window: 检定类型 {} weighs 幸运 alone", 检定类型.str());
        权重_ = {{"幸运", 1.0}};
    } else {
        for (const auto& [k, w] : 检定类型.dict()) 权重_.emplace_back(属性名(k), w.f());
    }
    auto line = [this](const char* kind, const std::string& text) {
        auto* l = 详情_->add<eng::Label>(kind, text);
        l->set_font_size(13);
        l->set_autowrap(true);
    };
    for (const auto& [name, w] : 权重_) line("属性", name);
    for (const auto& [label, bonus] : 检定影响) line("影响", label.str());
    剩余_ = 次数;
    // The first party member is chosen to begin with; 刷新 drops the choice if nobody is there.
    英雄_ = 0;
    刷新();
}

void JNJD::刷新() {
    auto h = 英雄_ ? 取队员(*英雄_) : nullptr;
    if (英雄_ && !h) 英雄_.reset();  // a party index naming nobody: no hero is chosen
    if (h) {
        Var view = h->取数据({});
        // The hero's own stamina: the derived record never reads below 1, so it would hide
        // a hero worn down to 0.
        int stamina = h->数据.get("体力", view.get("体力", 0)).ii();
        体力_->set_text("体力 " + std::to_string(行动体力) + "/" + std::to_string(stamina));
        头像_->更换头像(view.get("头像", 0));
        无体力_->set_visible(stamina <= 0);
    } else {
        体力_->set_text("体力 " + std::to_string(行动体力) + "/-");
        头像_->更换头像({});
        无体力_->hide();
    }
    次数_->set_text("次数 " + std::to_string(剩余_) + "/" + std::to_string(次数));
    // An empty strip has nothing to land on.
    开始_->set_disabled(剩余_ <= 0 || 条_->格子.empty());
}

// The upper end of a hero's roll: attributes times weights, plus the bonuses. 幸运 30 at weight 1
// with a bonus of 5 gives 35. Attributes the record lacks count 0, and without a hero the answer
// is 0. Negative bonuses can take it below 0, which 开始检定 raises to 0 before rolling.
double JNJD::范围() const {
    auto h = 英雄_ ? 取队员(*英雄_) : nullptr;
    if (!h) return 0;
    Var view = h->取数据({});
    double range = 0;
    for (const auto& [name, w] : 权重_) range += view.get(name, 0).f() * w;
    for (const auto& [label, bonus] : 检定影响) range += bonus.f();
    return range;
}

// Without Main the present hero stays. Otherwise the answer is stored as it comes, and 刷新 sorts
// out an index that names nobody.
eng::Task<> JNJD::更换英雄() {
    if (!Main) co_return;
    Dict req{{"社区", 社区要求}};
    英雄_ = co_await Main->呼出英雄选择窗口(req);
    刷新();
}

eng::Task<> JNJD::开始检定() {
    // The button is disabled in the last two cases, but the method checks for itself, since the
    // clamp of the roll below needs at least one cell.
    if (检定中_ || 剩余_ <= 0 || 条_->格子.empty()) co_return;
    检定中_ = true;
    音乐服务::播放音效(tree(), 按钮音效);
    跳格_ = 0;
    条_->高亮 = -1;
    // Hiding the buttons keeps the hero and the window as they are during the spin. Only 确认_ and
    // 开始_ are shown again at the end, so the hero of the first try also serves the later ones.
    换人_->hide();
    开始_->hide();
    确认_->hide();
    开始_->set_text("再次检定");
    结果_->show();
    结果_->set_text("");
    条_->滚动 = 0;
    // The try and the stamina are spent before the first wait, so a spin that is cut short has
    // still been paid for.
    --剩余_;
    auto h = 英雄_ ? 取队员(*英雄_) : nullptr;
    if (h) {
        h->花费体力(行动体力 + 2);
        if (Main) Main->刷新英雄页面();
    }
    刷新();
    co_await tree()->wait(转盘延迟);
    音乐服务::播放音效(tree(), 转盘音效);
    co_await tree()->wait(滚动前等待);
    auto& rng = eng::Random::game();
    // A hero with range 35 rolls evenly over cells 0 to 34. With no hero the range is 空置成功率 + 1,
    // so a value of 4 reaches cells 0 to 4.
    int roll = h ? static_cast<int>(std::floor(rng.range_f(0, std::max(0.0, 范围()))))
                 : static_cast<int>(std::floor(rng.range_f(0, 空置成功率 + 1)));
    // A range longer than the strip favours its last cell: with 40 cells and a range of 60, every
    // roll from 39 up lands on cell 39.
    roll = std::clamp(roll, 0, 格数() - 1);
    检定数_ = roll;
    // The time depends on the strip's length and not on the roll, so it gives no early hint: 100
    // cells take 2 s.
    const double seconds = 1 + 0.01 * 格数();
    if (auto tw = eng::Tween::create(this)) {
        tw->tween_method<double>([this](double v) { 滚到(v); }, 0.0, 格距 * roll - 1.0, seconds)
            .set_trans(eng::Trans::Expo)
            .set_ease(eng::Ease::Out);
        co_await tw->finished;
    }
    // Sets the exact resting place, also when no tween could be made and the strip has not moved.
    滚到(格距 * roll - 1.0);
    条_->高亮 = roll;
    int outcome = 格(roll);
    检定结果 = Dict{{"内容", outcome}, {"文本", 结果名(outcome)}, {"数字", roll}};
    结果_->set_text(结果名(outcome));
    音乐服务::播放音效(tree(), 跳格音效);
    co_await tree()->wait(按钮延迟);
    确认_->show();
    开始_->show();
    检定中_ = false;
    // Disables the start button, just shown again, when that was the last try.
    刷新();
}

void JNJD::滚到(double v) {
    条_->滚动 = v;
    // A tick only on a frame that stands on a cell's edge (the strip lands at 格距 × cell − 1,
    // so an edge is where v + 1, in whole units, is a multiple of 格距) past the cells already
    // ticked: now and then while the strip runs, never on every frame it passes a cell. The
    // cell it lands on has its own sound.
    const int edge = static_cast<int>(v + 1), passed = edge / 格距;
    // 跳格_ holds the furthest cell ticked. Near the end the strip slows and several frames can
    // stand on the same edge; they sound once.
    if (edge % 格距 == 0 && passed > 跳格_ && passed < 检定数_.value_or(0)) {
        跳格_ = passed;
        音乐服务::播放音效(tree(), 跳格音效);
    }
}

void JNJD::结束界面() {
    音乐服务::播放音效(tree(), 按钮音效);
    if (Main) Main->主界面处理(false);
    if (!is_queued_for_deletion()) queue_free();
}

// The button works in reverse: the details are open at first and pressing it in hides them.
void JNJD::切换按钮(bool pressed) { 详情_->set_visible(!pressed); }

// A null 检定数 means no try was rolled, which can happen because 确认 can be pressed before the first
// one. After several tries the values are those of the latest.
Var JNJD::返回检定数据() const {
    return Dict{{"选择英雄", 英雄_ ? Var(*英雄_) : Var()},
                {"结果", 检定结果},
                {"检定数", 检定数_ ? Var(*检定数_) : Var()}};
}

// Missing keys get defaults: 5 stamina, 3 tries, no bonuses, and 幸运 as the only weight. Without
// 结果内容 the strip is empty and the start button stays disabled.
void JNJD::设置输入(const Var& 输入) {
    const Array a{输入};
        Var in = a.get(0, {});
        行动体力 = in.get("行动体力", 5).ii(5);
        结果内容 = in.get("结果内容", Array{}).arr();
        检定类型 = in.get("检定类型", {});
        检定影响 = in.get("检定影响", Dict{}).dict();
        空置成功率 = in.get("空置成功率", 0).f();
        社区要求 = in.get("社区要求", false).truthy();
        次数 = in.get("次数", 3).ii(3);
}

Var JNJD::取结果() const { return 返回检定数据(); }
