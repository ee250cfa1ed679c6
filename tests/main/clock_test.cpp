#include <cmath>

#include "hub_fixture.h"
#include "engine/BaseButton.h"
#include "heroes/Hero.h"
#include "main/Notices.h"
#include "main/Stocks.h"

using namespace hubtest;

namespace {

TEST_F(中枢, 八小时一次推进按顺序运行规则) {
    特殊->代码.clear();
    特殊->时刻.clear();
    设时间(1, 4, 8, 9, 30);
    hub->新增延迟事件(Dict{{"事件集", "特殊"}, {"编号", "延迟"}}, Dict{}, 3);
    size_t events = Global->地图事件.size();
    hub->时间流逝(480);
    EXPECT_EQ(时间文本(), "1/4/8 17:30");
    // One travel step for the whole block, eight hourly unit steps, one box refresh.
    EXPECT_EQ(计数("移动"), 1u);
    EXPECT_EQ(计数("单位移动"), 8u);
    EXPECT_EQ(计数("刷新界面"), 1u);
    EXPECT_EQ(地图调用.front(), "移动");
    EXPECT_EQ(地图调用.back(), "刷新界面");
    // The delayed event fires in the third hour rule, at 12:00.
    ASSERT_EQ(特殊->代码, std::vector<std::string>{"延迟"});
    EXPECT_EQ(特殊->时刻[0], 12);
    // The noon event is placed; lifetimes may have retired some of the opening ones.
    EXPECT_GE(Global->地图事件.size() + 8, events);
    EXPECT_EQ(hub->时间标题->text(), "4月 8日 17时30分 春季");
}

TEST_F(中枢, 日月年的进位) {
    struct Case {
        const char* 名;
        int 月, 日, 时, 分, 分钟;
        const char* 期望;
        int64_t 存款, 存款后;
        size_t 补货;
    };
    const std::vector<Case> cases = {
        {"midnight", 4, 8, 23, 30, 40, "1/4/9 0:10", 1000, 1000, 0},
        {"month end", 4, 29, 23, 59, 1, "1/5/0 0:0", 1000, 1005, 1},
        {"small deposit", 4, 29, 23, 59, 1, "1/5/0 0:0", 199, 199, 1},
        {"year end", 12, 29, 23, 59, 1, "2/1/0 0:0", 0, 0, 1},
        {"restock day", 4, 5, 23, 0, 60, "1/4/6 0:0", 0, 0, 1},
        {"two days", 4, 10, 12, 0, 2 * 1440, "1/4/12 12:0", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        设时间(1, c.月, c.日, c.时, c.分);
        Lord->全局开关["旧金山商会存款"] = c.存款;
        地图调用.clear();
        int64_t alive = Global->主数据.get("存活时间", 1).i();
        hub->时间流逝(c.分钟);
        EXPECT_EQ(时间文本(), c.期望);
        EXPECT_EQ(Lord->全局开关.get("旧金山商会存款", 0).i(), c.存款后);
        EXPECT_EQ(计数("补货"), c.补货);
        EXPECT_EQ(Global->主数据.get("存活时间", 1).i() - alive, c.分钟 >= 1440 ? 2 : 1);
    }
}

TEST_F(中枢, 不足一分钟的推进什么也不做) {
    设时间(1, 4, 8, 9, 0);
    for (int n : {0, -30}) {
        hub->时间流逝(n);
        EXPECT_EQ(时间文本(), "1/4/8 9:0");
    }
    EXPECT_TRUE(地图调用.empty());
}

TEST_F(中枢, 每日变异与冷却衰减) {
    设时间(1, 4, 8, 23, 59);
    Lord->全局开关["变异类型"] = 2;
    Lord->全局开关["变异度"] = 299;
    Lord->地图探索数据[0].arr()[0]["冷却"] = 50;
    Lord->地图探索数据[0].arr()[1]["冷却"] = 200;
    Lord->探索冷却["某行动"] = 2;
    hub->时间流逝(1);
    EXPECT_EQ(Lord->全局开关.get("变异度", 0).f(), 300);
    EXPECT_EQ(Lord->地图探索数据[0].arr()[0].get("冷却", 0).f(), 30);
    EXPECT_EQ(Lord->地图探索数据[0].arr()[1].get("冷却", 0).f(), 160);
    EXPECT_EQ(Lord->探索冷却.get("某行动", 0).i(), 1);
    hub->时间流逝(60);
    EXPECT_FALSE(Lord->探索冷却.has("某行动"));
}

TEST_F(中枢, 变异模式每日的变化) {
    struct Case {
        int 模式;
        double 起点;
        int64_t 等级;  // the leader's level, for mode 3
        double 期望;
    };
    const std::vector<Case> cases = {
        {0, 0, 1, 0},     {1, 10, 1, 11},    {1, 300, 1, 300}, {2, 0, 1, 2},     {3, 0, 151, 75.5},
        {3, 0, 900, 300}, {4, 300, 1, 300},  {5, 200, 1, 201}, {5, 900, 1, 900},
    };
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    ASSERT_TRUE(leader);
    ASSERT_EQ(Global->英雄数组.size(), 1u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.模式);
        设时间(1, 4, 8, 23, 59);
        Lord->全局开关["变异类型"] = c.模式;
        Lord->全局开关["变异度"] = c.起点;
        leader->数据["等级"] = c.等级;
        hub->时间流逝(1);
        EXPECT_EQ(Lord->全局开关.get("变异度", -1).f(), c.期望);
    }
    Lord->全局开关["变异类型"] = 5;
    hub->时间流逝(1);
    EXPECT_EQ(Lord->全局开关.get("等级上限", 0).i(), 500);
}

TEST_F(中枢, 城市开关按时日与补货日变化) {
    Dict& f = Lord->全局开关;
    // Every hour: the hotel stay counts down, a part of an hour as a whole one.
    for (auto [before, after] : std::vector<std::pair<Var, Var>>{{24, 23}, {0.5, 0}, {0, 0}}) {
        设时间(1, 4, 8, 10, 59);
        f["拉斯维加斯_凯撒宫住宿时间"] = before;
        hub->时间流逝(1);
        EXPECT_EQ(f.get("拉斯维加斯_凯撒宫住宿时间", -1), after) << before.str();
        EXPECT_TRUE(f.get("拉斯维加斯_凯撒宫住宿时间", -1).is_int());
    }
    // Every day: counters move, the vending machine cools down to 0 and no further.
    f["拉斯维加斯_自动售货机冷却"] = 1;
    f["盐湖城_节日随机"] = true;
    const int64_t 节日 = f.get("盐湖城_上次节日时间", 0).i(), 倒计时 = f.get("随机城市事件倒计时", 0).i();
    f["拉斯维加斯_装备轮盘赌种子"] = 12345;
    f["索菲亚_本期刮刮卡数字"] = 1;
    设时间(1, 4, 8, 23, 0);
    hub->时间流逝(2 * 1440);
    EXPECT_EQ(f.get("拉斯维加斯_自动售货机冷却", -1).i(), 0);
    EXPECT_FALSE(f.get("盐湖城_节日随机", true).b());
    EXPECT_EQ(f.get("盐湖城_上次节日时间", 0).i(), 节日 + 2);
    EXPECT_EQ(f.get("随机城市事件倒计时", 0).i(), 倒计时 + 2);
    // Days 9 and 10 are no restock days: the offers stay.
    EXPECT_EQ(f.get("拉斯维加斯_装备轮盘赌种子", 0).i(), 12345);
    EXPECT_EQ(计数("补货"), 0u);
    // On a restock day the traders restock first, then the offers are drawn again.
    for (int day : {6, 12, 18, 24, 30}) {
        SCOPED_TRACE(day);
        设时间(1, 4, day - 1, 23, 59);
        f["拉斯维加斯_装备轮盘赌种子"] = 12345;
        f["索菲亚_本期刮刮卡数字"] = 1;
        地图调用.clear();
        hub->时间流逝(1);
        EXPECT_EQ(计数("补货"), 1u);
        const int64_t seed = f.get("拉斯维加斯_装备轮盘赌种子", 0).i(), card = f.get("索菲亚_本期刮刮卡数字", 0).i();
        EXPECT_NE(seed, 12345);
        EXPECT_GE(seed, -999999);
        EXPECT_LT(seed, 999999);
        EXPECT_GE(card, 15);
        EXPECT_LE(card, 83);
    }
}

TEST_F(中枢, 待机设置只在忙碌时走时) {
    设时间(1, 4, 8, 9, 0);
    hub->选择速度(2);
    Lord->设置数据["待机时"] = 1;
    for (int i = 0; i < 50; ++i) tree.step(0.02);
    EXPECT_EQ(时间文本(), "1/4/8 9:0");
    Global->主数据["移动路径"] = Array{Array{3, 4}, Array{3, 5}};
    for (int i = 0; i < 50; ++i) tree.step(0.02);
    EXPECT_EQ(时间文本(), "1/4/8 9:20");
    // The idle rule stops only the tick; blocks of time still pass.
    Global->主数据["移动路径"] = Array{Var()};
    hub->时间流逝(30);
    EXPECT_EQ(时间文本(), "1/4/8 9:50");
}

TEST_F(中枢, 速度按钮改变节拍) {
    设时间(1, 4, 8, 9, 0);
    struct Case {
        int 速度;
        int 每秒分钟;
    };
    for (const Case& c : std::vector<Case>{{1, 5}, {2, 20}, {3, 40}, {4, 100}}) {
        SCOPED_TRACE(c.速度);
        hub->选择速度(c.速度);
        tree.step(0.2);  // the countdown under way finishes at the old period
        设时间(1, 4, 8, 9, 0);
        for (int i = 0; i < 100; ++i) tree.step(0.01);
        const double passed = static_cast<double>((Global->主数据.get("时", 0).i() - 9) * 60 + Global->主数据.get("分", 0).i());
        EXPECT_NEAR(passed, c.每秒分钟, 1.0);
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(hub->速度按钮[s]->is_pressed(), s == c.速度);
    }
}

TEST_F(中枢, 嵌套窗口下暂停不被内层关闭解除) {
    auto* outer = hub->加入窗口(std::make_unique<eng::Node>("英雄窗口"), "", true);
    hub->主界面处理(true);
    auto* inner = hub->加入窗口(std::make_unique<eng::Node>("物品信息"), "", true);
    hub->主界面处理(true);
    inner->queue_free();
    hub->主界面处理(false);
    for (int i = 0; i < 10; ++i) tree.step(0.02);
    EXPECT_FALSE(hub->时钟运行());
    outer->queue_free();
    hub->主界面处理(false);
    for (int i = 0; i < 10; ++i) tree.step(0.02);
    EXPECT_TRUE(hub->时钟运行());
    // A pause asked while a resume still waits gives that resume no say.
    hub->主界面处理(false);
    hub->主界面处理(true);
    for (int i = 0; i < 10; ++i) tree.step(0.02);
    EXPECT_FALSE(hub->时钟运行());
    hub->主界面处理(false);
    for (int i = 0; i < 10; ++i) tree.step(0.02);
    EXPECT_TRUE(hub->时钟运行());
    // A location page keeps the clock stopped on its own.
    MapHooks->地点页面可见 = [] { return true; };
    hub->主界面处理(true);
    hub->主界面处理(false);
    for (int i = 0; i < 10; ++i) tree.step(0.02);
    EXPECT_FALSE(hub->时钟运行());
}

TEST_F(中枢, 自动保存轮换三个槽位并等待弹窗) {
    Lord->设置数据["自动保存"] = 1;
    Lord->全局开关["自动存档"] = 1;
    std::vector<int64_t> slots;
    for (int i = 0; i < 4; ++i) {
        hub->_on_分钟计时器_timeout();
        tree.step(0.05);
        slots.push_back(Lord->全局开关.get("自动存档", 0).i());
    }
    EXPECT_EQ(slots, (std::vector<int64_t>{2, 3, 1, 2}));
    for (int s = 1; s <= 3; ++s) {
        EXPECT_TRUE(eng::Files::exists(目录 + "/GameSave/AutoSave" + std::to_string(s) + ".json")) << s;
        EXPECT_TRUE(eng::Files::exists(目录 + "/GameSave/Data/AutoSave" + std::to_string(s) + ".json")) << s;
    }
    auto toasts = 提示文本();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "游戏已自动保存。"), 4);

    // An open popup defers the save; the counter keeps growing meanwhile, and the save
    // follows as soon as the popup goes, without waiting for another count.
    auto* w = hub->加入窗口(std::make_unique<eng::Node>("英雄窗口"), "", true);
    hub->_on_分钟计时器_timeout();
    tree.step(0.05);
    hub->_on_分钟计时器_timeout();
    tree.step(0.05);
    EXPECT_EQ(Lord->全局开关.get("自动存档", 0).i(), 2);
    EXPECT_EQ(Lord->临时数据.get("自动保存时间", 0).i(), 200);
    w->queue_free();
    hub->主界面处理(false);  // as a window does when it closes
    for (int i = 0; i < 5; ++i) tree.step(0.02);
    EXPECT_EQ(Lord->全局开关.get("自动存档", 0).i(), 3);
    EXPECT_EQ(Lord->临时数据.get("自动保存时间", 0).i(), 0);
}

// The autosave timer in real time, every three minutes, through what a session does
// between two saves: the clock stopped by a window, the speed buttons, a place page,
// the console. Only an open window holds the save back, and only while it is open.
TEST_F(中枢, 自动保存按真实时间到期_窗口关闭后立即补存) {
    struct Case {
        const char* 名;
        std::function<void()> 之前;
        bool 开英雄窗口;
    };
    const std::vector<Case> cases = {
        {"on the map at speed 2", [this] { hub->选择速度(2); }, false},
        {"on the map at speed 4, then 1", [this] { hub->选择速度(4); hub->选择速度(1); }, false},
        {"inside a place page", [this] {
             MapHooks->地点页面可见 = [] { return true; };
             hub->主界面处理(true);
         }, false},
        {"with the console open", [this] { hub->打开控制台(); }, false},
        {"with the hero window open", [] {}, true},
    };
    const std::string save = 目录 + "/GameSave/AutoSave1.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        std::filesystem::remove_all(目录 + "/GameSave");
        Lord->设置数据["自动保存"] = 3;
        Lord->全局开关["自动存档"] = 1;
        c.之前();
        if (c.开英雄窗口) hub->创建英雄界面(true, false, Dict{{"页面", 0}});
        tree.step(0.001);
        // The count that falls due comes 200 s after the screen's timer started.
        const double left = hub->分钟计时器->time_left() + 100;
        for (double t = 0; t < left - 1; t += 0.5) tree.step(0.5);
        EXPECT_FALSE(eng::Files::exists(save)) << "before the count";
        for (int i = 0; i < 4; ++i) tree.step(0.5);
        if (c.开英雄窗口) {
            EXPECT_FALSE(eng::Files::exists(save)) << "while the window is open";
            for (int i = 0; i < 60; ++i) tree.step(0.5);
            EXPECT_FALSE(eng::Files::exists(save)) << "while the window is open";
            ASSERT_TRUE(hub->有弹出窗口());
            eng::find_close_control(*hub->浮动节点)->press();
            for (int i = 0; i < 6; ++i) tree.step(1.0 / 60);
        }
        EXPECT_TRUE(eng::Files::exists(save));
        EXPECT_EQ(Lord->全局开关.get("自动存档", 0).i(), 2);
        EXPECT_EQ(Lord->临时数据.get("自动保存时间", 0).i(), 0);
        // Back to the map with the clock running for the next case.
        MapHooks->地点页面可见 = [] { return false; };
        if (hub->控制台->is_visible()) hub->打开控制台();
        hub->主界面处理(false);
        tree.step(0.1);
        EXPECT_FALSE(hub->有弹出窗口());
        EXPECT_TRUE(hub->时钟运行());
    }
}

TEST_F(中枢, 自动保存关闭时从不保存且计数继续) {
    Lord->设置数据["自动保存"] = 0;
    for (int i = 0; i < 3; ++i) hub->_on_分钟计时器_timeout();
    EXPECT_FALSE(eng::Files::exists(目录 + "/GameSave/AutoSave1.json"));
    Lord->设置数据["自动保存"] = 3;
    hub->_on_分钟计时器_timeout();
    tree.step(0.05);
    EXPECT_TRUE(eng::Files::exists(目录 + "/GameSave/AutoSave1.json"));
}

TEST_F(中枢, 股票开局与每日变化) {
    const auto& table = 股票市场::公司表();
    ASSERT_EQ(Global->股票.size(), 8u);
    struct Company {
        const char* 名称;
        int 图标;
        double 开盘;
    };
    const Company companies[] = {{"赫斯特制药", 552, 8.3},  {"阿米诺斯金融", 764, 3.25}, {"太平洋能源", 307, 11.75},
                                 {"旧金山造船厂", 461, 1.06}, {"金门汽车", 548, 5.45},    {"凯撒宫", 1531, 6.75},
                                 {"大竞技场", 611, 20.75},   {"璀璨星光赌场", 958, 40.75}};
    ASSERT_EQ(table.size(), std::size(companies));
    for (size_t k = 0; k < table.size(); ++k) {
        SCOPED_TRACE(companies[k].名称);
        EXPECT_EQ(table[k].名称, companies[k].名称);
        EXPECT_EQ(table[k].图标, companies[k].图标);
        Var e = Global->股票.get(std::to_string(k), {});
        ASSERT_EQ(e.get("价值", {}).size(), 31u);
        EXPECT_EQ(e.get("价值", {}).get(0, 0).f(), companies[k].开盘);
        EXPECT_EQ(e.get("持股数量", -1).i(), 0);
    }
    // A list trend changes on the first day whatever the counter holds.
    Global->股票.get("3", {})["趋势"] = Array{0.1, 0.2};
    Global->股票.get("3", {})["趋势时间"] = -1000;
    hub->股票每日更新();
    EXPECT_TRUE(Global->股票.get("3", {}).get("趋势", {}).is_number());
    // Many days in one advance: prices keep to the floor and do not repeat one move.
    设时间(1, 4, 8, 0, 0);
    hub->时间流逝(40 * 1440);
    std::vector<double> moves;
    for (size_t k = 0; k < table.size(); ++k) {
        Array v = Global->股票.get(std::to_string(k), {}).get("价值", {}).arr();
        ASSERT_EQ(v.size(), 31u);
        for (const Var& p : v) EXPECT_GE(p.f(), table[k].初始价值 * 0.1 - 1e-9);
        moves.push_back(v.get(-1, 0).f() - v.get(-2, 0).f());
    }
    Array v0 = Global->股票.get("0", {}).get("价值", {}).arr();
    EXPECT_NE(v0.get(-1, 0).f() - v0.get(-2, 0).f(), v0.get(-2, 0).f() - v0.get(-3, 0).f());
}

// Day by day every stock keeps to its bands: a changed trend is at most half the
// band (a tenth of the price) either way, the move at most the band plus half the
// trend, the floor a tenth of the opening price, and the shares on offer drop by at
// most a third and grow by at most 99.
TEST_F(中枢, 股票每日变化守住幅度) {
    const auto& table = 股票市场::公司表();
    bool rose = false;
    for (int day = 0; day < 200; ++day) {
        std::vector<Var> was;
        for (size_t k = 0; k < table.size(); ++k) was.push_back(Global->股票.get(std::to_string(k), {}).duplicate(true));
        hub->股票每日更新();
        for (size_t k = 0; k < table.size(); ++k) {
            SCOPED_TRACE(testing::Message() << table[k].名称 << " day " << day);
            const Var now = Global->股票.get(std::to_string(k), {});
            const Array before = was[k].get("价值", {}).arr(), after = now.get("价值", {}).arr();
            ASSERT_EQ(after.size(), 31u);
            EXPECT_EQ(after.get(0, 0).f(), before.get(1, 0).f()) << "the oldest price drops out";
            const double p = before.get(-1, 0).f(), b = 0.1 * p;
            const double trend = now.get("趋势", 0).f();
            if (now.get("趋势时间", -1).f() == 0) {
                EXPECT_LE(std::abs(trend), 0.5 * b + 1e-12);
                rose = rose || trend > 0;
            } else {
                EXPECT_EQ(trend, was[k].get("趋势", 0).f());
                EXPECT_GE(now.get("趋势时间", 0).f(), was[k].get("趋势时间", 0).f() + 10);
                EXPECT_LT(now.get("趋势时间", 0).f(), was[k].get("趋势时间", 0).f() + 25);
            }
            const double floor = table[k].初始价值 * 0.1, price = after.get(-1, 0).f();
            EXPECT_GE(price, floor - 1e-12);
            if (price > floor + 1e-12) {
                EXPECT_LE(std::abs(price - p), b + 0.5 * std::abs(trend) + 1e-9);
            }
            const double shares = was[k].get("散股数量", 0).f(), offered = now.get("散股数量", 0).f();
            EXPECT_GE(offered, shares - std::floor(0.33 * shares));
            EXPECT_LE(offered, shares + 99);
        }
    }
    EXPECT_TRUE(rose) << "the cheap stocks near their floor draw rising trends";
}

TEST_F(中枢, 提示的寿命与顺序) {
    struct Case {
        const char* 名;
        std::string 文本;
        double a;
        double 最短, 最长;
    };
    const std::vector<Case> cases = {
        {"default", "短", -1, 1.9, 2.6},
        {"ten seconds", "短", 10, 9.9, 10.6},
        {"tags count", std::string(100, 'x'), -1, 3.9, 4.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        hub->新增提示(c.文本, c.a);
        auto* t = dynamic_cast<提示基类*>(hub->排序框->children().back().get());
        double alive = 0;
        while (!t->正在离开() && alive < 30) {
            tree.step(0.05);
            alive += 0.05;
        }
        EXPECT_GE(alive, c.最短);
        EXPECT_LE(alive, c.最长);
        for (int i = 0; i < 20; ++i) tree.step(0.05);
    }
    hub->新增提示("第一");
    hub->新增英雄提示("第二", {}, Dict{{"名称", "卡洛斯"}, {"头像", 2}});
    auto toasts = 提示文本();
    ASSERT_GE(toasts.size(), 2u);
    EXPECT_EQ(toasts[toasts.size() - 2], "第一");
    EXPECT_EQ(toasts.back(), "第二");
}

// A burst of notices: the column keeps what fits, the newest last, and the oldest
// have left; whatever stays is the unbroken tail of what was raised.
TEST_F(中枢, 提示栏只留放得下的最新提示) {
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 0) hub->新增英雄提示("英雄" + std::to_string(i), {}, Dict{{"名称", "卡洛斯"}, {"头像", 2}});
        else hub->新增提示("提示" + std::to_string(i));
    }
    tree.step(0.01);
    auto texts = 提示文本();
    ASSERT_FALSE(texts.empty());
    EXPECT_LT(texts.size(), 60u);
    for (size_t k = 0; k < texts.size(); ++k) {
        int i = 300 - static_cast<int>(texts.size() - k);
        EXPECT_EQ(texts[k], (i % 3 == 0 ? "英雄" : "提示") + std::to_string(i));
    }
    float used = 0;
    for (const auto& c : hub->排序框->children()) used += eng::node_cast<eng::Control>(c.get())->combined_minimum_size().y;
    EXPECT_LE(used + hub->排序框->separation * static_cast<float>(texts.size() - 1), 提示栏高度);
}

// The leader's death stops an advance at the hour it died in; the minutes not yet
// spent are dropped, so the clock stays in range and the game can still be saved.
TEST_F(中枢, 领队死后时钟停在整点且存档仍被接受) {
    struct Case {
        const char* 名;
        int 日, 时, 分, 分钟;
        const char* 期望;
    };
    const std::vector<Case> cases = {
        {"two-hour block", 8, 9, 0, 120, "1/4/8 10:0"},
        {"eight hours from half past", 8, 9, 30, 480, "1/4/8 10:0"},
        {"less than an hour left", 8, 9, 30, 45, "1/4/8 10:0"},
        {"dies at midnight", 8, 23, 30, 1440, "1/4/9 0:0"},
        {"no hour passes", 9, 10, 10, 20, "1/4/9 10:30"},
    };
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    ASSERT_TRUE(leader);
    leader->数据["损伤值"] = 100;
    Lord->临时数据["需求停止"] = true;  // the hour's needs would heal a little first
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        设时间(1, 4, c.日, c.时, c.分);
        hub->时间流逝(c.分钟);
        EXPECT_EQ(时间文本(), c.期望);
        auto checked = 存档格式::检查存档文本(存档格式::生成存档文本());
        ASSERT_TRUE(checked.ok) << checked.错误;
        存档格式::载入(checked.数据);
        EXPECT_EQ(时间文本(), c.期望);
    }
    // The death event starts once, however many advances follow.
    EXPECT_EQ(std::count(特殊->代码.begin(), 特殊->代码.end(), "结束事件0"), 1);
}

}  // namespace
