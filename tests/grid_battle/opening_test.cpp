// Opening a grid battle: the hub's request with its party indices, the set-up
// (overlay, deployment, the first unit selected), the console's two buttons, a
// second request while one is open, and leaving early.
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scroll.h"
#include "frontend/Console.h"
#include "frontend/TestPanel.h"
#include "grid_fixture.h"
#include "state/CampData.h"

namespace gridtest {
namespace {

TEST_F(网格夹具, 请求交出英雄本身_设好战场后选中第一个我方单位) {
    Array foes{Var(造(英雄编号::荒野掠夺者士兵)), Var(造(英雄编号::荒野掠夺者士兵))};
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    auto task = 请求(Array{0, 7}, foes, Dict{{"阵营", 阵营编号::盐湖城}});
    tree.step(0.05);
    NewZDJD* w = 当前窗口();
    ASSERT_TRUE(w);
    EXPECT_FALSE(hub->时钟运行());
    // Index 7 names nobody and is left out; the leader is the very object.
    ASSERT_EQ(w->我方.size(), 1u);
    EXPECT_EQ(w->我方[0]->单位.get(), leader.get());
    EXPECT_EQ(leader->战斗数据.get("编号", -1).i(), 0);
    EXPECT_EQ(w->敌方.size(), 2u);
    EXPECT_EQ(w->阵营名称, CampData->取阵营(阵营编号::盐湖城)->名称);
    EXPECT_TRUE(w->准备中());
    EXPECT_EQ(w->取当前选中英雄(), std::optional<int>(0));
    EXPECT_FALSE(w->技能节点数组.empty());
    EXPECT_EQ(w->回合标签->text(), "第1回合");
    // Every token stands on its own open cell of the deployment region.
    for (const auto* side : {&w->我方, &w->敌方})
        for (ZD_YX* t : *side) {
            EXPECT_FALSE(w->场.at(t->位置).障碍);
            EXPECT_EQ(w->取位置状态(t->位置), t);
            EXPECT_NE(std::find(w->场.最终选择.begin(), w->场.最终选择.end(), t->位置), w->场.最终选择.end());
        }
    w->战斗按钮();
    EXPECT_FALSE(w->准备中());
    // A second request while one is open gets nothing at once.
    auto second = 请求(Array{0}, Array{Var(造(英雄编号::赫克斯))});
    EXPECT_TRUE(second.done());
    EXPECT_TRUE(second.result().is_dict() && second.result().size() == 0);
    // Leaving early: an empty result, the leader out of battle, the clock back.
    w->find_as<eng::Button>("顶栏/按钮/退出战斗")->press();
    tree.step(0.1);
    tree.step(0.1);
    ASSERT_TRUE(task.done());
    EXPECT_EQ(task.result().size(), 0u);
    EXPECT_EQ(leader->战斗数据.size(), 0u);
    EXPECT_TRUE(hub->时钟运行());
}

TEST_F(网格夹具, 没有阵营时显示未知_敌人估计数) {
    struct Case {
        int 敌人;
        int 最少, 最多;
    };
    for (const Case& c : std::vector<Case>{{1, 1, 1}, {3, 1, 4}, {0, 1, 1}}) {
        SCOPED_TRACE(c.敌人);
        for (int seed = 0; seed < 12; ++seed) {
            eng::Random::set_entropy_source([seed] { return static_cast<uint64_t>(seed * 7919 + 3); });
            Array foes;
            for (int i = 0; i < c.敌人; ++i) foes.push_back(Var(造(英雄编号::普通丧尸)));
            NewZDJD* w = 开窗({}, foes);
            EXPECT_EQ(w->阵营名称, "未知");
            EXPECT_EQ(w->阵营标志, 24);
            const std::string& text = w->敌人数量文本;
            ASSERT_EQ(text.back(), '?');
            const int n = std::stoi(text.substr(0, text.size() - 1));
            EXPECT_GE(n, c.最少);
            EXPECT_LE(n, c.最多);
            // With nobody of the party on the board nothing is selected and the bar stays empty.
            EXPECT_EQ(w->取当前选中英雄(), std::nullopt);
            EXPECT_TRUE(w->技能节点数组.empty());
            w->退出战斗();
            tree.step(0.02);
        }
    }
}

TEST_F(网格夹具, 控制台的两个网格战斗按钮打开网格战斗并在离开后返回) {
    KZT* kzt = KZT::装上(*hub);
    ASSERT_TRUE(kzt);
    // A roll that stands the leader deep in the board, where a view not moved would not show him.
    eng::Random::set_entropy_source([] { return uint64_t{55436}; });
    for (const char* button : {"网格战斗1", "网格战斗2"}) {
        SCOPED_TRACE(button);
        kzt->start(测试面板::执行(*kzt, button));
        tree.step(0.05);
        NewZDJD* w = 当前窗口();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->我方.size(), 1u);
        EXPECT_EQ(w->敌方.size() + w->敌方_未登场.size(), std::string(button) == "网格战斗1" ? 3u : 1u);
        EXPECT_EQ(w->敌方物资.size(), 1u);
        // The view opens on the leader's token: the player sees it inside the view.
        ASSERT_TRUE(w->我方[0]);
        ASSERT_GE(w->我方[0]->位置.x + w->我方[0]->位置.y, 8) << "the leader stands deep in the board";
        const eng::Rect2 view = w->视图->global_rect();
        const eng::Rect2 tok = w->我方[0]->global_rect();
        EXPECT_GE(tok.pos.x, view.pos.x);
        EXPECT_LE(tok.end().x, view.end().x);
        EXPECT_GE(tok.pos.y, view.pos.y);
        EXPECT_LE(tok.end().y, view.end().y);
        w->退出战斗();
        tree.step(0.1);
        tree.step(0.1);
        EXPECT_FALSE(当前窗口());
        EXPECT_TRUE(hub->时钟运行());
    }
}

}  // namespace
}  // namespace gridtest
