// The drag of a hand card: the record a drag carries, the drag preview KSJ,
// and the two drop zones of the screen itself, the direct-use zone CD of the
// information bar and the ground zone ZDJSQ of each field. (The third zone, the
// drop panel YXHZ of a unit card, is in UnitCardView.h.) Every zone hands the
// card and its target to the battle screen, which asks the targeting check and
// plays the card through the rules' play entry.
#pragma once

#include "battle/BattleWindow.h"
#include "engine/Var.h"
#include "items/DropZones.h"
#include "state/BattleWidgets.h"

// The card view a drag names, held weakly: the view may be discarded meanwhile.
struct 卡牌句柄 : eng::Object {
    explicit 卡牌句柄(Card* c) : 引用(c) {}
    战斗::卡牌引用 引用;
    std::string type_name() const override { return "卡牌句柄"; }
};

// The drag record of a card view: {数据: its record, 路径: its handle}.
eng::Var 拖拽记录(Card* c);
// The card view a drag record names; null when it is gone or the record is another's.
Card* 拖拽卡牌(const eng::Var& 附加数据);

// The preview that follows the pointer: a faded copy of the card's face. It tells
// the unit cards to show their drop panels when it appears and to drop every
// highlight, panel, fade and reason when it goes (the groups may be empty).
class 卡牌拖拽预览 : public KSJ {
public:
    卡牌拖拽预览();
    static constexpr float 宽 = 66, 高 = 98;
    // Fills the face from the card record in 附加数据.
    void 填写();

protected:
    void _enter_tree() override;
    void _exit_tree() override;
};

// The direct-use zone of the information bar: a card dropped there is played
// without a target when the card allows direct use.
class CD : public 放置区 {
public:
    CD();
    void 放下物品(const eng::Var& 附加数据) override;
};

// The ground zone over a side's field; the cell under the drop is
// (int(x / 104), int(y / 76)). No card of the present table targets a field, so
// the targeting check refuses every drop here.
class ZDJSQ : public 放置区 {
public:
    explicit ZDJSQ(战斗::阵营 side);
    战斗::阵营 阵营;
    bool can_drop_data(eng::Vec2 at, const eng::Var& data) override;
    void 放下物品(const eng::Var& 附加数据) override;
    void drop_data(eng::Vec2 at, const eng::Var& data) override;
    // The cell of the last drop: column, row.
    int 列 = 0, 行 = 0;
};
