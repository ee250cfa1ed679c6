// The unit card: the turn-start update, the status icons, and the defeat
// bookkeeping with its counters, achievements and the dog and its owner.
#include "battle_fixture.h"
#include "state/CampData.h"
#include "state/Statuses.h"

namespace battletest {
namespace {

// The damage of a tick equals the status's layer count, so 3 layers of 流血 and 2 of 中毒 must log two
// numbers, 3 and then 2, and not one sum of 5. The time of 流血 falls from 3 to 2 with one update.
TEST_F(战斗夹具, 回合开始_每个伤害状态一次承受一个数字_然后才计时) {
    NNZD* w = 开窗(4);
    NEWZDYX* u = 放(w, 造(英雄编号::普通丧尸), 敌方, {0, 0});
    u->英雄->战斗数据["生命"] = 100;
    u->英雄->新增状态(状态号::流血, 3, Dict{{"层数", 3}});
    u->英雄->新增状态(状态号::中毒, 3, Dict{{"层数", 2}});
    u->回合开始更新();
    auto numbers = 日志(w, "显示伤害", u);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].get("伤害", 0).i(), 3);
    EXPECT_EQ(numbers[1].get("伤害", 0).i(), 2);
    EXPECT_EQ(u->英雄->取状态时间(状态号::流血), 2);
    // A tick that brings the unit down settles its defeat at once.
    u->英雄->战斗数据["生命"] = 2;
    // 流血 took 3 in the first update, more than the 2 life points left now.
    u->回合开始更新();
    EXPECT_FALSE(u->能否释放);
    EXPECT_TRUE(w->场上单位[1].empty());
}

TEST_F(战斗夹具, 状态图标最多四个_战斗中隐藏的不占位) {
    NNZD* w = 开窗(4);
    NEWZDYX* u = 放(w, 造(英雄编号::卢卡斯), 我方, {0, 0});
    int hidden = -1;
    // The table is searched for a hidden status instead of naming one, and the last match wins. If
    // it had none, the id would stay -1 and the assertion below would stop the test before that id
    // is used.
    for (const auto& [id, row] : 状态表::取().全部())
        if (row.战斗中隐藏) hidden = id;
    ASSERT_GE(hidden, 0);
    // Added before the others, so a hidden status that took a place would show up as the first
    // icon.
    u->英雄->新增状态(hidden, 5);
    // Five visible statuses for four places: one more than fits.
    for (int id : {状态号::流血, 状态号::中毒, 状态号::破甲, 状态号::束缚, 状态号::麻痹}) u->英雄->新增状态(id, 3);
    u->刷新();
    ASSERT_EQ(u->状态图标们.size(), 4u);
    EXPECT_EQ(u->状态图标们[0].编号, 状态号::流血);
    for (const auto& icon : u->状态图标们) EXPECT_NE(icon.编号, hidden);
}

TEST_F(战斗夹具, 击败的计数与成就) {
    // 之前 is one short of the count that earns 成就: starting at 4, the single defeat makes 5; at
    // 499, it makes 500.
    struct Case {
        const char* 名;
        int 模板;
        const char* 计数;
        int 之前;
        int 成就;  // -1: none
    };
    const std::vector<Case> cases = {
        {"the fifth raider", 英雄编号::荒野掠夺者士兵, "杀死荒野掠夺者", 4, 成就编号::谁抢我},
        {"the fiftieth raider", 英雄编号::荒野掠夺者小队长, "杀死荒野掠夺者", 49, 成就编号::谁抢谁},
        {"the fifth zombie", 英雄编号::疾行丧尸, "杀死丧尸", 4, 成就编号::丧尸清理者},
        {"the five hundredth zombie", 英雄编号::毒素丧尸, "杀死丧尸", 499, 成就编号::不死人的死神},
        {"a bear", 英雄编号::黑熊, "杀死黑熊", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // 全局开关 outlives the window of a case, so the counter and the achievements are set anew
        // each time.
        Lord->全局开关[c.计数] = c.之前;
        Lord->全局开关["成就"] = Array{};
        NNZD* w = 开窗(4);
        放(w, 造(英雄编号::卢卡斯), 我方, {0, 0});
        NEWZDYX* u = 放(w, 造(c.模板), 敌方, {0, 0});
        // A second zombie keeps the enemy side occupied after the counted unit falls.
        放(w, 造(英雄编号::普通丧尸), 敌方, {1, 0});
        u->被击败结算();
        u->被击败结算();  // a second defeat of the same unit is ignored
        EXPECT_EQ(Lord->全局开关.get(c.计数, 0).i(), c.之前 + 1);
        Array held = Lord->全局开关.get("成就", Array{}).arr();
        if (c.成就 >= 0) {
            EXPECT_TRUE(held.has(c.成就));  // with the lower ones, held or not yet
            u->被击败结算();
            EXPECT_EQ(std::count(held.begin(), held.end(), Var(c.成就)), 1);
        } else {
            // A bear raises its own counter but must leave the achievement list empty.
            EXPECT_TRUE(held.empty());
        }
        w->queue_free();
        tree.step(0.01);
    }
    // Red devils are not counted as zombies; quest counters count in their stage only.
    Lord->全局开关["杀死丧尸"] = 0;
    Lord->全局开关["巴克利任务"] = 2;
    Lord->全局开关["旧金山商会任务"] = 2;
    NNZD* w = 开窗(4);
    放(w, 造(英雄编号::卢卡斯), 我方, {0, 0});
    std::vector<NEWZDYX*> foes;
    // Index i stands at {i % 3, i / 3}, so the fourth foe, i = 3, opens the second row at {0, 1}.
    for (int t : {英雄编号::红魔丧尸, 英雄编号::毒液红魔丧尸, 英雄编号::邪教信徒, 英雄编号::荒野掠夺者士兵, 英雄编号::普通丧尸})
        foes.push_back(放(w, 造(t), 敌方, {static_cast<int>(foes.size()) % 3, static_cast<int>(foes.size()) / 3}));
    for (NEWZDYX* f : foes) f->被击败结算();
    // Of the five, just the ordinary zombie counts. Both quests stand at stage 2, where the
    // cultist counts for one and the raider does not for the other.
    EXPECT_EQ(Lord->全局开关.get("杀死丧尸", 0).i(), 1);
    EXPECT_EQ(Lord->全局开关.get("巴克利任务_邪教徒", 0).i(), 1);
    EXPECT_EQ(Lord->全局开关.get("旧金山商会任务_荒野掠夺者", 0).i(), 0);
}

TEST_F(战斗夹具, 队外单位倒下不进被击败名单) {
    NNZD* w = 开窗(4);
    auto hired = 造(英雄编号::荒野掠夺者士兵);
    // The mark must be in the hero's data before it is placed, since the unit's own 非队伍 is checked
    // right after.
    hired->数据["非队伍"] = true;
    NEWZDYX* ally = 放(w, hired, 我方, {0, 0});
    NEWZDYX* hero = 放(w, 造(英雄编号::卢卡斯), 我方, {1, 0});
    放(w, 造(英雄编号::普通丧尸), 敌方, {0, 0});
    EXPECT_TRUE(ally->非队伍);
    ally->被击败结算();
    hero->被击败结算();
    ASSERT_EQ(w->被击败英雄[0].size(), 1u);
    EXPECT_EQ(w->被击败英雄[0][0], hero);
}

TEST_F(战斗夹具, 波奇倒下时西奥多救它或者发狂_西奥多倒下时波奇发狂) {
    const std::set<std::string> rescue = {"波奇！你没事吧！", "喂！波奇！快醒醒！", "波奇！"};
    const std::set<std::string> fury = {"你这家伙！竟然敢这么对我的狗！", "该死的混账家伙...我和你拼了！"};
    int left = 0, raged = 0;
    // The owner's reaction varies between trials, so the scene is repeated, and both outcomes must
    // turn up at least once in the 30.
    for (int i = 0; i < 30; ++i) {
        NNZD* w = 开窗(4);
        NEWZDYX* theo = 放(w, 造(英雄编号::西奥多), 我方, {0, 0});
        NEWZDYX* dog = 放(w, 造(英雄编号::波奇), 我方, {1, 0});
        放(w, 造(英雄编号::普通丧尸), 敌方, {0, 0});
        dog->被击败结算();
        // The newest toasts: the owner's line, and when he leaves the notice after it.
        auto all = 提示文本(w);
        ASSERT_GE(all.size(), 1u);
        // 能否释放 turns false for a unit that has left the field, here without the owner being
        // defeated.
        if (!theo->能否释放) {
            ++left;
            ASSERT_EQ(all.size(), 2u);
            EXPECT_TRUE(rescue.count(all[all.size() - 2]));
            EXPECT_EQ(all.back(), "西奥多因去救助波奇而离开战斗。");
        } else {
            ++raged;
            EXPECT_TRUE(fury.count(all.back()));
            bool mad = theo->英雄->取状态层数_直接(状态号::疯狂) == 3, frenzy = theo->英雄->取状态层数_直接(状态号::战斗狂暴) == 3;
            // Two differing bools mean that exactly one of the two statuses was given, never both
            // and never neither.
            EXPECT_NE(mad, frenzy);
        }
        w->queue_free();
        tree.step(0.01);
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(raged, 0);
    NNZD* w = 开窗(4);
    NEWZDYX* theo = 放(w, 造(英雄编号::西奥多), 我方, {0, 0});
    NEWZDYX* dog = 放(w, 造(英雄编号::波奇), 我方, {1, 0});
    放(w, 造(英雄编号::普通丧尸), 敌方, {0, 0});
    theo->被击败结算();
    EXPECT_EQ(提示文本(w).back(), "汪！呜汪！（呲牙）");
    EXPECT_EQ(dog->英雄->取状态层数_直接(状态号::战斗狂暴), 5);
    EXPECT_GT(dog->英雄->取状态时间(状态号::战斗狂暴), 100);
}

}  // namespace
}  // namespace battletest
