// Labourers taken on join the community's idle adult workforce, and a save keeps them.
#include "hub_fixture.h"

using namespace hubtest;

namespace {

TEST_F(中枢, 新增劳工只加正数且存读后仍在) {
    struct Case {
        int64_t 人数, 之后;
    };
    Global->主数据["空闲成年人力"] = 3;
    for (const Case& c : std::vector<Case>{{0, 3}, {-4, 3}, {5, 8}, {1, 9}}) {
        SCOPED_TRACE(c.人数);
        hub->队伍新增劳工(c.人数);
        EXPECT_EQ(Global->主数据.get("空闲成年人力", 0).i(), c.之后);
    }
    auto t = hub->保存游戏("", Var("劳工"), Var("劳工"));
    for (int i = 0; i < 10 && !t.done(); ++i) tree.step(0.01);
    ASSERT_TRUE(t.done() && t.result());
    Global->主数据["空闲成年人力"] = 0;
    ASSERT_TRUE(hub->读取游戏("劳工"));
    EXPECT_EQ(Global->主数据.get("空闲成年人力", 0).i(), 9);
}

}  // namespace
