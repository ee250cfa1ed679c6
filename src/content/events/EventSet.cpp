#include "content/events/EventSet.h"

#include <spdlog/spdlog.h>

#include "main/Main.h"
#include "state/Registry.h"
#include "state/Window.h"

using eng::Array;
using eng::Dict;
using eng::Var;

void 事件集::场景::加按钮(std::string 文本, const std::string& 集, const std::string& 编号, std::optional<Dict> 数据,
                          std::optional<std::string> 提示) {
    Dict b{{"文本", std::move(文本)}, {"事件", Dict{{"事件集", 集}, {"编号", 编号}}}};
    if (提示) b["提示"] = *提示;
    if (数据) b["附加数据"] = *数据;
    按钮.push_back(b);
}

void 事件集::登记(const std::string& 代码, 处理 f) {
    if (表_.count(代码)) {
        错误_.push_back("event code " + 代码 + " is registered twice");
        return;
    }
    表_[代码] = std::move(f);
}

std::vector<std::string> 事件集::全部代码() const {
    std::vector<std::string> out;
    for (const auto& [k, f] : 表_) out.push_back(k);
    return out;
}

void 事件集::触发事件(const std::string& 代码, const Dict& 附加数据) {
    场景 s;
    s.附加数据 = 附加数据;
    auto it = 表_.find(代码);
    if (it == 表_.end()) {
        spdlog::info("{}{}", 前缀_, 代码);
        return;
    }
    it->second(s);
    if (!s.标题) return;
    if (!Main || !Main->浮动节点) {
        spdlog::warn("event {}: no main screen for its window", 代码);
        return;
    }
    std::unique_ptr<eng::Node> made = CL->事件系统类();
    auto* w = dynamic_cast<窗口*>(made.get());
    if (!w) {
        spdlog::error("event {}: no event window is installed", 代码);
        return;
    }
    Dict text{{"标题", *s.标题}, {"内容", s.内容}};
    if (s.图像) text["图像"] = *s.图像;
    w->设置输入(Dict{{"事件文本", text}, {"按钮选项", s.按钮}});
    Main->加入窗口(std::move(made));
}

void 事件集::取走选择物品(Dict& 附加数据) {
    const Var picks = 附加数据.get("选择物品", {});
    if (picks.is_array())
        for (const Var& ref : picks.arr()) {
            Var list = ref.get("数组", {});
            const int64_t at = ref.get("编号", -1).i(-1);
            if (!list.is_array() || at < 0 || static_cast<size_t>(at) >= list.size()) continue;
            if (list.arr()[static_cast<size_t>(at)] == ref.get("物品", {})) list.arr()[static_cast<size_t>(at)] = Var();
        }
    附加数据.erase("选择物品");
}

void 事件集::运行(eng::Task<> 任务) {
    if (Main) Main->运行(std::move(任务));
    else 任务.detach();
}
