// A cell's products as the map editor computes them, the water pass, and the
// editor screen: cell information, product highlights, saving its copy.
#include "engine/Files.h"
#include "engine/Json.h"
#include "items/ItemCatalogue.h"
#include "world/MapEditor.h"
#include "world/MapProducts.h"
#include "world_fixture.h"

using namespace worldtest;

namespace {

// Builds a bare map cell of terrain t. Every resource starts at 0 and res overrides the ones a
// case cares about; the products are set last, so they start empty whatever res holds.
Var 格(int t, Dict res) {
    Dict r{{"植物数量", 0}, {"矿物数量", 0}, {"动物数量", 0}, {"植物种类", 0}, {"矿物种类", 0}, {"动物种类", 0}, {"水资源", 0}};
    for (const auto& [k, v] : res) r.set(k, v);
    r["产物"] = Dict{};
    return Dict{{"土地类型", t}, {"图块", Dict{{"编号", Var()}}}, {"资源", r}};
}

// Counts the rows of one pool that hold the item. A pool may list an item several times, so the
// count shows how heavily it is represented; a missing pool counts as 0.
int 行数(const Dict& pools, const char* pool, const char* item) {
    int n = 0;
    for (const Var& r : pools.get(pool, Array{}).arr()) n += r.get("内容", -1).ii(-1) == Item->物品编号(item);
    return n;
}

TEST_F(世界, 产物池按地形和水分) {
    eng::RandomGen g(5);
    struct 例 {
        const char* 名;
        int t;
        Dict res;
        const char* 池;
        const char* 物品;
        int 行;
    };
    // The dirty water cases sit on both sides of a strict threshold: 31 gives two rows, 30 gives
    // none.
    const std::vector<例> cases = {
        {"swamp, water 100: plants get 水 five times", 7, {{"水资源", 100}}, "植物", "净水", 5},
        {"swamp, water 100: animals 水 five times and 水_更多", 7, {{"水资源", 100}}, "动物", "净水", 6},
        {"desert, water 31: 污水 twice", 6, {{"水资源", 31}}, "植物", "污水", 2},
        {"desert, water 30: no 污水", 6, {{"水资源", 30}}, "植物", "污水", 0},
        {"desert: no common plants", 6, {{"水资源", 31}}, "植物", "树枝", 0},
        {"dry land, few animals: no animal pool", 2, {{"动物数量", 50}, {"动物种类", 60}}, "动物", "蛋", 0},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.名);
        EXPECT_EQ(行数(产物池(格(c.t, c.res), g), c.池, c.物品), c.行);
    }
    // The egg count of 0 above would also pass for a pool holding other animals, so the pool
    // itself is checked for emptiness.
    EXPECT_TRUE(产物池(格(2, {{"动物数量", 50}, {"动物种类", 60}}), g).get("动物", Array{}).arr().empty());
}

TEST_F(世界, 平原的两次植物抽取) {
    eng::RandomGen g(11);
    for (int round = 0; round < 20; ++round) {
        Var c = 格(2, {{"水资源", 10}, {"植物种类", 45}, {"植物数量", 60}, {"矿物种类", 0}, {"矿物数量", 40}});
        const Dict p = 计算当地资源(c, g);
        double sum = 0;
        for (const auto& [k, v] : p) sum += v.f();
        // The amounts are random, hence the rounds and a range instead of one value. Two plant
        // draws, 45 / 20, share a total of 24 up to 120, so they average 12 to 60 each.
        EXPECT_GE(sum, 24);
        EXPECT_LT(sum, 120);
        EXPECT_FALSE(p.has(std::to_string(Item->物品编号("碎石"))));  // no mineral passes
        EXPECT_EQ(c.get("资源", {}).get("产物", {}), Var(p));        // stored into the cell
    }
}

TEST_F(世界, 水源处理叠加到同一项) {
    eng::RandomGen g(3);
    Var map = Array{Array{格(8, {}), 格(2, {})}};
    水资源处理(map, g);
    // Copied so that the second pass over the same map cannot alter the first result.
    const Dict once = map.get(0, {}).get(0, {}).get("资源", {}).get("产物", Dict{}).dict().duplicate();
    水资源处理(map, g);
    const Dict twice = map.get(0, {}).get(0, {}).get("资源", {}).get("产物", Dict{}).dict();
    // Passes may draw different items, but a repeated one must add to its existing entry, so two
    // passes leave two keys at most while the total still grows.
    EXPECT_LE(twice.size(), 2u);
    double a = 0, b = 0;
    for (const auto& [k, v] : once) a += v.f();
    for (const auto& [k, v] : twice) b += v.f();
    EXPECT_GT(b, a);
    EXPECT_TRUE(map.get(0, {}).get(1, {}).get("资源", {}).get("产物", Dict{}).dict().empty());  // plains untouched
}

TEST_F(世界, 编辑器显示格子_高亮产物_保存可读回) {
    auto* e = hub->浮动节点->add_child(std::make_unique<BJQ>());
    步();
    ASSERT_EQ(e->地图.size(), 48u);
    // The cell loses its products entry, so pressing it also covers a cell that has none: the text
    // appears, with no icons.
    e->地图[0].arr()[0]["资源"].dict().erase("产物");
    e->格(0, 0)->press();
    EXPECT_NE(e->数量文字(0).find("植物数量:"), std::string::npos);
    EXPECT_EQ(e->图标数(), 0u);
    e->重新计算();
    e->水资源();
    const int reed = Item->物品编号("香蒲");
    BJQAN* button = nullptr;
    for (BJQAN* b : e->产物按钮())
        if (b->物品编号 == reed) button = b;
    ASSERT_NE(button, nullptr);
    button->press();
    EXPECT_TRUE(button->取选中());
    int expect = 0;
    for (int r = 0; r < 48; ++r)
        for (int c = 0; c < 48; ++c) {
            const Var cell = e->地图.get(r, {}).get(c, {});
            const bool has = cell.get("资源", {}).get("产物", Dict{}).has(std::to_string(reed));
            expect += has;
            if (has) {
                EXPECT_TRUE(cell.get("土地类型", 0).i() == 7 || cell.get("土地类型", 0).i() == 8);
            }
        }
    // Without this, a map with no reeds would match zero highlights and prove nothing.
    EXPECT_GT(expect, 0);
    EXPECT_EQ(e->高亮格数(), expect);
    ASSERT_TRUE(e->保存());
    const std::string path = eng::Files::user_path("GameSave/map.json");
    const std::string first = eng::Files::read_text(path).value_or("");
    ASSERT_TRUE(e->保存());
    // Saving an unchanged map again must give the same text. Two failed reads would both be empty
    // and match, but the parse below would then not equal the map.
    EXPECT_EQ(eng::Files::read_text(path).value_or(""), first);
    EXPECT_EQ(eng::parse_json(first, eng::JsonNumbers::Real).value, e->地图);
}

}  // namespace
