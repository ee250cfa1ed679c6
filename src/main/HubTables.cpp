/*
 * Turns clock.json and new_game.json into rows of codes when the hub tables are built, and later
 * applies the clock's flag operations to a flag dictionary. The constructor reads the clock first
 * and the new game second; both append problems to one shared error list, which is logged at the
 * end, so a bad entry is reported and reading goes on. Helpers in the unnamed namespace turn names
 * into codes and report those that match nothing. Afterwards the lookups work on the vectors
 * filled here, while 执行 changes the dictionary and random source its caller passes in.
 */
#include "main/HubTables.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "skills/SkillIds.h"
#include "state/CampData.h"
#include "state/Flags.h"

using eng::Array;
using eng::Dict;
using eng::TableReader;
using eng::Var;

namespace {

// A [lo, hi] pair of whole numbers at key.
std::optional<std::pair<int64_t, int64_t>> 区间(TableReader& r, const std::string& key, bool required) {
    auto v = r.raw(key, required);
    if (!v) return std::nullopt;
    // A value that is not an array becomes an empty list and so fails the same size test. Equal
    // ends pass: [5, 5] is accepted, [6, 5] is reported.
    const Array a = v->is_array() ? v->arr() : Array{};
    if (a.size() != 2 || !a[0].is_int() || !a[1].is_int() || a[0].i() > a[1].i()) {
        r.error(r.at(key), "is not a [low, high] pair of whole numbers");
        return std::nullopt;
    }
    return std::pair{a[0].i(), a[1].i()};
}

int 物品(TableReader& r, const std::string& key) {
    std::string name = r.req_text(key);
    int code = Item->物品编号(name);
    // The code is returned even when negative, so callers have to test it before looking the item
    // up, as the recipe check does.
    if (code < 0 && !name.empty()) r.error(r.at(key), "names no item " + name);
    return code;
}

// Takes a ready path instead of a key, so that an element of a list can be reported by its index.
// A value that is not text goes straight to the error; -1 means unresolved.
int 技能(TableReader& r, const std::string& path, const Var& v) {
    if (v.is_text())
        for (const auto& [id, n] : skills::技能编号_名称表)
            if (n == v.text_ref()) return static_cast<int>(id);
    r.error(path, "names no skill " + v.str());
    return -1;
}

std::vector<int> 技能表(TableReader& r, const std::string& key) {
    std::vector<int> out;
    auto v = r.raw(key, false);
    if (!v) return out;
    if (!v->is_array()) {
        r.error(r.at(key), "is not a list");
        return out;
    }
    for (size_t i = 0; i < v->size(); ++i) {
        int id = 技能(r, fmt::format("{}[{}]", r.at(key), i), v->arr()[i]);
        // Unresolved skills are dropped, so the result can be shorter than the list in the table.
        if (id >= 0) out.push_back(id);
    }
    return out;
}

void 开关键(TableReader& r, const std::string& path, const std::string& key) {
    if (!开关表::取().有(key)) r.error(path, "names no flag " + key);
}

}  // namespace

eng::Service<中枢表>& 中枢表::服务() {
    // A function-local static is built at the first call, so use of the service does not depend on
    // the initialisation order of source files.
    static eng::Service<中枢表> s;
    return s;
}

中枢表::中枢表(const eng::TableSet& 表格) {
    读入时钟(表格);
    读入新游戏(表格);
    for (const auto& e : 错误_) spdlog::error("{}", e);
}

void 中枢表::读入时钟(const eng::TableSet& 表格) {
    const std::string file = eng::TableSet::path("clock.json");
    TableReader top(eng::parse_table(表格, "clock.json", 错误_), file, "", 错误_);
    top.each("生成表", true, [&](TableReader& r, size_t) {
        生成行 row;
        std::string group = r.req_text("组");
        // -1 marks an unresolved group, as 0 could be a real id.
        row.组 = -1;
        for (const auto& [id, g] : ClassHero->单位组)
            if (g.get("名称", "").s() == group) row.组 = id.ii();
        if (row.组 < 0) r.error(r.at("组"), "names no roaming group " + group);
        row.权重 = r.req_int("权重");
        auto x = 区间(r, "x", true), y = 区间(r, "y", true);
        if (x) {
            row.x0 = static_cast<int>(x->first);
            row.x1 = static_cast<int>(x->second);
        }
        if (y) {
            row.y0 = static_cast<int>(y->first);
            row.y1 = static_cast<int>(y->second);
        }
        std::string faction = r.req_text("阵营");
        row.阵营 = -1;
        for (const auto& [n, id] : 阵营编号::全部())
            if (n == faction) row.阵营 = id;
        if (row.阵营 < 0) r.error(r.at("阵营"), "names no faction " + faction);
        r.finish();
        生成表.push_back(row);
        // Pushed together with the row, so both lists keep the same order. A weighted draw from
        // here yields the group code, not the row's index.
        生成权重.push_back(Dict{{"概率", row.权重}, {"组", row.组}});
    });
    TableReader flags = top.child("城市开关", true);
    auto 读操作 = [&](const char* when, std::vector<开关操作>& out) {
        flags.each(when, true, [&](TableReader& r, size_t) {
            开关操作 op;
            op.键 = r.req_text("键");
            开关键(r, r.at("键"), op.键);
            std::string kind = r.req_text("操作");
            if (kind == "置") {
                op.操作 = 开关操作::种类::置;
                if (auto v = r.raw("值", true)) op.值 = *v;
            } else if (kind == "加") {
                op.操作 = 开关操作::种类::加;
                op.值 = r.req_int("值");
                // The range is optional here, since a step may run unbounded, but a draw below
                // cannot do without one.
                op.范围 = 区间(r, "范围", false);
            } else if (kind == "倒数") {
                op.操作 = 开关操作::种类::倒数;
            } else if (kind == "抽取") {
                op.操作 = 开关操作::种类::抽取;
                op.范围 = 区间(r, "范围", true);
            } else if (kind == "利息") {
                op.操作 = 开关操作::种类::利息;
                op.率 = r.req_number("值");
            } else {
                r.error(r.at("操作"), "is not 置, 加, 倒数, 抽取 or 利息");
            }
            r.finish();
            out.push_back(std::move(op));
        });
    };
    读操作("每时", 每时);
    读操作("每日", 每日);
    读操作("补货日", 补货日开关);
    读操作("每月", 每月);
    flags.finish();
    补货日 = top.int_list("补货日", true);
    top.finish();
}

void 中枢表::读入新游戏(const eng::TableSet& 表格) {
    const std::string file = eng::TableSet::path("new_game.json");
    TableReader top(eng::parse_table(表格, "new_game.json", 错误_), file, "", 错误_);
    top.each("起源", true, [&](TableReader& r, size_t i) {
        // The number has to equal the index because 取起源 picks an origin by its position in the
        // list.
        if (r.req_int("编号", -1) != static_cast<int>(i)) r.error(r.at("编号"), "is not the row's place");
        起源行 o;
        // The deep copy keeps the origin from sharing nested values with the parsed table.
        if (auto v = r.raw("位置", true)) o.位置 = v->arr().duplicate(true);
        o.资金 = r.req_int("资金");
        o.事件 = r.opt_text("事件").value_or("");
        // Used for building error paths; the values themselves come from the raw dictionary below.
        TableReader flags = r.child("开关");
        if (auto v = r.raw("开关", false))
            for (const auto& [k, x] : v->dict()) {
                开关键(r, flags.at(k.str()), k.str());
                o.开关.emplace_back(k.str(), x);
            }
        r.each("装备", false, [&](TableReader& g, size_t) {
            起源行::装备项 e{g.req_int("装备位"), 物品(g, "物品"), g.req_number("质量")};
            if (e.装备位 < 0 || e.装备位 > 10) g.error(g.at("装备位"), "is not an equipment slot");
            g.finish();
            o.装备.push_back(e);
        });
        o.专属技能 = 技能表(r, "专属技能");
        o.技能 = 技能表(r, "技能");
        r.each("背包", false, [&](TableReader& b, size_t) {
            起源行::背包项 e{物品(b, "物品"), b.req_number("质量"), {}};
            if (auto extra = b.raw("附加数据", false)) e.附加数据 = extra->dict().duplicate(true);
            b.finish();
            o.背包.push_back(std::move(e));
        });
        o.刷新所有单位 = r.opt_bool("刷新所有单位").value_or(false);
        o.最后移动 = r.opt_bool("最后移动").value_or(false);
        r.finish();
        起源.push_back(std::move(o));
    });
    // Keeps the list non-empty: with no origin, the upper bound in 取起源 would be -1, below its
    // lower bound 0, and there would be nothing to return.
    if (起源.empty()) 起源.emplace_back();
    top.each("起始配方", true, [&](TableReader& r, size_t) {
        起始配方行 row{物品(r, "物品"), r.req_int("配方")};
        // The recipe is looked up just for a resolved item, so a bad item name does not cause a
        // second error about its recipe.
        if (row.物品 >= 0 && !Item->定义(row.物品).get("制造配方", {}).has(row.配方))
            r.error(r.at("配方"), fmt::format("names no recipe of item {}", row.物品));
        r.finish();
        起始配方.push_back(row);
    });
    top.finish();
}

bool 中枢表::是补货日(int64_t 日) const {
    return std::find(补货日.begin(), 补货日.end(), 日) != 补货日.end();
}

const 起源行& 中枢表::取起源(int 编号) const {
    // With 3 origins, 7 gives the row at 2 and -4 gives the row at 0.
    return 起源[static_cast<size_t>(std::clamp(编号, 0, static_cast<int>(起源.size()) - 1))];
}

void 中枢表::执行(const std::vector<开关操作>& 操作, Dict& 开关, eng::RandomGen& 随机) {
    using K = 开关操作::种类;
    for (const 开关操作& op : 操作) {
        // A reference into the dictionary, so assigning to f stores the flag. An operation later
        // in the list sees what earlier ones left there.
        Var& f = 开关[op.键];
        switch (op.操作) {
            // Deep copy, so that later changes inside the flag cannot reach the table's own value.
            case K::置: f = op.值.duplicate(true); break;
            case K::加: {
                int64_t v = f.i(0) + op.值.i();
                // A flag at 98 with step 5 and range [0, 100] reaches 103 and is stored as 100.
                if (op.范围) v = std::clamp(v, op.范围->first, op.范围->second);
                f = v;
                break;
            }
            case K::倒数: {
                double h = f.f(0);
                // Counts down by at most 1 and stops at zero: 2.5, 1.5, 0.5, 0. A negative value
                // also becomes 0.
                f = h > 0 ? h - std::min(1.0, h) : 0.0;
                // Whole results go back to integers, so a flag at 3 becomes 2 and not 2.0.
                if (f.f() == std::floor(f.f())) f = static_cast<int64_t>(f.f());
                break;
            }
            case K::抽取:
                if (!op.范围) break;
                // Truncation goes towards zero: a draw of 4.9 gives 4, and -1.7 gives -1.
                f = static_cast<int64_t>(std::trunc(随机.range_f(static_cast<double>(op.范围->first),
                                                                 static_cast<double>(op.范围->second))));
                break;
            case K::利息: {
                int64_t v = f.i(0);
                // Interest is rounded down before it is added: 250 at 0.03 earns 7.5, so 257 is
                // stored. At -250 the floor is -8, which gives -258.
                f = v + static_cast<int64_t>(std::floor(static_cast<double>(v) * op.率));
                break;
            }
        }
    }
}
