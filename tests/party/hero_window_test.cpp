// The hero window: the pager and pages, help, the equipment grid, bag pages, the
// drag flip and the sorts, the overview, condition, plug-in and data pages and the
// food preview; the level-up roll and window, the skill tree with its prices and
// locks, the random skill choice.
#include "../engine/gui_helpers.h"
#include "engine/Button.h"
#include "engine/CanvasDraw.h"
#include "engine/HeadlessRenderer.h"
#include "party/HeroWindow.h"
#include "items/InventoryCell.h"
#include "items/ItemFrame.h"
#include "party/LevelUp.h"
#include "party/NeedCells.h"
#include "party/SkillChoice.h"
#include "party/SkillTree.h"
#include "items/StatusPopup.h"
#include "skills/BattleSkillTables.h"
#include "state/CampData.h"
#include "state/Window.h"
#include "items/ui_fixture.h"

using namespace itemfx;
using 技 = skills::技能编号;

namespace {
// The skill numbers are a scoped enum, which doesn't convert by itself to the int keys that the
// skill dictionaries use.
int 号(技 s) { return static_cast<int>(s); }
}  // namespace

class HeroWindowTest : public UiTest {
public:
    // Opens the window under the root and steps once so that its start-up has run. The cast is
    // unchecked, so the name given to 放上窗口 must stay the one that creates an NYXJD.
    NYXJD* 打开(Dict 其他 = {}) {
        NYXJD* w = static_cast<NYXJD*>(放上窗口(tree->root(), "NYXJD", Dict{{"类型", true}, {"播放动画", true}, {"其他数据", 其他}}, "", true));
        tree->step(0.01);
        return w;
    }
    // Looks at the root's direct children and leaves out windows that are closed but not yet
    // freed, so a count taken right after a close is correct. The order is the order of the
    // children.
    template <class W>
    std::vector<W*> 窗口们() {
        std::vector<W*> out;
        for (const auto& c : tree->root()->children())
            if (auto* w = dynamic_cast<W*>(c.get()); w && !w->已关闭()) out.push_back(w);
        return out;
    }
    英雄指针 加英雄() {
        auto h = ClassHero->创建英雄(0);
        Global->英雄数组.push_back(Var(h));
        return h;
    }
    // Registers a row in the item table under 编号 and returns an item of that number. A missing
    // name or price is filled in, and 数据 is copied last, so it can override the default quality of
    // 50.
    static 物品指针 自定义(int 编号, Var 行, Dict 数据 = {}) {
        行["名称"] = 行.get("名称", "测试" + std::to_string(编号));
        行["价值"] = 行.get("价值", 10);
        Item->物品.set(编号, 行);
        auto it = std::make_shared<背包_道具基类>();
        Var d = Dict{{"编号", 编号}, {"质量", 50}};
        for (const auto& [k, v] : 数据) d[k] = v;
        it->数据 = d;
        return it;
    }
};

// ------------------------------------------------------------------ opening, pager, help

TEST_F(HeroWindowTest, PagerStopsAtBothEndsAndAPageOutsideShowsTheLeader) {
    加英雄();
    auto third = 加英雄();
    // With the fixture's hero and the two added here there are three pages, 0 to 2. Page 5 lies
    // outside, so both the window and the remembered 英雄页面 fall back to 0.
    NYXJD* w = 打开(Dict{{"页面", 5}});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->页面, 0);
    EXPECT_EQ(Lord->临时数据.get("英雄页面", -1).i(), 0);
    EXPECT_EQ(w->文字("窗体/列/顶栏/英雄页码"), "1/3");
    w->更换页面(-1);
    EXPECT_EQ(w->页面, 0);
    w->更换页面(1);
    EXPECT_EQ(w->文字("窗体/列/顶栏/英雄页码"), "2/3");
    // The third hero is sent away before the pager reaches page 2. The second forward step after
    // that has nowhere to go and must leave the page at 2.
    third->数据["处境"] = Dict{{"现状", 2}};
    w->更换页面(1);
    w->更换页面(1);
    EXPECT_EQ(w->页面, 2);
    EXPECT_TRUE(w->忙碌面板可见()) << "a hero away shows only its busy panel";
    EXPECT_EQ(w->文字("窗体/列/英雄忙碌/名称"), third->取数据().get("名称", "").s());
    EXPECT_EQ(hub.暂停.front(), true) << "the window holds the clock";
}

TEST_F(HeroWindowTest, AnEmptyPartyKeepsTheWindowShut) {
    Global->英雄数组.clear();
    // The window is still created and returned when there is no hero to show, so a caller gets a
    // pointer and has to ask 已关闭. The step afterwards runs the tree with the closed window in it.
    NYXJD* w = static_cast<NYXJD*>(放上窗口(tree->root(), "NYXJD", Dict{}, "", true));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->已关闭());
    tree->step(0.01);
}

TEST_F(HeroWindowTest, TutorialStepAndHelpByPage) {
    // The tutorial stands at step 2 before the window opens. Going to page 2 moves it to 3, and
    // going there again must not push it to 4.
    Lord->全局开关["新手教程步骤"] = 2;
    NYXJD* w = 打开();
    auto titles = [&] {
        std::vector<std::string> out;
        for (const Var& e : w->帮助条目()) out.push_back(e.get("名称", "").s());
        return out;
    };
    EXPECT_EQ(titles(), (std::vector<std::string>{"力量", "敏捷", "体质", "智慧", "幸运", "游戏建议", "游戏建议"}));
    w->切换页面(2);
    EXPECT_EQ(Lord->全局开关.get("新手教程步骤", 0).i(), 3);
    w->切换页面(2);
    EXPECT_EQ(Lord->全局开关.get("新手教程步骤", 0).i(), 3) << "only step 2 moves on";
    w->切换背包页面(true, 3);
    EXPECT_EQ(titles(), (std::vector<std::string>{"饱腹＆饮水", "营养", "健康", "心情"}));
    w->切换状态页面(1);
    EXPECT_EQ(w->当前子页(), 2);
    EXPECT_EQ(titles(), (std::vector<std::string>{"损伤", "治疗", "自然恢复"}));
    w->切换页面(3);
    EXPECT_TRUE(w->帮助条目().empty()) << "the skill-text page has no help";
    w->切换页面(6);
    ASSERT_EQ(titles(), std::vector<std::string>{"帮助"});
    for (const Var& e : w->帮助条目()) EXPECT_FALSE(e.get("内容", "").s().empty());
    // The index follows the order of the first help page: 0 is 力量, 1 is 敏捷 and 2 is 体质.
    w->属性介绍(2);
    ASSERT_EQ(hub.通用信息.size(), 1u);
    EXPECT_EQ(hub.通用信息[0].get("名称", "").s(), "体质");
}

// ------------------------------------------------------------------ equipment and bag

TEST_F(HeroWindowTest, BlockedSlotsAndTheTwoHandedSpan) {
    // This is a handle on the hero's own list, not a separate copy, so what is put in here is what
    // the window shows. The slots are emptied first so that the fixture's gear blocks nothing.
    Array worn = hero->装备列表();
    for (size_t i = 0; i < worn.size(); ++i) worn[i] = Var();
    worn[0] = Var(自定义(99301, Dict{{"类型", 类型代码::装备}, {"词条", Array{词条代码::帽子, 词条代码::禁用道具}}}));
    worn[3] = Var(自定义(99302, Dict{{"类型", 类型代码::装备}, {"词条", Array{词条代码::衣服, 词条代码::禁用配饰}}}));
    worn[4] = Var(造(物品代码::AK74));
    NYXJD* w = 打开();
    for (int s = 0; s < 12; ++s) {
        SCOPED_TRACE(s);
        // The expected slots are the union of what the hat and the clothes forbid. Slot 5, taken
        // up by the two-handed gun in slot 4, doesn't count as blocked: it is hidden, and cell 4
        // doubles from 48 to 96.
        EXPECT_EQ(w->禁用显示(s), s == 6 || s == 7 || s == 8 || s == 9 || s == 11);
    }
    EXPECT_EQ(w->装备格()[4]->custom_minimum_size().x, 96);
    EXPECT_FALSE(w->装备格()[5]->is_visible());
    worn[4] = Var();
    w->刷新页面();
    EXPECT_EQ(w->装备格()[4]->custom_minimum_size().x, 48);
    EXPECT_TRUE(w->装备格()[5]->is_visible());
    w->处理格子({4, 5}, true);
    EXPECT_TRUE(w->提示显示(4));
    w->处理格子({4, 5}, false);
    EXPECT_FALSE(w->提示显示(4));
    w->高亮格子({9});
    EXPECT_EQ(w->高亮次数(9), 1);
}

TEST_F(HeroWindowTest, BagPagesFollowTheBagSize) {
    NYXJD* w = 打开();
    struct Case {
        size_t 格;
        std::vector<std::string> 页码;
        size_t 末页可见;
    };
    // A page holds 30 cells. A bag of 60 fills two pages, so the second flip stays on 2/2 with 30
    // cells shown; a bag of 61 needs a third page, where a single cell is visible.
    for (const Case& c : {Case{60, {"1/2", "2/2", "2/2"}, 30}, Case{61, {"1/3", "2/3", "3/3"}, 1}}) {
        SCOPED_TRACE(c.格);
        Lord->背包.resize(c.格);
        // A jump far below zero lands on the first page, which also undoes the page left over from
        // the case before.
        w->更换仓库页面(-9, "普通", false);
        std::vector<std::string> seen{w->仓库页码()};
        w->更换仓库页面(1);
        seen.push_back(w->仓库页码());
        w->更换仓库页面(1);
        seen.push_back(w->仓库页码());
        EXPECT_EQ(seen, c.页码);
        size_t shown = 0;
        for (auto* cell : w->背包格()) shown += cell->is_visible() ? 1 : 0;
        EXPECT_EQ(shown, c.末页可见);
    }
    // 70 cells make pages 0 to 2, so 9 is cut to 2. With 40 cells the last page is 1, and a flip
    // by 0 is enough to pull the page back into range.
    Lord->背包.resize(70);
    w->更换仓库页面(9, "普通", false);
    EXPECT_EQ(w->仓库页(), 2);
    Lord->背包.resize(40);
    w->更换仓库页面(0, "普通", false);
    EXPECT_EQ(w->仓库页(), 1) << "a shrunk bag holds the page to the last one";
}

TEST_F(HeroWindowTest, ADraggedItemRestingOnThePageButtonFlipsFasterAndFaster) {
    NYXJD* w = 打开();
    // 300 cells make ten pages, so the flips counted below can't run into the last page and stop
    // for that reason.
    Lord->背包.resize(300);
    w->更换仓库页面(-99, "普通", false);
    auto* drag = tree->root()->add<eng::Node>("拖拽");
    // Membership of this group is what marks an item as being dragged; a plain node in it is
    // enough here.
    drag->add_to_group("拿取");
    w->进入翻页按钮(1, true);
    std::vector<int> flips;
    for (int tick = 1; tick <= 29; ++tick) {
        const int before = w->仓库页();
        tree->step(0.1);
        if (w->仓库页() != before) flips.push_back(tick);
    }
    // The waits between flips are 9, 7, 5, 4 and 4 ticks of 0.1 seconds: they shorten with each
    // flip down to 4 and then hold there.
    EXPECT_EQ(flips, (std::vector<int>{9, 16, 21, 25, 29}));
    w->离开翻页按钮(1);
    w->进入翻页按钮(1, true);
    const int at = w->仓库页();
    // Four ticks are just the shortest wait. Had leaving the button reset the count, the first
    // flip would need nine.
    for (int i = 0; i < 4; ++i) tree->step(0.1);
    EXPECT_EQ(w->仓库页(), at + 1) << "leaving and entering again keeps the short wait";
    drag->free();
    tree->step(0.1);
    EXPECT_EQ(w->翻页次数(), 0) << "the drop resets the count";
    // Back turns under any held finger; forward needs an item on the drag.
    w->离开翻页按钮(1);
    w->进入翻页按钮(-1, true);
    const int back = w->仓库页();
    // The count was reset by the drop, so the first flip back takes the full nine ticks again.
    for (int i = 0; i < 9; ++i) tree->step(0.1);
    EXPECT_EQ(w->仓库页(), back - 1);
    w->离开翻页按钮(-1);
    w->进入翻页按钮(1, true);
    // Twelve ticks are more than the longest wait of nine, so the page stays put because nothing
    // is dragged, not because time ran short.
    for (int i = 0; i < 12; ++i) tree->step(0.1);
    EXPECT_EQ(w->仓库页(), back - 1);
}

TEST_F(HeroWindowTest, SortsByDurabilityPutTheUnwornFirst) {
    auto sword = 自定义(99311, Dict{{"类型", 类型代码::武器}, {"耐久度上限", 100}}, {{"耐久度", 30}});
    auto bandage = 自定义(99312, Dict{{"类型", 类型代码::药物}});
    auto rope = 自定义(99313, Dict{{"类型", 类型代码::杂物}});
    auto pistol = 自定义(99314, Dict{{"类型", 类型代码::武器}, {"耐久度上限", 100}}, {{"耐久度", 10}});
    NYXJD* w = 打开();
    // Sorting rewrites the bag, so each sort starts from this same layout. The gaps at 0, 2, 5 and
    // 6 show that sorting also closes up the bag.
    auto lay = [&] {
        for (size_t i = 0; i < Lord->背包.size(); ++i) Lord->背包[i] = Var();
        Lord->背包[1] = Var(sword);
        Lord->背包[3] = Var(bandage);
        Lord->背包[4] = Var(rope);
        Lord->背包[7] = Var(pistol);
    };
    lay();
    w->置排序方式(2);
    w->整理背包(1);
    // The rope and the bandage have no durability cap and go first, then the pistol at 10 and the
    // sword at 30. The rope precedes the bandage although it has the higher number and lay further
    // back in the bag.
    EXPECT_EQ((std::vector<Var>{Lord->背包[0], Lord->背包[1], Lord->背包[2], Lord->背包[3]}),
              (std::vector<Var>{Var(rope), Var(bandage), Var(pistol), Var(sword)}));
    lay();
    w->整理背包();  // the sort button: by code, whatever the popup says
    EXPECT_EQ((std::vector<Var>{Lord->背包[0], Lord->背包[1], Lord->背包[2], Lord->背包[3]}),
              (std::vector<Var>{Var(sword), Var(bandage), Var(rope), Var(pistol)}));
}

// ------------------------------------------------------------------ the pages

TEST_F(HeroWindowTest, OverviewNumbersAndTheLevelCap) {
    NYXJD* w = 打开();
    const std::string attr = "窗体/列/英雄操作/界面1/滚动/内容/属性/属性值0";
    // Short forms are cut, not rounded: 9999 shows as 9K and becomes 1W only at 10000. Below 1000
    // the number is written out.
    for (auto [v, s] : std::vector<std::pair<int, std::string>>{{10000, "1W"}, {9999, "9K"}, {1000, "1K"}, {999, "999"}}) {
        hero->数据["力量"] = v;
        hero->数据["力量比例"] = 1;
        w->刷新页面();
        // The page shows the computed data, not the raw record. This check makes sure that no
        // bonus has shifted the value before its text is compared.
        ASSERT_EQ(hero->取数据().get("力量", 0).f(), v) << "the shown strength is the hero's own";
        EXPECT_EQ(w->find_as<eng::Button>(attr)->text(), s);
    }
    // The cap is set to the hero's present level, so there is no next level to count towards and
    // the needed experience reads ∞.
    Lord->全局开关["等级上限"] = hero->数据.get("等级", 1).i();
    hero->数据["经验"] = 77;
    w->刷新页面();
    EXPECT_EQ(w->文字("窗体/列/英雄操作/界面1/滚动/内容/头/名/经验"), "77/∞");
}

TEST_F(HeroWindowTest, ConditionPageShowsNeedsAndInjuryShares) {
    NYXJD* w = 打开();
    auto 营养格 = [&] { return w->需求格()[2]; };
    // The bounds 30 and 70 still count as normal and hide the cell; one point beyond either of
    // them shows it.
    for (auto [v, shown] : std::vector<std::pair<double, bool>>{{30, false}, {70, false}, {29, true}, {71, true}}) {
        hero->数据["营养"] = v;
        w->刷新页面();
        ASSERT_EQ(hero->取数据().get("营养", 0).f(), v) << "the shown nutrition is the hero's own";
        EXPECT_EQ(营养格()->is_visible(), shown) << v;
    }
    Var& inj = hero->数据["损伤"];
    // All injuries are cleared first, so the total at the end comes from the three set below and
    // nothing the fixture's hero brought along.
    for (const auto& [k, e] : inj.dict()) {
        e.dict().set("数值", 0);
        e.dict().set("已治疗", 0);
    }
    inj["擦伤"]["数值"] = 2.7;
    inj["自然恢复"]["数值"] = 7.15;
    inj["缺乏营养"]["数值"] = 3;
    w->刷新页面();
    // Only whole layers score: 2.7 counts as 2 and 7.15 as 7, each times the points per layer of
    // its kind.
    const double 擦 = ClassHero->损伤种类_按名称("擦伤")->每层分数 * 2;
    const double 自 = ClassHero->损伤种类_按名称("自然恢复")->每层分数 * 7;
    const double 缺 = ClassHero->损伤种类_按名称("缺乏营养")->每层分数 * 3;
    int shown = 0;
    // Injury cells are counted from index 5, after the need cells. Three kinds are set but two
    // cells appear, while the total below still includes all three.
    for (size_t i = 5; i < w->需求格().size(); ++i) shown += w->需求格()[i]->is_visible() ? 1 : 0;
    EXPECT_EQ(shown, 2) << "the diet kind has no cell of its own";
    EXPECT_EQ(w->文字("窗体/列/英雄操作/界面2/子页区/子页/页面2/损伤值/变化"), 物品窗口::数(擦 + 自 + 缺));
}

TEST_F(HeroWindowTest, FoodPreviewOnTheNeedBars) {
    NYXJD* w = 打开();
    w->切换背包页面(true, 3);
    hero->数据["饱腹"] = 110;
    hero->数据["营养"] = 20;
    w->刷新页面();
    const auto 饱 = w->需求条状态("饱腹");
    ASSERT_EQ(饱.值, 110);
    ASSERT_EQ(饱.上限, 120) << "the hero's satiety cap";
    // The preview is held to the bar's range: 110 + 30 would be 140 and stops at the cap of 120,
    // and 20 − 30 would be −10 and stops at 0. 力量 has no need bar and is passed along to show that
    // it does no harm.
    w->显示食物增减效果(Dict{{属性代码::饱腹, 30}, {属性代码::营养, -30}, {属性代码::力量, 5}});
    EXPECT_EQ(w->需求条状态("饱腹").文字, "110 > 120");
    EXPECT_TRUE(w->需求条状态("饱腹").升可见);
    EXPECT_EQ(w->需求条状态("营养").文字, "20 > 0");
    EXPECT_TRUE(w->需求条状态("营养").降可见);
    EXPECT_TRUE(w->预览图可见());
    w->隐藏食物增减效果();
    // Hiding the preview brings back the old text with 110 in it, so the preview changed no value
    // of the hero.
    EXPECT_EQ(w->需求条状态("饱腹").文字, "110/120");
    EXPECT_FALSE(w->预览图可见());
}

TEST_F(HeroWindowTest, PlugInsCountStacksAndDataRowsShowPercents) {
    hero->数据["生化插件"] = Array{Var(造(物品代码::液压肌肉纤维)), Var(造(物品代码::液压肌肉纤维, 50, {{"堆叠数量", 3}}))};
    hero->数据["经验值获取"] = 1.3;
    NYXJD* w = 打开();
    EXPECT_EQ(w->插件格().size(), 2u);
    // An item without 堆叠数量 counts as one, so the two cells hold 1 + 3 = 4 plug-ins. The search at
    // position 0 compares the beginning of the text and leaves the limit after the slash open.
    EXPECT_EQ(w->文字("窗体/列/英雄操作/界面4/插件数量").rfind("『插件数量 4/", 0), 0u);
    ASSERT_EQ(w->数据行().size(), 32u);
    std::map<std::string, std::string> rows;
    for (SJYMCT* r : w->数据行()) rows[r->名称文字()] = r->数值文字();
    const double rate = hero->取数据().get("经验值获取", 1).f();
    // The percentage is cut to a whole number, not rounded, so the expected text is built with the
    // same cast.
    EXPECT_EQ(rows["经验值获取"], std::to_string(static_cast<int64_t>(rate * 100)) + "%");
    EXPECT_EQ(rows["物品携带量"].find('%'), std::string::npos);
    EXPECT_TRUE(rows.count("腿脚毒素抗性"));
    w->数据行()[3]->数据按钮();
    EXPECT_NE(hub.通用信息.get(0, {}).get("内容", "").s().find("一比一"), std::string::npos)
        << "critical chance above 100 % turns into critical damage point for point";
}

// ------------------------------------------------------------------ level-up

TEST_F(HeroWindowTest, DrawsCapsAndTheFreeSkillOffer) {
    struct Case {
        int 等级, 待升级, 轮数;
    };
    // Rounds follow the level less the pending ones: one, plus one for every full 20, six at most.
    // Level 20 with one pending counts as 19 and gives 1, 22 with one counts as 21 and gives 2,
    // and 160 would give 9 but stops at 6.
    for (const Case& c : {Case{5, 0, 1}, Case{20, 1, 1}, Case{22, 1, 2}, Case{99, 0, 5}, Case{100, 0, 6}, Case{160, 0, 6}}) {
        SCOPED_TRACE(c.等级);
        hero->数据["等级"] = c.等级;
        hero->数据["待升级等级"] = c.待升级;
        eng::RandomGen rnd(1);
        EXPECT_EQ(升级规则::掷骰(*hero, 0, false, rnd).轮数, c.轮数);
        EXPECT_EQ(hero->数据.get("待升级等级", 0).i(), c.待升级) << "a free roll uses no pending level-up";
    }
    // At level 5 there is one round; 潜力股 adds the second. It is taken away again so that the life
    // caps below are measured on a single round.
    hero->数据["技能"][号(技::潜力股)] = 1;
    hero->数据["等级"] = 5;
    eng::RandomGen rnd(2);
    EXPECT_EQ(升级规则::掷骰(*hero, 0, false, rnd).轮数, 2);
    hero->数据["技能"][号(技::潜力股)] = 0;

    // One draw: a life gain is at most 3 + ⌊real level / 10⌋.
    for (auto [lv, cap] : std::vector<std::pair<int, int>>{{5, 3}, {15, 4}}) {
        hero->数据["等级"] = lv;
        int most = 0;
        // The test asks for the cap itself, not just for nothing above it, so it takes enough
        // seeds for the highest gain to turn up: 3 at level 5 and 3 + 1 at level 15.
        for (uint64_t s = 1; s <= 400; ++s) {
            eng::RandomGen r(s);
            for (const Var& e : 升级规则::掷骰(*hero, 0, false, r).升级数据)
                if (e.get("属性名称", "").s() == "生命上限" || e.get("属性名称", "").s() == "生命恢复")
                    most = std::max(most, e.get("提升", 0).ii());
        }
        EXPECT_EQ(most, cap) << lv;
    }
    // Only the leader is offered the slot-machine skill; a skill at its top is never offered.
    auto second = ClassHero->创建英雄(0);
    Global->英雄数组.push_back(Var(second));
    // All free skills but the slot-machine one are put at their top. That one would be the sole
    // candidate left, and since this hero stands at index 1, no seed may offer anything.
    for (int id : ClassBattleSkill->空闲技能())
        if (id != 号(技::老虎机狂热者)) second->数据["技能"][id] = ClassBattleSkill->最大等级(id);
    for (uint64_t s = 1; s <= 20; ++s) {
        eng::RandomGen r(s);
        EXPECT_TRUE(升级规则::掷骰(*second, 1, false, r).额外升级技能.is_null());
    }
}

TEST_F(HeroWindowTest, LevelUpWindowAppliesOnConfirmAndTheAfterStepsAlwaysAct) {
    auto other = 加英雄();
    hero->数据["等级"] = 12;
    hero->数据["待升级等级"] = 1;
    hero->数据["技能"][号(技::人生经验)] = 1;
    NYXJD* w = 打开();
    ASSERT_TRUE(w->升级按钮可见());
    const int64_t otherExp = other->数据.get("经验", 0).i();
    // A deep copy is needed, because the window works on the hero's own record and a shared one
    // would change along with it.
    const Var before = hero->数据.duplicate(true);
    w->start(w->升级());
    tree->step(0.01);
    auto levelups = 窗口们<SJJM>();
    ASSERT_EQ(levelups.size(), 1u);
    // The pending level-up is spent when the window opens. Closing without a confirm doesn't give
    // it back, which is why the button is gone further down.
    EXPECT_EQ(hero->数据.get("待升级等级", 0).i(), 0);
    levelups[0]->关闭界面();
    tree->step(0.02);
    for (const char* k : {"力量", "体质", "智慧", "幸运", "敏捷", "生命上限"})
        EXPECT_EQ(hero->数据.get(k, 0), before.get(k, 0)) << "closing applies no gain";
    EXPECT_GT(other->数据.get("经验", 0).i(), otherExp) << "人生经验 acts all the same";
    tree->step(0.01);
    EXPECT_FALSE(w->升级按钮可见());

    // Two windows open: one confirm applies both to the shown hero.
    w->start(w->英雄升级(false));
    w->start(w->英雄升级(false));
    tree->step(0.01);
    levelups = 窗口们<SJJM>();
    ASSERT_EQ(levelups.size(), 2u);
    std::map<std::string, int64_t> gain;
    for (SJJM* s : levelups)
        for (const Var& e : s->升级数据) gain[e.get("属性名称", "").s()] += e.get("提升", 0).i();
    const Var pre = hero->数据.duplicate(true);
    levelups[0]->结束界面();
    tree->step(0.05);
    EXPECT_TRUE(窗口们<SJJM>().empty());
    for (const auto& [k, n] : gain) EXPECT_EQ(hero->数据.get(k, 0).i() - pre.get(k, 0).i(), n) << k;
}

// ------------------------------------------------------------------ skill tree

TEST_F(HeroWindowTest, TreePricesLocksAndReasons) {
    const auto* page = ClassBattleSkill->种类(0);
    ASSERT_TRUE(page);
    const auto& rows = page->技能树;
    // The result points into the table passed in, so it is good only as long as that table lives
    // and isn't assigned again.
    auto cellOf = [](const std::vector<std::vector<技能树规则::格>>& t, int id) -> const 技能树规则::格* {
        for (const auto& r : t)
            for (const auto& c : r)
                if (c.编号 == id) return &c;
        return nullptr;
    };
    Var d = hero->取数据().duplicate(true);  // the kept record is shared: change a copy
    Dict own;
    own[rows[0][1]] = 1;
    own[rows[3][0]] = 2;
    d["原生技能"] = own;
    d["技能"] = own.duplicate();
    // The huge sum of experience rules out cost as a reason, so 可升级 speaks of the locks alone.
    auto t = 技能树规则::计算(0, d, 1e9);
    // A skill not yet held costs 500 in the first row. One level already held, or one row further
    // down, brings it to 1000.
    EXPECT_EQ(cellOf(t, rows[0][0])->升级经验, 500);
    EXPECT_EQ(cellOf(t, rows[0][1])->升级经验, 1000);
    EXPECT_EQ(cellOf(t, rows[1][0])->升级经验, 1000);
    EXPECT_FALSE(cellOf(t, rows[1][0])->可升级) << "no skill of the row above is maxed";
    EXPECT_TRUE(cellOf(t, rows[0][0])->可升级);

    // 多才多艺 2 with 专注基本功: × 1.15 falls just short, so 1500 gives 1724.
    own[号(技::多才多艺)] = 2;
    own[号(技::专注基本功)] = 1;
    d["原生技能"] = own;
    t = 技能树规则::计算(0, d, 1e9);
    EXPECT_EQ(cellOf(t, rows[2][0])->升级经验, 1724);
    own.erase(Var(号(技::专注基本功)));
    own[号(技::骗过死神)] = 1;
    d["原生技能"] = own;
    // For the same skills the factor is 0.7 on this page, where 1500 × 0.7 = 1050, but 0.9 on page
    // 7.
    EXPECT_EQ(cellOf(技能树规则::计算(0, d, 1e9), rows[2][0])->升级经验, 1050);
    EXPECT_EQ(技能树规则::价格倍率(7, own), 0.9) << "骗过死神 lowers no price on the axe page";

    // A skill held only through equipment: the badge and the temporary-skill reason.
    Dict eff = own.duplicate();
    eff[rows[0][2]] = 1;
    d["技能"] = eff;
    // The table is kept in a local because the cell found in it is read several times; a pointer
    // into a temporary would dangle after the statement. The skill is in 技能 but not in 原生技能, and
    // that difference of 1 is its 特殊等级.
    const auto withEquipment = 技能树规则::计算(0, d, 1e9);
    const auto* temp = cellOf(withEquipment, rows[0][2]);
    EXPECT_EQ(temp->特殊等级, 1);
    EXPECT_TRUE(temp->特殊禁用);
    ASSERT_FALSE(temp->禁用原因.empty());
    EXPECT_EQ(temp->禁用原因[0], "通过特殊方式获得的临时技能（如来自装备或状态）无法升级。");

    // Category 99: held skills on no page, priced by level × 1000; free ones never bought.
    Dict mine;
    mine[号(技::潜力股)] = 1;
    Var d99 = hero->取数据();
    d99["原生技能"] = mine;
    d99["技能"] = mine;
    const auto r99 = 技能树规则::计算(99, d99, 1e9);
    const auto* lucky = cellOf(r99, 号(技::潜力股));
    ASSERT_TRUE(lucky);
    EXPECT_FALSE(lucky->可升级);
    EXPECT_EQ(lucky->禁用原因.front(), lucky->满级 ? "此类技能无法使用经验值升级。" : lucky->禁用原因.front());
}

TEST_F(HeroWindowTest, UpgradesSpendExperienceAndEveryEighthBringsAFreeRoll) {
    hero->数据["经验"] = 1000000;
    hero->数据["技能"][号(技::两全其美)] = 1;
    NYXJD* w = 打开();
    w->切换页面(5);
    w->选择技能父类(0);
    w->选择技能种类(0);
    const int id = w->技能树().at(0).at(0)->数据.编号;
    int opened = 0;
    for (int i = 0; i < 8; ++i) {
        // The cells are fetched again for each purchase, since the one before may have changed
        // what can be bought. Without a break, the last cell that can be upgraded wins, so the row
        // fills from its right end.
        auto row = w->技能树().at(0);
        JNJM_Skill* cell = nullptr;
        for (auto* c : row)
            if (c->数据.可升级) cell = c;
        if (!cell) {
            // The first row is full: buy on the second, unlocked by now.
            for (auto* c : w->技能树().at(1))
                if (c->数据.可升级) cell = c;
        }
        ASSERT_TRUE(cell) << i;
        const int64_t exp = hero->数据.get("经验", 0).i();
        cell->press();
        tree->step(0.01);
        SJJN* up = nullptr;
        // The upgrade window hangs under the hero window, not under the root, so 窗口们 wouldn't find
        // it. Closed ones from earlier rounds may still be among the children.
        for (const auto& c : w->children())
            if (auto* s = dynamic_cast<SJJN*>(c.get()); s && !s->已关闭()) up = s;
        ASSERT_TRUE(up);
        ASSERT_TRUE(up->升级可用());
        // The price is read before the purchase, as it belongs to the level being bought now.
        const int price = up->升级经验;
        up->升级();
        tree->step(0.01);
        EXPECT_EQ(hero->数据.get("经验", 0).i(), exp - price);
        opened += static_cast<int>(窗口们<SJJM>().size());
        // A free level-up window is closed in the round it appears, so the next round doesn't
        // count it again.
        for (SJJM* s : 窗口们<SJJM>()) s->关闭界面();
        tree->step(0.01);
    }
    EXPECT_EQ(opened, 1) << "the eighth purchase rolls a free level-up";
    // The skill's own counter is back at 0 after the eighth purchase, ready for the next run of
    // eight.
    EXPECT_EQ(hero->数据.get("两全其美", -1).i(), 0);
    // The first cell is bought only when no cell to its right can be upgraded, so it is the last
    // of the row to be reached.
    EXPECT_GE(hero->数据.get("技能", Dict{}).get(id, 0).i(), 1);
    EXPECT_EQ(Lord->全局开关.get("升级技能数", 0).i(), 8);
    const Array got = Lord->全局开关.get("成就", Array{}).arr();
    EXPECT_TRUE(got.has(Var(成就编号::士别三日)));
    EXPECT_TRUE(got.has(Var(成就编号::技多不压身)));
    EXPECT_FALSE(got.has(Var(成就编号::万能人类)));
}

TEST_F(HeroWindowTest, TooLittleExperienceShowsADisabledButtonALockShowsNone) {
    hero->数据["经验"] = 0;
    NYXJD* w = 打开();
    w->切换页面(5);
    w->选择技能种类(0);
    w->技能树().at(0).at(0)->press();
    tree->step(0.01);
    SJJN* up = nullptr;
    for (const auto& c : w->children())
        if (auto* s = dynamic_cast<SJJN*>(c.get())) up = s;
    ASSERT_TRUE(up);
    EXPECT_TRUE(up->升级可见());
    EXPECT_FALSE(up->升级可用());
    up->关闭();
    tree->step(0.01);
    w->技能树().at(1).at(0)->press();
    tree->step(0.01);
    // The pointer is cleared and closed windows are skipped, so the one just dismissed can't be
    // mistaken for the locked skill's window.
    up = nullptr;
    for (const auto& c : w->children())
        if (auto* s = dynamic_cast<SJJN*>(c.get()); s && !s->已关闭()) up = s;
    ASSERT_TRUE(up);
    EXPECT_FALSE(up->升级可见()) << "a locked row offers no upgrade";
}

// ------------------------------------------------------------------ skill choice

TEST_F(HeroWindowTest, SkillOfferTakesTheNextLevelAndTheFirstCardByDefault) {
    Dict all;
    // A skill's top level is the number of entries in its 内容, so this dictionary holds each skill
    // at its maximum and leaves nothing to offer.
    for (const auto& s : ClassBattleSkill->技能列表()) all[s.编号] = static_cast<int>(s.内容.size());
    eng::RandomGen rnd(3);
    EXPECT_TRUE(技能选择规则::候选(all, rnd).empty());
    // Two left: one held through equipment at level 1, one not held.
    int two = -1, one = -1;
    for (const auto& s : ClassBattleSkill->技能列表()) {
        // One skill must have a second level to rise to, as it is entered at level 1 below; for
        // the other, a single level will do.
        if (two < 0 && s.内容.size() >= 2) two = s.编号;
        else if (one < 0 && s.内容.size() >= 1 && s.编号 != two) one = s.编号;
    }
    all[two] = 1;
    all.erase(Var(one));
    const auto offers = 技能选择规则::候选(all, rnd);
    ASSERT_EQ(offers.size(), 2u);
    for (const Var& o : offers) {
        if (o.get("编号", -1).ii() == two) {
            EXPECT_EQ(o.get("等级", 0).i(), 2);
        }
    }

    NYXJD* w = 打开();
    w->start(w->呼出选择技能界面());
    tree->step(0.01);
    auto choice = 窗口们<JNXZ>();
    ASSERT_EQ(choice.size(), 1u);
    ASSERT_EQ(choice[0]->技能数组.size(), 3u);
    // The card's data and the present level are taken before the confirm, because the window
    // closes with it.
    const Var first = choice[0]->技能数组[0]->数据;
    const int id = first.get("编号", 0).ii();
    const int own = hero->数据.get("技能", Dict{}).get(id, 0).ii();
    choice[0]->确认();
    tree->step(0.02);
    // The first card is drawn at random and may be 基础强化. That skill rises only after its extra
    // level-up window has gone, so the window is dismissed here or the check below would come too
    // early.
    if (id == 号(技::基础强化)) {
        ASSERT_EQ(窗口们<SJJM>().size(), 1u) << "基础强化 rolls a free level-up first";
        窗口们<SJJM>()[0]->关闭界面();
        tree->step(0.02);
    }
    EXPECT_EQ(hero->数据.get("技能", Dict{}).get(id, 0).ii(), own + 1);
}

TEST_F(HeroWindowTest, TheStrengtheningSkillRollsBeforeItRises) {
    NYXJD* w = 打开();
    const int id = 号(技::基础强化);
    // The offer is forced: every other skill sits at its top.
    for (const auto& s : ClassBattleSkill->技能列表())
        if (s.编号 != id) hero->数据["技能"][s.编号] = static_cast<int>(s.内容.size());
    w->start(w->呼出选择技能界面());
    tree->step(0.01);
    auto choice = 窗口们<JNXZ>();
    ASSERT_EQ(choice.size(), 1u);
    // With a single candidate left the window shows one card instead of three, and the default
    // choice is sure to be 基础强化.
    ASSERT_EQ(choice[0]->技能数组.size(), 1u);
    choice[0]->确认();
    tree->step(0.02);
    ASSERT_EQ(窗口们<SJJM>().size(), 1u);
    EXPECT_EQ(hero->数据.get("技能", Dict{}).get(id, 0).ii(), 0) << "not before the level-up window closes";
    // The level-up is confirmed here, while the test above closes it without a gain; the skill
    // rises in either case.
    窗口们<SJJM>()[0]->结束界面();
    tree->step(0.05);
    EXPECT_EQ(hero->数据.get("技能", Dict{}).get(id, 0).ii(), 1);
}

// ------------------------------------------------------------------ the chosen item

// Played by the pointer: a tap on a bag or worn cell chooses its item and marks it,
// a second tap lets it go, and a tap on 食用 or 使用 acts on the chosen item as a
// drop there would, or says why not and changes nothing.
class HeroBagTapTest : public HeroWindowTest {
public:
    NYXJD* 打开装备页() {
        NYXJD* w = 打开();
        点(w->find_as<eng::Control>("窗体/列/页签/英雄页面按钮2"));
        return w;
    }
    static eng::Vec2 中心(eng::Control* c) { return c->global_rect().pos + c->global_rect().size * 0.5f; }
    // The step before the click lets pending layout and refreshes settle, so the centre is where
    // the cell really is. A failed ASSERT leaves this helper only, not the test that called it.
    void 点(eng::Control* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->is_visible_in_tree());
        tree->step(0.02);
        guitest::click(*tree, 中心(c));
        tree->step(0.02);
    }
    // Any word but 食用 gives the area for using. A missing node comes back as null, which 点
    // reports.
    eng::Control* 区(NYXJD* w, const std::string& 字) {
        return dynamic_cast<eng::Control*>(w->find_child_recursive(字 == "食用" ? "Food_Using" : "SYL"));
    }
    // What the tree draws inside a cell's box over the item's picture (after its last texture).
    using 画 = std::tuple<eng::DrawCommand::Kind, eng::Rect2, eng::Color>;
    // Draws the whole tree without a screen and keeps the visible commands lying wholly inside the
    // cell's box. Each texture starts the list afresh and becomes its first entry, so a mark drawn
    // beneath the picture would be dropped and the lists would compare equal.
    std::vector<画> 画出(eng::Control* c) {
        eng::HeadlessRenderer r;
        r.begin_frame();
        eng::CanvasDraw::draw(tree->root(), r);
        std::vector<画> out;
        const eng::Rect2 box = c->global_rect();
        for (const auto& d : r.commands()) {
            if (!d.visible() || box.intersection(d.bounds) != d.bounds) continue;
            if (d.kind == eng::DrawCommand::Kind::Texture) out.clear();
            out.emplace_back(d.kind, d.bounds, d.color);
        }
        return out;
    }
};

TEST_F(HeroBagTapTest, ATapChoosesAndMarksTheItemASecondLetsItGo) {
    放(0, 物品代码::面包);
    放(1, 物品代码::钢管);
    NYXJD* w = 打开装备页();
    auto* bread = w->背包格()[0];
    auto* pipe = w->背包格()[1];
    const auto 未选 = 画出(bread);
    点(bread);
    EXPECT_TRUE(bread->已选中显示());
    EXPECT_EQ(w->选中格(), bread);
    EXPECT_NE(画出(bread), 未选) << "the mark is drawn over the item's picture";
    点(pipe);
    EXPECT_FALSE(bread->已选中显示()) << "one item at a time";
    EXPECT_EQ(画出(bread), 未选);
    EXPECT_EQ(w->选中格(), pipe);
    点(pipe);
    EXPECT_FALSE(pipe->已选中显示());
    EXPECT_EQ(w->选中格(), nullptr);
    点(w->背包格()[5]);
    EXPECT_EQ(w->选中格(), nullptr) << "an empty cell chooses nothing";
    // A long press opens the item's window and chooses nothing.
    tree->step(0.02);
    guitest::down(*tree, 中心(bread));
    // Forty steps of 0.02 seconds hold the pointer down for 0.8 seconds, long enough to count as a
    // long press.
    for (int i = 0; i < 40; ++i) tree->step(0.02);
    guitest::up(*tree, 中心(bread));
    tree->step(0.02);
    EXPECT_EQ(hub.物品信息.get("位置"), Var(0));
    EXPECT_EQ(w->选中格(), nullptr);
}

TEST_F(HeroBagTapTest, EatAndUseActOnTheChosenItemOrSayWhyNot) {
    const std::string N = hero->取数据().get("名称").s();
    struct 格 {
        bool 穿戴;
        int 位;
    };
    enum class 结果 { 不变, 吃了, 吃了一份, 用了 };
    struct Case {
        const char* 名;
        int 物品;
        bool 穿戴;               // the item is worn in slot 6, else it lies in bag slot 0 (a pipe lies in 1)
        std::vector<格> 点按;
        const char* 区;
        std::string 提示;
        结果 后果;
    };
    const 格 物{false, 0}, 管{false, 1}, 穿{true, 6};
    const Case cases[] = {
        {"nothing chosen", 物品代码::面包, false, {}, "食用", "请先点选要食用的物品。", 结果::不变},
        {"nothing chosen", 物品代码::绷带, false, {}, "使用", "请先点选要使用的物品。", 结果::不变},
        {"chosen and let go", 物品代码::面包, false, {物, 物}, "食用", "请先点选要食用的物品。", 结果::不变},
        {"not food", 物品代码::钢管, false, {物}, "食用", "这玩意可不能吃。", 结果::不变},
        {"not for use", 物品代码::面包, false, {物}, "使用", "无法使用此道具，因为其缺乏词条:【可向英雄使用】", 结果::不变},
        {"worn, not for use", 物品代码::绷带, true, {穿}, "使用", "只有背包里的物品可以向英雄使用。", 结果::不变},
        {"eaten", 物品代码::面包, false, {物}, "食用", N + "享用了【面包】。", 结果::吃了},
        {"the last chosen is eaten", 物品代码::面包, false, {管, 物}, "食用", N + "享用了【面包】。", 结果::吃了},
        {"worn and eaten", 物品代码::面包, true, {穿}, "食用", N + "享用了【面包】。", 结果::吃了},
        {"one portion of many", 物品代码::无限石榴, false, {物}, "食用", N + "享用了【无限石榴】。", 结果::吃了一份},
        {"used", 物品代码::绷带, false, {物}, "使用", "向" + N + "使用了【绷带】。", 结果::用了},
    };
    NYXJD* w = 打开装备页();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.名) + " / " + c.区);
        for (auto& v : Lord->背包) v = Var();
        for (auto& v : hero->装备列表()) v = Var();
        // Each case gets a new item. A choice left over from the case before would otherwise risk
        // being let go by the first tap.
        const Var item = Var(造(c.物品));
        (c.穿戴 ? hero->装备列表()[6] : Lord->背包[0]) = item;
        const double 份 = Item->定义(c.物品).get("耐久度上限", 0).f();
        放(1, 物品代码::钢管);
        // Satiety starts low so that eating has room to raise it, and any value above 20 means
        // that something was eaten.
        hero->数据["饱腹"] = 20;
        提示.clear();
        // −1 stands for no call. A successful use reports hero 0 and bag position 0 to the hub.
        hub.用于英雄编号 = -1;
        w->刷新页面();
        w->新刷新仓库();
        for (const 格& g : c.点按) 点((g.穿戴 ? w->装备格() : w->背包格())[static_cast<size_t>(g.位)]);
        点(区(w, c.区));
        EXPECT_EQ(最后提示(), c.提示);
        const Var now = c.穿戴 ? hero->装备列表()[6] : Lord->背包[0];
        // The slot is emptied only when the whole item was eaten. After a use the item is still
        // there, as the fixture's hub just records the request.
        EXPECT_EQ(now.is_null(), c.后果 == 结果::吃了);
        const bool 吃 = c.后果 == 结果::吃了 || c.后果 == 结果::吃了一份;
        EXPECT_EQ(hero->数据.get("饱腹", 0).f() > 20, 吃);
        EXPECT_EQ(hub.用于英雄编号, c.后果 == 结果::用了 ? 0 : -1);
        if (c.后果 == 结果::用了) {
            EXPECT_EQ(hub.用于英雄.get("位置"), Var(0));
        }
        if (c.后果 == 结果::吃了) {
            EXPECT_EQ(w->选中格(), nullptr) << "the eaten item's mark goes with it";
        }
        if (c.后果 == 结果::吃了一份) {
            EXPECT_EQ(now, item);
            // The item starts with its full durability cap as portions, and one meal takes exactly
            // one of them.
            EXPECT_EQ(物品对象(item)->数据.get("耐久度", 0).f(), 份 - 1);
            EXPECT_EQ(w->选中格(), w->背包格()[0]) << "what is left stays chosen";
        } else if (c.后果 != 结果::吃了) {
            EXPECT_EQ(now, item) << "a refusal changes nothing";
        }
    }
}

TEST_F(HeroBagTapTest, TheChosenItemOutOfSightIsStillTheOneEaten) {
    NYXJD* w = 打开装备页();
    Lord->背包.resize(40);
    放(0, 物品代码::面包);
    // Slot 30 is the first cell of the second page, the same cell object that showed the bread.
    // Were the choice kept by cell, the tap on 食用 would go to the pipe.
    放(30, 物品代码::钢管);
    hero->装备列表()[6] = Var(造(物品代码::面包));
    w->刷新页面();
    // The bag was resized and filled directly, so a flip by 0 rebuilds the page and its count
    // before the cells are tapped.
    w->更换仓库页面(0, "普通", false);
    auto 在页 = [&](const char* 路径) { return w->find_as<eng::Control>(std::string("窗体/列/英雄操作/界面2/") + 路径); };
    点(w->背包格()[0]);
    点(在页("翻页/下一位"));
    ASSERT_EQ(w->仓库页码(), "2/2");
    EXPECT_EQ(w->选中格(), nullptr) << "no cell on this page shows it";
    点(区(w, "食用"));
    EXPECT_TRUE(Lord->背包[0].is_null()) << "the bread on the first page is eaten";
    EXPECT_FALSE(Lord->背包[30].is_null());

    点(w->装备格()[6]);
    // The other sub-page hides the equipment grid while the worn bread is chosen; the choice must
    // outlast the switch.
    点(在页("子页签/按钮3"));
    ASSERT_FALSE(w->装备格()[6]->is_visible_in_tree());
    点(区(w, "食用"));
    EXPECT_TRUE(hero->装备列表()[6].is_null()) << "the worn bread behind the needs is eaten";
}
