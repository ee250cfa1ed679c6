// The camp: its main page by level and building count, the building window's pages,
// picks and build, storehouses and their boxes, leaving; the camp rule of the
// position table seen from the page.
#include <set>

#include "engine/HoldConfirm.h"
#include "heroes/Hero.h"
#include "state/Registry.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "skills/SkillIds.h"
#include "world/BuildingWindow.h"
#include "world/LocationPage.h"
#include "world/MapView.h"
#include "world/SupplyWindow.h"
#include "world_fixture.h"

using namespace worldtest;

namespace {

class 营地 : public 世界 {
protected:
    void SetUp() override {
        世界::SetUp();
        设地形(12, 30, 2);
        // Camps are keyed the other way round from positions: the key 30, 12 belongs to the camp
        // at 12, 30.
        Global->营地.set(Array{30, 12}, Dict{{"名称", "山脚营地"}, {"等级", 0}, {"建筑", Array{}}, {"日志", Array{}}, {"驻扎英雄", Array{}}});
        站在(12, 30);
        // Sent after the entry is in the table, so the map's nodes find the camp when they load
        // it.
        hub->tree()->call_group("地图节点", "载入营地");
    }
    Var 营() { return Global->营地.get(Array{30, 12}, {}); }
    行动页面* page() { return 世界地图->视图->页面(); }
    std::vector<std::string> 标签() {
        std::vector<std::string> out;
        for (tsxd* b : page()->行动数组()) out.push_back(b->数据().名称);
        return out;
    }
    tsxd* 按(const std::string& 名称) {
        for (tsxd* b : page()->行动数组())
            if (b->数据().名称 == 名称) return b;
        return nullptr;
    }
    YDSS* 建筑窗口() {
        // A closed window can still be among the children for a while, so those marked as closed
        // are passed over.
        for (auto& c : hub->浮动节点->children())
            if (auto* w = dynamic_cast<YDSS*>(c.get()); w && !w->已关闭()) return w;
        return nullptr;
    }
    WZSJ* 收集() {
        // The last one in the group is taken; null means that no collecting window is open.
        auto open = hub->tree()->nodes_in_group("收集物资");
        return open.empty() ? nullptr : static_cast<WZSJ*>(open.back());
    }
    Var 物(int code, double q = 60) { return Var(Item->创建物品(code, q)); }
    int 数(int code) {
        int n = 0;
        for (const Var& v : Lord->背包)
            if (auto it = 物品对象(v); it && it->编号() == code) ++n;
        return n;
    }
    // Makes the bag exactly 40 slots and fills it in the order given, without gaps, so a test can
    // work out the slot of an item.
    void 放进背包(std::initializer_list<std::pair<int, int>> items) {
        Lord->背包.clear();
        Lord->背包.resize(40);
        size_t i = 0;
        for (auto [code, n] : items)
            for (int k = 0; k < n; ++k) Lord->背包[i++] = 物(code);
    }
};

TEST_F(营地, 新营地的主页面) {
    世界地图->进入据点();
    步(3);
    // 特殊场景 is 0, 0 on the camp's main page and 0, 1 in its first building. The third number of 位置
    // is 1 inside the camp and 0 outside.
    EXPECT_EQ(Global->主数据.get("特殊场景", {}), Var(Array{0, 0}));
    EXPECT_EQ(Global->主数据.get("位置", {}), Var(Array{12, 30, 1}));
    EXPECT_EQ(page()->名称文字(), "简陋露营地");
    const std::string text = page()->描述文字();
    EXPECT_NE(text.find("当前营地建筑数量:0/1，通过升级营地来解锁更多建筑数量。"), std::string::npos);
    EXPECT_EQ(page()->图片编号(), 70);
    EXPECT_EQ(标签(), (std::vector<std::string>{"升级营地", "建造建筑", "离开营地"}));
    EXPECT_EQ(MapHooks->场景名称(Array{12, 30, 1}), "简陋露营地");
    // A higher camp reads the other way.
    营()["等级"] = 1;
    hub->移动位置(Array{12, 30, 1});
    步(3);
    EXPECT_EQ(page()->名称文字(), "露营地");
    EXPECT_EQ(page()->图片编号(), 224);
}

TEST_F(营地, 建筑窗口的页码和翻页) {
    世界地图->进入据点();
    步(3);
    按("升级营地")->press();
    步();
    YDSS* w = 建筑窗口();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->类型文字(), "新建");
    EXPECT_EQ(w->标题(), "仓库");
    EXPECT_EQ(w->页码(), "1/3");
    EXPECT_EQ(w->时间文字(), "花费时间:300");
    // Turning back from the first page wraps to the last, and turning on from there returns to the
    // first.
    w->翻页操作(-1);
    EXPECT_EQ(w->标题(), "测试建筑");
    EXPECT_EQ(w->页码(), "3/3");
    w->翻页操作(1);
    EXPECT_EQ(w->标题(), "仓库");
    EXPECT_FALSE(w->可建造());
    // Closing spends nothing and records nothing.
    w->关闭窗口();
    步(3);
    EXPECT_EQ(营().get("建筑", Array{}).size(), 0u);
}

TEST_F(营地, 建一个仓库_进去放东西_出来_离开营地) {
    放进背包({{物品代码::树枝, 1}, {物品代码::木棍, 1}});
    世界地图->进入据点();
    步(3);
    按("建造建筑")->press();  // opens the building window as 升级营地 does
    步();
    YDSS* w = 建筑窗口();
    ASSERT_NE(w, nullptr);
    // 翻页 takes a building's number and not a page index: there are three pages, and the 9 chosen
    // here is the 编号 stored once it is built.
    w->翻页(9);
    ASSERT_TRUE(w->可建造());
    // Minutes since midnight. Adding 1440 before the remainder below covers a build that passes
    // midnight: from 1430 to 30 gives 30 - 1430 + 1440 = 40.
    const int64_t minutes = Global->主数据.get("时", 0).i() * 60 + Global->主数据.get("分", 0).i();
    w->长按()->begin();
    步(2);
    EXPECT_EQ(数(物品代码::树枝), 0);
    EXPECT_EQ((Global->主数据.get("时", 0).i() * 60 + Global->主数据.get("分", 0).i() - minutes + 1440) % 1440, 40);
    步(3);
    ASSERT_EQ(营().get("建筑", Array{}).size(), 1u);
    EXPECT_EQ(营().get("建筑", Array{}).get(0, {}).get("编号", 0).i(), 9);
    EXPECT_EQ(标签(), (std::vector<std::string>{"升级营地", "#1 进入仓库", "离开营地"}));
    EXPECT_NE(page()->描述文字().find("1/1"), std::string::npos);

    按("#1 进入仓库")->press();
    步(3);
    EXPECT_EQ(Global->主数据.get("特殊场景", {}), Var(Array{0, 1}));
    EXPECT_EQ(page()->名称文字(), "仓库");
    按("打开储存箱")->press();
    步();
    WZSJ* box = 收集();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Lord->可收集物资.get("道具", Array{}).size(), 30u);
    // Put the stick from the bag into the box's tenth slot, then close.
    Array slots = Lord->可收集物资.get("道具", Array{}).arr();
    for (Var& v : Lord->背包)
        if (auto it = 物品对象(v); it && it->编号() == 物品代码::木棍) {
            slots[9] = v;
            v = Var();
        }
    box->结束收集();
    步(3);
    const Array stored = 营().get("建筑", Array{}).get(0, {}).get("储存", Array{}).arr();
    // The stick lay in slot 9 of 30, yet one entry is stored: empty slots are dropped on closing
    // and the stick moves to index 0.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(物品对象(stored[0])->编号(), 物品代码::木棍);

    按("离开仓库")->press();
    步(3);
    EXPECT_EQ(Global->主数据.get("特殊场景", {}), Var(Array{0, 0}));
    EXPECT_EQ(page()->名称文字(), "简陋露营地");
    按("离开营地")->press();
    步(3);
    EXPECT_TRUE(Global->主数据.get("特殊场景", {}).is_null());
    // Leaving keeps the map position and sets only the last number back to 0.
    EXPECT_EQ(Global->主数据.get("位置", {}), Var(Array{12, 30, 0}));
    EXPECT_FALSE(page()->可见());
    EXPECT_EQ(世界地图->视图->框标题(), "『山脚营地』");
}

class 建筑窗口 : public 营地 {
protected:
    // The input is set before the window joins the tree, and the building is chosen after a step
    // has let it start. The tree owns the window; the caller gets a borrowed pointer.
    YDSS* 开(int page, Dict in = {}) {
        auto w = std::make_unique<YDSS>();
        w->设置输入(in);
        YDSS* raw = hub->浮动节点->add_child(std::move(w));
        步();
        raw->翻页(page);
        return raw;
    }
};

TEST_F(建筑窗口, 结构改良减少木板和铁钉) {
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    leader->技能升级(static_cast<int>(skills::技能编号::结构改良));
    YDSS* w = 开(2);
    ASSERT_EQ(w->材料行().size(), 3u);
    EXPECT_EQ(w->材料行()[0]->数据.get("数量", 0).i(), 4);  // 木板 6 → 4
    EXPECT_EQ(w->材料行()[1]->数据.get("数量", 0).i(), 3);  // 干草 stays
    EXPECT_EQ(w->材料行()[2]->数据.get("数量", 0).i(), 2);  // 铁钉 3 → 2
    // The building table still says 6, so the skill's saving is worked out for the window and not
    // written into the shared data.
    EXPECT_EQ(CL->取建筑(2).get("升级", Array{}).get(0, {}).get("材料", Array{}).get(0, {}).get("数量", 0).i(), 6);
}

TEST_F(建筑窗口, 先挑装备和地上的_两行不挑同一格) {
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    放进背包({{物品代码::木工锤, 1}, {物品代码::美工刀, 1}});
    Var worn = 物(物品代码::大铁锤);
    // Writing into this array equips the hammer, as it shares its entries with the leader's own
    // equipment.
    Var gear = leader->数据.get("装备", Array{});
    gear[6] = worn;  // an equipped hammer comes before the bag's
    YDSS* w = 开(2);
    ASSERT_EQ(w->工具行().size(), 2u);
    ASSERT_TRUE(w->工具行()[0]->编号);
    EXPECT_EQ(w->工具行()[0]->编号->front().物品, worn);
    // Two rows that both accept hammers: 熔炉 wants a 捶打 4 material; the equipped one
    // serves it, and nothing else serves twice.
    const auto keys = w->取已选择物品数组();
    // A set drops repeats, so equal sizes mean that no item was picked for two rows.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
}

TEST_F(建筑窗口, 建造磨损工具_一点耐久的工具用完就没了) {
    放进背包({{物品代码::木板, 6}, {物品代码::干草, 3}, {物品代码::铁钉, 3}, {物品代码::木工锤, 1}, {物品代码::武士刀, 1}});
    // The items are laid in order: 6 planks, 3 hay and 3 nails take slots 0 to 11, so the hammer
    // is in 12 and the sword in 13.
    auto hammer = 物品对象(Lord->背包[12]);
    auto knife = 物品对象(Lord->背包[13]);
    hammer->置物品耐久度(1, false, true);  // one point left
    const double knife_before = knife->取物品耐久度().get("耐久度", 0).f();
    YDSS* w = 开(2);
    ASSERT_TRUE(w->可建造());
    w->建造();
    EXPECT_EQ(w->取结果(), Var(Dict{{"确认", true}, {"编号", 2}}));
    步(2);
    EXPECT_EQ(数(物品代码::木板) + 数(物品代码::干草) + 数(物品代码::铁钉), 0);
    // Building costs a tool one point: the hammer had one left and disappears, while the sword
    // stays with one point less.
    EXPECT_EQ(数(物品代码::木工锤), 0);
    EXPECT_EQ(数(物品代码::武士刀), 1);
    EXPECT_DOUBLE_EQ(knife->取物品耐久度().get("耐久度", 0).f(), knife_before - 1);
}

}  // namespace
