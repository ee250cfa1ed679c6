// The attack's modifiers: an ally's guardian, the counters of skills, the
// weapon's state, its tags and its item abilities.
#include "battle_fixture.h"
#include "items/AttributeCodes.h"

namespace battletest {
namespace {

// Strikes one attacker against one target and reads the breakdown record the blow returns, so a
// modifier shows up as a number in it or as the difference between two blows. 明细 makes every blow
// hit and by default bars criticals, which leaves the compared values free of those two rolls;
// tests about misses or criticals call 打 directly. The fighters, their gear and their counters
// persist through a test, so whatever one blow sets is still there for the next unless the test
// rewrites it.
class 修正测试 : public 单挑夹具 {
protected:
    void SetUp() override {
        战斗夹具::SetUp();
        // The attacker stands at {0, 1}, which leaves {0, 0} in front of it for the guardian
        // test's ally.
        布置(1, Dict{{"力量", 0}}, {0, 1});
    }
    // Extra keys from the caller are kept, except that 必定命中 is always overwritten. Passing 暴击率修正
    // is what lets criticals back in.
    Dict 明细(Dict 伤害 = Dict{{"钝击伤害", 1}}, Dict extra = {}, Dict card = {}) {
        extra.set("必定命中", true);
        if (!extra.has("暴击率修正")) extra.set("无法暴击", true);
        return 打(w, 我, 敌, 伤害, extra, card).明细;
    }
    // A missing list falls back to an empty one and then to 0, so a value nobody raised reads as
    // 0.
    static double 取(const Dict& d, const char* k, int i) { return d.get(k, Array{}).get(i, 0).f(); }
};

TEST_F(修正测试, 守护神只护住身后的友军) {
    NEWZDYX* guard = 放(w, 造(英雄编号::卢卡斯, Dict{}, Dict{{技能号::守护神, 1}}), 我方, {0, 0});
    guard->英雄->取数据(Dict{{"战斗", true}});  // the cached record the guardian is read from
    EXPECT_EQ(取(明细(), "D", 4), 15);
    EXPECT_FALSE(日志(w, "技能动画", guard).empty());
    // The same ally behind the attacker gives nothing.
    for (auto& e : w->场上单位[0]) e.位置 = e.单位 == guard ? 槽位{0, 1} : 槽位{0, 0};
    // A position is held both in the field's list entry and on the unit, so the swap writes both
    // and keeps the two copies in agreement.
    guard->位置 = {0, 1};
    我->位置 = {0, 0};
    EXPECT_EQ(取(明细(), "D", 4), 0);
}

TEST_F(修正测试, 积攒愤怒最多二十五_持久战按回合累积) {
    技(技能号::积攒愤怒, 1);
    我->英雄->战斗数据["积攒愤怒"] = 10000;
    EXPECT_EQ(取(明细(), "D", 4), 25);
    // Both skills add to the same entry of D, and the rage counter still stands at 10000. Left on,
    // this skill's 25 would join the 8 expected below.
    技(技能号::积攒愤怒, 0);
    技(技能号::持久战, 1);
    我->英雄->战斗数据["持久战"] = 8;
    EXPECT_EQ(取(明细(), "D", 4), 8);
}

TEST_F(修正测试, 骑枪冲刺只加给移动后的第一次长枪攻击) {
    装备(我->英雄, 物品代码::三叉戟, 4).as<背包_道具基类>()->数据["属性"] = Dict{{属性代码::锋锐伤害, 1}};
    技(技能号::骑枪冲刺, 1);
    我->英雄->战斗数据["骑枪冲刺"] = false;  // what a move of a spear carrier leaves
    Dict first = 明细({}, {}, 武器卡());
    Dict second = 明细({}, {}, 武器卡());
    // The two blows differ only in the charge flag, so the subtraction cancels whatever else the
    // spear puts into W.
    EXPECT_EQ(取(first, "W", 4) - 取(second, "W", 4), 9);
    // The first blow turned the flag to true, which marks the charge as spent and is why the
    // second blow got nothing.
    EXPECT_TRUE(我->英雄->战斗数据.get("骑枪冲刺", false).truthy());
}

TEST_F(修正测试, 打磨次数每次攻击减一_落空也算) {
    auto club = 装备(我->英雄, 物品代码::木棍, 4).as<背包_道具基类>();
    club->数据["打磨武器"] = 3;
    // 打 is called directly because 明细 would force a hit. The huge negative modifier makes all
    // three blows miss, and the counter still goes 3, 2, 1, 0.
    for (int i = 0; i < 3; ++i) 打(w, 我, 敌, {}, Dict{{"命中率修正", -100000}}, 武器卡());
    EXPECT_EQ(club->数据.get("打磨武器", -1).f(), 0);
    Dict d = 明细({}, {}, 武器卡());
    // A further blow at 0 must not push the counter to -1. The default of -1 also makes a vanished
    // key fail here.
    EXPECT_EQ(club->数据.get("打磨武器", -1).f(), 0);
    EXPECT_EQ(取(d, "W", 4), 0);
}

TEST_F(修正测试, 废品狂战士的一点钝击只加给没有钝击的武器) {
    技(技能号::废品狂战士, 1);
    auto knife = 装备(我->英雄, 物品代码::精钢匕首, 4).as<背包_道具基类>();
    knife->数据["属性"] = Dict{{属性代码::锋锐伤害, 3}};
    // The knife has only sharp damage, so the single blunt point is the skill's. The hammer below
    // stays at its own 10 and does not become 11.
    EXPECT_EQ(明细({}, {}, 武器卡()).get("伤害", Dict{}).get("钝击伤害", 0).f(), 1);
    auto hammer = 装备(我->英雄, 物品代码::小铁锤, 4).as<背包_道具基类>();
    hammer->数据["属性"] = Dict{{属性代码::钝击伤害, 10}};
    EXPECT_EQ(明细({}, {}, 武器卡()).get("伤害", Dict{}).get("钝击伤害", 0).f(), 10);
}

// A club adds the level of 全垒打 + 1 to the critical modifier and 10 × that level
// to the hit modifier, against the same stick whose words lack the club.
TEST_F(修正测试, 棍棒的暴击修正是全垒打等级加一) {
    auto club = 装备(我->英雄, 物品代码::木棍, 4).as<背包_道具基类>();
    // The stripped list is built once, before any override is written, so it holds the club's
    // normal tags minus 棍棒.
    Array words;
    for (const Var& w : club->取属性().get("词条", Array{}).arr())
        if (w.ii() != 词条代码::棍棒) words.push_back(w);
    struct Case {
        int 全垒打;
        double 暴击差, 命中差;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{2, 3, 20}}) {
        SCOPED_TRACE(c.全垒打);
        技(技能号::全垒打, c.全垒打);
        // Removes the list the previous case wrote on this club, so its normal tags count again.
        // Without this the second case would compare two clubs that both lack the tag.
        club->数据.dict().erase("词条");
        Dict with = 明细({}, {}, 武器卡());
        club->数据["词条"] = words;
        Dict without = 明细({}, {}, 武器卡());
        EXPECT_EQ(with.get("R", 0).f() - without.get("R", 0).f(), c.暴击差);
        EXPECT_EQ(with.get("命中率修正", 0).f() - without.get("命中率修正", 0).f(), c.命中差);
    }
}

// What one skill level or one counter adds to the working values: the same blow with it
// and without it, the difference in one value (R and X are single numbers, D and W
// are indexed 钝击, 锋锐, 毒素, 温度, 全; 伤害 is the damage entry of that kind).
TEST_F(修正测试, 技能与计数加给工作值的差) {
    auto club = 装备(我->英雄, 物品代码::木棍, 4).as<背包_道具基类>();
    auto hammer = 装备(我->英雄, 物品代码::小铁锤, 5).as<背包_道具基类>();
    auto gun = 装备(我->英雄, 物品代码::土制小手枪, 6).as<背包_道具基类>();
    auto shield = 装备(我->英雄, 物品代码::木盾, 7).as<背包_道具基类>();
    Var& b = 我->英雄->战斗数据;
    // 置 prepares the state for the blow without (false) and with (true) the effect, and must write
    // everything the row depends on both times. 下标 is an index into a list, or a skill number when
    // 值 is 提示, or -1 when unused; a non-empty 种类 then picks one entry of a record.
    struct Case {
        const char* 名;
        std::function<void(bool)> 置;
        Dict 卡牌, 额外;
        const char* 值;
        int 下标;
        const char* 种类;
        double 差;
    };
    // 装备编号 6 is the slot the gun was put in above.
    const Dict shot{{"编号", 卡牌号::射击}, {"装备编号", 6}};
    const std::vector<Case> cases = {
        {"穷追猛打 2 on the fourth club blow: X + 0.04 + 0.02",
         [&](bool on) {
             技(技能号::穷追猛打, on ? 2 : 0);
             // Rewritten before both blows, so each of them counts as the fourth and only the
             // skill differs.
             b["穷追猛打"] = 3;
         },
         武器卡(卡牌号::攻击, 4), {}, "X", -1, "", 0.06},
        {"战锤的精髓 1: blunt deepening + 10", [&](bool on) { 技(技能号::战锤的精髓, on ? 1 : 0); },
         武器卡(卡牌号::攻击, 5), {}, "D", 0, "", 10},
        {"烈性火药 1: one point of heat on a gun", [&](bool on) { 技(技能号::烈性火药, on ? 1 : 0); }, shot,
         Dict{{"远程攻击", true}}, "伤害", -1, "温度伤害", 1},
        {"积攒愤怒 2 at 20 rage: + 10",
         [&](bool on) {
             技(技能号::积攒愤怒, on ? 2 : 0);
             b["积攒愤怒"] = 20;
         },
         {}, {}, "D", 4, "", 10},
        {"持久战 2 at 8 rounds: + 12",
         [&](bool on) {
             技(技能号::持久战, on ? 2 : 0);
             b["持久战"] = 8;
         },
         {}, {}, "D", 4, "", 12},
        {"攻守一体 1 on a shield of blunt resistance 20: + 3 blunt",
         [&](bool on) {
             技(技能号::攻守一体, on ? 1 : 0);
             shield->数据["属性"] = Dict{{属性代码::躯干钝击抗性, 20}};
         },
         武器卡(卡牌号::攻击, 7), {}, "伤害", -1, "钝击伤害", 3},
        {"废品狂战士 2 on a bladed club worth 150: + 2 blunt",
         [&](bool on) {
             技(技能号::废品狂战士, on ? 2 : 0);
             club->数据["价值"] = 150;
             // The sharp-only attributes are written for both blows, since the skill's bonus goes
             // to weapons without blunt damage. They stay on the club for the rows below.
             club->数据["属性"] = Dict{{属性代码::锋锐伤害, 1}};
         },
         武器卡(卡牌号::攻击, 4), {}, "伤害", -1, "钝击伤害", 2},
        {"得心应手 1 on a homemade club: its popup",
         [&](bool on) {
             技(技能号::得心应手, on ? 1 : 0);
             club->数据["增加词条"] = Array{词条代码::自制装备};
         },
         武器卡(卡牌号::攻击, 4), {}, "提示", 技能号::得心应手, "", 1},
        {"流光溢彩 1 on a club of six abilities: its popup",
         [&](bool on) {
             技(技能号::流光溢彩, on ? 1 : 0);
             Array six;
             for (int i = 0; i < 6; ++i) six.push_back(Dict{{"编号", 能力代码::凶恶}, {"等级", 0}});
             club->数据["能力"] = six;
         },
         武器卡(卡牌号::攻击, 4), {}, "提示", 技能号::流光溢彩, "", 1},
        {"奋战 3 before its first count adds nothing",
         [&](bool on) {
             // Here the ability itself is switched, not a skill. The new list also drops the six
             // abilities the row above left on the club.
             club->数据["能力"] = on ? Array{Dict{{"编号", 能力代码::奋战}, {"等级", 3}}} : Array{};
             club->数据.dict().erase("奋战");
         },
         武器卡(卡牌号::攻击, 4), {}, "W", 4, "", 0},
        {"奋战 3 after two counts: + 6",
         [&](bool on) {
             club->数据["能力"] = on ? Array{Dict{{"编号", 能力代码::奋战}, {"等级", 3}}} : Array{};
             // Level 3 times 2 counts gives the 6 expected. The count is set again before each
             // blow, so both start from 2.
             club->数据["奋战"] = 2;
         },
         武器卡(卡牌号::攻击, 4), {}, "W", 4, "", 6},
        // Last: it takes both hands.
        {"重步兵战术 1 with a spear and a shield in hand: + 25",
         [&](bool on) {
             技(技能号::重步兵战术, on ? 1 : 0);
             // The spear replaces the club in slot 4 and the shield replaces the hammer in slot 5,
             // so a row placed after this one would no longer strike with them.
             装备(我->英雄, 物品代码::三叉戟, 4);
             装备(我->英雄, 物品代码::木盾, 5);
         },
         武器卡(卡牌号::攻击, 4), {}, "W", 4, "", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        double v[2];
        // The blow without the effect comes first, and the bool serves as the index into v. The
        // effect stays switched on after its row, which is harmless only while it weighs equally
        // on both blows of later rows.
        for (bool on : {false, true}) {
            c.置(on);
            // Refilled before every blow, because an empty gun fires nothing and the row with the
            // shot would have no attack to read.
            gun->置物品装填弹药(6);
            // The log keeps growing through the whole test, so popups are counted before and after
            // the blow and subtracted.
            const auto popups = [&] {
                int n = 0;
                for (const Var& e : 日志(w, "技能动画", 我)) n += e.get("编号", -1).ii() == c.下标;
                return n;
            };
            const int shown = popups();
            Dict d = 明细({}, c.额外, c.卡牌);
            // The popup case has to be tested first: its 下标 is a skill number, which the next
            // branch would take for a list index.
            if (std::string(c.值) == "提示") v[on] = popups() - shown;
            else if (c.下标 >= 0) v[on] = 取(d, c.值, c.下标);
            else if (*c.种类) v[on] = d.get(c.值, Dict{}).get(c.种类, 0).f();
            else v[on] = d.get(c.值, 0).f();
        }
        // The tolerance is for fractional values such as 0.06, which binary floating point cannot
        // hold exactly.
        EXPECT_NEAR(v[1] - v[0], c.差, 1e-9);
    }
}

TEST_F(修正测试, 抵近射击与精准制导) {
    auto gun = 装备(我->英雄, 物品代码::土制小手枪, 5).as<背包_道具基类>();
    gun->置物品装填弹药(6);
    技(技能号::抵近射击, 2);
    w->置距离(3);
    EXPECT_EQ(取(明细({}, Dict{{"远程攻击", true}}, Dict{{"编号", 卡牌号::射击}, {"装备编号", 5}}), "D", 4), 10);
    技(技能号::抵近射击, 0);
    装备(我->英雄, 物品代码::飞斧, 6);
    技(技能号::精准制导, 1);
    // Repeated ten times so that a lucky critical cannot pass for a guaranteed one. 打 is used
    // directly, as 明细 would bar criticals.
    for (int i = 0; i < 10; ++i) {
        auto r = 打(w, 我, 敌, {}, Dict{{"必定命中", true}, {"远程攻击", true}},
                    Dict{{"编号", 卡牌号::投掷}, {"装备编号", 6}, {"装备距离", 3}});
        EXPECT_TRUE(r.结果.get("暴击", false).truthy());
    }
}

TEST_F(修正测试, 蓄势每第四击爆发_历久弥新按耐久比例) {
    auto club = 装备(我->英雄, 物品代码::木棍, 4).as<背包_道具基类>();
    club->数据["能力"] = Array{Dict{{"编号", 能力代码::蓄势}, {"等级", 5}}};
    std::vector<double> w_all;
    for (int i = 0; i < 8; ++i) w_all.push_back(取(明细({}, {}, 武器卡()), "W", 4));
    // Eight blows cover two full cycles, which shows that the count starts over after the fourth
    // blow.
    EXPECT_EQ(w_all, (std::vector<double>{0, 0, 0, 50, 0, 0, 0, 50}));
    club->数据["能力"] = Array{Dict{{"编号", 能力代码::历久弥新}, {"等级", 2}}};
    double cap = club->取物品耐久度().get("耐久度上限", 0).f();
    // Set just before the blow, so the ratio is one half whatever wear the eight blows above
    // caused. Level 2 then gives 25.
    club->数据["耐久度"] = cap / 2;
    EXPECT_EQ(取(明细({}, {}, 武器卡()), "W", 4), 25);
}

TEST_F(修正测试, 攻击弱点只转化武器伤害以外的伤害) {
    // Supplies poison damage that does not come from the knife, so there is something for the
    // other skill to convert.
    技(技能号::淬毒, 1);
    技(技能号::攻击弱点, 5);
    auto knife = 装备(我->英雄, 物品代码::精钢匕首, 4).as<背包_道具基类>();
    knife->数据["属性"] = Dict{{属性代码::锋锐伤害, 6}};
    int converted = 0;
    for (int i = 0; i < 60; ++i) {
        Var dmg = 明细({}, {}, 武器卡()).get("伤害", Dict{});
        // The conversion is a matter of chance, so blows that brought no true damage are passed
        // over.
        if (dmg.get("真实伤害", 0).f() <= 0) continue;
        ++converted;
        // The poison entry must be present and emptied, as a missing key would read -1, while the
        // knife's sharp damage stays.
        EXPECT_EQ(dmg.get("毒素伤害", -1).f(), 0);
        EXPECT_GT(dmg.get("锋锐伤害", 0).f(), 0);
    }
    // Without this the test would pass even if none of the 60 blows had converted anything.
    EXPECT_GT(converted, 0);
}

}  // namespace
}  // namespace battletest
