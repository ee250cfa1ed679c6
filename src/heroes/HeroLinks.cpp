/*
 * Gives the hero rules one way to reach items, tables, game state and notices through a single
 * shared set of hooks. Each reader fetches its hook from that set, calls it if bound, and
 * otherwise returns a default or works the answer out itself. Code and name lookups, skill counts
 * and level counts are also remembered in a second shared object, which does not notice when a
 * hook is replaced. After rebinding one of those hooks, 清除缓存 must run before the next lookup.
 */
#include "heroes/HeroLinks.h"

#include <cmath>
#include <unordered_map>

#include <spdlog/spdlog.h>

#include "engine/Random.h"
#include "main/ExperienceCurves.h"

// The first call creates the set and binds it to the game's services. Later calls return the same
// object, so a hook replaced through the reference stays replaced.
HeroLinks& 英雄连接() {
    static HeroLinks links = [] {
        HeroLinks l;
        绑定英雄连接(l);
        return l;
    }();
    return links;
}

namespace 连接 {
namespace {
using eng::Var;

// Code lookups run inside every derived-record computation; a map per direction
// keeps the catalogue's own lookup out of the hot path.
struct Caches {
    std::unordered_map<int, std::string> 属性名;
    std::unordered_map<std::string, int> 属性码, 词条码, 能力码, 物品码, 技能码;
    std::unordered_map<int, int> 等级数;
    // -1 means not asked yet; 技能数量 fills it in.
    int 技能数 = -1;
};
Caches& caches() {
    static Caches c;
    return c;
}

// Failed lookups are stored too: a name asked for while the hook is unbound keeps answering -1
// until the cache is cleared.
int cached_code(std::unordered_map<std::string, int>& cache, const std::function<int(const std::string&)>& hook,
                const std::string& name) {
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    int code = hook ? hook(name) : -1;
    cache.emplace(name, code);
    return code;
}
}  // namespace

void 清除缓存() { caches() = Caches{}; }

// The result is always a dictionary, even for a null item or an odd hook answer, so callers can
// chain reads without checking.
Var 视图(const eng::ObjPtr& item, const eng::Dict& opts) {
    auto& h = 英雄连接().取属性;
    if (!item || !h) return eng::Dict{};
    Var v = h(item, opts);
    return v.is_dict() ? v : Var(eng::Dict{});
}

Var 物品数据(const eng::ObjPtr& item) {
    auto& h = 英雄连接().物品数据;
    if (!item || !h) return eng::Dict{};
    return h(item);
}

// A bound hook decides alone; the view is searched only when there is none.
bool 有词条(const eng::ObjPtr& item, int code) {
    if (!item || code < 0) return false;
    if (auto& h = 英雄连接().取词条) return h(item, code);
    for (const Var& w : 视图(item, {}).get("词条").arr())
        if (w == Var(code)) return true;
    return false;
}

int 能力级别(const eng::ObjPtr& item, int code) {
    if (!item || code < 0) return 0;
    if (auto& h = 英雄连接().取物品能力级别) return h(item, code);
    for (const Var& a : 视图(item, {}).get("能力").arr())
        if (a.get("编号") == Var(code)) return a.get("等级").ii();
    return 0;
}

void 置耐久度(const eng::ObjPtr& item, double v, bool pct, bool assign) {
    if (auto& h = 英雄连接().置物品耐久度; item && h) h(item, v, pct, assign);
}

// The fallback copies deeply because 物品数据 shares the item's live record, and later play would
// otherwise alter the saved form.
Var 存档形式(const eng::ObjPtr& item) {
    if (!item) return nullptr;
    if (auto& h = 英雄连接().数据化转写) return h(item);
    return 物品数据(item).duplicate(true);
}

eng::ObjPtr 重塑(const Var& record) {
    auto& h = 英雄连接().物品重塑;
    if (!h || !record.is_dict()) return nullptr;
    return h(record);
}

eng::ObjPtr 创建物品(int code, double quality, const eng::Dict& extra) {
    auto& h = 英雄连接().创建物品;
    if (!h || code < 0) return nullptr;
    return h(code, quality, extra);
}

Var 物品定义(int code) {
    auto& h = 英雄连接().物品定义;
    return h ? h(code) : Var();
}

// The reference points into the cache. Later insertions leave it valid, as unordered_map keeps its
// elements in place, but 清除缓存 ends it, so do not hold it across that call.
const std::string& 属性名称(int code) {
    auto& c = caches().属性名;
    auto it = c.find(code);
    if (it != c.end()) return it->second;
    auto& h = 英雄连接().属性名称;
    return c.emplace(code, h ? h(code) : std::string()).first->second;
}

int 属性代码(const std::string& n) { return cached_code(caches().属性码, 英雄连接().属性代码, n); }
int 词条代码(const std::string& n) { return cached_code(caches().词条码, 英雄连接().词条代码, n); }
int 能力代码(const std::string& n) { return cached_code(caches().能力码, 英雄连接().能力代码, n); }
int 物品代码(const std::string& n) { return cached_code(caches().物品码, 英雄连接().物品代码, n); }
int 技能代码(const std::string& n) { return cached_code(caches().技能码, 英雄连接().技能代码, n); }

Var 状态行(int id) {
    auto& h = 英雄连接().状态行;
    return h ? h(id) : Var();
}

int 技能数量() {
    auto& c = caches();
    if (c.技能数 < 0) c.技能数 = 英雄连接().技能数量 ? 英雄连接().技能数量() : 0;
    // An unbound hook or a count of zero ends up as 271, so callers always get a positive number.
    if (c.技能数 <= 0) c.技能数 = 271;
    return c.技能数;
}

int 技能等级数(int id) {
    auto& c = caches().等级数;
    auto it = c.find(id);
    if (it != c.end()) return it->second;
    auto& h = 英雄连接().技能等级数;
    return c.emplace(id, h ? h(id) : 10).first->second;
}

// A null from the hook counts as missing and yields `def`; 0 or false is a real value and is
// returned.
Var 主数据值(const std::string& key, const Var& def) {
    auto& h = 英雄连接().主数据值;
    if (!h) return def;
    Var v = h(key);
    return v.is_null() ? def : v;
}

Var 全局开关值(const std::string& key, const Var& def) {
    auto& h = 英雄连接().全局开关值;
    if (!h) return def;
    Var v = h(key);
    return v.is_null() ? def : v;
}

int 英雄数量() {
    auto& h = 英雄连接().英雄数量;
    return h ? h() : 0;
}

eng::Array 背包() {
    auto& h = 英雄连接().背包;
    return h ? h() : eng::Array{};
}

eng::Dict 经验要求() {
    // Before the hub has filled the curves (tools, early start-up) the same lists are built here.
    if (auto& h = 英雄连接().经验要求) {
        // An empty 等级 list is treated as not filled yet, and the hook is asked again on the next
        // call.
        eng::Dict d = h();
        if (!d.get("等级", eng::Array{}).arr().empty()) return d;
    }
    static const eng::Dict built = 计算英雄经验要求();
    return built;
}

void 提示(const std::string& text) {
    if (auto& h = 英雄连接().新增提示) h(text);
    else spdlog::info("提示: {}", text);
}

void 英雄提示(const std::string& text, const std::string& name, int portrait) {
    if (auto& h = 英雄连接().新增英雄提示) h(text, eng::Dict{{"名称", name}, {"头像", portrait}});
    else spdlog::info("提示 [{}]: {}", name, text);
}

Var 权重随机(eng::Array& rows) {
    if (auto& h = 英雄连接().权重随机) return h(rows);
    if (rows.empty()) return nullptr;
    double sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Writes each row's position into the caller's list, so the drawn row tells where it came
        // from.
        rows[i]["序号"] = static_cast<int64_t>(i);
        sum += rows[i].get("概率", 0).f();
    }
    // The draw is cut to a whole number and the first row whose running total reaches it wins.
    // With weights 1 and 3, results 0 and 1 pick the first row and 2 to 4 the second.
    double r = std::trunc(eng::Random::game().range_f(0.0, sum + 1.0));
    double run = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        run += rows[i].get("概率", 0).f();
        if (run >= r) return rows[i];
    }
    // Reached when the draw exceeds the total, which fractional weights allow: a sum of 0.5 can
    // still draw 1.
    return rows[0];
}
}  // namespace 连接
