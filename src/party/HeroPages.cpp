// What the hero window shows of the hero: the overview (attributes, life, needs,
// knowledge, statuses, biography), the condition sub-page (damage, needs and the
// injuries with their hourly share), the need bars with the food preview, the
// skills held, the plug-ins and the derived values with their explanations.
#include <cmath>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "heroes/ExperienceCurves.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/DetailWidgets.h"
#include "party/HeroWindow.h"
#include "party/HeroWindowParts.h"
#include "items/ItemCatalogue.h"
#include "items/ItemFrame.h"
#include "items/ItemPicture.h"
#include "party/NeedCells.h"
#include "items/SlotView.h"
#include "items/StatusPopup.h"
#include "skills/BattleSkillTables.h"
#include "state/Lord.h"
#include "state/WindowTable.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using 物品窗口::数;

namespace {

// The position in this list names the widgets (属性0 to 属性4, 属性值0 to 属性值4), and the text itself is
// the key read from the hero's data. Changing a text therefore changes both the caption and the
// value looked up.
const char* const kAttrs[5] = {"力量", "敏捷", "体质", "智慧", "幸运"};
// The order carries meaning. Indexes 0 and 1 go to 需求盒子1, indexes 2 to 4 to 需求盒子2, and the first
// five entries of 需求类数组_ follow the same order. 刷新损伤 treats the first two differently with i < 2.
const char* const kNeeds[5] = {"饱腹", "饮水", "营养", "健康", "心情"};
// Entries of the hero's 损伤 dictionary with these names add to the damage total but get no visible
// row on the condition sub-page.
const char* const kDiet[6] = {"缺乏营养", "营养充足", "饮食健康", "饮食不健康", "心情低落", "心情高昂"};

// One row of the data page: 文本 is both the caption and the key of the value, 百分比 appends a percent
// sign, and 盒子 must name a box that 搭建数据 builds.
struct 数据项 {
    const char* 文本;
    bool 百分比;
    const char* 盒子;
};
// The data page in display order; the sixteen resistances follow from parts and kinds.
const 数据项 kData[] = {
    {"累赘度", false, "基础"},      {"物品携带量", false, "基础"},  {"暴击率", true, "基础"},
    {"暴击伤害", true, "基础"},     {"力量比例", true, "基础"},     {"体质比例", true, "基础"},
    {"智慧比例", true, "基础"},     {"敏捷比例", true, "基础"},     {"幸运比例", true, "基础"},
    {"行动力", false, "基础"},      {"经验值获取", true, "基础"},   {"锋锐伤害加深", true, "基础"},
    {"钝击伤害加深", true, "基础"}, {"毒素伤害加深", true, "基础"}, {"温度伤害加深", true, "基础"},
    {"全伤害加深", true, "基础"},
};
// Part, kind and 抗性 are joined into one data key, such as 头部钝击抗性. The part is also the name of the
// box the row goes into, so it has to match the names in 搭建数据.
const char* const kParts[4] = {"头部", "躯干", "手臂", "腿脚"};
const char* const kKinds[4] = {"钝击", "锋锐", "温度", "毒素"};

// 12345 reads 1W, 2500 reads 2K, 999 reads 999.
std::string 简写(double v) {
    // The cast cuts the fraction off instead of rounding, so 19999 still reads 1W. Negative values
    // fail both tests and are written out in full by the last line.
    if (v >= 10000) return std::to_string(static_cast<int64_t>(v / 10000)) + "W";
    if (v >= 1000) return std::to_string(static_cast<int64_t>(v / 1000)) + "K";
    return 数(v);
}

const Dict& 经验表() {
    // The table is computed on first use, recognised by an empty 等级 list, and then kept in Lord.
    // The caller gets a reference to that stored table, not a copy.
    if (Lord->英雄_经验要求.get("等级", Array{}).arr().empty()) Lord->英雄_经验要求 = 计算英雄经验要求();
    return Lord->英雄_经验要求;
}

eng::ProgressBar* 条(eng::Node* 父, const char* 名, float 高 = 8) {
    auto* b = 父->add<eng::ProgressBar>(名);
    // The zero width leaves the length to ExpandFill, while ShrinkCenter keeps the bar at its
    // given height instead of letting it stretch with the row.
    b->set_custom_minimum_size({0, 高});
    b->size_flags_h = eng::Control::ExpandFill;
    b->size_flags_v = eng::Control::ShrinkCenter;
    return b;
}

// A need bar of the need-bar sub-page: text, bar, and the two previews.
void 建需求条(eng::VBox* 父, const char* 需求) {
    // The row is named after the need, so later lookups can join the group and the need into a
    // path such as 盒子/饱腹.
    auto* row = 父->add<eng::VBox>(需求);
    auto* line = row->add<eng::HBox>("行");
    物品窗口::文字(line, "名称", 需求, 13, false)->set_custom_minimum_size({40, 0});
    物品窗口::文字(line, "文字", "", 13, false);
    auto* stack = row->add<eng::Control>("条区");
    stack->set_custom_minimum_size({0, 10});
    // All four bars fill the same area, so a preview shows as the difference between two of their
    // values. 条 holds the real value, 升 the raised one, 降 the value before a loss and 降内 what is
    // left after it.
    for (const char* n : {"升", "条", "降", "降内"}) {
        auto* b = stack->add<eng::ProgressBar>(n);
        b->set_anchors_preset(eng::Control::Preset::FullRect);
        b->mouse_filter = eng::Control::MouseFilter::Ignore;
        if (std::string(n) == "升") b->fill = eng::Color(0.4f, 0.85f, 0.4f, 1);
        if (std::string(n) == "降") b->fill = eng::Color(0.9f, 0.35f, 0.3f, 1);
        // The previews get a transparent background so that they don't cover the other bars with
        // their empty part, and they stay hidden until 显示食物增减效果 needs them.
        if (std::string(n) != "条") {
            b->background = eng::Color(0, 0, 0, 0);
            b->hide();
        }
    }
}

}  // namespace

// ------------------------------------------------------------------ building

void NYXJD::搭建概览(eng::VBox* 页) {
    // The node names given from here on form the paths that 刷新概览 and 建知识与需求 search. Renaming a
    // node means changing those paths as well.
    auto* scroll = 页->add<eng::Scroll>("滚动");
    scroll->size_flags_v = ExpandFill;
    auto* c = scroll->add<eng::VBox>("内容");
    c->separation = 5;
    auto* head = c->add<eng::HBox>("头");
    // The portrait is added only if the window table yields one, which is why 刷新概览 tests for it
    // before changing the picture.
    if (auto p = 窗口表::创建("NPC")) {
        p->set_name("头像");
        head->add_child(std::move(p));
    }
    auto* names = head->add<eng::VBox>("名");
    names->size_flags_h = ExpandFill;
    物品窗口::文字(names, "名称", "", 16, false)->set_bold(true);
    物品窗口::文字(names, "等级", "", 13, false);
    条(names, "经验条");
    物品窗口::文字(names, "经验", "", 12, false);
    升级按钮_ = 物品窗口::按钮(names, "升级", "升级", [this] { start(升级()); });
    auto* attrs = c->add<eng::Grid>("属性");
    attrs->set_columns(5);
    // The five captions are added before the five values, so in a grid of five columns each value
    // lands under its caption. The index is captured by value because the button handlers run long
    // after this loop has ended.
    for (int i = 0; i < 5; ++i) {
        auto* b = 物品窗口::按钮(attrs, std::string("属性") + std::to_string(i), kAttrs[i], [this, i] { 属性介绍(i); });
        b->set_font_size(12);
        b->size_flags_h = ExpandFill;
        b->flat = true;
    }
    for (int i = 0; i < 5; ++i) {
        auto* v = 物品窗口::按钮(attrs, std::string("属性值") + std::to_string(i), "0", [this, i] { 属性介绍(i); });
        v->flat = true;
        v->set_font_size(14);
    }
    // These names are also data keys: 刷新概览 appends 上限 and 恢复 to them to find the cap and the
    // recovery.
    for (const char* n : {"生命", "体力"}) {
        auto* row = c->add<eng::HBox>(n);
        物品窗口::文字(row, "名称", n, 13, false)->set_custom_minimum_size({32, 0});
        条(row, "条", 10);
        物品窗口::文字(row, "文字", "", 12, false);
        物品窗口::文字(row, "恢复", "", 12, false);
        物品窗口::文字(row, "上升", "▲", 11, false)->color = eng::Color(0.4f, 0.9f, 0.4f, 1);
    }
    for (const char* box : {"需求盒子1", "需求盒子2"}) {
        auto* b = c->add<eng::HBox>(box);
        const bool first = std::string(box) == "需求盒子1";
        for (int i = first ? 0 : 2; i < (first ? 2 : 5); ++i) {
            auto* n = b->add<eng::VBox>(kNeeds[i]);
            n->size_flags_h = ExpandFill;
            物品窗口::文字(n, "名称", kNeeds[i], 12, false);
            条(n, "条");
            条(n, "上限条", 4)->hide();
        }
    }
    // Only the title is placed here. 建知识与需求 later finds the inner 列 by path and adds one row for
    // each knowledge entry.
    for (const char* kind : {"运营", "战斗"}) {
        auto* box = c->add<物品框>(std::string(kind) + "盒子")->add<eng::VBox>("列");
        物品窗口::文字(box, "标题", std::string(kind) + "技能", 13, false)->color = eng::Color(0.95f, 0.78f, 0.4f, 1);
    }
    物品窗口::文字(c, "状态标题", "状态", 13, false);
    auto* st = c->add<eng::Grid>("状态");
    st->set_columns(7);
    状态框_ = st;
    物品窗口::文字(c, "背景故事", "", 13);
}

void NYXJD::搭建技能(eng::VBox* 页) {
    auto* scroll = 页->add<eng::Scroll>("滚动");
    scroll->size_flags_v = ExpandFill;
    // This box stays empty until 刷新技能页 fills it, and that method clears it completely on each
    // redraw.
    技能文本框_ = scroll->add<eng::VBox>("内容");
}

void NYXJD::搭建插件(eng::VBox* 页) {
    物品窗口::文字(页, "插件数量", "", 14, false);
    auto* g = 页->add<eng::Grid>("插件");
    g->set_columns(5);
    插件框_ = g;
}

void NYXJD::搭建数据(eng::VBox* 页) {
    auto* scroll = 页->add<eng::Scroll>("滚动");
    scroll->size_flags_v = ExpandFill;
    数据框_ = scroll->add<eng::VBox>("列表");
    // The names starting with 隔断 become thin separator lines, the others titled boxes. 刷新数据页
    // relies on that prefix to tell them apart when it hides the boxes.
    for (const char* box : {"基础", "隔断1", "头部", "隔断2", "躯干", "隔断3", "手臂", "隔断4", "腿脚"}) {
        if (std::string(box).rfind("隔断", 0) == 0) {
            数据框_->add<eng::Panel>(box)->set_custom_minimum_size({0, 2});
            continue;
        }
        auto* b = 数据框_->add<eng::VBox>(box);
        b->separation = 0;
        物品窗口::文字(b, "标题", std::string(box) == "基础" ? "基础数值" : std::string(box) + "抗性", 13, false)->color =
            eng::Color(0.95f, 0.78f, 0.4f, 1);
    }
}

// Needs the pages to exist already, since it looks up the overview boxes by path and uses 子页_[2]
// and 子页_[3]. It appends to the cell lists without clearing them, so a second call on the same
// window would double the rows.
void 英雄界面搭建::建知识与需求(NYXJD& w) {
    for (const auto& [k, row] : ClassHero->知识) {
        // Anything other than 战斗, including a missing type, is filed under 运营, so an unexpected
        // type still finds a box.
        const std::string kind = row.get("类型", "运营").str() == "战斗" ? "战斗" : "运营";
        auto* box = w.find_as<eng::VBox>("窗体/列/英雄操作/界面1/滚动/内容/" + kind + "盒子/列");
        if (!box) continue;
        w.知识类数组_.push_back(box->add<JN>(k.ii()));
    }
    auto* page = static_cast<eng::VBox*>(w.子页_[2]);
    auto* dmg = page->add<eng::HBox>("损伤值");
    物品窗口::文字(dmg, "名称", "损伤值", 13, false);
    条(dmg, "条", 10);
    物品窗口::文字(dmg, "变化", "", 12, false);
    物品窗口::文字(dmg, "上升", "▲", 11, false)->color = eng::Color(1, 0.45f, 0.4f, 1);
    auto* cells = page->add<eng::VBox>("需求");
    // The need cells must be added before the injury cells: 刷新损伤 takes indexes 0 to 4 as needs and
    // starts the injuries at index 5.
    for (const char* n : kNeeds) {
        auto cell = std::make_unique<XQJD>();
        cell->类型 = true;
        cell->需求编号 = n;
        w.需求类数组_.push_back(cells->add_child(std::move(cell)));
    }
    // One hidden cell is prepared for each entry of 损伤数值. Redraws fill these cells and create no
    // new ones, so their number limits how many injuries can be listed.
    for (size_t i = 0; i < ClassHero->损伤数值.size(); ++i) {
        auto cell = std::make_unique<XQJD>();
        cell->类型 = false;
        cell->损伤编号 = ClassHero->损伤数值[i].编号;
        auto* raw = cells->add_child(std::move(cell));
        raw->hide();
        w.需求类数组_.push_back(raw);
    }
    auto* bars = static_cast<eng::VBox*>(w.子页_[3]);
    auto* 成分 = bars->add<eng::VBox>("成分");
    // The split between 成分 and 盒子 is repeated in each method that looks up a need bar. Moving a
    // need to the other group means changing all of those path choices.
    for (const char* n : {"营养", "健康", "心情"}) 建需求条(成分, n);
    auto* 盒子 = bars->add<eng::VBox>("盒子");
    for (const char* n : {"饱腹", "饮水"}) 建需求条(盒子, n);
    w.预览图_ = bars->add<ItemPos>("预览图");
    w.预览图_->hide();
}

// ------------------------------------------------------------------ overview

void NYXJD::刷新概览(const Var& d) {
    const std::string base = "窗体/列/英雄操作/界面1/滚动/内容/";
    auto* c = find_as<eng::Control>(base);
    // The result is used without a null test, so each path passed in has to exist in the tree that
    // 搭建概览 built.
    auto label = [&](const std::string& p) { return c->find_as<eng::Label>(p); };
    label("背景故事")->set_text(d.get("介绍", "").str());
    label("头/名/名称")->set_text(d.get("名称", "").str());
    label("头/名/等级")->set_text(std::to_string(d.get("等级", 1).i()) + "级");
    if (auto* p = c->find("头/头像")) p->call("更换头像", Array{d.get("头像", 0)});
    for (int i = 0; i < 5; ++i)
        c->find_as<eng::Button>("属性/属性值" + std::to_string(i))->set_text(简写(d.get(kAttrs[i], 0).f()));
    const int64_t lv = d.get("等级", 1).i();
    const double exp = d.get("经验", 0).f();
    auto* bar = c->find_as<eng::ProgressBar>("头/名/经验条");
    if (lv < Lord->全局开关.get("等级上限", 500).i()) {
        // Levels count from 1 and the list from 0, so a level 1 hero reads entry 0. A missing
        // entry counts as 1, and a need of zero is raised to 1 for the bar so that its range is
        // never empty.
        const double need = 经验表().get("等级", Array{}).arr().get(lv - 1, 1).f();
        bar->max_value = need > 0 ? need : 1;
        bar->set_value(exp);
        label("头/名/经验")->set_text(数(exp) + "/" + 数(need));
    } else {
        // At the level cap there is no next level to measure against, so the bar is left empty
        // while the text still shows the experience held.
        bar->max_value = 1;
        bar->set_value(0);
        label("头/名/经验")->set_text(数(exp) + "/" + "∞");
    }
    for (const char* n : {"生命", "体力"}) {
        const std::string key = n;
        const double v = d.get(key, 0).f(), cap = d.get(key + "上限", 0).f(), rec = d.get(key + "恢复", 0).f();
        auto* b = c->find_as<eng::ProgressBar>(key + "/条");
        b->max_value = cap > 0 ? cap : 1;
        b->set_value(v);
        label(key + "/文字")->set_text(数(v) + "/" + 数(cap));
        // Only the plus sign has to be added, as a negative number brings its own sign. Zero
        // counts as recovery here and shows +0 with the arrow.
        label(key + "/恢复")->set_text(rec >= 0 ? "+" + 数(rec) : 数(rec));
        label(key + "/上升")->set_visible(rec >= 0);
    }
    for (int i = 0; i < 5; ++i) {
        const std::string box = i < 2 ? "需求盒子1/" : "需求盒子2/";
        const std::string n = kNeeds[i];
        const double v = d.get(n, 0).f(), cap = d.get(n + "_最大上限", 100).f();
        auto* b = c->find_as<eng::ProgressBar>(box + n + "/条");
        b->set_value(v);
        auto* over = c->find_as<eng::ProgressBar>(box + n + "/上限条");
        // The thin bar is scaled to the need's cap and appears only above 50. With a value of 60
        // and a cap of 120 it is half full; at exactly 50 it stays hidden.
        over->max_value = cap > 0 ? cap : 1;
        over->set_value(v);
        over->set_visible(v > 50);
    }
}

void NYXJD::刷新知识(const Var& d) {
    // This list is read at the knowledge level itself, unlike 等级, which is read at the level minus
    // one. Knowledge at level 0 therefore uses entry 0.
    const Array need = 经验表().get("技能", Array{}).arr();
    for (JN* row : 知识类数组_) {
        const Var k = ClassHero->知识.get(row->编号, {});
        const std::string n = k.get("名称", "").str();
        const int L = d.get(n, 0).ii();
        if (L <= k.get("等级上限", 10).ii(10)) row->更新进度(d.get(n + "经验", 0).f(), need.get(L, 1).f());
        else row->更新进度(0, 1);
        row->更新等级(L, d.get(n + "热诚", 0).ii() + 2);
    }
}

void NYXJD::刷新状态(const Var&) {
    auto hero = 当前英雄对象().as<英雄_数据基类>();
    // The statuses come from the hero object, not from the data passed in. Without a hero the list
    // is empty, and the loops below then remove all icons.
    const Array list = hero ? hero->数据.get("状态", Array{}).arr() : Array{};
    // The icon list is grown or cut at its end until it matches the statuses in length, so
    // existing icons are reused and icon i belongs to entry i.
    while (状态类数组_.size() < list.size()) {
        auto* icon = 状态框_->add<英雄_状态类>();
        icon->set_custom_minimum_size({36, 36});
        状态类数组_.push_back(icon);
    }
    while (状态类数组_.size() > list.size()) {
        // The widget has to be freed before its pointer leaves the list, because the list is what
        // this method uses to reach it.
        状态类数组_.back()->free();
        状态类数组_.pop_back();
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Var e = list[i];
        // A status without 层数 passes a null value on, which keeps "no layers given" distinct from
        // a count of zero.
        Var rec = 状态记录(e.get("编号", -1).ii(-1), e.get("时间", 0), e.has("层数") ? e.get("层数") : Var());
        // A status with no record still gets a dictionary with picture 0, so the icon doesn't keep
        // the data of the status it showed before.
        状态类数组_[i]->状态数据 = rec.is_null() ? Var(Dict{{"图像", 0}}) : rec;
        状态类数组_[i]->刷新显示();
    }
}

// ------------------------------------------------------------------ condition and need bars

void NYXJD::刷新损伤(const Var& d) {
    auto* page = 子页_[2];
    auto* dmg = page->find_as<eng::ProgressBar>("损伤值/条");
    dmg->set_value(d.get("损伤值", 0).f());
    for (int i = 0; i < 5; ++i) {
        // Indexes 0 to 4 are read without a size check, so 建知识与需求 must have run before the first
        // redraw.
        XQJD* cell = 需求类数组_[static_cast<size_t>(i)];
        cell->类型 = true;
        cell->需求编号 = kNeeds[i];
        cell->数据 = d;
        cell->刷新();
        const double v = d.get(kNeeds[i], 0).f();
        // 饱腹 and 饮水 always show. The other three show only when they are notably low or high: 29
        // and 71 appear, while 30 and 70 stay hidden.
        cell->set_visible(i < 2 || v < 30 || v > 70);
    }
    double total = 0;
    size_t idx = 5;
    for (const auto& [k, e] : d.get("损伤", Dict{}).dict()) {
        // Each dictionary entry uses up one cell, even when that cell ends up hidden. Entries
        // beyond the last cell are neither shown nor added to the total.
        if (idx >= 需求类数组_.size()) break;
        XQJD* cell = 需求类数组_[idx++];
        const std::string name = k.str();
        const 损伤种类* kind = ClassHero->损伤种类_按名称(name);
        // Both amounts are cut to whole layers before scoring. With 2 points per layer and 1 per
        // treated layer, amounts of 2.7 and 1.5 give 2 * 2 + 1 * 1 = 5. A name without a known
        // kind scores 0.
        const double score = kind ? kind->每层分数 * std::trunc(e.get("数值", 0).f()) +
                                        kind->已治疗分数 * std::trunc(e.get("已治疗", 0).f())
                                  : 0;
        bool diet = false;
        for (const char* x : kDiet) diet = diet || name == x;
        if (diet) {
            cell->hide();
            total += score;
        } else if (e.get("数值", 0).f() + e.get("已治疗", 0).f() >= 1) {
            // The test adds the uncut amounts, so 0.5 open and 0.5 treated are enough for a row,
            // although each is cut to 0 and the score is 0.
            cell->类型 = false;
            cell->损伤编号 = kind ? kind->编号 : 0;
            // The entry is copied first because 损伤增加值 is only meant for the cell; writing it into
            // the original would alter the data being read.
            Var rec = e.duplicate();
            rec["损伤增加值"] = score;
            cell->数据 = rec;
            cell->刷新();
            cell->show();
            total += score;
        } else {
            cell->hide();
        }
    }
    page->find_as<eng::Label>("损伤值/变化")->set_text(数(total));
    page->find_as<eng::Control>("损伤值/上升")->set_visible(total > 0);
}

void NYXJD::刷新需求(const Var& d) {
    for (const char* n : kNeeds) {
        const std::string box = std::string(n) == "饱腹" || std::string(n) == "饮水" ? "盒子/" : "成分/";
        auto* row = 子页_[3]->find_as<eng::Control>(box + n);
        const double v = d.get(n, 0).f(), cap = d.get(std::string(n) + "_最大上限", 100).f();
        // The previews get the same maximum as the real bar, otherwise equal values would be drawn
        // at different lengths.
        for (const char* b : {"升", "条", "降", "降内"}) row->find_as<eng::ProgressBar>(std::string("条区/") + b)->max_value = cap > 0 ? cap : 1;
        row->find_as<eng::ProgressBar>("条区/条")->set_value(v);
        row->find_as<eng::Label>("行/文字")->set_text(std::to_string(static_cast<int64_t>(v)) + "/" + 数(cap));
    }
}

void NYXJD::显示食物增减效果(const Var& 本地数据) {
    auto hero = 当前英雄对象().as<英雄_数据基类>();
    if (!hero) return;
    const Var d = hero->取数据(Dict{{"战斗", false}});
    for (const auto& [k, change] : 本地数据.dict()) {
        // Keys are turned into attribute numbers and compared with those of the five needs.
        // Effects on anything else have no bar here and are skipped.
        const int code = 物品窗口::键码(k);
        const char* need = nullptr;
        for (const char* n : kNeeds)
            if (属性编号(n) == code) need = n;
        if (!need) continue;
        const bool 成分 = std::string(need) != "饱腹" && std::string(need) != "饮水";
        auto* row = 子页_[3]->find_as<eng::Control>(std::string(成分 ? "成分/" : "盒子/") + need);
        auto* bar = row->find_as<eng::ProgressBar>("条区/条");
        // The starting value and the cap come from the bar, not from the hero, so 刷新需求 must have
        // run first. The text clamps the result: 90 plus 25 under a cap of 100 reads 90 > 100. A
        // change of 0 alters the text but shows no preview bar.
        const double v = bar->value(), delta = change.f(), cap = bar->max_value;
        row->find_as<eng::Label>("行/文字")->set_text(std::to_string(static_cast<int64_t>(v)) + " > " +
                                                     std::to_string(static_cast<int64_t>(std::clamp(v + delta, 0.0, cap))));
        if (delta > 0) {
            auto* up = row->find_as<eng::ProgressBar>("条区/升");
            up->set_value(v + delta);
            up->show();
        } else if (delta < 0) {
            auto* down = row->find_as<eng::ProgressBar>("条区/降");
            // A loss needs two bars. From 40 with a change of -15, 降 stands at 40 and 降内 at 25,
            // and the stretch between them is the amount lost.
            down->set_value(v);
            down->show();
            auto* inner = row->find_as<eng::ProgressBar>("条区/降内");
            inner->set_value(v + delta);
            inner->show();
        }
        // The picture accompanies only 营养, 健康 and 心情; a food that changes just 饱腹 or 饮水 doesn't
        // bring it up.
        if (成分) 预览图_->show();
    }
    (void)d;
}

// Undoes a preview without asking the hero: the preview never changes 条 itself, so the normal text
// can be rebuilt from that bar's value and maximum. 显示食物增减效果 doesn't clear earlier previews, so
// this belongs between two different foods.
void NYXJD::隐藏食物增减效果() {
    for (const char* n : kNeeds) {
        const std::string box = std::string(n) == "饱腹" || std::string(n) == "饮水" ? "盒子/" : "成分/";
        auto* row = 子页_[3]->find_as<eng::Control>(box + n);
        for (const char* b : {"升", "降", "降内"}) row->find_as<eng::Control>(std::string("条区/") + b)->hide();
        auto* bar = row->find_as<eng::ProgressBar>("条区/条");
        row->find_as<eng::Label>("行/文字")->set_text(std::to_string(static_cast<int64_t>(bar->value())) + "/" + 数(bar->max_value));
    }
    预览图_->hide();
}

NYXJD::需求条 NYXJD::需求条状态(const std::string& 需求) const {
    需求条 out;
    const bool 成分 = 需求 != "饱腹" && 需求 != "饮水";
    auto* row = 子页_[3]->find_as<eng::Control>((成分 ? "成分/" : "盒子/") + 需求);
    // An unknown need returns the default state instead of failing.
    if (!row) return out;
    out.文字 = row->find_as<eng::Label>("行/文字")->text();
    auto* bar = row->find_as<eng::ProgressBar>("条区/条");
    out.值 = bar->value();
    out.上限 = bar->max_value;
    auto* up = row->find_as<eng::ProgressBar>("条区/升");
    // 降内 is read rather than 降, so 降值 is the value left after the loss, not the one before it.
    auto* down = row->find_as<eng::ProgressBar>("条区/降内");
    out.升可见 = up->is_visible();
    out.降可见 = down->is_visible();
    out.升值 = up->value();
    out.降值 = down->value();
    return out;
}

bool NYXJD::预览图可见() const { return 预览图_->is_visible(); }

// ------------------------------------------------------------------ skills held, plug-ins, data

void NYXJD::刷新技能页(const Var& d) {
    while (技能文本框_->child_count() > 0) 技能文本框_->child(技能文本框_->child_count() - 1)->free();
    const Var own = d.get("原生技能", Dict{}), eff = d.get("技能", Dict{});
    for (const auto& row : ClassBattleSkill->技能列表()) {
        // o is the hero's own level and e the effective one. With 2 and 5 the entry reads Lv.5 and
        // notes that 3 levels come from equipment or statuses; a skill held only through equipment
        // has o at 0 and is still listed.
        const int o = own.get(row.编号, 0).ii(), e = eff.get(row.编号, 0).ii();
        if (o <= 0 && e <= 0) continue;
        auto r = std::make_unique<词条类>();
        r->名称 = ClassBattleSkill->名称(row.编号) + " Lv." + std::to_string(std::max(o, e));
        r->内容 = ClassBattleSkill->介绍(row.编号, std::max(o, e));
        if (e > o) r->额外介绍 = "其中" + std::to_string(e - o) + "级来自装备或状态";
        技能文本框_->add_child(std::move(r));
    }
    if (技能文本框_->child_count() == 0) 物品窗口::文字(技能文本框_, "无", "这名英雄还没有掌握任何技能。", 13);
}

std::vector<std::string> NYXJD::技能文本() const {
    std::vector<std::string> out;
    // The placeholder for a hero without skills is a plain label and not a 词条类, so it is left out
    // and the result is empty.
    for (const auto& c : 技能文本框_->children())
        if (auto* r = dynamic_cast<const 词条类*>(c.get())) out.push_back(r->名称);
    return out;
}

void NYXJD::刷新插件(const Var& d) {
    // Cells are kept between redraws: the first ones are reused, spare ones hidden.
    int64_t count = 0;
    // n counts the cells in use and count the plug-ins themselves. One stack of 3 takes a single
    // cell but adds 3 to the number in the title.
    size_t n = 0;
    for (const Var& it : d.get("生化插件", Array{}).arr()) {
        if (it.is_null()) continue;
        if (n == 插件池_.size()) 插件池_.push_back(插件框_->add<JP>());
        JP* jp = 插件池_[n++];
        jp->道具类 = it;
        jp->刷新();
        jp->show();
        count += 槽位视图::记录(it).get("堆叠数量", 1).i(1);
    }
    for (size_t i = n; i < 插件池_.size(); ++i) 插件池_[i]->hide();
    // Only the filled front part of the pool is published here, so users of 插件类数组_ don't meet the
    // hidden spare cells.
    插件类数组_.assign(插件池_.begin(), 插件池_.begin() + static_cast<std::ptrdiff_t>(n));
    find_as<eng::Label>("窗体/列/英雄操作/界面4/插件数量")
        ->set_text("『插件数量 " + std::to_string(count) + "/" + 数(d.get("生化插件上限", 0)) + "』");
}

void NYXJD::刷新数据页(const Var& d) {
    // The 32 rows are the same for every hero: they are built once with their help
    // texts, and a redraw only writes the values.
    if (数据类数组_.empty()) {
        // The titled boxes are hidden first and shown again by add once they receive a row, so a
        // box without rows would not leave a lone title behind.
        for (const auto& c : 数据框_->children())
            if (c->name().find("隔断") == std::string::npos)
                if (auto* box = dynamic_cast<eng::Control*>(c.get())) box->hide();
        // Each call extends 数据类数组_ and 数据键_ together. The value loop below pairs them by index, so
        // neither list may be changed alone.
        auto add = [&](const std::string& 文本, bool pct, const std::string& 盒子) {
            auto* box = 数据框_->find_as<eng::Control>(盒子);
            auto row = std::make_unique<SJYMCT>();
            row->数据 = Dict{{"文本", 文本}, {"介绍", Lord->取详解("数据_" + 文本).get("内容", "")}, {"百分比", pct}, {"盒子", 盒子}};
            数据类数组_.push_back(box->add_child(std::move(row)));
            数据键_.emplace_back(文本, pct);
            box->show();
        };
        for (const 数据项& r : kData) add(r.文本, r.百分比, r.盒子);
        for (const char* part : kParts)
            for (const char* kind : kKinds) add(std::string(part) + kind + "抗性", true, part);
    }
    for (size_t i = 0; i < 数据类数组_.size(); ++i) {
        const auto& [文本, pct] = 数据键_[i];
        const double v = d.get(文本, 0).f();
        // 经验值获取 is stored as a factor and multiplied by 100 here, so 1.25 reads 125%. The other
        // percentages are written as they stand, with only the sign added.
        数据类数组_[i]->置数值((文本 == "经验值获取" ? std::to_string(static_cast<int64_t>(v * 100)) : 数(v)) + (pct ? "%" : ""));
    }
}
