// The position table and the special scenes: every row, the cells and layers that
// give nothing, saved reals made whole in place, and the checks that keep saved
// special scenes from naming a script that is not there.
#include <gtest/gtest.h>

#include "engine/Service.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/Dispatch.h"
#include "world/ScriptRegistry.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// Looks up which scene script belongs to a position and compares the name, or the empty string
// where there is none. 查 wraps a position in the dictionary the lookup expects; the derived
// fixture adds a camp record for the special scenes. The position comes in as an argument, but the
// special scene, its contents and the camp are read from Global, so those tests set Global first
// and then call 查. A special scene takes precedence over the position passed in.
class 位置表 : public ::testing::Test {
protected:
    // Tests write to Global; a special scene left over from one of them would override the
    // positions of the next.
    void SetUp() override { eng::Services::reset_all(); }
    std::string 查(Var 位置) {
        Var d = Dict{{"位置", 位置}};
        return Dispatch::取合适脚本(d);
    }
};

TEST_F(位置表, 据点位置给出各自的脚本) {
    struct 例 {
        Array 位置;
        const char* 脚本;
    };
    const std::vector<例> cases = {
        {{20, 20, 1}, "GroveTown_1"},          {{26, 25, 1}, "LaboratoryRuins_2"},
        {{26, 25, 2}, "LaboratoryRuins_1"},    {{38, 41, 1}, "LasVegas_1"},
        {{38, 41, 8}, "LasVegas_8"},           {{37, 23, 1}, "ScrapTterminal_1"},
        {{31, 19, 4}, "SaltLakeCity_4"},       {{31, 19, 5}, "Beginner_Tutorial_1"},
        {{31, 19, 11}, "SaltLakeCity_11"},     {{4, 33, 1}, "SanFrancisco_1"},
        {{4, 33, 8}, "SanFrancisco_8"},        {{4, 33, 14}, "SanFrancisco_14"},
        {{4, 33, 30}, "SanFrancisco_30"},      {{4, 33, 40}, "SanFrancisco_40"},
        {{7, 20, 2}, "SweetCherryMentalHospital_2"}, {{44, 10, 1}, "DesertStation_1"},
        {{16, 15, 1}, "Blackbird_Town_1"},     {{16, 15, 99}, "Blackbird_Town_99"},
        {{30, 47, 1}, "FalconFortress_1"},     {{25, 4, 1}, "MoonVillage_1"},
        {{28, 33, 1}, "Abyss_1"},
        // No row: empty layers of strongholds, the map layer, the wild.
        {{4, 33, 7}, ""},  {{4, 33, 9}, ""},  {{38, 41, 9}, ""}, {{31, 19, 6}, ""},
        {{16, 15, 2}, ""}, {{16, 15, 0}, ""}, {{10, 10, 1}, ""}, {{4, 33, 15}, ""},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(Var(c.位置).str());
        // A copy goes in because the lookup may rewrite the array it is given.
        EXPECT_EQ(查(c.位置.duplicate()), c.脚本);
    }
}

TEST_F(位置表, 存档读回的实数位置就地变成整数) {
    Array pos{16.0, 15.0, 99.0};
    Global->主数据["位置"] = pos;
    // The dictionary shares the array stored in Global, which is why the conversion can be seen in
    // the stored position afterwards.
    Var d = Dict{{"位置", Global->主数据["位置"]}};
    EXPECT_EQ(Dispatch::取合适脚本(d), "Blackbird_Town_99");
    const Var stored = Global->主数据.get("位置", {});
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(stored.get(i, {}).is_int()) << i;
    EXPECT_EQ(stored, Var(Array{16, 15, 99}));
    // A position that is not a position gives nothing and is not touched.
    EXPECT_EQ(查(Array{"a", 1, 1}), "");
    // Too short to be a position: the lookup must refuse it before converting anything, so its
    // reals stay reals.
    Array two{16.0, 15.0};
    EXPECT_EQ(查(two), "");
    EXPECT_FALSE(two.get(0, {}).is_int());
}

TEST_F(位置表, 表里的每个名字都是地点名称) {
    const auto& all = 地点脚本::全部名称();
    // The total agrees with the 39 position rows counted below plus 21 for the special scenes: 2
    // camp pages, 16 laboratory rooms, 2 caves and 1 void.
    EXPECT_EQ(all.size(), 60u);
    // Counted so that the loop cannot pass by finding no names at all.
    int rows = 0;
    for (const auto& s : Lord->据点数据())
        for (int layer = 0; layer <= 100; ++layer) {
            std::string n = 查(Array{s.x, s.y, layer});
            if (n.empty()) continue;
            ++rows;
            EXPECT_TRUE(地点脚本::是地点名称(n)) << n;
        }
    EXPECT_EQ(rows, 39);
}

class 特殊场景 : public 位置表 {
protected:
    void 营地(Array 建筑) {
        Global->主数据["位置"] = Array{12, 30, 1};
        // The camp's key holds the first two numbers of the position in reverse: position 12, 30
        // is stored under [30, 12].
        Global->营地.set(Array{30, 12}, Dict{{"名称", "营"}, {"等级", 0}, {"建筑", 建筑}});
    }
};

TEST_F(特殊场景, 营地按建筑和记录形态给出页面) {
    struct 例 {
        const char* 名;
        bool 有营地;
        Array 建筑;
        Var 场景;
        const char* 脚本;
    };
    Dict 仓库9{{"编号", 9}, {"等级", 1}, {"储存", Array{}}};
    Dict 仓库2{{"编号", 2}, {"等级", 1}, {"储存", Array{}}};
    Dict 熔炉{{"编号", 4}, {"等级", 1}, {"储存", Array{}}};
    Dict 旧记录{{"编号", 2}, {"等级", 1}, {"工作", Dict{}}};  // the older camp shape has no box
    // The scene's second number is 0 for the main page and otherwise counts buildings from one.
    // Array{0, 2} on furnace, storehouse picks the storehouse and gives Community_2; with the two
    // swapped it picks the furnace and gives nothing.
    const std::vector<例> cases = {
        {"main page", true, {}, Array{0, 0}, "Community_1"},
        {"no camp on the cell", false, {}, Array{0, 0}, ""},
        {"second building a storehouse", true, {熔炉, 仓库9}, Array{0, 2}, "Community_2"},
        {"a warehouse of the live shape", true, {仓库2}, Array{0, 1}, "Community_2"},
        {"a furnace", true, {仓库9, 熔炉}, Array{0, 2}, ""},
        {"the older record", true, {旧记录}, Array{0, 1}, ""},
        {"past the list", true, {仓库9}, Array{0, 2}, ""},
        {"negative index", true, {仓库9}, Array{0, -1}, ""},
        {"an index that is not a number", true, {仓库9}, Array{0, "a"}, ""},
        {"saved reals", true, {仓库9}, Array{0.0, 1.0}, "Community_2"},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.名);
        Global->营地.clear();
        if (c.有营地) 营地(c.建筑.duplicate(true));
        else Global->主数据["位置"] = Array{12, 30, 1};
        // Copied because saved reals such as {0.0, 1.0} may be turned into integers in place,
        // which would alter the case table.
        Global->主数据["特殊场景"] = c.场景.duplicate();
        // By position alone this cell gives GroveTown_1. Getting a camp page or nothing shows that
        // the scene decides, that the camp is found through the position in Global, and that a
        // failed scene does not fall back to the position.
        EXPECT_EQ(查(Array{20, 20, 1}), c.脚本);
    }
}

TEST_F(特殊场景, 实验室房间只认一到十六种) {
    // A room's key and its kind are separate: key "1" holds kind 2.0 and leads to RD_Laboratory_2.
    // The kind may be text or a whole real; 17, 0, 2.5 and "../1" must never become part of a
    // script name.
    Dict rooms{{"0", Dict{{"房间编号", "1"}}},
               {"1", Dict{{"房间编号", 2.0}}},
               {"3_化学实验室48213", Dict{{"房间编号", "7"}}},
               {"坏", Dict{{"房间编号", "17"}}},
               {"零", Dict{{"房间编号", "0"}}},
               {"字", Dict{{"房间编号", "../1"}}},
               {"半", Dict{{"房间编号", 2.5}}}};
    struct 例 {
        Var 编号;
        bool 有记录;
        const char* 脚本;
    };
    // The numbers 0 and 0.0 both have to find the text key "0".
    const std::vector<例> cases = {
        {0, true, "RD_Laboratory_1"},      {0.0, true, "RD_Laboratory_1"},
        {"1", true, "RD_Laboratory_2"},    {"3_化学实验室48213", true, "RD_Laboratory_7"},
        {"坏", true, ""},                  {"零", true, ""},
        {"字", true, ""},                  {"半", true, ""},
        {"不存在", true, ""},              {0, false, ""},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.编号.str());
        Global->主数据["特殊场景内容"] = c.有记录 ? Var(Dict{{"房间", rooms}}) : Var();
        Global->主数据["特殊场景"] = Array{99, c.编号};
        // This cell has a row of its own, LaboratoryRuins_2, so an empty answer also proves that a
        // bad room does not fall back to it.
        EXPECT_EQ(查(Array{26, 25, 1}), c.脚本);
    }
}

TEST_F(特殊场景, 洞穴和虚空不看位置并就地取整) {
    struct 例 {
        Array 场景;
        const char* 脚本;
    };
    const std::vector<例> cases = {{{1, 1}, "SpiderCave_1"}, {{1.0, 2.0}, "SpiderCave_2"}, {{2, 1}, "VoidWorld_1"},
                                   {{2, 2}, ""},             {{3, 1}, ""},                 {{1, 3}, ""}};
    for (const 例& c : cases) {
        SCOPED_TRACE(Var(c.场景).str());
        // The copy protects the case table, while scene and Global share one array, so the checks
        // below see what the lookup did to it.
        Array scene = c.场景.duplicate();
        Global->主数据["特殊场景"] = scene;
        // Any position, even a stronghold's first layer: the scene alone decides.
        EXPECT_EQ(查(Array{16, 15, 1}), c.脚本);
        // The case {1.0, 2.0} is the one that tests the conversion; the others start as integers.
        EXPECT_TRUE(scene.get(0, {}).is_int());
        EXPECT_TRUE(scene.get(1, {}).is_int());
    }
}

}  // namespace
