// The markets' price drift: two seeds per market, a ten-day cycle from the current
// draw to the target draw, and the drift fraction of one item code.
#include <cmath>

#include <spdlog/spdlog.h>

#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "trade/Trade.h"

using eng::Array;
using eng::Var;

namespace {
constexpr double 种子范围 = 999999;

bool 带词(const Array& 词条, int w) {
    for (const Var& c : 词条)
        if (c.is_number() && c.i() == w) return true;
    return false;
}
}  // namespace

void 交易服务::价格初始化() {
    for (市场状态& m : 价格变动种子) {
        m.当前种子 = 随机_.range_f(-种子范围, 种子范围);
        m.目标种子 = 随机_.range_f(-种子范围, 种子范围);
        m.步数 = 0;
    }
}

void 交易服务::补足市场种子() {
    for (市场状态& m : 价格变动种子)
        if (!m.有种子()) {
            m.当前种子 = 随机_.range_f(-种子范围, 种子范围);
            m.目标种子 = 随机_.range_f(-种子范围, 种子范围);
            m.步数 = 0;
        }
}

void 交易服务::价格变化() {
    for (市场状态& m : 价格变动种子) {
        if (!m.有种子()) {
            m.当前种子 = 随机_.range_f(-种子范围, 种子范围);
            m.目标种子 = 随机_.range_f(-种子范围, 种子范围);
            m.步数 = 0;
            continue;
        }
        // The tenth step completes the move: the target becomes the current seed.
        if (++m.步数 >= 10) {
            m.当前种子 = m.目标种子;
            m.目标种子 = 随机_.range_f(-种子范围, 种子范围);
            m.步数 = 0;
        }
    }
}

// The first uniform draw of a generator seeded with the whole part of x. A negative
// whole number seeds by its two's-complement bits, so every seed has one stream.
double 交易服务::种子抽取(double x) const {
    const int64_t s = static_cast<int64_t>(std::trunc(x));
    eng::RandomGen g(static_cast<uint64_t>(s));
    return g.unit();
}

double 交易服务::漂移(int 市场, int 编号, const Array& 词条) const {
    if (市场 < 0 || static_cast<size_t>(市场) >= 价格变动种子.size()) return 0;
    const 市场状态& m = 价格变动种子[static_cast<size_t>(市场)];
    if (!m.有种子() || 带词(词条, 词条代码::价值恒定)) return 0;
    const 市场行& row = 表().市场[static_cast<size_t>(市场)];
    double lo = row.价格范围.低, hi = row.价格范围.高, o = 0;
    int n = 1;
    for (const 市场特殊& s : row.特殊) {
        if (!带词(词条, s.词条)) continue;
        if (s.价格范围) {
            lo += s.价格范围->低;
            hi += s.价格范围->高;
            ++n;
        }
        o += s.价格修正;
    }
    lo /= n;
    hi /= n;
    const double c = lo + (hi - lo) * 种子抽取(*m.当前种子 + 编号) + o;
    const double t = lo + (hi - lo) * 种子抽取(*m.目标种子 + 编号) + o;
    return c + (t - c) * m.进度();
}

double 交易服务::计算商品价格(const std::string& 角色, const Var& 商品数据) const {
    auto it = 物品对象(商品数据);
    if (!it) return 0;
    Var v = it->取属性();
    return 漂移(市场序号(角色), it->编号(), v.get("词条", {}).arr());
}
