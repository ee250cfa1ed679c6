// The event-set protocol that every set shares: buttons with 禁用, the item option's
// own copy of the payload, waiting branches that log a throw and are counted until
// they end, and the helpers for accidents, party tags, draws and loot requests.
#include <set>

#include <gtest/gtest.h>

#include "content/events/EventSet.h"
#include "engine/Random.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "state/WindowTable.h"
#include "world/Collect.h"
#include "world/world_fixture.h"

using namespace worldtest;

namespace {

class 事件协议 : public 世界 {};

TEST_F(事件协议, 按钮_禁用_物品选项_关闭) {
    auto h = ClassHero->创建英雄(英雄编号::杀人兔);
    Var earlier = Array{Dict{{"编号", 3}}};
    Dict payload{{"进度", 2}, {"选择物品", earlier}, {"单位", Array{Var(h)}}};
    事件集::场景 s;
    s.集 = "探索";
    s.附加数据 = payload;
    s.加选项("走", "下一步", s.附加数据);
    s.加选项("买", "下一步", std::nullopt, std::string("花费500资金"), true);
    事件集::物品要求 req;
    req.提示 = "选择使用的撬棍:";
    req.要求 = Dict{{"要求_编号_真", Array{物品代码::撬棍}}};
    req.多选 = true;
    req.多选数量 = 2;
    req.要求数量 = 1;
    s.加物品选项("撬开", "下一步", req);
    s.加关闭("离开");
    ASSERT_EQ(s.按钮.size(), 4u);
    // Plain options fire into the set's own word and hand on the shared payload.
    EXPECT_EQ(s.按钮[0].get("事件", {}), Var(Dict{{"事件集", "探索"}, {"编号", "下一步"}}));
    EXPECT_TRUE(s.按钮[0].get("附加数据", {}).dict().same(payload));
    EXPECT_FALSE(s.按钮[0].has("禁用"));
    EXPECT_EQ(s.按钮[1].get("禁用", false), Var(true));
    EXPECT_FALSE(s.按钮[1].has("附加数据"));
    // The item option: its own deep copy, without the earlier pick, with the request.
    const Dict own = s.按钮[2].get("附加数据", {}).dict();
    EXPECT_FALSE(own.same(payload));
    EXPECT_FALSE(own.has("选择物品"));
    EXPECT_TRUE(payload.has("选择物品"));
    EXPECT_EQ(own.get("进度", 0).i(), 2);
    EXPECT_EQ(own.get("单位", {}).get(0, {}), Var(h)) << "hero objects are never copied";
    EXPECT_EQ(own.get("选择要求", {}), Var(Dict{{"选择物品提示", "选择使用的撬棍:"},
                                              {"要求", Dict{{"要求_编号_真", Array{物品代码::撬棍}}}},
                                              {"选择物品_社区", true},
                                              {"多选", true},
                                              {"多选数量", 2},
                                              {"要求数量", 1}}));
    EXPECT_EQ(s.按钮[3].get("事件", {}).get("编号", "").str(), "null");
    EXPECT_TRUE(事件集::是关闭代码("Null") && 事件集::是关闭代码("NULL") && 事件集::是关闭代码("离开"));
    EXPECT_FALSE(事件集::是关闭代码("null_"));
}

eng::Task<> 抛出() {
    throw std::runtime_error("a broken branch");
    co_return;
}
eng::Task<> 等窗口() {
    Array none, items;
    Dict in;
    co_await Main->呼出物资收集界面(none, items, true, in);
}

TEST_F(事件协议, 等待的分支_抛出写日志_计数直到结束或随主界面而去) {
    const int base = 事件集::进行中();
    事件集::运行(抛出());  // logged, and not counted any more
    EXPECT_EQ(事件集::进行中(), base);
    窗口表::注册("WZSJ", [] { return std::make_unique<应答窗口>(Var()); });
    事件集::运行(等窗口());
    步();
    EXPECT_EQ(事件集::进行中(), base + 1);
    // The game goes (game over, a load): the waiting branch is dropped with the screen.
    tree.change_scene(std::make_unique<eng::Node>());
    步(3);
    EXPECT_EQ(事件集::进行中(), base);
}

TEST_F(事件协议, 意外对象_队伍标签_整数) {
    {
        const Array party = Global->英雄数组;
        Global->英雄数组.clear();
        Dict p;
        EXPECT_EQ(事件集::选出受害者(p), 0) << "nobody to hit: the first place";
        EXPECT_EQ(p.get("选择编号", -1).ii(), 0);
        Global->英雄数组 = party;
    }
    for (int n : {1, 2, 4}) {
        while (static_cast<int>(Global->英雄数组.size()) < n) Global->英雄数组.push_back(Var(ClassHero->创建英雄(英雄编号::杀人兔)));
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            Dict p;
            const int k = 事件集::选出受害者(p);
            EXPECT_EQ(p.get("选择编号", -1).ii(), k);
            seen.insert(k);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(n)) << "every member can be hit, none outside the party";
        EXPECT_EQ(*seen.rbegin(), n - 1);
    }
    EXPECT_EQ(事件集::指向队员("[^队伍:0:名称^]被砸中了，[^队伍:0:代词^]骂了一声。[^队伍:1:名称^]", 3),
              "[^队伍:3:名称^]被砸中了，[^队伍:3:代词^]骂了一声。[^队伍:1:名称^]");
    std::set<int> whole;
    for (int i = 0; i < 300; ++i) whole.insert(事件集::整数(2, 5.99));
    EXPECT_EQ(whole, (std::set<int>{2, 3, 4, 5}));
    whole.clear();
    for (int i = 0; i < 300; ++i) whole.insert(事件集::整数含(3, 5));
    EXPECT_EQ(whole, (std::set<int>{3, 4, 5}));
}

// An event's time passes minute by minute; nothing, or less than nothing, leaves the clock.
TEST_F(事件协议, 流逝的分钟数) {
    for (const auto& [分钟, 推进] : std::vector<std::pair<int, int>>{{1, 1}, {25, 25}, {90, 90}, {0, 0}, {-30, 0}}) {
        SCOPED_TRACE(分钟);
        Global->主数据["时"] = 8;
        Global->主数据["分"] = 0;
        事件集::流逝(分钟);
        EXPECT_EQ(Global->主数据.get("时", 0).i() * 60 + Global->主数据.get("分", 0).i(), 8 * 60 + 推进);
    }
}

TEST_F(事件协议, 掉落请求_幸运或没有) {
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    ASSERT_TRUE(leader);
    leader->数据["幸运"] = 16;
    const Array rows{Dict{{"内容", 物品代码::绷带}, {"概率", 10}, {"质量", Array{0, 30}}}};
    事件集::掉落 d{3, true, rows, {}};
    const Dict lucky = d.请求(false);
    EXPECT_DOUBLE_EQ(lucky.get("额外收集效率", 0).f(), 幸运收集效率());
    EXPECT_GT(lucky.get("额外收集效率", 0).f(), 0.4);
    EXPECT_EQ(lucky.get("直接生成", true), Var(false));
    d.幸运 = false;
    const Var items = Collect->新生成可收集物资(d.请求(false));
    ASSERT_TRUE(items.is_array());
    EXPECT_EQ(items.size(), 3u) << "loot without luck gives exactly N";
    事件集::掉落 fixed;
    fixed.已有道具 = Array{Var(Item->创建物品(物品代码::糖果, 50))};
    EXPECT_EQ(Collect->新生成可收集物资(fixed.请求(false)).size(), 1u);
}

}  // namespace
