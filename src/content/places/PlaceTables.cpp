/*
 * Turns the loot lists of places.json into rows that carry item codes. The constructor reads two
 * scavenge lists and one list per room kind, all through 读掉落列表, which resolves names and checks
 * weights. Faults are gathered in 错误_ and reading goes on, so one run can report several; 已载入 is
 * true only when there are none.
 */
#include "content/places/PlaceTables.h"

#include "items/ItemCatalogue.h"

using eng::Array;
using eng::Dict;
using eng::TableReader;
using eng::Var;

namespace {
// The room kinds that hold loot; every other kind has none.
const char* const kRooms[] = {"2", "3", "4", "6", "7", "9", "11", "12", "13", "15", "16"};

// Equal bounds pass, so [0, 0] is valid while [5, 3] is not.
bool 区间(const Var& v) {
    return v.is_array() && v.size() == 2 && v.get(0, {}).is_number() && v.get(1, {}).is_number() &&
           v.get(0, 0).f() <= v.get(1, 0).f();
}

// A row's extra record for 创建物品, with the item names of 预设储存 made codes.
Var 附加内容(const Var& extra, TableReader& row, const std::string& at) {
    if (!extra.is_dict()) {
        row.error(at, "is not a record");
        return Dict{};
    }
    // A deep copy, because the loop below overwrites names with codes and the parsed table should
    // keep its names.
    Dict out = extra.dict().duplicate(true);
    Var stored = out.get("预设储存", {});
    if (stored.is_array())
        for (size_t i = 0; i < stored.size(); ++i) {
            Var& e = stored.arr()[i];
            const Var name = e.get("编号", {});
            // Entries whose 编号 is not text are left as they are.
            if (!name.is_text()) continue;
            const int code = Item->物品编号(name.s());
            if (code < 0) row.error(at + ".预设储存[" + std::to_string(i) + "].编号", "unknown item " + name.s());
            e["编号"] = code;
        }
    return out;
}

}  // namespace

// {总权重, 行 [{内容, 概率, 质量, 附加内容?}]} → the rows with item codes; in 附加内容
// the contents of 预设储存 are named too and resolved the same way.
Array 读掉落列表(TableReader& r) {
    Array out;
    // Wider than the int weights, so adding up many rows does not overflow.
    int64_t sum = 0;
    r.each("行", true, [&](TableReader& row, size_t) {
        const std::string name = row.req_text("内容");
        const int code = Item->物品编号(name);
        if (code < 0) row.error(row.at("内容"), "unknown item " + name);
        const int w = row.req_int("概率");
        if (w < 0) row.error(row.at("概率"), "is below 0");
        // A missing 质量 becomes [0, 0], which passes 区间, so the range check adds no fault of its
        // own.
        const Var q = row.raw("质量", true).value_or(Var(Array{0, 0}));
        if (!区间(q)) row.error(row.at("质量"), "is not [lo, hi]");
        sum += w;
        Dict out_row{{"内容", code}, {"概率", w}, {"质量", q}};
        if (auto extra = row.raw("附加内容", false)) out_row["附加内容"] = 附加内容(*extra, row, row.at("附加内容"));
        out.push_back(out_row);
        row.finish();
    });
    if (out.empty()) r.error(r.at("行"), "has no rows");
    const int total = r.req_int("总权重");
    // Rows weighing 30 and 50 under a 总权重 of 100 are reported as summing to 80, not 100.
    if (total != sum) r.error(r.at("总权重"), "the weights sum to " + std::to_string(sum) + ", not " + std::to_string(total));
    r.finish();
    return out;
}

eng::Service<地点表>& 地点表::服务() {
    static eng::Service<地点表> s;
    return s;
}

地点表::地点表(const eng::TableSet& 表格) {
    const Var f = eng::parse_table(表格, "places.json", 错误_);
    if (f.is_null()) return;
    TableReader r(f, eng::TableSet::path("places.json"), "", 错误_);
    TableReader lane = r.child("深水巷_捡垃圾", true);
    深水巷 = 读掉落列表(lane);
    TableReader terminal = r.child("废品终点站_捡垃圾", true);
    废品终点站 = 读掉落列表(terminal);
    TableReader rooms = r.child("实验室房间", true);
    for (const char* k : kRooms) {
        TableReader room = rooms.child(k, true);
        实验室房间[k] = 读掉落列表(room);
    }
    rooms.finish();
    r.finish();
}
