// A small seeded soak: battles with both sides on the computer, checked at every
// step (no token on an obstacle or on another's cell, no magazine below 0), each
// ending in one settlement with every deployed hero back at its index and out of
// battle; the same seed plays the same battle. The long soak is bench/grid_battle.
#include "grid_fixture.h"

namespace gridtest {
namespace {

struct 一场 {
    std::vector<std::string> 日志;
    Var 结果;
    int 结算次数 = 0;
};

class 自动对战 : public 网格夹具 {
public:
    void 检查(NewZDJD* w) {
        std::set<int> taken;
        for (const auto* side : {&w->我方, &w->敌方})
            for (ZD_YX* t : *side) {
                if (!t) continue;
                ASSERT_FALSE(w->场.at(t->位置).障碍) << "a token on an obstacle";
                ASSERT_TRUE(taken.insert(t->位置.点()).second) << "two tokens on one cell";
                for (const Var& item : t->单位->数据.get("装备", Array{}).arr())
                    if (auto it = 物品对象(item)) {
                        ASSERT_GE(it->数据.get("弹药", 0).f(), 0);
                    }
            }
    }
    一场 打一场(uint64_t seed) {
        一场 out;
        eng::Random::set_entropy_source([seed] { return seed; });
        eng::Random::game().seed_with(seed);
        // A fresh party of two each time, so a seed replays the whole battle.
        Global->英雄数组 = Array{Var(造(英雄编号::卢卡斯)), Var(造(英雄编号::卢卡斯))};
        for (int i = 0; i < 2; ++i)
            装备(Global->英雄数组.get(i, {}).as<英雄_数据基类>(), i == 0 ? 物品代码::黑色片刀 : 物品代码::钢管, 4);
        Array foes;
        for (int i = 0; i < 3; ++i) foes.push_back(Var(造(英雄编号::荒野掠夺者士兵)));
        auto task = 请求(Array{0, 1}, foes, Dict{{"敌方物资", Array{Var(Item->创建物品(物品代码::小型子弹, 100))}}});
        tree.step(0.05);
        NewZDJD* w = 当前窗口();
        EXPECT_TRUE(w);
        if (!w) return out;
        w->双方自动 = true;
        w->战斗按钮();
        for (int step = 0; step < 40000 && !w->战斗结果.has("胜负"); ++step) {
            if (!w->回合进行中() && !w->战斗结束挂起) w->结束回合();
            tree.step(0.1);
            检查(w);
            if (HasFatalFailure()) return out;
        }
        out.结果 = w->战斗结果;
        for (const std::string& l : w->战斗日志) out.结算次数 += l.rfind("结算", 0) == 0;
        out.日志 = w->战斗日志;
        w->退出战斗();
        tree.step(0.1);
        tree.step(0.1);
        EXPECT_TRUE(task.done());
        if (task.done()) {
            EXPECT_TRUE(task.result().has("胜负"));
        }
        for (int i = 0; i < 2; ++i) {
            auto h = Global->英雄数组.get(i, {}).as<英雄_数据基类>();
            EXPECT_EQ(h->战斗数据.size(), 0u) << i;
            EXPECT_GE(h->数据.get("生命", 0).f(), 1);
        }
        return out;
    }
};

TEST_F(自动对战, 双方由电脑操作的对战各有一次结算_同一种子同一过程) {
    const 一场 a = 打一场(4242);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(a.结果.has("胜负"));
    EXPECT_EQ(a.结算次数, 1);
    EXPECT_GT(std::count_if(a.日志.begin(), a.日志.end(), [](const std::string& l) { return l.rfind("命中", 0) == 0; }), 3);
    const 一场 b = 打一场(4242);
    EXPECT_EQ(a.日志, b.日志);
    const 一场 c = 打一场(77);
    EXPECT_EQ(c.结算次数, 1);
}

}  // namespace
}  // namespace gridtest
