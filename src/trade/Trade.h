// Trade: the traders' live stock and the markets' drift state, over the constant
// trade tables. The main screen re-creates it at every start (a fresh service has
// no stock and no seeds), then creates every trader's record and restocks them;
// the clock restocks on days 6, 12, 18, 24 and 30 and drifts the markets daily;
// the save carries stock and seeds. The trade window reads and changes the stock;
// pricing reads the drift and never writes it. The drift's daily step draws from
// this service's own generator, so it never disturbs the shared one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/Var.h"
#include "trade/TradeTables.h"

struct 市场状态 {
    std::optional<double> 当前种子, 目标种子;
    int 步数 = 0;  // days into the ten-day cycle, 0..9
    double 进度() const { return 步数 / 10.0; }
    bool 有种子() const { return 当前种子.has_value() && 目标种子.has_value(); }
};

class 交易服务 {
public:
    交易服务();  // over the packaged tables
    explicit 交易服务(std::shared_ptr<const 交易表> 表);

    const 交易表& 表() const { return *表_; }

    // Trader id → stock record {资金, 道具 (items or null, at least 18), 物资 {}}.
    eng::Dict 商品;
    // One state per market, in the table's market order.
    std::vector<市场状态> 价格变动种子;

    // The trader's row as the cells read it; null for an unknown id.
    eng::Var 交易者数据(const std::string& 角色) const;
    // The live goods list of a trader; an empty list for an unknown one.
    eng::Array 道具(const std::string& 角色);

    // Restocks.
    void 初始化交易者();
    void 刷新交易者库存();
    void 刷新可购买商品(const std::string& 角色, int 点数, double 增长比例 = 0);
    // Drift.
    void 价格初始化();
    void 价格变化();
    void 补足市场种子();  // a market without seeds gets fresh ones
    // The drift fraction of an item at the trader's market (its words from its view).
    double 计算商品价格(const std::string& 角色, const eng::Var& 商品数据) const;
    // The same from a market, an item code and the item's words.
    double 漂移(int 市场, int 编号, const eng::Array& 词条) const;
    int 市场序号(const std::string& 角色) const;
    // Empties the traders' stock (the main screen letting a game go).
    void 卸载内存() { 商品.clear(); }

    eng::RandomGen& 随机() { return 随机_; }

    static constexpr int 每页格数 = 18;

private:
    double 种子抽取(double 种子) const;

    std::shared_ptr<const 交易表> 表_;
    eng::RandomGen 随机_;
};

inline eng::Service<交易服务> Trade;

// The favour flag of 全局开关 that restocks a trader ("" when none).
const char* 交易者好感旗(const std::string& 角色);
