// Dragging hand cards on the battle screen: what may be picked up, what a drop
// on an enemy, a friend or the direct-use zone does, what the information panel
// shows, and that the end of a drag leaves the field as it was.
#include "battle/AimLine.h"
#include "battle/CardDrag.h"
#include "battle/CardNumbers.h"
#include "battle/CardTexts.h"
#include "engine/Assets.h"
#include "engine/Gui.h"
#include "engine/Label.h"
#include "engine/TextureRect.h"
#include "engine/RichText.h"
#include "screen_fixture.h"
#include "items/ItemPicture.h"
#include "skills/BattleSkillTables.h"

namespace battletest {
namespace {

// Picks up hand cards with simulated pointer events, looks at the screen while the card is held,
// then drops it and checks both the rules' state and the picture. SetUp opens a battle with two
// heroes and one zombie and stops at a hero's turn. Each test then replaces the hand and sets the
// action points before it drags. 场上干净 closes most tests by checking that veils, highlights, the
// panel and the aim line are gone.
class 拖拽测试 : public 画面夹具 {
public:
    战斗界面* w = nullptr;
    NEWZDYX* 我 = nullptr;
    NEWZDYX* 友 = nullptr;
    NEWZDYX* 敌 = nullptr;

    void SetUp() override {
        画面夹具::SetUp();
        // The party below is given as indices into this list, so the second hero must be in it
        // before the window opens.
        Global->英雄数组.push_back(Var(造(英雄编号::卢卡斯)));
        w = 开到玩家回合(Array{0, 1}, Array{Var(造(英雄编号::普通丧尸))});
        ASSERT_TRUE(w);
        // Either hero may act first, so the roles are taken from the turn: the acting one is 我 and
        // the other 友.
        我 = w->行动英雄;
        for (NEWZDYX* u : w->场上(我方))
            if (u != 我) 友 = u;
        敌 = w->场上(敌方).front();
        ASSERT_TRUE(友 && 敌);
    }
    // No unit card keeps a veil, a reason, its drop panel or its highlight.
    void 场上干净() {
        for (战斗::阵营 side : {我方, 敌方})
            for (NEWZDYX* u : w->场上(side)) {
                单位卡画面* v = 画(u);
                SCOPED_TRACE(u->名称());
                EXPECT_FALSE(v->遮罩->is_visible());
                for (eng::Label* l : v->理由标签) EXPECT_FALSE(l->is_visible());
                EXPECT_FALSE(v->放置面板->is_visible());
                EXPECT_FALSE(v->选中框->is_visible());
            }
        EXPECT_FALSE(w->信息栏->is_visible());
        EXPECT_TRUE(w->手牌区->is_visible());
        EXPECT_FALSE(w->瞄准线->有线());
    }
};

TEST_F(拖拽测试, 攻击牌拖到敌人身上出牌_行动力与手牌随之更新) {
    std::vector<Card*> hand = 换手牌(w, {卡牌号::轻拳, 卡牌号::思考});
    设行动力(w, 4);
    int plays = w->出牌次数;
    拿起(hand[0], 中心(敌));
    EXPECT_TRUE(拖拽中());
    EXPECT_TRUE(画(敌)->选中框->is_visible());
    EXPECT_FALSE(画(敌)->遮罩->is_visible());
    松开(中心(敌));
    // The play is counted at the drop, while its effects are still running. Points and hand are
    // therefore checked only after it has finished.
    EXPECT_EQ(w->出牌次数, plays + 1);
    // While the play runs the hand is dimmed and the turn cannot be ended.
    EXPECT_LT(w->手牌区->modulate.r, 1.f);
    EXPECT_TRUE(w->结束回合->disabled());
    ASSERT_TRUE(步进直到([&] { return !w->出牌进行中(); }, 10));
    tree.step(0.1);
    // The fist costs 2, so 4 points become 2.
    EXPECT_EQ(我->英雄->战斗数据.get("行动力", 0).ii(), 2);
    EXPECT_EQ(w->卡牌数组.size(), 1u);
    EXPECT_EQ(w->卡牌数组.front()->卡牌编号(), 卡牌号::思考);
    EXPECT_EQ(w->行动力标签->text(), "行动力 2");
    // The blow may hit or miss, so either log entry proves that the enemy was attacked.
    EXPECT_FALSE(日志(w, "显示伤害", 敌).empty() && 日志(w, "未命中", 敌).empty());
    EXPECT_FLOAT_EQ(w->手牌区->modulate.r, 1.f);
    EXPECT_FALSE(w->结束回合->disabled());
    场上干净();
}

TEST_F(拖拽测试, 拖到友军身上显示非预期目标_放下什么也不发生) {
    std::vector<Card*> hand = 换手牌(w, {卡牌号::轻拳});
    设行动力(w, 4);
    int plays = w->出牌次数;
    拿起(hand[0], 中心(友));
    ASSERT_TRUE(拖拽中());
    // The acting hero is veiled like the friend, since an attack card accepts neither. One reason
    // is enough, so the second label stays hidden.
    for (NEWZDYX* u : {我, 友}) {
        SCOPED_TRACE(u->名称());
        EXPECT_TRUE(画(u)->遮罩->is_visible());
        EXPECT_TRUE(画(u)->理由标签[0]->is_visible());
        EXPECT_EQ(画(u)->理由标签[0]->text(), "非预期目标");
        EXPECT_FALSE(画(u)->理由标签[1]->is_visible());
    }
    EXPECT_TRUE(w->信息栏->is_visible());
    EXPECT_FALSE(w->手牌区->is_visible());
    EXPECT_TRUE(w->瞄准线->有线());
    EXPECT_EQ(w->瞄准线->起点, (eng::Vec2{180, 506}));
    松开(中心(友));
    tree.step(0.3);
    EXPECT_EQ(w->出牌次数, plays);
    EXPECT_EQ(我->英雄->战斗数据.get("行动力", 0).ii(), 4);
    ASSERT_EQ(w->卡牌数组.size(), 1u);
    // The same card object is still in the hand, so the drop neither used nor replaced it.
    EXPECT_EQ(w->卡牌数组.front(), hand[0]);
    场上干净();
}

TEST_F(拖拽测试, 射程不足的牌让敌人变暗并说明距离不足) {
    std::vector<Card*> hand = 换手牌(w, {卡牌号::轻拳});
    设行动力(w, 4);
    w->置距离(3);  // the fist reaches 2
    拿起(hand[0], {180, 300});
    ASSERT_TRUE(拖拽中());
    EXPECT_TRUE(画(敌)->遮罩->is_visible());
    EXPECT_EQ(画(敌)->理由标签[0]->text(), "距离不足");
    // The panel shows the card's reach of 2, not the current distance of 3.
    EXPECT_EQ(w->距离值->text(), "2");
    // Dropped right on the enemy, so it is the reach that stops the play and not a missed target.
    松开(中心(敌));
    tree.step(0.3);
    EXPECT_EQ(我->英雄->战斗数据.get("行动力", 0).ii(), 4);
    场上干净();
}

TEST_F(拖拽测试, 行动力与锁定决定能否拿起) {
    struct Case {
        const char* 名;
        int 行动力;
        bool 锁;
        bool 可拿;
    };
    // The fist costs 2.
    const std::vector<Case> cases = {
        {"costs more than the points left", 1, false, false},
        {"costs exactly the points left", 2, false, true},
        {"a lock key, points to spare", 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        std::vector<Card*> hand = 换手牌(w, {卡牌号::轻拳});
        // The key goes in before 设行动力, whose refresh redraws the card with its lock veil.
        if (c.锁) hand[0]->锁定key.insert("装备_4_缺乏弹药");
        设行动力(w, c.行动力);
        auto* face = dynamic_cast<卡牌画面*>(hand[0]);
        // The veil covers both causes, too few points and a lock key. One key is enough to hold a
        // card back even with 4 points against a cost of 2.
        EXPECT_EQ(face->锁定遮罩->is_visible(), !c.可拿);
        拿起(hand[0], {180, 300});
        EXPECT_EQ(拖拽中(), c.可拿);
        // The panel opens only with a real drag, so a refused card leaves it closed.
        EXPECT_EQ(w->信息栏->is_visible(), c.可拿);
        松开({180, 300});
        tree.step(0.3);
        场上干净();
    }
}

TEST_F(拖拽测试, 拿起的牌和锁定的牌画的是图标_不是文字) {
    设行动力(w, 4);
    struct Case {
        const char* 名;
        Dict 覆盖;
        bool 物品;
    };
    // A card shows its icon, one granted by an item the item's picture; the held copy shows the same.
    const std::vector<Case> cases = {{"the card's own icon", {}, false}, {"an item's card", Dict{{"物品图标", 34}}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        std::vector<Card*> hand = 换手牌(w, {卡牌号::轻拳}, c.覆盖);
        auto* face = dynamic_cast<卡牌画面*>(hand[0]);
        拿起(hand[0], {180, 300});
        ASSERT_TRUE(拖拽中());
        // The held picture is a separate copy under the pointer, so its parts are found by path
        // and compared with the card in the hand.
        auto* held = eng::Gui::of(&tree)->drag_preview();
        ASSERT_TRUE(held);
        auto* icon = held->find_as<eng::TextureRect>("面/图标");
        auto* item = held->find_as<ItemPos>("面/物品图标");
        ASSERT_TRUE(icon && item);
        // Both pictures exist in every card, and exactly one of them is shown.
        EXPECT_EQ(icon->is_visible(), !c.物品);
        EXPECT_EQ(item->is_visible(), c.物品);
        if (c.物品) {
            EXPECT_EQ(item->当前帧(), 34);
            EXPECT_EQ(item->texture(), face->物品图标->texture());
        } else {
            // Checked against the atlas as well as the hand card, so the two cannot agree on a
            // wrong picture.
            EXPECT_EQ(icon->texture(), eng::Assets->frame("卡牌图标", ClassBattleSkill->卡牌(卡牌号::轻拳)->图标));
            EXPECT_EQ(icon->texture(), face->图标->texture());
        }
        松开({180, 300});
        tree.step(0.3);
    }
    // A locked card's mark is the padlock of the interface's icons, not a written 锁.
    std::vector<Card*> hand = 换手牌(w, {卡牌号::轻拳});
    hand[0]->锁定key.insert("装备_4_缺乏弹药");
    // Setting the points also refreshes the hand, which is what makes the new lock visible.
    设行动力(w, 4);
    auto* face = dynamic_cast<卡牌画面*>(hand[0]);
    ASSERT_TRUE(face->锁定遮罩->is_visible());
    auto* lock = face->锁定遮罩->find_as<eng::TextureRect>("锁底/锁");
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->texture(), eng::Assets->frame(卡牌画面::锁图集, 卡牌画面::锁帧));
    EXPECT_EQ(face->锁定遮罩->find_as<eng::Label>("锁底/锁"), nullptr);
}

TEST_F(拖拽测试, 面板显示实时介绍_卡牌记录不变_直接使用区出牌) {
    std::vector<Card*> hand = 换手牌(w, {卡牌号::防御, 卡牌号::思考});
    设行动力(w, 4);
    // Copied before the drag, to prove later that showing the live text did not overwrite the
    // card's own record.
    const std::string table_text = ClassBattleSkill->卡牌(卡牌号::防御)->介绍;
    拿起(hand[0], {180, 560});
    ASSERT_TRUE(拖拽中());
    // The live text is built from the constitution in battle, so the expected text has to be
    // computed from the same value.
    double con = 我->英雄->取数据(Dict{{"战斗", true}}).get("体质", 0).f();
    std::string live = "获得" + 卡牌介绍::高亮(卡牌数值::防御_护甲(con)) + "点护甲。";
    EXPECT_EQ(w->介绍->text(), "[center]" + live + "[/center]");
    // The panel works on its own record: the live text is found there, while the card's data still
    // holds the table text.
    EXPECT_EQ(w->面板记录().get("介绍", "").s(), live);
    EXPECT_EQ(hand[0]->数据.get("介绍", "").s(), table_text);
    EXPECT_TRUE(w->直接使用标记->is_visible());
    EXPECT_FALSE(w->距离框->is_visible());
    EXPECT_EQ(w->技能名->text(), "防御");
    // A direct-use card veils every unit: none is its target.
    for (NEWZDYX* u : {我, 友, 敌}) EXPECT_EQ(画(u)->理由标签[0]->text(), "非预期目标");
    // Only a rise in armour is checked below, so the earlier amount is needed for comparison.
    int armour = 我->英雄->战斗数据.get("护甲", 0).ii();
    // Let go at the point where it was held, inside the direct-use zone, which plays the card
    // without a target.
    松开({180, 560});
    ASSERT_TRUE(步进直到([&] { return !w->出牌进行中(); }, 10));
    tree.step(0.3);
    EXPECT_EQ(我->英雄->战斗数据.get("行动力", 0).ii(), 2);
    EXPECT_GT(我->英雄->战斗数据.get("护甲", 0).ii(), armour);
    场上干净();
    // A kind without a live text shows its table text.
    拿起(w->卡牌数组.front(), {180, 560});
    ASSERT_TRUE(拖拽中());
    EXPECT_EQ(w->介绍->text(), "[center]" + ClassBattleSkill->卡牌(卡牌号::思考)->介绍 + "[/center]");
    松开({180, 300});
}

}  // namespace
}  // namespace battletest
