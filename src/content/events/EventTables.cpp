/*
 * Loads the named event lists into a two-level record, set word then list name, and answers
 * lookups on it. The constructor resolves item names through Item, so the catalogue has to exist
 * first, and it gathers faults in 错误_ instead of stopping at the first. After construction nothing
 * changes 表_: 掉落行 gives out the stored rows, while 物品 creates its items anew on every call.
 */
#include "content/events/EventTables.h"

#include <spdlog/spdlog.h>

#include "content/places/PlaceTables.h"
#include "items/ItemCatalogue.h"

using eng::Array;
using eng::Dict;
using eng::TableReader;
using eng::Var;

namespace {
const char* const kFile = "events.json";

// {已有道具 [{内容, 质量, 附加内容?}]} → rows {内容 code, 质量, 附加内容}.
Array 固定物品(TableReader& r) {
    Array out;
    r.each("已有道具", true, [&](TableReader& row, size_t) {
        const std::string name = row.req_text("内容");
        const int code = Item->物品编号(name);
        if (code < 0) row.error(row.at("内容"), "unknown item " + name);
        const double q = row.req_number("质量");
        // An absent 附加内容 becomes an empty record, so 物品 can read the field as a record without
        // asking whether it was there.
        Var extra = row.raw("附加内容", false).value_or(Var(Dict{}));
        if (!extra.is_dict()) row.error(row.at("附加内容"), "is not a record");
        out.push_back(Dict{{"内容", code}, {"质量", q}, {"附加内容", extra}});
        row.finish();
    });
    if (out.empty()) r.error(r.at("已有道具"), "has no items");
    r.finish();
    return out;
}
}  // namespace

eng::Service<事件表>& 事件表::服务() {
    static eng::Service<事件表> s;
    return s;
}

事件表::事件表(const eng::TableSet& 表格) {
    const Var f = eng::parse_table(表格, kFile, 错误_);
    if (f.is_null()) return;
    if (!f.is_dict()) {
        错误_.push_back(eng::TableSet::path(kFile) + ": is not a record");
        return;
    }
    TableReader r(f, eng::TableSet::path(kFile), "", 错误_);
    for (const auto& [set, lists] : f.dict()) {
        TableReader sr = r.child(set.s(), true);
        Dict read;
        if (lists.is_dict())
            for (const auto& [name, list] : lists.dict()) {
                TableReader lr = sr.child(name.s(), true);
                // The key 已有道具 alone decides the form: a list that has it is read as fixed, and
                // any other is read as a weighted loot list.
                if (list.has("已有道具")) read[name] = Dict{{"已有道具", 固定物品(lr)}};
                else read[name] = Dict{{"行", 读掉落列表(lr)}};
            }
        sr.finish();
        表_[set] = read;
    }
    r.finish();
}

bool 事件表::有(const std::string& 集, const std::string& 名) const { return 表_.get(集, Dict{}).has(名); }

Array 事件表::掉落行(const std::string& 集, const std::string& 名) const {
    const Var l = 表_.get(集, Dict{}).get(名, {});
    // The chained defaults bring an unknown set, an unknown name and a list of the other form to
    // this same branch.
    if (!l.get("行", {}).is_array()) {
        spdlog::error("event tables: no loot list {}/{}", 集, 名);
        return {};
    }
    return l.get("行", {}).arr();
}

Array 事件表::物品(const std::string& 集, const std::string& 名) const {
    const Var l = 表_.get(集, Dict{}).get(名, {});
    if (!l.get("已有道具", {}).is_array()) {
        spdlog::error("event tables: no fixed list {}/{}", 集, 名);
        return {};
    }
    Array out;
    for (const Var& row : l.get("已有道具", {}).arr()) {
        auto item = Item->创建物品(row.get("内容", 0).ii(), row.get("质量", 0).f(), row.get("附加内容", Dict{}).dict());
        // A row whose creation yields null is left out, so the result can be shorter than the
        // list.
        if (item) out.push_back(Var(item));
    }
    return out;
}
