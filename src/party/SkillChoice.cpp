/*
 * Draws random skill offers for a hero and applies the picked one. NYXJD opens JNXZ by name and
 * awaits it; on entering the tree JNXZ asks 候选 for a shuffled list and makes cards JNXX of its
 * first entries, tied into one button group. Its result is the pressed card's record, or an empty
 * Var, which raises nothing. Input has to be set before the window enters the tree, since the
 * cards are built there, once.
 */
#include "party/SkillChoice.h"

#include "engine/Button.h"
#include "engine/ButtonGroup.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "heroes/Hero.h"
#include "party/HeroWindow.h"
#include "items/ItemFrame.h"
#include "skills/BattleSkillTables.h"
#include "state/Global.h"
#include "state/HubInterface.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using 技 = skills::技能编号;

namespace 技能选择规则 {

// A skill stays in while its level rows outnumber the level held: with 3 rows, level 2 is offered
// as level 3, and level 3 is left out. A skill missing from levels counts as 0.
std::vector<Var> 候选(const Dict& levels, eng::RandomGen& rnd) {
    std::vector<Var> out;
    for (const auto& s : ClassBattleSkill->技能列表()) {
        const int e = levels.get(s.编号, 0).ii();
        if (static_cast<int>(s.内容.size()) > e) out.push_back(Dict{{"编号", s.编号}, {"等级", e + 1}});
    }
    // The window takes entries from the front, so this shuffle is what makes its choice random.
    rnd.shuffle(out);
    return out;
}

}  // namespace 技能选择规则

// ------------------------------------------------------------------ JNXX

JNXX::JNXX() : eng::BaseButton("JNXX") {
    toggle_mode = true;
    set_custom_minimum_size({0, 96});
    size_flags_h = ExpandFill;
    auto* box = add<物品框>("框");
    box->set_anchors_preset(Preset::FullRect);
    box->mouse_filter = MouseFilter::Ignore;
    auto* col = box->add<eng::VBox>("列");
    col->mouse_filter = MouseFilter::Ignore;
    auto* head = col->add<eng::HBox>("头");
    标题_ = 物品窗口::文字(head, "标题", "", 14, false);
    标题_->set_bold(true);
    标题_->size_flags_h = ExpandFill;
    帮助_ = head->add<eng::Button>("帮助", "当前");
    帮助_->toggle_mode = true;
    帮助_->set_font_size(12);
    帮助_->toggled.connect([this](bool on) { 切换帮助(on); });
    介绍_ = 物品窗口::文字(col, "介绍", "", 12);
    toggled.connect([this](bool on) { modulate = on ? eng::Color(1, 1, 0.8f, 1) : eng::Color(0.8f, 0.8f, 0.8f, 1); });
}

void JNXX::_enter_tree() {
    eng::BaseButton::_enter_tree();
    // An offer of level 1 has no earlier level to compare with, so the toggle is hidden.
    帮助_->set_visible(数据.get("等级", 1).ii() > 1);
    显示(数据.get("等级", 1).ii(), false);
}

void JNXX::显示(int 等级, bool 当前) {
    const int id = 数据.get("编号", 0).ii();
    const auto* row = ClassBattleSkill->等级行(id, 等级);
    标题_->set_text((row ? row->名称 : std::string()) + " LV" + std::to_string(等级) + (当前 ? "(当前拥有)" : ""));
    介绍_->set_text(row ? row->介绍 : "");
}

// For an offer of level 3 the toggle shows level 2 while on and level 3 again when off.
void JNXX::切换帮助(bool 当前) {
    const int lv = 数据.get("等级", 1).ii();
    显示(当前 ? lv - 1 : lv, 当前);
}

std::string JNXX::标题() const { return 标题_->text(); }
std::string JNXX::介绍() const { return 介绍_->text(); }
bool JNXX::帮助可见() const { return 帮助_->is_visible(); }

// ------------------------------------------------------------------ JNXZ

JNXZ::JNXZ() : 窗口("JNXZ") {
    auto* col = 物品窗口::铺开(this, 60, 16);
    物品窗口::文字(col, "标题", "选择一项技能提升", 16, false)->set_bold(true);
    卡片_ = col->add<eng::VBox>("卡片");
    卡片_->size_flags_v = ExpandFill;
    物品窗口::按钮(col, "确定", "确定", [this] { 确认(); });
}

void JNXZ::设置输入(const Var& in) { 英雄编号 = in.get("英雄编号", 0).ii(); }

void JNXZ::_enter_tree() {
    窗口::_enter_tree();
    if (已搭建_) return;
    已搭建_ = true;
    Hub->主界面处理(true);
    auto hero = Global->英雄数组.get(英雄编号, {}).as<英雄_数据基类>();
    const Dict levels = hero ? hero->取技能等级() : Dict{};
    if (levels.get(static_cast<int>(技::专注基本功), 0).ii() > 0) 目标数量 = 4;
    const auto all = 技能选择规则::候选(levels, eng::Random::game());
    if (!hero || all.empty()) {
        // Clearing the flag makes 取结果 return an empty Var, so closing here raises nothing.
        等级提升 = false;
        关闭();
        return;
    }
    auto group = eng::ButtonGroup::make();
    for (size_t i = 0; i < all.size() && static_cast<int>(i) < 目标数量; ++i) {
        auto card = std::make_unique<JNXX>();
        card->数据 = all[i];
        card->set_button_group(group);
        技能数组.push_back(卡片_->add_child(std::move(card)));
    }
    // The list is not empty here, and confirming without a click takes this first card.
    技能数组.front()->set_pressed(true);
    物品窗口::弹入(find_as<eng::Control>("窗体"));
}

void JNXZ::_exit_tree() {
    Hub->主界面处理(false);
    窗口::_exit_tree();
}

std::optional<Var> JNXZ::取选中技能编号() const {
    if (!等级提升) return std::nullopt;
    for (JNXX* c : 技能数组)
        if (c->is_pressed()) return c->数据;
    return std::nullopt;
}

Var JNXZ::取结果() const {
    auto r = 取选中技能编号();
    return r ? *r : Var();
}

void JNXZ::确认() { 关闭(); }

// ------------------------------------------------------------------ the hero window's side

eng::Task<> NYXJD::呼出选择技能界面() {
    // The page may change while the window is open, so the hero's number is kept before the wait
    // and the hero is looked up again after it.
    const int who = 页面;
    eng::Node* layer = Hub->弹窗层() ? Hub->弹窗层() : static_cast<eng::Node*>(this);
    const Var in = Dict{{"英雄编号", who}};
    const Var offer = co_await 打开窗口(layer, "JNXZ", in, "", false, Var());
    auto hero = Global->英雄数组.get(who, {}).as<英雄_数据基类>();
    if (offer.is_dict() && hero) {
        const int id = offer.get("编号", -1).ii(-1);
        // 基础强化 waits for the level-up to finish before its own level rises.
        if (id == static_cast<int>(技::基础强化)) co_await 英雄升级(false);
        hero->技能升级(id);
    }
    刷新页面();
}
