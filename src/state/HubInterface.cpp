/*
 * Supplies what the hub interface does when no main screen overrides it, and the typed window
 * calls shared by every hub. Those calls pack their input into a Dict, go through 等待窗口, and turn
 * the untyped answer into a typed one, with a fallback for a closed or unavailable window.
 */
#include "state/HubInterface.h"

#include <spdlog/spdlog.h>

#include "engine/Service.h"
#include "state/Lord.h"
#include "state/Window.h"

using eng::Var;

中枢入口::中枢入口() {
    // The callback captures this, so the entry must outlive the registration; Hub, a global, does.
    eng::Services::enrol([this] { 当前_ = nullptr; });
}

// Never returns null: without an installed hub, callers share one quiet default instance and need
// no check of their own.
中枢接口* 中枢入口::operator->() const {
    static 中枢接口 quiet;
    return 当前_ ? 当前_ : &quiet;
}

void 中枢接口::新增提示(const std::string& x, double) { spdlog::info("notice: {}", x); }

void 中枢接口::新增英雄提示(const std::string& x, const Var&, const Var& 英雄) {
    spdlog::info("notice [{}]: {}", 英雄.get("名称", "").s(), x);
}

void 中枢接口::新增成就提示(int 成就编号) { spdlog::info("achievement {} unlocked", 成就编号); }

void 中枢接口::新增物品(const Var& 物品) {
    // Null marks an empty slot, so a null item must not be stored as if it filled one.
    if (物品.is_null()) return;
    for (Var& slot : Lord->背包)
        if (slot.is_null()) {
            slot = 物品;
            新刷新仓库();
            return;
        }
    Lord->挂起物品.push_back(物品);
}

void 中枢接口::触发事件(const std::string& 事件集, const std::string& 编号, const eng::Dict&) {
    spdlog::warn("event {}/{}: no main screen to dispatch it", 事件集, 编号);
}

// Parameters are taken by value because the coroutine may suspend, and references to a caller's
// temporaries could dangle by then.
eng::Task<Var> 中枢接口::等待窗口(std::string 名称, eng::Dict 输入, std::string 节点名, bool 暂停, bool 停钟, Var 替代) {
    // Answers before the pause below, so no clock is left stopped when there is no window to
    // close.
    if (!弹窗层()) {
        spdlog::info("window {}: no main screen to open it on; answering {}", 名称, 替代.str());
        co_return 替代;
    }
    if (暂停) 主界面处理(true);
    Var in = 输入;
    Var result = co_await 打开窗口(弹窗层(), std::move(名称), in, std::move(节点名), 停钟 || 暂停, std::move(替代));
    if (暂停) 主界面处理(false);
    co_return result;
}

namespace {
// A picker's answer records back into slot references.
std::vector<ItemSlotRef> 引用列表(const Var& r) {
    // 英雄编号 stays unset unless the record has it, which keeps "no hero" distinct from hero 0.
    std::vector<ItemSlotRef> out;
    for (const Var& e : r.arr()) {
        ItemSlotRef ref{e.get("类型", "").s(), e.get("编号", -1).ii(-1), e.get("物品", {}), e.get("数组", {}).arr(),
                        std::nullopt};
        if (e.has("英雄编号")) ref.英雄编号 = e.get("英雄编号", 0).ii();
        out.push_back(std::move(ref));
    }
    return out;
}
}  // namespace

eng::Task<std::optional<std::vector<ItemSlotRef>>> 中枢接口::呼出物品选择窗口(bool, Var 提示文本, eng::Dict 属性) {
    eng::Dict in{{"类型", "仓库"}, {"提示文本", 提示文本}, {"属性", 属性}};
    Var r = co_await 等待窗口("WPXZ", in, "物品选择界面", true, true, Var());
    // "Nothing chosen" is nothing, never an empty list.
    if (!r.is_array() || r.size() == 0) co_return std::nullopt;
    co_return 引用列表(r);
}

eng::Task<double> 中枢接口::呼出数值选择窗口(int64_t 下限, int64_t 上限, int64_t 初始值, Var 提示) {
    eng::Dict in{{"最小值", 下限}, {"最大值", 上限}, {"初始值", 初始值}, {"提示", 提示}};
    Var r = co_await 等待窗口("SZXZ", in, "", false, true, Var(static_cast<double>(初始值)));
    // Any answer that is not a number, such as null, falls back to 初始值.
    co_return r.is_number() ? r.f() : static_cast<double>(初始值);
}

eng::Task<bool> 中枢接口::呼出确认界面(std::string 提示) {
    eng::Dict in{{"数据", eng::Dict{{"文本", 提示}}}};
    // The substitute is false, so without a screen the question counts as declined.
    Var r = co_await 等待窗口("QRJM", in, "", false, false, false);
    co_return r.truthy();
}

eng::Task<std::optional<std::string>> 中枢接口::呼出文本输入窗口(std::string 默认文本, std::string 提示文本,
                                                                  std::string 占位符, int 最大文本数) {
    eng::Dict in{{"默认文本", 默认文本}, {"提示文本", 提示文本}, {"占位符", 占位符}, {"最大文本数", 最大文本数}};
    Var r = co_await 等待窗口("MZSR", in, "", false, false, Var());
    主界面处理(false);  // the text input resumes the clock when it leaves
    if (!r.is_text()) co_return std::nullopt;
    co_return r.s();
}

eng::Task<std::optional<int>> 中枢接口::呼出英雄选择窗口(eng::Dict 数据) {
    eng::Dict in{{"数据", 数据}};
    Var r = co_await 等待窗口("YXXZ", in, "英雄选择界面", true, true, Var());
    // Tests the type, not truthiness, since index 0 is a valid choice.
    if (!r.is_number()) co_return std::nullopt;
    co_return r.ii();
}
