#include "state/TaskClass.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/SaveFormat.h"
#include "state/TableFile.h"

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

namespace {

// What a task running out does to the flags, by the giver.
struct 结算规则 {
    std::vector<int> 任务;
    const char* 好感键;    // lowered when the task failed; null: no favour is lost
    int 扣除;
    const char* 提示;
    std::vector<const char*> 置空;
    std::vector<const char*> 清零;
};

const std::vector<结算规则>& 结算表() {
    static const std::vector<结算规则> table = {
        {{5, 6, 7, 21}, "伊藤雄一好感度", 5, "因为任务失败，伊藤雄一的好感度下降了。", {"伊藤雄一任务"},
         {"伊藤雄一任务_净水", "伊藤雄一任务_子弹"}},
        {{8, 9}, "乌图姆好感度", 5, "因为任务失败，乌图姆的好感度下降了。", {"乌图姆任务"},
         {"乌图姆任务_酒", "乌图姆任务_矿石", "乌图姆任务_矿石价值", "乌图姆任务_物资"}},
        {{10}, "乌图姆好感度", 20, "因为任务失败，乌图姆的好感度下降了。", {"乌图姆任务"},
         {"乌图姆任务_酒", "乌图姆任务_矿石", "乌图姆任务_矿石价值", "乌图姆任务_物资"}},
        {{11, 19}, "巴克利好感度", 5, "因为任务失败，巴克利的好感度下降了。", {"巴克利任务"},
         {"巴克利任务_树枝", "巴克利任务_邪教徒", "巴克利任务_零食数量", "巴克利任务_零食价值"}},
        {{20}, "红蜘蛛酒馆好感度", 5, "因为任务失败，伊万的好感度下降了。", {"伊万任务"}, {"伊万任务_水果"}},
        {{22, 23}, nullptr, 0, nullptr, {"旧金山商会任务"},
         {"旧金山商会任务_荒野掠夺者", "旧金山商会任务_贵金属", "旧金山商会任务_贵金属价值"}},
        {{24, 25, 26}, nullptr, 0, nullptr, {"林克莱特任务"},
         {"林克莱特任务_收集树墩", "林克莱特任务_铸剑为犁", "林克莱特任务_铸剑为犁数量"}},
    };
    return table;
}

}  // namespace

const 任务表& 任务表::取() {
    static const 任务表 table = [] {
        任务表 t;
        t.读入(表格文件::读文本("tasks.json"), "tables/tasks.json");
        return t;
    }();
    return table;
}

bool 任务表::读入(const std::string& 文本, const std::string& 文件名) {
    任务.clear();
    要求.clear();
    auto file = 表格文件::解析非空(文本, 文件名);
    if (!file) return false;
    bool ok = 表格文件::逐行(*file, "要求", 文件名, {"编号", "内容", "达成", "达成条件"},
                             [&](const eng::Dict& r, size_t, const std::string& where) {
                                 要求行 row;
                                 row.编号 = r.get("编号", -1).ii();
                                 row.内容 = r.get("内容", "").s();
                                 row.达成 = r.get("达成", false).b();
                                 auto cond = r.get("达成条件", eng::Dict()).dict();
                                 row.条件开关 = cond.get("开关", "").s();
                                 row.条件至少 = cond.get("至少", 0).i();
                                 if (row.编号 < 0 || 要求.count(row.编号)) {
                                     spdlog::error("{}: a row needs a new 编号", where);
                                     return false;
                                 }
                                 要求.emplace(row.编号, std::move(row));
                                 return true;
                             });
    // Requirements come first so a task can be checked against them.
    ok &= 表格文件::逐行(
        *file, "任务", 文件名, {"编号", "成员", "名称", "介绍", "时限", "要求", "奖励"},
        [&](const eng::Dict& r, size_t, const std::string& where) {
            bool row_ok = true;
            任务行 row;
            row.编号 = r.get("编号", -1).ii();
            row.成员 = r.get("成员", "").s();
            row.名称 = r.get("名称", "").s();
            row.介绍 = r.get("介绍", "").s();
            if (r.has("时限")) row.时限 = r.get("时限", 0).ii();
            for (const auto& id : r.get("要求", eng::Array()).arr()) {
                if (!要求.count(id.ii())) {
                    spdlog::error("{}.要求: requirement {} does not exist", where, id.ii());
                    row_ok = false;
                }
                row.要求.push_back(id.ii());
            }
            row.奖励 = r.get("奖励", "").s();
            if (row.编号 < 0 || row.名称.empty() || 任务.count(row.编号)) {
                spdlog::error("{}: a row needs a new 编号 and a 名称", where);
                return false;
            }
            任务.emplace(row.编号, std::move(row));
            return row_ok;
        });
    return ok;
}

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
    bool held = 拥有任务(编号);
    if (!held) {
        eng::Dict rec{{"编号", 编号}};
        if (row->时限) rec["时限"] = *row->时限;
        任务.push_back(rec);
    }
    Hub->新增提示("接受了新的任务【" + row->名称 + "】。");
    Hub->刷新其余窗口数据();
    return held;
}

void TaskService::删除任务(int 编号) {
    for (size_t i = 0; i < 任务.size();) {
        if (任务[i].get("编号", -1).i() == 编号) 任务.erase(i);
        else ++i;
    }
    Hub->刷新其余窗口数据();
}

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
        auto left = rec.get("时限", 0).i() - 1;
        rec["时限"] = left;
        if (left < 1) {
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
    bool met = true;
    if (const auto* row = 取任务(id)) {
        for (int r : row->要求) met = met && 任务要求(r).get("达成", false).b();
    }
    结束任务(编号, met);
    auto& flags = Lord->全局开关;
    for (const auto& rule : 结算表()) {
        if (std::find(rule.任务.begin(), rule.任务.end(), id) == rule.任务.end()) continue;
        if (!met && rule.好感键) {
            auto favour = flags.get(rule.好感键, 0).i();
            flags[rule.好感键] = std::max<int64_t>(0, favour - rule.扣除);
            Hub->新增提示(rule.提示);
        }
        for (const char* k : rule.置空) flags[k] = nullptr;
        for (const char* k : rule.清零) flags[k] = 0;
        break;
    }
}

void TaskService::注册存档成员() {
    using eng::Var;
    using namespace 存档格式;
    存档格式::注册成员("当前任务", {[] { return 美化文本(TaskClass->任务); },
                     [](const Var& v) {
                         if (!v.is_array()) return std::string("当前任务 is not a list");
                         for (const Var& t : v.arr()) {
                             auto id = 编号值(t.get("编号", {}));
                             if (!t.is_dict() || !id || !TaskClass->取任务(*id)) return std::string("当前任务 names an unknown task");
                         }
                         return std::string();
                     },
                     [](const Var& v) { TaskClass->任务 = v.arr(); }},
                     {18, false, 30});
    存档格式::注册成员("历史任务", {[] { return 美化文本(TaskClass->任务历史); }, [](const Var& v) { return 检查类型(v, false, "历史任务"); },
                     [](const Var& v) { TaskClass->任务历史 = v.arr(); }},
                     {19, false, 40});
}
