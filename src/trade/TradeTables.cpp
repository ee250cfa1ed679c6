/*
 * Builds the trade tables from three JSON texts and answers lookups on them. A 读者 per file does
 * the checked reads: it turns names into codes, fills in defaults and appends each fault to one
 * shared error list instead of stopping, so a single load reports the faults of all three files.
 * Markets are read before traders, because a trader row stores the index of its market. Each
 * trader ends up in two forms, the typed row and the 记录 dictionary with the same codes, and both
 * must be kept in step when a key is added. The item catalogue has to be filled before a read,
 * since names are resolved through it.
 */
#include "trade/TradeTables.h"

#include <cmath>
#include <set>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "items/ItemCatalogue.h"
#include "engine/TableReader.h"

using eng::Array;
using eng::Dict;
using eng::Var;

bool 交易者行::有特性(int t) const {
    for (int x : 特性)
        if (x == t) return true;
    return false;
}

std::string 交易者编号文本(const Var& 编号) {
    if (编号.is_number()) return std::to_string(编号.i());
    return 编号.s();
}

namespace {

// Reads one table file; every fault goes into 错误 with its place.
struct 读者 {
    std::string 文件;
    // A reference to the caller's list, so the three readers of one load report into the same
    // place.
    std::vector<std::string>& 错误;

    void 错(const std::string& 位置, const std::string& 什么) { 错误.push_back(位置 + ": " + 什么); }

    // Reports each key outside the list and goes on. A new table key must be added to the list at
    // its call as well, or correct data is reported as a fault.
    void 键(const Dict& 行, std::initializer_list<std::string_view> 已知, const std::string& 位置) {
        for (const auto& [k, v] : 行) {
            bool found = false;
            for (auto n : 已知) found = found || k.s() == n;
            if (!found) 错(位置, "unknown key \"" + k.str() + "\"");
        }
    }
    // Takes a code or a name. A number passes if the catalogue has that item, a text goes through
    // the name lookup, and a miss is reported and returned as -1. Callers store that -1, so a
    // table read with errors can hold it.
    int 物品(const Var& 名, const std::string& 位置) {
        int c = 名.is_number() ? (Item->有物品(名.ii()) ? 名.ii() : -1) : Item->物品编号(名.s());
        if (c < 0) 错(位置, "no item " + 名.str());
        return c;
    }
    int 词条(const Var& 名, const std::string& 位置) {
        int c = 名.is_number() ? (Item->词条.has(名.i()) ? 名.ii() : -1) : Item->词条编号(名.s());
        if (c < 0) 错(位置, "no word " + 名.str());
        return c;
    }
    // Returns def both for a missing key and for a bad value, but a missing key is a fault just
    // when 必需 is set. A text under 概率, for instance, is reported at "<row>.概率" and reads as def.
    double 数(const Dict& 行, const char* k, const std::string& 位置, double def, bool 必需 = false) {
        Var v = 行.get(k, {});
        if (v.is_null()) {
            if (必需) 错(位置, std::string("needs ") + k);
            return def;
        }
        if (!v.is_number() || !std::isfinite(v.f())) {
            错(位置 + "." + k, "is not a number");
            return def;
        }
        return v.f();
    }
    区间 段(const Dict& 行, const char* k, const std::string& 位置, 区间 def, bool 必需 = false) {
        Var v = 行.get(k, {});
        if (v.is_null()) {
            if (必需) 错(位置, std::string("needs ") + k);
            return def;
        }
        // A range is exactly two numbers in rising order; equal ends are fine. [3, 9] and [5, 5]
        // pass, while [9, 3] is reported and def is used.
        if (!v.is_array() || v.size() != 2 || !v.get(0, {}).is_number() || !v.get(1, {}).is_number() ||
            v.get(0, 0).f() > v.get(1, 0).f()) {
            错(位置 + "." + k, "is not a range [lo, hi]");
            return def;
        }
        return {v.get(0, 0).f(), v.get(1, 0).f()};
    }
    // Creation options: item and word names inside become codes.
    Var 选项(const Var& v, const std::string& 位置) {
        if (v.is_null()) return {};
        if (!v.is_dict()) {
            错(位置, "is not a record");
            return {};
        }
        // The result is built anew, so an option not handled below is reported and does not reach
        // item creation.
        Dict out;
        for (const auto& [k, x] : v.dict()) {
            const std::string key = k.s();
            if (key == "增加词条") {
                Array w;
                // A word that fails to resolve stays in the list as -1, next to its reported
                // fault.
                for (size_t i = 0; i < x.size(); ++i) w.push_back(词条(x.get(static_cast<int64_t>(i), {}), 位置 + ".增加词条"));
                out.set(k, w);
            } else if (key == "预设储存") {
                Array rows;
                for (size_t i = 0; i < x.size(); ++i) {
                    const std::string at = fmt::format("{}.预设储存[{}]", 位置, i);
                    Dict r = x.get(static_cast<int64_t>(i), {}).dict();
                    键(r, {"编号", "质量"}, at);
                    // A preset item without 质量 gets 50.
                    rows.push_back(Dict{{"编号", 物品(r.get("编号", {}), at)}, {"质量", 数(r, "质量", at, 50)}});
                }
                out.set(k, rows);
            } else {
                错(位置, "unknown creation option \"" + key + "\"");
            }
        }
        return out;
    }
    // An absent list is empty (fixture tables leave out what they do not use).
    Array 行列(const Var& 文件v, const char* 列表, std::vector<std::pair<Dict, std::string>>& out) {
        Var rows = 文件v.get(列表, Array{});
        if (!rows.is_array()) 错(文件, std::string("the list ") + 列表 + " is not a list");
        for (size_t i = 0; i < rows.size(); ++i)
            out.push_back({rows.get(static_cast<int64_t>(i), {}).dict(), fmt::format("{}: {}[{}]", 文件, 列表, i)});
        return rows.arr();
    }
};

void 读市场(读者& r, const Var& f, 交易表& t) {
    std::vector<std::pair<Dict, std::string>> rows;
    r.行列(f, "市场", rows);
    r.键(f.dict(), {"市场"}, r.文件);
    for (const auto& [row, at] : rows) {
        r.键(row, {"名称", "价格范围", "特殊"}, at);
        市场行 m;
        m.名称 = row.get("名称", "").s();
        // The lookup sees the rows added so far, so the second of two equal names is the one
        // reported. It is still appended, but 市场序号 goes on finding the first.
        if (m.名称.empty() || t.市场序号(m.名称) >= 0) r.错(at, "needs a new 名称");
        m.价格范围 = r.段(row, "价格范围", at, {-1, 1});
        Array sp = row.get("特殊", Array{}).arr();
        for (size_t i = 0; i < sp.size(); ++i) {
            const std::string sat = fmt::format("{}.特殊[{}]", at, i);
            Dict s = sp[i].dict();
            r.键(s, {"词条", "价格修正", "价格范围"}, sat);
            市场特殊 e;
            e.词条 = r.词条(s.get("词条", {}), sat);
            e.价格修正 = r.数(s, "价格修正", sat, 0);
            // Left unset when the key is absent, so a reader can tell "no range of its own" from a
            // range of [0, 0].
            if (s.has("价格范围")) e.价格范围 = r.段(s, "价格范围", sat, {0, 0});
            m.特殊.push_back(e);
        }
        t.市场.push_back(std::move(m));
    }
}

// Fills two forms in one pass: the vectors 词条变动 and 编号变动 that pricing walks, and a dictionary
// keyed by code for 记录. The kind decides whether a key is looked up as a word or as an item.
void 读价格变动(读者& r, const Var& v, const std::string& at, 交易者行& row, Dict& 记录) {
    Dict out;
    r.键(v.dict(), {"词条", "编号"}, at);
    for (const char* kind : {"词条", "编号"}) {
        Dict 表, 码表;
        for (const auto& [k, e] : v.get(kind, Dict{}).dict()) {
            const std::string eat = at + "." + kind + "." + k.str();
            r.键(e.dict(), {"购买", "出售"}, eat);
            价格变动项 p;
            p.代码 = std::string(kind) == "词条" ? r.词条(k, eat) : r.物品(k, eat);
            p.购买 = r.数(e.dict(), "购买", eat, 0);
            p.出售 = r.数(e.dict(), "出售", eat, 0);
            (std::string(kind) == "词条" ? row.词条变动 : row.编号变动).push_back(p);
            码表.set(p.代码, Dict{{"购买", p.购买}, {"出售", p.出售}});
        }
        // A kind without entries is left out of the record, while 价格变动 itself is set even when
        // both are empty.
        if (!码表.empty()) out.set(kind, 码表);
    }
    记录.set("价格变动", out);
}

void 读交易者(读者& r, const Var& f, 交易表& t) {
    std::vector<std::pair<Dict, std::string>> rows;
    r.行列(f, "交易者", rows);
    r.键(f.dict(), {"交易者"}, r.文件);
    std::set<std::string> ids;
    for (const auto& [row, at] : rows) {
        r.键(row, {"编号", "姓名", "头像", "交易技能", "资金规模", "道具规模", "市场", "拒绝自贩道具", "道具",
                   "固定刷新道具", "打折出售概率", "打折幅度", "价格变动概率", "价格变动幅度", "全体额外内容", "特性",
                   "仅贩卖道具", "以物易物", "例外收购道具_词条", "价格变动", "拒绝道具"},
             at);
        交易者行 x;
        x.编号 = 交易者编号文本(row.get("编号", {}));
        // Ids are compared in text form, so rows with 3 and "3" clash and the later one is
        // reported. The empty test comes first, which keeps an empty id out of the set.
        if (x.编号.empty() || !ids.insert(x.编号).second) r.错(at, "needs a new 编号");
        x.姓名 = row.get("姓名", "").s();
        x.头像 = static_cast<int>(r.数(row, "头像", at, 0));
        x.交易技能 = static_cast<int>(r.数(row, "交易技能", at, 0, true));
        x.资金规模 = r.段(row, "资金规模", at, {0, 0}, true);
        x.道具规模 = r.段(row, "道具规模", at, {0, 0}, true);
        // A trader without a market belongs to 游商; this is why 读取 insists on that market.
        x.市场 = t.市场序号(row.get("市场", "游商").s("游商"));
        if (x.市场 < 0) {
            r.错(at + ".市场", "no market " + row.get("市场", "").str());
            // Index 0 stands in for the unknown market, so that 市场 does not stay at -1 and get
            // used as an index.
            x.市场 = 0;
        }
        x.拒绝自贩道具 = row.get("拒绝自贩道具", false).truthy();
        x.仅贩卖道具 = row.get("仅贩卖道具", false).truthy();
        x.以物易物 = row.get("以物易物", false).truthy();
        // The two chances are set just when the row has them, so an absent chance stays distinct
        // from a chance of 0.
        if (row.has("打折出售概率")) x.打折出售概率 = r.数(row, "打折出售概率", at, 0);
        x.打折幅度 = r.段(row, "打折幅度", at, {3, 9});
        if (row.has("价格变动概率")) x.价格变动概率 = r.数(row, "价格变动概率", at, 0);
        x.价格变动幅度 = r.段(row, "价格变动幅度", at, {25, 400});
        x.全体额外内容 = r.选项(row.get("全体额外内容", {}), at + ".全体额外内容");

        // The record starts as a copy of the whole row, which carries plain keys such as 姓名 over
        // unchanged. The keys that hold item or word names are then replaced by coded versions
        // below.
        Dict 记录 = row.duplicate(true);
        记录.set("编号", x.编号);
        Array 道具;
        Array pool = row.get("道具", Array{}).arr();
        for (size_t i = 0; i < pool.size(); ++i) {
            const std::string pat = fmt::format("{}.道具[{}]", at, i);
            Dict p = pool[i].dict();
            r.键(p, {"编号", "概率", "要求", "质量", "附加内容"}, pat);
            池行 e;
            e.编号 = r.物品(p.get("编号", {}), pat);
            e.概率 = r.数(p, "概率", pat, 0, true);
            e.要求 = static_cast<int>(r.数(p, "要求", pat, 0));
            e.质量 = r.段(p, "质量", pat, {50, 50});
            e.附加内容 = r.选项(p.get("附加内容", {}), pat + ".附加内容");
            x.道具.push_back(e);
            // The quality is written out even where the table leaves it out, so such a pool row
            // reads [50, 50] in the record. 附加内容 appears just when there are options.
            Dict 行{{"编号", e.编号}, {"概率", e.概率}, {"要求", e.要求}, {"质量", Array{e.质量.低, e.质量.高}}};
            if (!e.附加内容.is_null()) 行.set("附加内容", e.附加内容);
            道具.push_back(行);
        }
        记录.set("道具", 道具);
        Array fixed = row.get("固定刷新道具", Array{}).arr();
        Array 固定;
        for (size_t i = 0; i < fixed.size(); ++i) {
            const std::string fat = fmt::format("{}.固定刷新道具[{}]", at, i);
            Dict p = fixed[i].dict();
            r.键(p, {"编号", "数量", "质量", "额外内容"}, fat);
            固定行 e;
            e.编号 = r.物品(p.get("编号", {}), fat);
            e.数量 = r.段(p, "数量", fat, {1, 1});
            e.质量 = r.段(p, "质量", fat, {50, 50});
            // Without options this is an empty record, unlike a pool row's 附加内容, which stays null.
            e.额外内容 = p.has("额外内容") ? r.选项(p.get("额外内容", {}), fat + ".额外内容") : Var(Dict{});
            x.固定刷新道具.push_back(e);
            // The record keeps code and count; quality and creation options of a fixed item are
            // found in the typed row alone.
            固定.push_back(Dict{{"编号", e.编号}, {"数量", Array{e.数量.低, e.数量.高}}});
        }
        if (!固定.empty()) 记录.set("固定刷新道具", 固定);
        for (const Var& c : row.get("特性", Array{}).arr()) x.特性.push_back(c.ii(-1));
        Array 例外;
        for (const Var& w : row.get("例外收购道具_词条", Array{}).arr()) {
            x.例外收购道具_词条.push_back(r.词条(w, at + ".例外收购道具_词条"));
            例外.push_back(x.例外收购道具_词条.back());
        }
        if (row.has("例外收购道具_词条")) 记录.set("例外收购道具_词条", 例外);
        // This rule has no typed field. It lives in 记录, where each entry is cut down to its code.
        if (row.has("拒绝道具")) {
            Array 拒;
            for (const Var& e : row.get("拒绝道具", Array{}).arr())
                拒.push_back(Dict{{"编号", r.物品(e.get("编号", {}), at + ".拒绝道具")}});
            记录.set("拒绝道具", 拒);
        }
        if (!x.全体额外内容.is_null()) 记录.set("全体额外内容", x.全体额外内容);
        if (row.has("价格变动")) 读价格变动(r, row.get("价格变动", {}), at + ".价格变动", x, 记录);
        x.记录 = 记录;
        t.交易者.push_back(std::move(x));
    }
}

// Reads one list of plain rows: checks the keys, then lets 读 build the row. A row with faults is
// appended too, with defaults in place of the bad values, so positions match the file.
template <class Row, class F>
void 读行(读者& r, const Var& f, const char* 列表, std::initializer_list<std::string_view> 已知, std::vector<Row>& out,
          F 读) {
    std::vector<std::pair<Dict, std::string>> rows;
    r.行列(f, 列表, rows);
    for (const auto& [row, at] : rows) {
        r.键(row, 已知, at);
        out.push_back(读(row, at));
    }
}

void 读游戏(读者& r, const Var& f, 交易表& t) {
    r.键(f.dict(), {"优惠券", "老虎机图案", "刮刮卡奖金", "装备轮盘赌奖品", "抽奖奖品", "接食物"}, r.文件);
    读行(r, f, "优惠券", {"编号", "减免"}, t.优惠券, [&](const Dict& row, const std::string& at) {
        return 优惠券行{r.物品(row.get("编号", {}), at), r.数(row, "减免", at, 0, true)};
    });
    读行(r, f, "老虎机图案", {"图案", "名称", "价值", "图像", "概率"}, t.老虎机图案,
         [&](const Dict& row, const std::string& at) {
             return 图案行{static_cast<int>(r.数(row, "图案", at, 0, true)), row.get("名称", "").s(),
                          r.数(row, "价值", at, 0, true), static_cast<int>(r.数(row, "图像", at, 0)),
                          r.数(row, "概率", at, 0, true)};
         });
    读行(r, f, "刮刮卡奖金", {"内容", "概率", "硬币"}, t.刮刮卡奖金, [&](const Dict& row, const std::string& at) {
        return 刮刮卡奖金行{static_cast<int>(r.数(row, "内容", at, 0, true)), r.数(row, "概率", at, 0, true),
                            static_cast<int>(r.数(row, "硬币", at, 0))};
    });
    auto 奖品 = [&](const Dict& row, const std::string& at) {
        // 类型 may be absent. Another value is reported, yet the row is still read as an item.
        if (row.has("类型") && row.get("类型", "").s() != "道具") r.错(at, "only 道具 prizes are known");
        return 奖品行{r.物品(row.get("编号", {}), at), r.数(row, "概率", at, 0, true), r.段(row, "质量", at, {100, 100})};
    };
    读行(r, f, "装备轮盘赌奖品", {"编号", "概率", "质量"}, t.装备轮盘赌奖品, 奖品);
    // 质量 is not a known key of this list, so these prizes get the default range [100, 100] and a
    // 质量 written here is reported.
    读行(r, f, "抽奖奖品", {"编号", "概率", "类型"}, t.抽奖奖品, 奖品);
    读行(r, f, "接食物", {"种类", "图像", "概率", "分数"}, t.接食物, [&](const Dict& row, const std::string& at) {
        return 食物行{static_cast<int>(r.数(row, "种类", at, 0, true)), static_cast<int>(r.数(row, "图像", at, 0)),
                      r.数(row, "概率", at, 0, true), static_cast<int>(r.数(row, "分数", at, 0))};
    });
}

}  // namespace

// Returns a table even when faults were found; the caller has to look at 错误 to know whether it is
// complete.
std::shared_ptr<交易表> 交易表::读取(const std::string& 交易者文本, const std::string& 市场文本,
                                     const std::string& 游戏文本, std::vector<std::string>& 错误) {
    auto t = std::make_shared<交易表>();
    auto parse = [&](const std::string& text, const char* name) -> Var {
        Var v = eng::parse_table(text, name, 错误);
        if (!v.is_dict()) {
            错误.push_back(std::string(name) + ": not a table");
            // An empty record lets the remaining reads run, so one broken file does not hide the
            // faults of the other two.
            return Dict{};
        }
        return v;
    };
    读者 m{"tables/markets.json", 错误};
    读市场(m, parse(市场文本, "tables/markets.json"), *t);
    读者 tr{"tables/traders.json", 错误};
    // Must follow 读市场: with no markets in the table, each trader's market would be reported as
    // unknown.
    读交易者(tr, parse(交易者文本, "tables/traders.json"), *t);
    读者 g{"tables/trade_games.json", 错误};
    读游戏(g, parse(游戏文本, "tables/trade_games.json"), *t);
    if (t->游商市场() < 0) 错误.push_back("tables/markets.json: needs the market 游商");
    return t;
}

std::shared_ptr<const 交易表> 交易表::默认() {
    // The static initialiser runs once, on the first call, and later calls share the result.
    // Faults are logged and the table is used with its defaults, so a bad row does not stop the
    // program.
    static std::shared_ptr<const 交易表> t = [] {
        std::vector<std::string> errors;
        const eng::TableSet packaged;
        auto r = 读取(packaged.text("traders.json"), packaged.text("markets.json"), packaged.text("trade_games.json"),
                      errors);
        for (const std::string& e : errors) spdlog::error("{}", e);
        return std::shared_ptr<const 交易表>(r);
    }();
    return t;
}

// The pointer leads into the vector 交易者, so it holds as long as the table lives and that vector is
// not changed.
const 交易者行* 交易表::取交易者(const std::string& 编号) const {
    for (const 交易者行& t : 交易者)
        if (t.编号 == 编号) return &t;
    return nullptr;
}

int 交易表::市场序号(const std::string& 名称) const {
    for (size_t i = 0; i < 市场.size(); ++i)
        if (市场[i].名称 == 名称) return static_cast<int>(i);
    return -1;
}

int 交易表::游商市场() const { return 市场序号("游商"); }

double 交易表::优惠券减免(int 编号) const {
    for (const 优惠券行& c : 优惠券)
        if (c.编号 == 编号) return c.减免;
    return 0;
}
