// The unit token: the numbers and debris of a hit, a defeat booked once, the
// self-destruct blast, the kill counters, the cooldowns, the info window and the
// action button; and the token, button and information window on the three
// screen sizes.
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"
#include "fixtures/LayoutCheck.h"
#include "items/ItemPicture.h"
#include "grid_battle/UnitInfo.h"
#include "grid_fixture.h"
#include "state/BattleWidgets.h"
#include "state/CampData.h"

namespace gridtest {
namespace {

// Each test starts from a window opened with no units on either side and a cleared board, so the
// tokens it places are the only ones there. The battle itself is not started.
class 兵牌测试 : public 网格夹具 {
public:
    NewZDJD* w = nullptr;
    void SetUp() override {
        网格夹具::SetUp();
        w = 开窗();
        清场(w);
    }
    // Keeps the order of the token's children, which the hit test relies on: the damage number
    // comes first and the debris after it.
    static std::vector<SSSZ*> 抛出的(ZD_YX* t) {
        std::vector<SSSZ*> out;
        for (const auto& c : t->children())
            if (auto* n = dynamic_cast<SSSZ*>(c.get())) out.push_back(n);
        return out;
    }
};

TEST_F(兵牌测试, 受击抛出伤害数字_碎片至多五十_零伤害没有碎片) {
    struct Case {
        int 伤害;
        size_t 最多碎片;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {3, 3}, {120, 50}}) {
        SCOPED_TRACE(c.伤害);
        ZD_YX* t = 放(w, 木桩(), true, {c.伤害 % 8, 1});
        t->受击(c.伤害);
        const std::vector<SSSZ*> tossed = 抛出的(t);
        ASSERT_FALSE(tossed.empty());
        EXPECT_EQ(tossed[0]->内容, "-" + std::to_string(c.伤害));
        EXPECT_EQ(tossed[0]->字体, 1);
        // One entry is the number, the rest are debris: 3 damage may throw 1 to 3 pieces, 120
        // damage 1 to 50, and 0 damage none.
        const size_t debris = tossed.size() - 1;
        EXPECT_LE(debris, c.最多碎片);
        if (c.伤害 > 0) {
            EXPECT_GE(debris, 1u);
        }
        for (size_t i = 1; i < tossed.size(); ++i) EXPECT_TRUE(tossed[i]->图像.is_number());
        // The number draws over the debris thrown with it.
        tree.step(0.001);
        for (size_t i = 1; i < tossed.size(); ++i) EXPECT_LT(tossed[i]->z_index(), tossed[0]->z_index());
        EXPECT_EQ(t->动画, "待机动画");  // after the hit it idles again
    }
}

// No template names a token frame, so a token shows its unit's portrait; the skill
// announcement's icon is a frame of the skills' sheet. Both are drawn pictures, not tiles.
TEST_F(兵牌测试, 兵牌画着单位的头像_技能飘字的图标来自技能图集) {
    ZD_YX* t = 放(w, 木桩(), false, {2, 2});
    const int face = t->视图().get("头像", 0).ii();
    ASSERT_GT(face, 0);
    EXPECT_EQ(t->兵牌->texture(), eng::Assets->frame("头像", face));
    EXPECT_FALSE(eng::AssetLibrary::is_placeholder(t->兵牌->texture()));
    t->使用技能动画(Dict{{"名称", "枪阵"}, {"图标", 507}});
    tree.step(0.001);
    eng::TextureRect* icon = nullptr;
    // The announcement hangs under the label anchor among other possible children, so it is picked
    // out by type, and its icon by node name.
    for (const auto& c : t->标签锚点->children())
        if (auto* label = dynamic_cast<Skill_xs*>(c.get())) icon = label->find_as<eng::TextureRect>("图标");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->texture(), eng::Assets->frame("skill_icons", 507));
    EXPECT_FALSE(eng::AssetLibrary::is_placeholder(icon->texture()));
}

TEST_F(兵牌测试, 倒下只记一次_计数与成就) {
    // The counter starts at 3 and three soldiers fall, so it must end at 6 even though the defeat
    // is called six times. The achievement has to be in the list by then.
    Lord->全局开关["杀死荒野掠夺者"] = 3;
    for (int i = 0; i < 3; ++i) {
        ZD_YX* t = 放(w, 木桩(英雄编号::荒野掠夺者士兵), true, {i, 0});
        t->单位被击败();
        t->单位被击败();  // a blast and a blow in one turn book it once
        // The slot is nulled and not erased, so a unit's number stays a valid index into the list;
        // code walking the list has to skip null entries.
        EXPECT_EQ(w->敌方[static_cast<size_t>(t->编号)], nullptr);
    }
    EXPECT_EQ(w->敌方_被击败.size(), 3u);
    EXPECT_EQ(Lord->全局开关.get("杀死荒野掠夺者", 0).i(), 6);
    bool got = false;
    for (const Var& a : Lord->全局开关.get("成就", Array{}).arr()) got |= a.i() == 成就编号::谁抢我;
    EXPECT_TRUE(got);
    EXPECT_EQ(w->敌方.size(), 3u);  // the list keeps its slots
}

TEST_F(兵牌测试, 自爆三级对周围八格造成二十一点温度伤害_两格外不受影响) {
    // The cells fix the reach of the blast around (3, 3): (4, 4) is a diagonal neighbour, (2, 3) a
    // straight one, and (5, 3) is two cells off. One neighbour is on the bomber's own side, so the
    // blast must hurt friend and foe alike.
    auto bomber = 造(英雄编号::爆炸丧尸, {}, Dict{{技能号::自爆, 3}});
    ZD_YX* b = 放(w, bomber, true, {3, 3});
    ZD_YX* near_friend = 放(w, 木桩(), false, {4, 4});
    ZD_YX* near_foe = 放(w, 木桩(英雄编号::普通丧尸), true, {2, 3});
    ZD_YX* far = 放(w, 木桩(), false, {5, 3});
    const double a = 生命(near_friend), f = 生命(near_foe), z = 生命(far);
    b->单位被击败();
    tree.step(0.5);
    EXPECT_LT(生命(near_friend), a);
    EXPECT_LT(生命(near_foe), f);
    EXPECT_GE(a - 生命(near_friend), 1);
    // Twenty-one is the ceiling for the loss and not its exact value; the unit must lose at least
    // 1.
    EXPECT_LE(a - 生命(near_friend), 21);
    EXPECT_DOUBLE_EQ(生命(far), z);
}

TEST_F(兵牌测试, 减少技能冷却) {
    ZD_YX* t = 放(w, 木桩(), false, {0, 0});
    struct Case {
        const char* 说明;
        int 编号, 层数;
        Dict 之后;
    };
    // A number of -1 means every listed action. A cooldown that reaches 0 leaves the dictionary:
    // from 2, 3 and 1, one step for all gives 1 and 2 with the third entry gone, and two steps
    // leave just a single entry at 1.
    for (const Case& c : std::vector<Case>{
             {"one action", 行::破甲斩, 1, Dict{{行::破甲斩, 1}, {行::蜂袭, 3}, {行::处决, 1}}},
             {"an action not listed", 行::盾击, 1, Dict{{行::破甲斩, 2}, {行::蜂袭, 3}, {行::处决, 1}}},
             {"every one", -1, 1, Dict{{行::破甲斩, 1}, {行::蜂袭, 2}}},
             {"every one by two", -1, 2, Dict{{行::蜂袭, 1}}},
         }) {
        SCOPED_TRACE(c.说明);
        t->技能冷却 = Dict{{行::破甲斩, 2}, {行::蜂袭, 3}, {行::处决, 1}};
        t->减少技能冷却(c.编号, c.层数);
        EXPECT_EQ(t->技能冷却, c.之后);
    }
}

TEST_F(兵牌测试, 行动按钮按行动力与冷却决定可用_信息窗口里只展示) {
    struct Case {
        int 行动力;
        bool 冷却;
        bool 可用;
    };
    // The action costs 4, so 3 points fall short and exactly 4 are enough. With 9 points the
    // cooldown alone must block it. An unusable button also gives no drag data, which keeps it
    // from being dragged onto the board.
    for (const Case& c : std::vector<Case>{{3, false, false}, {4, false, true}, {9, true, false}}) {
        ZDJN b;
        b.数据 = w->计算技能数据(Dict{{"编号", 行::重斩}});
        b.禁用 = c.冷却;
        b.刷新(c.行动力);
        EXPECT_EQ(b.使用, c.可用);
        EXPECT_EQ(b.色条[1]->is_visible(), c.可用);
        EXPECT_EQ(b.名称->text(), "重斩");
        EXPECT_EQ(b.消耗->text(), "4");
        EXPECT_EQ(b.get_drag_data({}).is_null(), !c.可用);
    }
    ZDJN shown;
    shown.数据 = w->计算技能数据(Dict{{"编号", 行::移动}});
    // A display-only button looks usable, even with no action points passed in, but must never
    // start a drag.
    shown.仅展示 = true;
    shown.刷新();
    EXPECT_TRUE(shown.使用);
    EXPECT_TRUE(shown.get_drag_data({}).is_null());
    // A button without any data shows an error text in place of a name.
    ZDJN blank;
    blank.刷新();
    EXPECT_EQ(blank.名称->text(), "!错误!");
    EXPECT_EQ(MB::格子({100, 20}), (格{2, 0}));
}

TEST_F(兵牌测试, 长按敌方兵牌打开信息窗口_装备状态行动生命) {
    auto foe = 木桩(英雄编号::荒野掠夺者士兵);
    // The template may bring its own gear, so every slot is emptied first; the single blade is
    // then the one visible slot among the twelve.
    for (auto& slot : foe->装备列表()) slot = Var();
    装备(foe, 物品代码::黑色片刀, 4);
    foe->新增状态(状态号::流血, 3, Dict{{"层数", 2}});
    foe->新增状态(状态号::举盾, 2);
    // The three statuses carry different stack counts, yet the bar must show three children: one
    // entry for each status, not one for each stack.
    foe->新增状态(状态号::坚决之心, 2, Dict{{"层数", 4}});
    ZD_YX* t = 放(w, foe, true, {2, 2});
    t->长按->button_down.emit();
    // The press is never released, and the step runs just past the hold time, so the window opens
    // from the hold itself.
    tree.step(ZD_YX::长按时间 + 0.05);
    auto* info = w->find_as<JSXX>("JSXX");
    ASSERT_TRUE(info);
    tree.step(0.02);
    int shown = 0;
    for (JP* slot : info->装备格) shown += slot->is_visible();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(info->装备格.size(), 12u);
    EXPECT_EQ(info->状态栏->child_count(), 3u);
    ASSERT_FALSE(info->行动按钮.empty());
    for (ZDJN* b : info->行动按钮) EXPECT_TRUE(b->get_drag_data({}).is_null());
    EXPECT_DOUBLE_EQ(info->生命条->value(), 生命(t));
    info->关闭->press();
    tree.step(0.02);
    EXPECT_FALSE(w->find("JSXX"));
}

TEST_F(兵牌测试, 兵牌按钮与信息窗口在三种屏幕上都在屏内) {
    // The window from SetUp is closed first, since each screen size opens its own; w must not be
    // used after this.
    w->退出战斗();
    tree.step(0.05);
    for (const auto& [名, screen] : 测试::检查屏幕()) {
        SCOPED_TRACE(名);
        eng::Gui::of(&tree)->set_viewport_size(screen);
        auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
        // The hero goes straight to the window here, without the hub's request, so the test itself
        // writes the party index into the battle record.
        leader->战斗数据 = Dict{{"编号", 0}};
        NewZDJD* win = 开窗(Array{Var(leader)}, Array{Var(木桩(英雄编号::荒野掠夺者士兵))});
        win->战斗按钮();
        tree.step(0.3);
        ASSERT_FALSE(win->技能节点数组.empty());
        for (const std::string& p : 测试::布局问题(win, screen)) ADD_FAILURE() << p;
        // The token in view, its buttons over it.
        ZD_YX* t = win->我方[0];
        // The view is moved and the tree stepped before the rectangles are read, so they show the
        // new scroll position. Only the vertical fit is checked for the token.
        win->移动视角_单位(t);
        tree.step(0.02);
        const eng::Rect2 view = win->视图->global_rect();
        const eng::Rect2 tok = t->global_rect();
        EXPECT_GE(tok.pos.y, view.pos.y);
        EXPECT_LE(tok.pos.y + tok.size.y, view.pos.y + view.size.y);
        for (ZDJN* b : win->技能节点数组) {
            const eng::Rect2 r = b->global_rect();
            // Half a pixel of slack absorbs rounding in the layout.
            EXPECT_LE(r.pos.y + r.size.y, screen.y + 0.5f);
        }
        win->展示信息(win->敌方[0]->单位);
        tree.step(0.05);
        auto* info = win->find_as<JSXX>("JSXX");
        ASSERT_TRUE(info);
        for (const std::string& p : 测试::布局问题(info, screen)) ADD_FAILURE() << p;
        win->退出战斗();
        tree.step(0.05);
    }
}

}  // namespace
}  // namespace gridtest
