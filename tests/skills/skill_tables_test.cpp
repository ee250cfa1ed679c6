// The packaged skill, skill-tree, card and grid-action tables: their counts and
// sums, the id enumerations against the rows, the lookups the hero window and
// the battles rely on, and the loader's refusals.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/Service.h"
#include "skills/BattleSkillTables.h"

using namespace skills;

namespace {

// SetUp resets the engine's services before each test, and t() asks for the tables again on each
// call, so no reference to them is kept from one test to the next.
class SkillTables : public ::testing::Test {
protected:
    void SetUp() override { eng::Services::reset_all(); }
    BattleSkillTables& t() { return ClassBattleSkill.get(); }
};

// Counts code points, not bytes: a UTF-8 continuation byte has 10 as its top two bits and is
// skipped. "。" takes three bytes and counts as 1. The input is not checked for being well formed.
size_t utf8_length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

template <class K>
std::map<K, int> histogram(const std::vector<K>& values) {
    // operator[] starts a new key at 0, so the first sighting makes it 1. Values that never occur
    // get no key, which means that comparing with a literal map also fails on an unexpected extra
    // value.
    std::map<K, int> h;
    for (auto& v : values) ++h[v];
    return h;
}

}  // namespace

TEST_F(SkillTables, PackagedFilesLoadCleanAndEveryConstantNamesARow) {
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // messages themselves.
    EXPECT_EQ(t().加载错误(), std::vector<std::string>{});
    EXPECT_EQ(t().检查枚举(), std::vector<std::string>{});
}

TEST_F(SkillTables, SkillCountsAndSums) {
    const auto& rows = t().技能列表();
    ASSERT_EQ(rows.size(), 271u);
    std::vector<int> levels;
    int level_rows = 0, reinforced = 0, without = 0, without_one_level = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& s = rows[i];
        SCOPED_TRACE(s.键);
        // Ids equal positions, so they run from 0 to 270 without gaps or duplicates.
        EXPECT_EQ(s.编号, static_cast<int>(i));
        levels.push_back(static_cast<int>(s.内容.size()));
        level_rows += static_cast<int>(s.内容.size());
        // Reinforced levels are one run that ends at the top level.
        int first = 0;
        for (size_t n = 0; n < s.内容.size(); ++n) {
            if (s.内容[n].强化) {
                ++reinforced;
                // Stored as a 1-based level so that 0 can mean "none seen yet". For the marks
                // false, false, true, true, true it becomes 3; an unreinforced level after that
                // would find it non-zero and fail.
                if (!first) first = static_cast<int>(n) + 1;
            } else {
                EXPECT_EQ(first, 0) << "level " << n + 1 << " breaks the reinforced run";
            }
            EXPECT_EQ(s.内容[n].名称, s.内容[0].名称);
            size_t len = utf8_length(s.内容[n].介绍);
            EXPECT_GE(len, 9u) << s.内容[n].介绍;
            EXPECT_LE(len, 121u) << s.内容[n].介绍;
        }
        // Still 0 here means that no level is reinforced. Such skills are counted, and those among
        // them with a single level are counted again separately.
        if (!first) {
            ++without;
            without_one_level += s.内容.size() == 1;
        }
        EXPECT_GE(s.图标, 2);
        EXPECT_LE(s.图标, 997);
        // Kind 3 belongs to ids 0 to 67 and to 221, which is 69 skills; the other rows have kind
        // 0.
        EXPECT_EQ(s.类型, (s.编号 <= 67 || s.编号 == 221) ? 3 : 0);
    }
    // This agrees with the histogram below: 94×1 + 116×2 + 49×3 + 7×4 + 4×5 + 1×10 = 531. A new
    // level row therefore changes both expectations.
    EXPECT_EQ(level_rows, 531);
    EXPECT_EQ(reinforced, 234);
    EXPECT_EQ(without, 100);
    EXPECT_EQ(without_one_level, 83);
    EXPECT_EQ(histogram(levels), (std::map<int, int>{{1, 94}, {2, 116}, {3, 49}, {4, 7}, {5, 4}, {10, 1}}));
}

TEST_F(SkillTables, TreeCountsAndOrder) {
    std::vector<int> order;
    int on_rows = 0;
    for (auto& p : t().技能种类()) {
        order.push_back(p.编号);
        EXPECT_FALSE(p.介绍.empty()) << p.名称;
        for (auto& row : p.技能树) {
            EXPECT_GE(row.size(), 1u);
            EXPECT_LE(row.size(), 5u);
            on_rows += static_cast<int>(row.size());
        }
    }
    // Page ids are not positions: 2 and 3 are missing and 21 is followed by 98. The comparison
    // also fixes the order in which the pages are listed.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 98, 99}));
    // Counts places on rows, so a skill standing on two pages would count twice. With the 39 free
    // skills this makes 228, which leaves at least 43 of the 271 skills neither placed nor free.
    EXPECT_EQ(on_rows, 189);
    EXPECT_EQ(t().空闲技能().size(), 39u);
    for (int id : t().空闲技能()) EXPECT_FALSE(t().在技能树上(id)) << id;
    ASSERT_EQ(t().技能父种类().size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t().技能父种类()[i].编号, i);

    // The seven melee weapon pages: rows of three, three, three and the one-level capstone.
    for (int page : {0, 1, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(page);
        const auto& rows = t().种类(page)->技能树;
        // The size has to be settled before rows[0] to rows[3] are indexed. A failed ASSERT leaves
        // the whole test, so later pages are then not examined.
        ASSERT_EQ(rows.size(), 4u);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(rows[r].size(), 3u);
        ASSERT_EQ(rows[3].size(), 1u);
        EXPECT_EQ(t().最大等级(rows[3][0]), 1);
        EXPECT_TRUE(t().是否强化(rows[3][0], 1));
    }
    // These pages exist but hold no rows, so the loop over rows above did nothing for them. A page
    // may be empty; a row may not.
    for (int page : {16, 98, 99}) EXPECT_TRUE(t().种类(page)->技能树.empty()) << page;
}

TEST_F(SkillTables, CardCountsAndSums) {
    const auto& cards = t().卡牌列表();
    ASSERT_EQ(cards.size(), 58u);
    std::vector<int> costs, kinds;
    int enemy_only = 0, direct_only = 0, active = 0, with_subtypes = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto& c = cards[i];
        SCOPED_TRACE(c.键);
        // Card ids also follow position, but from 10000: the 58 cards end at 10057, well clear of
        // the skill ids.
        EXPECT_EQ(c.编号, 10000 + static_cast<int>(i));
        costs.push_back(c.费用);
        kinds.push_back(static_cast<int>(c.主类型));
        // The whole target list is compared, so a card with a second target counts in neither
        // total. 38 and 18 leave two of the 58 cards: 治疗 and 移动, whose targets
        // CardRowsAndTargetTexts checks.
        enemy_only += c.目标 == std::vector<技能目标>{技能目标::敌方};
        direct_only += c.目标 == std::vector<技能目标>{技能目标::直接使用};
        // rfind with start position 0 can match only at the very beginning, which makes this a
        // prefix test.
        active += c.介绍.rfind("主动技能:", 0) == 0;
        with_subtypes += !c.子类型.empty();
        size_t len = utf8_length(c.介绍);
        EXPECT_GE(len, 5u);
        EXPECT_LE(len, 89u);
    }
    EXPECT_EQ(histogram(costs), (std::map<int, int>{{0, 1}, {1, 13}, {2, 35}, {3, 8}, {4, 1}}));
    EXPECT_EQ(histogram(kinds), (std::map<int, int>{{0, 44}, {1, 14}}));
    EXPECT_EQ(enemy_only, 38);
    EXPECT_EQ(direct_only, 18);
    EXPECT_EQ(active, 38);
    EXPECT_EQ(with_subtypes, 4);
}

TEST_F(SkillTables, GridActionCountsAndSums) {
    const auto& actions = t().行动列表();
    ASSERT_EQ(actions.size(), 48u);
    std::vector<int> costs, kinds;
    int radius = 0, cells = 0, weighted = 0, ranged = 0, empty = 0, active = 0;
    for (const auto& a : actions) {
        SCOPED_TRACE(a.名称);
        // The default -1 makes a record without the key fail. Position is no help here, because
        // action ids have gaps.
        EXPECT_EQ(a.记录.get("编号", -1).ii(), a.编号);
        costs.push_back(a.行动力消耗);
        kinds.push_back(static_cast<int>(a.类型));
        radius += a.自动距离.has_value();
        cells += !a.距离.empty();
        // Counts the key in the raw record, so a row that states the value counts whatever the
        // value is.
        weighted += a.记录.has("使用概率");
        ranged += !a.使用范围.empty();
        // Only a truly empty text counts. 伺机而动, whose text is a lone full stop, is not among the
        // 7.
        empty += a.介绍.empty();
        active += a.介绍.rfind("主动技能:", 0) == 0;
        EXPECT_LE(utf8_length(a.介绍), 88u * 2 + 1);
    }
    EXPECT_EQ(histogram(costs), (std::map<int, int>{{0, 1}, {2, 8}, {3, 19}, {4, 20}}));
    EXPECT_EQ(histogram(kinds), (std::map<int, int>{{0, 7}, {1, 41}}));
    // 39 radii and 7 cell lists add up to the 46 actions with a 使用范围. The remaining two are 踩脚指
    // and 喘息, which GridActionRows shows to have none of the three.
    EXPECT_EQ(radius, 39);
    EXPECT_EQ(cells, 7);
    EXPECT_EQ(weighted, 45);
    EXPECT_EQ(ranged, 46);
    EXPECT_EQ(empty, 7);
    EXPECT_EQ(active, 9);
    EXPECT_EQ(t().行动(战斗技能编号::伺机而动)->介绍, "。");
}

TEST_F(SkillTables, ShownNamesLevelsAndPurchaseFlags) {
    // The enumerator and the shown name are separate: identifiers cannot hold punctuation, and
    // 酒后酣战 is shown as 酒后狂歌. Text for the player has to come from the table.
    struct Case {
        技能编号 id;
        const char* shown;
        int levels;
    };
    for (const Case& c : std::vector<Case>{{技能编号::再多装一些, "再多装一些！", 1},
                                           {技能编号::子母丼, "子母盖饭", 2},
                                           {技能编号::砍开斩断切碎, "砍开、斩断、切碎!", 2},
                                           {技能编号::伐伐伐伐伐木工, "伐伐伐-伐木工", 1},
                                           {技能编号::酒后酣战, "酒后狂歌", 1},
                                           {技能编号::过度生长, "过度生长", 3},
                                           {技能编号::抗性, "抗性", 10}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(t().名称(c.id), c.shown);
        EXPECT_EQ(t().最大等级(c.id), c.levels);
        for (int n = 1; n <= c.levels; ++n) EXPECT_EQ(t().等级行(static_cast<int>(c.id), n)->名称, c.shown);
    }
    int r = static_cast<int>(技能编号::抗性);
    // Levels count from 1 while 内容 counts from 0, so level 10 is entry 9. Levels 0 and 11 have no
    // row and give null; the text lookup answers an unknown id with an empty string.
    EXPECT_EQ(t().介绍(技能编号::抗性, 10), t().技能(r)->内容[9].介绍);
    EXPECT_EQ(t().等级行(r, 11), nullptr);
    EXPECT_EQ(t().等级行(r, 0), nullptr);
    EXPECT_EQ(t().介绍(999, 1), "");

    int dagger = static_cast<int>(技能编号::匕首的精髓), growth = static_cast<int>(技能编号::过度生长);
    // Raising stops at the top level: the one-level skill stays at 1, the three-level one goes
    // from 2 to 3. Limiting works at both ends, 5 to 3 and -1 to 0, and 0 is a valid result
    // although no level row 0 exists.
    EXPECT_EQ(t().升一级(dagger, 1), 1);
    EXPECT_EQ(t().升一级(growth, 2), 3);
    EXPECT_EQ(t().限制等级(growth, 2 + 3), 3);
    EXPECT_EQ(t().限制等级(growth, -1), 0);

    int basics = static_cast<int>(技能编号::基础强化);
    std::vector<bool> marks;
    for (int n = 1; n <= 5; ++n) marks.push_back(t().是否强化(basics, n));
    EXPECT_EQ(marks, (std::vector<bool>{false, false, true, true, true}));

    EXPECT_FALSE(t().可用经验升级(static_cast<int>(技能编号::铁匠的技术)));
    EXPECT_TRUE(t().可用经验升级(growth));

    // The row-level name nobody shows; three differ from the shown name.
    EXPECT_EQ(t().技能(3)->行名称, "物资管理专家");
    EXPECT_EQ(t().技能(36)->行名称, "生日礼物");
    EXPECT_EQ(t().技能(68)->行名称, "三连刺");
    // Only 68 of the 271 rows carry this name, so code reading it must expect an empty string.
    int named = 0;
    for (auto& s : t().技能列表()) named += !s.行名称.empty();
    EXPECT_EQ(named, 68);
}

TEST_F(SkillTables, TabGroupsPagesAndPlaces) {
    EXPECT_EQ(t().可见页面(3), (std::vector<int>{14, 18}));  // 16 and 20 are hidden
    EXPECT_EQ(t().父种类(3)->子类.front(), 14);
    EXPECT_EQ(t().父种类(0)->名称, "近战");
    EXPECT_EQ(t().父种类(4)->名称, "其他");
    // Page 21 is listed under both groups, so a page does not have a single parent.
    for (int g : {0, 1}) {
        auto pages = t().可见页面(g);
        EXPECT_NE(std::find(pages.begin(), pages.end(), 21), pages.end()) << g;
    }
    EXPECT_EQ(t().父种类(5), nullptr);
    EXPECT_EQ(t().种类(2), nullptr);

    // page is the page's id and row counts from 1: 匕首的精髓 stands in row 4, which is rows[3] of page
    // 0. Places on hidden pages are found too, as 睦邻友好 on page 20 shows.
    struct Case {
        技能编号 id;
        int page, row;
    };
    for (const Case& c : std::vector<Case>{{技能编号::蜂袭, 0, 1},
                                           {技能编号::匕首的精髓, 0, 4},
                                           {技能编号::睦邻友好, 20, 1},
                                           {技能编号::商业精英, 14, 6},
                                           {技能编号::强上加强, 21, 3},
                                           {技能编号::过度生长, 12, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.id));
        auto at = t().所在位置(static_cast<int>(c.id));
        ASSERT_TRUE(at.has_value());
        EXPECT_EQ(at->页, c.page);
        EXPECT_EQ(at->行, c.row);
    }
    // Held only through other means, or free: on no page.
    for (技能编号 id : {技能编号::精力旺盛, 技能编号::铁匠的技术, 技能编号::抗性, 技能编号::好学者}) {
        EXPECT_FALSE(t().在技能树上(static_cast<int>(id)));
    }
    EXPECT_TRUE(t().是否空闲技能(static_cast<int>(技能编号::老虎机狂热者)));
    EXPECT_FALSE(t().是否空闲技能(static_cast<int>(技能编号::睦邻友好)));
    EXPECT_TRUE(t().种类(20)->隐藏);
    EXPECT_EQ(t().种类(99)->名称, "其他");
}

TEST_F(SkillTables, CardRowsAndTargetTexts) {
    EXPECT_EQ(t().卡牌(新战斗技能_编号::撞击)->名称, "舍身撞击");
    for (新战斗技能_编号 id : {新战斗技能_编号::移动, 新战斗技能_编号::思考, 新战斗技能_编号::防御})
        EXPECT_FALSE(t().卡牌(id)->距离.has_value()) << static_cast<int>(id);
    // Subtypes and targets are separate lists: the unlimited range comes from the subtype, while
    // the target list still keeps this card off enemies.
    const 卡牌行* heal = t().卡牌(新战斗技能_编号::治疗);
    EXPECT_TRUE(heal->有子类型(新子类型::无限距离));
    EXPECT_TRUE(heal->有子类型(新子类型::穿透));
    EXPECT_TRUE(heal->可用于(技能目标::我方));
    EXPECT_FALSE(heal->可用于(技能目标::敌方));
    EXPECT_EQ(t().卡牌(新战斗技能_编号::移动)->目标, (std::vector<技能目标>{技能目标::敌方, 技能目标::我方}));
    EXPECT_EQ(t().卡牌(新战斗技能_编号::装弹)->费用, 4);
    EXPECT_EQ(t().卡牌(新战斗技能_编号::投石)->距离, 7);
    EXPECT_EQ(t().卡牌(9999), nullptr);

    EXPECT_EQ(t().技能目标文本(技能目标::敌方), "敌方英雄");
    EXPECT_EQ(t().技能目标文本(技能目标::非自身友军), "自身之外的我方英雄");
    // No card targets ground, and the unused kinds stay unused.
    for (auto& c : t().卡牌列表())
        for (技能目标 k : {技能目标::我方地块, 技能目标::敌方地块, 技能目标::自身, 技能目标::非自身友军})
            EXPECT_FALSE(c.可用于(k)) << c.键;
}

TEST_F(SkillTables, DeckEntriesAreCompletedFromTheirRow) {
    // Covers three cases in one entry: a null 名称 to be filled in, a 费用 that competes with the
    // row's, and keys such as 概率 that belong to the entry.
    eng::Dict entry{{"编号", 10001}, {"概率", 5}, {"费用修正", -1}, {"名称", eng::Var()}, {"费用", 9}};
    eng::Var card = t().补全卡牌(eng::Var(entry));
    EXPECT_EQ(card.get("名称").s(), "攻击");       // null counts as missing
    EXPECT_EQ(card.get("费用").ii(), 9);          // the entry's own key wins
    EXPECT_EQ(card.get("概率").ii(), 5);
    EXPECT_EQ(card.get("图标").ii(), 208);
    EXPECT_EQ(card.get("技能目标").arr(), eng::Array({0}));
    EXPECT_FALSE(card.has("键"));
    // A completed card can lack 距离 altogether, so readers must test for the key before using it.
    EXPECT_FALSE(t().补全卡牌(eng::Var(eng::Dict{{"编号", 10003}})).has("距离"));
    // The row is untouched by a reader changing its completed copy.
    card["技能目标"].arr().push_back(1);
    // The completed card needs its own target array. If it shared the row's, the push above would
    // leave two targets here and in cards completed later.
    EXPECT_EQ(t().卡牌(10001)->记录.get("技能目标", eng::Var()).arr().size(), 1u);

    // 行动力花费 and 行动力消耗 are different keys. The entry's 花费 of 1 stays beside the row's 消耗 of 4; only
    // an entry that gives 消耗 itself, like the next one, replaces the cost.
    eng::Var action = t().补全行动(eng::Var(eng::Dict{{"编号", 3119}, {"行动力花费", 1}}));
    EXPECT_EQ(action.get("名称").s(), "啃咬");
    EXPECT_EQ(action.get("行动力消耗").ii(), 4);
    EXPECT_EQ(action.get("行动力花费").ii(), 1);
    EXPECT_EQ(action.get("编号").ii(), 3119);
    eng::Var cheap = t().补全行动(eng::Var(eng::Dict{{"编号", 3002}, {"行动力消耗", 1}}));
    EXPECT_EQ(cheap.get("行动力消耗").ii(), 1);
    // With no row for the id, the entry comes back unchanged.
    eng::Var unknown(eng::Dict{{"编号", 42}});
    EXPECT_EQ(t().补全行动(unknown), unknown);
}

TEST_F(SkillTables, GridActionRows) {
    for (战斗技能编号 id : {战斗技能编号::踩脚指, 战斗技能编号::喘息}) {
        const 行动行* a = t().行动(id);
        EXPECT_FALSE(a->自动距离.has_value());
        EXPECT_TRUE(a->距离.empty());
        EXPECT_TRUE(a->使用范围.empty());
    }
    EXPECT_EQ(t().行动(战斗技能编号::瞄准射击)->命中率修正, 10);
    EXPECT_EQ(t().行动(战斗技能编号::射击)->命中率修正, 0);
    EXPECT_EQ(t().行动(战斗技能编号::移动)->使用概率, 100);
    EXPECT_EQ(t().行动(战斗技能编号::投石)->使用概率, 800);
    EXPECT_EQ(t().行动(战斗技能编号::纵跃步)->距离,
              (std::vector<std::pair<int, int>>{{-2, -2}, {2, -2}, {-2, 2}, {2, 2}}));
    // The settling action is the single one that costs 0. It repeats the text and icon of 蓄力一击, so
    // an edit to one row has to be made in the other as well.
    const 行动行* settle = t().行动(战斗技能编号::蓄力一击_结算);
    const 行动行* charge = t().行动(战斗技能编号::蓄力一击);
    EXPECT_EQ(settle->行动力消耗, 0);
    EXPECT_EQ(settle->介绍, charge->介绍);
    EXPECT_EQ(settle->图标, charge->图标);
    // An id between existing ones can be unused, so a lookup must go by id and not by offset.
    EXPECT_EQ(t().行动(3005), nullptr);
}

