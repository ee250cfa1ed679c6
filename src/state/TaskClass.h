// TaskClass: the player's errands. Dialogue content starts tasks and hands them in;
// the clock counts time limits down once per game hour, and a task whose limit runs
// out is settled here (history entry, the errand's flags cleared, favour lost on a
// failure). Rewards are paid by the content that ends a task, never here.
// 任务 and 任务历史 go into the save whole as "当前任务" and "历史任务".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Service.h"
#include "engine/TableReader.h"
#include "engine/Var.h"

struct 任务行 {
    int 编号 = 0;
    std::string 成员;             // the enumeration's name; empty for tasks 1 to 3
    std::string 名称;
    std::string 介绍;
    std::optional<int> 时限;      // game hours; absent: never runs out
    std::vector<int> 要求;        // requirement ids, in display order
    std::string 奖励;             // the reward line of the dialogue task card; may be empty
};

struct 要求行 {
    int 编号 = 0;
    std::string 内容;
    bool 达成 = false;            // fixed answer when no flag decides it
    std::string 条件开关;         // when set: met once this flag is at least 条件至少
    int64_t 条件至少 = 0;
};

namespace 任务代码 {
enum : int {
    储存电力 = 4, 提供干净的水, 送信_伊藤雄一, 伏击沙漠掠夺者_伊藤雄一, 提供酒_乌图姆, 提供矿石_乌图姆, 运送物资_乌图姆,
    收集树枝_巴克利, 收集苹果_内拉, 收集西瓜_内拉, 收集蒲公英_内拉, 收集蘑菇_内拉, 收集土豆_内拉, 收集卷心菜_内拉,
    猎杀邪教徒_巴克利, 收集零食_巴克利, 收集水果_伊万, 提供子弹_伊藤雄一, 处理掠夺者_勒克莱尔, 收集贵金属_勒克莱尔,
    收集树墩_林克莱特, 铸剑为犁_林克莱特, 铁匠的生活_林克莱特, 击败失控机器人_埃里克, 收集零件_埃里克, 收集水果_埃里克,
};
const std::vector<std::pair<std::string_view, int>>& 全部();
}  // namespace 任务代码

// What a task of the giver running out does to the flags: favour lost on a failure
// (好感键 empty: none) with its notice, flags set to null and flags set to 0.
struct 结算行 {
    std::vector<int> 任务;
    std::string 好感键;
    int 扣除 = 0;
    std::string 提示;
    std::vector<std::string> 置空;
    std::vector<std::string> 清零;
};

// tables/tasks.json through the table reader: tasks, their requirements and the
// settlement rows. The game's table is a service the start-up builds.
class 任务表 {
public:
    任务表() : 任务表(eng::TableSet{}) {}
    explicit 任务表(const eng::TableSet& 表格);
    const eng::TableErrors& 加载错误() const { return 错误_; }
    static eng::Service<任务表>& 服务();
    static const 任务表& 取() { return *服务(); }
    std::map<int, 任务行> 任务;
    std::map<int, 要求行> 要求;
    std::vector<结算行> 结算;  // at most one row per task

private:
    eng::TableErrors 错误_;
};

class TaskService {
public:
    TaskService();

    const std::map<int, 任务行>& 任务列表;
    eng::Array 任务;       // held: {编号, 时限?} in the order added
    eng::Array 任务历史;   // ended: {编号, 结束方式, 完成要求, 结果?} in the order ended

    const 任务行* 取任务(int 编号) const;
    // Empties both lists (the loading screen, before every new game or load).
    void 清空任务();

    bool 拥有任务(int 编号) const;
    // Starts a task; returns whether it was already held (then nothing is added, the
    // toast still shows). An unknown id logs and returns false.
    bool 添加任务(int 编号);
    void 删除任务(int 编号);
    // Ends the held record at position 编号 (a position, not an id).
    void 结束任务(int 编号, bool 结束方式 = true);
    // Ends task id 编号 as handed in, every requirement recorded as met, held or not.
    void 完成任务(int 编号, bool 结束方式 = true);
    // {达成, 内容}; 内容 "错误" for an id outside the requirement table.
    eng::Var 任务要求(int 编号) const;
    // The hourly countdown: every held record with a limit loses one hour; those below 1 settle.
    void 任务时间减少();
    // Settles the held record at position 编号: history, flags cleared, favour lost on failure.
    void 结算任务(int 编号);

    // Registers its members of the save file (the game state's install step).
    static void 注册存档成员();

private:
    eng::Array 完成情况(const 任务行& 行) const;
};

inline eng::Service<TaskService> TaskClass;
