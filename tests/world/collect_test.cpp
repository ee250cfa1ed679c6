// The loot roller and the world's tables: roll counts and their split, the bonus
// cut to whole rolls, qualities, the caller's own array, seeded repeats, the luck
// curve; the tables resolve every item and report faults with file and JSON path.
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "world/Collect.h"
#include "world/SupplyWindow.h"
#include "world/WorldTables.h"
#include "world_fixture.h"

using namespace worldtest;

namespace {

// Feeds request dictionaries to the loot roller and checks the items it gives back, then reads the
// world's tables for row counts, names and load errors. 行 turns item names, weights and quality
// ranges into the rows a request needs. The roller also writes to the request: it records how the
// rolls were split and appends to an array the caller handed in, so several tests read the request
// or that array after the call. Most requests set 直接生成 to false to get the array back; without it
// the call opens a window and returns null.
Array 行(std::initializer_list<std::tuple<const char*, int, int, int>> rows) {
    Array out;
    for (auto [name, w, lo, hi] : rows) out.push_back(Dict{{"内容", Item->物品编号(name)}, {"概率", w}, {"质量", Array{lo, hi}}});
    return out;
}

TEST_F(世界, 掷骰次数与加成) {
    struct 例 {
        const char* 名;
        int 次数;
        double 加成;
        bool 物资表;
        size_t 最少, 最多;
    };
    // The bonus is added to one before multiplying: 5 * (1 + 1.0) gives 10 rolls, and 3 * (1 +
    // 0.3) = 3.9 is cut to 3, not rounded to 4.
    const std::vector<例> cases = {
        {"bonus doubles", 5, 1.0, false, 10, 10},
        {"3.9 rolls are 3", 3, 0.3, false, 3, 3},
        {"no rolls", 0, 0, false, 0, 0},
        {"shared with materials", 5, 0, true, 0, 5},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.名);
        Dict req{{"道具列表", 行({{"木棍", 10, 0, 50}})}, {"总生成次数", c.次数}, {"额外收集效率", c.加成}, {"直接生成", false}};
        if (c.物资表) req["物资列表"] = Array{Dict{{"内容", 14}, {"概率", 10}, {"数量", Array{1, 3}}}};
        Var r = Collect->新生成可收集物资(req);
        ASSERT_TRUE(r.is_array());
        EXPECT_GE(r.size(), c.最少);
        EXPECT_LE(r.size(), c.最多);
        if (c.物资表) {
            // The roller writes both halves of the split back into req; their sum shows that no
            // roll was lost or counted twice.
            EXPECT_EQ(req.get("道具生成次数", 0).i() + req.get("物资生成次数", 0).i(), 5);
        }
    }
    // Shared with materials, about one roll in six gives no item at all.
    int none = 0;
    for (int i = 0; i < 600; ++i) {
        Dict req{{"道具列表", 行({{"木棍", 10, 0, 50}})}, {"物资列表", Array{Dict{{"内容", 14}, {"概率", 1}}}},
                 {"总生成次数", 5}, {"直接生成", false}};
        // With a single item row that names a real item, an empty result means all five rolls went
        // to materials.
        none += Collect->新生成可收集物资(req).size() == 0;
    }
    // One in six of 600 is 100, with a spread of about 9, so chance rarely reaches either bound.
    // Tossing a coin for each roll would give about 600 / 32 = 19 and fail here.
    EXPECT_GT(none, 60);
    EXPECT_LT(none, 150);
}

TEST_F(世界, 质量区间不含上限_空行不出物品_已有道具就是结果) {
    Dict req{{"道具列表", 行({{"木棍", 10, 0, 75}, {"绳索", 10, 60, 100}})}, {"总生成次数", 400}, {"直接生成", false}};
    // A row with null content still takes its weight: 10 of 30, so about a third of the 400 rolls
    // give nothing.
    req["道具列表"].arr().push_back(Dict{{"内容", Var()}, {"概率", 10}});
    Array have{Var(Item->创建物品(Item->物品编号("纱布"), 50)), Var(Item->创建物品(Item->物品编号("纱布"), 50))};
    // The request shares this array rather than copying it, so the loot shows up in have itself.
    req["已有道具"] = have;
    Var r = Collect->新生成可收集物资(req);
    EXPECT_TRUE(r.arr().same(have));
    EXPECT_LT(have.size(), 402u);  // the empty row gave nothing some of the time
    // Starts at 2 because the first two entries are the gauze put in beforehand, which fits
    // neither quality range.
    for (size_t i = 2; i < have.size(); ++i) {
        auto it = 物品对象(have[i]);
        const double q = it->数据.get("质量", -1).f();
        if (it->编号() == Item->物品编号("木棍")) EXPECT_LT(q, 75);
        else EXPECT_TRUE(q >= 60 && q < 100) << q;
    }
}

TEST_F(世界, 同一种子同样的战利品) {
    auto roll = [] {
        // Seeding inside the lambda puts each run at the same generator state; seeded once
        // outside, the second run would carry on from where the first stopped.
        eng::Random::game().seed_with(99);
        Dict req{{"道具列表", 行({{"木棍", 10, 0, 75}, {"绳索", 30, 10, 90}})}, {"总生成次数", 8}, {"直接生成", false}};
        std::vector<std::pair<int, double>> out;
        for (const Var& v : Collect->新生成可收集物资(req).arr()) {
            auto it = 物品对象(v);
            // Codes and qualities are kept instead of the items, because each run creates new
            // objects.
            out.push_back({it->编号(), it->数据.get("质量", 0).f()});
        }
        return out;
    };
    const auto first = roll();
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(first.empty()) << "eight draws from two rows give loot to compare";
    EXPECT_EQ(first, roll());
}

TEST_F(世界, 直接生成打开收集窗口不等待) {
    Dict req{{"已有道具", Array{Var(Item->创建物品(Item->物品编号("木棍"), 50)), Var(Item->创建物品(Item->物品编号("绳索"), 50))}}};
    // The null comes back at once, while the window is still open and can be found by its group.
    EXPECT_TRUE(Collect->新生成可收集物资(req).is_null());
    auto open = hub->tree()->nodes_in_group("收集物资");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(static_cast<WZSJ*>(open[0])->收集标题(), "2");
}

TEST_F(世界, 幸运曲线) {
    auto hero = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    const double luck = hero->取数据().get("幸运", 0).f();
    EXPECT_DOUBLE_EQ(幸运收集效率(), 0.001 * luck + 0.1 * std::sqrt(luck));
    // The second argument scales the square root and the third the value itself: 0.1 * 5 + 0.001 *
    // 25 = 0.525, and for 100, 0.1 * 10 + 0.001 * 100 = 1.1.
    EXPECT_NEAR(GlobalData::曲线计算(25, 0.1, 0.001, 0.3), 0.525, 1e-12);
    EXPECT_NEAR(GlobalData::曲线计算(100, 0.1, 0.001, 0.3), 1.1, 1e-12);
}

TEST_F(世界, 世界表载入并解析每个物品) {
    const 世界表& t = 世界表::取();
    ASSERT_TRUE(t.已载入());
    const Array town = t.道具列表.get(道具列表代码::普通小镇1, Array{}).arr();
    ASSERT_EQ(town.size(), 27u);
    EXPECT_EQ(town.get(0, {}).get("内容", -1).i(), 4);  // the rows are the catalogue's codes
    EXPECT_EQ(town.get(26, {}).get("内容", -1).i(), 46);
    EXPECT_EQ(t.物资列表.get(物资列表代码::普通小镇1, Array{}).size(), 7u);
    EXPECT_EQ(Collect->房间名称("实验室", "7"), "化学实验室");
    EXPECT_EQ(t.垃圾表.size(), 8u);
    EXPECT_EQ(t.湖中生物.size(), 5u);
    EXPECT_EQ(t.产物类别.size(), 18u);
    EXPECT_EQ(t.旧资源表.size(), 17u);
    EXPECT_EQ(t.科技.size(), 34u);
    for (const Var& rows : t.产物类别.values())
        for (const Var& r : rows.arr()) EXPECT_TRUE(Item->有物品(r.get("内容", -1).ii(-1)));
}

TEST_F(世界, 表格错误指明文件和路径) {
    // Several faults are planted at once: an unknown item, a quality that is not a pair, an extra
    // key, empty scavenging tables and a prerequisite no row defines. Finding them all shows that
    // loading goes on after the first error.
    世界表 t(eng::TableSet{}
                 .with("loot.json",
                       R"({"道具列表": {"普通小镇1": [{"内容": "不存在的东西", "概率": 1, "质量": [0, 1]},
                                                     {"内容": "木棍", "概率": 1, "质量": 5, "多余": 1}]},
                           "物资列表": {"普通小镇1": []}, "房间数据": {}})")
                 .with("scavenging.json", R"({"垃圾表": [], "湖中生物": [], "旧资源表": {}})")
                 .with("map_products.json", R"({"类别": {}})")
                 .with("research.json", R"({"科技": [{"编号": 1, "名称": "甲", "点数": 10, "介绍": "x", "前置科技": [7]}], "科技特性": {}})"));
    EXPECT_FALSE(t.已载入());
    auto has = [&](const std::string& part) {
        for (const std::string& e : t.加载错误())
            if (e.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("tables/loot.json")) << (t.加载错误().empty() ? "" : t.加载错误().front());
    EXPECT_TRUE(has("unknown item 不存在的东西"));
    // Rows are counted from zero in the path, so [1] is the second row, the one whose quality is
    // 5.
    EXPECT_TRUE(has("普通小镇1[1].质量"));
    EXPECT_TRUE(has("多余"));
    EXPECT_TRUE(has("tables/scavenging.json"));
    EXPECT_TRUE(has("needs unknown 7"));
}

}  // namespace
