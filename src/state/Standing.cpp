// Money, morale, materials, party experience, recipes, achievements, the
// banned-word test, the hub's operations by name, and the party queries.
#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include <functional>
#include <map>

#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/Pronouns.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// Callers test the result for null before using it.
英雄指针 英雄(const Var& v) { return v.as<英雄_数据基类>(); }
}  // namespace

// ---------------------------------------------------------------- party queries

Array GlobalData::取可战斗英雄数组() const {
    // Collects indices into 英雄数组, not heroes, of those whose 处境 has no 位置. The indices hold only
    // as long as the roster keeps its order.
    Array out;
    for (size_t i = 0; i < 英雄数组.size(); ++i)
        if (auto h = 英雄(英雄数组[i]); h && h->数据.get("处境").get("位置").is_null())
            out.push_back(static_cast<int64_t>(i));
    return out;
}

Var GlobalData::取职位英雄(int 职位编号) const {
    // The first match in roster order wins, and an empty Var means nobody holds the post. A hero
    // without a numeric 职位 never matches, not even for post 0.
    for (size_t i = 0; i < 英雄数组.size(); ++i) {
        auto h = 英雄(英雄数组[i]);
        const Var post = h ? h->取数据().get("职位") : Var();
        if (post.is_number() && post.i() == 职位编号) return static_cast<int64_t>(i);
    }
    return {};
}

void GlobalData::变更光线可见(bool 可见) { Hub->设置组可见("光源", 可见); }

Array GlobalData::探索_队伍英雄数据() const {
    // Null heroes are skipped, so a position in the result need not be the hero's index in 英雄数组.
    Array out;
    for (const Var& h : 英雄数组)
        if (auto hero = 英雄(h)) out.push_back(hero->取数据());
    return out;
}

// ---------------------------------------------------------------- standing

void GlobalData::变更资金(int64_t 资金) {
    const int64_t have = 主数据.get("资金", 0).i();
    if (资金 > 0) {
        主数据["资金"] = have + 资金;
        Hub->新增提示("获得了 " + std::to_string(资金) + " 的资金。");
    } else if (资金 < 0) {
        // A loss stops at what is there, and the message names the amount really taken: with 50
        // held, a change of -80 takes 50 and leaves 0.
        const int64_t taken = std::min(have, -资金);
        主数据["资金"] = have - taken;
        Hub->新增提示("失去了 " + std::to_string(taken) + " 的资金。");
    }
    Hub->刷新其余窗口数据();  // the top bar's money, at once: a paused clock would leave it stale
}

void GlobalData::变更士气(int64_t 士气, bool 显示消息) {
    // Brings a stored value outside 0 to 100 back into range first, so the room computed below is
    // never negative. At 95 a gain of 10 adds and reports 5.
    const int64_t cur = std::clamp<int64_t>(主数据.get("士气", 0).i(), 0, 100);
    if (士气 > 0) {
        const int64_t add = std::min(士气, 100 - cur);
        主数据["士气"] = cur + add;
        if (显示消息) Hub->新增提示("社区的士气增加了 " + std::to_string(add) + " 点。");
    } else if (士气 < 0) {
        const int64_t take = std::min(-士气, cur);
        主数据["士气"] = cur - take;
        if (显示消息) Hub->新增提示("社区的士气减少了 " + std::to_string(take) + " 点。");
    }
    Hub->刷新其余窗口数据();
}

void GlobalData::变更资源(int 资源代码, int64_t 数量, bool 显示消息) {
    const auto& rows = Lord->资源数据;
    // The counters were never sized by any rule; they take one slot per resource
    // row with the older colony's cap of 30000 on first use.
    if (资源.size() < rows.size()) 资源.resize(rows.size(), 0);
    if (资源上限.size() < rows.size()) 资源上限.resize(rows.size(), 30000);
    // Runs after the resizing, so a code that passes is a valid index into the rows and both
    // counters.
    if (资源代码 < 0 || static_cast<size_t>(资源代码) >= rows.size()) {
        spdlog::warn("变更资源: no resource with code {}", 资源代码);
        return;
    }
    const size_t k = static_cast<size_t>(资源代码);
    const std::string& name = rows[k].名称;
    if (数量 > 0) {
        // The floor of 0 is for a stock already above its cap, where the negative room would turn
        // a gain into a loss. With a cap of 30000 and 29990 held, a gain of 50 adds 10.
        const int64_t add = std::max<int64_t>(0, std::min(数量, 资源上限[k] - 资源[k]));
        资源[k] += add;
        if (显示消息) Hub->新增提示("获得了 " + std::to_string(add) + " 单位的" + name + "。");
    } else if (数量 < 0) {
        const int64_t take = std::min(-数量, 资源[k]);
        资源[k] -= take;
        if (显示消息) Hub->新增提示("失去了 " + std::to_string(take) + " 单位的" + name + "。");
    }
    Hub->新刷新仓库();
}

void GlobalData::获得经验(int 经验) {
    for (const Var& h : 英雄数组)
        if (auto hero = 英雄(h)) hero->获得经验(经验);
    Hub->新增提示("每名英雄获得了 " + std::to_string(经验) + " 的经验。");
}

void GlobalData::解锁配方(int 物品编号, int 配方编号, bool 显示消息) {
    // Unlocks are kept as item → recipe → true. Either level is made, or replaced when it is no
    // record, before it is written to.
    Var& all = 主数据["已解锁配方"];
    if (!all.is_dict()) all = Dict{};
    Var& mine = all[物品编号];
    if (!mine.is_dict()) mine = Dict{};
    // A recipe already unlocked returns here, so its message is not shown again.
    if (mine.get(配方编号, false).truthy()) return;
    mine[配方编号] = true;
    if (显示消息) Hub->新增提示("已解锁【" + Item->物品名称(物品编号) + "】的新制作方法。");
}

// Returns the group's recipes that are not unlocked yet; the loop skips those marked true in
// 已解锁配方.
Array GlobalData::取配方组可用配方(int 配方组) const {
    Array out;
    const Var group = Item->配方数据.get(配方组, {});
    const Var unlocked = 主数据.get("已解锁配方");
    for (const Var& row : group.get("配方概率").arr()) {
        const Var item = row.get("编号");
        const Var recipe = row.get("配方编号");
        if (unlocked.get(item, {}).get(recipe, false).truthy()) continue;
        out.push_back(Dict{{"编号", item}, {"配方编号", recipe}});
    }
    return out;
}

void GlobalData::解锁成就(int 成就编号) {
    // Only codes 0 to 33 are accepted; others are logged and leave the list as it was.
    if (成就编号 < 0 || 成就编号 > 33) {
        spdlog::warn("解锁成就: no achievement {}", 成就编号);
        return;
    }
    Var& list = Lord->全局开关["成就"];
    if (!list.is_array()) list = Array{};
    Array held = list.arr();
    for (const Var& v : held)
        if (v.is_number() && v.i() == 成就编号) return;
    held.push_back(成就编号);
    Hub->新增成就提示(成就编号);
}

namespace {
// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters stay intact and the
// locale plays no part.
std::string 小写(std::string s) {
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}
}  // namespace

bool GlobalData::检测敏感(const std::string& 文本) const {
    const std::string text = 小写(文本);
    // Matches anywhere in the text, also inside a longer word. An empty entry would match every
    // text, so 敏感词 must hold none.
    for (const std::string& w : 敏感词)
        if (text.find(小写(w)) != std::string::npos) return true;
    return false;
}

namespace {
// The hub operations content reaches by name, with their leading arguments.
using 操作 = std::function<void(const Array&)>;
// Names are the contract with content: renaming a key breaks its callers with no more than a
// logged warning. Arguments left out take the fallback in each entry, such as 1 for 时间流逝.
const std::map<std::string, 操作>& 中枢操作() {
    static const std::map<std::string, 操作> t = {
        {"时间流逝", [](const Array& a) { Hub->时间流逝(a.get(0, 1).ii(1)); }},
        {"新增提示", [](const Array& a) { Hub->新增提示(a.get(0, "").str()); }},
        {"刷新其余窗口数据", [](const Array&) { Hub->刷新其余窗口数据(); }},
        {"刷新英雄页面", [](const Array&) { Hub->刷新英雄页面(); }},
        {"刷新所有英雄相关界面", [](const Array&) { Hub->刷新英雄页面(); }},
        {"新刷新仓库", [](const Array&) { Hub->新刷新仓库(); }},
        {"资源依赖页面刷新", [](const Array&) { Hub->新刷新仓库(); }},
        {"运算仓库", [](const Array&) { Hub->运算仓库(); }},
        {"英雄升级判断", [](const Array&) { Hub->英雄升级判断(); }},
        {"解锁可制造项目", [](const Array& a) { Hub->解锁可制造项目(a.get(0, 0).ii(), a.get(1, true).truthy()); }},
    };
    return t;
}
}  // namespace

void GlobalData::呼叫(const std::string& 方法名称, const Var& a, const Var& b, const Var& c, const Var& d) {
    Array args;
    // Passes on the arguments up to the first null: (a, null, c) arrives as [a]. With a null first
    // argument nothing runs and nothing is logged, so even an operation that ignores its arguments
    // needs some non-null value here.
    if (!a.is_null() && !b.is_null() && !c.is_null() && !d.is_null()) args = Array{a, b, c, d};
    else if (!a.is_null() && !b.is_null() && !c.is_null()) args = Array{a, b, c};
    else if (!a.is_null() && !b.is_null()) args = Array{a, b};
    else if (!a.is_null()) args = Array{a};
    else return;
    auto it = 中枢操作().find(方法名称);
    if (it == 中枢操作().end()) {
        spdlog::warn("呼叫 {}: the hub has no operation of that name", 方法名称);
        return;
    }
    it->second(args);
}

void GlobalData::呼叫测试() { Hub->专用测试(); }

// Steep at first, then flattening towards a slope of 最小增益 for positive gains; negative input
// counts as 0 and the fourth parameter is unused. For 100 with gains 2 and 0.5 the result is 0.5 ×
// 100 + 2 × 10 = 70.
double GlobalData::曲线计算(double 原始值, double 基础增益, double 最小增益, double) {
    const double x = std::max(0.0, 原始值);
    return 最小增益 * x + 基础增益 * std::sqrt(x);
}
