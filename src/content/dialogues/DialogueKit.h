// What every dialogue set is written with: the entry builders (speech, narration,
// options, chained entries, cards), the batches, the random line, flags read by
// name, and the common steps of the sets — trade, favour and prosperity, task offer
// and hand-in, recipe lesson, hire, skill check, battle, item slots, the reward
// hand-over and the budget draw. Sets call these instead of the hub's services
// directly, so each idiom has one form. Everything here runs on the main screen
// (Main); without one (no game running) the calls do nothing and the awaited ones
// give the "nothing happened" answer.
//
// Batches: 排 queues one batch and returns at once; 排并等 resumes the step when the
// window takes the batch's last entry (the dialogue engine resumes each waiting
// caller at the end of its own batch). 前进 true shows the batch's first entry at
// once; the first batch of a closed window opens it and shows its first entry
// either way.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Task.h"
#include "engine/Var.h"
#include "state/ItemSlotRef.h"

class 英雄_数据基类;

namespace 对话件 {

// --- speakers and entries

// Who speaks: the name shown, the portrait frame and the side (the party's side
// is the left). 主角 is the leader, party member 0, with its own name and portrait.
struct 角色 {
    std::string 名称;
    int 头像 = 0;
    bool 左 = false;
};
extern const 角色 主角;
// The leader on the left with its own name but the portrait frame 头像 (a disguise).
角色 扮作(int 头像);

// A speech line; it waits for the step button unless 前进.
eng::Var 说(const 角色& 谁, std::string 内容, bool 前进 = false);
// A narration box, with the event picture 图像 above the text when given.
eng::Var 旁白(std::string 内容, std::optional<int> 图像 = {}, bool 前进 = false);
// The task card of a task code (前进 by default, as the window has it).
eng::Var 任务卡(int 任务代码);
// The item show: a caption and the items' pictures.
eng::Var 展示物品(std::string 文本, eng::Array 物品);
// The entry with keys to copy into the conversation record when it comes up
// (显示声名, 显示筹码, a value later steps read).
eng::Var 带内置(eng::Var 条目, eng::Dict 内置);
// The same entry with 前进 set.
eng::Var 前进(eng::Var 条目, bool 值 = true);
// The before-and-after rows of party member 队员 ({名称, 变化前, 变化后} each); it
// advances by itself unless 前进 is false.
eng::Var 数据变化(int 队员, eng::Array 变化, bool 前进 = true);
// Music played in the dialogue window in place of the main music, until it closes.
eng::Var 播放音乐(std::string 路径);
// A pause of 秒 seconds with the step button disabled, then on by itself.
eng::Var 延时(double 秒);
// Clears the boxes on screen (a reset animation), then on by itself.
eng::Var 清空对话();

// An option's cooldown: the key of 探索冷却 and its hours.
struct 冷却键 {
    const char* 键;
    int 小时;
};

// One option of an option list, built by setters that return the option. The
// window shows it, hides it (隐藏, or a running cooldown of its key), greys it
// (禁用), and when it is chosen starts 指向 with 附加数据, the very record.
struct 选项 {
    eng::Dict 记录;
    选项& 提示(std::string 文本);
    // Disabled when 是; 显示 is added to the hint while disabled.
    选项& 禁用(bool 是, std::string 显示 = {});
    选项& 隐藏(bool 是 = true);
    // Choosing it stores 键 in 探索冷却 for 小时; while the key runs the option is hidden.
    选项& 冷却(std::string 键, int 小时);
    选项& 冷却(const 冷却键& 键);
    // A paid option: the hint 提示; while the funds are below 价格 it is disabled and
    // 缺钱 ends the hint (on the same line).
    选项& 付费(int64_t 价格, std::string 提示, const std::string& 缺钱 = "(资金不足)");
    // The record handed to the step (shared, not copied). Call before 物品槽.
    选项& 附加(eng::Dict 数据);
    // An item slot in the option: disabled until the player picks items matching
    // 选择要求 ({要求, 多选, 多选数量, 要求数量, 装备}); the picks reach the step as
    // 附加数据.选择物品.
    选项& 物品槽(std::string 提示, eng::Dict 选择要求, bool 社区 = true);
    eng::Dict 附加数据() const;
};
// An option pointing at step 编号 of the set named 集.
选项 指向(const std::string& 集, const std::string& 编号, std::string 文本);
// A chained entry ("事件") to step 编号 of 集; see 对话集::接续.
eng::Var 接续到(const std::string& 集, const std::string& 编号, std::optional<eng::Dict> 附加数据 = {},
                std::optional<bool> 前进 = {});

// An option list.
eng::Var 选项条(const std::vector<选项>& 内容);
// A timed option list: a bar of 秒 seconds; running out starts 超时 ({对话集, 编号})
// with 附加数据; a choice writes the elapsed fraction as 倒计时 into the chosen
// option's record.
eng::Var 限时选项条(const std::vector<选项>& 内容, double 秒, eng::Dict 超时, eng::Dict 附加数据);

// A step that needs what its option or chained entry hands it (a price, picks, a
// count): false, logged, when 附加数据 lacks one of 键 — a console start without
// the data then queues nothing.
bool 有数据(const eng::Dict& 附加数据, std::initializer_list<const char*> 键, const std::string& 步骤);
// The same log line for data that is there but unusable (no pick, an empty list).
void 缺少(const std::string& 步骤, const std::string& 什么);

// --- batches

void 排(eng::Array 批, bool 前进 = true);
eng::Task<> 排并等(eng::Array 批, bool 前进 = true);
// Advances the window (the leave step): with nothing queued it closes.
void 对话前进();

// --- draws

// The random line: index int(r), r uniform in [0, 条数 − 余量).
int 随机行(int 条数, double 余量 = 0.01);
const std::string& 随机句(const std::vector<std::string>& 句子, double 余量 = 0.01);
double 均匀(double 下限, double 上限);
// The weighted pick over rows {概率, ...}: the chosen row itself.
eng::Var 权重抽(const eng::Array& 行);

// --- flags of 全局开关, through the content's one checked reader (content/places/
// PlaceKit.h): a name the game does not have is logged, noted in 内容错误 and reads
// null, so a misspelt flag fails the content tests instead of reading false.

eng::Var 开关(const std::string& 名称);
int64_t 开关数(const std::string& 名称);
double 开关值(const std::string& 名称);
bool 开关真(const std::string& 名称);
void 设开关(const std::string& 名称, eng::Var 值);
// A saved stage or code as a whole number (a loaded save gives 2.0 for 2): outside
// [下限, 上限], or not a number, it is logged and read as 默认.
int64_t 阶段(const std::string& 名称, int64_t 下限, int64_t 上限, int64_t 默认);
// A quest number that is null while no quest is held: null gives nothing; a value
// outside [下限, 上限] is logged and read as null.
std::optional<int64_t> 任务号(const std::string& 名称, int64_t 下限, int64_t 上限);
// A cooldown key of 探索冷却 is running.
bool 冷却中(const std::string& 键);
std::vector<std::string>& 内容错误();

// --- the party and the hub

std::shared_ptr<英雄_数据基类> 领队();
// The leader's derived record (attributes, knowledge levels); empty without a party.
eng::Var 领队数据();
int64_t 资金();
void 变更资金(int64_t 数额);
void 获得经验(int 经验);
void 提示(const std::string& 文本);
void 刷新页面();                        // the location page's actions, rebuilt
// Game time passes at once: every hourly and daily rule of the span runs now.
void 时间流逝(int 分钟);
void 移动(int x, int y, int 层);         // 移动位置
void 解锁成就(int 成就编号);
// The prosperity of a stronghold changed by 数值 (kept within 0..500), without a toast.
void 变更繁荣度(const std::string& 据点, int 数值);
// A recruit: a new hero of template 模板 without the mutation bonus, appended to the
// end of the party, and the page's actions rebuilt; null when the template is unknown.
std::shared_ptr<英雄_数据基类> 招募(int 模板);
// A hero toast with the portrait and name of the party's last member.
void 新成员提示(const std::string& 文本);
// An item object's view (value, code, name, words); empty for anything else.
eng::Var 物品视图(const eng::Var& 物品);
eng::Var 新物品(int 编号, double 质量, const eng::Var& 附加数据 = {});

// The number window from 下限 to 上限, starting at 初始值; the whole number chosen
// (the window has no cancel: callers that care treat 下限 as no choice).
eng::Task<int64_t> 选数值(int64_t 下限, int64_t 上限, int64_t 初始值);

// --- favour

// favour += 量, then capped at 100.
void 加好感(const std::string& 键, double 量);
// The rise of a completed hand-in: min(5, 100 − favour), with the toast
// 名 + "的好感度上升了。".
void 任务好感(const std::string& 键, const std::string& 名);

// --- trade (the trade step, merchant form or shop form)

struct 交易设定 {
    eng::Var 角色;                   // trader id, text or whole number
    bool 类型 = true;                // true: merchant form (the window hides the resource cap)
    std::optional<int> 刷新点数;     // rebuild the stock first with these points
    std::string 好感键;              // favour += (购入 div 200) × the trade factor, ≤ 100
    std::string 据点;                // prosperity of this stronghold rises by the trade
};
// Stock refresh, the window, then favour and prosperity; the trade result
// {购入, 卖出, 我方角色}. The set queues its beats after it.
eng::Task<eng::Var> 交易(交易设定 设定);
// Something was bought or sold.
bool 有成交(const eng::Var& 结果);

// --- tasks

// Draws a task number by weight (rows {概率, 内容 = number}).
int 抽任务号(const std::vector<std::pair<int, int>>& 号与权重);
// Accepting: the task flag holds the number and the task is added.
void 接取任务(const std::string& 任务键, int 号, int 任务代码);
void 完成任务(int 任务代码);
// The hand-in picker: "给出物品:", at most 上限 items passing 要求 ({要求_编号_真,
// 要求_词条, ...}) from the bag. The picked items leave their slots and come back in
// the picker's order; nothing when the player picked nothing.
eng::Task<eng::Array> 递交物品(eng::Dict 要求, int 上限);

// The hand-in of a task that counts items over visits: the picker for what is still
// missing of 目标; the counter flag 计数键 rises by the items given and, when 价值键 is
// named, that flag by their values. The result says whether anything was given and
// whether the goal is now reached; the caller then pays and resets the counters.
struct 递交进度 {
    bool 交了 = false;
    bool 完成 = false;
    double 价值 = 0;  // the summed value so far (with 价值键)
};
// 单件上限 above 0 caps each item's value in the sum.
eng::Task<递交进度> 累计递交(eng::Dict 要求, int 目标, std::string 计数键, std::string 价值键 = {},
                             double 单件上限 = 0);

// --- recipe lesson

// The group still holds a recipe the party has not learnt.
bool 配方组有余(int 组);
// The recipe window for one recipe of the group (or the "nothing left" toast).
eng::Task<> 学配方(int 组);

// --- hire

// Three hire options ("雇佣1周", "雇佣2周", "雇佣4周") to step 编号 of 集, each with
// the hint "花费" + price + "资金", disabled while the funds are short, handing
// {价格, 时间} on.
std::vector<选项> 雇佣选项(const std::string& 集, const std::string& 编号, const std::vector<std::pair<int, int>>& 价格与天数);
// The hire: the price taken, the hire status on the leader for 天数 days, the
// page's actions rebuilt (the talk action goes while the status lasts).
void 雇佣(int 状态, int64_t 价格, int 天数);

// --- skill check and battle

// The check wheel over {成功: 成功权重, 失败: 失败权重}; true on "成功".
eng::Task<bool> 检定(double 成功权重, double 失败权重, eng::Array 修正, int 次数);
// New units: each template 数量 times, in order.
eng::Array 敌人(const std::vector<std::pair<int, int>>& 模板与数量);
// A battle of the party's fighters (or the heroes of 我方 by party index) against
// 敌方 (or a budget, 强度 in 选项); the result {胜负, 我方逃跑, 敌方逃跑, 得分}.
eng::Task<eng::Var> 战斗(eng::Array 敌方, eng::Dict 选项, std::optional<eng::Array> 我方 = {});
bool 胜利(const eng::Var& 结果);
bool 我方逃跑(const eng::Var& 结果);
bool 敌方逃跑(const eng::Var& 结果);

// --- item slots

// The picks an option's item slot handed on (附加数据.选择物品).
std::vector<ItemSlotRef> 选中物品(const eng::Dict& 附加数据);
// Empties each slot that still holds the item it was picked with.
void 取走(const std::vector<ItemSlotRef>& 物品);

// --- reward hand-over

// What happens to items the player leaves in the supply window: free rewards are
// lost; items the party owned or paid for go to the party's pile with the toast
// "未带走的物品留在了地上。".
enum class 留下 { 丢失, 放到地上 };
// Opens the supply window on 物品 and waits until it closes.
eng::Task<> 交付物品(eng::Array 物品, 留下 剩余 = 留下::丢失);
// The same without waiting (the window opens; the step goes on at once).
void 交付物品不等(eng::Array 物品);

// --- budget draw (rewards bought with points)

struct 预算行 {
    int 编号;   // item code
    int 概率;   // weight
    int 分数;   // cost
};
// While budget is left: the rows costing at most the budget, in table order, to
// the weighted pick; the budget drops by the cost and one item is made at quality
// int(x), x uniform in [质量下限, 质量上限). A table with a row of cost 1 spends a
// whole budget exactly; a fraction below the cheapest row is left.
eng::Array 预算抽取(const std::vector<预算行>& 表, double 预算, double 质量下限 = 65, double 质量上限 = 85);

// --- the arms of the city sets (Las Vegas, Salt Lake City, San Francisco)

// The option cooldowns of the city sets, one row each.
namespace 城市冷却 {
inline constexpr 冷却键 凯文_鲜血竞技{"凯文_鲜血竞技", 24};
inline constexpr 冷却键 罗西尼_学习配方{"罗西尼_学习配方", 96};
inline constexpr 冷却键 林克莱特_接取任务{"林克莱特_接取任务", 90};
inline constexpr 冷却键 林克莱特_学习配方{"林克莱特_学习配方", 90};
inline constexpr 冷却键 洛奇_闲聊{"对话_洛奇_普通闲聊", 90};
inline constexpr 冷却键 一柳_学习配方{"一柳_学习制作配方", 96};
inline constexpr 冷却键 索菲亚_占卜{"索菲亚_占卜", 120};
inline constexpr 冷却键 红蜘蛛酒馆_喝酒{"红蜘蛛酒馆_喝酒", 30};
inline constexpr 冷却键 伊万_接取任务{"伊万_接取任务", 90};
inline constexpr 冷却键 查克_闲聊{"对话_旧金山_查克枪械店_闲聊", 90};
inline constexpr 冷却键 塔比_闲聊{"对话_塔比_普通闲聊", 90};
}  // namespace 城市冷却

// The first meeting: with 旗 set, the menu step 菜单 of 集 starts at once through the
// hub (an empty 附加数据, the same conversation record 内置数据); otherwise 旗 is set
// before any line shows (leaving half-way never repeats the meeting) and 见面 is
// queued with an advance, ending in a chained entry into 菜单 that waits for the
// player's step.
void 初次见面(const std::string& 旗, const std::string& 集, const std::string& 菜单, eng::Array 见面,
              const eng::Dict& 内置数据);

// The chat: favour 好感键 + 3, capped at 100, and the topic drawn among 话题数 as
// int(uniform(0, 话题数 − 0.1)).
int 闲聊话题(const std::string& 好感键, int 话题数);

// The trade arm: the trade of 设定 (favour and prosperity as 交易 has them), then, with
// nothing bought or sold, 空手 (empty: straight back), otherwise 成交, each followed by
// 回去 and queued with an advance. The trade result.
eng::Task<eng::Var> 交易后回(交易设定 设定, eng::Array 空手, eng::Array 成交, eng::Var 回去);

// The lesson option: "学习配方" to step 编号 of 集 with the hint "花费200资金", disabled
// (and "(资金不足)" added) while the funds are below the fee, with the cooldown 键,
// which starts on the choice even when nothing is left to teach.
选项 学配方项(const std::string& 集, const std::string& 编号, const 冷却键& 键, int64_t 学费 = 200);
// The recipe lesson: of 组, the groups that still hold a recipe the party has not
// learnt, one drawn by the random line; with one, 学费 is taken and 有课 queued with
// an advance, ending in a chained entry into 解锁步 of 集 that carries {配方组} and
// waits for the player's step, and the group drawn is returned. With none nothing is
// charged or queued: the set says so and goes on as it has it.
std::optional<int> 配方课(const std::vector<int>& 组, eng::Array 有课, const std::string& 集, const std::string& 解锁步,
                          int64_t 学费 = 200);

// A fetch quest closed at its goal: the task completed, the counters 计数键 back to 0,
// the quest flag 任务键 null, and favour 好感键 raised by min(5, 100 − favour) with the
// toast 名 + "的好感度上升了。". The reward is the set's. A hand-in whose picker was
// cancelled (累计递交's 交了 false) changes nothing: the set goes back to its menu, or
// queues nothing (伊万), as it has it.
void 结清任务(int 任务代码, const std::string& 任务键, std::initializer_list<const char*> 计数键,
              const std::string& 好感键, const std::string& 名);

}  // namespace 对话件
