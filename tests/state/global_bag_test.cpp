// The shared bag, ground piles, the sweep of worn-out and spoiled items, and the
// item queries with the requirement record.
#include "state/global_fixture.h"

using namespace fx;

TEST_F(GlobalTest, BagFollowsCarryingCapacityAndCutItemsGoToTheGroundLastFirst) {
    // A hero carries its own 物品携带量 plus what its derived record adds.
    Global->英雄数组.push_back(造英雄("甲", Dict{{"物品携带量", 5}}));
    // The expected size is read from the derived record, not from the 5 given above, because the
    // derivation may add to it. The 10 is the bag's size before any hero's share.
    const size_t one = 10 + static_cast<size_t>(英雄对象(Global->英雄数组[0])->取数据().get("物品携带量").i());
    Lord->运算背包数量();
    EXPECT_EQ(Lord->背包.size(), one);
    Global->英雄数组.push_back(造英雄("乙", Dict{{"物品携带量", 8}}));
    const size_t two = one + static_cast<size_t>(英雄对象(Global->英雄数组[1])->取数据().get("物品携带量").i());
    Lord->运算背包数量();
    ASSERT_EQ(Lord->背包.size(), two);
    std::vector<Var> tail;
    for (size_t i = one; i < two; ++i) {
        // The gap shows that only real items reach the pile: tail leaves it out, and the size
        // check below would catch a null carried along.
        if (i == one + 3) continue;  // one empty slot among the cut ones
        Lord->背包[i] = 造(长剑, static_cast<double>(i));
        tail.push_back(Lord->背包[i]);
    }
    Global->主数据["位置"] = Array{12.0, 30.0, 0.0};  // as read back from a save
    Global->英雄数组.erase(1);
    Lord->运算背包数量();
    EXPECT_EQ(Lord->背包.size(), one);
    // The hub has recorded calls since the start of the test, so a single entry also shows that
    // the two earlier resizes, which cut nothing, asked for no refresh.
    EXPECT_EQ(hub.组, (std::vector<std::pair<std::string, std::string>>{{"地图节点", "刷新界面"}}));
    // The key is built from whole numbers and leaves out the third coordinate: 12.0, 30.0, 0.0
    // becomes "12,30".
    const Var pile = Global->地图资源.get("12,30", {});
    EXPECT_EQ(pile.get("时间"), Var(0));
    const Array items = pile.get("物品").arr();
    ASSERT_EQ(items.size(), tail.size());
    for (size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(items[i], tail[tail.size() - 1 - i]);
}

TEST_F(GlobalTest, SortingCompactsAndOrdersByCodeKeepingEqualCodesInOrder) {
    const Var 甲 = 造(7), 乙 = 造(3), 丙 = 造(7);
    // Codes 7, 3, 7 with gaps become 3, 7, 7 and then two nulls. The bag keeps its five slots, and
    // 甲 stays ahead of 丙 because it stood first.
    Lord->背包 = Array{甲, Var(), 乙, Var(), 丙};
    Global->整理背包();
    EXPECT_EQ(Var(Lord->背包), Var(Array{乙, 甲, 丙, Var(), Var()}));
}

TEST_F(GlobalTest, AddingFillsTheFirstEmptySlotElseTheGroundOfThePartyCell) {
    // Two slots with the first one taken: the bread has exactly one place to go, and the sword
    // after it finds the bag full.
    Lord->背包.resize(2);
    Lord->背包[0] = 造(飞刀);
    const Var bread = 造(面包);
    Global->新增物品(bread);
    EXPECT_EQ(Lord->背包[1], bread);
    EXPECT_EQ(提示, std::vector<std::string>{"获得了【面包】。"});

    提示.clear();
    Global->主数据["位置"] = Array{12, 30, 0};
    const Var sword = 造(长剑);
    Global->新增物品(sword, true);
    EXPECT_TRUE(提示.empty());
    EXPECT_EQ(Global->取地面堆(12, 30).get("物品"), Var(Array{sword}));
    // Reals from a save find the same pile.
    EXPECT_EQ(Global->取地面堆(Array{12.0, 30.0, 0.0}).get("物品"), Var(Array{sword}));

    // The slot is emptied, not erased, so other items keep their indices. Here true comes with a
    // notice, whereas the 新增物品 call with true above gave none.
    Global->移除物品(1, true);
    EXPECT_TRUE(Lord->背包[1].is_null());
    EXPECT_EQ(提示.back(), "背包中的【面包】被移除了。");
    Global->移除物品(9);  // outside the bag: nothing happens
}

TEST_F(GlobalTest, RequirementRecordTestsEveryKeyPresent) {
    const Var plain = 造(长剑, 50);  // durability 50 of 50, value 120
    const Var worn = 造(长剑, 80);
    // 10 of 50 is a ratio of 20 percent and a loss of 40, exactly the limits used in the cases
    // below.
    记录(worn)["耐久度"] = 10;
    const Var bread = 造(面包, 50);  // no durability, food
    const Var gem = 造(宝石);        // unidentified
    const Var sheath = 造(剑鞘);     // a container of 3
    // Two knives and a null in three slots leave a space of 1, so asking for 1 passes and asking
    // for 2 fails.
    记录(sheath)["储存内容"] = Array{造(飞刀), Var(), 造(飞刀)};
    const Var saw = 造(电锯);
    记录(saw)["弹药"] = 0;
    struct Case {
        const char* what;
        Var item;
        Dict req;
        bool pass;
    };
    // Both 高于 and 低于 include the bound: quality 50 passes at least 50 and at most 50. A key about
    // something the item lacks, such as durability on bread, fails. All known keys must hold, but
    // an unknown key is skipped, so a misspelt requirement lets items through.
    const std::vector<Case> cases{
        {"quality at the bound", plain, Dict{{"要求_质量_高于", 50}}, true},
        {"quality below", plain, Dict{{"要求_质量_高于", 51}}, false},
        {"quality cap", plain, Dict{{"要求_质量_低于", 50}}, true},
        {"durability needs durability", bread, Dict{{"要求_耐久度_高于", 1}}, false},
        {"durability ratio", worn, Dict{{"要求_耐久度比例_低于", 20}}, true},
        {"lost durability", worn, Dict{{"要求_损失耐久度_高于", 40}}, true},
        {"max durability", worn, Dict{{"要求_耐久度上限_高于", 51}}, false},
        {"space on a non-container", plain, Dict{{"要求_容器_剩余空间", 1}}, false},
        {"space in a container", sheath, Dict{{"要求_容器_剩余空间", 1}}, true},
        {"too little space", sheath, Dict{{"要求_容器_剩余空间", 2}}, false},
        {"is a container", sheath, Dict{{"要求_容器", true}}, true},
        {"is no container", plain, Dict{{"要求_容器", false}}, true},
        {"uniform contents", sheath, Dict{{"要求_容器_储存统一", Array{飞刀}}}, true},
        {"mixed contents", sheath, Dict{{"要求_容器_储存统一", Array{长剑}}}, false},
        {"identified", gem, Dict{{"词条", true}}, false},
        {"identified plain", plain, Dict{{"词条", true}}, true},
        {"code listed", plain, Dict{{"要求_编号_真", Array{飞刀, 长剑}}}, true},
        {"code excluded", plain, Dict{{"要求_编号_假", Array{长剑}}}, false},
        {"other code passes exclusion", bread, Dict{{"要求_编号_假", Array{长剑}}}, true},
        {"affix wanted", bread, Dict{{"要求_词条", Dict{{食物, true}}}}, true},
        {"affix as text key", bread, Dict{{"要求_词条", Dict{{std::to_string(食物), false}}}}, false},
        {"any affix of a list", bread, Dict{{"要求_任一词条", Array{投掷物, 可能变质}}}, true},
        {"any affix of a map", plain, Dict{{"要求_任一词条", Dict{{投掷物, true}}}}, false},
        {"ability level", saw, Dict{{"要求_技能", Dict{{由燃料驱动, 3}}}}, true},
        {"ability too low", saw, Dict{{"要求_技能", Dict{{由燃料驱动, 4}}}}, false},
        {"empty loadable", saw, Dict{{"要求_弹药", false}}, true},
        {"value", plain, Dict{{"要求_价值_高于", 100}, {"要求_价值_低于", 120}}, true},
        {"first failing key decides", plain, Dict{{"要求_价值_高于", 500}, {"要求_质量_高于", 0}}, false},
        {"unknown keys are ignored", plain, Dict{{"要求_不存在", 1}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Global->物品鉴定(Dict{{"要求", c.req}, {"物品", c.item}}), c.pass);
    }
}

TEST_F(GlobalTest, ItemCountSearchesSourcesInOrderAndStopsAtTheLimit) {
    const Var t1 = 造(飞刀), t2 = 造(飞刀), b1 = 造(飞刀);
    Lord->背包 = Array{Var(), b1};
    Dict req{{"要求_编号_真", Array{飞刀}}};
    // The tool room is searched before the bag, so its two knives use up the limit and b1 is never
    // reported.
    auto r = Global->取物品数量(Dict{{"要求", req}, {"工具间", Array{t1, t2}}, {"有限数量", 2}});
    ASSERT_EQ(r.数量, 2);
    EXPECT_EQ(r.位置[0].物品, t1);
    EXPECT_EQ(r.位置[1].物品, t2);
    // An avoided place is named by its source and index. Skipping 工具间0 leaves t2, and the search
    // goes on to the bag for the second hit.
    r = Global->取物品数量(Dict{{"要求", req}, {"工具间", Array{t1, t2}}, {"有限数量", 2}, {"回避数组", Array{"工具间0"}}});
    ASSERT_EQ(r.数量, 2);
    EXPECT_EQ(r.位置[0].物品, t2);
    EXPECT_EQ(r.位置[1].类型, "背包");
    // 编号 is the slot in the live bag, with empty slots counted, not the position among the hits.
    // That is what lets 取走 clear the right slot.
    EXPECT_EQ(r.位置[1].编号, 1);
    // Taking through the reference empties the live bag.
    r.位置[1].取走();
    EXPECT_TRUE(Lord->背包[1].is_null());

    // Equipment per hero, the ground pile (its gaps closed first), contents, then the bag.
    Global->英雄数组.push_back(造英雄("甲"));
    Global->英雄数组.push_back(造英雄("乙"));
    英雄对象(Global->英雄数组[1])->装备列表()[4] = 造(飞刀);
    // The pile is the live record: the array assigned through it is what the search reads, and the
    // search in turn closes the gap inside it.
    Var pile = Global->取地面堆(26, 25, true);
    pile["物品"] = Array{Var(), 造(飞刀)};
    const Var sheath = 造(剑鞘);
    记录(sheath)["储存内容"] = Array{Var(), 造(飞刀), Var()};
    Lord->背包 = Array{sheath, 造(飞刀)};
    // 装备 is given as false and the equipment is still searched, so false does not switch that
    // source off.
    r = Global->取物品数量(Dict{{"要求", req}, {"装备", false}, {"地面", true}, {"背包内容物", true}});
    std::vector<std::string> where;
    for (const auto& p : r.位置) where.push_back(p.类型 + std::to_string(p.编号));
    // Each label joins 类型 and 编号. 装备1_4 is hero 1, slot 4; 地面0 is the knife moved up from index 1;
    // 背包内容物01 is entry 1 of the container in bag slot 0.
    EXPECT_EQ(where, (std::vector<std::string>{"装备1_4", "地面0", "背包内容物01", "背包1"}));
    EXPECT_EQ(pile.get("物品").size(), 1u);
    // Content slots are named with a separator, so slot 1 entry 1 is not slot 11.
    Lord->背包.resize(12);
    const Var other = 造(剑鞘);
    记录(other)["储存内容"] = Array{造(飞刀), Var(), Var()};
    Lord->背包[11] = other;
    Lord->背包[1] = sheath;
    Lord->背包[0] = Var();
    r = Global->取物品数量(Dict{{"要求", req}, {"背包内容物", true}, {"回避数组", Array{"背包内容物1_1"}}});
    where.clear();
    // The slash keeps slot 11 entry 0 apart from slot 1 entry 10, since both would read 110 when
    // joined directly.
    for (const auto& p : r.位置) where.push_back(p.类型 + "/" + std::to_string(p.编号));
    EXPECT_EQ(where, (std::vector<std::string>{"背包内容物11/0"}));
    // Hero 1 still wears a knife and the pile still holds one, so a count of 1 shows that neither
    // is searched unasked.
    Lord->背包 = Array{Var(), 造(飞刀)};
    // Without extra sources only the bag is searched.
    EXPECT_EQ(Global->取物品数量(Dict{{"要求", req}}).数量, 1);
}

TEST_F(GlobalTest, SweepBreaksConvertsAndSpoilsWithNoticesOnlyForBagAndEquipment) {
    const Var knife = 造(飞刀);
    记录(knife)["耐久度"] = 0;
    const Var sword = 造(长剑, 66);
    记录(sword)["耐久度"] = 0;
    const Var bread = 造(面包);
    记录(bread)["新鲜度"] = 0;
    const Var chest_knife = 造(飞刀);
    // Below zero counts as used up too, not just zero itself.
    记录(chest_knife)["耐久度"] = -2;
    const Var fine = 造(长剑);
    Lord->背包 = Array{knife, sword, bread, fine};
    // Stored items are swept like the others but bring no notice, so this knife vanishes without a
    // line in the expected list.
    Lord->物品储存变量["黑鸟镇_房屋"] = Array{chest_knife};
    Global->英雄数组.push_back(造英雄("甲"));
    const Var worn_gear = 造(飞刀);
    记录(worn_gear)["耐久度"] = 0;
    英雄对象(Global->英雄数组[0])->装备列表()[6] = worn_gear;

    Global->清理损坏物品();
    EXPECT_TRUE(Lord->背包[0].is_null());
    EXPECT_EQ(记录(Lord->背包[1]).get("编号"), Var(碎布));
    // The replacement takes over the old item's quality, 66, and its slot. An item whose row names
    // no conversion, like the knife, leaves a null instead.
    EXPECT_EQ(记录(Lord->背包[1]).get("质量").f(), 66.0);
    EXPECT_EQ(记录(Lord->背包[2]).get("编号"), Var(腐肉));
    EXPECT_EQ(Lord->背包[3], fine);
    EXPECT_TRUE(Lord->物品储存变量.get("黑鸟镇_房屋", {}).get(0).is_null());
    EXPECT_TRUE(英雄对象(Global->英雄数组[0])->装备列表()[6].is_null());
    // Notices follow the bag in slot order and then the equipment, and each uses the name the item
    // had before it changed.
    EXPECT_EQ(提示, (std::vector<std::string>{"背包中的【飞刀】消耗殆尽。", "背包中的【长剑】转变为了【碎布】。",
                                              "背包中的【面包】转变为了【腐烂的东西】。", "装备中的【飞刀】消耗殆尽。"}));
}

TEST_F(GlobalTest, ConvertedItemStartsFreshAndIsThenTestedForSpoilage) {
    // A worn-out item that turns into a food: the food starts at full freshness.
    Var sword_row = Item->物品.get(长剑, {});
    // The row is shared with the catalogue, so this replaces the conversion to 碎布 for the whole
    // test. SetUp writes the fixture rows again, which keeps the change from later tests.
    sword_row["耐久度耗尽"] = Dict{{"转换", Array{Dict{{"概率", 1}, {"编号", 面包}}}}};
    const Var sword = 造(长剑);
    记录(sword)["耐久度"] = 0;
    Lord->背包 = Array{sword};
    Global->清理损坏物品();
    EXPECT_EQ(记录(Lord->背包[0]).get("编号"), Var(面包));
    // 24 is the bread's 新鲜度上限. A start at 0 would already meet the condition for turning into 腐肉.
    EXPECT_EQ(记录(Lord->背包[0]).get("新鲜度").f(), 24.0);
}

TEST_F(GlobalTest, WorkshopToolsDependOnTheExactPlace) {
    struct Case {
        Array pos;
        std::vector<int> codes;
    };
    // The third coordinate matters: 4, 33, 13 lends four tools while 4, 33, 12 lends none. The
    // codes are compared by index, so their order is fixed as well.
    const std::vector<Case> cases{{Array{4, 33, 13}, {木工锤, 美工刀, 手持切割机, 钳子}},
                                  {Array{4, 33, 12}, {}},
                                  {Array{31, 19, 3}, {熔炉, 大铁锤}},
                                  {Array{26, 25, 0}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Var(c.pos).str());
        Global->主数据["位置"] = c.pos;
        const Array tools = Global->取可用工具();
        ASSERT_EQ(tools.size(), c.codes.size());
        for (size_t i = 0; i < tools.size(); ++i) {
            EXPECT_EQ(记录(tools[i]).get("编号").i(), c.codes[i]);
            EXPECT_EQ(记录(tools[i]).get("质量").f(), 85.0);
            EXPECT_FALSE(记录(tools[i]).has("增加能力")) << "lent tools roll no random ability";
        }
    }
}
