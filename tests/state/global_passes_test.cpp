// The hourly needs pass with its death rule, and the item pass over every store.
#include "state/global_fixture.h"

using namespace fx;

TEST_F(GlobalTest, DeadCompanionsLeaveThePartyAndTheRestMoveUp) {
    const Dict fed{{"饮水", 60}, {"饱腹", 60}, {"营养", 60}, {"健康", 60}, {"心情", 50}};
    for (const char* n : {"甲", "乙", "丙"}) Global->英雄数组.push_back(造英雄(n, fed));
    const Var third = Global->英雄数组[2];
    auto water = [](const Var& h) { return 英雄对象(h)->数据.get("饮水").f(); };
    // Far past what an hour's recovery takes back: the hourly needs leave it at 100.
    英雄对象(Global->英雄数组[1])->数据["损伤值"] = 200;
    EXPECT_FALSE(Global->生理需求运算());
    EXPECT_EQ(std::count(提示.begin(), 提示.end(), "乙已经死亡..."), 1);
    ASSERT_EQ(Global->英雄数组.size(), 2u);
    EXPECT_EQ(Global->英雄数组[1], third);
    EXPECT_LT(water(Global->英雄数组[0]), 60) << "every hero took its hourly needs";
    EXPECT_LT(water(third), 60);

    // With the needs stopped nobody's needs change, but the dead still die.
    Lord->临时数据["需求停止"] = true;
    const double leader_water = water(Global->英雄数组[0]);
    英雄对象(third)->数据["损伤值"] = 100;
    Global->生理需求运算();
    EXPECT_EQ(Global->英雄数组.size(), 1u);
    EXPECT_EQ(water(Global->英雄数组[0]), leader_water);
}

TEST_F(GlobalTest, TheLeadersDeathEndsTheGameOnceWhateverItsTemplate) {
    for (int tmpl : {0, 26}) {
        SCOPED_TRACE(tmpl);
        Global.reset();
        事件.clear();
        Global->英雄数组.push_back(造英雄("首领", Dict{{"编号", tmpl}, {"损伤值", 200}}));
        Global->英雄数组.push_back(造英雄("同伴", Dict{{"损伤值", 200}}));
        EXPECT_TRUE(Global->生理需求运算());
        英雄对象(Global->英雄数组[0])->数据["损伤值"] = 200;  // still dead the next hour
        EXPECT_TRUE(Global->生理需求运算());
        EXPECT_EQ(事件, std::vector<std::string>{"特殊/结束事件0"});
        // The party is never left empty: the death window names member 0.
        ASSERT_FALSE(Global->英雄数组.empty());
        EXPECT_EQ(英雄对象(Global->英雄数组[0])->数据.get("名称"), Var("首领"));
    }
}

namespace {
Var 装入(Var container, Var item) {
    fx::对象(container)->数据["储存内容"][Var(0)] = item;
    return container;
}
}  // namespace

TEST_F(GlobalTest, WineFlaskAndFilterTurnLiquidsInsideThem) {
    const Var wine_water = 造(净水);
    const Var dirty = 造(污水);
    Lord->背包 = Array{装入(造(酒壶), wine_water), 装入(造(水壶), dirty)};
    for (int h = 1; h <= 5; ++h) Global->物品运算(true);
    EXPECT_EQ(记录(wine_water).get("编号"), Var(净水));
    EXPECT_EQ(记录(wine_water).get("彼处水如酒"), Var(25));
    Global->物品运算(true);  // the sixth hour: 30 is above 29
    const int64_t turned = 记录(wine_water).get("编号").i();
    EXPECT_TRUE(turned == 啤酒液 || turned == 朗姆酒液 || turned == 葡萄酒液);
    EXPECT_EQ(记录(wine_water).get("彼处水如酒"), Var(0));
    EXPECT_EQ(提示.front().rfind("酒壶里的液体被转化为了【", 0), 0u);

    for (int h = 7; h <= 10; ++h) Global->物品运算(true);
    EXPECT_EQ(记录(dirty).get("编号"), Var(污水));
    EXPECT_EQ(记录(dirty).get("过滤进度"), Var(100));
    Global->物品运算(true);  // the eleventh: 110
    EXPECT_EQ(记录(dirty).get("编号"), Var(净水));
    EXPECT_EQ(记录(dirty).get("过滤进度"), Var(0));
    EXPECT_EQ(提示.back(), "液体被转化为了【净水】。");
    // The daily pass neither filters nor brews.
    记录(dirty)["编号"] = 污水;
    Global->物品运算(false);
    EXPECT_EQ(记录(dirty).get("过滤进度"), Var(0));
}

TEST_F(GlobalTest, GroundPilesAgeLoseSlotsAndSpoilTwiceAnHour) {
    const Var bread = 造(面包);
    记录(bread)["新鲜度"] = 100;
    Var safe = Global->取地面堆(5, 5, true);
    safe["时间"] = -10000;  // keeps the loss rolls out of the freshness count
    safe["物品"] = Array{bread};
    Var doomed = Global->取地面堆(6, 6, true);
    doomed["时间"] = 104;
    doomed["物品"] = Array{造(长剑), 造(长剑)};
    Global->物品运算(true);
    EXPECT_FALSE(Global->地图资源.has("6,6"));  // 105 and 100: both slots lost for certain
    EXPECT_EQ(记录(bread).get("新鲜度").f(), 98.0);
    for (int h = 2; h <= 24; ++h) Global->物品运算(true);
    Global->物品运算(false);
    EXPECT_EQ(记录(bread).get("新鲜度").f(), 100.0 - 49);
    EXPECT_EQ(Global->地图资源.get("5,5", {}).get("时间").i(), -10000 + 50);

    // A spoiled food on the ground turns by its row; with no row it is gone.
    记录(bread)["新鲜度"] = 1;
    const Var knife = 造(飞刀);
    记录(knife)["耐久度"] = 0;
    safe["物品"].arr().push_back(knife);
    Global->物品运算(true);
    const Array left = Global->地图资源.get("5,5", {}).get("物品").arr();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(记录(left[0]).get("编号"), Var(腐肉));
    EXPECT_TRUE(提示.empty());
}

TEST_F(GlobalTest, FuelRepairExperienceAndSpoilageByStore) {
    const Var saw = 造(电锯);
    记录(saw)["弹药"] = 5;
    const Var book_worn = 造(古书);
    const Var book_bag = 造(古书);
    Global->英雄数组.push_back(造英雄("甲"));
    英雄对象(Global->英雄数组[0])->装备列表()[9] = book_worn;
    const Var bread = 造(面包);
    记录(bread)["新鲜度"] = 1;
    const Var inner_bread = 造(面包);
    记录(inner_bread)["新鲜度"] = 1;
    Lord->背包 = Array{saw, book_bag, bread, 装入(造(剑鞘), inner_bread)};

    Global->物品运算(true);
    EXPECT_EQ(记录(saw).get("弹药").f(), 2.0);
    EXPECT_EQ(英雄对象(Global->英雄数组[0])->数据.get("经验", 0).i(), 0);
    // The spoiled bread in the bag is settled by the sweep; inside a container it stays.
    EXPECT_EQ(记录(Lord->背包[2]).get("编号"), Var(腐肉));
    EXPECT_EQ(记录(inner_bread).get("编号"), Var(面包));
    EXPECT_EQ(记录(inner_bread).get("新鲜度").f(), 0.0);

    Global->物品运算(false);
    EXPECT_EQ(记录(saw).get("弹药").f(), -1.0);  // no lower bound
    EXPECT_EQ(英雄对象(Global->英雄数组[0])->数据.get("经验", 0).i(), 100);  // worn books only
}

TEST_F(GlobalTest, HungryBagEatsStarvesOrCrumbles) {
    const Var bug = 造(背包虫);  // durability 3
    const Var bread = 造(面包);
    Lord->背包 = Array{bug, bread};
    Global->物品运算(true);  // hungry only once a day
    EXPECT_EQ(Lord->背包[1], bread);
    Global->物品运算(false);
    EXPECT_TRUE(Lord->背包[1].is_null());
    EXPECT_EQ(提示.back(), "【贪食背包】吃了背包里放着的【面包】。");
    Global->物品运算(false);
    EXPECT_EQ(提示.back(), "【贪食背包】似乎饿了，它在包里一阵翻找，什么都没找到。它看起来很失望。");
    EXPECT_EQ(记录(bug).get("耐久度").f(), 2.0);

    // In a house chest it only wears, and vanishes without a word.
    提示.clear();
    const Var boxed = 造(背包虫);
    Lord->背包.clear();
    Lord->物品储存变量["旧金山_房屋"] = Array{boxed};
    for (int d = 0; d < 3; ++d) Global->物品运算(false);
    EXPECT_TRUE(Lord->物品储存变量.get("旧金山_房屋", {}).get(0).is_null());
    EXPECT_TRUE(提示.empty());
}

TEST_F(GlobalTest, IdentificationFinishesOnlyForAnAddedUnknownAffix) {
    const Var sword = 造(长剑);
    记录(sword)["增加词条"] = Array{未鉴定};
    记录(sword)["鉴定进度"] = 0;
    记录(sword)["鉴定上限"] = 2;
    const Var gem = 造(宝石);  // unknown by its definition
    记录(gem)["鉴定进度"] = 0;
    记录(gem)["鉴定上限"] = 1;
    Lord->背包 = Array{sword, gem};
    Global->物品运算(true);
    EXPECT_EQ(记录(sword).get("鉴定进度"), Var(1));
    Global->物品运算(true);
    EXPECT_FALSE(记录(sword).has("鉴定进度"));
    EXPECT_FALSE(记录(sword).has("鉴定上限"));
    EXPECT_TRUE(记录(sword).get("增加词条").arr().empty());
    EXPECT_EQ(提示, std::vector<std::string>{"鉴定完成，该物品是【长剑】。"});
    EXPECT_EQ(记录(gem).get("鉴定进度"), Var(2));
}
