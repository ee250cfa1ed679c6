// The stock-market panel in a test host standing for the dialogue window: labels,
// the chart, stepping through companies, buying and selling through the real number
// picker with the tax, toasts and the lock.
#include "items/SmallWindows.h"
#include "trade/StockPanel.h"
#include "trade_hub_fixture.h"

using namespace tradetest;

namespace {

// What the panel needs of the dialogue window: a top bar to refresh and a chip counter.
struct 对话宿主 : eng::VBox {
    int 刷新次数 = 0;
    对话宿主() : eng::VBox("宿主") {
        bind_method("刷新顶部数据", [this](const Array&) {
            ++刷新次数;
            return Var();
        });
        add<eng::Label>("筹码", "筹码 0");
    }
};

class 股票 : public 交易中枢 {
protected:
    GPJ* 打开(Array ids, double tax) {
        宿主 = hub->浮动节点->add<对话宿主>();
        auto p = 窗口表::创建("GPJ");
        auto* w = dynamic_cast<::窗口*>(p.get());
        EXPECT_NE(w, nullptr) << "the dialogue window hands 内容 to a window";
        if (w) w->设置输入(Dict{{"内容", Dict{{"市场名称", "旧金山证券交易所"}, {"股票序列", ids}, {"交易税", tax}}}});
        GPJ* panel = static_cast<GPJ*>(宿主->add_child(std::move(p)));
        tree.step(0.01);
        return panel;
    }
    void 定价(const char* id, std::vector<double> prices, int64_t on_sale = 500, int64_t held = 0) {
        Array v;
        for (double p : prices) v.push_back(p);
        while (v.size() < 31) v.insert(0, prices.front());
        Var rec = Global->股票.get(id, {});
        rec["价值"] = v;
        rec["散股数量"] = on_sale;
        rec["持股数量"] = held;
    }
    // Presses 购买 or 出售, moves the real picker to n and confirms.
    int64_t 交易(GPJ* panel, const char* button, int n) {
        panel->find_as<eng::Button>(std::string("列/按钮/") + button)->press();
        tree.step(0.01);
        auto* picker = hub->浮动节点->find_child_recursive("SZXZ");
        auto* szxz = dynamic_cast<SZXZ*>(picker);
        EXPECT_NE(szxz, nullptr);
        if (!szxz) return -1;
        const int most = szxz->最大值;
        szxz->数值变动(n);
        szxz->确认();
        tree.step(0.01);
        tree.step(0.01);
        return most;
    }
    对话宿主* 宿主 = nullptr;
};

TEST_F(股票, 含税的买卖) {
    定价("0", {8.3}, 500);
    Global->主数据["资金"] = 100;
    GPJ* p = 打开(Array{"0", "1"}, 0.05);
    EXPECT_EQ(p->文字("交易税"), "交易税:5%");
    EXPECT_EQ(交易(p, "购买", 1), 11) << "min(int(100 / 8.715), on sale)";
    EXPECT_EQ(Global->主数据["资金"].i(), 92);
    EXPECT_TRUE(有提示("购买了 1 股【赫斯特制药】。"));
    EXPECT_EQ(Global->股票.get("0", {}).get("散股数量", 0).i(), 499);
    Global->主数据["资金"] = 1000;
    交易(p, "购买", 10);
    EXPECT_EQ(Global->主数据["资金"].i(), 1000 - 87);
    EXPECT_EQ(p->文字("持股数量"), "持股:11");
    EXPECT_EQ(p->文字("持股价值"), "价值:91") << "int(8.3 × 11) at today's price";
    EXPECT_GE(宿主->刷新次数, 2);
    清提示();
    交易(p, "出售", 5);
    EXPECT_EQ(Global->主数据["资金"].i(), 913 + static_cast<int64_t>(5 * 8.3 * 0.95));
    EXPECT_TRUE(有提示("出售了 5 股【赫斯特制药】。"));

    // A chosen 0 changes nothing and says nothing.
    清提示();
    交易(p, "购买", 0);
    EXPECT_TRUE(提示们().empty());
}

TEST_F(股票, 最低付一块而卖出可能一分不得) {
    定价("2", {0.5}, 10);
    定价("3", {0.2}, 10, 3);
    GPJ* p = 打开(Array{"2"}, 0);
    EXPECT_EQ(p->文字("交易税"), "") << "no tax label at 0";
    Global->主数据["资金"] = 10;
    交易(p, "购买", 1);
    EXPECT_EQ(Global->主数据["资金"].i(), 9);
    p->queue_free();
    tree.step(0.01);
    p = 打开(Array{"3"}, 0.1);
    清提示();
    交易(p, "出售", 3);
    EXPECT_EQ(Global->主数据["资金"].i(), 9);
    EXPECT_FALSE(有提示("获得了"));
    EXPECT_TRUE(有提示("出售了 3 股"));
    EXPECT_EQ(Global->股票.get("3", {}).get("持股数量", -1).i(), 0);
}

TEST_F(股票, 标签图表与翻页) {
    struct Case {
        std::vector<double> 价;
        const char* 上涨;
        const char* 下跌;
    };
    for (const Case& c : std::vector<Case>{{{10, 11}, "10.00%", ""}, {{10, 9}, "", "-10.00%"}, {{10, 10}, "", "0.00%"}}) {
        定价("1", c.价);
        GPJ* p = 打开(Array{"1"}, 0);
        EXPECT_EQ(p->文字("上涨"), c.上涨);
        EXPECT_EQ(p->文字("下跌"), c.下跌);
        p->queue_free();
        tree.step(0.01);
    }
    for (auto [tax, text] : {std::pair{0.05, "5"}, std::pair{0.025, "2.5"}, std::pair{0.1, "10"}}) EXPECT_EQ(税率文字(tax), text);

    // The chart: the highest price at y 25, a bar only where the price moved.
    定价("4", {4, 8, 8, 6});
    GPJ* p = 打开(Array{"4", "5", "6"}, 0);
    ASSERT_EQ(p->折线().size(), 31u);
    EXPECT_FLOAT_EQ(p->折线()[28].y, 25);
    EXPECT_FLOAT_EQ(p->折线()[30].x, 300);
    ASSERT_EQ(p->柱们().size(), 2u);
    EXPECT_TRUE(p->柱们()[0].涨);
    EXPECT_FALSE(p->柱们()[1].涨);
    EXPECT_FLOAT_EQ(p->柱们()[1].x0, 298);
    EXPECT_EQ(p->文字("最高价"), "最高价:8.00");
    // Steps wrap both ways.
    p->切换股票(-1);
    EXPECT_EQ(p->当前编号(), "6");
    p->切换股票(1);
    EXPECT_EQ(p->当前编号(), "4");
    p->锁定();
    for (const char* b : {"上一个", "下一个", "购买", "出售"}) EXPECT_TRUE(p->find_as<eng::Button>(std::string("列/按钮/") + b)->disabled());
    EXPECT_TRUE(p->禁用);
}

}  // namespace
