// The player's drag, driven with pointer events as a player drives it: the held
// action lights its reach (less obstacles and cells off the board) and draws the
// aiming line from its user; a drop on a lit cell moves the unit and spends its
// points; a drop on a dark cell is refused with its toast and spends nothing.
#include "engine/Assets.h"
#include "engine/Label.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"
#include "grid_fixture.h"

namespace gridtest {
namespace {

class 拖拽测试 : public 网格夹具 {
public:
    NewZDJD* w = nullptr;
    ZD_YX* 我 = nullptr;

    void SetUp() override {
        网格夹具::SetUp();
        auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
        leader->战斗数据 = Dict{{"编号", 0}};
        w = 开窗(Array{Var(leader)}, Array{Var(木桩(英雄编号::普通丧尸))});
        ASSERT_TRUE(w);
        清场(w);
        放障碍(w, {{1, 2}});
        我 = w->我方[0];
        我->位置 = {0, 3};
        我->set_position(我->静止位置());
        w->敌方[0]->位置 = {7, 7};
        w->敌方[0]->set_position(w->敌方[0]->静止位置());
        w->战斗按钮();
        我->选中英雄();
        w->移动视角(我->位置);
        tree.step(0.3);
    }
    ZDJN* 按钮(int id) {
        for (ZDJN* b : w->技能节点数组)
            if (b->数据.get("编号", 0).ii() == id) return b;
        return nullptr;
    }
    eng::Vec2 格中心(格 c) const { return w->棋盘->to_global({c.x * 48.0f + 24, c.y * 48.0f + 24}); }
    static eng::Vec2 中心(const eng::Control* c) { return c->to_global(c->size() * 0.5f); }
    void 输入(eng::InputEvent::Kind k, eng::Vec2 p) {
        eng::InputEvent ev;
        ev.kind = k;
        ev.pos = p;
        ev.pressed = k == eng::InputEvent::Kind::PointerDown;
        tree.input(ev);
        tree.step(0.02);
    }
    void 拿起(const eng::Control* c, eng::Vec2 to) {
        const eng::Vec2 from = 中心(c);
        输入(eng::InputEvent::Kind::PointerDown, from);
        for (int i = 1; i <= 4; ++i) 输入(eng::InputEvent::Kind::PointerMove, from + (to - from) * (static_cast<float>(i) / 4));
    }
    void 松开(eng::Vec2 p) { 输入(eng::InputEvent::Kind::PointerUp, p); }
    std::vector<格> 点亮的格() const {
        std::vector<格> out;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                if (w->取是否点亮({x, y})) out.push_back({x, y});
        return out;
    }
};

TEST_F(拖拽测试, 拖动移动点亮三乘三减去障碍与棋盘外_放下后移动并花费两点) {
    ZDJN* move = 按钮(行::移动);
    ASSERT_TRUE(move);
    EXPECT_TRUE(move->使用);
    const double points = 行动力(我);
    ASSERT_GE(points, 2);
    拿起(move, 格中心({1, 4}));
    ASSERT_TRUE(eng::Gui::of(&tree)->is_dragging());
    // The held action is a card face with the action's icon frame, and its name under it.
    const eng::Control* held = eng::Gui::of(&tree)->drag_preview();
    ASSERT_TRUE(held);
    const auto* picture = held->find_as<eng::TextureRect>("行动图片");
    ASSERT_TRUE(picture);
    ASSERT_FALSE(move->数据.has("图像"));
    EXPECT_EQ(picture->texture(), eng::Assets->frame("skill_icons", move->数据.get("图标", -1).ii()));
    EXPECT_EQ(held->find_as<eng::Label>("行动名称")->text(), move->数据.get("名称", "").str());
    EXPECT_EQ(点亮的格(), (std::vector<格>{{0, 2}, {0, 3}, {0, 4}, {1, 3}, {1, 4}}));
    // The aiming line starts at the user's cell and ends on the cell under the pointer.
    EXPECT_TRUE(w->指针可见());
    EXPECT_EQ(w->指针坐标, (eng::Vec2{24, 3 * 48 + 24}));
    松开(格中心({1, 4}));
    EXPECT_FALSE(eng::Gui::of(&tree)->is_dragging());
    EXPECT_TRUE(点亮的格().empty());
    EXPECT_FALSE(w->指针可见());
    EXPECT_EQ(我->位置, (格{1, 4}));
    ASSERT_TRUE(步进直到([&] { return w->进行中行动() == 0; }, 5));
    EXPECT_EQ(我->position(), 我->静止位置());
    EXPECT_DOUBLE_EQ(行动力(我), points - 2);
    // The bar was rebuilt against the points left.
    ZDJN* again = 按钮(行::移动);
    ASSERT_TRUE(again);
    EXPECT_NE(again, move);
    EXPECT_EQ(again->使用, points - 2 >= 2);
}

TEST_F(拖拽测试, 放在暗格上提示超出适用范围_不花费) {
    ZDJN* move = 按钮(行::移动);
    ASSERT_TRUE(move);
    const double points = 行动力(我);
    拿起(move, 格中心({3, 3}));
    EXPECT_FALSE(w->取是否点亮({3, 3}));
    松开(格中心({3, 3}));
    ASSERT_TRUE(步进直到([&] { return w->进行中行动() == 0; }, 5));
    ASSERT_FALSE(w->提示记录.empty());
    EXPECT_EQ(w->提示记录.back(), "超出适用范围。");
    EXPECT_EQ(我->位置, (格{0, 3}));
    EXPECT_DOUBLE_EQ(行动力(我), points);
}

TEST_F(拖拽测试, 旧的技能栏不能多花_放下按当前行动力与冷却检查) {
    ZDJN* move = 按钮(行::移动);
    ASSERT_TRUE(move);
    const Var card = move->数据;  // the bar is rebuilt, and its buttons freed, after each action
    // The points went since the bar was drawn: the drop is refused, nothing moves.
    置行动力(我, 1);
    拿起(move, 格中心({1, 4}));
    松开(格中心({1, 4}));
    tree.step(0.6);
    EXPECT_EQ(我->位置, (格{0, 3}));
    EXPECT_DOUBLE_EQ(行动力(我), 1);
    // Until a drop has spent its points the next one is refused.
    置行动力(我, 10);
    w->开始瞄准(card);
    EXPECT_TRUE(w->玩家放下(card, 网格::目标类型::地面, {1, 4}, nullptr));
    w->开始瞄准(card);
    EXPECT_FALSE(w->玩家放下(card, 网格::目标类型::地面, {0, 4}, nullptr));
    ASSERT_TRUE(步进直到([&] { return w->进行中行动() == 0; }, 5));
    EXPECT_EQ(我->位置, (格{1, 4}));
    EXPECT_DOUBLE_EQ(行动力(我), 8);
    // An action on its user's cooldown is refused whatever the bar shows.
    我->技能冷却.set(行::移动, 1);
    EXPECT_FALSE(w->玩家放下(card, 网格::目标类型::地面, {1, 3}, nullptr));
}

}  // namespace
}  // namespace gridtest
