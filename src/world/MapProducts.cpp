/*
 * Computes what map cells yield. 产物池 gathers table rows into three pools by terrain, water and
 * animal count; 计算当地资源 draws from those pools and replaces the cell's products; 水资源处理 then adds
 * water on top for terrain 7 and 8. Results go into the cell records themselves, under item codes
 * written as text. The sequence of random draws decides the result, so reordering them changes
 * what a given seed produces.
 */
#include "world/MapProducts.h"

#include <cmath>
#include <string>

#include "items/ItemCatalogue.h"
#include "state/Lord.h"
#include "world/WorldTables.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
void 加入(Array& pool, const char* 类别) {
    // Rows are deep copies, so changing a pool leaves the shared table as it is. Adding a category
    // again repeats its rows and so raises its weight.
    for (const Var& r : 世界表::取().产物类别.get(类别, Array{}).arr()) pool.push_back(r.duplicate(true));
}

// A whole number in [a, b]: the whole part of a uniform real in [a, b + 1).
int64_t 区间(eng::RandomGen& g, int a, int b) { return static_cast<int64_t>(std::trunc(g.range_f(a, b + 1))); }

void 加(Dict& p, int code, double amount) {
    const std::string key = std::to_string(code);
    // A product drawn again adds to its earlier amount instead of replacing it.
    p[key] = p.get(key, 0).f() + amount;
}
}  // namespace

Dict 产物池(const Var& 格, eng::RandomGen& 随机) {
    const int t = 格.get("土地类型", 2).ii();
    const Var r = 格.get("资源", Dict{});
    Array 矿物, 植物, 动物;
    加入(矿物, "矿物");
    if (t >= 0 && t <= 5)
        for (const char* c : {"常见植物", "蔬菜", "水果", "草药"}) 加入(植物, c);
    const double water = r.get("水资源", 0).f();
    if (water > 30 || t == 7 || t == 8) {
        // One copy for each 30 units of water begun: 70 gives ceil(2.33) = 3. Terrain 7 and 8 get
        // at least one copy even when dry.
        const int n = static_cast<int>(std::ceil(std::max(water / 30, 1.0)));
        for (int i = 0; i < n; ++i) {
            const char* c = (t == 7 || t == 8) ? "水" : "污水";
            加入(植物, c);
            加入(动物, c);
        }
    }
    if (t == 7 || t == 8) {
        加入(植物, "水");
        加入(动物, "水");
        加入(动物, "水_更多");
    }
    if (t == 3) 加入(植物, "沙砾");
    if (t == 0 || t == 1 || t == 7) 加入(植物, "黏土");
    if (t == 7) {
        加入(植物, "更多沙砾");
        加入(植物, "蘑菇");
    }
    if (t == 4 || t == 5) {
        加入(植物, "山地植物");
        // Terrain 4 and 5 already received 草药 above, so here it counts twice.
        加入(植物, "草药");
    }
    if (t == 0 || t == 1) 加入(植物, "木材");
    if (t == 7 || t == 8) {
        加入(动物, "淡水生物");
        // The chance is rolled only for more than 50 animals, and succeeds about one time in four.
        // 120 animals then add ceil(2.4) = 3 copies.
        加入(植物, "淡水植物");
    } else if (r.get("动物数量", 0).f() > 50 && 随机.range_f(0, 100) > 75) {
        const int n = static_cast<int>(std::ceil(r.get("动物数量", 0).f() / 50));
        for (int i = 0; i < n; ++i) 加入(动物, "常见动物");
    }
    return Dict{{"矿物", 矿物}, {"植物", 植物}, {"动物", 动物}};
}

Dict 计算当地资源(Var 格, eng::RandomGen& 随机) {
    // A fresh seed from the editor's own stream for every cell.
    随机.seed_with(static_cast<uint64_t>(随机.range(0, INT64_MAX)));
    const Var r = 格.get("资源", Dict{});
    const Dict pools = 产物池(格, 随机);
    Array 矿物 = pools.get("矿物", Array{}).arr(), 植物 = pools.get("植物", Array{}).arr(), 动物 = pools.get("动物", Array{}).arr();
    Dict products;
    struct 池 {
        Array* rows;
        const char* 数量;
        const char* 种类;
    };
    for (const 池& p : {池{&矿物, "矿物数量", "矿物种类"}, 池{&植物, "植物数量", "植物种类"}, 池{&动物, "动物数量", "动物种类"}}) {
        const double n = r.get(p.数量, 0).f(), v = r.get(p.种类, 0).f();
        // Variety sets the number of draws and quantity their size: variety 70 with quantity 50
        // makes 3 draws of 10 to 50 each. A quantity of 5 or less yields nothing.
        const int passes = static_cast<int>(std::ceil(v / 30));
        for (int i = 0; i < passes; ++i) {
            if (p.rows->empty()) break;
            if (n <= 5) continue;
            const double amount = 随机.range_f(n / 5, n);
            const Var row = Lord->权重随机(*p.rows, &随机);
            加(products, row.get("内容", -1).ii(-1), amount);
        }
    }
    Var res = 格.get("资源", {});
    // A cell without a resource record stays unchanged, but the products are still returned.
    if (res.is_dict()) res["产物"] = products;
    return products;
}

void 水资源处理(Var 地图, eng::RandomGen& 随机) {
    const int clean = Item->物品编号("净水"), dirty = Item->物品编号("污水");
    for (const Var& row : 地图.arr())
        for (const Var& cell : row.arr()) {
            const int t = cell.get("土地类型", 2).ii();
            if (t != 7 && t != 8) continue;
            Var res = cell.get("资源", {});
            if (!res.is_dict()) continue;
            Dict p = res.get("产物", Dict{}).dict();
            // Gives 1 to 3 passes; the lower bound catches a draw of exactly 0.
            const int passes = std::max(1, static_cast<int>(std::ceil(随机.range_f(0, 3))));
            for (int i = 0; i < passes; ++i) {
                if (t == 7) {
                    if (随机.range_f(0, 1) < 0.10) 加(p, clean, static_cast<double>(区间(随机, 1, 7)));
                    else 加(p, dirty, static_cast<double>(区间(随机, 1, 29)));
                } else {
                    if (随机.range_f(0, 1) < 0.25) 加(p, clean, static_cast<double>(区间(随机, 1, 14)));
                    else 加(p, dirty, static_cast<double>(区间(随机, 10, 49)));
                }
            }
            res["产物"] = p;
        }
}
