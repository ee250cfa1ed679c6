// The road a player takes through the world map, headless with the real hub and
// hooks: tap a cell, move, let the clock carry the party there, enter a place, act
// and leave; scavenge, leave finds on the ground and take them from the pile; found
// a camp, build a storehouse and fill its box; save and load mid-travel and on a
// camp page.
#include "engine/Button.h"
#include "engine/Gui.h"
#include "engine/HoldConfirm.h"
#include "engine/Scroll.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "main/Qj.h"
#include "world/BuildingWindow.h"
#include "world/LocationPage.h"
#include "world/MapView.h"
#include "world/ScriptRegistry.h"
#include "world/SupplyWindow.h"
#include "world_fixture.h"

using namespace worldtest;

namespace {

// Drives whole play sequences against the real hub, with two clocks in turn: 步 runs frames, so
// windows, pages and tasks catch up after a press, while 时间流逝 runs game time, which carries the
// party and the search. Pages and windows are looked up afresh through 图, 按 and 收集 after such a
// step, because a press can replace them. Results are then read from the shared state in Global
// and Lord. A load swaps in a new main screen, so nothing taken from the old hub may be used after
// 读.
class 一局 : public 世界 {
protected:
    New_Map* 图() { return 世界地图->视图; }
    // A tap on the map at the cell's centre, through the GUI as a pointer would.
    void SetUp() override {
        世界::SetUp();
        // No roaming unit or map event of the new game stands in the way.
        for (auto& u : 世界地图->地图单位数组) u->移除();
        Global->地图事件.clear();
    }
    // The pointer goes down and up at one global position, so the GUI sees a tap and not a drag.
    // Cells are 48 wide: cell (20, 20) is tapped at local (984, 984), since 20 × 48 + 24 = 984.
    void 点(int x, int y) {
        const eng::Vec2 at = 图()->地图区()->to_global({x * 48 + 24.f, y * 48 + 24.f});
        auto* gui = eng::Gui::of(&tree);
        eng::InputEvent down;
        down.kind = eng::InputEvent::Kind::PointerDown;
        down.pos = at;
        gui->input(down);
        eng::InputEvent up = down;
        up.kind = eng::InputEvent::Kind::PointerUp;
        gui->input(up);
        步();
    }
    // Being on the cell is not enough, travel must also have ended. The check comes before each
    // tick, so an arrival on the very last tick still returns false.
    bool 走到(格 c, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (世界地图->队伍格() == c && !世界地图->旅行中()) return true;
            hub->时间流逝(1);
        }
        return false;
    }
    // Null while no window is open; callers assert on it or loop until it appears.
    WZSJ* 收集() {
        auto open = hub->tree()->nodes_in_group("收集物资");
        return open.empty() ? nullptr : static_cast<WZSJ*>(open.back());
    }
    // Matches the full label among the actions of the page shown now, null if there is none.
    // Building entries carry their number in the label, as in "#1 进入仓库".
    tsxd* 按(const std::string& 名称) {
        for (tsxd* b : 图()->页面()->行动数组())
            if (b->数据().名称 == 名称) return b;
        return nullptr;
    }
    // Saving is a task that needs frames to finish. After ten steps without an answer this counts
    // as a failed save.
    bool 存(const std::string& stem) {
        auto t = hub->保存游戏("", Var("测试"), Var(stem));
        for (int i = 0; i < 10 && !t.done(); ++i) 步(1, 0.01);
        return t.done() && t.result();
    }
    // Loads as the loading screen does: the request is placed first, an empty scene replaces the
    // old main screen, and 新局准备 runs before the new one is built. A failed ASSERT here ends this
    // helper but not the calling test.
    void 读(const std::string& stem) {
        ASSERT_TRUE(请求读档(stem));
        tree.change_scene(std::make_unique<eng::Node>());
        tree.step(0.001);
        新局准备();
        hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
        tree.step(0.001);
        hub->主界面处理(true);
        步(3);
    }
    // Both ranges are inclusive and the map data is indexed row first, [y][x]. 同步 follows the raw
    // writes so that 格子 agrees with them. Terrain 2 everywhere keeps the walk short and
    // predictable.
    void 平地(int x0, int x1, int y0, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) {
                Lord->地图数据[static_cast<size_t>(y)].arr()[static_cast<size_t>(x)]["土地类型"] = 2;
            }
        世界地图->格子.同步();
    }
};

// The script object is made by the registered factory, out of the test's reach, so the talk
// counter is static.
struct 小镇 : 地图事项脚本 {
    static inline int 交谈 = 0;
    场景描述 场景数据() const override { return {"格罗夫镇", "广场上有人在晒太阳。", 5}; }
    std::vector<可行动项> 取可执行项目() override {
        return {{"和镇长交谈", {}, 0, "格罗夫镇_交谈", {}, false, {}}, {"离开据点", {}, 10, "离开据点", {}, false, {}}};
    }
    eng::Task<> 执行项目(std::string k, Dict) override {
        if (k == "格罗夫镇_交谈") ++交谈;
        if (k == "离开据点") {
            // Layer 0 of the same cell is the open map; the test reads this back through 队伍层 after
            // leaving.
            Main->移动位置(Array{20, 20, 0});
            Main->停止城市主题曲();
        }
        co_return;
    }
};

TEST_F(一局, 点地图_走过去_进城办事_出城) {
    地点脚本::替身 grove("GroveTown_1", [] { return std::make_unique<小镇>(); });
    平地(17, 21, 19, 21);
    站在(18, 20);
    // The tap travels through real GUI coordinates, so the view is first moved to the party, two
    // cells from the target.
    图()->移动视角({18, 20});
    步(2);
    点(20, 20);
    EXPECT_EQ(世界地图->当前选中位置, (格{20, 20}));
    ASSERT_TRUE(图()->移动按钮()->is_visible());
    static_cast<eng::Button*>(图()->移动按钮())->press();
    EXPECT_TRUE(世界地图->旅行中());
    EXPECT_FALSE(图()->格子框()->is_visible());
    EXPECT_FALSE(图()->线段().empty());
    ASSERT_TRUE(走到({20, 20}));
    EXPECT_TRUE(图()->格子框()->is_visible());
    EXPECT_TRUE(世界地图->格子.据点解锁(20, 20));  // found on arrival
    EXPECT_EQ(图()->框标题(), "『格罗夫镇』");
    图()->框按钮("按钮2")->press();
    步(3);
    ASSERT_TRUE(图()->页面()->可见());
    按("和镇长交谈")->press();
    EXPECT_EQ(小镇::交谈, 1);
    按("离开据点")->press();
    步(3);
    EXPECT_EQ(世界地图->队伍层(), 0);
    EXPECT_FALSE(图()->页面()->可见());
}

TEST_F(一局, 搜刮_东西留在地上_再从地上拿走) {
    平地(9, 11, 9, 11);
    站在(10, 10);
    Lord->地图数据[10].arr()[10]["资源"]["产物"] = Dict{{std::to_string(物品代码::树枝), 1e9}};
    // Two empty slots are the whole bag, which forces a remainder: if five things are found, three
    // must lie on the ground.
    Lord->背包.clear();
    Lord->背包.resize(2);
    图()->框按钮("按钮1")->press();
    // The search runs on game time, so the clock is advanced until its window opens, for at most
    // 30 ticks.
    for (int i = 0; i < 30 && !收集(); ++i) hub->时间流逝(1);
    ASSERT_NE(收集(), nullptr);
    const int found = std::stoi(收集()->收集标题());
    收集()->全部收集();  // two fit; the rest stays
    收集()->结束收集();
    步(3);
    Var pile = Global->地图资源.get(地面键(10, 10), {});
    ASSERT_TRUE(pile.is_dict());
    EXPECT_EQ(static_cast<int>(pile.get("物品", Array{}).size()), found - 2);
    // With room for everything, the second visit empties the pile, and its key must then vanish
    // from 地图资源 instead of keeping an empty list.
    Lord->背包.resize(20);
    图()->框按钮("地块资源")->press();
    步();
    ASSERT_NE(收集(), nullptr);
    收集()->全部收集();
    收集()->结束收集();
    步(3);
    EXPECT_FALSE(Global->地图资源.has(地面键(10, 10)));
}

TEST_F(一局, 建营地_盖仓库_存东西_存档读档回到营地页) {
    平地(11, 13, 29, 31);
    站在(12, 30);
    // Camps are keyed row first: the party stands at x 12, y 30, and the key is {30, 12}.
    Global->营地.set(Array{30, 12}, Dict{{"名称", "湖边营地"}, {"等级", 0}, {"建筑", Array{}}, {"日志", Array{}}, {"驻扎英雄", Array{}}});
    Lord->背包.clear();
    Lord->背包.resize(10);
    Lord->背包[0] = Var(Item->创建物品(物品代码::树枝, 50));
    Lord->背包[1] = Var(Item->创建物品(物品代码::绳索, 70));
    hub->功能列表(6);  // the camp button enters the camp on its cell
    步(3);
    ASSERT_EQ(图()->页面()->名称文字(), "简陋露营地");
    按("升级营地")->press();
    步();
    YDSS* w = nullptr;
    for (auto& c : hub->浮动节点->children())
        if (auto* y = dynamic_cast<YDSS*>(c.get())) w = y;
    ASSERT_NE(w, nullptr);
    w->翻页(9);
    // Building is confirmed by holding, so the hold is started here and the following frames let
    // it complete.
    w->长按()->begin();
    步(5);
    ASSERT_NE(按("#1 进入仓库"), nullptr);
    按("#1 进入仓库")->press();
    步(3);
    按("打开储存箱")->press();
    步();
    ASSERT_NE(收集(), nullptr);
    // The handle shares its storage with the open window's list, so writing to slot 3 puts the
    // rope in the box. Slots 0 to 2 stay empty on purpose: one stored entry at the end shows that
    // gaps are dropped on closing.
    Array box = Lord->可收集物资.get("道具", Array{}).arr();
    box[3] = Lord->背包[1];
    // Clearing the bag slot makes this a move; otherwise the same rope would sit in both places.
    Lord->背包[1] = Var();
    收集()->结束收集();
    步(3);
    // Saved while the storehouse page is open, so the load has to come back to that page and not
    // to the camp's front page.
    ASSERT_TRUE(存("营地档"));
    读("营地档");
    EXPECT_EQ(Global->主数据.get("特殊场景", {}), Var(Array{0, 1}));
    ASSERT_NE(世界地图->视图, nullptr);
    EXPECT_TRUE(图()->页面()->可见());
    EXPECT_EQ(图()->页面()->名称文字(), "仓库");
    const Var camp = Global->营地.get(Array{30, 12}, {});
    ASSERT_TRUE(camp.is_dict());
    const Array stored = camp.get("建筑", Array{}).get(0, {}).get("储存", Array{}).arr();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(物品对象(stored[0])->编号(), 物品代码::绳索);
    EXPECT_EQ(图()->营地标记数(), 1u);
}

TEST_F(一局, 旅途中存档_读档后路线还在并继续走) {
    平地(20, 26, 19, 21);
    站在(20, 20);
    世界地图->当前选中位置 = {26, 20};
    世界地图->设定移动目标();
    for (int i = 0; i < 30; ++i) hub->时间流逝(1);  // one cell and part of the next
    // Deep copies, because the comparison after the load needs values that later travel cannot
    // change.
    const Var path = Global->主数据.get("移动路径", {}).duplicate(true);
    const Var pos = Global->主数据.get("位置", {}).duplicate(true);
    const int64_t progress = Global->主数据.get("进度", 0).i();
    // A cell of terrain 2 takes 21 checks at 10 progress each and the overshoot is lost, so 30
    // ticks leave 9 × 10 = 90 on the second cell.
    ASSERT_GT(progress, 0);
    ASSERT_TRUE(存("旅途"));
    读("旅途");
    EXPECT_EQ(Global->主数据.get("位置", {}), pos);
    EXPECT_EQ(Global->主数据.get("移动路径", {}), path);
    EXPECT_EQ(Global->主数据.get("进度", 0).i(), progress);
    EXPECT_EQ(图()->线段().front(), 世界地图->队伍格());  // the route drawn from the party's cell
    EXPECT_FALSE(图()->格子框()->is_visible());
    // One tick must add to the loaded progress, which shows that travel resumes by itself without
    // a new target being set.
    hub->时间流逝(1);
    EXPECT_EQ(Global->主数据.get("进度", 0).i(), progress + 10);
    EXPECT_TRUE(走到({26, 20}));
}

}  // namespace
