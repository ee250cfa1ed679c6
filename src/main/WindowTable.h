// The windows the hub opens, by their registry names (WPXZ, SZXZ, QRJM, JYJM ...).
// A feature registers its window's maker here, or installs it in CL, which the
// table reaches by the same names; the hub never includes a feature's window.
// A window takes its inputs through its named method "设置输入" (one record) and
// gives its answer through "取结果", still readable while it leaves the tree.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace 窗口表 {
using 工厂 = std::function<std::unique_ptr<eng::Node>()>;
void 注册(const std::string& 名称, 工厂 f);
void 注销(const std::string& 名称);
// A new window, or null when nothing makes that name yet.
std::unique_ptr<eng::Node> 创建(const std::string& 名称);
bool 已注册(const std::string& 名称);
// Every name with a maker, the hub's own and CL's.
std::vector<std::string> 已注册名称();
}  // namespace 窗口表
