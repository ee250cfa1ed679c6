/*
 * Turns the places JSON into rows ready for weighted picks. 取 builds one shared table on first
 * use. 读入 parses the text and passes each list to 读者, which checks it row by row and collects
 * faults in the table instead of stopping at the first. A faulty row may still be stored, so
 * callers must ask 已载入 before they use the lists.
 */
#include "Scene/PlaceTables.h"

#include <spdlog/spdlog.h>

#include "items/ItemCatalogue.h"
#include "state/TableFile.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
constexpr const char* kFile = "tables/places.json";
// The room kinds that hold loot; every other kind has none.
const char* const kRooms[] = {"2", "3", "4", "6", "7", "9", "11", "12", "13", "15", "16"};

struct 读者 {
    地点表& t;
    void 错(const std::string& where, const std::string& what) {
        // This entry is what turns 已载入 false; the log line alone would not.
        t.错误.push_back(where + ": " + what);
        spdlog::error("{}: {}", where, what);
    }
    // Accepts exactly two numbers in rising or equal order: [3, 3] passes, [5, 2] and [5] fail.
    bool 区间(const Var& v) {
        return v.is_array() && v.size() == 2 && v.get(0, {}).is_number() && v.get(1, {}).is_number() &&
               v.get(0, 0).f() <= v.get(1, 0).f();
    }
    // {总权重, 行 [{内容, 概率, 质量}]} → the rows with item codes.
    Array 列表(const Var& list, const std::string& where) {
        Array out;
        if (!list.is_dict()) {
            错(where, "missing or not a record");
            return out;
        }
        if (!表格文件::检查键(list.dict(), {"总权重", "行"}, where)) t.错误.push_back(where + ": unknown key");
        const Var rows = list.get("行", {});
        if (!rows.is_array() || rows.size() == 0) {
            错(where + ".行", "not a list of rows");
            return out;
        }
        int64_t sum = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string at = where + ".行[" + std::to_string(i) + "]";
            const Var row = rows.get(static_cast<int64_t>(i), {});
            if (!row.is_dict()) {
                错(at, "not a row");
                continue;
            }
            if (!表格文件::检查键(row.dict(), {"内容", "概率", "质量"}, at)) t.错误.push_back(at + ": unknown key");
            const Var name = row.get("内容", {});
            const int code = name.is_text() ? Item->物品编号(name.text_ref()) : -1;
            if (code < 0) 错(at + ".内容", "unknown item " + name.str());
            const Var w = row.get("概率", {});
            // Comparing the number with its integer form rejects fractions: 2.5 against 2 is a
            // fault, 3.0 against 3 passes.
            if (!w.is_number() || w.f() < 0 || w.f() != static_cast<double>(w.i())) 错(at + ".概率", "not a whole weight");
            const Var q = row.get("质量", {});
            if (!区间(q)) 错(at + ".质量", "not [lo, hi]");
            sum += w.i(0);
            // An unknown item is stored with code -1, and its weight still counts in the sum, so a
            // misspelt name does not cause a second fault about 总权重.
            out.push_back(Dict{{"内容", code}, {"概率", w.i(0)}, {"质量", q}});
        }
        const Var total = list.get("总权重", {});
        if (!total.is_number() || total.i() != sum)
            错(where + ".总权重", "the weights sum to " + std::to_string(sum) + ", not " + total.str());
        return out;
    }
};
}  // namespace

void 地点表::读入(const std::string& 文本) {
    读者 r{*this};
    auto f = 表格文件::解析非空(文本, kFile);
    if (!f || !f->is_dict()) {
        r.错(kFile, "missing or not a record");
        return;
    }
    if (!表格文件::检查键(f->dict(), {"深水巷_捡垃圾", "废品终点站_捡垃圾", "实验室房间"}, kFile))
        错误.push_back(std::string(kFile) + ": unknown key");
    const std::string at = std::string(kFile) + ": ";
    深水巷 = r.列表(f->get("深水巷_捡垃圾", {}), at + "深水巷_捡垃圾");
    废品终点站 = r.列表(f->get("废品终点站_捡垃圾", {}), at + "废品终点站_捡垃圾");
    const Var rooms = f->get("实验室房间", {});
    if (!rooms.is_dict()) {
        r.错(at + "实验室房间", "missing or not a record");
        return;
    }
    // This fills an entry for every kind in kRooms, even an absent one, which is reported and left
    // empty. The loop below relies on it: a key not filled here is an unexpected kind.
    for (const char* k : kRooms) 实验室房间[k] = r.列表(rooms.get(k, {}), at + "实验室房间." + k);
    for (const auto& [k, v] : rooms.dict())
        if (!实验室房间.has(k)) r.错(at + "实验室房间." + k.str(), "not a room kind with loot");
}

const 地点表& 地点表::取() {
    // A function-local static is initialised once, so faults found on the first call last for the
    // whole run.
    static const 地点表 t = [] {
        地点表 p;
        p.读入(表格文件::读文本("places.json"));
        return p;
    }();
    return t;
}
