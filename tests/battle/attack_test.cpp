// The attack pipeline: strength bonus, the weapon's own damage, deepening,
// critical hits, and what the caller's record keeps.
#include "battle_fixture.h"
#include "items/AttributeCodes.h"

namespace battletest {
namespace {

// Lays out the duel without fixing the strength; tests that depend on it write it themselves.
class 攻击测试 : public 单挑夹具 {
protected:
    void SetUp() override {
        战斗夹具::SetUp();
        布置(1);
    }
    // A weapon in the hand slot whose attributes are exactly these.
    void 武器(int 物品, Dict 属性) { 装备(我->英雄, 物品, 4).as<背包_道具基类>()->数据["属性"] = 属性; }
    // A sure hit on the torso.
    static Dict 稳(Dict extra = {}) {
        // A body part named by the caller is kept, and the torso is used only when there is none.
        extra.set("命中部位", extra.get("命中部位", "躯干"));
        return 中(extra);
    }
};

TEST_F(攻击测试, 力量_武器伤害_加深与暴击的算例) {
    struct Case {
        const char* 名;
        int 力量;
        Dict 武器属性;  // empty: no weapon, the card's own damage
        Dict 伤害;
        Dict 额外;
        int 枪斗术 = 0;
        int 期望;
    };
    // The figures follow from percentages: strength 16 gives 60 %, so 10 becomes 16; strength 9
    // gives 41.25 %, so 14.125 shows as 14; half of 60 % makes 13. Deepenings add up before they
    // apply: 20 − 50 = −30 %, so 10 becomes 7. Where the weapon rolls blunt 10, the card's blunt 5
    // is dropped and its poison 3 stays, 13 in all.
    const std::vector<Case> cases = {
        {"strength 16 on a blunt 10 weapon", 16, Dict{{属性代码::钝击伤害, 10}}, {}, 稳(), 0, 16},
        {"strength 9", 9, Dict{{属性代码::钝击伤害, 10}}, {}, 稳(), 0, 14},
        {"a ranged record takes no strength", 16, Dict{{属性代码::钝击伤害, 10}}, {}, 稳(Dict{{"远程攻击", true}}), 0, 10},
        {"枪斗术 2 gives half of it", 16, Dict{{属性代码::钝击伤害, 10}}, {}, 稳(Dict{{"远程攻击", true}}), 2, 13},
        {"a card's own damage gains nothing from strength", 16, {}, Dict{{"钝击伤害", 10}}, 稳(), 0, 10},
        {"blunt 10, +20 blunt and -50 on all", 0, {}, Dict{{"钝击伤害", 10}},
         稳(Dict{{"钝击伤害加深", 20}, {"全伤害加深", -50}}), 0, 7},
        {"true damage is never deepened", 16, Dict{{属性代码::真实伤害, 4}}, {}, 稳(Dict{{"全伤害加深", 200}}), 0, 4},
        // The kind's own deepening counts once, at the end, not also on the weapon's roll.
        {"same-kind deepening counts once", 0, Dict{{属性代码::钝击伤害, 10}}, {}, 稳(Dict{{"钝击伤害加深", 50}}), 0,
         15},
        {"the weapon's roll replaces the card's value of its kind", 0, Dict{{属性代码::钝击伤害, 10}},
         Dict{{"钝击伤害", 5}, {"毒素伤害", 3}}, 稳(), 0, 13},
        {"a critical hit doubles the typed damage", 0, Dict{{属性代码::钝击伤害, 10}}, {},
         稳(Dict{{"无法暴击", false}, {"暴击率修正", 1000}}), 0, 20},
        // Worn, the weapon's crit damage is in the hero's as well: 1 + 1.5 + 0.5.
        {"the weapon's crit damage adds in percent", 0, Dict{{属性代码::钝击伤害, 10}, {属性代码::暴击伤害, 50}}, {},
         稳(Dict{{"无法暴击", false}, {"暴击率修正", 1000}}), 0, 30},
        {"a critical hit leaves true damage", 0, Dict{{属性代码::真实伤害, 4}}, {},
         稳(Dict{{"无法暴击", false}, {"暴击率修正", 1000}}), 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // The same hero serves all rows, so strength and skill are written each time, zeros
        // included.
        我->英雄->数据["力量"] = c.力量;
        我->英雄->数据["技能"][技能号::枪斗术] = c.枪斗术;
        Dict card;
        if (!c.武器属性.empty()) {
            武器(物品代码::木棍, c.武器属性);
            card = 武器卡();
        } else {
            // Empties the hand slot, or the weapon of an earlier row would still be worn while the
            // card's own damage is tested.
            我->英雄->装备列表()[4] = Var();
        }
        // Armour would take its share of the blow, and the number shown would no longer be the one
        // worked out in the table.
        敌->英雄->战斗数据["护甲"] = 0;
        auto r = 打(w, 我, 敌, c.伤害.duplicate(true), c.额外.duplicate(true), card);
        EXPECT_EQ(r.显示, c.期望) << r.明细.get("伤害", {}).str();
    }
}

TEST_F(攻击测试, 武器伤害区间与流血率) {
    武器(物品代码::木棍, Dict{{属性代码::钝击伤害, Array{3, 5}}});
    我->英雄->数据["力量"] = 0;
    std::map<int, int> seen;
    for (int i = 0; i < 200; ++i) ++seen[打(w, 我, 敌, {}, 稳(), 武器卡()).显示];
    // Only 3, 4 and 5 may come up, and all three do within 200 blows; the low end must come up
    // more often than the high end.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[3], seen[5]);
    EXPECT_GT(seen[5], 0);
    // Bleed level 2 of the weapon and no skills: 6 %.
    Var it = 我->英雄->装备列表()[4];
    it.as<背包_道具基类>()->数据["能力"] = Array{Dict{{"编号", 能力代码::流血}, {"等级", 2}}};
    int bled = 0;
    for (int i = 0; i < 600; ++i) {
        // The extra data are written out here without 无法流血, since this part needs the weapon's
        // bleed to be able to happen.
        auto r = 打(w, 我, 敌, {}, Dict{{"必定命中", true}, {"无法暴击", true}}, 武器卡());
        // Looks at the states in this blow's own record, not on the target, where a bleed from an
        // earlier blow would be counted again.
        for (const Var& s : r.明细.get("状态", Array{}).arr())
            if (s.get("状态").get("编号", -1).ii() == 状态号::流血) ++bled;
    }
    // 6 % of 600 blows is 36; the bounds leave about four standard deviations on either side.
    EXPECT_GT(bled, 15);
    EXPECT_LT(bled, 60);
}

// 无法暴击 wins even over a bonus of 1000, while a bonus of 100 without it is enough to make all 50
// blows critical. The key's presence in the result is what counts.
TEST_F(攻击测试, 无法暴击与必定暴击) {
    int crits = 0;
    for (int i = 0; i < 50; ++i)
        if (打(w, 我, 敌, Dict{{"钝击伤害", 1}}, Dict{{"必定命中", true}, {"暴击率修正", 1000}, {"无法暴击", true}})
                .结果.has("暴击"))
            ++crits;
    EXPECT_EQ(crits, 0);
    for (int i = 0; i < 50; ++i)
        if (打(w, 我, 敌, Dict{{"钝击伤害", 1}}, Dict{{"必定命中", true}, {"暴击率修正", 100}}).结果.has("暴击")) ++crits;
    EXPECT_EQ(crits, 50);
}

TEST_F(攻击测试, 倒下的目标不受攻击_调用者的记录不变) {
    Var record = Dict{{"伤害", Dict{{"钝击伤害", 3}}}, {"卡牌", Dict{}}, {"额外数据", Dict{{"必定命中", true}}}};
    // A deep copy, so that a change inside the nested damage or extra data would show in the
    // comparison after two attacks with the same record.
    Var before = record.duplicate(true);
    跑完(w->攻击(我, 敌, record, Dict{}));
    跑完(w->攻击(我, 敌, record, Dict{}));
    EXPECT_EQ(record, before);
    敌->被击败结算();
    size_t sounds = w->日志计数("音效");
    // Against a fallen target the attack gives back an empty record and plays no sound, although a
    // hit sound is passed in.
    Var r = 跑完(w->攻击(我, 敌, record, Dict{{"命中音效", "x"}}));
    EXPECT_TRUE(r.is_dict() && r.dict().empty());
    EXPECT_EQ(w->日志计数("音效"), sounds);
}

TEST_F(攻击测试, 武器伤害加成计算) {
    // The result is in percent and keeps its fraction; 41.25 must not be rounded here, only the
    // damage shown at the end.
    EXPECT_DOUBLE_EQ(NNZD::武器伤害加成计算(16), 60);
    EXPECT_DOUBLE_EQ(NNZD::武器伤害加成计算(9), 41.25);
}

}  // namespace
}  // namespace battletest
