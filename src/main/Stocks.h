// The stock market's eight companies and the generator their prices draw from.
// The market has a generator of its own, seeded from the clock once, so several
// days in one advance each move differently and a seeded test repeats exactly.
#pragma once

#include <string>
#include <vector>

#include "engine/Random.h"

struct 股票行 {
    std::string 名称;
    std::string 介绍;
    int 图标 = 0;
    double 初始价值 = 0;
};

namespace 股票市场 {
// Keys "0".."7" in order.
const std::vector<股票行>& 公司表();
eng::RandomGen& 随机();
}  // namespace 股票市场
