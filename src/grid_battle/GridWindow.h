// NewZDJD: the window of one grid battle, a turn-based fight on a board of 8 by 8
// cells where each unit stands on a cell as a token (ZD_YX) and acts by dragging
// one of its actions (a button ZDJN of the skill bar) onto a cell or a token. The
// hub's 新生成战斗 hands it {数据, 我方, 敌方} ("设置输入"), puts it on the popup
// layer and awaits its leaving; the window then owns the whole battle: the board,
// the preparation overlay, deployment, the player's turn, the enemy turn and its
// computer player, the end test and the settlement, and answers 战斗结果
// ("取结果"): {胜负} after a settlement, empty when the player left before.
//
// The party's heroes take part as themselves (wear, rounds, statuses and life land
// on them), and every deployed one leaves the battle through 离开战斗计算, whether
// the battle was settled or left.
//
// Its operations are spread over files by the job they do: GridWindow (inputs,
// layout, set-up, buttons, camera, overlay, close), Deployment (deployment, the
// action records, the skill bar), ActionResolve (the request, its checks and
// closing steps) with the effect families ActionsPlain, ActionsWeapon and
// ActionsRanged, Attack with AttackModifiers and HitAndWear, MoveEvent,
// Settlement, TurnCycle and EnemyAI. Every coroutine runs tied to the window.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ButtonGroup.h"
#include "engine/Signal.h"
#include "engine/Task.h"
#include "engine/Var.h"
#include "grid_battle/Battlefield.h"
#include "grid_battle/GridCommon.h"
#include "heroes/Hero.h"
#include "state/Window.h"

namespace eng {
class Button;
class Label;
class Panel;
class ProgressBar;
class Scroll;
class HBox;
class TextureRect;
}  // namespace eng
class ZD_YX;
class ZDJN;
class MB;
class ZYTB;

namespace 网格 {

class 棋盘画面;
class 指针画面;

// What an action is aimed at: a cell, a token the player dropped it on, or a token
// the battle strikes by itself (a follow-up, with no checks).
enum class 目标类型 { 地面, 单位, 目标 };

// One act of a unit, the argument of 新处理行动.
struct 行动请求 {
    eng::Var 卡牌;            // the action record
    ZD_YX* 来源 = nullptr;
    目标类型 类型 = 目标类型::地面;
    格 位置;                  // the cell aimed at (a token's own cell for 单位)
    ZD_YX* 单位 = nullptr;    // the token aimed at, or null
    bool 无视范围 = false;    // skips the reach test (the computer, follow-ups)
    bool 消耗行动力 = true;   // false: follow-ups spend nothing
    bool 玩家 = false;        // a drop of the player's, which holds the next drop back
};

// One defeated unit, in order of defeat.
struct 被击败记录 {
    int 编号 = 0;
    英雄指针 单位;
};

// Where a push stops: the farthest free cell reached, and what stopped it.
struct 击退结果 {
    bool 撞击障碍 = false;
    ZD_YX* 撞击单位 = nullptr;
    std::optional<格> 位置;
};

struct 行动过程;
struct 攻击过程;

}  // namespace 网格

class NewZDJD : public 窗口 {
public:
    NewZDJD();
    ~NewZDJD() override;

    // {数据: the options record, 我方: party hero objects, 敌方: enemy hero objects}.
    void 设置输入(const eng::Var& 输入) override;
    eng::Var 取结果() const override { return 战斗结果; }

    // --- state
    eng::Dict 数据;                        // the options record 其他数据
    std::vector<ZD_YX*> 我方, 敌方, 中立;   // tokens by 编号; null where one fell
    eng::Array 我方_未登场, 敌方_未登场;     // hero objects waiting to deploy
    std::vector<网格::被击败记录> 我方_被击败, 敌方_被击败;
    eng::Array 敌方物资;                    // the enemy's ammunition store, later loot
    eng::Array 战利品;
    eng::Dict 战斗结果;
    int 回合数 = 1;
    网格::战场 场;
    std::vector<ZDJN*> 技能节点数组;
    std::vector<eng::Node*> 状态数组;
    bool 战斗结束挂起 = false;
    eng::Vec2 指针坐标;                     // where the aiming line starts, in board pixels
    // The preparation overlay's texts.
    std::string 阵营名称 = "未知";
    int 阵营标志 = 24;
    std::string 敌人数量文本;

    std::vector<ZD_YX*>& 队伍指针(bool side) { return side ? 敌方 : 我方; }
    eng::Array& 未登场指针(bool side) { return side ? 敌方_未登场 : 我方_未登场; }
    // A side's ammunition pool: the very list (the player's bag for the own side).
    eng::Array 物资指针(bool side) const;

    // --- queries
    // The token on a cell, searching 敌方, 我方, 中立; the last found wins.
    ZD_YX* 取位置状态(网格::格 c) const;
    // The index in 我方 of the first own token whose toggle is on.
    std::optional<int> 取当前选中英雄() const;
    // An action entry completed from a copy of its row; the entry itself is never changed.
    eng::Var 计算技能数据(const eng::Var& 条目) const;
    // The actions a unit fights with: its record's 行动, or 移动 and 攻击 (and the
    // three shooting actions of a gun or bow in hand) for a unit that lists none.
    eng::Array 行动列表(const std::shared_ptr<英雄_数据基类>& 英雄, const eng::Var& 视图) const;
    // The cells an action reaches from its user: the square of 自动距离, the 距离
    // offsets, or for the shots the weapon's range as a square (at least 1).
    std::vector<网格::格> 行动格子(const ZD_YX* 来源, const eng::Var& 卡牌) const;
    // The square radius an action reaches, or none for the offset form.
    std::optional<int> 行动半径(const ZD_YX* 来源, const eng::Var& 卡牌) const;

    // --- deployment and the skill bar (Deployment.cpp)
    void 布置部队(bool side);
    void 重新布置部队();
    ZD_YX* 创建单位(bool side, std::shared_ptr<英雄_数据基类> 英雄, 网格::格 位置);
    void 载入技能(const eng::Array& 列表, int 使用者编号, const eng::Dict& 冷却);

    // --- the board view
    void 显示距离动画(const std::vector<网格::格>& 格子们);
    void 隐藏距离动画();
    bool 取是否点亮(网格::格 c) const;
    // A held action of the player's: its user's reach lit, the aiming line from the
    // user's cell; the drag's end puts both out.
    void 开始瞄准(const eng::Var& 卡牌);
    void 结束瞄准();
    void 显示指针(网格::格 c);
    void 隐显指针(bool 显示);
    bool 指针可见() const;
    void 移动视角(网格::格 c);
    void 移动视角_单位(const ZD_YX* 单位);
    eng::Vec2 视角() const;
    void 展示信息(std::shared_ptr<英雄_数据基类> 英雄);
    void 创建动画(int 编号, 网格::格 c);
    void 刷新回合数();
    void 刷新地图();      // terrain, contents and region marks redrawn
    void 震动屏幕(double 幅度);

    // --- controls (the window's buttons press these)
    void 战斗按钮();                  // hides the preparation overlay
    void 战前准备();                  // the hero window
    eng::Task<> 开启战利品界面();
    void 退出战斗();
    void 居中();
    void 新战场();
    void 布置敌方() { 布置部队(true); }
    void 结束回合();                  // the end-turn control
    bool 准备中() const;
    bool 回合进行中() const { return 回合进行中_; }
    // The player may pick up an action: the fight is on and it is the player's turn.
    bool 可操作() const { return !战斗结束挂起 && !回合进行中_ && !准备中(); }

    // --- the player's drop: refused after the end, during the end-turn sequence,
    // while an earlier drop has not spent its points yet, and when the user cannot
    // pay for the action now or has it on cooldown; otherwise the request starts.
    bool 玩家放下(const eng::Var& 卡牌, 网格::目标类型 类型, 网格::格 位置, ZD_YX* 单位);

    // --- action resolution (ActionResolve.cpp)
    eng::Task<> 新处理行动(网格::行动请求 请求);
    // The number of requests running, for tests and the soak.
    int 进行中行动() const { return 进行中行动_; }

    // --- attack (Attack.cpp, AttackModifiers.cpp, HitAndWear.cpp)
    eng::Task<eng::Var> 攻击(eng::Var 攻击数据, ZD_YX* 来源, std::vector<ZD_YX*> 目标);
    bool 计算命中率(const eng::Var& 卡牌, const ZD_YX* 来源, const ZD_YX* 目标);
    // The two weights the hit roll draws between (the roll misses outright when 命中 ≤ 0).
    struct 命中权重 {
        double 命中, 丢失;
    };
    命中权重 计算命中权重(const eng::Var& 卡牌, const ZD_YX* 来源, const ZD_YX* 目标) const;
    bool 装备处理(ZD_YX* 来源, int 装备编号);
    std::optional<网格::格> 寻找位置(网格::格 起始点) const;

    // --- movement event, end test, settlement, status panel (MoveEvent.cpp, Settlement.cpp)
    eng::Task<> 移动事件(ZD_YX* 单位);
    void 战斗检测类();
    std::optional<bool> 检测战斗结果() const;
    eng::Task<> 结束战斗(bool 结果);
    void 刷新体力界面();

    // --- turns and the computer player (TurnCycle.cpp, EnemyAI.cpp)
    eng::Task<> 结束回合序列();
    void 结束回合事件();
    void 重置队伍状态(bool side);
    eng::Task<> 敌方回合();
    eng::Task<> 思考行动(ZD_YX* 单位);
    ZD_YX* 获取敌对目标(ZD_YX* 单位);
    // How much the computer wants 单位 to go for 目标: its threat over the path's length.
    double 目标权重(ZD_YX* 单位, const ZD_YX* 目标);
    std::vector<网格::格> 寻路(网格::格 开始位置, 网格::格 结束位置);
    eng::Task<> 思考技能(ZD_YX* 单位);
    static 网格::格 计算位置(网格::格 点1, 网格::格 点2, int 距离);
    网格::击退结果 计算最远击退距离(网格::格 点1, 网格::格 点2, int 距离) const;
    // Puts both sides under the computer's control, for soaks and benchmarks: the
    // end-turn sequence then plays the player's side first.
    bool 双方自动 = false;

    // --- small services
    eng::Signal<>::Awaiter 等待(double 秒);
    void 另起(eng::Task<> t);
    void 播放音效(const std::string& 路径);
    void 提示(const std::string& 文本);
    void 记录(std::string 行);
    std::vector<std::string> 提示记录;  // every toast this battle showed
    std::vector<std::string> 战斗日志;  // what happened, in order (a seeded battle repeats it)
    std::shared_ptr<eng::ButtonGroup> 选择组 = std::make_shared<eng::ButtonGroup>();

    // --- the screen's parts, named for tests and the screen
    eng::Control* 顶栏 = nullptr;
    eng::Label* 回合标签 = nullptr;
    eng::Scroll* 视图 = nullptr;
    eng::Control* 背景 = nullptr;     // 984 × 984, scrolled
    eng::Control* 棋盘 = nullptr;     // 384 × 384 at (300, 300)
    网格::棋盘画面* 地块层 = nullptr;
    eng::Control* 距离层 = nullptr;
    MB* 地面 = nullptr;
    eng::Control* 单位层 = nullptr;
    eng::Control* 效果层 = nullptr;
    网格::指针画面* 指针层 = nullptr;
    eng::Control* 底栏 = nullptr;
    eng::Control* 行动框 = nullptr;
    eng::TextureRect* 头像 = nullptr;
    eng::ProgressBar* 行动力条 = nullptr;
    eng::Label* 行动力标签 = nullptr;
    eng::ProgressBar* 生命条 = nullptr;
    eng::Label* 生命标签 = nullptr;
    eng::HBox* 状态栏 = nullptr;
    eng::Scroll* 技能栏 = nullptr;
    eng::HBox* 技能框 = nullptr;
    eng::Button* 结束回合按钮 = nullptr;
    eng::Control* 准备界面 = nullptr;
    ZYTB* 阵营图标 = nullptr;
    eng::Label* 阵营标签 = nullptr;
    eng::Label* 数量标签 = nullptr;
    eng::Control* 结算界面 = nullptr;
    eng::Label* 结果标签 = nullptr;
    eng::Button* 战利品按钮 = nullptr;
    eng::Control* 回合横幅 = nullptr;
    eng::Label* 横幅标签 = nullptr;

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    friend struct 网格::行动过程;
    void 搭建画面();
    eng::Task<> 开场();
    eng::Task<> 播放横幅(std::string 文本);
    // Every deployed party hero leaves the battle (once): life back into its record,
    // battle-only statuses and item counters gone, written back at its index, its
    // battle record cleared; undeployed ones lose the index the hub gave them.
    void 英雄离场(bool 结算);
    std::vector<std::vector<bool>> 点亮_;
    bool 回合进行中_ = false;
    bool 已离场_ = false;
    bool 已开场_ = false;
    int 请求待花费_ = 0;
    int 进行中行动_ = 0;
};
