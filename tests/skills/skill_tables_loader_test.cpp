// The loader of the skill service refuses what would otherwise pass silently:
// repeated ids and keys, unknown keys, references to rows that do not exist, and files
// that are missing or are not JSON. Each case changes one file of a small
// fixture that loads clean.
#include <algorithm>

#include <gtest/gtest.h>

#include "skills/BattleSkillTables.h"

using namespace skills;

namespace {

// Skill 0 has two levels, the second marked as enhanced, and skill 1 has one. The tree below puts
// skill 0 on a page and skill 1 on the free list, so each has exactly one place; several cases
// break that balance.
const char* kSkills = R"({"技能": [
  {"编号": 0, "键": "甲", "类型": 3, "图标": 5, "内容": [{"名称": "甲", "介绍": "一级。"}, {"名称": "甲", "介绍": "二级。", "强化": true}]},
  {"编号": 1, "键": "乙", "类型": 0, "图标": 6, "内容": [{"名称": "乙", "介绍": "一级。", "修正": {}}]}
]})";
const char* kTree = R"({"技能父种类": [{"编号": 0, "名称": "近战", "子类": [0]}],
  "技能种类": [{"编号": 0, "名称": "匕首", "介绍": "短刃。", "技能树": [[0]]}],
  "空闲技能": [1]})";
const char* kCards = R"({"技能目标_文本": [
  {"编号": 0, "文本": "敌方英雄"}, {"编号": 1, "文本": "我方英雄"}, {"编号": 2, "文本": "我方地块"},
  {"编号": 3, "文本": "敌方地块"}, {"编号": 4, "文本": "直接使用"}, {"编号": 5, "文本": "自身"},
  {"编号": 6, "文本": "自身之外的我方英雄"}],
  "新战斗技能": [{"编号": 10000, "键": "逃跑", "名称": "逃跑", "介绍": "离开战斗。", "主类型": 1, "子类型": [],
                  "技能目标": [4], "图标": 956, "费用": 2, "距离": 0}]})";
// The row gives no 使用概率, which lets the clean load check that it defaults to 100.
const char* kActions = R"({"战斗技能": [{"编号": 3001, "名称": "正拳", "介绍": "", "类型": 1, "行动力消耗": 3,
  "自动距离": 1, "使用范围": {"敌方": true}, "子类型": {"直接伤害": true}, "图标": 262}]})";

// The name beside each text is the one the loader puts in front of its errors. A fresh set is
// returned on each call, so a case can edit its files without touching the next one's.
表文件组 fixture() {
    return {{"skills.json", kSkills}, {"skill_tree.json", kTree}, {"cards.json", kCards}, {"grid_actions.json", kActions}};
}

// Replaces the first match only. A pattern that is not found fails the test at once; otherwise the
// unchanged fixture would load clean and the case would seem to say something about the loader.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(SkillTableLoader, FixtureLoadsClean) {
    BattleSkillTables t{BattleSkillTables::Empty{}};
    EXPECT_EQ(t.载入(fixture()), std::vector<std::string>{});
    EXPECT_EQ(t.最大等级(0), 2);
    EXPECT_TRUE(t.是否强化(0, 2));
    EXPECT_EQ(t.所在位置(0)->页, 0);
    EXPECT_EQ(t.卡牌(10000)->名称, "逃跑");
    EXPECT_EQ(t.行动(3001)->使用概率, 100);
}

TEST(SkillTableLoader, RefusesBadRowsNamingFileAndPath) {
    struct Case {
        const char* what;
        // A pointer to member, so that each row can say which of the four files it edits.
        表文件 表文件组::*file;
        const char* from;
        const char* to;
        const char* expected;
    };
    // A hundred thousand nested arrays, which a parser recursing without a limit could not
    // survive. The string must live as long as the cases, because the row keeps only its c_str
    // pointer.
    const std::string deep = "\"子类型\": " + std::string(100000, '[') + std::string(100000, ']');
    // The large numbers are chosen so that cutting them to 32 bits would give a believable value:
    // 4294967298 would become 2, the cost already there, and 4294967297 would become 1.
    // 18446744073709551615 would turn into -1 in a signed 64-bit number. Each must be refused as
    // out of range and not wrapped.
    const std::vector<Case> cases{
        {"repeated skill id", &表文件组::技能, R"("编号": 1, "键": "乙")", R"("编号": 0, "键": "乙")",
         "skills.json: 技能[1].编号: repeats id 0"},
        {"repeated card id", &表文件组::卡牌, R"("费用": 2, "距离": 0}])",
         R"("费用": 2, "距离": 0}, {"编号": 10000, "键": "逃跑", "名称": "逃跑", "介绍": "又一张。", "主类型": 1,
             "子类型": [], "技能目标": [4], "图标": 1, "费用": 1}])",
         "cards.json: 新战斗技能[1].编号: repeats id 10000"},
        {"key written twice", &表文件组::卡牌, R"("费用": 2,)", R"("费用": 2, "费用": 3,)",
         "cards.json: 新战斗技能[0].费用: repeats key"},
        {"level key written twice", &表文件组::技能, R"("介绍": "二级。",)", R"("介绍": "二级。", "介绍": "又一个。",)",
         "skills.json: 技能[0].内容[1].介绍: repeats key"},
        {"unknown card key", &表文件组::卡牌, R"("费用": 2,)", R"("费用": 2, "花费": 3,)",
         "cards.json: 新战斗技能[0].花费: unknown key"},
        {"unknown level key", &表文件组::技能, R"("介绍": "二级。",)", R"("介绍": "二级。", "强画": true,)",
         "skills.json: 技能[0].内容[1].强画: unknown key"},
        {"misspelt action flag", &表文件组::行动, R"({"敌方": true})", R"({"敌人": true})",
         "grid_actions.json: 战斗技能[0].使用范围.敌人: is no known flag"},
        {"page names a missing skill", &表文件组::技能树, "[[0]]", "[[0, 7]]",
         "skill_tree.json: 技能种类[0].技能树[0]: names no skill 7"},
        {"free skill also on a page", &表文件组::技能树, R"("空闲技能": [1])", R"("空闲技能": [0])",
         "skill_tree.json: 空闲技能[0]: skill 0 also stands on a page"},
        {"group names a missing page", &表文件组::技能树, R"("子类": [0])", R"("子类": [0, 3])",
         "skill_tree.json: 技能父种类[0].子类: names no page 3"},
        {"prerequisite names a missing skill", &表文件组::技能, R"("图标": 6,)", R"("图标": 6, "前置技能": {"9": 1},)",
         "skills.json: 技能[1].前置技能.9: names no skill"},
        {"wrong type", &表文件组::卡牌, R"("费用": 2,)", R"("费用": "二",)",
         "cards.json: 新战斗技能[0].费用: is not a whole number"},
        {"skill without levels", &表文件组::技能, R"("内容": [{"名称": "乙", "介绍": "一级。", "修正": {}}])",
         R"("内容": [])", "skills.json: 技能[1].内容: needs at least one level row"},
        {"not JSON", &表文件组::行动, R"({"战斗技能": [)", R"({"战斗技能": [,)", "grid_actions.json: not JSON"},
        {"nested too deeply", &表文件组::卡牌, R"("子类型": [])", deep.c_str(), "cards.json: not JSON: nested too deeply"},
        {"2^32 + 2 is not 2", &表文件组::卡牌, R"("费用": 2,)", R"("费用": 4294967298,)",
         "cards.json: 新战斗技能[0].费用: is out of range"},
        {"2^64 - 1 is not -1", &表文件组::技能树, "[[0]]", "[[18446744073709551615]]",
         "skill_tree.json: 技能种类[0].技能树[0][0]: is out of range"},
        {"prerequisite level past int", &表文件组::技能, R"("图标": 6,)", R"("图标": 6, "前置技能": {"0": 4294967297},)",
         "skills.json: 技能[1].前置技能.0: is out of range"},
        {"reach cell past int", &表文件组::行动, R"("自动距离": 1,)", R"("距离": [[0, 4294967297]],)",
         "grid_actions.json: 战斗技能[0].距离[0]: is out of range"},
        {"missing target text", &表文件组::卡牌, R"({"编号": 6, "文本": "自身之外的我方英雄"})",
         R"({"编号": 5, "文本": "自身之外的我方英雄"})", "cards.json: 技能目标_文本[6].编号: repeats id 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        表文件组 files = fixture();
        表文件& f = files.*c.file;
        f.文本 = replaced(f.文本, c.from, c.to);
        BattleSkillTables t{BattleSkillTables::Empty{}};
        auto errors = t.载入(files);
        // The message must match in full, but it may stand anywhere among the errors, since one
        // change can upset several rules: giving skill 1 the id 0 also leaves the free list naming
        // a skill that is gone.
        EXPECT_NE(std::find(errors.begin(), errors.end(), c.expected), errors.end())
            << (errors.empty() ? std::string("no errors") : errors.front());
    }
}

TEST(SkillTableLoader, GapInSkillIdsIsReportedAndLookupsStayByIdentity) {
    表文件组 files = fixture();
    files.技能.文本 = replaced(files.技能.文本, R"("编号": 1, "键": "乙")", R"("编号": 2, "键": "乙")");
    // The free list follows the new id; otherwise it would name a missing skill and add an error
    // that has nothing to do with the gap.
    files.技能树.文本 = replaced(files.技能树.文本, R"("空闲技能": [1])", R"("空闲技能": [2])");
    BattleSkillTables t{BattleSkillTables::Empty{}};
    auto errors = t.载入(files);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "skills.json: 技能: ids are not contiguous from 0 (gap before 2)"),
              errors.end());
    // Row 1 of the list now holds id 2. A lookup by position would return 乙 for 1, so the null
    // result shows that ids are used.
    EXPECT_EQ(t.技能(1), nullptr);
    ASSERT_NE(t.技能(2), nullptr);
    EXPECT_EQ(t.技能(2)->键, "乙");
    EXPECT_TRUE(t.是否空闲技能(2));
}

TEST(SkillTableLoader, MissingFileIsAnErrorAndOtherTablesStillLoad) {
    表文件组 files = fixture();
    // An empty text stands for a missing file; the loader gives both the same message.
    files.卡牌.文本.clear();
    BattleSkillTables t{BattleSkillTables::Empty{}};
    auto errors = t.载入(files);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "cards.json: missing or empty"), errors.end());
    EXPECT_EQ(t.卡牌(10000), nullptr);
    // Skill 0 keeps its two levels, so the failure of one file does not throw away what the others
    // gave.
    EXPECT_EQ(t.最大等级(0), 2);
    // An enumeration constant whose row is missing is reported by the enumeration check.
    auto enums = t.检查枚举();
    EXPECT_NE(std::find_if(enums.begin(), enums.end(),
                           [](const std::string& e) { return e.rfind("新战斗技能_编号 逃跑 (10000)", 0) == 0; }),
              enums.end());
}
