// The setup's roll: budgets, locks and the free-skill pool, over many seeds of
// the game generator, and against a small skill table where the pool runs dry.
#include <map>
#include <set>

#include "front_fixture.h"
#include "frontend/SetupRoll.h"
#include "skills/BattleSkillTables.h"

using namespace fronttest;

namespace {

class 掷骰测试 : public 前端测试 {
protected:
    开局角色 roll(uint64_t seed, 开局角色 from = {}) {
        eng::Random::game().seed_with(seed);
        from.重摇();
        return from;
    }
    static int 其他技能等级(const 开局角色& r) {
        int n = 0;
        for (const auto& [id, lv] : r.技能)
            if (!r.锁住技能 || id.ii() != r.锁住技能->first) n += lv.ii();
        return n;
    }
};

TEST_F(掷骰测试, 各种锁下的取值范围) {
    struct Case {
        const char* 名;
        std::optional<std::pair<int, int>> 锁属性;  // index, value it holds
        bool 锁技能;
        int 其他技能最少, 其他技能最多;
    };
    const std::vector<Case> cases = {
        {"nothing locked", {}, false, 1, 3},
        {"an attribute locked", std::make_pair(3, 7), false, 1, 3},
        {"a skill locked", {}, true, 0, 2},
        {"both locked", std::make_pair(0, 8), true, 0, 2},
    };
    const std::vector<int>& pool = ClassBattleSkill->空闲技能();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        std::set<int> others_seen;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            开局角色 start;
            if (c.锁属性) {
                start.属性[开局角色::属性顺序()[static_cast<size_t>(c.锁属性->first)]] = c.锁属性->second;
                start.锁住属性序号 = c.锁属性->first;
            }
            if (c.锁技能) start.锁住技能 = std::make_pair(pool.front(), 2);
            开局角色 r = roll(seed, start);
            for (int i = 0; i < 5; ++i) {
                if (c.锁属性 && i == c.锁属性->first) {
                    EXPECT_EQ(r.属性值(i), c.锁属性->second);
                    continue;
                }
                EXPECT_GE(r.属性值(i), 1);
                EXPECT_LE(r.属性值(i), 8);
            }
            if (!c.锁属性 && !c.锁技能) {
                EXPECT_GE(r.总和(), 5);
                EXPECT_LE(r.总和(), 24);
            }
            for (const auto& [id, lv] : r.技能) {
                EXPECT_NE(std::find(pool.begin(), pool.end(), id.ii()), pool.end()) << id.ii();
                EXPECT_LE(lv.ii(), ClassBattleSkill->最大等级(id.ii()));
            }
            if (c.锁技能) {
                // The locked skill keeps its level and comes last.
                ASSERT_FALSE(r.技能.empty());
                EXPECT_EQ(r.技能.entries().back().first.ii(), pool.front());
                EXPECT_EQ(r.技能.entries().back().second.ii(), 2);
            }
            others_seen.insert(其他技能等级(r));
            EXPECT_EQ(r.数组.size(), 5u);
            ASSERT_TRUE(r.起源);
        }
        EXPECT_EQ(*others_seen.begin(), c.其他技能最少);
        EXPECT_EQ(*others_seen.rbegin(), c.其他技能最多);
    }
}

TEST_F(掷骰测试, 锁住的技能等级从属性预算扣除锁住的技能从技能预算扣三) {
    const int skill = ClassBattleSkill->空闲技能().front();
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        // 力量 locked at 3 with a skill of level 2 leaves the same budget as 力量 at 5 alone:
        // the same seed then gives the other four the same values.
        开局角色 a, b;
        a.属性["力量"] = 3;
        a.锁住属性序号 = 0;
        a.锁住技能 = std::make_pair(skill, 2);
        b.属性["力量"] = 5;
        b.锁住属性序号 = 0;
        a = roll(seed, a);
        b = roll(seed, b);
        for (int i = 1; i < 5; ++i) EXPECT_EQ(a.属性值(i), b.属性值(i)) << i;
        // And the skill budget is three smaller: one level fewer than the free roll.
        EXPECT_EQ(其他技能等级(a), 其他技能等级(b) - 1);
    }
}

TEST_F(掷骰测试, 起源按权重抽取_Windows下是测试起源) {
    std::map<int, int> seen;
    for (uint64_t seed = 1; seed <= 4050; ++seed) seen[roll(seed).起源->编号]++;
    // Chances 11, 40 and 30 in 81 (the first row gains one from the inclusive draw).
    EXPECT_NEAR(seen[0] / 4050.0, 11 / 81.0, 0.02);
    EXPECT_NEAR(seen[1] / 4050.0, 40 / 81.0, 0.025);
    EXPECT_NEAR(seen[2] / 4050.0, 30 / 81.0, 0.025);
    eng::Os::override_system_name("Windows");
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const 开局起源* o = roll(seed).起源;
        EXPECT_EQ(o->编号, 3);
        EXPECT_STREQ(o->名称, "测试职业");
    }
}

TEST_F(掷骰测试, 锁的切换) {
    开局角色 r = roll(5);
    r.锁住属性(2);
    EXPECT_EQ(r.锁住属性序号, 2);
    r.锁住属性(4);
    EXPECT_EQ(r.锁住属性序号, 4);
    r.锁住属性(4);
    EXPECT_FALSE(r.锁住属性序号);

    ASSERT_GE(r.技能.size(), 1u);
    const int first = r.技能.entries().front().first.ii();
    const int level = r.技能.entries().front().second.ii();
    r.锁定技能(first);
    ASSERT_TRUE(r.锁住技能);
    EXPECT_EQ(*r.锁住技能, std::make_pair(first, level));
    r.锁定技能(first);
    EXPECT_FALSE(r.锁住技能);
}

// A pool of two free skills with three levels between them.
const char* kSkills = R"({"技能": [
  {"编号": 0, "键": "甲", "类型": 3, "图标": 5, "内容": [{"名称": "甲", "介绍": "一级。"}]},
  {"编号": 1, "键": "乙", "类型": 0, "图标": 6, "内容": [{"名称": "乙", "介绍": "一级。"}, {"名称": "乙", "介绍": "二级。"}]},
  {"编号": 2, "键": "丙", "类型": 0, "图标": 7, "内容": [{"名称": "丙", "介绍": "一级。"}]}
]})";
const char* kTree = R"({"技能父种类": [{"编号": 0, "名称": "近战", "子类": [0]}],
  "技能种类": [{"编号": 0, "名称": "匕首", "介绍": "短刃。", "技能树": [[2]]}],
  "空闲技能": [0, 1]})";
const char* kCards = R"({"技能目标_文本": [
  {"编号": 0, "文本": "敌方英雄"}, {"编号": 1, "文本": "我方英雄"}, {"编号": 2, "文本": "我方地块"},
  {"编号": 3, "文本": "敌方地块"}, {"编号": 4, "文本": "直接使用"}, {"编号": 5, "文本": "自身"},
  {"编号": 6, "文本": "自身之外的我方英雄"}],
  "新战斗技能": [{"编号": 10000, "键": "逃跑", "名称": "逃跑", "介绍": "离开战斗。", "主类型": 1, "子类型": [],
                  "技能目标": [4], "图标": 956, "费用": 2, "距离": 0}]})";
const char* kActions = R"({"战斗技能": [{"编号": 3001, "名称": "正拳", "介绍": "", "类型": 1, "行动力消耗": 3,
  "自动距离": 1, "使用范围": {"敌方": true}, "子类型": {"直接伤害": true}, "图标": 262}]})";

TEST_F(掷骰测试, 空闲技能用尽时停下并且保留锁住的技能) {
    auto t = std::make_unique<skills::BattleSkillTables>(skills::BattleSkillTables::Empty{});
    ASSERT_EQ(t->载入({{"skills.json", kSkills}, {"skill_tree.json", kTree}, {"cards.json", kCards},
                       {"grid_actions.json", kActions}}),
              std::vector<std::string>{});
    ClassBattleSkill.replace(std::move(t));
    std::set<int> levels;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        开局角色 r = roll(seed);
        EXPECT_TRUE(r.技能.size() <= 2);
        EXPECT_FALSE(r.技能.has(2));  // on the tree, not in the free pool
        EXPECT_LE(r.技能.get(0, 0).ii(), 1);
        EXPECT_LE(r.技能.get(1, 0).ii(), 2);
        levels.insert(其他技能等级(r));
        // Locked at level 2, skill 乙 leaves only 甲's single level to roll.
        开局角色 locked;
        locked.锁住技能 = std::make_pair(1, 2);
        locked = roll(seed, locked);
        EXPECT_LE(locked.技能.get(0, 0).ii(), 1);
        EXPECT_EQ(locked.技能.get(1, 0).ii(), 2);
    }
    EXPECT_EQ(*levels.rbegin(), 3);  // budgets of 9 to 11 stop when the pool is spent
}

}  // namespace
