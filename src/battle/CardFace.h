// The drawn card of a hand: the look of Card on the battle screen. It shows the
// cost (and a second cost label, in the changed-cost style, whenever the record
// carries 费用修正), the name, the item picture or the card icon, the frame of
// its kind and the lock veil, and plays "入场动画" when dealt. Its handle HZ
// covers it and starts the drag the player plays the card with; the battle
// screen decides whether the card may be dragged.
#pragma once

#include "battle/CardView.h"

namespace eng {
class AnimationPlayer;
class Label;
class Panel;
class TextureRect;
}  // namespace eng
class ItemPos;
class NNZD;
class 卡牌画面;

// The drag handle: a drag that starts on it carries the card.
class HZ : public eng::Control {
public:
    explicit HZ(卡牌画面* 卡);
    eng::Var get_drag_data(eng::Vec2 at) override;

private:
    卡牌画面* 卡_;
};

class 卡牌画面 : public Card {
public:
    卡牌画面();
    static constexpr float 宽 = 66, 高 = 98;
    // The padlock over a card that cannot be played: a frame of the interface's icon sheet.
    static constexpr const char* 锁图集 = "界面图标";
    static constexpr int 锁帧 = 0;

    // The window it belongs to; set when the hand makes it.
    NNZD* 战斗 = nullptr;

    void 刷新() override;
    void 播放动画(const std::string& 动画, double 速率 = 1) override;
    // The hand's scale (a wide hand shrinks its cards); the entry grows from it.
    void 置比例(float k);
    float 比例() const { return 比例_; }
    // Whether the lock veil shows: too few action points or a lock key.
    bool 锁定显示() const;

    eng::Panel* 边框 = nullptr;
    eng::Label* 名称 = nullptr;
    eng::Label* 费用标签 = nullptr;
    eng::Label* 修正费用标签 = nullptr;
    eng::TextureRect* 图标 = nullptr;
    ItemPos* 物品图标 = nullptr;
    eng::Control* 锁定遮罩 = nullptr;
    HZ* 把手 = nullptr;
    eng::AnimationPlayer* 动画器 = nullptr;

private:
    float 比例_ = 1, 入场_ = 1;
};

// The frame colour of a card kind (attack, tactic, item), shared by the preview.
eng::Color 卡牌边框色(int 主类型);
