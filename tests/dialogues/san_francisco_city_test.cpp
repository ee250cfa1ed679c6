// San Francisco's city set, the auction house and the stock terminals: scenarios of
// state, choices and state after — the toll and the gate's prices at their bounds,
// the gate's three bands, the search (worn goods shown first, exactly the found slots
// emptied), the bribe's conditions, the permanent pass left in the window, the
// standoff built though the page never leads there, the Left Bank per head; an
// auction nobody can afford, one the player wins and leaves in the window, a bidder's
// win; the market tax by the leader's skill alone.
#include "items/ItemObject.h"
#include "san_francisco_fixture.h"
#include "skills/SkillIds.h"
#include "state/Statuses.h"
#include "trade/StockPanel.h"

using namespace dlgtest;

namespace {

using 城 = 旧金山测试;

TEST_F(城, 过路费和入城价格在边界上) {
    struct Case {
        const char* 入口;
        const char* 选项;
        int64_t 资金;
        bool 可选;
        const char* 提示;
    };
    const std::vector<Case> cases = {
        {"初次进入旧金山外围", "\"我知道了...\"", 50, true, "花费50美元"},
        {"初次进入旧金山外围", "\"我知道了...\"", 49, false, "花费50美元(持有的资金不足)"},
        {"旧金山入城审查", "购买一次性通行证", 30, true, "花费30美元。"},
        {"旧金山入城审查", "购买一次性通行证", 29, false, "花费30美元(持有的资金不足)"},
        {"旧金山入城审查", "购买永久通行证", 2000, true, "花费2000美元。"},
        {"旧金山入城审查", "购买永久通行证", 1999, false, "花费2000美元(持有的资金不足)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.选项) + " " + std::to_string(c.资金));
        设资金(c.资金);
        开始("旧金山", c.入口);
        ASSERT_TRUE(推进到选项());
        ASSERT_NE(选项(c.选项), nullptr);
        EXPECT_EQ(选项(c.选项)->可选(), c.可选);
        EXPECT_EQ(选项(c.选项)->数据.get("提示", "").str(), c.提示);
        const bool gate = std::string(c.入口) == "旧金山入城审查";
        if (gate) {
            EXPECT_EQ(标签(), (std::vector<std::string>{"购买一次性通行证", "购买永久通行证", "展示通行证", "离开"}));
        }
        播完({gate ? "离开" : "拒绝付钱"});
        EXPECT_EQ(资金(), c.资金);
    }
}

TEST_F(城, 付过路费的人听到城里的规矩) {
    设资金(80);
    开始("旧金山", "初次进入旧金山外围");
    播完({"\"我知道了...\""});
    EXPECT_EQ(资金(), 30);
    EXPECT_TRUE(看到("税务警察"));
}

TEST_F(城, 商会关系决定关卡的三种态度) {
    struct Case {
        int 关系;
        const char* 看到;
        bool 有选项;
    };
    const std::vector<Case> cases = {
        {-25, "进中心区要通行证", true}, {-26, "黑名单", false}, {-60, "黑名单", false}, {-61, "呼叫支援", true}, {40, "一次性通行证", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.关系);
        商会关系(c.关系);
        站在(4, 33, 2);
        开始("旧金山", "旧金山入城审查");
        EXPECT_TRUE(步进到(c.看到));
        EXPECT_EQ(推进到选项(), c.有选项);
        if (c.有选项) 播完({c.关系 < -60 ? "撤退" : "离开"});
        EXPECT_EQ(对话窗口::当前(), nullptr);
        EXPECT_EQ(位置(), (Var(Array{4, 33, c.关系 < -60 ? 1 : 2})));
    }
}

TEST_F(城, 对峙时进攻伤关系_撤退退到最外围) {
    商会关系(-70);
    站在(4, 33, 2);
    开始("旧金山", "旧金山入城审查");
    播完({"攻击守卫"});
    EXPECT_EQ(CampData->取阵营好感度(阵营编号::大湾区商会), -85);
    EXPECT_EQ(位置(), (Var(Array{4, 33, 2})));
    开始("旧金山", "旧金山入城审查");
    播完({"撤退"});
    EXPECT_EQ(CampData->取阵营好感度(阵营编号::大湾区商会), -85);
    EXPECT_EQ(位置(), (Var(Array{4, 33, 1})));
}

// The search: worn goods are listed first, then the bag's; "......" empties exactly
// the found slots, costs 5 standing and leaves the party outside.
TEST_F(城, 搜查先列身上的赃物_没收只清空找到的格子) {
    struct Case {
        const char* 名;
        bool 背包, 身上;
    };
    const Dict stolen{{"增加词条", Array{词条代码::鲨鱼帮赃物}}};
    for (const Case& c : std::vector<Case>{{"只在背包", true, false}, {"只在同伴身上", false, true}, {"两处都有", true, true}}) {
        SCOPED_TRACE(c.名);
        Global->英雄数组.resize(1);
        auto mate = 加同伴();
        清空背包();
        商会关系(0);
        站在(4, 33, 2);
        const Var clean = 放入(物品代码::武士刀, 60);
        Var in_bag, worn;
        if (c.背包) in_bag = 放入(物品代码::妖刀村正, 60, stolen);
        if (c.身上) {
            worn = Var(Item->创建物品(物品代码::武士刀, 60, stolen));
            mate->装备列表()[0] = worn;
        }
        开始("旧金山", "赃物搜查");
        ASSERT_TRUE(推进到选项());
        const auto shows = 视图<DHWZ>();
        ASSERT_EQ(shows.size(), 1u);
        Array expected;
        if (c.身上) expected.push_back(worn);
        if (c.背包) expected.push_back(in_bag);
        EXPECT_EQ(shows[0]->数据.get("物品", Array{}), Var(expected));
        播完({"......"});
        EXPECT_TRUE(有提示("失去了所有带有【鲨鱼帮赃物】词条的道具。"));
        EXPECT_EQ(CampData->取阵营好感度(阵营编号::大湾区商会), -5);
        EXPECT_EQ(位置(), (Var(Array{4, 33, 2})));
        EXPECT_EQ(件数(物品代码::武士刀), 1) << "the clean sword stays";
        EXPECT_EQ(件数(物品代码::妖刀村正), 0);
        EXPECT_TRUE(mate->装备列表()[0].is_null());
        EXPECT_TRUE(Lord->背包.has(clean));
    }
}

TEST_F(城, 搜不到赃物就放行) {
    站在(4, 33, 2);
    开始("旧金山", "赃物搜查");
    播完();
    EXPECT_TRUE(看到("什么也没找到"));
    EXPECT_EQ(位置(), (Var(Array{4, 33, 3})));
}

TEST_F(城, 贿赂要一百资金和社交高于五) {
    struct Case {
        int64_t 资金;
        int 社交;
        bool 有贿赂;
    };
    const Dict stolen{{"增加词条", Array{词条代码::鲨鱼帮赃物}}};
    for (const Case& c : std::vector<Case>{{100, 6, true}, {100, 5, false}, {99, 9, false}, {5000, 9, true}}) {
        SCOPED_TRACE(std::to_string(c.资金) + " / " + std::to_string(c.社交));
        清空背包();
        const Var goods = 放入(物品代码::妖刀村正, 60, stolen);
        设资金(c.资金);
        领队()->数据["社交"] = c.社交;
        站在(4, 33, 2);
        开始("旧金山", "赃物搜查");
        ASSERT_TRUE(推进到选项());
        ASSERT_EQ(选项("贿赂警卫") != nullptr, c.有贿赂);
        if (!c.有贿赂) {
            播完({"......"});
            continue;
        }
        EXPECT_EQ(选项("贿赂警卫")->数据.get("提示", "").str(), "花费100美元。");
        播完({"贿赂警卫"});
        EXPECT_EQ(资金(), c.资金 - 100);
        EXPECT_TRUE(Lord->背包.has(goods));
        EXPECT_EQ(位置(), (Var(Array{4, 33, 3})));
    }
}

// The pass is paid for: left in the window it goes to the party's pile; the party
// enters without a search.
TEST_F(城, 永久通行证留在窗口里就放到地上) {
    for (bool take : {true, false}) {
        SCOPED_TRACE(take);
        设资金(2000);
        清空背包();
        站在(4, 33, 2);
        Lord->全局开关["旧金山审查"] = false;
        Global->地图资源 = Dict{};
        应答("WZSJ", take ? 回答::全部收下() : 回答::固定(Array{}));
        开始("旧金山", "旧金山入城审查");
        播完({"购买永久通行证"});
        EXPECT_EQ(资金(), 0);
        EXPECT_TRUE(开关值("旧金山审查").truthy());
        EXPECT_EQ(件数(物品代码::旧金山永久通行证), take ? 1 : 0);
        EXPECT_EQ(有提示("未带走的物品留在了地上。"), !take);
        EXPECT_EQ(Global->地图资源.empty(), take);
        EXPECT_EQ(位置(), (Var(Array{4, 33, 3})));
        EXPECT_FALSE(看到("例行检查"));
    }
}

TEST_F(城, 持证的人看到第二种招呼并能出示通行证) {
    Lord->全局开关["旧金山审查"] = true;
    放入(物品代码::旧金山永久通行证, 70);
    站在(4, 33, 2);
    开始("旧金山", "旧金山入城审查");
    ASSERT_TRUE(推进到选项());
    EXPECT_TRUE(页上有("又是你们"));
    播完({"展示通行证"});
    EXPECT_TRUE(看到("没问题，进去吧。"));
    EXPECT_EQ(件数(物品代码::旧金山永久通行证), 1) << "the pass stays with the party";
    EXPECT_EQ(资金(), 100000);
}

// Per head: a party of three pays three times; each hero eats, gets one card per
// course and one 饱餐 per course.
TEST_F(城, 左岸餐厅按人头收费_每道菜一层饱餐) {
    加同伴();
    加同伴();
    设资金(795);
    开始("旧金山", "左岸餐厅_前菜");
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(选项("法式洋葱汤")->数据.get("提示", "").str(), "花费 195 资金");
    EXPECT_EQ(选项("鹅肝酱")->数据.get("提示", "").str(), "花费 390 资金");
    EXPECT_TRUE(选项("鹅肝酱")->可选());
    ASSERT_TRUE(选("法式洋葱汤"));
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(视图<DHSJBH>().size(), 3u);
    EXPECT_TRUE(选项("红酒炖牛肉")->可选()) << "600 left, exactly the price";
    播完({"红酒炖牛肉"});
    EXPECT_EQ(资金(), 0);
    for (size_t i = 0; i < 3; ++i) {
        auto h = 队员(i);
        EXPECT_EQ(h->取状态层数_直接(状态编号::饱餐), 6);
        EXPECT_EQ(h->取状态时间(状态编号::饱餐), 2);
    }
    EXPECT_TRUE(看到("这钱花得值"));
}

TEST_F(城, 钱不够的菜不能点_离开就吃完前菜走人) {
    设资金(129);
    开始("旧金山", "左岸餐厅_前菜");
    ASSERT_TRUE(推进到选项());
    EXPECT_TRUE(选项("法式洋葱汤")->可选());
    EXPECT_FALSE(选项("鹅肝酱")->可选());
    ASSERT_TRUE(选("法式洋葱汤"));
    ASSERT_TRUE(推进到选项());
    EXPECT_FALSE(选项("奶油炖鸡")->可选());
    播完({"离开"});
    EXPECT_EQ(资金(), 64);
    EXPECT_FALSE(看到("这钱花得值"));
}

// --- the auction

class 拍卖 : public 旧金山测试 {
protected:
    // The auction up to its first start price; then every bidder's budget set to 预算
    // and, when asked, no more lots to come.
    int64_t 开拍(int64_t 预算, bool 只此一件) {
        开始("旧金山拍卖行", "参与拍卖");
        EXPECT_TRUE(步进到("起拍价"));
        NDH* w = 对话窗口::当前();
        if (!w) return 0;
        Dict budgets;
        for (int id = 1; id <= 5; ++id) budgets[id] = Dict{{"预算", 预算}};
        w->内置数据["角色预算"] = budgets;
        if (只此一件) w->内置数据["商品"] = Array{};
        return w->内置数据.get("商品价格", 0).i();
    }
};

TEST_F(拍卖, 起拍价没人付得起_玩家放弃就流拍) {
    const int64_t price = 开拍(0, true);
    ASSERT_GT(price, 0);
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(标签().back(), "还是算了...");
    播完({"还是算了..."});
    EXPECT_EQ(资金(), 100000);
    EXPECT_EQ(窗口次数("WZSJ"), 0);
    EXPECT_TRUE(看到("流拍"));
    EXPECT_TRUE(看到("十天之后"));
}

// The player's bid stands when nobody answers it: paid at once, and what the player
// leaves in the window goes to the party's pile; the auction goes on after it.
TEST_F(拍卖, 玩家拍下的东西留在窗口里就放到地上) {
    Global->地图资源 = Dict{};
    应答("WZSJ", 回答::固定(Array{}));
    const int64_t price = 开拍(0, true);
    const int64_t offer = static_cast<int64_t>(price + price * 1 * 0.1);
    ASSERT_TRUE(推进到选项());
    const std::string label = "出价:" + std::to_string(offer) + "(加价10%)";
    ASSERT_NE(选项(label), nullptr) << ::testing::PrintToString(标签());
    播完({label});
    EXPECT_EQ(资金(), 100000 - offer);
    EXPECT_EQ(窗口次数("WZSJ"), 1);
    EXPECT_TRUE(有提示("未带走的物品留在了地上。"));
    EXPECT_FALSE(Global->地图资源.empty());
    EXPECT_TRUE(看到("恭喜[^队伍:0:名称^]拍得") || 看到("恭喜测试者拍得"));
    EXPECT_TRUE(看到("十天之后")) << "the auction closes after the window";
}

TEST_F(拍卖, 出不起的加价不能选) {
    const int64_t price = 开拍(0, true);
    设资金(static_cast<int64_t>(price + price * 0.2));
    ASSERT_TRUE(推进到选项());
    const auto labels = 标签();
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_TRUE(选项(labels[0])->可选());
    EXPECT_TRUE(选项(labels[1])->可选());
    EXPECT_FALSE(选项(labels[2])->可选());
    EXPECT_TRUE(选项("还是算了...")->可选());
    播完({"还是算了..."});
}

// Only 查克 can pay: he bids at the first pass, is congratulated by his form of
// address and pays from his budget.
TEST_F(拍卖, 竞拍者拍下时用称谓道贺并扣预算) {
    const int64_t price = 开拍(0, true);
    NDH* w = 对话窗口::当前();
    ASSERT_NE(w, nullptr);
    w->内置数据["角色预算"][4] = Dict{{"预算", price * 10}};
    答.选项 = -1;  // whenever asked, "还是算了..."
    播完();
    EXPECT_TRUE(看到("恭喜这位先生拍得"));
    EXPECT_EQ(资金(), 100000);
    EXPECT_EQ(窗口次数("WZSJ"), 0);
}

// --- the stock terminals

TEST_F(城, 股票交易税只看领队的避税专家) {
    struct Case {
        const char* 步;
        int 领队等级, 同伴等级;
        double 税;
        std::vector<std::string> 股票;
    };
    const std::vector<Case> cases = {
        {"旧金山股票", 0, 0, 0.05, {"0", "1", "2", "3", "4"}}, {"旧金山股票", 1, 0, 0.025, {"0", "1", "2", "3", "4"}},
        {"拉斯维加斯股票", 0, 0, 0.1, {"5", "6", "7"}},        {"拉斯维加斯股票", 2, 0, 0.05, {"5", "6", "7"}},
        {"旧金山股票", 0, 3, 0.05, {"0", "1", "2", "3", "4"}},
    };
    const int skill = static_cast<int>(skills::技能编号::避税专家);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.步) + " " + std::to_string(c.领队等级) + "/" + std::to_string(c.同伴等级));
        Global->英雄数组.resize(1);
        领队()->数据["技能"] = Dict{{skill, c.领队等级}};
        加同伴()->数据["技能"] = Dict{{skill, c.同伴等级}};
        开始("股票机器", c.步);
        ASSERT_TRUE(推进到选项());
        NDH* w = 对话窗口::当前();
        ASSERT_NE(w, nullptr);
        GPJ* panel = 找节点<GPJ>(*w);
        ASSERT_NE(panel, nullptr);
        const Var market = panel->内容;
        EXPECT_DOUBLE_EQ(market.get("交易税", -1).f(), c.税);
        std::vector<std::string> ids;
        for (const Var& s : market.get("股票序列", Array{}).arr()) ids.push_back(s.str());
        EXPECT_EQ(ids, c.股票);
        EXPECT_EQ(标签(), (std::vector<std::string>{"离开"}));
        播完({"离开"});
        EXPECT_EQ(资金(), 100000);
    }
}

}  // namespace
