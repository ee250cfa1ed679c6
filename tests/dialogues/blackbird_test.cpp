// Blackbird Town: 乌图姆's menu by state, the delivery goods, the house, the zombie
// tide from favour 20 to its reward with 伍德's part, the size of the second wave,
// the militia by persuasion or bounty; and the spider cave's approaches and battle.
#include "dialogue_fixture.h"
#include "heroes/HeroTables.h"
#include "state/CampData.h"
#include "state/TaskClass.h"

using namespace dlgtest;

namespace {

using 黑鸟镇 = 对话测试;

// Gives the 编号 of each unit in list order, so a test can compare a whole line-up with one
// EXPECT_EQ. A unit without a number comes out as -1 and shows up as a mismatch. The elements must
// be 英雄_数据基类 objects, because the cast result is dereferenced directly.
std::vector<int64_t> 模板(const Var& 单位) {
    std::vector<int64_t> out;
    for (const Var& u : 单位.arr()) out.push_back(u.as<英雄_数据基类>()->数据.get("编号", -1).i());
    return out;
}
// The battles the window was asked for, in order.
std::vector<Var> 战斗输入(const 测试::答复表& 答复) {
    std::vector<Var> out;
    // The record mixes requests to different windows, so only the NNZD ones are kept. It also runs
    // on from scene to scene, which is why the tests call 清空记录() before the scene whose battles
    // they count.
    for (const auto& [w, in] : 答复.记录)
        if (w == "NNZD") out.push_back(in);
    return out;
}

TEST_F(黑鸟镇, 乌图姆的菜单看状态) {
    struct Case {
        const char* 名;
        Var 阶段;
        double 好感;
        bool 已领取, 有房;
        std::vector<std::string> 标签;
    };
    const std::vector<Case> cases = {
        {"好感不够", 0, 19.5, false, false, {"交易", "接取任务", "购买房屋", "离开"}},
        {"好感二十", 0, 20, false, false, {"交易", "接取任务", "黑鸟镇的危机", "购买房屋", "离开"}},
        {"找伍德去", 1, 20, false, false, {"交易", "接取任务", "购买房屋", "离开"}},
        {"准备就绪", 3, 20, false, true, {"交易", "接取任务", "准备就绪", "离开"}},
        {"领奖", 4, 20, false, false, {"交易", "接取任务", "领取奖励", "购买房屋", "离开"}},
        {"领过了", 4, 20, true, false, {"交易", "接取任务", "购买房屋", "离开"}},
        {"读回的阶段", 3.0, 20, false, false, {"交易", "接取任务", "准备就绪", "购买房屋", "离开"}},
    };
    // All four flags are written for each case, so nothing carries over from the case before. 19.5
    // against 20 fixes the favour threshold as inclusive, and the real 3.0 must give the same 准备就绪
    // entry as the whole number 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        Lord->全局开关["黑鸟镇_尸潮剧情"] = c.阶段;
        Lord->全局开关["乌图姆好感度"] = c.好感;
        Lord->全局开关["黑鸟镇_尸潮剧情_已领取奖励"] = c.已领取;
        Lord->全局开关["黑鸟镇_购买房屋"] = c.有房;
        开始("乌图姆", "乌图姆_普通交谈");
        ASSERT_TRUE(推进到选项());
        std::vector<std::string> shown;
        // An option can be in the list without being shown, so only visible ones count. The
        // comparison below is on the whole vector, so a missing entry, an extra one or a changed
        // order fails it.
        for (DHX* o : 对话窗口::选项())
            if (o->is_visible_in_tree()) shown.push_back(对话窗口::标签(o));
        EXPECT_EQ(shown, c.标签);
        播完({"离开"});
    }
}

// The goods: four items marked 特殊; what is left in the window lies on the party's pile.
TEST_F(黑鸟镇, 运送物资_没拿走的货留在地上) {
    应答("WZSJ", 回答::固定({}));
    // Starts from an empty map, so anything found on the pile afterwards was put there by this
    // delivery.
    Global->地图资源 = Dict{};
    开始("乌图姆", "乌图姆_普通交谈");
    播完({"接取任务", "接受", "离开"});
    EXPECT_EQ(开关值("乌图姆任务").i(), 3);
    EXPECT_TRUE(TaskClass->拥有任务(任务代码::运送物资_乌图姆));
    EXPECT_EQ(Lord->探索冷却.get("乌图姆_接取任务", 0).i(), 90);
    const Array goods = 最后输入("WZSJ").get("道具", Array{}).arr();
    ASSERT_EQ(goods.size(), 4u);
    const Var pile = Global->取地面堆(Global->主数据.get("位置", {}));
    ASSERT_FALSE(pile.is_null());
    for (const Var& g : goods) {
        auto obj = g.as<背包_道具基类>();
        EXPECT_TRUE(obj->取词条(词条代码::特殊));
        const double q = obj->数据.get("质量", 0).f();
        EXPECT_GE(q, 30);
        EXPECT_LT(q, 75);
        EXPECT_TRUE(pile.get("物品", Array{}).arr().has(g));
    }
    EXPECT_TRUE(有提示("未带走的物品留在了地上。"));
}

TEST_F(黑鸟镇, 买房正好两万_不够时不能买) {
    // One short of the price and exactly the price: 19999 must leave the option disabled, while
    // 20000 must allow the purchase and leave 0.
    for (int64_t money : {19999, 20000}) {
        SCOPED_TRACE(money);
        Lord->全局开关["黑鸟镇_购买房屋"] = false;
        // Buying moves the party from the third coordinate 1 to 99, so the position is set back on
        // each pass, and the refused purchase can be checked as not having moved anyone.
        Global->主数据["位置"] = Array{16, 15, 1};
        设资金(money);
        开始("乌图姆", "乌图姆_普通交谈");
        ASSERT_TRUE(推进到选项());
        ASSERT_TRUE(选("购买房屋"));
        ASSERT_TRUE(推进到选项());
        DHX* buy = 选项("买下屋子");
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->可选(), money >= 20000);
        EXPECT_EQ(buy->数据.get("提示", "").str(), money >= 20000 ? "花费20000资金" : "花费20000资金(资金不足)");
        // Bought, the window closes on the house page.
        播完(money >= 20000 ? std::vector<std::string>{"买下屋子"} : std::vector<std::string>{"拒绝", "离开"});
        EXPECT_EQ(开关值("黑鸟镇_购买房屋").truthy(), money >= 20000);
        EXPECT_EQ(资金(), money >= 20000 ? 0 : money);
        EXPECT_EQ(Global->主数据.get("位置", {}), money >= 20000 ? Var(Array{16, 15, 99}) : Var(Array{16, 15, 1}));
    }
}

TEST_F(黑鸟镇, 和乌图姆交易只涨繁荣不涨好感_和伍德交易两样都涨) {
    Lord->全局开关["黑鸟镇_繁荣度"] = 0;
    // Bought for 450 and sold for 600. Prosperity gains int(450 / 150) + int(600 / 300) = 3 + 2 =
    // 5, and favour, where the trade grants it, int(450 / 200) = 2.
    应答("JYJM", 回答::交易(450, 600));
    开始("乌图姆", "乌图姆_普通交谈");
    播完({"交易", "离开"});
    EXPECT_EQ(开关值("黑鸟镇_繁荣度").i(), 3 + 2);
    EXPECT_DOUBLE_EQ(开关值("乌图姆好感度").f(), 0);
    开始("伍德", "伍德_对话选项");
    播完({"交易", "离开"});
    // The flag is not reset between the two trades, so 伍德's 5 comes on top of 乌图姆's 5.
    EXPECT_EQ(开关值("黑鸟镇_繁荣度").i(), 10);
    EXPECT_DOUBLE_EQ(开关值("伍德好感度").f(), 2);
    EXPECT_EQ(最后输入("JYJM").get("数据", {}).get("角色", 0).i(), 12);
}

// End to end: from favour 20 to the reward, through 伍德's materials, the defences
// reinforced (by the town's event, set here), the supplies, the persuasion and three
// battles; the stage reaches 4 only with the third win.
TEST_F(黑鸟镇, 尸潮从好感二十到领取奖励) {
    Lord->全局开关["乌图姆好感度"] = 20;
    设资金(0);
    开始("乌图姆", "乌图姆_普通交谈");
    播完({"黑鸟镇的危机", "接受", "离开"});
    EXPECT_EQ(开关值("黑鸟镇_尸潮剧情").i(), 1);

    开始("伍德", "伍德_对话选项");
    播完({"黑鸟镇的危机"});
    EXPECT_EQ(开关值("黑鸟镇_尸潮剧情").i(), 2);
    EXPECT_EQ(件数(物品代码::木板), 5);
    EXPECT_EQ(件数(物品代码::小铁锤), 1);
    // Below 30 the reply is there but cannot be chosen.
    开始("伍德", "伍德_对话选项");
    ASSERT_TRUE(推进到选项());
    DHX* reply = 选项("防御工事已经加固好了。");
    ASSERT_NE(reply, nullptr);
    EXPECT_FALSE(reply->可选());
    EXPECT_EQ(reply->数据.get("禁用显示", "").str(), "需要更多修缮进度");
    播完({"离开"});
    // Stands in for the reinforcing work. 45 is above the 30 that unlocks the reply, and it also
    // sets the size of the second wave checked further down.
    Lord->全局开关["黑鸟镇_尸潮剧情_加固"] = 45;
    开始("伍德", "伍德_对话选项");
    播完({"防御工事已经加固好了。"});
    EXPECT_EQ(开关值("黑鸟镇_尸潮剧情").i(), 3);
    for (int code : {物品代码::棒球棍, 物品代码::绷带, 物品代码::应急治疗针, 物品代码::土制小手枪}) EXPECT_EQ(件数(code), 1);
    EXPECT_EQ(件数(物品代码::小型子弹), 2);

    // Each battle checks the stage: only the third win moves it.
    std::vector<int64_t> stages;
    // Notes the stage at the moment each battle is asked for, before its result is handed back,
    // and then reports a win. Three readings of 3 followed by a final 4 show that the stage moves
    // only after the third battle has returned.
    应答("NNZD", [&stages](const Var&) -> Var {
        stages.push_back(Lord->全局开关.get("黑鸟镇_尸潮剧情", 0).i());
        return Dict{{"胜负", true}, {"得分", 0}};
    });
    清空记录();
    const int64_t exp = 领队()->数据.get("经验", 0).i();
    开始("乌图姆", "乌图姆_普通交谈");
    播完({"准备就绪", "说服"});
    EXPECT_EQ(stages, (std::vector<int64_t>{3, 3, 3}));
    EXPECT_EQ(开关值("黑鸟镇_尸潮剧情").i(), 4);
    EXPECT_TRUE(有提示("战斗结束了，也许是时候去找乌图姆领取你的报酬了。"));
    const auto battles = 战斗输入(玩家.答复);
    ASSERT_EQ(battles.size(), 3u);
    using T = std::vector<int64_t>;
    EXPECT_EQ(模板(battles[0].get("敌方英雄", Array{})),
              (T{英雄编号::普通丧尸, 英雄编号::普通丧尸, 英雄编号::普通丧尸, 英雄编号::普通丧尸, 英雄编号::普通丧尸, 英雄编号::强壮丧尸}));
    // The parentheses matter: T(5, x) is five copies of x, whereas braces would make a list of the
    // two numbers.
    EXPECT_EQ(模板(battles[0].get("雇佣兵", Array{})), T(5, 英雄编号::工人民兵)) << "five militia persuaded";
    // 7 × 85 / 100 = 5.95, rounded up to 6.
    EXPECT_EQ(battles[1].get("敌方英雄", Array{}).arr().size(), 6u) << "ceil(7 × (130 − 45) / 100)";
    EXPECT_EQ(模板(battles[1].get("雇佣兵", Array{})), (T{英雄编号::工人民兵, 英雄编号::乌图姆, 英雄编号::伍德}));
    EXPECT_EQ(模板(battles[2].get("敌方英雄", Array{})), (T{英雄编号::强壮丧尸, 英雄编号::强壮丧尸, 英雄编号::红魔丧尸}));
    for (size_t i = 0; i < 3; ++i) {
        const Var f = battles[i].get("战场数据", {});
        EXPECT_EQ(f.get("阵营", 0).i(), 阵营编号::丧尸);
        // The default here is true, so a battle that leaves the key out fails the check just as
        // one that allows fleeing does.
        EXPECT_FALSE(f.get("允许逃跑", true).truthy());
        EXPECT_EQ(f.get("距离", 0).i(), i == 0 ? 5 : 8);
        EXPECT_EQ(f.get("指定地图名称", "").str(), i == 0 ? "防御阵地" : "黑鸟镇主干道");
    }

    开始("乌图姆", "乌图姆_普通交谈");
    播完({"领取奖励", "离开"});
    EXPECT_EQ(资金(), 4000);
    EXPECT_GT(领队()->数据.get("经验", 0).i(), exp);
    EXPECT_DOUBLE_EQ(开关值("乌图姆好感度").f(), 25);
    EXPECT_TRUE(开关值("黑鸟镇_尸潮剧情_已领取奖励").truthy());
    开始("乌图姆", "乌图姆_普通交谈");
    ASSERT_TRUE(推进到选项());
    // Holds both when the option is absent and when it exists but is hidden.
    EXPECT_EQ(选项("领取奖励") && 选项("领取奖励")->is_visible_in_tree(), false);
    播完({"离开"});
    // 伍德's remark on the tide's monster, once.
    for (bool first : {true, false}) {
        开始("伍德", "伍德_对话选项");
        播完({"离开"});
        EXPECT_EQ(看到("扛着石头的大家伙"), first);
    }
}

// The second wave shrinks with the defences: ceil(7 × (130 − r) / 100), r within 30..100.
TEST_F(黑鸟镇, 第二波丧尸随加固减少) {
    // 20 is raised to 30 and gives the full 7, the same as 30 itself. 75 gives 3.85, so 4, and 100
    // gives 2.1, so 3.
    const std::vector<std::pair<double, size_t>> cases = {{20, 7}, {30, 7}, {45, 6}, {75, 4}, {100, 3}};
    for (auto [r, n] : cases) {
        SCOPED_TRACE(r);
        Lord->全局开关["黑鸟镇_尸潮剧情"] = 3;
        Lord->全局开关["黑鸟镇_尸潮剧情_加固"] = r;
        清空记录();
        // Enters the story after the first battle, so two battles are recorded and the second wave
        // is at index 0, not 1 as in the full run.
        开始("乌图姆", "乌图姆_尸潮剧情_6");
        播完();
        ASSERT_EQ(战斗输入(玩家.答复).size(), 2u);
        EXPECT_EQ(战斗输入(玩家.答复)[0].get("敌方英雄", Array{}).arr().size(), n);
    }
}

TEST_F(黑鸟镇, 民兵_说服五个_失败没有_赏金两个) {
    struct Case {
        const char* 名;
        std::vector<std::string> 脚本;
        const char* 检定;
        int64_t 资金, 余款;
        size_t 民兵;
    };
    const std::vector<Case> cases = {
        {"说服成功", {"准备就绪", "说服"}, "成功", 0, 0, 5},
        {"说服失败", {"准备就绪", "说服"}, "失败", 0, 0, 0},
        {"赏金", {"准备就绪", "用奖金激励"}, "成功", 400, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // Winning the tide moves the stage to 4, where 准备就绪 is no longer offered, so each case has
        // to start again from 3.
        Lord->全局开关["黑鸟镇_尸潮剧情"] = 3;
        设资金(c.资金);
        // Fixes the outcome of the persuasion check. A failed one does not call the battle off: it
        // is still fought, with no militia at all. The bounty takes the whole 400 and brings two.
        应答("NJNJD", 回答::检定(c.检定));
        清空记录();
        开始("乌图姆", "乌图姆_普通交谈");
        播完(c.脚本);
        const auto battles = 战斗输入(玩家.答复);
        ASSERT_FALSE(battles.empty());
        EXPECT_EQ(battles[0].get("雇佣兵", Array{}).arr().size(), c.民兵);
        EXPECT_EQ(资金(), c.余款);
    }
    // Below 400 the bounty cannot be chosen.
    Lord->全局开关["黑鸟镇_尸潮剧情"] = 3;
    设资金(399);
    开始("乌图姆", "乌图姆_普通交谈");
    播完({"准备就绪"});
    // Passes whether the option is missing or merely disabled; what matters is that 399 cannot pay
    // for it.
    EXPECT_FALSE(选项("用奖金激励") && 选项("用奖金激励")->可选());
}

// A lost battle of the tide ends the game; the stage stays.
TEST_F(黑鸟镇, 尸潮战败结束游戏) {
    Lord->全局开关["黑鸟镇_尸潮剧情"] = 3;
    应答("NNZD", 回答::战败());
    清空记录();
    开始("乌图姆", "乌图姆_普通交谈");
    播完({"准备就绪", "说服"});
    // One request only: after the first defeat the remaining two battles must not start.
    EXPECT_EQ(战斗输入(玩家.答复).size(), 1u);
    EXPECT_EQ(开关值("黑鸟镇_尸潮剧情").i(), 3);
    EXPECT_FALSE(看到("总算守住了"));
}

// ------------------------------------------------------------ the spider cave

using 蜘蛛洞穴 = 对话测试;

TEST_F(蜘蛛洞穴, 三种进洞方式决定凯兰身边的人数) {
    struct Case {
        const char* 名;
        std::vector<std::string> 脚本;
        const char* 检定;
        size_t 敌人;
    };
    // Each count is 凯兰 plus his companions: 4 after the fire, 2 after a bomb that hits, 6 after
    // one that misses and 10 when the party walks straight in.
    const std::vector<Case> cases = {
        {"纵火", {"纵火"}, "成功", 1 + 4},
        {"炸弹命中", {"投掷炸弹"}, "成功", 1 + 2},
        {"炸弹落空", {"投掷炸弹"}, "失败", 1 + 6},
        {"冲进去", {"直接冲进去"}, "成功", 1 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        Lord->全局开关["凯兰_已击败"] = false;
        // Without this, a bomb left unused by the fire case would still be in the bag, and the
        // later check that none remains would fail.
        清空背包();
        const Var fire = 放入(物品代码::篝火);
        const Var bomb = 放入(物品代码::土制炸弹);
        bomb.as<背包_道具基类>()->数据["能力"] = Array{Dict{{"编号", 能力代码::爆破}, {"等级", 3}}};
        领队()->数据["智慧"] = 5;
        // Read before the scene, because lighting the fire costs the campfire exactly one point of
        // durability, which is compared on the same object afterwards.
        const double fire_before = fire.as<背包_道具基类>()->取物品耐久度().get("耐久度", 0).f();
        应答("NJNJD", 回答::检定(c.检定));
        清空记录();
        开始("蜘蛛洞穴", "剧情1");
        播完(c.脚本);
        const Var in = 最后输入("NNZD");
        const Array enemies = in.get("敌方英雄", Array{}).arr();
        ASSERT_EQ(enemies.size(), c.敌人);
        // 模板 takes a list, so the first enemy is wrapped in an array of one.
        EXPECT_EQ(模板(Array{enemies[0]}).front(), 英雄编号::凯兰) << "凯兰 comes first";
        const Var f = in.get("战场数据", {});
        EXPECT_EQ(f.get("距离", 0).i(), 2);
        EXPECT_EQ(f.get("指定地图", 0).i(), 31);
        EXPECT_FALSE(f.get("允许逃跑", true).truthy());
        EXPECT_TRUE(开关值("凯兰_已击败").truthy());
        if (c.脚本[0] == "纵火") {
            EXPECT_DOUBLE_EQ(fire.as<背包_道具基类>()->取物品耐久度().get("耐久度", 0).f(), fire_before - 1);
        }
        if (c.脚本[0] == "投掷炸弹") {
            // 20 + 6 × 爆破 3 + 2 × 智慧 5 = 48 against 100; the bomb is worn away.
            const Var rows = 最后输入("NJNJD").get("数据", {}).get("概率", Array{});
            EXPECT_DOUBLE_EQ(rows.get(0, {}).get("概率", 0).f(), 48);
            EXPECT_EQ(件数(物品代码::土制炸弹), 0);
        }
    }
    // Lost: the game ends and 凯兰 lives.
    Lord->全局开关["凯兰_已击败"] = false;
    应答("NNZD", 回答::战败());
    开始("蜘蛛洞穴", "剧情1");
    播完({"直接冲进去"});
    EXPECT_FALSE(开关值("凯兰_已击败").truthy());
}

}  // namespace
