// NNZD: the window of one card battle. The hub's battle request hands it the
// party, the enemies and the options ("设置输入"), puts it on the popup layer
// and awaits its leaving; the window then owns the whole battle: the
// pre-battle screen, deployment, rounds and turns, hands and draws, card
// play and attacks, the enemy's choices, the end test and the settlement,
// and answers the battle result ("取结果") once it closes.
//
// This class holds the battle's state and rules and runs headless. Every
// display operation the rules call (skill popups, effects, labels, the aim
// glide, sounds, the unit cards' animations) is a virtual hook that waits as
// long as the rules say and records what it was asked in 显示日志, so tests
// read it and the battle screen draws it by overriding the hooks.
// The controls (开始战斗, 部署完毕, 结束回合按钮, 战利品, 结束战斗, the fast
// playback toggle) are plain entry points that the screen's buttons press,
// and 玩家出牌 is the player's one way to play a card.
//
// Its operations are spread over files by the job they do: BattleWindow
// (inputs, start-up, controls, close), BattleDisplay (the hooks), TurnFlow,
// HandAndDraw, Deployment, Targeting, Settlement, CardPlay (with the family
// files Cards*.cpp), Attack, HitChance, AttackModifiers, AfterHit,
// ExtraAttacks and EnemyAI.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleCommon.h"
#include "engine/Control.h"
#include "engine/Signal.h"
#include "engine/Task.h"
#include "engine/Var.h"
#include "heroes/Hero.h"
#include "state/Window.h"

class NEWZDYX;
class Card;

namespace 战斗 {

// One entry of a side's slot record: the slot and the unit card standing in it.
struct 场上条目 {
    槽位 位置;
    NEWZDYX* 单位 = nullptr;
};

// A card view held across waits: the view may be discarded meanwhile.
struct 卡牌引用 {
    Card* 视图 = nullptr;
    std::weak_ptr<void> 生命;
    卡牌引用() = default;
    explicit 卡牌引用(Card* c);
    bool 存在() const;
};

// What a card is played on: a unit card, the direct-use zone, or a side's field.
struct 出牌目标 {
    NEWZDYX* 单位 = nullptr;
    int 地块 = -1;  // 0 the player's field, 1 the enemy's; -1 none
    static 出牌目标 直接() { return {}; }
    static 出牌目标 对(NEWZDYX* u) { return {u, -1}; }
    static 出牌目标 场地(阵营 side) { return {nullptr, side ? 1 : 0}; }
};

// The answer of the targeting check.
struct 使用检测 {
    bool 可用 = false;
    std::vector<std::string> 理由;
};

// Why the player's play entry refused a card, or that it started the play.
enum class 出牌结果 {
    已出牌,
    战斗已结束,
    出牌进行中,    // another play has not finished yet
    非玩家回合,    // no party hero is acting
    无此卡牌,      // the view is gone or not in the acting side's hand
    行动力不足,
    卡牌锁定,
    目标不可用,    // the targeting check said no; its reasons are in 最近理由
};

// One call of a display hook, as the battle asked for it.
struct 显示记录 {
    std::string 操作;
    const NEWZDYX* 单位 = nullptr;
    eng::Var 参数;
};

struct 出牌;  // the state of one card play (CardPlay.h)
struct 攻击过程;

}  // namespace 战斗

class NNZD : public 窗口 {
public:
    NNZD();
    ~NNZD() override;

    // --- inputs, set by the battle request before the window enters the screen
    eng::Var 战场数据;         // 回合, 距离, 开始战斗, the request's copies, the escape keys
    eng::Array 我方英雄;       // party indices; hero objects after start-up
    eng::Array 敌方英雄;       // hero objects
    eng::Array 雇佣兵;         // hero objects joining the player's side
    eng::Array 敌方背包;       // the enemy side's bag
    // {战场数据, 雇佣兵, 我方英雄, 敌方英雄}; 敌方物资 in 战场数据 fills 敌方背包.
    void 设置输入(const eng::Var& 输入) override;
    // The battle result once it is set; null before.
    eng::Var 取结果() const override { return 战斗结果; }

    // --- state
    eng::Array 英雄指针[2];                        // units not yet on the field, by side
    std::vector<战斗::场上条目> 场上单位[2];        // the slot records, in turn order
    std::vector<NEWZDYX*> 被击败英雄[2];
    std::vector<NEWZDYX*> 可行动英雄;
    NEWZDYX* 行动英雄 = nullptr;
    eng::Var 战斗结果;
    bool 开始结算战斗 = false;
    eng::Array 战利品;
    eng::Dict 返回内容{{"得分", 0}};
    double 播放倍速 = 1;
    double 地图滚动速度 = 0.5;
    bool 地图加速 = false;
    // What the end screen shows: the reason rows and the total experience.
    eng::Array 结算理由;
    int 总经验 = 0;
    bool 结算完成 = false;
    // The pre-battle screen's texts.
    std::string 阵营名称, 地点名称, 敌人数量文本, 背景编号;
    int 阵营标志 = 24;
    int 战斗音乐 = 0;
    // The labels of the battle screen.
    std::string 回合文本, 距离文本;

    std::vector<Card*>& 卡牌指针(战斗::阵营 side) { return side ? 敌方卡牌数组 : 卡牌数组; }
    eng::Array 背包指针(战斗::阵营 side) const;
    std::vector<Card*> 卡牌数组, 敌方卡牌数组;

    int 距离() const { return 战场数据.get("距离", 1).ii(1); }
    void 置距离(int d);
    int 回合() const { return 战场数据.get("回合", 1).ii(1); }
    bool 已开始() const { return 战场数据.get("开始战斗", false).truthy(); }
    bool 已结束() const { return !战斗结果.is_null(); }

    // --- controls (the screen's buttons press these)
    void 开始战斗();
    void 战前准备();
    void 设置倍速播放(bool 开);
    void 结束回合按钮();
    void 部署完毕();
    eng::Task<> 战利品按钮();
    void 结束战斗();  // only once the result is set

    // --- the player's play entry: the checks, the targeting check, then 使用卡牌
    战斗::出牌结果 玩家出牌(战斗::出牌目标 目标, Card* 卡牌, int 模式);
    std::vector<std::string> 最近理由;
    bool 出牌进行中() const { return 出牌层数_ > 0; }

    // --- deployment (Deployment.cpp)
    std::vector<战斗::槽位> 计算可用位置(战斗::阵营 side) const;
    eng::Task<> 部署英雄();
    // A hero onto a free slot: its unit card, its battle entry, its entry in the slot record.
    NEWZDYX* 放置单位(std::shared_ptr<英雄_数据基类> 英雄, 战斗::阵营 side, 战斗::槽位 s, int 编号);
    void 部署切换();
    NEWZDYX* 单位在(战斗::阵营 side, 战斗::槽位 s) const;
    NEWZDYX* 相对单位(const NEWZDYX* u, int dx, int dy) const;  // on u's side; null when none or fallen
    std::vector<NEWZDYX*> 场上(战斗::阵营 side) const;        // in slot-record order
    void 移出场地(NEWZDYX* u);
    // Every unit card this battle made, fallen ones too; a unit is named by side and 编号.
    const std::vector<NEWZDYX*>& 全部单位() const { return 全部单位_; }
    NEWZDYX* 单位按编号(战斗::阵营 side, int 编号) const;

    // --- rounds and turns (TurnFlow.cpp)
    void 载入回合英雄(战斗::阵营 side);
    void 重新计算可行动英雄();
    void 我方回合结束();  // asks the player's turn to end (once the running play is done)
    eng::Task<> 回合开始英雄结算(NEWZDYX* u);
    eng::Task<> 回合结束英雄结算(NEWZDYX* u);

    // --- hand and draw (HandAndDraw.cpp)
    eng::Task<> 抽卡(NEWZDYX* 来源, int 数量);
    Card* 加入卡牌(eng::Var 卡牌, 战斗::阵营 side, bool 最前方 = false);
    void 刷新卡牌位置();
    void 移除所有牌();
    void 移除指定装备编号卡牌(int 装备编号);
    void 移除空卡牌();
    void 销毁卡牌(Card* c);
    int 可出牌上限() const;  // the player's hand shows this many, the rest wait hidden
    bool 可见可用(const Card* c) const;

    // --- targeting (Targeting.cpp)
    战斗::使用检测 检测使用(NEWZDYX* 来源, 战斗::出牌目标 目标, const eng::Var& 卡牌, int 模式) const;

    // --- end test, wear, settlement (Settlement.cpp)
    void 结束战斗结算();
    bool 装备处理(NEWZDYX* u, int 装备编号, int 损失 = -1);

    // --- card play (CardPlay.cpp) and the attack (Attack.cpp)
    eng::Task<> 使用卡牌(NEWZDYX* 来源, 战斗::出牌目标 目标, 战斗::卡牌引用 卡牌);
    eng::Task<eng::Var> 攻击(NEWZDYX* 来源, NEWZDYX* 目标, eng::Var 攻击数据, eng::Var 动画, bool 自爆 = false);
    static double 武器伤害加成计算(double 力量);
    eng::Var 计算命中率(NEWZDYX* 来源, NEWZDYX* 目标, const eng::Var& 攻击数据);
    // The same with both derived records already at hand, as the attack has them.
    eng::Var 计算命中率(NEWZDYX* 来源, const eng::Var& 来源视图, const eng::Var& 目标视图, const eng::Var& 攻击数据);

    // --- distance moves (CardsMove.cpp)
    eng::Task<> 移动位置(NEWZDYX* 来源, int 位置);
    void 管理所有射击技能(NEWZDYX* 来源, int 装备编号, bool 锁定, int 类型 = 0);

    // --- enemy logic (EnemyAI.cpp)
    eng::Task<> 敌方回合运算();
    // The candidate rows for the acting unit: {概率, 目标 unit, 卡牌 view}; K through 可用计数.
    struct AI行 {
        double 概率 = 0;
        NEWZDYX* 目标 = nullptr;
        Card* 卡牌 = nullptr;
    };
    std::vector<AI行> AI候选(NEWZDYX* u, const eng::Var& 词条, int* 可用计数 = nullptr);

    // --- display hooks (BattleDisplay.cpp); the screen overrides them
    eng::Task<> 技能动画(NEWZDYX* 单位, eng::Dict 数据);
    void 技能提示(NEWZDYX* 单位, int 技能);  // the popup, not waited for
    void 技能提示(NEWZDYX* 单位, eng::Dict 数据);
    virtual void 显示技能(NEWZDYX* 单位, const eng::Dict& 数据);
    virtual void 创建动画(NEWZDYX* 单位, const std::string& 动画);
    virtual void 刷新();
    virtual void 刷新其他数据();
    virtual void 刷新英雄参数();
    virtual eng::Task<> 瞄准动画(NEWZDYX* 来源, NEWZDYX* 目标, eng::Var 卡牌);
    virtual void 播放音效(const std::string& 音效);
    // The battle's toasts, on the hub's toast column; a hero toast carries a speaker.
    void 提示(const std::string& 文本);
    void 英雄提示(const std::string& 文本, const std::string& 名称, int 头像);
    eng::Task<> 播放移动音效();
    eng::Task<> 地图移动(战斗::阵营 side);
    virtual void 显示阶段(const std::string& 阶段);  // control box, hand, cover, markers
    virtual void 显示结算行(const eng::Dict& 行);
    virtual void 卡牌入场(Card* c);
    // After the hand's layout: the shown cards fill a grid this many columns wide.
    virtual void 排列手牌(int 列数) { (void)列数; }
    // Whether a background id has a scene; start-up picks by land type when not.
    virtual bool 背景可用(const std::string& 编号) const { (void)编号; return true; }

    std::vector<战斗::显示记录> 显示日志;
    bool 记录显示 = true;
    bool 记录明细 = false;  // also log each attack's working values ("攻击明细"), for tests
    void 记录(std::string 操作, const NEWZDYX* 单位 = nullptr, eng::Var 参数 = {});
    size_t 日志计数(const std::string& 操作) const;

    // Waits of the rules; the scaled ones are × 播放倍速.
    eng::Signal<>::Awaiter 等待(double 秒);
    eng::Signal<>::Awaiter 等待_倍速(double 秒) { return 等待(秒 * 播放倍速); }
    // Starts a routine tied to the window that nobody waits for.
    void 另起(eng::Task<> t);

    // Counters of the soak and the tests: plays started, turns per phase.
    int 出牌次数 = 0;
    int 结算次数 = 0;
    int 结果时出牌数 = -1; // plays started when the result was set
    std::vector<const NEWZDYX*> 本阶段已行动;
    bool 重复行动 = false;
    std::vector<std::string> 出牌记录;  // "<unit>:<card id>" in play order

    // Made by the window for deployment and hands; the screen makes drawn ones.
    virtual std::unique_ptr<NEWZDYX> 创建单位卡();
    virtual std::unique_ptr<Card> 创建卡牌视图();

    // The unit card's hero and a derived record of it in battle mode.
    eng::Var 战斗视图(NEWZDYX* u) const;

protected:
    void _ready() override;

private:
    friend struct 战斗::出牌;
    eng::Task<> 启动();
    eng::Task<> 战斗流程();
    eng::Task<> 玩家阶段();
    eng::Task<> 敌方轮次开始();
    eng::Task<> 等待玩家回合();
    eng::Task<> 结束流程();
    void 结束结算();
    void 机器人援军();
    void 唤醒();
    void 记行动(const NEWZDYX* u);
    eng::Task<> 效果(战斗::出牌& 出);
    eng::Task<> 逃跑(战斗::出牌& 出);

    eng::Signal<> 唤醒信号_;
    std::vector<NEWZDYX*> 全部单位_;
    int 思维等级_ = 0;  // 战斗思维 of the acting unit, read at its turn start
    bool 已按开始_ = false;
    bool 已部署完毕_ = false;
    bool 部署等待_ = false;
    bool 结束回合请求_ = false;
    bool 已关闭_ = false;
    int 出牌层数_ = 0;
    eng::Control* 手牌区_ = nullptr;
    eng::Control* 敌方手牌区_ = nullptr;
    eng::Control* 单位层_[2] = {nullptr, nullptr};
};
