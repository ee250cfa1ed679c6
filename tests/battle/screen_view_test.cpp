// What the battle screen shows: the pre-battle screen, the unit cards' look,
// the enemy's aim, and the end screen after the end test.
#include "battle/AimLine.h"
#include "battle/BattleBackground.h"
#include "battle/EffectWidgets.h"
#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "screen_fixture.h"
#include "state/CampData.h"
#include "state/FactionWindow.h"

namespace battletest {
namespace {

// Opens real battle windows in the fixture's node tree, advances time with tree.step, and reads
// back what the widgets show. A window comes from the 开窗 helper, from 开到玩家回合, which hands over a
// battle at the player's turn, or by hand: created by name, given its input, then moved into the
// hub. The tests reach past the screen into unit data and call the unit's own methods, so the
// order of write, refresh and step decides what the widgets hold when they are read.
TEST_F(画面夹具, 战前画面_阵营地点与敌人数量_开始后隐藏) {
    Global->主数据["战斗倍速播放"] = true;
    Array enemies;
    for (int i = 0; i < 3; ++i) enemies.push_back(Var(造(英雄编号::普通丧尸)));
    // The unique_ptr owns the window until 加入窗口 takes it over, so the typed pointer is fetched
    // first and serves as a borrowed view for the rest of the test.
    std::unique_ptr<eng::Node> made = 窗口表::创建("NNZD");
    auto* w = dynamic_cast<战斗界面*>(made.get());
    ASSERT_TRUE(w);
    Dict field{{"回合", 1}, {"距离", 4}, {"开始战斗", false}, {"阵营", 阵营编号::丧尸}, {"指定地图", 11},
               {"指定地图名称", "工厂内部"}, {"额外数据", Dict{}}};
    w->设置输入(Dict{{"战场数据", field}, {"我方英雄", Array{0}}, {"敌方英雄", enemies}, {"雇佣兵", Array{}}});
    hub->加入窗口(std::move(made));
    tree.step(0.05);
    // The expected name and emblem come from the camp table and not from literals, so a change of
    // content does not break the test.
    const auto& zombies = CampData->阵营数据.at(阵营编号::丧尸);
    EXPECT_TRUE(w->战前界面->is_visible());
    EXPECT_EQ(w->阵营名->text(), zombies.名称);
    EXPECT_EQ(w->阵营图标->图像(), zombies.标志);
    EXPECT_EQ(w->战前地点->text(), "地点 工厂内部");
    EXPECT_EQ(w->敌人数量->text(), "敌人数量 " + w->敌人数量文本);
    // A whole number from content names its background's scene.
    EXPECT_EQ(w->背景编号, "11");
    ASSERT_TRUE(w->背景->场景());
    EXPECT_EQ(w->背景->场景()->编号(), "11");
    // The speed button starts pressed because 战斗倍速播放 was set in the main data before the window
    // was created.
    EXPECT_TRUE(w->倍速按钮->is_pressed());
    点(w->开始按钮);
    tree.step(0.05);
    EXPECT_FALSE(w->战前界面->is_visible());
}

// A card with all it can show at once (the longest name, life, armour, four status
// icons, the deploy toggle): no piece lies over another, each stays on the card's
// panel, and the name's text fits its box.
TEST_F(画面夹具, 单位卡上名字生命护甲与状态互不遮挡) {
    auto* w = dynamic_cast<战斗界面*>(开窗(4));
    ASSERT_TRUE(w);
    单位卡画面* card = 画(放(w, 造(英雄编号::荒野掠夺者小队长), 我方, {0, 0}));
    card->英雄->战斗数据["护甲"] = 12;
    card->英雄->战斗数据["生命"] = 120;
    for (int id : {状态编号::流血, 状态编号::缴械, 状态编号::压制, 状态编号::不稳}) card->英雄->新增状态(id, 3);
    // Life and armour were written straight into the unit's data, so the card is refreshed before
    // its pieces are measured.
    card->刷新();
    tree.step(0.05);
    struct 件 {
        const char* 名;
        eng::Control* c;
    };
    std::vector<件> parts{{"头像", card->头像框}, {"名字", card->名字}, {"生命", card->生命}, {"护甲", card->护甲徽标}};
    for (size_t i = 0; i < card->状态格.size(); ++i) parts.push_back({"状态", card->状态格[i]});
    const eng::Rect2 panel = card->find_as<eng::Control>("内容/背板")->global_rect();
    for (const 件& a : parts) {
        ASSERT_TRUE(a.c->is_visible()) << a.名;
        const eng::Rect2 r = a.c->global_rect();
        // The intersection equals the piece only when the piece lies wholly inside the panel: a
        // piece from 90 to 110 on a panel ending at 100 is clipped to 90 to 100 and no longer
        // matches.
        EXPECT_TRUE(panel.intersection(r) == r) << a.名 << " leaves the card";
        for (const 件& b : parts)
            if (a.c != b.c) {
                EXPECT_FALSE(r.intersects(b.c->global_rect())) << a.名 << " lies over " << b.名;
            }
    }
    // The label's rectangle says nothing about text that runs out of it, so the laid-out text is
    // measured against the box separately.
    EXPECT_LE(card->名字->layout().size().x, card->名字->size().x) << card->名字->text();
    EXPECT_LE(card->名字->layout().size().y, card->名字->size().y);
    // The deploy toggle, shown before the battle, keeps off the life line too.
    card->部署按键->show();
    EXPECT_FALSE(card->部署按键->global_rect().intersects(card->生命->global_rect()));
    EXPECT_FALSE(card->部署按键->global_rect().intersects(card->护甲徽标->global_rect()));
}

// A name the player typed can be longer than any template's: it stays on its line,
// smaller or cut with "…", never past the card.
TEST_F(画面夹具, 单位卡上玩家起的长名字不出名字框) {
    auto* w = dynamic_cast<战斗界面*>(开窗(4));
    ASSERT_TRUE(w);
    const struct {
        std::string 名;
        bool 截断;
    } 表[] = {{"皮特", false}, {"皮特·阿姆斯特朗", false}, {"皮特·阿姆斯特朗·冯", false},
              {"亚历山大·冯·洪堡·阿姆斯特朗·约翰逊三世", true}, {"Alexander Armstrong Johnson III", true}};
    int i = 0;
    for (const auto& row : 表) {
        英雄指针 h = 造(英雄编号::荒野掠夺者小队长);
        h->数据["名称"] = row.名;
        // Gives each name a slot of its own: the five rows land on (0,0), (1,0), (2,0), (0,1) and
        // (1,1).
        单位卡画面* card = 画(放(w, h, 我方, {i % 3, i / 3}));
        ++i;
        tree.step(0.05);
        const eng::Label* name = card->名字;
        EXPECT_LE(name->layout().size().x, name->size().x) << row.名;
        // A wrapped name would also pass the width check, so the single line is asserted on its
        // own.
        EXPECT_EQ(name->layout().lines().size(), 1u) << row.名;
        EXPECT_GE(name->font_size(), 8) << row.名;
        // Compares two booleans, so a short name that was cut fails just as a long name left whole
        // does.
        EXPECT_EQ(name->text() != row.名, row.截断) << row.名 << " → " << name->text();
        if (row.截断) {
            EXPECT_TRUE(name->text().ends_with("…")) << name->text();
        }
        const eng::Rect2 panel = card->find_as<eng::Control>("内容/背板")->global_rect();
        EXPECT_TRUE(panel.intersection(name->global_rect()) == name->global_rect()) << row.名;
    }
}

TEST_F(画面夹具, 没有场景的背景编号由地形选择) {
    auto* w = dynamic_cast<战斗界面*>(开窗(4));
    ASSERT_TRUE(w);
    EXPECT_TRUE(战斗::有背景场景(w->背景编号));
    for (const char* id : {"1", "5", "11", "12", "31"}) EXPECT_TRUE(战斗::有背景场景(id)) << id;
    // This count is tied to the scene table and has to change together with it.
    EXPECT_EQ(战斗::背景场景编号().size(), 27u);
    std::unique_ptr<eng::Node> made = 窗口表::创建("NNZD");
    auto* v = dynamic_cast<战斗界面*>(made.get());
    // No scene is called 999, so the window has to settle on another number. The test asks only
    // that the replacement has a scene, not which one it is.
    Dict field{{"回合", 1}, {"距离", 4}, {"开始战斗", false}, {"指定地图", "999"}, {"额外数据", Dict{}}};
    v->设置输入(Dict{{"战场数据", field}, {"我方英雄", Array{}}, {"敌方英雄", Array{}}, {"雇佣兵", Array{}}});
    hub->加入窗口(std::move(made));
    tree.step(0.05);
    EXPECT_NE(v->背景编号, "999");
    EXPECT_TRUE(战斗::有背景场景(v->背景编号));
}

TEST_F(画面夹具, 单位卡_标记护甲状态与倒下) {
    auto* w = dynamic_cast<战斗界面*>(开窗(4));
    ASSERT_TRUE(w);
    英雄指针 hired = 造(英雄编号::卢卡斯);
    // The hired unit uses the same template and side as the party unit; this flag alone makes its
    // card carry the ally mark in place of the party mark.
    hired->数据["非队伍"] = true;
    单位卡画面* enemy = 画(放(w, 造(英雄编号::普通丧尸), 敌方, {0, 0}));
    单位卡画面* mine = 画(放(w, 造(英雄编号::卢卡斯), 我方, {0, 0}));
    单位卡画面* ally = 画(放(w, hired, 我方, {1, 0}));
    struct Case {
        单位卡画面* 卡;
        eng::Control* 标记;
    };
    for (const Case& c : std::vector<Case>{{enemy, enemy->敌方标记}, {mine, mine->队伍标记}, {ally, ally->友军标记}}) {
        int shown = 0;
        // Each visible mark adds 1, so a sum of 1 rules out both a card without a mark and a card
        // with two.
        for (eng::Control* m : {c.卡->敌方标记, c.卡->友军标记, c.卡->队伍标记}) shown += m->is_visible();
        EXPECT_EQ(shown, 1) << c.卡->名称();
        EXPECT_TRUE(c.标记->is_visible()) << c.卡->名称();
    }
    // Armour shows only above 0; life shows at 0 too.
    mine->英雄->战斗数据["护甲"] = 0;
    mine->英雄->战斗数据["生命"] = 0;
    mine->刷新();
    EXPECT_FALSE(mine->护甲徽标->is_visible());
    EXPECT_EQ(mine->生命->text(), "生命0");
    mine->英雄->战斗数据["护甲"] = 3;
    mine->刷新();
    EXPECT_TRUE(mine->护甲徽标->is_visible());
    EXPECT_EQ(mine->护甲->text(), "护甲3");
    // Four icons at most, the battle-hidden rest left out.
    mine->英雄->新增状态(状态编号::休息, 5);
    // Together with the rest the unit now has six statuses. Five of them may be shown, but the
    // card fills four cells, so one is left off.
    for (int id : {状态编号::流血, 状态编号::缴械, 状态编号::压制, 状态编号::不稳, 状态编号::蹒跚}) mine->英雄->新增状态(id, 3);
    mine->刷新();
    int icons = 0;
    for (eng::Control* cell : mine->状态格) icons += cell->is_visible();
    EXPECT_EQ(icons, 4);
    for (const 状态图标& s : mine->状态图标们) EXPECT_NE(s.编号, 状态编号::休息);
    // The turn marker, the boost pictures, the creeping backdrop.
    mine->回合动画(true);
    EXPECT_TRUE(mine->回合标记框->is_visible());
    mine->状态动画(false);
    EXPECT_EQ(mine->强化帧, 5);
    EXPECT_TRUE(mine->强化图[0]->is_visible());
    float creep = mine->背板偏移;
    tree.step(0.7);
    EXPECT_FALSE(mine->强化图[0]->is_visible());
    // The backdrop creeps by about one unit every 背板间隔; the tolerance of 1.5 covers ticks that
    // fall just before or after the measured span.
    EXPECT_NEAR(mine->背板偏移 - creep, 0.7 / 单位卡画面::背板间隔, 1.5);
    // A fallen card goes from sight but stays readable for the settlement.
    enemy->被击败结算();
    tree.step(0.6);
    EXPECT_FALSE(enemy->is_visible());
    // Index 1 of the defeated lists is the enemy side. The entry is the card itself, which is why
    // the card may be hidden but not freed here.
    ASSERT_EQ(w->被击败英雄[1].size(), 1u);
    EXPECT_EQ(w->被击败英雄[1][0], enemy);
    EXPECT_TRUE(enemy->英雄);
}

TEST_F(画面夹具, 部署换位按键_按下有音效并交换) {
    Global->英雄数组.push_back(Var(造(英雄编号::卢卡斯)));
    auto* w = dynamic_cast<战斗界面*>(开窗(4, {}, Array{0, 1}, Array{Var(造(英雄编号::普通丧尸))}));
    ASSERT_TRUE(w);
    w->开始战斗();
    ASSERT_TRUE(步进直到([&] { return w->部署完毕按钮->is_visible(); }, 10));
    std::vector<NEWZDYX*> mine = w->场上(我方);
    ASSERT_EQ(mine.size(), 2u);
    // Both slots are copied before the toggles are pressed, because the swap rewrites 位置 on the
    // units.
    战斗::槽位 a = mine[0]->位置, b = mine[1]->位置;
    for (NEWZDYX* u : mine) EXPECT_TRUE(画(u)->部署按键->is_visible());
    size_t sounds = w->日志计数("音效");
    // The first press only picks a unit and the second one swaps the pair. Each must log a sound;
    // the count is a lower bound, so other sounds in the log do no harm.
    点(画(mine[0])->部署按键);
    点(画(mine[1])->部署按键);
    EXPECT_GE(w->日志计数("音效"), sounds + 2);
    EXPECT_EQ(mine[0]->位置, b);
    EXPECT_EQ(mine[1]->位置, a);
    EXPECT_FALSE(画(mine[0])->部署按键->is_pressed());
    点(w->部署完毕按钮);
    ASSERT_TRUE(步进直到([&] { return w->已开始(); }, 5));
    for (NEWZDYX* u : mine) EXPECT_FALSE(画(u)->部署按键->is_visible());
    EXPECT_FALSE(w->部署完毕按钮->is_visible());
}

TEST_F(画面夹具, 敌方瞄准_标记缓动_线从行动者画到标记_图标在中点) {
    战斗界面* w = 开到玩家回合(Array{0}, Array{Var(造(英雄编号::普通丧尸))});
    ASSERT_TRUE(w);
    NEWZDYX* hero = w->行动英雄;
    NEWZDYX* zombie = w->场上(敌方).front();
    点(w->结束回合);
    线段* line = w->敌方瞄准线;
    // Steps of 0.01 s catch the line soon after it appears; a coarse step could jump over the
    // marker's whole glide.
    ASSERT_TRUE(步进直到([&] { return line->有线() && w->行动英雄 == zombie; }, 20, 0.01));
    EXPECT_TRUE(w->输入遮罩->is_visible());
    EXPECT_TRUE(w->非我方回合->is_visible());
    EXPECT_TRUE(w->技能图标->is_visible());
    eng::Vec2 from = w->单位中心(zombie), to = w->单位中心(hero);
    EXPECT_EQ(line->起点, from);
    // The wait is scaled by the playback speed so that the marker is caught on its way, which the
    // two distance checks below confirm.
    tree.step(0.3 * w->播放倍速);
    // The line ends 5 right of and 5 below the marker's position: a marker at (100, 40) gives an
    // end point of (105, 45).
    eng::Vec2 marker = w->缓动目标->position() + eng::Vec2{5, 5};
    EXPECT_EQ(line->终点, marker);
    EXPECT_GT(marker.distance_to(from), 1.f);
    EXPECT_GT(marker.distance_to(to), 1.f);
    eng::Vec2 mid = (from + marker) * 0.5f;
    EXPECT_NEAR(w->技能图标->锚点().x, mid.x, 0.01);
    EXPECT_NEAR(w->技能图标->锚点().y, mid.y, 0.01);
    ASSERT_TRUE(步进直到([&] { return !line->有线(); }, 2, 0.01));
    EXPECT_FALSE(w->技能图标->is_visible());
    EXPECT_FALSE(w->缓动目标->is_visible());
}

TEST_F(画面夹具, 结束后工作区隐藏_一秒后结算画面逐行出现再出总经验) {
    战斗界面* w = 开到玩家回合(Array{0}, Array{Var(造(英雄编号::普通丧尸))});
    ASSERT_TRUE(w);
    NEWZDYX* zombie = w->场上(敌方).front();
    zombie->英雄->战斗数据["生命"] = 0;
    zombie->被击败结算();
    // The fall of the last enemy ends the battle within the call itself, so this holds before any
    // time has passed.
    ASSERT_TRUE(w->已结束());
    EXPECT_FALSE(w->工作区->is_visible());
    EXPECT_FALSE(w->控制栏->is_visible());
    EXPECT_FALSE(w->非我方回合->is_visible());
    tree.step(0.9);
    EXPECT_FALSE(w->结算界面->is_visible());
    // Hidden at 0.9 s and visible at most 0.3 s later, which brackets the one-second delay without
    // depending on an exact tick.
    ASSERT_TRUE(步进直到([&] { return w->结算界面->is_visible(); }, 0.3, 0.01));
    EXPECT_EQ(w->结算标题->text(), "战斗胜利");
    // Won in round 1 against one: three rows, 0.05 s apart, then the total.
    ASSERT_EQ(w->结算理由.size(), 3u);
    auto rows = [&] { return w->结算列表->child_count(); };
    // The first row arrives together with the screen, so the fine steps above matter: a longer one
    // could already have brought the second.
    EXPECT_EQ(rows(), 1u);
    EXPECT_FALSE(w->总经验标签->is_visible());
    ASSERT_TRUE(步进直到([&] { return rows() == 3; }, 0.2, 0.01));
    auto* first = dynamic_cast<ZDJSMB*>(w->结算列表->child(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->编号->text(), "1.");
    EXPECT_EQ(first->文本->text(), "击败1名敌人");
    EXPECT_EQ(dynamic_cast<ZDJSMB*>(w->结算列表->child(2))->编号->text(), "3.");
    ASSERT_TRUE(步进直到([&] { return w->总经验标签->is_visible(); }, 0.2, 0.01));
    EXPECT_EQ(w->总经验标签->text(), "每人获得经验 " + std::to_string(w->总经验));
    EXPECT_TRUE(w->战利品按钮_->is_visible());
    EXPECT_TRUE(w->结束按钮->is_visible());
    // Closing destroys the window and leaves w dangling, so its end is observed through the life
    // token and w is not touched again.
    std::weak_ptr<void> alive = w->life();
    点(w->结束按钮);
    tree.step(0.05);
    EXPECT_TRUE(alive.expired());
}

}  // namespace
}  // namespace battletest
