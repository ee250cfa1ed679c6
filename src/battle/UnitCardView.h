// The drawn unit card: the look of NEWZDYX on the battle screen. It shows the
// portrait, one of three side markers (enemy, ally, party), life, the armour
// badge, up to four status icons, the swap toggle, the veil with its three
// reason labels, the turn marker, the hover highlight, the drop panel YXHZ and a
// creeping backdrop, and plays the card's animations ("入场2", "受伤", "逃跑",
// "被击败", "强化", the veil's "淡入" and "淡出"). The battle screen makes it
// through NNZD::创建单位卡; the rules talk to it through NEWZDYX's hooks, and the
// drag of a card reaches it by name through the group 英雄节点.
#pragma once

#include <array>

#include "battle/UnitCard.h"
#include "items/DropZones.h"

namespace eng {
class AnimationPlayer;
class Button;
class Label;
class Panel;
class TextureRect;
}  // namespace eng
class 英雄_状态类;

// The drop panel of a unit card: a card dropped on it is played on the unit
// when the targeting check allows it; while a drag hovers over it the unit's
// highlight shows.
class YXHZ : public 放置区 {
public:
    YXHZ();
    NEWZDYX* 单位 = nullptr;
    bool can_drop_data(eng::Vec2 at, const eng::Var& data) override;
    void 放下物品(const eng::Var& 附加数据) override;
    void hover_changed(bool inside) override;
};

class 单位卡画面 : public NEWZDYX {
public:
    单位卡画面();

    static constexpr float 宽 = 104, 高 = 80;
    static constexpr double 背板间隔 = 0.05;  // the backdrop creeps a pixel a tick

    void 刷新() override;
    void 显示伤害(int 伤害, bool 暴击 = false) override;
    void 显示未命中效果() override;
    void 状态动画(bool 强化) override;
    void 入场动画() override;
    void 受伤动画() override;
    void 逃跑动画() override;
    void 被击败动画() override;
    void 回合动画(bool 隐显) override;
    void 隐显距离(bool 隐显) override;
    void 显示不可选理由(const std::vector<std::string>& 理由) override;
    void 隐藏不可用理由() override;
    void 面板隐显(bool 可见 = false) override;
    void 隐藏选中动画() override;
    void 隐显部署按键(bool 隐显) override;
    void 复位部署按键(bool 按下) override;
    void hover_changed(bool inside) override;

    // The hover highlight, shown while a dragged card hovers over the unit.
    void 显示选中();

    // What it shows, for the tests and the screen.
    eng::Control* 内容 = nullptr;        // every visual, moved by the animations
    eng::Control* 头像框 = nullptr;      // the portrait widget
    eng::Control* 敌方标记 = nullptr;
    eng::Control* 友军标记 = nullptr;
    eng::Control* 队伍标记 = nullptr;
    eng::Label* 名字 = nullptr;
    eng::Label* 生命 = nullptr;
    eng::Control* 护甲徽标 = nullptr;
    eng::Label* 护甲 = nullptr;
    std::array<eng::Control*, 4> 状态格{};
    std::array<eng::TextureRect*, 4> 状态图{};
    std::array<英雄_状态类*, 4> 状态件{};
    eng::Button* 部署按键 = nullptr;
    eng::Control* 遮罩 = nullptr;
    std::array<eng::Label*, 3> 理由标签{};
    std::array<eng::Control*, 3> 理由底{};  // the band under each reason
    eng::Control* 回合标记框 = nullptr;
    eng::Control* 选中框 = nullptr;
    YXHZ* 放置面板 = nullptr;
    std::array<eng::TextureRect*, 3> 强化图{};
    eng::AnimationPlayer* 动画器 = nullptr;     // entry, hurt, escape, defeat
    eng::AnimationPlayer* 遮罩动画器 = nullptr; // 淡入 / 淡出
    eng::AnimationPlayer* 强化动画器 = nullptr; // 强化
    float 背板偏移 = 0;
    int 强化帧 = 0;

protected:
    void _ready() override;

private:
    void 建动画();
    void 遮罩淡入();
    void 遮罩淡出();
    void 抛出(const std::string& 内容, int 字体, bool 暴击);
    double 倍速() const;
    bool 遮罩显示_ = false;
};
