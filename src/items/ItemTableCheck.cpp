/*
 * Walks the parsed item tables and adds an error for each code, name, type or missing key that
 * does not fit. The work runs in two passes over shared target sets: the side tables are checked
 * first while their codes are gathered, then the rows that refer to those codes are checked
 * against the full sets. A TableReader wraps one JSON record, and nested records get readers of
 * their own that report into the same error list. The finish call closes a record after its known
 * keys have been read or accepted, so it has to come last in a row's check.
 */
#include "items/ItemTableCheck.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include <fmt/format.h>

#include "items/AttributeCodes.h"

using eng::TableReader;
using eng::Var;

namespace {

// Filled in during static initialisation. The readers carry these paths so that an error can say
// which file it belongs to.
const std::string 物品文件 = eng::TableSet::path("items.json");
const std::string 词条文件 = eng::TableSet::path("item_words.json");
const std::string 能力文件 = eng::TableSet::path("item_abilities.json");
const std::string 类型文件 = eng::TableSet::path("item_types.json");
const std::string 配方文件 = eng::TableSet::path("item_recipes.json");

// Turns a table key into a code, or into nothing when it is empty, longer than nine characters or
// holds something other than the digits 0 to 9. Nine digits reach 999999999 at most, which fits a
// 32-bit int, so stoi below cannot throw. "12" gives 12, while "-3" and "1.5" give nothing.
std::optional<int> 码(const Var& 键) {
    const std::string& s = 键.text_ref();
    if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(s);
}

// The codes and names rows may refer to.
struct 目标 {
    // 属性 comes from the built-in attribute table, the others from the JSON tables. A set left
    // empty makes each reference into it an error.
    std::set<int> 物品, 词条, 能力, 类型, 属性;
    std::set<std::string> 插件类型;
};

// Checks rows against the gathered targets. It keeps a reference to them, so they must outlive it,
// and 错误 must be set before a method opens a nested reader through errors().
class 检查 {
public:
    检查(const 目标& t) : t_(t) {}

    // A code of a target set (null allowed where 可空).
    void 代码(TableReader& r, const std::string& path, const Var& v, const std::set<int>& 有, const char* 何,
              bool 可空 = false) {
        // Without 可空 a null goes on to the whole-number test below instead of being let through.
        if (v.is_null() && 可空) return;
        if (!v.is_int()) r.error(path, "is not a whole number");
        else if (!有.count(v.ii())) r.error(path, fmt::format("names no {} {}", 何, v.ii()));
    }
    // Reads the key through the reader first, so that it counts as known when the record is
    // finished. An absent key leaves nothing to compare with the set.
    void 代码(TableReader& r, const std::string& key, const std::set<int>& 有, const char* 何, bool 必有,
              bool 可空 = false) {
        if (auto v = r.raw(key, 必有)) 代码(r, r.at(key), *v, 有, 何, 可空);
    }
    // A list of codes of a target set.
    void 代码表(TableReader& r, const std::string& key, const std::set<int>& 有, const char* 何) {
        // An absent list is fine, but a value that is present has to be a list. A bad entry is
        // reported with its index, as in 词条[2] for the third one.
        auto v = r.raw(key, false);
        if (!v) return;
        if (!v->is_array()) return r.error(r.at(key), "is not a list");
        const eng::Array list = v->arr();
        for (size_t i = 0; i < list.size(); ++i) 代码(r, fmt::format("{}[{}]", r.at(key), i), list[i], 有, 何);
    }
    // A record keyed by codes of a target set, with number (or [lo, hi]) values.
    void 代码键(TableReader& r, const std::string& key, const std::set<int>* 有, const char* 何) {
        // A null 有 drops the existence test, as for skills, which have no target set here; the key
        // must still be digits. Key and value are judged separately, so one entry can yield two
        // errors.
        auto v = r.raw(key, false);
        if (!v || (v->is_null())) return;
        if (!v->is_dict()) return r.error(r.at(key), "is not a record");
        for (const auto& [k, x] : v->dict()) {
            const std::string path = r.at(key) + "." + k.str();
            auto c = 码(k);
            if (!c) r.error(path, "is not a code");
            else if (有 && !有->count(*c)) r.error(path, fmt::format("names no {} {}", 何, *c));
            if (!数值(x)) r.error(path, "is not a number or a [low, high] range");
        }
    }
    // Accepts a number, a boolean or a list of exactly two numbers: 3 and [1, 3] pass, [1] and
    // ["1", 3] do not.
    static bool 数值(const Var& x) {
        if (x.is_number() || x.is_bool()) return true;
        if (!x.is_array()) return false;
        const eng::Array a = x.arr();
        return a.size() == 2 && a[0].is_number() && a[1].is_number();
    }

    // A requirement record (储存, 材料, 工具, 插件, 底盘).
    void 要求(TableReader r) {
        // The reader is taken by value because callers pass the temporary that child() returns.
        // One that is not ok has no record to look into.
        if (!r.ok()) return;
        代码表(r, "要求_编号_真", t_.物品, "item");
        代码表(r, "要求_编号_假", t_.物品, "item");
        代码键(r, "要求_词条", &t_.词条, "word");
        代码键(r, "要求_任一词条", &t_.词条, "word");
        代码键(r, "要求_技能", nullptr, "skill");
        // These keys are let through by name, without a look at their values. A new requirement
        // key has to be added here or read above before finish runs.
        r.accept({"要求_价值_低于", "要求_价值_高于", "要求_容器", "要求_容器_储存统一", "要求_容器_剩余空间", "要求_弹药",
                  "要求_损失耐久度_高于", "要求_耐久度_低于", "要求_耐久度_高于", "要求_耐久度上限_低于",
                  "要求_耐久度上限_高于", "要求_耐久度比例_低于", "要求_耐久度比例_高于", "要求_质量_低于",
                  "要求_质量_高于"});
        r.finish();
    }
    // Amount rows: {要求, 数量[, 耐久度损耗]}.
    void 用料(TableReader& r, const std::string& key, bool 工具) {
        // 耐久度损耗 is read for tools and left unread for materials, so it is a known key in tool rows
        // alone.
        r.each(key, false, [&](TableReader& m, size_t) {
            要求(m.child("要求", true));
            m.req_number("数量");
            if (工具) m.opt_number("耐久度损耗");
            m.finish();
        });
    }
    // Takes null as no output. Other values are wrapped in a small record under the same key,
    // which lets each() walk the list and keeps the JSON path of the enclosing record.
    void 产出(TableReader& r, const std::string& key) {
        auto v = r.raw(key, false);
        if (!v || v->is_null()) return;
        TableReader holder(eng::Dict{{key, *v}}, r.file(), r.path(), errors());
        holder.each(key, false, [&](TableReader& o, size_t) {
            代码(o, "编号", t_.物品, "item", true);
            o.opt_number("概率");
            if (auto n = o.raw("数量", false); n && !数值(*n)) o.error(o.at("数量"), "is not a number or a [low, high] range");
            o.finish();
        });
        holder.finish();
    }
    // A code-keyed record of sub-records (制造配方, 拆解配方, 底盘数据).
    template <class Fn>
    void 分项(TableReader& r, const std::string& key, Fn&& take) {
        // Hands each sub-record to take with a path such as 制造配方.3, built from the key and the
        // code. Unlike an output list, a null here is reported as not being a record.
        auto v = r.raw(key, false);
        if (!v) return;
        if (!v->is_dict()) return r.error(r.at(key), "is not a record");
        for (const auto& [k, x] : v->dict()) {
            TableReader e(x, r.file(), r.at(key) + "." + k.str(), errors());
            if (!码(k)) e.error(e.path(), "is not a code");
            if (e.ok()) take(e);
        }
    }
    // One shape serves both crafting and dismantling recipes, so a key added here is allowed in
    // both.
    void 配方(TableReader& e) {
        e.req_text("名称");
        e.req_number("花费时间");
        用料(e, "材料", false);
        用料(e, "工具", true);
        产出(e, "产出");
        产出(e, "隐藏产出");
        代码键(e, "知识", nullptr, "skill");
        e.finish();
    }

    void 物品行(TableReader& r) {
        r.req_text("名称");
        r.req_int("图片");
        代码(r, "类型", t_.类型, "type", true);
        r.req_number("价值");
        r.opt_bool("计算价格");
        代码表(r, "词条", t_.词条, "word");
        r.each("能力", false, [&](TableReader& a, size_t) {
            代码(a, "编号", t_.能力, "ability", true);
            a.req_int("等级");
            a.finish();
        });
        for (const char* k : {"属性", "食物成分", "食物成分_损伤", "损伤", "覆盖属性"}) 代码键(r, k, &t_.属性, "attribute");
        r.opt_number("耐久度上限");
        r.opt_number("新鲜度上限");
        // The rows under 转换 are the one place where a null 编号 is accepted; 概率 is still required
        // there.
        for (const char* k : {"耐久度耗尽", "新鲜度耗尽"}) {
            auto v = r.raw(k, false);
            if (!v) continue;
            TableReader c(*v, r.file(), r.at(k), errors());
            c.each("转换", true, [&](TableReader& t, size_t) {
                代码(t, "编号", t_.物品, "item", true, true);
                t.req_number("概率");
                t.finish();
            });
            c.finish();
        }
        // The record and its 需求 are separate readers, and each needs its own finish to have its
        // keys closed off.
        if (auto v = r.raw("装填", false)) {
            TableReader c(*v, r.file(), r.at("装填"), errors());
            c.req_int("弹药上限");
            TableReader need = c.child("需求", true);
            代码(need, "编号", t_.物品, "item", true);
            need.req_int("数量");
            need.finish();
            c.finish();
        }
        if (auto v = r.raw("储存", false)) {
            TableReader c(*v, r.file(), r.at("储存"), errors());
            c.req_int("容量");
            要求(c.child("要求", true));
            c.finish();
        }
        r.each("默认储存", false, [&](TableReader& s, size_t) {
            代码(s, "编号", t_.物品, "item", true);
            s.opt_number("质量");
            s.finish();
        });
        // Plug-in types are referred to by name, not by code, so this compares text. A row without
        // the field passes.
        if (auto p = r.opt_text("插件类型"); p && !t_.插件类型.count(*p))
            r.error(r.at("插件类型"), fmt::format("names no plug-in type {}", *p));
        分项(r, "制造配方", [&](TableReader& e) { 配方(e); });
        分项(r, "拆解配方", [&](TableReader& e) { 配方(e); });
        分项(r, "底盘数据", [&](TableReader& e) {
            e.req_text("名称");
            e.req_int("数量");
            e.opt_int("数量要求");
            要求(e.child("要求", true));
            e.finish();
        });
        r.each("套装效果", false, [&](TableReader& s, size_t) {
            代码键(s, "词条", &t_.词条, "word");
            s.opt_number("属性提升");
            代码键(s, "获得属性", &t_.属性, "attribute");
            s.opt_text("特殊效果");
            s.finish();
        });
        r.each("阅读效果", false, [&](TableReader& e, size_t) {
            e.req_text("方法");
            // The value must be present but may have any type; reading it raw is enough to make
            // the key known.
            e.raw("数值", true);
            e.finish();
        });
        r.opt_text("介绍");
        // Rule fields a definition may carry; none of the packaged rows does yet.
        r.accept({"技能", "行动", "状态"});
        r.finish();
    }

    // Dereferences 错误, which starts out null; 检查物品表 sets it straight after building the object.
    eng::TableErrors& errors() { return *错误; }
    eng::TableErrors* 错误 = nullptr;

private:
    const 目标& t_;
};

// The code-keyed rows of a side table, each checked by take.
template <class Fn>
void 逐行(const Var& 表, const std::string& file, const std::string& key, eng::TableErrors& 错误, std::set<int>* 码们,
          Fn&& take) {
    // A table that is not a record, such as the null of a failed parse, is skipped without an
    // error of its own.
    if (!表.is_dict()) return;
    for (const auto& [k, row] : 表.dict()) {
        TableReader r(row, file, key + "." + k.str(), 错误);
        auto c = 码(k);
        if (!c) r.error(r.path(), "is not a code");
        else if (码们) 码们->insert(*c);
        if (r.ok()) take(r);
    }
}

}  // namespace

void 检查物品表(const 物品表原文& 表, eng::TableErrors& 错误) {
    目标 t;
    for (size_t i = 0; i < 属性表长度; ++i) t.属性.insert(属性表[i].编号);
    // The targets first, so a row may name one that comes after it.
    逐行(表.词条, 词条文件, "词条", 错误, &t.词条, [](TableReader& r) {
        r.req_text("名称");
        r.opt_text("介绍");
        r.opt_int("图标");
        r.opt_bool("可视");
        r.finish();
    });
    逐行(表.能力数据, 能力文件, "能力数据", 错误, &t.能力, [](TableReader& r) {
        r.req_text("名称");
        r.opt_int("图标");
        r.raw("介绍", false);
        r.opt_int("等级上限");
        r.opt_number("每级价格修正");
        r.raw("特殊能力", false);
        r.finish();
    });
    逐行(表.类型, 类型文件, "类型", 错误, &t.类型, [](TableReader& r) {
        r.req_text("名称");
        r.opt_int("图像");
        r.finish();
    });
    // Items refer to each other in requirements and outputs, so their codes are gathered before
    // the first item row is checked. Malformed keys are passed over silently here and reported by
    // 逐行 below.
    if (表.物品.is_dict())
        for (const auto& [k, row] : 表.物品.dict())
            if (auto c = 码(k)) t.物品.insert(*c);
    if (表.插件类型.is_dict())
        for (const auto& [k, row] : 表.插件类型.dict()) t.插件类型.insert(k.str());

    检查 c(t);
    c.错误 = &错误;
    逐行(表.物品, 物品文件, "物品", 错误, nullptr, [&](TableReader& r) { c.物品行(r); });
    if (表.物品代码.is_dict())
        for (const auto& [名, 码值] : 表.物品代码.dict()) {
            // The empty reader serves to carry the file name and the error list; the path is given
            // by hand.
            TableReader r(eng::Dict{}, 物品文件, "物品代码", 错误);
            c.代码(r, "物品代码." + 名.str(), 码值, t.物品, "item");
            // The entry must agree both ways: a name mapped to 12 needs item "12" to have that
            // same 名称.
            if (码值.is_int() && 表.物品.is_dict() && 表.物品.get(std::to_string(码值.ii()), {}).get("名称", "").s() != 名.str())
                r.error("物品代码." + 名.str(), "is not the name of its item");
        }
    if (表.插件类型.is_dict())
        for (const auto& [名, 行] : 表.插件类型.dict()) {
            TableReader r(行, 类型文件, "插件类型." + 名.str(), 错误);
            r.each("插件", true, [&](TableReader& p, size_t) {
                p.req_text("名称");
                p.opt_text("介绍");
                TableReader slot = p.child("插件", true);
                c.要求(slot.child("要求", true));
                slot.req_number("数量");
                slot.finish();
                c.用料(p, "工具", true);
                p.finish();
            });
            r.finish();
        }
    逐行(表.配方数据, 配方文件, "配方数据", 错误, nullptr, [&](TableReader& r) {
        r.each("配方概率", true, [&](TableReader& e, size_t) {
            c.代码(e, "编号", t.物品, "item", true);
            int 配方 = e.req_int("配方编号");
            auto 编号 = e.raw("编号", false);
            // A recipe number counts within its item: 编号 5 with 配方编号 2 needs a key "2" in the 制造配方
            // of item "5". An unknown item was already reported by 代码, so the lookup is skipped
            // for it.
            if (编号 && 编号->is_int() && t.物品.count(编号->ii()) &&
                !表.物品.get(std::to_string(编号->ii()), {}).get("制造配方", {}).has(std::to_string(配方)))
                e.error(e.at("配方编号"), fmt::format("names no recipe of item {}", 编号->ii()));
            e.req_number("概率");
            e.finish();
        });
        r.finish();
    });
    if (表.制造清单.is_array()) {
        // 制造清单 is a bare list, so it is wrapped in a record to give each() a key to walk. The
        // empty path makes errors start at that key.
        TableReader holder(eng::Dict{{"制造清单", 表.制造清单}}, 配方文件, "", 错误);
        holder.each("制造清单", false, [&](TableReader& e, size_t) {
            e.req_text("名称");
            e.finish();
        });
        holder.finish();
    }
}
