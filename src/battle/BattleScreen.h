// 战斗界面: the battle window NNZD as the player sees it. It draws what the
// rules' display hooks ask for and turns the player's presses and drags into
// the rules' entry points; the rules themselves stay in NNZD and run the same
// drawn or headless. The window table's "NNZD" makes this class.
//
// The screen is laid out at the 360 × 640 design size inside 画面, which is
// scaled to the window's height and centred; the background fills the whole
// window. From the top: the place and round labels with the fast-playback
// toggle, the enemy field (three columns 104 wide, two rows 80 high, its front
// row drawn at 80), the distance label, the player's field (front row at 0), the
// control box (action points, ten pips, 结束回合按钮), and the work area with
// the hand grid, which the information bar replaces while a card is dragged.
// Over them: the pre-battle screen, the end screen, the input cover, the
// not-your-turn and automatic-unit markers and the swap phase's 部署完毕.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "battle/BattleWindow.h"

namespace eng {
class AnimationPlayer;
class AudioPlayer;
class Button;
class CanvasItem;
class Label;
class Panel;
class RichText;
class TextureRect;
class Timer;
class VBox;
}  // namespace eng
class ZYTB;
class ItemPos;
class CD;
class ZDJSQ;
class 技能飘字;
class 战斗背景;
class 线段;

class 战斗界面 : public NNZD {
public:
    战斗界面();
    ~战斗界面() override;

    static constexpr float 设计宽 = 360, 设计高 = 640;
    // Where the player's aim line starts, in design coordinates.
    static constexpr eng::Vec2 瞄准起点{180, 506};
    static constexpr double 窗口间隔 = 1.0 / 60;  // the window's own tick

    // --- the drag of a hand card (CardFace, CardDrag, UnitCardView call these)
    // Whether the player may pick the card up now: the player's turn, no play
    // running, the battle going on, enough action points and no lock key.
    bool 可拖拽(const Card* c) const;
    // The start of an accepted drag: reasons on the units that refuse the card,
    // the live description, the information bar.
    void 开始拖拽(Card* c);
    // A drop on a zone: the play entry with that target (refused drops do nothing).
    战斗::出牌结果 放下(战斗::出牌目标 目标, const eng::Var& 附加数据, int 模式);
    // The information bar and aim line on (the hand hides) or off.
    void 隐显指针(bool 结果);
    bool 指针显示() const { return 指针显示_; }
    // Whether the player's input is awaited (the player's unit acts, no cover).
    bool 玩家可操作() const { return 玩家可操作_; }
    // Fills the information panel from a card record (its live text already in 介绍).
    void 刷新技能介绍(const eng::Var& 卡牌);
    // The record the panel shows: a copy of the dragged card's, its live text in 介绍.
    const eng::Var& 面板记录() const { return 面板记录_; }

    // A unit card's top-left corner and centre in 画面's coordinates.
    eng::Vec2 单位位置(const NEWZDYX* u) const;
    eng::Vec2 单位中心(const NEWZDYX* u) const;

    // --- display hooks of the rules
    void 显示技能(NEWZDYX* 单位, const eng::Dict& 数据) override;
    void 创建动画(NEWZDYX* 单位, const std::string& 动画) override;
    void 刷新其他数据() override;
    void 刷新英雄参数() override;
    eng::Task<> 瞄准动画(NEWZDYX* 来源, NEWZDYX* 目标, eng::Var 卡牌) override;
    void 显示阶段(const std::string& 阶段) override;
    void 显示结算行(const eng::Dict& 行) override;
    void 排列手牌(int 列数) override;
    bool 背景可用(const std::string& 编号) const override;
    std::unique_ptr<NEWZDYX> 创建单位卡() override;
    std::unique_ptr<Card> 创建卡牌视图() override;

    // --- what the screen holds (named for the tests and the screenshots)
    eng::Control* 画面 = nullptr;
    战斗背景* 背景 = nullptr;
    eng::TextureRect* 背景图 = nullptr;
    eng::Label* 地点标签 = nullptr;
    eng::Label* 回合标签 = nullptr;
    eng::Label* 距离标签 = nullptr;
    eng::Button* 倍速按钮 = nullptr;
    eng::Control* 敌方场地 = nullptr;
    eng::Control* 我方场地 = nullptr;
    ZDJSQ* 地块[2] = {nullptr, nullptr};
    eng::Control* 控制栏 = nullptr;
    eng::Label* 行动力标签 = nullptr;
    std::array<eng::Panel*, 10> 行动点{};
    eng::Button* 结束回合 = nullptr;
    eng::Control* 工作区 = nullptr;
    eng::Control* 手牌区 = nullptr;
    eng::Control* 信息栏 = nullptr;
    CD* 直接使用区 = nullptr;
    eng::Control* 装备框 = nullptr;
    ItemPos* 装备图 = nullptr;
    eng::Label* 装备名 = nullptr;
    eng::Label* 技能名 = nullptr;
    eng::Control* 距离框 = nullptr;
    eng::Label* 距离值 = nullptr;
    eng::Control* 目标框 = nullptr;
    eng::VBox* 目标列表 = nullptr;
    eng::Control* 直接使用标记 = nullptr;
    eng::RichText* 介绍 = nullptr;
    线段* 瞄准线 = nullptr;   // 线段: the player's drag
    线段* 敌方瞄准线 = nullptr; // 线段2: the AI's aim
    eng::Control* 缓动目标 = nullptr;
    技能飘字* 技能图标 = nullptr;
    eng::Control* 输入遮罩 = nullptr;
    eng::Label* 非我方回合 = nullptr;
    eng::Label* 自动单位标记 = nullptr;
    eng::Button* 部署完毕按钮 = nullptr;
    // Pre-battle screen.
    eng::Control* 战前界面 = nullptr;
    ZYTB* 阵营图标 = nullptr;
    eng::Label* 阵营名 = nullptr;
    eng::Label* 战前地点 = nullptr;
    eng::Label* 敌人数量 = nullptr;
    eng::Button* 战前准备按钮 = nullptr;
    eng::Button* 开始按钮 = nullptr;
    // End screen.
    eng::Control* 结算界面 = nullptr;
    eng::Label* 结算标题 = nullptr;
    eng::VBox* 结算列表 = nullptr;
    eng::Label* 总经验标签 = nullptr;
    eng::Button* 战利品按钮_ = nullptr;
    eng::Button* 结束按钮 = nullptr;
    int 已示结算行 = 0;
    // The window's own tick counter (the scroll-speed rule runs on it).
    uint64_t 窗口刻 = 0;
    // The window's tick: the scroll speed's decay and the background's frame.
    void 窗口计时();

protected:
    void _ready() override;
    void _process(double dt) override;

private:
    static const std::map<std::string, void (*)(战斗界面&)>& 阶段表();
    void 置玩家操作(bool 可操作);
    void 建顶栏();
    void 建场地();
    void 建控制栏();
    void 建工作区();
    void 建信息栏();
    void 建战前界面();
    void 建结算界面();
    void 建标记();
    void 适配尺寸();
    void 同步忙碌();
    void 显示总经验();
    void 播放战斗音乐();

    bool 指针显示_ = false;
    eng::Var 面板记录_;
    bool 忙碌_ = false;
    bool 玩家可操作_ = false;
    int 手牌列数_ = 5;
    int 已播音乐_ = 0;
    double 上次倍速_ = 1;
    eng::Vec2 上次尺寸_;
    eng::Timer* 计时器_ = nullptr;
    eng::AudioPlayer* 音乐_ = nullptr;
    std::array<bool, 10> 行动点亮_{};
};
