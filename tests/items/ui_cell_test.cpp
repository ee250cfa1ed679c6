// The inventory cell's drop rules, containers, drag hints and the headless drag
// from the bag onto equipment and back, and onto the eat zone.
#include "engine/Gui.h"
#include "items/DropZones.h"
#include "items/InventoryCell.h"
#include "items/ItemPicture.h"
#include "items/ShownHero.h"
#include "items/ui_fixture.h"
#include "state/UiSounds.h"
#include "../engine/gui_helpers.h"

using namespace itemfx;

namespace {

// Builds drag payloads and drops them on inventory cells, then reads the hero's equipment, the
// bag, and the toasts and sounds kept by the recorder. A payload names a source list and a
// position and leaves its array null, so those two values alone tell the cell which item is meant.
// Worn items are written straight into the equipment list, while bag items come from the fixture's
// helper. Calling SetUp again inside a test replaces the tree and the hero, so cells have to be
// made after it. The recorder's lists survive that call, which is why many checks look at the last
// toast or sound.
Var 载荷(const std::string& 来源, int 位置) { return Dict{{"位置", 位置}, {"来源", 来源}, {"数组", Var()}}; }

}  // namespace

class CellTest : public UiTest {
public:
    // The cell hangs under the current tree's root, so the returned pointer must not be used after
    // another SetUp. Source and number are set here because a drop compares them with the payload
    // to find out where the item is going.
    背包_存储单元类* 格(const std::string& 来源, int 编号) {
        auto* c = tree->root()->add<背包_存储单元类>("格子" + std::to_string(编号));
        c->放下位来源 = 来源;
        c->编号 = 编号;
        return c;
    }
    // Writes into the hero's live equipment list and passes by the drop rules, so a test can start
    // from a worn item without first having a drop accepted.
    void 穿(int 槽, int 编号, Dict 附加 = {}) {
        hero->装备列表()[static_cast<size_t>(槽)] = Var(造(编号, 50, 附加));
    }
};

// Each row may put on a blocking item, lays the tested item in bag slot 0 and drops it on an
// equipment slot. A refusal must show in four places: the cell's result, the toast, the untouched
// bag slot and the sound.
TEST_F(CellTest, EquipmentRefusalsGiveTheirExactTexts) {
    const std::string 帽 = Item->词条名称(词条代码::帽子);
    struct Case {
        const char* 名;
        int 物品;
        Dict 附加;
        int 槽;
        std::function<void(CellTest&)> 布置;
        std::string 提示;
    };
    // The unidentified helmet goes to slot 1, where a helmet does not fit anyway, yet a single
    // reason is expected: being unidentified replaces the slot reason instead of adding to it. The
    // last two rows meet the two-handed rule from both sides, first with the AK74 arriving on 4
    // while 5 is filled, then with a dagger arriving on 5 while the AK74 is worn on 4.
    std::vector<Case> cases = {
        {"no hat word", 物品代码::钢管, {}, 0, nullptr, "无法这么做，因为:\n钢管缺乏【" + 帽 + "】词条"},
        {"not a weapon", 物品代码::绷带, {}, 5, nullptr, "无法这么做，因为:\n绷带并非武器"},
        {"unidentified replaces the slot reason", 物品代码::安全帽, {{"增加词条", Array{词条代码::未鉴定}}}, 1, nullptr,
         "无法这么做，因为:\n不能装备未鉴定的物品。"},
        {"two-handed onto 4 while 5 is worn", 物品代码::AK74, {}, 4,
         [](CellTest& t) { t.穿(5, 物品代码::土制小手枪); }, "无法这么做，因为:\n该装备禁用了某些仍有装备存在的槽位。"},
        {"slot disabled by a worn two-hander", 物品代码::精钢匕首, {}, 5,
         [](CellTest& t) { t.穿(4, 物品代码::AK74); }, "无法这么做，因为:\n此装备栏被另一件装备禁用。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // Gives the row a new hero and tree; otherwise a weapon worn for one row would still block
        // slots in the next.
        SetUp();
        if (c.布置) c.布置(*this);
        Var it = 放(0, c.物品, c.附加);
        auto* cell = 格("装备", c.槽);
        cell->放下物品(载荷("仓库", 0));
        EXPECT_FALSE(cell->上次结果().允许);
        EXPECT_EQ(最后提示(), c.提示);
        EXPECT_EQ(Lord->背包[0], it) << "nothing moves on a refusal";
        EXPECT_EQ(音效.back(), 界面音效::拒绝);
    }
}

// Covers a move into an empty slot, an exchange that fails for both items, and one that succeeds.
// An exchange has to fit in both directions, so the refused one collects two reasons.
TEST_F(CellTest, WearingAndSwappingBetweenSlotsChecksBothItems) {
    Var gun = 放(0, 物品代码::AK74);
    格("装备", 4)->放下物品(载荷("仓库", 0));
    EXPECT_EQ(装备()[4], gun);
    EXPECT_TRUE(Lord->背包[0].is_null());

    // A hat in slot 0 and a face mask in slot 1 cannot trade places: each must fit the other's slot.
    SetUp();
    穿(0, 物品代码::安全帽);
    穿(1, 物品代码::防毒面具);
    auto* c1 = 格("装备", 1);
    c1->放下物品(载荷("装备", 0));
    EXPECT_FALSE(c1->上次结果().允许);
    EXPECT_EQ(c1->上次结果().理由.size(), 2u);  // the hat lacks 面部, the mask lacks 帽子

    // Two tools in item slots swap.
    SetUp();
    穿(6, 物品代码::绳索);
    穿(7, 物品代码::打火机);
    // Both handles are taken before the drop, since the list read afterwards already shows the
    // exchanged order.
    Var a = 装备()[6], b = 装备()[7];
    格("装备", 7)->放下物品(载荷("装备", 6));
    EXPECT_EQ(装备()[7], a);
    EXPECT_EQ(装备()[6], b);
}

// Source and position of the payload equal the cell's own, which sets 同格. Comparing the whole
// sound list shows that neither a refusal nor a second sound was added.
TEST_F(CellTest, DroppingOnItsOwnSlotOnlyPlaysTheSound) {
    Var it = 放(2, 物品代码::面包);
    auto* cell = 格("仓库", 2);
    cell->放下物品(载荷("仓库", 2));
    EXPECT_TRUE(cell->上次结果().同格);
    EXPECT_EQ(Lord->背包[2], it);
    EXPECT_EQ(音效, std::vector<std::string>{界面音效::放下});
    EXPECT_TRUE(提示.empty());
}

// The steps build on each other: an exchange moves the container to another slot, and the
// following drops aim at its new place.
TEST_F(CellTest, ContainersTakeWhatTheirRequirementAllows) {
    Var pack = 放(1, 物品代码::登山包, {{"空置", true}});
    Var bread = 放(0, 物品代码::面包);
    格("仓库", 1)->放下物品(载荷("仓库", 0));
    EXPECT_TRUE(Lord->背包[0].is_null());
    EXPECT_EQ(物品对象(pack)->数据.get("储存内容").arr()[0], bread);

    // A bottle holding wine refuses dirty water, then the two exchange places.
    Var bottle = 放(3, 物品代码::葡萄酒瓶, {{"预设储存", Array{Dict{{"编号", 物品代码::葡萄酒液}, {"质量", 50}}}}});
    Var dirty = 放(4, 物品代码::污水);
    格("仓库", 3)->放下物品(载荷("仓库", 4));
    // The first toast is read, which also shows that putting the bread into the backpack before
    // gave none.
    EXPECT_EQ(提示.front(), "【污水】不符合储存要求。");
    // A refused content does not cancel the drop: it falls back to an exchange, so the bottle now
    // lies in slot 4 and the next two drops go there.
    EXPECT_EQ(Lord->背包[3], dirty);
    EXPECT_EQ(Lord->背包[4], bottle);

    // The same wine goes in; a stone does not (仅限液体).
    Var wine = 放(5, 物品代码::葡萄酒液);
    格("仓库", 4)->放下物品(载荷("仓库", 5));
    EXPECT_TRUE(Lord->背包[5].is_null());
    Var stone = 放(6, 物品代码::碎石);
    格("仓库", 4)->放下物品(载荷("仓库", 6));
    // The stone ends in the bottle's slot, because the refused filling again turns into an
    // exchange.
    EXPECT_EQ(Lord->背包[4], stone);

    // Loot dropped on a bag container is exchanged, never put inside.
    Lord->可收集物资.set("道具", Array{Var(造(物品代码::面包))});
    Var pack2 = 放(7, 物品代码::挎包, {{"空置", true}});
    格("仓库", 7)->放下物品(载荷("收集", 0));
    EXPECT_EQ(Lord->可收集物资.get("道具", {}).arr()[0], pack2);
}

// One cell made for slot 0 is redrawn with items from slots 0, 1 and 2: it shows the properties it
// is handed, not what its own slot holds.
TEST_F(CellTest, RedrawShowsFillAndTheItemsOwnDurabilityMaximum) {
    Var pack = 放(0, 物品代码::登山包, {{"空置", true}});
    物品对象(pack)->数据.get("储存内容").arr()[0] = Var(造(物品代码::面包));
    auto* cell = 格("仓库", 0);
    cell->刷新物品(物品对象(pack)->取属性(), true);
    // The capacity is read from the item's definition, so a change in the item table does not
    // break the expected text.
    const int cap = Item->定义(物品代码::登山包).get("储存", {}).get("容量").ii();
    EXPECT_EQ(cell->容量文字(), "1/" + std::to_string(cap));

    Var sword = 放(1, 物品代码::精钢匕首);
    物品对象(sword)->数据["耐久度上限"] = 300;
    物品对象(sword)->数据["耐久度"] = 120;
    cell->刷新物品(物品对象(sword)->取属性(), true);
    EXPECT_DOUBLE_EQ(cell->耐久条上限(), 300);
    // The bar shows the maximum less the stored 耐久度: 300 - 120 = 180.
    EXPECT_DOUBLE_EQ(cell->耐久条值(), 180);

    Var secret = 放(2, 物品代码::精钢匕首, {{"增加词条", Array{词条代码::未鉴定}}});
    cell->刷新物品(物品对象(secret)->取属性(), true);
    EXPECT_TRUE(cell->鉴定条显示());
    // An unidentified item is drawn with frame 0, so its picture does not give it away.
    EXPECT_EQ(cell->图片()->当前帧(), 0);
}

TEST_F(CellTest, HeadlessDragFromBagToEquipmentAndBackAndOntoTheEatZone) {
    auto* bag0 = 格("仓库", 0);
    auto* bag1 = 格("仓库", 1);
    auto* hat = 格("装备", 0);
    auto* eat = tree->root()->add<Food_Using>();
    // The four rectangles do not overlap, so each pointer position used below belongs to one
    // control: (25,25) and (85,25) are the bag cells, (25,125) the equipment slot and (250,250)
    // the eat zone.
    bag0->set_rect({0, 0, 50, 50});
    bag1->set_rect({60, 0, 50, 50});
    hat->set_rect({0, 100, 50, 50});
    eat->set_rect({200, 200, 100, 100});
    int ends = 0;
    tree->root()->add<eng::Node>("hints")->add_to_group("背包格子");
    Var helmet = 放(0, 物品代码::安全帽);
    tree->step(0.016);

    guitest::drag(*tree, {25, 25}, {25, 125});
    tree->step(0.016);
    EXPECT_EQ(装备()[0], helmet);
    EXPECT_TRUE(Lord->背包[0].is_null());
    // The source cell must drop its picked-up state and the Gui must end the drag, or the next
    // drag would start from stale state.
    EXPECT_FALSE(bag0->拿取中);
    EXPECT_FALSE(eng::Gui::of(tree.get())->is_dragging());

    guitest::drag(*tree, {25, 125}, {85, 25});
    tree->step(0.016);
    EXPECT_EQ(Lord->背包[1], helmet);
    EXPECT_TRUE(装备()[0].is_null());

    Var bread = 放(0, 物品代码::面包);
    // Taken before eating, so the test asks for a rise without fixing how much a portion feeds.
    const double before = hero->数据.get("饱腹", 0).f();
    guitest::drag(*tree, {25, 25}, {250, 250});
    tree->step(0.016);
    EXPECT_TRUE(Lord->背包[0].is_null()) << "one portion eaten and gone";
    EXPECT_GT(hero->数据.get("饱腹", 0).f(), before);
    // find returns a byte offset. When it equals the byte length of the hero's name, the phrase
    // begins right where a leading name would end.
    EXPECT_EQ(提示.back().find("享用了【面包】"), std::string(hero->取数据().get("名称").s()).size());
    (void)ends;
}

// Holding is counted in steps of 0.1: four leave the request null and the fifth sends it.
TEST_F(CellTest, LongPressOpensTheInformationOnTheFifthTickUnlessUnidentified) {
    Var& asked = hub.物品信息;
    auto* cell = 格("仓库", 0);
    cell->set_rect({0, 0, 50, 50});
    放(0, 物品代码::面包);
    tree->step(0.01);
    guitest::down(*tree, {25, 25});
    for (int i = 0; i < 4; ++i) tree->step(0.1);
    EXPECT_TRUE(asked.is_null());
    tree->step(0.1);
    guitest::up(*tree, {25, 25});
    EXPECT_EQ(asked.get("来源"), Var("仓库"));
    EXPECT_EQ(asked.get("位置"), Var(0));
    // Tests identity and not equal contents: the request carries the bag itself, so its receiver
    // works on the live list.
    EXPECT_TRUE(asked.get("数组").arr().same(Lord->背包));

    // Cleared so that the answer of the first press cannot be mistaken for one from the second,
    // which is held for six ticks, one more than opening needs.
    asked = Var();
    放(0, 物品代码::面包, {{"增加词条", Array{词条代码::未鉴定}}});
    guitest::down(*tree, {25, 25});
    for (int i = 0; i < 6; ++i) tree->step(0.1);
    guitest::up(*tree, {25, 25});
    EXPECT_TRUE(asked.is_null());
    EXPECT_EQ(最后提示(), "这件物品尚未鉴定完成，因此无法查看。");
}

// The page points at hero 1 when that hero is removed, leaving a party of one. Asking for the
// current index brings 1 back to 0 and also stores the 0, as the last check reads from the
// temporary data.
TEST_F(CellTest, TheShownHeroStaysInsideThePartyAfterADeath) {
    Global->英雄数组.push_back(Var(ClassHero->创建英雄(0)));
    Lord->临时数据.set("英雄页面", 1);
    Global->英雄数组.erase(1);
    EXPECT_EQ(当前英雄编号(), 0);
    EXPECT_EQ(当前英雄(), Var(hero));
    EXPECT_EQ(Lord->临时数据.get("英雄页面", -1), Var(0));
}

// The rifle is still worn on 4 while the drop on 5 is judged. It therefore counts both as the item
// occupying a slot it would disable and as the one disabling slot 5.
TEST_F(CellTest, AWornTwoHanderMovedToTheOtherHandGivesBothReasonsInOneToast) {
    穿(4, 物品代码::AK74);
    auto* cell = 格("装备", 5);
    cell->放下物品(载荷("装备", 4));
    EXPECT_EQ(最后提示(), "无法这么做，因为:\n该装备禁用了某些仍有装备存在的槽位。\n此装备栏被另一件装备禁用。");
    // Back to an empty bag cell it goes.
    格("仓库", 3)->放下物品(载荷("装备", 4));
    EXPECT_TRUE(装备()[4].is_null());
    EXPECT_FALSE(Lord->背包[3].is_null());
}

TEST_F(CellTest, TheCollectBatchBringsTheOtherLootOfTheCode) {
    // A reference into the recorder, which hands this flag out when it is asked for the collect
    // state.
    bool& batch = hub.收集状态;
    batch = true;
    Array loot{Var(造(物品代码::面包)), Var(造(物品代码::钢管)), Var(造(物品代码::面包)), Var(造(物品代码::面包))};
    Lord->可收集物资.set("道具", loot);
    放(1, 物品代码::碎石);
    格("仓库", 0)->放下物品(载荷("收集", 0));
    EXPECT_TRUE(loot[0].is_null());
    EXPECT_FALSE(loot[1].is_null()) << "another code stays";
    EXPECT_TRUE(loot[2].is_null());
    EXPECT_TRUE(loot[3].is_null());
    int breads = 0;
    // Empty slots give no item object, so the pointer is tested before its code is read.
    for (const Var& e : Lord->背包) breads += 物品对象(e) && 物品对象(e)->编号() == 物品代码::面包 ? 1 : 0;
    EXPECT_EQ(breads, 3);
    EXPECT_EQ(物品对象(Lord->背包[2])->编号(), 物品代码::面包) << "slot 1 is taken, the next go to 2 and 3";
}
