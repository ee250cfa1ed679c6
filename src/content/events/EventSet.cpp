/*
 * Turns an event code into the handler registered for it, and what that handler leaves behind into
 * a window. 触发事件 makes a fresh 场景, runs the handler, and only then builds the window, if a title
 * was set. Item options carry their request in the button's payload; the picks are later read from
 * 选择物品 by the helpers that list, wear or take them. Branches that wait go through 运行, which keeps
 * one count for all sets.
 */
#include "content/events/EventSet.h"

#include <spdlog/spdlog.h>

#include "items/ItemObject.h"
#include "main/Main.h"
#include "narrative/EventWindow.h"
#include "state/Registry.h"
#include "state/Window.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
int 进行中_ = 0;

// Counts a branch of 运行 while its frame lives.
struct 进行计数 {
    进行计数() { ++进行中_; }
    // The count lives in the coroutine's frame, so it also drops when a suspended branch is
    // destroyed without finishing.
    ~进行计数() { --进行中_; }
    进行计数(const 进行计数&) = delete;
    进行计数& operator=(const 进行计数&) = delete;
};

eng::Task<> 守护(eng::Task<> 任务) {
    进行计数 count;
    // Nobody waits for a branch's outcome, so this is the last place where a throw can be caught
    // and reported.
    try {
        co_await 任务;
    } catch (const std::exception& e) {
        spdlog::error("event branch threw: {}", e.what());
    } catch (...) {
        spdlog::error("event branch threw");
    }
}
}  // namespace

// ------------------------------------------------------------------ options

Dict 事件集::物品要求::记录() const {
    // The prompt and the filter are always written; the other keys appear only when set, so their
    // absence means false or no count.
    Dict r{{"选择物品提示", 提示}, {"要求", 要求}};
    if (社区) r["选择物品_社区"] = true;
    if (多选) r["多选"] = true;
    if (多选数量 > 0) r["多选数量"] = 多选数量;
    if (要求数量 > 0) r["要求数量"] = 要求数量;
    if (装备) r["装备"] = true;
    return r;
}

void 事件集::场景::窗口(std::string t, std::optional<int> 图, std::string 文) {
    标题 = std::move(t);
    图像 = 图;
    内容 = std::move(文);
}

void 事件集::场景::加按钮(std::string 文本, const std::string& 到集, const std::string& 编号, std::optional<Dict> 数据,
                          std::optional<std::string> 提示, bool 禁用) {
    Dict b{{"文本", std::move(文本)}, {"事件", Dict{{"事件集", 到集}, {"编号", 编号}}}};
    if (提示) b["提示"] = *提示;
    if (禁用) b["禁用"] = true;
    // Without 数据 the key is left out altogether, which differs from handing on an empty record.
    if (数据) b["附加数据"] = *数据;
    按钮.push_back(b);
}

void 事件集::场景::加选项(std::string 文本, const std::string& 编号, std::optional<Dict> 数据, std::optional<std::string> 提示,
                          bool 禁用) {
    加按钮(std::move(文本), 集, 编号, std::move(数据), std::move(提示), 禁用);
}

void 事件集::场景::加关闭(std::string 文本, const std::string& 关闭码, std::optional<std::string> 提示) {
    加按钮(std::move(文本), 集, 关闭码, std::nullopt, std::move(提示));
}

void 事件集::场景::加物品选项(std::string 文本, const std::string& 编号, const 物品要求& 要求, std::optional<std::string> 提示) {
    // The payload is copied when the option is added, so changes a handler makes to 附加数据
    // afterwards do not reach this option.
    加选项(std::move(文本), 编号, 物品选项数据(附加数据, 要求), std::move(提示));
}

Dict 事件集::物品选项数据(const Dict& 附加数据, const 物品要求& 要求) {
    // Each item option gets its own copy because 选择要求 is a single key: two options sharing one
    // payload would overwrite each other's request.
    Dict copy = 附加数据.duplicate(true);
    copy.erase("选择物品");
    copy["选择要求"] = 要求.记录();
    return copy;
}

bool 事件集::是关闭代码(const std::string& c) { return EVENT_AN::是关闭代码(c); }

// ------------------------------------------------------------------ the table and the tail

void 事件集::登记(const std::string& 代码, 处理 f) {
    // The first handler keeps the code; the second is dropped and leaves only an error for 载入错误.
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
    s.集 = 集名_;
    s.附加数据 = 附加数据;
    auto it = 表_.find(代码);
    if (it == 表_.end()) {
        if (!前缀_.empty()) spdlog::info("{}{}", 前缀_, 代码);
        return;
    }
    // The scene ends with this call, so a handler that starts a waiting branch must pass it values
    // such as 附加数据, not a reference to the scene.
    it->second(s);
    if (!s.标题) return;
    // Logged only; the window is still built.
    if (s.按钮.empty()) spdlog::error("event {}/{}: a window without an option", 集名_, 代码);
    if (!Main || !Main->浮动节点) {
        spdlog::warn("event {}: no main screen for its window", 代码);
        return;
    }
    std::unique_ptr<eng::Node> made = CL->事件系统类();
    // The raw pointer only borrows the node. If the cast fails, made still owns it and frees it on
    // return.
    auto* w = dynamic_cast<窗口*>(made.get());
    if (!w) {
        spdlog::error("event {}: no event window is installed", 代码);
        return;
    }
    Dict text{{"标题", *s.标题}, {"内容", s.内容}};
    if (s.图像) text["图像"] = *s.图像;
    // The input is set before ownership passes to the main screen, so the window joins it with its
    // text and options in place.
    w->设置输入(Dict{{"事件文本", text}, {"按钮选项", s.按钮}});
    Main->加入窗口(std::move(made));
}

// ------------------------------------------------------------------ picks

void 事件集::取走选择物品(Dict& 附加数据) {
    const Var picks = 附加数据.get("选择物品", {});
    if (picks.is_array())
        for (const Var& ref : picks.arr()) {
            Var list = ref.get("数组", {});
            const int64_t at = ref.get("编号", -1).i(-1);
            // A missing index reads as -1 and is skipped, as is one past the end of a list that
            // has shrunk since the pick.
            if (!list.is_array() || at < 0 || static_cast<size_t>(at) >= list.size()) continue;
            // The slot is set to null, not erased, so later picks in the same list keep their
            // indexes: taking slot 2 leaves a pick at 5 still at 5.
            if (list.arr()[static_cast<size_t>(at)] == ref.get("物品", {})) list.arr()[static_cast<size_t>(at)] = Var();
        }
    // After this 选择的物品 returns nothing, so a branch that needs the items must read them first.
    附加数据.erase("选择物品");
}

std::vector<std::shared_ptr<背包_道具基类>> 事件集::选择的物品(const Dict& 附加数据) {
    std::vector<std::shared_ptr<背包_道具基类>> out;
    const Var picks = 附加数据.get("选择物品", {});
    if (!picks.is_array()) return out;
    for (const Var& ref : picks.arr())
        if (auto item = ref.get("物品", {}).as<背包_道具基类>()) out.push_back(item);
    return out;
}

void 事件集::磨损选择物品(const Dict& 附加数据) {
    for (const auto& item : 选择的物品(附加数据)) item->置物品耐久度(-1, false, false);
}

// ------------------------------------------------------------------ waiting branches

void 事件集::运行(eng::Task<> 任务) {
    if (Main) {
        // The tie sits inside the guard, so the guard's catch also covers what the tied task
        // throws. Without a main screen the branch runs detached.
        Main->运行(守护(Main->tie(std::move(任务))));
    } else {
        守护(std::move(任务)).detach();
    }
}

int 事件集::进行中() { return 进行中_; }
