// The derived record: base values, equipment rules, statuses, skill bonuses,
// final values and the cached copy.
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "engine/Json.h"
#include "heroes/HeroIds.h"
#include "skills/BattleSkillTables.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

class Derived : public ::testing::Test {
protected:
    void SetUp() override { w = &fx::Bind(); }
    // Makes a new item on each call, so two slots given the same code hold separate items with
    // their own saved values.
    void wear(const 英雄指针& h, int slot, int code, Dict saved = {}) {
        h->装备列表()[static_cast<size_t>(slot)] = Var(w->造(code, saved));
    }
    fx::World* w = nullptr;
};

TEST_F(Derived, BareHeroHasTheBaseValues) {
    auto h = fx::空英雄();
    h->数据["智慧"] = 20;
    h->数据["心情"] = 50;
    h->数据["物品携带量"] = 4;
    Var r = h->取数据();
    for (const char* k : {"力量比例", "智慧比例", "敏捷比例", "幸运比例", "体质比例", "生命上限比例"})
        EXPECT_EQ(r.get(k).f(), 100) << k;
    // 20 points of 智慧 add 0.2 to a rate of 1.
    EXPECT_DOUBLE_EQ(r.get("经验值获取").f(), 1.2);
    EXPECT_EQ(r.get("行动力").i(), 3);
    EXPECT_EQ(r.get("行动力上限").i(), 3);
    EXPECT_EQ(r.get("暴击率").i(), 0);
    EXPECT_EQ(r.get("暴击伤害").i(), 100);
    EXPECT_EQ(r.get("副手效率").i(), 30);
    EXPECT_EQ(r.get("护甲上限").i(), 30);
    // The stored 4 is added to a base of 7 and does not replace it.
    EXPECT_EQ(r.get("物品携带量").i(), 11);
    EXPECT_EQ(r.get("生化插件上限").i(), 2);
    EXPECT_EQ(r.get("装备").arr().size(), 12u);
    // Deriving the record leaves twelve equipment places in the stored data as well, so slots 0 to
    // 11 can be indexed even on a hero who wears nothing.
    EXPECT_EQ(h->数据.get("装备").arr().size(), 12u);
    EXPECT_EQ(r.get("性别").i(), 3);
    EXPECT_DOUBLE_EQ(r.get("辐射过量恢复").f(), 0.3);
    EXPECT_DOUBLE_EQ(r.get("擦伤恢复").f(), 0.05);
}

TEST_F(Derived, LuckCurveAndActionPoints) {
    struct Case {
        double luck, agility, burden;
        int crit, ap;
    };
    // The crit curve flattens: luck 9 and 10 both give 10, 25 gives 20, and 100 gives only 55.
    // Action points start at 3 and rise with agility, to 10 at agility 30 without burden.
    std::vector<Case> cases = {{0, 0, 0, 0, 3},   {1, 9, 20, 2, 4},   {4, 30, 0, 6, 10}, {9, 0, 0, 10, 3},
                               {10, 0, 0, 10, 3}, {25, 0, 0, 20, 3}, {100, 0, 0, 55, 3},
                               // Negative luck from statuses gets nothing from the curve.
                               {-5, 0, 0, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "luck " << c.luck << " agility " << c.agility);
        auto h = fx::空英雄();
        h->数据["幸运"] = c.luck;
        h->数据["敏捷"] = c.agility;
        h->数据["累赘度"] = c.burden;
        Var r = h->取数据();
        EXPECT_EQ(r.get("暴击率").i(), c.crit);
        EXPECT_EQ(r.get("行动力").i(), c.ap);
    }
}

TEST_F(Derived, CritOverflowBecomesCritDamage) {
    auto h = fx::空英雄();
    // Of the 130, 100 stay as crit chance and the 30 above the limit are added to the base crit
    // damage of 100.
    wear(h, 9, w->定义("幸运戒指", {{fx::暴击率, 130}}));
    Var r = h->取数据();
    EXPECT_EQ(r.get("暴击率").i(), 100);
    EXPECT_EQ(r.get("暴击伤害").i(), 130);
}

TEST_F(Derived, EquipmentAttributeRules) {
    int helmet = w->定义("头盔", {{fx::头部全属性抗性, 10}, {fx::累赘度, 10}});
    int knife = w->定义("刀", {{fx::累赘度, 10}, {fx::暴击率, 8}}, {词条代码::近战武器});
    int clumsy = w->定义("笨手套", {{fx::敏捷, -2}});

    auto h = fx::空英雄();
    // At level 2 this raises the helmet's 10 to 12. The general head resistance is paid out to the
    // four kinds and then reads 0, so a reader who adds both does not count it twice.
    fx::学(h, 技能号::强化帽子, 2);
    fx::学(h, 技能号::盾牌的精髓, 1);
    wear(h, 0, helmet);
    wear(h, 4, knife);
    wear(h, 9, clumsy);
    Var r = h->取数据();
    for (const char* k : {"头部钝击抗性", "头部锋锐抗性", "头部温度抗性", "头部毒素抗性"}) EXPECT_EQ(r.get(k).i(), 12) << k;
    EXPECT_EQ(r.get("头部全属性抗性").i(), 0);
    // The helmet's burden is not a resistance; the knife's is scaled by 盾牌的精髓.
    EXPECT_EQ(r.get("累赘度").i(), 10 + 11);
    EXPECT_EQ(r.get("暴击率").i(), 0) << "a weapon's crit counts only when attacking";
    EXPECT_EQ(r.get("敏捷").i(), 0) << "item attributes never lower a value";

    // The same knife in slot 9 does give its 8 to the record, so what holds the crit back above is
    // being held in a hand, not the word 近战武器 alone.
    auto ring = fx::空英雄();
    wear(ring, 9, knife);
    EXPECT_EQ(ring->取数据().get("暴击率").i(), 8);
}

TEST_F(Derived, RaisedShieldSpreadsArmResistance) {
    int shield = w->定义("盾", {{fx::抗性码("手臂", "钝击"), 10}}, {词条代码::盾牌});
    auto h = fx::空英雄();
    fx::学(h, 技能号::盾牌的精髓, 1);
    fx::学(h, 技能号::举盾, 3);
    h->新增状态(状态号::举盾, 2);
    wear(h, 4, shield);
    // The arms keep their own resistance, raised from 10 to 11 by 盾牌的精髓, and the other three parts
    // get a share of it. That share is 5 with 举盾 at level 3; SkillBonuses below has the same
    // shield giving 4 without the skills.
    Var r = h->取数据();
    EXPECT_EQ(r.get("头部钝击抗性").i(), 5);
    EXPECT_EQ(r.get("躯干钝击抗性").i(), 5);
    EXPECT_EQ(r.get("腿脚钝击抗性").i(), 5);
    EXPECT_EQ(r.get("手臂钝击抗性").i(), 11);
}

// The game's status table names attributes by their record key; every row changes
// its carrier's record by its amounts, per stack where it stacks them.
TEST_F(Derived, StatusesChangeValuesByTheirRows) {
    struct Case {
        const char* name;
        int status, layers;
        const char* key;
        double base, want;
        bool battle;
    };
    // Amounts that stack are multiplied by the layers: three layers of 饱餐 add 3 to the ratio and
    // two of 坚决之心 add 6 resistance. 破甲 is checked through one kind of its part, 30 down to 20.
    // Status 17 appears twice, since its 20 strength counts only with the battle flag.
    const std::vector<Case> cases = {
        {"惊恐 lowers luck", 状态编号::惊恐, 1, "幸运", 5, 3, false},
        {"惊恐 lowers agility", 状态编号::惊恐, 1, "敏捷", 5, 3, false},
        {"疲劳 lowers the stamina cap", 状态编号::疲劳, 1, "体力上限", 100, 90, false},
        {"疲劳 adds burden", 状态编号::疲劳, 1, "累赘度", 0, 5, false},
        {"饱餐 per stack", 状态编号::饱餐, 3, "力量比例", 100, 103, false},
        {"休息 raises the life recovery ratio", 状态编号::休息, 1, "生命恢复比例", 0, 10, false},
        {"坚决之心 per stack", 状态编号::坚决之心, 2, "头部钝击抗性", 0, 6, false},
        {"status 0 lowers the life cap", 0, 1, "生命上限", 100, 95, false},
        {"破甲 reaches every kind of the part", 状态编号::破甲, 1, "躯干钝击抗性", 30, 20, false},
        {"a battle amount outside battle", 17, 1, "力量", 0, 0, false},
        {"a battle amount in battle", 17, 1, "力量", 0, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = fx::空英雄();
        h->数据[c.key] = c.base;
        h->新增状态(c.status, 3, {{"层数", c.layers}});
        h->战斗数据["生命"] = 100;  // well above the adrenaline threshold of the test status's skill
        // The flag passed here selects the battle amounts. The hero never went through 进入战斗计算,
        // which is why the battle life is filled in by hand above.
        EXPECT_EQ(h->取数据(Dict{{"战斗", c.battle}}).get(c.key).f(), c.want);
        auto bare = fx::空英雄();
        bare->数据[c.key] = c.base;
        // A control: without the status the same base must not already give the wanted value. It
        // is skipped where the wanted value equals the base, since the two heroes would agree
        // there, and for the battle row.
        if (!c.battle && c.want != c.base) {
            EXPECT_NE(bare->取数据().get(c.key).f(), c.want) << "the status made the change";
        }
    }
}

// The start-up builds the status service from a fixture table of the test's own:
// its rows (attributes by record key, stacking per layer, battle-only amounts) are
// what the derived record applies.
TEST(DerivedFixtureTable, AStatusTableOfTheTestsOwnChangesWhatItsRowsSay) {
    // A plain TEST and not one of Derived, so the world is bound once, with this table, and no
    // SetUp binds the packaged tables first.
    fx::Bind(eng::TableSet{}.with("statuses.json", R"({"状态": [
        {"编号": 1, "名称": "甲", "属性": {"力量": -2, "敏捷": 1}},
        {"编号": 2, "名称": "乙", "可叠加上限": 5, "属性叠加": true, "属性": {"幸运": 2}},
        {"编号": 3, "名称": "丙", "战斗属性": {"力量": 4}}
    ]})"));
    // Exactly three rows shows that the fixture table took the place of the packaged one and was
    // not merged into it.
    ASSERT_EQ(状态表::取().全部().size(), 3u);
    struct Case {
        int status, layers;
        const char* key;
        bool battle;
        double want;
    };
    // From a base of 10: 10 - 2 = 8 and 10 + 1 = 11 for status 1, and 10 + 3 × 2 = 16 for three
    // layers of status 2. Status 3 leaves 10 outside battle and gives 14 in it.
    const std::vector<Case> cases = {
        {1, 1, "力量", false, 8}, {1, 1, "敏捷", false, 11}, {2, 3, "幸运", false, 16},
        {3, 1, "力量", false, 10}, {3, 1, "力量", true, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + c.key);
        auto h = fx::空英雄();
        for (const char* k : {"力量", "敏捷", "幸运"}) h->数据[k] = 10;
        h->新增状态(c.status, 3, {{"层数", c.layers}});
        EXPECT_EQ(h->取数据(Dict{{"战斗", c.battle}}).get(c.key).f(), c.want);
    }
}

TEST_F(Derived, PlugInsShareTheFirstViewOfTheirCode) {
    int chip = w->定义("芯片", {{fx::力量, 2}});
    auto h = fx::空英雄();
    // The two stacks differ so that sharing shows. The first view is worth 2 × 3 = 6 and is
    // counted for both plug-ins, which makes 12; with a view of its own the second would add 2 and
    // the sum would be 8.
    h->数据["生化插件"] = Array{Var(w->造(chip, {{"堆叠数量", 3}})), Var(w->造(chip, {{"堆叠数量", 1}}))};
    Var r = h->取数据();
    EXPECT_EQ(r.get("力量").i(), 12);
    auto second = h->数据.get("生化插件").arr()[1].as<背包_道具基类>();
    EXPECT_TRUE(second->临时数据.is_null()) << "the second plug-in of the code is never viewed";
}

TEST_F(Derived, SkillBonuses) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> skills;
        // May be null for a case that needs nothing beyond its skills; the loop tests it before
        // calling. The world comes in as a parameter because each case runs in one that does not
        // exist yet when the table is built.
        std::function<void(英雄指针&, fx::World&)> setup;
        const char* key;
        double expect;
    };
    auto level = [](double l) { return [l](英雄指针& h, fx::World&) { h->数据["等级"] = l; }; };
    // Wears a new item of these attributes and tags in a slot.
    auto wear = [](int slot, Dict attrs, std::vector<int> tags = {}) {
        // Captures by value because the returned function is called long after the arguments of
        // the outer one are gone. The item is defined only when the case runs, in that case's own
        // world.
        return [=](英雄指针& h, fx::World& w) {
            h->装备列表()[static_cast<size_t>(slot)] = Var(w.造(w.定义("物", attrs, tags)));
        };
    };
    // A hero of life cap 100 wearing a trinket of this value.
    auto cheap = [](int value) {
        return [=](英雄指针& h, fx::World& w) {
            h->数据["生命上限"] = 100;
            h->装备列表()[9] = Var(w.造(w.定义("小物", {}, {}, {{"价值", value}})));
        };
    };
    int dark = 0;
    // Many rows come in pairs around a limit. 廉价把戏 counts a trinket worth 300 but not 301, 新手上路
    // stops at level 6, 能力低保 stops at 10, and 活坦克 reacts to a burden of 5 at level 2 but not at
    // level 1. When a limit moves, both rows of its pair have to move.
    std::vector<Case> cases = {
        {"深邃黑暗幻想 lv1", {}, level(1), "力量比例", 102},
        {"深邃黑暗幻想 lv10", {}, level(10), "力量比例", 106},
        {"深邃黑暗幻想 lv100", {}, level(100), "力量比例", 121},
        {"囤货仓鼠 2 of 10 empty", {{技能号::囤货仓鼠, 1}},
         [](英雄指针&, fx::World&) {
             Lord->背包 = Array{};
             // An empty Var is a free place and the plain 1 stands for an occupied one. Two free
             // places of ten give no bonus; the next case, with one free, gives 1.
             for (int i = 0; i < 10; ++i) Lord->背包.push_back(i < 2 ? Var() : Var(1));
         },
         "力量", 0},
        {"囤货仓鼠 1 of 10 empty", {{技能号::囤货仓鼠, 1}},
         [](英雄指针&, fx::World&) {
             Lord->背包 = Array{};
             for (int i = 0; i < 10; ++i) Lord->背包.push_back(i < 1 ? Var() : Var(1));
         },
         "力量", 1},
        {"储蓄金 lv1", {{技能号::储蓄金, 1}}, [](英雄指针&, fx::World&) { Global->主数据["资金"] = 25000; }, "力量", 1},
        {"储蓄金 lv2", {{技能号::储蓄金, 2}}, [](英雄指针&, fx::World&) { Global->主数据["资金"] = 25000; }, "力量", 2},
        {"吃饱思考头脑好 raises agility", {{技能号::吃饱思考头脑好, 1}},
         [](英雄指针& h, fx::World&) { h->数据["饱腹"] = 60; }, "敏捷", 2},
        {"知识就是力量 lv1", {{技能号::知识就是力量, 1}}, [](英雄指针& h, fx::World&) { h->数据["智慧"] = 5; }, "力量", 1},
        {"肾上腺素爆发 outside the battle flag", {{技能号::肾上腺素爆发, 1}},
         [](英雄指针& h, fx::World&) { h->战斗数据["生命"] = 1; }, "力量比例", 100},
        {"生生不息 before the injury load", {{技能号::生生不息, 1}},
         [](英雄指针& h, fx::World&) { h->数据["损伤值"] = 50; }, "生命上限", 110},
        {"抗性 lv2", {{技能号::抗性, 2}}, nullptr, "腿脚毒素抗性", 10},
        {"配装的精髓 on the helmet", {{技能号::配装的精髓, 1}}, wear(0, {{fx::力量, 10}}), "力量", 11},
        {"配装的精髓 not on a hand", {{技能号::配装的精髓, 1}}, wear(4, {{fx::力量, 10}}), "力量", 10},
        {"适应 on a bag's burden", {{技能号::适应, 1}}, wear(7, {{fx::累赘度, 20}}, {词条代码::背包_袋子}), "累赘度", 17},
        {"活坦克 lv2 from burden 5", {{技能号::活坦克, 2}}, wear(3, {{fx::累赘度, 5}}), "力量比例", 105},
        {"活坦克 lv1 not from burden 5", {{技能号::活坦克, 1}}, wear(3, {{fx::累赘度, 5}}), "力量比例", 100},
        {"a hand item's burden without 盾牌的精髓", {}, wear(4, {{fx::累赘度, 10}}), "累赘度", 10},
        {"举盾 spreads from the second hand", {},
         [](英雄指针& h, fx::World& w) {
             h->新增状态(状态号::举盾, 2);
             // The shield lies in slot 5, the second hand, and 10 on the arms gives 4 on the head.
             h->装备列表()[5] = Var(w.造(w.定义("盾", {{fx::抗性码("手臂", "钝击"), 10}}, {词条代码::盾牌})));
         },
         "头部钝击抗性", 4},
        {"举盾 spreads nothing from the clothes", {},
         [](英雄指针& h, fx::World& w) {
             h->新增状态(状态号::举盾, 2);
             // The same resistance on a garment in slot 3, without the shield word, stays on the
             // arms even while the status is active.
             h->装备列表()[3] = Var(w.造(w.定义("护臂衣", {{fx::抗性码("手臂", "钝击"), 10}})));
         },
         "头部钝击抗性", 0},
        {"廉价把戏 at value 300", {{技能号::廉价把戏, 1}}, cheap(300), "生命上限", 101},
        {"廉价把戏 not at value 301", {{技能号::廉价把戏, 1}}, cheap(301), "生命上限", 100},
        {"value 300 without 廉价把戏", {}, cheap(300), "生命上限", 100},
        {"新手上路 below level 6", {{技能号::新手上路, 1}}, level(5), "力量", 1},
        {"新手上路 not at level 6", {{技能号::新手上路, 1}}, level(6), "力量", 0},
        {"速度就是力量 gives at least 1", {{技能号::速度就是力量, 1}},
         [](英雄指针& h, fx::World&) { h->数据["敏捷"] = 5; }, "力量", 1},
        {"能力低保 below 10", {{技能号::能力低保, 1}}, nullptr, "力量", 1},
        {"能力低保 not at 10", {{技能号::能力低保, 1}}, [](英雄指针& h, fx::World&) { h->数据["力量"] = 10; }, "力量", 10},
        {"好学者 lv1", {{技能号::好学者, 1}}, [](英雄指针& h, fx::World&) { h->数据["心情"] = 50; }, "经验值获取", 1.03},
    };
    (void)dark;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Bound anew for each case because some setups change the bag or the money, which belong
        // to the services and not to the hero and would otherwise carry over into the next case.
        fx::World& world = fx::Bind();
        int dark_code = world.定义("暗之书", {}, {词条代码::深邃黑暗幻想});
        auto h = fx::空英雄();
        // The book is worn only by cases whose name starts with 深邃, so renaming such a row
        // silently takes the book away from it.
        if (std::string(c.name).rfind("深邃", 0) == 0) h->装备列表()[9] = Var(world.造(dark_code));
        for (auto [id, lv] : c.skills) fx::学(h, id, lv);
        // Runs after the skills and the book are in place and before the record is first derived,
        // so it may overwrite what the loop has set and the change still counts.
        if (c.setup) c.setup(h, world);
        EXPECT_DOUBLE_EQ(h->取数据().get(c.key).f(), c.expect);
    }
}

TEST_F(Derived, HitPointsFloorAtOneButAreNeverCapped) {
    auto h = fx::空英雄();
    h->数据["生命"] = 0;
    EXPECT_EQ(h->取数据().get("生命").i(), 1);
    // Only the lower end is held here. A stored life above the cap passes through unchanged; it is
    // taking a hit that brings it down, as the damage tests show.
    h->数据["生命"] = 500;
    EXPECT_EQ(h->取数据().get("生命").i(), 500);
}

TEST_F(Derived, EffectiveSkillLevels) {
    // Each book grants level 2 and the stack holds three, so 6 is asked for. The expected value
    // takes the smaller of 6 and the table's highest level, so it follows the table when that
    // changes.
    int book = w->定义("书", {}, {}, {{"技能", Array{Dict{{"编号", 技能号::强化帽子}, {"等级", 2}}}}, {"堆叠数量", 3}});
    auto h = fx::空英雄();
    wear(h, 6, book);
    h->新增状态(状态号::饱餐, 1, {{"层数", 10}});
    h->数据["力量"] = 10;
    Dict s = h->取技能等级();
    EXPECT_EQ(s.get(技能号::强化帽子, 0).i(), std::min(6, ClassBattleSkill->最大等级(技能号::强化帽子)))
        << "2 × 3 clamped to the level count";
    EXPECT_EQ(s.get(技能号::食疗, 0).i(), 1) << "a stacked status grants its level once";
    // The hero has hardly any skills, yet the map has 271 entries: skills without a level are
    // listed too. Readers have to look at the level, not at whether the key is there.
    EXPECT_EQ(s.size(), 271u);
    Var r = h->取数据();
    // The hero's own levels are kept apart from granted ones: the book's skill reads 0 here, and
    // the default of -1 would show up if the key were missing.
    EXPECT_EQ(r.get("原生技能").get(技能号::强化帽子, -1).i(), 0);
    EXPECT_EQ(r.get("力量").i(), 11) << "属性叠加 counts each stack: 力量比例 110";
}

TEST_F(Derived, CachedRecord) {
    auto h = fx::空英雄();
    // The first call finds nothing kept, so it builds the record and stores it in 临时数据.
    Var first = h->优先取临时数据();
    EXPECT_FALSE(h->临时数据.is_null());
    h->数据["力量"] = 50;
    EXPECT_EQ(h->优先取临时数据().get("力量").i(), 0) << "the cache is not recomputed";
    // 取数据 is what brings the kept record up to date. Code that changes 数据 and then reads through
    // 优先取临时数据 gets the old values until someone calls it.
    h->取数据();
    EXPECT_EQ(h->优先取临时数据().get("力量").i(), 50);
    // Readers share the kept record, frozen: one who wants to change it copies it.
    Var shared = h->优先取临时数据();
    EXPECT_TRUE(shared.frozen());
    EXPECT_TRUE(shared.identical(h->取数据()));
}

}  // namespace

// The kept record is handed out again while nothing it reads changed, and every
// kind of change is seen: the record after it is the one a hero built from
// nothing gives, and it differs from the record before it.
TEST_F(Derived, KeptRecordFollowsWhatItIsBuiltFrom) {
    struct Case {
        const char* name;
        std::function<void(英雄指针&, fx::World&)> change;
        bool battle = false;
    };
    // Most of these write straight into the data or the services without telling the hero, so the
    // kept record cannot rely on being notified and has to notice the difference itself. A new
    // input of the record needs a row here.
    const std::vector<Case> cases = {
        {"wears an item", [](英雄指针& h, fx::World& w) {
             h->装备列表()[0] = Var(w.造(w.定义("帽", {{fx::力量, 3}})));
         }},
        {"takes an item off", [](英雄指针& h, fx::World&) { h->装备列表()[6] = Var(); }},
        {"a worn item changes", [](英雄指针& h, fx::World&) {
             // The slot still holds the same item and only the item's own record differs, so
             // comparing the worn items by identity would miss this change.
             物品对象(h->装备列表()[6])->数据["属性"] = Dict{{fx::力量, 9}};
         }},
        {"a plug-in is added", [](英雄指针& h, fx::World& w) {
             h->数据["生化插件"].arr().push_back(Var(w.造(w.定义("芯片", {{fx::敏捷, 2}}))));
         }},
        {"learns a skill", [](英雄指针& h, fx::World&) { fx::学(h, 技能号::身强体壮, 2); }},
        {"gains a status", [](英雄指针& h, fx::World&) { h->新增状态(状态号::饱餐, 5, {{"层数", 3}}); }},
        {"loses a status", [](英雄指针& h, fx::World&) { h->移除状态(状态号::休息); }},
        {"an attribute", [](英雄指针& h, fx::World&) { h->数据["力量"] = 30; }},
        {"an injury load", [](英雄指针& h, fx::World&) { h->数据["损伤值"] = 40; }},
        {"an injury", [](英雄指针& h, fx::World&) { h->损伤变更(Dict{{属性代码::擦伤, 5}}); }},
        {"the mood", [](英雄指针& h, fx::World&) { h->数据["心情"] = 90; }},
        {"experience", [](英雄指针& h, fx::World&) { h->数据["经验"] = 120; }},
        {"the level", [](英雄指针& h, fx::World&) { h->数据["等级"] = 4; }},
        {"fed past 60", [](英雄指针& h, fx::World&) { h->数据["饱腹"] = 80; }},
        {"the party grows", [](英雄指针&, fx::World&) { Global->英雄数组.push_back(Var(fx::空英雄())); }},
        {"money past a band", [](英雄指针&, fx::World&) { Global->主数据["资金"] = 25000; }},
        {"low life in battle", [](英雄指针& h, fx::World&) { h->战斗数据["生命"] = 5; }, true},
        {"armour in battle", [](英雄指针& h, fx::World&) { h->战斗数据["护甲"] = 5; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx::World& world = fx::Bind();
        auto h = fx::空英雄();
        h->数据["心情"] = 50;
        h->数据["饱腹"] = 40;
        // Something to lose: the knife in slot 6 and the status below are what the cases that take
        // an item off and remove a status act on.
        h->装备列表()[6] = Var(world.造(world.定义("刀", {{fx::力量, 2}})));
        h->新增状态(状态号::休息, 5, {{"层数", 1}});
        h->战斗数据["生命"] = 100;
        // These skills tie the record to things outside the plain attributes, such as money and
        // battle life. Without them some of the changes above would leave the record as it was,
        // and the check that the change shows would fail.
        for (int id : {技能号::吃饱打架力气大, 技能号::储蓄金, 技能号::家人侠, 技能号::肾上腺素爆发}) fx::学(h, id, 1);
        const Dict how{{"战斗", c.battle}};
        // Held across the change: the kept record is frozen, so this one still has the old values
        // when it is compared with the new one below.
        const Var before = h->取数据(how);
        EXPECT_TRUE(h->取数据(how).dict().same(before.dict())) << "nothing changed: the kept record";
        c.change(h, world);
        const Var after = h->取数据(how);
        // A new object has no kept record and must build one. It receives only 数据 and 战斗数据, so the
        // record may depend on nothing else inside the hero, only on these two and the services.
        auto fresh = std::make_shared<英雄_数据基类>();
        fresh->数据 = h->数据;
        fresh->战斗数据 = h->战斗数据;
        EXPECT_TRUE(after.identical(fresh->取数据(how))) << "the record a rebuild gives";
        // Both checks are needed. The one above would also pass if the change had no effect on the
        // record, and this one alone would accept a new record with wrong values.
        EXPECT_FALSE(after.identical(before)) << "the change shows";
        // The record just built has become the kept one, also when it was derived with the battle
        // flag.
        EXPECT_TRUE(h->优先取临时数据().dict().same(after.dict()));
    }
}
