#include "items/ItemCatalogue.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "state/Strongholds.h"
#include "items/ItemTableCheck.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

bool 全是数字(const std::string& s) {
    if (s.empty() || s.size() > 9) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// JSON object keys are text; the catalogue's maps are keyed by whole-number codes.
// Digit-only keys become numbers (and a map of them is ordered by value), all the
// way down, so 属性, 食物成分, 要求_词条 and the recipe maps read like the code expects.
Var 数字键(const Var& v) {
    if (v.is_array()) {
        Array out;
        for (const Var& e : v.arr()) out.push_back(数字键(e));
        return out;
    }
    if (!v.is_dict()) return v;
    std::vector<std::pair<Var, Var>> rows;
    bool 都是数字 = true;
    for (const auto& [k, x] : v.dict()) {
        if (k.is_text() && 全是数字(k.text_ref())) {
            rows.emplace_back(Var(std::stoi(k.text_ref())), 数字键(x));
        } else {
            都是数字 = false;
            rows.emplace_back(k, 数字键(x));
        }
    }
    if (都是数字)
        std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first.i() < b.first.i(); });
    Dict out;
    for (auto& [k, x] : rows) out.set(k, x);
    return out;
}

// The part of a parsed table under 键, keys made numbers (empty when it is absent).
Dict 代码表(const Var& 表, const char* 键) {
    Var t = 表.get(键, {});
    return t.is_dict() || t.is_array() ? 数字键(t).dict() : Dict{};
}

// Value factor of quality: 0.5 at 0, 1.0 at 50, 1.5 at 100.
double 质量价值系数(double 质量) { return 0.5 + 质量 / 100.0; }
// Attribute factor of quality: 0.8 at 0, 1.0 at 50, 1.2 at 100.
double 质量属性系数(double 质量) { return 0.8 + 0.4 * 质量 / 100.0; }

// Scales one attribute value (a number or a [lo, hi] range); whole stays whole.
Var 缩放(const Var& v, double 系数) {
    auto one = [&](const Var& x) -> Var {
        if (x.is_int()) {
            if (x.i() <= 0) return x;
            return std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(x.i()) * 系数));
        }
        if (x.is_real()) return x.f() <= 0 ? x : Var(std::round(x.f() * 系数 * 100.0) / 100.0);
        return x;
    };
    if (v.is_array()) {
        Array out;
        for (const Var& e : v.arr()) out.push_back(one(e));
        return out;
    }
    return one(v);
}

Var 加上(const Var& v, double 数) {
    auto one = [&](const Var& x) -> Var {
        if (x.is_int() && 数 == std::floor(数)) return x.i() + static_cast<int64_t>(数);
        return x.f() + 数;
    };
    if (v.is_array()) {
        Array out;
        for (const Var& e : v.arr()) out.push_back(one(e));
        return out;
    }
    if (v.is_null()) return one(Var(0));
    return one(v);
}

// Abilities a new weapon or piece of gear may roll, with a level range.
struct 随机能力 {
    const char* 名称;
    int 最低, 最高;
};
const 随机能力 武器能力池[] = {{"锋利", 1, 2}, {"凶恶", 1, 2}, {"嗜血", 1, 2}, {"野蛮", 1, 2},
                                 {"精准", 1, 2}, {"耐用", 1, 3}, {"中看不中用", 1, 1}};
const 随机能力 远程能力池[] = {{"精准", 1, 2}, {"平稳", 1, 2}, {"耐用", 1, 3}, {"容易炸膛", 1, 1}};
const 随机能力 装备能力池[] = {{"结实", 1, 3}, {"抵抗", 1, 3}, {"光滑", 1, 2}, {"荆棘", 1, 2},
                                 {"反射", 1, 2}, {"巧运", 1, 2}, {"耐用", 1, 3}};
constexpr double 随机能力概率 = 0.15;
constexpr int 默认鉴定上限 = 24;    // hours of study for an unidentified item
constexpr double 默认新鲜度上限 = 72;

}  // namespace

物品目录::物品目录(const eng::TableSet& 表格) {
    auto 读 = [&](const char* 文件) { return eng::parse_table(表格, 文件, 错误_); };
    const Var items = 读("items.json"), words = 读("item_words.json"), abilities = 读("item_abilities.json"),
              types = 读("item_types.json"), recipes = 读("item_recipes.json");
    物品表原文 原文{items.get("物品", {}),  items.get("物品代码", {}), words.get("词条", {}),
                    abilities.get("能力数据", {}), types.get("类型", {}), types.get("插件类型", {}),
                    recipes.get("配方数据", {}), recipes.get("制造清单", {})};
    struct 必有 {
        const Var& 表;
        const char* 文件;
        const char* 键;
        bool 列表;
    };
    for (const 必有& m : {必有{原文.物品, "items.json", "物品", false}, 必有{原文.物品代码, "items.json", "物品代码", false},
                          必有{原文.词条, "item_words.json", "词条", false},
                          必有{原文.能力数据, "item_abilities.json", "能力数据", false},
                          必有{原文.类型, "item_types.json", "类型", false},
                          必有{原文.插件类型, "item_types.json", "插件类型", false},
                          必有{原文.配方数据, "item_recipes.json", "配方数据", false},
                          必有{原文.制造清单, "item_recipes.json", "制造清单", true}})
        if (m.列表 ? !m.表.is_array() : !m.表.is_dict())
            错误_.push_back(fmt::format("{}: {}: missing", eng::TableSet::path(m.文件), m.键));
    检查物品表(原文, 错误_);
    for (const auto& e : 错误_) spdlog::error("{}", e);

    物品 = 代码表(items, "物品");
    词条 = 代码表(words, "词条");
    能力数据 = 代码表(abilities, "能力数据");
    类型 = 代码表(types, "类型");
    插件类型 = 代码表(types, "插件类型");
    配方数据 = 代码表(recipes, "配方数据");
    const Array 清单 = 原文.制造清单.is_array() ? 数字键(原文.制造清单).arr() : Array{};
    for (size_t i = 0; i < 清单.size(); ++i) 制造清单.set(static_cast<int64_t>(i), 清单[i]);
    for (const auto& [名, 码] : 代码表(items, "物品代码")) 物品代码.set(名, 码);
    for (const auto& [码, 行] : 词条) 词条代码.set(行.get("名称", "").s(), 码);
    for (const auto& [码, 行] : 能力数据) 能力代码.set(行.get("名称", "").s(), 码);
    for (const auto& [码, 行] : 类型) 类型代码.set(行.get("名称", "").s(), 码);
    for (size_t i = 0; i < 属性表长度; ++i) {
        const 属性行& r = 属性表[i];
        属性.set(r.编号, Dict{{"名称", std::string(r.名称)},
                              {"显示名称", std::string(r.显示名称)},
                              {"显示百分比", r.显示百分比}});
        // The need 饱腹 and the condition 饱腹 share a name; the name means the need.
        if (!属性代码.has(std::string(r.名称))) 属性代码.set(std::string(r.名称), r.编号);
    }
    for (const auto& [名, 码] : 资源代码::全部()) 资源代码.set(std::string(名), 码);
    // Item views are kept while their rows stay as they are: a change to a row
    // makes every kept view recompute.
    for (Dict* t : {&物品, &能力数据, &插件类型}) {
        for (auto& [code, row] : t->entries()) row.freeze(true, Var::Freeze::table);
        Var(*t).freeze(false, Var::Freeze::table);  // a row added or replaced is a change too
    }
}

// ------------------------------------------------------------------ lookups
Var 物品目录::定义(int 编号) const { return 物品.get(编号, {}); }
std::string 物品目录::物品名称(int 编号) const { return 物品.get(编号, {}).get("名称", "").s(); }
int 物品目录::物品编号(std::string_view 名称) const { return 物品代码.get(std::string(名称), -1).ii(-1); }
int 物品目录::词条编号(std::string_view 名称) const { return 词条代码.get(std::string(名称), -1).ii(-1); }
int 物品目录::能力编号(std::string_view 名称) const { return 能力代码.get(std::string(名称), -1).ii(-1); }
std::string 物品目录::词条名称(int 编号) const { return 词条.get(编号, {}).get("名称", "").s(); }
std::string 物品目录::能力名称(int 编号) const { return 能力数据.get(编号, {}).get("名称", "").s(); }
int 物品目录::能力等级数(int 编号) const {
    Var t = 能力数据.get(编号, {}).get("介绍", {});
    return t.is_array() && t.size() > 0 ? static_cast<int>(t.size()) : 10;
}

// ------------------------------------------------------------------ factory
物品指针 物品目录::创建物品(int 编号, double 质量, const Var& 附加数据, eng::RandomGen* 随机) {
    Var 定义行 = 定义(编号);
    if (!定义行.is_dict()) {
        spdlog::error("创建物品: item code {} is not in the catalogue", 编号);
        return nullptr;
    }
    eng::RandomGen& rng = 随机 ? *随机 : eng::Random::game();
    auto 物 = std::make_shared<背包_道具基类>();
    Var 数据 = Dict{};
    数据["编号"] = 编号;
    数据["质量"] = std::clamp<int64_t>(static_cast<int64_t>(质量), 0, 100);

    // Options that only steer creation are not kept in the record.
    static const char* 创建选项[] = {"新鲜度比例", "预设储存", "空置", "无随机能力"};
    for (const auto& [k, v] : 附加数据.dict()) {
        bool 选项 = false;
        for (const char* o : 创建选项) 选项 = 选项 || k.text_ref() == o;
        if (!选项) 数据[k] = v.duplicate(true);
    }

    Array 词 = 定义行.get("词条", {}).arr();
    Array 增 = 数据.get("增加词条", {}).arr();
    auto 带词 = [&](int w) { return 词.has(w) || 增.has(w); };

    if (增.has(词条代码::未鉴定) && !数据.has("鉴定进度")) {
        数据["鉴定进度"] = 0;
        if (!数据.has("鉴定上限")) 数据["鉴定上限"] = 默认鉴定上限;
    }
    if (带词(词条代码::可能变质)) {
        double 上限 = 定义行.get("新鲜度上限", 默认新鲜度上限).f();
        Var 比例 = 附加数据.get("新鲜度比例", 1.0);
        double 份 = 比例.is_array() && 比例.size() >= 2 ? rng.range_f(比例.arr()[0].f(), 比例.arr()[1].f()) : 比例.f(1.0);
        数据["新鲜度"] = 上限 * std::clamp(份, 0.0, 1.0);
    }
    // The daily item pass rerolls the seed; the first one is fixed at creation so the
    // item's view is the same on every look until then.
    if (带词(词条代码::思维涌动) && !数据.has("变化种子")) 数据["变化种子"] = rng.range(0, 99998);

    if (定义行.has("储存")) {
        int 容量 = 定义行.get("储存", {}).get("容量", 1).ii(1);
        Array 内容;
        内容.resize(static_cast<size_t>(std::max(容量, 0)));
        if (!附加数据.get("空置", false).truthy()) {
            Array 预设 = 附加数据.has("预设储存") ? 附加数据.get("预设储存", {}).arr()
                                                   : 定义行.get("默认储存", {}).arr();
            size_t i = 0;
            for (const Var& r : 预设) {
                if (i >= 内容.size()) break;
                auto 子 = 创建物品(r.get("编号", -1).ii(-1), r.get("质量", 50).f(), Dict{{"无随机能力", true}}, 随机);
                if (子) 内容[i++] = Var(子);
            }
        }
        数据["储存内容"] = 内容;
    }

    int 类 = 定义行.get("类型", -1).ii(-1);
    if ((类 == 类型代码::武器 || 类 == 类型代码::装备) && !附加数据.get("无随机能力", false).truthy() &&
        !带词(词条代码::神器) && rng.unit() < 随机能力概率) {
        const 随机能力* 池 = 装备能力池;
        size_t n = std::size(装备能力池);
        if (类 == 类型代码::武器) {
            bool 远程 = 带词(词条代码::远程武器) && !带词(词条代码::盾牌);
            池 = 远程 ? 远程能力池 : 武器能力池;
            n = 远程 ? std::size(远程能力池) : std::size(武器能力池);
        }
        const 随机能力& a = 池[static_cast<size_t>(rng.range(0, static_cast<int64_t>(n) - 1))];
        Array 加 = 数据.get("增加能力", {}).arr();
        加.push_back(Dict{{"编号", 能力编号(a.名称)}, {"等级", rng.range(a.最低, a.最高)}});
        数据["增加能力"] = 加;
    }
    物->数据 = 数据;
    return 物;
}

// ------------------------------------------------------------------ computed view
Var 物品目录::计算物品属性(Var 定义行, const Var& 内容) {
    Var& r = 定义行;
    if (!r.is_dict()) r = Dict{};
    double 质量 = r.get("质量", 50).f();
    Array 词 = r.get("词条", {}).arr();
    auto 带词 = [&](int w) {
        for (const Var& c : 词) if (c.is_number() && c.i() == w) return true;
        return false;
    };
    int 类 = r.get("类型", -1).ii(-1);

    // Quality scales what gear and weapons give, never what they cost in weight or reach.
    if (r.has("属性") && (类 == 类型代码::武器 || 类 == 类型代码::装备 || 类 == 类型代码::生化插件)) {
        Dict 属 = r.get("属性", {}).dict();
        double k = 质量属性系数(质量);
        for (auto& [码, 值] : 属) {
            int c = 码.ii(-1);
            if (c == 属性代码::累赘度 || c == 属性代码::范围 || c == 属性代码::暴击率) continue;
            值 = 缩放(值, k);
        }
    }

    // Set bonuses: a row is active when the wearer's word counts reach every requirement.
    if (r.has("套装效果")) {
        Dict 全 = 内容.get("全词条", {}).dict();
        for (Var& 行 : r.get("套装效果", {}).arr()) {
            bool 可用 = true;
            for (const auto& [w, n] : 行.get("词条", {}).dict()) 可用 = 可用 && 全.get(w, 0).i() >= n.i();
            行["可用"] = 可用;
            if (!可用) continue;
            Dict 属 = r.has("属性") ? r.get("属性", {}).dict() : Dict{};
            double 提升 = 行.get("属性提升", 0).f();
            if (提升 != 0)
                for (auto& [码, 值] : 属)
                    if (码.ii(-1) != 属性代码::累赘度) 值 = 缩放(值, 1.0 + 提升);
            for (const auto& [码, 值] : 行.get("获得属性", {}).dict()) 属[码] = 加上(属.get(码, {}), 值.f());
            r["属性"] = 属;
        }
    }

    double 耐久比 = 1.0;
    bool 耐久 = r.has("耐久度上限") && r.get("耐久度上限", 0).f() > 0;
    if (耐久 && r.has("耐久度"))
        耐久比 = std::clamp(r.get("耐久度", 0).f() / r.get("耐久度上限", 1).f(), 0.0, 1.0);

    double 价值比 = 1.0;
    if (!带词(词条代码::价值恒定)) {
        价值比 = 质量价值系数(质量);
        if (内容.get("大奸商", false).truthy()) 价值比 = std::max(价值比, 1.0);
        // Worn gear sells for less; food portions count through their own value.
        if (耐久 && 类 != 类型代码::食物 && 类 != 类型代码::药物) 价值比 *= 0.5 + 0.5 * 耐久比;
    }
    if (r.has("折扣")) 价值比 *= r.get("折扣", 100).f() / 100.0;
    if (r.has("价格变动")) 价值比 *= r.get("价格变动", 100).f() / 100.0;
    r["修正率"] = Dict{{"价值_比例", 价值比}, {"耐久度_比例", 耐久比}};

    int64_t 原始 = r.get("价值", 0).i();
    int64_t 内容价值 = 0;
    for (const Var& e : r.get("储存内容", {}).arr()) {
        auto 子 = 物品对象(e);
        if (子) 内容价值 += 子->取属性({}).get("价值", 0).i();
    }
    r["原始价值"] = 原始;
    r["储存内容价值"] = 内容价值;
    // The base value; the item object applies the value ratio last, after its abilities.
    r["价值"] = 原始;
    if (!r.has("新鲜度上限") && 带词(词条代码::可能变质)) r["新鲜度上限"] = 默认新鲜度上限;
    return r;
}

int64_t 物品目录::取物品价值(const Var& 记录) {
    // Contents keep their own worth: the container's factor applies to it alone.
    double 比 = std::max(0.1, 记录.get("修正率", {}).get("价值_比例", 1.0).f());
    return 记录.get("原始价值", 记录.get("价值", 0)).i() +
           static_cast<int64_t>(std::ceil(static_cast<double>(记录.get("储存内容价值", 0).i()) / 比 - 1e-9));
}

bool 物品目录::取物品词条(const Var& 记录, int 词) const {
    for (const Var& c : 记录.get("词条", {}).arr())
        if (c.is_number() && c.i() == 词) return true;
    return false;
}

double 物品目录::内部取物品能力级别(const Var& 记录, int 能力) const {
    for (const Var& a : 记录.get("能力", {}).arr())
        if (a.get("编号", -1).i() == 能力) return a.get("等级", 0).f();
    return 0;
}

double 物品目录::物品耐久度变更(const Var& 记录, double 数值, bool 百分比, bool 赋值) const {
    double 上限 = 记录.get("耐久度上限", 0).f();
    double 当前 = 记录.get("耐久度", 上限).f();
    double 量 = 百分比 ? 上限 * 数值 / 100.0 : 数值;
    double 结果 = 赋值 ? 量 : 当前 + 量;
    // Repairs stop at the maximum; wear may go below zero, the sweep breaks the item.
    if (上限 > 0) 结果 = std::min(结果, 上限);
    return 结果;
}

Var 物品目录::装填弹药(const Var& 记录, int 数量) const {
    Var 结果 = 记录.duplicate(false);
    int64_t 上限 = 记录.get("装填", {}).get("弹药上限", 0).i();
    int64_t 当前 = 记录.get("弹药", 0).i();
    结果["弹药"] = std::clamp<int64_t>(当前 + 数量, 0, std::max<int64_t>(上限, 0));
    return 结果;
}
