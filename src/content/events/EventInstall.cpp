/*
 * Builds the event sets and registers each one under its stem, logging load errors and stem
 * mismatches on the way. A set with errors is still registered; only the returned false tells the
 * caller that something was wrong.
 */
#include <spdlog/spdlog.h>

#include "content/events/EventSet.h"
#include "content/events/EventSets.h"
#include "main/ContentSets.h"

bool 安装事件集() {
    const std::pair<const char*, std::shared_ptr<事件集>> sets[] = {
        {"Community", 创建社区事件集()}, {"Special", 创建特殊事件集()}, {"SanFrancisco", 创建旧金山事件集()},
        {"Casting", 创建铸造事件集()},   {"Town", 创建城市事件集()},           {"Exploration", 创建探索事件集()},
    };
    bool ok = true;
    for (const auto& [stem, set] : sets) {
        for (const std::string& e : set->载入错误()) {
            spdlog::error("event set {}: {}", set->集名(), e);
            ok = false;
        }
        if (内容集::事件集词干(set->集名()) != stem) {
            spdlog::error("event set {} is registered under {}, not its own stem", set->集名(), stem);
            ok = false;
        }
        内容集::注册事件集(stem, set);
    }
    return ok;
}
