/*
 * Runs a small stock market whose prices move by random steps. 初始化股票 creates an entry in
 * Global->股票 for each table row and simulates a first price history; 股票每日更新 then moves each
 * existing entry on by one step, so it depends on the first having run. Both draw from one shared
 * generator, and a row's position in the table, as text, is the key to its entry.
 */
#include "main/Stocks.h"

#include <cmath>

#include "engine/Random.h"
#include "main/Main.h"
#include "state/Global.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 股票市场 {
// Row order matters: inserting or moving a row would tie existing entries to a different company.
const std::vector<股票行>& 公司表() {
    static const std::vector<股票行> t = {
        {"赫斯特制药", "湾区的老牌制药与生物技术公司，大灾变后靠抗感染药剂重新站稳了脚跟。", 552, 8.3},
        {"阿米诺斯金融", "在旧金山各处开设分行的金融服务公司，放贷、汇兑、担保样样都做。", 764, 3.25},
        {"太平洋能源", "旧金山城内的电力供应商，停电比供电的时候多，顾客怨声载道。", 307, 11.75},
        {"旧金山造船厂", "比大灾变还要古老的造船厂，至今仍在海湾边上敲敲打打地造船。", 461, 1.06},
        {"金门汽车", "收购废弃和受损的车辆，修好之后再高价转卖的汽车公司。", 548, 5.45},
        {"凯撒宫", "重建后的豪华酒店，废土上少有的能洗上热水澡的地方。", 1531, 6.75},
        {"大竞技场", "角斗士的竞技场。“血与沙，荣耀与金币！”", 611, 20.75},
        {"璀璨星光赌场", "灯火通明的赌场，据说这里的老虎机从来不会坏。", 958, 40.75},
    };
    return t;
}

// The market's own generator, seeded from the entropy source like every generator of
// its own (tests fix that source, so their runs repeat).
eng::RandomGen& 随机() {
    static eng::RandomGen g(eng::Random::entropy());
    return g;
}
}  // namespace 股票市场

void 主界面::初始化股票() {
    auto& r = 股票市场::随机();
    const auto& t = 股票市场::公司表();
    for (size_t k = 0; k < t.size(); ++k) {
        Array 价值{t[k].初始价值};
        double 趋势 = r.range_f(0.75, 1.5);
        Dict e{{"价值", 价值},
               {"趋势", 趋势},
               {"持股数量", 0},
               {"散股数量", static_cast<int64_t>(r.range_f(0, 1000))},
               {"趋势时间", static_cast<int64_t>(r.range_f(10, 30))}};
        // Thirty steps after the starting price give 31 points, the same length the daily update
        // keeps. At a price of 552 and a 趋势 of 1.5, a step is at most 41.4 either way.
        for (int i = 0; i < 30; ++i) {
            double p = 价值.get(-1, 0).f();
            double b = p * 0.05;
            价值.push_back(std::max(0.1, p + r.range_f(-b * 趋势, b * 趋势)));
        }
        Global->股票.set(std::to_string(k), e);
    }
}

void 主界面::股票每日更新() {
    auto& r = 股票市场::随机();
    const auto& t = 股票市场::公司表();
    for (size_t k = 0; k < t.size(); ++k) {
        Var e = Global->股票.get(std::to_string(k), {});
        if (!e.is_dict()) continue;
        Array 价值 = e.get("价值").arr();
        if (价值.empty()) 价值.push_back(t[k].初始价值);
        double p = 价值.get(-1, 0).f();
        double b = p * 0.1;
        double 时间 = e.get("趋势时间", 0).f() + r.range_f(10, 25);
        e["趋势时间"] = 时间;
        // 时间 serves as a percent chance of a new trend: at 20 about one roll in five succeeds, and
        // the chance grows daily until it does, then restarts from 0.
        if (!e.get("趋势").is_number() || r.range_f(0, 100) < 时间) {
            e["趋势时间"] = 0;
            double rise = 50.0 / p / (t[k].初始价值 * 5);
            e["趋势"] = r.range_f(0, 100) < rise ? b * r.range_f(0, 0.5) : b * r.range_f(-0.5, 0);
        }
        double 散 = e.get("散股数量", 0).f();
        // At most 33% can leave in a day, so a non-negative count never drops below zero: 600
        // loses at most 198.
        e["散股数量"] = static_cast<int64_t>(散 + std::trunc(r.range_f(-散 * 0.33, 100)));
        double move = r.range_f(-b, b) + e.get("趋势").f() * r.range_f(0, 0.5);
        // The floor is a tenth of the starting price, so a company starting at 552 never falls
        // under 55.2.
        价值.push_back(std::max(t[k].初始价值 * 0.1, p + move));
        while (价值.size() > 31) 价值.erase(0);
        e["价值"] = 价值;
    }
}
