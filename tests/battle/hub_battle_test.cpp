// On the hub: the party against three ordinary zombies through Main->生成战斗, the
// heroes' cards played through the play entry as the battle screen would drop
// them, to a result, with every hero back at its own index of the hero list.
#include "battle/BattleWindow.h"
#include "battle/CardView.h"
#include "battle/UnitCard.h"
#include "fixtures/BattlePlay.h"
#include "heroes/HeroTables.h"
#include "main/hub_fixture.h"
#include "skills/SkillIds.h"
#include "state/CampData.h"

namespace hubtest {
namespace {

TEST_F(中枢, 战斗测试3_队伍对三个普通丧尸_英雄各回原位) {
    // Three heroes, the middle one away: the party list skips its index.
    Global->英雄数组.push_back(Var(ClassHero->创建英雄(英雄编号::卢卡斯)));
    Global->英雄数组.push_back(Var(ClassHero->创建英雄(英雄编号::艾莉)));
    auto away = Global->英雄数组[1].as<英雄_数据基类>();
    away->数据["处境"] = Dict{{"位置", Array{10, 10, 0}}};
    std::vector<eng::ObjPtr> before;
    for (const Var& h : Global->英雄数组) before.push_back(h.obj());
    Array party = Global->取可战斗英雄数组();
    ASSERT_EQ(party.size(), 2u);
    Array zombies;
    for (int i = 0; i < 3; ++i) zombies.push_back(Var(ClassHero->创建英雄(英雄编号::普通丧尸)));
    Var result;
    bool done = false;
    hub->运行([](主界面* h, Array p, Array z, Var* out, bool* fin) -> eng::Task<> {
        Dict opts{{"阵营", 阵营编号::丧尸}};
        *out = co_await h->生成战斗(p, z, opts);
        *fin = true;
    }(hub, party, zombies, &result, &done));
    tree.step(0.05);
    NNZD* w = dynamic_cast<NNZD*>(hub->浮动节点->find_child_recursive("NNZD"));
    ASSERT_TRUE(w);
    EXPECT_FALSE(hub->时钟运行());
    const int played = 测试::打到结算(tree, w);
    ASSERT_TRUE(w->结算完成);
    EXPECT_GT(played, 0);
    // The reasons and the total are there for the end screen; then the close.
    EXPECT_FALSE(w->结算理由.empty());
    w->结束战斗();
    for (int i = 0; i < 20 && !done; ++i) tree.step(0.05);
    ASSERT_TRUE(done);
    EXPECT_TRUE(result.has("胜负")) << result.str();
    EXPECT_TRUE(result.has("得分")) << result.str();
    ASSERT_EQ(Global->英雄数组.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Global->英雄数组[i].obj(), before[i]) << i;
    for (const Var& idx : party) EXPECT_TRUE(Global->英雄数组[static_cast<size_t>(idx.i())].as<英雄_数据基类>()->战斗数据.dict().empty());
    EXPECT_TRUE(away->战斗数据.dict().empty());
    for (int i = 0; i < 20; ++i) tree.step(0.05);
    EXPECT_TRUE(hub->时钟运行());
}

eng::Task<> 请求战斗(主界面* h, bool 网格, Var* out, bool* fin) {
    Array zombies, leader;
    zombies.push_back(Var(ClassHero->创建英雄(英雄编号::普通丧尸)));
    leader.push_back(0);
    if (网格) *out = co_await h->新生成战斗(leader, zombies);
    else *out = co_await h->生成战斗(Global->取可战斗英雄数组(), zombies);
    *fin = true;
}

// One party fights one battle at a time: while a battle is open (the console can ask
// for another over it), a card battle request is answered at once as fled and a grid
// battle request with nothing; the open battle stays the only one.
TEST_F(中枢, 战斗进行中再次请求战斗_立即答复且不叠开第二场) {
    auto 请求 = [&](bool 网格, Var* out, bool* fin) {
        hub->运行(请求战斗(hub, 网格, out, fin));
        tree.step(0.05);
    };
    Var first, second, grid;
    bool first_done = false, second_done = false, grid_done = false;
    请求(false, &first, &first_done);
    ASSERT_TRUE(hub->战斗进行中());
    请求(false, &second, &second_done);
    请求(true, &grid, &grid_done);
    ASSERT_TRUE(second_done);
    EXPECT_FALSE(second.get("胜负", true).truthy());
    EXPECT_TRUE(second.get("我方逃跑", false).truthy());
    ASSERT_TRUE(grid_done);
    EXPECT_EQ(grid.size(), 0u);
    EXPECT_FALSE(first_done);
    int battles = 0;
    for (const auto& c : hub->浮动节点->children()) battles += dynamic_cast<NNZD*>(c.get()) != nullptr;
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(hub->浮动节点->find("NewZDJD"), nullptr);
    // The open battle closed answers its own request (while its answer still has a home).
    for (const auto& c : hub->浮动节点->children())
        if (dynamic_cast<NNZD*>(c.get())) c->queue_free();
    tree.step(0.05);
    EXPECT_TRUE(first_done);
}

}  // namespace
}  // namespace hubtest
