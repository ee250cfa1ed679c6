// Global's rules on the game's packaged heroes, items and unit groups.
#include <gtest/gtest.h>

#include "fixtures/GameWorld.h"

#include "engine/Random.h"
#include "engine/Service.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/SlotView.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/NeighbourHooks.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// Overrides just the notice call; the interface has bodies for the rest, or this type could not be
// instantiated.
struct 提示记录 : 中枢接口 {
    std::vector<std::string> notices;
    void 新增提示(const std::string& t, double) override { notices.push_back(t); }
};

// The hub is a member, so each test starts with an empty notice list. The world is started before
// the seed is set, so draws made while starting it do not shift those of the test.
class GlobalLiveTest : public ::testing::Test {
protected:
    提示记录 hub;
    std::vector<std::string>& notices = hub.notices;
    void SetUp() override {
        测试::开始游戏世界();
        eng::Random::game().seed_with(4242);
        Hub.安装(&hub);
    }
};

TEST_F(GlobalLiveTest, RoamingGroupsDrawRealMembersWithTheirThreat) {
    MapHooks->刷新地图单位 = nullptr;  // the records as Global queues them, before the map takes them
    for (int group : {单位组编号::丧尸群1, 单位组编号::荒野掠夺者, 单位组编号::失控机器人群}) {
        SCOPED_TRACE(group);
        Global->地图单位.clear();
        Global->生成单位(Dict{{"编号", group}});
        ASSERT_EQ(Global->地图单位.size(), 1u);
        const Var u = Global->地图单位[0];
        ASSERT_GT(u.get("单位").size(), 0u);
        double threat = 0;
        for (const Var& id : u.get("单位").arr()) threat += Global->计算威胁度(id.ii());
        // The group's strength is the plain sum of its members' threats, with nothing added for
        // the group itself.
        EXPECT_EQ(u.get("强度").f(), threat);
        EXPECT_GT(threat, 0);
    }
}

TEST_F(GlobalLiveTest, PartyOfRealHeroesSizesTheBagAndTakesItsHourlyNeeds) {
    Global->英雄数组.push_back(Var(ClassHero->创建英雄(0, Dict{{"变异度加成", false}})));
    Global->英雄数组.push_back(Var(ClassHero->创建英雄(5)));
    int64_t carry = 0;
    for (const Var& h : Global->英雄数组) carry += h.as<英雄_数据基类>()->取数据().get("物品携带量", 0).i();
    Lord->运算背包数量();
    EXPECT_EQ(static_cast<int64_t>(Lord->背包.size()), 10 + carry);
    EXPECT_FALSE(Global->生理需求运算());
    // False from the hourly needs goes with a party that is still complete.
    EXPECT_EQ(Global->英雄数组.size(), 2u);
    const std::string name = Global->英雄数组[0].as<英雄_数据基类>()->取数据().get("名称", "").s();
    ASSERT_FALSE(name.empty());
    // The placeholder names the party, an index and a field; index 0 gives the first hero's name.
    EXPECT_EQ(Lord->替换代词("[^队伍:0:名称^]"), name);
}

TEST_F(GlobalLiveTest, RealFoodSpoilsByItsCatalogueRowAndIsFoundByAffix) {
    constexpr int bread = 物品代码::面包;
    // The bag needs a free slot first, or the bread would land on the ground and the slot checks
    // below would find nothing.
    Lord->背包.resize(3);
    Global->新增物品(Var(Item->创建物品(bread, 60)));
    EXPECT_EQ(notices.back(), "获得了【面包】。");
    Dict want;
    want[Var(static_cast<int64_t>(词条代码::食物))] = true;
    EXPECT_EQ(Global->取物品数量(Dict{{"要求", Dict{{"要求_词条", want}}}}).数量, 1);

    槽位视图::记录(Lord->背包[0])["新鲜度"] = 0;
    Global->清理损坏物品();
    // The expected name comes from the first conversion entry of the bread's own row, so the test
    // follows a change of that outcome.
    const std::string spoiled = Item->物品名称(Item->定义(bread).get("新鲜度耗尽").get("转换").get(0).get("编号").ii());
    EXPECT_EQ(槽位视图::名称(Lord->背包[0]), spoiled);
    EXPECT_EQ(notices.back(), "背包中的【面包】转变为了【" + spoiled + "】。");
}

}  // namespace
