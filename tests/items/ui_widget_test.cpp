// The condition cells, the small detail widgets, the requirement and product rows
// and the item picture.
#include "engine/Assets.h"
#include "engine/Gui.h"
#include "items/DetailWidgets.h"
#include "items/DropZones.h"
#include "items/InventoryCell.h"
#include "items/ItemPicture.h"
#include "party/NeedCells.h"
#include "items/WorkRows.h"
#include "items/ui_fixture.h"
#include "skills/BattleSkillTables.h"
#include "../engine/gui_helpers.h"

using namespace itemfx;

// Puts single widgets on the tree's root, fills their public fields and reads back what they would
// show. Cells that stay on screen are redrawn by an explicit refresh or by stepping the tree,
// whereas the row widgets build their text on entering the tree and must be filled before they are
// added. Taps and drags go through the pointer helpers, and whatever a widget asks of the main
// screen lands in the recorder. Food and drink act on the fixture's hero, so those tests compare a
// need before and after.
class WidgetTest : public UiTest {};

// The three rows are a need without a condition, one with a harmful condition and one with a
// helpful condition. The number is hidden when no condition applies, and the helpful one switches
// the style and turns the sign negative.
TEST_F(WidgetTest, NeedCellsShowHintsConditionLinesAndNumbers) {
    struct Case {
        const char* 需求;
        double 值;
        Dict 损伤;
        std::string 行尾;
        std::string 数字;
        bool 获益;
    };
    std::vector<Case> cases = {
        {"饱腹", 30, {}, "你的肚子在咕咕叫。", "", false},
        {"营养", 20, {{"缺乏营养", Dict{{"数值", 1}}}}, "\n缺乏营养的情况正在恶化", "0.2", false},
        {"心情", 80, {{"心情高昂", Dict{{"数值", 2}}}}, "\n正在从心情高昂中获益", "-0.2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.需求);
        auto* cell = tree->root()->add<XQJD>();
        cell->类型 = true;
        cell->需求编号 = c.需求;
        // A need cell finds its value under the need's name, its limit under that name plus _最大上限,
        // and the related conditions in 损伤.
        cell->数据 = Dict{{c.需求, c.值}, {std::string(c.需求) + "_最大上限", 100}, {"损伤", c.损伤}};
        cell->刷新();
        const std::string& hint = cell->提示();
        // Guards the subtraction in the next check: with a hint shorter than the expected ending
        // the unsigned start position would wrap round and substr would throw.
        ASSERT_GE(hint.size(), c.行尾.size());
        EXPECT_EQ(hint.substr(hint.size() - c.行尾.size()), c.行尾);
        EXPECT_EQ(cell->数字可见(), !c.数字.empty());
        if (!c.数字.empty()) {
            EXPECT_EQ(cell->数字(), c.数字);
        }
        EXPECT_EQ(cell->获益样式(), c.获益);
        EXPECT_DOUBLE_EQ(cell->条值(), c.值);
    }
}

// With 类型 false the cell shows an injury chosen by its code. A falling value (-0.4) gives the
// beneficial style and a rising one (0.6) does not.
TEST_F(WidgetTest, InjuryCellsFollowTheirHourlySignAndLightForTheirCode) {
    auto* cell = tree->root()->add<XQJD>();
    cell->类型 = false;
    cell->损伤编号 = 损伤代码::流血;
    cell->数据 = Dict{{"数值", 3}, {"已治疗", 1}, {"损伤增加值", -0.4}};
    cell->刷新();
    EXPECT_EQ(cell->标签(), "流血");
    EXPECT_TRUE(cell->获益样式());
    EXPECT_DOUBLE_EQ(cell->条上限(), 400);
    cell->数据 = Dict{{"数值", 3}, {"已治疗", 0}, {"损伤增加值", 0.6}};
    cell->刷新();
    EXPECT_FALSE(cell->获益样式());
    tree->step(0.01);
    // The outer array is the argument list of the call and the inner one the single argument, a
    // list of injury codes. The cell lights up if its own code is among them, so a list with the
    // fracture alone leaves the bleeding cell dark.
    tree->call_group("损伤格子", "显示动画", Array{Var(Array{损伤代码::骨折})});
    EXPECT_FALSE(cell->高亮());
    tree->call_group("损伤格子", "显示动画", Array{Var(Array{损伤代码::骨折, 损伤代码::流血})});
    EXPECT_TRUE(cell->高亮());
    tree->call_group("损伤格子", "隐藏选中");
    EXPECT_FALSE(cell->高亮());
}

// The dropped item is a container, so the cell has to look inside it. The water in entry 0 is used
// up, while the backpack itself keeps its bag slot.
TEST_F(WidgetTest, DroppingACanteenOnTheWaterCellDrinksItsContent) {
    auto* cell = tree->root()->add<XQJD>();
    cell->类型 = true;
    cell->需求编号 = "饮水";
    Var pack = 放(0, 物品代码::登山包, {{"空置", true}});
    物品对象(pack)->数据.get("储存内容").arr()[0] = Var(造(物品代码::净水));
    const double before = hero->数据.get("饮水", 0).f();
    cell->放下物品(Dict{{"来源", "仓库"}, {"位置", 0}, {"数组", Var()}});
    EXPECT_GT(hero->数据.get("饮水", 0).f(), before);
    EXPECT_TRUE(物品对象(pack)->数据.get("储存内容").arr()[0].is_null());
    EXPECT_EQ(Lord->背包[0], pack);
}

// The need cell and 垃圾 target are never handed the bread by the test; the drag itself makes them
// react, and its end has to undo that even when nothing accepted the item.
TEST_F(WidgetTest, DraggingFoodPreviewsOnNeedCellsAndTheDragEndClearsIt) {
    auto* need = tree->root()->add<XQJD>();
    need->类型 = true;
    need->需求编号 = "饱腹";
    auto* trash = tree->root()->add<LJ>();
    auto* bag = tree->root()->add<背包_存储单元类>("格子0");
    bag->放下位来源 = "仓库";
    bag->set_rect({0, 0, 50, 50});
    放(0, 物品代码::面包);
    tree->step(0.01);
    guitest::down(*tree, {25, 25});
    // The pointer first moves a short way inside the source cell and then far from it, as a real
    // drag would, before the hints are read.
    guitest::move(*tree, {40, 40});
    guitest::move(*tree, {200, 300});
    EXPECT_GT(need->预览增(), 0);
    EXPECT_TRUE(trash->高亮());
    guitest::up(*tree, {340, 620});  // let go over nothing
    tree->step(0.01);
    // All hints are gone, the source cell is no longer picked up and the bread is still in its
    // slot: an unaccepted drop changes nothing.
    EXPECT_EQ(need->预览增(), 0);
    EXPECT_FALSE(trash->高亮());
    EXPECT_FALSE(bag->拿取中);
    EXPECT_FALSE(Lord->背包[0].is_null());
}

TEST_F(WidgetTest, StatusIconBadgeAndTap) {
    Var& shown = hub.状态信息;
    auto* icon = tree->root()->add<英雄_状态类>();
    icon->状态数据 = Dict{{"图像", 15}, {"名称", "流血"}};
    icon->刷新显示();
    EXPECT_FALSE(icon->徽标可见());
    // The count is changed without calling for a redraw. Stepping just past 刷新间隔 shows that the
    // icon reads its data again by itself, and that the badge appears once 层数 is there.
    icon->状态数据["层数"] = 3;
    tree->step(英雄_状态类::刷新间隔 + 0.01);
    EXPECT_TRUE(icon->徽标可见());
    EXPECT_EQ(icon->徽标(), "3");
    EXPECT_EQ(icon->图像(), 15);
    icon->set_rect({0, 0, 40, 40});
    guitest::click(*tree, {20, 20});
    EXPECT_EQ(shown.get("名称"), Var("流血"));
    // The recorder keeps the last request, so it is emptied before checking that an icon with 可选
    // off sends none.
    shown = Var();
    icon->可选 = false;
    guitest::click(*tree, {20, 20});
    EXPECT_TRUE(shown.is_null());
}

// Picks the first skill whose highest level is 3, so the number of pips is known: level 1 of 3
// gives one lit and two dark.
TEST_F(WidgetTest, SkillCellPipsAndLongPress) {
    int id = -1;
    for (const auto& s : ClassBattleSkill->技能列表())
        if (ClassBattleSkill->最大等级(s.编号) == 3) {
            id = s.编号;
            break;
        }
    // Stops the test if the table has no such skill, because the code below would otherwise use -1
    // as a skill number.
    ASSERT_GE(id, 0);
    Array& opened = hub.通用信息;
    auto* cell = tree->root()->add<英雄_技能类>();
    cell->编号 = id;
    cell->等级 = 1;
    cell->刷新();
    EXPECT_EQ(cell->点(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(cell->名称(), ClassBattleSkill->等级行(id, 1)->名称);
    EXPECT_EQ(cell->等级文字(), "LV 1");
    cell->显示内容();
    // Five ticks are half of a full hold. Letting go must drop them: if they were kept, the nine
    // ticks of the second press would make 14 and open the text early, whereas a new count opens
    // on the tenth.
    for (int i = 0; i < 5; ++i) tree->step(英雄_技能类::计时间隔);
    cell->长按松开();
    EXPECT_TRUE(opened.empty());
    cell->显示内容();
    for (int i = 0; i < 9; ++i) tree->step(英雄_技能类::计时间隔);
    EXPECT_TRUE(opened.empty()) << "the count starts again from 0";
    tree->step(英雄_技能类::计时间隔);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].get("类型"), Var("长文本"));
    // Opening also clears the count, so holding on starts from 0 again.
    EXPECT_EQ(cell->按住计数(), 0);
}

TEST_F(WidgetTest, RowsShowTheirFieldsAsTheyEnter) {
    auto* ab = tree->root()->add_child(std::make_unique<XNCT>());
    (void)ab;
    // The name and level are set while the row is still outside the tree, since the title is made
    // on entry. The row added before it had no fields set and has to enter as well.
    auto x = std::make_unique<XNCT>();
    x->名称 = "锋利";
    x->等级 = 3;
    XNCT* row = tree->root()->add_child(std::move(x));
    EXPECT_EQ(row->标题(), "锋利 Lv.3");
    EXPECT_FALSE(row->额外可见());

    struct Case {
        const char* 名;
        Var 值;
        std::string 文字;
    };
    // The attribute's name decides the format: 0.85 is a fraction and becomes 85.0%, 11 is already
    // in percent and becomes 11.0%, and a string such as +3 passes unchanged.
    for (const Case& c : {Case{"经验值获取", 0.85, "85.0%"}, Case{"负面状态持续时间", 11, "11.0%"}, Case{"力量", "+3", "+3"}}) {
        SCOPED_TRACE(c.名);
        auto a = std::make_unique<词条_属性类>();
        a->名称 = c.名;
        a->内容 = c.值;
        EXPECT_EQ(tree->root()->add_child(std::move(a))->数值文字(), c.文字);
    }
}

TEST_F(WidgetTest, RequirementAndProductRows) {
    // Sets the data before adding the row, as its lines are written on entry, and returns the row
    // that the tree now owns.
    auto row = [&](Var 数据) {
        auto r = std::make_unique<NZZGJ>();
        r->数据 = 数据;
        return tree->root()->add_child(std::move(r));
    };
    const std::string 布 = Item->物品名称(物品代码::布片);
    // The count is written when 数量 is present; the next row leaves it out and the text ends after
    // the name.
    EXPECT_EQ(row(Dict{{"要求", Dict{{"要求_编号_真", Array{物品代码::布片}}}}, {"数量", 3}})->文字(),
              std::vector<std::string>{"需要物品:【" + 布 + "】 × 3。"});
    EXPECT_EQ(row(Dict{{"要求", Dict{{"要求_编号_真", Array{物品代码::布片}}}}})->文字(),
              std::vector<std::string>{"需要物品:【" + 布 + "】。"});
    EXPECT_EQ(row(Dict{{"要求", Dict{{"要求_任一词条", Dict{{词条代码::食物, true}, {词条代码::液体, true}}}}}})->文字(),
              std::vector<std::string>{"至少拥有其中一个词条:【食物】、【液体】。"});
    // Two conditions give two separate lines. 要求_容器 is false here and still produces its line, so
    // the key's presence is what matters for the text.
    EXPECT_EQ(row(Dict{{"要求", Dict{{"要求_容器", false}, {"要求_技能", Dict{{能力代码::捶打, 2}}}}}})->文字(),
              (std::vector<std::string>{"作为容器使用。", "拥有物品能力【捶打】至少2级。"}));

    auto* picked = row(Dict{{"要求", Dict{}}, {"数量", 2}});
    Var bread = 放(0, 物品代码::面包);
    // One picked reference against a quantity of 2 gives 1/2. The counter follows after 刷新物品, not
    // on assignment.
    picked->编号 = std::vector<ItemSlotRef>{ItemSlotRef{"背包", 0, bread, Lord->背包, std::nullopt}};
    picked->刷新物品();
    EXPECT_EQ(picked->计数文字(), "1/2");

    auto p = std::make_unique<NZZCL>();
    // A quantity given as a pair is shown as a range, here 1-3.
    p->数据 = Dict{{"编号", 物品代码::木板}, {"数量", Array{1, 3}}};
    EXPECT_EQ(tree->root()->add_child(std::move(p))->文字(), "产出1-3个【木板】。");
}

TEST_F(WidgetTest, ItemPictureFramesAndPlaceholders) {
    auto* pic = tree->root()->add<ItemPos>();
    struct Case {
        Var x;
        int 帧;
        bool 下表;
    };
    // The pictures are spread over two sheets, with 1199 the last frame on the upper and 1200 the
    // first on the lower; the frame number itself is not shifted. Numeric text is converted, other
    // text falls back to 0, and 12.9 is cut to 12, not rounded.
    for (const Case& c : {Case{1199, 1199, false}, Case{1200, 1200, true}, Case{"37", 37, false}, Case{"无", 0, false},
                          Case{12.9, 12, false}}) {
        SCOPED_TRACE(c.x.str());
        pic->置图像(c.x);
        EXPECT_EQ(pic->当前帧(), c.帧);
        EXPECT_EQ(pic->下表显示(), c.下表);
    }
    // With the art built the pipe is a picture; without its sheet, a tile with the name's first character.
    pic->置物品(造(物品代码::钢管)->取属性());
    EXPECT_FALSE(eng::AssetLibrary::is_placeholder(pic->texture()));
    EXPECT_EQ(pic->占位文字(), "");
    // Points the upper sheet at a picture that does not exist, which forces the text tile. It has
    // to follow the check above, which needs the real sheet.
    eng::Assets->define_sheet(ItemPos::上表, {"gfx/没有这张图.png"});
    pic->置物品(造(物品代码::钢管)->取属性());
    EXPECT_EQ(pic->占位文字(), "钢");
    // For an unidentified item the tile shows a question mark, because the first character would
    // give away part of the name.
    pic->置物品(造(物品代码::钢管, 50, {{"增加词条", Array{词条代码::未鉴定}}})->取属性());
    EXPECT_EQ(pic->占位文字(), "?");
}
