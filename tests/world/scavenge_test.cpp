// Wild scavenging: the draw table (products, gathering factors, the lake creature,
// the nothing row), the result (rolls, cooldown, notices, the ground pile), the
// countdown in the clock, cancelling by a move, and the product strip's captions.
#include <set>

#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemPicture.h"
#include "skills/SkillIds.h"
#include "world/MapView.h"
#include "world/Scavenge.h"
#include "world/SupplyWindow.h"
#include "world_fixture.h"

using namespace worldtest;

namespace {

class 搜刮 : public 世界 {
protected:
    int 码(const char* n) { return Item->物品编号(n); }
    void 产物(int x, int y, Dict p) {
        Lord->地图数据[static_cast<size_t>(y)].arr()[static_cast<size_t>(x)]["资源"]["产物"] = p;
    }
    void 冷却(int x, int y, double c) { 地图格::探索记录(x, y)["冷却"] = c; }
    double 冷却(int x, int y) { return 地图格::探索记录(x, y).get("冷却", 0).f(); }
    std::vector<double> 权重(const Array& rows) {
        std::vector<double> w;
        for (const Var& r : rows) w.push_back(r.get("概率", 0).f());
        return w;
    }
    std::shared_ptr<英雄_数据基类> 首领() { return Global->英雄数组.get(0, {}).as<英雄_数据基类>(); }
    WZSJ* 窗口() {
        auto open = hub->tree()->nodes_in_group("收集物资");
        return open.empty() ? nullptr : static_cast<WZSJ*>(open.back());
    }
};

TEST_F(搜刮, 抽取表的权重) {
    设地形(10, 10, 2);
    产物(10, 10, Dict{{std::to_string(码("树枝")), 30.7}, {std::to_string(码("薄荷")), 10}});
    冷却(10, 10, 0);
    搜刮技能 none;
    EXPECT_EQ(权重(搜刮抽取表(10, 10, none)), (std::vector<double>{30, 10, 50}));
    // Herbs by the best herb level: 1 + 0.3 × 3; the vegetable level does not matter.
    搜刮技能 herbs;
    herbs.草药 = 3;
    herbs.蔬菜 = 2;
    冷却(10, 10, 12);
    EXPECT_EQ(权重(搜刮抽取表(10, 10, herbs)), (std::vector<double>{30, 19, 62}));
    // A lake without lake creatures gets one at the mean product weight.
    设地形(11, 10, 8);
    产物(11, 10, Dict{{std::to_string(码("香蒲")), 40}, {std::to_string(码("净水")), 20}});
    搜刮技能 lake;
    lake.掘湖 = 1;
    Array rows = 搜刮抽取表(11, 10, lake);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_DOUBLE_EQ(rows[2].get("概率", 0).f(), 30);
    // With a creature already there, or nothing to average, there is no such row.
    产物(11, 10, Dict{{std::to_string(码("湖鳟")), 40}});
    EXPECT_EQ(搜刮抽取表(11, 10, lake).size(), 2u);
    产物(11, 10, Dict{});
    EXPECT_EQ(搜刮抽取表(11, 10, lake).size(), 1u);
}

TEST_F(搜刮, 队伍技能取最高者_伐木要装备斧头) {
    auto leader = 首领();
    auto other = ClassHero->创建英雄(0);
    Global->英雄数组.push_back(Var(other));
    leader->技能升级(static_cast<int>(skills::技能编号::草药鉴别));
    for (int i = 0; i < 3; ++i) other->技能升级(static_cast<int>(skills::技能编号::草药鉴别));
    leader->技能升级(static_cast<int>(skills::技能编号::伐伐伐伐伐木工));
    const 搜刮技能 s = 搜刮技能::队伍();
    EXPECT_EQ(s.草药, std::min(3, 3));
    EXPECT_EQ(s.伐木, 0);  // no axe equipped
}

TEST_F(搜刮, 一无所获时冷却乘一点二并提示) {
    设地形(10, 10, 2);
    站在(10, 10);
    产物(10, 10, Dict{});
    冷却(10, 10, 10);
    auto t = 世界地图->新搜刮();
    EXPECT_TRUE(t.done());
    EXPECT_DOUBLE_EQ(冷却(10, 10), 12);
    const auto toasts = 提示文本();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "没有找到任何物资，也许应该去其他地方试试..."), toasts.end());
    EXPECT_EQ(Lord->全局开关.get("搜刮次数", 0).i(), 1);
}

TEST_F(搜刮, 找到的物资进窗口_剩下的留在地上_冷却按水与否增长) {
    设地形(10, 10, 2);
    站在(10, 10);
    // Only water: each find raises the cooldown by 1 to 4.
    产物(10, 10, Dict{{std::to_string(码("净水")), 1e9}});
    冷却(10, 10, 0);
    // An older pile on the cell takes the rest and grows younger by 20 hours.
    Global->地图资源.set(地面键(10, 10), Dict{{"时间", 30}, {"物品", Array{}}});
    auto t = 世界地图->新搜刮();
    ASSERT_NE(窗口(), nullptr);
    const int finds = std::stoi(窗口()->收集标题());
    EXPECT_GE(finds, 5);
    EXPECT_LE(finds, 8);
    const double c = 冷却(10, 10) / 1.2;
    EXPECT_GE(c, finds * 1.0 - 1e-9);
    EXPECT_LE(c, finds * 4.0 + 1e-9);
    窗口()->结束收集();
    for (int i = 0; i < 10 && !t.done(); ++i) 步();
    ASSERT_TRUE(t.done());
    Var pile = Global->地图资源.get(地面键(10, 10), {});
    ASSERT_TRUE(pile.is_dict());
    EXPECT_EQ(pile.get("物品", Array{}).size(), static_cast<size_t>(finds));
    EXPECT_EQ(pile.get("时间", -1).i(), 10);
    // The pile button opens it in pile view; emptied, it goes.
    世界地图->刷新界面();
    EXPECT_TRUE(世界地图->视图->框按钮("地块资源")->is_visible());
    世界地图->地面资源();
    步();
    ASSERT_NE(窗口(), nullptr);
    EXPECT_TRUE(窗口()->丢弃物资);
    Lord->背包.resize(Lord->背包.size() + 20);
    窗口()->全部收集();
    窗口()->结束收集();
    步(3);
    EXPECT_FALSE(Global->地图资源.has(地面键(10, 10)));
    EXPECT_FALSE(世界地图->视图->框按钮("地块资源")->is_visible());
}

// Each run draws from the table five to eight times (the ceiling of 4 to 8); every
// find of dry land adds 15 to the cooldown before it is multiplied by 1.2.
TEST_F(搜刮, 每次搜刮抽五到八次) {
    设地形(10, 10, 2);
    站在(10, 10);
    产物(10, 10, Dict{{std::to_string(码("树枝")), 1e9}});
    std::set<int> seen;
    for (int seed = 1; seed <= 24; ++seed) {
        eng::Random::game().seed_with(static_cast<uint64_t>(seed));
        冷却(10, 10, 0);
        auto t = 世界地图->新搜刮();
        const int rolls = static_cast<int>(std::lround(冷却(10, 10) / 1.2 / 15));
        EXPECT_DOUBLE_EQ(冷却(10, 10), rolls * 15 * 1.2);
        ASSERT_NE(窗口(), nullptr);
        EXPECT_EQ(窗口()->收集标题(), std::to_string(rolls));
        seen.insert(rolls);
        窗口()->结束收集();
        for (int i = 0; i < 10 && !t.done(); ++i) 步();
    }
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8}));
}

TEST_F(搜刮, 时钟倒数_移动取消) {
    设地形(10, 10, 2);
    站在(10, 10);
    产物(10, 10, Dict{});
    世界地图->视图->框按钮("按钮1")->press();
    EXPECT_EQ(Global->主数据.get("搜刮进度", 0).i(), 30);
    EXPECT_TRUE(世界地图->视图->框按钮("按钮3")->is_visible());
    hub->时间流逝(10);
    EXPECT_EQ(Global->主数据.get("搜刮进度", 0).f(), 20);
    // Ordering a move cancels with no result and no cooldown change.
    冷却(10, 10, 7);
    世界地图->当前选中位置 = {11, 10};
    世界地图->移动至此();
    EXPECT_TRUE(Global->主数据.get("搜刮进度", {}).is_null());
    hub->时间流逝(30);
    EXPECT_DOUBLE_EQ(冷却(10, 10), 7);
    // One long clock step ends a running scavenge at once.
    站在(10, 10);
    世界地图->开始搜刮();
    hub->时间流逝(120);
    EXPECT_TRUE(Global->主数据.get("搜刮进度", {}).is_null());
    EXPECT_DOUBLE_EQ(冷却(10, 10), 7 * 1.2);
}

TEST_F(搜刮, 产物条的说明) {
    设地形(10, 10, 2);
    站在(10, 10);
    const std::vector<std::pair<double, const char*>> cases = {{80.5, "多"}, {80, "较多"}, {41, "较多"}, {40, "适中"},
                                                               {15, "较少"}, {3, "少"}, {0, ""}};
    Dict p;
    int i = 0;
    const char* names[] = {"树枝", "薄荷", "蓍草", "蒲公英", "亚麻", "碎石", "石块"};
    for (auto [amount, caption] : cases) p[std::to_string(码(names[i++]))] = amount;
    产物(10, 10, p);
    世界地图->刷新产物();
    const auto& cells = 世界地图->视图->产物格();
    ASSERT_GE(cells.size(), cases.size());
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].first);
        EXPECT_EQ(cells[k]->标题(), cases[k].second);
    }
    EXPECT_TRUE(世界地图->视图->产物条可见());
    // A cell that yields nothing shows no strip.
    产物(10, 10, Dict{});
    世界地图->刷新产物();
    EXPECT_FALSE(世界地图->视图->产物条可见());
}

}  // namespace
