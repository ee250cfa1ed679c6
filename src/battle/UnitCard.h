// NEWZDYX: the one handle through which the battle reaches a unit on the
// field. Deployment makes it for a hero object and a slot; the turn flow asks
// it for the turn-start update and the turn marker, attacks for damage
// numbers and misses, and its defeat bookkeeping keeps the kill counters,
// quest counters and kill achievements. Every card joins the group 英雄节点.
// The display operations record their call in the window's log and keep what
// a screen would show (life, armour, status icons); the battle screen draws
// them by overriding.
#pragma once

#include <string>
#include <vector>

#include "battle/BattleCommon.h"
#include "engine/Control.h"
#include "heroes/Hero.h"

class NNZD;

// One status icon: the carried status and its row's icon.
struct 状态图标 {
    int 编号 = 0;
    int 图像 = 0;
    int 层数 = 0;   // 0 when the status carries no stacks
    int 时间 = 0;
};

class NEWZDYX : public eng::Control {
public:
    NEWZDYX();

    // --- set by deployment before the card enters the screen
    NNZD* 战斗 = nullptr;
    战斗::槽位 位置;
    战斗::阵营 阵营 = 战斗::我方;
    int 编号 = 0;        // position in the side's list of the battle request
    英雄指针 英雄;
    bool 非队伍 = false;
    bool 能否释放 = true;
    bool 可部署 = false;

    // --- what the card shows (kept for the screen and the tests)
    int 头像 = 0;
    int 显示生命 = 0;
    int 显示护甲 = 0;
    std::vector<状态图标> 状态图标们;  // at most four, battle-hidden statuses left out
    bool 部署按下 = false;
    bool 回合标记 = false;
    std::string 名称() const;

    // Redraws life, armour and the status icons from the hero.
    virtual void 刷新();
    // Status damage, the battle tick of statuses, and a fall below 1 life.
    void 回合开始更新();
    // The defeat bookkeeping; acts once per unit.
    void 被击败结算();

    // --- display hooks
    virtual void 显示伤害(int 伤害, bool 暴击 = false);
    virtual void 显示未命中效果();
    virtual void 状态动画(bool 强化);
    virtual void 入场动画();
    virtual void 受伤动画();
    virtual void 逃跑动画();
    virtual void 被击败动画();  // sets 能否释放 false first
    virtual void 回合动画(bool 隐显);
    virtual void 隐显距离(bool 隐显);
    virtual void 显示不可选理由(const std::vector<std::string>& 理由);
    virtual void 隐藏不可用理由();
    virtual void 面板隐显(bool 可见 = false);
    virtual void 隐藏选中动画();
    virtual void 隐显部署按键(bool 隐显);
    virtual void 复位部署按键(bool 按下);
    bool 取部署状态() const { return 部署按下; }
    // The player pressed the swap toggle.
    void 切换部署(bool 按下);

protected:
    void _ready() override;
    void 记录(const std::string& 操作, eng::Var 参数 = {}) const;

private:
    void 伙伴反应(int 倒下的模板);
};
