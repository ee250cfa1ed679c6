// Every place of the game, as a player could meet it: each registered script is
// loaded on the page in the new-game state and in the flag states the places turn
// on, its entry event runs, and every button it offers is pressed by the every-step
// player (tests/fixtures/StepPlayer.h), which plays what the press opens with the
// standard answers. Nothing may throw or fail the play, every press must leave the
// party on a page of the game or on the map, and every flag, set name, cooldown key
// and loot row the places use must be one the game has.
#include <functional>
#include <map>
#include <set>

#include "content/places/PlaceTables.h"
#include "content/places/Places.h"
#include "heroes/Hero.h"
#include "state/CampData.h"
#include "state/Flags.h"
#include "state/Statuses.h"
#include "world/Collect.h"
#include "world/Dispatch.h"
#include "world/WorldTables.h"
#include "places_fixture.h"

using namespace placetest;

namespace {

// One place as the page reaches it: its position and special scene.
struct 一处 {
    std::string 名;
    Array 位置;
    Var 特殊场景;
};

// The flag states the places' lists and texts turn on, beside the new game.
struct 状态 {
    const char* 名;
    std::vector<std::pair<const char*, Var>> 开关;
    bool 雇佣 = false;     // the leader carries every hire status
    int 商会好感 = 0;
};

const std::vector<状态>& 状态表() {
    static const std::vector<状态> t = {
        {"新游戏", {}},
        {"故事进行中",
         {{"黑鸟镇_尸潮剧情", 2}, {"黑鸟镇_购买房屋", true}, {"黑鸟镇_箱子等级", 5}, {"沙漠驿站_新手佣兵初始剧情", false},
          {"曙光汽水厂剧情_1", true}, {"曙光汽水_修复工厂", 5}, {"西奥多剧情", true}, {"拉斯维加斯_凯撒宫住宿时间", 24},
          {"皮特剧情阶段", 2}, {"塔比初次登场", true}, {"鲨鱼帮初次进入", true}, {"瓦伦蒂娜出现", true},
          {"旧金山_购买房屋", true}, {"旧金山_箱子等级", 2}, {"废品终点站_初始剧情", true}, {"旧金山初次进入", true},
          {"月亮村_陈查理初始剧情", true}, {"月亮村_陈查理进村剧情", true}, {"随机城市事件倒计时", 100},
          {"盐湖城_上次节日时间", 90}}},
        {"后期",
         {{"黑鸟镇_尸潮剧情", 2}, {"黑鸟镇_尸潮剧情_加固", 90}, {"皮特剧情阶段", 4}, {"曙光汽水厂剧情_1", true},
          {"曙光汽水厂剧情_2", true}, {"曙光汽水_修复工厂", 2}, {"搜索实验室", true}, {"搜索休眠仓", true},
          {"蝮蛇_初次交谈", true}, {"盐湖城_节日随机", true}, {"月亮村_陈查理初始剧情", true}, {"瓦伦蒂娜招募", true},
          {"蜘蛛洞穴_事件1", true}},
         true, -60},
    };
    return t;
}

// The flags the places read, with the value a new game gives them.
const std::vector<std::pair<const char*, Var>>& 新游戏开关() {
    static const std::vector<std::pair<const char*, Var>> t = {
        {"随机城市事件倒计时", 30}, {"黑鸟镇_尸潮剧情", 0}, {"黑鸟镇_尸潮剧情_加固", 20}, {"黑鸟镇_购买房屋", false},
        {"黑鸟镇_箱子等级", 0}, {"沙漠驿站_新手佣兵初始剧情", true}, {"搜索休眠仓", false}, {"搜索实验室", false},
        {"月亮村_陈查理初始剧情", false}, {"月亮村_陈查理进村剧情", false}, {"拉斯维加斯_凯撒宫住宿时间", 0},
        {"西奥多剧情", false}, {"曙光汽水厂剧情_1", false}, {"曙光汽水厂剧情_2", false}, {"曙光汽水_修复工厂", 0},
        {"埃里克_兰斯剧情", false}, {"盐湖城_节日随机", false}, {"盐湖城_上次节日时间", 20}, {"皮特剧情阶段", 0},
        {"旧金山初次进入", false}, {"塔比初次登场", false}, {"鲨鱼帮初次进入", false}, {"蝮蛇_初次交谈", false},
        {"瓦伦蒂娜出现", false}, {"瓦伦蒂娜招募", false}, {"旧金山_购买房屋", false}, {"旧金山_箱子等级", 0},
        {"废品终点站_初始剧情", false}, {"蜘蛛洞穴_事件1", false}, {"凯兰_已击败", false},
    };
    return t;
}

constexpr int 营地X = 12, 营地Y = 30;

class 全部地点 : public 地点测试 {
protected:
    测试::逐步播放器 玩家{tree};

    void SetUp() override {
        地点测试::SetUp();
        设地形(营地X, 营地Y, 2);
        Global->营地.set(Array{营地Y, 营地X}, Dict{{"名称", "山脚营地"}, {"等级", 0},
                                                {"建筑", Array{Dict{{"编号", 9}, {"等级", 1}, {"储存", Array{}}}}},
                                                {"日志", Array{}}, {"驻扎英雄", Array{}}});
    }

    // A dungeon with one room of every kind in a line, "0" the gate to "15" the poison corridor.
    static Dict 每种房间() {
        Dict rooms;
        for (int i = 0; i < 16; ++i) {
            Array links;
            if (i + 1 < 16) links.push_back(Dict{{"编号", std::to_string(i + 1)}});
            if (i > 0) links.push_back(Dict{{"编号", std::to_string(i - 1)}});
            Dict r{{"房间编号", std::to_string(i + 1)}, {"通向", i == 0 ? Array{} : links}};
            if (i == 0) r["解锁"] = true;
            rooms[std::to_string(i)] = r;
        }
        rooms["4"]["事件"] = Dict{{"事件集", "副本"}, {"编号", "随机事件_丧尸攻击"}};
        rooms["7"]["事件"] = Dict{{"事件集", "副本"}, {"编号", "随机事件_机器人攻击"}};
        rooms["13"]["事件"] = Dict{{"事件集", "副本"}, {"编号", "实验室_随机Boss"}};
        return Dict{{"房间", rooms}, {"种子", 4242}, {"类型", "实验室"}};
    }

    // Every position of the table and every special scene, each with the script it names.
    std::vector<一处> 全部位置() {
        std::vector<一处> out;
        Global->主数据["特殊场景"] = Var();
        for (int x = 0; x < 48; ++x)
            for (int y = 0; y < 48; ++y)
                for (int l : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 30, 40, 99}) {
                    Var at = Dict{{"位置", Array{x, y, l}}};
                    const std::string n = Dispatch::取合适脚本(at);
                    if (!n.empty()) out.push_back({n, Array{x, y, l}, Var()});
                }
        auto scene = [&](Var s) {
            Global->主数据["特殊场景"] = s;
            Global->主数据["位置"] = Array{营地X, 营地Y, 1};
            Var at = Dict{{"位置", Array{营地X, 营地Y, 1}}};
            out.push_back({Dispatch::取合适脚本(at), Array{营地X, 营地Y, 1}, s});
        };
        scene(Array{0, 0});
        scene(Array{0, 1});
        scene(Array{1, 1});
        scene(Array{1, 2});
        scene(Array{2, 1});
        Global->主数据["特殊场景内容"] = 每种房间();
        for (int i = 0; i < 16; ++i) scene(Array{99, std::to_string(i)});
        Global->主数据["特殊场景"] = Var();
        return out;
    }

    void 进入状态(const 状态& s) {
        for (const auto& [k, v] : s.开关) Lord->全局开关[k] = v;
        auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
        if (s.雇佣 && leader) {
            for (int st : {状态编号::雇佣_卡洛斯, 状态编号::雇佣_西奥多, 状态编号::雇佣_布尔基奇}) leader->新增状态(st, 10);
        }
        CampData->阵营["5"]["关系"] = s.商会好感;
        CampData->阵营["5"]["临时关系"] = 0;
    }

    void 关掉窗口() {
        for (auto& c : hub->浮动节点->children())
            if (c->name() == "EVENT" || dynamic_cast<窗口*>(c.get())) c->queue_free();
        步();
    }

    // Where the party may end up after a press: on the map, or on a page of the game.
    ::testing::AssertionResult 落脚处(const std::string& from, const std::string& key) {
        if (层() == 0) return ::testing::AssertionSuccess();
        Var at = Dict{{"位置", 位置()}};
        const std::string n = Dispatch::取合适脚本(at);
        if (!n.empty() && 地点脚本::已注册(n)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << from << " / " << key << " left the party at " << 位置().str()
                                             << " (special scene " << Global->主数据.get("特殊场景", {}).str() << ")";
    }
};

TEST_F(全部地点, 每个地点的每个按钮在每种状态下都能按) {
    const std::vector<一处> places = 全部位置();
    std::set<std::string> reached;
    for (const 一处& p : places) reached.insert(p.名);
    const auto& all = 地点脚本::全部名称();
    EXPECT_EQ(reached, std::set<std::string>(all.begin(), all.end()));

    std::map<std::string, std::set<std::string>> cooldown_keys;  // key → places offering it with a cooldown
    const Var dungeon = 每种房间();
    for (const 状态& st : 状态表()) {
        for (const 一处& p : places) {
            SCOPED_TRACE(std::string(st.名) + " / " + p.名);
            // Each place starts from the same state: the new game with this state's flags.
            const Var flags = Lord->全局开关.duplicate(true);
            const Var main = Global->主数据.duplicate(true);
            auto reset = [&] {
                Lord->全局开关 = flags.duplicate(true).dict();
                Global->主数据 = main.duplicate(true);
                Lord->探索冷却 = Dict{};
                进入状态(st);
                Global->主数据["特殊场景"] = p.特殊场景.duplicate(true);
                Global->主数据["特殊场景内容"] = dungeon.duplicate(true);
                Global->主数据["位置"] = p.位置.duplicate(true);
                hub->移动位置(p.位置);
                步(3);
            };
            reset();
            ASSERT_EQ(page()->当前脚本名(), p.名);
            ASSERT_NE(page()->当前脚本(), nullptr);
            auto* stronghold = dynamic_cast<据点页*>(page()->当前脚本().get());
            for (const 可行动项& e : page()->当前脚本()->取可执行项目()) {
                if (e.冷却) cooldown_keys[e.事件].insert(p.名);
                // Every key a stronghold page lists is one it answers.
                if (stronghold) {
                    EXPECT_TRUE(stronghold->会(e.事件)) << e.事件;
                }
            }
            // The entry event, as on arriving from the map.
            EXPECT_NO_THROW({
                世界地图->载入据点(true);
                步(3);
            });
            关掉窗口();
            EXPECT_TRUE(落脚处(p.名, "进入事件"));

            reset();
            const size_t n = page()->行动数组().size();

            for (size_t i = 0; i < n; ++i) {
                reset();
                ASSERT_EQ(page()->行动数组().size(), n);
                tsxd* b = page()->行动数组()[i];
                const std::string key = b->数据().事件;
                if (b->数据().禁用) continue;
                const auto r = 玩家.播放(测试::逐步播放器::页面行动(key), 测试::标准答法()[0], 60);
                EXPECT_TRUE(r.好()) << key << ":\n" << r.说明();
                if (r.回到标题) return;
                关掉窗口();
                EXPECT_TRUE(落脚处(p.名, key));
            }
        }
    }
    for (const auto& [key, where] : cooldown_keys) {
        EXPECT_EQ(where.size(), 1u) << key << " cools down on more than one place";
    }
    EXPECT_TRUE(地点::内容错误().empty()) << ::testing::PrintToString(地点::内容错误());
}

TEST_F(全部地点, 地点读的开关都在开关表里且是新游戏的值) {
    eng::RandomGen r(1);
    const Dict fresh = 开关表::取().新建(r);
    for (const auto& [k, v] : 新游戏开关()) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(fresh.has(k));
        EXPECT_EQ(fresh.get(k, {}).f(), v.f());
    }
}

TEST_F(全部地点, 战利品行的物品都在目录里) {
    const auto& t = 地点表::取();
    ASSERT_TRUE(t.已载入()) << ::testing::PrintToString(t.加载错误());
    auto check = [](const Array& rows, int64_t total) {
        int64_t sum = 0;
        for (const Var& row : rows) {
            EXPECT_GE(row.get("内容", -1).i(), 0);
            sum += row.get("概率", 0).i();
        }
        if (total > 0) {
            EXPECT_EQ(sum, total);
        }
    };
    check(t.深水巷, 830);
    check(t.废品终点站, 1111);
    EXPECT_EQ(t.深水巷.size(), 18u);
    EXPECT_EQ(t.废品终点站.size(), 22u);
    for (const char* k : {"2", "3", "4", "6", "7", "9", "11", "12", "13", "15", "16"}) {
        SCOPED_TRACE(k);
        ASSERT_GT(t.实验室房间.get(k, Array{}).size(), 0u);
        check(t.实验室房间.get(k, Array{}).arr(), 0);
    }
    EXPECT_EQ(t.实验室房间.get("12", Array{}).size(), 11u);
    EXPECT_FALSE(Collect->道具列表(道具列表代码::普通小镇1).empty());
}

}  // namespace
