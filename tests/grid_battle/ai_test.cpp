// The turn cycle and the computer player: target choice by taunt and path, the
// path search through occupied cells, the refill of action points at a side's
// reset, the flesh cocoon's fragments, stunned units, the bound on a unit's
// passes and the approach by move and blink.
#include "grid_fixture.h"

namespace gridtest {
namespace {

class 电脑测试 : public 网格夹具 {
public:
    NewZDJD* w = nullptr;
    void SetUp() override {
        网格夹具::SetUp();
        w = 开窗();
        清场(w);
    }
    // An enemy with only these actions.
    英雄指针 只会(std::initializer_list<int> ids, int 模板 = 英雄编号::普通丧尸) {
        auto h = 木桩(模板);
        Array acts;
        for (int id : ids) acts.push_back(Dict{{"编号", id}});
        h->数据["行动"] = acts;
        return h;
    }
};

TEST_F(电脑测试, 选目标_同权重取编号小的_走不到的目标胜过路长为二的) {
    ZD_YX* me = 放(w, 只会({行::啃咬}), true, {3, 3});
    ZD_YX* a = 放(w, 木桩(), false, {6, 3});
    放(w, 木桩(), false, {0, 3});
    EXPECT_EQ(w->获取敌对目标(me), a);  // both two cells away: the earlier one
    // Walled in on its own: no path, so its weight stays 50 against 50 / 2.
    ZD_YX* c = 放(w, 木桩(), false, {7, 7});
    放障碍(w, {{6, 6}, {6, 7}, {7, 6}});
    EXPECT_EQ(w->获取敌对目标(me), c);
}

// A target's weight is (50 + its threat) over the cells between: 架盾 raises the threat by
// 1000, so a shielded unit four cells off outweighs a bare one next door.
TEST_F(电脑测试, 目标权重_嘲讽度加在五十上再除以路长) {
    ZD_YX* me = 放(w, 只会({行::啃咬}), true, {3, 3});
    ZD_YX* near = 放(w, 木桩(), false, {5, 3});
    ZD_YX* far = 放(w, 木桩(), false, {3, 7});
    EXPECT_DOUBLE_EQ(w->目标权重(me, near), 50.0 / 1);
    EXPECT_DOUBLE_EQ(w->目标权重(me, far), 50.0 / 3);
    EXPECT_EQ(w->获取敌对目标(me), near);
    far->单位->新增状态(状态号::架盾, 2);
    EXPECT_DOUBLE_EQ(w->目标权重(me, far), (50.0 + 1000) / 3);
    EXPECT_EQ(w->获取敌对目标(me), far);
}

TEST_F(电脑测试, 寻路时占用的格子可以通过但代价九百九十九_障碍不通) {
    放(w, 木桩(), false, {0, 0});
    const std::vector<格> open = w->寻路({0, 0}, {3, 0});
    EXPECT_EQ(open.size(), 2u);
    // A wall down column 2 but for an occupied cell: the path goes through it.
    放障碍(w, {{2, 0}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}});
    放(w, 木桩(), true, {2, 1});
    const std::vector<格> through = w->寻路({0, 0}, {3, 0});
    EXPECT_NE(std::find(through.begin(), through.end(), 格{2, 1}), through.end());
    // Nothing is left lit by a search.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) EXPECT_FALSE(w->取是否点亮({x, y}));
}

TEST_F(电脑测试, 回合开始补行动力_以逸待劳与力贯金石) {
    auto h = 木桩();
    ZD_YX* t = 放(w, h, true, {2, 2});
    const Var v = t->视图();
    const double per = v.get("行动力", 0).f(), cap = v.get("行动力上限", 0).f();
    h->数据["技能"][技能号::以逸待劳] = 2;
    置行动力(t, 3);
    w->回合数 = 1;
    w->重置队伍状态(true);
    EXPECT_DOUBLE_EQ(行动力(t), per);  // the first round refills plainly
    置行动力(t, 3);
    w->回合数 = 2;
    w->重置队伍状态(true);
    EXPECT_DOUBLE_EQ(行动力(t), std::min(2 * 0.5 * 3 + per, 2 * cap));
    h->数据["技能"][技能号::以逸待劳] = 0;
    h->战斗数据["力贯金石"] = 3;
    w->重置队伍状态(true);
    EXPECT_DOUBLE_EQ(行动力(t), per - 3);
    EXPECT_FALSE(h->战斗数据.has("力贯金石"));
}

TEST_F(电脑测试, 血肉之茧只在空格上长碎块_最多十二块_无处可放时不计数) {
    ZD_YX* cocoon = 放(w, 造(英雄编号::血肉之茧), true, {0, 0});
    for (int i = 0; i < 20; ++i) w->重置队伍状态(true);
    std::set<int> cells;
    int fragments = 0;
    for (ZD_YX* t : w->敌方)
        if (t && t != cocoon) {
            ++fragments;
            EXPECT_TRUE(cells.insert(t->位置.点()).second);
            EXPECT_FALSE(t->位置 == cocoon->位置);
        }
    EXPECT_EQ(fragments, 12);
    EXPECT_EQ(cocoon->单位->战斗数据.get("血肉之茧", 0).ii(), 12);
    // A board with no free cell: no fragment and no count.
    NewZDJD* full = 开窗();
    清场(full);
    ZD_YX* c2 = 放(full, 造(英雄编号::血肉之茧), true, {0, 0});
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if (x || y) 放(full, 木桩(), false, {x, y});
    full->重置队伍状态(true);
    EXPECT_EQ(c2->单位->战斗数据.get("血肉之茧", 0).ii(), 0);
    EXPECT_EQ(full->敌方.size(), 1u);
}

TEST_F(电脑测试, 晕眩的敌人不行动_没有效果的行动不会让单位空转五十次) {
    ZD_YX* foe = 放(w, 只会({行::啃咬}), true, {3, 3});
    ZD_YX* me = 放(w, 木桩(), false, {4, 3});
    foe->单位->新增状态(状态号::晕眩, 2);
    const double life = 生命(me);
    跑完(w->敌方回合(), 10);
    EXPECT_DOUBLE_EQ(生命(me), life);
    // Its only action does nothing and costs nothing: one pass, and the turn ends.
    ZD_YX* idle = 放(w, 只会({行::投石}), true, {5, 4});
    置行动力(idle, 4);
    auto t = w->思考行动(idle);
    EXPECT_TRUE(步进直到([&] { return t.done(); }, 3));
    EXPECT_DOUBLE_EQ(行动力(idle), 4);
}

// The computer reloads a magazine that lacks a round from its side's supplies; a full one
// is never an option, so a unit that knows nothing else ends its turn.
TEST_F(电脑测试, 装填只为缺弹的弹匣_满的不算选项) {
    auto h = 木桩(英雄编号::普通丧尸);
    h->数据["行动"] = Array{Dict{{"编号", 行::装填弹药}, {"装备编号", 5}}};
    ZD_YX* foe = 放(w, h, true, {3, 3});
    放(w, 木桩(), false, {6, 6});
    auto gun = 装备(foe->单位, 物品代码::土制小手枪, 5).as<背包_道具基类>();
    for (int loaded : {6, 5}) {
        SCOPED_TRACE(loaded);
        gun->数据["弹药"] = loaded;
        ASSERT_EQ(gun->取物品弹药数(), loaded);
        w->敌方物资 = Array{Var(Item->创建物品(物品代码::小型子弹, 100))};
        置行动力(foe, 8);
        跑完(w->思考技能(foe), 10);
        EXPECT_EQ(gun->取物品弹药数(), 6);
        EXPECT_EQ(w->敌方物资[0].is_null(), loaded < 6);
        EXPECT_EQ(行动力(foe) == 0, loaded == 6) << 行动力(foe);
    }
}

TEST_F(电脑测试, 接近目标_两点走一格_疾驰狂奔一点也走_闪烁跳过被占的格) {
    ZD_YX* walker = 放(w, 只会({行::啃咬}), true, {0, 0});
    放(w, 木桩(), false, {0, 5});
    置行动力(walker, 3);
    跑完(w->思考行动(walker), 20);
    EXPECT_EQ(walker->位置, (格{0, 1}));  // one move for 2, then 1 left is too little
    EXPECT_DOUBLE_EQ(行动力(walker), 1);
    walker->单位->数据["技能"][技能号::疾驰狂奔] = 1;
    跑完(w->思考行动(walker), 20);
    EXPECT_EQ(walker->位置, (格{0, 2}));
}

TEST_F(电脑测试, 闪烁落在路径前三格中最远的空格) {
    // Column 6 walled, so the path runs down column 7 past an occupied cell.
    for (int y = 0; y < 8; ++y) 放障碍(w, {{6, y}});
    ZD_YX* blinker = 放(w, 只会({行::闪烁, 行::攻击}, 英雄编号::魇魔), true, {7, 0});
    放(w, 木桩(), false, {7, 6});
    放(w, 木桩(英雄编号::普通丧尸), true, {7, 3});
    置行动力(blinker, 2);
    跑完(w->思考行动(blinker), 20);
    EXPECT_EQ(blinker->位置, (格{7, 2}));
    EXPECT_DOUBLE_EQ(行动力(blinker), 0);
}

}  // namespace
}  // namespace gridtest
