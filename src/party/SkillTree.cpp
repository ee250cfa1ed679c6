/*
 * Lays out a hero's skill pages, prices each cell and sells the next level for experience. 行 picks
 * the skill ids of a page and 计算 turns them into cell states; 刷新技能界面 builds a JNJM_Skill from
 * each, and pressing one hands its price, lock and reasons to a new SJJN. A purchase there changes
 * the hero's record and then runs 点击事件, which rebuilds the page, so cells are replaced and not
 * updated in place. The pressed category button decides which page is drawn.
 */
#include "party/SkillTree.h"

#include <algorithm>
#include <set>

#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/ButtonGroup.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"
#include "heroes/Hero.h"
#include "party/HeroWindow.h"
#include "party/HeroWindowParts.h"
#include "items/ItemFrame.h"
#include "items/ItemPicture.h"
#include "skills/BattleSkillTables.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/UiSounds.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using 技 = skills::技能编号;

namespace 技能树规则 {

namespace {
int 级(const Var& levels, int id) { return levels.get(id, 0).ii(); }
int 级(const Var& levels, 技 id) { return 级(levels, static_cast<int>(id)); }
}  // namespace

// Page 98 is the hero's own rows. Page 99 collects the skills held, by own or effective level,
// that no table page places and that are not in the hero's first own row. Other pages come from
// the table, and an unknown page gives no rows.
std::vector<std::vector<int>> 行(int 界面, const Var& d) {
    std::vector<std::vector<int>> rows;
    const Var own = d.get("原生技能", Dict{}), eff = d.get("技能", Dict{});
    const Array own_rows = d.get("专属技能", Array{}).arr();
    if (界面 == 98) {
        for (const Var& r : own_rows) {
            std::vector<int> row;
            for (const Var& id : r.arr()) row.push_back(id.ii());
            rows.push_back(row);
        }
        return rows;
    }
    if (界面 == 99) {
        std::set<int> placed;
        for (const auto& page : ClassBattleSkill->技能种类())
            for (const auto& r : page.技能树) placed.insert(r.begin(), r.end());
        for (const Var& id : own_rows.get(0, Array{}).arr()) placed.insert(id.ii());
        std::vector<int> held;
        for (const auto& s : ClassBattleSkill->技能列表())
            if ((级(own, s.编号) > 0 || 级(eff, s.编号) > 0) && !placed.count(s.编号)) held.push_back(s.编号);
        // Cuts the list in fours: 5 skills make a row of 4 and a row of 1.
        for (size_t i = 0; i < held.size(); i += 4)
            rows.emplace_back(held.begin() + static_cast<std::ptrdiff_t>(i),
                              held.begin() + static_cast<std::ptrdiff_t>(std::min(i + 4, held.size())));
        if (held.size() % 4 == 0) rows.emplace_back();  // an empty last row shows nothing
        return rows;
    }
    if (const auto* page = ClassBattleSkill->种类(界面)) return page->技能树;
    return rows;
}

double 价格倍率(int 界面, const Var& own) {
    static const std::set<int> 死神页 = {0, 1, 2, 3, 4, 5, 6, 8, 9, 11};
    double m = 1;
    m -= 0.05 * 级(own, 技::多才多艺);
    if (级(own, 技::骗过死神) > 0 && 死神页.count(界面)) m -= 0.2;
    if (级(own, 技::专注基本功) > 0) m += 0.25;
    return m;
}

// 可升级 and 特殊禁用 are separate answers: the first says the level can be bought now and drives the
// green pip, the second makes SJJN keep its button hidden. The checks only tighten them, so none
// undoes an earlier one.
std::vector<std::vector<格>> 计算(int 界面, const Var& d, double 经验) {
    const Var own = d.get("原生技能", Dict{}), eff = d.get("技能", Dict{});
    const double mult = 价格倍率(界面, own);
    std::vector<std::vector<格>> out;
    std::vector<int> maxed;
    const auto rows = 行(界面, d);
    for (size_t r = 0; r < rows.size(); ++r) {
        out.emplace_back();
        maxed.push_back(0);
        for (int id : rows[r]) {
            const auto* row = ClassBattleSkill->技能(id);
            格 c;
            c.编号 = id;
            c.等级 = 级(own, id);
            const int e = 级(eff, id);
            const int count = ClassBattleSkill->最大等级(id);
            // A price in the table wins. Otherwise own level 2 in the third row (r = 2) costs 1000
            // + 1500 = 2500 before the multiplier, or 2 * 1000 = 2000 on page 99. A skill of own
            // level 0 on page 99 comes to 0, but it is there only through its effective level,
            // which locks it below.
            double base = row && row->经验 ? *row->经验
                          : 界面 == 99       ? c.等级 * 1000.0
                                             : c.等级 * 500.0 + (static_cast<double>(r) + 1) * 500.0;
            // An effective level above the own one blocks buying: own 1 and effective 3 gives a
            // badge of 2 and a lock.
            if (e > c.等级) {
                c.特殊等级 = e - c.等级;
                c.特殊禁用 = true;
                c.可升级 = false;
                c.禁用原因.push_back("通过特殊方式获得的临时技能（如来自装备或状态）无法升级。");
            } else if (ClassBattleSkill->是否空闲技能(id)) {
                c.特殊禁用 = true;
                c.可升级 = false;
                c.禁用原因.push_back("此类技能无法使用经验值升级。");
            }
            // The cast drops any fraction; this whole number is both shown in SJJN and taken from
            // the hero.
            c.升级经验 = static_cast<int>(base * mult);
            if (c.等级 >= count) {
                c.满级 = true;
                c.可升级 = false;
                c.特殊禁用 = true;
                ++maxed.back();
            }
            // Too little experience leaves 特殊禁用 alone, so SJJN can still show the button, disabled
            // and with a note.
            if (经验 < c.升级经验) c.可升级 = false;
            if (r > 0 && maxed[r - 1] == 0) {
                c.可升级 = false;
                c.特殊禁用 = true;
            }
            if (row && !row->经验升级) {
                c.可升级 = false;
                c.特殊禁用 = true;
            }
            // Each unmet prerequisite adds its own reason, ending in 1/3 for own level 1 where 3
            // is needed. The name is taken from the prerequisite's first level.
            if (row)
                for (const auto& [pre, need] : row->前置技能)
                    if (need > 级(own, pre)) {
                        c.可升级 = false;
                        c.特殊禁用 = true;
                        const auto* first = ClassBattleSkill->等级行(pre, 1);
                        c.禁用原因.push_back("前置技能【" + (first ? first->名称 : std::string()) + "】等级不足:" +
                                             std::to_string(级(own, pre)) + "/" + std::to_string(need));
                    }
            out.back().push_back(c);
        }
    }
    return out;
}

}  // namespace 技能树规则

// ------------------------------------------------------------------ tree cell

JNJM_Skill::JNJM_Skill() : eng::BaseButton("JNJM_Skill") {
    set_custom_minimum_size({60, 64});
    图标_ = add<eng::TextureRect>("图标");
    图标_->set_size({40, 40});
    图标_->set_position({10, 0});
    图标_->mouse_filter = MouseFilter::Ignore;
    徽标_ = 物品窗口::文字(this, "徽标", "", 11, false);
    徽标_->set_position({42, 0});
    徽标_->color = eng::Color(0.5f, 0.85f, 1, 1);
    等级_ = 物品窗口::文字(this, "等级", "", 11, false);
    等级_->set_position({16, 40});
    // Locked cells open the window too, which is how the player gets to read the reasons. The
    // inner lambda runs at once and turns the strings into an Array.
    pressed.connect([this] {
        if (宿主) 宿主->呼出技能升级界面(数据.编号, 数据.升级经验, 数据.特殊禁用, [this] {
            Array a;
            for (const auto& s : 数据.禁用原因) a.push_back(s);
            return a;
        }());
    });
}

void JNJM_Skill::_enter_tree() {
    eng::BaseButton::_enter_tree();
    刷新();
}

void JNJM_Skill::刷新() {
    图标_->set_texture(技能图标(数据.编号));
    const int count = ClassBattleSkill->最大等级(数据.编号);
    徽标_->set_text(数据.特殊等级 > 0 ? "+" + std::to_string(数据.特殊等级) : "");
    // A skill not held is dimmed, unless equipment or a status grants it.
    图标_->modulate = 数据.特殊等级 > 0 || 数据.等级 != 0 ? eng::Color(1, 1, 1, 1) : eng::Color(0.45f, 0.45f, 0.45f, 1);
    等级_->set_text(std::to_string(数据.等级) + "/" + std::to_string(count));
    // At most six pips, whatever the level count. Pip i stands for level i + 1: at own level 2 of
    // 4, pips 0 and 1 are lit and pip 2 can carry the buyable mark.
    点_.clear();
    for (int i = 0; i < std::min(6, count); ++i)
        点_.push_back({数据.等级 > i, 数据.可升级 && i == 数据.等级, ClassBattleSkill->是否强化(数据.编号, i + 1)});
}

void JNJM_Skill::draw(eng::Renderer& r) {
    const float w = 5, gap = 2, y = size().y - w - 1;
    // The last gap is taken off before centring: 4 pips need 4 * 7 - 2 = 26, so in a cell 60 wide
    // they start at 17.
    const float x0 = (size().x - (static_cast<float>(点_.size()) * (w + gap) - gap)) / 2;
    for (size_t i = 0; i < 点_.size(); ++i) {
        const eng::Rect2 box{{x0 + static_cast<float>(i) * (w + gap), y}, {w, w}};
        r.fill_rect(box, 点_[i].亮 ? eng::Color{0.95f, 0.75f, 0.3f, 1} : eng::Color{0.25f, 0.25f, 0.28f, 1});
        if (点_[i].可升) r.draw_rect(box, {0.4f, 0.9f, 0.45f, 1}, 1);
        if (点_[i].强化) r.fill_rect({{box.pos.x + 1.5f, y - 3}, {2, 2}}, {0.95f, 0.35f, 0.3f, 1});
    }
}

std::string JNJM_Skill::等级文字() const { return 等级_->text(); }
std::string JNJM_Skill::徽标() const { return 徽标_->text(); }
std::vector<JNJM_Skill::点> JNJM_Skill::点阵() const { return 点_; }

// ------------------------------------------------------------------ upgrade window

SJJN::SJJN() : 窗口("SJJN") {
    auto* col = 物品窗口::铺开(this, 130, 30);
    auto* head = col->add<eng::HBox>("头");
    图标_ = head->add<eng::TextureRect>("图标");
    图标_->set_custom_minimum_size({40, 40});
    图标_->mouse_filter = MouseFilter::Ignore;
    标题_ = 物品窗口::文字(head, "标题", "", 16, false);
    标题_->set_bold(true);
    标题_->size_flags_v = ShrinkCenter;
    当前_ = 物品窗口::文字(col, "当前", "", 13);
    目标_ = 物品窗口::文字(col, "目标", "", 13);
    特殊_ = 物品窗口::文字(col, "特殊", "", 13);
    原因_ = 物品窗口::文字(col, "原因", "", 12);
    原因_->color = eng::Color(1, 0.6f, 0.45f, 1);
    col->add<eng::Control>("空")->size_flags_v = ExpandFill;
    升级_ = 物品窗口::按钮(col, "升级", "", [this] { 升级(); });
    物品窗口::按钮(col, "关闭", "关闭", [this] { 关闭(); })->add_to_group(eng::kCloseControlGroup);
    // The optional parts start hidden and _enter_tree shows those that apply; 升级可用 relies on this,
    // as a hidden button counts as unusable.
    for (eng::Control* c : {static_cast<eng::Control*>(当前_), static_cast<eng::Control*>(目标_),
                            static_cast<eng::Control*>(特殊_), static_cast<eng::Control*>(原因_),
                            static_cast<eng::Control*>(升级_)})
        c->hide();
}

void SJJN::设置输入(const Var& in) {
    编号 = in.get("编号", 0).ii();
    当前等级 = in.get("当前等级", 0).ii();
    实际等级 = in.get("实际等级", 0).ii();
    升级经验 = in.get("升级经验", 0).ii();
    特殊禁用 = in.get("特殊禁用", false).truthy();
    禁用原因 = in.get("禁用原因", Array{}).arr();
}

void SJJN::_enter_tree() {
    窗口::_enter_tree();
    if (已搭建_) return;
    已搭建_ = true;
    const int count = ClassBattleSkill->最大等级(编号);
    const int top = std::min(count, 当前等级);
    // An unlearned skill has no current level row, so its title comes from the top level's row.
    const auto* name_row = ClassBattleSkill->等级行(编号, top > 0 ? top : count);
    标题_->set_text("『" + (name_row ? name_row->名称 : std::string()) + "』");
    图标_->set_texture(技能图标(编号));
    Hub->播放音效(界面音效::打开);
    if (count >= top + 1) {
        目标_->set_text("升级后:\n" + ClassBattleSkill->介绍(编号, top + 1));
        目标_->show();
        if (!特殊禁用) {
            升级_->set_text("升级(" + std::to_string(升级经验) + "经验)");
            升级_->show();
        }
    }
    // Experience is checked for the hero on the host's current page. Without a host or a hero the
    // button is disabled as well.
    auto hero = 宿主 ? Global->英雄数组.get(宿主->页面, {}).as<英雄_数据基类>() : nullptr;
    if (!hero || hero->数据.get("经验", 0).f() < 升级经验) {
        升级_->set_disabled(true);
        升级_->set_text(升级_->text() + " 经验不足");
    }
    if (top > 0) {
        当前_->set_text("当前:\n" + ClassBattleSkill->介绍(编号, top));
        当前_->show();
    }
    if (实际等级 > top) {
        特殊_->set_text("通过特殊方式获得:\n" + ClassBattleSkill->介绍(编号, 实际等级));
        特殊_->show();
    }
    std::string reasons;
    for (const Var& r : 禁用原因) reasons += (reasons.empty() ? "" : "\n") + r.str();
    原因_->set_text(reasons);
    原因_->set_visible(!reasons.empty());
    物品窗口::弹入(find_as<eng::Control>("窗体"));
}

// Charges the price handed in through 设置输入 without working it out again. The button's state is
// tested here too, because the method is public and can be called without a click.
void SJJN::升级() {
    if (!升级可用() || !宿主) return;
    auto hero = Global->英雄数组.get(宿主->页面, {}).as<英雄_数据基类>();
    if (!hero) return;
    hero->数据["经验"] = hero->数据.get("经验", 0).f() - 升级经验;
    hero->技能升级(编号);
    const Var d = hero->取数据(Dict{{"战斗", false}});
    NYXJD* host = 宿主;
    // Buying 基础强化 brings a level-up at once and leaves the 两全其美 counter alone. The level-up is
    // started and not awaited, unlike in the skill choice.
    if (编号 == static_cast<int>(技::基础强化)) {
        host->start(host->英雄升级(false));
    } else if (d.get("技能", Dict{}).get(static_cast<int>(技::两全其美), 0).ii() > 0) {
        int64_t n = hero->数据.get("两全其美", 0).i() + 1;
        // The stored count runs from 0 to 7: a stored 7 becomes 8 here, which resets it and grants
        // the level-up, so every eighth counted purchase pays out.
        if (n > 7) {
            n = 0;
            Hub->新增提示("触发了【两全其美】，获得了一次免费的属性提升。");
            host->start(host->英雄升级(false));
        }
        hero->数据["两全其美"] = n;
    }
    // The total is kept on Lord and not on the hero, so purchases for different heroes add up.
    const int64_t bought = Lord->全局开关.get("升级技能数", 0).i() + 1;
    Lord->全局开关["升级技能数"] = bought;
    if (bought >= 1) Global->解锁成就(成就编号::士别三日);
    if (bought >= 5) Global->解锁成就(成就编号::技多不压身);
    if (bought >= 50) Global->解锁成就(成就编号::万能人类);
    // These follow the changes to the record, so that they work from the new level and experience;
    // 点击事件 rebuilds the tree with new prices and locks.
    host->新运算仓库();
    host->新刷新仓库();
    host->刷新页面();
    host->点击事件();
    Hub->播放音效(界面音效::成功);
    关闭();
}

bool SJJN::升级可见() const { return 升级_->is_visible(); }
bool SJJN::升级可用() const { return 升级_->is_visible() && !升级_->disabled(); }
std::string SJJN::标题() const { return 标题_->text(); }
std::string SJJN::按钮文字() const { return 升级_->text(); }
std::string SJJN::原因文字() const { return 原因_->is_visible() ? 原因_->text() : ""; }

// ------------------------------------------------------------------ the hero window's tree page

void NYXJD::搭建技能树(eng::VBox* 页) {
    // The node names set here are looked up by path in 建技能栏, 更换技能父类 and 刷新技能界面, so renaming one
    // means changing those too. Both button rows stay empty until 建技能栏 fills them.
    auto* parents = 页->add<eng::HBox>("父类");
    (void)parents;
    auto* cats = 页->add<eng::Scroll>("种类滚动");
    cats->horizontal_enabled = true;
    cats->vertical_enabled = false;
    cats->set_custom_minimum_size({0, 34});
    cats->add<eng::HBox>("种类");
    技能标题_ = 物品窗口::文字(页, "标题", "", 15, false);
    技能介绍_ = 物品窗口::文字(页, "介绍", "", 12);
    技能树滚动_ = 页->add<eng::Scroll>("树");
    技能树滚动_->size_flags_v = ExpandFill;
    技能树滚动_->add<eng::VBox>("行");
}

// The page from 搭建技能树 must already be in place under 界面5, as both rows are found by path.
void 英雄界面搭建::建技能栏(NYXJD& w) {
    auto* parents = w.find_as<eng::HBox>("窗体/列/英雄操作/界面5/父类");
    auto* cats = w.find_as<eng::HBox>("窗体/列/英雄操作/界面5/种类滚动/种类");
    w.父类组_ = eng::ButtonGroup::make();
    w.子类组_ = eng::ButtonGroup::make();
    for (const auto& g : ClassBattleSkill->技能父种类()) {
        auto* b = 物品窗口::按钮(parents, "父类" + std::to_string(g.编号), g.名称, {});
        b->toggle_mode = true;
        b->set_font_size(12);
        b->size_flags_h = eng::Control::ExpandFill;
        b->set_button_group(w.父类组_);
        b->pressed.connect([&w] { w.更换技能父类(); });
        // Preselecting without a signal keeps the handler, which redraws the page, from running
        // during setup.
        if (g.编号 == 0) b->set_pressed_no_signal(true);
        // Kept in table order: 选择技能父类 and 更换技能父类 use the position in this list as an index into
        // 技能父种类.
        w.技能父类按钮组_.push_back(b);
    }
    for (const auto& p : ClassBattleSkill->技能种类()) {
        auto* b = 物品窗口::按钮(cats, "种类" + std::to_string(p.编号), p.名称, {});
        b->toggle_mode = true;
        b->set_font_size(12);
        b->set_button_group(w.子类组_);
        b->pressed.connect([&w] {
            Hub->播放音效(界面音效::切换);
            w.点击事件();
        });
        b->set_visible(!p.隐藏);
        if (p.编号 == 0) b->set_pressed_no_signal(true);
        w.技能子类按钮组_.emplace_back(p.编号, b);
    }
}

void NYXJD::选择技能父类(int 父类) {
    for (size_t i = 0; i < 技能父类按钮组_.size(); ++i)
        if (ClassBattleSkill->技能父种类()[i].编号 == 父类) 技能父类按钮组_[i]->set_pressed_no_signal(true);
    // The press above sends no signal, so the switch is run by hand.
    更换技能父类();
}

void NYXJD::选择技能种类(int 种类) {
    for (auto& [k, b] : 技能子类按钮组_)
        if (k == 种类) b->set_pressed_no_signal(true);
    点击事件();
}

void NYXJD::更换技能父类() {
    const auto& groups = ClassBattleSkill->技能父种类();
    // With no button pressed the first group is used.
    size_t at = 0;
    for (size_t i = 0; i < 技能父类按钮组_.size(); ++i)
        if (技能父类按钮组_[i]->is_pressed()) {
            at = i;
            break;
        }
    if (at >= groups.size()) return;
    const auto& subs = groups[at].子类;
    for (auto& [k, b] : 技能子类按钮组_) {
        const auto* page = ClassBattleSkill->种类(k);
        b->set_visible(std::find(subs.begin(), subs.end(), k) != subs.end() && page && !page->隐藏);
    }
    // Presses the first sub-category that exists and is not hidden, so the redraw below lands on a
    // page of the new group. If there is none, the earlier choice stays.
    for (int k : subs) {
        const auto* page = ClassBattleSkill->种类(k);
        if (!page || page->隐藏) continue;
        for (auto& [kk, b] : 技能子类按钮组_)
            if (kk == k) b->set_pressed_no_signal(true);
        break;
    }
    if (auto* s = find_as<eng::Scroll>("窗体/列/英雄操作/界面5/种类滚动")) s->set_scroll_h(0);
    Hub->播放音效(界面音效::切换);
    点击事件();
}

// The pressed button, not 当前技能页_, decides the page; with none pressed, the first one in the list
// is drawn.
void NYXJD::点击事件() {
    for (auto& [k, b] : 技能子类按钮组_)
        if (b->is_pressed()) return 刷新技能界面(k);
    if (!技能子类按钮组_.empty()) 刷新技能界面(技能子类按钮组_.front().first);
}

void NYXJD::刷新技能界面(int 界面) {
    当前技能页_ = 界面;
    auto hero = 当前英雄对象().as<英雄_数据基类>();
    if (!hero) return;
    const Var d = hero->取数据(Dict{{"战斗", false}});
    const auto* page = ClassBattleSkill->种类(界面);
    技能标题_->set_text("『" + (page && !page->名称.empty() ? page->名称 : std::string("null")) + "』");
    技能介绍_->set_text(page ? page->介绍 : "");
    // Row boxes are kept for reuse and only their contents are freed, so the pointers in 技能格_ must
    // be dropped right after.
    for (auto* box : 行框_) {
        box->hide();
        while (box->child_count() > 0) box->child(box->child_count() - 1)->free();
    }
    技能格_.clear();
    const auto cells = 技能树规则::计算(界面, d, hero->数据.get("经验", 0).f());
    auto* rows = 技能树滚动_->find_as<eng::VBox>("行");
    for (size_t r = 0; r < cells.size(); ++r) {
        // Rows are made on demand and not removed, so a page with fewer rows leaves the rest
        // hidden.
        while (行框_.size() <= r) {
            auto* box = rows->add<eng::HBox>("行" + std::to_string(行框_.size()));
            box->alignment = eng::BoxContainer::Align::Center;
            box->set_custom_minimum_size({0, 72});
            box->hide();
            行框_.push_back(box);
        }
        技能格_.emplace_back();
        for (size_t c = 0; c < cells[r].size(); ++c) {
            if (c > 0) {
                auto* line = 行框_[r]->add<eng::Panel>("连线");
                line->set_custom_minimum_size({14, 2});
                line->size_flags_v = ShrinkCenter;
                line->color = eng::Color(0.45f, 0.45f, 0.5f, 1);
            }
            auto cell = std::make_unique<JNJM_Skill>();
            // Both fields are set before add_child, because entering the tree makes the cell read
            // 数据.
            cell->数据 = cells[r][c];
            cell->宿主 = this;
            技能格_.back().push_back(行框_[r]->add_child(std::move(cell)));
        }
        行框_[r]->show();
    }
    技能树滚动_->set_scroll_v(0);
}

void NYXJD::呼出技能升级界面(int 技能编号, int 升级经验, bool 特殊禁用, const Array& 禁用原因) {
    auto hero = 当前英雄对象().as<英雄_数据基类>();
    if (!hero) return;
    const Var d = hero->取数据(Dict{{"战斗", false}});
    auto w = std::make_unique<SJJN>();
    w->宿主 = this;
    // Both levels come from a record derived now, while price, lock and reasons are those the cell
    // was built with.
    w->设置输入(Dict{{"编号", 技能编号},
                     {"当前等级", d.get("原生技能", Dict{}).get(技能编号, 0)},
                     {"实际等级", d.get("技能", Dict{}).get(技能编号, 0)},
                     {"升级经验", 升级经验},
                     {"特殊禁用", 特殊禁用},
                     {"禁用原因", 禁用原因}});
    // The window hangs on the hero window and not on the cell, because a purchase rebuilds the
    // page and frees the cells before the window closes.
    add_child(std::move(w));
}
