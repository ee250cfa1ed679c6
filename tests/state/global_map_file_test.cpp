// The packaged world map: the full cell record everywhere, land under every
// stronghold, every stronghold reachable by land from the start, the Pacific on
// the west, products that name catalogue items, and the file is what the tool makes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <set>

#include "BuildPaths.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Service.h"
#include "items/ItemCatalogue.h"
#include "state/Lord.h"

using eng::Var;

namespace {

// Each test gets reset services and its own parse of the file, so the checks read the JSON itself
// and not the copy Lord holds. The fatal asserts in SetUp keep the test body from running on a map
// that is missing or does not parse.
class MapFileTest : public ::testing::Test {
protected:
    Var map;
    void SetUp() override {
        eng::Services::reset_all();
        auto text = eng::Files::read_text(eng::Files::data_path("gfx/map.json"));
        ASSERT_TRUE(text.has_value());
        auto parsed = eng::parse_json(*text);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        map = parsed.value;
    }
    // The outer array is rows, so y is looked up before x. There is no bounds check here; callers
    // keep both within 0 to 47.
    int land(int x, int y) const { return map.get(y).get(x).get("土地类型").ii(); }
};

TEST_F(MapFileTest, EveryCellHoldsTheWholeRecord) {
    ASSERT_EQ(map.size(), 48u);
    for (int y = 0; y < 48; ++y) {
        ASSERT_EQ(map.get(y).size(), 48u) << "row " << y;
        for (int x = 0; x < 48; ++x) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const Var c = map.get(y).get(x);
            const Var t = c.get("土地类型");
            ASSERT_TRUE(t.is_number());
            // This rejects a fractional land type: a stored value such as 3.5 cannot equal its own
            // integer form.
            EXPECT_EQ(t.f(), static_cast<double>(t.i()));
            EXPECT_GE(t.i(), 0);
            EXPECT_LE(t.i(), 9);
            // The key has to exist even where its value is null, because null is one of the
            // accepted tile values below.
            ASSERT_TRUE(c.get("图块").has("编号"));
            const Var tile = c.get("图块").get("编号");
            EXPECT_TRUE(tile.is_null() || (tile.is_number() && tile.i() >= 0 && tile.i() <= 9));
            const Var r = c.get("资源");
            for (const char* k : {"植物数量", "矿物数量", "动物数量", "植物种类", "矿物种类", "动物种类", "水资源"})
                EXPECT_TRUE(r.get(k).is_number()) << k;
            EXPECT_TRUE(r.get("产物").is_dict());
        }
    }
    // The loaded copy is the same map.
    EXPECT_EQ(Lord->地图数据.size(), 48u);
}

TEST_F(MapFileTest, StrongholdsStandOnLandReachableFromTheStart) {
    // A breadth-first fill in four directions. Cells are marked when queued rather than when
    // visited, so none enters the queue twice; the start is marked up front for the same reason.
    std::set<std::pair<int, int>> seen{{26, 25}};
    std::deque<std::pair<int, int>> todo{{26, 25}};
    while (!todo.empty()) {
        auto [x, y] = todo.front();
        todo.pop_front();
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            // The bounds tests come first so that land() is not asked about a cell off the map.
            // Only type 9 blocks the fill: type 8 can be crossed, although no stronghold may stand
            // on it.
            if (nx < 0 || ny < 0 || nx > 47 || ny > 47 || land(nx, ny) == 9 || seen.count({nx, ny})) continue;
            seen.insert({nx, ny});
            todo.push_back({nx, ny});
        }
    }
    // The fixed count keeps the loop below from passing on an empty list.
    ASSERT_EQ(Lord->据点数据().size(), 15u);
    for (const auto& s : Lord->据点数据()) {
        SCOPED_TRACE(s.名称);
        EXPECT_NE(land(s.x, s.y), 9);
        EXPECT_NE(land(s.x, s.y), 8);
        EXPECT_TRUE(seen.count({s.x, s.y}));
    }
}

TEST_F(MapFileTest, TheSeaIsThePacificOnTheWestEdge) {
    int west = 0;
    for (int y = 0; y < 48; ++y) {
        // The comparison adds 0 or 1, so 48 means the whole first column is sea. Columns 1 to 11
        // may hold either, and from column 12 on sea is an error.
        west += land(0, y) == 9;
        for (int x = 12; x < 48; ++x) EXPECT_NE(land(x, y), 9) << x << "," << y;
    }
    EXPECT_EQ(west, 48);
    std::set<int> kinds;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) kinds.insert(land(x, y));
    EXPECT_EQ(kinds.size(), 10u);  // forest to desert, swamps, lakes and the sea all appear
}

TEST_F(MapFileTest, ProductsNameCatalogueItems) {
    // Without a catalogue no id could be looked up, so the test is skipped instead of failing.
    if (!Item->已载入()) GTEST_SKIP() << "no item catalogue";
    int with_products = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const Var p = map.get(y).get(x).get("资源").get("产物");
            with_products += p.size() > 0;
            // Product keys are item ids written as strings. std::stoi throws on a key that does
            // not start with a number, which also fails the test.
            for (const auto& [k, amount] : p.dict()) {
                EXPECT_TRUE(Item->有物品(std::stoi(k.s()))) << "cell " << x << "," << y << " names " << k.s();
                EXPECT_GT(amount.f(), 0.0);
            }
        }
    // Half of 2304 cells is 1152, so at least 1153 must offer a product.
    EXPECT_GT(with_products, 48 * 48 / 2);
}

TEST_F(MapFileTest, TheFileIsWhatTheToolMakes) {
    std::string cmd = GAME_SOURCE_DIR;
    cmd.insert(0, "python3 ");
    cmd.append("/tools/make_map.py --check > /dev/null");
    // Only standard output is discarded, so what the tool writes to standard error still shows. A
    // non-zero status also results when python3 cannot be started.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "data/gfx/map.json is stale: run tools/make_map.py";
}

}  // namespace
