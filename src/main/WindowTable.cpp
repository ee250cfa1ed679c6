/*
 * Turns a window's short name into a new window, from two sources: makers registered at run time
 * and the slots of CL listed in a fixed name table. Registered makers are looked up first, so one
 * can override a CL slot of the same name.
 */
#include "main/WindowTable.h"

#include <map>

#include <spdlog/spdlog.h>

#include "state/Registry.h"

namespace 窗口表 {
namespace {
// A local static is built on first use, so a maker can be registered even during another file's
// static initialisation.
std::map<std::string, 工厂>& 表() {
    static std::map<std::string, 工厂> t;
    return t;
}

// The registry's screens by the short names the hub opens them with.
using 成员 = 界面项 类注册表::*;
const std::vector<std::pair<std::string, 成员>>& 注册表成员() {
    static const std::vector<std::pair<std::string, 成员>> m = {
        {"NBB", &类注册表::背包_存储单元类},        {"WPXX", &类注册表::背包_道具信息类},
        {"YXXZ", &类注册表::英雄_选择窗体},         {"NYXJD", &类注册表::英雄_窗口基类},
        {"英雄_状态类", &类注册表::英雄_状态类},    {"BFXX", &类注册表::英雄_状态信息类},
        {"SJJM", &类注册表::英雄_等级提升窗体类},   {"英雄_技能类", &类注册表::英雄_技能类},
        {"CJTX", &类注册表::成就类},                {"WZSJ", &类注册表::探索_物资收集窗体类},
        {"NNZD", &类注册表::战斗窗口},              {"战斗_新战场类", &类注册表::战斗_新战场类},
        {"EVENT", &类注册表::事件系统类},           {"JYJM", &类注册表::交易窗口类},
        {"HEROS", &类注册表::选择_英雄选择列表类},  {"TYWBTS", &类注册表::信息_通用内容窗口类},
        {"JNJD", &类注册表::检定_窗口类},           {"CT", &类注册表::词条类},
        {"SXJS", &类注册表::词条_属性类},           {"ZYCK", &类注册表::阵营_基础窗口类},
    };
    return m;
}
}  // namespace

void 注册(const std::string& 名称, 工厂 f) { 表()[名称] = std::move(f); }
void 注销(const std::string& 名称) { 表().erase(名称); }

// An empty maker falls through to CL, whose slots are read at each call, so one installed later
// counts at once.
std::unique_ptr<eng::Node> 创建(const std::string& 名称) {
    auto it = 表().find(名称);
    if (it != 表().end() && it->second) return it->second();
    for (const auto& [n, m] : 注册表成员())
        if (n == 名称 && ((*CL).*m).已注册()) return ((*CL).*m)();
    return nullptr;
}

bool 已注册(const std::string& 名称) {
    if (表().count(名称)) return true;
    for (const auto& [n, m] : 注册表成员())
        if (n == 名称) return ((*CL).*m).已注册();
    return false;
}

std::vector<std::string> 已注册名称() {
    std::vector<std::string> r;
    // Own names come first, in map order; CL then adds just those not yet listed, so no name
    // appears twice.
    for (const auto& [n, f] : 表()) r.push_back(n);
    for (const auto& [n, m] : 注册表成员())
        if (((*CL).*m).已注册() && !表().count(n)) r.push_back(n);
    return r;
}
}  // namespace 窗口表
