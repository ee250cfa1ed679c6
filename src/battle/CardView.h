// Card: one card of a hand. The hand logic makes it, lays it out and discards
// it; card play and the enemy logic read its record. Its look and its drag
// handle belong to the battle screen, which makes a drawn subclass through
// NNZD::创建卡牌视图; this base draws nothing.
#pragma once

#include <set>
#include <string>

#include "engine/Control.h"
#include "engine/Var.h"

class Card : public eng::Control {
public:
    Card() : eng::Control("Card") {}

    eng::Var 数据;                  // the card record (a deck entry completed from its row)
    int 编号 = 0;                   // index in the hand, set by the layout
    std::set<std::string> 锁定key;  // a card with any key cannot be played by the player

    int 卡牌编号() const { return 数据.get("编号", -1).ii(-1); }
    // What it costs: 费用 + 费用修正, with no floor.
    int 费用() const { return 数据.get("费用", 0).ii() + 数据.get("费用修正", 0).ii(); }
    int 显示费用() const { return 费用() < 0 ? 0 : 费用(); }
    bool 已锁定() const { return !锁定key.empty(); }

    virtual void 刷新() {}
    virtual void 播放动画(const std::string& 动画, double 速率 = 1) {
        (void)速率;
        最后动画 = 动画;
    }
    std::string 最后动画;
};
