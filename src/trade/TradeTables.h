// The constant tables of trade: the 27 traders (pool, fixed items, price rules),
// the seven markets of the price drift and the tables of the casino and the small
// games. Read once from data/tables/traders.json, markets.json and trade_games.json
// (written by tools/trade_tables.py); every item and word name is resolved to its
// code at load, and a name that resolves to nothing, an unknown key or a repeated
// id is reported with file and JSON path. The trade service, the trade window and
// the games read them; nothing writes them. Tests build one from fixture texts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Var.h"

struct 区间 {
    double 低 = 0, 高 = 0;
};

// One row of a trader's pool.
struct 池行 {
    int 编号 = -1;          // item code
    double 概率 = 0;
    int 要求 = 0;            // favour needed
    区间 质量{50, 50};
    eng::Var 附加内容;       // creation options, null when none
};

struct 固定行 {
    int 编号 = -1;
    区间 数量{1, 1};
    区间 质量{50, 50};
    eng::Var 额外内容;       // creation options (a record)
};

struct 价格变动项 {
    int 代码 = -1;           // word or item code
    double 购买 = 0, 出售 = 0;
};

struct 交易者行 {
    std::string 编号;        // "0".."25", "99"
    std::string 姓名;
    int 头像 = 0;
    int 交易技能 = 0;
    区间 资金规模, 道具规模;
    int 市场 = 0;            // index into 交易表::市场
    bool 拒绝自贩道具 = false, 仅贩卖道具 = false, 以物易物 = false;
    std::vector<池行> 道具;
    std::vector<固定行> 固定刷新道具;
    std::optional<double> 打折出售概率;
    区间 打折幅度{3, 9};
    std::optional<double> 价格变动概率;
    区间 价格变动幅度{25, 400};
    eng::Var 全体额外内容;   // null when none
    std::vector<int> 特性;
    std::vector<int> 例外收购道具_词条;
    std::vector<价格变动项> 词条变动, 编号变动;  // the trader's buy and sell modifiers
    // The row as the inventory cells read it: the table's keys with codes as whole numbers.
    eng::Var 记录;

    bool 有价格变动() const { return !词条变动.empty() || !编号变动.empty(); }
    bool 有特性(int t) const;
};

struct 市场特殊 {
    int 词条 = -1;
    double 价格修正 = 0;
    std::optional<区间> 价格范围;
};

struct 市场行 {
    std::string 名称;
    区间 价格范围{-1, 1};
    std::vector<市场特殊> 特殊;
};

struct 优惠券行 {
    int 编号 = -1;
    double 减免 = 0;
};
struct 图案行 {
    int 图案 = 0;
    std::string 名称;
    double 价值 = 0;
    int 图像 = 0;
    double 概率 = 0;
};
struct 刮刮卡奖金行 {
    int 内容 = 0;            // the prize in money
    double 概率 = 0;
    int 硬币 = 0;            // coins launched for it
};
struct 奖品行 {
    int 编号 = -1;
    double 概率 = 0;
    区间 质量{100, 100};
};
struct 食物行 {
    int 种类 = 0;
    int 图像 = 0;
    double 概率 = 0;
    int 分数 = 0;
};

// Trader trait codes (特性编号).
namespace 特性编号 {
inline constexpr int 旧金山商人 = 0;
}

class 交易表 {
public:
    // The packaged tables, read once per run.
    static std::shared_ptr<const 交易表> 默认();
    // Tables from the three texts; 错误 collects what is wrong (empty when fine).
    static std::shared_ptr<交易表> 读取(const std::string& 交易者文本, const std::string& 市场文本,
                                        const std::string& 游戏文本, std::vector<std::string>& 错误);

    std::vector<交易者行> 交易者;       // table order: "0" … "25", "99"
    std::vector<市场行> 市场;           // 旧金山, 盐湖城, 沙漠驿站, 黑鸟镇, 拉斯维加斯, 猎鹰堡垒, 游商
    std::vector<优惠券行> 优惠券;
    std::vector<图案行> 老虎机图案;
    std::vector<刮刮卡奖金行> 刮刮卡奖金;
    std::vector<奖品行> 装备轮盘赌奖品;
    std::vector<奖品行> 抽奖奖品;
    std::vector<食物行> 接食物;

    const 交易者行* 取交易者(const std::string& 编号) const;  // null when unknown
    int 市场序号(const std::string& 名称) const;               // -1 when unknown
    int 游商市场() const;                                       // the wandering traders' market
    // The coupon's reduction of the goods multiplier; 0 for any other code.
    double 优惠券减免(int 编号) const;
};

// An id as its text form: 3 and "3" name the same trader.
std::string 交易者编号文本(const eng::Var& 编号);
