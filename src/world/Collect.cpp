/*
 * Turns a loot request into items. The roll count is first split between item rows and material
 * rows where both are given; each item roll then picks a weighted row, draws a quality and creates
 * the item, which joins those the request already had. The result goes to the supply window or
 * back to the caller. Draws come from one generator in a fixed order, so their number and order
 * decide what a seed yields.
 */
#include "world/Collect.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Random.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/WorldTables.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
int 物品码(const Var& v) {
    if (v.is_text()) return Item->物品编号(v.text_ref());
    return v.is_number() ? v.ii() : -1;
}

void 打开窗口(Array items) {
    if (!Main) return;
    Array none;
    auto t = Main->呼出物资收集界面(none, std::move(items), false);
    // Detached, the window lives on by itself and the roll returns without waiting for the player.
    t.detach();
}
}  // namespace

Var 收集服务::新生成可收集物资(Var 请求, eng::RandomGen* 随机) {
    if (!请求.is_dict()) 请求 = Dict{};
    auto& rnd = 随机 ? *随机 : eng::Random::game();
    Var have = 请求.get("已有道具", {});
    Array items = have.is_array() ? have.arr() : Array{};
    const bool 有道具表 = 请求.has("道具列表"), 有物资表 = 请求.has("物资列表");
    if (请求.has("总生成次数")) {
        const int64_t total = 请求.get("总生成次数", 0).i();
        if (有道具表 && 有物资表) {
            // The added 0.99 lets the full total come up: with 5 rolls the draw runs up to 5.99
            // and is cut to 0 to 5. Items get the remainder.
            const int64_t k = static_cast<int64_t>(std::trunc(rnd.range_f(0, static_cast<double>(total) + 0.99)));
            请求["物资生成次数"] = k;
            请求["道具生成次数"] = total - k;
        } else if (有道具表) {
            请求["道具生成次数"] = total;
        } else {
            请求["物资生成次数"] = total;
        }
    }
    if (请求.has("道具生成次数") && 有道具表) {
        const Array rows = 请求.get("道具列表", Array{}).arr();
        const double bonus = 请求.get("额外收集效率", 0).f();
        // The bonus raises the count and the fraction is dropped: 5 rolls at 0.25 make 6.25, so 6.
        const int64_t n = static_cast<int64_t>(std::trunc(请求.get("道具生成次数", 0).f() * (1 + bonus)));
        if (rows.empty() && n > 0) spdlog::error("新生成可收集物资: item rolls without item rows");
        for (int64_t i = 0; i < n && !rows.empty(); ++i) {
            const Var row = Lord->权重随机(rows, &rnd);
            const Var content = row.get("内容", {});
            // A row without content is a roll that finds nothing; it still uses up its turn.
            if (content.is_null()) continue;
            const Var q = row.get("质量", Array{0, 0});
            const double lo = q.get(0, 0).f(), hi = q.get(1, 0).f();
            // Equal bounds give that quality without taking a draw.
            const double quality = std::trunc(hi > lo ? rnd.range_f(lo, hi) : lo);
            const int code = 物品码(content);
            auto item = Item->创建物品(code, quality, row.get("附加内容", Dict{}), &rnd);
            if (item) items.push_back(Var(item));
        }
    }
    if (请求.has("物资生成次数") && 有物资表) {
        // Material results never reach the player: the rolls only take rolls from the items.
        const Array rows = 请求.get("物资列表", Array{}).arr();
        for (int64_t i = 0; i < 请求.get("物资生成次数", 0).i() && !rows.empty(); ++i) {
            const Var row = Lord->权重随机(rows, &rnd);
            const Var a = row.get("数量", Array{0, 0});
            // The amount is thrown away, but the draw must stay: it moves the generator on, and
            // later draws would change without it.
            rnd.range_f(a.get(0, 0).f(), a.get(1, 0).f() + 1);
        }
    }
    if (请求.get("直接生成", true).truthy()) {
        打开窗口(items);
        return {};
    }
    return items;
}

Array 收集服务::道具列表(int 代码) const { return 世界表::取().道具列表.get(代码, Array{}).arr(); }
Array 收集服务::物资列表(int 代码) const { return 世界表::取().物资列表.get(代码, Array{}).arr(); }

std::string 收集服务::房间名称(const std::string& 副本, const std::string& 房间) const {
    return 世界表::取().房间数据.get(副本, Dict{}).get(房间, Dict{}).get("名称", "").str();
}

void 收集服务::物资测试() {
    新生成可收集物资(Dict{{"道具列表", 道具列表(道具列表代码::普通小镇1)}, {"总生成次数", 5}});
}

double 幸运收集效率() {
    const int who = Lord->查询职位(201);
    // With no hero found for the post, luck counts as 0.
    auto hero = Global->英雄数组.get(who, {}).as<英雄_数据基类>();
    const double luck = hero ? hero->取数据().get("幸运", 0).f() : 0;
    const auto& k = Lord->常量数值;
    return GlobalData::曲线计算(luck, k.幸运收集增益_最高, k.幸运收集增益_最低, k.幸运收集增益_衰减);
}
