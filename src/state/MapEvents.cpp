// Map events and roaming units: placing on free cells, the event tables, the
// member draw of a unit under its point budget, threat, and the hourly ageing.
#include <cmath>

#include <spdlog/spdlog.h>

#include "heroes/HeroTables.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NeighbourHooks.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// A uniform whole number: the whole part of a real in [lo, hi); [a, a] gives a.
int 区间取整(eng::RandomGen& gen, double lo, double hi) {
    // A reversed range also ends here, giving the floor of lo without a draw.
    if (hi <= lo) return static_cast<int>(std::floor(lo));
    return static_cast<int>(std::floor(gen.range_f(lo, hi)));
}

// Builds one table row: 权重随机 weighs it by 概率, and 生成随机事件 stores its 地址 in the event.
Var 行(Var 地址, int 概率) {
    Dict d;
    d["地址"] = std::move(地址);
    d["概率"] = 概率;
    return d;
}

Var 对话(const std::string& 集) {
    Dict a;
    a["对话集"] = 集;
    a["编号"] = 集 + "_交谈";
    return a;
}

Var 探索(const std::string& 编号) {
    Dict a;
    a["事件集"] = "探索";
    a["编号"] = 编号;
    return a;
}

// The weights add up to 460, so a row of 100 comes up in about 22% of merchant draws and the row
// of 10 in about 2%.
Array 商人表() {
    return Array{行(对话("史莱姆"), 100), 行(对话("史塔克"), 100), 行(对话("西塞罗"), 100),
                 行(对话("法塔比尔"), 100), 行(对话("约翰逊"), 50), 行(对话("艾薇拉"), 10)};
}

Array 地点行() {
    const std::pair<const char*, int> rows[] = {
        {"物资搜索_仓库", 20},   {"物资搜索_枪店", 10},     {"物资搜索_书店", 20},
        {"物资搜索_矿洞", 10},   {"物资搜索_农场", 30},     {"物资搜索_废弃工厂", 30},
        {"物资搜索_独栋民房", 60}, {"物资搜索_伐木营地", 10}, {"物资搜索_废弃加油站", 10},
        {"物资搜索_服装店", 20}, {"物资搜索_科学实验室", 8},
    };
    Array a;
    for (auto& [code, w] : rows) a.push_back(行(探索(code), w));
    return a;
}

// Numbers 7 and 11 are left out, which leaves 26 rows. Weight 50 is the rule; 19 gets 10 and 21
// gets 30, for a total of 1240.
Array 野外行() {
    Array a;
    for (int n = 1; n <= 28; ++n) {
        if (n == 7 || n == 11) continue;
        const int w = n == 19 ? 10 : n == 21 ? 30 : 50;
        a.push_back(行(探索("野外_随机事件" + std::to_string(n)), w));
    }
    return a;
}

// The temporary Var refers to the same list, so freezing it freezes the array returned. The tables
// are handed out by reference and shared by all callers.
Array 冻结(Array a) {
    Var(a).freeze();
    return a;
}

// A free cell is searched this many times before the event is given up; the
// map has far more free cells than events, so this only ends a full map.
constexpr int 事件落点尝试 = 1000;

}  // namespace

const Array& GlobalData::商人事件表() {
    static const Array t = 冻结(商人表());
    return t;
}

const Array& GlobalData::搜刮地点表() {
    static const Array t = 冻结(地点行());
    return t;
}

const Array& GlobalData::随机事件表() {
    static const Array t = 冻结(野外行());
    return t;
}

// The bounds test comes first, so the lookups below only see coordinates of the 48 × 48 map. A
// cell is refused for a unit, an event, a stronghold, land type 9 or the party itself.
bool GlobalData::格子空闲(int x, int y) const {
    if (x < 0 || y < 0 || x > 47 || y > 47) return false;
    // Only units standing as markers are seen here, which is why 生成单位 refreshes the map after each
    // unit it queues.
    if (MapHooks->有单位(x, y)) return false;
    for (const Var& e : 地图事件)
        if (e.get("x", -1).i() == x && e.get("y", -1).i() == y) return false;
    if (Lord->取据点(x, y)) return false;
    const Var cell = Lord->地图数据.get(y, {}).get(x, {});
    if (cell.get("土地类型", 0).i() == 9) return false;
    const Var pos = 主数据.get("位置");
    if (pos.get(0, -1).i() == x && pos.get(1, -1).i() == y) return false;
    return true;
}

// Places 次数 events, one by default and none for zero or less. Each is appended before the next
// cell is searched, so two events of one call cannot share a cell.
void GlobalData::生成随机事件(const Var& 数据) {
    auto& gen = eng::Random::game();
    const int64_t 次数 = 数据.get("次数", 1).i();
    for (int64_t k = 0; k < 次数; ++k) {
        int x = -1, y = -1;
        bool found = false;
        for (int t = 0; t < 事件落点尝试 && !found; ++t) {
            // The upper bound is excluded and the result floored, so 47.99 gives whole cells 0 to
            // 47.
            x = 区间取整(gen, 0, 47.99);
            y = 区间取整(gen, 0, 47.99);
            found = 格子空闲(x, y);
        }
        if (!found) {
            spdlog::warn("生成随机事件: no free cell after {} draws, event skipped", 事件落点尝试);
            continue;
        }
        // The kind is drawn before the row, so the length and weights of one table do not shift
        // the shares of the others. The rarest merchant comes up in about 10% × 10/460, or 0.2%,
        // of events.
        Array kinds{Dict{{"类型", "商人"}, {"概率", 10}}, Dict{{"类型", "搜刮地点"}, {"概率", 30}},
                    Dict{{"类型", "随机事件"}, {"概率", 60}}};
        const std::string kind = Lord->权重随机(kinds).get("类型", "").s();
        const Array& list = kind == "商人" ? 商人事件表() : kind == "搜刮地点" ? 搜刮地点表() : 随机事件表();
        Dict e;
        e["x"] = x;
        e["y"] = y;
        e["事件"] = Lord->权重随机(list).get("地址");
        // Gives 24 to 239 whole hours, counted down by 随机事件计算.
        e["时间"] = 区间取整(gen, 24, 240);
        e["类型"] = "事件";
        地图事件.push_back(e);
    }
}

// Ages the events by one hour per call. An event placed with 24 hours goes on the 24th call, when
// its 时间 reaches 0.
void GlobalData::随机事件计算() {
    Array kept;
    for (Var& e : 地图事件) {
        e["时间"] = e.get("时间", 0).i() - 1;
        if (e.get("时间", 0).i() > 0) kept.push_back(e);
    }
    // Swaps the contents and keeps the same list object, so other holders of 地图事件 see the
    // shortened list.
    地图事件.items() = kept.items();
}

// Each attribute is divided in whole numbers before the sum, so remainders are lost one by one.
// With 10 in the five attributes and 100 生命上限 the result is 3 + 1 + 2 + 3 + 1 + 10 = 20.
double GlobalData::计算威胁度(int 单位编号) const {
    const Var t = ClassHero->模板(单位编号);
    auto q = [&](const char* k, int64_t d) { return t.get(k, 0).i() / d; };
    return static_cast<double>(q("力量", 3) + q("体质", 8) + q("智慧", 5) + q("敏捷", 3) + q("幸运", 8) +
                               q("生命上限", 10));
}

// For each repetition this finds a cell, settles the members, then queues the unit. Members come
// from the caller's 单位 list if there is one, otherwise they are bought from the group's rows until
// the point budget is spent.
void GlobalData::生成单位(const Var& 数据) {
    auto& gen = eng::Random::game();
    const int 编号 = 数据.get("编号", 0).ii();
    const Var 组 = ClassHero->单位组.get(编号, {});
    const Var xr = 数据.get("x范围", Array{0, 47.99});
    const Var yr = 数据.get("y范围", Array{0, 47.99});
    const double 变异度 = Lord->全局开关.get("变异度", 0).f();
    const int64_t 次数 = 数据.get("次数", 1).i();
    for (int64_t k = 0; k < 次数; ++k) {
        int x = -1, y = -1;
        bool found = false;
        // The caller may pass a small range with no free cell at all, so the search gives up after
        // 20 draws and skips this unit.
        for (int t = 0; t < 20 && !found; ++t) {
            // The upper end is excluded here too: a range of [10, 12] gives 10 or 11, while [10,
            // 10] gives 10.
            x = 区间取整(gen, xr.get(0, 0).f(), xr.get(1, 47.99).f());
            y = 区间取整(gen, yr.get(0, 0).f(), yr.get(1, 47.99).f());
            found = 格子空闲(x, y);
        }
        if (!found) continue;

        Dict u;
        u["x"] = x;
        u["y"] = y;
        u["单位编号"] = 编号;
        u["增长强度"] = 变异度;
        Array 成员;
        double 强度 = 0;
        if (数据.has("单位")) {
            // The unit gets its own list, so later changes to its members do not reach the
            // caller's.
            成员 = 数据.get("单位").arr().duplicate();
        } else {
            const Var 点数 = 组.get("点数", Array{0, 0});
            const double 基础 = 数据.has("点数") ? 数据.get("点数").f()
                                                : static_cast<double>(gen.range(点数.get(0, 0).i(), 点数.get(1, 0).i()));
            // The budget grows with 变异度: a base of 20 at 变异度 5 with 点数修正 0.5 gives 20 × (1 + 1 ×
            // 0.5) = 30.
            double 预算 = 基础 * (1.0 + (变异度 / 5.0) * 组.get("点数修正", 0).f());
            const Array rows = 组.get("单位").arr();
            while (预算 > 0) {
                // Candidates are rebuilt for every purchase, because the shrinking budget prices
                // out further rows.
                Array cands;
                for (const Var& r : rows) {
                    const double cost = r.get("点数", 1).f();
                    // 变异度 shifts the mix: 概率 50 with 变异度修正 0.2 at 变异度 5 weighs 100, while a
                    // correction of -0.2 brings it to 0 and drops the row.
                    const double w = r.get("概率", 0).f() * (1.0 + r.get("变异度修正", 0).f() * 变异度);
                    if (cost > 预算 || w <= 0) continue;
                    Dict c;
                    c["概率"] = w;
                    // The group's row is wrapped, not edited, so the adjusted weight never reaches
                    // the shared table.
                    c["行"] = r;
                    cands.push_back(c);
                }
                if (cands.empty()) break;
                const Var pick = Lord->权重随机(cands).get("行");
                // Charging at least 1 point makes the loop end even if a row costs nothing.
                预算 -= std::max(1.0, pick.get("点数", 1).f());
                const int id = pick.get("编号", 0).ii();
                成员.push_back(id);
                强度 += 计算威胁度(id);
            }
            // An empty group would meet the party as a battle with nobody in it.
            if (成员.empty()) {
                spdlog::info("生成单位: group {} drew no members, not placed", 编号);
                continue;
            }
        }
        u["单位"] = 成员;
        u["强度"] = 强度;
        u["形象"] = 数据.get("形象", 24).i();
        if (数据.has("触发效果")) u["触发效果"] = 数据.get("触发效果");
        u["移动时间"] = 3;
        u["消失倒计时"] = 区间取整(gen, 24, 72);
        地图单位.push_back(u);
        // The map takes each unit at once, so the next one sees it as a live marker.
        调用(MapHooks->刷新地图单位);
    }
}
