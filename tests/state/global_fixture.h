// The Global tests' world: the game's own services, started the way the game
// starts, a recorder in place of the main screen, the world map's live markers
// played by MapHooks, and a few fixture item rows added to the catalogue (codes
// from 100000 up, named below) beside the catalogue's own liquids and tools.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/Var.h"
#include "fixtures/GameWorld.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/NeighbourHooks.h"

namespace fx {

using eng::Array;
using eng::Dict;
using eng::Var;

using 英雄 = 英雄_数据基类;

// The catalogue's own codes the rules name, and the fixture rows.
constexpr int 净水 = 物品代码::净水, 污水 = 物品代码::污水, 啤酒液 = 物品代码::啤酒液, 朗姆酒液 = 物品代码::朗姆酒液,
              葡萄酒液 = 物品代码::葡萄酒液, 木工锤 = 物品代码::木工锤, 美工刀 = 物品代码::美工刀,
              手持切割机 = 物品代码::手持切割机, 钳子 = 物品代码::钳子, 熔炉 = 物品代码::熔炉, 大铁锤 = 物品代码::大铁锤;
constexpr int 面包 = 100010, 飞刀 = 100011, 长剑 = 100012, 水壶 = 100013, 酒壶 = 100014, 背包虫 = 100015,
              电锯 = 100016, 古书 = 100017, 宝石 = 100018, 剑鞘 = 100019, 碎布 = 100040, 腐肉 = 100041;
constexpr int 由燃料驱动 = 能力代码::由燃料驱动, 恢复 = 能力代码::恢复, 博闻 = 能力代码::博闻, 过滤 = 能力代码::过滤;
constexpr int 食物 = 词条代码::食物, 投掷物 = 词条代码::投掷物, 可能变质 = 词条代码::可能变质, 未鉴定 = 词条代码::未鉴定,
              嚼嚼嚼 = 词条代码::嚼嚼嚼, 彼处水如酒 = 词条代码::彼处水如酒, 近战武器 = 词条代码::近战武器;

inline Dict 定义表() {
    auto 转换 = [](int code) { return Dict{{"转换", Array{Dict{{"概率", 1}, {"编号", code}}}}}; };
    auto 能力 = [](int code, int lv) { return Array{Dict{{"编号", code}, {"等级", lv}}}; };
    Dict d;
    d[面包] = Dict{{"名称", "面包"}, {"词条", Array{食物, 可能变质}}, {"新鲜度上限", 24}, {"新鲜度耗尽", 转换(腐肉)}};
    d[飞刀] = Dict{{"名称", "飞刀"}, {"词条", Array{投掷物}}, {"耐久度上限", 10}};
    d[长剑] = Dict{{"名称", "长剑"}, {"词条", Array{近战武器}}, {"耐久度上限", 50}, {"价值", 120}, {"耐久度耗尽", 转换(碎布)}};
    d[水壶] = Dict{{"名称", "滤水壶"}, {"储存", Dict{{"容量", 2}}}, {"能力", 能力(过滤, 2)}};
    d[酒壶] = Dict{{"名称", "酒壶"}, {"储存", Dict{{"容量", 2}}}, {"词条", Array{彼处水如酒}}};
    d[背包虫] = Dict{{"名称", "贪食背包"}, {"词条", Array{嚼嚼嚼}}, {"耐久度上限", 3}};
    d[电锯] = Dict{{"名称", "电锯"}, {"能力", 能力(由燃料驱动, 3)}, {"装填", Dict{{"弹药上限", 10}}}};
    d[古书] = Dict{{"名称", "古书"}, {"能力", 能力(博闻, 2)}};
    d[宝石] = Dict{{"名称", "宝石"}, {"词条", Array{未鉴定}}};
    d[剑鞘] = Dict{{"名称", "剑鞘"}, {"储存", Dict{{"容量", 3}}}};
    d[碎布] = Dict{{"名称", "碎布"}};
    d[腐肉] = Dict{{"名称", "腐烂的东西"}, {"词条", Array{}}};
    return d;
}

inline 物品指针 对象(const Var& v) { return 物品对象(v); }

// What Global tells the main screen.
struct 记录中枢 : 中枢接口 {
    std::vector<std::string> 提示;
    std::vector<std::string> 事件;
    std::vector<int> 成就提示;
    std::vector<std::pair<std::string, std::string>> 组;
    std::vector<std::pair<int, bool>> 解锁;
    std::vector<int> 流逝;
    void 新增提示(const std::string& t, double) override { 提示.push_back(t); }
    void 触发事件(const std::string& s, const std::string& c, const Dict&) override { 事件.push_back(s + "/" + c); }
    void 新增成就提示(int id) override { 成就提示.push_back(id); }
    void 呼叫组(const std::string& g, const std::string& m) override { 组.emplace_back(g, m); }
    void 解锁可制造项目(int n, bool shown) override { 解锁.emplace_back(n, shown); }
    void 时间流逝(int minutes) override { 流逝.push_back(minutes); }
};

class GlobalTest : public ::testing::Test {
protected:
    记录中枢 hub;
    std::vector<std::string>& 提示 = hub.提示;
    std::vector<std::string>& 事件 = hub.事件;
    std::vector<int>& 成就提示 = hub.成就提示;
    int 刷新单位次数 = 0;
    std::vector<std::pair<int, int>> 活动单位;

    void SetUp() override {
        测试::开始游戏世界();
        eng::Random::game().seed_with(12345);
        Hub.安装(&hub);
        for (const auto& [code, row] : 定义表()) Item->物品.set(code, row);
        // Like the world map: queued units become live markers and the queue empties.
        MapHooks->刷新地图单位 = [this] {
            ++刷新单位次数;
            for (const Var& u : Global->地图单位) 活动单位.push_back({u.get("x").ii(), u.get("y").ii()});
            Global->地图单位.clear();
        };
        MapHooks->单位在格 = [this](int x, int y) {
            for (auto [ux, uy] : 活动单位)
                if (ux == x && uy == y) return true;
            return false;
        };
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

    // An item of a fixture or catalogue code, as the catalogue makes it (no random abilities).
    static Var 造(int code, double q = 50, Dict opts = {}) {
        opts.set("无随机能力", true);
        auto it = Item->创建物品(code, q, opts);
        return it ? Var(it) : Var();
    }

    // A hero with a plain record: every value the game starts a hero with, the given name.
    static Var 造英雄(const std::string& 名称, Dict 额外 = {}) {
        auto h = std::make_shared<英雄>();
        h->数据["编号"] = 999;
        h->数据["名称"] = 名称;
        h->数据["性别"] = 0;
        for (const char* k : {"生命", "生命上限", "体力", "体力上限"}) h->数据[k] = 100;
        for (const auto& [k, v] : 额外) h->数据[k] = v;
        return Var(h);
    }
    static 英雄指针 英雄对象(const Var& h) { return h.as<英雄>(); }

    static Var 记录(const Var& item) { return 对象(item)->数据; }
};

}  // namespace fx
