// The one table of windows and shared widgets by name (WPXZ, SZXZ, QRJM, JYJM, NBB ...).
// Each subsystem registers its makers from its install step at start-up; the hub
// opens windows by these names, and the registry CL's screen members are entries of
// this table under the short names below, so there is one way to find a window.
// Services::reset_all() empties the table; the start-up fills it again.
// A window takes its input record and gives its answer through 窗口 (state/Window.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace 窗口表 {
using 工厂 = std::function<std::unique_ptr<eng::Node>()>;
// A second registration of a name replaces the first (a test may answer in its place).
void 注册(const std::string& 名称, 工厂 f);
void 注销(const std::string& 名称);
// A new window, or null when nothing makes that name yet.
std::unique_ptr<eng::Node> 创建(const std::string& 名称);
bool 已注册(const std::string& 名称);
// Every name with a maker, in name order.
std::vector<std::string> 已注册名称();
}  // namespace 窗口表
