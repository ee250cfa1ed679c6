// Templates and the factory, the roaming-group table, the save form and loading.
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "engine/Json.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// SetUp binds a world before the tests' own code runs, so ClassHero and Lord can be used straight
// away. The tests follow a hero from template row to created record, then through save text and
// back. w is kept for tests that define and build items of their own.
class Factory : public ::testing::Test {
protected:
    void SetUp() override { w = &fx::Bind(); }
    fx::World* w = nullptr;
};

TEST_F(Factory, TablesMatchTheirEnumerations) {
    ASSERT_EQ(ClassHero->英雄数据.size(), 54u);
    // A row's position must equal its 编号, so inserting a template in the middle of the table
    // shifts the later rows and fails here.
    for (size_t i = 0; i < 54; ++i) EXPECT_EQ(ClassHero->英雄数据[i].get("编号").i(), static_cast<int64_t>(i));
    struct Name {
        int id;
        const char* name;
    };
    // The display name is data of its own and need not match the constant's name: 邪教信徒 shows as
    // 邪教徒.
    for (const auto& n : std::vector<Name>{{英雄编号::卢卡斯, "卢卡斯"}, {英雄编号::普通丧尸, "普通丧尸"},
                                          {英雄编号::荒野掠夺者士兵, "荒野掠夺者"}, {英雄编号::邪教信徒, "邪教徒"},
                                          {英雄编号::巴比斯_形态2, "巴比斯"}, {英雄编号::毒液红魔丧尸, "猛毒丧尸"},
                                          {英雄编号::史莱姆_小, "小史莱姆"}})
        EXPECT_EQ(ClassHero->模板(n.id).get("名称").s(), n.name);
    // Numbers 88 to 105 inclusive make 105 − 88 + 1 = 18 rows, so the size and the two ends
    // together pin the range.
    ASSERT_EQ(ClassHero->损伤数值.size(), 18u);
    EXPECT_EQ(ClassHero->损伤数值.front().编号, 88);
    EXPECT_EQ(ClassHero->损伤数值.back().编号, 105);
    for (const auto& k : ClassHero->损伤数值) EXPECT_FALSE(k.介绍.empty()) << k.名称;
    EXPECT_EQ(ClassHero->知识名称.size(), 17u);
    EXPECT_EQ(ClassHero->知识名称[知识编号::弓弩], "弓弩");
    EXPECT_EQ(ClassHero->单位组.size(), 13u);
    // Every template's cards, skills and items resolved.
    for (const Var& row : ClassHero->英雄数据) {
        SCOPED_TRACE(row.get("名称").s());
        for (const Var& c : row.get("自带卡牌").arr()) EXPECT_GE(c.get("编号").i(), 10000);
        for (const auto& [k, v] : row.get("技能").dict()) EXPECT_TRUE(k.is_int());
        // Equipment in a template is a dictionary from slot to candidate rows. A null 编号 is
        // accepted as well as a whole number, but text would be an unresolved name.
        for (const auto& [slot, rows] : row.get("装备").dict())
            for (const Var& r : rows.arr()) EXPECT_TRUE(r.get("编号").is_null() || r.get("编号").is_int());
    }
}

TEST_F(Factory, GrowthByMutationLevel) {
    struct Case {
        double mutation;
        Dict opts;
        double cap, agility;
    };
    // The wanted figures follow base × (1 + 增长强度 × mutation / 100), with a strength of 1 when none
    // is given. Mutation 50 gives 20 × 1.5 = 30, and mutation 100 at strength 2 gives 20 × 3 = 60.
    // With 变异度加成 off, mutation 80 changes nothing.
    std::vector<Case> cases = {{0, {}, 20, 3},
                               {50, {}, 30, 4.5},
                               {80, {{"变异度加成", false}}, 20, 3},
                               {100, {{"增长强度", 2}}, 60, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mutation);
        // The level must be set before the hero is created, because growth is worked out during
        // creation.
        Lord->全局开关.set("变异度", c.mutation);
        auto z = ClassHero->创建英雄(英雄编号::普通丧尸, c.opts);
        EXPECT_DOUBLE_EQ(z->数据.get("生命上限").f(), c.cap);
        EXPECT_DOUBLE_EQ(z->数据.get("敏捷").f(), c.agility);
    }
}

TEST_F(Factory, CreatedRecords) {
    auto cultist = ClassHero->创建英雄(英雄编号::邪教信徒);
    EXPECT_EQ(cultist->数据.get("生命").f(), cultist->取数据().get("生命上限").f());
    // Growth is switched off so that the numbers below are the template's own. Stamina starts at
    // 10 under a limit of 15, so a new hero need not start full.
    auto pete = ClassHero->创建英雄(英雄编号::皮特, {{"变异度加成", false}});
    EXPECT_EQ(pete->数据.get("体力").f(), 10);
    EXPECT_EQ(pete->数据.get("体力上限").f(), 15);
    EXPECT_EQ(pete->数据.get("等级").i(), 1);
    // The record leaves the name out and 取数据 supplies it. A name appears in the record only when
    // something writes one, as the save test does.
    EXPECT_FALSE(pete->数据.has("名称"));
    EXPECT_EQ(pete->取数据().get("名称").s(), "皮特");
    EXPECT_EQ(pete->数据.get("饱腹").i(), 50);
    EXPECT_EQ(pete->数据.get("健康").i(), 100);
    // These three needs are checked as a range, 20 to 99 inclusive, while satiety and health above
    // have exact starting values.
    for (const char* k : {"饮水", "营养", "心情"}) {
        EXPECT_GE(pete->数据.get(k).i(), 20);
        EXPECT_LE(pete->数据.get(k).i(), 99);
    }
    for (const auto& n : ClassHero->知识名称) EXPECT_EQ(pete->数据.get(n + "经验").f(), 0) << n;
    EXPECT_EQ(pete->数据.get("社交").i(), 3);
    EXPECT_EQ(pete->数据.get("损伤").dict().size(), 18u);
    EXPECT_EQ(pete->数据.get("技能").get(技能号::饕客, 0).i(), 2);

    auto hex = ClassHero->创建英雄(英雄编号::赫克斯);
    auto hat = hex->装备列表()[0].as<背包_道具基类>();
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->数据.get("质量").f(), 85);
    auto hire = ClassHero->创建英雄(英雄编号::卡洛斯);
    EXPECT_TRUE(hire->装备列表()[0].is_null());
    EXPECT_EQ(hire->装备列表()[4].as<背包_道具基类>()->数据.get("质量").f(), 100);
    auto champ = ClassHero->创建英雄(英雄编号::阿提利乌斯);
    // Slots 6 and 7 stay empty while 8 is filled: an item keeps the slot its template names and
    // does not move up to the first free one.
    EXPECT_TRUE(champ->装备列表()[6].is_null());
    EXPECT_TRUE(champ->装备列表()[7].is_null());
    EXPECT_TRUE(champ->装备列表()[8].is_obj());
}

TEST_F(Factory, GroupMemberDraw) {
    // The spawner draws members by budget; this is the table's side of it.
    auto draw = [&](int group, double base, double mutation) {
        Var g = ClassHero->单位组.get(group, nullptr);
        // The budget grows with mutation only through 点数修正. A group without that field counts as
        // 0, so its budget stays at the base.
        double budget = base * (1 + mutation / 5 * g.get("点数修正", 0).f());
        std::vector<int> members;
        // The loop ends when the budget is used up or nobody affordable is left, so it relies on
        // members costing more than 0 points.
        while (budget > 0) {
            Array cands;
            for (const Var& m : g.get("单位").arr()) {
                // A negative 变异度修正 phases a member out: at −0.005 the factor is 1 − 1 = 0 from
                // mutation 200, and the weight test below then excludes it.
                double weight = m.get("概率").f() * (1 + m.get("变异度修正", 0).f() * mutation);
                // The adjusted weight is stored under 概率 beside the member, so the draw uses it
                // and not the table's figure.
                if (m.get("点数").f() <= budget && weight > 0) cands.push_back(Dict{{"m", m}, {"概率", weight}});
            }
            if (cands.empty()) break;
            Var pick = Lord->权重随机(cands).get("m");
            budget -= pick.get("点数").f();
            members.push_back(pick.get("编号").ii());
        }
        return members;
    };
    // At 3 points a member, for example, 4 points buy one and 16 buy five, with 1 point left over
    // both times.
    EXPECT_EQ(draw(单位组编号::旧金山警察, 4, 0).size(), 1u);
    EXPECT_EQ(draw(单位组编号::旧金山警察, 16, 900).size(), 5u) << "the patrol's budget never grows";
    EXPECT_TRUE(draw(单位组编号::丧尸群1, 1, 200).empty());
    for (int t = 0; t < 20; ++t)
        for (int m : draw(单位组编号::丧尸群1, 24, 250)) EXPECT_NE(m, 英雄编号::普通丧尸);
    for (int m : draw(单位组编号::丧尸群2, 3, 250)) EXPECT_EQ(m, 英雄编号::普通丧尸);
    EXPECT_FALSE(ClassHero->单位组.get(单位组编号::旧金山警察, nullptr).get("接触交互").b(true));
}

TEST_F(Factory, SavedTwiceGivesTheSameText) {
    // The first hero carries what is hardest to save: a name of its own, a layered status and a
    // plug-in inside a plug-in. The second is a plain template hero.
    auto a = ClassHero->创建英雄(英雄编号::荒野掠夺者士兵);
    a->数据["名称"] = "老大";
    a->新增状态(状态号::饱餐, 2, {{"层数", 3}});
    a->数据["生化插件"] = Array{Var(w->造(w->定义("芯片", {}), {{"插件", Array{Var(w->造(w->定义("小芯片", {})))}}}))};
    auto b = ClassHero->创建英雄(英雄编号::皮特);
    auto text_of = [](const std::vector<英雄指针>& heroes) {
        Array out;
        for (const auto& h : heroes) out.push_back(h->取存档数据());
        return eng::to_json_text(out).value_or("");
    };
    std::string first = text_of({a, b});
    ASSERT_FALSE(first.empty());
    Var nested = eng::parse_json(first).value.arr()[0].get("生化插件").arr()[0].get("插件").arr()[0];
    EXPECT_TRUE(nested.get("编号").is_number()) << "nested plug-ins are written in save form";
    auto load = [](const std::string& text) {
        std::vector<英雄指针> out;
        for (const Var& e : eng::parse_json(text).value.arr()) out.push_back(英雄_数据基类::从存档读取(e));
        return out;
    };
    auto loaded = load(first);
    std::string second = text_of(loaded);
    EXPECT_EQ(first, second);
    // A second round trip shows that the text has settled and does not drift with further saves.
    EXPECT_EQ(text_of(load(second)), second);
    // JSON object keys are text, so loading has to turn skill ids back into whole numbers or
    // lookups by id would miss them.
    EXPECT_TRUE(loaded[1]->数据.get("技能").dict().entries()[0].first.is_int());
    EXPECT_TRUE(loaded[0]->数据.get("生化插件").arr()[0].is_obj());
    // Temporary data is not restored by loading; the first call to 优先取临时数据 builds it.
    EXPECT_TRUE(loaded[1]->临时数据.is_null());
    Var fresh = loaded[1]->优先取临时数据();
    EXPECT_FALSE(loaded[1]->临时数据.is_null());
    EXPECT_EQ(fresh.get("名称").s(), "皮特");
}

TEST_F(Factory, LoadingDropsUnknownIds) {
    // Of the three skills only "12" survives, since 9999 is unknown and "x" is no number. Status
    // 37.0 is accepted as 37, text in 社交 becomes 0, and the one-entry equipment list is filled up
    // to 12 slots.
    Var rec = eng::parse_json(R"({"编号": 5, "技能": {"12": 1, "9999": 2, "x": 1},
        "状态": [{"编号": 37.0, "时间": 2}, {"编号": 4242, "时间": 2}], "社交": "很多", "装备": [null]})")
                  .value;
    auto h = 英雄_数据基类::从存档读取(rec);
    EXPECT_EQ(h->数据.get("技能").dict().size(), 1u);
    EXPECT_EQ(h->数据.get("技能").get(12, 0).i(), 1);
    ASSERT_EQ(h->数据.get("状态").arr().size(), 1u);
    EXPECT_TRUE(h->是否有状态(状态号::饱餐));
    EXPECT_EQ(h->数据.get("社交").i(), 0);
    EXPECT_EQ(h->取数据().get("装备").arr().size(), 12u);
}

}  // namespace
