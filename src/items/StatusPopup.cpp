/*
 * Builds status records from the status table and shows them in a window, along with small widgets
 * for skills, progress and attributes. 状态记录 produces the dictionary that BFXX takes as 信息; on
 * entering the tree BFXX turns it into text, attribute rows and skill buttons. Whether the
 * optional keys are present decides what appears, so the builder and the window must agree on
 * them. The widgets fill in their names on entering the tree, so their data has to be set first.
 */
#include "items/StatusPopup.h"

#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/TextureRect.h"
#include "heroes/HeroTables.h"
#include "items/DetailWidgets.h"
#include "items/ItemCatalogue.h"
#include "items/ItemFrame.h"
#include "items/ItemPicture.h"
#include "skills/BattleSkillTables.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/Statuses.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using 物品窗口::数;

namespace {

// Attributes become code-to-value entries, and a repeated code keeps its last value. Skills go in
// a nested id-to-level table under 技能, left out when there are none; 加属性行 looks for that same key.
Var 属性表记录(const std::vector<状态行::属性量>& attrs, const std::vector<std::pair<int, int>>& skills) {
    Dict d;
    for (const auto& a : attrs) d[a.代码] = a.数值;
    if (!skills.empty()) {
        Dict s;
        for (const auto& [id, lv] : skills) s[id] = lv;
        d["技能"] = s;
    }
    return d;
}

// An attribute key of a status record: a code, a code written as text, or a record key.
int 属性码(const Var& k) {
    // A negative result means the key is no code, so its text is looked up as a record key.
    const int c = 物品窗口::键码(k);
    return c >= 0 ? c : 属性编号(k.text_ref());
}

}  // namespace

// An unknown status gives null, which BFXX::设置输入 ignores. A null 时间 takes the table's duration.
Var 状态记录(int 编号, const Var& 时间, const Var& 层数) {
    const 状态行* row = 状态表::取().行(编号);
    if (!row) return {};
    Dict d{{"编号", 编号},
           {"名称", row->名称},
           {"图像", row->图像},
           {"类型", row->类型},
           {"时间", 时间.is_null() ? Var(row->时间) : 时间},
           {"属性", 属性表记录(row->属性, row->技能)},
           {"战斗属性", 属性表记录(row->战斗属性, row->战斗技能)},
           {"战斗转换", row->战斗转换}};
    if (!row->介绍.empty()) d["介绍"] = row->介绍;
    // The key is added only when a count is given, because BFXX switches to per-layer and total
    // figures whenever 层数 exists, even at 1.
    if (!层数.is_null()) d["层数"] = 层数;
    return d;
}

// The permanent mark -1 is tested first, since it is also below 1. A time of 0.5 reads as about to
// vanish, and so does any other negative number.
std::string 状态时间文字(const Var& 时间) {
    const double t = 时间.f();
    if (时间.is_number() && t == -1) return "∞(永久)";
    if (t < 1) return "即将消失";
    return 数(t);
}

// ------------------------------------------------------------------ JNTSJS

JNTSJS::JNTSJS(int 编号, int 等级) : eng::BaseButton("JNTSJS"), 技能编号(编号), 技能等级(等级) {
    set_custom_minimum_size({44, 44});
    图标_ = add<eng::TextureRect>("图标");
    图标_->set_anchors_preset(Preset::FullRect);
    图标_->mouse_filter = MouseFilter::Ignore;
    等级_ = 物品窗口::文字(this, "等级", "", 12, false);
    等级_->set_anchors_preset(Preset::BottomRight);
    等级_->mouse_filter = MouseFilter::Ignore;
    // The description is looked up at the press, not when the button is built.
    pressed.connect([this] { Hub->弹出通用信息(Array{说明()}); });
}

void JNTSJS::_enter_tree() {
    eng::BaseButton::_enter_tree();
    图标_->set_texture(技能图标(技能编号));
    等级_->set_text("+" + std::to_string(技能等级));
}

const std::string& JNTSJS::文字() const { return 等级_->text(); }

Var JNTSJS::说明() const {
    // There may be no row for this skill and level; the message then has an empty name and
    // content.
    const auto* row = ClassBattleSkill->等级行(技能编号, 技能等级);
    return Dict{{"类型", "长文本"}, {"名称", row ? row->名称 : ""}, {"内容", row ? row->介绍 : ""}};
}

// ------------------------------------------------------------------ BFXX

BFXX::BFXX() : 窗口("BFXX") {
    auto* col = 物品窗口::铺开(this, 120, 24, [this] { 关闭界面(); });
    auto* head = col->add<eng::HBox>("头");
    // This icon is found again in _enter_tree by its path, so renaming it or the nodes above it
    // would leave it without data.
    auto* icon = head->add<英雄_状态类>();
    icon->可选 = false;
    icon->set_custom_minimum_size({40, 40});
    auto* names = head->add<eng::VBox>("名");
    names->size_flags_h = ExpandFill;
    名称_ = 物品窗口::文字(names, "名称", "", 16, false);
    名称_->set_bold(true);
    时间_ = 物品窗口::文字(names, "时间", "", 13, false);
    介绍_ = 物品窗口::文字(col, "介绍", "", 13);
    行_ = col->add<eng::VBox>("属性");
    技能区_ = col->add<eng::VBox>("技能区");
    物品窗口::文字(技能区_, "标题", "获得技能", 13, false);
    技能行_ = 技能区_->add<eng::HBox>("技能");
    // Stays hidden until 加属性行 has put a skill button in it.
    技能区_->hide();
    转换_ = 物品窗口::文字(col, "战斗转换",
                           "这个状态在战斗中会转换：战斗开始时它的效果按战斗规则生效，战斗结束后恢复为平时的效果。", 12);
    转换_->color = eng::Color(0.7f, 0.8f, 1, 1);
    转换_->hide();
    // An empty stretching control takes up the spare height and pushes the close button to the
    // bottom.
    col->add<eng::Control>("空")->size_flags_v = ExpandFill;
    物品窗口::按钮(col, "关闭", "关闭", [this] { 关闭界面(); })->add_to_group(eng::kCloseControlGroup);
}

void BFXX::设置输入(const Var& in) {
    Var v = in.get("信息", {});
    if (v.is_dict()) 信息 = v;
}

void BFXX::_enter_tree() {
    窗口::_enter_tree();
    // The rows are added once; entering the tree again would otherwise double them.
    if (已搭建_) return;
    已搭建_ = true;
    名称_->set_text(信息.get("名称", "").str());
    时间_->set_text(状态时间文字(信息.get("时间", 0)));
    // A 介绍 that is present but null counts as missing.
    const bool 有介绍 = 信息.has("介绍") && !信息.get("介绍").is_null();
    介绍_->set_visible(有介绍);
    if (有介绍) 介绍_->set_text(信息.get("介绍").str());
    if (auto* icon = find_as<英雄_状态类>("窗体/列/头/英雄_状态类")) {
        icon->状态数据 = 信息;
        icon->刷新显示();
    }
    // The layer count comes first, followed by the ordinary attributes and then the battle ones.
    if (信息.has("层数")) {
        auto row = std::make_unique<词条_属性类>();
        row->名称 = "已叠加层数";
        row->内容 = 数(信息.get("层数"));
        行_->add_child(std::move(row));
    }
    加属性行(信息.get("属性", Dict{}), false);
    加属性行(信息.get("战斗属性", Dict{}), true);
    转换_->set_visible(信息.get("战斗转换", false).truthy());
    物品窗口::弹入(find_as<eng::Control>("窗体"));
}

// Called once for each attribute table. With 层数 3, a value of 5 shows 5 per layer and 15 in total;
// without 层数 just the value appears. The percent sign is used only for ordinary attributes whose
// catalogue row asks for it.
void BFXX::加属性行(const Var& 属性, bool 战斗) {
    const bool 叠加 = 信息.has("层数");
    const double 层 = 信息.get("层数", 1).f();
    for (const auto& [k, v] : 属性.dict()) {
        // 技能 holds a table of skills, not a value, so it is taken out before the attribute lookup.
        // Both calls fill the same button row, which puts ordinary and battle skills side by side.
        if (k.is_text() && k.text_ref() == "技能") {
            for (const auto& [id, lv] : v.dict()) 技能行_->add<JNTSJS>(属性码(id), lv.ii(1));
            技能区_->set_visible(!技能行_->children().empty());
            continue;
        }
        const int code = 属性码(k);
        const Var 行 = Item->属性.get(code, {});
        // A code the catalogue does not list is shown under its raw key.
        const std::string 名 = 行.is_null() ? k.str() : 行.get("名称", "").str();
        const std::string 百 = !战斗 && 行.get("显示百分比", false).truthy() ? "%" : "";
        auto row = std::make_unique<词条_属性类>();
        row->名称 = 名 + (战斗 ? "(战斗)" : "");
        row->内容 = 叠加 ? "每层:" + 数(v) + 百 + "|总计:" + 数(v.f() * 层) + 百 : 数(v) + 百;
        行_->add_child(std::move(row));
    }
}

void BFXX::关闭界面() {
    // Several controls lead here; once the window is closing, a further request must not notify
    // the hub again.
    if (已关闭()) return;
    Hub->主界面处理(false);
    关闭();
}

void BFXX::_exit_tree() { 窗口::_exit_tree(); }

const std::string& BFXX::名称文字() const { return 名称_->text(); }
const std::string& BFXX::时间文字() const { return 时间_->text(); }
bool BFXX::介绍可见() const { return 介绍_->is_visible(); }
bool BFXX::转换说明可见() const { return 转换_->is_visible(); }

std::vector<std::string> BFXX::行文字() const {
    std::vector<std::string> out;
    for (const auto& c : 行_->children())
        if (auto* r = dynamic_cast<词条_属性类*>(c.get())) out.push_back(r->名称文字() + ": " + r->数值文字());
    return out;
}

std::vector<JNTSJS*> BFXX::技能() const {
    std::vector<JNTSJS*> out;
    for (const auto& c : 技能行_->children())
        if (auto* j = dynamic_cast<JNTSJS*>(c.get())) out.push_back(j);
    return out;
}

// ------------------------------------------------------------------ JN

JN::JN(int 编号_) : eng::HBox("JN"), 编号(编号_) {
    名称_ = 物品窗口::文字(this, "名称", "", 13, false);
    名称_->set_custom_minimum_size({52, 0});
    等级_ = 物品窗口::文字(this, "等级", "0", 13, false);
    等级_->set_custom_minimum_size({22, 0});
    进度_ = add<eng::ProgressBar>("进度");
    进度_->size_flags_h = ExpandFill;
    进度_->set_custom_minimum_size({0, 10});
    进度_->size_flags_v = ShrinkCenter;
}

void JN::_enter_tree() {
    eng::HBox::_enter_tree();
    名称_->set_text(ClassHero->知识.get(编号, {}).get("名称", "").str());
}

void JN::更新进度(double 进度, double 上限) {
    // A limit of zero or less becomes 1, so the bar's maximum stays positive.
    进度_->max_value = 上限 > 0 ? 上限 : 1;
    进度_->set_value(进度);
}

void JN::更新等级(int 等级, int 喜爱) {
    等级_->set_text(std::to_string(等级));
    喜爱_ = 喜爱;
    // The zeal frame 0..4 tints the level: cold grey to warm gold.
    static const eng::Color 色[5] = {{0.55f, 0.55f, 0.6f, 1}, {0.7f, 0.7f, 0.75f, 1}, {1, 1, 1, 1},
                                      {1, 0.85f, 0.5f, 1}, {1, 0.7f, 0.25f, 1}};
    // The clamp keeps the index inside the five colours: 7 uses the last one, while 喜爱_ keeps the
    // 7.
    等级_->color = 色[std::clamp(喜爱, 0, 4)];
}

const std::string& JN::名称文字() const { return 名称_->text(); }
const std::string& JN::等级文字() const { return 等级_->text(); }
double JN::进度值() const { return 进度_->value(); }
double JN::进度上限() const { return 进度_->max_value; }

// ------------------------------------------------------------------ SJYMCT

SJYMCT::SJYMCT() : eng::HBox("SJYMCT") {
    auto* b = add<eng::Button>("数据按钮");
    b->flat = true;
    b->size_flags_h = ExpandFill;
    b->set_custom_minimum_size({0, 24});
    b->pressed.connect([this] { 数据按钮(); });
    名称_ = 物品窗口::文字(b, "名称", "", 13, false);
    名称_->set_anchors_preset(Preset::FullRect);
    // Both labels cover the whole button, so they must ignore the mouse for presses to reach it.
    名称_->mouse_filter = MouseFilter::Ignore;
    名称_->valign = eng::Label::VAlign::Center;
    数值_ = 物品窗口::文字(b, "数值", "", 13, false);
    数值_->set_anchors_preset(Preset::FullRect);
    数值_->mouse_filter = MouseFilter::Ignore;
    数值_->align = eng::Label::HAlign::Right;
    数值_->valign = eng::Label::VAlign::Center;
}

void SJYMCT::_enter_tree() {
    eng::HBox::_enter_tree();
    // The label takes its text only here, whereas 数据按钮 reads 数据 at each press; a later change to
    // 数据 shows in the message but not in the row.
    名称_->set_text(数据.get("文本", "").str());
}

void SJYMCT::置数值(const std::string& 文本) { 数值_->set_text(文本); }

void SJYMCT::数据按钮() {
    Hub->弹出通用信息(Array{Dict{{"类型", "长文本"}, {"名称", 数据.get("文本", "")}, {"内容", 数据.get("介绍", "")}}});
}

const std::string& SJYMCT::名称文字() const { return 名称_->text(); }
const std::string& SJYMCT::数值文字() const { return 数值_->text(); }
