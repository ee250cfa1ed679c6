// The recipe reveal window and the vehicle assembly window.
#include "items/Pickers.h"
#include "items/RecipeReveal.h"
#include "items/VehicleAssembly.h"
#include "items/WorkRows.h"
#include "state/Window.h"
#include "items/ui_fixture.h"

using namespace itemfx;

namespace {

// Answers the item picker with what the test sets, and records the request.
struct 选择中枢 : 记录中枢 {
    // What the picker returns next. No value stands for a picker closed without a choice.
    std::optional<std::vector<ItemSlotRef>> 答案;
    Dict 请求;
    // Only the item picker is answered here, at once and without opening a window; any other
    // window goes to the base class. The request is stored before the answer is returned, so a
    // test can check what the window asked for, but each pick overwrites the last.
    eng::Task<Var> 等待窗口(std::string 名称, Dict 输入, std::string 节点名, bool 暂停, bool 停钟, Var 替代) override {
        if (名称 != "WPXZ") co_return co_await 中枢接口::等待窗口(名称, 输入, 节点名, 暂停, 停钟, 替代);
        请求 = 输入.get("属性", Dict{}).dict();
        co_return 引用记录列表(答案);
    }
};

// Holds the item that is in the slot at this moment along with the slot itself. When the slot
// changes later, the two no longer agree, and that is the state the stale pick test sets up. The
// index must lie within the bag.
ItemSlotRef 背包引用(int i) { return ItemSlotRef{"背包", i, Lord->背包[static_cast<size_t>(i)], Lord->背包, std::nullopt}; }

}  // namespace

class RevealVehicleTest : public UiTest {
public:
    选择中枢 hub2;
    void SetUp() override {
        UiTest::SetUp();
        hub2.tree = tree.get();
        Hub.安装(&hub2);
        Array worn = hero->装备列表();
        for (size_t i = 0; i < worn.size(); ++i) worn[i] = Var();
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the hub holds a plain pointer to the tree, so
        // it is removed before the base class clears up.
        Hub.卸下(&hub2);
        UiTest::TearDown();
    }
    // Opens a window by the name that a temporary W reports, then steps the tree once so its
    // set-up can run before the test looks at it. The cast is unchecked, so W must be the class
    // that is opened under that name.
    template <class W>
    W* 开(Dict 输入 = {}) {
        auto* w = static_cast<W*>(放上窗口(tree->root(), W().name(), 输入, "", true));
        tree->step(0.01);
        return w;
    }
    // Sets the answer for the following picks. The items must already be in the bag, since the
    // references are taken now. An empty list means that the player chose nothing.
    void 选(std::vector<int> 槽) {
        std::vector<ItemSlotRef> r;
        for (int i : 槽) r.push_back(背包引用(i));
        hub2.答案 = r.empty() ? std::nullopt : std::optional<std::vector<ItemSlotRef>>(r);
    }
};

TEST_F(RevealVehicleTest, RevealShowsRowsWithTheirPicksAndUnlocksOnce) {
    // 纱布: two 布片 and a cutting tool; the bag holds one 布片.
    放(0, 物品代码::布片);
    // With no recipe known, the first opening has to count as an unlock.
    Global->主数据["已解锁配方"] = Dict{};
    auto* w = 开<PFZJS>(Dict{{"编号", 物品代码::纱布}, {"配方编号", 0}});
    ASSERT_EQ(w->材料行().size(), 1u);
    EXPECT_EQ(w->材料行()[0]->计数文字(), "1/2");
    EXPECT_FALSE(w->材料行()[0]->可用);
    EXPECT_EQ(w->材料行()[0]->文字().back().find(" × 2。") != std::string::npos, true);
    EXPECT_TRUE(w->工具框可见());
    EXPECT_FALSE(Lord->背包[0].is_null()) << "nothing is consumed";
    const std::string toast = "已解锁【" + Item->物品名称(物品代码::纱布) + "】的新制作方法。";
    // Counting instead of searching also catches a message shown twice. The count must still be 1
    // after the second opening below.
    EXPECT_EQ(std::count(hub2.提示.begin(), hub2.提示.end(), toast), 1);
    w->确认();
    tree->step(0.01);
    开<PFZJS>(Dict{{"编号", 物品代码::纱布}, {"配方编号", 0}});
    EXPECT_EQ(std::count(hub2.提示.begin(), hub2.提示.end(), toast), 1) << "no toast for a recipe known already";
    // 碎啤酒瓶 needs no tool: no tools box.
    auto* glass = 开<PFZJS>(Dict{{"编号", 物品代码::碎啤酒瓶}, {"配方编号", 0}});
    EXPECT_FALSE(glass->工具框可见());
    EXPECT_TRUE(glass->材料框可见());
}

TEST_F(RevealVehicleTest, AssemblyNeedsEveryGroupsMinimumAndClampsTheSum) {
    Var chassis = 放(0, 物品代码::越野车底盘);
    放(1, 物品代码::柴油引擎);
    放(2, 物品代码::铁片);
    放(3, 物品代码::铁片);
    放(4, 物品代码::木板);
    放(5, 物品代码::备用油箱);
    放(6, 物品代码::减震悬挂);
    auto* w = 开<ZJJM>();
    EXPECT_FALSE(w->可组装()) << "no chassis, no build";
    选({0});
    w->start(w->选择底盘());
    tree->step(0.01);
    ASSERT_EQ(w->组件组.size(), 3u);
    EXPECT_EQ(hub2.请求.get("要求", Dict{}).get("要求_词条", Dict{}).get(词条代码::底盘, false), Var(true));
    EXPECT_FALSE(w->可组装()) << "the engine and three body parts are still missing";
    // Answers the picker with one bag slot and runs the choice of slot s in group g. The step
    // afterwards lets the window take in the result before the test goes on.
    auto pick = [&](int g, int s, int slot) {
        选({slot});
        w->组件组[static_cast<size_t>(g)].槽[static_cast<size_t>(s)]->start(
            w->组件组[static_cast<size_t>(g)].槽[static_cast<size_t>(s)]->选择组件());
        tree->step(0.01);
    };
    pick(0, 0, 1);
    // The exclusion is written as the container's name followed by the index, so the chassis in
    // bag slot 0 appears as 背包0.
    EXPECT_TRUE(hub2.请求.get("回避数组", Array{}).arr().has(Var("背包0"))) << "the chassis is no component";
    pick(1, 0, 2);
    pick(1, 1, 3);
    EXPECT_FALSE(w->可组装());
    pick(1, 2, 4);
    EXPECT_TRUE(w->可组装());
    // 35 + 10 + 15 move speed; the running sum is held to ±100 after each addition.
    std::map<int, double> sum;
    载具规则::累加(sum, Dict{{属性代码::大地图移动速度, 80}});
    载具规则::累加(sum, Dict{{属性代码::大地图移动速度, 80}});
    载具规则::累加(sum, Dict{{属性代码::大地图移动速度, -50}});
    // Clamping after each addition gives 80, then 160 held to 100, then 50. Clamping only at the
    // end would give 110 held to 100, so the order of additions matters.
    EXPECT_EQ(sum[属性代码::大地图移动速度], 50);
    pick(2, 0, 5);
    pick(2, 1, 6);
    const std::string speed = Item->属性.get(属性代码::大地图移动速度, {}).get("名称", "").s();
    const auto lines = w->属性行();
    EXPECT_NE(std::find(lines.begin(), lines.end(), speed + ": 60"), lines.end());

    w->组装();
    // Building takes the chassis and all six components out of the bag, slots 0 to 6.
    for (int i = 0; i <= 6; ++i) EXPECT_TRUE(Lord->背包[static_cast<size_t>(i)].is_null()) << i;
    const Var list = Global->载具.get("3_4", {});
    ASSERT_EQ(list.size(), 1u);
    const Var rec = list.get(0, {});
    EXPECT_EQ(rec.get("底盘", {}), chassis);
    // Group 1 has four slots and three picks. The empty slot is kept, so an entry's position still
    // tells which slot it belongs to.
    EXPECT_EQ(rec.get("组件", Dict{}).get("1", Array{}).size(), 4u) << "one entry per slot, empty ones too";
    EXPECT_FALSE(w->可组装()) << "after a build the window starts over";
    EXPECT_EQ(w->底盘文字(), "请选择安装的底盘。");

    // The save's piles carry the vehicle's items on its cell.
    const Dict piles = 载具规则::存档地面物品();
    const Array items = piles.get(地面键(3, 4), {}).get("物品", Array{}).arr();
    // One chassis and six components make seven; the empty slot adds nothing to the pile.
    EXPECT_EQ(items.size(), 7u);
    EXPECT_TRUE(items.has(chassis));
    EXPECT_TRUE(Global->地图资源.get(地面键(3, 4), {}).is_null()) << "the live piles stay as they were";
}

TEST_F(RevealVehicleTest, AnotherChassisDropsThePicksAndAStalePickBuildsNothing) {
    放(0, 物品代码::简易载具底盘);
    放(1, 物品代码::小型引擎);
    放(2, 物品代码::铁片);
    放(3, 物品代码::木板);
    放(4, 物品代码::越野车底盘);
    auto* w = 开<ZJJM>();
    选({0});
    w->start(w->选择底盘());
    tree->step(0.01);
    auto pick = [&](int g, int s, int slot) {
        选({slot});
        // The slot is looked up again on each call and not kept, because the groups appear with a
        // chassis and vanish when it is taken away.
        auto* x = w->组件组[static_cast<size_t>(g)].槽[static_cast<size_t>(s)];
        x->start(x->选择组件());
        tree->step(0.01);
    };
    pick(0, 0, 1);
    pick(1, 0, 2);
    pick(1, 1, 3);
    ASSERT_TRUE(w->可组装());
    Lord->背包[3] = Var();  // the wood went elsewhere meanwhile
    w->组装();
    // One missing part stops the whole build: no vehicle is stored, and the engine, which was
    // still valid, stays in the bag.
    EXPECT_TRUE(Global->载具.empty());
    EXPECT_FALSE(Lord->背包[1].is_null());
    选({4});
    w->start(w->选择底盘());
    tree->step(0.01);
    for (const auto& g : w->组件组)
        for (auto* s : g.槽) EXPECT_FALSE(s->选择.has_value());
    // Closing the picker without a choice clears the chassis too, and the component groups go with
    // it.
    选({});
    w->start(w->选择底盘());
    tree->step(0.01);
    EXPECT_FALSE(w->可组装());
    EXPECT_TRUE(w->组件组.empty());
}
