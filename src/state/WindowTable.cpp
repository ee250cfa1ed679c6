/*
 * Keeps the makers of windows in one service-held map, where registering, looking up and creating
 * all go by name.
 */
#include "state/WindowTable.h"

#include <map>

#include "engine/Service.h"

namespace 窗口表 {
namespace {
struct 登记 {
    // An ordered map, which is what gives 已注册名称 its name order.
    std::map<std::string, 工厂> 表;
};
// A function-local static: registrations may come before this file's statics exist.
eng::Service<登记>& 窗口们() {
    static eng::Service<登记> s;
    return s;
}
}  // namespace

void 注册(const std::string& 名称, 工厂 f) { 窗口们()->表[名称] = std::move(f); }
void 注销(const std::string& 名称) { 窗口们()->表.erase(名称); }

std::unique_ptr<eng::Node> 创建(const std::string& 名称) {
    auto it = 窗口们()->表.find(名称);
    // An empty function counts as no maker, as in 已注册; calling one would throw
    // std::bad_function_call.
    if (it == 窗口们()->表.end() || !it->second) return nullptr;
    return it->second();
}

bool 已注册(const std::string& 名称) {
    auto it = 窗口们()->表.find(名称);
    return it != 窗口们()->表.end() && it->second;
}

std::vector<std::string> 已注册名称() {
    std::vector<std::string> r;
    for (const auto& [n, f] : 窗口们()->表)
        if (f) r.push_back(n);
    return r;
}
}  // namespace 窗口表
