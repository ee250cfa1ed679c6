// The hero code over the game's own tables: id constants against the skill,
// card and status tables, every template built with the real item catalogue,
// and a saved party read back and saved again.
#include <gtest/gtest.h>

#include "fixtures/GameWorld.h"

#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/ItemObject.h"
#include "skills/SkillIds.h"
#include "state/Lord.h"
#include "state/Statuses.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

class RealTables : public ::testing::Test {
protected:
    // The generator gets the same seed before each test, after the services are up, so whatever a
    // test rolls from it while building heroes and items repeats from run to run.
    void SetUp() override {
        测试::开始游戏世界();
        eng::Random::game().seed_with(7);
    }
};

TEST_F(RealTables, IdConstantsMatchTheirTables) {
    struct S {
        const char* name;
        int id;
    };
    for (const auto& s : std::vector<S>{{"流血", 状态号::流血}, {"缴械", 状态号::缴械}, {"举盾", 状态号::举盾},
                                       {"火力压制", 状态号::火力压制}, {"醉拳", 状态号::醉拳}, {"休息", 状态号::休息},
                                       {"饱餐", 状态号::饱餐}, {"束缚", 状态号::束缚},
                                       {"雇佣_卡洛斯", 状态号::雇佣_卡洛斯}, {"雇佣_布尔基奇", 状态号::雇佣_布尔基奇},
                                       {"雇佣_西奥多", 状态号::雇佣_西奥多}}) {
        bool found = false;
        // The flag takes the result of the comparison, so a name absent from the table and a name
        // listed under another id both leave it false.
        for (const auto& [n, id] : 状态编号::全部())
            if (n == s.name) found = id == s.id;
        EXPECT_TRUE(found) << s.name;
    }
    EXPECT_NE(Lord->取状态(状态号::架盾), nullptr) << "架盾 has a row though no name";
}

TEST_F(RealTables, EveryTemplateBuildsWithRealItems) {
    for (int i = 0; i < 54; ++i) {
        SCOPED_TRACE(i);
        Var tpl = ClassHero->模板(i);
        // A null code is accepted here; a code still held as text would fail, because the hero
        // code looks items up by number.
        for (const auto& [slot, rows] : tpl.get("装备").dict())
            for (const Var& r : rows.arr()) EXPECT_TRUE(r.get("编号").is_null() || r.get("编号").is_int());
        for (const Var& r : tpl.get("掉落道具").arr()) EXPECT_TRUE(r.get("编号").is_null() || r.get("编号").is_int());
        for (const auto& [id, lv] : tpl.get("技能").dict()) EXPECT_TRUE(id.is_int());
        auto h = ClassHero->创建英雄(i);
        Var r = h->取数据(Dict{{"战斗", true}});
        EXPECT_GE(r.get("生命上限").f(), 1);
        EXPECT_FALSE(r.get("卡牌").arr().empty());
        // A new hero starts at full life: the stored 生命 already equals the cap derived with its
        // equipment on, not a bare template number.
        EXPECT_EQ(h->数据.get("生命").f(), r.get("生命上限").f());
    }
}

TEST_F(RealTables, PartySavedTwiceGivesTheSameText) {
    auto raider = ClassHero->创建英雄(英雄编号::荒野掠夺者小队长);
    auto leader = ClassHero->创建英雄(英雄编号::卢卡斯, {{"变异度加成", false}});
    // The new name and the two-layer status move the leader away from its template, so the saved
    // text has to carry the hero's own state.
    leader->数据["名称"] = "阿明";
    leader->新增状态(状态号::饱餐, 2, {{"层数", 2}});
    auto text_of = [](const std::vector<英雄指针>& party) {
        Array out;
        for (const auto& h : party) out.push_back(h->取存档数据());
        return eng::to_json_text(out).value_or("");
    };
    std::string first = text_of({leader, raider});
    ASSERT_FALSE(first.empty());
    std::vector<英雄指针> loaded;
    for (const Var& e : eng::parse_json(first).value.arr()) loaded.push_back(英雄_数据基类::从存档读取(e));
    // Equal text shows that reading loses nothing that was saved. It cannot show a value that
    // saving leaves out both times, hence the comparison of derived values below; the raider is
    // loaded[1] because it was saved second.
    EXPECT_EQ(text_of(loaded), first);
    Var before = raider->取数据(), after = loaded[1]->取数据();
    for (const char* k : {"力量", "生命上限", "躯干锋锐抗性", "累赘度", "行动力"})
        EXPECT_EQ(before.get(k).f(), after.get(k).f()) << k;
}

}  // namespace
