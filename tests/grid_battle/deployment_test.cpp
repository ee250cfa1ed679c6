// Deployment onto the deployment region: more heroes than free cells wait and
// enter as cells free up, the first round's extra points of 先声夺人, and units
// made during the fight kept on the board.
#include "grid_fixture.h"

namespace gridtest {
namespace {

TEST_F(网格夹具, 十个英雄六个空格_先上六个_其余等格子空出来) {
    NewZDJD* w = 开窗();
    // Open only the six cells of column 0's top.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            w->场.at({x, y}).障碍 = x != 0 || y > 5;
            w->场.at({x, y}).内容 = 40;
        }
    w->场.划分区域();
    ASSERT_EQ(w->场.最终选择.size(), 6u);
    for (int i = 0; i < 10; ++i) w->我方_未登场.push_back(Var(木桩()));
    w->布置部队(false);
    EXPECT_EQ(w->我方.size(), 6u);
    EXPECT_EQ(w->我方_未登场.size(), 4u);
    for (ZD_YX* t : w->我方) EXPECT_EQ(t->位置.x, 0);
    w->我方[1]->单位被击败();
    w->我方[4]->单位被击败();
    w->布置部队(false);
    EXPECT_EQ(w->我方.size(), 8u);
    EXPECT_EQ(w->我方_未登场.size(), 2u);
    // New tokens take the next indices; the fallen keep their empty slots.
    EXPECT_EQ(w->我方[1], nullptr);
    EXPECT_EQ(w->我方[7]->编号, 7);
}

TEST_F(网格夹具, 先声夺人在第一回合登场时多得一次行动力) {
    NewZDJD* w = 开窗();
    清场(w);
    auto quick = 造(英雄编号::卢卡斯, {}, Dict{{技能号::先声夺人, 1}});
    const double per = quick->取数据(Dict{{"战斗", true}}).get("行动力", 0).f();
    w->我方_未登场.push_back(Var(quick));
    w->布置部队(false);
    EXPECT_DOUBLE_EQ(行动力(w->我方.back()), 2 * per);
    auto late = 造(英雄编号::卢卡斯, {}, Dict{{技能号::先声夺人, 1}});
    w->回合数 = 2;
    w->我方_未登场.push_back(Var(late));
    w->布置部队(false);
    EXPECT_DOUBLE_EQ(行动力(w->我方.back()), per);
}

TEST_F(网格夹具, 战斗中生成的单位坐标夹在棋盘内_不占等待名单) {
    NewZDJD* w = 开窗();
    ZD_YX* t = w->创建单位(true, 木桩(英雄编号::普通丧尸), {8, 3});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->位置, (格{7, 3}));
    EXPECT_EQ(t->编号, static_cast<int>(w->敌方.size()) - 1);
    EXPECT_TRUE(w->敌方_未登场.empty());
    EXPECT_EQ(t->单位->战斗数据.get("护甲", -1).i(), 0);  // it entered the battle
}

}  // namespace
}  // namespace gridtest
