// The forms of saved values and the walk that checks a value against its form,
// naming the JSON path of the first fault.
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "items/ItemCatalogue.h"
#include "state/SaveFormat.h"

using eng::Var;

namespace 存档格式 {
namespace 形 {
namespace {
// Each call makes a fresh node, so the setters below can fill it in before it is shared.
std::shared_ptr<形状> 新(形状::类 种) {
    auto s = std::make_shared<形状>();
    s->种 = 种;
    return s;
}
}  // namespace

形状表 任意() { return 新(形状::类::任意); }
形状表 数(double 下限, double 上限) {
    auto s = 新(形状::类::数);
    s->下限 = 下限;
    s->上限 = 上限;
    return s;
}
// Uses the same kind as 数 with 整 set: 对照 takes 3.0 as whole and refuses 3.5.
形状表 整数(double 下限, double 上限) {
    auto s = 新(形状::类::数);
    s->下限 = 下限;
    s->上限 = 上限;
    s->整 = true;
    return s;
}
形状表 文本() { return 新(形状::类::文本); }
形状表 布尔() { return 新(形状::类::布尔); }
形状表 列表(形状表 元素, size_t 最多) {
    auto s = 新(形状::类::列表);
    s->元素 = std::move(元素);
    s->最多 = 最多;
    return s;
}
// Keys outside 字段们 are checked against 其余 when it is set.
形状表 记录(std::vector<形状::字段> 字段们, 形状表 其余) {
    auto s = 新(形状::类::记录);
    s->字段们 = std::move(字段们);
    s->其余 = std::move(其余);
    return s;
}
// A map with free keys is a record with no named fields, so in 对照 each entry falls through to 键规则
// and then to the value form 其余. 说明 completes the message "... is not " for a key that breaks the
// rule.
形状表 表(bool (*键规则)(const Var&), std::string 说明, 形状表 值) {
    auto s = 新(形状::类::记录);
    s->键规则 = 键规则;
    s->键说明 = std::move(说明);
    s->其余 = std::move(值);
    return s;
}
// Copies the node before changing it, as 封闭 and 另查 do. The forms are shared, some of them through
// statics, so setting the flag in place would loosen every other form that uses the same node. The
// copy is shallow: child forms stay shared.
形状表 可空(形状表 s) {
    auto c = std::make_shared<形状>(*s);
    c->可空 = true;
    return c;
}
形状表 封闭(形状表 s) {
    auto c = std::make_shared<形状>(*s);
    c->封闭 = true;
    return c;
}
// The extra check runs last in 对照, after kind, range and children have passed, so 查 may rely on
// them. It returns an empty string for a good value, else the rest of a sentence that starts with
// the path.
形状表 另查(形状表 s, std::string (*查)(const Var&)) {
    auto c = std::make_shared<形状>(*s);
    c->另查 = 查;
    return c;
}

bool 编号键(const Var& k) { return 编号值(数字键(k)).has_value(); }

形状表 位置() {
    // [x, y] on the map and the layer inside a place (0: the map itself).
    static const 形状表 s = 另查(列表(整数(0, 999), 3), [](const Var& p) {
        // The list form has already limited this to three whole numbers from 0 to 999, so only a
        // missing x or y and the upper map edge are left to test. [12, 48, 0] yields "[1] is off
        // the map", and the layer may go up to 999.
        if (p.size() < 2) return std::string("is not [x, y, layer]");
        for (int i = 0; i < 2; ++i)
            if (p.get(i, {}).f() > 47) return fmt::format("[{}] is off the map", i);
        return std::string();
    });
    return s;
}

形状表 格坐标() {
    static const 形状表 s = 整数(0, 47);
    return s;
}

namespace {
// An attribute's value: a number, or a range [low, high] of numbers.
std::string 属性值(const Var& v) {
    if (v.is_number()) return "";
    if (v.is_array()) {
        for (const Var& e : v.arr())
            if (!e.is_number()) return "is not a number or a range of numbers";
        return "";
    }
    return "is not a number or a range of numbers";
}

std::string 已知物品(const Var& code) {
    // Checked whole: through an int, rope + 2^32 would pass as rope and 1e19 as item 0.
    auto id = 编号值(code);
    if (!id || !Item->有物品(*id)) return "names an unknown item " + code.str();
    return "";
}

// Calls itself for the forms of nested items, so the recursion ends only through the depth test
// below. At 最大物品深度 the inner form accepts nothing but null: the deepest item may have empty slots
// but hold no further item.
形状表 物品形状(int 深度) {
    const 形状表 能力项 = 记录({要("编号", 整数(0, INT_MAX)), 要("等级", 整数(0, 1e6))});
    const 形状表 码 = 整数(0, INT_MAX);
    std::vector<形状::字段> f = {
        要("编号", 另查(任意(), 已知物品)),
        可("质量", 数(-最大精确整数, 最大精确整数)),
        可("名称", 文本()),
        可("图片", 码),
        可("属性", 表(编号键, "an attribute code", 另查(任意(), 属性值))),
        可("能力", 列表(能力项, 1000)),
        可("增加能力", 列表(能力项, 1000)),
        可("词条", 列表(码, 1000)),
        可("增加词条", 列表(码, 1000)),
        可("附件", 记录({})),
    };
    // One form of the next depth, shared by both lists: made per list, the forms
    // doubled at every depth (hundreds of them, built at start and freed at exit).
    const 形状表 inner = 深度 < 最大物品深度 ? 可空(物品形状(深度 + 1))
                                            : 另查(任意(), [](const Var& v) {
                                                  return v.is_null() ? std::string() : std::string("items nest too deep");
                                              });
    // Both lists are optional, and an empty slot in them is a null, which the inner form lets
    // through at every depth.
    for (const char* k : {"储存内容", "插件"}) f.push_back(可(k, 列表(inner, 500)));
    for (const char* k : {"耐久度", "耐久度上限", "弹药", "新鲜度", "鉴定进度", "鉴定上限", "完成度", "完成度上限", "击杀数",
                          "山巍发动", "变化种子", "打磨武器", "充能", "过滤进度", "彼处水如酒", "堆叠数量", "买入价格", "折扣",
                          "价格变动"})
        f.push_back(可(k, 数(-最大精确整数, 最大精确整数)));
    return 记录(std::move(f));
}
}  // namespace

// Built on the first call and shared from then on; callers that need a variant wrap it, which
// copies only the top node.
形状表 物品() {
    static const 形状表 s = 物品形状(0);
    return s;
}

形状表 物品列表(size_t 最多) { return 列表(可空(物品()), 最多); }

形状表 营地() {
    static const 形状表 s = [] {
        const 形状表 building =
            记录({可("编号", 整数(0, INT_MAX)), 可("等级", 整数(0, 1e6)), 可("储存", 物品列表(最大背包))});
        // 仓库: the older camp record's store.
        return 表([](const Var& k) { return 营地键(k).has_value(); }, "a [row, column] key on the map",
                  记录({可("名称", 文本()), 可("建筑", 列表(building)), 可("仓库", 物品列表(最大背包))}));
    }();
    return s;
}

}  // namespace 形

namespace {
const char* 种类名(形状::类 k) {
    switch (k) {
        case 形状::类::数: return "a number";
        case 形状::类::文本: return "a text";
        case 形状::类::布尔: return "true or false";
        case 形状::类::列表: return "a list";
        case 形状::类::记录: return "a record";
        case 形状::类::任意: break;
    }
    return "a value";
}

// 任意 accepts null too, so a 另查 placed on it has to deal with null itself.
bool 同种(const Var& v, 形状::类 k) {
    switch (k) {
        case 形状::类::数: return v.is_number();
        case 形状::类::文本: return v.is_text();
        case 形状::类::布尔: return v.is_bool();
        case 形状::类::列表: return v.is_array();
        case 形状::类::记录: return v.is_dict();
        case 形状::类::任意: return true;
    }
    return true;
}
}  // namespace

// Depth-first walk that stops at the first fault and returns its message, or an empty string when
// the value fits. 路径 grows by ".key" or "[i]" on the way down, so the innermost call already holds
// the full path and the outer calls pass its text up unchanged.
std::string 对照(const Var& v, const 形状& s, const std::string& 路径) {
    // A permitted null ends here, before the kind test and before 另查.
    if (v.is_null() && s.可空) return "";
    if (!同种(v, s.种)) return 路径 + " is not " + 种类名(s.种);
    switch (s.种) {
        case 形状::类::数: {
            const double d = v.f();
            // Written as a negated "inside" test so that NaN, for which both comparisons are
            // false, counts as out of range.
            if (!(d >= s.下限 && d <= s.上限)) return 路径 + " is out of range";
            if (s.整 && d != std::trunc(d)) return 路径 + " is not a whole number";
            break;
        }
        case 形状::类::列表: {
            // The size is tested before the entries are walked, so an overlong list costs no walk.
            // Without an element form only the size counts.
            const eng::Array a = v.arr();
            if (a.size() > s.最多) return fmt::format("{} holds more than {} entries", 路径, s.最多);
            if (s.元素)
                for (size_t i = 0; i < a.size(); ++i)
                    if (std::string e = 对照(a[i], *s.元素, fmt::format("{}[{}]", 路径, i)); !e.empty()) return e;
            break;
        }
        case 形状::类::记录: {
            const eng::Dict d = v.dict();
            // Named fields go first and in the form's order, so a missing required key is reported
            // before a stray one.
            for (const 形状::字段& f : s.字段们) {
                const Var* got = d.find(f.键.c_str());
                if (!got) {
                    if (f.必需) return 路径 + "." + f.键 + " is missing";
                    continue;
                }
                if (std::string e = 对照(*got, *f.形, 路径 + "." + f.键); !e.empty()) return e;
            }
            // A record with none of these three set leaves its unnamed keys unchecked.
            if (s.其余 || s.键规则 || s.封闭)
                for (const auto& [k, e] : d) {
                    // Field names are compared with the key as text, while 键规则 receives the key
                    // value itself.
                    const std::string key = k.str();
                    bool named = false;
                    for (const 形状::字段& f : s.字段们) named = named || f.键 == key;
                    if (named) continue;
                    // Comes before the other two tests, so a closed record refuses an unnamed key
                    // even if 其余 would accept its value.
                    if (s.封闭) return 路径 + "." + key + " is an unknown key";
                    if (s.键规则 && !s.键规则(k)) return 路径 + "." + key + " is not " + s.键说明;
                    if (s.其余)
                        if (std::string err = 对照(e, *s.其余, 路径 + "." + key); !err.empty()) return err;
                }
            break;
        }
        default: break;
    }
    // A message starting with "[" or "." continues the path and is joined without a space: for
    // path "p", "[1] is off the map" gives "p[1] is off the map".
    if (s.另查)
        if (std::string e = s.另查(v); !e.empty()) return 路径 + (e.front() == '[' || e.front() == '.' ? "" : " ") + e;
    return "";
}

}  // namespace 存档格式
