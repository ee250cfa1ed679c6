#include "content/places/PlaceTables.h"

#include "items/ItemCatalogue.h"

using eng::Array;
using eng::Dict;
using eng::TableReader;
using eng::Var;

namespace {
// The room kinds that hold loot; every other kind has none.
const char* const kRooms[] = {"2", "3", "4", "6", "7", "9", "11", "12", "13", "15", "16"};

bool 区间(const Var& v) {
    return v.is_array() && v.size() == 2 && v.get(0, {}).is_number() && v.get(1, {}).is_number() &&
           v.get(0, 0).f() <= v.get(1, 0).f();
}

// {总权重, 行 [{内容, 概率, 质量}]} → the rows with item codes.
Array 列表(TableReader& r) {
    Array out;
    int64_t sum = 0;
    r.each("行", true, [&](TableReader& row, size_t) {
        const std::string name = row.req_text("内容");
        const int code = Item->物品编号(name);
        if (code < 0) row.error(row.at("内容"), "unknown item " + name);
        const int w = row.req_int("概率");
        if (w < 0) row.error(row.at("概率"), "is below 0");
        const Var q = row.raw("质量", true).value_or(Var(Array{0, 0}));
        if (!区间(q)) row.error(row.at("质量"), "is not [lo, hi]");
        sum += w;
        out.push_back(Dict{{"内容", code}, {"概率", w}, {"质量", q}});
        row.finish();
    });
    if (out.empty()) r.error(r.at("行"), "has no rows");
    const int total = r.req_int("总权重");
    if (total != sum) r.error(r.at("总权重"), "the weights sum to " + std::to_string(sum) + ", not " + std::to_string(total));
    r.finish();
    return out;
}
}  // namespace

eng::Service<地点表>& 地点表::服务() {
    static eng::Service<地点表> s;
    return s;
}

地点表::地点表(const eng::TableSet& 表格) {
    const Var f = eng::parse_table(表格, "places.json", 错误_);
    if (f.is_null()) return;
    TableReader r(f, eng::TableSet::path("places.json"), "", 错误_);
    TableReader lane = r.child("深水巷_捡垃圾", true);
    深水巷 = 列表(lane);
    TableReader terminal = r.child("废品终点站_捡垃圾", true);
    废品终点站 = 列表(terminal);
    TableReader rooms = r.child("实验室房间", true);
    for (const char* k : kRooms) {
        TableReader room = rooms.child(k, true);
        实验室房间[k] = 列表(room);
    }
    rooms.finish();
    r.finish();
}
