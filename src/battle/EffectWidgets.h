// The drawn battle widgets behind the shared classes of state/BattleWidgets.h:
// the tossed number 跳字 (SSSZ), the one-shot effect 效果动画 (Effects), the
// floating name 技能飘字 (Skill_xs) and the settlement row ZDJSMB of the end
// screen. The install step registers the first three in CL; the battle screen
// makes them directly. None reads battle state, and each leaves the screen on
// its own: a tossed number once it has fallen below the window or after 1.5 s,
// an effect after its last play, a floating name at the end of its fade, so a
// long battle does not pile up nodes.
#pragma once

#include <string>

#include "engine/Random.h"
#include "state/BattleWidgets.h"

namespace eng {
class AnimationPlayer;
class AnimatedSprite;
class Label;
class Sprite;
class TextureRect;
}  // namespace eng
class ItemPos;

namespace 战斗 {
// The generator of the widgets' scatter; never the game's, so what the screen
// draws changes no roll of the battle.
eng::RandomGen& 画面随机();
// A record's picture: its item picture (物品图标) when it has one, else frame
// 图标 of the sheet 表 (frame 0 when it has none, unless 无图标时隐藏).
void 显示图标(ItemPos* 物品图标, eng::TextureRect* 图标, const eng::Var& 数据, const std::string& 表,
              bool 无图标时隐藏 = false);
}  // namespace 战斗

class 跳字 : public SSSZ {
public:
    跳字();
    static constexpr double 寿命 = 1.5;
    static constexpr float 重力比例 = 0.2f;
    // It fades as it falls back past where it was tossed and is gone this far below,
    // so a number tossed from a party card never falls over the hand under it.
    static constexpr float 落下余量 = 16;
    // What it shows, for the tests: the label of its style, the critical mark, the debris.
    eng::Label* 数字 = nullptr;
    eng::Label* 暴击标记 = nullptr;
    eng::Sprite* 碎片 = nullptr;
    double 已过 = 0;

protected:
    void _ready() override;
    void _process(double dt) override;

private:
    float 起点_ = 0;  // the height it was tossed from, on the screen
};

class 效果动画 : public Effects {
public:
    效果动画();
    static constexpr double 一次时长 = 0.4;
    std::string 动画() const { return 动画_; }
    int 已播放() const { return 已播放_; }
    bool 有专用动画() const { return 专用_; }  // false: the generic placeholder plays
    void draw(eng::Renderer& r) override;

protected:
    void _ready() override;
    void _process(double dt) override;

private:
    std::string 动画_ = "0";
    int 次数_ = 1;
    int 已播放_ = 0;
    double 时间_ = 0;
    bool 专用_ = false;
    eng::AnimatedSprite* 图_ = nullptr;  // frames of the effect sheet, when packaged
};

class 技能飘字 : public Skill_xs {
public:
    技能飘字();
    void 刷新(const eng::Var& 数据) override;
    static constexpr float 宽 = 100, 高 = 26;
    static constexpr double 滑动时长 = 0.35, 隐藏延时 = 0.4, 上升间隔 = 0.05, 兜底隐藏 = 1.5;
    // Where the name is centred: its top middle, the point its caller placed it at.
    void 置锚点(eng::Vec2 p);
    eng::Vec2 锚点() const { return 锚点_; }
    // The sheet 图标 is a frame of: the skills' (the grid battle's actions and skill procs);
    // the card battle's aim display shows card icons.
    std::string 图标表 = "skill_icons";
    eng::Vec2 滑移() const { return 滑移_; }
    float 上升() const { return 上升_; }
    eng::Label* 名称 = nullptr;
    eng::TextureRect* 图标 = nullptr;
    ItemPos* 物品图标 = nullptr;
    eng::AnimationPlayer* 动画器 = nullptr;

private:
    void 摆放();
    void 隐藏();
    eng::Vec2 锚点_, 滑移_;
    float 上升_ = 0;
    bool 隐藏中_ = false;
};

// One reason row of the end screen: its number, its reason and its value.
class ZDJSMB : public eng::Control {
public:
    ZDJSMB();
    void 填写(const eng::Var& 行);
    eng::Label* 编号 = nullptr;
    eng::Label* 文本 = nullptr;
    eng::Label* 内容 = nullptr;
};

// The card battle's widgets into CL, from the install step.
void 注册战斗部件();
