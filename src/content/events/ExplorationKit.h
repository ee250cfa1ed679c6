// What the codes of the set 探索 share: their window and options, the chain to the
// next code, the run's exits, and the loot of a rolling code as the exploration
// tables give it. Only the set's own files include it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/events/EventSet.h"
#include "engine/Task.h"
#include "engine/Var.h"

class 英雄_数据基类;
class 背包_道具基类;

namespace 探索 {
using 场景 = 事件集::场景;

inline constexpr const char* 集 = "探索";
inline constexpr const char* 推进码 = "物资搜索_推进";
inline constexpr const char* 结束码 = "物资搜索_随机事件0";       // the end window "结束搜索"
inline constexpr const char* 终止码 = "物资搜索_随机事件_终止";  // the forced end

// The window of a code: its title, picture and body.
void 显示(场景& s, const char* 标题, int 图像, std::string 内容);
// An option firing a code of this set; a 数据 of none hands on an empty payload.
// 禁用: greyed, fixed as the window is built.
void 选项(场景& s, std::string 文本, const std::string& 编号, std::optional<eng::Dict> 数据 = {},
          std::optional<std::string> 提示 = {}, bool 禁用 = false);
// Whether the party holds less than that money (an option it greys).
bool 缺钱(int64_t 资金);
// Fires a code of this set with the payload, as a code's last act.
void 接着(const std::string& 编号, const eng::Dict& 附加数据 = {});

// The whole part of a uniform real in [a, b); [a, a] gives a.
int 取整(double a, double b);
// The code of a row drawn by weight from {编号, 概率} rows.
std::string 抽取(const eng::Array& 行);

// The loot of a rolling code (the exploration tables): N drawn from the code's range
// unless given, the leader's luck as the table says. 等待: the items come back from
// the roller and the supply window is awaited; else the roller opens it and the call
// returns at once. A code without loot rows logs and gives nothing.
eng::Task<> 物资(std::string 代码, bool 等待, std::optional<int> N = {});
// The loot room of a run: the loot, awaited, then the run step with the payload.
eng::Task<> 物资后推进(std::string 代码, eng::Dict 附加数据);

// --- the party
// The leader (hero 0), or null.
英雄_数据基类* 首领();
// The hero of an accident: the whole part of U[0, n − 0.01), n the party's size.
int 抽伤者();
// The hero the payload's 选择编号 names, or null (logged) when it names none of the party.
英雄_数据基类* 伤者(const eng::Dict& 附加数据, const std::string& 代码);
// A blunt hit of D on that hero, with the damage notice (never below 1 health).
void 砸伤(英雄_数据基类& 英雄, int D);
// Every hero of the party, in order: needs (使用食物, shown) and injuries (损伤变更, shown).
void 全队需求(const eng::Dict& 变化);
void 全队损伤(const eng::Dict& 变化);

// --- picks
// A deep copy of the payload without an earlier pick, asking for an item: the option
// stays disabled until one is picked. 其他: further keys of the request (多选 ...);
// 社区: the request carries 选择物品_社区 true (the picker does not read it).
eng::Dict 物品请求(const eng::Dict& 附加数据, const char* 提示, eng::Dict 要求, eng::Dict 其他 = {}, bool 社区 = true);
// The items of the payload's 选择物品, in order (slots emptied since are skipped).
std::vector<std::shared_ptr<背包_道具基类>> 所选物品(const eng::Dict& 附加数据);
// One point of wear on every picked item.
void 磨损(const eng::Dict& 附加数据);

// --- fights and checks
// A battle of the heroes able to fight against a budget of the faction's units:
// ⌊U[2, 5.99)⌋ + 1.5 × the party's size, no unit above 4; 额外 are further options.
eng::Task<eng::Var> 强度战(int 阵营, eng::Dict 额外 = {});
// The check wheel over rows {概率, 内容} with its labels and 3 spins; its 结果.
eng::Task<std::string> 检定(eng::Array 概率, eng::Array 修正);
// A check of one success row of weight w against a failure row of 100.
eng::Task<bool> 成败检定(double w, eng::Array 修正);
}  // namespace 探索
