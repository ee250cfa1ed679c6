// The set 特殊 as its callers meet it: the origin windows of a new game, the death
// windows and the road to the title (nothing saved), the bear king, the lab
// searches, the hotel's shows and rest, fortifying Blackbird Town and the chests.
#include <filesystem>

#include <gtest/gtest.h>

#include "events_fixture.h"
#include "frontend/TitleScreen.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "heroes/HeroTables.h"
#include "state/CampData.h"
#include "state/Statuses.h"

using namespace eventtest;

namespace {

// Each test opens an event by set and code with 开, reads the top window through 标题, 选项 and 选项记录,
// presses a button by its index with 按, then checks the flags, bag, money or clock. Windows an
// event opens along the way (battle NNZD, check NJNJD, item picker WPXZ, loot WZSJ) are reached
// through 答复: 设 fixes the answer beforehand, and 最后输入 shows what the event handed over.
class 特殊集 : public 事件测试 {
protected:
    // The index must belong to a present party member, because the hero pointer is used without a
    // check.
    int 心情(int k) { return Global->英雄数组[static_cast<size_t>(k)].as<英雄_数据基类>()->数据.get("心情", 0).ii(); }
    std::vector<std::string> 提示() { return 提示文本(); }
    // Matches a whole hint text, not a part of it, at any position in the list, so other hints
    // shown by the same step do not disturb the check.
    bool 提示过(const std::string& t) {
        for (const std::string& s : 提示文本())
            if (s == t) return true;
        return false;
    }
};

TEST_F(特殊集, 开局的起源窗口) {
    struct 例 {
        int 职业;
        const char* 标题;
        int 图像;
        const char* 按钮;
    };
    for (const 例& c : {例{0, "从荒野中醒来", 96, "......"}, 例{1, "破产商人", 97, "不成功便成仁"}, 例{2, "新手佣兵", 95, "......"}}) {
        SCOPED_TRACE(c.职业);
        // An empty scene replaces the old main screen first, so nothing of the previous row's game
        // is still running while the next one is prepared.
        tree.change_scene(std::make_unique<eng::Node>());
        tree.step(0.001);
        // The order matters: the 职业 has to stand before 新局准备 runs, and the main screen is built
        // after both, since its opening window is what the row checks.
        Achieve->难度设定["职业"] = c.职业;
        新局准备();
        // The former hub went with its scene, so the fixture's pointer must be set again before
        // any helper uses it.
        hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
        tree.step(0.001);
        ASSERT_TRUE(顶窗());
        EXPECT_EQ(标题(), c.标题);
        EXPECT_EQ(顶窗()->事件文本.get("图像", 0).ii(), c.图像);
        EXPECT_EQ(选项(), (std::vector<std::string>{c.按钮}));
        按(0);
        EXPECT_TRUE(事件窗口().empty());
    }
}

// The protagonist's death (the hourly needs find the leader's 损伤值 at 100) and a
// lost battle that must end the game: "死亡", then the title, no save written.
TEST_F(特殊集, 死亡窗口到标题_不存档) {
    struct 例 {
        const char* 名;
        逐步播放器::入口 入;
        int 图像;
    };
    const 例 cases[] = {
        {"the leader dies",
         {"an hour with the leader's injuries at 100",
          [](逐步播放器&) {
              Global->英雄数组.get(0, {}).as<英雄_数据基类>()->数据["损伤值"] = 150;
              Main->时间流逝(60);
          }},
         40},
        {"the bear king wins", 逐步播放器::事件("特殊", "熊之王_战斗"), 239},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.名);
        测试::答法 lost;
        for (const auto& row : 测试::标准答法())
            if (row.名 == "战斗失败") lost = row;
        // The row is found by its name; if no row were called 战斗失败, the default answers would be
        // played instead.
        const auto r = player.播放(c.入, lost);
        EXPECT_TRUE(r.好()) << r.说明();
        EXPECT_TRUE(r.回到标题);
        ASSERT_FALSE(r.事件窗口.empty());
        // The last window is the one that counts, since others may come before it on the way. The
        // ASSERT above keeps back() off an empty list.
        EXPECT_EQ(r.事件窗口.back().标题, "死亡");
        EXPECT_EQ(r.事件窗口.back().图像, c.图像);
        EXPECT_EQ(r.事件窗口.back().按下, "...");
        EXPECT_TRUE(dynamic_cast<State*>(tree.current_scene()));
        const auto saves = eng::Files::user_path("GameSave");
        // A missing save folder counts as nothing saved. Where it exists, empty directories are
        // allowed and a single regular file at any depth fails the row.
        bool any = false;
        if (std::filesystem::exists(saves))
            for (const auto& e : std::filesystem::recursive_directory_iterator(saves)) any = any || e.is_regular_file();
        EXPECT_FALSE(any) << "nothing is saved on the way to the title";
        // The run ended on the title screen, so the next row needs a game started again.
        重开();
    }
}

TEST_F(特殊集, 熊之王_赢了不再来_逃了还会来) {
    struct 例 {
        const char* 名;
        测试::应答 答;
        bool 杀死;
    };
    for (const 例& c : {例{"won", 测试::回答::战胜(), true}, 例{"fled", 测试::回答::逃跑(), false}}) {
        SCOPED_TRACE(c.名);
        // Winning sets this flag, so it is cleared for each row; otherwise the fled row would find
        // it true from the row before.
        Lord->全局开关["杀死熊之王"] = false;
        答复.设("NNZD", c.答);
        开("特殊", "熊之王_出现事件");
        EXPECT_EQ(标题(), "咆哮的巨兽");
        EXPECT_EQ(选项记录(0).get("提示", "").str(), "将与熊之王战斗");
        按(0);
        const Var in = 答复.最后输入("NNZD");
        EXPECT_EQ(in.get("战场数据", {}).get("阵营", 0).ii(), 阵营编号::野生动物);
        EXPECT_EQ(in.get("战场数据", {}).get("距离", 0).ii(), 5);
        // Exactly one enemy is expected, and the ASSERT also guards the element access below it.
        ASSERT_EQ(in.get("敌方英雄", {}).size(), 1u);
        EXPECT_EQ(in.get("敌方英雄", {}).get(0, {}).as<英雄_数据基类>()->数据.get("编号", -1).ii(), 英雄编号::熊之王);
        EXPECT_EQ(Lord->全局开关.get("杀死熊之王", false).truthy(), c.杀死);
        EXPECT_TRUE(事件窗口().empty());
    }
}

TEST_F(特殊集, 实验室废墟的两次搜索) {
    struct 例 {
        const char* 代码;
        const char* 按钮;
        std::vector<std::pair<int, int>> 物品;  // code, quality
    };
    const 例 cases[] = {
        {"搜索休眠仓", "(拿走尸体边上的东西)", {{物品代码::能量棒, 35}, {物品代码::糖果, 50}}},
        {"搜索实验室", "(拍打灰尘)",
         {{物品代码::科学家身份卡, 35}, {物品代码::饮料锡罐, 50}, {物品代码::绷带, 50}, {物品代码::圆珠笔, 35},
          {物品代码::研究日志5, 20}, {物品代码::研究日志4, 20}}},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.代码);
        开("特殊", c.代码);
        EXPECT_EQ(选项(), (std::vector<std::string>{c.按钮}));
        按(0);
        const Var got = 答复.最后输入("WZSJ").get("道具", {});
        // The size is compared first because the loop then reads the loot by position: the order
        // of the expected list matters, not just its contents.
        ASSERT_EQ(got.size(), c.物品.size());
        for (size_t i = 0; i < c.物品.size(); ++i) {
            auto it = got.get(static_cast<int64_t>(i), {}).as<背包_道具基类>();
            EXPECT_EQ(it->数据.get("编号", -1).ii(), c.物品[i].first);
            EXPECT_EQ(it->数据.get("质量", 0).ii(), c.物品[i].second);
        }
    }
}

TEST_F(特殊集, 凯撒宫的表演和休息) {
    // A second member makes 心情(1) valid and shows that the effects reach the whole party, not just
    // the leader.
    Global->英雄数组.push_back(Var(ClassHero->创建英雄(英雄编号::杀人兔)));
    for (const char* show : {"凯撒宫_表演1", "凯撒宫_表演2", "凯撒宫_表演3"}) {
        SCOPED_TRACE(show);
        // Reset for each show, because the one before has already raised the mood and the checks
        // below compare with 40.
        for (const Var& h : Global->英雄数组) h.as<英雄_数据基类>()->数据["心情"] = 40;
        开("特殊", show);
        EXPECT_EQ(选项(), (std::vector<std::string>{"(观看表演)"}));
        按(0);
        EXPECT_GT(心情(0), 40);
        EXPECT_GT(心情(1), 40);
    }
    开("特殊", "凯撒宫_休息");
    EXPECT_EQ(选项(), (std::vector<std::string>{"休息3个小时", "休息6个小时", "休息9个小时"}));
    // Hours are counted together with the day, so a rest across midnight still gives 9: day 1 at
    // 20 is 44, day 2 at 5 is 53.
    const int64_t before = Global->主数据.get("时", 0).i() + 24 * Global->主数据.get("日", 0).i();
    按(2);
    const int64_t after = Global->主数据.get("时", 0).i() + 24 * Global->主数据.get("日", 0).i();
    EXPECT_EQ(after - before, 9);
    for (const Var& h : Global->英雄数组) {
        auto hero = h.as<英雄_数据基类>();
        EXPECT_TRUE(hero->是否有状态(状态编号::休息));
        EXPECT_EQ(hero->取状态层数_直接(状态编号::休息), 3);
    }
}

TEST_F(特殊集, 加固防御_上限_检定_材料用掉) {
    struct 例 {
        int D;
        const char* 结果;
        // The number of pieces put in the bag, whichever material 按钮 selects: in the last row it
        // counts sheets.
        int 木板;
        int 按钮;  // 0 boards, 1 sheets
        // A success adds 5 for a board and 10 for a sheet: 20 + 3 * 5 = 35 and 60 + 2 * 10 = 80. A
        // failure leaves the value at 20.
        int 之后;
        const char* 提示;
    };
    const 例 cases[] = {
        {20, "成功", 3, 0, 35, "成功的用【木板】加固了设施。"},
        {20, "失败", 3, 0, 20, "未能成功加固设施。"},
        {60, "成功", 2, 1, 80, "成功的用【铁片】加固了设施。"},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(std::to_string(c.D) + c.结果);
        // The bag is emptied so that the later count of 0 speaks of this row's pieces alone.
        for (Var& s : Lord->背包) s = Var();
        for (int i = 0; i < c.木板; ++i) 放入(物品(c.按钮 == 0 ? 物品代码::木板 : 物品代码::铁片));
        Lord->全局开关["黑鸟镇_尸潮剧情_加固"] = c.D;
        答复.设("NJNJD", 测试::回答::检定(c.结果));
        答复.设("WPXZ", 测试::回答::选中物品());
        开("特殊", "黑鸟镇_加固防御");
        EXPECT_EQ(选项(), (std::vector<std::string>{"使用木板加固防御", "使用铁片加固防御", "离开"}));
        const Var req = 选项记录(static_cast<size_t>(c.按钮)).get("附加数据", {}).get("选择要求", {});
        // The picker's limit is what is still lacking up to 100, divided by the worth of one
        // piece: at 20 that is 80 / 5 = 16 boards, at 60 it is 40 / 10 = 4 sheets.
        EXPECT_EQ(req.get("多选数量", 0).ii(), c.按钮 == 0 ? (100 - c.D) / 5 : (100 - c.D) / 10);
        EXPECT_EQ(req.get("选择物品_社区", false), Var(true));
        按(static_cast<size_t>(c.按钮), true);
        EXPECT_EQ(数量(物品代码::木板) + 数量(物品代码::铁片), 0) << "the material is used whatever the outcome";
        EXPECT_EQ(Lord->全局开关.get("黑鸟镇_尸潮剧情_加固", 0).ii(), c.之后);
        EXPECT_TRUE(提示过(c.提示));
        const Var check = 答复.最后输入("NJNJD").get("数据", {});
        EXPECT_EQ(check.get("修正", {}), Var(Array{"工艺"}));
        EXPECT_EQ(check.get("剩余次数", 0).ii(), 3);
    }
    // At 100 or more each option still takes one piece.
    Lord->全局开关["黑鸟镇_尸潮剧情_加固"] = 130;
    // The plain formula would give -30 / 5 = -6 boards and -30 / 10 = -3 sheets here, so the limit
    // has a floor of 1.
    开("特殊", "黑鸟镇_加固防御");
    EXPECT_EQ(选项记录(0).get("附加数据", {}).get("选择要求", {}).get("多选数量", 0).ii(), 1);
    EXPECT_EQ(选项记录(1).get("附加数据", {}).get("选择要求", {}).get("多选数量", 0).ii(), 1);
}

TEST_F(特殊集, 两处房子的储存箱) {
    struct 例 {
        const char* 代码;
        const char* 开关;
        int 等级;
        int64_t 资金;
        bool 可买;
        int 图像;
    };
    const 例 cases[] = {
        {"黑鸟镇_购买家具", "黑鸟镇_箱子等级", 0, 10000, true, 297},
        {"旧金山_购买家具", "旧金山_箱子等级", 4, 30000, true, 302},
        {"旧金山_购买家具", "旧金山_箱子等级", 4, 29999, false, 302},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(std::string(c.代码) + std::to_string(c.资金));
        Lord->全局开关[c.开关] = c.等级;
        Global->主数据["资金"] = c.资金;
        开("特殊", c.代码);
        EXPECT_EQ(顶窗()->事件文本.get("图像", 0).ii(), c.图像);
        // The price grows with the current level: level 0 costs 1 * 5000 + 5000 = 10000 and level
        // 4 costs 30000. Having exactly the price is enough; 29999 disables the button.
        const int64_t price = (c.等级 + 1) * 5000 + 5000;
        EXPECT_EQ(选项(), (std::vector<std::string>{"升级箱子", "“还是算了...”"}));
        const std::string hint = "升级之后箱子会获得更多储存空间 需要" + std::to_string(price) + "资金";
        EXPECT_EQ(选项记录(0).get("提示", "").str(), c.可买 ? hint : hint + "(资金不足)");
        EXPECT_EQ(选项记录(0).get("禁用", false).truthy(), !c.可买);
        // The price travels in the option's payload, and the purchase step depends on finding it
        // there.
        EXPECT_EQ(选项记录(0).get("附加数据", {}).get("资金", 0).i(), price);
        if (c.可买) {
            按(0);
            EXPECT_EQ(Lord->全局开关.get(c.开关, 0).ii(), c.等级 + 1);
            EXPECT_EQ(Global->主数据.get("资金", -1).i(), c.资金 - price);
            EXPECT_TRUE(提示过("购买了更大的储存箱。"));
        }
        // A row that could not buy still has its window open, which would otherwise remain under
        // the next one.
        关闭事件窗口();
    }
    // At the top level only the way out shows; a chest code fired without its price
    // (the console) changes nothing.
    Lord->全局开关["旧金山_箱子等级"] = 5;
    开("特殊", "旧金山_购买家具");
    EXPECT_EQ(选项(), (std::vector<std::string>{"“还是算了...”"}));
    关闭事件窗口();
    Lord->全局开关["黑鸟镇_箱子等级"] = 2;
    Global->主数据["资金"] = 50000;
    // Level 2 would cost 20000 and 50000 is at hand, so it is the absent price, not a lack of
    // money, that stops the purchase.
    开("特殊", "黑鸟镇_购买家具_箱子");
    EXPECT_EQ(Lord->全局开关.get("黑鸟镇_箱子等级", 0).ii(), 2);
    EXPECT_EQ(Global->主数据.get("资金", 0).i(), 50000);
}

TEST_F(特殊集, 测试物品移除选中的物品) {
    // The slot is kept so the check can look at the very place the item was put.
    const int slot = 放入(Var(Item->创建物品(3, 50)));
    答复.设("WPXZ", 测试::回答::选中物品());
    开("特殊", "测试物品");
    EXPECT_EQ(标题(), "这是一个测试事件");
    EXPECT_EQ(选项(), (std::vector<std::string>{"测试选项A", "测试选项B", "测试选项C"}));
    按(0, true);
    EXPECT_TRUE(Lord->背包[static_cast<size_t>(slot)].is_null());
    EXPECT_TRUE(事件窗口().empty());
}

// Fired from the console without what their window would have put in the payload
// (the picked material, the rest's length, the picked items), the steps do nothing.
TEST_F(特殊集, 控制台缺少输入时什么也不做) {
    Lord->全局开关["黑鸟镇_尸潮剧情_加固"] = 20;
    const int64_t minutes = Global->主数据.get("时", 0).i() * 60 + Global->主数据.get("分", 0).i();
    for (const char* code : {"黑鸟镇_加固防御_木板", "黑鸟镇_加固防御_铁片", "凯撒宫_休息_后续", "移除物品"}) {
        SCOPED_TRACE(code);
        开("特殊", code);
        EXPECT_TRUE(事件窗口().empty());
    }
    // No skill check was opened either, so the steps stop before the dice and not merely before
    // the result is written.
    EXPECT_EQ(答复.次数("NJNJD"), 0);
    EXPECT_EQ(Lord->全局开关.get("黑鸟镇_尸潮剧情_加固", 0).i(), 20);
    EXPECT_EQ(Global->主数据.get("时", 0).i() * 60 + Global->主数据.get("分", 0).i(), minutes);
    EXPECT_FALSE(领队()->是否有状态(状态编号::休息));
}

}  // namespace
