/*
 * Builds the hero service's tables once, in the constructor, and then answers lookups from them.
 * The knowledge lists come from constants; injury kinds, templates and groups are read from JSON,
 * with names turned into numeric codes on the way. Templates load before groups, because each
 * group member is checked against the template count. Item names are looked up through Item, which
 * must exist by then. Failed checks gather in 错误_ and are logged at the end, so one bad row does
 * not stop the rest from loading.
 */
#include "heroes/HeroTables.h"

#include <spdlog/spdlog.h>

#include <fmt/format.h>

#include "items/AttributeCodes.h"
#include "heroes/HeroIds.h"
#include "items/ItemCatalogue.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

const std::string 模板文件 = eng::TableSet::path("hero_templates.json");

// Finds the number for a name in a table that puts the name first; -1 when no name matches
// exactly.
template <size_t N>
int by_name(const std::pair<std::string_view, int> (&table)[N], const std::string& name) {
    for (const auto& [n, id] : table)
        if (n == name) return id;
    return -1;
}

// The same search for the skill and card tables, whose pairs put the id first.
template <class E, size_t N>
int by_name(const std::pair<E, std::string_view> (&table)[N], const std::string& name) {
    for (const auto& [id, n] : table)
        if (n == name) return static_cast<int>(id);
    return -1;
}

// The numbers must agree with 装备位, which leaves 6 and 7 unused.
const std::pair<std::string_view, int> slot_names[] = {{"帽子", 0}, {"面部", 1}, {"鞋袜", 2},  {"衣服", 3},
                                                       {"近战武器", 4}, {"远程武器", 5}, {"道具", 8}, {"配饰", 9},
                                                       {"裤子", 10}};
// The numbers must agree with 生物词条.
const std::pair<std::string_view, int> tag_names[] = {
    {"人型生物", 0}, {"动物", 1}, {"丧尸", 2}, {"不掉落装备", 3}, {"Boss", 4}};
const std::pair<std::string_view, int> action_names[] = {
    {"猛击", 3002}, {"啃咬", 3119}, {"撞击", 3120}, {"攻击", 3500}, {"闪烁", 3520}};

// The position is the knowledge id of 知识编号, so a new name may only go where its id says. The
// constructor treats the first nine as 运营 and the rest as 战斗.
const char* const 知识名[] = {"烹饪", "植物学", "贸易", "社交", "工艺", "机械", "医疗", "狩猎", "裁缝",
                              "利器", "钝器", "手枪", "步枪", "机关枪", "霰弹枪", "投掷物", "弓弩"};

// Item rows of a template ({概率, 编号 item name or null, 质量}): names become
// catalogue codes; a name the catalogue lacks is an error and stays a name, which
// the factory refuses.
void item_rows(eng::TableReader& row, Var list, const std::string& path) {
    // The list is passed by value but shares its rows with the caller's, so the codes written
    // below reach the caller's record.
    if (!list.is_array()) return row.error(path, "is not a list");
    for (size_t i = 0; i < list.size(); ++i) {
        Var& r = list.arr()[i];
        eng::TableReader one(r, row.file(), fmt::format("{}[{}]", path, i), *row.errors());
        if (!one.ok()) continue;
        one.opt_number("概率");
        one.raw("质量", false);
        // Only a text is looked up; a null or a number stays as it was read.
        if (auto v = one.raw("编号", true); v && v->is_text()) {
            int code = Item->物品编号(v->text_ref());
            if (code >= 0) r["编号"] = code;
            else one.error(one.at("编号"), "names no item " + v->s());
        }
        one.finish();
    }
}

// One template row with its names resolved; errors through the reader.
Var 模板行(eng::TableReader& r, Var row) {
    // The reader r checks the table's own row while the results go into row, a deep copy made by
    // the caller. The loops can therefore walk the original while the copy's names are replaced.
    r.req_text("名称");
    for (const char* k : {"性格", "介绍"}) r.opt_text(k);
    for (const char* k : {"头像", "性别", "等级", "生命", "生命上限", "体力", "体力上限", "力量", "智慧", "体质", "敏捷",
                          "幸运"})
        r.opt_int(k);
    // Each knowledge may carry a level and, under the name with 热诚 added, a second whole number.
    for (const char* k : 知识名) {
        r.opt_int(k);
        r.opt_int(std::string(k) + "热诚");
    }
    r.opt_bool("仅有自带卡牌");
    r.raw("掉落道具次数", false);
    r.raw("状态", false);
    if (auto v = r.raw("技能", false)) {
        Dict skills;
        for (const auto& [k, lv] : v->dict()) {
            // A numeric key is taken as the id itself and a text is looked up. A skill that names
            // nothing is reported and left out of the rebuilt record.
            int id = k.is_number() ? static_cast<int>(k.i()) : by_name(skills::技能编号_名称表, k.s());
            if (id < 0) r.error(r.at("技能") + "." + k.str(), "names no skill");
            else skills.set(id, lv);
        }
        row["技能"] = skills;
    }
    if (auto v = r.raw("自带卡牌", false)) {
        for (size_t i = 0; i < v->size(); ++i) {
            // The card is taken from the copy; the original v supplies only the count.
            Var& c = row["自带卡牌"].arr()[i];
            eng::TableReader card(c, r.file(), fmt::format("{}[{}]", r.at("自带卡牌"), i), *r.errors());
            card.opt_number("概率");
            if (auto id = card.raw("编号", true); id && id->is_text()) {
                int code = by_name(skills::新战斗技能_编号_名称表, id->s());
                if (code < 0) card.error(card.at("编号"), "names no card " + id->s());
                c["编号"] = code;
            }
            card.finish();
        }
    }
    if (auto v = r.raw("词条", false)) {
        Array tags;
        // Tags may be given as names or numbers and come out as numbers. Unknown ones are reported
        // and dropped.
        for (const Var& t : v->arr()) {
            int id = t.is_number() ? t.ii() : by_name(tag_names, t.s());
            if (id < 0) r.error(r.at("词条"), "names no creature tag " + t.str());
            else tags.push_back(id);
        }
        row["词条"] = tags;
    }
    if (auto v = r.raw("行动", false))
        for (Var& a : row["行动"].arr()) {
            if (!a.get("编号").is_text()) continue;
            int id = by_name(action_names, a.get("编号").s());
            if (id < 0) r.error(r.at("行动"), "names no grid action " + a.get("编号").s());
            a["编号"] = id;
        }
    if (auto v = r.raw("装备", false)) {
        Dict slots;
        for (const auto& [k, list] : v->dict()) {
            // Slots too may be keyed by name or number; the rebuilt record has number keys only.
            int slot = k.is_number() ? static_cast<int>(k.i()) : by_name(slot_names, k.s());
            if (slot < 0) {
                r.error(r.at("装备") + "." + k.str(), "names no equipment slot");
                continue;
            }
            // Copied deeply because the list still belongs to the original row, and item_rows
            // writes codes into what it is given.
            Var rows = list.duplicate(true);
            item_rows(r, rows, r.at("装备") + "." + k.str());
            slots.set(slot, rows);
        }
        row["装备"] = slots;
    }
    // No copy is needed here, since row is already the template's own duplicate.
    for (const char* k : {"掉落道具", "必定掉落"})
        if (auto v = r.raw(k, false)) item_rows(r, row[k], r.at(k));
    return row;
}

}  // namespace

namespace {
// A text as a record key: a text key is interned once, and the key a dictionary keeps
// is that one, so a lookup with it is matched by identity.
Var 记录键(const std::string& text) {
    Dict d;
    d.set(Var(text), Var());
    return d.entries().front().first;
}
}  // namespace

ClassHeroData::ClassHeroData(const eng::TableSet& 表格) {
    // One pass fills the four knowledge tables in the same id order, so an id can index any of
    // them.
    for (int id = 0; id < 17; ++id) {
        知识名称.emplace_back(知识名[id]);
        知识经验键.push_back(记录键(std::string(知识名[id]) + "经验"));
        知识.set(id, Dict{{"名称", 知识名[id]}, {"等级上限", 20}, {"类型", id < 9 ? "运营" : "战斗"}});
        // Uses the experience key pushed just above, so that line must come first. The cap of 20
        // is also in the 知识 record, and the two must change together.
        知识键表.push_back({记录键(知识名[id]), 知识经验键.back(), 20});
    }
    载入损伤(表格);
    载入模板(表格);
    载入单位组(表格);
    for (const auto& e : 错误_) spdlog::error("{}", e);
}

// A file that cannot be read leaves the list of kinds empty. A row that fails a check below is
// left out, and the rows after it still load.
void ClassHeroData::载入损伤(const eng::TableSet& 表格) {
    const std::string file = eng::TableSet::path("injury_kinds.json");
    Var rows = eng::parse_table(表格, "injury_kinds.json", 错误_);
    if (rows.is_null()) return;
    if (!rows.is_array()) return 错误_.push_back(file + ": is not a list");
    eng::IdSet ids;
    for (size_t i = 0; i < rows.size(); ++i) {
        eng::TableReader r(rows.arr()[i], file, fmt::format("[{}]", i), 错误_);
        if (!r.ok()) continue;
        损伤种类 k;
        k.名称 = r.req_text("名称");
        k.每层分数 = r.req_number("每层分数");
        k.已治疗分数 = r.opt_number("已治疗分数").value_or(0);
        k.上限 = r.req_number("上限");
        k.编号 = r.req_int("编号");
        k.图标 = r.opt_int("图标").value_or(0);
        k.类型 = r.opt_int("类型").value_or(-1);
        k.恢复速度 = r.opt_number("恢复速度").value_or(0.05);
        k.介绍 = r.opt_text("介绍").value_or("");
        r.finish();
        // A repeated code is skipped, so the first row with it stands.
        if (!ids.add(k.编号, r)) continue;
        // The code must follow the row's place in the file: row 3 has to hold 首个 + 3. The place is
        // counted over all rows, so a rejected row does not shift the codes expected of later
        // ones.
        if (k.编号 != 损伤代码::首个 + static_cast<int>(i)) {
            r.error(r.at("编号"), fmt::format("is not the attribute code of row {} ({})", i,
                                              损伤代码::首个 + static_cast<int>(i)));
            continue;
        }
        if (k.名称.empty()) continue;
        // Both keys are made once here because the hourly needs look them up for each kind and
        // hero.
        k.键 = 记录键(k.名称);
        k.恢复键 = 记录键(k.名称 + "恢复");
        损伤数值.push_back(std::move(k));
    }
}

// A template's place in 英雄数据 is its number, so no row may be dropped.
void ClassHeroData::载入模板(const eng::TableSet& 表格) {
    英雄数据 = Array{};
    Var rows = eng::parse_table(表格, "hero_templates.json", 错误_);
    if (rows.is_null()) return;
    if (!rows.is_array()) return 错误_.push_back(模板文件 + ": is not a list");
    for (size_t i = 0; i < rows.size(); ++i) {
        eng::TableReader r(rows.arr()[i], 模板文件, fmt::format("[{}]", i), 错误_);
        if (!r.ok()) {
            // An empty record holds the place of an unreadable row; without it the later templates
            // would move down by one.
            英雄数据.push_back(Dict{});
            continue;
        }
        // A wrong number is only reported. The row is still stored by its place, which is what 模板
        // looks up.
        if (r.req_int("编号", -1) != static_cast<int>(i)) r.error(r.at("编号"), "is not the row's place");
        英雄数据.push_back(模板行(r, rows.arr()[i].duplicate(true)));
        r.finish();
    }
}

// Groups are keyed by their place in the file, as templates are, and a number that differs from it
// is reported.
void ClassHeroData::载入单位组(const eng::TableSet& 表格) {
    const std::string file = eng::TableSet::path("unit_groups.json");
    Var v = eng::parse_table(表格, "unit_groups.json", 错误_);
    if (v.is_null()) return;
    eng::TableReader top(v, file, "", 错误_);
    top.each("单位组", true, [&](eng::TableReader& r, size_t i) {
        if (r.req_int("编号", -1) != static_cast<int>(i)) r.error(r.at("编号"), "is not the row's place");
        Dict g;
        g.set("名称", r.req_text("名称"));
        if (auto p = r.raw("点数", true)) g.set("点数", *p);
        Array members;
        r.each("单位", true, [&](eng::TableReader& m, size_t) {
            Dict one{{"概率", m.req_int("概率")}, {"编号", m.req_int("编号")}, {"点数", m.req_int("点数")}};
            if (auto shift = m.opt_number("变异度修正")) one.set("变异度修正", *shift);
            // Relies on the templates being loaded already. Because unreadable rows kept a place
            // there, the size is the full range of template numbers: with 54 rows, 53 passes and
            // 54 is reported.
            int tpl = one.get("编号", -1).ii(-1);
            if (tpl < 0 || static_cast<size_t>(tpl) >= 英雄数据.size()) m.error(m.at("编号"), "names no unit template");
            m.finish();
            members.push_back(one);
        });
        g.set("单位", members);
        g.set("阵营", r.req_int("阵营"));
        g.set("接触交互", r.opt_bool("接触交互").value_or(false));
        Array contacts;
        r.each("接触事件", false, [&](eng::TableReader& c, size_t) {
            Dict one{{"概率", c.req_int("概率")}};
            std::string kind = c.req_text("类型");
            // Other kinds of contact are reported, but the entry is still added with the text it
            // had.
            if (kind != "战斗" && kind != "事件" && kind != "对话") c.error(c.at("类型"), "is not 战斗, 事件 or 对话");
            one.set("类型", kind);
            if (auto content = c.raw("内容", true)) one.set("内容", *content);
            if (auto extra = c.raw("额外数据", false)) one.set("额外数据", *extra);
            c.finish();
            contacts.push_back(one);
        });
        g.set("接触事件", contacts);
        if (auto growth = r.opt_number("点数修正")) g.set("点数修正", *growth);
        r.finish();
        单位组.set(static_cast<int64_t>(i), g);
    });
    // The count must match 单位组编号, which runs from 0 to 12; a new group needs both changed.
    if (单位组.size() != 13) 错误_.push_back(file + ": 单位组: is not the 13 groups of 单位组编号");
}

// The pointer leads into 损伤数值, so it holds only while that vector is not changed.
const 损伤种类* ClassHeroData::损伤种类_按编号(int code) const {
    for (const auto& k : 损伤数值)
        if (k.编号 == code) return &k;
    return nullptr;
}

const 损伤种类* ClassHeroData::损伤种类_按名称(const std::string& name) const {
    for (const auto& k : 损伤数值)
        if (k.名称 == name) return &k;
    return nullptr;
}

// An index outside the table gives an empty record, so a caller reading fields with defaults needs
// no check of its own.
Var ClassHeroData::模板(int 编号) const {
    if (编号 < 0 || static_cast<size_t>(编号) >= 英雄数据.size()) return Dict{};
    return 英雄数据[static_cast<size_t>(编号)];
}
