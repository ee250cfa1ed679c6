// The end test, the settlement and leaving: who counts as present, a defeat when
// both sides are spent at once, experience by difficulty and level, the drop
// draws, the heroes written back with their battle records cleared, the loot, an
// early exit without experience, and a battle no party unit ever joined.
#include "engine/Button.h"
#include "engine/Label.h"
#include <cmath>

#include "grid_fixture.h"

namespace gridtest {
namespace {

class 结算测试 : public 网格夹具 {
public:
    NewZDJD* w = nullptr;
    英雄指针 leader;
    void 开(Array foes, Dict opts = {}) {
        leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
        leader->战斗数据 = Dict{{"编号", 0}};
        w = 开窗(Array{Var(leader)}, std::move(foes), std::move(opts));
        w->战斗按钮();
    }
    std::string 结算行() const {
        for (const std::string& l : w->战斗日志)
            if (l.rfind("结算", 0) == 0) return l;
        return {};
    }
};

TEST_F(结算测试, 未登场的单位算在场_双方同时打光算失败) {
    开(Array{Var(木桩(英雄编号::普通丧尸))});
    EXPECT_EQ(w->检测战斗结果(), std::nullopt);
    w->敌方[0]->单位被击败();
    w->敌方_未登场.push_back(Var(木桩(英雄编号::普通丧尸)));
    EXPECT_EQ(w->检测战斗结果(), std::nullopt);
    w->敌方_未登场 = Array{};
    EXPECT_EQ(w->检测战斗结果(), std::optional<bool>(true));
    w->我方[0]->单位被击败();
    EXPECT_EQ(w->检测战斗结果(), std::optional<bool>(false));
}

TEST_F(结算测试, 胜利_难度零的三级敌人给二百七十经验_掉落抽两次_英雄写回清空战斗记录) {
    Global->主数据["难度"] = 0;
    Dict opts{{"敌方物资", Array{Var(Item->创建物品(物品代码::小型子弹, 100))}}};
    开(Array{Var(造(英雄编号::荒野掠夺者士兵))}, opts);
    ASSERT_EQ(w->敌方[0]->单位->数据.get("等级", 0).i(), 3);
    leader->新增状态(状态号::举盾, 5);  // a battle-only status
    const int64_t xp = leader->数据.get("经验", 0).i();
    w->敌方[0]->单位被击败();
    w->战斗检测类();
    EXPECT_TRUE(w->战斗结束挂起);
    EXPECT_FALSE(w->结束回合按钮->is_visible());
    tree.step(2.1);
    tree.step(0.05);
    EXPECT_EQ(w->战斗结果.get("胜负", false).truthy(), true);
    EXPECT_EQ(w->结果标签->text(), "我方胜利");
    // 3 × 50 × 1.8 for one enemy, all of it to the one hero who fought.
    EXPECT_EQ(结算行().rfind("结算 经验270 每人270", 0), 0u) << 结算行();
    EXPECT_GT(leader->数据.get("经验", 0).i(), xp);
    EXPECT_EQ(leader->战斗数据.size(), 0u);
    EXPECT_FALSE(leader->是否有状态(状态号::举盾));
    EXPECT_EQ(Global->英雄数组.get(0, {}).as<英雄_数据基类>().get(), leader.get());
    // The enemy's supplies are loot on a victory; the window's loot button is live.
    EXPECT_GE(w->战利品.size(), 1u);
    EXPECT_FALSE(w->战利品按钮->disabled());
    // The drops: the template's count of 2 times the loot factor (1.5 on the easiest
    // difficulty, + 0.05 for the one hero, + its luck at the doubled base of position 0), rounded up.
    const double luck = leader->取数据().get("幸运", 0).f();
    const int draws = static_cast<int>(std::ceil(2 * (1.5 + 0.05 + 0.02 * luck) - 1e-9));
    EXPECT_NE(结算行().find(" 抽取" + std::to_string(draws) + " "), std::string::npos) << 结算行();
}

TEST_F(结算测试, 失败时仍分经验并写回_战利品按钮不可用_敌方物资不入战利品) {
    Dict opts{{"敌方物资", Array{Var(Item->创建物品(物品代码::小型子弹, 100))}}};
    开(Array{Var(造(英雄编号::荒野掠夺者士兵)), Var(造(英雄编号::荒野掠夺者士兵))}, opts);
    w->敌方[0]->单位被击败();
    w->我方[0]->单位被击败();
    w->战斗检测类();
    tree.step(2.1);
    tree.step(0.05);
    EXPECT_FALSE(w->战斗结果.get("胜负", true).truthy());
    EXPECT_EQ(w->结果标签->text(), "敌方胜利");
    EXPECT_TRUE(w->战利品按钮->disabled());
    for (const Var& item : w->战利品) EXPECT_NE(物品对象(item)->编号(), 物品代码::小型子弹);
    EXPECT_EQ(结算行().rfind("结算 经验150 每人150", 0), 0u) << 结算行();
    EXPECT_EQ(leader->战斗数据.size(), 0u);
}

TEST_F(结算测试, 中途退出_不给经验_战斗状态与物品计数都清掉_结果为空) {
    开(Array{Var(木桩(英雄编号::普通丧尸))});
    auto blade = 装备(leader, 物品代码::黑色片刀, 4).as<背包_道具基类>();
    blade->数据["充能"] = 40;
    leader->新增状态(状态号::坚决之心, 2, Dict{{"层数", 3}});
    leader->战斗数据["生命"] = 1;
    const int64_t xp = leader->数据.get("经验", 0).i();
    w->敌方[0]->单位被击败();
    w->退出战斗();
    EXPECT_EQ(w->取结果().size(), 0u);
    tree.step(0.05);
    EXPECT_EQ(leader->数据.get("经验", 0).i(), xp);
    EXPECT_EQ(leader->战斗数据.size(), 0u);
    EXPECT_FALSE(leader->是否有状态(状态号::坚决之心));
    EXPECT_EQ(blade->数据.get("充能", -1).f(), 0);
    EXPECT_GE(leader->数据.get("生命", 0).f(), 1);
}

TEST_F(结算测试, 没有我方单位上场_无人分经验_以失败结算) {
    NewZDJD* win = 开窗({}, Array{Var(木桩(英雄编号::普通丧尸))});
    win->战斗按钮();
    EXPECT_EQ(win->取当前选中英雄(), std::nullopt);
    win->结束回合();
    ASSERT_TRUE(步进直到([&] { return win->战斗结果.has("胜负"); }, 20));
    EXPECT_FALSE(win->战斗结果.get("胜负", true).truthy());
    w = win;
    EXPECT_EQ(结算行().rfind("结算 经验0 每人0", 0), 0u) << 结算行();
}

}  // namespace
}  // namespace gridtest
