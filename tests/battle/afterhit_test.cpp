// What a landed blow does and what a miss does.
#include "battle_fixture.h"
#include "items/AttributeCodes.h"

namespace battletest {
namespace {

// Calls 战斗夹具's SetUp by name and then lays out the duel itself with strength 0, so that no
// strength bonus blurs the small damage figures the tests expect.
class 命中后测试 : public 单挑夹具 {
protected:
    void SetUp() override {
        战斗夹具::SetUp();
        布置(1, Dict{{"力量", 0}});
    }
};

TEST_F(命中后测试, 木剑第十七次命中变石剑_未命中不算) {
    // Five misses leave the counter at 0, sixteen hits leave the sword as it was, and the
    // seventeenth hit turns the same item object into the stone sword.
    auto sword = 装备(我->英雄, 物品代码::木剑, 4).as<背包_道具基类>();
    for (int i = 0; i < 5; ++i) 打(w, 我, 敌, {}, 空(), 武器卡());
    EXPECT_EQ(sword->数据.get("攻击次数", 0).i(), 0);
    for (int i = 0; i < 16; ++i) 打(w, 我, 敌, {}, 中(), 武器卡());
    EXPECT_EQ(sword->编号(), 物品代码::木剑);
    打(w, 我, 敌, {}, 中(), 武器卡());
    EXPECT_EQ(sword->编号(), 物品代码::石剑);
    EXPECT_EQ(sword->数据.get("耐久度", 0).i(), 200);
    // The default of −1 makes a missing key fail: the counter must have been written back to 0,
    // not just dropped.
    EXPECT_EQ(sword->数据.get("攻击次数", -1).i(), 0);
    auto toasts = 提示文本(w);
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "你的【木剑】突然变成了【石剑】。"), toasts.end());
}

TEST_F(命中后测试, 萃血对流血的目标回血并使其中毒) {
    auto blade = 装备(我->英雄, 物品代码::精钢匕首, 4).as<背包_道具基类>();
    blade->数据["增加词条"] = Array{词条代码::萃血};
    敌->英雄->新增状态(状态号::流血, 2, Dict{{"层数", 1}});
    // Read with the battle flag, because healing is capped by the limit that holds in battle.
    int cap = 我->英雄->取数据(Dict{{"战斗", true}}).get("生命上限", 0).ii();
    struct Case {
        int 生命;
        int 期望;
    };
    // The heal is a hundredth of the life limit in whole numbers, at least 1: a limit of 80 gives
    // 80 / 100 = 0, so 1, and a limit of 250 gives 2. At full life nothing is added.
    for (const Case& c : std::vector<Case>{{cap - 10, cap - 10 + std::max(1, cap / 100)}, {cap, cap}}) {
        我->英雄->战斗数据["生命"] = c.生命;
        打(w, 我, 敌, {}, 中(), 武器卡());
        EXPECT_EQ(我->英雄->战斗数据.get("生命", 0).i(), c.期望);
    }
    EXPECT_TRUE(敌->英雄->是否有状态(状态号::中毒));
}

// 无孔不入 at level 2: half the dagger's hits take 2 armour, never more than is
// left, each with the skill's popup. The dagger deals no damage here, so the
// armour moves by the skill alone.
TEST_F(命中后测试, 无孔不入最多拿走剩下的护甲) {
    auto dagger = 装备(我->英雄, 物品代码::精钢匕首, 4).as<背包_道具基类>();
    dagger->数据["属性"] = Dict{};
    我->英雄->数据["技能"][技能号::无孔不入] = 2;
    // Counts this skill's popups so far; a count that rose across one blow tells that the skill
    // fired on that blow.
    auto popups = [this] {
        int n = 0;
        for (const Var& e : 日志(w, "技能动画", 我)) n += e.get("编号", -1).ii() == 技能号::无孔不入;
        return n;
    };
    ASSERT_GE(敌->英雄->取数据(Dict{{"战斗", true}}).get("护甲上限", 0).i(), 5) << "armour of 5 fits the target";
    int fired = 0;
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        // Alternates 5 and 1 armour: when the skill fires, 5 goes to 3, and 1 goes to 0 rather
        // than to −1.
        const int before = i % 2 ? 1 : 5;
        SCOPED_TRACE("armour " + std::to_string(before));
        敌->英雄->战斗数据["护甲"] = before;
        const int shown = popups();
        打(w, 我, 敌, {}, Dict{{"必定命中", true}, {"无法暴击", true}, {"无法流血", true}}, 武器卡());
        const bool took = popups() > shown;
        fired += took;
        EXPECT_EQ(敌->英雄->战斗数据.get("护甲", -1).i(), took ? (before == 1 ? 0 : 3) : before);
    }
    // At one half, 40 blows fire about 20 times; the bounds of 10 and 30 lie some three standard
    // deviations away, so chance alone rarely fails this.
    EXPECT_GE(fired, n / 4);
    EXPECT_LE(fired, 3 * n / 4);
}

TEST_F(命中后测试, 抵抗压低晕眩与缴械的几率) {
    敌->英雄->数据["技能"][技能号::抵抗] = 2;
    int stunned = 0;
    const int n = 300;
    for (int i = 0; i < n; ++i) {
        // A stun left from the blow before would be counted again, so it is taken off first.
        敌->英雄->移除状态(状态号::晕眩);
        size_t before = 日志(w, "技能动画", 敌).size();
        Dict extra = 中(Dict{{"附加状态", Array{Dict{{"概率", 100}, {"状态", Dict{{"编号", 状态号::晕眩}, {"时间", 1}}}}}}});
        打(w, 我, 敌, Dict{{"钝击伤害", 1}}, extra);
        // The resistance shows its popup once per blow, whether or not the stun gets through.
        EXPECT_EQ(日志(w, "技能动画", 敌).size(), before + 1);
        stunned += 敌->英雄->是否有状态(状态号::晕眩);
    }
    // The stun is sent with a chance of 100, so the skill alone brings it down to about one in
    // ten: 30 of 300, with roughly 15 to 45 accepted.
    EXPECT_NEAR(stunned / double(n), 0.10, 0.05);
}

TEST_F(命中后测试, 暴击的伤害数字即使为零也带标记) {
    // Without armour in the way, the number shown is the plain 0 of the blow.
    敌->英雄->战斗数据["护甲"] = 0;
    打(w, 我, 敌, Dict{{"钝击伤害", 0}}, Dict{{"必定命中", true}, {"暴击率修正", 1000}});
    Var shown = 日志(w, "显示伤害", 敌).back();
    EXPECT_EQ(shown.get("伤害", -1).i(), 0);
    EXPECT_TRUE(shown.get("暴击", false).truthy());
}

TEST_F(命中后测试, 同时是匕首和刀剑的武器两份利器经验) {
    auto blade = 装备(我->英雄, 物品代码::精钢匕首, 4).as<背包_道具基类>();
    blade->数据["增加词条"] = Array{词条代码::刀剑};
    blade->数据["属性"] = Dict{{属性代码::锋锐伤害, 7}};
    Var& d = 我->英雄->数据;
    double before = d.get("利器经验", 0).f();
    // The blow must show exactly 7, since the experience compared below depends on the damage
    // dealt.
    auto r = 打(w, 我, 敌, {}, 中(Dict{{"命中部位", "躯干"}}), 武器卡());
    ASSERT_EQ(r.显示, 7);
    double after = d.get("利器经验", 0).f();
    // One direct award serves as the yardstick, so the test needs no conversion factor of its own.
    // It is measured from the value after the blow, and the blow must have brought exactly twice
    // as much.
    我->英雄->获得技能经验("利器", 17);
    double one = d.get("利器经验", 0).f() - after;
    EXPECT_GT(one, 0);
    EXPECT_DOUBLE_EQ(after - before, 2 * one);
}

TEST_F(命中后测试, 盾击推开两格可越过三十) {
    w->置距离(29);
    打(w, 我, 敌, Dict{{"钝击伤害", 1}}, 中(), Dict{{"编号", 卡牌号::盾击}});
    EXPECT_EQ(w->距离(), 31);
    // The second push misses and must leave the distance at 31: neither a further push nor a pull
    // back to 30.
    打(w, 我, 敌, Dict{{"钝击伤害", 1}}, 空(), Dict{{"编号", 卡牌号::盾击}});
    EXPECT_EQ(w->距离(), 31);
}

TEST_F(命中后测试, 战无止境每回合一次) {
    我->英雄->数据["技能"][技能号::战无止境] = 1;
    // Clears the mark that the skill was used this turn; the first kill then raises the action
    // points from 0 to 2.
    我->英雄->战斗数据["战无止境"] = false;
    我->英雄->战斗数据["行动力"] = 0;
    // A second victim is needed because the first is out after its defeat. Both have 1 life
    // against 5 true damage, so both blows kill.
    NEWZDYX* second = 放(w, 造(英雄编号::普通丧尸), 敌方, {1, 0});
    敌->英雄->战斗数据["生命"] = 1;
    second->英雄->战斗数据["生命"] = 1;
    auto r1 = 打(w, 我, 敌, Dict{{"真实伤害", 5}}, 中());
    EXPECT_TRUE(r1.结果.get("击败", false).truthy());
    EXPECT_EQ(我->英雄->战斗数据.get("行动力", -1).i(), 2);
    打(w, 我, second, Dict{{"真实伤害", 5}}, 中());
    EXPECT_EQ(我->英雄->战斗数据.get("行动力", -1).i(), 2);
}

TEST_F(命中后测试, 远近皆备_未击倒的射击接一次免费近战) {
    我->英雄->数据["技能"][技能号::远近皆备] = 1;
    auto sword = 装备(我->英雄, 物品代码::黑色片刀, 4).as<背包_道具基类>();
    // Reach 2 decides the outcome: at distance 2 the free melee follows the shot, at 3 the blade
    // falls short. The damage of 1 keeps the blade's part in the fight small.
    sword->数据["属性"] = Dict{{属性代码::范围, 2}, {属性代码::锋锐伤害, 1}};
    装备(我->英雄, 物品代码::土制小手枪, 5).as<背包_道具基类>()->置物品装填弹药(6);
    for (auto [d, follow] : std::vector<std::pair<int, bool>>{{2, true}, {3, false}}) {
        SCOPED_TRACE(d);
        w->置距离(d);
        w->行动英雄 = 我;
        // 打 does not raise this counter itself, as the row at distance 3 shows with 0, so a
        // difference of 1 is the follow-up blow.
        int plays = w->出牌次数;
        打(w, 我, 敌, {}, 中(Dict{{"远程攻击", true}}), Dict{{"编号", 卡牌号::射击}, {"装备编号", 5}});
        EXPECT_EQ(w->出牌次数 - plays, follow ? 1 : 0);
    }
}

// Effects of a landed blow, each row with its chance at the skill's top level (1 for
// the sure ones): the attacker is armed afresh, strikes, and the row looks at what the
// blow changed, again and again for a chance below 1.
TEST_F(命中后测试, 命中之后的效果与几率) {
    struct Case {
        const char* 名;
        // 准备 runs once per row after the field is laid out, 每次 before each blow, and 发生 right
        // after it.
        std::function<void()> 准备, 每次;
        Dict 额外;
        std::function<bool()> 发生;
        double 几率;
    };
    const auto worn_hat = [this] { 装备(敌->英雄, 物品代码::冲锋衣, 3); };
    // Shared by the loot rows: 每次 notes the size before the blow and 发生 compares with it.
    size_t loot = 0;
    const std::vector<Case> cases = {
        {"嗜血狂暴 2 against a bleeding target: 60 %",
         [&] {
             技(技能号::嗜血狂暴, 2);
             敌->英雄->新增状态(状态号::流血, 2, Dict{{"层数", 1}});
         },
         [&] { 我->英雄->移除状态(状态号::战斗狂暴); }, 中(), [&] { return 我->英雄->是否有状态(状态号::战斗狂暴); },
         0.6},
        {"废品狂战士 3 on a junk weapon gives an action point: 30 %", [&] { 技(技能号::废品狂战士, 3); },
         [&] { 我->英雄->战斗数据["行动力"] = 0; }, 中(),
         [&] { return 我->英雄->战斗数据.get("行动力", 0).i() == 1; }, 0.3},
        {"a sure bleed lasts two turns", [] {}, [] {}, 中(Dict{{"无法流血", false}, {"流血率修正", 1000}}),
         [&] { return 敌->英雄->取状态时间(状态号::流血) == 2; }, 1},
        {"gear knocked off an ordinary zombie joins the loot", worn_hat, [&] { loot = w->战利品.size(); },
         中(Dict{{"脆性瓦解", 1000}}), [&] { return w->战利品.size() == loot + 1; }, 1},
        {"gear knocked off a unit that drops none stays out of it",
         [&] {
             worn_hat();
             // The assignment replaces the whole tag list, so 丧尸 is written again beside the tag
             // that stops the drop.
             敌->英雄->数据["词条"] = Array{生物词条::丧尸, 生物词条::不掉落装备};
         },
         [&] { loot = w->战利品.size(); }, 中(Dict{{"脆性瓦解", 1000}}), [&] { return w->战利品.size() == loot; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // Lays out the field again so that skills, states and gear of one row do not reach the
        // next. The lambdas read w, 我 and 敌 when they are called, and so look at the field as it
        // stands after this.
        布置(1, Dict{{"力量", 0}});
        装备(我->英雄, 物品代码::木棍, 4).as<背包_道具基类>()->数据["属性"] = Dict{{属性代码::锋锐伤害, 1}};
        c.准备();
        const int n = c.几率 < 1 ? 100 : 1;
        int seen = 0;
        for (int i = 0; i < n; ++i) {
            c.每次();
            打(w, 我, 敌, {}, c.额外, 武器卡());
            seen += c.发生();
        }
        // With 100 blows a chance of 0.6 passes from about 45 to 75 hits. A sure effect gets one
        // blow, and a miss there is off by 1 and fails.
        EXPECT_NEAR(seen / double(n), c.几率, 0.15);
    }
}

TEST_F(命中后测试, 撞击落空让攻击者蹒跚_身形灵巧除外) {
    for (int nimble : {0, 1}) {
        SCOPED_TRACE(nimble);
        我->英雄->数据["技能"][技能号::身形灵巧] = nimble;
        // The stagger from the first pass would still be on the attacker and make the nimble pass
        // fail.
        我->英雄->移除状态(状态号::蹒跚);
        打(w, 我, 敌, Dict{{"钝击伤害", 3}}, 空(), Dict{{"编号", 卡牌号::撞击}});
        EXPECT_EQ(我->英雄->是否有状态(状态号::蹒跚), nimble == 0);
        // The duration is asked only where the state is expected to exist.
        if (nimble == 0) {
            EXPECT_EQ(我->英雄->取状态时间(状态号::蹒跚), 2);
        }
    }
}

}  // namespace
}  // namespace battletest
