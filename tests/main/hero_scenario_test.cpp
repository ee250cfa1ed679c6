// The hero window and the item screens on a running main screen: a long press on a
// bag item and a dismantle, levelling up by the button and by the two items, buying
// a skill, and a vehicle built, saved and loaded back as items on its cell's pile.
#include "engine/Button.h"
#include "engine/HoldConfirm.h"
#include "heroes/Hero.h"
#include "hub_fixture.h"
#include "party/HeroWindow.h"
#include "items/InventoryCell.h"
#include "items/ItemCatalogue.h"
#include "items/ItemInfoWindow.h"
#include "party/LevelUp.h"
#include "items/Pickers.h"
#include "party/SkillChoice.h"
#include "party/SkillTree.h"
#include "items/SlotView.h"
#include "items/VehicleAssembly.h"

using namespace hubtest;

namespace {

Var 造(int code) { return Var(Item->创建物品(code, 80, Dict{{"无随机能力", true}, {"空置", true}})); }

// Meant for differences within one month, since month and year do not enter the sum.
int64_t 分钟() {
    const Var& d = Global->主数据;
    return ((d.get("日", 0).i() * 24) + d.get("时", 0).i()) * 60 + d.get("分", 0).i();
}

class 英雄场景 : public 中枢 {
protected:
    // The pointer is borrowed from the hero array. Loading a save replaces the heroes, so call
    // this again afterwards instead of keeping the result.
    英雄_数据基类* 主角() { return Global->英雄数组.get(0, {}).as<英雄_数据基类>().get(); }
    // Finds an open window of type W among the direct children of the floating layer. Windows
    // already closed but still in the tree are passed over, and with several open the last child
    // wins; null means none.
    template <class W>
    W* 找() {
        W* out = nullptr;
        for (const auto& c : hub->浮动节点->children())
            if (auto* w = dynamic_cast<W*>(c.get()); w && !w->已关闭()) out = w;
        return out;
    }
    // Opens the hero window through its bottom-bar button; the step gives it time to appear before
    // the lookup.
    NYXJD* 英雄界面() {
        hub->find_as<eng::Button>("固定节点/底部功能/功能8")->press();
        tree.step(0.02);
        return 找<NYXJD>();
    }
};

}  // namespace

TEST_F(英雄场景, 长按背包里的物品再拆解) {
    for (size_t i = 0; i < Lord->背包.size(); ++i) Lord->背包[i] = Var();
    Lord->背包[0] = 造(物品代码::玻璃瓶);
    NYXJD* w = 英雄界面();
    ASSERT_NE(w, nullptr);
    w->切换页面(2);
    背包_存储单元类* cell = w->背包格().at(0);
    // Only the press is sent and no release, so the six steps of 0.1 amount to holding the cell
    // for 0.6 seconds.
    cell->button_down.emit();
    for (int i = 0; i < 6; ++i) tree.step(0.1);
    WPXX* info = 找<WPXX>();
    ASSERT_NE(info, nullptr) << "a long press opens the item's window";
    EXPECT_EQ(info->来源(), "仓库");
    ASSERT_TRUE(info->按钮可用("拆解"));
    const int64_t before = 分钟();
    // This button is held as well: the down signal starts it and the following steps let the hold
    // time pass.
    info->find_as<eng::BaseButton>("窗体/列/动作/拆解")->button_down.emit();
    tree.step(0.11);
    tree.step(0.02);
    EXPECT_EQ(分钟() - before, 5);
    int shards = 0;
    for (const Var& it : Lord->背包) shards += 槽位视图::记录(it).get("编号", -1).ii(-1) == 物品代码::玻璃片;
    EXPECT_GE(shards, 1);
    EXPECT_EQ(找<WPXX>(), nullptr);
}

TEST_F(英雄场景, 按钮升级与两种道具) {
    英雄_数据基类* h = 主角();
    // Set before the window opens, because the level-up button shows only while a level is
    // pending.
    h->数据["待升级等级"] = 1;
    NYXJD* w = 英雄界面();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->升级按钮可见());
    // A deep copy is needed; a plain one would share the hero's data and change along with it.
    const Var before = h->数据.duplicate(true);
    w->find_as<eng::Button>("窗体/列/英雄操作/界面1/滚动/内容/头/名/升级")->press();
    tree.step(0.02);
    SJJM* up = 找<SJJM>();
    ASSERT_NE(up, nullptr);
    std::map<std::string, int64_t> gain;
    // The same attribute may be rolled more than once, so the gains are summed by name: rolls of 1
    // and 2 must raise it by 3.
    for (const Var& e : up->升级数据) gain[e.get("属性名称", "").s()] += e.get("提升", 0).i();
    up->结束界面();
    tree.step(0.05);
    EXPECT_EQ(找<SJJM>(), nullptr);
    for (const auto& [k, n] : gain) EXPECT_EQ(h->数据.get(k, 0).i() - before.get(k, 0).i(), n) << k;
    tree.step(0.02);
    EXPECT_FALSE(w->升级按钮可见());

    // The level-up item adds a pending level and rolls it at once.
    hub->向英雄使用物品(0, Dict{{"编号", 156}, {"来源", "仓库"}, {"位置", -1}});
    tree.step(0.02);
    ASSERT_NE(找<SJJM>(), nullptr);
    // Checked while the roll window is still open: the pending level is spent when the roll
    // starts, not when it closes.
    EXPECT_EQ(h->数据.get("待升级等级", 0).i(), 0);
    找<SJJM>()->关闭界面();
    tree.step(0.02);
    // The skill-choice item opens the choice for the shown hero.
    hub->向英雄使用物品(0, Dict{{"编号", 155}, {"来源", "仓库"}, {"位置", -1}});
    tree.step(0.02);
    JNXZ* choice = 找<JNXZ>();
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(hub->时钟运行());
    choice->确认();
    tree.step(0.05);
    // Confirming the choice may leave a roll window open; it is closed if present so that the last
    // check sees only the choice window.
    if (SJJM* roll = 找<SJJM>()) roll->关闭界面();
    tree.step(0.02);
    EXPECT_EQ(找<JNXZ>(), nullptr);
}

TEST_F(英雄场景, 在技能树上买一级技能) {
    英雄_数据基类* h = 主角();
    h->数据["经验"] = 100000;
    NYXJD* w = 英雄界面();
    w->切换页面(5);
    w->选择技能种类(0);
    JNJM_Skill* cell = w->技能树().at(0).at(0);
    const int id = cell->数据.编号;
    // A skill the hero has never learned has no entry and counts as level 0.
    const int own = h->数据.get("技能", Dict{}).get(id, 0).ii();
    cell->press();
    tree.step(0.02);
    SJJN* up = nullptr;
    // The upgrade window is a child of the hero window, not of the floating layer, so the
    // fixture's lookup would not find it.
    for (const auto& c : w->children())
        if (auto* s = dynamic_cast<SJJN*>(c.get())) up = s;
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(up->升级可用());
    // Read before buying, so the experience check uses the price that was on offer for this level.
    const int price = up->升级经验;
    up->升级();
    tree.step(0.02);
    EXPECT_EQ(h->数据.get("技能", Dict{}).get(id, 0).ii(), own + 1);
    EXPECT_EQ(h->数据.get("经验", 0).i(), 100000 - price);
    // The cell is fetched from the tree again, because a redraw may have replaced the one pressed
    // earlier.
    EXPECT_EQ(w->技能树().at(0).at(0)->数据.等级, own + 1) << "the tree redraws";
}

TEST_F(英雄场景, 组装载具后存档读档物品在地上) {
    for (size_t i = 0; i < Lord->背包.size(); ++i) Lord->背包[i] = Var();
    Lord->背包[0] = 造(物品代码::简易载具底盘);
    Lord->背包[1] = 造(物品代码::小型引擎);
    Lord->背包[2] = 造(物品代码::铁片);
    Lord->背包[3] = 造(物品代码::木板);
    hub->find_as<eng::Button>("固定节点/底部功能/功能2")->press();
    tree.step(0.02);
    ZJJM* w = 找<ZJJM>();
    ASSERT_NE(w, nullptr);
    // Answers the picker through its own cells, as the player does.
    auto pick = [&](const Var& item) {
        // The picker opens from the task started just before, and this step gives it time to
        // appear. The lambda returns nothing, which the ASSERT inside it requires.
        tree.step(0.02);
        WPXZ* p = nullptr;
        for (const auto& c : hub->浮动节点->children())
            if (auto* x = dynamic_cast<WPXZ*>(c.get()); x && !x->已关闭()) p = x;
        ASSERT_NE(p, nullptr);
        // Matches on the item itself and skips hidden cells, so only something a player could
        // click gets chosen.
        for (XZitem* c : p->格子())
            if (c->引用.物品 == item && c->is_visible()) p->点击(c);
        p->确认();
        tree.step(0.02);
    };
    // The selection is a task that waits on the picker, so it has to be started before the picker
    // can be answered.
    w->start(w->选择底盘());
    pick(Lord->背包[0]);
    // The component groups depend on the chassis; the slots below exist only once it has been
    // picked.
    ASSERT_EQ(w->组件组.size(), 3u);
    auto slot = [&](int g, int s) { return w->组件组[static_cast<size_t>(g)].槽[static_cast<size_t>(s)]; };
    slot(0, 0)->start(slot(0, 0)->选择组件());
    pick(Lord->背包[1]);
    slot(1, 0)->start(slot(1, 0)->选择组件());
    pick(Lord->背包[2]);
    slot(1, 1)->start(slot(1, 1)->选择组件());
    pick(Lord->背包[3]);
    ASSERT_TRUE(w->可组装());
    const Array parts{Lord->背包[0], Lord->背包[1], Lord->背包[2], Lord->背包[3]};
    w->组装();
    // Assembling moves the parts out of the bag and leaves empty cells behind.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Lord->背包[static_cast<size_t>(i)].is_null());

    const std::string text = 存档格式::生成存档文本();
    auto checked = 存档格式::检查存档文本(text);
    ASSERT_TRUE(checked.ok) << checked.错误;
    // Vehicles and ground are emptied after the text is made, so whatever is found later came from
    // the load.
    Global->载具.clear();
    Global->地图资源.clear();
    存档格式::载入(checked.数据);
    const Var pos = Global->主数据.get("位置", Array{});
    const Array pile = Global->取地面堆(pos).get("物品", Array{}).arr();
    std::vector<int> codes;
    for (const Var& it : pile) codes.push_back(槽位视图::记录(it).get("编号", -1).ii(-1));
    // Both lists are sorted because the order of items on the pile does not matter, only that the
    // four parts are there once each.
    std::sort(codes.begin(), codes.end());
    std::vector<int> want{物品代码::简易载具底盘, 物品代码::小型引擎, 物品代码::铁片, 物品代码::木板};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(codes, want);
}

TEST_F(英雄场景, 这些界面改动的状态存档后读回) {
    Global->解锁配方(物品代码::木棍, 0, false);
    Global->主数据["收藏配方"] = Array{"58_0"};
    Lord->全局开关["制造物品数"] = 12;
    Lord->全局开关["升级技能数"] = 6;
    主角()->数据["两全其美"] = 5;
    主角()->数据["待升级等级"] = 2;
    Var gun = Var(Item->创建物品(物品代码::AK74, 70, Dict{{"无随机能力", true}}));
    // The wrapper works on the item held in the variable, so the changes made through it are the
    // ones that get saved.
    auto g = 物品对象(gun);
    g->取属性();
    g->数据["名称"] = "老伙计";
    g->数据["断舍离"] = true;
    g->数据["弹药"] = 12;
    g->数据["插件"][0] = 造(物品代码::加长枪管);
    Var stick = Var(Item->创建物品(物品代码::木棍, 50, Dict{{"完成度", 60}, {"完成度上限", 180}}));
    Var pouch = 造(物品代码::皮袋);
    // Puts an item inside an item, so the save has to carry nested contents too.
    槽位视图::记录(pouch)["储存内容"][1] = 造(物品代码::碎石);
    Lord->背包[0] = gun;
    Lord->背包[1] = stick;
    Lord->背包[2] = pouch;

    auto checked = 存档格式::检查存档文本(存档格式::生成存档文本());
    ASSERT_TRUE(checked.ok) << checked.错误;
    // Both services are dropped before loading, so every value read below can come only from the
    // saved text.
    Global.reset();
    Lord.reset();
    存档格式::载入(checked.数据);

    EXPECT_TRUE(Global->主数据.get("已解锁配方", Dict{}).get(物品代码::木棍, Dict{}).get(0, false).truthy());
    EXPECT_EQ(Global->主数据.get("收藏配方", Array{}), Var(Array{"58_0"}));
    EXPECT_EQ(Lord->全局开关.get("制造物品数", 0).i(), 12);
    EXPECT_EQ(Lord->全局开关.get("升级技能数", 0).i(), 6);
    EXPECT_EQ(主角()->数据.get("两全其美", 0).i(), 5);
    EXPECT_EQ(主角()->数据.get("待升级等级", 0).i(), 2);
    const Var gr = 槽位视图::记录(Lord->背包.get(0, {}));
    EXPECT_EQ(gr.get("名称", "").s(), "老伙计");
    EXPECT_TRUE(gr.get("断舍离", false).truthy());
    EXPECT_EQ(gr.get("弹药", 0).i(), 12);
    EXPECT_EQ(槽位视图::记录(gr.get("插件", Array{}).get(0, {})).get("编号", -1).ii(), 物品代码::加长枪管);
    EXPECT_EQ(槽位视图::记录(Lord->背包.get(1, {})).get("完成度上限", 0).i(), 180);
    // The stored item must come back as a real item object; a plain record in its place would give
    // null here.
    EXPECT_TRUE(物品对象(槽位视图::记录(Lord->背包.get(2, {})).get("储存内容", Array{}).get(1, {})) != nullptr);
}
