// The movement event: a move cancels the mover's own charged strike and walks
// into the other side's; a spear wall pushes the mover one cell on and strikes
// it, spending one stack; a push blocked by a token still gets the strike.
#include "grid_fixture.h"

namespace gridtest {
namespace {

class 移动事件测试 : public 网格夹具 {
public:
    NewZDJD* w = nullptr;
    void SetUp() override {
        网格夹具::SetUp();
        w = 开窗();
        清场(w);
        放(w, 木桩(), false, {0, 7});
        放(w, 木桩(英雄编号::普通丧尸), true, {7, 7});
    }
    size_t 出手次数(const std::string& 谁, int 行动) const {
        const std::string needle = "行动 " + 谁 + " " + std::to_string(行动) + " ";
        size_t n = 0;
        for (const std::string& l : w->战斗日志) n += l.rfind(needle, 0) == 0;
        return n;
    }
    std::string 名(const ZD_YX* t) const { return std::string(t->是敌方() ? "敌" : "我") + std::to_string(t->编号); }
};

TEST_F(移动事件测试, 走进对方蓄力一击的格子挨一下_自己的蓄力因移动取消) {
    auto guard = 木桩();
    装备(guard, 物品代码::黑色片刀, 4);
    ZD_YX* g = 放(w, guard, false, {3, 3});
    guard->战斗数据["蓄力一击"] = Array{3, 4};
    auto foe = 木桩(英雄编号::普通丧尸);
    ZD_YX* f = 放(w, foe, true, {4, 5});
    foe->战斗数据["蓄力一击"] = Array{0, 0};
    行动(w, f, 行::移动, nullptr, 格{3, 4});
    ASSERT_TRUE(步进直到([&] { return w->进行中行动() == 0; }, 10));
    EXPECT_EQ(f->位置, (格{3, 4}));
    EXPECT_FALSE(foe->战斗数据.has("蓄力一击"));
    EXPECT_FALSE(guard->战斗数据.has("蓄力一击"));
    EXPECT_EQ(出手次数(名(g), 行::蓄力一击_结算), 1u);
}

TEST_F(移动事件测试, 枪阵把走近的人推开一格并刺一下_每次用掉一层) {
    auto spear = 木桩(英雄编号::普通丧尸);
    装备(spear, 物品代码::黑色片刀, 4);
    ZD_YX* s = 放(w, spear, true, {3, 3});
    spear->新增状态(状态号::枪阵, 2, Dict{{"层数", 2}});
    ZD_YX* me = 放(w, 木桩(), false, {3, 5});
    行动(w, me, 行::移动, nullptr, 格{3, 4});
    ASSERT_TRUE(步进直到([&] { return w->进行中行动() == 0; }, 10));
    EXPECT_EQ(me->位置, (格{3, 5}));  // pushed on from (3, 4), away from the wall
    EXPECT_EQ(spear->取状态层数(状态号::枪阵), 1);
    EXPECT_EQ(出手次数(名(s), 行::攻击), 1u);
    // A token on the push cell: no push, and the strike still comes.
    放(w, 木桩(), false, {1, 5});
    行动(w, me, 行::移动, nullptr, 格{2, 4});
    ASSERT_TRUE(步进直到([&] { return w->进行中行动() == 0; }, 10));
    tree.step(0.5);
    EXPECT_EQ(me->位置, (格{2, 4}));
    EXPECT_EQ(spear->取状态层数(状态号::枪阵), 0);
    EXPECT_EQ(出手次数(名(s), 行::攻击), 2u);
}

}  // namespace
}  // namespace gridtest
