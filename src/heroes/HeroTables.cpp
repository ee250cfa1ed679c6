#include "heroes/HeroTables.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/Files.h"
#include "engine/Json.h"
#include "heroes/HeroIds.h"
#include "items/ItemCatalogue.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

Var load_table(const std::string& rel) {
    std::string path = eng::Files::data_path(rel);
    auto text = eng::Files::read_text(path);
    if (!text) {
        spdlog::error("{}: 无法读取", path);
        return nullptr;
    }
    auto parsed = eng::parse_json(*text, eng::JsonNumbers::Keep);
    if (!parsed.ok) {
        spdlog::error("{}: {}", path, parsed.error);
        return nullptr;
    }
    return parsed.value;
}

template <size_t N>
int by_name(const std::pair<std::string_view, int> (&table)[N], const std::string& name) {
    for (const auto& [n, id] : table)
        if (n == name) return id;
    return -1;
}

template <class E, size_t N>
int by_name(const std::pair<E, std::string_view> (&table)[N], const std::string& name) {
    for (const auto& [id, n] : table)
        if (n == name) return static_cast<int>(id);
    return -1;
}

int skill_id(const std::string& name) { return by_name(skills::技能编号_名称表, name); }

const std::pair<std::string_view, int> slot_names[] = {{"帽子", 0}, {"面部", 1}, {"鞋袜", 2},  {"衣服", 3},
                                                       {"近战武器", 4}, {"远程武器", 5}, {"道具", 8}, {"配饰", 9},
                                                       {"裤子", 10}};
const std::pair<std::string_view, int> tag_names[] = {
    {"人型生物", 0}, {"动物", 1}, {"丧尸", 2}, {"不掉落装备", 3}, {"Boss", 4}};
const std::pair<std::string_view, int> action_names[] = {
    {"猛击", 3002}, {"啃咬", 3119}, {"撞击", 3120}, {"攻击", 3500}, {"闪烁", 3520}};

// An item named in a template row: its catalogue code (a name the catalogue lacks is
// an error and stays a name, which the factory refuses).
Var item_ref(const Var& v, const std::string& where) {
    if (!v.is_text()) return v;
    int code = Item->物品编号(v.text_ref());
    if (code >= 0) return code;
    spdlog::error("hero_templates.json {}: unknown item {}", where, v.text_ref());
    return v;
}

void resolve_item_rows(Var rows, const std::string& where) {
    for (Var& r : rows.arr()) r["编号"] = item_ref(r.get("编号"), where);
}

}  // namespace

ClassHeroData::ClassHeroData() {
    static const char* names[] = {"烹饪", "植物学", "贸易", "社交", "工艺", "机械", "医疗", "狩猎", "裁缝",
                                  "利器", "钝器", "手枪", "步枪", "机关枪", "霰弹枪", "投掷物", "弓弩"};
    for (int id = 0; id < 17; ++id) {
        知识名称.emplace_back(names[id]);
        知识.set(id, Dict{{"名称", names[id]}, {"等级上限", 20}, {"类型", id < 9 ? "运营" : "战斗"}});
    }
    载入损伤();
    载入模板();

    // Roaming groups: budget, growth, members {weight, template, cost, mutation shift}, faction, contacts.
    auto member = [](int w, int tpl, int cost, double shift = 0) {
        Dict m{{"概率", w}, {"编号", tpl}, {"点数", cost}};
        if (shift != 0) m.set("变异度修正", shift);
        return Var(m);
    };
    auto fight = [](int w, Dict extra = {}) {
        Dict r{{"概率", w}, {"类型", "战斗"}, {"内容", true}};
        if (!extra.empty()) r.set("额外数据", extra);
        return Var(r);
    };
    auto address = [](int w, const char* type, const char* set_key, const char* set, const char* code) {
        return Var(Dict{{"概率", w}, {"类型", type}, {"内容", Dict{{set_key, set}, {"编号", code}}}});
    };
    auto group = [](Array points, double growth, Array members, int faction, bool touch, Array contacts) {
        Dict g{{"点数", points}, {"单位", members}, {"阵营", faction}, {"接触交互", touch}, {"接触事件", contacts}};
        if (growth != 0) g.set("点数修正", growth);
        return g;
    };
    namespace H = 英雄编号;
    Var zombie_event = address(100, "事件", "事件集", "探索", "野外_随机事件11");
    单位组.set(单位组编号::丧尸群1,
               group({1, 24}, 0.005,
                     {member(70, H::普通丧尸, 1, -0.005), member(10, H::强壮丧尸, 4, 0.005),
                      member(15, H::毒素丧尸, 3, 0.001), member(30, H::疾行丧尸, 2, 0.001),
                      member(20, H::爆炸丧尸, 2), member(10, H::红魔丧尸, 8, 0.004)},
                     99, true, {fight(300), zombie_event.duplicate(true)}));
    单位组.set(单位组编号::旧金山警察, group({4, 16}, 0, {member(100, H::旧金山警察, 3)}, 2, false,
                                            {address(100, "对话", "对话集", "旧金山", "旧金山警察_交谈")}));
    单位组.set(单位组编号::荒野掠夺者,
               group({1, 10}, 0.005, {member(100, H::荒野掠夺者士兵, 1), member(100, H::荒野掠夺者小队长, 2, 0.005)}, 98,
                     true, {address(100, "对话", "对话集", "探索", "探索对话1")}));
    单位组.set(单位组编号::魇魔,
               group({12, 12}, 0.005, {member(70, H::魇魔, 1)}, 99, true, {zombie_event.duplicate(true)}));
    单位组.set(单位组编号::邪教徒, group({1, 5}, 0.005, {member(70, H::邪教信徒, 1)}, 96, true, {fight(100)}));
    单位组.set(单位组编号::史莱姆, group({1, 4}, 0.005, {member(70, H::史莱姆, 1)}, 95, true, {fight(100)}));
    单位组.set(单位组编号::狮群, group({2, 6}, 0.005, {member(70, H::公狮子, 2)}, 97, true, {fight(100)}));
    单位组.set(单位组编号::黑熊, group({3, 6}, 0.005, {member(70, H::黑熊, 3)}, 97, true,
                                      {fight(100, Dict{{"黑熊战斗", true}})}));
    单位组.set(单位组编号::野狗群, group({2, 5}, 0.005, {member(70, H::食人野狗, 1)}, 97, true, {fight(100)}));
    单位组.set(单位组编号::变异植物群, group({2, 5}, 0.005, {member(70, H::人面花, 2)}, 94, true, {fight(100)}));
    单位组.set(单位组编号::猿猴群, group({2, 5}, 0.005, {member(70, H::猿猴, 1)}, 97, true, {fight(100)}));
    单位组.set(单位组编号::失控机器人群,
               group({2, 5}, 0.005, {member(70, H::服务机器人, 1), member(70, H::安保机器人, 2)}, 93, true,
                     {fight(100)}));
    单位组.set(单位组编号::丧尸群2, group({1, 3}, 0.005, {member(70, H::普通丧尸, 1)}, 99, true,
                                         {fight(300), zombie_event.duplicate(true)}));
}

void ClassHeroData::载入损伤() {
    损伤数值.clear();
    Var rows = load_table("tables/injury_kinds.json");
    for (const Var& r : rows.arr()) {
        损伤种类 k;
        k.名称 = r.get("名称", "").s();
        k.每层分数 = r.get("每层分数", 0).f();
        k.已治疗分数 = r.get("已治疗分数", 0).f();
        k.上限 = r.get("上限", 0).f();
        k.编号 = r.get("编号", 0).ii();
        k.图标 = r.get("图标", 0).ii();
        k.类型 = r.get("类型", -1).ii(-1);
        k.恢复速度 = r.get("恢复速度", 0.05).f(0.05);
        k.介绍 = r.get("介绍", "").s();
        if (k.名称.empty()) {
            spdlog::error("injury_kinds.json: 无名称的行");
            continue;
        }
        损伤数值.push_back(std::move(k));
    }
}

void ClassHeroData::载入模板() {
    英雄数据 = Array{};
    Var rows = load_table("tables/hero_templates.json");
    int index = 0;
    for (Var row : rows.arr()) {
        std::string where = fmt::format("[{}]", index);
        if (row.get("编号", -1).i(-1) != index) spdlog::error("hero_templates.json {}: 编号与位置不符", where);
        Dict skills;
        for (const auto& [k, v] : row.get("技能").dict()) {
            int id = k.is_number() ? static_cast<int>(k.i()) : skill_id(k.s());
            if (id < 0) {
                spdlog::error("hero_templates.json {}.技能: 未知技能 {}", where, k.str());
                continue;
            }
            skills.set(id, v);
        }
        if (row.has("技能")) row["技能"] = skills;
        for (Var& c : row.get("自带卡牌").arr()) {
            if (!c.get("编号").is_text()) continue;
            int id = by_name(skills::新战斗技能_编号_名称表, c.get("编号").s());
            if (id < 0) spdlog::error("hero_templates.json {}.自带卡牌: 未知卡牌 {}", where, c.get("编号").s());
            c["编号"] = id;
        }
        if (row.has("词条")) {
            Array tags;
            for (const Var& t : row.get("词条").arr()) {
                int id = t.is_number() ? t.ii() : by_name(tag_names, t.s());
                if (id < 0) spdlog::error("hero_templates.json {}.词条: 未知词条 {}", where, t.str());
                else tags.push_back(id);
            }
            row["词条"] = tags;
        }
        for (Var& a : row.get("行动").arr())
            if (a.get("编号").is_text()) a["编号"] = by_name(action_names, a.get("编号").s());
        if (row.has("装备")) {
            Dict slots;
            for (const auto& [k, list] : row.get("装备").dict()) {
                int slot = k.is_number() ? static_cast<int>(k.i()) : by_name(slot_names, k.s());
                if (slot < 0) {
                    spdlog::error("hero_templates.json {}.装备: 未知装备位 {}", where, k.str());
                    continue;
                }
                resolve_item_rows(list, where + ".装备");
                slots.set(slot, list);
            }
            row["装备"] = slots;
        }
        resolve_item_rows(row.get("掉落道具"), where + ".掉落道具");
        resolve_item_rows(row.get("必定掉落"), where + ".必定掉落");
        英雄数据.push_back(row);
        ++index;
    }
}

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

Var ClassHeroData::模板(int 编号) const {
    if (编号 < 0 || static_cast<size_t>(编号) >= 英雄数据.size()) return Dict{};
    return 英雄数据[static_cast<size_t>(编号)];
}
