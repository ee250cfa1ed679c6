// Crafting from the bottom bar on a running main screen: materials from the bag and
// the ground, the leader's equipped knife as the tool, then the bag, the knife's
// wear, the clock and the first crafting achievement.
#include "engine/Button.h"
#include "heroes/Hero.h"
#include "hub_fixture.h"
#include "items/CraftingWindow.h"
#include "items/ItemCatalogue.h"
#include "items/SlotView.h"
#include "skills/SkillIds.h"

using namespace hubtest;

namespace {
// Folds day, hour and minute into one count so two readings can be subtracted: day 2 at 3:15 gives
// (48 + 3) * 60 + 15 = 3075. Month and year are left out, so a difference holds only within one
// month.
int64_t 总分钟() {
    const Var& d = Global->主数据;
    return ((d.get("日", 0).i() * 24) + d.get("时", 0).i()) * 60 + d.get("分", 0).i();
}
Var 造(int code) { return Var(Item->创建物品(code, 50, Dict{{"无随机能力", true}})); }
}  // namespace

TEST_F(中枢, 从底栏制作用背包和地面的材料与装备的刀) {
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    ASSERT_TRUE(leader);
    // This array shares its storage with the leader's own list, so the writes through it below
    // really change what is worn.
    Array worn = leader->装备列表();
    for (size_t i = 0; i < worn.size(); ++i) worn[i] = Var();
    // The exact wear and minutes checked at the end are those of a leader with none of these three
    // skills.
    for (auto s : {skills::技能编号::快, skills::技能编号::省, skills::技能编号::多})
        leader->数据["技能"][static_cast<int>(s)] = 0;
    Var knife = 造(物品代码::美工刀);
    worn[6] = knife;
    for (size_t i = 0; i < Lord->背包.size(); ++i) Lord->背包[i] = Var();
    Lord->背包[3] = 造(物品代码::树枝);
    Var twig = 造(物品代码::树枝);
    Global->放到地面(Array{twig});
    Global->解锁配方(物品代码::木棍, 0, false);
    const double wear = 槽位视图::取物品耐久度(knife, 槽位视图::取属性(knife)).耐久度;
    // One use must not wear the knife out, or there would be no remaining value to compare.
    ASSERT_GT(wear, 1);
    const int64_t before = 总分钟();
    // The clock has to be running first, otherwise the pause caused by the window could not be
    // seen.
    hub->选择速度(1);
    tree.step(0.01);
    ASSERT_TRUE(hub->时钟运行());

    hub->find_as<eng::Button>("固定节点/底部功能/功能3")->press();
    tree.step(0.02);
    auto* w = hub->浮动节点->find_as<NZZJM>("NZZJM");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(hub->时钟运行());
    w->自动类型(类型代码::全部);
    int row = -1;
    for (size_t i = 0; i < w->列表行().size(); ++i)
        if (w->列表行()[i]->数据 && w->列表行()[i]->数据->物品编号 == 物品代码::木棍) row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    EXPECT_TRUE(w->列表行()[static_cast<size_t>(row)]->可制作);
    w->选择配方(row);
    ASSERT_TRUE(w->制造可用());
    EXPECT_EQ(w->工具行().at(0)->编号->front().类型, "装备0_");
    w->制造物品();

    int sticks = 0, twigs = 0;
    // Both twigs must go, one from the bag and one from the ground. A cell without a record reads
    // as -1 and matches neither code.
    for (const Var& it : Lord->背包) {
        const int c = 槽位视图::记录(it).get("编号", -1).ii(-1);
        sticks += c == 物品代码::木棍;
        twigs += c == 物品代码::树枝;
    }
    EXPECT_EQ(sticks, 1);
    EXPECT_EQ(twigs, 0);
    EXPECT_FALSE(Global->取地面堆(Global->主数据.get("位置")).get("物品", Array{}).arr().has(twig));
    EXPECT_EQ(槽位视图::记录(knife).get("耐久度", 0).f(), wear - 1);
    EXPECT_EQ(总分钟() - before, 30);
    EXPECT_TRUE(Lord->全局开关.get("成就", Array{}).arr().has(Var(25)));

    w->关闭窗口();
    tree.step(0.1);
    tree.step(0.1);
    EXPECT_TRUE(hub->时钟运行()) << "closing gives the clock back";
}
