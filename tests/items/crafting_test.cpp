// Crafting: the recipe lists, the craftable check and the picks, the craft's worked
// values (savings, quality, products, time, experience, tool wear by source), and the
// window's paging, favourites, warnings and re-picking.
#include "engine/Assets.h"
#include "items/Crafting.h"
#include "items/CraftingWindow.h"
#include "items/ItemPicture.h"
#include "items/WorkPicks.h"
#include "items/WorkRows.h"
#include "skills/SkillIds.h"
#include "state/Window.h"
#include "items/ui_fixture.h"

using namespace itemfx;
using 技 = skills::技能编号;

namespace {

// Stands in for the hub and adds up the minutes it is told have passed, without advancing
// anything, so a test can read how long a craft took.
struct 制作中枢 : 记录中枢 {
    int 分钟 = 0;
    void 时间流逝(int m) override { 分钟 += m; }
};

// A material row asking for n units of one exact item: 料(碎石, 3) yields the requirement 要求_编号_真
// with that single code and a 数量 of 3.
Var 料(int code, int n = 1) { return Dict{{"要求", Dict{{"要求_编号_真", Array{code}}}}, {"数量", n}}; }

}  // namespace

// The recipes and tools of these tests are written straight into the catalogue under codes from
// 99201 up. A recipe is then passed round as a pair of item code and recipe number, and looked up
// again by 制造::配方 at each use.
class CraftTest : public UiTest {
public:
    制作中枢 hub2;
    void SetUp() override {
        UiTest::SetUp();
        // The tree is built by the base SetUp, so that call has to come first.
        hub2.tree = tree.get();
        Hub.安装(&hub2);
        // The lists are built from these records. Clearing them lets a test compare a full list
        // with just the recipes it unlocked itself.
        Global->主数据["已解锁配方"] = Dict{};
        Global->主数据["收藏配方"] = Array{};
        // The leader starts empty-handed, so the searches meet only the items a test lays out.
        Array worn = hero->装备列表();
        // Slots are set to null, not removed, so the list keeps its length and tests can still
        // write to fixed slots such as 0 and 6.
        for (size_t i = 0; i < worn.size(); ++i) worn[i] = Var();
    }
    void TearDown() override {
        // The hub is a member of this fixture and was installed by address, so it is taken out
        // before the base class tears down.
        Hub.卸下(&hub2);
        UiTest::TearDown();
    }
    // A recipe of our own on a catalogue row of our own, unlocked.
    static 制造::配方引用 配方(int 编号, Var 配方行, int 类型 = 类型代码::材料, Var 词 = Array{}) {
        配方行["名称"] = 配方行.get("名称", "测试配方");
        // The recipe is stored under the key "0", which matches the recipe number 0 unlocked and
        // returned below. Using a code again replaces its whole row, which some tests rely on
        // inside loops.
        Item->物品.set(编号, Dict{{"名称", "测试品" + std::to_string(编号)},
                                  {"类型", 类型},
                                  {"价值", 10},
                                  {"词条", 词},
                                  {"制造配方", Dict{{"0", 配方行}}}});
        Global->解锁配方(编号, 0, false);
        return {编号, 0};
    }
    // A tool of our own: an ability and a durability.
    static int 工具(int 编号, int 能力, int 耐久 = 20) {
        // This defines a kind of tool, not a tool in the bag: the caller still makes one with 造 or
        // 放. The ability is level 1, just what the row built by 刀 asks for.
        Item->物品.set(编号, Dict{{"名称", "测试工具" + std::to_string(编号)},
                                  {"类型", 类型代码::工具},
                                  {"价值", 10},
                                  {"耐久度上限", 耐久},
                                  {"词条", Array{词条代码::道具}},
                                  {"能力", Array{Dict{{"编号", 能力}, {"等级", 1}}}}});
        return 编号;
    }
    // A tool row asks for an ability, not a particular item, so any tool with it can serve. 损耗 is
    // the durability one craft takes.
    static Var 刀(int 能力 = 能力代码::锋利, int 损耗 = 1) {
        return Dict{{"要求", Dict{{"要求_技能", Dict{{能力, 1}}}}}, {"耐久度损耗", 损耗}};
    }
    // The tree owns the window and the caller gets a plain pointer. One step runs before it is
    // returned, so the window has had its first update when the test reads it.
    NZZJM* 打开() {
        auto* w = tree->root()->add_child(std::make_unique<NZZJM>());
        tree->step(0.01);
        return w;
    }
    // Builds a maker from plain data, skill levels keyed by skill number. The default has no
    // skills, so crafts made with it show the values without bonuses.
    static 制造::制作者 人(Dict 技能 = {}, Dict 其他 = {}) {
        Dict d{{"技能", 技能}};
        for (const auto& [k, v] : 其他) d[k] = v;
        return {Var(d)};
    }
};

TEST_F(CraftTest, ListsHoldEveryUnlockedRecipeOnceAndTheFavourites) {
    for (const auto& [code, row] : Item->物品) {
        // 全部 and 收藏 are lists filled by unlocking and by the player's choice. No catalogue item
        // may use either as its own type.
        const int t = row.get("类型", -1).ii(-1);
        EXPECT_TRUE(t != 类型代码::全部 && t != 类型代码::收藏) << "item " << code.str() << " sits in a list type";
    }
    const auto a = 配方(99201, Dict{{"材料", Array{料(物品代码::碎石)}}}, 类型代码::材料);
    const auto b = 配方(99202, Dict{{"材料", Array{料(物品代码::碎石)}}}, 类型代码::武器);
    const auto stray = 配方(99209, Dict{{"材料", Array{料(物品代码::碎石)}}}, 777);  // a type the table lacks
    auto lists = 制造::建立清单();
    EXPECT_EQ(lists[类型代码::全部], (std::vector<制造::配方引用>{a, b, stray}));
    // The absent list is probed with count because a subscript would create it and upset the size
    // check below.
    EXPECT_FALSE(lists.count(777)) << "list 0 alone holds it";
    EXPECT_EQ(lists[类型代码::材料], (std::vector<制造::配方引用>{a}));
    EXPECT_TRUE(lists[类型代码::收藏].empty());
    EXPECT_EQ(lists.size(), Item->类型.size()) << "a list for every type code, 99 included";

    NZZJM* w = 打开();
    w->自动类型(类型代码::全部);
    // Index 1 of the full list is b, after a and before the stray one.
    w->选择配方(1);
    ASSERT_TRUE(w->配方视图可见());
    // Switching on twice must store one entry. An entry is written as item code and recipe number,
    // here 99202_0.
    w->切换收藏(true);
    w->切换收藏(true);
    EXPECT_EQ(Global->主数据.get("收藏配方", Array{}), Var(Array{"99202_0"})) << "added once";
    // The favourites list is read after returning from the recipe view, when it must already hold
    // the new entry.
    w->返回();
    EXPECT_EQ(w->物品制作清单[类型代码::收藏], (std::vector<制造::配方引用>{b}));
}

TEST_F(CraftTest, CategoryTabsShowTheirIconsNotALetter) {
    NZZJM* w = 打开();
    ASSERT_EQ(w->类型按钮().size(), Item->类型.size());
    for (const NZZLX* b : w->类型按钮()) {
        SCOPED_TRACE(b->名称);
        EXPECT_EQ(b->图像, Item->类型.get(b->类型, {}).get("图像", -1).ii());
        EXPECT_EQ(b->图片()->texture(), eng::Assets->frame(物品图集::类别, b->图像));
        // An empty placeholder text shows that the button relies on its picture and not on a
        // letter.
        EXPECT_EQ(b->图片()->占位文字(), "");
    }
}

TEST_F(CraftTest, RowsNeedTheirCountAndOneItemServesOneRow) {
    // Two stones lie in the bag. One row of three must fail, while two rows of one each must
    // succeed, with a different stone for each.
    const auto r = 配方(99203, Dict{{"材料", Array{料(物品代码::碎石, 3)}}});
    const auto two = 配方(99204, Dict{{"材料", Array{料(物品代码::碎石), 料(物品代码::碎石)}}});
    放(0, 物品代码::碎石);
    放(1, 物品代码::碎石);
    const auto leader = 人();
    EXPECT_FALSE(制造::检测制造(制造::配方(r), leader, {}));
    EXPECT_TRUE(制造::检测制造(制造::配方(two), leader, {}));
    const auto picks = 制造::自动选取(制造::配方(two), {}, std::nullopt);
    ASSERT_EQ(picks.材料.size(), 2u);
    EXPECT_NE(picks.材料[0].at(0).物品, picks.材料[1].at(0).物品);

    NZZJM* w = 打开();
    w->刷新物品数据(r.物品编号, 0);
    // The row shows what was found against what is needed even when it falls short.
    EXPECT_EQ(w->材料行()[0]->计数文字(), "2/3");
    EXPECT_FALSE(w->制造可用());
    // A row without 数量 needs and takes one unit.
    const auto bare = 配方(99219, Dict{{"材料", Array{Dict{{"要求", Dict{{"要求_编号_真", Array{物品代码::碎石}}}}}}},
                                       {"产出", Array{}}, {"花费时间", 0}});
    EXPECT_EQ(制造::自动选取(制造::配方(bare), {}, std::nullopt).材料.at(0).size(), 1u);
    eng::RandomGen rnd(1);
    制造::制作(制造::配方(bare), 制造::自动选取(制造::配方(bare), {}, std::nullopt), leader, rnd);
    // Adding the two null tests counts the emptied slots. Which of the two stones was used is left
    // open.
    EXPECT_EQ(Lord->背包[0].is_null() + Lord->背包[1].is_null(), 1) << "one of the two stones is spent";
}

// The window weighs the knowledge of the party's leader, read when it opens.
TEST_F(CraftTest, KnowledgeIsTheLeadersAtOpening) {
    // Knowledge "4" is the hero's 工艺, and the recipe asks for level 2.
    const auto r = 配方(99218, Dict{{"知识", Dict{{"4", 2}}}, {"产出", Array{}}});
    Global->英雄数组.push_back(Var(ClassHero->创建英雄(0)));  // a second hero who knows nothing
    for (const auto& [level, 可用] : std::vector<std::pair<int, bool>>{{2, true}, {3, true}, {1, false}}) {
        SCOPED_TRACE(level);
        hero->数据["工艺"] = level;
        // The second hero is always the opposite of the leader: 0 when the leader suffices, 5 when
        // the leader has just 1. A check that took the party's best or another hero would
        // therefore fail the last case.
        Global->英雄数组[1].as<英雄_数据基类>()->数据["工艺"] = 可用 ? 0 : 5;
        NZZJM* w = 打开();
        w->刷新物品数据(r.物品编号, 0);
        EXPECT_EQ(w->制造可用(), 可用);
        EXPECT_EQ(制造::检测制造(制造::配方(r), 制造::制作者::当前领袖(), {}), 可用);
        // Knowledge is read at opening, so each level needs a fresh window. The step after free
        // lets the old one go before the next opens.
        w->free();
        tree->step(0.01);
    }
}

TEST_F(CraftTest, AWornMaterialIsDimmedInTheListButPickedInTheView) {
    配方(99205, Dict{{"材料", Array{料(物品代码::鸭舌帽)}}});
    Var cap = Var(造(物品代码::鸭舌帽));
    hero->装备列表()[0] = cap;
    NZZJM* w = 打开();
    w->自动类型(类型代码::全部);
    ASSERT_TRUE(w->列表行()[0]->数据);
    // The list does not count what a hero is wearing, so the row looks uncraftable. The recipe
    // view does offer the cap, and crafting then empties the slot.
    EXPECT_FALSE(w->列表行()[0]->可制作);
    w->选择配方(0);
    EXPECT_TRUE(w->制造可用());
    w->制造物品();
    EXPECT_TRUE(hero->装备列表()[0].is_null()) << "crafting takes it from the hero";
}

TEST_F(CraftTest, SavingKeepsARowOnlyWhenEveryPickIsSaved) {
    // 省 at level 2 saves a unit 4 % of the time; a row of three is kept or spent whole.
    const auto three = 配方(99206, Dict{{"材料", Array{料(物品代码::碎石, 3)}}, {"产出", Array{}}, {"花费时间", 0}});
    const auto single = 配方(99208, Dict{{"材料", Array{料(物品代码::碎石)}}, {"产出", Array{}}, {"花费时间", 0}});
    const auto 省 = 人(Dict{{static_cast<int>(技::省), 2}});
    int kept = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        // The three slots are refilled for each seed, since the craft before may have spent them
        // or kept one.
        for (int i = 0; i < 3; ++i) 放(i, 物品代码::碎石);
        eng::RandomGen rnd(seed);
        auto out = 制造::制作(制造::配方(three), 制造::自动选取(制造::配方(three), {}, std::nullopt), 省, rnd);
        int left = 0;
        for (int i = 0; i < 3; ++i) left += Lord->背包[static_cast<size_t>(i)].is_null() ? 0 : 1;
        // With each unit saved separately one or two stones could survive. Neither may happen, and
        // the returned flag has to agree with what is left in the bag.
        ASSERT_TRUE(left == 0 || left == 3) << "seed " << seed;
        EXPECT_EQ(out.材料保留.at(0), left == 3);
        放(0, 物品代码::碎石);
        kept += 制造::制作(制造::配方(single), 制造::自动选取(制造::配方(single), {}, std::nullopt), 省, rnd).材料保留.at(0);
    }
    // At 4 % the 400 single crafts should keep about 16. The bounds allow 5 to 31, roughly three
    // standard deviations each way, and the fixed seeds make the count repeatable.
    EXPECT_GT(kept, 4);
    EXPECT_LT(kept, 32);
    eng::RandomGen rnd(9);
    放(0, 物品代码::碎石);
    EXPECT_FALSE(制造::制作(制造::配方(single), 制造::自动选取(制造::配方(single), {}, std::nullopt), 人(), rnd).材料保留.at(0))
        << "without the skill nothing is saved";
}

// Units taken from one ground pile leave it one by one: each picked item goes, however the
// pile closes up behind the ones taken before it, and the item not picked stays.
TEST_F(CraftTest, SpentGroundMaterialsLeaveOnlyThePickedItems) {
    const auto r = 配方(99225, Dict{{"材料", Array{料(物品代码::碎石, 2)}}, {"产出", Array{}}, {"花费时间", 0}});
    Array stones;
    for (int i = 0; i < 3; ++i) stones.push_back(Var(造(物品代码::碎石)));
    Global->放到地面(stones);
    // The picks are made once and kept, since the test needs them after the craft to tell which
    // stones should be gone.
    const auto picks = 制造::自动选取(制造::配方(r), {}, std::nullopt);
    ASSERT_EQ(picks.材料.at(0).size(), 2u);
    eng::RandomGen rnd(1);
    制造::制作(制造::配方(r), picks, 人(), rnd);
    const Array pile = Global->取地面堆(Global->主数据.get("位置")).get("物品", Array{}).arr();
    ASSERT_EQ(pile.size(), 1u);
    // The stones are alike, so the one left is compared with the picked objects themselves.
    // Counting the pile would not show that the right ones went.
    for (const ItemSlotRef& p : picks.材料[0]) EXPECT_NE(pile[0], p.物品);
}

TEST_F(CraftTest, QualityFromMaterialsToolsAndSkills) {
    // Durability 99 keeps the knife well clear of breaking, so wear does not disturb the quality
    // figures.
    const int knife = 工具(99207, 能力代码::锋利, 99);
    struct Case {
        std::vector<double> 材料;
        std::vector<double> 工具;
        int 好, 保底, 质量;
    };
    // With both kinds present materials weigh 70 % and tools 30 %, and the fraction is dropped: 80
    // × 0.7 + 60 × 1.25 × 0.3 = 78.5 gives 78. Materials alone count in full, tools alone still
    // count for 30 %. The second level of 保底 lifts 24 to 40.
    const std::vector<Case> cases = {
        {{50, 70}, {}, 0, 0, 60},   // no tools: the material average alone
        {{0}, {}, 0, 0, 0},         // no floor without the skill
        {{}, {80}, 0, 0, 24},       // no materials: 30 % of the tools
        {{}, {80}, 0, 1, 25},       // raised to the floor of 25
        {{}, {80}, 0, 2, 40},
        {{80}, {60}, 1, 0, 78},     // tools × 1.25: 56 + 22.5
        {{80}, {60}, 2, 0, 88},     // materials × 1.25: 70 + 18
        {{100}, {100}, 2, 0, 100},  // cut to 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.质量);
        Array mats, tools;
        for (size_t i = 0; i < c.材料.size(); ++i) mats.push_back(料(物品代码::碎石));
        for (size_t i = 0; i < c.工具.size(); ++i) tools.push_back(刀());
        // The distance from the start of the vector is the case's index, giving codes 99210 to
        // 99217. It holds because c is a reference into the vector and not a copy.
        const int code = 99210 + static_cast<int>(&c - cases.data());
        const auto r = 配方(code, Dict{{"材料", mats}, {"工具", tools}, {"产出", Array{Dict{{"编号", 物品代码::木棍}}}}});
        // Items left from the previous case would be picked too and shift the average.
        for (size_t i = 0; i < Lord->背包.size(); ++i) Lord->背包[i] = Var();
        for (size_t i = 0; i < c.材料.size(); ++i) 物品对象(放(static_cast<int>(i), 物品代码::碎石))->数据["质量"] = c.材料[i];
        for (size_t i = 0; i < c.工具.size(); ++i) {
            // Materials fill the bag from slot 0 and tools from slot 5, so the two cannot
            // overwrite each other in these cases.
            Var t = 放(5 + static_cast<int>(i), knife);
            物品对象(t)->数据["质量"] = c.工具[i];
        }
        eng::RandomGen rnd(3);
        auto out = 制造::制作(制造::配方(r), 制造::自动选取(制造::配方(r), {}, std::nullopt),
                              人(Dict{{static_cast<int>(技::好), c.好}, {static_cast<int>(技::质量保底), c.保底}}), rnd);
        EXPECT_EQ(out.质量, c.质量);
    }
}

TEST_F(CraftTest, ProductsTimeAndExperience) {
    // A range of 2 to 4, and with 多 sometimes one more; a count of 1 never grows.
    const auto range = 配方(99220, Dict{{"产出", Array{Dict{{"编号", 物品代码::碎石}, {"数量", Array{2, 4}}}}}, {"花费时间", 30}});
    const auto one = 配方(99221, Dict{{"产出", Array{Dict{{"编号", 物品代码::碎石}}}}, {"花费时间", 0}});
    int extra = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        eng::RandomGen rnd(seed);
        // The recipe has no materials or tools, so empty picks are enough.
        const auto many = 制造::制作(制造::配方(range), {}, 人(Dict{{static_cast<int>(技::多), 2}}), rnd);
        EXPECT_GE(many.产品.size(), 2u);
        EXPECT_LE(many.产品.size(), 5u);
        // The range itself ends at 4, so a fifth unit can come only from the skill.
        extra += many.产品.size() == 5 ? 1 : 0;
        EXPECT_EQ(制造::制作(制造::配方(one), {}, 人(Dict{{static_cast<int>(技::多), 2}}), rnd).产品.size(), 1u);
        // Bag and map are cleared after each seed so that products do not pile up and affect the
        // next one.
        Global->地图资源.clear();
        for (size_t i = 0; i < Lord->背包.size(); ++i) Lord->背包[i] = Var();
    }
    EXPECT_GT(extra, 0);
    // 多 at level 2 adds the unit 12 % of the time: a count of 3 becomes 4.
    const auto three = 配方(99223, Dict{{"产出", Array{Dict{{"编号", 物品代码::碎石}, {"数量", 3}}}}, {"花费时间", 0}});
    int fourth = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        eng::RandomGen rnd(seed);
        const auto made = 制造::制作(制造::配方(three), {}, 人(Dict{{static_cast<int>(技::多), 2}}), rnd);
        ASSERT_TRUE(made.产品.size() == 3 || made.产品.size() == 4) << made.产品.size();
        fourth += made.产品.size() == 4 ? 1 : 0;
        Global->地图资源.clear();
        for (size_t i = 0; i < Lord->背包.size(); ++i) Lord->背包[i] = Var();
    }
    // 12 % of 400 is 48. The accepted 35 to 63 is a little over two standard deviations each way,
    // and the seeds are fixed.
    EXPECT_GT(fourth, 34);
    EXPECT_LT(fourth, 64);

    // Only a recipe of more than an hour leaves its product unfinished.
    for (const auto& [时间, 上限] : std::vector<std::pair<int, int>>{{60, 0}, {61, 61}, {90, 90}}) {
        SCOPED_TRACE(时间);
        const auto r = 配方(99224, Dict{{"产出", Array{Dict{{"编号", 物品代码::木棍}}}}, {"花费时间", 时间}});
        eng::RandomGen rnd(2);
        const auto made = 制造::制作(制造::配方(r), {}, 人(), rnd);
        ASSERT_EQ(made.产品.size(), 1u);
        // At exactly 60 minutes the product is finished and has no completion fields. At 61 it
        // carries the full 61 as its limit.
        EXPECT_EQ(物品对象(made.产品[0])->数据.get("完成度上限", 0).i(), 上限);
        EXPECT_EQ(物品对象(made.产品[0])->数据.has("完成度"), 上限 > 0);
        // The time passed stops at 60 for each of the three recipes, including the one of 90.
        EXPECT_EQ(made.分钟, 60);
    }

    // Over an hour: an unfinished product, at most 60 minutes, less with 快.
    const auto slow = 配方(99222, Dict{{"产出", Array{Dict{{"编号", 99222}}}}, {"花费时间", 180}, {"知识", Dict{{"4", 3}}}},
                           类型代码::武器, Array{词条代码::近战武器});
    eng::RandomGen rnd(5);
    auto out = 制造::制作(制造::配方(slow), {}, 人(Dict{{static_cast<int>(技::快), 2}}), rnd);
    ASSERT_EQ(out.产品.size(), 1u);
    auto made = 物品对象(out.产品[0]);
    // One hour of work is recorded out of the 180 needed. The skill shortens the minutes that
    // pass, to between 37 and 54, but not the progress recorded.
    EXPECT_EQ(made->数据.get("完成度", 0).i(), 60);
    EXPECT_EQ(made->数据.get("完成度上限", 0).i(), 180);
    EXPECT_TRUE(made->取词条(词条代码::自制装备)) << "a weapon product is home-made";
    EXPECT_LE(out.分钟, 54);
    EXPECT_GE(out.分钟, 37);
    // Without a 经验 entry the recipe pays experience in the knowledge it requires, here "4", which
    // is 工艺.
    EXPECT_EQ(out.经验, (std::vector<std::pair<std::string, int>>{{"工艺", 300}}));

    // The recipe is looked up again at each craft, so editing the catalogue row takes effect at
    // once. An explicit entry replaces the 工艺 experience, and 45.8 is cut to 45.
    Item->物品[99222]["制造配方"]["0"]["经验"] = Dict{{"6", 45.8}};
    EXPECT_EQ(制造::制作(制造::配方(slow), {}, 人(), rnd).经验, (std::vector<std::pair<std::string, int>>{{"医疗", 45}}));
    // The explicit entry is removed first, so the empty result shows that 无经验 also silences the
    // experience from knowledge.
    Item->物品[99222]["制造配方"]["0"].dict().erase("经验");
    Item->物品[99222]["制造配方"]["0"]["无经验"] = true;
    EXPECT_TRUE(制造::制作(制造::配方(slow), {}, 人(), rnd).经验.empty());

    NZZJM* w = 打开();
    w->刷新物品数据(slow.物品编号, 0);
    // The label shows the recipe's full time, not the one-hour cap, and a recipe that takes no
    // time shows nothing.
    EXPECT_EQ(w->时间文字(), "制作时间:180");
    w->刷新物品数据(one.物品编号, 0);
    EXPECT_EQ(w->时间文字(), "");
}

// The crafting achievements come at the 1st, 10th and 100th item made.
TEST_F(CraftTest, CraftCountAchievements) {
    struct Case {
        int 之前;
        std::vector<int> 成就;
    };
    // 之前 is the count before the craft, so 9 and 99 are the steps that reach 10 and 100. As the
    // record is emptied for each case, 25 must be granted at the ninth item too: the threshold is
    // "at least", not "exactly".
    const std::vector<Case> cases = {{0, {25}}, {8, {25}}, {9, {25, 26}}, {98, {25, 26}}, {99, {25, 26, 27}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.之前);
        Lord->全局开关["成就"] = Array{};
        Lord->全局开关["制造物品数"] = c.之前;
        制造::计入制造();
        EXPECT_EQ(Lord->全局开关.get("制造物品数", 0).i(), c.之前 + 1);
        std::vector<int> held;
        for (const Var& a : Lord->全局开关.get("成就", Array{}).arr()) held.push_back(a.ii());
        // The order in which achievements are granted is not part of the check.
        std::sort(held.begin(), held.end());
        EXPECT_EQ(held, c.成就);
    }
}

TEST_F(CraftTest, ToolsWearByTheirSource) {
    const int knife = 工具(99230, 能力代码::锋利, 10);
    const auto r = 配方(99231, Dict{{"工具", Array{刀(能力代码::锋利, 3)}}, {"产出", Array{}}, {"花费时间", 0}});
    eng::RandomGen rnd(1);
    // Worn by a hero: it wears.
    Var worn = Var(造(knife));
    hero->装备列表()[6] = worn;
    制造::制作(制造::配方(r), 制造::自动选取(制造::配方(r), {}, std::nullopt), 人(), rnd);
    // A durability of 10 less a wear of 3.
    EXPECT_EQ(物品对象(worn)->数据.get("耐久度", 0).i(), 7);
    // Lent at the place: it does not, and it is offered before the hero's.
    Array lent{Var(造(knife))};
    auto picks = 制造::自动选取(制造::配方(r), lent, std::nullopt);
    // The hero still wears a fitting knife, so this shows the lent one taking precedence.
    EXPECT_EQ(picks.工具.at(0).at(0).类型, "工具间");
    制造::制作(制造::配方(r), picks, 人(), rnd);
    EXPECT_EQ(物品对象(lent[0])->数据.get("耐久度", 0).i(), 10);
    // A tool at exactly its wear breaks and leaves its slot; one below it is not offered.
    物品对象(worn)->数据["耐久度"] = 3;
    // No lent tools are passed this time, so the pick falls on the worn knife, whose 3 points
    // equal the wear.
    制造::制作(制造::配方(r), 制造::自动选取(制造::配方(r), {}, std::nullopt), 人(), rnd);
    EXPECT_TRUE(hero->装备列表()[6].is_null());
    Var weak = 放(0, knife);
    物品对象(weak)->数据["耐久度"] = 1;
    // The worn knife is gone and nothing is lent, which leaves the weak one as the sole candidate.
    // An empty pick therefore means it was refused: 1 is less than 3.
    EXPECT_TRUE(制造::自动选取(制造::配方(r), {}, std::nullopt).工具.at(0).empty());
}

TEST_F(CraftTest, PagingInTheCraftableOnlyMode) {
    // One stone is enough for all 13 recipes, because the list judges each recipe by itself and
    // reserves nothing.
    放(0, 物品代码::碎石);
    for (int i = 0; i < 13; ++i) 配方(99240 + i, Dict{{"材料", Array{料(物品代码::碎石)}}});
    for (int i = 0; i < 4; ++i) 配方(99260 + i, Dict{{"材料", Array{料(物品代码::金锭)}}});
    NZZJM* w = 打开();
    w->自动类型(类型代码::材料);
    w->翻页(1);
    // The second turn would lead past the last page and must have no effect.
    w->翻页(1);
    EXPECT_EQ(w->页码(), "2") << "17 recipes make two pages";
    w->切换仅可制造(true);
    // Changing the filter goes back to the first page, since the old page number might not exist
    // in the shorter list.
    EXPECT_EQ(w->页码(), "1");
    EXPECT_EQ(w->仅可见翻页数量, 13);
    w->翻页(1);
    EXPECT_EQ(w->页码(), "2");
    int shown = 0;
    for (NZZLB* row : w->列表行()) shown += row->is_visible() ? 1 : 0;
    // A page holds 12 rows, so the thirteenth recipe stands alone on page 2.
    EXPECT_EQ(shown, 1);
    w->翻页(1);
    EXPECT_EQ(w->页码(), "2") << "page 3 is out of reach";
}

// The craftable-only list with nothing to make says so, and a list with recipes says nothing.
TEST_F(CraftTest, AnEmptyListSaysWhy) {
    for (int i = 0; i < 3; ++i) 配方(99270 + i, Dict{{"材料", Array{料(物品代码::金锭)}}});
    NZZJM* w = 打开();
    w->自动类型(类型代码::材料);
    // Recipes that cannot be made are still listed while the filter is off, so there is nothing to
    // explain.
    EXPECT_EQ(w->空列表文字(), "");
    w->切换仅可制造(true);
    for (NZZLB* row : w->列表行()) EXPECT_FALSE(row->is_visible());
    EXPECT_NE(w->空列表文字().find("做不了"), std::string::npos) << w->空列表文字();
    放(0, 物品代码::金锭);
    // The ingot arrived after the list was drawn up. Switching the filter off and on makes the
    // window work it out again.
    w->切换仅可制造(false);
    w->切换仅可制造(true);
    EXPECT_EQ(w->空列表文字(), "");
}

TEST_F(CraftTest, BagWarningAutoStorageAndRepicking) {
    const int knife = 工具(99270, 能力代码::锋利, 30);
    const auto r = 配方(99271, Dict{{"材料", Array{料(物品代码::碎石)}},
                                    {"工具", Array{刀()}},
                                    {"产出", Array{Dict{{"编号", 物品代码::木棍}, {"数量", 3}}}},
                                    {"花费时间", 10}});
    // The bag is full on purpose. Crafting frees just the stone's slot, too little for three
    // products, yet the warning must not disable crafting.
    for (size_t i = 0; i < Lord->背包.size(); ++i) Lord->背包[i] = Var(造(物品代码::金锭));
    Lord->背包[0] = Var(造(物品代码::碎石));
    Var a = Var(造(knife)), b = Var(造(knife));
    Lord->背包[1] = a;
    Lord->背包[2] = b;
    NZZJM* w = 打开();
    w->刷新物品数据(r.物品编号, 0);
    EXPECT_TRUE(w->空间警告可见()) << "1 material slot for 3 products";
    EXPECT_TRUE(w->制造可用());
    // The player picks the second knife by hand; it stays picked after crafting.
    NZZGJ* tool = w->工具行().at(0);
    // The hand pick is built directly: the bag, index 2 and the second knife. It is then
    // registered as the preferred tool before the row refreshes, so that the picking after the
    // craft can find it again.
    tool->编号 = std::vector<ItemSlotRef>{ItemSlotRef{"背包", 2, b, Lord->背包, std::nullopt}};
    w->置优先使用工具(Lord->背包, 2);
    tool->刷新物品();
    // A second stone keeps the recipe craftable after the first one is spent.
    Lord->背包[3] = Var(造(物品代码::碎石));
    w->制造物品();
    EXPECT_EQ(hub2.分钟, 10);
    ASSERT_TRUE(w->工具行().at(0)->编号);
    // The knife in slot 1 would fit as well, so this fails if the window forgets the player's
    // choice.
    EXPECT_EQ(w->工具行().at(0)->编号->front().物品, b);
    // The counter goes up once for the craft, although it yields three products.
    EXPECT_EQ(Lord->全局开关.get("制造物品数", 0).i(), 1);
    EXPECT_TRUE(Lord->全局开关.get("成就", Array{}).arr().has(Var(25)));

    Item->物品[99271]["制造配方"]["0"]["无视背包空间数"] = true;
    w->刷新物品数据(r.物品编号, 0);
    EXPECT_FALSE(w->空间警告可见());
}

TEST_F(CraftTest, AutoStorageFallsBackToTheBag) {
    const int jar = 99280;
    // The jar stores one item and sets no requirement on it.
    Item->物品.set(jar, Dict{{"名称", "测试罐"}, {"类型", 类型代码::杂物}, {"价值", 1}, {"储存", Dict{{"容量", 1}, {"要求", Dict{}}}},
                             {"耐久度上限", 5}});
    Var 罐行 = Dict{{"要求", Dict{{"要求_编号_真", Array{jar}}}}};
    const auto r = 配方(99281, Dict{{"工具", Array{罐行}},
                                    {"产出", Array{Dict{{"编号", 物品代码::净水}, {"数量", 2}}}},
                                    {"自动储存", 0},
                                    {"花费时间", 0}});
    // 空置 makes the jar start empty. Its contents list still has one entry, the free place for its
    // capacity of 1.
    Var j = 放(0, jar, {{"空置", true}});
    ASSERT_EQ(物品对象(j)->数据.get("储存内容", Array{}).size(), 1u);
    eng::RandomGen rnd(1);
    auto out = 制造::制作(制造::配方(r), 制造::自动选取(制造::配方(r), {}, std::nullopt), 人(), rnd);
    ASSERT_EQ(out.产品.size(), 2u);
    // Products are stored in order: the first takes the jar's single place, and the second finds
    // it full.
    EXPECT_EQ(物品对象(j)->数据.get("储存内容").get(0), out.产品[0]);
    EXPECT_TRUE(Lord->背包.has(out.产品[1])) << "no room left in the jar: into the bag";
}
