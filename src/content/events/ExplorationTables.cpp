#include "content/events/ExplorationTables.h"

#include <set>

#include "items/ItemCatalogue.h"

using eng::Array;
using eng::Dict;
using eng::TableReader;
using eng::Var;

namespace {
constexpr const char* kFile = "exploration.json";
constexpr int kTypes = 12;  // place types 0 to 11

// Accepts two numbers in rising order. Equal ends pass, so [2, 2] is a fixed value; [5, 2] fails.
bool 区间(const Var& v) {
    return v.is_array() && v.size() == 2 && v.get(0, {}).is_number() && v.get(1, {}).is_number() &&
           v.get(0, 0).f() <= v.get(1, 0).f();
}

// The total a list says it has against the sum of its rows.
void 对总权重(TableReader& r, int64_t sum) {
    // Rows of 40, 35 and 25 need a 总权重 of 100; a stated 90 is a fault that names both numbers.
    const int total = r.req_int("总权重");
    if (total != sum) r.error(r.at("总权重"), "the weights sum to " + std::to_string(sum) + ", not " + std::to_string(total));
}

int 物品(TableReader& r, const std::string& 名, const std::string& path) {
    const int code = Item->物品编号(名);
    // The −1 is still returned after the fault is recorded, so the caller can finish reading the
    // row.
    if (code < 0) r.error(path, "unknown item " + 名);
    return code;
}

// A row's 附加内容, names made codes: the contents of a pre-filled container, the
// words an item is created with, and the creation options as they stand.
Dict 附加内容(TableReader& r) {
    // Only the keys found in the row are set here, so an absent option stays absent instead of
    // turning into a zero.
    Dict out;
    TableReader x = r.child("附加内容");
    Array stored;
    x.each("预设储存", false, [&](TableReader& c, size_t) {
        const int code = 物品(c, c.req_text("编号"), c.at("编号"));
        stored.push_back(Dict{{"编号", code}, {"质量", c.req_int("质量")}});
        c.finish();
    });
    if (!stored.empty()) out["预设储存"] = stored;
    if (auto words = x.raw("增加词条", false)) {
        Array codes;
        for (const Var& w : words->is_array() ? words->arr() : Array{}) {
            // An entry that is not text gets −1 as well and so meets the same fault as an unknown
            // word.
            const int code = w.is_text() ? Item->词条编号(w.text_ref()) : -1;
            if (code < 0) x.error(x.at("增加词条"), "unknown word " + w.str());
            codes.push_back(code);
        }
        out["增加词条"] = codes;
    }
    if (auto v = x.opt_int("鉴定上限")) out["鉴定上限"] = *v;
    if (auto v = x.opt_number("新鲜度比例")) out["新鲜度比例"] = *v;
    x.finish();
    return out;
}
}  // namespace

eng::Service<探索表>& 探索表::服务() {
    static eng::Service<探索表> s;
    return s;
}

const 探索表::房间列表& 探索表::房间(int 类型) const {
    // A reference is returned, so the empty list for an unknown type must outlive the call.
    static const 房间列表 none;
    auto it = 房间_.find(类型);
    return it == 房间_.end() ? none : it->second;
}

const 探索表::物资行* 探索表::物资(const std::string& 代码) const {
    auto it = 物资_.find(代码);
    return it == 物资_.end() ? nullptr : &it->second;
}

探索表::探索表(const eng::TableSet& 表格) {
    const Var f = eng::parse_table(表格, kFile, 错误_);
    if (f.is_null()) return;
    TableReader r(f, eng::TableSet::path(kFile), "", 错误_);

    std::set<std::string> codes;
    r.each("地点", true, [&](TableReader& row, size_t) {
        地点行 p;
        p.编号 = row.req_text("编号");
        // insert reports false for a code already seen, which makes the second of two equal codes
        // the faulty one.
        if (!codes.insert(p.编号).second) row.error(row.at("编号"), "repeats " + p.编号);
        p.标题 = row.req_text("标题");
        p.图像 = row.req_int("图像");
        p.类型 = row.req_int("类型");
        if (p.类型 < 0 || p.类型 >= kTypes) row.error(row.at("类型"), "is not a place type");
        const Var span = row.raw("进度", true).value_or(Var());
        if (!区间(span)) row.error(row.at("进度"), "is not [a, b]");
        // When 进度 is missing or malformed, the defaults put 0 where a value cannot be read; the
        // fault is already recorded by then.
        p.进度下 = span.get(0, 0).f();
        p.进度上 = span.get(1, 0).f();
        地点_.push_back(std::move(p));
        row.finish();
    });

    r.each("房间表", true, [&](TableReader& list, size_t) {
        const int kind = list.req_int("类型");
        // Besides the range, this refuses a second list for the same type. Together with the loop
        // after the lists, it means a table without faults has exactly one list for each type from
        // 0 to 11.
        if (kind < 0 || kind >= kTypes || 房间_.count(kind)) list.error(list.at("类型"), "is not a new place type");
        房间列表& out = 房间_[kind];
        list.accept({"地点"});
        // The sum is 64 bits wide, so adding many int weights does not overflow before the
        // comparison.
        int64_t sum = 0;
        list.each("行", true, [&](TableReader& row, size_t) {
            房间行 x{row.req_int("房间"), row.req_int("概率")};
            if (x.概率 < 0) row.error(row.at("概率"), "is below 0");
            sum += x.概率;
            out.行.push_back(x);
            row.finish();
        });
        // The check comes before 追加 is read: the one-shot rows are not part of the stated total.
        对总权重(list, sum);
        list.each("追加", true, [&](TableReader& row, size_t) {
            追加行 x;
            x.房间 = row.req_int("房间");
            x.概率 = row.req_int("概率");
            x.标记 = row.req_text("标记");
            x.需要 = row.opt_text("需要").value_or("");
            x.递减 = row.opt_int("递减").value_or(0);
            out.追加.push_back(std::move(x));
            row.finish();
        });
        list.finish();
    });
    for (int k = 0; k < kTypes; ++k)
        if (!房间_.count(k)) r.error(r.at("房间表"), "has no list of place type " + std::to_string(k));

    const Var loot = r.raw("物资", true).value_or(Var());
    if (!loot.is_dict()) r.error(r.at("物资"), "is not a record");
    for (const auto& [key, entry] : loot.is_dict() ? loot.dict() : Dict{}) {
        // The path is put together by hand because the loot entries are keyed by code and not by
        // position in a list.
        TableReader e(entry, eng::TableSet::path(kFile), r.at("物资") + "." + key.str(), 错误_);
        if (!e.ok()) continue;
        物资行 out;
        out.幸运 = e.opt_bool("幸运").value_or(true);
        if (auto n = e.raw("次数", false)) {
            if (!区间(*n)) e.error(e.at("次数"), "is not [a, b]");
            // Without 次数 the optional stays empty, which 掉落表 takes as no range to draw from.
            out.次数 = std::pair{n->get(0, 0).f(), n->get(1, 0).f()};
        }
        int64_t sum = 0;
        e.each("行", true, [&](TableReader& row, size_t) {
            const int code = 物品(row, row.req_text("内容"), row.at("内容"));
            const int w = row.req_int("概率");
            if (w < 0) row.error(row.at("概率"), "is below 0");
            const Var q = row.raw("质量", true).value_or(Var(Array{0, 0}));
            if (!区间(q)) row.error(row.at("质量"), "is not [lo, hi]");
            Dict made{{"内容", code}, {"概率", w}, {"质量", q}};
            if (row.raw("附加内容", false)) made["附加内容"] = 附加内容(row);
            sum += w;
            out.行.push_back(made);
            row.finish();
        });
        if (out.行.empty()) e.error(e.at("行"), "has no rows");
        对总权重(e, sum);
        e.finish();
        // The freeze has to follow the last push_back and come before the entry moves into the
        // map. 掉落表 later puts this list into the 掉落 it returns.
        Var(out.行).freeze();
        物资_[key.str()] = std::move(out);
    }
    r.finish();
}
