// Rounds, turns and deployment: the turn-start settlement, the turn-end
// armour skills, the phases, reinforcements, the swap phase and the robot ally.
#include "battle_fixture.h"

namespace battletest {
namespace {

int 行动力(NEWZDYX* u) { return u->英雄->战斗数据.get("行动力", -1).ii(); }
int 上限(NEWZDYX* u) { return u->英雄->取数据(Dict{{"战斗", true}}).get("行动力上限", 0).ii(); }

TEST_F(战斗夹具, 回合开始_行动力的算例) {
    struct Case {
        const char* 名;
        int 回合;
        int 先声夺人, 以逸待劳;
        int 持有;
        int 力贯金石;
        int 期望倍;  // the expected points as a function of the base B below
        int 期望加;
    };
    // B is the unit's 行动力上限 (minus 力贯金石); the points never exceed 2 × B.
    const std::vector<Case> cases = {
        {"plain", 1, 0, 0, 0, 0, 1, 0},
        {"先声夺人 doubles round 1", 1, 1, 0, 0, 0, 2, 0},
        {"先声夺人 does nothing later", 2, 1, 0, 0, 0, 1, 0},
        {"以逸待劳 2 with 2 held adds 2", 2, 0, 2, 2, 0, 1, 2},
        {"以逸待劳 never exceeds twice the base", 2, 0, 2, 9, 0, 2, 0},
        {"力贯金石 lowers the base", 2, 0, 0, 0, 2, 1, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        NNZD* w = 开窗(4);
        w->战场数据["回合"] = c.回合;
        NEWZDYX* u = 放(w, 造(英雄编号::卢卡斯, Dict{{"智慧", 1}}, Dict{{技能号::先声夺人, c.先声夺人}, {技能号::以逸待劳, c.以逸待劳}}),
                        我方, {0, 0});
        u->英雄->战斗数据["行动力"] = c.持有;
        u->英雄->战斗数据["力贯金石"] = c.力贯金石;
        int B = 上限(u);
        跑完(w->回合开始英雄结算(u));
        EXPECT_EQ(行动力(u), std::max(0, c.期望倍 * B + c.期望加));
        EXPECT_EQ(w->行动英雄, u);
        w->queue_free();
        tree.step(0.01);
    }
}

TEST_F(战斗夹具, 回合开始_抽牌数按智慧) {
    for (auto [wis, cards] : std::vector<std::pair<int, size_t>>{{1, 2}, {5, 4}, {10, 7}}) {
        SCOPED_TRACE(wis);
        NNZD* w = 开窗(4);
        NEWZDYX* u = 放(w, 造(英雄编号::卢卡斯, Dict{{"智慧", wis}}), 我方, {0, 0});
        跑完(w->回合开始英雄结算(u));
        EXPECT_EQ(w->卡牌数组.size(), cards);
        w->queue_free();
        tree.step(0.01);
    }
    // 随机应变 at level 2 always draws one more, with its popup.
    NNZD* w = 开窗(4);
    NEWZDYX* u = 放(w, 造(英雄编号::卢卡斯, Dict{{"智慧", 5}}, Dict{{技能号::随机应变, 2}}), 我方, {0, 0});
    跑完(w->回合开始英雄结算(u));
    EXPECT_EQ(w->卡牌数组.size(), 5u);
    EXPECT_EQ(日志(w, "技能动画", u).size(), 1u);
}

TEST_F(战斗夹具, 回合结束_伺机而动按同排的人数给护甲) {
    struct Case {
        int x;
        int 期望;
    };
    // A full front row, level 3: 2 per unit standing in the row of three slots.
    for (const Case& c : std::vector<Case>{{1, 6}, {0, 4}, {2, 4}}) {
        SCOPED_TRACE(c.x);
        NNZD* w = 开窗(4);
        NEWZDYX* me = nullptr;
        for (int x = 0; x < 3; ++x) {
            Dict skills;
            if (x == c.x) skills.set(技能号::伺机而动, 3);
            NEWZDYX* u = 放(w, 造(英雄编号::卢卡斯, Dict{{"体质", 30}}, skills), 我方, {x, 0});
            if (x == c.x) me = u;
        }
        跑完(w->回合结束英雄结算(me));
        EXPECT_EQ(me->英雄->战斗数据.get("护甲", -1).ii(), c.期望);
        w->queue_free();
        tree.step(0.01);
    }
}

TEST_F(战斗夹具, 蓄力一击在下个回合开始时免费打出) {
    NNZD* w = 开窗(1);
    NEWZDYX* me = 放(w, 造(英雄编号::卢卡斯, Dict{{"智慧", 1}}, Dict{{技能号::蓄力一击, 1}}), 我方, {0, 0});
    NEWZDYX* foe = 放(w, 造(英雄编号::普通丧尸), 敌方, {0, 0});
    foe->英雄->战斗数据["生命"] = 10000;
    装备(me->英雄, 物品代码::小铁锤, 4);
    w->行动英雄 = me;
    me->英雄->战斗数据["行动力"] = 5;
    Card* charge = 手牌(w, 卡牌号::蓄力一击, 我方, Dict{{"装备编号", 4}});
    跑完(w->使用卡牌(me, 战斗::出牌目标::对(foe), 战斗::卡牌引用(charge)));
    EXPECT_EQ(me->英雄->取状态层数_直接(状态号::蓄力一击), 2);
    ASSERT_TRUE(me->英雄->战斗数据.get("蓄力一击").is_array());
    int plays = w->出牌次数;
    跑完(w->回合开始英雄结算(me));
    // The stored strike was played at no cost on the stored target, then everything was cleared.
    EXPECT_EQ(w->出牌次数, plays + 1);
    EXPECT_EQ(w->出牌记录.back(), me->名称() + ":" + std::to_string(卡牌号::攻击));
    EXPECT_FALSE(me->英雄->战斗数据.has("蓄力一击"));
    EXPECT_EQ(me->英雄->取状态层数_直接(状态号::蓄力一击), 0);
    EXPECT_EQ(行动力(me), 上限(me));
}

TEST_F(战斗夹具, 部署_空位次序_敌方先入场_单人跳过换位) {
    NNZD* w = 开窗(4);
    auto free = w->计算可用位置(我方);
    const std::vector<槽位> order = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    EXPECT_EQ(free, order);
    w->queue_free();
    tree.step(0.01);

    Array enemies{Var(造(英雄编号::普通丧尸)), Var(造(英雄编号::普通丧尸))};
    w = 开窗(4, {}, Array{0}, enemies);
    w->开始战斗();
    ASSERT_TRUE(步进直到([&] { return w->已开始(); }, 10));
    // Enemies entered first; a lone hero had no swap phase to wait for.
    std::vector<bool> sides;
    for (const auto& e : w->显示日志)
        if (e.操作 == "入场") sides.push_back(e.单位->阵营);
    EXPECT_EQ(sides, (std::vector<bool>{敌方, 敌方, 我方}));
    std::vector<Var> phases = 日志(w, "阶段");
    EXPECT_EQ(std::count(phases.begin(), phases.end(), Var("部署")), 0);
}

TEST_F(战斗夹具, 部署_两人以上等部署完毕_换位交换槽位与记录次序) {
    Array party{0};
    Global->英雄数组.push_back(Var(造(英雄编号::卢卡斯)));
    Global->英雄数组.push_back(Var(造(英雄编号::卢卡斯)));
    party.push_back(1);
    party.push_back(2);
    NNZD* w = 开窗(4, {}, party, Array{Var(造(英雄编号::普通丧尸))});
    w->开始战斗();
    ASSERT_TRUE(步进直到([&] { return w->场上单位[0].size() == 3; }, 10));
    tree.step(0.5);
    EXPECT_FALSE(w->已开始());
    auto& rec = w->场上单位[0];
    NEWZDYX* a = rec[0].单位;
    NEWZDYX* b = rec[2].单位;
    槽位 sa = a->位置, sb = b->位置;
    a->切换部署(true);
    b->切换部署(true);
    EXPECT_EQ(a->位置, sb);
    EXPECT_EQ(b->位置, sa);
    EXPECT_FALSE(a->取部署状态());
    EXPECT_FALSE(b->取部署状态());
    // The earlier slot's entry went to the end with the other unit in it.
    ASSERT_EQ(rec.size(), 3u);
    EXPECT_EQ(rec[1].单位, a);
    EXPECT_EQ(rec[1].位置, sb);
    EXPECT_EQ(rec[2].单位, b);
    EXPECT_EQ(rec[2].位置, sa);
    w->部署完毕();
    ASSERT_TRUE(步进直到([&] { return w->已开始(); }, 5));
}

TEST_F(战斗夹具, 增援入场晕眩两回合) {
    NNZD* w = 开窗(4);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) 放(w, 造(英雄编号::普通丧尸), 敌方, {x, y});
    放(w, 造(英雄编号::卢卡斯), 我方, {0, 0});
    w->英雄指针[1].push_back(Var(造(英雄编号::普通丧尸)));
    w->战场数据["开始战斗"] = true;
    跑完(w->部署英雄());
    EXPECT_EQ(w->英雄指针[1].size(), 1u);
    EXPECT_FALSE(w->英雄指针[1][0].is_null());  // no free slot: it keeps waiting
    w->单位在(敌方, {2, 1})->被击败结算();
    跑完(w->部署英雄());
    NEWZDYX* late = w->单位在(敌方, {2, 1});
    ASSERT_TRUE(late);
    EXPECT_TRUE(late->英雄->是否有状态(状态号::晕眩));
    EXPECT_EQ(late->英雄->取状态时间(状态号::晕眩), 2);
}

TEST_F(战斗夹具, 玩家阶段打倒最后一个敌人_不进敌方阶段) {
    NNZD* w = 开窗(4, {}, Array{0}, Array{Var(造(英雄编号::普通丧尸))});
    w->开始战斗();
    ASSERT_TRUE(步进直到([&] { return w->行动英雄 && w->行动英雄->阵营 == 我方 && !w->卡牌数组.empty(); }, 10));
    size_t enemy_draws = w->敌方卡牌数组.size();
    w->单位在(敌方, w->场上单位[1][0].位置)->被击败结算();
    ASSERT_TRUE(步进直到([&] { return w->结算完成; }, 5));
    EXPECT_TRUE(w->战斗结果.get("胜负", false).truthy());
    EXPECT_EQ(w->回合(), 1);
    EXPECT_EQ(w->敌方卡牌数组.size(), enemy_draws);
    // A play after the end is refused, and no turn starts.
    EXPECT_EQ(w->玩家出牌(战斗::出牌目标::直接(), nullptr, 0), 战斗::出牌结果::战斗已结束);
}

TEST_F(战斗夹具, 机器人在第二回合加入_晕眩入场) {
    Dict extra{{"钥匙剧情_战斗", false}};
    Array hired{Var(造(英雄编号::荒野掠夺者士兵))};
    NNZD* w = 开窗(12, extra, Array{}, Array{Var(造(英雄编号::黑熊))}, hired);
    w->开始战斗();
    ASSERT_TRUE(步进直到([&] { return w->回合() == 2 && w->场上单位[0].size() == 2; }, 120));
    EXPECT_TRUE(extra.get("钥匙剧情_战斗", false).truthy());
    NEWZDYX* robot = nullptr;
    for (const auto& e : w->场上单位[0])
        if (e.单位->英雄->数据.get("编号", -1).ii() == 英雄编号::泰斯特) robot = e.单位;
    ASSERT_TRUE(robot);
    EXPECT_TRUE(robot->非队伍);
    EXPECT_TRUE(robot->英雄->是否有状态(状态号::晕眩));
}

TEST_F(战斗夹具, 晕眩的单位照样领行动力和抽牌_随即弃掉并结算回合结束) {
    auto ally = 造(英雄编号::荒野掠夺者士兵);
    auto bear = 造(英雄编号::黑熊);
    // Stunned for two rounds: the ally is tested before its tick, the bear after it.
    ally->新增状态(状态号::晕眩, 2);
    bear->新增状态(状态号::晕眩, 2);
    NNZD* w = 开窗(12, {}, Array{}, Array{Var(bear)}, Array{Var(ally)});
    w->开始战斗();
    int plays = w->出牌次数;
    ASSERT_TRUE(步进直到([&] { return w->回合() == 2; }, 30));
    EXPECT_EQ(w->出牌次数, plays);
    EXPECT_FALSE(w->重复行动);
}

}  // namespace
}  // namespace battletest
