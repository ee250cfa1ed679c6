// The supply window: pages and headings, take all, the mood and experience marks,
// the tutorial lock, the batch drag, the automatic page turn; one window at a
// time; the box opener.
#include "heroes/Hero.h"
#include "items/InventoryCell.h"
#include "items/ItemCatalogue.h"
#include "skills/SkillIds.h"
#include "world/SupplyWindow.h"
#include "world_fixture.h"

using namespace worldtest;

namespace {

// Opens the supply window through the hub's task and works it by its own methods instead of
// pointer input. 打开 starts the task, 步 lets the window appear, 窗口 fetches it, and 等 runs frames
// after 结束收集 until the task hands back what was left. Lists are shared handles, so a test can
// watch its own array change while the window is open. Each window has to be closed and waited for
// before the next can show, which is why even tests with no interest in the leftovers end with 等.
class 收集窗口 : public 世界 {
protected:
    Var 物(const char* name, double q = 50) { return Var(Item->创建物品(Item->物品编号(name), q)); }
    // Pads with empty slots up to the given number and does not cut a longer list: 列(4, "木棍", 8)
    // gives four sticks and four empty slots, 列(4) just four.
    Array 列(int n, const char* name = "木棍", size_t slots = 0) {
        Array a;
        for (int i = 0; i < n; ++i) a.push_back(物(name));
        while (a.size() < slots) a.push_back(Var());
        return a;
    }
    WZSJ* 窗口() {
        auto open = hub->tree()->nodes_in_group("收集物资");
        return open.empty() ? nullptr : static_cast<WZSJ*>(open.back());
    }
    eng::Task<Array> 打开(Array list, Dict opts = {}) { return hub->呼出物资收集界面(Array{}, std::move(list), false, opts); }
    // Fills from the front, so the empty slots are at the end; a filled count above the size
    // simply fills the bag.
    void 背包(size_t size, int filled) {
        Lord->背包.clear();
        for (size_t i = 0; i < size; ++i) Lord->背包.push_back(static_cast<int>(i) < filled ? 物("纱布") : Var());
    }
    std::shared_ptr<英雄_数据基类> 首领() { return Global->英雄数组.get(0, {}).as<英雄_数据基类>(); }
    // Gives up after 20 steps with an empty array, which looks the same as nothing left over.
    // Tests that care about the result therefore check its size.
    Array 等(eng::Task<Array>& t) {
        for (int i = 0; i < 20 && !t.done(); ++i) 步();
        return t.done() ? t.result() : Array{};
    }
};

TEST_F(收集窗口, 标题和页码) {
    struct 例 {
        size_t 收集槽;
        int 物品;
        size_t 背包大小;
        int 背包物品;
        const char *收集标题, *收集页, *背包标题, *背包页;
    };
    // A page holds 24 slots, counted by slots and not by things: 25 slots need two pages, 40 in
    // the bag also two, and an empty list still reads 1/1.
    const std::vector<例> cases = {{24, 3, 40, 17, "3", "1/1", "17/40", "1/2"},
                                   {25, 25, 48, 0, "25", "1/2", "0/48", "1/2"},
                                   {0, 0, 24, 10, "0", "1/1", "10/24", "1/1"}};
    for (const 例& c : cases) {
        SCOPED_TRACE(c.收集标题);
        背包(c.背包大小, c.背包物品);
        auto t = 打开(列(c.物品, "木棍", c.收集槽));
        步();
        WZSJ* w = 窗口();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->收集标题(), c.收集标题);
        EXPECT_EQ(w->收集页码(), c.收集页);
        EXPECT_EQ(w->背包标题(), c.背包标题);
        EXPECT_EQ(w->背包页码(), c.背包页);
        // The empty-list sign depends on there being no slots at all.
        EXPECT_EQ(w->空列表显示(), c.收集槽 == 0);
        EXPECT_TRUE(w->结束可用());
        w->结束收集();
        等(t);
    }
}

// Two of the five bag slots are free, so the first two things move and their places in the
// caller's own list become null. The returned array drops those nulls and holds just the third.
TEST_F(收集窗口, 全部收集放到空位_剩下的还给调用者) {
    背包(5, 3);
    Array loot = 列(3);
    auto t = 打开(loot);
    步();
    窗口()->全部收集();
    EXPECT_TRUE(loot[0].is_null() && loot[1].is_null());
    EXPECT_FALSE(loot[2].is_null());
    窗口()->结束收集();
    Array left = 等(t);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], loot[2]);
}

TEST_F(收集窗口, 拿走的容器不在空格上留下装载数) {
    背包(5, 0);
    Array loot{物("登山包")};
    // The load display needs a thing with contents, so this precondition guards against the test
    // passing for nothing.
    ASSERT_TRUE(物品对象(loot[0])->数据.has("储存内容"));
    auto t = 打开(loot);
    步();
    WZSJ* w = 窗口();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->收集格()[0]->容量显示());
    w->全部收集();
    EXPECT_FALSE(w->收集格()[0]->容量显示()) << "the emptied slot still shows the pack's load";
    EXPECT_TRUE(w->背包格()[0]->容量显示());
    w->结束收集();
    等(t);
}

// A thing is marked when a window that is large enough closes, and marked things no longer count.
// Mood rises with the number of new things, so four are too few and five are enough.
TEST_F(收集窗口, 垃圾佬只数没标记过的物品) {
    auto leader = 首领();
    leader->技能升级(static_cast<int>(skills::技能编号::垃圾佬));
    auto 心情 = [&] { return leader->数据.get("心情", 0).f(); };
    leader->数据["心情"] = 10;
    auto open_close = [&](Array a) {
        auto t = 打开(a);
        步();
        窗口()->结束收集();
        等(t);
    };
    Array four = 列(4, "木棍", 8);
    open_close(four);  // 8 slots, 4 new: marked, no mood
    EXPECT_DOUBLE_EQ(心情(), 10);
    EXPECT_TRUE(物品对象(four[0])->数据.get("垃圾佬", false).truthy());
    // The copy holds the same item objects, so the first four arrive already marked. Four ropes
    // fill the gaps and a fifth is appended.
    Array mixed = four.duplicate();
    for (int i = 4; i < 8; ++i) mixed[static_cast<size_t>(i)] = 物("绳索");
    mixed.push_back(物("绳索"));
    open_close(mixed);  // 5 new among 9: one level of mood
    EXPECT_GT(心情(), 10);
    const double after = 心情();
    open_close(mixed);  // nothing new
    EXPECT_DOUBLE_EQ(心情(), after);
    Array small = 列(4);
    open_close(small);  // fewer than 5 slots: marks nothing
    EXPECT_FALSE(物品对象(small[0])->数据.get("垃圾佬", false).truthy());
}

TEST_F(收集窗口, 地面堆关闭时断舍离按价值给经验一次) {
    auto leader = 首领();
    leader->技能升级(static_cast<int>(skills::技能编号::断舍离));
    Array pile{物("木棍"), 物("绳索")};
    int64_t expect = 0;
    // Division by 20 happens for each thing before adding: values of 30 and 50 would give 1 + 2 =
    // 3, not 80 / 20 = 4. The hero's rate is applied to the sum and the result truncated.
    for (const Var& v : pile) expect += 物品对象(v)->取属性().get("价值", 0).i() / 20;
    const double rate = leader->取数据().get("经验值获取", 1).f();
    const int64_t before = leader->数据.get("经验", 0).i();
    auto t = 打开(pile, Dict{{"丢弃物资", true}});
    步();
    窗口()->结束收集();
    等(t);
    EXPECT_EQ(leader->数据.get("经验", 0).i() - before, static_cast<int64_t>(std::trunc(expect * rate)));
    const int64_t mid = leader->数据.get("经验", 0).i();
    // The same two things go through a second closing, which must pay nothing.
    auto again = 打开(pile, Dict{{"丢弃物资", true}});
    步();
    窗口()->结束收集();
    等(again);
    EXPECT_EQ(leader->数据.get("经验", 0).i(), mid);
}

TEST_F(收集窗口, 教程中拿完才能结束) {
    Lord->全局开关["新手教程"] = true;
    // The bag has room for both things; otherwise taking all would leave some behind and the
    // window could not be ended.
    背包(5, 0);
    Array loot = 列(2);
    auto t = 打开(loot);
    步();
    EXPECT_FALSE(窗口()->结束可用());
    窗口()->全部收集();
    EXPECT_TRUE(窗口()->结束可用());
    窗口()->结束收集();
    等(t);
}

TEST_F(收集窗口, 批量拖动同类物品) {
    // Slots 2 to 5 are free, four places for five things of one kind.
    背包(6, 2);
    Array rations = 列(5, "纱布");
    auto t = 打开(rations);
    步();
    窗口()->切换批量(true);
    EXPECT_TRUE(Lord->临时数据.get("批量收集", false).truthy());
    背包_存储单元类* target = 窗口()->背包格()[2];
    // Mimics the payload of a drag from slot 0 of the collecting side. In batch mode, one drop
    // brings along others of the same kind while there is room.
    target->放下物品(Dict{{"位置", 0}, {"来源", "收集"}, {"数组", Var()}});
    int left = 0;
    for (const Var& v : rations) left += !v.is_null();
    EXPECT_EQ(left, 1);  // the target and the three other empty slots took four
    窗口()->结束收集();
    等(t);
}

TEST_F(收集窗口, 拖动时停在翻页键上自动翻页) {
    // Six full pages, so five turns in a row are possible from the first.
    背包(24 * 6, 0);
    auto t = 打开(列(1));
    步();
    WZSJ* w = 窗口();
    // Stand-ins for the pointer resting on the right page button with a drag going on.
    auto* right = w->find_as<eng::BaseButton>("背包右");
    ASSERT_NE(right, nullptr);
    right->hover_changed(true);
    eng::Node* drag = hub->tree()->root()->add<eng::Node>("拖拽");
    // Membership in this group is what makes the node count as a drag in progress.
    drag->add_to_group("拿取");
    std::vector<int> ticks;
    int n = 0;
    for (int turn = 0; turn < 5; ++turn) {
        const int page = w->当前页面;
        int k = 0;
        // Counts timer calls until the page changes; the bound of 50 stops the loop if it never
        // does.
        while (w->当前页面 == page && k < 50) {
            w->翻页计时();
            ++k;
        }
        ticks.push_back(k);
        n += k;
    }
    // The wait shortens from turn to turn, from 11 calls for the first to 4 for the fifth.
    EXPECT_EQ(ticks, (std::vector<int>{11, 9, 7, 5, 4}));
    drag->queue_free();
    w->结束收集();
    等(t);
}

// Both tasks are started before any frame runs, yet one window exists. Closing it finishes the
// first task, and the second then shows its own two things.
TEST_F(收集窗口, 同时只开一个_第二个等第一个关上再显示自己的) {
    Array first = 列(1, "木棍"), second = 列(2, "绳索");
    auto a = 打开(first);
    auto b = 打开(second);
    步();
    ASSERT_EQ(hub->tree()->nodes_in_group("收集物资").size(), 1u);
    EXPECT_EQ(窗口()->收集标题(), "1");
    窗口()->结束收集();
    步(3);
    ASSERT_TRUE(a.done());
    ASSERT_EQ(hub->tree()->nodes_in_group("收集物资").size(), 1u);
    EXPECT_EQ(窗口()->收集标题(), "2");
    窗口()->结束收集();
    EXPECT_EQ(等(b).size(), 2u);
}

// The box array is changed in place: ten things are padded to 45 slots while open and packed back
// to ten on closing. A box of 40 with a capacity of 30 keeps all 40, so a smaller capacity
// destroys nothing.
TEST_F(收集窗口, 储存箱补满空位_存回时不留空隙_超量不截断) {
    Array box = 列(10);
    auto t = 打开储存箱(box, 45);
    步();
    ASSERT_NE(窗口(), nullptr);
    EXPECT_EQ(box.size(), 45u);
    EXPECT_EQ(窗口()->收集页码(), "1/2");
    窗口()->结束收集();
    for (int i = 0; i < 10 && !t.done(); ++i) 步();
    EXPECT_EQ(box.size(), 10u);
    for (const Var& v : box) EXPECT_FALSE(v.is_null());
    Array big = 列(40);
    auto t2 = 打开储存箱(big, 30);
    步();
    EXPECT_EQ(big.size(), 40u);
    窗口()->结束收集();
    for (int i = 0; i < 10 && !t2.done(); ++i) 步();
    EXPECT_EQ(big.size(), 40u);
}

}  // namespace
