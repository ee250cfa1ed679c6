// Hit chance: the hit and miss weights, the draw, the rescue by 反手奇招 and
// the turning aside by 反击之舞.
#include "battle_fixture.h"
#include "items/AttributeCodes.h"

namespace battletest {
namespace {

class 命中测试 : public 单挑夹具 {
protected:
    void SetUp() override {
        战斗夹具::SetUp();
        布置(10, Dict{{"敏捷", 20}});
    }
    // Asks for the weights and the draw without striking a blow. A negative card or slot number
    // leaves its key out, so 命中(-1) is an attack with no card at all.
    Var 命中(int 卡牌, Dict 额外 = {}, int 装备编号 = -1) {
        Dict card;
        if (卡牌 >= 0) card.set("编号", 卡牌);
        if (装备编号 >= 0) card.set("装备编号", 装备编号);
        return w->计算命中率(我, 敌, Dict{{"卡牌", card}, {"额外数据", 额外}, {"伤害", Dict{}}});
    }
};

TEST_F(命中测试, 命中与丢失的权重) {
    // Hit: agility 20 + 10; miss: 3 + agility / 5 + the distance term of shots.
    EXPECT_EQ(命中(-1).get("命中率", 0).f(), 30);
    EXPECT_EQ(命中(-1).get("丢失率", 0).f(), 3);
    我->英雄->数据["技能"][技能号::精准攻击] = 2;
    // Level 2 of 精准攻击 makes up exactly for the −6: 30 − 6 + 6 = 30. The skill is then set back to
    // 0 to keep it out of the cases below.
    EXPECT_EQ(命中(-1, Dict{{"命中率修正", -6}}).get("命中率", 0).f(), 30);
    我->英雄->数据["技能"][技能号::精准攻击] = 0;
    struct Case {
        const char* 名;
        int 卡牌;
        int 距离;
        int 避弹体质;
        int 目标敏捷;
        double 丢失;
    };
    // A shot adds 3.5 per step of distance (10 × 3.5 = 35, 2 × 3.5 = 7), and 7.5 per step against
    // 避弹体质 2. The grappling axe adds 10 per step. Agility 14 / 5 is cut to 2, not rounded to 3.
    const std::vector<Case> cases = {
        {"a shot at distance 10 adds 35", 卡牌号::射击, 10, 0, 0, 3 + 35},
        {"against 避弹体质 2 it adds 75", 卡牌号::瞄准射击, 10, 2, 0, 3 + 75},
        {"a flurry counts as a shot", 卡牌号::倾泻子弹, 2, 0, 0, 3 + 7},
        {"the grappling axe at distance 4 adds 40", 卡牌号::钩锁飞斧, 4, 0, 0, 3 + 40},
        {"a sword blow has no distance term", 卡牌号::攻击, 10, 2, 0, 3},
        {"agility 14 adds 3 + 2", 卡牌号::攻击, 10, 0, 14, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        w->置距离(c.距离);
        // Distance, skill and agility are written on each pass, since the units are shared and a
        // value left from the previous case would change the sum.
        敌->英雄->数据["技能"][技能号::避弹体质] = c.避弹体质;
        敌->英雄->数据["敏捷"] = c.目标敏捷;
        EXPECT_DOUBLE_EQ(命中(c.卡牌).get("丢失率", 0).f(), c.丢失);
    }
}

// The unit modifiers of the weights, worn on a hat: the target's encumbrance and the
// attacker's hit modifier add to the hit weight (30 at agility 20), the target's
// dodge modifier to the miss weight (3 at agility 0).
TEST_F(命中测试, 累赘度命中修正与闪避修正进入权重) {
    struct Case {
        const char* 名;
        int 目标累赘, 攻方命中, 目标闪避;
        double 命中率, 丢失率;
    };
    // The last row shows that the modifiers simply add up: 30 + 15 + 12 = 57 and 3 + 9 = 12.
    const std::vector<Case> cases = {
        {"the target's encumbrance 15", 15, 0, 0, 45, 3},
        {"the attacker's hit modifier 12", 0, 12, 0, 42, 3},
        {"the target's dodge modifier 9", 0, 0, 9, 30, 12},
        {"all three", 15, 12, 9, 57, 12},
    };
    // A worn item whose attributes are these alone.
    auto 戴帽 = [this](NEWZDYX* u, Dict attributes) {
        // Slot 0 takes a fresh club as a mere carrier. Its attributes are replaced as a whole, so
        // neither its own nor those of the previous case count.
        装备(u->英雄, 物品代码::木棍, 0).as<背包_道具基类>()->数据["属性"] = attributes;
    };
    敌->英雄->数据["敏捷"] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // Both of the target's values go into one call, because a second 戴帽 on the same unit would
        // replace the first.
        戴帽(敌, Dict{{属性代码::累赘度, c.目标累赘}, {属性代码::闪避修正, c.目标闪避}});
        戴帽(我, Dict{{属性代码::命中修正, c.攻方命中}});
        Var r = 命中(-1);
        EXPECT_DOUBLE_EQ(r.get("命中率", 0).f(), c.命中率);
        EXPECT_DOUBLE_EQ(r.get("丢失率", 0).f(), c.丢失率);
    }
}

// The bow is steady out to 2 + 3 per level; past that, or with a gun, the distance counts.
TEST_F(命中测试, 尾羽平衡只为弓在近处免去距离项) {
    // Bow and pistol are worn together; the slot number in each case, 5 or 4, decides which one
    // fires.
    装备(我->英雄, 物品代码::木制短弓, 5);
    装备(我->英雄, 物品代码::土制小手枪, 4);
    struct Case {
        const char* 名;
        int 等级, 距离, 装备编号;
        double 丢失;
    };
    // The bow's limit is 2 + 3 = 5 at level 1 and 2 + 6 = 8 at level 2. One step further the whole
    // distance counts, not just the excess: 6 × 3.5 = 21 and 9 × 3.5 = 31.5. The pistol pays 5 ×
    // 3.5 = 17.5 even within the limit.
    const std::vector<Case> cases = {
        {"level 1, a bow at 5", 1, 5, 5, 3},
        {"level 1, a bow at 6", 1, 6, 5, 3 + 21},
        {"level 1, a pistol at 5", 1, 5, 4, 3 + 17.5},
        {"level 2, a bow at 8", 2, 8, 5, 3},
        {"level 2, a bow at 9", 2, 9, 5, 3 + 31.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        我->英雄->数据["技能"][技能号::尾羽平衡] = c.等级;
        w->置距离(c.距离);
        EXPECT_DOUBLE_EQ(命中(卡牌号::射击, {}, c.装备编号).get("丢失率", 0).f(), c.丢失);
    }
}

TEST_F(命中测试, 抽签的命中率) {
    int hits = 0;
    const int n = 1000;
    // The weights are 30 and 3 + 7 = 10. The expected share fits a whole-number draw from 0 to 40,
    // both ends included, that hits up to 30: 31 of 41 values.
    for (int i = 0; i < n; ++i) hits += 命中(-1, Dict{{"丢失率修正", 7}}).get("结果", false).truthy();
    // 31 of 41 draws.
    EXPECT_NEAR(hits / double(n), 31.0 / 41, 0.05);
    for (int i = 0; i < 50; ++i) {
        // The modifier brings the hit weight to 0. Counted like the draws above, 0 against 3 would
        // still hit one time in four, so 50 misses in a row show that a zero weight never hits.
        Var r = 命中(-1, Dict{{"命中率修正", -30}});
        // The default is true, so a missing 结果 fails the check instead of passing as a miss.
        EXPECT_FALSE(r.get("结果", true).truthy());
    }
    // A negative miss weight counts as 1: weights 30 and 1 hit 31 of 32.
    hits = 0;
    for (int i = 0; i < n; ++i) hits += 命中(-1, Dict{{"丢失率修正", -50}}).get("结果", false).truthy();
    EXPECT_NEAR(hits / double(n), 31.0 / 32, 0.03);
}

TEST_F(命中测试, 反手奇招救回失手_必定命中无视抽签) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        我->英雄->数据["技能"][技能号::反手奇招] = level;
        int rescued = 0;
        const int n = 300;
        for (int i = 0; i < n; ++i) {
            // The −1000 makes the ordinary draw miss, so a blow that lands here was rescued by the
            // skill. Blows that were not rescued are skipped below.
            auto r = 打(w, 我, 敌, Dict{{"钝击伤害", 1}}, Dict{{"命中率修正", -1000}, {"无法暴击", true}});
            if (!r.明细.get("命中", false).truthy()) continue;
            ++rescued;
            EXPECT_EQ(r.明细.get("D", Array{}).get(4, 0).f(), level >= 2 ? -40 : -70);
            Var s = r.明细.get("状态", Array{}).get(-1, {});
            EXPECT_EQ(s.get("状态").get("编号", -1).ii(), 状态号::压制);
            EXPECT_EQ(s.get("概率", 0).f(), level >= 2 ? 100 : 20);
        }
        // The rescue chance is 0.25 at level 1 and 0.40 at level 2. Over 300 blows the standard
        // deviation stays under 0.03, which the margin of 0.08 allows for.
        EXPECT_NEAR(rescued / double(n), level >= 2 ? 0.40 : 0.25, 0.08);
    }
    // Without the skill, only 必定命中 can carry the next blow past the −1000.
    我->英雄->数据["技能"][技能号::反手奇招] = 0;
    auto sure = 打(w, 我, 敌, Dict{{"钝击伤害", 1}}, Dict{{"命中率修正", -1000}, {"必定命中", true}});
    EXPECT_GE(sure.显示, 0);
}

TEST_F(命中测试, 反击之舞把近战武器攻击转回攻击者) {
    敌->英雄->数据["敏捷"] = 200;
    敌->英雄->新增状态(状态号::反击之舞, 1);
    装备(我->英雄, 物品代码::木棍, 4);
    // Plenty of life, so that the blow turned back on the attacker does not end the battle before
    // the other cases run.
    我->英雄->战斗数据["生命"] = 1000;
    struct Case {
        const char* 名;
        Dict 额外;
        bool 转回;
    };
    const std::vector<Case> cases = {
        {"a melee weapon blow", Dict{{"必定命中", false}}, true},
        {"a shot is never turned", Dict{{"远程攻击", true}}, false},
        {"an extra attack is never turned", Dict{{"额外攻击", true}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // Both life totals are read anew for each case, because damage from the earlier ones stays
        // on the units.
        double mine = 我->英雄->战斗数据.get("生命", 0).f(), theirs = 敌->英雄->战斗数据.get("生命", 0).f();
        Dict extra = c.额外;
        extra.set("命中率修正", 1000);
        extra.set("命中部位", "躯干");
        打(w, 我, 敌, {}, extra, Dict{{"编号", 卡牌号::攻击}, {"装备编号", 4}});
        bool self_hit = 我->英雄->战斗数据.get("生命", 0).f() < mine;
        bool target_hit = 敌->英雄->战斗数据.get("生命", 0).f() < theirs;
        EXPECT_EQ(self_hit, c.转回);
        // A turned blow must spare the target altogether, and one that is not turned must hurt the
        // target alone, so exactly one side loses life.
        EXPECT_EQ(target_hit, !c.转回);
    }
}

}  // namespace
}  // namespace battletest
