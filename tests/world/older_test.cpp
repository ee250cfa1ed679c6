// What the game keeps but does not reach in play: the older scavenge's pools, the
// encounter picker, the developer loop through the Las Vegas casino; and the daily
// decay of the scavenging cooldown.
#include "items/ItemCatalogue.h"
#include "world/LocationPage.h"
#include "world/MapView.h"
#include "world/Scavenge.h"
#include "world/ScriptRegistry.h"
#include "world_fixture.h"

using namespace worldtest;

namespace {

TEST_F(世界, 旧搜刮的资源池按地形与种类) {
    设地形(10, 10, 8);  // a lake: water animals and plants
    Lord->地图数据[10].arr()[10]["资源"]["植物种类"] = 45;
    Lord->地图数据[10].arr()[10]["资源"]["矿物种类"] = 19;
    Lord->地图数据[10].arr()[10]["资源"]["动物种类"] = 60;
    const Dict pools = 取本地资源(10, 10);
    EXPECT_EQ(pools.get("植物", Array{}).size(), 2u);  // 45 / 20
    EXPECT_EQ(pools.get("矿物", Array{}).size(), 0u);  // 19 / 20
    EXPECT_EQ(pools.get("动物", Array{}).size(), 3u);
    for (const Var& pick : pools.get("动物", Array{}).arr()) {
        // A row without an item number falls back to -1, and its name then has to fail the list
        // below. Water, dirty water and gravel are accepted beside the lake animals, so the pool
        // may hold things that are not creatures.
        const std::string name = Item->物品名称(pick.get("内容", -1).ii(-1));
        EXPECT_TRUE(name == "小龙虾" || name == "淡水蟹" || name == "大口黑鲈" || name == "湖鳟" || name == "扇贝" ||
                    name == "净水" || name == "污水" || name == "沙砾")
            << name;
    }
}

TEST_F(世界, 每日冷却衰减) {
    地图格::探索记录(3, 3)["冷却"] = 108;
    std::vector<double> seen;
    // The first day takes a fifth: 108 loses 21.6 and leaves 86.4. Each later day takes a flat 20,
    // more than the fifth of 86.4 (17.28), until 6.4 stops at 0 instead of going negative.
    for (int d = 0; d < 7; ++d) {
        hub->减少收集物资冷却();
        seen.push_back(地图格::探索记录(3, 3).get("冷却", 0).f());
    }
    const std::vector<double> expect = {86.4, 66.4, 46.4, 26.4, 6.4, 0, 0};
    for (size_t i = 0; i < expect.size(); ++i) EXPECT_NEAR(seen[i], expect[i], 1e-9) << i;
}

TEST_F(世界, 遭遇抽取三个对话之一) {
    struct 记录 : 对话集基类 {
        std::vector<std::string> 编号;
        eng::Task<> 触发对话(std::string c, Dict, Dict) override {
            编号.push_back(c);
            co_return;
        }
    };
    auto slim = std::make_shared<记录>(), stark = std::make_shared<记录>(), explore = std::make_shared<记录>();
    内容集::注册对话集("Slim", slim);
    内容集::注册对话集("Stark", stark);
    内容集::注册对话集("Exploration", explore);
    for (int i = 0; i < 30; ++i) 世界地图->触发探索事件();
    // The three counts must add up to the number of calls, so a call that starts no dialogue, or
    // two, shows up here.
    EXPECT_EQ(slim->编号.size() + stark->编号.size() + explore->编号.size(), 30u);
    EXPECT_FALSE(slim->编号.empty() || stark->编号.empty() || explore->编号.empty());
    if (!explore->编号.empty()) {
        EXPECT_EQ(explore->编号[0], "探索对话1");
    }
}

struct 赌城 : 地图事项脚本 {
    // Static because the factory builds the script objects and the test holds none of them; the
    // count outlives any one instance and must be reset before use.
    static inline int 前往 = 0;
    场景描述 场景数据() const override { return {"拉斯维加斯", "", {}}; }
    std::vector<可行动项> 取可执行项目() override { return {}; }
    eng::Task<> 执行项目(std::string k, Dict) override {
        if (k == "拉斯维加斯_前往璀璨星光赌场") ++前往;
        co_return;
    }
};

TEST_F(世界, 开发者的赌场循环第二次按下就停) {
    地点脚本::替身 vegas("LasVegas_1", [] { return std::make_unique<赌城>(); });
    赌城::前往 = 0;
    世界地图->视图->拉斯维加斯循环();
    EXPECT_EQ(Global->主数据.get("位置", {}), Var(Array{38, 41, 1}));
    for (int i = 0; i < 30; ++i) 步(1, 0.1);  // three seconds: two trips and a half
    EXPECT_GE(赌城::前往, 2);
    世界地图->视图->拉斯维加斯循环();
    const int trips = 赌城::前往;
    for (int i = 0; i < 30; ++i) 步(1, 0.1);
    // One more trip is allowed, since a trip may already be under way when the second press comes.
    EXPECT_LE(赌城::前往, trips + 1);
}

}  // namespace
