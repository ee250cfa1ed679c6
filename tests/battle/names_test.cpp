// Every skill, card, tag, ability, attribute, status, template, item and
// achievement the battle code names resolves in the game's own tables, so a
// renamed or dropped row cannot leave a rule silently reading nothing.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "BuildPaths.h"
#include "battle_fixture.h"
#include "items/AttributeCodes.h"
#include "skills/BattleSkillTables.h"
#include "state/CampData.h"
#include "state/Statuses.h"

namespace battletest {
namespace {

// Reads the battle sources as text, collects every name written after one of the listed
// namespaces, and looks each one up in the table that should hold it. 代码中的名字 groups the names by
// namespace, with sets dropping repeats, and 模板编号 parses the hero header to turn template names
// into numbers. The final test joins both with the tables loaded by the fixture. A namespace
// missing from the pattern is not checked at all.
std::map<std::string, std::set<std::string>> 代码中的名字() {
    std::map<std::string, std::set<std::string>> out;
    // The regex works on bytes and the names are UTF-8, so a name is taken as everything up to a
    // blank or ASCII punctuation, not as word characters.
    const std::regex name(
        "(技能号|卡牌号|词条代码|能力代码|物品代码|英雄编号|状态号|状态编号|成就编号|属性代码)::([^\\s;,(){}\\[\\]<>:=+*/&|!?.\"-]+)");
    // The iterator does not descend into subfolders.
    for (const auto& f : std::filesystem::directory_iterator(std::string(GAME_SOURCE_DIR) + "/src/battle")) {
        std::ifstream in(f.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        // The iterator refers into s, so the text must stay in a named variable for the whole
        // loop.
        for (auto it = std::sregex_iterator(s.begin(), s.end(), name); it != std::sregex_iterator(); ++it)
            out[(*it)[1]].insert((*it)[2]);
    }
    return out;
}

// The template ids by their names, as the heroes' header numbers them.
std::map<std::string, int> 模板编号() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/src/heroes/HeroTables.h");
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    // The block ends at the first closing brace, so the namespace must not contain nested braces.
    // If it is not found, substr throws and the test fails.
    size_t a = s.find("namespace 英雄编号"), b = s.find("}", a);
    std::string block = s.substr(a, b - a);
    std::map<std::string, int> out;
    const std::regex pair("([^\\s,=]+) = (\\d+)");
    for (auto it = std::sregex_iterator(block.begin(), block.end(), pair); it != std::sregex_iterator(); ++it)
        out[(*it)[1]] = std::stoi((*it)[2]);
    return out;
}

TEST_F(战斗夹具, 战斗代码用到的名字都在表里) {
    auto names = 代码中的名字();
    // An empty scan would let every loop below pass, so a plausible number of skills is required
    // first.
    ASSERT_GT(names["技能号"].size(), 50u);
    std::set<std::string> skills, cards, statuses, achievements;
    for (const auto& s : ClassBattleSkill->技能列表()) skills.insert(s.键);
    for (const auto& c : ClassBattleSkill->卡牌列表()) cards.insert(c.键);
    auto ids = 模板编号();
    for (const auto& [n, id] : 状态编号::全部()) statuses.insert(std::string(n));
    for (const auto& [id, row] : CampData->成就) achievements.insert(row.成员);
    for (const std::string& n : names["技能号"]) EXPECT_TRUE(skills.count(n)) << "skill " << n;
    for (const std::string& n : names["卡牌号"]) EXPECT_TRUE(cards.count(n)) << "card " << n;
    for (const std::string& n : names["词条代码"]) EXPECT_GE(Item->词条编号(n), 0) << "tag " << n;
    for (const std::string& n : names["能力代码"]) EXPECT_GE(Item->能力编号(n), 0) << "ability " << n;
    for (const std::string& n : names["物品代码"]) EXPECT_GE(Item->物品编号(n), 0) << "item " << n;
    for (const std::string& n : names["属性代码"]) EXPECT_GE(属性编号(n), 0) << "attribute " << n;
    for (const std::string& n : names["英雄编号"]) {
        // This must stop the test, because ids[n] on an unknown name would insert 0 and look up
        // the wrong template.
        ASSERT_TRUE(ids.count(n)) << "template " << n;
        EXPECT_EQ(ClassHero->模板(ids[n]).get("编号", -1).ii(), ids[n]) << "template " << n;
    }
    for (const std::string& n : names["成就编号"]) EXPECT_TRUE(achievements.count(n)) << "achievement " << n;
    // Both namespaces are checked against the same set of status names.
    for (const char* k : {"状态号", "状态编号"})
        for (const std::string& n : names[k]) EXPECT_TRUE(statuses.count(n)) << "status " << n;
}

}  // namespace
}  // namespace battletest
