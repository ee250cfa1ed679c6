/*
 * Loads the task tables and runs the life of a task on top of them. A held task is a small record
 * with its id and, if limited, its hours left; name, texts and requirements are looked up in the
 * table by id. A record leaves the held list by hand-in, by position or when its hours run out,
 * and these ways add a history entry, while plain deletion adds none. Whether a requirement is met
 * is worked out on demand from the global flags, so the order of reading and clearing flags
 * matters when a task is settled.
 */
#include <climits>
#include "state/TaskClass.h"

#include <algorithm>
#include <set>

#include <spdlog/spdlog.h>

#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/SaveFormat.h"

namespace 任务代码 {
const std::vector<std::pair<std::string_view, int>>& 全部() {
    static const std::vector<std::pair<std::string_view, int>> all = {
        {"储存电力", 储存电力}, {"提供干净的水", 提供干净的水}, {"送信_伊藤雄一", 送信_伊藤雄一},
        {"伏击沙漠掠夺者_伊藤雄一", 伏击沙漠掠夺者_伊藤雄一}, {"提供酒_乌图姆", 提供酒_乌图姆},
        {"提供矿石_乌图姆", 提供矿石_乌图姆}, {"运送物资_乌图姆", 运送物资_乌图姆}, {"收集树枝_巴克利", 收集树枝_巴克利},
        {"收集苹果_内拉", 收集苹果_内拉}, {"收集西瓜_内拉", 收集西瓜_内拉}, {"收集蒲公英_内拉", 收集蒲公英_内拉},
        {"收集蘑菇_内拉", 收集蘑菇_内拉}, {"收集土豆_内拉", 收集土豆_内拉}, {"收集卷心菜_内拉", 收集卷心菜_内拉},
        {"猎杀邪教徒_巴克利", 猎杀邪教徒_巴克利}, {"收集零食_巴克利", 收集零食_巴克利}, {"收集水果_伊万", 收集水果_伊万},
        {"提供子弹_伊藤雄一", 提供子弹_伊藤雄一}, {"处理掠夺者_勒克莱尔", 处理掠夺者_勒克莱尔},
        {"收集贵金属_勒克莱尔", 收集贵金属_勒克莱尔}, {"收集树墩_林克莱特", 收集树墩_林克莱特},
        {"铸剑为犁_林克莱特", 铸剑为犁_林克莱特}, {"铁匠的生活_林克莱特", 铁匠的生活_林克莱特},
        {"击败失控机器人_埃里克", 击败失控机器人_埃里克}, {"收集零件_埃里克", 收集零件_埃里克},
        {"收集水果_埃里克", 收集水果_埃里克},
    };
    return all;
}
}  // namespace 任务代码

eng::Service<任务表>& 任务表::服务() {
    static eng::Service<任务表> s;
    return s;
}

// The sections are read in dependency order: tasks look up requirements, settlement rows look up
// tasks. Read the other way round, valid references would be reported as unknown.
任务表::任务表(const eng::TableSet& 表格) {
    const std::string file = eng::TableSet::path("tasks.json");
    eng::TableReader top(eng::parse_table(表格, "tasks.json", 错误_), file, "", 错误_);
    eng::IdSet req_ids, task_ids;
    // Requirements first, so a task can be checked against them.
    top.each("要求", true, [&](eng::TableReader& r, size_t) {
        要求行 row;
        // The fallback of -1 is below the valid range, so a row without an id is refused by the
        // check further down.
        row.编号 = r.req_int("编号", -1);
        row.内容 = r.req_text("内容");
        row.达成 = r.opt_bool("达成").value_or(false);
        eng::TableReader cond = r.child("达成条件");
        row.条件开关 = cond.opt_text("开关").value_or("");
        row.条件至少 = cond.opt_int("至少").value_or(0);
        cond.finish();
        r.finish();
        if (row.编号 < 0) r.error(r.at("编号"), "needs a requirement id");
        else if (req_ids.add(row.编号, r)) 要求.emplace(row.编号, std::move(row));
    });
    top.each("任务", true, [&](eng::TableReader& r, size_t) {
        任务行 row;
        row.编号 = r.req_int("编号", -1);
        row.成员 = r.opt_text("成员").value_or("");
        row.名称 = r.req_text("名称");
        row.介绍 = r.opt_text("介绍").value_or("");
        row.时限 = r.opt_int("时限");
        row.要求 = r.int_list("要求", false);
        // An unknown requirement id is reported but does not drop the task; 任务要求 later answers
        // such an id as not met.
        for (size_t k = 0; k < row.要求.size(); ++k)
            if (!要求.count(row.要求[k]))
                r.error(fmt::format("{}[{}]", r.at("要求"), k), fmt::format("names no requirement {}", row.要求[k]));
        row.奖励 = r.opt_text("奖励").value_or("");
        r.finish();
        if (row.编号 < 0 || row.名称.empty()) r.error(r.path(), "needs 编号 and 名称");
        else if (task_ids.add(row.编号, r)) 任务.emplace(row.编号, std::move(row));
    });
    // Shared by the rows of the section, so a task named in two rows is noticed. Both rows are
    // stored even then, and 结算任务 applies the first that lists the task.
    std::set<int> settled;
    top.each("结算", false, [&](eng::TableReader& r, size_t) {
        结算行 row;
        row.任务 = r.int_list("任务", true);
        row.好感键 = r.opt_text("好感键").value_or("");
        row.扣除 = r.opt_int("扣除").value_or(0);
        row.提示 = r.opt_text("提示").value_or("");
        auto texts = [&](const char* key) {
            std::vector<std::string> out;
            if (auto list = r.raw(key, false))
                for (const eng::Var& k : list->arr()) out.push_back(k.s());
            return out;
        };
        row.置空 = texts("置空");
        row.清零 = texts("清零");
        r.finish();
        for (int id : row.任务) {
            if (!任务.count(id)) r.error(r.at("任务"), fmt::format("names no task {}", id));
            else if (!settled.insert(id).second) r.error(r.at("任务"), fmt::format("task {} is settled twice", id));
        }
        结算.push_back(std::move(row));
    });
    top.finish();
    for (const auto& e : 错误_) spdlog::error("{}", e);
}

// Binds a reference, not a copy: the table service must be built before this object and stay in
// place as long as it lives.
TaskService::TaskService() : 任务列表(任务表::取().任务) {}

const 任务行* TaskService::取任务(int 编号) const {
    auto it = 任务列表.find(编号);
    return it == 任务列表.end() ? nullptr : &it->second;
}

void TaskService::清空任务() {
    任务.clear();
    任务历史.clear();
}

bool TaskService::拥有任务(int 编号) const {
    for (const auto& rec : 任务)
        if (rec.get("编号", -1).i() == 编号) return true;
    return false;
}

bool TaskService::添加任务(int 编号) {
    const auto* row = 取任务(编号);
    if (!row) {
        spdlog::warn("task {}: no such task; nothing added", 编号);
        return false;
    }
    // A task already held keeps its record and its remaining hours; taking it again does not
    // restart the countdown.
    bool held = 拥有任务(编号);
    if (!held) {
        eng::Dict rec{{"编号", 编号}};
        // The key exists only on limited tasks; 任务时间减少 takes its absence to mean no limit.
        if (row->时限) rec["时限"] = *row->时限;
        任务.push_back(rec);
    }
    Hub->新增提示("接受了新的任务【" + row->名称 + "】。");
    Hub->刷新其余窗口数据();
    return held;
}

void TaskService::删除任务(int 编号) {
    for (size_t i = 0; i < 任务.size();) {
        // After an erase the next record moves into position i, so i must stay put or that record
        // would be skipped.
        if (任务[i].get("编号", -1).i() == 编号) 任务.erase(i);
        else ++i;
    }
    Hub->刷新其余窗口数据();
}

// Answers in the order of 行.要求, so the history can be matched to the requirement lines by index.
eng::Array TaskService::完成情况(const 任务行& 行) const {
    eng::Array met;
    for (int id : 行.要求) met.push_back(任务要求(id).get("达成", false).b());
    return met;
}

void TaskService::结束任务(int 编号, bool 结束方式) {
    if (编号 < 0 || static_cast<size_t>(编号) >= 任务.size()) {
        spdlog::warn("task position {}: no held task there", 编号);
        return;
    }
    // The id is read before the erase, after which this position belongs to the next record.
    auto id = 任务[static_cast<size_t>(编号)].get("编号", -1).i();
    eng::Dict entry{{"编号", id}, {"结束方式", 结束方式}, {"完成要求", eng::Array()}};
    if (const auto* row = 取任务(static_cast<int>(id))) entry["完成要求"] = 完成情况(*row);
    任务.erase(static_cast<size_t>(编号));
    任务历史.push_back(entry);
    Hub->刷新其余窗口数据();
}

void TaskService::完成任务(int 编号, bool 结束方式) {
    const auto* row = 取任务(编号);
    if (!row) {
        spdlog::warn("task {}: no such task; nothing handed in", 编号);
        return;
    }
    // row points into the table, not into the held list, so it stays valid after the deletion.
    删除任务(编号);
    eng::Array met;
    for (size_t i = 0; i < row->要求.size(); ++i) met.push_back(true);
    任务历史.push_back(eng::Dict{{"编号", 编号}, {"结束方式", 结束方式}, {"完成要求", met}});
    Hub->刷新其余窗口数据();
}

eng::Var TaskService::任务要求(int 编号) const {
    const auto& reqs = 任务表::取().要求;
    auto it = reqs.find(编号);
    if (it == reqs.end()) return eng::Dict{{"达成", false}, {"内容", "错误"}};
    const auto& r = it->second;
    bool met = r.达成;
    // A named flag overrides the fixed 达成. With 条件至少 3, a flag at 2 is not met and at 3 it is; an
    // unset flag counts as 0, which meets a threshold of 0.
    if (!r.条件开关.empty()) met = Lord->全局开关.get(r.条件开关, 0).i() >= r.条件至少;
    return eng::Dict{{"达成", met}, {"内容", r.内容}};
}

void TaskService::任务时间减少() {
    // Positions shift as settled records leave; walk by position and step back over removals.
    for (size_t i = 0; i < 任务.size();) {
        auto rec = 任务[i];
        if (!rec.has("时限")) {
            ++i;
            continue;
        }
        // With 2 hours left, the first call stores 1 and keeps the task, the second reaches 0 and
        // settles it. A record loaded with 0 or less settles on the next call.
        auto left = rec.get("时限", 0).i() - 1;
        rec["时限"] = left;
        if (left < 1) {
            // i is in range here, so the call removes the record; that is what lets the loop end
            // without advancing.
            结算任务(static_cast<int>(i));
        } else {
            ++i;
        }
    }
}

void TaskService::结算任务(int 编号) {
    if (编号 < 0 || static_cast<size_t>(编号) >= 任务.size()) {
        spdlog::warn("task position {}: nothing to settle", 编号);
        return;
    }
    auto id = static_cast<int>(任务[static_cast<size_t>(编号)].get("编号", -1).i());
    // Starting from true, a task without requirements counts as met when its time runs out and
    // costs no favour.
    bool met = true;
    if (const auto* row = 取任务(id)) {
        for (int r : row->要求) met = met && 任务要求(r).get("达成", false).b();
    }
    // Must run before the flags below are reset: it records the requirements by reading those
    // flags, and a cleared one could turn a met requirement into an unmet one in the history.
    结束任务(编号, met);
    auto& flags = Lord->全局开关;
    for (const 结算行& rule : 任务表::取().结算) {
        if (std::find(rule.任务.begin(), rule.任务.end(), id) == rule.任务.end()) continue;
        if (!met && !rule.好感键.empty()) {
            auto favour = flags.get(rule.好感键, 0).i();
            // Favour stops at 0: 3 less a deduction of 5 gives 0, not -2. The flag resets below
            // apply on success as well.
            flags[rule.好感键] = std::max<int64_t>(0, favour - rule.扣除);
            Hub->新增提示(rule.提示);
        }
        for (const std::string& k : rule.置空) flags[k] = nullptr;
        for (const std::string& k : rule.清零) flags[k] = 0;
        break;
    }
}

void TaskService::注册存档成员() {
    using eng::Var;
    using namespace 存档格式;
    // An empty string means the id is accepted; other text is the complaint. The lambdas here
    // reach TaskClass when they are called, not at registration.
    auto known = [](const Var& id) {
        auto n = 编号值(id);
        return n && TaskClass->取任务(*n) ? std::string() : "names an unknown task " + id.str();
    };
    // Held tasks: a task of the table, with its hours left counted down whole.
    存档格式::注册成员("当前任务", {[] { return 美化文本(TaskClass->任务); }, nullptr,
                                   [](const Var& v) { TaskClass->任务 = v.arr(); },
                                   形::列表(形::记录({形::要("编号", 形::另查(形::整数(0, INT_MAX), known)),
                                                        形::可("时限", 形::整数(-最大精确整数, 最大精确整数))}))},
                     {18, false, 30});
    // History ids are checked for range only, not against the table, so an ended task the table
    // does not know can still load.
    存档格式::注册成员("历史任务", {[] { return 美化文本(TaskClass->任务历史); }, nullptr,
                                   [](const Var& v) { TaskClass->任务历史 = v.arr(); },
                                   形::列表(形::记录({形::要("编号", 形::整数(0, INT_MAX)), 形::可("完成要求", 形::列表())}))},
                     {19, false, 40});
}
