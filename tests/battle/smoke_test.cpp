// A whole battle through the hub's request, played by the enemy logic on both sides.
#include "battle_fixture.h"

namespace battletest {
namespace {

// Requests a battle from the hub as a coroutine, lets hired units and zombies fight it out, closes
// the window and checks that the awaited result comes back with its main keys.
TEST_F(战斗夹具, 雇佣兵对丧尸打到结果) {
    Array hired;
    for (int i = 0; i < 3; ++i) hired.push_back(Var(造(英雄编号::荒野掠夺者士兵)));
    Array enemies;
    for (int i = 0; i < 3; ++i) enemies.push_back(Var(造(英雄编号::普通丧尸)));
    Var result;
    bool done = false;
    // Everything is passed as a parameter because a coroutine keeps copies of its parameters,
    // while captures would vanish with the temporary lambda.
    hub->运行([](主界面* h, Array e, Array m, Var* out, bool* fin) -> eng::Task<> {
        Dict opts{{"雇佣兵单位", m}, {"距离", 3}};
        *out = co_await h->生成战斗(Array{}, e, opts);
        *fin = true;
    }(hub, enemies, hired, &result, &done));
    tree.step(0.05);
    NNZD* w = hub->浮动节点->find_as<NNZD>("NNZD");
    if (!w) w = dynamic_cast<NNZD*>(hub->浮动节点->find_child_recursive("NNZD"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(打到结束(w));
    w->结束战斗();
    ASSERT_TRUE(步进直到([&] { return done; }, 5));
    EXPECT_TRUE(result.is_dict()) << result.str();
    EXPECT_TRUE(result.has("胜负")) << result.str();
    EXPECT_TRUE(result.has("得分")) << result.str();
}

}  // namespace
}  // namespace battletest
