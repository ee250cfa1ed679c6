// The packaged tables: counts and sums as designed, every enumeration constant
// naming a real row, and every table service refusing broken fixture tables.
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "lord_fixture.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "main/HubTables.h"
#include "state/CampData.h"
#include "state/Lord.h"
#include "state/Registry.h"
#include "state/Flags.h"
#include "state/Statuses.h"
#include "state/Strongholds.h"
#include "state/TaskClass.h"

namespace {

// Checks the packaged rule tables and the services that read them. The refusal test builds a
// separate service for each case, with one file replaced by a short text, and searches the errors
// it collected. The other tests work mostly on the packaged files: they ask the services for an
// empty error list, then reach rows through Lord, CampData, TaskClass and CL to compare counts,
// sums and chosen rows. The expected numbers are written out here, so adding or removing a table
// row usually means changing a count in this file too.
class LordTables : public LordTest {};

// Each table service built from a set holding one broken fixture table: the
// service refuses it, naming the file and the JSON path.
template <class T>
eng::TableErrors 载入(const char* file, const char* text) {
    // An empty TableSet stands for the packaged files, and with() puts the given text in the place
    // of one of them. The service is a temporary that ends with this statement, so its errors are
    // handed out by value.
    return T(eng::TableSet{}.with(file, text)).加载错误();
}

TEST_F(LordTables, EveryTableServiceRefusesABrokenTableWithItsPath) {
    struct Case {
        const char* what;
        // Every instantiation of 载入 has this same signature, which lets one list drive services of
        // different types.
        eng::TableErrors (*load)(const char*, const char*);
        const char* file;
        const char* text;
        // The complete message expected among the errors, or nullptr where it is enough that some
        // error names the file.
        const char* error;
    };
    // In a path, object keys are joined with dots and list positions stand in brackets, counted
    // from 0: 物品.0.词条[0] is the first word of item 0. The skill id cases separate two refusals: 3x
    // and 1234567890 are not accepted as ids at all, while 100000 is read as an id and then fails
    // because no skill has it.
    const std::vector<Case> cases = {
        {"item with an unknown key", 载入<物品目录>, "items.json",
         R"({"物品": {"0": {"名称": "a", "图片": 1, "类型": 0, "价值": 1, "词条": [], "价格": 3}}, "物品代码": {"a": 0}})",
         "tables/items.json: 物品.0.价格: unknown key"},
        {"item recipe with an unknown key", 载入<物品目录>, "items.json",
         R"({"物品": {"0": {"名称": "a", "图片": 1, "类型": 0, "价值": 1, "词条": [],
             "制造配方": {"0": {"名称": "r", "花费时间": 1, "产出": [{"编号": 0}], "时长": 2}}}}, "物品代码": {"a": 0}})",
         "tables/items.json: 物品.0.制造配方.0.时长: unknown key"},
        {"item naming a missing word", 载入<物品目录>, "items.json",
         R"({"物品": {"0": {"名称": "a", "图片": 1, "类型": 0, "价值": 1, "词条": [9999]}}, "物品代码": {"a": 0}})",
         "tables/items.json: 物品.0.词条[0]: names no word 9999"},
        {"stored item naming a missing item", 载入<物品目录>, "items.json",
         R"({"物品": {"0": {"名称": "a", "图片": 1, "类型": 0, "价值": 1, "词条": [], "默认储存": [{"编号": 5}]}},
             "物品代码": {"a": 0}})",
         "tables/items.json: 物品.0.默认储存[0].编号: names no item 5"},
        {"hero template with an unknown key", 载入<ClassHeroData>, "hero_templates.json",
         R"([{"编号": 0, "名称": "a", "生命": 1, "血量": 3}])", "tables/hero_templates.json: [0].血量: unknown key"},
        {"hero template naming a missing item", 载入<ClassHeroData>, "hero_templates.json",
         R"([{"编号": 0, "名称": "a", "掉落道具": [{"概率": 1, "编号": "没有的东西"}]}])",
         "tables/hero_templates.json: [0].掉落道具[0].编号: names no item 没有的东西"},
        {"injury kind with an unknown key", 载入<ClassHeroData>, "injury_kinds.json",
         R"([{"名称": "擦伤", "每层分数": 0.05, "上限": 20, "编号": 88, "颜色": 1}])",
         "tables/injury_kinds.json: [0].颜色: unknown key"},
        {"roaming group naming a missing template", 载入<ClassHeroData>, "unit_groups.json",
         R"({"单位组": [{"编号": 0, "名称": "g", "点数": [1, 2], "单位": [{"概率": 1, "编号": 500, "点数": 1}], "阵营": 99}]})",
         "tables/unit_groups.json: 单位组[0].单位[0].编号: names no unit template"},
        {"status with a misspelt key", 载入<状态表>, "statuses.json",
         R"({"状态": [{"编号": 1, "名称": "惊恐", "时简": 3}]})", "tables/statuses.json: 状态[0].时简: unknown key"},
        {"status id twice", 载入<状态表>, "statuses.json",
         R"({"状态": [{"编号": 1, "名称": "a"}, {"编号": 1, "名称": "b"}]})",
         "tables/statuses.json: 状态[1].编号: repeats id 1"},
        {"status table not JSON", 载入<状态表>, "statuses.json", "{状态", "tables/statuses.json: not JSON"},
        {"status without a name", 载入<状态表>, "statuses.json", R"({"状态": [{"编号": 1, "名称": ""}]})",
         "tables/statuses.json: 状态[0]: needs 编号 and 名称"},
        {"status skill id with a letter", 载入<状态表>, "statuses.json",
         R"({"状态": [{"编号": 1, "名称": "a", "属性": {"技能": {"3x": 1}}}]})",
         "tables/statuses.json: 状态[0].属性.技能.3x: needs a skill id and a whole level"},
        {"status skill id empty", 载入<状态表>, "statuses.json",
         R"({"状态": [{"编号": 1, "名称": "a", "属性": {"技能": {"": 1}}}]})",
         "tables/statuses.json: 状态[0].属性.技能.: needs a skill id and a whole level"},
        {"status skill id past any whole number", 载入<状态表>, "statuses.json",
         R"({"状态": [{"编号": 1, "名称": "a", "战斗属性": {"技能": {"1234567890": 1}}}]})",
         "tables/statuses.json: 状态[0].战斗属性.技能.1234567890: needs a skill id and a whole level"},
        {"status skill id of six digits", 载入<状态表>, "statuses.json",
         R"({"状态": [{"编号": 1, "名称": "a", "属性": {"技能": {"100000": 1}}}]})",
         "tables/statuses.json: 状态[0].属性.技能.100000: names no skill"},
        {"flag written twice", 载入<开关表>, "flags.json", R"({"开关": [["a", 1], ["a", 2]]})",
         "tables/flags.json: 开关[1]: repeats the key a"},
        {"task naming a missing requirement", 载入<任务表>, "tasks.json",
         R"({"要求": [], "任务": [{"编号": 1, "名称": "a", "要求": [7]}], "结算": []})", nullptr},
        {"faction unit with a misspelt key", 载入<阵营表>, "factions.json",
         R"({"阵营": [{"编号": 1, "名称": "a", "单位": [{"编号": 1, "花销": 1}]}]})", nullptr},
        {"building naming a missing job", 载入<营地表>, "buildings.json",
         R"({"建筑": [{"编号": 0, "名称": "a", "工作": [3]}], "工作": []})", nullptr},
        {"stronghold off the map", 载入<世界常量>, "strongholds.json", R"({"据点": [{"位置": [48, 3], "名称": "x"}]})",
         nullptr},
        {"spawn row naming a missing group", 载入<中枢表>, "clock.json",
         R"({"生成表": [{"组": "没有的组", "权重": 1, "x": [0, 1], "y": [0, 1], "阵营": "丧尸"}],
             "城市开关": {"每时": [], "每日": [], "补货日": [], "每月": []}, "补货日": []})",
         "tables/clock.json: 生成表[0].组: names no roaming group 没有的组"},
        {"clock moving a missing flag", 载入<中枢表>, "clock.json",
         R"({"生成表": [], "城市开关": {"每时": [{"键": "没有的开关", "操作": "倒数"}], "每日": [], "补货日": [],
             "每月": []}, "补货日": []})",
         "tables/clock.json: 城市开关.每时[0].键: names no flag 没有的开关"},
        {"origin with an unknown skill", 载入<中枢表>, "new_game.json",
         R"({"起源": [{"编号": 0, "位置": [1, 1, 0], "资金": 0, "技能": ["不会的技能"]}], "起始配方": []})",
         "tables/new_game.json: 起源[0].技能[0]: names no skill 不会的技能"},
        {"starting recipe the item lacks", 载入<中枢表>, "new_game.json",
         R"({"起源": [], "起始配方": [{"物品": "纱布", "配方": 7}]})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::TableErrors errors = c.load(c.file, c.text);
        // A fixture that is accepted ends the whole test here, so the cases after it are not run.
        ASSERT_FALSE(errors.empty());
        // Other tables that refer to rows the fixture left out may be reported too.
        const std::string prefix = std::string("tables/") + c.file + ": ";
        // All errors are joined into one text, which serves both as the failure message and as the
        // place to search for the file prefix.
        std::string all;
        for (const auto& e : errors) all += e + "\n";
        // With an expected message, one error must equal it exactly, and further errors do no
        // harm. Without one, the prefix may appear anywhere in the joined text.
        if (c.error) EXPECT_NE(std::find(errors.begin(), errors.end(), c.error), errors.end()) << all;
        else EXPECT_NE(all.find(prefix), std::string::npos) << all;
    }
}

// Constructed without a TableSet, the services read the packaged files. When another test in this
// file fails, look here first: a refused table is reported with its path, while elsewhere it shows
// only as a wrong count or a missing row.
TEST_F(LordTables, EveryPackagedTableLoadsClean) {
    EXPECT_TRUE(物品目录().加载错误().empty());
    EXPECT_TRUE(ClassHeroData().加载错误().empty());
    EXPECT_TRUE(状态表().加载错误().empty());
    EXPECT_TRUE(开关表().加载错误().empty());
    EXPECT_TRUE(任务表().加载错误().empty());
    EXPECT_TRUE(阵营表().加载错误().empty());
    EXPECT_TRUE(营地表().加载错误().empty());
    EXPECT_TRUE(世界常量().加载错误().empty());
    EXPECT_TRUE(中枢表().加载错误().empty());
}

TEST_F(LordTables, StatusTableHasItsRowsCapsAndFlags) {
    const auto& rows = Lord->buff数据;
    ASSERT_EQ(rows.size(), 46u);
    int capped = 0, per_stack = 0, with_text = 0, battle_turns = 0, hidden = 0;
    for (const auto& [id, row] : rows) {
        // The map key and the row's own id must agree, since rows are looked up by key but carry
        // 编号 with them.
        EXPECT_EQ(row.编号, id);
        // The flags are added as 0 or 1, so each total is the number of rows that have the
        // property.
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
    // Stops the test on a missing row, because the next lines dereference the pointer.
    ASSERT_NE(bleed, nullptr);
    EXPECT_EQ(bleed->可叠加上限, 5);
    // A per-stack status multiplies its attributes by the stack count, so five stacks give 5; 战斗狂暴
    // below stays at 1 for the same five.
    EXPECT_EQ(bleed->属性倍数(5), 5);
    EXPECT_EQ(bleed->时间, 360);
    const auto* rage = Lord->取状态(状态编号::战斗狂暴);
    EXPECT_EQ(rage->属性倍数(5), 1);  // capped but not per stack
    EXPECT_EQ(Lord->取状态(状态编号::休息)->可叠加时间, 3);
    const auto* test = Lord->取状态(17);
    ASSERT_EQ(test->技能.size(), 1u);
    EXPECT_EQ(test->技能[0], std::make_pair(33, 1));
    EXPECT_EQ(test->战斗属性.size(), 2u);
    // The skill kept as the pair (33, 1) must come back in the attribute record as key 33 with
    // level 1.
    EXPECT_EQ(test->属性记录(true).get("技能", eng::Dict()).get(33, 0).i(), 1);
    EXPECT_EQ(Lord->取状态(eng::Var(36.0))->名称, "休息");  // ids read back as reals
    // An unknown id gives nullptr and no placeholder row, so callers have to check before using
    // the result.
    EXPECT_EQ(Lord->取状态(99), nullptr);
}

TEST_F(LordTables, EnumerationsNameRealRows) {
    // Fewer constants than the 46 rows: a status may exist without a constant, but a constant
    // without a row fails below.
    ASSERT_EQ(状态编号::全部().size(), 33u);
    // Where the shown name differs from the enumeration name.
    std::map<std::string_view, std::string> shown = {{"占卜_幸运", "占卜:幸运"}, {"占卜_不幸", "占卜:不幸"},
        {"反击之舞", "反击"}, {"雇佣_卡洛斯", "雇佣:卡洛斯"}, {"雇佣_布尔基奇", "雇佣:布尔基奇"},
        {"雇佣_西奥多", "雇佣:西奥多"}};
    for (auto [name, id] : 状态编号::全部()) {
        SCOPED_TRACE(std::string(name));
        const auto* row = Lord->取状态(id);
        ASSERT_NE(row, nullptr);
        // Looks for the name first, because indexing the map with an unlisted name would insert an
        // empty text and compare against that.
        EXPECT_EQ(row->名称, shown.count(name) ? shown[name] : std::string(name));
    }

    // Equal sizes together with the loop below tie the two lists to each other: a resource added
    // without its constant fails here.
    ASSERT_EQ(资源代码::全部().size(), Lord->资源数据.size());
    eng::TableErrors errors;
    // The file itself is read because the constants match 代码名, not the shown name: the resource
    // with the constant 木炭 is shown as 煤炭.
    auto file = eng::parse_table(eng::TableSet{}, "resources.json", errors);
    for (auto [name, code] : 资源代码::全部()) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(file.get("资源").get(code).get("代码名").s(), name);
    }

    // Factions are matched by their shown name, so renaming one in the table means renaming its
    // constant as well. Achievements and tasks are matched by 成员 instead, which leaves their shown
    // names free.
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
    // The table holds 29 tasks, so some of them have no constant and are reached by number only.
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
        // In the packaged table a stronghold can be entered exactly when it is visible; the names
        // collected in hidden are therefore also the ones that cannot be entered.
        EXPECT_EQ(s.可进, s.可视) << s.名称;
    }
    EXPECT_EQ(hidden, (std::set<std::string>{"实验室废墟", "蜘蛛洞穴", "圣荷西", "42号避难所", "月亮村", "无底深渊"}));
    const auto* cave = Lord->取据点(17, 30);
    ASSERT_NE(cave, nullptr);
    EXPECT_EQ(cave->事件图像, 1);  // no popup picture of its own
    EXPECT_EQ(Lord->取据点(16, 44)->图像, 0);
    // The lookup takes a position as a list too: the reals 4.0 and 33.0 must match whole
    // coordinates, and the third number must not prevent the match.
    EXPECT_EQ(Lord->取据点(eng::Array{4.0, 33.0, 2.0})->阵营, 5);  // a saved position, with a layer
    EXPECT_EQ(Lord->取据点(0, 0), nullptr);
    EXPECT_EQ(Lord->取据点(28, 33)->介绍, Lord->取据点(25, 4)->介绍);
    // Without this, the comparison above would also pass if both introductions were empty.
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
    // The sum is built from fractions in floating point, so it is compared with a tolerance; the
    // counts by kind below are exact and add up to the 44 resources.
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
    // An unknown word gives null, where a known one gives a record.
    EXPECT_TRUE(Lord->取详解("没有这个词").is_null());

    // Every edge cell of the 48 × 48 map takes a stronghold; the speeds come from the table.
    const 世界常量 edges(eng::TableSet{}
                             .with("strongholds.json", R"({"据点": [{"位置": [0, 0], "名称": "a"},
                                 {"位置": [47, 47], "名称": "b"}]})")
                             .with("constants.json", R"({"常量数值": {}, "确定速度": [2, 4, 6, 8, 10]})"));
    // Valid coordinates run from 0 to 47, so these two corners are the extremes. The refusal test
    // has the other side of the limit, a stronghold at 48.
    EXPECT_NE(edges.据点(0, 0), nullptr);
    EXPECT_NE(edges.据点(47, 47), nullptr);
    EXPECT_EQ(edges.确定速度(), (std::array<int, 5>{2, 4, 6, 8, 10}));
}

TEST_F(LordTables, FactionsAchievementsAndTasks) {
    ASSERT_EQ(CampData->阵营数据.size(), 15u);
    int hostile = 0, with_units = 0;
    for (const auto& [id, row] : CampData->阵营数据) {
        hostile += row.非阵营;
        with_units += row.单位.has_value();
        // The starting relation follows from 非阵营 alone: -100 for the rows that have it set, 0 for
        // the others.
        EXPECT_EQ(row.初始关系, row.非阵营 ? -100 : 0) << row.名称;
        // Both sides are bools: the introduction must be missing for ids above 90 except 98, and
        // present for all other ids.
        EXPECT_EQ(row.介绍.empty(), id > 90 && id != 98) << row.名称;
    }
    EXPECT_EQ(hostile, 7);
    EXPECT_EQ(with_units, 5);
    EXPECT_EQ(CampData->取单位列表(阵营编号::丧尸).size(), 5u);
    // A faction can have a unit list that is empty, which differs from having none: 野生动物 still
    // counts among the five in with_units.
    EXPECT_TRUE(CampData->取阵营(阵营编号::野生动物)->单位->empty());

    std::map<int, int> tiers;
    for (const auto& [id, row] : CampData->成就) ++tiers[row.等级];
    // The tiers add up to 34, the same number as the achievement constants.
    EXPECT_EQ(tiers, (std::map<int, int>{{0, 11}, {1, 12}, {2, 11}}));

    ASSERT_EQ(TaskClass->任务列表.size(), 29u);
    int limited = 0, hours = 0;
    for (const auto& [id, row] : TaskClass->任务列表) {
        // Tests whether a limit is present, not its size; a task without one is left out of both
        // totals.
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
    // The position in the list is the building id, so the third number, 5, belongs to building 2.
    // A building without upgrades, such as 6, falls back to the empty list and counts 0.
    for (int id = 0; id < 10; ++id) stages.push_back(CL->取建筑(id).get("升级", eng::Array()).size());
    EXPECT_EQ(stages, (std::vector<size_t>{3, 2, 5, 1, 1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(CL->取建筑(8).get("图像").i(), CL->取建筑(9).get("图像").i());
}

}  // namespace
