// The item information window's sections below the short facts: food and healing,
// attributes, statuses, ammunition and per-kind attributes, granted skills,
// abilities, words, set effects, actions, use conditions, plug-in slots and
// dismantling recipes, each with its header toggle.
#include <cmath>
#include <functional>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/RichText.h"
#include "engine/SceneTree.h"
#include "engine/TabContainer.h"
#include "items/DetailWidgets.h"
#include "items/ItemPicture.h"
#include "items/ItemCatalogue.h"
#include "items/ItemFrame.h"
#include "items/ItemInfoParts.h"
#include "items/ItemInfoWindow.h"
#include "items/StatusPopup.h"
#include "skills/BattleSkillTables.h"
#include "state/HubInterface.h"
#include "state/UiSounds.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using 物品窗口::数;
using 物品窗口::键码;

namespace {

// 名 is the node name by which 区 and 行区 find the section, so the names used in the filling code
// must match this table exactly.
struct 区块名 {
    const char* 名;
    const char* 标题;
};
// Build order; the header texts are the window's own.
const 区块名 kSections[] = {
    {"属性格", "属性"},           {"治疗", "治疗效果"},         {"状态", "附带状态"},
    {"属性_帽子", "戴在头上时"},   {"属性_面部", "戴在脸上时"},   {"属性_鞋袜", "穿在脚上时"},
    {"属性_衣服", "穿在身上时"},   {"属性_近战武器", "作为近战武器时"}, {"属性_远程武器", "作为远程武器时"},
    {"属性_道具", "作为道具时"},   {"技能", "获得技能"},         {"能力", "物品能力"},
    {"词条", "词条"},             {"套装", "套装效果"},         {"行动", "可用行动"},
    {"条件", "使用条件"},         {"插件", "插件槽"},           {"拆解", "拆解方式"},
    {"储存", "储存内容"},
};
// Each kind is joined to "属性_" to form both the item's key and the section name, so a new kind
// also needs a row in kSections.
const char* const kKinds[] = {"帽子", "面部", "鞋袜", "衣服", "近战武器", "远程武器", "道具"};
// Damage and penetration attributes may be ranges: 3~7.
const char* const kRanged[] = {"钝击伤害", "锋锐伤害", "温度伤害", "毒素伤害", "真实伤害",
                               "钝击穿透", "锋锐穿透", "温度穿透", "化学穿透"};
// Ammunition attributes shown as percentages (the per-kind grids take the first six).
const char* const kPercent[] = {"生命上限比例", "体力上限比例", "重击抗性比例", "锋锐抗性比例", "毒素抗性比例",
                                "能量抗性比例", "锋锐伤害加深", "钝击伤害加深", "毒素伤害加深", "温度伤害加深"};
// Indexed by the attack type; 名值 checks the range 0 to 5, so a longer list needs that check
// changed too.
const char* const kAttack[] = {"无", "重击", "锋锐", "化学", "能量", "其他"};
// Words whose row counts kills.
const int kKillWords[] = {词条代码::浴血, 词条代码::恶铸, 词条代码::毁灭, 词条代码::血肉磨刀石, 词条代码::业障, 词条代码::猩红帐幕};

// n limits the search to the first entries of the list. With n = 6, 锋锐伤害加深 is not found in
// kPercent and gets no percent sign, while the ammunition table searches all ten.
template <size_t N>
bool 在(const char* const (&list)[N], const std::string& s, size_t n = N) {
    for (size_t i = 0; i < n && i < N; ++i)
        if (s == list[i]) return true;
    return false;
}

// An array of two or more shows its first two values, such as 3~7; a single number is printed as
// it is.
std::string 区间或值(const Var& v, bool 可区间) {
    if (v.is_array() && v.size() >= 2 && 可区间) return 数(v.arr()[0]) + "~" + 数(v.arr()[1]);
    if (v.is_array() && v.size() >= 2) return 数(v.arr()[0]) + "~" + 数(v.arr()[1]);
    return 数(v);
}

void 加属性行(eng::VBox* 区, const std::string& 名, const std::string& 值) {
    auto row = std::make_unique<词条_属性类>();
    row->名称 = 名;
    row->内容 = 值;
    区->add_child(std::move(row));
}

// An unknown code yields an empty definition, so the two helpers below fall back to an empty name
// and no percent sign.
Var 属性定义(int code) { return Item->属性.get(code, {}); }
std::string 属性名(int code) { return 属性定义(code).get("名称", "").str(); }
bool 百分比(int code) { return 属性定义(code).get("显示百分比", false).truthy(); }

// A row of an attribute table keyed by attribute name (ammunition, per-kind): the
// override table's value when it has the key.
std::string 名值(const std::string& 名, const Var& 值, size_t 百分个数) {
    // These two keys hold an index instead of an amount: 2 reads 锋锐, and a number outside the list
    // is shown as a number.
    if (名 == "近战攻击类型" || 名 == "远程攻击类型") {
        const int i = 值.ii(0);
        return i >= 0 && i < 6 ? kAttack[i] : 数(值);
    }
    std::string s = 区间或值(值, 在(kRanged, 名));
    if (在(kPercent, 名, 百分个数)) s += "%";
    return s;
}

void 名值表(eng::VBox* 区, const Var& 表, const Var& 覆盖, size_t 百分个数) {
    // Rows follow the base table. An override replaces a value, but a key found only in the
    // override table adds no row.
    for (const auto& [k, v] : 表.dict()) {
        const std::string 名 = k.str();
        加属性行(区, 名, 名值(名, 覆盖.has(k) ? 覆盖.get(k) : v, 百分个数));
    }
}

// Negative numbers bring their own sign and zero gets none.
std::string 带号(const Var& v) { return (v.f() > 0 ? "+" : "") + 数(v); }

}  // namespace

eng::Control* 物品信息搭建::区(const WPXX& w, const std::string& 名) { return w.内容_->find_as<eng::Control>(名); }
// The path repeats the node names that 物品窗口::分区 gives its parts.
eng::VBox* 物品信息搭建::行区(const WPXX& w, const std::string& 名) { return w.内容_->find_as<eng::VBox>(名 + "/列/内容"); }

// Runs once per window. w.内容_ must already point to this column, because 行区 looks the new sections
// up through it.
void 物品信息搭建::建区块(WPXX& w, eng::VBox* 内容) {
    for (const 区块名& s : kSections) 物品窗口::分区(内容, s.名, s.标题);
    // The set section has no toggle of its own.
    内容->find_as<eng::Control>("套装/列/标题/开关")->hide();
    // This section keeps fixed sub-columns, so food, attributes and ammunition stay in this order
    // whichever of them is filled.
    auto* 格 = 行区(w, "属性格");
    auto* 食物 = 格->add<eng::VBox>("食物");
    (void)食物;
    格->add<eng::Panel>("分隔")->set_custom_minimum_size({0, 1});
    格->add<eng::VBox>("属性");
    物品窗口::文字(格, "弹药标题", "弹药属性", 13, false)->color = eng::Color(0.8f, 0.8f, 0.6f, 1);
    格->add<eng::VBox>("弹药");
    auto* 插件 = 行区(w, "插件")->add<eng::TabContainer>("页");
    插件->set_custom_minimum_size({0, 150});
    w.插件标签_ = 插件;
    auto* 拆解 = 行区(w, "拆解")->add<eng::TabContainer>("页");
    拆解->set_custom_minimum_size({0, 150});
    // The handler holds a reference to the window, which therefore has to outlive these tabs.
    拆解->tab_changed.connect([&w](int i) { w.切换拆解页(i); });
    w.拆解标签_ = 拆解;
    行区(w, "储存")->add<eng::HBox>("格");
}

// Frees generated rows but keeps the nodes 建区块 made, since 填区块 looks those up and does not create
// them again. That is why the sections with inner containers are emptied one level deeper. The
// page lists in w are not touched here, although their pointers refer to pages this frees, so they
// have to be emptied along with it.
void 物品信息搭建::清空(WPXX& w) {
    auto 清子 = [](eng::Node* n) {
        while (n && n->child_count() > 0) n->child(n->child_count() - 1)->free();
    };
    for (const 区块名& s : kSections) {
        区(w, s.名)->hide();
        auto* rows = 行区(w, s.名);
        const std::string name = s.名;
        if (name == "属性格") {
            for (const char* sub : {"食物", "属性", "弹药"}) 清子(rows->find(sub));
        } else if (name == "插件" || name == "拆解") {
            清子(rows->find("页"));
        } else if (name == "储存") {
            清子(rows->find("格"));
        } else {
            清子(rows);
        }
    }
}

// Appends without looking for earlier rows, so 清空 must come first or everything appears twice.
// Values come from the view, with the item's own changes in it; the definition supplies the
// plug-in type, the recipes and the base levels of abilities.
void 物品信息搭建::填区块(WPXX& w) {
    const Var& v = w.展示数据;
    const Var def = Item->定义(v.get("编号", -1).ii(-1));
    auto 显示 = [&](const std::string& 名) { 区(w, 名)->show(); };

    // --- the attribute grid: food, then the attributes, then the ammunition
    auto* 格 = 行区(w, "属性格");
    auto* 食 = 格->find_as<eng::VBox>("食物");
    auto* 属 = 格->find_as<eng::VBox>("属性");
    auto* 弹 = 格->find_as<eng::VBox>("弹药");
    // Contents carry a plus sign when positive, while the injury amounts are printed plainly. The
    // injuries are listed only for items that have 食物成分.
    if (v.has("食物成分")) {
        for (const auto& [k, amount] : v.get("食物成分").dict()) 加属性行(食, 属性名(键码(k)), 带号(amount));
        for (const auto& [k, val] : v.get("食物成分_损伤", Dict{}).dict()) 加属性行(食, 属性名(键码(k)), 数(val));
    }
    for (const auto& [k, val] : v.get("属性", Dict{}).dict()) {
        const int code = 键码(k);
        const Var row = 属性定义(code);
        const std::string shown = row.get("显示名称", "").str();
        // Prefers the display name, then the attribute's name, then the raw key, so an attribute
        // without a definition still gets a readable row.
        const std::string 名 = shown.empty() ? row.get("名称", k.str()).str() : shown;
        加属性行(属, 名, 区间或值(val, 在(kRanged, row.get("名称", "").str())) + (百分比(code) ? "%" : ""));
    }
    if (v.has("子弹属性")) 名值表(弹, v.get("子弹属性"), v.get("覆盖子弹属性", Dict{}), std::size(kPercent));
    // The divider belongs to the food rows and the title to the ammunition rows; each disappears
    // when its rows are missing.
    格->find_as<eng::Control>("分隔")->set_visible(!食->children().empty());
    格->find_as<eng::Control>("弹药标题")->set_visible(!弹->children().empty());
    if (!食->children().empty() || !属->children().empty() || !弹->children().empty()) 显示("属性格");

    // --- healing: one block per injury kind
    for (const auto& [k, eff] : v.get("损伤", Dict{}).dict()) {
        auto* block = 行区(w, "治疗")->add<eng::VBox>("用于");
        物品窗口::文字(block, "标题", "用于『" + 属性名(键码(k)) + "』", 13, false);
        // The effect has two shapes: a table of attributes and amounts, or one number that applies
        // to the injury itself. A plain 10 under an injury becomes one row with that injury's name
        // and +10.
        if (eff.is_dict()) {
            for (const auto& [a, amount] : eff.dict())
                加属性行(block, 属性名(键码(a)), (amount.f() >= 0 ? "+" : "") + 数(amount));
        } else {
            加属性行(block, 属性名(键码(k)), (eff.f() >= 0 ? "+" : "") + 数(eff));
        }
        显示("治疗");
    }

    // --- statuses
    for (const Var& st : v.get("状态", Array{}).arr()) {
        Var rec = 状态记录(st.get("编号", -1).ii(-1), st.get("时间", {}));
        // A status without a record is skipped. As the section is shown inside the loop, it stays
        // hidden when no status resolves.
        if (rec.is_null()) continue;
        auto* icon = 行区(w, "状态")->add<英雄_状态类>();
        icon->状态数据 = rec;
        icon->set_custom_minimum_size({36, 36});
        显示("状态");
    }

    // --- per-kind grids
    for (const char* kind : kKinds) {
        const std::string key = std::string("属性_") + kind;
        const Var table = v.get(key, Dict{});
        if (!table.is_dict() || table.dict().empty()) continue;
        // The 6 limits percent signs to the first six names of kPercent.
        名值表(行区(w, key), table, v.get(std::string("覆盖属性_") + kind, Dict{}), 6);
        显示(key);
    }

    // --- granted skills
    auto* 技 = 行区(w, "技能");
    eng::HBox* chips = nullptr;
    for (const Var& s : v.get("技能", Array{}).arr()) {
        const int id = s.get("编号", -1).ii(-1);
        // The row of chips is made with the first skill, so an item without skills leaves no empty
        // row behind.
        if (!chips) chips = 技->add<eng::HBox>("技能");
        // Shows no more than the skill's highest level: a granted 5 with a highest level of 3
        // reads 3.
        chips->add<JNTSJS>(id, std::min(s.get("等级", 1).ii(1), ClassBattleSkill->最大等级(id)));
        显示("技能");
    }

    // --- abilities, with what the item adds to its definition
    for (const Var& a : v.get("能力", Array{}).arr()) {
        const int id = a.get("编号", -1).ii(-1);
        const int lv = a.get("等级", 0).ii();
        const Var row = Item->能力数据.get(id, {});
        auto x = std::make_unique<XNCT>();
        x->名称 = row.has("名称") ? row.get("名称").str() : "null";
        x->等级 = lv;
        x->图标 = row.get("图标", 0).ii();
        // A special ability has one text per level, and the number of texts is its highest level.
        // Level 1 takes texts[0]; level 0 or one past the end shows "null". Other abilities have a
        // single text and a stated limit, 10 by default.
        if (row.get("特殊能力", false).truthy()) {
            const Array texts = row.get("介绍", Array{}).arr();
            x->等级上限 = static_cast<int>(texts.size());
            x->内容 = lv >= 1 && static_cast<size_t>(lv) <= texts.size() ? texts[static_cast<size_t>(lv - 1)].str() : "null";
        } else {
            x->等级上限 = row.get("等级上限", 10).ii(10);
            x->内容 = row.has("介绍") ? row.get("介绍").str() : "null";
        }
        // -1 means the definition lacks this ability, so its whole level counts as added. Level 3
        // shows +3 without a base and +2 over a base of 1; a base equal to or above the level
        // shows nothing. The differing defaults -1 and -2 keep two entries without codes from
        // matching.
        int base = -1;
        for (const Var& d : def.get("能力", Array{}).arr())
            if (d.get("编号", -2).ii(-2) == id) base = d.get("等级", 0).ii();
        if (base < 0) x->额外介绍 = "+" + std::to_string(lv);
        else if (base < lv) x->额外介绍 = "+" + std::to_string(lv - base);
        行区(w, "能力")->add_child(std::move(x));
        显示("能力");
    }

    // --- words, then the honed row
    if (v.has("词条")) {
        for (const Var& wv : v.get("词条").arr()) {
            const int id = wv.ii(-1);
            const Var row = Item->词条.get(id, {});
            // Words without a definition, or marked as not visible, get no row, though they may
            // still affect the attributes.
            if (row.is_null() || !row.get("可视", true).truthy()) continue;
            auto r = std::make_unique<词条类>();
            r->名称 = row.get("名称", "").str();
            r->内容 = row.get("介绍", "").str();
            r->图像 = row.get("图标", 0).ii();
            r->图集 = 物品图集::词条;
            for (int k : kKillWords)
                if (k == id) r->额外介绍 = " 当前击杀数:" + 数(v.get("击杀数", 0));
            行区(w, "词条")->add_child(std::move(r));
            显示("词条");
        }
        // This row is built from the item's count of remaining honed attacks, not from a word's
        // definition, and disappears when the count reaches 0.
        if (v.get("打磨武器", 0).f() > 0) {
            auto r = std::make_unique<词条类>();
            r->名称 = "打磨武器";
            r->内容 = "这把武器在近期被打磨过，它会在攻击时提供10%的暴击率和10%的全属性伤害。";
            r->额外介绍 = "剩余攻击次数:" + 数(v.get("打磨武器"));
            行区(w, "词条")->add_child(std::move(r));
            显示("词条");
        }
    }

    // --- set effects
    const Var 全词条 = w.来源() == "装备" ? w.英雄数据_.get("全词条", Dict{}) : Var(Dict{});
    for (const Var& set : v.get("套装效果", Array{}).arr()) {
        auto* block = 行区(w, "套装")->add<物品框>("套装", eng::Color(0.2f, 0.2f, 0.24f, 1), 4)->add<eng::VBox>("列");
        auto* mark = 物品窗口::文字(block, "生效", "【已生效】", 12, false);
        mark->color = eng::Color(0.5f, 0.9f, 0.5f, 1);
        mark->set_visible(set.get("可用", false).truthy());
        std::vector<std::string> lines;
        // Stored as a fraction: 0.15 reads 15%.
        if (set.has("属性提升")) lines.push_back("装备属性提升:" + 数(set.get("属性提升").f() * 100) + "%");
        for (const auto& [a, val] : set.get("获得属性", Dict{}).dict())
            lines.push_back("获得属性『" + 属性名(键码(a)) + "』:" + 数(val) + (百分比(键码(a)) ? "%" : ""));
        for (const auto& [s, lv] : set.get("获得技能", Dict{}).dict()) {
            const int id = 键码(s);
            const auto* first = ClassBattleSkill->等级行(id, 1);
            // The link holds a small JSON object with the kind, code and level, which 打开链接
            // receives on a click. Its keys have to stay in step with what that function reads.
            const std::string link = "{\"类型\": \"技能\", \"编号\": " + std::to_string(id) + ", \"等级\": " + lv.str() + "}";
            // The name is escaped so that brackets in it are not taken for markup; an unknown
            // skill leaves it empty.
            lines.push_back("获得技能『[url=" + link + "]" + eng::rich_text::escape(first ? first->名称 : "") + "』[/url]+" + 数(lv));
        }
        if (set.has("特殊效果")) lines.push_back(set.get("特殊效果").str());
        std::string text;
        // The break goes before each line but the first, so the text does not end in an empty
        // line.
        for (const auto& l : lines) text += (text.empty() ? "" : "\n") + l;
        auto* rt = block->add<eng::RichText>("文本");
        rt->font_size = 13;
        rt->set_text(text);
        rt->link_clicked.connect([](const Var& l) { WPXX::打开链接(l); });
        for (const auto& [word, need] : set.get("词条", Dict{}).dict()) {
            const int id = 键码(word);
            // Shows what is worn against what the set needs, such as 2/3.
            物品窗口::文字(block, "词条", Item->词条名称(id) + " " + 数(全词条.get(id, 0)) + "/" + 数(need), 12, false);
        }
        显示("套装");
    }

    // --- actions and use conditions
    for (const Var& id : v.get("行动", Array{}).arr()) {
        const auto* row = ClassBattleSkill->技能(id.ii(-1));
        // Codes without a skill row are passed over, as everything below reads from that row.
        if (!row) continue;
        auto a = std::make_unique<WP_ZDXD>();
        a->名称 = ClassBattleSkill->名称(row->编号);
        a->消耗 = row->基础行动力消耗;
        a->介绍 = ClassBattleSkill->介绍(row->编号, 1);
        行区(w, "行动")->add_child(std::move(a));
        显示("行动");
    }
    if (v.has("条件") && v.get("条件").has("属性"))
        for (const auto& [k, val] : v.get("条件").get("属性").dict()) {
            加属性行(行区(w, "条件"), 属性名(键码(k)), 数(val));
            显示("条件");
        }

    // --- plug-in slots and dismantling recipes
    const Var ptype = def.get("插件类型", {});
    if (!ptype.is_null()) {
        // The plug-in type decides how many slots there are. Position i in the item's own list
        // belongs to slot i; a shorter list leaves the remaining slots empty.
        const Array slots = Item->插件类型.get(ptype, {}).get("插件", Array{}).arr();
        const Array fitted = v.get("插件", Array{}).arr();
        for (size_t i = 0; i < slots.size(); ++i) {
            auto* page = w.插件标签_->add<NCJJM>(slots[i], static_cast<int>(i), fitted.get(static_cast<int64_t>(i), {}), &w);
            w.插件页_.push_back(page);
        }
        if (!slots.empty()) 显示("插件");
    }
    const Var recipes = def.get("拆解配方", Dict{});
    if (recipes.is_dict() && !recipes.dict().empty()) {
        for (int i = 0;; ++i) {
            // Recipes are numbered from 0, with the key stored as a number or as text. The first
            // gap ends the loop: keys 0, 1 and 3 give two pages.
            Var r = recipes.has(Var(i)) ? recipes.get(Var(i)) : recipes.get(std::to_string(i), {});
            if (r.is_null()) break;
            // Each page gets a deep copy, so its changes do not reach the definition. Pages are
            // appended in tab order, because 拆解 and 切换拆解页 use the tab number as an index into this
            // list.
            w.拆解页_.push_back(w.拆解标签_->add<NCJ>(r.duplicate(true), &w));
        }
        w.拆解标签_->set_tabs_visible(w.拆解页_.size() > 1);
        w.拆解标签_->set_current_tab(0);
        // Only the first page is checked here; the others are checked when 切换拆解页 selects them.
        if (!w.拆解页_.empty()) w.拆解页_.front()->制造条件检测();
        显示("拆解");
    }
    填储存(w);
}

// ------------------------------------------------------------------ reads

std::vector<std::string> WPXX::区块行(const std::string& 区块) const {
    std::vector<std::string> out;
    if (!区块可见(区块)) return out;
    // Goes through the tree depth first, so the lines come in the order shown. A known widget
    // gives its line and is not entered, while any other node is treated as a container and
    // searched.
    std::function<void(const eng::Node*)> walk = [&](const eng::Node* n) {
        for (const auto& c : n->children()) {
            if (auto* a = dynamic_cast<const 词条_属性类*>(c.get())) {
                if (a->is_visible()) out.push_back(a->名称文字() + ": " + a->数值文字());
            } else if (auto* x = dynamic_cast<const XNCT*>(c.get())) {
                out.push_back(x->标题() + (x->额外介绍.empty() ? "" : " " + x->额外介绍));
            } else if (auto* r = dynamic_cast<const 词条类*>(c.get())) {
                out.push_back(r->名称 + (r->额外介绍.empty() ? "" : " |" + r->额外介绍));
            } else if (auto* z = dynamic_cast<const WP_ZDXD*>(c.get())) {
                out.push_back(z->名称 + " " + z->消耗文字());
            } else if (auto* j = dynamic_cast<const JNTSJS*>(c.get())) {
                out.push_back(ClassBattleSkill->名称(j->技能编号) + " " + j->文字());
            } else if (auto* s = dynamic_cast<const 英雄_状态类*>(c.get())) {
                out.push_back(s->状态数据.get("名称", "").str());
            } else if (auto* l = dynamic_cast<const eng::Label*>(c.get())) {
                // Hidden labels are left out, such as the mark of a set that is not in effect, as
                // are labels named 文字.
                if (l->is_visible() && l->name() != "文字") out.push_back(l->text());
            } else if (auto* t = dynamic_cast<const eng::RichText*>(c.get())) {
                out.push_back(t->plain_text());
            } else {
                walk(c.get());
            }
        }
    };
    // Starts at the content column, so the section's header and toggle are not part of the result.
    walk(物品信息搭建::行区(*this, 区块));
    return out;
}

bool WPXX::区块可见(const std::string& 区块) const {
    auto* c = 物品信息搭建::区(*this, 区块);
    // Folding a section hides its content but not its frame, so a folded section still counts as
    // visible. An unknown name gives false.
    return c && c->is_visible();
}

int WPXX::当前拆解页() const { return 拆解标签_ ? 拆解标签_->current_tab() : 0; }

void WPXX::切换拆解页(int 页) {
    // Ignores page numbers without an entry in the list, such as one signalled while the list is
    // still empty.
    if (页 < 0 || static_cast<size_t>(页) >= 拆解页_.size()) return;
    // When the call comes from tab_changed the page is already current, and this test avoids
    // setting it again.
    if (拆解标签_->current_tab() != 页) 拆解标签_->set_current_tab(页);
    Hub->播放音效(界面音效::确认);
    // Conditions are checked on each switch, so the page reflects the present state and not that
    // of its creation.
    拆解页_[static_cast<size_t>(页)]->制造条件检测();
}
