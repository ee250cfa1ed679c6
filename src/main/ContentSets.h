// Dialogue sets and event sets as the hub dispatches them. Content registers one
// instance of each set under its handler stem (注册对话集 / 注册事件集); the hub's
// tables turn the names content uses (查克, 西岭墨舟, 副本 ...) into stems, and the
// holders 对话系统 and 事件节点 only point at the instance in use, so a branch that
// waits for a window still resumes after another dispatch swapped the holder.
// The dialogue window (a feature) is made through 对话窗口工厂 and speaks
// 对话窗口接口; without it a batch is taken as played at once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Control.h"
#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/Task.h"
#include "engine/Var.h"

class 对话集基类 {
public:
    virtual ~对话集基类() = default;
    virtual eng::Task<> 触发对话(std::string 对话编号, eng::Dict 附加数据, eng::Dict 内置数据) = 0;
};

class 事件集基类 {
public:
    virtual ~事件集基类() = default;
    virtual void 触发事件(const std::string& 事件代码, const eng::Dict& 附加数据) = 0;
};

// The live dialogue window as the hub sees it.
class 对话窗口接口 : public eng::Control {
public:
    using Control::Control;
    eng::Array 对话流;                 // entries still to play
    int 已取条目 = 0;                  // entries taken from the queue so far
    // Emitted when the window takes an entry flagged 阶段性结束, before showing it.
    eng::Signal<int> 阶段到达;
    virtual void 对话前进() = 0;
};

// The holders: a node in the popup layer that names the set in use.
class 内容集持有者 : public eng::Node {
public:
    using Node::Node;
    std::string 当前集;  // stem of the set attached last
};

namespace 内容集 {
// Set name → handler stem; empty when the name is not in the table.
std::string 对话集词干(const std::string& 名称);
std::string 事件集词干(const std::string& 名称);
const std::map<std::string, std::string>& 对话集表();
const std::map<std::string, std::string>& 事件集表();

// Registration by content from its install step, once per set; a second registration
// replaces the first. Services::reset_all() empties the registrations.
void 注册对话集(const std::string& 词干, std::shared_ptr<对话集基类> 集);
void 注册事件集(const std::string& 词干, std::shared_ptr<事件集基类> 集);
std::shared_ptr<对话集基类> 对话集(const std::string& 词干);
std::shared_ptr<事件集基类> 事件集(const std::string& 词干);

// The dialogue window's maker, installed by the dialogue feature.
std::function<std::unique_ptr<对话窗口接口>()>& 对话窗口工厂();
}  // namespace 内容集
