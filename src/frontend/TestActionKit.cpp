/*
 * Looks up heroes, makes items and rolls loot for the test panel's actions through the globals
 * Global, Item, Lord and Main. Lookups that fail are logged and come back as null or -1, which the
 * callers test before going on. The loot roll builds its items with 造物品, so a bad code costs one
 * item and not the whole roll.
 */
#include "frontend/TestActionKit.h"

#include <spdlog/spdlog.h>

#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "items/ItemCatalogue.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Array;
using eng::Var;

namespace 测试面板 {

std::shared_ptr<英雄_数据基类> 首领(const char* 动作) {
    auto h = Global->英雄数组.empty() ? nullptr : Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    if (!h) spdlog::warn("test panel {}: there is no hero 0", 动作);
    return h;
}

std::shared_ptr<英雄_数据基类> 末位英雄(const char* 动作) {
    const size_t n = Global->英雄数组.size();
    // The empty party is tested first because n is unsigned and n - 1 would wrap.
    auto h = n == 0 ? nullptr : Global->英雄数组.get(n - 1, {}).as<英雄_数据基类>();
    if (!h) spdlog::warn("test panel {}: there is no last hero", 动作);
    return h;
}

void 刷新英雄界面() {
    if (Main && Main->tree()) Main->tree()->call_group("英雄界面", "刷新页面");
}

Var 造物品(int 编号, double 质量, const Var& 附加) {
    auto it = Item->创建物品(编号, 质量, 附加);
    if (!it) {
        spdlog::warn("test panel: no item {}", 编号);
        return {};
    }
    return Var(it);
}

int 属性码(const char* 名称) {
    const Var v = Item->属性代码.get(名称, Var());
    if (!v.is_number()) spdlog::warn("test panel: no attribute {}", 名称);
    return v.is_number() ? v.ii() : -1;
}

void 记录生成(const Array& 物品) {
    std::string names;
    for (const Var& it : 物品) {
        auto o = it.as<背包_道具基类>();
        if (o) names += (names.empty() ? "" : ", ") + Item->物品名称(o->数据.get("编号", -1).ii());
    }
    spdlog::info("生成道具:[{}]", names);
}

eng::Task<> 物资窗口(Array 物品, bool 探索) {
    if (!Main) co_return;
    // Named locals: g++ 12 frees temporaries of a co_await call wrongly.
    const Array 无物资;
    const eng::Dict 无设定;
    co_await Main->呼出物资收集界面(无物资, 物品, 探索, 无设定);
}

Array 掷战利品(int 次数, double 效率, const Array& 行) {
    Array out;
    if (行.size() == 0) return out;
    // The fraction is cut off: 3 draws at 效率 0.5 give 4.5, so 4.
    const int n = static_cast<int>(次数 * (1 + 效率));
    for (int i = 0; i < n; ++i) {
        const Var row = Lord->权重随机(行);
        const Var q = row.get("质量", Array{0, 100});
        // A row without 质量 draws from 0 to 100; 99.7 becomes 99.
        const double quality =
            static_cast<int>(eng::Random::game().range_f(q.get(0, 0).f(), q.get(1, 100).f()));
        // A row with null 内容 is a blank: it uses up the draw and yields nothing.
        if (row.get("内容", Var()).is_null()) continue;
        Var it = 造物品(row.get("内容", 0).ii(), quality);
        if (!it.is_null()) out.push_back(it);
    }
    return out;
}

}  // namespace 测试面板
