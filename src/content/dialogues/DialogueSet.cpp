/*
 * Runs a conversation step by its id. Constructors fill one table through 登记 and 登记等待, and 触发对话
 * looks the id up and awaits the step it finds. Plain steps are wrapped as coroutines, so both
 * kinds run through the same call and the same catch. Table faults collect in 错误_ instead of
 * throwing, while 故障次数 is one counter shared by all sets.
 */
#include "content/dialogues/DialogueSet.h"

#include <spdlog/spdlog.h>

using eng::Dict;
using eng::Var;

// 词干_ is worked out from 名称_, which works because 名称_ is declared first and so is initialised
// first.
对话集::对话集(std::string 名称) : 名称_(std::move(名称)), 词干_(内容集::对话集词干(名称_)) {
    if (词干_.empty()) 错误_.push_back("dialogue set " + 名称_ + " is not in the hub's set table");
    // Every set answers 离开: it only advances the window, which closes with nothing queued.
    登记("离开", [](步参) { 对话件::对话前进(); });
}

int& 对话集::故障次数() {
    static int n = 0;
    return n;
}

void 对话集::登记(const std::string& 编号, 即时步 f) {
    // The coroutine reads f through this closure, so the closure must outlive the call; it does,
    // as it stays in 表_ and entries are not replaced.
    登记等待(编号, [f = std::move(f)](步参 p) -> eng::Task<> {
        f(std::move(p));
        co_return;
    });
}

void 对话集::登记等待(const std::string& 编号, 等待步 f) {
    // The first registration wins: a second one is recorded and dropped.
    if (表_.count(编号)) {
        错误_.push_back("dialogue set " + 名称_ + ": step " + 编号 + " is registered twice");
        return;
    }
    表_[编号] = std::move(f);
}

void 对话集::登记交易(const std::string& 编号, 对话件::交易设定 设定, eng::Array 空手, eng::Array 成交, Var 回去) {
    登记等待(编号, [设定, 空手, 成交, 回去](步参) -> eng::Task<> { co_await 对话件::交易后回(设定, 空手, 成交, 回去); });
}

std::vector<std::string> 对话集::全部步骤() const {
    std::vector<std::string> out;
    for (const auto& [k, f] : 表_) out.push_back(k);
    return out;
}

对话件::选项 对话集::项(std::string 文本, const std::string& 编号) const { return 对话件::指向(名称_, 编号, std::move(文本)); }

Var 对话集::接续(const std::string& 编号, std::optional<Dict> 附加数据, std::optional<bool> 前进) const {
    return 对话件::接续到(名称_, 编号, std::move(附加数据), 前进);
}

eng::Task<> 对话集::触发对话(std::string 对话编号, Dict 附加数据, Dict 内置数据) {
    auto it = 表_.find(对话编号);
    if (it == 表_.end()) {
        if (!静默) spdlog::info("dialogue set {}: no step {}", 名称_, 对话编号);
        co_return;
    }
    // The records in a named local: a temporary inside co_await is freed wrongly by g++ 12.
    步参 p{std::move(附加数据), std::move(内置数据)};
    try {
        co_await it->second(std::move(p));
    } catch (const std::exception& e) {
        ++故障次数();
        spdlog::error("dialogue set {}: step {} failed: {}", 名称_, 对话编号, e.what());
    }
}

std::shared_ptr<对话集> 只答离开的集(std::string 名称) {
    auto set = std::make_shared<对话集>(std::move(名称));
    set->静默 = true;
    return set;
}
