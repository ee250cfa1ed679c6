#include "items/ItemObject.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Service.h"
#include "items/ItemCatalogue.h"
#include "items/ItemEffects.h"
#include "state/Global.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// Collections of the view that callers may change freely: each gets its own copy.
bool 视图自有(const std::string& k) { return k != "储存内容" && k != "插件"; }

// Top-level fields that hold fractions and must come back from a save as they were.
bool 实数字段(const std::string& k) {
    static const char* 字段[] = {"耐久度", "耐久度上限", "新鲜度", "充能", "过滤进度", "彼处水如酒",
                                 "买入价格", "折扣", "价格变动", "变化种子"};
    for (const char* f : 字段)
        if (k == f) return true;
    return false;
}

// A real past the int64 range stays a real: converting it would be undefined, and
// the save check refuses such files before any item is rebuilt.
Var 整数化(const Var& v) {
    if (v.is_real() && v.f() > -9223372036854775808.0 && v.f() < 9223372036854775808.0)
        return static_cast<int64_t>(v.f());
    return v;
}

// An ability code read back as a text key; a text that is no whole number stays text.
Var 能力码(const Var& k) {
    if (!k.is_text()) return 整数化(k);
    const std::string& s = k.text_ref();
    int64_t n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty() ? Var(n) : k;
}

}  // namespace

Var 背包_道具基类::优先取临时属性(const Var& 内容) {
    if (临时数据.is_null()) return 取属性(内容);
    return 临时数据;
}

Var 背包_道具基类::取前置属性() {
    Var 定义 = Item->定义(编号());
    Var r = 定义.is_dict() ? 定义.duplicate(true) : Var(Dict{});
    if (!数据.is_dict()) 数据 = Dict{};
    r["质量"] = 数据.get("质量", 0).i();
    if (定义.has("耐久度上限")) {
        if (!数据.has("耐久度")) 数据["耐久度"] = 定义.get("耐久度上限", 0);
        r["耐久度"] = 数据.get("耐久度", 0);
    }
    if (数据.has("耐久度上限")) r["耐久度上限"] = 数据.get("耐久度上限", 0);
    if (定义.has("装填")) r["弹药"] = 数据.get("弹药", 0).i();
    if (数据.has("增加词条")) {
        Array 词 = r.get("词条", {}).arr();
        for (const Var& c : 数据.get("增加词条", {}).arr()) 词.push_back(c.i());
        r["词条"] = 词;
    }
    if (定义.has("插件类型")) {
        if (!数据.has("插件")) {
            Array 槽;
            Var t = Item->插件类型.get(定义.get("插件类型", ""), {});
            槽.resize(t.get("插件", {}).size());
            数据["插件"] = 槽;
        }
        r["插件"] = 数据.get("插件", {});
    }
    for (const char* k : {"折扣", "价格变动", "储存内容"})
        if (数据.has(k)) r[k] = 数据.get(k, {});
    if (数据.has("完成度")) {
        r["完成度"] = 数据.get("完成度", 0);
        r["完成度上限"] = 数据.get("完成度上限", 0);
    }
    return r;
}

namespace {

// Fields of the record that the view only copies: when nothing else changed, a
// kept view is brought up to date by copying them (the hourly pass changes them).
bool 照抄字段(const Var& k) {
    static const char* 字段[] = {"新鲜度", "过滤进度", "彼处水如酒", "鉴定进度"};
    if (!k.is_text()) return false;
    for (const char* f : 字段)
        if (k.text_ref() == f) return true;
    return false;
}

enum class 记录变化 { 无, 照抄字段, 其他 };

// How the record differs from its copy at the last check.
记录变化 比较记录(const Var& now, const Var& then) {
    if (!now.is_dict() || !then.is_dict()) return now.identical(then) ? 记录变化::无 : 记录变化::其他;
    static std::vector<size_t> differ;  // kept to spare allocations; nothing here reenters
    if (!now.differing_entries(then, differ)) return 记录变化::其他;
    const auto& a = now.dict().entries();
    const auto& b = then.dict().entries();
    for (size_t i : differ) {
        const bool plain = !a[i].second.is_array() && !a[i].second.is_dict() && !b[i].second.is_array() &&
                           !b[i].second.is_dict();
        if (!plain || !照抄字段(a[i].first)) return 记录变化::其他;
    }
    return differ.empty() ? 记录变化::无 : 记录变化::照抄字段;
}

uint64_t 新版本() {
    static uint64_t n = 0;
    return ++n;
}

// A view is frozen whole except the item's own lists, which it shares on purpose.
void 冻结视图(Var& v) {
    for (auto& [k, x] : v.dict().entries())
        if (!(k.is_text() && (k.text_ref() == "储存内容" || k.text_ref() == "插件"))) x.freeze();
    v.freeze(false);
}

double 当前资金() { return Global->主数据.get("资金", 0).f(); }

}  // namespace

uint64_t 背包_道具基类::输入版本() {
    if (!数据.is_dict()) 数据 = Dict{};
    const uint64_t gen = eng::Services::generation(), writes = eng::frozen_writes();
    记录变化 c = 记录变化::其他;
    // The catalogue and its rows are frozen tables: with no frozen write since, the
    // same service and the same record (its code above all), the row is the same.
    if (!快照_.is_null() && gen == 服务代_ && writes == 冻结写_ && (!随资金_ || 当前资金() == 资金_)) {
        c = 比较记录(数据, 快照_);
        // The contents' worth is part of the view; the same record keys, the same
        // list of contents (or none).
        if (c != 记录变化::其他 && 有内容_) {
            const Var* inner = 数据.find("储存内容");
            size_t k = 0;
            if (inner && inner->is_array())
                for (const Var& e : inner->arr().items()) {
                    auto* child = dynamic_cast<背包_道具基类*>(e.obj_ptr());
                    if (!child) continue;
                    if (k >= 内容版本_.size() || child->输入版本() != 内容版本_[k]) c = 记录变化::其他;
                    ++k;
                }
            if (k != 内容版本_.size()) c = 记录变化::其他;
        }
    }
    if (c == 记录变化::无) return 版本_;
    版本_ = 新版本();
    if (c == 记录变化::其他) {
        const Var row = Item->定义(编号());
        结构版本_ = 版本_;
        缓存_.clear();
        随资金_ = false;
        // The views are kept while the row stays as it is: frozen as the catalogue's
        // own rows are once loaded (a row a test adds later), a change to it is seen.
        定义_ = row;
        定义_.freeze(true, Var::Freeze::table);
        有套装_ = 定义_.has("套装效果");
        服务代_ = gen;
        冻结写_ = writes;
        内容版本_.clear();
        const Var* inner = 数据.find("储存内容");
        有内容_ = inner != nullptr;
        if (inner && inner->is_array())
            for (const Var& e : inner->arr().items())
                if (auto* child = dynamic_cast<背包_道具基类*>(e.obj_ptr())) 内容版本_.push_back(child->输入版本());
        快照_ = 数据.duplicate(true);
        return 版本_;
    }
    // Only plain pass-through fields moved: the copy takes their values.
    auto& now = 数据.dict().entries();
    auto& then = 快照_.dict().entries();
    for (size_t i = 0; i < now.size(); ++i)
        if (!now[i].second.identical(then[i].second)) then[i].second = now[i].second;
    return 版本_;
}

Var 背包_道具基类::取属性(const Var& 内容) {
    const uint64_t v = 输入版本();
    const bool shrewd = 内容.get("大奸商", false).truthy();
    auto find = [&](const Var& words) -> 缓存视图* {
        for (auto& e : 缓存_)
            if (e.大奸商 == shrewd && e.全词条 == words) return &e;
        return nullptr;
    };
    // Only rows with set bonuses read the wearer's word counts.
    const Var* all = 有套装_ ? 内容.find("全词条") : nullptr;
    const Var words = all && all->is_dict() ? *all : Var();
    if (缓存视图* hit = find(words)) {
        if (eng::shared_checks() && !hit->视图.identical(hit->校验)) eng::shared_value_changed("物品视图 (取属性)");
        if (hit->版本 == v) {
            // Under the checks a kept view must be what computing it now gives.
            if (eng::shared_checks() && !计算属性(内容).identical(hit->视图))
                eng::shared_value_changed("物品视图: 保留的视图已过时");
            临时数据 = hit->视图;
            return hit->视图;
        }
        if (hit->结构 == 结构版本_) {
            // Only copied fields changed: the kept view with their new values.
            Var nv = hit->视图.duplicate(false);
            for (const auto& [k, x] : 数据.dict().entries())
                if (照抄字段(k)) nv.dict().set(k, x);
            nv.freeze(false);
            if (eng::shared_checks() && !计算属性(内容).identical(nv)) eng::shared_value_changed("物品视图: 更新与重算不同");
            hit->视图 = nv;
            hit->版本 = v;
            if (eng::shared_checks()) hit->校验 = nv.duplicate(true);
            临时数据 = nv;
            return nv;
        }
    }
    Var view = 计算属性(内容);
    // The first view may fill fields of the record (耐久度, 插件): the inputs are
    // taken as they are now, and then whether a word read the money.
    const uint64_t now = 输入版本();
    if (Item->取物品词条(view, 词条代码::金欲)) {
        随资金_ = true;
        资金_ = 当前资金();
    }
    冻结视图(view);
    缓存视图* slot = find(words);
    if (!slot) {
        if (缓存_.size() >= 4) 缓存_.erase(缓存_.begin());
        缓存_.push_back({});
        slot = &缓存_.back();
    }
    slot->大奸商 = shrewd;
    slot->全词条 = words.is_null() ? Var() : words.duplicate(true);
    slot->视图 = view;
    slot->版本 = now;
    slot->结构 = 结构版本_;
    if (eng::shared_checks()) slot->校验 = view.duplicate(true);
    临时数据 = view;
    return view;
}

Var 背包_道具基类::计算属性(const Var& 内容) {
    Var v = Item->计算物品属性(取前置属性(), 内容);

    // The instance wins over the definition for every field it holds.
    for (const auto& [k, x] : 数据.dict()) v[k] = 视图自有(k.s()) ? x.duplicate(true) : x;
    // An instance's own word list (forged weapons) replaces the definition's; the
    // words added to this one item must survive that, or an unidentified forged
    // blade could be used before it is identified.
    if (数据.has("词条") && 数据.has("增加词条")) {
        Array 词 = v.get("词条", {}).arr();
        for (const Var& c : 数据.get("增加词条", {}).arr())
            if (!词.has(c)) 词.push_back(c.i());
        v["词条"] = 词;
    }

    物品效果::应用词条效果(v, 数据);

    // Added abilities replace the level of the same ability, then the new ones follow.
    if (v.has("增加能力")) {
        Array 加 = v.get("增加能力", {}).arr();
        if (!v.has("能力")) {
            v["能力"] = 加.duplicate(true);
        } else {
            Array 能 = v.get("能力", {}).arr();
            Array 新增;
            for (const Var& a : 加) {
                int64_t c = a.get("编号", -1).i();
                bool 有 = false;
                for (Var& b : 能)
                    if (b.get("编号", -2).i() == c) {
                        b["等级"] = a.get("等级", 0);
                        有 = true;
                    }
                if (有) continue;
                bool 已加 = false;
                for (Var& b : 新增)
                    if (b.get("编号", -2).i() == c) {
                        b["等级"] = a.get("等级", 0);
                        已加 = true;
                    }
                if (!已加) 新增.push_back(a.duplicate(true));
            }
            for (const Var& b : 新增) 能.push_back(b);
        }
    }

    Var 修正 = v.get("修正率", {});
    double 比 = 修正.get("价值_比例", 1.0).f();
    for (const Var& a : v.get("能力", {}).arr()) {
        Var 行 = Item->能力数据.get(a.get("编号", -1).i(), {});
        if (行.has("每级价格修正")) 比 *= 1.0 + a.get("等级", 0).f() * 行.get("每级价格修正", 0).f();
    }
    修正["价值_比例"] = 比;
    v["修正率"] = 修正;

    Var 定义 = Item->定义(编号());
    double 基础 = 定义.has("计算价格") ? static_cast<double>(Item->取物品价值(v)) : v.get("价值", 0).f();
    v["价值"] = static_cast<int64_t>(基础 * std::max(0.1, 比) + 1e-9);  // 200 × 0.7 × 1.5 is 210
    return v;
}

namespace {
背包_道具基类::视图要点 要点之于(const Var& view) {
    背包_道具基类::视图要点 s;
    if (const Var* c = view.find("编号")) {
        s.有编号 = true;
        s.编号 = c->i();
    }
    for (const Var& w : view.at("词条").arr()) {
        s.词条.push_back(w.i(-1));
        if (w.is_number()) s.数词条.push_back(w.i());
    }
    for (const Var& a : view.at("能力").arr())
        s.能力.push_back({a.get("编号", -1).i(), a.get("等级", 0).i(), a.get("等级", 0).f()});
    s.有耐久度 = view.has("耐久度");
    s.有新鲜度 = view.has("新鲜度");
    s.耐久度 = view.get("耐久度");
    s.新鲜度 = view.get("新鲜度");
    s.储存内容 = view.get("储存内容");
    s.耐久度上限 = view.get("耐久度上限", 0).f();
    return s;
}
}  // namespace

bool 背包_道具基类::视图要点::有词条(int64_t 词) const {
    return std::find(数词条.begin(), 数词条.end(), 词) != 数词条.end();
}

bool 背包_道具基类::视图要点::有码(int64_t 词) const { return std::find(词条.begin(), 词条.end(), 词) != 词条.end(); }

double 背包_道具基类::视图要点::能力级别(int64_t 能) const {
    for (const 能力项& a : 能力)
        if (a.编号 == 能) return a.级数;
    return 0;
}

bool 背包_道具基类::视图要点::operator==(const 视图要点& o) const {
    auto same_abilities = [&] {
        if (能力.size() != o.能力.size()) return false;
        for (size_t i = 0; i < 能力.size(); ++i)
            if (能力[i].编号 != o.能力[i].编号 || 能力[i].级 != o.能力[i].级 || 能力[i].级数 != o.能力[i].级数) return false;
        return true;
    };
    return 有编号 == o.有编号 && 编号 == o.编号 && 词条 == o.词条 && 数词条 == o.数词条 && same_abilities() &&
           有耐久度 == o.有耐久度 && 有新鲜度 == o.有新鲜度 &&
           耐久度.identical(o.耐久度) && 新鲜度.identical(o.新鲜度) && 储存内容.identical(o.储存内容) &&
           耐久度上限 == o.耐久度上限;
}

const 背包_道具基类::视图要点& 背包_道具基类::要点() {
    if (要点版本_ != 0 && 要点版本_ == 输入版本()) {
        // Under the checks a kept summary must be what the view gives now.
        if (eng::shared_checks() && !(要点之于(取属性({})) == 要点_)) eng::shared_value_changed("物品视图要点: 已过时");
        return 要点_;
    }
    要点_ = 要点之于(取属性({}));
    // The first view may fill fields of the record: the version as it is now.
    要点版本_ = 输入版本();
    return 要点_;
}

bool 背包_道具基类::取词条(int 词条) { return Item->取物品词条(取属性({}), 词条); }

double 背包_道具基类::取物品能力级别(int 能力) { return Item->内部取物品能力级别(取属性({}), 能力); }

void 背包_道具基类::置物品耐久度(double 数值, bool 百分比, bool 赋值) {
    数据["耐久度"] = Item->物品耐久度变更(取前置属性(), 数值, 百分比, 赋值);
    Global->清理损坏物品(true);
}

Var 背包_道具基类::取物品耐久度() {
    Var r = 取前置属性();
    double 耐久 = r.get("耐久度", 0).f();
    double 上限 = r.get("耐久度上限", 0).f();
    bool 耐久物品 = 数据.has("耐久度");
    double 比例 = 耐久物品 && 耐久 != 0 && 上限 != 0 ? 耐久 / 上限 * 100.0 : 0.0;
    return Dict{{"耐久度", 耐久}, {"耐久度上限", 上限}, {"耐久物品", 耐久物品}, {"耐久度比例", 比例}};
}

void 背包_道具基类::置物品装填弹药(int 数量) {
    数据["弹药"] = Item->装填弹药(取前置属性(), 数量).get("弹药", 0);
}

int 背包_道具基类::取物品弹药数() {
    if (!Item->定义(编号()).has("装填")) return 0;
    return 数据.get("弹药", 0).ii();
}

Var 背包_道具基类::取伤害(const Var& 因子) {
    Var 属 = 取属性({}).get("属性", {});
    Dict out;
    auto 掷 = [&](int 码, const char* 总比例) {
        if (!属.has(码)) return;
        Var v = 属.get(码, 0);
        double lo = v.is_array() ? v.arr()[0].f() : v.f();
        double hi = v.is_array() ? v.arr()[1].f() : v.f();
        std::string 名 = std::string(属性名称(码));
        double 比 = 因子.get(总比例, 1.0).f() * 因子.get(名 + "比例", 1.0).f();
        double 掷点 = hi > lo ? eng::Random::game().range_f(lo, hi) : lo;
        out.set(名, static_cast<int64_t>(掷点 * 比));
    };
    for (int c : {属性代码::钝击伤害, 属性代码::锋锐伤害, 属性代码::温度伤害, 属性代码::毒素伤害, 属性代码::真实伤害})
        掷(c, "伤害比例");
    for (int c : {属性代码::钝击穿透, 属性代码::锋锐穿透, 属性代码::温度穿透, 属性代码::毒素穿透}) 掷(c, "穿透比例");
    return out;
}

Var 背包_道具基类::数据化转写() const {
    Var r = 数据.duplicate(true);
    for (const char* k : {"储存内容", "插件"}) {
        if (!数据.has(k)) continue;
        Array 出;
        for (const Var& e : 数据.get(k, {}).arr()) {
            auto 子 = 物品对象(e);
            出.push_back(子 ? 子->数据化转写() : Var());
        }
        r[k] = 出;
    }
    return r;
}

Var 背包_道具基类::物品重塑(Var 记录) {
    if (!记录.is_dict()) return 记录;
    for (auto& [键, 值] : 记录.dict()) {
        const std::string k = 键.s();
        if (k == "储存内容" || k == "插件") {
            Array 新;
            for (const Var& e : 值.arr()) {
                if (e.is_dict()) {
                    auto 子 = std::make_shared<背包_道具基类>();
                    子->数据 = 子->物品重塑(e);
                    新.push_back(Var(子));
                } else {
                    新.push_back(e.is_obj() ? e : Var());
                }
            }
            值 = 新;
        } else if (k == "属性") {
            Dict 新;
            for (const auto& [ak, av] : 值.dict()) {
                新.set(能力码(ak), av);
            }
            值 = 新;
        } else if (k == "词条") {
            Array 新;
            for (const Var& e : 值.arr()) 新.push_back(整数化(e));
            值 = 新;
        } else if (值.is_array() || 值.is_dict()) {
            值 = 字典自动转换(值);
        } else if (值.is_real() && !实数字段(k)) {
            值 = 整数化(值);
        }
    }
    return 记录;
}

Var 背包_道具基类::字典自动转换(const Var& 值) {
    switch (值.type()) {
        case Var::Type::Array: {
            Array 新;
            for (const Var& e : 值.arr()) 新.push_back(字典自动转换(e));
            return 新;
        }
        case Var::Type::Dict: {
            Dict 新;
            for (const auto& [k, v] : 值.dict()) 新.set(k, 字典自动转换(v));
            return 新;
        }
        case Var::Type::Int:
        case Var::Type::Real: return 整数化(值);
        case Var::Type::Null:
        case Var::Type::Bool: return 值;
        default:
            if (!值.is_text()) spdlog::info("字典自动转换: value {} left as it is", 值.str());
            return 值;
    }
}

物品指针 物品对象(const Var& v) { return v.as<背包_道具基类>(); }

物品指针 读档物品(const Var& 存档记录) {
    auto 物 = std::make_shared<背包_道具基类>();
    物->数据 = 物->物品重塑(存档记录.duplicate(true));
    return 物;
}
