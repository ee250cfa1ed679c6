/*
 * Shows one cell of the condition sub-page, either a need or an injury as 类型 says. 刷新 turns 数据
 * into a title, a hint, a bar and the hourly points. While food is being considered, calls through
 * the groups 需求格子 and 损伤格子 switch the highlight and the previews on and off. An item dropped on
 * the cell is eaten or used for healing, after which the hero window is asked to redraw itself and
 * the bag.
 */
#include "party/NeedCells.h"

#include <cmath>

#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/Eating.h"
#include "items/ItemCatalogue.h"
#include "items/ShownHero.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

struct 需求行 {
    const char* 名;
    int 图标;
    const char* 提示[5];  // ratio at most 0.1, 0.3, 0.5, 0.75, 1.0
};
const char* 中性 = "你感觉还行。";
// The third hint is null in every row; 刷新 puts the neutral sentence in its place.
const 需求行 需求表[] = {
    {"饱腹", 2255, {"你饿得眼冒金星。", "你的肚子在咕咕叫。", nullptr, "你不怎么饿。", "你吃得饱饱的。"}},
    {"饮水", 1018, {"你渴得嗓子冒烟。", "你很想喝点水。", nullptr, "你不怎么渴。", "你一点也不渴。"}},
    {"健康", 2251, {"你感觉糟透了。", "你觉得身体不太舒服。", nullptr, "你感觉身体不错。", "你感觉自己健康极了。"}},
    {"营养", 2304, {"你严重缺乏营养。", "你觉得自己需要吃点好的。", nullptr, "你的饮食还算均衡。", "你营养充足。"}},
    {"心情", 1083, {"你什么都不想做。", "你有些闷闷不乐。", nullptr, "你心情不错。", "你心情好极了。"}},
};
// Upper bounds in rising order, matching 提示 by index. The first bound not below the ratio wins:
// 0.4 passes 0.1 and 0.3, stops at 0.5 and gets the neutral hint.
const double 比例键[] = {0.1, 0.3, 0.5, 0.75, 1.0};

struct 状况行 {
    const char* 需求;
    const char* 低;
    const char* 高;
    const char* 文字[4];  // low ≥25, low <25, high ≥75, high <75
};
// 饱腹 and 饮水 have no row here, so their cells never show hourly points.
const 状况行 状况表[] = {
    {"营养", "缺乏营养", "营养充足", {"\n正在从缺乏营养状态恢复", "\n缺乏营养的情况正在恶化", "\n正在从营养充足状态获益", "\n营养充足状态正在消退"}},
    {"健康", "饮食不健康", "饮食健康", {"\n正在从低健康状态中恢复", "\n低健康状态正在恶化", "\n正在从高健康状态获益", "\n高健康状态正在消退"}},
    {"心情", "心情低落", "心情高昂", {"\n正在从抑郁状态中恢复", "\n抑郁状态正在恶化", "\n正在从心情高昂中获益", "\n心情高昂状态正在消退"}},
};

const 需求行* 找需求(const std::string& n) {
    for (const auto& r : 需求表)
        if (n == r.名) return &r;
    return nullptr;
}

// A condition's hourly points: 每层分数 × int(数值) + 已治疗分数 × int(已治疗).
double 分数(const Var& 损伤, const char* 名) {
    const 损伤种类* k = ClassHero->损伤种类_按名称(名);
    if (!k) return 0;
    Var e = 损伤.get(名, {});
    // Fractions are cut off before multiplying, so a 数值 of 2.9 counts as 2 and one below 1 adds
    // nothing.
    return k->每层分数 * std::trunc(e.get("数值", 0).f()) + k->已治疗分数 * std::trunc(e.get("已治疗", 0).f());
}

std::string 数字文字(double v) {
    // Rounds to two places and drops the decimals of a whole number: 1.256 reads 1.26 and 3.0
    // reads 3.
    double r = std::round(v * 100) / 100;
    return Var(r == std::floor(r) ? Var(static_cast<int64_t>(r)) : Var(r)).str();
}

}  // namespace

XQJD::XQJD() : eng::VBox("XQJD") {
    separation = 1;
    auto* head = add<eng::HBox>("头");
    标签_ = head->add<eng::Label>("标签");
    标签_->size_flags_h = ExpandFill;
    数字_ = head->add<eng::Label>("数字");
    提示_ = add<eng::Label>("提示");
    提示_->set_autowrap(true);
    提示_->set_font_size(12);
    条_ = add<eng::ProgressBar>("条");
    条_->set_custom_minimum_size({0, 4});
}

void XQJD::_enter_tree() {
    eng::VBox::_enter_tree();
    // The group is chosen from 类型 as it stands on entry; a later change takes effect in 刷新.
    add_to_group(类型 ? "需求格子" : "损伤格子");
    // Cells of both kinds bind the same names; the methods themselves ignore a call meant for the
    // other kind.
    bind_method("显示食物增减效果", [this](const Array& a) { 显示食物增减效果(a.get(0, {})); return Var(); });
    bind_method("隐藏食物增减效果", [this](const Array&) { 隐藏食物增减效果(); return Var(); });
    bind_method("显示动画", [this](const Array& a) { 显示动画(a.get(0, {}).arr()); return Var(); });
    bind_method("隐藏选中", [this](const Array&) { 隐藏选中(); return Var(); });
}

void XQJD::刷新() {
    // Cleared first because cells are reused, and the need branch sets it only when a condition
    // does good.
    获益_ = false;
    // The hero window reuses cells; a cell that changed kind changes group too.
    if (is_inside_tree() && !is_in_group(类型 ? "需求格子" : "损伤格子")) {
        remove_from_group(类型 ? "损伤格子" : "需求格子");
        add_to_group(类型 ? "需求格子" : "损伤格子");
    }
    if (类型) {
        徽标_ = -1;
        const 需求行* row = 找需求(需求编号);
        标签_->set_text(row ? row->名 : 需求编号);
        double 值 = 数据.get(需求编号, 0).f();
        double 上限 = 数据.get(需求编号 + "_最大上限", 100).f();
        条_->max_value = 上限;
        条_->set_value(值);
        // A limit of 0 gives ratio 0, and so the lowest hint, instead of a division by zero.
        double ratio = 上限 > 0 ? 值 / 上限 : 0;
        std::string hint;
        for (int i = 0; i < 5 && row; ++i)
            if (比例键[i] >= ratio) {
                hint = row->提示[i] ? row->提示[i] : 中性;
                break;
            }
        数字_->hide();
        for (const auto& c : 状况表) {
            if (需求编号 != c.需求) continue;
            Var 损伤 = 数据.get("损伤", {});
            // The sign carries the meaning: points above 0 harm and points below 0 heal. The low
            // condition is tested first, so it wins when both are present.
            double L = 分数(损伤, c.低), H = 分数(损伤, c.高);
            if (L > 0) {
                // The need's present value tells recovery from decline: with a low condition, 30
                // reads as recovering and 20 as getting worse.
                hint += 值 >= 25 ? c.文字[0] : c.文字[1];
                数字_->set_text(数字文字(L));
                数字_->show();
            } else if (H < 0) {
                hint += 值 >= 75 ? c.文字[2] : c.文字[3];
                数字_->set_text(数字文字(H));
                数字_->show();
                获益_ = true;
            }
        }
        提示_->set_text(hint);
    } else {
        const 损伤种类* k = ClassHero->损伤种类_按编号(损伤编号);
        标签_->set_text(k ? k->名称 : std::string(属性名称(损伤编号)));
        提示_->set_text(k ? k->介绍 : "");
        徽标_ = k ? k->类型 : -1;
        double 值 = 数据.get("数值", 0).f(), 治 = 数据.get("已治疗", 0).f();
        条_->set_visible(治 > 0);
        // The bar shows the treated share of the injury: 3 untreated and 1 treated give 100 out of
        // 400, a quarter. It is hidden while nothing is treated.
        条_->max_value = (值 + 治) * 100;
        条_->set_value(治 * 100);
        double inc = 数据.get("损伤增加值", 0).f();
        数字_->set_visible(inc != 0);
        数字_->set_text(数字文字(inc));
        获益_ = inc < 0;
    }
    // The hourly points read green when they heal, red when they harm.
    数字_->color = 获益_ ? eng::Color(0.45f, 0.85f, 0.45f, 1) : eng::Color(1, 0.5f, 0.45f, 1);
}

void XQJD::draw(eng::Renderer& r) {
    if (高亮_) r.draw_rect({{}, size()}, {0.98f, 0.85f, 0.3f, 1}, 2);
}

void XQJD::显示食物增减效果(const Var& 效果) {
    if (!类型) return;
    高亮_ = true;
    // Both previews restart from 0, so showing a second food does not add to the first.
    预览增_ = 预览减_ = 0;
    for (const auto& [k, v] : 效果.dict()) {
        // Number keys are attribute codes, matched to this cell through their name; other keys in
        // the effect are skipped.
        if (!k.is_number() || 属性名称(k.ii()) != 需求编号) continue;
        if (v.f() > 0) 预览增_ += v.f();
        else 预览减_ += v.f();
    }
}

void XQJD::隐藏食物增减效果() {
    高亮_ = false;
    预览增_ = 预览减_ = 0;
}

// This only switches the highlight on, for an injury cell whose number is in the list; 隐藏食物增减效果 is
// what clears it.
void XQJD::显示动画(const Array& 损伤) {
    if (类型) return;
    for (const Var& c : 损伤)
        if (c.ii(-1) == 损伤编号) 高亮_ = true;
}

void XQJD::放下物品(const Var& P) {
    auto hero = 当前英雄().as<英雄_数据基类>();
    物品位置 p = 食用来源位置(P);
    if (hero && p.有效) {
        // A need cell lets the hero eat the item whichever need it stands for, while an injury
        // cell passes its own kind to the treatment.
        if (类型) 食用::吃(*hero, p, tree());
        else 食用::治疗(*hero, p, 损伤编号);
    }
    // The redraw is asked for even when nothing was used, so the window and bag always match the
    // state after the drop.
    if (tree()) {
        tree()->call_group("英雄界面", "刷新页面");
        tree()->call_group("英雄界面", "新刷新仓库");
    }
}

const std::string& XQJD::标签() const { return 标签_->text(); }
const std::string& XQJD::提示() const { return 提示_->text(); }
const std::string& XQJD::数字() const { return 数字_->text(); }
bool XQJD::数字可见() const { return 数字_->is_visible(); }
double XQJD::条值() const { return 条_->value(); }
double XQJD::条上限() const { return 条_->max_value; }
