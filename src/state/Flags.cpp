/*
 * Loads the default flags from flags.json once, then serves them read-only: new records are filled
 * from the list and existing ones are checked against it. Malformed or repeated rows are reported
 * into 错误_ and skipped, so construction carries on with the rows that passed.
 */
#include "state/Flags.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

eng::Service<开关表>& 开关表::服务() {
    static eng::Service<开关表> s;
    return s;
}

开关表::开关表(const eng::TableSet& 表格) {
    const std::string file = eng::TableSet::path("flags.json");
    eng::TableReader top(eng::parse_table(表格, "flags.json", 错误_), file, "", 错误_);
    std::set<std::string> seen;
    if (auto list = top.raw("开关", true)) {
        if (!list->is_array()) top.error(top.at("开关"), "is not a list");
        const eng::Array rows = list->is_array() ? list->arr() : eng::Array{};
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string path = fmt::format("开关[{}]", i);
            const eng::Array pair = rows[i].is_array() ? rows[i].arr() : eng::Array{};
            // The size test comes first: a row that is not an array was turned into an empty one,
            // and reading pair[0] of that would be out of bounds.
            if (pair.size() != 2 || !pair[0].is_text() || pair[0].s().empty()) {
                top.error(path, "is not a [key, default] pair");
                continue;
            }
            // The first pair wins: ["a", 1] followed by ["a", 2] leaves a at 1 and reports the
            // second row.
            if (!seen.insert(pair[0].s()).second) {
                top.error(path, "repeats the key " + pair[0].s());
                continue;
            }
            默认_.emplace_back(pair[0].s(), pair[1]);
        }
    }
    top.finish();
}

eng::Dict 开关表::新建(eng::RandomGen& 生成器) const {
    eng::Dict d;
    for (const auto& [k, v] : 默认_) d[k] = v.duplicate(true);  // a fresh [] per record
    // Written after the defaults, so it replaces a table default under this key. A draw of 37.9 is
    // stored as the integer 37.
    d["索菲亚_本期刮刮卡数字"] = static_cast<int64_t>(std::trunc(生成器.range_f(15, 84)));
    return d;
}

bool 开关表::有(const std::string& 键) const {
    for (const auto& [k, v] : 默认_)
        if (k == 键) return true;
    return false;
}

// The pointer refers into 默认_, so it is valid only while this table lives.
const std::string* 开关表::首个缺少(const eng::Var& 记录) const {
    for (const auto& [k, v] : 默认_)
        if (!记录.has(k)) return &k;
    return nullptr;
}
