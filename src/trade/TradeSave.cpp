// The two save members of trade: "市场数据" (every market's seeds and its place in
// the ten-day cycle, so a load mid-cycle keeps the day's prices) and "交易库存" (every
// trader's money and goods). Each is checked whole before a save may replace the
// running game; reading skips unknown traders and markets with a log line.
#include <cmath>
#include <set>

#include <spdlog/spdlog.h>

#include "engine/Json.h"
#include "items/ItemObject.h"
#include "state/SaveFormat.h"
#include "trade/Trade.h"
#include "trade/TradeInstall.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

std::string 写市场数据() {
    Dict out;
    const 交易表& t = Trade->表();
    for (size_t i = 0; i < t.市场.size() && i < Trade->价格变动种子.size(); ++i) {
        const 市场状态& m = Trade->价格变动种子[i];
        if (!m.有种子()) continue;
        out.set(t.市场[i].名称, Dict{{"当前种子", *m.当前种子}, {"目标种子", *m.目标种子}, {"进度", m.进度()}});
    }
    return eng::to_json_text(out, eng::JsonStyle::compact(true)).value_or("{}");
}

void 读市场数据(const Var& v) {
    const 交易表& t = Trade->表();
    // A market the save does not name starts afresh (the stock member fills it in).
    for (市场状态& m : Trade->价格变动种子) m = {};
    for (const auto& [k, m] : v.dict()) {
        const int i = t.市场序号(k.s());
        if (i < 0 || static_cast<size_t>(i) >= Trade->价格变动种子.size()) {
            spdlog::warn("save: 市场数据 names an unknown market {}; skipped", k.str());
            continue;
        }
        市场状态& s = Trade->价格变动种子[static_cast<size_t>(i)];
        s.当前种子 = m.get("当前种子", 0).f();
        s.目标种子 = m.get("目标种子", 0).f();
        s.步数 = std::clamp(static_cast<int>(std::lround(m.get("进度", 0).f() * 10)), 0, 9);
    }
}

std::string 写交易库存() {
    std::string out = "{";
    bool first = true;
    for (const auto& [k, rec] : Trade->商品) {
        Var form = 存档格式::存档形式(rec);
        out += first ? "\n" : ",\n";
        first = false;
        out += eng::to_json_text(Var(k.str()), eng::JsonStyle::compact()).value_or("\"\"") + ": " +
               eng::to_json_text(form, eng::JsonStyle::pretty()).value_or("{}");
    }
    return out + "\n}";
}

void 读交易库存(const Var& v) {
    for (const auto& [k, rec] : v.dict()) {
        const std::string id = 交易者编号文本(k);
        if (!Trade->表().取交易者(id)) {
            spdlog::warn("save: 交易库存 names an unknown trader {}; skipped", id);
            continue;
        }
        Array goods;
        for (const Var& e : rec.get("道具", Array{}).arr()) {
            auto it = e.is_dict() ? 读档物品(e) : nullptr;
            goods.push_back(it ? Var(it) : Var());
        }
        while (goods.size() < static_cast<size_t>(交易服务::每页格数)) goods.push_back(Var());
        Trade->商品.set(id, Dict{{"资金", static_cast<int64_t>(rec.get("资金", 0).f())}, {"道具", goods}, {"物资", Dict{}}});
    }
}

}  // namespace

void 注册交易存档成员() {
    // The places the hub keeps for these two members stay theirs.
    using namespace 存档格式;
    // Each market's two seeds and its day in the ten-day cycle (written as tenths).
    const 形状表 seed = 形::数(-1e19, 1e19);
    const 形状表 progress = 形::另查(形::数(0, 0.9), [](const Var& p) {
        const double days = p.f() * 10;
        return std::fabs(days - std::round(days)) < 1e-9 ? std::string() : std::string("is not a whole number of days");
    });
    注册成员("市场数据", {写市场数据, nullptr, 读市场数据,
                          形::记录({}, 形::记录({形::要("当前种子", seed), 形::要("目标种子", seed), 形::可("进度", progress)}))});
    // Each trader's money and goods.
    注册成员("交易库存", {写交易库存, nullptr, 读交易库存,
                          形::记录({}, 形::记录({形::要("资金", 形::整数(0, 最大精确整数)), 形::要("道具", 形::物品列表(最大背包)),
                                                  形::可("物资", 形::记录({}))}))});
    // After both: a market the save left without seeds, or every market when the save
    // had no 市场数据, starts a fresh drift.
    存档格式::注册载入步骤("fresh seeds for missing markets", 71, [] { Trade->补足市场种子(); });
}
