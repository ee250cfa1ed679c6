// ZD_YX: a unit on the grid, 48 × 48 at its cell's pixel position on the board
// of the battle window. It holds the unit's hero object, its side, its cell, its
// alive flag and its action cooldowns; it is the drop target for actions aimed at
// a unit, shows selection, life, hits, misses and the fall, moves by tween or
// blink, runs the unit's turn-start update and books its defeat into the battle's
// lists and the game's kill counters. The window makes tokens (deployment,
// 创建单位) and keeps them until it closes; a fallen token stays, hidden slot
// and all, so 编号 never changes.
#pragma once

#include <memory>
#include <string>

#include "engine/Control.h"
#include "engine/Var.h"
#include "grid_battle/GridCommon.h"
#include "heroes/Hero.h"

namespace eng {
class Button;
class Label;
class Panel;
class ProgressBar;
class TextureRect;
}  // namespace eng
class NewZDJD;

class ZD_YX : public eng::Control {
public:
    ZD_YX(NewZDJD& 窗口, 英雄指针 单位, 网格::阵营 敌我, 网格::格 位置, int 编号);

    英雄指针 单位;
    int 编号 = 0;
    网格::阵营 敌我;        // true enemy, false own, none neutral
    网格::格 位置;
    bool 能否释放 = true;   // false once defeated
    eng::Dict 技能冷却;     // action id → turns left

    bool 是敌方() const { return 敌我.has_value() && *敌我; }
    bool 是我方() const { return 敌我.has_value() && !*敌我; }
    // The token's resting pixel position on the board.
    eng::Vec2 静止位置() const { return {位置.x * 网格::格宽, 位置.y * 网格::格宽}; }
    // The unit's derived record in battle mode.
    eng::Var 视图() const;

    void 刷新();
    // One action's cooldown lowered by 层数 (编号 ≥ 0), or every one (编号 < 0); those
    // at 0 or below go.
    void 减少技能冷却(int 编号 = -1, int 层数 = 1);
    void 选中英雄();
    bool 取是否选中() const;
    // The floating name and icon of an action record or of {图标} alone.
    void 使用技能动画(const eng::Var& 技能);
    void 受击(int 伤害, bool 死亡 = false);
    void 单位被击败();
    void 回合开始更新();
    void 释放动画效果(const eng::Var& 动画数据);
    void 释放受伤效果();
    void 释放未命中效果();
    void 释放震动效果();
    void 震动(eng::Vec2 范围 = {});
    void 移动位置(网格::格 目标位置, bool 瞬移 = false);
    void 隐藏();

    // What the token was last asked to play, for tests: "待机动画", "受伤", "死亡" ...
    std::string 动画;
    eng::Button* 选择 = nullptr;  // own tokens: the selection toggle
    eng::Button* 长按 = nullptr;  // enemy tokens: hold for the information window
    eng::ProgressBar* 血条 = nullptr;
    eng::TextureRect* 兵牌 = nullptr;
    eng::Control* 箭头 = nullptr;
    eng::Control* 标签锚点 = nullptr;
    static constexpr double 长按时间 = 0.5;

    bool can_drop_data(eng::Vec2 at, const eng::Var& data) override;
    void drop_data(eng::Vec2 at, const eng::Var& data) override;

protected:
    void _ready() override;

private:
    eng::Task<> 瞬移(网格::格 目标位置);
    eng::Task<> 摇晃(eng::Vec2 范围);
    eng::Task<> 晃动();
    eng::Task<> 自爆(int 等级);
    eng::Task<> 长按计时(int 代);
    void 选择切换(bool 按下);
    void 抛出(const std::string& 文本, int 字体, eng::Vec2 at, eng::Var 图像 = {});
    NewZDJD& 窗口_;
    eng::Panel* 底色_ = nullptr;
    int 长按代_ = 0;
};
