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

}  // namespace
}  // namespace hubtest
