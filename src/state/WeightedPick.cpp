// The weighted pick of Lord, shared by loot, events, encounters, card draws and
// trader stock.
#include <cmath>

#include <spdlog/spdlog.h>

#include "state/Lord.h"

eng::Var LordData::权重随机(const eng::Array& 项目, eng::RandomGen* 随机) const {
    if (项目.empty()) {
        spdlog::warn("权重随机: empty list, nothing picked");
        return {};
    }
    // Shares storage: 序号 lands in the caller's rows, except in frozen ones (a
    // catalogue's or a kept view's), where only the pick carries it.
    eng::Array rows = 项目;
    double total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        eng::Var& row = rows[i];
        if (row.is_dict() && !row.frozen()) row["序号"] = static_cast<int64_t>(i);
        total += row.get("概率", 0).f();
    }
    eng::RandomGen& gen = 随机 ? *随机 : eng::Random::game();
    const double n = std::floor(gen.range_f(0.0, total + 1.0));
    double sum = 0;
    size_t at = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        sum += rows[i].get("概率", 0).f();
        if (sum >= n) {
            at = i;
            break;
        }
    }
    const eng::Var& pick = rows[at];
    if (!pick.is_dict() || !pick.frozen()) return pick;
    eng::Var own = pick.duplicate(false);
    own["序号"] = static_cast<int64_t>(at);
    return own;
}
