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
    eng::Array rows = 项目;  // shares storage: 序号 lands in the caller's rows
    double total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        eng::Var& row = rows[i];
        if (row.is_dict()) row["序号"] = static_cast<int64_t>(i);
        total += row.get("概率", 0).f();
    }
    eng::RandomGen& gen = 随机 ? *随机 : eng::Random::game();
    const double n = std::floor(gen.range_f(0.0, total + 1.0));
    double sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        sum += rows[i].get("概率", 0).f();
        if (sum >= n) return rows[i];
    }
    return rows[0];
}
