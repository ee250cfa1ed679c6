// The class registry and the camp building table.
#include <gtest/gtest.h>

#include "lord_fixture.h"
#include "state/FactionWindow.h"
#include "state/Registry.h"
#include "state/WindowTable.h"

namespace {

class LordRegistry : public LordTest {};

TEST_F(LordRegistry, MembersMakeWhatWasInstalledAlsoAfterRecreation) {
    窗口表::注销("战斗_新战场类");  // the grid battle's install step registered it
    EXPECT_EQ(CL->战斗_新战场类(), nullptr);  // nothing installed: logs, gives null
    EXPECT_NE(dynamic_cast<ZYCK*>(CL->阵营_基础窗口类().get()), nullptr);
    static int installs = 0;
    类注册表::安装([](类注册表& cl) {
        ++installs;
        cl.战斗_新战场类.注册([] { return std::make_unique<eng::Node>("新战场"); });
    });
    EXPECT_EQ(CL->战斗_新战场类()->name(), "新战场");
    CL.reset();
    EXPECT_TRUE(CL->战斗_新战场类.已注册());
    EXPECT_NE(CL->战斗_新战场类(), CL->战斗_新战场类());  // a new instance every call
    EXPECT_EQ(installs, 2);
}

TEST_F(LordRegistry, BuildingUpgradesFollowTheirStages) {
    struct Case {
        int building, level;
        bool upgrade;
    };
    for (auto c : std::vector<Case>{{6, 0, false}, {2, 4, true}, {2, 5, false}, {0, 0, true}, {0, 3, false},
                                    {9, 0, true}, {9, 1, false}, {12, 0, false}}) {
        SCOPED_TRACE(c.building * 10 + c.level);
        EXPECT_EQ(CL->可升级(c.building, c.level), c.upgrade);
    }
}

TEST_F(LordRegistry, MaterialSlotsAndCopies) {
    auto trainer = CL->取建筑(1);
    auto materials = trainer.get("升级").get(0).get("材料").arr();
    ASSERT_EQ(materials.size(), 4u);
    EXPECT_FALSE(materials[3].has("数量"));  // the rope-ability slot asks for one item
    EXPECT_EQ(materials[3].get("要求"), (eng::Var(eng::Dict{{"要求_技能", eng::Dict{{"绳索", 2}}}})));
    EXPECT_FALSE(trainer.get("升级").get(0).has("工具"));

    auto store = CL->取建筑(2);
    auto last = store.get("升级").get(4);
    EXPECT_EQ(last.get("材料").get(4).get("要求").get("要求_编号_真"), (eng::Var(eng::Array{"绳索"})));
    EXPECT_EQ(last.get("工具").get(0).get("要求").get("要求_技能").get("捶打").i(), 3);
    EXPECT_EQ(last.get("花费时间").i(), 300);

    // A window scaling its copy leaves the table alone.
    store["升级"].arr()[0]["材料"].arr()[0]["数量"] = 99;
    EXPECT_EQ(CL->取建筑(2).get("升级").get(0).get("材料").get(0).get("数量").i(), 6);
    EXPECT_TRUE(CL->取建筑(10).is_null());
}

}  // namespace
