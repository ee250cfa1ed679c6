// The sets of Las Vegas as scenarios of state, choices and state after: the arena
// (line-ups from the seed, the offer's strength, the battle request, the outcomes,
// the tip budget, the champion, the record), the casino (the exchange both ways, the
// first-visit chips, the vending machine and its breakdowns), the hotel, 西奥多's
// hire, the two shopkeepers; and what a save keeps of them.
#include <map>

#include "content/dialogues/DialogueInstall.h"
#include "content/dialogues/DialogueTables.h"
#include "content/places/PlaceDemo.h"
#include "dialogue_fixture.h"
#include "engine/Random.h"
#include "heroes/HeroTables.h"
#include "state/Statuses.h"
#include "world/LocationPage.h"
#include "world/MapView.h"

using namespace dlgtest;

namespace {

// Fixture for the scenarios below. 比一场 and 报价 drive 凯文's conversation, while 对手, 战场 and 供给 read
// back what the latest NNZD or WZSJ window was given. They describe one window only, so a test
// that loops must make sure a new one has opened before it trusts them.
class 拉斯维加斯 : public 对话测试 {
protected:
    void SetUp() override {
        对话测试::SetUp();
        设资金(10000);
    }
    // The templates of the last battle's enemies, and its field record.
    std::vector<int> 对手() const {
        std::vector<int> out;
        // Entries that are not heroes are skipped, and a hero without a 编号 shows up as -1, so a
        // malformed line-up fails the comparison instead of passing as a shorter one.
        for (const Var& h : 最后输入("NNZD").get("敌方英雄", Array{}).arr())
            if (auto hero = h.as<英雄_数据基类>()) out.push_back(hero->数据.get("编号", -1).ii(-1));
        return out;
    }
    Var 战场() const { return 最后输入("NNZD").get("战场数据", Dict{}); }
    // One ordinary match of group 组 at strength 强度, as the join option starts it.
    void 比一场(int 组, int64_t 强度, std::vector<std::string> 脚本 = {"离开"}) {
        // Starts at the step behind the join option with hand-made offer data, so neither the menu
        // nor the random draw of group and strength takes part. The default script only leaves the
        // menu; a match that leads into the champion's introduction needs its own script.
        开始("凯文", "凯文_选择参加_死斗", Dict{{"强度", 强度}, {"对手", Dict{{"编号", 组}}}});
        播完(std::move(脚本));
    }
    // The hint of the offer's join option ("强度:" and three times the strength).
    std::string 报价() {
        // Declining an offer starts a cooldown that hides the match from the menu, so a second
        // call would not find the option without this reset.
        Lord->探索冷却 = Dict{};
        开始("凯文", "凯文_对话选项");
        EXPECT_TRUE(推进到选项());
        EXPECT_TRUE(选("关于下一场鲜血竞技..."));
        EXPECT_TRUE(推进到选项());
        DHX* join = 选项("参加");
        // A missing join option gives an empty hint, which then fails in the caller's check
        // instead of crashing here.
        const std::string hint = join ? join->数据.get("提示", "").str() : "";
        播完({"离开", "离开"});
        return hint;
    }
    std::vector<int> 物品码(const Array& items) const {
        std::vector<int> out;
        for (const Var& it : items)
            if (auto o = it.as<背包_道具基类>()) out.push_back(o->编号());
        return out;
    }
    // The items the last supply window offered.
    Array 供给() const { return 最后输入("WZSJ").get("道具", Array{}).arr(); }
};

TEST_F(拉斯维加斯, 竞技场阵容按预算严格小于_买不起就兜底一个) {
    struct Case {
        int 组;
        int64_t 强度;
        std::vector<int> 对手;
    };
    using namespace 英雄编号;
    // The strengths sit on both sides of the limit. With 黑熊 at a cost of 6, strength 12 has 6 left
    // after the first, and 6 is not below 6, so one comes; strength 13 has 7 left and a second
    // fits. At strength 6 not even the first fits, and one is still sent.
    const std::vector<Case> cases = {
        {0, 2, {剑斗士}},         {0, 3, {剑斗士}},       {0, 4, {剑斗士, 剑斗士}}, {1, 6, {黑熊}},
        {1, 12, {黑熊}},          {1, 13, {黑熊, 黑熊}},  {2, 6, {公狮子}},         {6, 4, {剑术大师}},
        {6, 9, {剑术大师, 剑术大师}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.组) + " / " + std::to_string(c.强度));
        // A battle without a scripted answer is won, so the cases would build up a streak. The
        // fifth win can bring the champion's introduction, where the plain 离开 script does not
        // apply.
        Lord->全局开关["拉斯维加斯_连胜次数"] = 0;
        比一场(c.组, c.强度);
        EXPECT_EQ(对手(), c.对手);
    }
}

TEST_F(拉斯维加斯, 同组同强度的阵容和距离总是一样_战斗本身不受种子摆布) {
    // A counter as entropy gives 1, 2, 3 and so on: repeatable, yet different at each draw, so the
    // inequality checks at the end do not depend on luck.
    eng::Random::set_entropy_source([n = uint64_t{1}]() mutable { return n++; });
    std::vector<uint64_t> at_battle;
    // The answer runs at the moment the battle is requested, so it records the generator's
    // position the battle would start from, after line-up and distance are settled. A score of 0
    // keeps the tip window out of the way.
    应答("NNZD", [&](const Var&) {
        at_battle.push_back(eng::Random::game().position());
        return Var(Dict{{"胜负", true}, {"得分", 0}});
    });
    std::vector<int> first;
    Var distance;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        比一场(3, 20);
        // The first match sets the reference that the two later ones are held against.
        if (i == 0) {
            first = 对手();
            distance = 战场().get("距离", {});
        }
        EXPECT_EQ(对手(), first);
        EXPECT_EQ(战场().get("距离", {}), distance);
    }
    EXPECT_GE(first.size(), 10u) << "20 points of zombies costing at most 2";
    ASSERT_EQ(at_battle.size(), 3u);
    EXPECT_NE(at_battle[0], at_battle[1]) << "the battle starts from a fresh draw each time";
    EXPECT_NE(at_battle[1], at_battle[2]);
}

TEST_F(拉斯维加斯, 竞技场的战斗只让领队上场_不带雇佣兵_不许逃跑) {
    // A second hero and a hired fighter are added on purpose: without them, a request holding only
    // the leader would prove nothing.
    Global->英雄数组.push_back(Var(ClassHero->创建英雄(英雄编号::皮特)));
    领队()->新增状态(状态编号::雇佣_西奥多, 7);
    比一场(0, 2);
    const Var in = 最后输入("NNZD");
    // The request names the party's heroes by their place in 英雄数组, so 0 is the leader and 皮特,
    // pushed last, must be absent.
    EXPECT_EQ(in.get("我方英雄", Array{}), (Var(Array{0})));
    EXPECT_EQ(in.get("雇佣兵", Array{}).size(), 0u);
    const Var field = 战场();
    EXPECT_GE(field.get("距离", 0).i(), 2);
    EXPECT_LE(field.get("距离", 0).i(), 5);
    EXPECT_EQ(field.get("指定地图", 0).i(), 12);
    EXPECT_EQ(field.get("指定地图名称", "").str(), "竞技场");
    // The fallback is true, so a request that leaves the entry out fails here as well.
    EXPECT_FALSE(field.get("允许逃跑", true).truthy());
}

TEST_F(拉斯维加斯, 报价的强度随连胜变大_提示是三倍) {
    struct Case {
        int64_t 连胜, 下限, 上限;
    };
    // Each streak is sampled twelve times because the offer is random; the bounds hold for each
    // draw, they need not be reached. Streak 10 still shows a number here, while the champion test
    // uses the same streak and also sets 拉斯维加斯_阿提利乌斯_剧情1.
    for (const Case& c : std::vector<Case>{{0, 2, 11}, {4, 4, 23}, {10, 7, 41}}) {
        SCOPED_TRACE(c.连胜);
        Lord->全局开关["拉斯维加斯_连胜次数"] = c.连胜;
        for (int i = 0; i < 12; ++i) {
            const std::string hint = 报价();
            // Has to be an ASSERT: the next line cuts the prefix off and parses the rest, which
            // would throw on an empty or different hint.
            ASSERT_EQ(hint.rfind("强度:", 0), 0u) << hint;
            // The prefix is cut by its length in bytes, not characters. A hint of 强度:33 gives 33,
            // which stands for strength 11.
            const int64_t shown = std::stoll(hint.substr(std::string("强度:").size()));
            EXPECT_EQ(shown % 3, 0);
            EXPECT_GE(shown / 3, c.下限);
            EXPECT_LE(shown / 3, c.上限);
        }
    }
}

TEST_F(拉斯维加斯, 比赛结果_连胜战绩和打赏) {
    struct Case {
        const char* 名;
        int64_t 连胜;
        bool 已登场;
        Var 战果;
        int64_t 连胜后, 胜场, 败场;
        int 打赏窗;
        bool 登场剧情;
    };
    // 50 is the last score without a tip and 51 the first with one. A streak of 4 becomes 5: the
    // first time the introduction replaces the tip even at score 90, and once the flag is set the
    // tip comes as usual. A defeat takes a streak of 7 straight to 0.
    const std::vector<Case> cases = {
        {"五十分没有打赏", 0, false, Dict{{"胜负", true}, {"得分", 50}}, 1, 1, 0, 0, false},
        {"五十一分有打赏", 0, false, Dict{{"胜负", true}, {"得分", 51}}, 1, 1, 0, 1, false},
        {"第五连胜先登场", 4, false, Dict{{"胜负", true}, {"得分", 90}}, 5, 1, 0, 0, true},
        {"第五连胜以后照常打赏", 4, true, Dict{{"胜负", true}, {"得分", 90}}, 5, 1, 0, 1, false},
        {"输了连胜归零", 7, true, Dict{{"胜负", false}, {"得分", 0}}, 0, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        auto& f = Lord->全局开关;
        f["拉斯维加斯_连胜次数"] = c.连胜;
        f["凯文_鲜血竞技数据_胜场"] = 0;
        f["凯文_鲜血竞技数据_败场"] = 0;
        f["拉斯维加斯_阿提利乌斯_剧情1"] = c.已登场;
        应答("NNZD", 回答::固定(c.战果));
        // The WZSJ count below must belong to this case alone. The battle answer set just before
        // has to survive this call, so only the records go.
        清空记录();
        比一场(0, 2, c.登场剧情 ? std::vector<std::string>{"\"一点儿也没印象\""} : std::vector<std::string>{"离开"});
        EXPECT_EQ(开关值("拉斯维加斯_连胜次数").i(), c.连胜后);
        EXPECT_EQ(开关值("凯文_鲜血竞技数据_胜场").i(), c.胜场);
        EXPECT_EQ(开关值("凯文_鲜血竞技数据_败场").i(), c.败场);
        EXPECT_EQ(窗口次数("WZSJ"), c.打赏窗);
        EXPECT_EQ(看到("阿提利乌斯，大竞技场的冠军"), c.登场剧情);
        // Reads as an implication: a streak that has reached 5 must leave the introduction marked
        // as played, while below 5 either value will do.
        EXPECT_TRUE(开关值("拉斯维加斯_阿提利乌斯_剧情1").truthy() || c.连胜后 < 5);
        if (c.登场剧情) {
            // The conversation ends after the introduction: no menu, no tip, no praise.
            EXPECT_FALSE(看到("捡起你的赏钱"));
            EXPECT_EQ(结局.选过, (std::vector<std::string>{"\"一点儿也没印象\""}));
        }
    }
}

TEST_F(拉斯维加斯, 打赏预算是连胜乘以一加百分之得分_每件质量五到五十九) {
    const auto& tips = 对话表::取().凯文打赏;
    // Cost by item code, taken from the same table the tips are drawn from, so the test follows
    // changes to the table. An item listed twice would count with its last row's cost.
    std::map<int, int> cost;
    for (const auto& r : tips) cost[r.编号] = r.分数;
    struct Case {
        int64_t 连胜, 得分;
        double 预算;
    };
    // The budgets worked out: 1 × 1.51 = 1.51, 3 × 2 = 6 and 12 × 3.5 = 42.
    for (const Case& c : std::vector<Case>{{1, 51, 1.51}, {3, 100, 6}, {12, 250, 42}}) {
        SCOPED_TRACE(c.预算);
        Lord->全局开关["拉斯维加斯_连胜次数"] = c.连胜;
        清空记录();
        开始("凯文", "凯文_胜利打赏", Dict{{"得分", c.得分}});
        步(3);
        const Array items = 供给();
        ASSERT_FALSE(items.empty());
        int spent = 0;
        for (const Var& it : items) {
            auto o = it.as<背包_道具基类>();
            // Using at() makes an item from outside the tip table throw, so a wrong pool fails the
            // test instead of counting as free.
            spent += cost.at(o->编号());
            const double q = o->数据.get("质量", 0).f();
            EXPECT_GE(q, 5);
            EXPECT_LT(q, 60);
        }
        EXPECT_LE(spent, c.预算);
        // Together with the upper bound this pins the sum: a budget of 1.51 allows only 1, a
        // budget of 6 only 6, since costs are whole numbers.
        EXPECT_GT(spent, c.预算 - 1) << "every whole point is spent, a row of cost 1 being there";
    }
}

TEST_F(拉斯维加斯, 冠军_报价保密_拒绝后还会再来_打一次就再也不来) {
    auto& f = Lord->全局开关;
    // A streak of 10 with the introduction already played is what puts the champion on offer; his
    // strength is then hidden behind question marks.
    f["拉斯维加斯_连胜次数"] = 10;
    f["拉斯维加斯_阿提利乌斯_剧情1"] = true;
    EXPECT_EQ(报价(), "强度:？？？");
    EXPECT_TRUE(看到("怕了？"));
    EXPECT_EQ(Lord->探索冷却.get("凯文_鲜血竞技", 0).i(), 24) << "declining still starts the day's wait";
    EXPECT_EQ(报价(), "强度:？？？") << "still pending after the cooldown";

    // Lost to the champion: the streak goes, he never comes back, the taunt stays.
    应答("NNZD", 回答::战败());
    // 报价 left the wait of 24 behind by declining, and this conversation is started directly, so
    // the wait has to be cleared by hand.
    Lord->探索冷却 = Dict{};
    开始("凯文", "凯文_对话选项");
    播完({"关于下一场鲜血竞技...", "参加", "离开"});
    EXPECT_EQ(对手(), (std::vector<int>{英雄编号::阿提利乌斯}));
    EXPECT_TRUE(看到("再也不会有阿提利乌斯的比赛"));
    EXPECT_EQ(f.get("拉斯维加斯_连胜次数", -1).i(), 0);
    EXPECT_EQ(f.get("凯文_鲜血竞技数据_败场", -1).i(), 1);
    EXPECT_TRUE(f.get("拉斯维加斯_阿提利乌斯_剧情2", false).truthy());
    // The fallback is true, so the defeat has to write an explicit false; an absent flag would
    // fail.
    EXPECT_FALSE(f.get("拉斯维加斯_击败阿提利乌斯", true).truthy());
    // The defeat reset the streak, so it is raised past 10 again. If the champion still does not
    // return, it is the 剧情2 flag that keeps him away and not a low streak.
    f["拉斯维加斯_连胜次数"] = 15;
    const std::string hint = 报价();
    EXPECT_NE(hint, "强度:？？？");
    EXPECT_TRUE(看到("怕了？"));
}

TEST_F(拉斯维加斯, 冠军被打败后杀或放的奖励) {
    struct Case {
        const char* 选;
        std::vector<int> 奖励;
    };
    for (const Case& c : std::vector<Case>{{"杀死阿提利乌斯", {物品代码::胜利护臂, 物品代码::海神三叉戟}},
                                           {"放过他", {物品代码::胜利护臂}}}) {
        SCOPED_TRACE(c.选);
        auto& f = Lord->全局开关;
        // The first pass ends with the champion beaten, so streak, story flags and cooldown are
        // all put back; otherwise the second pass would meet an ordinary opponent and 放过他 would
        // never be offered. The win then takes 11 to 12.
        f["拉斯维加斯_连胜次数"] = 11;
        f["拉斯维加斯_阿提利乌斯_剧情1"] = true;
        f["拉斯维加斯_阿提利乌斯_剧情2"] = false;
        f["拉斯维加斯_击败阿提利乌斯"] = false;
        Lord->探索冷却 = Dict{};
        清空记录();
        开始("凯文", "凯文_对话选项");
        播完({"关于下一场鲜血竞技...", "参加", c.选, "离开"});
        EXPECT_EQ(f.get("拉斯维加斯_连胜次数", 0).i(), 12);
        EXPECT_TRUE(f.get("拉斯维加斯_击败阿提利乌斯", false).truthy());
        EXPECT_EQ(物品码(供给()), c.奖励);
        for (const Var& it : 供给()) EXPECT_EQ(it.as<背包_道具基类>()->数据.get("质量", 0).f(), 100);
        // The new champion is answered as such.
        开始("凯文", "凯文_拒绝参加");
        播完({"离开"});
        EXPECT_TRUE(看到("竞技场之王"));
    }
}

TEST_F(拉斯维加斯, 战绩的三种说法) {
    struct Case {
        int64_t 胜, 负;
        const char* 片段;
        bool 挖苦;
    };
    // The number of matches is wins plus losses, so 1 and 1 read as 2 matches with 1 won. Of these
    // cases only that one draws the jibe; no win in three and two wins in three pass without it.
    const std::vector<Case> cases = {{0, 0, "一场都没打过", false},
                                     {0, 3, "你一共打了3场鲜血竞技，赢了0场。", false},
                                     {1, 1, "你一共打了2场鲜血竞技，赢了1场。", true},
                                     {2, 1, "你一共打了3场鲜血竞技，赢了2场。", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.片段);
        Lord->全局开关["凯文_鲜血竞技数据_胜场"] = c.胜;
        Lord->全局开关["凯文_鲜血竞技数据_败场"] = c.负;
        开始("凯文", "凯文_对话选项");
        播完({"查看竞技数据", "离开"});
        EXPECT_TRUE(看到(c.片段));
        // The jibe appears in the third case and must be gone in the fourth without any clearing
        // in between, so 看到 has to answer for the current conversation only.
        EXPECT_EQ(看到("不怎么光彩"), c.挖苦);
    }
}

// --- the casino

TEST_F(拉斯维加斯, 现金和筹码按二十兑换_来回不亏) {
    // Marks the first visit as done; otherwise the welcome would add its 15 chips and upset the
    // sums below.
    Lord->全局开关["拉斯维加斯_赌场_初次进入"] = true;
    Lord->全局开关["拉斯维加斯_筹码"] = 3;
    // Funds below 20: the window offers only 0, and nothing changes.
    设资金(19);
    开始("拉斯维加斯", "拉斯维加斯_对话选项");
    播完({"和赌场工作人员交谈", "将现金兑换成筹码", "\"不，没事...\"", "离开"});
    EXPECT_EQ(最后输入("SZXZ").get("最大值", -1).i(), 0);
    EXPECT_EQ(资金(), 19);
    EXPECT_EQ(开关值("拉斯维加斯_筹码").i(), 3);
    // 105 funds buy 5 chips, and the 8 chips come back as 160 funds.
    设资金(105);
    开始("拉斯维加斯", "拉斯维加斯_对话选项");
    播完({"和赌场工作人员交谈", "将现金兑换成筹码", "将筹码兑换成现金", "\"不，没事...\"", "离开"});
    EXPECT_TRUE(看到("好的，这是您的5枚筹码"));
    EXPECT_TRUE(看到("已经为您兑换了8枚筹码"));
    // 105 pays for 5 chips and leaves 5 in cash. With the 3 held before, that makes 8 chips, worth
    // 160, and 160 + 5 = 165: the remainder is never lost.
    EXPECT_EQ(资金(), 165);
    EXPECT_EQ(开关值("拉斯维加斯_筹码").i(), 0);
    EXPECT_TRUE(对话窗口::当前() == nullptr);
}

TEST_F(拉斯维加斯, 第一次找工作人员送十五个筹码_只送一次) {
    开始("拉斯维加斯", "拉斯维加斯_和赌场工作人员交谈");
    // The visit is marked as soon as the step starts, but the chips follow only when the player
    // moves on, so the two are checked at different moments.
    EXPECT_TRUE(开关值("拉斯维加斯_赌场_初次进入").truthy());
    EXPECT_EQ(开关值("拉斯维加斯_筹码").i(0), 0) << "credited only when the player steps past the welcome";
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(开关值("拉斯维加斯_筹码").i(), 15);
    播完({"\"不，没事...\"", "离开"});
    开始("拉斯维加斯", "拉斯维加斯_和赌场工作人员交谈");
    播完({"\"不，没事...\"", "离开"});
    EXPECT_EQ(开关值("拉斯维加斯_筹码").i(), 15);
    EXPECT_FALSE(看到("免费领取15枚筹码"));
}

TEST_F(拉斯维加斯, 售货机前三次不会坏_第十一次一定坏_坏了不收筹码) {
    auto& f = Lord->全局开关;
    struct Case {
        int64_t 次数;
        bool 必坏, 必好;
    };
    // The counter holds the uses so far, so 2 means the third use is coming and 10 the eleventh.
    // The uses in between may go either way and are left out.
    for (const Case& c : std::vector<Case>{{0, false, true}, {2, false, true}, {10, true, false}, {15, true, false}}) {
        SCOPED_TRACE(c.次数);
        for (int i = 0; i < 6; ++i) {
            // Reset for each try, because a use either raises the counter or breaks the machine,
            // and a broken machine would grey out both purchases.
            f["拉斯维加斯_自动售货机使用频次"] = c.次数;
            f["拉斯维加斯_自动售货机冷却"] = 0;
            f["拉斯维加斯_筹码"] = 5;
            开始("拉斯维加斯", "拉斯维加斯_使用投币式自动售货机");
            播完({i % 2 ? "购买饮料" : "购买食物", "离开"});
            const bool broke = f.get("拉斯维加斯_自动售货机冷却", 0).i() > 0;
            if (c.必好) {
                EXPECT_FALSE(broke);
            }
            if (c.必坏) {
                EXPECT_TRUE(broke);
            }
            // A breakdown costs no chip, sets a wait of 2 to 5 and starts the counter again from
            // 0; a purchase costs one chip and adds one use.
            if (broke) {
                EXPECT_EQ(f.get("拉斯维加斯_筹码", 0).i(), 5);
                EXPECT_GE(f.get("拉斯维加斯_自动售货机冷却", 0).i(), 2);
                EXPECT_LE(f.get("拉斯维加斯_自动售货机冷却", 0).i(), 5);
                EXPECT_EQ(f.get("拉斯维加斯_自动售货机使用频次", -1).i(), 0);
            } else {
                EXPECT_EQ(f.get("拉斯维加斯_筹码", 0).i(), 4);
                EXPECT_EQ(f.get("拉斯维加斯_自动售货机使用频次", -1).i(), c.次数 + 1);
            }
        }
    }
}

TEST_F(拉斯维加斯, 售货机坏了或没筹码时两个都灰_提示在修) {
    struct Case {
        int64_t 筹码, 冷却;
        const char* 提示;
    };
    // Each reason stands alone: 9 chips with a wait of 3 shows the repair hint, 0 chips with no
    // wait greys the options without that hint, and 1 chip is just enough to buy.
    for (const Case& c : std::vector<Case>{{9, 3, "花费1筹码\n工作人员正在对其进行维修..."}, {0, 0, "花费1筹码"}, {1, 0, "花费1筹码"}}) {
        SCOPED_TRACE(c.筹码);
        Lord->全局开关["拉斯维加斯_筹码"] = c.筹码;
        Lord->全局开关["拉斯维加斯_自动售货机冷却"] = c.冷却;
        开始("拉斯维加斯", "拉斯维加斯_使用投币式自动售货机");
        ASSERT_TRUE(推进到选项());
        EXPECT_TRUE(对话窗口::当前()->内置数据.get("显示筹码", false).truthy());
        for (const char* label : {"购买食物", "购买饮料"}) {
            ASSERT_NE(选项(label), nullptr);
            EXPECT_EQ(选项(label)->可选(), c.筹码 >= 1 && c.冷却 == 0);
            EXPECT_EQ(选项(label)->数据.get("提示", "").str(), c.提示);
        }
        播完({"离开"});
    }
}

TEST_F(拉斯维加斯, 售货机每次正好掉一件_饮料装着两份) {
    auto& f = Lord->全局开关;
    for (int i = 0; i < 40; ++i) {
        const bool drink = i % 2;
        // At 0 uses the machine cannot break, so each of the forty runs must deliver. No wait
        // arises either, which is why the cooldown needs no reset here.
        f["拉斯维加斯_自动售货机使用频次"] = 0;
        f["拉斯维加斯_筹码"] = 1;
        清空记录();
        开始("拉斯维加斯", "拉斯维加斯_使用投币式自动售货机");
        播完({drink ? "购买饮料" : "购买食物", "离开"});
        ASSERT_EQ(窗口次数("WZSJ"), 1);
        const Array got = 供给();
        ASSERT_EQ(got.size(), 1u);
        auto o = got[0].as<背包_道具基类>();
        ASSERT_TRUE(o);
        const double q = o->数据.get("质量", 0).f();
        EXPECT_GE(q, 60);
        EXPECT_LT(q, 100);
        if (!drink || o->编号() == 物品代码::时光酒壶) continue;  // the flask keeps its own
        const Array inside = o->数据.get("储存内容", Array{}).arr();
        // Counts the portions, not the length of the list, because 储存内容 may hold empty places too.
        int filled = 0;
        for (const Var& p : inside)
            if (auto portion = p.as<背包_道具基类>()) {
                ++filled;
                EXPECT_EQ(portion->数据.get("质量", 0).f(), 80);
            }
        EXPECT_EQ(filled, 2) << o->编号();
    }
}

// --- the hotel and the hired fighter

TEST_F(拉斯维加斯, 订房_钱不够三项都灰_正好够就订_续订累加) {
    设资金(30);
    开始("蔷薇", "蔷薇_对话");
    播完({"订房", "\"我需要重新考虑这件事...\"", "离开"});
    开始("蔷薇", "蔷薇_订房");
    ASSERT_TRUE(推进到选项());
    const std::vector<std::pair<const char*, const char*>> rooms = {
        {"一天", "花费 40资金(资金不足)"}, {"一星期", "花费 250资金(资金不足)"}, {"一个月", "花费 950资金(资金不足)"}};
    for (auto [label, hint] : rooms) {
        ASSERT_NE(选项(label), nullptr);
        EXPECT_FALSE(选项(label)->可选());
        EXPECT_EQ(选项(label)->数据.get("提示", "").str(), hint);
    }
    EXPECT_TRUE(选项("\"我需要重新考虑这件事...\"")->可选());
    播完({"\"我需要重新考虑这件事...\"", "离开"});

    设资金(950);
    开始("蔷薇", "蔷薇_对话");
    播完({"订房", "一个月"});
    // The price equals the funds, so having exactly enough must count as enough. One month is 30 ×
    // 24 = 720 hours, and booking also moves the party to the room.
    EXPECT_EQ(资金(), 0);
    EXPECT_EQ(开关值("拉斯维加斯_凯撒宫住宿时间").i(), 720);
    EXPECT_EQ(Global->主数据.get("位置", {}), (Var(Array{38, 41, 8})));

    // Five hours are still left, and a week adds 7 × 24 = 168, which gives 173: the new stay is
    // added to the old one and does not replace it.
    Lord->全局开关["拉斯维加斯_凯撒宫住宿时间"] = 5;
    设资金(250);
    开始("蔷薇", "蔷薇_对话");
    播完({"订房", "一星期"});
    EXPECT_EQ(开关值("拉斯维加斯_凯撒宫住宿时间").i(), 173);
    开始("蔷薇", "蔷薇_订房");
    播完({"\"我需要重新考虑这件事...\"", "离开"});
    EXPECT_TRUE(看到("您现在还有173小时的租期"));
}

TEST_F(拉斯维加斯, 雇西奥多两周_钱正好_四周不够_杂货铺不再列出他) {
    Lord->全局开关["西奥多剧情"] = true;
    // The party has to stand where 西奥多 is listed, because the last check looks at the buttons of
    // the page that is open there.
    hub->移动位置(Array{38, 41, 3});
    步(3);
    // Two weeks cost 1600, so the funds end at 0, while four weeks at 3200 must be shown but not
    // selectable.
    设资金(1600);
    开始("西奥多", "西奥多_交谈");
    ASSERT_TRUE(推进到选项());
    ASSERT_TRUE(选("关于雇佣"));
    ASSERT_TRUE(推进到选项());
    EXPECT_TRUE(选项("雇佣2周")->可选());
    EXPECT_FALSE(选项("雇佣4周")->可选());
    EXPECT_EQ(选项("雇佣4周")->数据.get("提示", "").str(), "花费3200资金");
    播完({"雇佣2周"});
    EXPECT_EQ(资金(), 0);
    EXPECT_EQ(领队()->取状态时间(状态编号::雇佣_西奥多), 14);
    EXPECT_EQ(开关值("雇佣次数_西奥多").i(), 1);
    // Without a map view there is no page to ask; the null then stops the test at the ASSERT
    // instead of being dereferenced.
    行动页面* page = 世界地图->视图 ? 世界地图->视图->页面() : nullptr;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->按钮("和西奥多交谈"), nullptr);
}

TEST_F(拉斯维加斯, 商店的繁荣和好感) {
    struct Case {
        const char* 集;
        const char* 入口;
        double 购入, 卖出;
        int64_t 繁荣;
        double 好感;
        const char* 台词;
    };
    // A purchase of 199 still earns 1 prosperity but no favour, and an empty trade earns neither
    // and gets a different line. The same sums at 黄海洋's change nothing. A null 台词 means that no
    // line is checked.
    const std::vector<Case> cases = {
        {"罗西尼", "罗西尼交互", 450, 600, 5, 2, "谢谢惠顾"},
        {"罗西尼", "罗西尼交互", 199, 0, 1, 0, "谢谢惠顾"},
        {"罗西尼", "罗西尼交互", 0, 0, 0, 0, "什么都不买吗"},
        {"黄海洋", "黄海洋_对话选项", 450, 600, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.集) + " " + std::to_string(c.购入));
        // Both values are set to 0 for each case, so the expected numbers are what a single trade
        // adds.
        Lord->全局开关["拉斯维加斯_繁荣度"] = 0;
        Lord->全局开关["罗西尼好感度"] = 0;
        应答("JYJM", 回答::交易(c.购入, c.卖出));
        开始(c.集, c.入口);
        播完({"交易", "离开"});
        EXPECT_EQ(开关值("拉斯维加斯_繁荣度").i(), c.繁荣);
        EXPECT_DOUBLE_EQ(开关值("罗西尼好感度").f(), c.好感);
        if (c.台词) {
            EXPECT_TRUE(看到(c.台词));
        }
        EXPECT_FALSE(最后输入("JYJM").get("数据", {}).get("类型", true).truthy());
    }
}

TEST_F(拉斯维加斯, 罗西尼教完了也照样弹出提示_不收钱_冷却照走) {
    应答("PFZJS", 回答::学会配方());
    // A new game leaves one recipe of group 8 to learn: exactly the fee, then nothing.
    ASSERT_EQ(Global->取配方组可用配方(8).size(), 1u);
    设资金(200);
    开始("罗西尼", "罗西尼交互");
    播完({"学习配方", "离开"});
    EXPECT_EQ(资金(), 0);
    EXPECT_TRUE(Global->取配方组可用配方(8).empty());
    // The first lesson started the wait, which would keep the second one from being offered.
    Lord->探索冷却 = Dict{};
    设资金(500);
    开始("罗西尼", "罗西尼交互");
    播完({"学习配方", "离开"});
    EXPECT_EQ(资金(), 500);
    EXPECT_TRUE(看到("全都教给你啦"));
    EXPECT_TRUE(有提示("该配方组已无可解锁配方。"));
    // The wait of 96 starts even though nothing was taught and nothing paid.
    EXPECT_EQ(Lord->探索冷却.get("罗西尼_学习配方", 0).i(), 96);
}

TEST_F(拉斯维加斯, 存档保留连胜筹码房期雇佣和冷却) {
    auto& f = Lord->全局开关;
    // The numbers all differ, so a value that came back under the wrong key would be noticed.
    f["拉斯维加斯_连胜次数"] = 6;
    f["凯文_鲜血竞技数据_胜场"] = 9;
    f["拉斯维加斯_阿提利乌斯_剧情1"] = true;
    f["拉斯维加斯_筹码"] = 42;
    f["拉斯维加斯_赌场_初次进入"] = true;
    f["拉斯维加斯_自动售货机使用频次"] = 7;
    f["拉斯维加斯_自动售货机冷却"] = 2;
    f["拉斯维加斯_凯撒宫住宿时间"] = 173;
    f["雇佣次数_西奥多"] = 1;
    领队()->新增状态(状态编号::雇佣_西奥多, 14);
    Lord->探索冷却 = Dict{{"凯文_鲜血竞技", 20}, {"罗西尼_学习配方", 90}};
    存读();
    // Taken afresh after loading, since the reference f may point at flags that the loaded game no
    // longer uses.
    auto& g = Lord->全局开关;
    EXPECT_EQ(g.get("拉斯维加斯_连胜次数", 0).i(), 6);
    EXPECT_EQ(g.get("凯文_鲜血竞技数据_胜场", 0).i(), 9);
    EXPECT_TRUE(g.get("拉斯维加斯_阿提利乌斯_剧情1", false).truthy());
    EXPECT_EQ(g.get("拉斯维加斯_筹码", 0).i(), 42);
    EXPECT_TRUE(g.get("拉斯维加斯_赌场_初次进入", false).truthy());
    EXPECT_EQ(g.get("拉斯维加斯_自动售货机使用频次", 0).i(), 7);
    EXPECT_EQ(g.get("拉斯维加斯_自动售货机冷却", 0).i(), 2);
    EXPECT_EQ(g.get("拉斯维加斯_凯撒宫住宿时间", 0).i(), 173);
    EXPECT_EQ(g.get("雇佣次数_西奥多", 0).i(), 1);
    EXPECT_EQ(领队()->取状态时间(状态编号::雇佣_西奥多), 14);
    EXPECT_EQ(Lord->探索冷却.get("凯文_鲜血竞技", 0).i(), 20);
    EXPECT_EQ(Lord->探索冷却.get("罗西尼_学习配方", 0).i(), 90);
    // And the loaded game plays on from there: the menu hides the match for now.
    开始("凯文", "凯文_对话选项");
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(选项("关于下一场鲜血竞技..."), nullptr);
    播完({"离开"});
}

// The ids no list offers ("拉斯维加斯_小吃摊位" from the front street, the console's
// test ids) land in the sets' silence: nothing queued, nothing changed, the caller on.
TEST_F(拉斯维加斯, 城市的集不认识的编号什么也不做) {
    for (const auto& s : 已安装对话集())
        for (const char* name : {"凯文", "拉斯维加斯", "蔷薇", "西奥多", "黄海洋", "罗西尼", "盐湖城", "林克莱特", "洛奇", "一柳", "索菲亚"})
            if (s->名称() == name) {
                EXPECT_TRUE(s->静默) << name;
            }
    // A deep copy, so that a change made to the flags by the step could not show up in the
    // snapshot as well and hide itself.
    const Var before = Lord->全局开关.duplicate(true);
    开始("拉斯维加斯", "拉斯维加斯_小吃摊位");
    // An unknown step must still hand control back, or whoever started the conversation would wait
    // for good.
    EXPECT_TRUE(调用者已继续());
    EXPECT_EQ(对话窗口::当前(), nullptr);
    EXPECT_EQ(Var(Lord->全局开关), before);
}

// The developer option's looks at these sets (tools/screenshot.sh --open NAME) open
// their conversation through the page.
TEST_F(拉斯维加斯, 截图用的演示都打开对话) {
    for (const char* name : {"vegas-arena", "vegas-arena-offer", "vegas-casino", "vegas-vending", "vegas-hotel",
                             "vegas-hotel-rooms", "slc-smithy", "slc-fortune"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(地点演示(name));
        步(40, 0.05);
        ASSERT_NE(对话窗口::当前(), nullptr);
        EXPECT_FALSE(对话窗口::可选项().empty()) << "stepped up to the options";
        // The limit of 40 turns a conversation that never closes into a failure of the check below
        // instead of a hang.
        for (int i = 0; i < 40 && 对话窗口::当前(); ++i) {
            hub->对话前进();
            步(2);
        }
        EXPECT_EQ(对话窗口::当前(), nullptr);
    }
}

}  // namespace
