// Fresh services for every Global test, with a tiny item catalogue and hero
// class of the tests' own, installed through the object hooks, and stand-ins for
// the hub that record what they were asked to do.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Service.h"
#include "fixtures/GameWorld.h"
#include "engine/Var.h"
#include "state/Global.h"
#include "state/GlobalHooks.h"
#include "state/HubHooks.h"
#include "state/Lord.h"
#include "state/ObjectAccess.h"

namespace fx {

using eng::Array;
using eng::Dict;
using eng::Var;

struct 物品 : eng::Object {
    Var 数据;
};
struct 英雄 : eng::Object {
    Var 数据;
    int 需求次数 = 0;
};

// Codes of the fixture catalogue.
constexpr int 净水 = 1, 污水 = 2, 啤酒液 = 3, 朗姆酒液 = 4, 葡萄酒液 = 5, 面包 = 10, 飞刀 = 11, 长剑 = 12,
              水壶 = 13, 酒壶 = 14, 背包虫 = 15, 电锯 = 16, 古书 = 17, 宝石 = 18, 剑鞘 = 19, 木工锤 = 30,
              美工刀 = 31, 手持切割机 = 32, 钳子 = 33, 熔炉 = 34, 大铁锤 = 35, 碎布 = 40, 腐肉 = 41;
constexpr int 由燃料驱动 = 1, 由自身驱动 = 2, 恢复 = 3, 博闻 = 4, 过滤 = 5;
constexpr int 食物 = 1, 投掷物 = 2, 可能变质 = 3, 未鉴定 = 4, 嚼嚼嚼 = 5, 彼处水如酒 = 6, 思维涌动 = 7, 近战武器 = 8;

inline Dict 定义表() {
    auto 转换 = [](Var code) { return Dict{{"转换", Array{Dict{{"概率", 1}, {"编号", code}}}}}; };
    Dict d;
    d[净水] = Dict{{"名称", "净水"}};
    d[污水] = Dict{{"名称", "污水"}};
    d[啤酒液] = Dict{{"名称", "啤酒"}};
    d[朗姆酒液] = Dict{{"名称", "朗姆酒"}};
    d[葡萄酒液] = Dict{{"名称", "葡萄酒"}};
    d[面包] = Dict{{"名称", "面包"}, {"词条", Array{食物, 可能变质}}, {"新鲜度耗尽", 转换(腐肉)}};
    d[飞刀] = Dict{{"名称", "飞刀"}, {"词条", Array{投掷物}}, {"耐久度上限", 10}};
    d[长剑] = Dict{{"名称", "长剑"}, {"词条", Array{近战武器}}, {"耐久度上限", 50}, {"价值", 120}, {"耐久度耗尽", 转换(碎布)}};
    d[水壶] = Dict{{"名称", "滤水壶"}, {"储存", 2}, {"能力", Array{Dict{{"编号", 过滤}, {"等级", 2}}}}};
    d[酒壶] = Dict{{"名称", "酒壶"}, {"储存", 2}, {"词条", Array{彼处水如酒}}};
    d[背包虫] = Dict{{"名称", "贪食背包"}, {"词条", Array{嚼嚼嚼}}, {"耐久度上限", 3}};
    d[电锯] = Dict{{"名称", "电锯"}, {"能力", Array{Dict{{"编号", 由燃料驱动}, {"等级", 3}}}}, {"装填", true}};
    d[古书] = Dict{{"名称", "古书"}, {"能力", Array{Dict{{"编号", 博闻}, {"等级", 2}}}}};
    d[宝石] = Dict{{"名称", "宝石"}, {"词条", Array{未鉴定}}};
    d[剑鞘] = Dict{{"名称", "剑鞘"}, {"储存", 3}};
    for (int c : {木工锤, 美工刀, 手持切割机, 钳子, 熔炉, 大铁锤}) d[c] = Dict{{"名称", "工具" + std::to_string(c)}};
    d[碎布] = Dict{{"名称", "碎布"}};
    d[腐肉] = Dict{{"名称", "腐烂的东西"}, {"词条", Array{}}};
    return d;
}

inline std::shared_ptr<物品> 对象(const Var& v) { return v.as<物品>(); }

// The view: the definition with the record's keys copied over it; 词条 joins the
// definition's affixes and the record's 增加词条.
inline Var 视图(const Dict& defs, const Var& item) {
    auto it = 对象(item);
    if (!it) return {};
    const Var rec = it->数据;
    Dict v = defs.get(rec.get("编号", -1), Dict{}).dict().duplicate(true);
    for (const auto& [k, val] : rec.dict()) v[k] = val;
    Array affixes = defs.get(rec.get("编号", -1), Dict{}).get("词条").arr().duplicate();
    for (const Var& a : rec.get("增加词条").arr()) affixes.push_back(a);
    v["词条"] = affixes;
    return v;
}

class GlobalTest : public ::testing::Test {
protected:
    std::vector<std::string> 提示;
    std::vector<std::string> 事件;
    std::vector<std::pair<std::string, Array>> 呼叫记录;
    std::vector<int> 成就提示;
    int 刷新单位次数 = 0;
    std::vector<std::pair<int, int>> 活动单位;
    Dict defs;
    std::map<int, Var> 模板;
    std::map<int, Var> 单位组;
    Dict 配方组;

    void SetUp() override {
        测试::开始游戏世界();
        eng::Random::game().seed_with(12345);
        defs = 定义表();
        HubHooks->新增提示 = [this](const std::string& t) { 提示.push_back(t); };
        GlobalHooks->触发事件 = [this](const std::string& s, const std::string& c, const Var&) {
            事件.push_back(s + "/" + c);
        };
        GlobalHooks->呼叫 = [this](const std::string& m, const Array& a) { 呼叫记录.push_back({m, a}); };
        GlobalHooks->新增成就提示 = [this](int id) { 成就提示.push_back(id); };
        // Like the world map: queued units become live markers and the queue empties.
        GlobalHooks->刷新地图单位 = [this] {
            ++刷新单位次数;
            for (const Var& u : Global->地图单位) 活动单位.push_back({u.get("x").ii(), u.get("y").ii()});
            Global->地图单位.clear();
        };
        GlobalHooks->单位在格 = [this](int x, int y) {
            for (auto [ux, uy] : 活动单位)
                if (ux == x && uy == y) return true;
            return false;
        };
        auto& o = *Objects;
        o.物品记录 = [](const Var& v) { auto it = 对象(v); return it ? it->数据 : Var(); };
        o.物品视图 = [this](const Var& v, bool) { return 视图(defs, v); };
        o.创建物品 = [this](int code, double q, const Var& opts, eng::RandomGen*) { return 造(code, q, opts); };
        o.物品定义 = [this](int code) { return defs.get(code, {}); };
        o.代码查询 = [](const std::string& 类别, const std::string& 名称) {
            static const std::map<std::string, int> 物品表{
                {"净水", 净水}, {"污水", 污水}, {"啤酒液", 啤酒液}, {"朗姆酒液", 朗姆酒液}, {"葡萄酒液", 葡萄酒液},
                {"木工锤", 木工锤}, {"美工刀", 美工刀}, {"手持切割机", 手持切割机}, {"钳子", 钳子},
                {"熔炉", 熔炉}, {"大铁锤", 大铁锤}};
            static const std::map<std::string, int> 能力表{
                {"由燃料驱动", 由燃料驱动}, {"由自身驱动", 由自身驱动}, {"恢复", 恢复}, {"博闻", 博闻}, {"过滤", 过滤}};
            static const std::map<std::string, int> 词条表{
                {"食物", 食物}, {"投掷物", 投掷物}, {"可能变质", 可能变质}, {"未鉴定", 未鉴定},
                {"嚼嚼嚼", 嚼嚼嚼}, {"彼处水如酒", 彼处水如酒}, {"思维涌动", 思维涌动}};
            const auto& t = 类别 == "物品" ? 物品表 : 类别 == "能力" ? 能力表 : 词条表;
            auto it = t.find(名称);
            return it == t.end() ? -1 : it->second;
        };
        o.配方组 = [this](int g) { return 配方组.get(g, {}); };
        o.英雄记录 = [](const Var& h) { auto p = h.as<英雄>(); return p ? p->数据 : Var(); };
        o.英雄取数据 = [](const Var& h, const Var&) {
            auto p = h.as<英雄>();
            return p ? p->数据.duplicate() : Var();
        };
        o.生理需求变化 = [](const Var& h, bool) { if (auto p = h.as<英雄>()) ++p->需求次数; };
        o.获得经验 = [](const Var& h, int n) {
            auto p = h.as<英雄>();
            if (!p) return 0;
            p->数据["经验"] = p->数据.get("经验", 0).i() + n;
            return n;
        };
        o.英雄模板 = [this](int id) { auto it = 模板.find(id); return it == 模板.end() ? Var() : it->second; };
        o.单位组 = [this](int id) { auto it = 单位组.find(id); return it == 单位组.end() ? Var() : it->second; };
        // A small all-land world unless a test draws its own.
        Lord->地图数据 = 地图(2);
        Lord->背包.clear();
    }

    static Array 地图(int 土地类型) {
        Array rows;
        for (int y = 0; y < 48; ++y) {
            Array row;
            for (int x = 0; x < 48; ++x) row.push_back(Dict{{"土地类型", 土地类型}});
            rows.push_back(row);
        }
        return rows;
    }

    Var 造(int code, double q = 50, const Var& opts = {}) {
        auto it = std::make_shared<物品>();
        Dict rec{{"编号", code}, {"质量", q}};
        const Var def = defs.get(code, {});
        if (def.has("耐久度上限")) rec["耐久度"] = def.get("耐久度上限");
        if (def.has("储存")) {
            Array slots;
            slots.resize(static_cast<size_t>(def.get("储存").i()));
            rec["储存内容"] = slots;
        }
        for (const Var& a : def.get("词条").arr())
            if (a.i() == 可能变质) rec["新鲜度"] = 24 * opts.get("新鲜度比例", 1).f();
        for (const auto& [k, v] : opts.dict())
            if (k.str() != "新鲜度比例" && k.str() != "空置") rec[k] = v;
        it->数据 = rec;
        return Var(it);
    }

    Var 造英雄(const std::string& 名称, Dict 额外 = {}) {
        auto h = std::make_shared<英雄>();
        Array equip;
        equip.resize(12);
        Dict rec{{"编号", 1}, {"名称", 名称}, {"性别", 0}, {"损伤值", 0}, {"物品携带量", 0},
                 {"处境", Dict{{"现状", 0}, {"时间", 0}, {"位置", Var()}}}, {"装备", equip}};
        for (const auto& [k, v] : 额外) rec[k] = v;
        h->数据 = rec;
        return Var(h);
    }

    static Var 记录(const Var& item) { return 对象(item)->数据; }
};

}  // namespace fx
