// The packaged state tables: counts and sums as designed, every enumeration
// constant naming a real row, and the loaders refusing broken rows.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "lord_fixture.h"
#include "state/CampData.h"
#include "state/Lord.h"
#include "state/Registry.h"
#include "state/TableFile.h"
#include "state/TaskClass.h"

namespace {

class LordTables : public LordTest {};

TEST_F(LordTables, EveryTableLoadsCleanFromItsFile) {
    状态表 statuses;
    EXPECT_TRUE(statuses.读入(表格文件::读文本("statuses.json"), "statuses.json"));
    世界常量 world;
    EXPECT_TRUE(world.读入据点(表格文件::读文本("strongholds.json"), "strongholds.json"));
    EXPECT_TRUE(world.读入资源(表格文件::读文本("resources.json"), "resources.json"));
    EXPECT_TRUE(world.读入常量(表格文件::读文本("constants.json"), "constants.json"));
    阵营表 factions;
    EXPECT_TRUE(factions.读入阵营(表格文件::读文本("factions.json"), "factions.json"));
    EXPECT_TRUE(factions.读入成就(表格文件::读文本("achievements.json"), "achievements.json"));
    任务表 tasks;
    EXPECT_TRUE(tasks.读入(表格文件::读文本("tasks.json"), "tasks.json"));
    eng::Dict buildings, jobs;
    EXPECT_TRUE(读入营地表(表格文件::读文本("buildings.json"), "buildings.json", buildings, jobs));
}

TEST_F(LordTables, LoadersRefuseMisspeltKeysRepeatsAndBrokenText) {
    struct Case {
        const char* what;
        std::function<bool()> load;
    };
    std::vector<Case> cases = {
        {"status with a misspelt key",
         [] { return 状态表().读入(R"({"状态": [{"编号": 1, "名称": "惊恐", "时简": 3}]})", "t"); }},
        {"status id twice",
         [] { return 状态表().读入(R"({"状态": [{"编号": 1, "名称": "a"}, {"编号": 1, "名称": "b"}]})", "t"); }},
        {"status table not JSON", [] { return 状态表().读入("{状态", "t"); }},
        {"stronghold off the map",
         [] { return 世界常量().读入据点(R"({"据点": [{"位置": [48, 3], "名称": "x"}]})", "t"); }},
        {"two strongholds on one cell",
         [] {
             return 世界常量().读入据点(
                 R"({"据点": [{"位置": [1, 1], "名称": "a"}, {"位置": [1, 1], "名称": "b"}]})", "t");
         }},
        {"resource code out of order",
         [] { return 世界常量().读入资源(R"({"资源": [{"代码": 1, "名称": "a", "类型": 1, "价值": 1}]})", "t"); }},
        {"task naming a missing requirement",
         [] { return 任务表().读入(R"({"要求": [], "任务": [{"编号": 1, "名称": "a", "要求": [7]}]})", "t"); }},
        {"faction unit with a misspelt key",
         [] {
             return 阵营表().读入阵营(R"({"阵营": [{"编号": 1, "名称": "a", "单位": [{"编号": 1, "花销": 1}]}]})", "t");
         }},
        {"building naming a missing job",
         [] {
             eng::Dict b, j;
             return 读入营地表(R"({"建筑": [{"编号": 0, "名称": "a", "工作": [3]}], "工作": []})", "t", b, j);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.load());
    }
}

TEST_F(LordTables, StatusTableHasItsRowsCapsAndFlags) {
    const auto& rows = Lord->buff数据;
    ASSERT_EQ(rows.size(), 46u);
    int capped = 0, per_stack = 0, with_text = 0, battle_turns = 0, hidden = 0;
    for (const auto& [id, row] : rows) {
        EXPECT_EQ(row.编号, id);
        capped += row.可叠加上限.has_value();
        per_stack += row.属性叠加;
        with_text += !row.介绍.empty();
        battle_turns += row.战斗转换;
        hidden += row.战斗中隐藏;
    }
    EXPECT_EQ(capped, 22);
    EXPECT_EQ(per_stack, 18);
    EXPECT_EQ(with_text, 24);
    EXPECT_EQ(battle_turns, 27);
    EXPECT_EQ(hidden, 7);
    // Rows whose numbers rules rely on.
    const auto* bleed = Lord->取状态(状态编号::流血);
    ASSERT_NE(bleed, nullptr);
    EXPECT_EQ(bleed->可叠加上限, 5);
    EXPECT_EQ(bleed->属性倍数(5), 5);
    EXPECT_EQ(bleed->时间, 360);
    const auto* rage = Lord->取状态(状态编号::战斗狂暴);
    EXPECT_EQ(rage->属性倍数(5), 1);  // capped but not per stack
    EXPECT_EQ(Lord->取状态(状态编号::休息)->可叠加时间, 3);
    const auto* test = Lord->取状态(17);
    ASSERT_EQ(test->技能.size(), 1u);
    EXPECT_EQ(test->技能[0], std::make_pair(33, 1));
    EXPECT_EQ(test->战斗属性.size(), 2u);
    EXPECT_EQ(test->属性记录(true).get("技能", eng::Dict()).get(33, 0).i(), 1);
    EXPECT_EQ(Lord->取状态(eng::Var(36.0))->名称, "休息");  // ids read back as reals
    EXPECT_EQ(Lord->取状态(99), nullptr);
}

TEST_F(LordTables, EnumerationsNameRealRows) {
    ASSERT_EQ(状态编号::全部().size(), 33u);
    // Where the shown name differs from the enumeration name.
    std::map<std::string_view, std::string> shown = {{"占卜_幸运", "占卜:幸运"}, {"占卜_不幸", "占卜:不幸"},
        {"反击之舞", "反击"}, {"雇佣_卡洛斯", "雇佣:卡洛斯"}, {"雇佣_布尔基奇", "雇佣:布尔基奇"},
        {"雇佣_西奥多", "雇佣:西奥多"}};
    for (auto [name, id] : 状态编号::全部()) {
        SCOPED_TRACE(std::string(name));
        const auto* row = Lord->取状态(id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->名称, shown.count(name) ? shown[name] : std::string(name));
    }

    ASSERT_EQ(资源代码::全部().size(), Lord->资源数据.size());
    auto file = 表格文件::读入("resources.json");
    for (auto [name, code] : 资源代码::全部()) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(file->get("资源").get(code).get("代码名").s(), name);
    }

    for (auto [name, id] : 阵营编号::全部()) {
        SCOPED_TRACE(std::string(name));
        ASSERT_NE(CampData->取阵营(id), nullptr);
        EXPECT_EQ(CampData->取阵营(id)->名称, name);
    }
    ASSERT_EQ(成就编号::全部().size(), 34u);
    for (auto [name, id] : 成就编号::全部()) {
        SCOPED_TRACE(std::string(name));
        ASSERT_NE(CampData->取成就(id), nullptr);
        EXPECT_EQ(CampData->取成就(id)->成员, name);
    }
    ASSERT_EQ(任务代码::全部().size(), 26u);
    for (auto [name, id] : 任务代码::全部()) {
        SCOPED_TRACE(std::string(name));
        ASSERT_NE(TaskClass->取任务(id), nullptr);
        EXPECT_EQ(TaskClass->取任务(id)->成员, name);
    }
}

TEST_F(LordTables, StrongholdsResourcesAndConstants) {
    const auto& all = Lord->据点数据();
    ASSERT_EQ(all.size(), 15u);
    std::set<std::string> hidden;
    for (const auto& s : all) {
        if (!s.可视) hidden.insert(s.名称);
        EXPECT_EQ(s.可进, s.可视) << s.名称;
    }
    EXPECT_EQ(hidden, (std::set<std::string>{"实验室废墟", "蜘蛛洞穴", "圣荷西", "42号避难所", "月亮村", "无底深渊"}));
    const auto* cave = Lord->取据点(17, 30);
    ASSERT_NE(cave, nullptr);
    EXPECT_EQ(cave->事件图像, 1);  // no popup picture of its own
    EXPECT_EQ(Lord->取据点(16, 44)->图像, 0);
    EXPECT_EQ(Lord->取据点(eng::Array{4.0, 33.0, 2.0})->阵营, 5);  // a saved position, with a layer
    EXPECT_EQ(Lord->取据点(0, 0), nullptr);
    EXPECT_EQ(Lord->取据点(28, 33)->介绍, Lord->取据点(25, 4)->介绍);
    EXPECT_FALSE(Lord->取据点(25, 4)->介绍.empty());

    ASSERT_EQ(Lord->资源数据.size(), 44u);
    EXPECT_EQ(Lord->资源数据[资源代码::简易食物].名称, "食物");
    EXPECT_EQ(Lord->资源数据[资源代码::木炭].名称, "煤炭");
    double value = 0;
    std::map<int, int> kinds;
    for (const auto& r : Lord->资源数据) {
        value += r.价值;
        ++kinds[r.类型];
    }
    EXPECT_NEAR(value, 77.8, 1e-9);
    EXPECT_EQ(kinds, (std::map<int, int>{{1, 20}, {2, 15}, {3, 9}}));

    EXPECT_DOUBLE_EQ(Lord->常量数值.幸运收集增益_最高, 0.1);
    EXPECT_DOUBLE_EQ(Lord->常量数值.幸运收集增益_最低, 0.001);
    EXPECT_DOUBLE_EQ(Lord->常量数值.幸运收集增益_衰减, 0.3);
    EXPECT_EQ(Lord->确定速度, (std::array<int, 5>{1, 2, 3, 5, 100}));
    EXPECT_DOUBLE_EQ(Lord->版本号, 0.8);
    auto help = Lord->取详解("生命上限");
    EXPECT_EQ(help.get("类型").s(), "长文本");
    EXPECT_EQ(help.get("名称").s(), "生命上限");
    EXPECT_TRUE(Lord->取详解("每日生命恢复").is_dict());
    EXPECT_TRUE(Lord->取详解("力量").is_dict());
    EXPECT_TRUE(Lord->取详解("没有这个词").is_null());
}

TEST_F(LordTables, FactionsAchievementsAndTasks) {
    ASSERT_EQ(CampData->阵营数据.size(), 15u);
    int hostile = 0, with_units = 0;
    for (const auto& [id, row] : CampData->阵营数据) {
        hostile += row.非阵营;
        with_units += row.单位.has_value();
        EXPECT_EQ(row.初始关系, row.非阵营 ? -100 : 0) << row.名称;
        EXPECT_EQ(row.介绍.empty(), id > 90 && id != 98) << row.名称;
    }
    EXPECT_EQ(hostile, 7);
    EXPECT_EQ(with_units, 5);
    EXPECT_EQ(CampData->取单位列表(阵营编号::丧尸).size(), 5u);
    EXPECT_TRUE(CampData->取阵营(阵营编号::野生动物)->单位->empty());

    std::map<int, int> tiers;
    for (const auto& [id, row] : CampData->成就) ++tiers[row.等级];
    EXPECT_EQ(tiers, (std::map<int, int>{{0, 11}, {1, 12}, {2, 11}}));

    ASSERT_EQ(TaskClass->任务列表.size(), 29u);
    int limited = 0, hours = 0;
    for (const auto& [id, row] : TaskClass->任务列表) {
        if (row.时限) {
            ++limited;
            hours += *row.时限;
        }
        EXPECT_FALSE(row.介绍.empty());
    }
    EXPECT_EQ(limited, 15);
    EXPECT_EQ(hours, 8796);
    EXPECT_EQ(TaskClass->取任务(20)->名称, TaskClass->取任务(29)->名称);
}

TEST_F(LordTables, CampBuildingsAndJobs) {
    ASSERT_EQ(CL->建筑数据.size(), 10u);
    ASSERT_EQ(CL->工作数据.size(), 12u);
    std::vector<size_t> stages;
    for (int id = 0; id < 10; ++id) stages.push_back(CL->取建筑(id).get("升级", eng::Array()).size());
    EXPECT_EQ(stages, (std::vector<size_t>{3, 2, 5, 1, 1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(CL->取建筑(8).get("图像").i(), CL->取建筑(9).get("图像").i());
}

}  // namespace
