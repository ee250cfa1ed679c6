// The battle deck: fists by what is worn, weapons and their techniques, ranged
// weapons and reloading, the common cards, and the deck lookup.
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

struct Entry {
    int id;
    int64_t weight;
    int slot;  // -1 when the entry has none
};

// Keeps the order of the deck, because some tests check which card comes first and not only which
// cards are there.
std::vector<Entry> deck_of(const Var& rec) {
    std::vector<Entry> out;
    for (const Var& e : rec.get("卡牌").arr())
        out.push_back({e.get("编号").ii(), e.get("概率").i(), e.has("装备编号") ? e.get("装备编号").ii() : -1});
    return out;
}

// Gives one weight per copy of the card, in deck order, so an expected list checks the number of
// copies too. An empty list means the card is absent, while {0} means it is in the deck with
// weight 0.
std::vector<int64_t> weights(const std::vector<Entry>& d, int id) {
    std::vector<int64_t> out;
    for (const auto& e : d)
        if (e.id == id) out.push_back(e.weight);
    return out;
}

class Deck : public ::testing::Test {
protected:
    void SetUp() override {
        w = &fx::Bind();
        hat = w->定义("帽", {});
        coat = w->定义("衣", {});
        knife = w->定义("刀", {}, {词条代码::近战武器, 词条代码::匕首});
        glove = w->定义("拳套", {}, {词条代码::拳套});
        // The gun reloads from item 77; the reload cases below offer or withhold an item of that
        // code.
        gun = w->定义("枪", {}, {词条代码::远程武器}, {{"装填", Dict{{"需求", Dict{{"编号", 77}, {"数量", 6}}}}}});
        // The drone as the deck rules see it: a ranged weapon of that code.
        drone = 物品代码::浮游炮;
        // Written straight into the catalogue because 定义 hands out codes of its own from 100000,
        // and the drone has to be found under its real code.
        Item->物品.set(drone, Dict{{"名称", "浮游炮"}, {"词条", Array{词条代码::远程武器}}});
    }
    英雄指针 hero(std::vector<std::pair<int, int>> kit, double strength = 7) {
        auto h = fx::空英雄();
        h->数据["力量"] = strength;
        for (auto [slot, code] : kit) h->装备列表()[static_cast<size_t>(slot)] = Var(w->造(code));
        return h;
    }
    fx::World* w = nullptr;
    int hat = 0, coat = 0, knife = 0, glove = 0, gun = 0, drone = 0;
};

TEST_F(Deck, FistsFollowWhatIsWorn) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> kit;
        bool disarmed;
        std::vector<int64_t> light, heavy, brawl;
    };
    // With strength 7, one knife gives fists of 175 and 125, and disarming doubles both to 350 and
    // 250. Two gloves give two separate entries of 175 and 125 instead of one doubled entry, and
    // take 硬碰硬 out of the deck.
    std::vector<Case> cases = {
        {"hat and coat", {{0, hat}, {3, coat}}, false, {0}, {0}, {50}},
        {"one knife", {{4, knife}}, false, {175}, {125}, {50}},
        {"disarmed", {{4, knife}}, true, {350}, {250}, {50}},
        {"two gloves", {{4, glove}, {5, glove}}, false, {175, 175}, {125, 125}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = hero(c.kit);
        if (c.disarmed) h->新增状态(状态号::缴械, 1);
        auto d = deck_of(h->取数据());
        EXPECT_EQ(weights(d, 卡牌号::轻拳), c.light);
        EXPECT_EQ(weights(d, 卡牌号::重拳), c.heavy);
        EXPECT_EQ(weights(d, 卡牌号::硬碰硬), c.brawl);
        // A disarmed hero still wears the knife, but the knife no longer brings its attack card.
        if (c.disarmed) {
            EXPECT_TRUE(weights(d, 卡牌号::攻击).empty());
        }
    }
}

TEST_F(Deck, KnifeGivesItsAttackAndTechniques) {
    auto h = hero({{4, knife}});
    fx::学(h, 技能号::蜂袭, 1);
    auto d = deck_of(h->取数据());
    // Checked with ASSERT because the lines below index the first two entries: the weapon's attack
    // comes first and the learnt technique right after it.
    ASSERT_GE(d.size(), 2u);
    EXPECT_EQ(d[0].id, 卡牌号::攻击);
    EXPECT_EQ(d[0].slot, 4);
    EXPECT_EQ(d[1].id, 卡牌号::蜂袭);
    EXPECT_TRUE(weights(d, 卡牌号::恩赐解脱).empty());
}

TEST_F(Deck, RangedWeaponsAndReloading) {
    struct Case {
        const char* name;
        int code;
        int ammo;
        bool skill;
        bool resource;
        std::vector<int> expect;  // item cards of slot 5 in order
    };
    std::vector<Case> cases = {
        {"drone without its skill", drone, 5, false, false, {}},
        {"drone with its skill", drone, 5, true, false, {卡牌号::火力覆盖}},
        {"loaded gun", gun, 3, false, false, {卡牌号::射击}},
        {"empty gun with ammunition", gun, 0, false, true, {卡牌号::装弹}},
        {"empty gun without ammunition", gun, 0, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = fx::空英雄();
        h->装备列表()[5] = Var(w->造(c.code, {{"弹药", c.ammo}}));
        if (c.skill) fx::学(h, 技能号::火力覆盖, 1);
        fx::学(h, 技能号::快速装填, 2);
        Dict opts;
        // The list starts with an empty place on purpose: the search for ammunition has to pass
        // over it and find the item at index 1.
        if (c.resource) opts.set("资源", Array{Var(), Var(w->造(77))});
        Var rec = h->取数据(opts);
        std::vector<int> got;
        for (const Var& e : rec.get("卡牌").arr()) {
            // Cards without a slot read as -1 and drop out here, so the common cards do not
            // disturb the comparison with the weapon's own.
            if (e.get("装备编号", -1).i() != 5) continue;
            got.push_back(e.get("编号").ii());
            if (e.get("编号").ii() == 卡牌号::装弹) {
                // 快速装填 was learnt at level 2, and the reload card costs 2 less.
                EXPECT_EQ(e.get("费用修正").i(), -2);
            }
        }
        EXPECT_EQ(got, c.expect);
    }
}

TEST_F(Deck, CommonCards) {
    struct Case {
        double hp, cap;
        int64_t flee;
    };
    // Between the two wounded rows the weight grows as life falls: a tenth of the life gives ten
    // times the weight, 750 at 10 and 7500 at 1. Full life gives 500, not the 75 the same
    // proportion would yield.
    for (const auto& c : std::vector<Case>{{100, 100, 500}, {10, 100, 750}, {1, 100, 7500}}) {
        SCOPED_TRACE(c.hp);
        auto h = fx::空英雄();
        h->数据["生命"] = c.hp;
        h->数据["生命上限"] = c.cap;
        EXPECT_EQ(weights(deck_of(h->取数据()), 卡牌号::逃跑), std::vector<int64_t>{c.flee});
    }
    auto bound = fx::空英雄();
    bound->新增状态(状态号::束缚, 2, {{"层数", 3}});
    for (const Var& e : bound->取数据().get("卡牌").arr())
        if (e.get("编号").ii() == 卡牌号::移动) {
            // One more to pay per layer: three layers of 束缚 make moving cost 3 more.
            EXPECT_EQ(e.get("费用修正").i(), 3);
        }
}

TEST_F(Deck, OwnCardsOnlyTemplate) {
    auto lion = ClassHero->创建英雄(英雄编号::公狮子);
    lion->装备列表()[4] = Var(w->造(knife));
    auto d = deck_of(lion->取数据());
    // The exact count is the point: the knife in slot 4 adds no attack and no fists to a template
    // that plays only its own cards.
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].id, 卡牌号::爪击);
    EXPECT_EQ(d[0].weight, 400);
    EXPECT_EQ(d[3].id, 卡牌号::移动);
}

TEST_F(Deck, LookupBySlot) {
    auto h = hero({{4, knife}, {5, knife}});
    // Both knives put an 攻击 card into the deck, so the slot in the query is what narrows two hits
    // to one.
    Array hits = h->检索卡牌({{"编号", 卡牌号::攻击}, {"装备编号", 5}});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].get("装备编号").i(), 5);
    EXPECT_EQ(h->检索卡牌({{"编号", 卡牌号::思考}, {"装备编号", 5}}).size(), 1u) << "entries without a slot match";
}

}  // namespace
