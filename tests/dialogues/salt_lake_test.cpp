// The sets of Salt Lake City as scenarios of state, choices and state after: the
// festival's gifts, 皮特's stages to his joining, the blacksmith's quests
// (stumps over two visits, the weapons' capped sum and the picker's filter, the
// variant draw, a refusal's cooldown), his lesson and trade, the market traders;
// and what a save keeps of them.
#include <map>

#include "content/dialogues/DialogueTables.h"
#include "dialogue_fixture.h"
#include "heroes/HeroTables.h"
#include "state/Statuses.h"
#include "state/TaskClass.h"
#include "world/Collect.h"

using namespace dlgtest;

namespace {

// Each test starts with 1000 funds and a ready answer for the PFZJS window, so the funds checks
// below count from that sum: 1200 after the stumps, for instance, means 200 was paid.
class 盐湖城 : public 对话测试 {
protected:
    void SetUp() override {
        // The base set-up comes first, so that the answer and the funds are laid on top of the
        // state it prepares.
        对话测试::SetUp();
        应答("PFZJS", 回答::学会配方());
        设资金(1000);
    }
    // Reads the goods from the input of the latest WZSJ window; an input without "道具" counts as no
    // goods.
    Array 供给() const { return 最后输入("WZSJ").get("道具", Array{}).arr(); }
};

// The page draws the day's chance (tested with the places); the set plays the parade
// and hands out one to four gifts, and the counter starts again.
TEST_F(盐湖城, 先锋节送一到四件礼物_计数归零) {
    // The number of gifts is drawn, so one pass would show only one outcome. The counter goes back
    // to 85 each time, otherwise the zero left by the pass before would satisfy the check, and the
    // record is cleared so that the window count is per pass.
    for (int i = 0; i < 6; ++i) {
        Lord->全局开关["盐湖城_上次节日时间"] = 85;
        清空记录();
        开始("盐湖城", "节日_先锋节");
        播完();
        EXPECT_TRUE(看到("先锋节"));
        EXPECT_EQ(开关值("盐湖城_上次节日时间").i(), 0);
        ASSERT_EQ(窗口次数("WZSJ"), 1);
        EXPECT_GE(供给().size(), 1u);
        EXPECT_LE(供给().size(), 4u);
    }
}

TEST_F(盐湖城, 节日礼物一到四件_糖果最多) {
    std::map<int, int> seen;
    std::map<size_t, int> counts;
    // A fixed seed keeps the 400 draws the same on every run, so the tallies below cannot vary by
    // chance.
    eng::Random::game().seed_with(3);
    for (int i = 0; i < 400; ++i) {
        const Dict request{{"总生成次数", static_cast<int64_t>(对话件::均匀(1, 5))},
                           {"额外收集效率", 0},
                           {"直接生成", false},
                           {"道具列表", 对话表::取().先锋节礼物}};
        const Array gifts = Collect->新生成可收集物资(request).arr();
        ++counts[gifts.size()];
        for (const Var& g : gifts) {
            auto o = g.as<背包_道具基类>();
            ++seen[o->编号()];
            EXPECT_LT(o->数据.get("质量", 0).f(), 75);
        }
    }
    // Together the three checks allow only the sizes 1, 2, 3 and 4: four different whole numbers,
    // the smallest 1 and the largest 4. The 5 given to 均匀 is therefore expected never to come up.
    EXPECT_EQ(counts.size(), 4u);
    EXPECT_EQ(counts.begin()->first, 1u);
    EXPECT_EQ(counts.rbegin()->first, 4u);
    int most = 0, top = -1;
    for (auto [code, n] : seen)
        if (n > most) most = n, top = code;
    EXPECT_EQ(top, 物品代码::糖果);
}

TEST_F(盐湖城, 皮特的五个阶段_最后一个加入队伍) {
    // Each scene moves the stage on by one (0 to 1, 2 to 3, 4 to 5). The steps between are not
    // theirs, so the test sets 2 and 4 by hand.
    auto& f = Lord->全局开关;
    f["皮特剧情阶段"] = 0;
    开始("盐湖城", "皮特_事件");
    播完();
    EXPECT_EQ(f.get("皮特剧情阶段", -1).i(), 1);
    f["皮特剧情阶段"] = 2;
    开始("盐湖城", "皮特_剧情1");
    播完();
    EXPECT_EQ(f.get("皮特剧情阶段", -1).i(), 3);
    EXPECT_TRUE(看到("蜜蜂牌"));
    // Two members already: 皮特 comes last, and the toast is his.
    Global->英雄数组.push_back(Var(ClassHero->创建英雄(英雄编号::西奥多)));
    const size_t before = Global->英雄数组.size();
    // The mutation has to be above zero here, or a hero made with the bonus and one made without
    // it could not be told apart below.
    f["变异度"] = 50;
    f["皮特剧情阶段"] = 4;
    开始("盐湖城", "皮特_剧情2");
    播完();
    EXPECT_EQ(f.get("皮特剧情阶段", -1).i(), 5);
    ASSERT_EQ(Global->英雄数组.size(), before + 1);
    auto pete = Global->英雄数组.get(-1, {}).as<英雄_数据基类>();
    ASSERT_TRUE(pete);
    EXPECT_EQ(pete->数据.get("编号", -1).i(), 英雄编号::皮特);
    auto plain = ClassHero->创建英雄(英雄编号::皮特, Dict{{"变异度加成", false}});
    EXPECT_EQ(pete->数据.get("生命上限", 0), plain->数据.get("生命上限", 0)) << "no mutation bonus";
    // Shows that the comparison before it has force: at this mutation a 皮特 created with the
    // default options does get a different maximum life.
    EXPECT_NE(ClassHero->创建英雄(英雄编号::皮特)->数据.get("生命上限", 0), plain->数据.get("生命上限", 0));
    bool toast = false;
    for (const std::string& s : 提示文本()) toast = toast || s.find("老大") != std::string::npos;
    EXPECT_TRUE(toast);
}

// --- the blacksmith

TEST_F(盐湖城, 树墩分两次交齐_两百资金繁荣五好感五) {
    auto& f = Lord->全局开关;
    f["林克莱特任务"] = 1;
    f["林克莱特任务_收集树墩"] = 0;
    f["林克莱特好感度"] = 10;
    f["盐湖城_繁荣度"] = 0;
    // The quest is held in two places, the flag and the task list. The test fills both, and the
    // end of the test checks that both are cleared.
    TaskClass->添加任务(任务代码::收集树墩_林克莱特);
    放入(物品代码::树墩, 5, 50);
    开始("林克莱特", "林克莱特_交谈");
    播完({"递交任务物品", "离开"});
    EXPECT_EQ(f.get("林克莱特任务_收集树墩", 0).i(), 5);
    // The picker's limit is what is still missing: 8 - 0 = 8 on this visit, 8 - 5 = 3 on the next.
    EXPECT_EQ(最后输入("WPXZ").get("属性", {}).get("多选数量", 0).i(), 8);
    EXPECT_EQ(资金(), 1000);
    放入(物品代码::树墩, 4, 50);
    开始("林克莱特", "林克莱特_交谈");
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(选项("递交任务物品")->数据.get("提示", "").str(), "任务:收集树墩 5/8");
    播完({"递交任务物品", "离开"});
    EXPECT_EQ(最后输入("WPXZ").get("属性", {}).get("多选数量", 0).i(), 3);
    EXPECT_EQ(件数(物品代码::树墩), 1) << "never more than the missing three";
    EXPECT_EQ(资金(), 1200);
    EXPECT_EQ(f.get("盐湖城_繁荣度", 0).i(), 5);
    EXPECT_DOUBLE_EQ(f.get("林克莱特好感度", 0).f(), 15);
    // The default of 1 matters: a key that had been removed would read as 1 and fail, so the flag
    // must be present and hold null. The -1 on the counter below works the same way.
    EXPECT_TRUE(f.get("林克莱特任务", 1).is_null());
    EXPECT_EQ(f.get("林克莱特任务_收集树墩", -1).i(), 0);
    EXPECT_TRUE(有提示("林克莱特的好感度上升了。"));
    EXPECT_TRUE(TaskClass->任务.empty());
}

TEST_F(盐湖城, 铸剑为犁按每把最多三千的一点五倍付钱_只收普通近战武器) {
    // Non-artifact melee weapons of the catalogue, one worth more than 3000.
    Array weapons;
    Var dear;
    // Runs until five weapons worth at most 3000 and one worth more are found; the bound of 2000
    // ends the search if the catalogue lacks them, and the asserts after the loop then report it.
    for (int code = 0; code < 2000 && (weapons.size() < 5 || dear.is_null()); ++code) {
        // These six are melee tools he does not accept, so they must not get into the expected
        // sum. 伐木斧 is put in the bag later to show that it is left alone.
        if (code == 物品代码::伐木斧 || code == 物品代码::刮刀 || code == 物品代码::宽厨刀 || code == 物品代码::镐子 ||
            code == 物品代码::小铁锅 || code == 物品代码::木工锤)
            continue;
        auto it = Item->创建物品(code, 100);
        if (!it || !it->取词条(词条代码::近战武器) || it->取词条(词条代码::神器)) continue;
        if (it->取属性().get("价值", 0).f() > 3000) {
            if (dear.is_null()) dear = Var(it);
        } else if (weapons.size() < 5) {
            weapons.push_back(Var(it));
        }
    }
    ASSERT_EQ(weapons.size(), 5u);
    ASSERT_FALSE(dear.is_null()) << "the catalogue has no melee weapon worth more than 3000";
    weapons.push_back(dear);
    double expected = 0;
    // The cap applies to each weapon, not to the total: five worth 100 and one worth 4000 give 500
    // + 3000 = 3500, which pays 5250.
    for (const Var& w : weapons) expected += std::min(3000.0, w.as<背包_道具基类>()->取属性().get("价值", 0).f());

    auto& f = Lord->全局开关;
    f["林克莱特任务"] = 2;
    TaskClass->添加任务(任务代码::铸剑为犁_林克莱特);
    清空背包();
    // The very objects whose values were summed go straight into the slots; newly created ones
    // might not have the same value.
    for (size_t i = 0; i < 5; ++i) Lord->背包[i] = weapons[i];
    // Never offered: an artifact, one of his tools, a gun.
    放入(物品代码::屠龙刀, 60);
    放入(物品代码::伐木斧, 60);
    放入(物品代码::土制小手枪, 60);
    开始("林克莱特", "林克莱特_交谈");
    播完({"递交任务物品", "离开"});
    EXPECT_EQ(f.get("林克莱特任务_铸剑为犁数量", 0).i(), 5);
    EXPECT_EQ(件数(物品代码::屠龙刀) + 件数(物品代码::伐木斧) + 件数(物品代码::土制小手枪), 3);
    开始("林克莱特", "林克莱特_交谈");
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(选项("递交任务物品")->数据.get("提示", "").str(), "任务:铸剑为犁 5/6");
    播完({"离开"});
    EXPECT_EQ(资金(), 1000) << "five weapons complete nothing";
    // The dear weapon is kept for the last visit, so the capped sum has to carry over from the
    // first five and the payment has to wait for the sixth.
    Lord->背包[0] = weapons[5];
    开始("林克莱特", "林克莱特_交谈");
    播完({"递交任务物品", "离开"});
    // The fraction is cut once, after the multiplication: a sum of 3333.5 gives 5000.25 and pays
    // 5000. Rounding each weapon or each visit could end on another amount.
    EXPECT_EQ(资金(), 1000 + static_cast<int64_t>(expected * 1.5));
    EXPECT_EQ(f.get("林克莱特任务_铸剑为犁数量", -1).i(), 0);
    EXPECT_EQ(f.get("林克莱特任务_铸剑为犁", -1).i(), 0);
    EXPECT_TRUE(f.get("林克莱特任务", 1).is_null());
}

TEST_F(盐湖城, 接任务三选一的权重是一百零一比一百比一百) {
    eng::Random::game().seed_with(17);
    std::map<int, int> n;
    for (int i = 0; i < 30100; ++i) ++n[对话件::抽任务号({{1, 100}, {2, 100}, {3, 100}})];
    // The weights count as 101, 100 and 100, together 301, so 30100 draws give 100 for each unit
    // of weight: 10100 for the first and 10000 for each of the others.
    EXPECT_NEAR(n[1], 10100, 350);
    EXPECT_NEAR(n[2], 10000, 350);
    EXPECT_NEAR(n[3], 10000, 350);
}

TEST_F(盐湖城, 拒绝任务也冷却九十小时_接受后任务在手) {
    for (const char* answer : {"拒绝", "接受"}) {
        SCOPED_TRACE(answer);
        // Without this the cooldown from the first answer would still run, and the second pass
        // would find no quest to take.
        Lord->探索冷却 = Dict{};
        Lord->全局开关["林克莱特任务"] = Var();
        TaskClass->清空任务();
        开始("林克莱特", "林克莱特_交谈");
        播完({"接取任务", answer, "离开"});
        EXPECT_EQ(Lord->探索冷却.get("林克莱特_接取任务", 0).i(), 90);
        const bool took = std::string(answer) == "接受";
        EXPECT_EQ(!开关值("林克莱特任务").is_null(), took);
        EXPECT_EQ(TaskClass->任务.size(), took ? 1u : 0u);
        开始("林克莱特", "林克莱特_交谈");
        ASSERT_TRUE(推进到选项());
        // After "拒绝" no quest is held, so in that pass it is the cooldown that keeps the option
        // away.
        EXPECT_EQ(选项("接取任务"), nullptr);
        播完({"离开"});
    }
}

TEST_F(盐湖城, 林克莱特只剩第五组时总教第五组_交易没成交才说省略号) {
    // Unlocking everything still open in group 4 leaves the lesson only group 5 to draw from,
    // which makes the drop by one below certain.
    for (const Var& r : Global->取配方组可用配方(4)) Global->解锁配方(r.get("编号", 0).ii(), r.get("配方编号", 0).ii(), false);
    ASSERT_FALSE(Global->取配方组可用配方(5).empty());
    const size_t left = Global->取配方组可用配方(5).size();
    设资金(200);
    开始("林克莱特", "林克莱特_交谈");
    播完({"学习配方", "离开"});
    EXPECT_EQ(资金(), 0);
    EXPECT_EQ(Global->取配方组可用配方(5).size(), left - 1);
    for (double bought : {0.0, 450.0}) {
        SCOPED_TRACE(bought);
        应答("JYJM", 回答::交易(bought, 0));
        开始("林克莱特", "林克莱特_交谈");
        播完({"交易", "离开"});
        // The second pass follows one that did show the dots, so this relies on 开始 beginning a new
        // record of the text seen.
        EXPECT_EQ(看到("......"), bought == 0);
        const Var in = 最后输入("JYJM").get("数据", {});
        EXPECT_EQ(in.get("角色", "").str(), "14");
        EXPECT_TRUE(in.get("类型", false).truthy());
    }
}

// --- the market

TEST_F(盐湖城, 洛奇初次见面一次_之后直接进菜单_闲聊加好感) {
    auto& f = Lord->全局开关;
    f["洛奇好感度"] = 98;
    开始("洛奇", "交谈");
    // Checked before any step is played: the flag is set as the talk opens, not when the
    // introduction ends.
    EXPECT_TRUE(f.get("洛奇初次登场", false).truthy());
    ASSERT_TRUE(推进到选项());
    EXPECT_TRUE(对话窗口::当前()->内置数据.get("显示声名", false).truthy());
    播完({"闲聊", "离开"});
    EXPECT_TRUE(看到("我叫洛奇"));
    EXPECT_DOUBLE_EQ(f.get("洛奇好感度", 0).f(), 100);
    开始("洛奇", "交谈");
    播完({"离开"});
    EXPECT_FALSE(看到("我叫洛奇"));
    // Proves that the second talk really reached a menu and a choice; a talk that broke off at
    // once would also lack the introduction.
    EXPECT_FALSE(结局.选过.empty());
}

TEST_F(盐湖城, 集市三家的交易) {
    struct Case {
        const char* 集;
        const char* 入口;
        int 商人;
        double 购入, 卖出;
        int64_t 繁荣;
        double 好感;
    };
    const std::vector<Case> cases = {
        {"洛奇", "交谈", 7, 600, 0, 4, 3},
        {"一柳", "一柳_对话选项", 17, 450, 600, 5, 0},
        {"索菲亚", "索菲亚_对话选项", 24, 450, 600, 0, 0},
    };
    // Marks the first meeting as done, so that 洛奇's row goes straight to the menu like the others.
    Lord->全局开关["洛奇初次登场"] = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.集);
        Lord->全局开关["盐湖城_繁荣度"] = 0;
        Lord->全局开关["洛奇好感度"] = 0;
        应答("JYJM", 回答::交易(c.购入, c.卖出));
        开始(c.集, c.入口);
        播完({"交易", "离开"});
        EXPECT_EQ(开关值("盐湖城_繁荣度").i(), c.繁荣);
        // 洛奇's standing is read in every row, so the zeros of the other two say that trading with
        // them leaves it alone.
        EXPECT_DOUBLE_EQ(开关值("洛奇好感度").f(), c.好感);
        EXPECT_EQ(最后输入("JYJM").get("数据", {}).get("角色", 0).i(), c.商人);
    }
}

TEST_F(盐湖城, 占卜正好三十资金_状态总给领队五天) {
    // A second hero is needed to show that the status goes to the leader and not to just any
    // member.
    Global->英雄数组.push_back(Var(ClassHero->创建英雄(英雄编号::皮特)));
    int good = 0, bad = 0;
    for (int i = 0; i < 12; ++i) {
        Lord->探索冷却 = Dict{};
        // A status left from the round before would add its days to this one and spoil the sum of
        // 5.
        for (int st : {状态编号::占卜_幸运, 状态编号::占卜_不幸}) 领队()->移除状态(st);
        设资金(30);
        开始("索菲亚", "索菲亚_对话选项");
        播完({"占卜", "离开"});
        EXPECT_EQ(资金(), 0);
        EXPECT_EQ(Lord->探索冷却.get("索菲亚_占卜", 0).i(), 120);
        const int lucky = 领队()->取状态时间(状态编号::占卜_幸运), unlucky = 领队()->取状态时间(状态编号::占卜_不幸);
        // One status lasts 5 days and the other reads 0, so the sum holds whichever way the
        // fortune falls.
        EXPECT_EQ(lucky + unlucky, 5);
        good += lucky > 0;
        bad += unlucky > 0;
        auto other = Global->英雄数组.get(1, {}).as<英雄_数据基类>();
        EXPECT_FALSE(other->是否有状态(状态编号::占卜_幸运) || other->是否有状态(状态编号::占卜_不幸));
    }
    EXPECT_GT(good, 0);
    // 29 funds: greyed with the reason.
    设资金(29);
    // The last round left a cooldown of 120; it is cleared so that only the missing funds can
    // block the option.
    Lord->探索冷却 = Dict{};
    开始("索菲亚", "索菲亚_对话选项");
    ASSERT_TRUE(推进到选项());
    EXPECT_FALSE(选项("占卜")->可选());
    EXPECT_EQ(选项("占卜")->数据.get("提示", "").str(), "花费30资金(资金不足)");
    播完({"离开"});
}

TEST_F(盐湖城, 存档保留任务计数冷却和入队的皮特) {
    auto& f = Lord->全局开关;
    f["林克莱特任务"] = 2;
    f["林克莱特任务_铸剑为犁数量"] = 4;
    // The halves here and in 洛奇's standing would show a save that cut numbers down to integers.
    f["林克莱特任务_铸剑为犁"] = 5500.5;
    f["洛奇初次登场"] = true;
    f["洛奇好感度"] = 12.5;
    f["皮特剧情阶段"] = 4;
    TaskClass->添加任务(任务代码::铸剑为犁_林克莱特);
    开始("盐湖城", "皮特_剧情2");
    播完();
    // Set after the scene and as a whole, so the save holds exactly these three cooldowns.
    Lord->探索冷却 = Dict{{"对话_洛奇_普通闲聊", 80}, {"林克莱特_接取任务", 60}, {"索菲亚_占卜", 100}};
    领队()->新增状态(状态编号::占卜_幸运, 5);
    const size_t party = Global->英雄数组.size();
    存读();
    // The flags are fetched again because loading may replace the object that f refers to.
    auto& g = Lord->全局开关;
    EXPECT_EQ(g.get("林克莱特任务", 0).i(), 2);
    EXPECT_EQ(g.get("林克莱特任务_铸剑为犁数量", 0).i(), 4);
    EXPECT_DOUBLE_EQ(g.get("林克莱特任务_铸剑为犁", 0).f(), 5500.5);
    EXPECT_TRUE(g.get("洛奇初次登场", false).truthy());
    EXPECT_DOUBLE_EQ(g.get("洛奇好感度", 0).f(), 12.5);
    EXPECT_EQ(g.get("皮特剧情阶段", 0).i(), 5);
    ASSERT_EQ(Global->英雄数组.size(), party);
    EXPECT_EQ(Global->英雄数组.get(-1, {}).as<英雄_数据基类>()->数据.get("编号", -1).i(), 英雄编号::皮特);
    EXPECT_EQ(Lord->探索冷却.get("对话_洛奇_普通闲聊", 0).i(), 80);
    EXPECT_EQ(领队()->取状态时间(状态编号::占卜_幸运), 5);
    EXPECT_EQ(TaskClass->任务.size(), 1u);
    // The loaded game plays on: the quest's hint counts on, the chat stays away.
    开始("林克莱特", "林克莱特_交谈");
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(选项("递交任务物品")->数据.get("提示", "").str(), "任务:铸剑为犁 4/6");
    播完({"离开"});
    开始("洛奇", "交谈");
    ASSERT_TRUE(推进到选项());
    // The loaded cooldown of 80 must still act on the menu, not merely be stored.
    EXPECT_EQ(选项("闲聊"), nullptr);
    播完({"离开"});
}

}  // namespace
