/*
 * Helpers that carry a run from one code to the next: they draw a code, open a one-option room, or
 * collect loot and move on. The payload is handed along at each step, since it holds the run's
 * state.
 */
#include "content/events/ExplorationKit.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "content/events/ExplorationTables.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 探索 {

void 接着(const std::string& 编号, const Dict& 附加数据) { 事件集::接续(集, 编号, 附加数据); }

std::string 房间码(int 号) { return 房间前缀 + std::to_string(号); }

void 单选窗口(场景& s, const 单选房间& r) {
    s.窗口(r.标题, r.图像, r.内容);
    s.加选项(r.按钮, 房间码(r.号) + r.后缀, s.附加数据);
}

std::string 抽取(const Array& 行) { return 事件集::权重(行).get("编号", "").str(); }

事件集::掉落 掉落表(const std::string& 代码, std::optional<int> N) {
    事件集::掉落 d;
    const 探索表::物资行* loot = 探索表::取().物资(代码);
    if (!loot) {
        spdlog::error("{}: no loot rows in the exploration tables", 代码);
        return d;
    }
    d.幸运 = loot->幸运;
    d.行 = loot->行;
    // A given N wins over the table. A range with equal ends is not drawn: [2, 2] gives 2. With
    // neither, 次数 keeps its default.
    if (N) d.次数 = *N;
    else if (loot->次数) {
        const auto [a, b] = *loot->次数;
        d.次数 = b > a ? 事件集::整数(a, b) : std::floor(a);
    }
    return d;
}

eng::Task<> 物资后推进(std::string 代码, Dict 附加数据) {
    // The run step waits for the loot to be finished; firing it earlier would open the next room
    // during collection.
    co_await 事件集::收集(掉落表(代码));
    接着(推进码, 附加数据);
}

int 受害者(const Dict& 附加数据, const std::string& 代码) {
    const Var k = 附加数据.get("选择编号", {});
    if (k.is_number() && 事件集::队员(static_cast<int>(k.i()))) return static_cast<int>(k.i());
    spdlog::warn("{}: 选择编号 names no hero of the party", 代码);
    return -1;
}

}  // namespace 探索
