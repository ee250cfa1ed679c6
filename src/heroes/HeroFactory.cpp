// The hero factory: one template row to a new hero. Only what changes in play is
// copied into the record; name, portrait, tags, own cards and loot stay on the
// template and are reached through the record's `编号`.
#include <spdlog/spdlog.h>

#include "engine/Random.h"
#include "heroes/HeroTables.h"
#include "heroes/HeroUtil.h"
#include "items/ItemCatalogue.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 英雄工具;

// The template is duplicated deeply before anything is read, so nested lists taken from it can be
// handed to the record without tying the hero to the shared row. The order matters: attributes,
// knowledge, gear, skills and statuses must be in place before the last step, which asks for the
// derived record.
英雄指针 ClassHeroData::创建英雄(int 编号, const Dict& 数据) const {
    auto hero = std::make_shared<英雄_数据基类>();
    if (编号 < 0 || static_cast<size_t>(编号) >= 英雄数据.size()) spdlog::error("创建英雄: no template {}", 编号);
    Var tpl = 模板(编号).duplicate(true);
    Var& d = hero->数据;
    d["编号"] = 编号;
    d["等级"] = tpl.get("等级", 1);

    // The mutation share is added to the strength, not multiplied: strength 1.5 with 变异度 20 gives
    // 1.7, so a template value of 100 becomes 170.
    double f = 数据.get("增长强度", 1.0).f(1.0);
    if (数据.get("变异度加成", true).truthy()) f += Lord->全局开关.get("变异度", 0).f() / 100.0;
    for (const char* k : {"生命", "生命上限", "体力", "体力上限", "力量", "智慧", "敏捷", "体质", "幸运"})
        d[k] = 数值(tpl.get(k, 0).f() * f);

    for (const std::string& n : 知识名称) {
        d[n] = tpl.get(n, 0);
        d[n + "热诚"] = tpl.get(n + "热诚", 0);
        d[n + "经验"] = tpl.get(n + "经验", 0);
    }
    d["生化插件"] = Array{};

    Array slots = hero->装备列表();
    // Each slot draws one row by weight. A drawn row without 编号 leaves the slot empty, which lets
    // a template give a chance of nothing.
    for (const auto& [slot_k, rows_v] : tpl.get("装备").dict()) {
        int slot = static_cast<int>(slot_k.f(-1));
        Array rows = rows_v.arr();
        if (rows.empty() || slot < 0 || slot > 11) continue;
        Var row = Lord->权重随机(rows);
        Var code = row.get("编号");
        if (code.is_null()) continue;
        Array q = row.get("质量", Array{20, 60}).arr();
        double quality = eng::Random::game().range_f(q.get(0, 20).f(), q.get(1, 60).f());
        auto item = Item->创建物品(code.ii(-1), quality, row.get("其他数据", Dict{}));
        if (!item) {
            spdlog::error("创建英雄 {}: item {} could not be made", 编号, row.get("编号").str());
            continue;
        }
        if (static_cast<size_t>(slot) >= slots.size()) slots.resize(static_cast<size_t>(slot) + 1);
        slots[static_cast<size_t>(slot)] = Var(item);
    }
    d["装备"] = slots;

    for (const auto& [id, lv] : tpl.get("技能").dict()) d["技能"][id] = lv;
    for (const Var& s : tpl.get("状态").arr()) hero->新增状态(s.get("编号").ii(), s.get("时间", 90).ii(90));
    if (tpl.has("经验")) d["经验"] = tpl.get("经验");

    d["饱腹"] = 50;
    auto& rng = eng::Random::game();
    d["饮水"] = rng.range(20, 99);
    d["营养"] = rng.range(20, 99);
    d["心情"] = rng.range(20, 99);
    d["健康"] = 100;
    d["损伤值"] = 0;
    Dict injuries;
    for (const auto& k : 损伤数值) injuries.set(k.名称, Dict{{"数值", 0}, {"已治疗", 0}});
    d["损伤"] = injuries;

    // The cap comes from the derived record, not the scaled template value, so it must be read
    // after gear and skills are stored. The scaled 生命 survives only where the template sets 回满血量
    // to a false value.
    if (tpl.get("回满血量", true).truthy()) d["生命"] = hero->取数据().get("生命上限");
    return hero;
}
