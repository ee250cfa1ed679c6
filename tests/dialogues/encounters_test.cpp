// The map encounters and the story sets: the desert boss's arc, Deepwater Lane's
// robber and labour hire, the raiders on the road, the Moon Village gate and the
// unfinished auction.
#include "dialogue_fixture.h"
#include "heroes/HeroTables.h"
#include "state/CampData.h"
#include "world/LocationPage.h"
#include "world/MapView.h"

using namespace dlgtest;

namespace {

using 遭遇 = 对话测试;

// The enemy count of each battle window opened, in order.
std::vector<size_t> 敌人数(const std::vector<std::pair<std::string, Var>>& ws) {
    // A window whose record holds no enemy list still counts, as 0, so the result keeps one entry
    // per battle.
    std::vector<size_t> out;
    for (const auto& [name, in] : ws)
        if (name == "NNZD") out.push_back(in.get("敌方英雄", Array{}).size());
    return out;
}

// The rows share one world. Each expects three battles, and only the middle count varies: 1 after
// a talk that passes the check, 6 for a plain charge, 9 after a talk that fails it.
TEST_F(遭遇, 巴比斯的三条路与拒绝次数) {
    struct Case {
        const char* 名;
        int 拒绝;
        const char* 冲法;
        bool 检定;
        std::vector<size_t> 敌人;
        bool 抱怨;
    };
    const std::vector<Case> cases = {
        {"骗过去了", 0, "老大，我们来是有原因的……", true, {6, 1, 1}, false},
        {"直接冲", 2, "直接冲上去", true, {6, 6, 1}, false},
        {"没骗过去", 3, "老大，我们来是有原因的……", false, {6, 9, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // 敌人数 reads the whole record, so battles left from the row before would be counted into
        // this one.
        清空记录();
        Lord->全局开关["巴比斯_已击败"] = false;
        Lord->全局开关["成就"] = Array{};
        // This only stores the answer. 开始 hands the stored answers to the windows before it starts
        // the step, so the call has to come first.
        应答("NJNJD", 回答::检定(c.检定 ? "成功" : "失败"));
        // The count-and-value constructor repeats the refusal: 2 gives two refusals, then 同意, then
        // the way of charging; 0 leaves 同意 as the first choice.
        std::vector<std::string> script(static_cast<size_t>(c.拒绝), "这事得好好想想。");
        script.push_back("同意");
        script.push_back(c.冲法);
        开始("巴比斯", "巴比斯_剧情_1");
        播完(script);
        EXPECT_EQ(敌人数(玩家.答复.记录), c.敌人);
        EXPECT_EQ(看到("嘴皮子都磨破了"), c.抱怨);
        EXPECT_TRUE(开关值("巴比斯_已击败").truthy());
        // The rows refuse 0, 2 and 3 times, so the last two stand on either side of the threshold.
        EXPECT_EQ(开关值("成就").arr().has(Var(static_cast<int64_t>(成就编号::你必须去))), c.拒绝 >= 3);
        // The loot: 12 gold ingots and the bracelet, all at quality 70.
        Var loot = 最后输入("WZSJ").get("道具", Array{});
        // Fatal on a mismatch, because index 12 is read below and a shorter list would not have
        // it.
        ASSERT_EQ(loot.size(), 13u);
        int gold = 0;
        for (const Var& it : loot.arr()) {
            auto obj = it.as<背包_道具基类>();
            gold += obj->编号() == 物品代码::金锭;
            EXPECT_EQ(obj->数据.get("质量", 0).f(), 70);
        }
        EXPECT_EQ(gold, 12);
        EXPECT_EQ(loot.arr()[12].as<背包_道具基类>()->编号(), 物品代码::巴比斯的精钢手环);
    }
}

TEST_F(遭遇, 巴比斯_第六次拒绝是犟种) {
    std::vector<std::string> script(6, "这事得好好想想。");
    // No way of charging is scripted after this, so that choice falls to the fixture's rule for
    // options past a script.
    script.push_back("同意");
    开始("巴比斯", "巴比斯_剧情_1");
    播完(script);
    const Array got = 开关值("成就").arr();
    EXPECT_TRUE(got.has(Var(static_cast<int64_t>(成就编号::你必须去))));
    EXPECT_TRUE(got.has(Var(static_cast<int64_t>(成就编号::犟种))));
}

// Last in its test: a lost battle that ends the game may take the main screen away.
TEST_F(遭遇, 巴比斯_打输了就没有下文) {
    应答("NNZD", 回答::战败());
    开始("巴比斯", "巴比斯_剧情_1");
    结局 = 玩家.播放(测试::逐步播放器::继续(), 答);
    // One entry instead of three: the arc stops at the first defeat.
    EXPECT_EQ(敌人数(玩家.答复.记录).size(), 1u);
    EXPECT_FALSE(开关值("巴比斯_已击败").truthy());
    EXPECT_TRUE(对话件::内容错误().empty());
}

TEST_F(遭遇, 深水巷的劫匪) {
    struct Case {
        const char* 名;
        int64_t 资金;
        std::vector<std::string> 脚本;
        测试::应答 战斗;
        int64_t 之后;
        // The third element of the position afterwards: 30 when the party gets through by paying,
        // winning or the enemy fleeing, 1 when it flees or loses.
        int 层;
    };
    // Paying costs 100. A defeat takes up to 500, so 300 falls to 0 and 800 to 300.
    const std::vector<Case> cases = {
        {"付钱", 100, {"付钱"}, 回答::战胜(), 0, 30},
        {"打赢", 300, {"拒绝付钱"}, 回答::战胜(), 300, 30},
        {"敌人跑了", 300, {"拒绝付钱"}, 回答::敌人逃跑(), 300, 30},
        {"逃跑", 300, {"拒绝付钱"}, 回答::逃跑(), 300, 1},
        {"打输", 300, {"拒绝付钱"}, 回答::战败(), 0, 1},
        {"打输钱多", 800, {"拒绝付钱"}, 回答::战败(), 300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        Global->主数据["位置"] = Array{4, 33, 1};
        设资金(c.资金);
        应答("NNZD", c.战斗);
        清空记录();
        开始("深水巷", "旧金山_深水巷_拦路抢劫");
        播完(c.脚本);
        EXPECT_EQ(资金(), c.之后);
        EXPECT_EQ(Global->主数据.get("位置", {}).get(2, -1).i(), c.层);
        if (c.脚本[0] == "拒绝付钱") {
            const Var battle = 最后输入("NNZD").get("战场数据", {});
            // The fallback 0 lies outside the range checked below, so a battle opened without a
            // distance fails.
            const int64_t d = battle.get("距离", 0).i();
            EXPECT_GE(d, 2);
            EXPECT_LE(d, 5);
        }
    }
    // One dollar short of the price: the option is still listed, but cannot be chosen and says
    // why.
    设资金(99);
    开始("深水巷", "旧金山_深水巷_拦路抢劫");
    // Stops with the options open so that 付钱 can be inspected; 选项 returns null for a label that is
    // not offered.
    ASSERT_TRUE(推进到选项());
    EXPECT_FALSE(选项("付钱")->可选());
    EXPECT_EQ(选项("付钱")->数据.get("提示", "").str(), "花费100美元(持有的资金不足)");
    播完({"拒绝付钱"});
}

// The hire, reached by the lane's unlisted key: the labourers the player takes join
// the community; new shoes never charge more than the price shown.
TEST_F(遭遇, 深水巷招工) {
    struct Case {
        const char* 名;
        int64_t 人数;
        const char* 选择;
        bool 取上限;
        // The price for the whole group: 1 × 100, 10 × 50 or 10 × 100.
        int64_t 最多花费;
    };
    const std::vector<Case> cases = {
        {"一个人买鞋", 1, "为每个人买一双新鞋", true, 100},
        {"十个人请饭", 10, "请每人吃一顿饱饭", true, 500},
        {"十个人买鞋只带零个", 10, "为每个人买一双新鞋", false, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        Global->主数据["空闲成年人力"] = 0;
        设资金(5000);
        清空记录();
        应答("SZXZ", c.取上限 ? 回答::最大数值() : 回答::最小数值());
        开始("深水巷", "旧金山_深水巷_招募劳工", Dict{{"招募人数", c.人数}});
        播完({c.选择});
        // The number window's upper bound is how many stayed. If the window never opened, nobody
        // did.
        const int64_t stayed = 窗口次数("SZXZ") ? 最后输入("SZXZ").get("最大值", 0).i() : 0;
        EXPECT_LE(5000 - 资金(), c.最多花费);
        // The charge follows those who stayed, not those invited or taken: if 7 of 10 stay for a
        // meal, it is 350. The last row takes none and still pays.
        EXPECT_EQ(5000 - 资金(), (std::string(c.选择) == "请每人吃一顿饱饭" ? 50 : 100) * stayed);
        EXPECT_EQ(Global->主数据.get("空闲成年人力", 0).i(), c.取上限 ? stayed : 0);
    }
    // From the lane's page, with the count worked out there.
    hub->移动位置(Array{4, 33, 30});
    步(3);
    Global->主数据["空闲成年人力"] = 0;
    应答("SZXZ", 回答::最大数值());
    // The page's script starts the step here instead of 开始, so the answers have to be installed by
    // hand.
    装答复();
    ASSERT_EQ(世界地图->视图->页面()->当前脚本名(), "SanFrancisco_30");
    世界地图->视图->页面()->当前脚本()->执行项目("旧金山_深水巷_招募劳工", {}).detach();
    步(2);
    播完({"请每人吃一顿饱饭"});
    EXPECT_GT(Global->主数据.get("空闲成年人力", 0).i(), 0);
    EXPECT_GE(最后输入("SZXZ").get("最大值", 0).i(), 1);
}

TEST_F(遭遇, 路上的劫匪) {
    struct Case {
        const char* 名;
        int 件数;
        const char* 选择;
        测试::应答 战斗;
        int 剩下;
        bool 单位还在;
    };
    // Giving in or losing costs up to four items: 3 leaves 0, 6 leaves 2. Fleeing costs nothing
    // but leaves the unit on the map; only a win or the enemy's flight removes it.
    const std::vector<Case> cases = {
        {"空包认怂", 0, "好好好，东西都给你们……", 回答::战胜(), 0, true},
        {"三件认怂", 3, "好好好，东西都给你们……", 回答::战胜(), 0, true},
        {"六件认怂", 6, "好好好，东西都给你们……", 回答::战胜(), 2, true},
        {"打赢", 6, "想要？自己来拿！", 回答::战胜(), 6, false},
        {"敌人跑了", 6, "想要？自己来拿！", 回答::敌人逃跑(), 6, false},
        {"逃跑", 6, "想要？自己来拿！", 回答::逃跑(), 6, true},
        {"打输被抢", 6, "想要？自己来拿！", 回答::战败(), 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        清空背包();
        // Three numbers select the overload that adds the items one by one; a count of 0 leaves
        // the bag empty.
        放入(物品代码::绷带, c.件数, 50);
        应答("NNZD", c.战斗);
        装答复();
        清空记录();
        Global->地图单位.push_back(Dict{{"x", 30}, {"y", 30}, {"单位编号", 单位组编号::荒野掠夺者},
                                         {"单位", Array{英雄编号::荒野掠夺者士兵, 英雄编号::荒野掠夺者士兵}},
                                         {"强度", 2}, {"形象", 7}, {"移动时间", 3}, {"消失倒计时", 60}});
        世界地图->刷新地图单位();
        // The record pushed last is taken to be the last unit after the refresh.
        auto unit = 世界地图->地图单位数组.back();
        世界地图->接触事件(unit).detach();
        步(2);
        播完({c.选择});
        EXPECT_EQ(件数(物品代码::绷带), c.剩下);
        EXPECT_EQ(unit->存活(), c.单位还在);
        if (c.件数 == 0) {
            EXPECT_TRUE(看到("穷光蛋"));
        }
        if (std::string(c.选择) == "想要？自己来拿！") {
            EXPECT_EQ(最后输入("NNZD").get("敌方英雄", Array{}).size(), 2u);
        }
        // Rows that leave the unit alive would otherwise carry it into the next row.
        unit->移除();
    }
}

TEST_F(遭遇, 陈查理的检定和冷却) {
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Both passes share one world, and the first leaves a cooldown of 48 that would still be
        // running in the second.
        Lord->探索冷却 = Dict{};
        Lord->全局开关["月亮村_陈查理初始剧情结束"] = false;
        应答("NJNJD", 回答::检定(ok ? "成功" : "失败"));
        开始("陈查理", "陈查理_进村事件");
        播完({"交涉"});
        EXPECT_EQ(开关值("月亮村_陈查理初始剧情结束").truthy(), ok);
        // The cooldown is set whether the check passes or fails.
        EXPECT_EQ(Lord->探索冷却.get("陈查理_进村检定", 0).i(), 48);
        EXPECT_EQ(最后输入("NJNJD").get("数据", {}).get("剩余次数", 0).i(), 999);
        EXPECT_EQ(看到("四个人进村"), ok);
        // The next attempt: with the check passed, the story again; otherwise only "离开"
        // while the cooldown runs.
        开始("陈查理", "陈查理_交谈");
        ASSERT_TRUE(推进到选项());
        const std::vector<std::string> want = ok ? std::vector<std::string>{"再说一遍故事", "离开"} : std::vector<std::string>{"离开"};
        EXPECT_EQ(标签(), want);
        播完(ok ? std::vector<std::string>{"再说一遍故事"} : std::vector<std::string>{});
    }
}

TEST_F(遭遇, 拍卖会展示后就结束_什么都不变) {
    // A deep copy, so that later changes to the live flags cannot reach the snapshot.
    const Var flags = Lord->全局开关.duplicate(true);
    设资金(1234);
    for (int i = 0; i < 6; ++i) {
        开始("旧金山拍卖会", "参与拍卖");
        播完();
    }
    EXPECT_EQ(资金(), 1234);
    EXPECT_TRUE(Var(Lord->全局开关) == flags) << "no flag changes";
    EXPECT_EQ(件数(物品代码::武士刀), 0);
    开始("旧金山拍卖会", "格里菲斯_普通交流");
    播完({"询问业务", "询问业务"});
    // 看到 searches the lines of the last play only, here the talk with 格里菲斯.
    EXPECT_TRUE(看到("每十五天"));
}

}  // namespace
