// Damage intake: resistance and penetration, armour, hit points in and out of
// battle, the last-stand skill, equipment reactions and knock-offs.
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "heroes/HeroIds.h"
#include "items/ItemCodes.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

class Damage : public ::testing::Test {
protected:
    void SetUp() override { w = &fx::Bind(); }
    // The stored life has to be written before 进入战斗计算, which sets up the 战斗数据 that battle damage
    // is then taken from. Values put into 数据 afterwards are not what these tests measure.
    static 英雄指针 fighter(double hp = 100) {
        auto h = fx::空英雄();
        h->数据["生命"] = hp;
        h->进入战斗计算();
        return h;
    }
    fx::World* w = nullptr;
};

TEST_F(Damage, ResistanceAndPenetration) {
    struct Case {
        const char* name;
        Dict hit;
        double resist;
        int dealt;
    };
    // Penetration is taken off the resistance first: 30 - 10 leaves 20 %, so 10 becomes 8. At -20
    // the hit stays 10 and does not grow to 12, and 150 - 10 is still above 100, so nothing gets
    // through.
    std::vector<Case> cases = {
        {"worked example", {{"锋锐伤害", 10}, {"锋锐穿透", 10}}, 30, 8},
        {"negative resistance adds nothing", {{"锋锐伤害", 10}}, -20, 10},
        {"resistance above 100 gives nothing", {{"锋锐伤害", 10}, {"锋锐穿透", 10}}, 150, 0},
        {"true damage ignores resistance", {{"真实伤害", 7}}, 90, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = fx::空英雄();
        h->数据["躯干锋锐抗性"] = c.resist;
        h->进入战斗计算();
        Dict r = h->承受伤害_战斗(c.hit, {{"命中部位", "躯干"}});
        EXPECT_EQ(r.get("造成伤害", -1).i(), c.dealt);
        EXPECT_EQ(h->战斗数据.get("生命").f(), 100 - c.dealt);
    }
    auto h = fx::空英雄();
    h->数据["腿脚毒素抗性"] = 40;
    h->进入战斗计算();
    // The resistance is looked up by body part and damage kind together: 40 % against poison on
    // the legs turns 5 into 3.
    EXPECT_EQ(h->承受伤害_战斗({{"毒素伤害", 5}}, {{"命中部位", "腿脚"}}).get("造成伤害", -1).i(), 3);
}

TEST_F(Damage, ArmourAbsorbsFirstAndInjuryFollows) {
    auto h = fx::空英雄();
    h->数据["躯干锋锐抗性"] = 30;
    h->进入战斗计算();
    // Five points of armour take the first part of the 8 dealt and the other 3 come off life, 100
    // to 97. The result still reports the full 8, so 造成伤害 is not the life lost.
    h->变更护甲(5);
    Dict r = h->承受伤害_战斗({{"锋锐伤害", 10}, {"锋锐穿透", 10}}, {{"命中部位", "躯干"}});
    EXPECT_EQ(r.get("造成伤害", -1).i(), 8);
    EXPECT_EQ(h->战斗数据.get("生命").f(), 97);
    EXPECT_EQ(h->战斗数据.get("护甲").f(), 0);
    // The wound may be booked under either of these two injuries, so the test bounds their sum and
    // not one of them.
    double graze = h->数据.get("损伤").get("擦伤").get("数值").f();
    double small = h->数据.get("损伤").get("小伤口").get("数值").f();
    EXPECT_GT(graze + small, 0);
    EXPECT_LE(graze + small, 0.5);

    auto capped = fighter();
    capped->变更护甲(500);
    EXPECT_EQ(capped->战斗数据.get("护甲").f(), 30) << "护甲上限 is 30 % of the cap";
    // The lower end is held as well: 30 - 50 would be -20, and armour stops at 0.
    capped->变更护甲(-50);
    EXPECT_EQ(capped->战斗数据.get("护甲").f(), 0);
}

TEST_F(Damage, OutsideBattleNeverKills) {
    auto h = fx::空英雄();
    h->数据["生命"] = 5;
    // This hero never called 进入战斗计算, so the hit lands on the stored life. 5 - 10 is raised to 1,
    // while the message still names the full 10 points.
    h->承受伤害_战斗({{"钝击伤害", 10}}, {{"提示", true}});
    EXPECT_EQ(h->数据.get("生命").f(), 1);
    EXPECT_EQ(w->提示.back(), "【测试】受到了10点伤害。");
    h->数据["生命"] = 150;
    // Even a hit of 0 passes through the limits, which brings a stored life of 150 down to the cap
    // of 100.
    h->承受伤害_战斗({{"钝击伤害", 0}});
    EXPECT_EQ(h->数据.get("生命").f(), 100);
}

TEST_F(Damage, LastStandSavesOnce) {
    auto h = fighter(10);
    fx::学(h, 技能号::不屈, 2);
    // 50 true damage would defeat a hero with 10 life. At level 2 the skill leaves 1 life, grants
    // 4 armour and adds one animation to the result.
    Dict first = h->承受伤害_战斗({{"真实伤害", 50}});
    EXPECT_FALSE(first.get("被击败", true).b());
    EXPECT_EQ(h->战斗数据.get("生命").f(), 1);
    EXPECT_EQ(h->战斗数据.get("护甲").f(), 4);
    EXPECT_EQ(first.get("额外数据", nullptr).get("技能动画").arr().size(), 1u);
    h->承受伤害_战斗({{"真实伤害", 4}});
    // The skill has been spent in this battle, so the same blow now defeats the hero, and both the
    // returned result and the battle record have to say so.
    Dict second = h->承受伤害_战斗({{"真实伤害", 50}});
    EXPECT_TRUE(second.get("被击败", false).b());
    EXPECT_TRUE(h->战斗数据.get("被击败").b());
}

TEST_F(Damage, EquipmentReactions) {
    const Dict durable{{"耐久度上限", 100}};
    int sun = w->定义("烈日胸甲", {{fx::抗性码("躯干", "钝击"), 5}}, {词条代码::烈日灼魂}, durable);
    int will = w->定义("战意护符", {}, {词条代码::战意});
    int mount = w->定义("山巍盔", {{fx::头部全属性抗性, 3}}, {词条代码::山巍}, durable);
    int relic = w->定义("神器", {}, {词条代码::神器});

    auto h = fighter();
    auto sun_item = w->造(sun), will_item = w->造(will), mount_item = w->造(mount);
    h->装备列表()[3] = Var(sun_item);
    h->装备列表()[9] = Var(will_item);
    h->装备列表()[0] = Var(mount_item);
    h->装备列表()[5] = Var(w->造(relic));
    int will_counters = 0;
    // The hits are kept at 1 point because the hero must outlive the whole test: 8 here, 4 and 4
    // to the head and 1 at the end make 17 of 100 life.
    for (int hit = 0; hit < 8; ++hit) {
        Dict r = h->承受伤害_战斗({{"真实伤害", 1}}, {{"命中部位", "躯干"}});
        for (const Var& c : r.get("反击", nullptr).arr()) will_counters += c.get("名称").s() == "战意";
    }
    EXPECT_EQ(will_counters, 2) << "every fourth hit, covered part or not";
    // One point of durability goes per hit on the covered part: eight body hits take the
    // breastplate from 100 to 92.
    EXPECT_EQ(sun_item->数据.get("耐久度").f(), 92);
    EXPECT_EQ(mount_item->数据.get("耐久度").f(), 100) << "the helmet does not cover the body";
    EXPECT_EQ(mount_item->数据.get("山巍", 0).i(), 0);

    // Without an attacker record the mountain set counts its hits but strikes nothing back.
    for (int hit = 0; hit < 4; ++hit) {
        Dict r = h->承受伤害_战斗({{"真实伤害", 1}}, {{"命中部位", "头部"}});
        for (const Var& c : r.get("反击", nullptr).arr()) EXPECT_NE(c.get("名称").s(), "山巍");
    }
    Dict attacker{{"生命上限", 300}};
    int mountain = 0;
    for (int hit = 0; hit < 4; ++hit) {
        // Four more head hits, now with an attacker record, give exactly one 山巍 counter. The
        // record holds nothing but 生命上限, so that is all the counter can read of the attacker.
        Dict r = h->承受伤害_战斗({{"真实伤害", 1}}, {{"命中部位", "头部"}, {"来源数据", attacker}});
        for (const Var& c : r.get("反击", nullptr).arr())
            if (c.get("名称").s() == "山巍") {
                ++mountain;
                EXPECT_EQ(c.get("伤害").get("真实伤害").f(), 1.5);
            }
    }
    EXPECT_EQ(mountain, 1);

    // Outside battle the war-spirit counter neither counts nor heals.
    auto calm = fx::空英雄();
    auto calm_will = w->造(will);
    calm->装备列表()[9] = Var(calm_will);
    for (int hit = 0; hit < 4; ++hit) calm->承受伤害_战斗({{"真实伤害", 1}});
    // The test asks for the key and not for a value of 0: outside battle the counter must not even
    // be created on the item.
    EXPECT_FALSE(calm_will->数据.has("战意"));

    // At 100 the knock-off takes the breastplate, the charm and the helmet in one hit, three
    // items, and passes over the relic in slot 5.
    Dict stripped = h->承受伤害_战斗({{"真实伤害", 1}}, {{"脆性瓦解", 100}});
    EXPECT_EQ(stripped.get("掉落装备", nullptr).arr().size(), 3u);
    EXPECT_TRUE(h->装备列表()[5].is_obj()) << "relics stay";
}

TEST_F(Damage, SteelSkinAndThorns) {
    int thorny = w->定义("荆棘甲", {{fx::抗性码("躯干", "锋锐"), 0}}, {},
                         {{"耐久度上限", 100},
                          {"能力", Array{Dict{{"编号", 能力代码::荆棘}, {"等级", 10}},
                                         Dict{{"编号", 能力代码::结实}, {"等级", 10}}}}});
    auto h = fighter();
    auto armour = w->造(thorny);
    h->装备列表()[3] = Var(armour);
    Dict r = h->承受伤害_战斗({{"锋锐伤害", 6}}, {{"命中部位", "躯干"}});
    Array counters = r.get("反击", nullptr).arr();
    ASSERT_GE(counters.size(), 1u);
    EXPECT_EQ(counters[0].get("名称").s(), "装备反击");
    // The hit of 6 is answered with 2 points of true damage, whatever the kind of the incoming
    // damage was; here it was 锋锐.
    EXPECT_EQ(counters[0].get("伤害").get("真实伤害").f(), 2);
    EXPECT_EQ(armour->数据.get("耐久度").f(), 100) << "结实 at level 10 never wears";
}

}  // namespace
