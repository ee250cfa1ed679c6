// Blows that set off blows: counter-attacks, the pierce shot, the self-destruct
// blast and the extra attacks of a weapon, and what keeps the chain bounded.
#include "battle_fixture.h"
#include "items/AttributeCodes.h"

namespace battletest {
namespace {

// The helpers below read the battle's display log from an index onward. A test therefore takes the
// log's size just before a blow and passes it in, so entries of earlier blows never mix with the
// chain under test.
class 连锁测试 : public 单挑夹具 {
protected:
    void SetUp() override {
        // GoogleTest does not chain SetUp functions, so the base one has to be called here, before
        // 布置 uses what it prepares.
        战斗夹具::SetUp();
        // The places matter to later tests: with the target at {1, 0}, {0, 0} and {2, 0} lie
        // beside it and {1, 1} behind it. Agility 10 is what the blade storm's count of strikes
        // rests on.
        布置(4, Dict{{"力量", 0}, {"敏捷", 10}}, {1, 0}, {1, 0});
    }
    // The attacks the log shows after `from`, as {attacker, target name, 额外攻击}.
    std::vector<std::tuple<const NEWZDYX*, std::string, bool>> 攻击们(size_t from) const {
        std::vector<std::tuple<const NEWZDYX*, std::string, bool>> out;
        // Log order is kept, so entry 0 is the first blow shown and a blow it set off comes after
        // it.
        for (size_t i = from; i < w->显示日志.size(); ++i)
            if (w->显示日志[i].操作 == "攻击明细")
                out.emplace_back(w->显示日志[i].单位, w->显示日志[i].参数.get("目标", "").s(),
                                 w->显示日志[i].参数.get("额外攻击", false).truthy());
        return out;
    }
    // The 全伤害加深 of each extra attack the log shows after `from`.
    std::vector<double> 额外攻击加深(size_t from) const {
        // An entry without 全伤害加深 reads as 0, so an expected 0 also accepts a missing value.
        std::vector<double> out;
        for (size_t i = from; i < w->显示日志.size(); ++i)
            if (w->显示日志[i].操作 == "攻击明细" && w->显示日志[i].参数.get("额外攻击", false).truthy())
                out.push_back(w->显示日志[i].参数.get("全伤害加深", 0).f());
        return out;
    }
};

TEST_F(连锁测试, 装备反击每击一次_反击不再被反击) {
    // Both wear a reflecting coat; the counter of the struck one is never countered in turn.
    for (NEWZDYX* u : {我, 敌}) {
        auto coat = 装备(u->英雄, 物品代码::冲锋衣, 3).as<背包_道具基类>();
        coat->数据["属性"] = Dict{{属性代码::躯干钝击抗性, 1}};
        coat->数据["能力"] = Array{Dict{{"编号", 能力代码::反射}, {"等级", 5}}};
    }
    size_t from = w->显示日志.size();
    // The blow is fixed on the torso because the coat's only attribute here is a torso resistance.
    打(w, 我, 敌, Dict{{"钝击伤害", 20}}, 中(Dict{{"命中部位", "躯干"}}));
    auto attacks = 攻击们(from);
    // One blow and one counter. Since the first attacker wears the same coat, a counter to the
    // counter would show as a third entry.
    ASSERT_EQ(attacks.size(), 2u);
    EXPECT_EQ(std::get<0>(attacks[1]), 敌);
    EXPECT_EQ(std::get<1>(attacks[1]), 我->名称());
}

TEST_F(连锁测试, 战意在距离三以上打遍攻击方) {
    NEWZDYX* second = 放(w, 造(英雄编号::卢卡斯, Dict{{"幸运", 0}}), 我方, {0, 0});
    second->英雄->战斗数据["生命"] = 100000;
    auto charm = 装备(敌->英雄, 物品代码::冲锋衣, 3).as<背包_道具基类>();
    charm->数据["增加词条"] = Array{词条代码::战意};
    // The two distances sit on either side of the limit: at 4 both units of the attacking side are
    // struck, at 3 none, so the distance must be greater than 3.
    for (auto [d, strikes] : std::vector<std::pair<int, size_t>>{{4, 2}, {3, 0}}) {
        SCOPED_TRACE(d);
        w->置距离(d);
        charm->数据["战意"] = 3;  // the next hit is the fourth
        size_t from = w->显示日志.size();
        打(w, 我, 敌, Dict{{"钝击伤害", 1}}, 中());
        size_t by_target = 0;
        // Only the attacker is compared, which leaves the opening blow by 我 out of the count.
        for (auto& [who, target, extra] : 攻击们(from)) by_target += who == 敌;
        EXPECT_EQ(by_target, strikes);
    }
}

TEST_F(连锁测试, 穿透射击打到身后的单位) {
    技(技能号::穿透力, 1);
    装备(我->英雄, 物品代码::土制小手枪, 5).as<背包_道具基类>()->置物品装填弹药(6);
    // The card names slot 5, the slot the loaded pistol was put in, so the blow is made with that
    // weapon.
    Dict shot{{"编号", 卡牌号::射击}, {"装备编号", 5}};
    // Nobody behind: one blow.
    size_t from = w->显示日志.size();
    // The large critical modifier is there to make the blow critical. The pierce can then be
    // checked on a single shot, while the non-critical case further down needs sampling.
    打(w, 我, 敌, {}, 中(Dict{{"远程攻击", true}, {"无法暴击", false}, {"暴击率修正", 1000}}), shot);
    EXPECT_EQ(攻击们(from).size(), 1u);
    NEWZDYX* behind = 放(w, 造(英雄编号::普通丧尸), 敌方, {1, 1});
    behind->英雄->战斗数据["生命"] = 100000;
    from = w->显示日志.size();
    打(w, 我, 敌, {}, 中(Dict{{"远程攻击", true}, {"无法暴击", false}, {"暴击率修正", 1000}}), shot);
    auto attacks = 攻击们(from);
    ASSERT_EQ(attacks.size(), 2u);
    EXPECT_TRUE(std::get<2>(attacks[1]));
    // The scan finds the second 攻击明细 entry, the pierced blow. Having asserted two entries, both
    // loops stop inside the log; the do-while steps off the first entry before testing again.
    size_t i = from;
    while (w->显示日志[i].操作 != "攻击明细") ++i;
    do ++i;
    while (w->显示日志[i].操作 != "攻击明细");
    EXPECT_EQ(w->显示日志[i].参数.get("全伤害加深", 0).f(), -70);
    // Without a critical the chance is 12 per level plus luck: 76 at level 2 and luck 52.
    技(技能号::穿透力, 2);
    我->英雄->数据["幸运"] = 52;
    int pierced = 0;
    const int n = 100;
    for (int k = 0; k < n; ++k) {
        from = w->显示日志.size();
        打(w, 我, 敌, {}, 中(Dict{{"远程攻击", true}}), shot);
        pierced += 攻击们(from).size() > 1;
    }
    // 12 × 2 + 52 = 76. Over 100 shots the standard deviation is about 0.043, so the margin of
    // 0.12 is nearly three of them; fewer shots would need a wider margin.
    EXPECT_NEAR(pierced / double(n), 0.76, 0.12);
}

// 裂地震波 strikes the units beside the hammer's target at −100 + 20 per level.
TEST_F(连锁测试, 裂地震波打到目标两旁_伤害按等级削减) {
    技(技能号::裂地震波, 1);
    装备(我->英雄, 物品代码::小铁锤, 4);
    NEWZDYX* beside = 放(w, 造(英雄编号::普通丧尸), 敌方, {0, 0});
    beside->英雄->战斗数据["生命"] = 100000;
    size_t from = w->显示日志.size();
    打(w, 我, 敌, {}, 中(), 武器卡());
    // Level 1 gives −100 + 20 = −80. The single element also shows that only the one occupied
    // place beside the target was struck.
    EXPECT_EQ(额外攻击加深(from), std::vector<double>{-80});
    ASSERT_EQ(攻击们(from).size(), 2u);
    EXPECT_EQ(std::get<1>(攻击们(from)[1]), beside->名称());
}

TEST_F(连锁测试, 自爆在距离六以内_每层一次七点真实伤害) {
    // Distance 7 is just out of reach and 6 just within it; the two blasts there match the two
    // levels of 自爆.
    for (auto [d, blasts] : std::vector<std::pair<int, size_t>>{{7, 0}, {6, 2}}) {
        SCOPED_TRACE(d);
        w->置距离(d);
        NEWZDYX* bomb = 放(w, 造(英雄编号::爆炸丧尸, Dict{}, Dict{{技能号::自爆, 2}}), 敌方, {0, 0});
        // With life 1, the 5 true damage below is enough to kill the unit and set off its blast.
        bomb->英雄->战斗数据["生命"] = 1;
        我->英雄->战斗数据["护甲"] = 0;
        double before = 我->英雄->战斗数据.get("生命", 0).f();
        size_t from = w->显示日志.size();
        打(w, 我, bomb, Dict{{"真实伤害", 5}}, 中());
        size_t seen = 0;
        for (auto& [who, target, extra] : 攻击们(from)) seen += who == bomb;
        EXPECT_EQ(seen, blasts);
        // A blast that hits deals 3 + 2 × 2 true damage.
        double lost = before - 我->英雄->战斗数据.get("生命", 0).f();
        // A blast may miss, so the loss can be 0, 7 or 14 and only a multiple of 7 is required.
        // The next check adds the upper bound, which at distance 7 forces the loss to 0.
        EXPECT_EQ(static_cast<int>(lost) % 7, 0);
        EXPECT_LE(lost, 7.0 * blasts);
    }
}

TEST_F(连锁测试, 横扫按等级削减_刀锋狂飙的次数) {
    NEWZDYX* left = 放(w, 造(英雄编号::普通丧尸), 敌方, {0, 0});
    NEWZDYX* right = 放(w, 造(英雄编号::普通丧尸), 敌方, {2, 0});
    for (NEWZDYX* u : {left, right}) u->英雄->战斗数据["生命"] = 100000;
    auto club = 装备(我->英雄, 物品代码::木棍, 4).as<背包_道具基类>();
    for (auto [g, deep] : std::vector<std::pair<int, double>>{{5, 0}, {1, -80}}) {
        SCOPED_TRACE(g);
        // The whole ability list is replaced, so the level of the previous pass does not linger on
        // the club.
        club->数据["能力"] = Array{Dict{{"编号", 能力代码::横扫}, {"等级", g}}};
        size_t from = w->显示日志.size();
        打(w, 我, 敌, {}, 中(), 武器卡());
        // One entry for each neighbour: level 5 gives −100 + 100 = 0 and level 1 gives −80. The
        // extra parentheses keep the comma in the braces from splitting the macro's arguments.
        EXPECT_EQ(额外攻击加深(from), (std::vector<double>{deep, deep}));
    }
    // Blade storm of level 1 at agility 10: 1 to 3 strikes.
    club->数据["能力"] = Array{Dict{{"编号", 能力代码::刀锋狂飙}, {"等级", 1}}};
    std::set<size_t> counts;
    for (int i = 0; i < 40; ++i) {
        size_t from = w->显示日志.size();
        打(w, 我, 敌, {}, 中(), 武器卡());
        // The main blow is subtracted, leaving only the strikes of the blade storm.
        counts.insert(攻击们(from).size() - 1);
    }
    // The lowest count has to turn up within the 40 blows, but the highest is only bounded, so a
    // run that never rolls 3 still passes.
    EXPECT_EQ(*counts.begin(), 1u);
    EXPECT_LE(*counts.rbegin(), 3u);
}

TEST_F(连锁测试, 单持足矣只在另一只手空着时_额外攻击不再额外) {
    技(技能号::单持足矣, 2);
    auto club = 装备(我->英雄, 物品代码::木棍, 4).as<背包_道具基类>();
    club->数据["属性"] = Dict{{属性代码::钝击伤害, 5}};
    // Returns how many of 100 blows drew an off-hand strike. The limit of two entries inside shows
    // that such a strike does not set off another.
    auto count_offhand = [&] {
        int n = 0;
        for (int i = 0; i < 100; ++i) {
            size_t from = w->显示日志.size();
            打(w, 我, 敌, {}, 中(), 武器卡());
            auto a = 攻击们(from);
            EXPECT_LE(a.size(), 2u);
            n += a.size() == 2;
        }
        return n;
    };
    EXPECT_GT(count_offhand(), 0);
    // The shield fills slot 5, the other hand, and from then on not one of 100 blows may bring an
    // extra strike.
    装备(我->英雄, 物品代码::木盾, 5);
    EXPECT_EQ(count_offhand(), 0);
}

TEST_F(连锁测试, 额外攻击重掷武器伤害_其余种类再次加深) {
    技(技能号::单持足矣, 2);
    auto club = 装备(我->英雄, 物品代码::木棍, 4).as<背包_道具基类>();
    club->数据["属性"] = Dict{{属性代码::钝击伤害, 10}};
    // The off-hand strike comes by chance, so blows are repeated until one shows it. The first
    // such blow is checked and ends the test; running out of tries is a failure, so the checks
    // cannot be skipped silently.
    for (int i = 0; i < 200; ++i) {
        size_t from = w->显示日志.size();
        打(w, 我, 敌, Dict{{"毒素伤害", 10}}, 中(Dict{{"毒素伤害加深", 100}}), 武器卡());
        std::vector<Dict> traces;
        for (size_t k = from; k < w->显示日志.size(); ++k)
            if (w->显示日志[k].操作 == "攻击明细") traces.push_back(w->显示日志[k].参数.dict());
        if (traces.size() < 2) continue;
        EXPECT_EQ(traces[0].get("伤害", Dict{}).get("毒素伤害", 0).f(), 20);
        // The extra strike starts from the toxin already deepened: 10 becomes 20 in the first
        // blow, then 20 becomes 40. The weapon's blunt 10 is rolled anew, so it stays 10 and does
        // not add up to 20.
        EXPECT_EQ(traces[1].get("伤害", Dict{}).get("毒素伤害", 0).f(), 40);
        EXPECT_EQ(traces[1].get("伤害", Dict{}).get("钝击伤害", 0).f(), 10);
        return;
    }
    ADD_FAILURE() << "no off-hand strike in 200 blows";
}

}  // namespace
}  // namespace battletest
