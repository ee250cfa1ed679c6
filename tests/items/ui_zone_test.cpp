// The eat, trash and use-on-hero zones and the need/injury shared eating routine.
#include <cmath>

#include "items/DropZones.h"
#include "items/Eating.h"
#include "items/ui_fixture.h"
#include "skills/SkillIds.h"

using namespace itemfx;

namespace {
// Builds the drag payload the tests hand to 放下物品: 来源 names the list the item comes from ("仓库" is
// used here with Lord->背包, "装备" with hero->装备列表()), 位置 is the index in that list, and 数组 stays
// null.
Var 载荷(const std::string& 来源, int 位置) { return Dict{{"位置", 位置}, {"来源", 来源}, {"数组", Var()}}; }
}  // namespace

class ZoneTest : public UiTest {};

TEST_F(ZoneTest, EatZoneDrinksFromAContainerAndKeepsIt) {
    auto* eat = tree->root()->add<Food_Using>();
    Var canteen = 放(0, 物品代码::登山包, {{"空置", true}});
    // c has to share storage with the canteen's 储存内容: the two writes below fill the canteen
    // through it, and the null check after the drop sees what the zone took out.
    Array c = 物品对象(canteen)->数据.get("储存内容").arr();
    // The rubble sits in a lower slot than the water, so the zone has to pass over something
    // inedible to reach the drink.
    c[1] = Var(造(物品代码::碎石));
    c[2] = Var(造(物品代码::净水));
    const double before = hero->数据.get("饮水", 0).f();
    eat->放下物品(载荷("仓库", 0));
    EXPECT_EQ(Lord->背包[0], canteen);
    EXPECT_TRUE(c[2].is_null()) << "the one serving of water is used";
    EXPECT_FALSE(c[1].is_null());
    EXPECT_GT(hero->数据.get("饮水", 0).f(), before);
    const std::string N = hero->取数据().get("名称").s();
    EXPECT_NE(std::find(提示.begin(), 提示.end(), N + "喝下了【净水】。"), 提示.end());

    // Nothing edible: the refusal, nothing changes.
    提示.clear();
    eat->放下物品(载荷("仓库", 0));
    EXPECT_EQ(最后提示(), "这玩意可不能吃。");
}

TEST_F(ZoneTest, EatToastsFollowTheOneTable) {
    struct Case {
        int 编号;
        std::string 后缀;
    };
    const std::string N = hero->取数据().get("名称").s();
    // 食用提示 gets just the code and the two names, so these wordings are checked without any item
    // being eaten.
    for (const Case& c : {Case{物品代码::香烟普通, "从【香烟普通】中取出一支并点燃。"}, Case{物品代码::污水, "强迫自己喝下了【污水】。"},
                          Case{物品代码::经验药丸, "服用了【经验药丸】，获得了10000经验。"},
                          Case{物品代码::面包, "享用了【面包】。"}}) {
        SCOPED_TRACE(c.后缀);
        EXPECT_EQ(食用::食用提示(c.编号, N, Item->物品名称(c.编号)), N + c.后缀);
    }
    const int64_t exp = hero->数据.get("经验", 0).i();
    放(0, 物品代码::经验药丸);
    tree->root()->add<Food_Using>()->放下物品(载荷("仓库", 0));
    EXPECT_TRUE(Lord->背包[0].is_null());
    // Gained experience may be turned into a level, which can leave 经验 no higher than before, so
    // either sign of progress counts.
    EXPECT_TRUE(hero->数据.get("经验", 0).i() > exp || hero->数据.get("等级", 1).i() > 1);
}

TEST_F(ZoneTest, UnidentifiedItemsAreRefusedByEatAndUseZones) {
    放(0, 物品代码::面包, {{"增加词条", Array{词条代码::未鉴定}}});
    tree->root()->add<Food_Using>()->放下物品(载荷("仓库", 0));
    EXPECT_EQ(最后提示(), "无法使用此道具，因为其尚未鉴定完成。");
    tree->root()->add<SYL>()->放下物品(载荷("仓库", 0));
    EXPECT_EQ(最后提示(), "无法使用此道具，因为其尚未鉴定完成。");
    EXPECT_FALSE(Lord->背包[0].is_null());
}

TEST_F(ZoneTest, UseOnHeroNeedsTheWordAndHandsTheViewToTheHub) {
    // Both are references into the hub, so the checks further down read what the zone has written
    // there since.
    int& who = hub.用于英雄编号;
    Var& got = hub.用于英雄;
    auto* zone = tree->root()->add<SYL>();
    放(0, 物品代码::钢管);
    zone->放下物品(载荷("仓库", 0));
    EXPECT_EQ(最后提示(), "无法使用此道具，因为其缺乏词条:【可向英雄使用】");
    放(1, 物品代码::绷带);
    zone->放下物品(载荷("仓库", 1));
    EXPECT_EQ(who, 0);
    EXPECT_EQ(got.get("来源"), Var("仓库"));
    EXPECT_EQ(got.get("位置"), Var(1));
    EXPECT_EQ(最后提示(), "向" + hero->取数据().get("名称").s() + "使用了【绷带】。");
    // An equipped item does nothing but the sound.
    提示.clear();
    // 提示 was emptied just before, so an empty list afterwards proves this drop raised no notice.
    zone->放下物品(载荷("装备", 1));
    EXPECT_TRUE(提示.empty());
}

TEST_F(ZoneTest, TrashZoneDropsOnTheGroundButKeepsQuestItemsAndGoods) {
    auto* trash = tree->root()->add<LJ>();
    Var bread = 放(0, 物品代码::面包);
    Var pass = 放(1, 物品代码::旧金山永久通行证);
    Var good = 放(2, 物品代码::苹果);
    // The mark goes on this one apple's own data, not on its item code; it is what makes the zone
    // treat the apple as goods.
    物品对象(good)->数据["商品"] = true;
    trash->放下物品(载荷("仓库", 0));
    trash->放下物品(载荷("仓库", 1));
    trash->放下物品(载荷("仓库", 2));
    Var pile = Global->取地面堆(3, 4);
    ASSERT_TRUE(pile.is_dict());
    // Three drops were made, and a pile of one holding the bread shows that the pass and the apple
    // were both turned away.
    EXPECT_EQ(pile.get("物品").size(), 1u);
    EXPECT_EQ(pile.get("物品").arr()[0], bread);
    EXPECT_EQ(Lord->背包[1], pass);
    EXPECT_EQ(Lord->背包[2], good);
    // An equipped item lands on the same pile.
    hero->装备列表()[0] = Var(造(物品代码::安全帽));
    trash->放下物品(载荷("装备", 0));
    EXPECT_EQ(Global->取地面堆(3, 4).get("物品").size(), 2u);
    EXPECT_TRUE(hero->装备列表()[0].is_null());
}

TEST_F(ZoneTest, MedicineTreatsOnlyItsInjury) {
    hero->数据["损伤"] = Dict{{"流血", Dict{{"数值", 5}, {"已治疗", 0}}}};
    Var band = 放(0, 物品代码::绷带);
    物品位置 p{Lord->背包, 0, true};
    // The wrong injury is tried first on the same bandage. The durability check at the end expects
    // exactly one point below the maximum, so a refusal that cost a use would show there.
    EXPECT_EQ(食用::治疗(*hero, p, 损伤代码::骨折), 食用::治疗结果::不能用);
    EXPECT_EQ(最后提示(), "无法这么使用【绷带】。");
    EXPECT_EQ(食用::治疗(*hero, p, 损伤代码::流血), 食用::治疗结果::治疗);
    EXPECT_DOUBLE_EQ(物品对象(band)->数据.get("耐久度").f(), Item->定义(物品代码::绷带).get("耐久度上限").f() - 1);
}

// A medicine's strength: the bandage takes 3 off bleeding at 1 + 效率, where 效率 is
// 1.0, + 0.05 a level of 强效药物 on a medicine, + 0.15 a level of 再世神农 and 0.05
// a point of 植物学 on a herb.
TEST_F(ZoneTest, MedicineStrengthFollowsTheHerbAndDrugSkills) {
    struct Case {
        const char* 名;
        bool 草药;
        int 神农, 强效;
        double 植物学, 剩下;
    };
    // Worked through from 20: the plain bandage takes 3 × 2 = 6, leaving 14, and its 植物学 of 2 adds
    // nothing because it is no herb. 强效药物 2 gives 效率 1.1, so 3 × 2.1 = 6.3 leaves 13.7. The herb
    // with both gets 1 + 0.15 + 0.1 = 1.25, and 13.25 becomes 13.3. The last row shows that 植物学
    // counts on a herb only once 再世神农 is learned.
    const std::vector<Case> cases = {
        {"a bandage", false, 0, 0, 2, 14},
        {"强效药物 2", false, 0, 2, 0, 13.7},
        {"a herb with 再世神农 1 and 植物学 2", true, 1, 0, 2, 13.3},  // 20 − 3 × 2.25, rounded
        {"a herb with 植物学 2 but no 再世神农", true, 0, 0, 2, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // Injury, skills and bandage are all set anew for each case, so no healing or wear carries
        // over into the next.
        hero->数据["损伤"] = Dict{{"流血", Dict{{"数值", 20}, {"已治疗", 0}}}};
        hero->数据["技能"] = Dict{{技能号::再世神农, c.神农},
                                  {技能号::强效药物, c.强效}};
        hero->数据["植物学"] = c.植物学;
        放(0, 物品代码::绷带, c.草药 ? Dict{{"增加词条", Array{词条代码::草药}}} : Dict{});
        物品位置 p{Lord->背包, 0, true};
        ASSERT_EQ(食用::治疗(*hero, p, 损伤代码::流血), 食用::治疗结果::治疗);
        EXPECT_NEAR(hero->数据.get("损伤").get("流血").get("数值").f(), c.剩下, 1e-9);
    }
}

// 金英振's medicine: one use in ten smells odd and poisons as well (3 to 8 points,
// doubled like every change), two in ten are stale and heal half; the rest heal fully.
TEST_F(ZoneTest, KimsMedicineIsSometimesOddAndSometimesStale) {
    int odd = 0, stale = 0;
    for (int i = 0; i < 400; ++i) {
        // 中毒 starts at 0, so any poison read after the treatment came from this one bandage.
        hero->数据["损伤"] = Dict{{"流血", Dict{{"数值", 20}, {"已治疗", 0}}}, {"中毒", Dict{{"数值", 0}, {"已治疗", 0}}}};
        提示.clear();
        放(0, 物品代码::绷带, {{"增加词条", Array{词条代码::金英振的药}}});
        物品位置 p{Lord->背包, 0, true};
        ASSERT_EQ(食用::治疗(*hero, p, 损伤代码::流血), 食用::治疗结果::治疗);
        const Var hurt = hero->数据.get("损伤");
        const double bleed = hurt.get("流血").get("数值").f(), poison = hurt.get("中毒").get("数值").f();
        if (最后提示() == "【绷带】闻起来似乎有股怪味...") {
            ++odd;
            // An odd dose still heals in full: 20 − 3 × 2 = 14.
            EXPECT_EQ(bleed, 14);
            // A roll of 3 to 8 doubled gives 6 to 16, and always an even number.
            EXPECT_TRUE(poison >= 6 && poison <= 16 && std::fmod(poison, 2) == 0) << poison;
        } else if (最后提示() == "【绷带】看起了像是放了二十年一样旧...") {
            ++stale;
            // Half of the usual 6 is 3, so 20 drops to 17.
            EXPECT_EQ(bleed, 17);
            EXPECT_EQ(poison, 0);
        } else {
            EXPECT_TRUE(提示.empty()) << 最后提示();
            EXPECT_EQ(bleed, 14);
            EXPECT_EQ(poison, 0);
        }
    }
    // Of 400 uses about 40 should be odd and 80 stale. The standard deviations are 6 and 8, so
    // both ranges leave more than three of them on either side.
    EXPECT_TRUE(odd >= 20 && odd <= 60) << odd;
    EXPECT_TRUE(stale >= 50 && stale <= 110) << stale;
}

// The dragon pill gives a point of strength three times in ten, else 300 experience.
TEST_F(ZoneTest, DragonPillGivesStrengthOrExperience) {
    const std::string N = hero->取数据().get("名称").s();
    bool strong = false, learned = false;
    for (int i = 0; i < 12; ++i) {
        auto twin = std::make_shared<英雄_数据基类>();
        // The deep copy is taken before the pill is eaten. Giving the twin 300 experience directly
        // then shows where the hero should end up, level-ups included, without repeating the level
        // rules here.
        twin->数据 = hero->数据.duplicate(true);
        // Read again for every pill, since earlier ones may already have raised it.
        const int64_t strength = hero->数据.get("力量", 0).i();
        提示.clear();
        放(0, 物品代码::龙药);
        物品位置 p{Lord->背包, 0, true};
        ASSERT_EQ(食用::吃(*hero, p, nullptr), 食用::结果::吃下);
        if (hero->数据.get("力量", 0).i() == strength + 1) {
            strong = true;
            EXPECT_NE(std::find(提示.begin(), 提示.end(), N + "的力量增加了。"), 提示.end());
        } else {
            learned = true;
            EXPECT_NE(std::find(提示.begin(), 提示.end(), N + "获得了300经验"), 提示.end());
            twin->获得经验(300);
            EXPECT_EQ(hero->数据.get("经验", 0).f(), twin->数据.get("经验", 0).f());
            EXPECT_EQ(hero->数据.get("等级", 1).f(), twin->数据.get("等级", 1).f());
        }
    }
    EXPECT_TRUE(strong && learned);
}
