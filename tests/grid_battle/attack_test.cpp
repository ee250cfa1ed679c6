// The attack: its result, the damage formula with G, one critical decision for
// all blows of an attack, unarmed blows that never crit, the hit roll's sure miss,
// the wear of a used item with the misfire, the knock-back stop cell, the
// free-cell search, the slime's split and the once-a-turn kill bonus.
#include "grid_fixture.h"
#include "engine/Assets.h"
#include "engine/TextureRect.h"
#include "state/BattleWidgets.h"
#include "items/AttributeCodes.h"

namespace gridtest {
namespace {

class 攻击测试 : public 网格夹具 {
public:
    NewZDJD* w = nullptr;
    ZD_YX* 我 = nullptr;
    ZD_YX* 敌 = nullptr;
    void SetUp() override {
        网格夹具::SetUp();
        w = 开窗();
        清场(w);
        我 = 放(w, 木桩(), false, {3, 3});
        敌 = 放(w, 木桩(英雄编号::普通丧尸), true, {4, 3});
        放(w, 木桩(英雄编号::普通丧尸), true, {7, 7});
    }
    // One sure-to-land attack of 我 with a record of true damage; the damage each blow dealt.
    std::vector<int> 打(double 真实, std::vector<ZD_YX*> 目标, Dict 额外 = {}, Dict 标记 = {}) {
        Dict rec{{"伤害", Dict{{"真实伤害", 真实}}},
                 {"卡牌", Dict{{"编号", 行::攻击}, {"命中率修正", 1000000}}},
                 {"额外数据", 额外}};
        for (const auto& [k, v] : 标记) rec.set(k, v);
        const Var r = 跑完(w->攻击(rec, 我, std::move(目标)));
        std::vector<int> out;
        for (const Var& blow : r.get("伤害", Array{}).arr()) out.push_back(blow.get("造成伤害", 0).ii());
        return out;
    }
};

TEST_F(攻击测试, 空目标列表立即返回空结果) {
    auto t = w->攻击(Dict{{"伤害", Dict{{"真实伤害", 5}}}}, 我, {});
    ASSERT_TRUE(t.done());
    const Var r = t.result();
    EXPECT_EQ(r.get("伤害", Array{}).size(), 0u);
    EXPECT_FALSE(r.get("被击败", true).truthy());
}

TEST_F(攻击测试, 伤害乘以一加G_徒手从不暴击_武器暴击翻倍) {
    EXPECT_EQ(打(10, {敌}), std::vector<int>{10});
    // Battle rage: 全伤害加深 15, so 10 × 1.15 = 11.5, and the intake keeps the whole part.
    我->单位->新增状态(状态号::战斗狂暴, 2);
    EXPECT_EQ(打(10, {敌}), std::vector<int>{11});
    我->单位->移除状态(状态号::战斗狂暴);
    EXPECT_EQ(打(10, {敌}, {}, Dict{{"必定暴击", true}}), std::vector<int>{10});
    const Var blade = 装备(我->单位, 物品代码::黑色片刀, 4);
    EXPECT_EQ(打(10, {敌}, Dict{{"装备", blade}}, Dict{{"必定暴击", true}}), std::vector<int>{20});
    // 凶恶 3 on the blade: the critical multiplier 2 + 0.1 × 3.
    blade.as<背包_道具基类>()->数据["能力"] = Array{Dict{{"编号", 能力代码::凶恶}, {"等级", 3}}};
    EXPECT_EQ(打(10, {敌}, Dict{{"装备", blade}}, Dict{{"必定暴击", true}}), std::vector<int>{23});
    EXPECT_EQ(打(10, {敌}, Dict{{"装备", blade}}), std::vector<int>{10}) << "凶恶 adds nothing without a critical hit";
}

TEST_F(攻击测试, 一次攻击只判定一次暴击_三下要么都暴要么都不暴) {
    const Var blade = 装备(我->单位, 物品代码::黑色片刀, 4);
    我->单位->数据["幸运"] = 40;
    std::set<int> seen;
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        const std::vector<int> blows = 打(10, {敌, 敌, 敌}, Dict{{"装备", blade}});
        ASSERT_EQ(blows.size(), 3u);
        EXPECT_EQ(blows[0], blows[1]);
        EXPECT_EQ(blows[1], blows[2]);
        seen.insert(blows[0]);
        敌->单位->战斗数据["生命"] = 500;
    }
    EXPECT_EQ(seen, (std::set<int>{10, 20}));  // both outcomes came up
}

TEST_F(攻击测试, 命中权重不大于零时不掷骰直接未命中) {
    const uint64_t before = eng::Random::game().position();
    EXPECT_FALSE(w->计算命中率(Dict{{"编号", 行::攻击}, {"命中率修正", -100000}}, 我, 敌));
    EXPECT_EQ(eng::Random::game().position(), before);
    // A hit weight of exactly 0 (no agility, no modifier) misses the same way.
    ASSERT_EQ(w->计算命中权重(Dict{{"编号", 行::攻击}}, 我, 敌).命中, 0);
    EXPECT_FALSE(w->计算命中率(Dict{{"编号", 行::攻击}}, 我, 敌));
    EXPECT_EQ(eng::Random::game().position(), before);
    EXPECT_TRUE(w->计算命中率(Dict{{"编号", 行::攻击}, {"命中率修正", 100000}}, 我, 敌) ||
                w->计算命中率(Dict{{"编号", 行::攻击}, {"命中率修正", 100000}}, 我, 敌));
}

// The two weights of one blow, worked out by hand: hit = the record's modifier + the
// target's encumbrance + the attacker's agility and hit bonus + 3 per 精准攻击 level
// (+10 per 全垒打 level for 挥舞); miss = the record's modifier + ⌊target agility / 5⌋ +
// its dodge bonus, and for the three shots the distance × (5 + 2 per 避弹体质 level).
TEST_F(攻击测试, 命中与丢失的权重) {
    struct 例 {
        const char* 说明;
        int 行动;
        int 我敏捷, 敌敏捷;
        Dict 我技能, 敌技能;
        格 敌位置;
        double 命中, 丢失;
        int 敌闪避 = 0;  // the dodge bonus of a coat the target wears
    };
    const std::vector<例> cases = {
        {"a plain blow", 行::攻击, 12, 14, {}, {}, {4, 3}, 30 + 12, 2},
        {"精准攻击 3 adds 9 to the hit", 行::攻击, 12, 14, {{技能号::精准攻击, 3}}, {}, {4, 3}, 30 + 12 + 9, 2},
        {"a swing with 全垒打 2", 行::挥舞, 5, 4, {{技能号::全垒打, 2}}, {}, {4, 3}, 30 + 5 + 20, 0},
        {"全垒打 is the swing's alone", 行::攻击, 5, 4, {{技能号::全垒打, 2}}, {}, {4, 3}, 30 + 5, 0},
        {"a shot across 3 cells", 行::射击, 10, 10, {}, {}, {6, 3}, 30 + 10, 3 * 5 + 2},
        {"a shot at a 避弹体质 2 target 4 cells off", 行::射击, 10, 10, {}, {{技能号::避弹体质, 2}}, {3, 7}, 30 + 10, 4 * 9 + 2},
        {"a diagonal shot counts the straight line", 行::瞄准射击, 0, 0, {}, {}, {6, 7}, 30, 5 * 5},
        {"a blow ignores the distance", 行::攻击, 0, 25, {}, {{技能号::避弹体质, 2}}, {6, 7}, 30, 5},
        {"a dodge bonus of 7 adds to the miss", 行::攻击, 0, 10, {}, {}, {4, 3}, 30, 2 + 7, 7},
    };
    auto coat = 装备(敌->单位, 物品代码::冲锋衣, 3).as<背包_道具基类>();
    for (const 例& c : cases) {
        SCOPED_TRACE(c.说明);
        ZD_YX* a = 我;
        ZD_YX* t = 敌;
        a->单位->数据["敏捷"] = c.我敏捷;
        a->单位->数据["技能"] = c.我技能.duplicate(true);
        t->单位->数据["敏捷"] = c.敌敏捷;
        t->单位->数据["技能"] = c.敌技能.duplicate(true);
        t->位置 = c.敌位置;  // the weights read the cells only
        coat->数据["属性"] = Dict{{属性代码::闪避修正, c.敌闪避}};
        ASSERT_EQ(a->视图().get("敏捷", -1).f(), c.我敏捷) << "the attacker's agility is its record's";
        ASSERT_EQ(t->视图().get("累赘度", -1).f(), 0);
        ASSERT_EQ(t->视图().get("闪避修正", -1).f(), c.敌闪避);
        ASSERT_EQ(a->视图().get("命中修正", -1).f(), 0);
        const auto [hit, miss] = w->计算命中权重(Dict{{"编号", c.行动}, {"命中率修正", 30}}, a, t);
        EXPECT_DOUBLE_EQ(hit, c.命中);
        EXPECT_DOUBLE_EQ(miss, c.丢失);
    }
}

TEST_F(攻击测试, 磨损扣一点耐久_炸膛多扣二十并伤到自己还有提示) {
    auto gun = 装备(我->单位, 物品代码::土制小手枪, 5).as<背包_道具基类>();
    const double full = gun->取物品耐久度().get("耐久度", 0).f();
    ASSERT_GT(full, 30);
    w->装备处理(我, 5);
    EXPECT_DOUBLE_EQ(gun->取物品耐久度().get("耐久度", 0).f(), full - 1);
    gun->数据["能力"] = Array{Dict{{"编号", 能力代码::容易炸膛}, {"等级", 50}}};
    const double life = 生命(我);
    w->装备处理(我, 5);
    EXPECT_DOUBLE_EQ(gun->取物品耐久度().get("耐久度", 0).f(), full - 22);
    EXPECT_DOUBLE_EQ(生命(我), life - 4);
    ASSERT_EQ(w->提示记录.size(), 1u);
    EXPECT_EQ(w->提示记录[0], 我->视图().get("名称", "").str() + "在使用【" + gun->取属性().get("名称", "").str() +
                                  "】时它突然炸膛了！");
    // A worn-out item leaves its slot.
    gun->数据["耐久度"] = 1;
    gun->数据["能力"] = Array{};
    w->装备处理(我, 5);
    EXPECT_FALSE(物品对象(我->单位->数据.get("装备", Array{}).get(5, {})));
    EXPECT_TRUE(w->装备处理(我, 5));  // an empty slot: nothing
}

// A use wears an item by one point unless a skill or ability saves it, by its chance.
TEST_F(攻击测试, 磨损可被技能免去_几率按等级) {
    struct Case {
        const char* 说明;
        int 物品;
        Dict 技能;
        double 免去;
    };
    const std::vector<Case> cases = {
        {"a club, no skill", 物品代码::木棍, {}, 0},
        {"a club with 坚硬武器 2: 10 %", 物品代码::木棍, Dict{{技能号::坚硬武器, 2}}, 0.1},
        {"a pistol with 枪械专家 2: 10 %", 物品代码::土制小手枪, Dict{{技能号::枪械专家, 2}}, 0.1},
        {"a shield with 经久耐用 1: 20 %", 物品代码::木盾, Dict{{技能号::经久耐用, 1}}, 0.2},
        {"坚硬武器 does nothing for a pistol", 物品代码::土制小手枪, Dict{{技能号::坚硬武器, 2}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.说明);
        我->单位->数据["技能"] = c.技能.duplicate(true);
        auto item = 装备(我->单位, c.物品, 5).as<背包_道具基类>();
        const double cap = item->取物品耐久度().get("耐久度上限", 0).f();
        ASSERT_GT(cap, 20);
        int saved = 0;
        const int n = 200;
        for (int i = 0; i < n; ++i) {
            item->数据["耐久度"] = cap / 2;
            const double before = item->取物品耐久度().get("耐久度", 0).f();
            w->装备处理(我, 5);
            const double lost = before - item->取物品耐久度().get("耐久度", 0).f();
            ASSERT_TRUE(lost == 0 || lost == 1) << lost;
            saved += lost == 0;
        }
        EXPECT_NEAR(saved / double(n), c.免去, 0.07);
    }
}

TEST_F(攻击测试, 击退_最远空格与撞上的东西) {
    struct Case {
        const char* 说明;
        格 推者, 被推;
        int 距离;
        std::optional<格> 停;
        bool 障碍;
        bool 单位;
    };
    放障碍(w, {{6, 5}});
    放(w, 木桩(), false, {1, 6});
    const std::vector<Case> cases = {
        {"a free cell, then an obstacle", {3, 5}, {4, 5}, 3, 格{5, 5}, true, false},
        {"the board's edge", {6, 1}, {7, 1}, 3, std::nullopt, false, false},
        {"a unit right behind", {1, 4}, {1, 5}, 3, std::nullopt, false, true},
        {"a push of 2 moves one cell", {0, 1}, {1, 1}, 2, 格{2, 1}, false, false},
        {"a push of 1 still moves one", {0, 1}, {1, 1}, 1, 格{2, 1}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.说明);
        const 网格::击退结果 r = w->计算最远击退距离(c.推者, c.被推, c.距离);
        EXPECT_EQ(r.位置, c.停);
        EXPECT_EQ(r.撞击障碍, c.障碍);
        EXPECT_EQ(r.撞击单位 != nullptr, c.单位);
    }
    EXPECT_EQ(NewZDJD::计算位置({3, 3}, {4, 4}, 2), (格{6, 6}));
}

TEST_F(攻击测试, 寻找位置按列再按行扫描最近的空格) {
    EXPECT_EQ(w->寻找位置({3, 3}), std::optional<格>(格{2, 2}));
    放(w, 木桩(), false, {2, 2});
    放障碍(w, {{2, 3}});
    EXPECT_EQ(w->寻找位置({3, 3}), std::optional<格>(格{2, 4}));
    放(w, 木桩(), false, {0, 0});
    EXPECT_EQ(w->寻找位置({0, 0}), std::optional<格>(格{0, 1}));
}

TEST_F(攻击测试, 史莱姆倒下分成两只小史莱姆_放在最近的空格) {
    auto slime = 造(英雄编号::史莱姆, {}, Dict{{技能号::史莱姆分裂, 1}});
    ZD_YX* s = 放(w, slime, true, {5, 5});
    const std::vector<int> blows = 打(9999, {s});
    ASSERT_EQ(blows.size(), 1u);
    EXPECT_FALSE(s->能否释放);
    std::vector<格> small;
    for (ZD_YX* t : w->敌方)
        if (t && t->单位->数据.get("编号", -1).ii() == 英雄编号::史莱姆_小) small.push_back(t->位置);
    EXPECT_EQ(small, (std::vector<格>{{4, 4}, {4, 5}}));
}

TEST_F(攻击测试, 战无止境每回合只加一次行动力) {
    我->单位->数据["技能"][技能号::战无止境] = 1;
    置行动力(我, 0);
    for (格 c : {格{2, 2}, 格{2, 4}}) {
        ZD_YX* t = 放(w, 木桩(英雄编号::普通丧尸), true, c);
        打(9999, {t});
    }
    EXPECT_DOUBLE_EQ(行动力(我), 2);
    w->重置队伍状态(false);
    EXPECT_FALSE(我->单位->战斗数据.get("战无止境", true).truthy());
}

// What a weapon's abilities and the attacker's skills do to the blows, each row on a
// fresh unit: the damage of each blow of a run of attacks with a true damage of 10.
TEST_F(攻击测试, 武器能力与技能_一串攻击每下的伤害) {
    struct Case {
        const char* 说明;
        int 物品;
        Array 能力;
        Dict 技能, 属性;
        int 次数;
        std::function<bool(const std::vector<int>&)> 合;
    };
    const auto only = [](std::vector<int> want) { return [want](const std::vector<int>& b) { return b == want; }; };
    const std::vector<Case> cases = {
        {"蓄势 5 bursts at +50 on every fourth attack", 物品代码::木棍, Array{Dict{{"编号", 能力代码::蓄势}, {"等级", 5}}}, {},
         {}, 8, only({10, 10, 10, 15, 10, 10, 10, 15})},
        {"刀锋狂飙 1 without agility: a run of at most nine blows", 物品代码::黑色片刀,
         Array{Dict{{"编号", 能力代码::刀锋狂飙}, {"等级", 1}}}, {}, {}, 1,
         [](const std::vector<int>& b) { return !b.empty() && b.size() <= 9; }},
        {"刀锋狂飙 1 at agility 60: the first blow always repeats", 物品代码::黑色片刀,
         Array{Dict{{"编号", 能力代码::刀锋狂飙}, {"等级", 1}}}, {}, Dict{{"敏捷", 60}}, 1,
         [](const std::vector<int>& b) { return b.size() >= 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.说明);
        我->单位->数据["技能"] = c.技能.duplicate(true);
        for (const auto& [k, v] : c.属性) 我->单位->数据[k.str()] = v;
        const Var weapon = 装备(我->单位, c.物品, 4);
        weapon.as<背包_道具基类>()->数据["能力"] = c.能力;
        // A single attack's rule is checked on thirty of them.
        for (int round = 0; round < (c.次数 == 1 ? 30 : 1); ++round) {
            std::vector<int> blows;
            for (int i = 0; i < c.次数; ++i) {
                敌->单位->战斗数据["生命"] = 100000;
                for (int b : 打(10, {敌}, Dict{{"装备", weapon}}, Dict{{"禁止暴击", true}, {"禁止流血", true}}))
                    blows.push_back(b);
            }
            EXPECT_TRUE(c.合(blows)) << round << ": " << ::testing::PrintToString(blows);
        }
    }
}

// A hammer's 脆性瓦解 knocks worn gear off by the attacker's luck; the club's
// 疾风骤雨 disarms with 5 % per stack of 压制 on the target.
TEST_F(攻击测试, 锤子的脆性瓦解打落装备_棍棒的疾风骤雨按压制缴械) {
    我->单位->数据["幸运"] = 300;
    我->单位->数据["技能"] = Dict{{技能号::脆性瓦解, 1}};
    装备(敌->单位, 物品代码::冲锋衣, 3);
    const size_t loot = w->战利品.size();
    打(10, {敌}, Dict{{"装备", 装备(我->单位, 物品代码::小铁锤, 4)}}, Dict{{"禁止暴击", true}, {"禁止流血", true}});
    EXPECT_EQ(w->战利品.size(), loot + 1);
    EXPECT_FALSE(物品对象(敌->单位->数据.get("装备", Array{}).get(3, {})));

    // At agility −30 the club's own 压制 (30 + agility) never lands, so the stacks stay as set.
    我->单位->数据["幸运"] = 0;
    我->单位->数据["敏捷"] = -30;
    我->单位->数据["技能"] = Dict{{技能号::疾风骤雨, 1}};
    const Var club = 装备(我->单位, 物品代码::木棍, 4);
    // 压制 holds at most 6 stacks: 30 %.
    for (auto [stacks, chance] : std::vector<std::pair<int, double>>{{6, 0.3}, {0, 0}}) {
        SCOPED_TRACE(stacks);
        int disarmed = 0;
        const int n = 100;
        for (int i = 0; i < n; ++i) {
            敌->单位->战斗数据["生命"] = 100000;
            敌->单位->移除状态(状态号::缴械);
            敌->单位->移除状态(状态号::压制);
            if (stacks) 敌->单位->新增状态(状态号::压制, 2, Dict{{"层数", stacks}});
            ASSERT_EQ(敌->单位->取状态层数(状态号::压制), stacks);
            打(10, {敌}, Dict{{"装备", club}}, Dict{{"禁止暴击", true}, {"禁止流血", true}});
            disarmed += 敌->单位->是否有状态(状态号::缴械);
        }
        EXPECT_NEAR(disarmed / double(n), chance, 0.12);
    }
}

// A shield-bearing 守护神 on any of the eight cells around the target takes half the
// blows meant for it.
TEST_F(攻击测试, 守护神在目标周围八格都可能替它挨打_一半的几率) {
    for (格 at : {格{4, 4}, 格{5, 3}, 格{3, 2}}) {
        SCOPED_TRACE(::testing::PrintToString(at.x * 10 + at.y));
        ZD_YX* guard = 放(w, 造(英雄编号::卢卡斯, Dict{{"敏捷", 0}}, Dict{{技能号::守护神, 1}}), true, at);
        装备(guard->单位, 物品代码::木盾, 5);
        int taken = 0;
        const int n = 100;
        for (int i = 0; i < n; ++i) {
            guard->单位->战斗数据["生命"] = 100000;
            敌->单位->战斗数据["生命"] = 100000;
            打(10, {敌});
            taken += 生命(guard) < 100000;
        }
        EXPECT_NEAR(taken / double(n), 0.5, 0.15);
        guard->移动位置({0, 7});  // out of reach of the next one's target
    }
}

// A struck unit with 惊惧 flees to a free cell next to it half the time, never further.
TEST_F(攻击测试, 惊惧的目标一半时候逃到相邻的空格) {
    敌->单位->数据["技能"] = Dict{{技能号::惊惧, 1}};
    const 格 home{4, 3};
    struct Case {
        const char* 说明;
        std::vector<格> 障碍;
        double 逃;
    };
    const std::vector<Case> cases = {
        {"in the open", {}, 0.5},
        {"walled in, the cells two away free", {{5, 2}, {5, 3}, {5, 4}, {4, 2}, {4, 4}, {3, 2}, {3, 4}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.说明);
        for (格 o : c.障碍) 放障碍(w, {o});
        int fled = 0;
        const int n = 60;
        for (int i = 0; i < n; ++i) {
            敌->移动位置(home);
            敌->单位->战斗数据["生命"] = 100000;
            打(1, {敌});
            if (敌->位置 != home) {
                ++fled;
                EXPECT_LE(std::max(std::abs(敌->位置.x - home.x), std::abs(敌->位置.y - home.y)), 1);
            }
        }
        EXPECT_NEAR(fled / double(n), c.逃, 0.17);
    }
}

// A blade's damage against a sharp resistance of 50 on the torso: each point of
// penetration lets one per cent more through; a critical hit doubles the damage, and
// with 无坚不摧 the penetration as well.
TEST_F(攻击测试, 穿透抵消抗性_无坚不摧让暴击也加倍穿透) {
    装备(敌->单位, 物品代码::冲锋衣, 3).as<背包_道具基类>()->数据["属性"] = Dict{{属性代码::躯干锋锐抗性, 50}};
    ASSERT_EQ(敌->视图().get("躯干锋锐抗性", 0).f(), 50);
    struct Case {
        const char* 说明;
        int 物品;
        Dict 技能;
        double 穿透;
        bool 暴击;
        int 伤害;
    };
    const std::vector<Case> cases = {
        {"a spear, no penetration", 物品代码::三叉戟, {}, 0, false, 5},
        {"长枪的精髓: 5 % sharp deepening and 10 penetration", 物品代码::三叉戟, Dict{{技能号::长枪的精髓, 1}}, 0, false, 6},
        {"a critical blade blow with 10 penetration", 物品代码::黑色片刀, {}, 10, true, 12},
        {"the same with 无坚不摧: the penetration doubles too", 物品代码::黑色片刀, Dict{{技能号::无坚不摧, 1}}, 10, true, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.说明);
        我->单位->数据["技能"] = c.技能.duplicate(true);
        const Var weapon = 装备(我->单位, c.物品, 4);
        weapon.as<背包_道具基类>()->数据["能力"] = Array{};
        敌->单位->战斗数据["生命"] = 100000;
        敌->单位->战斗数据["护甲"] = 0;
        Dict damage{{"锋锐伤害", 10}};
        if (c.穿透 > 0) damage.set("锋锐穿透", c.穿透);
        Dict rec{{"伤害", damage},
                 {"卡牌", Dict{{"编号", 行::攻击}, {"命中率修正", 1000000}}},
                 {"额外数据", Dict{{"装备", weapon}, {"命中部位", "躯干"}}},
                 {"禁止流血", true}};
        rec.set(c.暴击 ? "必定暴击" : "禁止暴击", true);
        const Var r = 跑完(w->攻击(rec, 我, {敌}));
        EXPECT_EQ(r.get("伤害", Array{}).get(0, {}).get("造成伤害", -1).ii(), c.伤害);
    }
}

// A shooter with 远近皆备 and a melee weapon follows a shot at a close target with a
// blow of that weapon, with a chance of 20 + agility + 5 per level.
TEST_F(攻击测试, 远近皆备_射中近处的目标再补一刀_几率按敏捷) {
    我->单位->数据["技能"] = Dict{{技能号::远近皆备, 1}};
    装备(我->单位, 物品代码::黑色片刀, 4);
    const std::string blow = " " + std::to_string(行::攻击);
    for (auto [agility, follows] : std::vector<std::pair<int, bool>>{{100, true}, {-40, false}}) {
        SCOPED_TRACE(agility);
        我->单位->数据["敏捷"] = agility;
        const size_t from = w->战斗日志.size();
        Dict rec{{"伤害", Dict{{"真实伤害", 1}}}, {"卡牌", Dict{{"编号", 行::射击}, {"命中率修正", 1000000}}}, {"额外数据", Dict{}}};
        跑完(w->攻击(rec, 我, {敌}));
        步进直到([] { return false; }, 1);
        int blows = 0;
        for (size_t i = from; i < w->战斗日志.size(); ++i) {
            const std::string& line = w->战斗日志[i];
            blows += line.rfind("命中" + blow, 0) == 0 || line.rfind("未命中" + blow, 0) == 0;
        }
        EXPECT_EQ(blows, follows ? 1 : 0);
    }
}

// 狂乱之咬 heals the biter by 1 to 3, never past its maximum, with the bite's popup on the target.
TEST_F(攻击测试, 狂乱之咬回一到三点生命_目标头上飘咬的图标) {
    我->单位->数据["技能"] = Dict{{技能号::狂乱之咬, 1}};
    const double cap = 我->视图().get("生命上限", 0).f();
    for (double missing : {10.0, 0.0}) {
        SCOPED_TRACE(missing);
        我->单位->战斗数据["生命"] = cap - missing;
        Dict rec{{"伤害", Dict{{"真实伤害", 1}}}, {"卡牌", Dict{{"编号", 行::啃咬}, {"命中率修正", 1000000}}}, {"额外数据", Dict{}}};
        跑完(w->攻击(rec, 我, {敌}));
        const double healed = 生命(我) - (cap - missing);
        EXPECT_GE(healed, missing > 0 ? 1 : 0);
        EXPECT_LE(healed, std::min(3.0, missing));
    }
    tree.step(0.001);
    std::vector<eng::TextureRef> icons;
    for (const auto& c : 敌->标签锚点->children())
        if (auto* label = dynamic_cast<Skill_xs*>(c.get()))
            if (auto* icon = label->find_as<eng::TextureRect>("图标")) icons.push_back(icon->texture());
    ASSERT_FALSE(icons.empty());
    EXPECT_EQ(icons.back(), eng::Assets->frame("skill_icons", 642));
}

}  // namespace
}  // namespace gridtest
