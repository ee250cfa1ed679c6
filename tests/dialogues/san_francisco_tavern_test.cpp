// The Red Spider tavern and its blackjack table: the rules alone (the deck, a draw, the
// patron's choice, the stake's bounds), then scenarios of state, choices and state
// after — a settled hand and the patron quitting below 50, the achievements on the
// running total, the bet window's bounds, card pictures face down until the end;
// the drinking game's cooldown and bands; the fruit quest over several visits and
// after a failure; 瓦伦蒂娜's hire; and the multi-visit state kept by a save.
#include <set>

#include "content/dialogues/Blackjack.h"
#include "san_francisco_fixture.h"
#include "state/TaskClass.h"

using namespace dlgtest;

namespace {

Dict 牌(int 花色, int 点数, bool 显示 = true) { return Dict{{"花色", 花色}, {"点数", 点数}, {"显示", 显示}}; }

TEST(二十一点规则, 新牌组五十二张各不相同_全部扣着) {
    const Array deck = 二十一点::新牌组();
    ASSERT_EQ(deck.size(), 52u);
    std::set<std::pair<int, int>> seen;
    for (const Var& c : deck) {
        EXPECT_FALSE(c.get("显示", true).truthy());
        const int v = c.get("点数", 0).ii();
        EXPECT_TRUE(v >= 1 && v <= 13);
        seen.insert({c.get("花色", -1).ii(), v});
    }
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(二十一点::点数(deck), 4 * 91);
}

TEST(二十一点规则, 抽牌拿走一张并翻面_空牌组抽不出) {
    Array deck{牌(0, 5, false), 牌(1, 9, false)};
    const Var c = 二十一点::抽牌(deck, true);
    EXPECT_EQ(deck.size(), 1u);
    EXPECT_TRUE(c.get("显示", false).truthy());
    const Var d = 二十一点::抽牌(deck, false);
    EXPECT_FALSE(d.get("显示", true).truthy());
    EXPECT_NE(c.get("点数", 0).i(), d.get("点数", 0).i());
    EXPECT_TRUE(二十一点::抽牌(deck, true).is_null());
}

// The patron hits when 21 − D > U, U in [0.1, 13): always at 8 or less, never at 21.
TEST(二十一点规则, 庄家按自己的点数决定拿牌) {
    struct Case {
        int D;
        double U;
        bool 拿;
    };
    for (const Case& c : std::vector<Case>{{8, 12.999, true}, {9, 11.99, true}, {9, 12.0, false}, {13, 7.99, true},
                                           {13, 8.0, false}, {20, 0.99, true}, {20, 1.0, false}, {21, 0.1, false}}) {
        SCOPED_TRACE(std::to_string(c.D) + " / " + std::to_string(c.U));
        EXPECT_EQ(二十一点::庄家拿牌(c.D, c.U), c.拿);
    }
}

TEST(二十一点规则, 赌注上限取庄家本钱_五百和资金中最小的) {
    EXPECT_EQ(二十一点::赌注上限(120, 1000), 120);
    EXPECT_EQ(二十一点::赌注上限(620, 1000), 500);
    EXPECT_EQ(二十一点::赌注上限(999, 300), 300);
}

class 酒馆 : public 旧金山测试 {
protected:
    // Starts a step of the tavern with a conversation record of the test's, which the
    // step changes in place; the window it opens then holds that record's keys, so
    // the steps after it play on with the same table.
    void 用记录开始(const std::string& 编号, Dict 记录, Dict 附加 = {}) {
        装答复();
        玩家.对话调用.push_back(hub->对话_触发对话("红蜘蛛酒馆", 编号, std::move(附加), 记录));
        if (NDH* w = 对话窗口::当前()) w->内置数据.merge(记录);
        步(2);
    }
    static Dict 牌局(int64_t 本钱, int64_t 赌注, Array 庄家, Array 闲家, Array 牌组 = {}) {
        return Dict{{"资金", 本钱}, {"赌注", 赌注}, {"庄家牌", 庄家}, {"闲家牌", 闲家}, {"牌组", 牌组}, {"本轮闲家拿牌", false}};
    }
    bool 有成就(int id) const { return 开关值("成就").arr().has(Var(static_cast<int64_t>(id))); }
};

// A settled hand: a tie moves nothing; a loss pays the patron; a win pays the player
// and counts toward the achievements; a patron left below 50 quits without the menu.
TEST_F(酒馆, 二十一点结算和庄家认输) {
    struct Case {
        const char* 名;
        int64_t 本钱;
        Array 庄家, 闲家;
        int64_t 资金后, 本钱后, 赢钱后;
        bool 回菜单;
    };
    const std::vector<Case> cases = {
        {"平局", 300, {牌(0, 10), 牌(1, 9)}, {牌(2, 12), 牌(3, 7)}, 1000, 300, 0, true},
        {"庄家大", 300, {牌(0, 10), 牌(1, 11)}, {牌(2, 12), 牌(3, 7)}, 900, 400, 0, true},
        {"闲家赢_庄家剩五十", 150, {牌(0, 10), 牌(1, 8)}, {牌(2, 12), 牌(3, 7)}, 1100, 50, 100, true},
        {"闲家赢_庄家剩四十九", 149, {牌(0, 10), 牌(1, 8)}, {牌(2, 12), 牌(3, 7)}, 1100, 49, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        设资金(1000);
        Lord->全局开关["21点赢钱"] = 0;
        Dict rec = 牌局(c.本钱, 100, c.庄家, c.闲家);
        用记录开始("旧金山_红蜘蛛酒馆_玩21点_结算", rec);
        EXPECT_EQ(资金(), c.资金后);
        EXPECT_EQ(rec.get("资金", 0).i(), c.本钱后);
        EXPECT_EQ(开关值("21点赢钱").i(), c.赢钱后);
        EXPECT_EQ(推进到选项(), c.回菜单);
        if (c.回菜单) {
            EXPECT_EQ(标签(), (std::vector<std::string>{"介绍游戏规则", "直接开始", "离开"}));
            播完({"离开"});
        }
        EXPECT_EQ(对话窗口::当前(), nullptr);
    }
}

TEST_F(酒馆, 赢钱总数到一千和五千时解锁成就_输钱不减) {
    struct Case {
        int64_t 之前, 赌注;
        bool 赢;
        bool 赌怪, 赌魔;
    };
    const std::vector<Case> cases = {{900, 500, true, true, false}, {1400, 500, false, true, false},
                                     {1400, 500, true, true, false}, {4600, 400, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.之前) + (c.赢 ? " +" : " -") + std::to_string(c.赌注));
        Lord->全局开关["21点赢钱"] = c.之前;
        Dict rec = 牌局(999, c.赌注, {牌(0, 10)}, {c.赢 ? 牌(1, 12) : 牌(1, 9)});
        用记录开始("旧金山_红蜘蛛酒馆_玩21点_结算", rec);
        EXPECT_EQ(开关值("21点赢钱").i(), c.之前 + (c.赢 ? c.赌注 : 0));
        EXPECT_EQ(有成就(成就编号::赌怪), c.赌怪);
        EXPECT_EQ(有成就(成就编号::赌魔), c.赌魔);
        播完({"离开"});
    }
}

TEST_F(酒馆, 下注窗口的上下限) {
    struct Case {
        int64_t 本钱, 资金, 上限;
    };
    for (const Case& c : std::vector<Case>{{120, 1000, 120}, {620, 1000, 500}, {620, 300, 300}, {999, 50, 50}}) {
        SCOPED_TRACE(std::to_string(c.本钱) + " / " + std::to_string(c.资金));
        设资金(c.资金);
        应答("SZXZ", 回答::最大数值());
        Dict rec{{"资金", c.本钱}};
        用记录开始("旧金山_红蜘蛛酒馆_玩21点_选择赌注_后续", rec);
        EXPECT_EQ(最后输入("SZXZ").get("最小值", 0).i(), 50);
        EXPECT_EQ(最后输入("SZXZ").get("最大值", 0).i(), c.上限);
        EXPECT_EQ(rec.get("赌注", 0).i(), c.上限);
        EXPECT_TRUE(步进到("选择了这把的赌注:" + std::to_string(c.上限) + "美元，如果赢了，[^队伍:0:代词^]获得双倍赌注。"));
        EXPECT_EQ(资金(), c.资金) << "nothing is paid before the hand";
        播完();
    }
}

// The patron's later cards are backs in every line until his bust, when all show.
TEST_F(酒馆, 庄家后拿的牌扣着_爆牌时全部亮出) {
    Dict rec = 牌局(300, 100, {牌(0, 5)}, {牌(2, 10)}, {牌(1, 2, false)});
    rec["本轮闲家拿牌"] = true;
    用记录开始("旧金山_红蜘蛛酒馆_玩21点_庄家_选择拿牌", rec);
    EXPECT_TRUE(步进到("该你了。"));
    EXPECT_TRUE(页上有("[img=40x56]gfx/card/RH_5.png[/img] [img=40x56]gfx/card/null.png[/img]\n该你了。"));
    EXPECT_TRUE(步进到("现在的点数总和是10"));
    对话记录()["牌组"] = 二十一点::新牌组();  // the rest of the hand from a whole deck
    播完();

    设资金(1000);
    Dict bust = 牌局(300, 100, {牌(0, 10), 牌(1, 9, false)}, {牌(2, 10)}, {牌(3, 13, false)});
    用记录开始("旧金山_红蜘蛛酒馆_玩21点_庄家_选择拿牌", bust);
    EXPECT_TRUE(步进到("已经超过21点了"));
    EXPECT_TRUE(页上有("[img=40x56]gfx/card/RH_10.png[/img] [img=40x56]gfx/card/RB_9.png[/img] "
                       "[img=40x56]gfx/card/BS_13.png[/img]\n我的总点数是32，已经超过21点了...这局是我输了。"));
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(资金(), 1100);
    EXPECT_EQ(对话记录().get("资金", 0).i(), 200);
    播完({"离开"});
}

// A draw that stays at 21 or less marks the turn as one the player drew in, so the
// patron standing sends the play back to the player instead of the settlement.
TEST_F(酒馆, 闲家拿牌没爆就记下本轮拿过牌) {
    Dict rec = 牌局(300, 100, {牌(0, 21 - 13)}, {牌(2, 10)}, {牌(1, 3, false)});
    用记录开始("旧金山_红蜘蛛酒馆_玩21点_闲家_选择拿牌", rec);
    EXPECT_TRUE(步进到("(...现在的点数总和是13。)"));
    EXPECT_TRUE(对话记录().get("本轮闲家拿牌", false).truthy());
    EXPECT_EQ(二十一点::点数(rec.get("闲家牌", {}).arr()), 13);
    对话记录()["牌组"] = 二十一点::新牌组();
    播完();
}

TEST_F(酒馆, 钱不够五十不能开始_能看规则) {
    设资金(49);
    开始("红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_玩21点");
    ASSERT_TRUE(推进到选项());
    EXPECT_FALSE(选项("直接开始")->可选());
    EXPECT_EQ(选项("直接开始")->数据.get("提示", "").str(), "需要至少50资金作为赌注。");
    const int64_t bank = 对话记录().get("资金", 0).i();
    EXPECT_TRUE(bank >= 200 && bank <= 999) << bank;
    ASSERT_TRUE(选("介绍游戏规则"));
    EXPECT_TRUE(步进到("一共28点"));
    EXPECT_TRUE(页上有("[img=40x56]gfx/card/RH_5.png[/img] [img=40x56]gfx/card/null.png[/img] [img=40x56]gfx/card/null.png[/img]"));
    播完({"离开"});
    EXPECT_EQ(资金(), 49);
}

// --- the bartender

TEST_F(酒馆, 随便喝点_钱够时有冷却_钱不够时灰着也显示) {
    struct Case {
        int64_t 资金;
        bool 冷却中;
        bool 显示, 可选;
    };
    for (const Case& c : std::vector<Case>{{100, false, true, true}, {100, true, false, false}, {99, true, true, false},
                                           {99, false, true, false}}) {
        SCOPED_TRACE(std::to_string(c.资金) + (c.冷却中 ? " cooling" : ""));
        设资金(c.资金);
        Lord->探索冷却 = c.冷却中 ? Dict{{"红蜘蛛酒馆_喝酒", 12}} : Dict{};
        开始("红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_和酒保交流");
        ASSERT_TRUE(推进到选项());
        DHX* drink = 选项("随便喝点");
        ASSERT_EQ(drink != nullptr, c.显示);
        if (drink) {
            EXPECT_EQ(drink->可选(), c.可选);
            EXPECT_EQ(drink->数据.has("冷却"), c.资金 >= 100);
        }
        播完({"离开"});
    }
}

TEST_F(酒馆, 喝酒_醉倒只加五点好感不给经验_没醉加十点再问) {
    Lord->全局开关["红蜘蛛酒馆好感度"] = 120;
    用记录开始("旧金山_红蜘蛛酒馆_喝酒_逻辑处理", {}, Dict{{"醉酒度", 96}});
    EXPECT_EQ(开关值("红蜘蛛酒馆好感度").f(), 125) << "drinking lifts the favour past 100";
    ASSERT_TRUE(推进到选项());
    EXPECT_TRUE(页上有("醉倒在了地上"));
    EXPECT_NE(选项("交易"), nullptr) << "back to the bartender";
    播完({"离开"});

    用记录开始("旧金山_红蜘蛛酒馆_喝酒_逻辑处理", {}, Dict{{"醉酒度", 40}});
    EXPECT_EQ(开关值("红蜘蛛酒馆好感度").f(), 135);
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(标签(), (std::vector<std::string>{"继续畅饮", "到此为止"}));
    EXPECT_EQ(选项("继续畅饮")->数据.get("提示", "").str(), "我...还没醉...(打嗝)");
    const int64_t drunk = 选项("到此为止")->数据.get("附加数据", {}).get("醉酒度", 0).i();
    EXPECT_TRUE(drunk >= 45 && drunk <= 100) << drunk;
    播完({"到此为止", "离开"});
    bool toast = false;
    for (const std::string& s : 提示文本()) toast = toast || (s.rfind("测试者获得了", 0) == 0 && s.find("点经验。") != std::string::npos);
    EXPECT_TRUE(toast);
}

TEST_F(酒馆, 喝酒只收一次一百_开始冷却) {
    设资金(1000);
    开始("红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_和酒保交流");
    播完({"随便喝点", "继续畅饮", "到此为止", "离开"});
    EXPECT_EQ(资金(), 900);
    EXPECT_EQ(Lord->探索冷却.get("红蜘蛛酒馆_喝酒", 0).i(), 30);
}

// Fruit over visits: three, then five; the pay is five times the value of all eight.
// A quest that ran out forgets its fruit, so the next pays only for its own.
TEST_F(酒馆, 水果分两次交齐按八个的价值付钱_失败的任务不算旧账) {
    auto value_of = [](int code, int n) {
        return static_cast<double>(n) * Var(Item->创建物品(code, 60)).as<背包_道具基类>()->取属性().get("价值", 0).f();
    };
    // A quest held, three apples given, then the quest runs out.
    Lord->全局开关["伊万任务"] = 1;
    TaskClass->添加任务(任务代码::收集水果_伊万);
    清空背包();
    放入(物品代码::苹果, 3, 60);
    开始("红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_和酒保交流");
    播完({"递交任务物品", "离开"});
    EXPECT_EQ(开关值("伊万任务_水果").i(), 3);
    TaskClass->任务[0]["时限"] = 1;
    TaskClass->任务时间减少();
    EXPECT_EQ(开关值("伊万任务_水果价值").f(), 0);
    EXPECT_TRUE(开关值("伊万任务").is_null());

    // A new quest: three, then five, over two visits.
    Lord->全局开关["红蜘蛛酒馆好感度"] = 98;
    开始("红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_和酒保交流");
    播完({"接取任务", "接受", "离开"});
    EXPECT_EQ(开关值("伊万任务").i(), 1);
    放入(物品代码::梨, 3, 60);
    开始("红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_和酒保交流");
    播完({"递交任务物品", "离开"});
    EXPECT_EQ(开关值("伊万任务_水果").i(), 3);
    放入(物品代码::香蕉, 5, 60);
    设资金(0);
    开始("红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_和酒保交流");
    应答("WPXZ", 回答::选中物品());
    播完({"递交任务物品", "离开"});
    const auto pay = static_cast<int64_t>((value_of(物品代码::梨, 3) + value_of(物品代码::香蕉, 5)) * 5);
    EXPECT_EQ(资金(), pay);
    EXPECT_EQ(件数(物品代码::香蕉), 0);
    EXPECT_TRUE(开关值("伊万任务").is_null());
    EXPECT_EQ(开关值("伊万任务_水果").i(), 0);
    EXPECT_EQ(开关值("伊万任务_水果价值").f(), 0);
    EXPECT_EQ(开关值("红蜘蛛酒馆好感度").f(), 100);
    EXPECT_TRUE(有提示("伊万的好感度上升了。"));
}

TEST_F(酒馆, 交水果什么都没选就回到酒保的选项_只差一个时只能选一个) {
    Lord->全局开关["伊万任务"] = 1;
    Lord->全局开关["伊万任务_水果"] = 7;
    应答("WPXZ", 回答::固定({}));
    开始("红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_酒保选项");
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(选项("递交任务物品")->数据.get("提示", "").str(), "任务:提供水果");
    EXPECT_EQ(选项("接取任务"), nullptr) << "hidden while a quest is held";
    ASSERT_TRUE(选("递交任务物品"));
    ASSERT_TRUE(推进到选项());
    EXPECT_NE(选项("交易"), nullptr);
    EXPECT_EQ(最后输入("WPXZ").get("属性", {}).get("多选数量", 0).i(), 1);
    EXPECT_EQ(开关值("伊万任务_水果").i(), 7);
    播完({"离开"});
}

TEST_F(酒馆, 替瓦伦蒂娜付钱她就入队) {
    设资金(3500);
    Lord->全局开关["瓦伦蒂娜出现"] = true;
    开始("红蜘蛛酒馆", "旧金山_和瓦伦蒂娜交谈");
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(选项("替她付钱")->数据.get("提示", "").str(), "花费3500美元");
    播完({"替她付钱"});
    EXPECT_EQ(资金(), 0);
    EXPECT_TRUE(开关值("瓦伦蒂娜招募").truthy());
    ASSERT_EQ(Global->英雄数组.size(), 2u);
    EXPECT_EQ(队员(1)->取数据().get("名称", "").str(), "瓦伦蒂娜");

    设资金(3499);
    开始("红蜘蛛酒馆", "旧金山_和瓦伦蒂娜交谈");
    ASSERT_TRUE(推进到选项());
    EXPECT_FALSE(选项("替她付钱")->可选());
    EXPECT_EQ(选项("替她付钱")->数据.get("提示", "").str(), "花费3500美元(持有的资金不足)");
    播完({"离开"});
}

// What lasts between visits survives a save: the quest's fruit and value, the
// cooldowns of chat and drink, the winnings and their achievement, the first meetings
// and passes, 瓦伦蒂娜 hired into the party; the quest then completes on the loaded game.
TEST_F(酒馆, 多次拜访的状态存读之后都还在) {
    Lord->全局开关["伊万任务"] = 1;
    TaskClass->添加任务(任务代码::收集水果_伊万);
    清空背包();
    放入(物品代码::苹果, 3, 60);
    开始("红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_和酒保交流");
    播完({"递交任务物品", "随便喝点", "到此为止", "离开"});
    const double worth = 开关值("伊万任务_水果价值").f();
    ASSERT_GT(worth, 0);
    开始("查克", "旧金山_进入查克枪械店");
    播完({"闲聊", "离开"});
    Lord->全局开关["21点赢钱"] = 900;
    Dict rec = 牌局(999, 200, {牌(0, 9)}, {牌(1, 12)});
    用记录开始("旧金山_红蜘蛛酒馆_玩21点_结算", rec);
    播完({"离开"});
    for (const char* k : {"旧金山审查", "塔比初次登场", "莫里茨初次登场"}) Lord->全局开关[k] = true;
    const Dict cooling = Lord->探索冷却.duplicate(true);
    ASSERT_TRUE(cooling.has("红蜘蛛酒馆_喝酒"));
    ASSERT_TRUE(cooling.has("对话_旧金山_查克枪械店_闲聊"));
    设资金(3500);
    Lord->全局开关["瓦伦蒂娜出现"] = true;
    开始("红蜘蛛酒馆", "旧金山_和瓦伦蒂娜交谈");
    播完({"替她付钱"});
    ASSERT_EQ(Global->英雄数组.size(), 2u);

    存读();
    EXPECT_TRUE(开关值("瓦伦蒂娜招募").truthy());
    ASSERT_EQ(Global->英雄数组.size(), 2u);
    EXPECT_EQ(队员(1)->取数据().get("名称", "").str(), "瓦伦蒂娜");
    EXPECT_EQ(开关值("伊万任务").i(), 1);
    EXPECT_EQ(开关值("伊万任务_水果").i(), 3);
    EXPECT_EQ(开关值("伊万任务_水果价值").f(), worth);
    EXPECT_EQ(开关值("21点赢钱").i(), 1100);
    EXPECT_TRUE(有成就(成就编号::赌怪));
    EXPECT_TRUE(开关值("查克初次对话").truthy());
    for (const char* k : {"旧金山审查", "塔比初次登场", "莫里茨初次登场"}) EXPECT_TRUE(开关值(k).truthy()) << k;
    for (const char* k : {"红蜘蛛酒馆_喝酒", "对话_旧金山_查克枪械店_闲聊"})
        EXPECT_EQ(Lord->探索冷却.get(k, 0).i(), cooling.get(k, 0).i()) << k;

    放入(物品代码::香蕉, 5, 60);
    设资金(0);
    开始("红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_和酒保交流");
    播完({"递交任务物品", "离开"});
    EXPECT_TRUE(开关值("伊万任务").is_null());
    EXPECT_GT(资金(), static_cast<int64_t>(worth * 5));
}

}  // namespace
