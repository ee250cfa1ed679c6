// The two save members of trade: written, checked and read back; a load mid-cycle
// keeps the day's prices; missing markets and traders; bad members refused before
// anything changes.
#include "engine/Json.h"
#include "trade_hub_fixture.h"

using namespace tradetest;

namespace {

Var 解析(const std::string& text) {
    auto p = eng::parse_json(text, eng::JsonNumbers::Real, 64);
    EXPECT_TRUE(p.ok) << p.error << "\n" << text.substr(0, 200);
    return p.value;
}
std::string 写(const char* key) { return 存档格式::成员(key).写(); }
std::string 查(const char* key, const Var& v) { return 存档格式::检查成员(key, v); }
void 读(const char* key, const Var& v) { 存档格式::成员(key).读(v); }

// What the main screen does before it reads a save: a fresh service with records.
void 新服务() {
    Trade.replace(std::make_unique<交易服务>());
    Trade->初始化交易者();
}

TEST_F(交易夹具, 市场数据存进度读档不改当天价格) {
    Trade->价格初始化();
    for (int d = 0; d < 4; ++d) Trade->价格变化();
    const Var rope = 物("绳索");
    const double before = Trade->计算商品价格("1", rope);
    const std::string text = 写("市场数据");
    EXPECT_NE(text.find("\"进度\":0.4"), std::string::npos) << text;
    EXPECT_EQ(text.find(' '), std::string::npos) << "compact";
    const Var saved = 解析(text);
    EXPECT_EQ(查("市场数据", saved), "");
    新服务();
    读("市场数据", saved);
    读("交易库存", 解析(写("交易库存")));
    Trade->补足市场种子();  // the load step after both members
    EXPECT_EQ(Trade->计算商品价格("1", rope), before);
    EXPECT_EQ(写("市场数据"), text);

    // A market the save lacks starts afresh; an unknown one is skipped.
    Var partial = saved.duplicate(true);
    partial.dict().erase("游商");
    partial["月球"] = Dict{{"当前种子", 1}, {"目标种子", 2}};
    EXPECT_EQ(查("市场数据", partial), "");
    新服务();
    读("市场数据", partial);
    读("交易库存", Dict{});
    Trade->补足市场种子();
    const auto& wander = Trade->价格变动种子[static_cast<size_t>(Trade->表().游商市场())];
    EXPECT_TRUE(wander.有种子());
    EXPECT_EQ(wander.进度(), 0.0);
    EXPECT_EQ(Trade->计算商品价格("1", rope), before);
}

TEST_F(交易中枢, 没有市场数据的存档读入后市场重新开始) {
    const std::string whole = 存档格式::生成存档文本();
    const size_t at = whole.find("\"市场数据\": ");
    ASSERT_NE(at, std::string::npos);
    const size_t end = whole.find("\n", at);
    auto checked = 存档格式::检查存档文本(whole.substr(0, at) + whole.substr(end + 1));
    ASSERT_TRUE(checked.ok) << checked.错误;
    新服务();
    存档格式::载入(checked.数据);
    for (const 市场状态& m : Trade->价格变动种子) EXPECT_TRUE(m.有种子());
    EXPECT_FALSE(Trade->道具("15").get(0, {}).is_null()) << "the saved stock came back";
}

TEST_F(交易夹具, 交易库存往返) {
    Trade->刷新交易者库存();
    Trade->商品["3"]["资金"] = 4321;
    const std::string text = 写("交易库存");
    EXPECT_EQ(text.rfind("{\n\"0\": {", 0), 0u) << text.substr(0, 40);
    EXPECT_LT(text.find("\"25\": "), text.find("\"99\": ")) << "the traders' own order";
    Var saved = 解析(text);
    ASSERT_EQ(查("交易库存", saved), "");

    // A save that lacks a trader keeps his start-up record; unknown ids are skipped.
    saved.dict().erase("15");
    saved["77"] = saved.get("3", {}).duplicate(true);
    新服务();
    Trade->刷新可购买商品("15", 0, 10);
    const size_t fifteen = Trade->道具("15").size();
    读("交易库存", saved);
    EXPECT_EQ(Trade->商品["3"]["资金"].i(), 4321);
    EXPECT_FALSE(Trade->商品.has("77"));
    EXPECT_EQ(Trade->道具("15").size(), fifteen);
    const auto goods = 货物("16");
    ASSERT_FALSE(goods.empty());
    EXPECT_TRUE(goods.front()->数据.get("商品", false).truthy());
    // Written again, the loaded stock gives the same text for every trader it held.
    Var again = 解析(写("交易库存"));
    EXPECT_EQ(again.get("16", {}), 解析(text).get("16", {}));
}

TEST_F(交易夹具, 坏的交易成员在替换游戏之前被拒绝) {
    struct Case {
        const char* 名;
        const char* 成员;
        const char* json;
    };
    const std::vector<Case> cases = {
        {"not a record", "交易库存", "[]"},
        {"negative money", "交易库存", R"({"1": {"资金": -1, "道具": [], "物资": {}}})"},
        {"fractional money", "交易库存", R"({"1": {"资金": 1.5, "道具": [], "物资": {}}})"},
        {"money as text", "交易库存", R"({"1": {"资金": "100", "道具": [], "物资": {}}})"},
        {"goods not a list", "交易库存", R"({"1": {"资金": 1, "道具": {}, "物资": {}}})"},
        {"an unknown item", "交易库存", R"({"1": {"资金": 1, "道具": [{"编号": 987654}], "物资": {}}})"},
        {"a seed missing", "市场数据", R"({"游商": {"当前种子": 1}})"},
        {"a seed as text", "市场数据", R"({"游商": {"当前种子": "1", "目标种子": 2}})"},
        {"progress of 1", "市场数据", R"({"游商": {"当前种子": 1, "目标种子": 2, "进度": 1}})"},
        {"negative progress", "市场数据", R"({"游商": {"当前种子": 1, "目标种子": 2, "进度": -0.1}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        EXPECT_NE(查(c.成员, 解析(c.json)), "");
    }
    std::string huge = R"({"1": {"资金": 1, "道具": [)";
    for (size_t i = 0; i <= 存档格式::最大背包; ++i) huge += i ? ",null" : "null";
    EXPECT_NE(查("交易库存", 解析(huge + "]}}")), "") << "goods lists are bounded";
    EXPECT_EQ(查("市场数据", 解析(R"({"游商": {"当前种子": -5, "目标种子": 2}})")), "") << "进度 may be absent";
}

}  // namespace
