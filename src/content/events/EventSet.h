// The base of the game's event sets: one table from event code to handler behind
// 触发事件 (a code registered twice is a load error the install step refuses), a
// default branch that only logs the set's prefix and the code (sets without a
// prefix stay silent), and the common tail: a handler that set a title gets one
// event window (CL.事件系统类) on the popup layer with its text and buttons. A
// handler may instead act, wait for a battle, a check or a window (运行, tied to
// the main screen) or chain to another code through the hub (接续).
// The payload 附加数据 is one record handed from code to code and shared; a code
// copies it only where an option needs its own variant (an item option).
// The helpers below are what the event sets share: options, loot, fights,
// accidents, party effects, tool wear, the check wheel, time and flags. They live
// in EventSet.cpp and EventKit.cpp.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "engine/Var.h"
#include "main/ContentSets.h"

class 英雄_数据基类;
class 背包_道具基类;

class 事件集 : public 事件集基类 {
public:
    // An item request (选择要求): the event window shows an item slot on the option,
    // keeps it disabled until the player picked items through the item picker, and
    // hands the pick on as 选择物品.
    struct 物品要求 {
        std::string 提示;   // 选择物品提示, the picker's prompt
        eng::Dict 要求;     // the filter (要求_编号_真, 要求_技能, 要求_词条, 要求_弹药)
        bool 社区 = true;   // writes 选择物品_社区 true
        bool 多选 = false;
        int 多选数量 = 0;   // written when above 0
        int 要求数量 = 0;   // written when above 0: the option needs that many items
        bool 装备 = false;  // worn items are offered too
        eng::Dict 记录() const;
    };

    // One call of a code: what its window shows, and the payload it was given
    // (shared with the caller, as the window hands it on).
    struct 场景 {
        std::string 集;  // the set's own word, where 加选项 fires
        std::optional<std::string> 标题;  // none: no window
        std::string 内容;
        std::optional<int> 图像;
        eng::Array 按钮;
        eng::Dict 附加数据;

        // Fills the window's title, picture and body at once.
        void 窗口(std::string 标题, std::optional<int> 图像, std::string 内容);
        // A button that fires {集, 编号} with 数据 when confirmed; 禁用 greys it for good.
        void 加按钮(std::string 文本, const std::string& 集, const std::string& 编号, std::optional<eng::Dict> 数据 = {},
                    std::optional<std::string> 提示 = {}, bool 禁用 = false);
        // The same into the set's own word.
        void 加选项(std::string 文本, const std::string& 编号, std::optional<eng::Dict> 数据 = {},
                    std::optional<std::string> 提示 = {}, bool 禁用 = false);
        // An option that only closes the window: it fires a code no branch answers.
        void 加关闭(std::string 文本, const std::string& 关闭码 = "null", std::optional<std::string> 提示 = {});
        // An option that needs items: its own copy of the payload (物品选项数据).
        void 加物品选项(std::string 文本, const std::string& 编号, const 物品要求& 要求, std::optional<std::string> 提示 = {});
    };
    using 处理 = std::function<void(场景&)>;

    // 集名: the set's word in the hub's table (探索, 特殊 ...). 错误前缀: the log line
    // of a code no branch answers starts with it; empty: no line.
    事件集(std::string 集名, std::string 错误前缀) : 集名_(std::move(集名)), 前缀_(std::move(错误前缀)) {}

    void 触发事件(const std::string& 代码, const eng::Dict& 附加数据) override;

    const std::string& 集名() const { return 集名_; }
    const std::vector<std::string>& 载入错误() const { return 错误_; }
    bool 有代码(const std::string& 代码) const { return 表_.count(代码) > 0; }
    std::vector<std::string> 全部代码() const;
    // The codes options fire only to close their window ("null", "Null", "NULL", "离开").
    static bool 是关闭代码(const std::string& 代码);

    // A deep copy of the payload for an item option: without a pick of an earlier
    // step (选择物品), with the request 选择要求.
    static eng::Dict 物品选项数据(const eng::Dict& 附加数据, const 物品要求& 要求);
    // Empties each picked slot (选择物品) that still holds the item it was picked
    // with, then drops 选择物品 from the payload.
    static void 取走选择物品(eng::Dict& 附加数据);
    // The picked item objects, in pick order.
    static std::vector<std::shared_ptr<背包_道具基类>> 选择的物品(const eng::Dict& 附加数据);
    // Tool wear: one point (置物品耐久度(-1, false, false)) on every picked item.
    static void 磨损选择物品(const eng::Dict& 附加数据);

    // Runs a branch that waits (a battle, a check, a window) tied to the main
    // screen: freed with it (game over, a load), it never resumes. A throw inside
    // it is logged as an error, never lost.
    static void 运行(eng::Task<> 任务);
    // Branches started by 运行 that have not ended (nor been dropped with the screen).
    static int 进行中();

    // --- the shared helpers (EventKit.cpp)

    // Chains to {集, 编号} through the hub, handing on the payload.
    static void 接续(const std::string& 集, const std::string& 编号, const eng::Dict& 附加数据 = {});
    static void 提示(const std::string& 文本);
    // Game minutes passed at once through the clock with every rule they cross.
    static void 流逝(int 分钟);

    // ⌊U[a, b)⌋: the whole part of a uniform real of the game's generator.
    static int 整数(double a, double b);
    // a..b both included, as forging draws it: ⌊U[a, b + 1)⌋.
    static int 整数含(int a, int b);
    static double 实数(double a, double b);
    // A row of 行 ({概率, ...}) by Lord->权重随机: the first row has (w + 1)/(T + 1).
    static eng::Var 权重(const eng::Array& 行);

    // A loot roll: N draws (⌊N × (1 + luck bonus)⌋ with 幸运, exactly N without) over
    // rows {内容 item code, 概率, 质量 [lo, hi], 附加内容?}, or the items of 已有道具.
    struct 掉落 {
        double 次数 = 0;
        bool 幸运 = true;
        eng::Array 行;
        eng::Array 已有道具;
        eng::Dict 请求(bool 直接生成) const;
    };
    // Rolls with 直接生成 false, shows the items in the supply window and waits
    // until it closes; what the player leaves there is lost.
    static eng::Task<> 收集(掉落 d);
    // Hands the request to the roller, which opens the supply window itself; the
    // code does not wait for it.
    static void 交出(掉落 d);

    // The party's battle-ready heroes (取可战斗英雄数组) against 敌人 with the
    // battle options; the battle result (a won battle without a main screen).
    static eng::Task<eng::Var> 战斗(eng::Array 敌人, eng::Dict 选项);
    // A strength fight: an empty enemy side and the budget
    // ⌊U[2, 5.99)⌋ + 1.5 × (every hero of 英雄数组) of 阵营's units of cost at most 4,
    // plus 额外's keys.
    static eng::Task<eng::Var> 强度战斗(int 阵营, eng::Dict 额外 = {});
    // That budget, drawn from the game's generator.
    static double 强度预算();
    static bool 胜利(const eng::Var& 战斗结果);
    static bool 逃跑(const eng::Var& 战斗结果);

    // The check wheel (Main->技能检定) over 概率 rows {概率, 内容}, showing the labels
    // 修正, with 次数 spins: its 结果 ("成功", "中立", "失败").
    static eng::Task<std::string> 检定(eng::Array 概率, eng::Array 修正, int 次数 = 3);
    // The usual rows: "成功" with weight w against "失败" with 100.
    static eng::Task<bool> 检定成功(double w, eng::Array 修正);

    // Party member k of Global->英雄数组 (null when there is none); 0 is the leader.
    static std::shared_ptr<英雄_数据基类> 队员(int k);
    // The leader's derived record (取数据), an empty record without a leader.
    static eng::Var 领队数据();
    static int 队伍人数();
    // The victim of an accident: k = ⌊U[0, n − 0.01)⌋ over the whole party (the last
    // index a little rarer), written to the payload's 选择编号.
    static int 选出受害者(eng::Dict& 附加数据);
    // The text with its party tags [^队伍:0:...^] turned to member k.
    static std::string 指向队员(const std::string& 文本, int k);
    // A blunt hit of D on member k with the damage notice; outside battle health stops at 1.
    static void 钝击(int k, double D);
    // Needs of every hero: 使用食物(变化, true, {显示信息 true, 可用 true}); keys are 属性代码.
    static void 全队需求(const eng::Dict& 变化);
    // Injuries of every hero, or of member k: 损伤变更(变化, {显示信息 true}).
    static void 全队损伤(const eng::Dict& 变化);
    static void 队员损伤(int k, const eng::Dict& 变化);

    // Flags of Lord->全局开关 by name. A name the flag table does not know is logged
    // as an error (and reads null), so a misspelt flag fails the content tests.
    static eng::Var 开关(const std::string& 名称);
    static void 设开关(const std::string& 名称, eng::Var 值);
    // The party's money (主数据.资金).
    static int64_t 资金();

protected:
    void 登记(const std::string& 代码, 处理 f);

private:
    std::string 集名_;
    std::string 前缀_;
    std::map<std::string, 处理> 表_;
    std::vector<std::string> 错误_;
};
