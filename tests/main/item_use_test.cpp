/*
 * Uses items from the bag through the hub, and runs its artifact settlement, then checks
 * durability, bag slots, toasts and story calls. For a use, the test prepares the bag, registers a
 * picker with a fixed answer through 选择, and calls 使用, which starts the use, closes the picker and
 * steps the tree until the task ends. The request the hub sent to the picker is kept in the
 * fixture, because the window is gone by then. The settlement tests need no picker and read their
 * results directly after the call.
 */
#include "heroes/Hero.h"
#include "hub_fixture.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "items/SlotView.h"

using namespace hubtest;

namespace {

// Gives a null Var when no item could be created, so a misspelt name shows up as an empty slot or
// a failed assertion.
Var 造(const char* name, double q = 50) {
    auto it = Item->创建物品(Item->物品编号(name), q);
    return it ? Var(it) : Var();
}

double 耐久(const Var& it) { return 槽位视图::记录(it).get("耐久度", -1).f(); }
// The cap is computed from the item and its attributes, so the tests work relative to it and need
// no fixed number.
double 上限(const Var& it) { return 槽位视图::取物品耐久度(it, 槽位视图::取属性(it)).耐久度上限; }

// The shape of one picked entry: besides the item it carries its slot number and the list that
// holds it, which is enough to find and empty the slot.
Var 引用(const Array& list, int i) { return Dict{{"类型", "背包"}, {"编号", i}, {"物品", list.get(i, {})}, {"数组", list}}; }

// The item picker as the player leaves it: it answers 答案 and hands the request
// to the test (the window itself is gone by the time the test looks).
struct 选择窗口 : 窗口 {
    选择窗口(Var answer, Var* 输入) : 窗口("选择"), 答案(std::move(answer)), 输入_(输入) {}
    void 设置输入(const Var& in) override { *输入_ = in; }
    Var 取结果() const override { return 答案; }
    Var 答案;
    Var* 输入_;
};

class 物品使用 : public 中枢 {
protected:
    // Null means that no picker was opened. After 使用 it may only be compared with null, because
    // the window it pointed to has been freed.
    选择窗口* 打开的 = nullptr;
    Var 请求;
    // Must be called before each 使用: it clears the pointer and the request of the previous use,
    // which would otherwise look like a picker opened by the next one.
    void 选择(Var answer) {
        打开的 = nullptr;
        请求 = Var();
        窗口表::注册("WPXZ", [this, answer] {
            auto w = std::make_unique<选择窗口>(answer, &请求);
            打开的 = w.get();
            return w;
        });
    }
    void TearDown() override {
        // The factory holds a pointer to this fixture, so it is removed before the fixture goes
        // away.
        窗口表::注销("WPXZ");
        中枢::TearDown();
    }
    // Uses bag slot i and closes the picker it may open; steps until the use is over.
    void 使用(int i, double 秒 = 0.1) {
        Var it = Lord->背包.get(i, {});
        auto t = hub->使用物品(Dict{{"数组", Lord->背包}, {"位置", i}, {"数据", 槽位视图::取属性(it)}});
        // The use waits for the picker's answer, so the window has to be closed before the steps
        // below can finish the task. Some uses are refused without opening one.
        if (打开的) 打开的->queue_free();
        // 秒 is an upper limit in steps of 0.05, so the default allows two; the loop stops early
        // once the use is over.
        for (double s = 0; s < 秒 && !t.done(); s += 0.05) tree.step(0.05);
        tree.step(0.05);
        EXPECT_TRUE(t.done());
    }
    bool 提示过(const std::string& x) const {
        auto v = 提示文本();
        return std::find(v.begin(), v.end(), x) != v.end();
    }
};

TEST_F(物品使用, 磨刀石与修理套件) {
    struct Case {
        const char* 名;
        const char* 工具;
        double 工具耐久;
        const char* 武器;
        double 损失;
        double 修复;
        double 工具剩余;  // below 1: the tool is gone
        const char* 耗尽;
    };
    // A repair is limited by the damage and by what the tool has left: a whetstone of 5 mends 5 of
    // 8 and is used up, one of 20 mends all 8 and keeps 12. A kit of 9 mends 9 on a plain weapon,
    // but only 4 on an artifact, and keeps 5.
    const std::vector<Case> cases = {
        {"whetstone runs out", "磨刀石", 5, "精钢匕首", 8, 5, 0, "【磨刀石】的耐久度耗尽了。"},
        {"whetstone has enough", "磨刀石", 20, "精钢匕首", 8, 8, 12, nullptr},
        {"kit on an artifact gives half", "武器修理套件", 9, "毒刃", 10, 4, 5, nullptr},
        {"kit on a plain weapon gives all", "武器修理套件", 9, "精钢匕首", 10, 9, 0, "【武器修理套件】的耐久度耗尽了。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        Var tool = 造(c.工具), weapon = 造(c.武器);
        ASSERT_FALSE(tool.is_null());
        ASSERT_FALSE(weapon.is_null());
        槽位视图::记录(tool)["耐久度"] = c.工具耐久;
        const double top = 上限(weapon);
        槽位视图::记录(weapon)["耐久度"] = top - c.损失;
        Lord->背包[0] = tool;
        Lord->背包[1] = weapon;
        选择(Array{引用(Lord->背包, 1)});
        使用(0);
        ASSERT_NE(打开的, nullptr);
        const Var 要求 = 请求.get("属性", {}).get("要求", {});
        const int 神器 = 词条代码::神器;
        // Only the whetstone refuses artifacts.
        EXPECT_EQ(要求.get("要求_词条", {}).has(Var(static_cast<int64_t>(神器))), std::string(c.工具) == "磨刀石");
        EXPECT_TRUE(请求.get("属性", {}).get("装备", false).truthy());
        EXPECT_DOUBLE_EQ(耐久(weapon), top - c.损失 + c.修复);
        EXPECT_TRUE(提示过("【" + 槽位视图::名称(weapon) + "】的耐久度已修复至" +
                         std::to_string(static_cast<int>(top - c.损失 + c.修复)) + "/" +
                         std::to_string(static_cast<int>(top)) + "。"));
        if (c.耗尽) {
            EXPECT_TRUE(Lord->背包[0].is_null());
            EXPECT_TRUE(提示过(c.耗尽));
        } else {
            EXPECT_TRUE(Lord->背包[0] == tool);
            EXPECT_DOUBLE_EQ(耐久(tool), c.工具剩余);
        }
    }
}

TEST_F(物品使用, 修理时关闭选择什么都不变) {
    Var tool = 造("磨刀石"), weapon = 造("精钢匕首");
    槽位视图::记录(tool)["耐久度"] = 7;
    槽位视图::记录(weapon)["耐久度"] = 3;
    Lord->背包[0] = tool;
    Lord->背包[1] = weapon;
    // A null answer is a picker closed without a choice; neither the tool nor the weapon may
    // change.
    选择(Var());
    使用(0);
    EXPECT_DOUBLE_EQ(耐久(tool), 7);
    EXPECT_DOUBLE_EQ(耐久(weapon), 3);
    EXPECT_TRUE(Lord->背包[0] == tool);
}

TEST_F(物品使用, 藏身处地图) {
    struct Case {
        const char* 名;
        bool 特殊场景;
        bool 凯兰, 巴比斯;
        bool 选了;
        int 剩下;
        const char* 提示;
        bool 进入;
    };
    // Three maps are used up together or not at all. A special scene refuses before the picker
    // opens, while the case with both bosses beaten refuses only after three maps were picked, so
    // they must still be there.
    const std::vector<Case> cases = {
        {"inside a special scene", true, false, false, true, 3, "无法在特殊场景中使用此物品。", false},
        {"to the spider cave", false, false, false, true, 0, "你顺着地图上标记的地点找到了这里...", true},
        {"picker closed", false, false, false, false, 3, nullptr, false},
        {"second boss story", false, true, false, true, 0, nullptr, false},
        {"both beaten", false, true, true, true, 3, "这些地图已经没有用了...", false},
    };
    struct 记录对话 : 对话集基类 {
        std::vector<std::string> 编号;
        // Records the id and finishes at once, so the use does not wait for a real dialogue.
        eng::Task<> 触发对话(std::string id, Dict, Dict) override {
            编号.push_back(id);
            co_return;
        }
    };
    auto story = std::make_shared<记录对话>();
    内容集::注册对话集(内容集::对话集词干("巴比斯"), story);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        story->编号.clear();
        int entered = 0;
        MapHooks->进入特殊场景 = [&entered] { ++entered; };
        Global->主数据["特殊场景"] = c.特殊场景 ? Var(Array{2, 1}) : Var();
        Lord->全局开关["凯兰_已击败"] = c.凯兰;
        Lord->全局开关["巴比斯_已击败"] = c.巴比斯;
        for (int i = 0; i < 3; ++i) Lord->背包[i] = 造("藏身处地图");
        选择(c.选了 ? Var(Array{引用(Lord->背包, 0), 引用(Lord->背包, 1), 引用(Lord->背包, 2)}) : Var());
        // This use gets up to 2 seconds instead of the default 0.1.
        使用(0, 2.0);
        EXPECT_EQ(打开的 != nullptr, !c.特殊场景);
        if (打开的) {
            const Var 属性 = 请求.get("属性", {});
            EXPECT_EQ(属性.get("多选数量", 0).i(), 3);
            EXPECT_EQ(属性.get("最少数量", 0).i(), 3);
        }
        int left = 0;
        for (int i = 0; i < 3; ++i) left += Lord->背包[i].is_null() ? 0 : 1;
        EXPECT_EQ(left, c.剩下);
        if (c.提示) {
            EXPECT_TRUE(提示过(c.提示));
        }
        EXPECT_EQ(entered, c.进入 ? 1 : 0);
        // Compares two truths, so the story must start in the second boss case and must not start
        // in the others.
        EXPECT_EQ(story->编号 == std::vector<std::string>{"巴比斯_剧情_1"}, std::string(c.名) == "second boss story");
        if (c.进入) {
            EXPECT_EQ(Global->主数据.get("特殊场景", {}), Var(Array{1, 1}));
        }
    }
}

TEST_F(物品使用, 贪食背包) {
    auto h = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    ASSERT_TRUE(h);
    for (Var& s : Lord->背包) s = Var();
    Var bag = 造("贪食背包");
    // With a durability of 1, a single hungry day is enough to break the bag.
    槽位视图::记录(bag)["耐久度"] = 1;
    // slots shares its storage with the hero's record: the bag placed here is the one the hub
    // settles, and its removal is visible here.
    Array slots = h->数据["装备"].arr();
    ASSERT_GT(slots.size(), 6u);
    slots[6] = bag;
    // No food: the bag goes hungry, wears out and falls off. Seeds are tried until
    // the coin comes up "eat", since it eats only on half of the days.
    for (uint64_t seed = 1; seed < 40 && !slots[6].is_null(); ++seed) {
        eng::Random::game().seed_with(seed);
        hub->神器结算();
    }
    EXPECT_TRUE(slots[6].is_null());
    EXPECT_TRUE(提示过("【贪食背包】似乎饿了，它在包里一阵翻找，什么都没找到。它看起来很失望。"));
    EXPECT_TRUE(提示过("【贪食背包】耷拉着碎掉了。"));

    // With food in the bag it takes a bite of what has durability, eats what has none.
    Var bread = 造("面包");
    Lord->背包[0] = bread;
    // The first bag broke above, so a fresh one is worn. The loop runs until the bread is eaten
    // up, and this bag must survive it.
    slots[6] = 造("贪食背包");
    for (uint64_t seed = 1; seed < 40 && !Lord->背包[0].is_null(); ++seed) {
        eng::Random::game().seed_with(seed);
        hub->神器结算();
    }
    EXPECT_TRUE(Lord->背包[0].is_null());
    EXPECT_FALSE(slots[6].is_null());
    EXPECT_TRUE(提示过("【贪食背包】吃了背包里放着的【" + 槽位视图::名称(bread) + "】。"));
}

TEST_F(物品使用, 恢复能力修复背包里的物品且不超上限) {
    const int 恢复 = 能力代码::恢复;
    ASSERT_GE(恢复, 0);
    for (Var& s : Lord->背包) s = Var();
    Var a = 造("精钢匕首"), b = 造("精钢匕首");
    // The loop copies only the handles; the records written to belong to a and b themselves.
    for (const Var& it : {a, b}) 槽位视图::记录(it)["增加能力"] = Array{Dict{{"编号", 恢复}, {"等级", 3}}};
    const double top = 上限(a);
    槽位视图::记录(a)["耐久度"] = top - 10;
    槽位视图::记录(b)["耐久度"] = top - 1;
    Lord->背包[0] = a;
    Lord->背包[1] = b;
    hub->神器结算();
    // Level 3 restores 3 points: top - 10 becomes top - 7, while top - 1 stops at top instead of
    // reaching top + 2.
    EXPECT_DOUBLE_EQ(耐久(a), top - 7);
    EXPECT_DOUBLE_EQ(耐久(b), top);
    EXPECT_TRUE(提示过("【" + 槽位视图::名称(a) + "】的耐久度恢复了3点。"));
}

}  // namespace
