// The prices of Deepwater Lane's two services, worked out in double precision in the
// order written and cut toward zero, so a price that lands just below a whole number
// (two thirds of 100 × 0.9, 4.6 × 25) is the number below it.
#pragma once

#include <cmath>
#include <cstdint>

namespace 深水巷价格 {

// 查克's repair: the share of durability missing times the gun's value times 0.9.
inline int64_t 修枪费(double 耐久度, double 上限, double 价值) {
    return static_cast<int64_t>(std::trunc((上限 - 耐久度) / 上限 * 价值 * 0.9));
}

// 金英振's treatment of one kind of injury: its points times the price per point.
inline int64_t 治疗费(double 点数, double 单价) { return static_cast<int64_t>(std::trunc(点数 * 单价)); }

}  // namespace 深水巷价格
