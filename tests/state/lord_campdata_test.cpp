// Faction relations, discovery, favour and labels.
#include <gtest/gtest.h>

#include "lord_fixture.h"
#include "state/CampData.h"

namespace {

// The empty subclass gives these tests their own suite name while keeping the setup of LordTest.
class LordFactions : public LordTest {};

TEST_F(LordFactions, RelationChangesClampAndToastTheRequestedAmount) {
    struct Case {
        int start;
        int amount;
        bool permanent;
        int expect;
        const char* toast;  // null: none
    };
    // The toast names the amount asked for, even when the clamp swallows part of it: 95 + 10
    // stores 100, a rise of 5, but reports 10. Money and morale notices do the opposite and report
    // the effective change.
    std::vector<Case> cases = {
        {95, 10, true, 100, "我们和【大湾区商会】的关系上升了10点。"},
        {-90, -15, true, -100, "我们和【大湾区商会】的关系下降了15点。"},
        {20, 0, true, 20, nullptr},
        {0, 7, false, 7, "我们和【大湾区商会】的关系临时性的上升了7点。"},
        {0, -120, false, -100, "我们和【大湾区商会】的关系临时性的下降了120点。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // The rebuild clears both relations left by the previous case; the toasts are emptied
        // after it, so only the change under test is counted.
        CampData->重建阵营关系();
        toasts.clear();
        const char* field = c.permanent ? "关系" : "临时关系";
        // The faction table is keyed by the id as a string, while the service's calls take a
        // number.
        CampData->阵营["5"][field] = c.start;
        CampData->变更阵营关系(阵营编号::大湾区商会, c.amount, c.permanent);
        EXPECT_EQ(CampData->阵营.get("5", eng::Var()).get(field).i(), c.expect);
        if (c.toast) {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0], c.toast);
        } else {
            EXPECT_TRUE(toasts.empty());
        }
    }
}

TEST_F(LordFactions, FavourAddsTheTemporaryRelationWithinBounds) {
    // This handle shares its data with the table, so values written through it reach the service
    // without a store back.
    auto state = CampData->阵营["8"];
    state["关系"] = 80;
    state["临时关系"] = 50;
    // 80 + 50 = 130 is held to 100, while the permanent relation still reads 80.
    EXPECT_EQ(CampData->取阵营好感度(8), 100);
    EXPECT_EQ(CampData->取永久关系(8), 80);
    state["关系"] = -30.0;  // read back from a save
    state["临时关系"] = -10.0;
    EXPECT_EQ(CampData->取阵营好感度(8), -40);
    EXPECT_EQ(CampData->取阵营好感度(99), -100);
}

TEST_F(LordFactions, DiscoveryToastsOnce) {
    CampData->发现阵营(5);
    CampData->发现阵营(5);
    EXPECT_TRUE(CampData->已发现(5));
    EXPECT_EQ(toasts, (std::vector<std::string>{"发现了新的阵营:【大湾区商会】。"}));
}

TEST_F(LordFactions, UnknownIdsChangeNothing) {
    CampData->变更阵营关系(42, 10);
    CampData->发现阵营(0);
    // Id 42 reads as neutral 0, unlike id 99, which reads −100 in the favour test.
    EXPECT_EQ(CampData->取阵营好感度(42), 0);
    EXPECT_TRUE(CampData->取单位列表(42).empty());
    EXPECT_TRUE(toasts.empty());
    // The row count shows that the ignored calls did not create an entry for id 42.
    EXPECT_EQ(CampData->阵营.size(), 15u);
}

TEST_F(LordFactions, LabelsAtTheBandEdges) {
    struct Case {
        int v;
        const char* label;
    };
    // The bands are not mirrored around zero: −25 and 25 both read "普通", and the bands above it
    // end at 50, 75 and 100, while those below start at −55, −75 and −100.
    for (auto c : std::vector<Case>{{-100, "血海深仇"}, {-76, "血海深仇"}, {-75, "仇恨"}, {-56, "仇恨"},
                                    {-55, "不快"}, {-26, "不快"}, {-25, "普通"}, {-24, "普通"}, {0, "普通"},
                                    {24, "普通"}, {25, "普通"}, {26, "友好"}, {50, "友好"}, {51, "融洽"},
                                    {75, "融洽"}, {76, "亲密无间"}, {100, "亲密无间"}}) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(CampDataService::关系文本(c.v), c.label);
    }
}

TEST_F(LordFactions, ANewGameStartsEveryFactionAfresh) {
    CampData->变更阵营关系(2, 40);
    CampData->发现阵营(2);
    CampData->重建阵营关系();
    // The loop runs over the definitions, so a faction that was never touched is checked as well
    // as the altered one.
    for (const auto& [id, row] : CampData->阵营数据) {
        SCOPED_TRACE(row.名称);
        auto s = CampData->阵营.get(std::to_string(id), eng::Var());
        EXPECT_EQ(s.get("关系").i(), row.初始关系);
        EXPECT_EQ(s.get("临时关系").i(), 0);
        EXPECT_FALSE(s.get("发现").b());
        EXPECT_TRUE(s.get("传记情报").is_array());
    }
}

TEST_F(LordFactions, UnitListsAreCopiesForTheWeightedPick) {
    auto units = CampData->取单位列表(阵营编号::荒野掠夺者);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[1], (eng::Var(eng::Dict{{"编号", 11}, {"花费", 2}, {"概率", 10}})));
    // The weighted pick writes 序号 into the rows it is given. If the list shared its rows with the
    // faction table, that key would stay in the table.
    units[0]["序号"] = 0;
    EXPECT_FALSE(CampData->取单位列表(阵营编号::荒野掠夺者)[0].has("序号"));
    EXPECT_TRUE(CampData->取单位列表(阵营编号::野生动物).empty());
}

}  // namespace
