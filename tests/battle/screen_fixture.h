// The battle screen driven as a player drives it: the window the game's table
// makes for "NNZD", opened on the hub, run to the player's turn, then pressed
// and dragged with pointer events through the scene tree.
#pragma once

#include "battle/BattleScreen.h"
#include "battle/CardFace.h"
#include "battle/UnitCardView.h"
#include "battle_fixture.h"
#include "engine/Gui.h"

namespace battletest {

class 画面夹具 : public 战斗夹具 {
public:
    void SetUp() override {
        战斗夹具::SetUp();
        eng::Gui::of(&tree);
    }

    // The party (indices of the hero list) against the enemies, at the first turn of
    // a party hero that waits for the player; the swap phase ends at once.
    战斗界面* 开到玩家回合(Array 我方, Array 敌方, int 距离 = 1) {
        auto* w = dynamic_cast<战斗界面*>(开窗(距离, {}, 我方, 敌方));
        EXPECT_TRUE(w) << "the window table's NNZD is not the battle screen";
        if (!w) return nullptr;
        w->开始战斗();
        bool ready = 步进直到([&] {
            w->部署完毕();
            return w->玩家可操作() && w->行动英雄 && !w->出牌进行中();
        }, 60);
        EXPECT_TRUE(ready) << "the player's turn never came";
        return w;
    }
    // The acting hero's hand becomes exactly these cards, laid out and entered.
    std::vector<Card*> 换手牌(NNZD* w, const std::vector<int>& 卡牌, const Dict& 覆盖 = {}) {
        w->移除所有牌();
        std::vector<Card*> out;
        for (int id : 卡牌) out.push_back(w->加入卡牌(卡(id, 覆盖), 我方));
        tree.step(0.3);
        return out;
    }
    void 设行动力(NNZD* w, int n) {
        w->行动英雄->英雄->战斗数据["行动力"] = n;
        w->刷新英雄参数();
        w->刷新();
        tree.step(0);
    }
    static eng::Vec2 中心(const eng::Control* c) { return c->to_global(c->size() * 0.5f); }

    void 按下(eng::Vec2 p) { tree.input(事件(eng::InputEvent::Kind::PointerDown, p)); }
    void 移到(eng::Vec2 p) {
        tree.input(事件(eng::InputEvent::Kind::PointerMove, p));
        tree.step(0.02);
    }
    void 松开(eng::Vec2 p) {
        tree.input(事件(eng::InputEvent::Kind::PointerUp, p));
        tree.step(0.02);
    }
    void 点(const eng::Control* c) {
        按下(中心(c));
        松开(中心(c));
    }
    // Picks the card up and carries it to `to`, still held.
    void 拿起(const eng::Control* 卡, eng::Vec2 to) {
        eng::Vec2 from = 中心(卡);
        按下(from);
        for (int i = 1; i <= 4; ++i) 移到(from + (to - from) * (static_cast<float>(i) / 4));
    }
    bool 拖拽中() { return eng::Gui::of(&tree)->is_dragging(); }

    static eng::InputEvent 事件(eng::InputEvent::Kind k, eng::Vec2 p) {
        eng::InputEvent ev;
        ev.kind = k;
        ev.pos = p;
        ev.pressed = k == eng::InputEvent::Kind::PointerDown;
        return ev;
    }
    static 单位卡画面* 画(NEWZDYX* u) { return dynamic_cast<单位卡画面*>(u); }
};

}  // namespace battletest
