// The scavenging runs: the tables behind them, the run step's room lists with their
// one-shot rooms, a warehouse run played from the map event to its end window, the
// grocery that has no rooms, and the developer street event.
#include <cstdlib>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "content/events/ExplorationTables.h"
#include "events/exploration_fixture.h"
#include "heroes/Hero.h"

using namespace exploretest;

namespace {

// The run step fires this prefix plus a room number, which is how 跑完 gets the number back; number
// 0 is the end of a run.
const std::string 房 = "物资搜索_随机事件";

// Adds up the 概率 of all rows, a missing one counting as 0. A row's chance is its weight over this
// total, so changing one weight shifts the chance of every other row.
int64_t 总权重(const Array& rows) {
    int64_t t = 0;
    for (const Var& r : rows) t += r.get("概率", 0).i();
    return t;
}

TEST(探索表格, 权重总数与每个代码的处理) {
    // This is a plain TEST without the fixture, so nothing has started the game world yet and the
    // test has to do it before reading the tables.
    测试::开始游戏世界();
    const 探索表& t = 探索表::取();
    ASSERT_TRUE(t.加载错误().empty());
    const auto* living = t.物资(房 + "33_结果");
    ASSERT_NE(living, nullptr);
    EXPECT_EQ(living->行.size(), 29u);
    EXPECT_EQ(总权重(living->行), 2810);
    const auto* merchant = t.物资("野外_随机事件21_后续");
    ASSERT_NE(merchant, nullptr);
    EXPECT_EQ(总权重(merchant->行), 4440);
    EXPECT_FALSE(merchant->幸运);
    EXPECT_EQ(merchant->行[0].get("附加内容", {}).get("新鲜度比例", 0).f(), 1.0);
    EXPECT_EQ(merchant->行[1].get("附加内容", {}).get("鉴定上限", 0).i(), 96);
    EXPECT_EQ(t.全部物资().size(), 62u);

    // Totals of the base rows by place type; the 追加 rows that a list can also hold are not part of
    // them. Type 10 adds up to 0, so a run there has nothing to draw.
    const std::map<int, int64_t> base{{0, 780}, {1, 535}, {2, 365}, {3, 170}, {4, 205},  {5, 95},
                                      {6, 205}, {7, 240}, {8, 135}, {9, 145}, {10, 0}, {11, 350}};
    for (const auto& [kind, want] : base) {
        int64_t sum = 0;
        for (const auto& r : t.房间(kind).行) sum += r.概率;
        EXPECT_EQ(sum, want) << "place type " << kind;
    }

    auto set = std::dynamic_pointer_cast<事件集>(内容集::事件集("Exploration"));
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->载入错误().empty());
    size_t scavenging = 0, wilderness = 0;
    // The conditional picks one of the two counters as an lvalue and the increment applies to it:
    // codes starting with 野外_ go to wilderness, the rest to scavenging. Together they make 222
    // codes.
    for (const std::string& c : set->全部代码()) (c.rfind("野外_", 0) == 0 ? wilderness : scavenging)++;
    EXPECT_EQ(scavenging, 142u);
    EXPECT_EQ(wilderness, 80u);
    int64_t places = 0, wild = 0;
    for (const Var& row : GlobalData::搜刮地点表()) {
        places += row.get("概率", 0).i();
        // A map table row with a code the set does not know would lead the player to an event that
        // cannot open, so every address is looked up while its weight is added.
        EXPECT_TRUE(set->有代码(row.get("地址", {}).get("编号", "").str())) << row.str();
    }
    for (const Var& row : GlobalData::随机事件表()) {
        wild += row.get("概率", 0).i();
        EXPECT_TRUE(set->有代码(row.get("地址", {}).get("编号", "").str())) << row.str();
    }
    EXPECT_EQ(places, 228);
    EXPECT_EQ(wild, 1240);
    // The reverse direction: a loot list or place keyed by a code without a handler could not be
    // reached by firing that code.
    for (const auto& [code, loot] : t.全部物资()) EXPECT_TRUE(set->有代码(code)) << code;
    for (const auto& p : t.地点()) EXPECT_TRUE(set->有代码(p.编号)) << p.编号;
}

TEST(探索表格, 打包的表就是工具写出的_坏表被拒绝) {
    // Runs the table tool in its checking mode and discards its output; only the exit status
    // counts. The test therefore needs python3 on the machine's path.
    const std::string cmd = "python3 " + std::string(GAME_SOURCE_DIR) + "/tools/exploration_tables.py --check > /dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    测试::开始游戏世界();
    // A good file with one place list, then each fault put into it.
    auto 表 = [](const std::string& loot, const std::string& rooms = R"([{"类型": 0, "总权重": 5, "行": [{"房间": 1, "概率": 5}], "追加": []}])") {
        return R"({"地点": [], "房间表": )" + rooms + R"(, "物资": )" + loot + "}";
    };
    // One faulty file: its label for the trace, its JSON text, and a piece of the message that
    // loading it must produce.
    struct 例 {
        const char* 名;
        std::string 文本;
        const char* 应含;
    };
    // Each text breaks one rule, and the expected message names the path to the fault. In the
    // second case the row weighs 10 while 总权重 says 9, so the message has to give both numbers.
    const 例 cases[] = {
        {"unknown item", 表(R"({"甲": {"总权重": 5, "行": [{"内容": "没有的东西", "概率": 5, "质量": [0, 75]}]}})"),
         "tables/exploration.json: 物资.甲.行[0].内容: unknown item 没有的东西"},
        {"a loot list's total", 表(R"({"甲": {"总权重": 9, "行": [{"内容": "绷带", "概率": 10, "质量": [0, 75]}]}})"),
         "tables/exploration.json: 物资.甲.总权重: the weights sum to 10, not 9"},
        {"unknown key", 表(R"({"甲": {"总权重": 5, "数量": 2, "行": [{"内容": "绷带", "概率": 5, "质量": [0, 75]}]}})"),
         "tables/exploration.json: 物资.甲.数量: unknown key"},
        {"not JSON", "{", "tables/exploration.json"},
        {"unknown content",
         表(R"({"甲": {"总权重": 5, "行": [{"内容": "饮料锡罐", "概率": 5, "质量": [0, 75], "附加内容": {"预设储存": [{"编号": "无", "质量": 80}]}}]}})"),
         "物资.甲.行[0].附加内容.预设储存[0].编号: unknown item 无"},
        {"unknown word",
         表(R"({"甲": {"总权重": 5, "行": [{"内容": "绷带", "概率": 5, "质量": [0, 75], "附加内容": {"增加词条": ["没有"]}}]}})"),
         "unknown word 没有"},
        {"a room list's total", 表("{}", R"([{"类型": 0, "总权重": 4, "行": [{"房间": 1, "概率": 5}], "追加": []}])"),
         "房间表[0].总权重: the weights sum to 5, not 4"},
        {"a place type without its list", 表("{}"), "房间表: has no list of place type 1"},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.名);
        探索表 t(eng::TableSet{}.with("exploration.json", c.文本));
        // Looks for the expected message among all errors and does not ask for it to be the only
        // one: the default room list covers place type 0 alone, so these texts also lack the lists
        // of the other types.
        bool found = false;
        for (const std::string& e : t.加载错误()) found = found || e.find(c.应含) != std::string::npos;
        EXPECT_TRUE(found) << ::testing::PrintToString(t.加载错误());
    }
}

// The run step alone: the room it fires goes to a recorder in place of the set.
class 推进测试 : public 探索测试 {
protected:
    // The set under test is held here because the registry points to the recorder during the test.
    // Firing goes directly to this pointer, while the room it draws goes through the registry and
    // ends up in 记录.
    std::shared_ptr<事件集> 真集;
    std::shared_ptr<记录事件集> 记录 = std::make_shared<记录事件集>();
    void SetUp() override {
        探索测试::SetUp();
        // Must come before the registration below: 探索集 looks the set up in the registry and would
        // otherwise hand back the recorder.
        真集 = 探索集();
        内容集::注册事件集("Exploration", 记录);
        uint64_t n = 1;
        // A counter starting at 1 takes the place of real entropy, so seeds drawn from it come in
        // the same order in every test.
        eng::Random::set_entropy_source([n]() mutable { return n++; });
    }
    // Plays the run to its end; the rooms it drew, in order.
    std::vector<int> 跑完(Dict run) {
        // Fires the run step until it asks for room 0 or fires anything other than a single code.
        // The parameter is a copy of the handle only, so the caller's 进度 runs down too. The guard
        // of 2000 lies above the longest run used here, 1500 rooms.
        std::vector<int> rooms;
        for (int guard = 0; guard < 2000; ++guard) {
            记录->代码.clear();
            真集->触发事件("物资搜索_推进", run);
            if (记录->代码.size() != 1) break;
            const std::string code = 记录->代码[0];
            if (code == 房 + "0") break;
            // Cuts off the prefix and reads the number, so 物资搜索_随机事件12 gives 12.
            rooms.push_back(std::stoi(code.substr(房.size())));
        }
        return rooms;
    }
};

TEST_F(推进测试, 没有进度就结束_杂货店没有房间) {
    // Three ways to have no next room: no payload at all, a 进度 already at 0, and a place type
    // whose list is empty although 进度 is 3.
    for (const Dict& run : {Dict{}, Dict{{"进度", 0}, {"类型", 0}}, Dict{{"进度", 3}, {"类型", 10}}}) {
        记录->代码.clear();
        真集->触发事件("物资搜索_推进", run);
        ASSERT_EQ(记录->代码.size(), 1u);
        EXPECT_EQ(记录->代码[0], 房 + "0") << Var(run).str();
    }
    Dict one{{"进度", 1}, {"类型", 3}};
    EXPECT_EQ(跑完(one).size(), 1u) << "a start value of 1 plays one room";
    // The counter was lowered through the copy passed to 跑完, and the caller sees it: 1 before the
    // run, 0 after.
    EXPECT_EQ(one.get("进度", -1).i(), 0);
}

TEST_F(推进测试, 每种地点只抽自己的房间) {
    // The complete room set of each place type listed. Types 6, 8 and 9 are left to the one-shot
    // test, and type 10 has no rooms.
    const std::map<int, std::set<int>> lists{
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18}},
        {1, {2, 3, 4, 5, 6, 7, 8, 12, 14, 15, 19, 20, 24, 44}},
        {2, {2, 3, 4, 5, 6, 8, 12, 14, 21, 44}},
        {3, {2, 6, 22, 23, 15}},
        {4, {2, 5, 6, 11, 15, 17, 18, 25, 44}},
        {5, {2, 5, 6, 15, 26, 27, 28, 29, 30}},
        {7, {2, 6, 15, 34, 35, 41}},
        {11, {2, 7, 8, 45, 46, 47, 48, 49, 50}},
    };
    for (const auto& [kind, want] : lists) {
        std::set<int> seen;
        // With 1500 draws even a room of small weight turns up. The sets are compared for
        // equality, so a missing room fails as surely as a foreign one.
        for (int n : 跑完(Dict{{"进度", 1500}, {"类型", kind}})) seen.insert(n);
        EXPECT_EQ(seen, want) << "place type " << kind;
    }
}

TEST_F(推进测试, 民房与加油站的一次性房间每次至多一回) {
    for (int seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        std::map<int, int> house;
        // Run lengths vary with the seed from 5 to 24 rooms. The long ones matter most, since a
        // one-shot room needs many later draws to have a chance of coming back.
        for (int n : 跑完(Dict{{"进度", 5 + seed % 20}, {"类型", 6}})) ++house[n];
        for (int once : {31, 32, 33, 7}) EXPECT_LE(house[once], 1) << "room " << once;
        EXPECT_LE(house[16], 3) << "the bedroom's weight is 50, 27, 4, then none";

        std::vector<int> petrol = 跑完(Dict{{"进度", 3 + seed % 10}, {"类型", 8}});
        std::map<int, int> count;
        bool shop = false;
        for (int n : petrol) {
            ++count[n];
            if (n == 40) {
                EXPECT_TRUE(shop) << "the staff room opens only after the shop";
            }
            // Updated after the check for room 40, so the shop has to come strictly earlier in the
            // run.
            shop = shop || n == 39;
        }
        // Rooms 37 and 38 share a single allowance: having been in either one rules out both for
        // the rest of the run.
        EXPECT_LE(count[37] + count[38], 1);
        EXPECT_LE(count[39], 1);
        EXPECT_LE(count[40], 1);

        std::map<int, int> clothes;
        for (int n : 跑完(Dict{{"进度", 4}, {"类型", 9}})) ++clothes[n];
        EXPECT_LE(clothes[40], 1);
    }
}

// The bedroom's weight falls by 23 a visit: 50, 27, 4. Carried on to a fourth visit it would be
// -42, and a negative weight in the total would cost other rows their share. It has to count as
// nothing, so rooms 41 and 44 stay reachable.
TEST_F(推进测试, 卧室去过多次后不再挤掉前面的房间) {
    // Every one-shot room of the house taken, the bedroom four times: the list is the
    // base rows alone, and its last rows (41 and 44) are still drawn.
    Dict marks{{"搜索地下室", 1}, {"搜索厨房", 1}, {"搜索客厅", 1}, {"搜索工具间", 1}, {"搜索卧室", 4}};
    std::set<int> seen;
    for (int n : 跑完(Dict{{"进度", 600}, {"类型", 6}, {"标记", marks}})) seen.insert(n);
    EXPECT_EQ(seen, (std::set<int>{2, 5, 6, 8, 9, 41, 44}));
}

TEST_F(推进测试, 标记计入同一份记录) {
    Dict run{{"进度", 2}, {"类型", 8}, {"标记", Dict{{"搜索加油器", 1}}}};
    // A second handle on the same record, not a copy. Two steps lower 进度 from 2 to 0, and reading
    // that 0 through this handle shows that the step wrote into the shared record.
    Dict shared = run;
    for (int i = 0; i < 2; ++i) 真集->触发事件("物资搜索_推进", run);
    EXPECT_EQ(shared.get("进度", -1).i(), 0) << "the run step changes the one shared payload";
    ASSERT_FALSE(记录->数据.empty());
    // Identity, not equal content: the room must receive the very record the run uses, or marks
    // set later would be lost to the next step.
    EXPECT_TRUE(记录->数据.back().same(run));
}

// The warehouse from its map event to the end window, every room answered.
TEST_F(探索测试, 仓库一趟从地图事件到结束搜索) {
    全部揭开();
    站在(10, 10);
    // The event lies one cell east of the party, so a single move meets it.
    Global->地图事件.push_back(Dict{{"x", 11}, {"y", 10}, {"事件", Dict{{"事件集", "探索"}, {"编号", "物资搜索_仓库"}}},
                                  {"时间", 100}, {"类型", "事件"}});
    前往(11, 10);
    ASSERT_GT(走到(11, 10), 0);
    步(2);
    EXPECT_TRUE(Global->地图事件.empty()) << "the map event is gone once met";
    ASSERT_EQ(标题(), "发现仓库");
    EXPECT_EQ(选项(), (std::vector<std::string>{"进入探索", "离开"}));
    const int64_t rooms = 按钮("进入探索").get("附加数据", {}).get("进度", 0).i();
    EXPECT_TRUE(rooms >= 2 && rooms <= 5) << rooms;
    选("进入探索");
    int played = 0;
    // One pass per window rather than per room, because a room can lead through several windows.
    // The limit of 40 stops a run that never reaches its end window.
    for (; played < 40 && 标题() != "结束搜索"; ++played) {
        ASSERT_NE(窗(), nullptr) << "the run stopped without its end window";
        // The first option that can be chosen, as a player in a hurry would.
        std::string pick;
        // Options with 选择要求 are skipped because this loop has no item to offer; disabled ones
        // would make 选 fail.
        for (const Var& b : 窗()->按钮选项)
            if (!b.get("禁用", false).truthy() && !b.get("附加数据", {}).has("选择要求")) {
                pick = b.get("文本", "").str();
                break;
            }
        ASSERT_FALSE(pick.empty()) << 标题() << " has no option to choose";
        选(pick);
        // A travelling merchant met on the way (the footsteps at the door): the player
        // takes their leave, and the run goes on once the conversation closes.
        for (int turn = 0; turn < 40 && 测试::对话窗口::当前(); ++turn) {
            // The options may not be up yet, or none may offer to leave. In that case the
            // conversation is stepped forward and looked at again, for at most 40 turns.
            DHX* leave = nullptr;
            for (DHX* o : 测试::对话窗口::可选项())
                if (测试::对话窗口::标签(o).find("离开") != std::string::npos) leave = o;
            if (leave) 测试::对话窗口::选(tree, leave);
            else 测试::对话窗口::步进();
            步(30);
        }
    }
    EXPECT_EQ(标题(), "结束搜索");
    EXPECT_EQ(选项(), (std::vector<std::string>{"离开"}));
    选("离开");
    EXPECT_EQ(窗(), nullptr);
}

TEST_F(探索测试, 杂货店的一趟直接结束) {
    触发("物资搜索_杂货店");
    ASSERT_EQ(标题(), "发现杂货店");
    // The place has type 10, whose list is empty, so entering goes through the run step straight
    // to the end window without a single room.
    选("进入探索");
    EXPECT_EQ(标题(), "结束搜索");
}

TEST_F(探索测试, 地点介绍点名领队) {
    触发("物资搜索_独栋民房");
    ASSERT_NE(窗(), nullptr);
    // The tag for index 0 stands in the raw text, so the introduction refers to the leader by
    // party position and not by a fixed name.
    EXPECT_NE(窗()->事件文本.get("内容", "").str().find("[^队伍:0:名称^]"), std::string::npos);
    const Var run = 按钮("进入探索").get("附加数据", {});
    EXPECT_EQ(run.get("类型", -1).i(), 6);
    EXPECT_GE(run.get("进度", 0).i(), 3);
    EXPECT_FALSE(按钮("离开").has("附加数据"));
}

TEST_F(探索测试, 街区给出一到三个不同的地方) {
    const std::set<std::string> four{"搜索仓库", "搜索零食店", "搜索农庄", "搜索五金店"};
    std::set<size_t> counts;
    // Eighty seeds so that each possible number of places, one, two and three, comes up; the
    // comparison at the end needs all of them.
    for (int seed = 0; seed < 80; ++seed) {
        eng::Random::game().seed_with(static_cast<uint64_t>(seed));
        触发("物资搜索1");
        ASSERT_EQ(标题(), "发现街区");
        const auto labels = 选项();
        const std::set<std::string> unique(labels.begin(), labels.end());
        // A set drops repeats, so equal sizes mean that no place is offered twice in one street.
        EXPECT_EQ(unique.size(), labels.size());
        for (const auto& l : labels) EXPECT_TRUE(four.count(l)) << l;
        counts.insert(labels.size());
        关闭全部();
    }
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3}));
}

TEST_F(探索测试, 街边的地方直接打开物资窗口) {
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    // Loot can depend on the leader's luck, so it is set to 0 to make the number of items exact.
    leader->数据["幸运"] = 0;
    for (const auto& [code, n] : std::vector<std::pair<std::string, size_t>>{
             {"物资搜索_食品店", 5}, {"物资搜索_农庄", 5}, {"物资搜索_五金店", 2}}) {
        触发(code);
        // These places have no introduction and no run: the code opens the supply window directly,
        // so no event window may remain.
        EXPECT_EQ(窗(), nullptr);
        EXPECT_EQ(物资窗口().size(), n) << code;
    }
}

}  // namespace
