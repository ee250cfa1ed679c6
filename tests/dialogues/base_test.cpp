// The dialogue-set base and its common steps: the step table (a step twice refused,
// 离开 in every set, an unknown id queuing nothing), the install of every set, the
// hub letting a caller go on when a step queued nothing, and the idioms the sets
// share — the random line, the favour rule, the budget draw, the hand-over of owned
// items to the pile, stages read as whole numbers.
#include <spdlog/sinks/ringbuffer_sink.h>

#include "content/dialogues/DialogueInstall.h"
#include "content/dialogues/DialogueTables.h"
#include "dialogue_fixture.h"
#include "engine/Random.h"
#include "main/ContentSets.h"

using namespace dlgtest;
using namespace 对话件;

namespace {

// Captures the log while alive.
struct 日志 {
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
    std::shared_ptr<spdlog::logger> old = spdlog::default_logger();
    日志() { spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", ring)); }
    ~日志() { spdlog::set_default_logger(old); }
    bool 有(const std::string& s) const {
        for (const auto& l : ring->last_formatted())
            if (l.find(s) != std::string::npos) return true;
        return false;
    }
};

struct 试验集 : 对话集 {
    int 次数 = 0;
    试验集() : 对话集("查克") {
        登记("问候", [this](步参) {
            ++次数;
            排(Array{说(角色{"查克", 5}, "你好。")});
        });
        登记("问候", [](步参) {});
        登记等待("出错", [](步参) -> eng::Task<> {
            throw std::runtime_error("boom");
            co_return;
        });
    }
};

using 集基础 = 对话测试;

// A trade run to its end; the result goes to *结果.
eng::Task<> 做交易(交易设定 设定, Var* 结果) { *结果 = co_await 交易(设定); }
eng::Task<> 做递交(int 上限, Array* 结果) { *结果 = co_await 递交物品(Dict{}, 上限); }

TEST_F(集基础, 步骤表_重复的编号_离开_未知的编号) {
    auto set = std::make_shared<试验集>();
    ASSERT_EQ(set->载入错误().size(), 1u);
    EXPECT_NE(set->载入错误()[0].find("问候"), std::string::npos);
    EXPECT_EQ(set->全部步骤(), (std::vector<std::string>{"出错", "离开", "问候"}));
    EXPECT_EQ(set->词干(), "chuck");
    EXPECT_FALSE(试验集().载入错误().empty());
    struct 外来集 : 对话集 {
        外来集() : 对话集("没有这个集") {}
    };
    EXPECT_FALSE(外来集().载入错误().empty()) << "a name outside the hub's table is refused";
    内容集::注册对话集("chuck", set);

    // An unknown id queues nothing and is logged; its outside caller goes on at once.
    {
        日志 log;
        开始("查克", "不存在");
        EXPECT_TRUE(调用者已继续());
        EXPECT_EQ(对话窗口::当前(), nullptr);
        EXPECT_TRUE(log.有("no step 不存在"));
        set->静默 = true;
        开始("查克", "也不存在");
        EXPECT_FALSE(log.有("也不存在"));
    }
    // A step that throws is counted and the caller goes on.
    开始("查克", "出错");
    EXPECT_TRUE(调用者已继续());
    EXPECT_EQ(对话集::故障次数(), 1);
    对话集::故障次数() = 0;

    // A step that queues: the caller waits for the window; 离开 closes it.
    开始("查克", "问候");
    EXPECT_EQ(set->次数, 1);
    ASSERT_NE(对话窗口::当前(), nullptr);
    EXPECT_FALSE(调用者已继续());
    hub->对话_触发对话("查克", "离开").detach();
    步(40);
    EXPECT_EQ(对话窗口::当前(), nullptr);
    EXPECT_TRUE(调用者已继续());
}

TEST_F(集基础, 每个集都装好了且答得上离开) {
    const auto& sets = 已安装对话集();
    EXPECT_EQ(sets.size(), 56u);
    for (const auto& s : sets) {
        SCOPED_TRACE(s->名称());
        EXPECT_TRUE(s->载入错误().empty()) << ::testing::PrintToString(s->载入错误());
        EXPECT_EQ(内容集::对话集(s->词干()), s);
        EXPECT_TRUE(s->有步骤("离开"));
    }
}

// A console start without the data its step needs queues nothing, and the console
// goes on at once.
TEST_F(集基础, 缺数据的步骤什么也不排且调用者继续) {
    const std::vector<std::pair<const char*, const char*>> steps = {
        {"卡洛斯", "卡洛斯_雇佣"},           {"巴比斯", "巴比斯_剧情_5"},     {"大湾区商会总部", "旧金山_存款"},
        {"深水巷", "旧金山_深水巷_招募劳工"}, {"艾薇拉", "艾薇拉_提问"},      {"探索", "探索对话1_拒绝_后续"},
        {"法塔比尔", "法塔比尔_打磨武器"},   {"戈麦斯", "戈麦斯_皮特剧情2"}, {"可乐", "可乐_给予供品"},
    };
    设资金(5000);
    for (auto [set, step] : steps) {
        SCOPED_TRACE(step);
        开始(set, step);
        EXPECT_TRUE(调用者已继续());
        EXPECT_EQ(对话窗口::当前(), nullptr);
        EXPECT_EQ(资金(), 5000);
    }
}

TEST_F(集基础, 随机台词落在范围内且每句都会出现) {
    eng::Random::game().seed_with(11);
    for (int n : {1, 2, 3, 4}) {
        std::vector<int> seen(static_cast<size_t>(n), 0);
        for (int i = 0; i < 2000; ++i) {
            const int k = 随机行(n);
            ASSERT_GE(k, 0);
            ASSERT_LT(k, n);
            ++seen[static_cast<size_t>(k)];
            const int c = 随机行(n, 0.001);
            ASSERT_GE(c, 0);
            ASSERT_LT(c, n);
        }
        for (int s : seen) EXPECT_GT(s, 1600 / n) << "each line about as often as the others";
    }
}

TEST_F(集基础, 交易后的好感按每200取整且封顶100) {
    struct Case {
        double 购入;
        double 之前, 之后;
    };
    for (const Case& c : std::vector<Case>{{399, 0, 1}, {199, 7, 7}, {0, 7, 7}, {1000, 98, 100}, {400, 10.5, 12.5}}) {
        SCOPED_TRACE(c.购入);
        Lord->全局开关["史莱姆好感度"] = c.之前;
        玩家.答复.设("JYJM", 回答::交易(c.购入, 0));
        Var r;
        auto t = 做交易({.角色 = "3", .类型 = true, .好感键 = "史莱姆好感度"}, &r);
        步(3);
        ASSERT_TRUE(t.done());
        EXPECT_DOUBLE_EQ(开关值("史莱姆好感度").f(), c.之后);
        EXPECT_DOUBLE_EQ(r.get("购入", 0).f(), c.购入);
    }
    // Prosperity in the shop form: int(卖出 / 300) + int(购入 / 150).
    Lord->全局开关["黑鸟镇_繁荣度"] = 0;
    玩家.答复.设("JYJM", 回答::交易(450, 600));
    Var r;
    auto t = 做交易({.角色 = 8, .类型 = false, .据点 = "黑鸟镇"}, &r);
    步(3);
    EXPECT_EQ(开关值("黑鸟镇_繁荣度").i(), 5);
}

// Handing over asks for items only when some may still be given.
TEST_F(集基础, 递交物品只在还能交时打开选择窗口) {
    for (const auto& [上限, 打开] : std::vector<std::pair<int, int>>{{0, 0}, {-1, 0}, {2, 1}}) {
        SCOPED_TRACE(上限);
        const int before = 玩家.答复.次数("WPXZ");
        Array given{Var(1)};
        auto t = 做递交(上限, &given);
        步(3);
        ASSERT_TRUE(t.done());
        EXPECT_EQ(玩家.答复.次数("WPXZ") - before, 打开);
        if (!打开) {
            EXPECT_TRUE(given.empty());
        }
    }
}

TEST_F(集基础, 预算抽取正好花完预算) {
    const auto& table = 对话表::取().可乐商店;
    std::map<int, int> cost;
    for (const 预算行& r : table) cost[r.编号] = r.分数;
    eng::Random::game().seed_with(5);
    for (int64_t budget : {0, 1, 6, 39, 80}) {
        SCOPED_TRACE(budget);
        const Array items = 预算抽取(table, budget);
        int64_t spent = 0;
        for (const Var& it : items) {
            auto obj = it.as<背包_道具基类>();
            ASSERT_TRUE(obj);
            spent += cost.at(obj->编号());
            const double q = obj->数据.get("质量", 0).f();
            EXPECT_GE(q, 65);
            EXPECT_LT(q, 85);
        }
        EXPECT_EQ(spent, budget);
    }
}

TEST_F(集基础, 买来的东西没拿走就留在地上_白给的就丢了) {
    for (bool 留地上 : {true, false}) {
        SCOPED_TRACE(留地上);
        玩家.答复.设("WZSJ", 回答::固定({}));
        const Var pos = Global->主数据.get("位置", {});
        Global->地图资源 = Dict{};
        Array items{Var(Item->创建物品(物品代码::武士刀, 60)), Var()};
        auto t = 交付物品(items, 留地上 ? 留下::放到地上 : 留下::丢失);
        步(3);
        ASSERT_TRUE(t.done());
        const Var pile = Global->取地面堆(pos);
        const bool on_ground = !pile.is_null() && pile.get("物品", Array{}).size() > 0;
        EXPECT_EQ(on_ground, 留地上);
        bool toast = false;
        toast = 有提示("未带走的物品留在了地上。");
        EXPECT_EQ(toast, 留地上);
        for (auto& c : hub->排序框->children()) c->queue_free();
        步();
    }
    // Taken into the bag: nothing is left and nothing is said.
    玩家.答复.设("WZSJ", 回答::全部收下());
    Global->地图资源 = Dict{};
    auto t = 交付物品(Array{Var(Item->创建物品(物品代码::武士刀, 60))}, 留下::放到地上);
    步(3);
    EXPECT_EQ(件数(物品代码::武士刀), 1);
    EXPECT_TRUE(Global->取地面堆(Global->主数据.get("位置", {})).is_null() ||
                Global->取地面堆(Global->主数据.get("位置", {})).get("物品", Array{}).size() == 0);
}

TEST_F(集基础, 存档读回的阶段按整数读_越界的按默认) {
    struct Case {
        Var 值;
        int64_t 读作;
    };
    for (const Case& c : std::vector<Case>{{Var(2), 2}, {Var(2.0), 2}, {Var(7), 0}, {Var(2.5), 0}, {Var("2"), 0}, {Var(), 0}}) {
        SCOPED_TRACE(c.值.str());
        Lord->全局开关["曙光汽水_修复工厂"] = c.值;
        EXPECT_EQ(阶段("曙光汽水_修复工厂", 0, 5, 0), c.读作);
    }
    for (const Case& c : std::vector<Case>{{Var(3.0), 3}, {Var(9), -1}, {Var(), -1}}) {
        Lord->全局开关["巴克利任务"] = c.值;
        EXPECT_EQ(任务号("巴克利任务", 1, 3).value_or(-1), c.读作);
    }
    EXPECT_TRUE(对话件::内容错误().empty());
    开关("没有这个开关");
    EXPECT_EQ(对话件::内容错误().size(), 1u);
    对话件::内容错误().clear();
}

}  // namespace
