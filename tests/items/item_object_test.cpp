// The item object's view: instance over definition, added abilities, effect words,
// quality and wear in the value, containers, the save form and its load fix-up.
#include <cmath>
#include <map>
#include <set>

#include "engine/Json.h"
#include "items/item_fixture.h"
#include "skills/BattleSkillTables.h"
#include "state/Global.h"
#include "state/Lord.h"

using namespace itemfx;

namespace {

// Builds an ability list as the definition's 能力 and the record's 增加能力 both hold it: one dictionary
// of 编号 and 等级 a row. Order and duplicate codes are kept as given, because the merge under test
// depends on both.
Var 能力表(std::initializer_list<std::pair<int, int>> rows) {
    Array a;
    for (auto [c, l] : rows) a.push_back(Dict{{"编号", c}, {"等级", l}});
    return a;
}

// Flattens a view's abilities to code and level pairs, so one comparison checks content and order
// together. A view without abilities gives an empty vector, and a row without a code shows up as
// -1 instead of being dropped.
std::vector<std::pair<int, int>> 能力对(const Var& v) {
    std::vector<std::pair<int, int>> out;
    for (const Var& a : v.get("能力", {}).arr()) out.emplace_back(a.get("编号", -1).ii(), a.get("等级", 0).ii());
    return out;
}

}  // namespace

TEST_F(ItemTest, AddedAbilitiesReplaceLevelsThenAppendInTheirOrder) {
    const int a = 能力代码::荆棘, b = 能力代码::结实, d = 能力代码::光滑;
    struct Case {
        const char* 名;
        Var 定义能力;
        Var 增加;
        std::vector<std::pair<int, int>> 期望;
    };
    // Traced for "later duplicate wins": the own list is a1 and the added rows are d2, d7, a3, a9.
    // d is new and goes to the end, d7 overwrites it there, and a3 then a9 overwrite a in its
    // first place, which leaves a9, d7. An own ability never moves, even when its added row comes
    // last.
    std::vector<Case> cases = {
        {"replace and append", 能力表({{a, 1}, {b, 2}}), 能力表({{b, 5}, {d, 3}}), {{a, 1}, {b, 5}, {d, 3}}},
        {"replace only", 能力表({{a, 1}, {b, 2}}), 能力表({{a, 4}}), {{a, 4}, {b, 2}}},
        {"later duplicate wins", 能力表({{a, 1}}), 能力表({{d, 2}, {d, 7}, {a, 3}, {a, 9}}), {{a, 9}, {d, 7}}},
        {"no own abilities", Var(), 能力表({{d, 2}}), {{d, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        Var def = Dict{{"价值", 10}, {"类型", 类型代码::杂物}};
        // The key is left out instead of being set to null, so the last case runs on a row that
        // has no ability list at all.
        if (!c.定义能力.is_null()) def["能力"] = c.定义能力;
        auto it = 造自定义(def, Dict{{"增加能力", c.增加}});
        EXPECT_EQ(能力对(it->取属性()), c.期望);
        // The view's lists are its own, not the record's: the view is shared by its
        // readers and frozen, so a reader copies before changing it.
        const Var view = it->取属性();
        // Views are handed out more than once, so a change by one reader would reach the next.
        // Freezing the list prevents that, and it must not be the record's own array, or the
        // record would be frozen with it.
        EXPECT_TRUE(view.get("能力").frozen());
        EXPECT_FALSE(view.get("能力").arr().same(it->数据.get("增加能力").arr()));
        // The duplicate can be changed although its source is frozen. After it is cleared, the
        // record still has its added rows and the next view still shows the full list.
        Array mine = view.get("能力").arr().duplicate(true);
        mine.clear();
        EXPECT_EQ(it->数据.get("增加能力").size(), c.增加.size());
        EXPECT_EQ(能力对(it->取属性()), c.期望);
    }
}

// The first view has a side effect: it writes the missing 耐久度 and 插件 into the record. Code that
// compares or saves a record must expect these two fields to appear after the first read.
TEST_F(ItemTest, FirstViewFillsDurabilityAndPluginSlotsAndNothingElseWrites) {
    auto gun = 造(物品代码::AK74);
    EXPECT_FALSE(gun->数据.has("耐久度"));
    EXPECT_FALSE(gun->数据.has("插件"));
    Var v = gun->取属性();
    EXPECT_EQ(gun->数据.get("耐久度"), Item->定义(物品代码::AK74).get("耐久度上限"));
    // The number of slots comes from the catalogue's entry for the plug-in type 步枪, and each slot
    // starts as null, so an index can be used before anything is fitted.
    EXPECT_EQ(gun->数据.get("插件").size(), Item->插件类型.get("步枪", {}).get("插件").size());
    EXPECT_TRUE(gun->数据.get("插件").arr()[0].is_null());
    // The view lists the very plug-in array of the record.
    EXPECT_TRUE(v.get("插件").arr().same(gun->数据.get("插件").arr()));
    // A deep copy is needed here. A second handle on the same dictionary would change along with
    // the record, and the comparison below could never fail.
    Var 之前 = gun->数据.duplicate(true);
    gun->取属性(Dict{{"战斗", true}});
    gun->取物品耐久度();
    EXPECT_EQ(gun->数据, 之前);
}

TEST_F(ItemTest, DurabilityRecordAndRatio) {
    auto sword = 造自定义(Dict{{"类型", 类型代码::武器}, {"价值", 100}, {"耐久度上限", 120}}, Dict{{"耐久度", 30}});
    Var d = sword->取物品耐久度();
    EXPECT_EQ(d.get("耐久度").f(), 30);
    EXPECT_EQ(d.get("耐久度上限").f(), 120);
    EXPECT_TRUE(d.get("耐久物品").b());
    // The ratio is in percent, not a fraction: 30 of 120 gives 25.0.
    EXPECT_DOUBLE_EQ(d.get("耐久度比例").f(), 25.0);

    auto stone = 造(物品代码::碎石);
    Var s = stone->取物品耐久度();
    // An item without a durability limit gets zeros and 耐久物品 false, so the ratio must be a plain 0
    // and not the result of dividing by a zero limit. Readers can use the four fields without
    // testing for them.
    EXPECT_EQ(s, Var(Dict{{"耐久度", 0.0}, {"耐久度上限", 0.0}, {"耐久物品", false}, {"耐久度比例", 0.0}}));
}

TEST_F(ItemTest, DurabilityChangesWearRepairAndRestore) {
    Var rec = Dict{{"耐久度上限", 100}, {"耐久度", 40}};
    struct Case {
        const char* 名;
        double 数值;
        bool 百分比, 赋值;
        double 期望;
    };
    // A percentage is taken of the maximum, not of the current value: -10 percent of 100 takes 40
    // to 30, where a share of the current value would give 36. Repair is held at the maximum (40 +
    // 90 gives 100), but wear has no lower limit (40 - 50 gives -10), so callers must treat zero
    // and below alike.
    std::vector<Case> cases = {
        {"wear", -3, false, false, 37},          {"repair", 25.5, false, false, 65.5},
        {"repair stops at max", 90, false, false, 100}, {"restore", 100, true, true, 100},
        {"percent wear", -10, true, false, 30},  {"wear below zero", -50, false, false, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // The new durability is returned and not written to the record. All cases share one
        // record, and each counts on starting from 40.
        EXPECT_DOUBLE_EQ(Item->物品耐久度变更(rec, c.数值, c.百分比, c.赋值), c.期望);
    }
}

TEST_F(ItemTest, WearingOutABagItemBreaksIt) {
    auto knife = 造(物品代码::精钢匕首);
    // One point is left, so a change of -1 reaches exactly zero, the point at which the item
    // breaks.
    knife->数据["耐久度"] = 1;
    // The bag gets its slots first, because slot 1 is assigned by index.
    Lord->背包.resize(3);
    Lord->背包[1] = Var(knife);
    knife->置物品耐久度(-1);
    // Breaking clears the bag slot that held the item. The object itself lives on through the
    // test's own pointer, so other holders of a broken item still have it.
    EXPECT_TRUE(Lord->背包[1].is_null());
}

TEST_F(ItemTest, LoadingKeepsRoundsWithinTheMagazine) {
    auto gun = 造(物品代码::土制小手枪);
    const int cap = Item->定义(物品代码::土制小手枪).get("装填").get("弹药上限").ii();
    EXPECT_EQ(gun->取物品弹药数(), 0);
    // The argument is a change, not a new count, and the result is held between 0 and the magazine
    // size. From 0, cap + 5 stops at cap, -1 then gives cap - 1, and -100 stops at 0.
    gun->置物品装填弹药(cap + 5);
    EXPECT_EQ(gun->取物品弹药数(), cap);
    gun->置物品装填弹药(-1);
    EXPECT_EQ(gun->取物品弹药数(), cap - 1);
    gun->置物品装填弹药(-100);
    EXPECT_EQ(gun->取物品弹药数(), 0);
    // An item that takes no rounds reports 0, so callers need not ask first whether it is a gun.
    EXPECT_EQ(造(物品代码::面包)->取物品弹药数(), 0);
}

// ------------------------------------------------------------------ value

TEST_F(ItemTest, ValueFollowsQualityWearAbilitiesAndTradeMarks) {
    const int 耐用 = 能力代码::耐用;  // +0.03 a level
    // The price step is read from the catalogue, so the expected value follows the table when the
    // table is tuned.
    const double p = Item->能力数据.get(耐用, {}).get("每级价格修正").f();
    struct Case {
        const char* 名;
        Var 定义;
        Dict 数据;
        Dict 内容;
        int64_t 价值;
    };
    Var plain = Dict{{"类型", 类型代码::杂物}, {"价值", 200}};
    Var worn = Dict{{"类型", 类型代码::武器}, {"价值", 200}, {"耐久度上限", 100}};
    Var fixed = Dict{{"类型", 类型代码::杂物}, {"价值", 200}, {"词条", Array{词条代码::价值恒定}}};
    Var with_ability = Dict{{"类型", 类型代码::杂物}, {"价值", 200}, {"能力", 能力表({{耐用, 2}})}};
    // Quality multiplies by 0.5 + quality / 100, so 200 becomes 100, 200 or 300 at quality 0, 50
    // and 100. Half the durability takes a quarter off: 200 × 0.75 = 150. 折扣 and 价格变动 are
    // percentages that multiply: 200 × 0.7 × 1.5 = 210. The floor is a tenth of the definition's
    // value, not of the reduced one: 200 × 0.5 × 0.01 = 1 is raised to 20.
    std::vector<Case> cases = {
        {"quality 50", plain, {{"质量", 50}}, {}, 200},
        {"quality 100", plain, {{"质量", 100}}, {}, 300},
        {"quality 0", plain, {{"质量", 0}}, {}, 100},
        {"quality 0 with the haggler's eye", plain, {{"质量", 0}}, {{"大奸商", true}}, 200},
        {"fixed value ignores quality", fixed, {{"质量", 0}}, {}, 200},
        {"half worn", worn, {{"质量", 50}, {"耐久度", 50}}, {}, 150},
        {"discount and price change", plain, {{"质量", 50}, {"折扣", 70}, {"价格变动", 150}}, {}, 210},
        {"ability price factor", with_ability, {{"质量", 50}}, {}, static_cast<int64_t>(200 * (1 + 2 * p))},
        {"floor of a tenth", plain, {{"质量", 0}, {"折扣", 1}}, {}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        auto it = 造自定义(c.定义, c.数据);
        // The dictionary passed here describes the reader, not the item. 大奸商 lifts the quality 0
        // price from 100 back to 200 without touching the record.
        Var v = it->取属性(c.内容);
        EXPECT_EQ(v.get("价值").i(), c.价值);
        // 原始价值 stays at the definition's value whatever quality, wear or discount do to 价值.
        EXPECT_EQ(v.get("原始价值").i(), 200);
    }
}

TEST_F(ItemTest, QualityScalesGearButNotWeightOrReach) {
    auto lo = 造(物品代码::伐木斧, 0);
    auto hi = 造(物品代码::伐木斧, 100);
    Var a = lo->取属性().get("属性"), b = hi->取属性().get("属性");
    Var def = Item->定义(物品代码::伐木斧).get("属性");
    EXPECT_LT(a.get(属性代码::锋锐伤害)[1].i(), b.get(属性代码::锋锐伤害)[1].i());
    // Quality 100 multiplies gear values by 1.2 and cuts the result to a whole number. The
    // expected value is cast the same way, since rounding would differ by one for some base
    // values.
    EXPECT_EQ(b.get(属性代码::锋锐伤害)[1].i(), static_cast<int64_t>(def.get(属性代码::锋锐伤害)[1].i() * 1.2));
    // Weight is checked on the worst axe and reach on the best, and both must equal the
    // definition's own number.
    EXPECT_EQ(a.get(属性代码::累赘度), def.get(属性代码::累赘度));
    EXPECT_EQ(b.get(属性代码::范围), def.get(属性代码::范围));
}

TEST_F(ItemTest, ContainerValueCountsContentsAtTheirOwnWorth) {
    // Bottle and wine get opposite qualities, 0 and 100, so a price that applied one item's
    // quality to the other would not add up.
    auto bottle = 造(物品代码::葡萄酒瓶, 0, Dict{{"预设储存", Array{Dict{{"编号", 物品代码::葡萄酒液}, {"质量", 100}}}}});
    auto wine = 物品对象(bottle->数据.get("储存内容").arr()[0]);
    ASSERT_TRUE(wine);
    const int64_t 酒 = wine->取属性().get("价值").i();
    // Quality 0 halves the bottle alone. The wine is added afterwards at its full worth, and the
    // bottle's factor must not reach it.
    const int64_t 瓶 = static_cast<int64_t>(Item->定义(物品代码::葡萄酒瓶).get("价值").i() * 0.5);
    Var v = bottle->取属性();
    EXPECT_EQ(v.get("储存内容价值").i(), 酒);
    EXPECT_EQ(v.get("价值").i(), 瓶 + 酒);
    // The view lists the record's own contents array, not a copy, so a reader who changed it would
    // change what the container holds.
    EXPECT_TRUE(v.get("储存内容").arr().same(bottle->数据.get("储存内容").arr()));
}

// ------------------------------------------------------------------ effect words

namespace {

// Makes a definition row with the given words and attributes. Its type is 杂物, so the tests using
// it also show that these words work on items that are not weapons.
Var 武器定义(Array 词, Dict 属) {
    return Dict{{"类型", 类型代码::杂物}, {"价值", 100}, {"词条", 词}, {"属性", 属}};
}

}  // namespace

TEST_F(ItemTest, KillDrivenWordsFollowTheirCurves) {
    using namespace 属性代码;
    struct Case {
        const char* 名;
        int 词;
        Dict 属;
        int 击杀;
        int 属码;
        Var 期望;
    };
    // Results are cut to whole numbers: 21 × 1.2 = 25.2 gives 25. 恶铸 takes off kills / 10, so 6 -
    // 3 = 3, and 2 - 50 is held at 1. 毁灭 adds 35 at 100 kills (5 + 35 = 40) and 猩红帐幕 adds 15 life
    // (4 + 15 = 19), but 猩红帐幕 replaces agility, so 9 becomes 2. 血肉磨刀石 adds 5 to both ends of a
    // range, and on an item without the attribute it creates a single number.
    std::vector<Case> cases = {
        {"浴血 without kills keeps whole values", 词条代码::浴血, {{锋锐伤害, Array{3, 5}}}, 0, 锋锐伤害, Array{3, 5}},
        {"浴血 at 100 kills multiplies by 1.2", 词条代码::浴血, {{锋锐伤害, Array{10, 21}}}, 100, 锋锐伤害, Array{12, 25}},
        {"浴血 spares encumbrance", 词条代码::浴血, {{累赘度, 5}}, 100, 累赘度, 5},
        {"恶铸 lightens by a tenth of the kills", 词条代码::恶铸, {{累赘度, 6}}, 30, 累赘度, 3},
        {"恶铸 never below 1", 词条代码::恶铸, {{累赘度, 2}}, 500, 累赘度, 1},
        {"毁灭 at 100 kills", 词条代码::毁灭, {{暴击率, 5}}, 100, 暴击率, 40},
        {"猩红帐幕 life", 词条代码::猩红帐幕, {{生命上限, 4}}, 100, 生命上限, 19},
        {"猩红帐幕 sets agility", 词条代码::猩红帐幕, {{敏捷, 9}}, 100, 敏捷, 2},
        {"猩红帐幕 sets strength", 词条代码::猩红帐幕, {}, 100, 力量, 1},
        {"血肉磨刀石 on a range", 词条代码::血肉磨刀石, {{锋锐伤害, Array{2, 4}}}, 100, 锋锐伤害, Array{7, 9}},
        {"血肉磨刀石 capped at 10", 词条代码::血肉磨刀石, {}, 1000, 锋锐伤害, 10},
        {"业障 capped at 15", 词条代码::业障, {{累赘度, 1}}, 1000, 累赘度, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        auto it = 造自定义(武器定义(Array{c.词}, c.属), Dict{{"击杀数", c.击杀}});
        EXPECT_EQ(it->取属性().get("属性").get(c.属码), c.期望);
    }
}

// The row lists 毁灭 first, so a result that followed the order of the list would show up as a wrong
// number.
TEST_F(ItemTest, WordsActInTheirFixedOrder) {
    // 浴血 before 毁灭: (10 × 1.2) + 35 = 47, not (10 + 35) × 1.2.
    auto it = 造自定义(武器定义(Array{词条代码::毁灭, 词条代码::浴血}, Dict{{属性代码::暴击率, 10}}),
                      Dict{{"击杀数", 100}});
    EXPECT_EQ(it->取属性().get("属性").get(属性代码::暴击率), Var(47));
}

TEST_F(ItemTest, BathInBloodRaisesAbilityLevelsUpToTheirCap) {
    Var def = 武器定义(Array{词条代码::浴血}, Dict{});
    // At 100 kills levels are multiplied and cut: 2 × 2.25 = 4.5 gives 4, and 6 × 2.25 = 13.5
    // gives 13 before the cap of 10.
    def["能力"] = 能力表({{能力代码::锋利, 2}, {能力代码::精准, 6}});
    auto it = 造自定义(def, Dict{{"击杀数", 100}});
    // × 2.25: 2 → 4, 6 → 13 capped at the ten levels of a one-text ability.
    EXPECT_EQ(能力对(it->取属性()), (std::vector<std::pair<int, int>>{{能力代码::锋利, 4}, {能力代码::精准, 10}}));
}

TEST_F(ItemTest, GreedScalesWithMoneyAndMountainCountsFirings) {
    auto greedy = 造自定义(武器定义(Array{词条代码::金欲}, Dict{}));
    // Only whole hundreds count. With 99 there is none, and even the base shares of 0.01 and 0.005
    // are left out.
    Global->主数据["资金"] = 99;
    Var poor = greedy->取属性().get("属性");
    EXPECT_EQ(poor.get(属性代码::力量比例).f(), 0.0);
    EXPECT_EQ(poor.get(属性代码::经验值获取).f(), 0.0);
    Global->主数据["资金"] = 10000;  // 100 hundreds: 0.01 + 1.0, 0.005 + 0.02 → 0.03 after rounding
    // The same object is read again after only the money changed. A kept view must therefore
    // depend on the money as well as on the record.
    Var rich = greedy->取属性().get("属性");
    EXPECT_DOUBLE_EQ(rich.get(属性代码::幸运比例).f(), 1.01);
    EXPECT_DOUBLE_EQ(rich.get(属性代码::经验值获取).f(), 0.03);

    auto hill = 造自定义(武器定义(Array{词条代码::山巍}, Dict{{属性代码::生命上限, 5}}), Dict{{"山巍发动", 40}});
    // 40 firings add 15 to the row's own 5.
    EXPECT_EQ(hill->取属性().get("属性").get(属性代码::生命上限), Var(20));
}

TEST_F(ItemTest, TrueNameRollsFromTheNameAloneOnWeaponsAndGear) {
    auto make = [&](int 类型) {
        return 造自定义(Dict{{"类型", 类型}, {"价值", 100}, {"词条", Array{词条代码::赐吾真名}}, {"属性", Dict{}}});
    };
    auto tool = make(类型代码::工具);
    // The word does nothing on a tool: no attribute is rolled, although the row is otherwise the
    // same as the weapon's.
    EXPECT_TRUE(tool->取属性().get("属性").dict().empty());

    auto blade = make(类型代码::武器);
    // The name in the record decides the rolls, so renaming an item rerolls it and restoring the
    // old name brings the old attributes back.
    blade->数据["名称"] = "霜语";
    Var first = blade->取属性().get("属性");
    EXPECT_FALSE(first.dict().empty());
    // The shared generator is neither reseeded nor advanced by a view.
    eng::Random::game().seed_with(77);
    EXPECT_EQ(blade->取属性().get("属性"), first);
    // If the view had drawn even one number from the shared generator, its next number would no
    // longer match the first one of a new generator with seed 77.
    EXPECT_EQ(eng::Random::game().next_u32(), eng::RandomGen(77).next_u32());

    blade->数据["名称"] = "晨星";
    EXPECT_NE(blade->取属性().get("属性"), first);
}

// Over many names the true-name rolls follow the type's table: 2 to 6 draws, each a
// weighted pick (the first row one share ahead) adding int(uniform(lo, hi)).
TEST_F(ItemTest, TrueNameRollsFollowTheTypesDrawTable) {
    struct Row {
        int 属性;
        int 权重;
        double 低, 高;
    };
    struct Case {
        int 类型;
        std::vector<Row> 表;
    };
    using namespace 属性代码;
    const std::vector<Case> cases = {
        {类型代码::武器, {{锋锐伤害, 40, 1, 4.99}, {锋锐穿透, 15, 1, 3.99}, {暴击率, 20, 1, 8.99},
                          {锋锐伤害加深, 7, 1, 3.99}, {钝击伤害, 7, 1, 4.99}, {力量, 7, 1, 2.99}, {敏捷, 7, 1, 2.99}}},
        {类型代码::装备, {{生命上限, 40, 1, 4.99}, {生命上限比例, 15, 1, 5.99}, {躯干全属性抗性, 10, 1, 4.99},
                          {躯干钝击抗性, 20, 1, 8.99}, {躯干锋锐抗性, 20, 1, 8.99}, {躯干毒素抗性, 20, 1, 8.99},
                          {躯干温度抗性, 20, 1, 8.99}, {体质, 7, 1, 4.99}, {智慧, 7, 1, 4.99}}},
    };
    const int names = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.类型);
        auto it = 造自定义(Dict{{"类型", c.类型}, {"价值", 100}, {"词条", Array{词条代码::赐吾真名}}, {"属性", Dict{}}});
        std::map<int, double> sums;
        for (int i = 0; i < names; ++i) {
            // One object is renamed again and again, so each new name must lead to a newly
            // computed view.
            it->数据["名称"] = "刀" + std::to_string(i);
            for (const auto& [code, v] : it->取属性().get("属性").dict()) sums[static_cast<int>(code.i())] += v.f();
        }
        // The total starts at 1 for the extra share of the first row. For weapons the weights add
        // up to 103, so the total is 104 and the first row is picked with a chance of 41/104.
        double total = 1;
        for (const Row& r : c.表) total += r.权重;
        // Sizes are compared before the loop below, because reading sums with [] inserts a missing
        // attribute as 0 and would hide a row that was never drawn.
        EXPECT_EQ(sums.size(), c.表.size());
        for (size_t k = 0; k < c.表.size(); ++k) {
            const Row& r = c.表[k];
            double mean = 0;  // of int(uniform(lo, hi))
            // Each whole v collects the part of the range that is cut down to it. For 1 to 4.99
            // the values 1, 2 and 3 have width 1 and 4 has width 0.99, so the mean is (1 + 2 + 3 +
            // 3.96) / 3.99, about 2.50.
            for (int v = static_cast<int>(r.低); v < r.高; ++v) mean += v * (std::min(v + 1.0, r.高) - v) / (r.高 - r.低);
            const double chance = (r.权重 + (k == 0 ? 1 : 0)) / total;
            const double expected = 4.0 * chance * mean;  // four draws on average
            // The tolerance is relative, so rare and common rows are held to the same 6 percent.
            // For 锋锐伤害 on weapons the expected mean is 4 × 41/104 × 2.50, about 3.94.
            EXPECT_NEAR(sums[r.属性] / names, expected, 0.06 * expected) << r.属性;
        }
    }
}

TEST_F(ItemTest, SurgingThoughtsIsStableUntilItsSeedChanges) {
    auto book = 造(物品代码::美国百科全书, 50, Dict{{"增加词条", Array{词条代码::思维涌动}}});
    // Creation itself stores the seed when the word is present. Views read it from there, so the
    // skills stay the same for as long as the record does.
    ASSERT_TRUE(book->数据.has("变化种子"));
    Var a = book->取属性().get("技能");
    int total = 0;
    for (const Var& s : a.arr()) {
        total += s.get("等级").ii();
        // A single skill must not be raised past its own maximum, while the levels of all skills
        // together must still come to 3.
        EXPECT_LE(s.get("等级").ii(), ClassBattleSkill->最大等级(s.get("编号").ii()));
    }
    EXPECT_EQ(total, 3);
    eng::Random::game().seed_with(5);
    Var again = book->取属性().get("技能");
    EXPECT_EQ(again, a);
    EXPECT_EQ(eng::Random::game().next_u32(), eng::RandomGen(5).next_u32());
    book->数据["变化种子"] = book->数据.get("变化种子").i() + 1;
    EXPECT_NE(book->取属性().get("技能"), a);
    // Over many seeds the draws reach both ends of the skill codes, 0 and 64.
    std::set<int> drawn;
    // The set is sorted, so its first and last entries are the lowest and highest codes drawn.
    // Exact ends also show that no code outside 0 to 64 appears, and that 0 counts as a real skill
    // and not as "none".
    for (int seed = 1; seed <= 400; ++seed) {
        book->数据["变化种子"] = seed;
        for (const Var& s : book->取属性().get("技能").arr()) drawn.insert(s.get("编号").ii());
    }
    EXPECT_EQ(*drawn.begin(), 0);
    EXPECT_EQ(*drawn.rbegin(), 64);
}

TEST_F(ItemTest, AddedWordsSurviveAnInstanceWordList) {
    // A forged blade keeps its own words; an added 未鉴定 must still show.
    auto blade = 造(物品代码::锻造剑, 50, Dict{{"增加词条", Array{词条代码::未鉴定}}});
    // A word list in the record stands in for the definition's list. 增加词条 is a separate field, and
    // its words are added to whichever list applies.
    blade->数据["词条"] = Array{词条代码::近战武器, 词条代码::刀剑};
    EXPECT_TRUE(blade->取词条(词条代码::未鉴定));
    EXPECT_TRUE(blade->取词条(词条代码::刀剑));
}

TEST_F(ItemTest, SetBonusesNeedTheWearersWordCounts) {
    const int 套 = 词条代码::邪教徒套装;
    Var row = Dict{{"词条", Dict{{套, 3}}}, {"属性提升", 0.2}, {"获得属性", Dict{{属性代码::智慧, 2}}}};
    auto coat = 造自定义(Dict{{"类型", 类型代码::杂物}, {"价值", 10}, {"词条", Array{套}},
                             {"属性", Dict{{属性代码::躯干锋锐抗性, 10}, {属性代码::累赘度, 5}}},
                             {"套装效果", Array{row}}});
    // The counts come from the reader, since one item cannot know what else is worn. The row asks
    // for 3 of the set's word, so 2 leave it off.
    Var 缺 = coat->取属性(Dict{{"全词条", Dict{{套, 2}}}});
    Var 全 = coat->取属性(Dict{{"全词条", Dict{{套, 3}}}});
    // The bonus row is listed in both views, and only its 可用 flag tells whether it applies.
    EXPECT_FALSE(缺.get("套装效果").arr()[0].get("可用").b());
    EXPECT_TRUE(全.get("套装效果").arr()[0].get("可用").b());
    EXPECT_FALSE(缺.get("属性").dict().has(属性代码::智慧));
    EXPECT_EQ(全.get("属性").get(属性代码::智慧), Var(2));
    EXPECT_EQ(缺.get("属性").get(属性代码::躯干锋锐抗性), Var(10));
    // 属性提升 0.2 raises the coat's own armour from 10 to 12, while 累赘度 stays at 5, so a complete set
    // does not make its pieces heavier.
    EXPECT_EQ(全.get("属性").get(属性代码::躯干锋锐抗性), Var(12));
    EXPECT_EQ(全.get("属性").get(属性代码::累赘度), Var(5));
    // The catalogue's cult coat carries the same rule.
    EXPECT_TRUE(造(物品代码::邪教徒皮甲)->取属性(Dict{{"全词条", Dict{{套, 3}}}}).get("套装效果").arr()[0].get("可用").b());
}

// ------------------------------------------------------------------ creation

TEST_F(ItemTest, CreationOptions) {
    // An unknown code gives a null pointer, so callers with a code from elsewhere must test the
    // result before using it.
    EXPECT_EQ(Item->创建物品(123456, 50), nullptr);

    // Quality is cut, not rounded: 70.9 becomes 70. 新鲜度比例 and 无随机能力 only steer creation and do not
    // stay in the record, while a record field such as 击杀数 is copied into it.
    auto bread = 造(物品代码::面包, 70.9, Dict{{"新鲜度比例", 0.5}, {"击杀数", 3}});
    EXPECT_EQ(bread->数据.get("质量"), Var(70));
    EXPECT_DOUBLE_EQ(bread->数据.get("新鲜度").f(), Item->定义(物品代码::面包).get("新鲜度上限").f() * 0.5);
    EXPECT_EQ(bread->数据.get("击杀数"), Var(3));
    EXPECT_FALSE(bread->数据.has("新鲜度比例"));
    EXPECT_FALSE(bread->数据.has("无随机能力"));

    // A pair instead of a single ratio is a range to draw from, so only the limits can be checked:
    // half the maximum up to the whole of it.
    auto apple = 造(物品代码::苹果, 50, Dict{{"新鲜度比例", Array{0.5, 1.0}}});
    const double 上限 = Item->定义(物品代码::苹果).get("新鲜度上限", 72).f();
    EXPECT_GE(apple->数据.get("新鲜度").f(), 上限 * 0.5);
    EXPECT_LE(apple->数据.get("新鲜度").f(), 上限);
    EXPECT_FALSE(造(物品代码::碎石)->数据.has("新鲜度"));

    auto unknown = 造(物品代码::钢管, 50, Dict{{"增加词条", Array{词条代码::未鉴定}}});
    EXPECT_EQ(unknown->数据.get("鉴定进度"), Var(0));
    // An unidentified item starts at progress 0 with a limit above 0. A limit passed in by the
    // caller is kept, as the next check shows with 5.
    EXPECT_GT(unknown->数据.get("鉴定上限").i(), 0);
    EXPECT_EQ(造(物品代码::钢管, 50, Dict{{"增加词条", Array{词条代码::未鉴定}}, {"鉴定上限", 5}})->数据.get("鉴定上限"),
              Var(5));

    auto can = 造(物品代码::罐装啤酒1);
    ASSERT_EQ(can->数据.get("储存内容").size(), 1u);
    EXPECT_EQ(物品对象(can->数据.get("储存内容").arr()[0])->编号(), 物品代码::啤酒液);
    auto empty = 造(物品代码::罐装啤酒1, 50, Dict{{"空置", true}});
    // 空置 leaves out the default filling but not the slots: the array still has its entry, and that
    // entry is null.
    EXPECT_TRUE(empty->数据.get("储存内容").arr()[0].is_null());
    auto pack = 造(物品代码::登山包, 50, Dict{{"预设储存", Array{Dict{{"编号", 物品代码::绷带}, {"质量", 80}}}}});
    // The list is as long as the capacity, not as the preset. One bandage takes slot 0 and the
    // other slots stay in place.
    EXPECT_EQ(pack->数据.get("储存内容").size(),
              static_cast<size_t>(Item->定义(物品代码::登山包).get("储存").get("容量").i()));
    EXPECT_EQ(物品对象(pack->数据.get("储存内容").arr()[0])->数据.get("质量"), Var(80));
}

TEST_F(ItemTest, RandomAbilitiesComeFromTheGivenGeneratorUnlessSwitchedOff) {
    auto roll = [](uint64_t seed, Dict opts) {
        // A new generator with the same seed is made for each run, so two runs can only agree if
        // creation draws from the generator passed in.
        eng::RandomGen g(seed);
        std::vector<Var> out;
        for (int i = 0; i < 60; ++i) out.push_back(Item->创建物品(物品代码::钢管, 50, opts, &g)->数据.get("增加能力"));
        return out;
    };
    auto a = roll(9, {}), b = roll(9, {});
    EXPECT_EQ(a, b);
    int rolled = 0;
    for (const Var& v : a) rolled += v.is_null() ? 0 : 1;
    // Some of the 60 pipes must have rolled abilities and some must not, which rules out a roll
    // that always or never succeeds.
    EXPECT_GT(rolled, 0);
    EXPECT_LT(rolled, 60);
    for (const Var& v : roll(9, Dict{{"无随机能力", true}})) EXPECT_TRUE(v.is_null());
}

// ------------------------------------------------------------------ save form

TEST_F(ItemTest, NestedContainersRoundTripThroughJsonText) {
    auto outer = 造(物品代码::登山包, 60, Dict{{"空置", true}});
    auto inner = 造(物品代码::葡萄酒瓶, 40);
    auto wine = 造(物品代码::葡萄酒液, 90);
    // 0.5 and 87.25 have fractions that binary numbers hold exactly, so any difference after
    // loading comes from the save path and not from rounding.
    wine->数据["耐久度"] = 0.5;
    物品对象(Var(inner))->数据.get("储存内容").arr()[1] = Var(wine);
    outer->数据.get("储存内容").arr()[2] = Var(inner);
    outer->数据["耐久度"] = 87.25;

    Var save = outer->数据化转写();
    auto text = eng::to_json_text(save, eng::JsonStyle::compact());
    ASSERT_TRUE(text);
    // All numbers are read back as reals here, so it is up to 读档物品 to turn fields such as 质量 into
    // integers again, in nested items too.
    auto parsed = eng::parse_json(*text, eng::JsonNumbers::Real);
    ASSERT_TRUE(parsed.ok);
    auto back = 读档物品(parsed.value);

    EXPECT_EQ(back->数据.get("质量"), Var(60));
    EXPECT_TRUE(back->数据.get("质量").is_int());
    EXPECT_DOUBLE_EQ(back->数据.get("耐久度").f(), 87.25);
    auto inner2 = 物品对象(back->数据.get("储存内容")[2]);
    ASSERT_TRUE(inner2);
    EXPECT_EQ(inner2->编号(), 物品代码::葡萄酒瓶);
    auto wine2 = 物品对象(inner2->数据.get("储存内容")[1]);
    ASSERT_TRUE(wine2);
    EXPECT_DOUBLE_EQ(wine2->数据.get("耐久度").f(), 0.5);
    // Empty slots are saved as well. Without them the bottle would move from slot 2 to slot 0.
    EXPECT_TRUE(back->数据.get("储存内容").arr()[0].is_null());
    EXPECT_EQ(back->数据化转写(), save);
}

TEST_F(ItemTest, LoadFixUpMakesWholeOnlyTheWholeFields) {
    auto it = std::make_shared<背包_道具基类>();
    // The record looks as JSON leaves it: whole numbers are reals and the attribute codes are text
    // keys.
    Var rec = Dict{{"编号", 12.0},
                   {"质量", 7.9},
                   {"新鲜度", 30.5},
                   {"充能", 12.75},
                   {"属性", Dict{{"3", 2.5}}},
                   {"词条", Array{4.0, 9.0}},
                   {"增加能力", Array{Dict{{"编号", 4.0}, {"等级", 2.0}}}},
                   {"名称", "老伙计"}};
    Var out = it->物品重塑(rec);
    EXPECT_TRUE(out.get("编号").is_int());
    EXPECT_EQ(out.get("编号"), Var(12));
    // Quality is cut, so 7.9 gives 7, while 新鲜度 and 充能 keep their fractions.
    EXPECT_EQ(out.get("质量"), Var(7));
    EXPECT_DOUBLE_EQ(out.get("新鲜度").f(), 30.5);
    EXPECT_DOUBLE_EQ(out.get("充能").f(), 12.75);
    // The text key "3" becomes the number 3, because attributes are looked up by numeric code. The
    // value under it stays 2.5.
    EXPECT_TRUE(out.get("属性").dict().has(3));
    EXPECT_DOUBLE_EQ(out.get("属性").get(3).f(), 2.5);
    EXPECT_TRUE(out.get("词条").arr()[0].is_int());
    EXPECT_EQ(out.get("增加能力").arr()[0], Var(Dict{{"编号", 4}, {"等级", 2}}));
    EXPECT_TRUE(out.get("增加能力").arr()[0].get("等级").is_int());
    EXPECT_EQ(out.get("名称"), Var("老伙计"));
}

// A view is handed out again while nothing it reads changed, and every change is
// seen: the view after it is the one a fresh object over the same record gives.
TEST_F(ItemTest, KeptViewFollowsTheRecordTheRowAndTheContents) {
    // 造物 is a function and not a finished item, because the world is restarted for each case and
    // the item has to be made after that.
    struct Case {
        const char* 名;
        std::function<物品指针()> 造物;
        std::function<void(背包_道具基类&)> 改;
    };
    auto 斧 = [] { return 造(物品代码::伐木斧, 50); };
    auto 瓶 = [] {
        return 造(物品代码::葡萄酒瓶, 0, Dict{{"预设储存", Array{Dict{{"编号", 物品代码::葡萄酒液}, {"质量", 100}}}}});
    };
    const std::vector<Case> cases = {
        {"the quality", 斧, [](背包_道具基类& it) { it.数据["质量"] = 90; }},
        {"wear", 斧, [](背包_道具基类& it) { it.置物品耐久度(-5); }},
        {"the freshness", [] { return 造(物品代码::面包, 50); }, [](背包_道具基类& it) { it.数据["新鲜度"] = 3; }},
        {"an added word", 斧, [](背包_道具基类& it) { it.数据["增加词条"] = Array{词条代码::金欲}; }},
        {"its row changed in place", 斧,
         [](背包_道具基类&) { Item->物品[物品代码::伐木斧]["价值"] = 12345; }},
        {"its row replaced", 斧,
         [](背包_道具基类&) {
             // The copy is deep, so the old row stays as it was and the view can only notice the
             // change by seeing that another row now stands under the code.
             Var row = Item->定义(物品代码::伐木斧).duplicate(true);
             row["名称"] = "新斧";
             Item->物品.set(物品代码::伐木斧, row);
         }},
        {"a content's quality", 瓶,
         [](背包_道具基类& it) { 物品对象(it.数据.get("储存内容").arr()[0])->数据["质量"] = 10; }},
        {"a content taken out", 瓶, [](背包_道具基类& it) { it.数据["储存内容"].arr()[0] = Var(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // SetUp runs once for the whole test, but some cases edit the catalogue's axe row. Without
        // this restart the later axe cases would begin with the changed row.
        测试::开始游戏世界();
        auto it = c.造物();
        const Var before = it->取属性();
        // This compares identity, not content: an equal view that was built again would fail.
        EXPECT_TRUE(it->取属性().dict().same(before.dict())) << "nothing changed: the kept view";
        c.改(*it);
        const Var after = it->取属性();
        // The second object shares the record but has no kept view, so it has to compute
        // everything and shows what a correct view looks like now.
        auto fresh = std::make_shared<背包_道具基类>();
        fresh->数据 = it->数据;
        EXPECT_TRUE(after.identical(fresh->取属性())) << "the view a fresh object gives";
        // Guards the case itself: if the edit had no visible effect, the check above would pass
        // even with an outdated view.
        EXPECT_FALSE(after.identical(before)) << "the change shows";
    }
}
