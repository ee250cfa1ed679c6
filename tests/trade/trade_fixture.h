// Shared set-up of the trade tests: the game's own test world (every service reset,
// then the game's install table, trade included), seeded generators (the shared one and the entropy
// that seeds the trade service's own), and small helpers for items and for trade
// tables written inline.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Random.h"
#include "engine/Service.h"
#include "fixtures/GameWorld.h"
#include "items/ItemCatalogue.h"
#include "state/SaveFormat.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "trade/Trade.h"

namespace tradetest {

using eng::Array;
using eng::Dict;
using eng::Var;

inline int 码(const char* 名称) { return Item->物品编号(名称); }
inline int 词(const char* 名称) { return Item->词条编号(名称); }

// An item of a code without random abilities, so its value is its catalogue value.
inline Var 物(int 编号, double 质量 = 50, Dict 附加 = {}) {
    附加.set("无随机能力", true);
    auto it = Item->创建物品(编号, 质量, 附加);
    return it ? Var(it) : Var();
}
inline Var 物(const char* 名称, double 质量 = 50, Dict 附加 = {}) { return 物(码(名称), 质量, std::move(附加)); }
inline Var 商品物(const char* 名称, double 质量 = 50, Dict 附加 = {}) {
    Var v = 物(名称, 质量, std::move(附加));
    if (auto it = 物品对象(v)) it->数据["商品"] = true;
    return v;
}

// A test item row (code 99000 + n) with an exact value and words, at quality 50 (ratio 1).
inline Var 定制物(int n, int64_t 价值, Array 词条 = {}, bool 商品 = false) {
    const int code = 99000 + n;
    Item->物品.set(code, Dict{{"名称", "测试物品" + std::to_string(n)}, {"类型", 7}, {"价值", 价值}, {"图片", 1},
                              {"词条", 词条}});
    auto it = std::make_shared<背包_道具基类>();
    it->数据 = Dict{{"编号", code}, {"质量", 50}};
    if (商品) it->数据["商品"] = true;
    return Var(it);
}

// The markets of the game in a fixture text, so fixture traders can name them.
inline const char* 市场表文本() {
    return R"({"市场": [
        {"名称": "旧金山", "价格范围": [-0.45, 0.7], "特殊": [{"词条": "奢侈品", "价格修正": 0.1, "价格范围": [-0.1, 0.3]}]},
        {"名称": "拉斯维加斯", "价格范围": [-0.7, 0.6], "特殊": [{"词条": "食物", "价格修正": 0.3}, {"词条": "奢侈品", "价格修正": 0.3}]},
        {"名称": "游商"}]})";
}

inline const char* 优惠券表文本() {
    return R"({"优惠券": [{"编号": "旧金山优惠券90", "减免": 0.1}, {"编号": "旧金山优惠券50", "减免": 0.5}]})";
}

// Trade tables from fixture texts; the test fails on any fault they hold.
inline std::shared_ptr<交易表> 小表(const std::string& 交易者, const std::string& 市场 = 市场表文本(),
                                    const std::string& 游戏 = 优惠券表文本()) {
    std::vector<std::string> errors;
    auto t = 交易表::读取(交易者, 市场, 游戏, errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return t;
}

class 交易夹具 : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Random::set_entropy_source([] { return uint64_t{4242}; });
        测试::开始游戏世界();
        eng::Random::game().seed_with(11);
        Trade->初始化交易者();
    }
    // Puts a service over fixture tables in place of the packaged one.
    void 使用表(std::shared_ptr<交易表> t) {
        Trade.replace(std::make_unique<交易服务>(std::move(t)));
        Trade->初始化交易者();
    }
};

// The goods of a trader that are items (empty slots left out).
inline std::vector<物品指针> 货物(const std::string& 角色) {
    std::vector<物品指针> out;
    for (const Var& v : Trade->道具(角色))
        if (auto it = 物品对象(v)) out.push_back(it);
    return out;
}

}  // namespace tradetest
