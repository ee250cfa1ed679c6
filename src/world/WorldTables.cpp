/*
 * Fills the world's constant tables when the object is built, one loader per JSON table, with item
 * and resource names turned into codes on the way. The loaders share the small row helpers at the
 * top and put their faults into 错误_, so loading goes on after a bad row and 已载入 tells at the end
 * whether the whole set can be used. Item names are looked up through Item, which must therefore
 * be filled before the first 世界表 is built.
 */
#include "world/WorldTables.h"

#include "items/ItemCatalogue.h"
#include "state/Strongholds.h"

using eng::Array;
using eng::Dict;
using eng::TableReader;
using eng::Var;

namespace {
// An item named by its catalogue name, as its code; an error (and −1) for a name nobody has.
int 物品码(TableReader& r, const Var& name, const std::string& path) {
    // A value that is not text takes the same path as an unknown name, so both end in the error
    // below.
    const int c = name.is_text() ? Item->物品编号(name.text_ref()) : -1;
    if (c < 0) r.error(path, "unknown item " + name.str());
    return c;
}

// The size is tested before the elements are read; [1, 3] passes, [1] and [1, "3"] do not.
bool 区间(const Var& v) { return v.is_array() && v.size() == 2 && v.get(0, {}).is_number() && v.get(1, {}).is_number(); }

// One item row {内容 name or null, 概率, 质量 [lo, hi], 附加内容?}; 概率 may be [lo, hi]
// where 允许区间.
Var 物品行(TableReader& r, bool 允许区间) {
    Dict out;
    const auto content = r.raw("内容", true);
    // A null 内容 stays null and is no error: such a row can be drawn and yields no item. A name
    // nobody has is stored as −1 beside its error.
    out["内容"] = !content || content->is_null() ? Var() : Var(物品码(r, *content, r.at("内容")));
    const auto w = r.raw("概率", true);
    if (w && !(w->is_number() || (允许区间 && 区间(*w)))) r.error(r.at("概率"), "is not a weight");
    out["概率"] = w.value_or(Var(0));
    const auto q = r.raw("质量", true);
    if (q && !区间(*q)) r.error(r.at("质量"), "is not [lo, hi]");
    out["质量"] = q.value_or(Var(Array{0, 0}));
    // Taken over as it stands, without a name lookup, and the key exists in the row only where the
    // table has it.
    if (auto extra = r.raw("附加内容", false)) out["附加内容"] = *extra;
    r.finish();
    return out;
}

Array 物品行列(TableReader& r, const std::string& key, bool 允许区间 = false) {
    Array out;
    r.each(key, true, [&](TableReader& row, size_t) { out.push_back(物品行(row, 允许区间)); });
    // A weighted pick needs at least one row, so an empty list is a fault.
    if (out.empty()) r.error(r.at(key), "has no rows");
    return out;
}

int 资源代码值(const std::string& name) {
    for (const auto& [n, c] : 资源代码::全部())
        if (n == name) return c;
    return -1;
}
}  // namespace

eng::Service<世界表>& 世界表::服务() {
    static eng::Service<世界表> s;
    return s;
}

世界表::世界表(const eng::TableSet& 表格) {
    读掉落(表格);
    读搜刮(表格);
    读产物(表格);
    读研究(表格);
}

void 世界表::读掉落(const eng::TableSet& t) {
    const std::string file = eng::TableSet::path("loot.json");
    const Var f = eng::parse_table(t, "loot.json", 错误_);
    // A table that could not be parsed leaves its members empty, and the constructor still goes on
    // to the other loaders.
    if (f.is_null()) return;
    TableReader r(f, file, "", 错误_);
    TableReader items = r.child("道具列表", true);
    道具列表[道具列表代码::普通小镇1] = 物品行列(items, "普通小镇1");
    items.finish();
    TableReader mats = r.child("物资列表", true);
    Array rows;
    mats.each("普通小镇1", true, [&](TableReader& row, size_t) {
        const std::string name = row.req_text("内容");
        const int code = 资源代码值(name);
        if (code < 0) row.error(row.at("内容"), "unknown resource " + name);
        // A row without 数量 counts as [1, 1]. The code may be −1 here, with the error already
        // noted.
        rows.push_back(Dict{{"内容", code}, {"概率", row.req_number("概率")}, {"数量", row.raw("数量", true).value_or(Var(Array{1, 1}))}});
        row.finish();
    });
    物资列表[物资列表代码::普通小镇1] = rows;
    mats.finish();
    房间数据 = r.raw("房间数据", true).value_or(Var(Dict{})).dict();
    // A missing 实验室 counts as an empty one, size 0, and so fails here too.
    if (房间数据.get("实验室", Dict{}).size() != 16) r.error(r.at("房间数据") + ".实验室", "is not the 16 room kinds");
    r.finish();
}

void 世界表::读搜刮(const eng::TableSet& t) {
    const std::string file = eng::TableSet::path("scavenging.json");
    const Var f = eng::parse_table(t, "scavenging.json", 错误_);
    if (f.is_null()) return;
    TableReader r(f, file, "", 错误_);
    垃圾表 = 物品行列(r, "垃圾表");
    const Var lake = r.raw("湖中生物", true).value_or(Var(Array{}));
    for (size_t i = 0; i < lake.size(); ++i)
        湖中生物.push_back(物品码(r, lake.get(static_cast<int64_t>(i), {}), r.at("湖中生物") + "[" + std::to_string(i) + "]"));
    if (湖中生物.size() != 5) r.error(r.at("湖中生物"), "is not the five lake creatures");
    TableReader old = r.child("旧资源表", true);
    // The keys come from the raw table because the reader is asked for one key at a time; the rows
    // themselves go through the reader. This is the one table whose weights may be [lo, hi].
    for (const auto& [k, rows] : f.get("旧资源表", Dict{}).dict()) 旧资源表[k] = 物品行列(old, k.str(), true);
    old.finish();
    r.finish();
}

void 世界表::读产物(const eng::TableSet& t) {
    const std::string file = eng::TableSet::path("map_products.json");
    const Var f = eng::parse_table(t, "map_products.json", 错误_);
    if (f.is_null()) return;
    TableReader r(f, file, "", 错误_);
    TableReader cats = r.child("类别", true);
    for (const auto& [k, rows] : f.get("类别", Dict{}).dict()) 产物类别[k] = 物品行列(cats, k.str());
    cats.finish();
    if (产物类别.size() != 18) r.error(r.at("类别"), "is not the 18 categories");
    r.finish();
}

void 世界表::读研究(const eng::TableSet& t) {
    const std::string file = eng::TableSet::path("research.json");
    const Var f = eng::parse_table(t, "research.json", 错误_);
    if (f.is_null()) return;
    TableReader r(f, file, "", 错误_);
    eng::IdSet ids;
    r.each("科技", true, [&](TableReader& row, size_t) {
        科技行 x;
        x.编号 = row.req_int("编号", -1);
        // Passes the row along with the number, so a fault in it can be placed at that row.
        ids.add(x.编号, row);
        x.名称 = row.req_text("名称");
        x.介绍 = row.req_text("介绍");
        x.点数 = row.req_int("点数");
        x.前置科技 = row.int_list("前置科技", false);
        if (x.点数 <= 0) row.error(row.at("点数"), "is not a cost");
        row.finish();
        科技.push_back(std::move(x));
    });
    // Runs after the whole list is read, so a technology may name a prerequisite that stands
    // further down the table.
    for (const 科技行& x : 科技)
        for (int p : x.前置科技)
            if (!ids.has(p)) r.error(r.at("科技"), "technology " + std::to_string(x.编号) + " needs unknown " + std::to_string(p));
    for (const auto& [k, v] : r.raw("科技特性", true).value_or(Var(Dict{})).dict()) 科技特性.push_back({k.str(), v.ii()});
    r.finish();
}
