// The item and hero pickers and the text, number and confirm windows, opened the
// way the hub opens them and answered through their buttons.
#include "../engine/gui_helpers.h"
#include "engine/Button.h"
#include "engine/LineEdit.h"
#include "engine/Os.h"
#include "items/Pickers.h"
#include "items/SmallWindows.h"
#include "state/WindowTable.h"
#include "state/Registry.h"
#include "items/ui_fixture.h"

using namespace itemfx;

// Opens windows through the hub, which returns a task at once; a step of the tree then lets the
// window appear under the root, where the helper finds it by type. A test works the window by its
// methods or the pointer and steps on until the task holds the answer. Answers that may be missing
// are optional, so a window left without a choice differs from one that chose something. One test
// goes round the hub and makes windows from the name table, reading their results directly.
class WindowTest : public UiTest {
public:
    // Steps the tree at most ten times, 0.2 seconds in all, so a window that never answers fails
    // the test instead of hanging it. The outer optional says whether the task finished. The
    // pickers return an optional of their own, which is why some tests check two levels.
    template <class T>
    std::optional<T> 等待(eng::Task<T>& t) {
        for (int i = 0; i < 10 && !t.done(); ++i) tree->step(0.02);
        if (!t.done()) return std::nullopt;
        return t.result();
    }
    // Looks through the root's direct children, where the recorder's popup layer puts windows, and
    // returns the first of the type or null. An earlier window of the same type would be found
    // first, so finish one before opening the next.
    template <class W>
    W* 窗口() {
        for (const auto& c : tree->root()->children())
            if (auto* w = dynamic_cast<W*>(c.get())) return w;
        return nullptr;
    }
};

TEST_F(WindowTest, ItemPickerCapsTicksAndReturnsNothingWhenNoneTicked) {
    for (int i = 0; i < 5; ++i) 放(i, 物品代码::面包);
    auto task = Hub->呼出物品选择窗口(false, "选一些", Dict{{"多选数量", 3}});
    tree->step(0.02);
    WPXZ* w = 窗口<WPXZ>();
    ASSERT_NE(w, nullptr);
    auto cells = w->格子();
    ASSERT_EQ(cells.size(), 5u);
    // With a cap of 3 the fourth tap has no effect; earlier ticks are kept and the oldest is not
    // pushed out.
    for (int i = 0; i < 4; ++i) w->点击(cells[static_cast<size_t>(i)]);
    EXPECT_FALSE(cells[3]->取选中()) << "the fourth tick is refused";
    EXPECT_EQ(w->计数文字(), "『已选择:3/3』");
    // Unticking the first leaves the cells of slots 1 and 2, so the answer has two entries and
    // starts with slot 1.
    w->点击(cells[0]);
    EXPECT_FALSE(cells[0]->取选中()) << "at the cap a tap unticks";
    w->确认();
    auto r = 等待(task);
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->has_value());
    ASSERT_EQ((*r)->size(), 2u);
    EXPECT_EQ((**r)[0].类型, "背包");
    EXPECT_EQ((**r)[0].编号, 1);

    // Confirming with nothing ticked finishes the task but yields no list, so callers have a
    // single empty case to test.
    auto empty = Hub->呼出物品选择窗口(false, "", Dict{});
    tree->step(0.02);
    窗口<WPXZ>()->确认();
    auto e = 等待(empty);
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->has_value()) << "null, never an empty list";
}

// Four items can be offered: the coat of each of the two heroes, the backpack and the bread inside
// it. A key names a slot for all heroes (装备3), a slot of one hero by index (装备1_3), a bag slot, or
// a container's slot plus the entry in it. Hiding the backpack does not hide its content, so 背包2
// leaves 3.
TEST_F(WindowTest, AvoidKeysHideEquipmentAndContentsAlwaysWithTheirIndex) {
    auto hero2 = ClassHero->创建英雄(0);
    Global->英雄数组.push_back(Var(hero2));
    hero->装备列表()[3] = Var(造(物品代码::冲锋衣));
    hero2->装备列表()[3] = Var(造(物品代码::冲锋衣));
    Var pack = 放(2, 物品代码::登山包, {{"空置", true}});
    物品对象(pack)->数据.get("储存内容").arr()[0] = Var(造(物品代码::面包));
    struct Case {
        const char* 名;
        Array 回避;
        size_t 剩;
    };
    std::vector<Case> cases = {
        {"nothing hidden", {}, 4},
        {"slot 3 of every hero", {"装备3"}, 2},
        {"slot 3 of hero 1 only", {"装备1_3"}, 3},
        {"the bag slot", {"背包2"}, 3},
        {"content entry 0 of the container in bag slot 2", {"背包内容物2_0"}, 3},
        {"an index-less content key hides nothing", {"背包内容物0"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // No requirement: the avoid list still applies.
        auto task = Hub->呼出物品选择窗口(false, "", Dict{{"装备", true}, {"背包内容物", true}, {"回避数组", c.回避}, {"多选数量", 9}});
        tree->step(0.02);
        WPXZ* w = 窗口<WPXZ>();
        size_t shown = 0;
        // Avoided items keep their cell but are made invisible, so visible cells are counted and
        // not the length of the list.
        for (auto* cell : w->格子()) shown += cell->is_visible() ? 1 : 0;
        EXPECT_EQ(shown, c.剩);
        // Ends this row's window and lets its task finish before the next row opens another of the
        // same type.
        w->清空();
        等待(task);
    }
}

// An item that misses the requirement gets no cell at all, so of the two in the bag just the pipe
// is listed. The confirm button stays off until the minimum of 1 is reached.
TEST_F(WindowTest, PickerRequirementAndMinimum) {
    放(0, 物品代码::面包);
    放(1, 物品代码::钢管);
    auto task = Hub->呼出物品选择窗口(false, "", Dict{{"要求", Dict{{"要求_编号_真", Array{物品代码::钢管}}}}, {"最少数量", 1}});
    tree->step(0.02);
    WPXZ* w = 窗口<WPXZ>();
    ASSERT_EQ(w->格子().size(), 1u);
    EXPECT_FALSE(w->确认可用());
    w->点击(w->格子()[0]);
    EXPECT_TRUE(w->确认可用());
    EXPECT_EQ(w->格子()[0]->耐久文字(), "100%");
    w->确认();
    auto r = 等待(task);
    ASSERT_TRUE(r && r->has_value());
    (*r)->front().取走();
    EXPECT_TRUE(Lord->背包[1].is_null()) << "emptying the reference's slot takes the item";
}

// Played by the pointer as a player does: what is ticked is marked, a tap on the
// hold-to-confirm button keeps the window and says how it goes, a confirm held back
// by the minimum says what it waits for, and the close control leaves with nothing
// chosen and nothing taken.
TEST_F(WindowTest, PickerMarksItsPicksSaysWhyItWaitsAndCanBeLeft) {
    for (int i = 0; i < 3; ++i) 放(i, 物品代码::面包);
    // Half the size added to the position gives the middle of the control in screen coordinates,
    // where the pointer helper presses.
    auto centre = [](eng::Control* c) { return c->global_rect().pos + c->global_rect().size * 0.5f; };
    // One step before the click brings the layout up to date, and one after it lets the window
    // react before anything is read.
    auto tap = [&](eng::Control* c) {
        tree->step(0.02);
        guitest::click(*tree, centre(c));
        tree->step(0.02);
    };
    auto button = [&](WPXZ* w, const char* name) { return dynamic_cast<eng::Button*>(w->find_child_recursive(name)); };

    // The first argument asks for the button that must be held. The minimum is 2, so one pick
    // still keeps the button off and the hint counts what is missing; the second pick clears the
    // hint.
    auto task = Hub->呼出物品选择窗口(true, "给出物品:", Dict{{"多选数量", 3}, {"最少数量", 2}});
    tree->step(0.02);
    WPXZ* w = 窗口<WPXZ>();
    ASSERT_NE(w, nullptr);
    auto cells = w->格子();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_NE(w->说明().find("至少要选择2件"), std::string::npos) << w->说明();
    tap(cells[1]);
    EXPECT_TRUE(cells[1]->标记可见());
    EXPECT_FALSE(cells[0]->标记可见() || cells[2]->标记可见());
    EXPECT_FALSE(w->确认可用());
    EXPECT_NE(w->说明().find("现在选了1件"), std::string::npos) << w->说明();
    tap(cells[2]);
    EXPECT_TRUE(w->确认可用());
    EXPECT_EQ(w->说明(), "");

    tap(button(w, "确认"));
    EXPECT_EQ(窗口<WPXZ>(), w) << "a tap is not the hold that confirms";
    EXPECT_NE(w->说明().find("按住"), std::string::npos) << w->说明();
    EXPECT_FALSE(task.done());

    tap(button(w, "关闭"));
    auto r = 等待(task);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->has_value()) << "left: nothing chosen";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Lord->背包[static_cast<size_t>(i)].is_null());

    // Held, the confirm answers the picks.
    auto again = Hub->呼出物品选择窗口(true, "", Dict{{"多选数量", 3}});
    tree->step(0.02);
    w = 窗口<WPXZ>();
    tap(w->格子()[0]);
    tree->step(0.02);
    // The pointer goes down and is not lifted; the steps made while waiting for the task supply
    // the holding time.
    guitest::down(*tree, centre(button(w, "确认")));
    auto got = 等待(again);
    ASSERT_TRUE(got && got->has_value());
    EXPECT_EQ((*got)->size(), 1u);
}

// Hero 1 has a job and 现状 1, hero 0 has neither, and hero 2 has a position other than the party's
// and stays hidden in all rows. Hiding the team or the busy therefore removes hero 1, while
// turning the community off removes the jobless hero 0. The avoid list takes hero indexes.
TEST_F(WindowTest, HeroPickerVisibilityAndSorting) {
    auto h1 = ClassHero->创建英雄(0);
    auto h2 = ClassHero->创建英雄(0);
    Global->英雄数组.push_back(Var(h1));
    Global->英雄数组.push_back(Var(h2));
    hero->数据["智慧"] = 2;
    h1->数据["智慧"] = 9;
    h2->数据["智慧"] = 5;
    h1->数据["职位"] = 250;
    h1->数据["处境"] = Dict{{"现状", 1}};
    h2->数据["处境"] = Dict{{"现状", 0}, {"位置", Array{1, 2, 0}}};
    struct Case {
        const char* 名;
        Dict 请求;
        std::vector<bool> 可见;
    };
    std::vector<Case> cases = {
        {"default", {}, {true, true, false}},
        {"team hidden", {{"队伍", false}}, {true, false, false}},
        {"busy hidden", {{"忙碌", false}}, {true, false, false}},
        {"community off hides jobless", {{"社区", false}}, {false, true, false}},
        {"avoid list", {{"回避数组", Array{0}}}, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        auto task = Hub->呼出英雄选择窗口(c.请求);
        tree->step(0.02);
        auto rows = 窗口<YXXZ>()->行();
        std::vector<bool> vis;
        for (auto* r : rows) vis.push_back(r->is_visible());
        EXPECT_EQ(vis, c.可见);
        窗口<YXXZ>()->空置选择();
        auto r = 等待(task);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->has_value());
    }

    auto task = Hub->呼出英雄选择窗口(Dict{{"必须选择", true}, {"提示文本", "谁去？"}});
    tree->step(0.02);
    YXXZ* w = 窗口<YXXZ>();
    EXPECT_FALSE(w->关闭按钮可见());
    EXPECT_EQ(w->提示(), "谁去？");
    // Marks the row of hero 1 without running any press handler, so the sort below has a selection
    // to carry along.
    w->行()[1]->set_pressed_no_signal(true);
    // Sorting by wisdom, highest first, turns 2, 9, 5 into 9, 5, 2, so the rows point to heroes 1,
    // 2, 0.
    w->变更排序方式(1, 2);
    auto rows = w->行();
    EXPECT_EQ(rows[0]->指向, 1) << "the wisest first";
    EXPECT_EQ(rows[1]->指向, 2);
    EXPECT_EQ(rows[2]->指向, 0);
    EXPECT_EQ(rows[0]->焦点(), std::optional<int>(5));
    EXPECT_TRUE(rows[0]->面板可见(1));
    w->确定英雄选择();
    auto r = 等待(task);
    ASSERT_TRUE(r);
    // The marked row now stands at position 0, but the answer is 1: it comes from the row's 指向,
    // not from its place in the list.
    EXPECT_EQ(*r, std::optional<int>(1)) << "the pressed row's hero, wherever it moved";
}

TEST_F(WindowTest, TextInputRefusesBannedWordsAndReturnsNothingWhenClosed) {
    // front() on an empty list is undefined, so the test stops here if no words are loaded.
    ASSERT_FALSE(Global->敏感词.empty());
    int alerts = 0;
    auto conn = eng::Os::alerted().connect([&](std::string text, std::string title) {
        EXPECT_EQ(text, "请使用其他词汇。");
        EXPECT_EQ(title, "名称违规");
        ++alerts;
    });
    auto task = Hub->呼出文本输入窗口("默认", "给营地起名", "名字", 8);
    tree->step(0.02);
    MZSR* w = 窗口<MZSR>();
    EXPECT_EQ(w->提示(), "『给营地起名』");
    EXPECT_EQ(w->长度说明(), "最大文本长度:8");
    // A banned word raises one alert and empties the box, while the window stays open for another
    // try.
    w->输入框()->set_text(Global->敏感词.front());
    w->确认();
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(w->输入框()->text(), "");
    EXPECT_FALSE(w->已关闭());
    w->关闭窗口();
    auto r = 等待(task);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->has_value());
    // The handler holds a reference to the local counter, so it is taken off the signal while that
    // counter still exists.
    conn.disconnect();

    // Confirmed without typing, the window returns the default text it was opened with.
    auto ok = Hub->呼出文本输入窗口("老家");
    tree->step(0.02);
    窗口<MZSR>()->确认();
    auto r2 = 等待(ok);
    ASSERT_TRUE(r2 && r2->has_value());
    EXPECT_EQ(**r2, "老家");
}

// The arguments are minimum, maximum and starting value. Here 9 is pulled down to 5, and as both
// ends are equal neither button can be used.
TEST_F(WindowTest, NumberPickerClampsHoldsAndRepeats) {
    auto task = Hub->呼出数值选择窗口(5, 5, 9);
    tree->step(0.02);
    SZXZ* w = 窗口<SZXZ>();
    EXPECT_FALSE(w->减可用());
    EXPECT_FALSE(w->加可用());
    EXPECT_EQ(w->取选择数值(), 5);
    w->确认();
    auto r = 等待(task);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, 5);
    // Read before the next picker opens, because the recorder goes on adding pause calls: true on
    // opening, false on closing.
    EXPECT_EQ(hub.暂停, (std::vector<bool>{true, false})) << "the picker pauses the clock itself";

    auto inverted = Hub->呼出数值选择窗口(10, 3, 0);
    tree->step(0.02);
    EXPECT_EQ(窗口<SZXZ>()->取选择数值(), 10) << "an inverted range collapses onto its minimum";
    EXPECT_EQ(窗口<SZXZ>()->范围文字(), "范围:10-10");
    窗口<SZXZ>()->确认();
    等待(inverted);

    auto hold = Hub->呼出数值选择窗口(0, 40, 0);
    tree->step(0.02);
    SZXZ* h = 窗口<SZXZ>();
    // The button is pressed and never released. 200 repeats are far more than the 40 steps needed,
    // so the value has to stop at the limit and the hold count must end without a release.
    h->按下(1);
    for (int i = 0; i < 200; ++i) tree->step(SZXZ::重复间隔);
    EXPECT_EQ(h->取选择数值(), 40);
    EXPECT_FALSE(h->加可用());
    EXPECT_EQ(h->按住计数(), 0) << "the repeat stops at the maximum";
    h->确认();
    等待(hold);
}

// An empty text is replaced by a standard question, and a given one is shown as it is.
TEST_F(WindowTest, ConfirmWindowIsTrueUnlessCancelled) {
    auto yes = Hub->呼出确认界面("");
    tree->step(0.02);
    EXPECT_EQ(窗口<QRJM>()->问题(), "你确定要这么做吗？");
    窗口<QRJM>()->确认();
    auto r = 等待(yes);
    ASSERT_TRUE(r);
    EXPECT_TRUE(*r);
    auto no = Hub->呼出确认界面("真的要卖掉吗？");
    tree->step(0.02);
    EXPECT_EQ(窗口<QRJM>()->问题(), "真的要卖掉吗？");
    窗口<QRJM>()->取消();
    auto r2 = 等待(no);
    ASSERT_TRUE(r2);
    EXPECT_FALSE(*r2);
}

// Without the hub there is no task, so input is passed by 设置输入 and the state is read with 取结果 at
// any moment. For the picker that is null until something is ticked.
TEST_F(WindowTest, WindowsAnswerTheHubsTableByName) {
    放(0, 物品代码::面包);
    auto made = 窗口表::创建("WPXZ");
    ASSERT_NE(made, nullptr);
    auto* w = static_cast<WPXZ*>(tree->root()->add_child(std::move(made)));
    w->设置输入(Dict{{"类型", "仓库"}, {"提示文本", Var()}, {"属性", Dict{}}});
    tree->step(0.02);
    EXPECT_TRUE(w->取结果().is_null());
    w->点击(w->格子()[0]);
    Var r = w->取结果();
    ASSERT_EQ(r.size(), 1u);
    // The input says 仓库, yet the entry in the answer calls the same bag 背包, so readers of the
    // result must compare with the latter.
    EXPECT_EQ(r.arr()[0].get("类型"), Var("背包"));
    EXPECT_EQ(r.arr()[0].get("物品"), Lord->背包[0]);

    for (const char* name : {"SZXZ", "QRJM", "MZSR", "YXXZ"}) EXPECT_TRUE(窗口表::已注册(name)) << name;
    auto q = 窗口表::创建("QRJM");
    // The leading :: is needed, because inside this class the plain name means the helper template
    // that finds windows.
    auto* confirm = dynamic_cast<::窗口*>(q.get());
    ASSERT_NE(confirm, nullptr);
    confirm->设置输入(Dict{{"数据", Dict{{"文本", "卖掉？"}}}});
    // The result is true before any button is pressed, so a caller must not take it as an answer
    // until the window has closed.
    EXPECT_TRUE(confirm->取结果().b());
    EXPECT_TRUE(CL->背包_存储单元类() != nullptr);
    EXPECT_TRUE(物品对象(Var(CL->背包_道具基类())) != nullptr);
}
