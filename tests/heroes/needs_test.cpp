// Hourly needs and warnings, injury changes and treatment, daily recovery, and eating.
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "heroes/HeroIds.h"
#include "items/ItemCodes.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// The tests start from a hero with known needs, run one hour, day, meal or equipment pass, and
// compare the record afterwards. Warnings are read from the bound world's 提示 list. Tests that loop
// over cases which change global settings or collect prompts bind again for each case.
class Needs : public ::testing::Test {
protected:
    void SetUp() override { w = &fx::Bind(); }
    // The three needs start at 60, so a loss reads as 60 minus the new value. Mood 50 is the
    // midpoint it drifts toward, which keeps mood still unless a test moves it.
    static 英雄指针 fed() {
        auto h = fx::空英雄();
        for (const char* k : {"饮水", "饱腹", "营养"}) h->数据[k] = 60;
        h->数据["心情"] = 50;
        h->数据["健康"] = 50;
        return h;
    }
    static double injury(const 英雄指针& h, const char* kind) { return h->数据.get("损伤").get(kind).get("数值").f(); }
    fx::World* w = nullptr;
};

TEST_F(Needs, HourlyLossesByRole) {
    struct Case {
        const char* name;
        bool mate;
        int difficulty, mates_choice, slow;
        double water, food, nutrition;
    };
    // 缓慢消化 takes a flat 0.12 a level off water and food, down to 0 at the least, and leaves
    // nutrition alone. At level 3 the easy leader loses 1.2 − 0.36 = 0.84 water. Teammate choice 3
    // first cuts the losses to a quarter: 1.7 × 0.25 − 0.36 = 0.065 water, while food, 0.25 −
    // 0.36, stops at 0.
    std::vector<Case> cases = {
        {"leader on easy", false, 0, 0, 0, 1.2, 0.7, 0.2},
        {"leader on normal", false, 1, 0, 0, 1.7, 1.0, 0.35},
        {"teammate eating nothing", true, 0, 4, 0, 0, 0, 0},
        {"leader on easy, slow digestion 3", false, 0, 0, 3, 0.84, 0.34, 0.2},
        {"teammate choice 3, slow digestion 3", true, 1, 3, 3, 0.065, 0, 0.0875},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Binding again comes before the difficulty and food switches are set, so a case does not
        // start from the settings of the one before.
        fx::Bind();
        Global->主数据["难度"] = c.difficulty;
        Lord->全局开关.set("队友食物消耗", c.mates_choice);
        auto h = fed();
        fx::学(h, 技能号::缓慢消化, c.slow);
        h->生理需求变化(c.mate);
        EXPECT_NEAR(60 - h->数据.get("饮水").f(), c.water, 1e-9);
        EXPECT_NEAR(60 - h->数据.get("饱腹").f(), c.food, 1e-9);
        EXPECT_NEAR(60 - h->数据.get("营养").f(), c.nutrition, 1e-9);
    }
}

TEST_F(Needs, MoodDriftsTowardItsMidpoint) {
    // An hour closes 5 % of the gap to the midpoint, so 90 falls by 2 and 10 rises by 2. With 自然主义
    // and four empty slots the midpoint is 50 + 14 = 64. An item in slot 2 lowers it to 60.5, and
    // 64 − 0.175 becomes 63.8 at one decimal. Slot 4 is not among the four, so an item there
    // changes nothing.
    struct Case {
        double mood;
        bool natural;
        double want;
        int worn = -1;  // a slot holding an item
    };
    // 自然主义 raises the midpoint by 3.5 for each of the hat, shoes, clothes and trousers slots left empty.
    for (const auto& c : std::vector<Case>{
             {90, false, 88}, {10, false, 12}, {64, true, 64}, {50, false, 50}, {64, true, 63.8, 2}, {64, true, 64, 4}}) {
        SCOPED_TRACE(testing::Message() << c.mood << " worn " << c.worn);
        auto h = fed();
        h->数据["心情"] = c.mood;
        if (c.worn >= 0) h->装备列表()[static_cast<size_t>(c.worn)] = Var(w->造(w->定义("穿戴", {})));
        if (c.natural) fx::学(h, 技能号::自然主义, 1);
        h->生理需求变化();
        EXPECT_NEAR(h->数据.get("心情").f(), c.want, 1e-9);
    }
}

TEST_F(Needs, WarningsReadTheHourBefore) {
    auto h = fed();
    // The first hour takes 0.5 down to 0 without a warning, because the warning looks at the value
    // from before the loss. Only the second hour starts at 0 and reports hunger.
    h->数据["饱腹"] = 0.5;
    h->生理需求变化();
    EXPECT_EQ(h->数据.get("饱腹").f(), 0);
    EXPECT_TRUE(std::find(w->提示.begin(), w->提示.end(), "【测试】饿了。") == w->提示.end());
    h->生理需求变化();
    EXPECT_TRUE(std::find(w->提示.begin(), w->提示.end(), "【测试】饿了。") != w->提示.end());
}

TEST_F(Needs, InjuryLoadFromConditions) {
    auto h = fed();
    h->数据["健康"] = 100;
    h->生理需求变化();
    // Natural recovery counts against the injury load. With nothing else to offset, it would push
    // the load below 0, which is why the load is checked too.
    EXPECT_NEAR(injury(h, "自然恢复"), 7.2, 1e-9) << "7.15 rounded to one decimal";
    EXPECT_NEAR(h->数据.get("损伤值").f(), 0, 1e-9) << "the load never goes below 0";

    auto thirsty = fed();
    thirsty->数据["饮水"] = 0;
    // Health 0 shrinks natural recovery to a fraction. Only the whole part of a contribution
    // enters the load, so thirst alone decides the total.
    thirsty->数据["健康"] = 0;
    thirsty->数据["损伤"]["缺水"]["数值"] = 20;
    thirsty->生理需求变化();
    // 缺水 20 × 0.5 = 10, 饮食不健康 0.1 (whole 0), 自然恢复 0.15 (whole 0).
    EXPECT_NEAR(thirsty->数据.get("损伤值").f(), 10, 1e-9);
    EXPECT_TRUE(std::find(w->提示.begin(), w->提示.end(), "【测试】渴了。") != w->提示.end());
}

// Each hour the condition injuries follow the hour before: they grow at their
// lines and fade off them, and a healed wound's treated points fade twice as fast.
TEST_F(Needs, ConditionInjuriesByTheHour) {
    struct Case {
        const char* name;
        const char* key;  // a need set for the hour, or nullptr
        double value;
        const char* kind;
        double start, healed, want, want_healed;
    };
    // The usual step is 0.1 an hour, but 饮食不健康 fades by a full 1 while health is off its low line.
    // The low lines are inclusive: 25 already makes the injury grow. The treated wound drops 0.3,
    // from 2 to 1.7, and its treated points drop 0.6, from 1 to 0.4.
    const std::vector<Case> cases = {
        {"饮食不健康 fades while healthy", nullptr, 0, "饮食不健康", 5, 0, 4, 0},
        {"饮食不健康 grows at the low health line", "健康", 25, "饮食不健康", 5, 0, 5.1, 0},
        {"饮食健康 fades below the high line", nullptr, 0, "饮食健康", 5, 0, 4.9, 0},
        {"心情低落 fades above the low line", nullptr, 0, "心情低落", 5, 0, 4.9, 0},
        {"心情低落 grows at the low line", "心情", 25, "心情低落", 5, 0, 5.1, 0},
        {"a treated wound", nullptr, 0, "辐射过量", 2, 1, 1.7, 0.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = fed();
        if (c.key) h->数据[c.key] = c.value;
        // The whole entry is replaced, so the treated amount starts at the case's figure as well.
        h->数据["损伤"][c.kind] = Dict{{"数值", c.start}, {"已治疗", c.healed}};
        h->生理需求变化();
        EXPECT_NEAR(injury(h, c.kind), c.want, 1e-9);
        EXPECT_NEAR(h->数据.get("损伤").get(c.kind).get("已治疗").f(), c.want_healed, 1e-9);
    }
}

// The hour's warnings: a need at its low line, and the injury load past 20.
TEST_F(Needs, HourlyWarningsAtTheirLines) {
    struct Case {
        const char* key;
        double value;
        const char* text;
        bool shown;
    };
    // The two lines differ at the edge: nutrition warns at exactly 25, while the load warns only
    // above 20.
    const std::vector<Case> cases = {
        {"营养", 25, "【测试】需要补充营养了。", true}, {"营养", 26, "【测试】需要补充营养了。", false},
        {"损伤值", 20, "【测试】身体不适。", false},    {"损伤值", 21, "【测试】身体不适。", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.value);
        // Prompts are read from the world bound for this case, so a warning shown in one row
        // cannot count in the next, which may expect the same text to be absent.
        fx::World& world = fx::Bind();
        auto h = fed();
        h->数据["健康"] = 0;  // no natural recovery to lower the load
        h->数据[c.key] = c.value;
        h->生理需求变化();
        EXPECT_EQ(std::find(world.提示.begin(), world.提示.end(), c.text) != world.提示.end(), c.shown);
    }
}

TEST_F(Needs, InjuryChanges) {
    struct Case {
        const char* name;
        double start;
        double change;
        Dict extra;
        std::vector<std::pair<int, int>> skills;
        double want, want_healed;
    };
    // Treatment counts only what was there to heal: −10 on a wound of 3 records 3. Efficiency 1.0
    // takes 5 × 2 = 10 off the wound but records 5 as treated. 骗过死神 at level 1 cuts a new graze to
    // 70 %, 4 × 0.7 = 2.8, and a wound stops at 20.
    std::vector<Case> cases = {
        {"treatment larger than the wound", 3, -10, {}, {}, 0, 3},
        {"eat-zone efficiency doubles the change", 10, -5, {{"效率", 1.0}}, {}, 0, 5},
        {"plain graze", 0, 4, {}, {}, 4, 0},
        {"graze on a hero who cheats death", 0, 4, {}, {{技能号::骗过死神, 1}}, 2.8, 0},
        {"cap", 15, 30, {}, {}, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = fed();
        for (auto [id, lv] : c.skills) fx::学(h, id, lv);
        h->数据["损伤"]["擦伤"]["数值"] = c.start;
        h->损伤变更({{88, c.change}}, c.extra);
        EXPECT_NEAR(injury(h, "擦伤"), c.want, 1e-9);
        EXPECT_NEAR(h->数据.get("损伤").get("擦伤").get("已治疗").f(), c.want_healed, 1e-9);
    }
    // An equipped item with the word 无血无泪 blocks injury 91, bleeding, and its message too, even
    // though messages were asked for. Poisoning, 94, still gets through, which shows that the
    // block is not a general one.
    int cold = w->定义("冷血徽章", {}, {词条代码::无血无泪});
    auto h = fed();
    h->装备列表()[9] = Var(w->造(cold));
    h->损伤变更({{91, 5}}, {{"显示信息", true}});
    EXPECT_EQ(injury(h, "流血"), 0);
    EXPECT_TRUE(w->提示.empty());
    h->损伤变更({{94, 5}}, {{"显示信息", true}});
    ASSERT_EQ(w->提示.size(), 1u);
    EXPECT_EQ(w->提示[0], "【测试】的中毒加深了。");
}

TEST_F(Needs, DailyRecoveryAndStamina) {
    auto h = fed();
    h->数据["生命"] = 95;
    // The skill can triple a day's recovery, so the limit of 100 is checked on all ten days and
    // not just at the end.
    fx::学(h, 技能号::突然痊愈, 3);
    for (int day = 0; day < 10; ++day) {
        h->每日恢复();
        EXPECT_LE(h->数据.get("生命").f(), 100);
    }
    EXPECT_EQ(h->数据.get("生命").f(), 100);
    h->数据["体力"] = 3;
    // Spending 5 with 3 left stops at 0 and does not go negative.
    h->花费体力(5);
    EXPECT_EQ(h->数据.get("体力").f(), 0);

    // A sudden recovery brings two days' more of both, never anything else.
    auto s = fed();
    fx::学(s, 技能号::突然痊愈, 3);
    fx::学(s, 技能号::无限活力, 1);
    // Raised limits leave room for twenty days of recovery. If either value met its limit, that
    // day's gain would be cut and the ratio below would no longer be 1 or 3.
    for (const char* k : {"生命上限", "体力上限"}) s->数据[k] = 1000;
    const Var r = s->取数据();
    const double hp = r.get("生命恢复").f(), st = r.get("体力恢复").f();
    // st is the divisor used to find the day's multiple, so the test stops here if it is not
    // positive.
    ASSERT_GT(st, 0);
    bool sudden = false;
    for (int day = 0; day < 20; ++day) {
        const double life = s->数据.get("生命").f(), stamina = s->数据.get("体力").f();
        s->每日恢复();
        // The multiple is taken from stamina and then required of hit points, so a sudden recovery
        // has to raise both together: 1 on an ordinary day, 1 + 2 = 3 on a sudden one.
        const double times = (s->数据.get("体力").f() - stamina) / st;
        EXPECT_TRUE(times == 1 || times == 3) << times;
        EXPECT_EQ(s->数据.get("生命").f() - life, times * hp);
        sudden = sudden || times == 3;
    }
    EXPECT_TRUE(sudden);
}

TEST_F(Needs, Eating) {
    int bread = w->定义("面包", {}, {词条代码::食物});
    int fruit = w->定义("苹果", {}, {词条代码::食物, 词条代码::水果}, {{"价值", 50}});
    constexpr int meat = 物品代码::大块生肉, water = 物品代码::净水;
    struct Case {
        const char* name;
        Dict food;
        Dict item;  // 其他数据
        std::vector<std::pair<int, int>> skills;
        double satiety;
        Dict want;  // code -> change; 不可用
    };
    // Satiety 5 counts as hungry, and 饿了吃饭嘛嘛香 at level 2 turns 10 into 14. 垃圾食品爱好者 keeps the
    // health loss of 4 and adds 4 mood. 猴哥 at level 2 turns fruit's 10 into 13 with 1 mood on top.
    // Water without the word 食物 is refused even though 可用 is true.
    std::vector<Case> cases = {
        {"raw meat without 肝王", {{fx::饱腹, 3}}, {{"编号", meat}, {"词条", Array{}}}, {}, 50, {{"不可用", true}}},
        {"raw meat with 肝王", {{fx::饱腹, 3}}, {{"编号", meat}, {"词条", Array{}}}, {{技能号::肝王, 1}}, 50,
         {{fx::饱腹, 15}, {fx::营养, 11}, {fx::心情, 5}}},
        {"mood reward", {{fx::心情, 3}}, {{"可用", true}}, {}, 50, {{fx::心情, 3}}},
        {"water without the food word", {{fx::饮水, 10}}, {{"编号", water}, {"可用", true}, {"词条", Array{}}}, {}, 50,
         {{"不可用", true}}},
        {"hungry hero eats 40 % better", {{fx::饱腹, 10}}, {{"编号", bread}, {"价值", 50}, {"词条", Array{词条代码::食物}}},
         {{技能号::饿了吃饭嘛嘛香, 2}}, 5, {{fx::饱腹, 14}}},
        {"junk food lover", {{fx::健康, -4}}, {{"编号", bread}, {"价值", 50}, {"词条", Array{词条代码::食物}}},
         {{技能号::垃圾食品爱好者, 1}}, 50, {{fx::健康, -4}, {fx::心情, 4}}},
        {"fruit", {{fx::饱腹, 10}}, {{"编号", fruit}, {"价值", 50}, {"词条", Array{词条代码::食物, 词条代码::水果}}}, {{技能号::猴哥, 2}}, 50,
         {{fx::饱腹, 13}, {fx::心情, 1}}},
        {"乐天派 lifts only the mood", {{fx::心情, 10}, {fx::饱腹, 10}}, {{"可用", true}}, {{技能号::乐天派, 2}}, 50,
         {{fx::心情, 13}, {fx::饱腹, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = fed();
        h->数据["饱腹"] = c.satiety;
        for (auto [id, lv] : c.skills) fx::学(h, id, lv);
        Dict got = h->使用食物(c.food, false, c.item);
        // Only the listed changes are compared, so a meal may return others. A missing key reads
        // as null and fails the comparison.
        for (const auto& [k, v] : c.want.entries()) EXPECT_EQ(got.get(k, nullptr), v) << k.str();
        if (!c.want.has("不可用")) {
            EXPECT_FALSE(got.has("不可用"));
        }
    }
    auto h = fed();
    h->数据["营养"] = 10;
    h->数据["损伤"]["缺乏营养"]["数值"] = 5;
    // With true as the second argument the meal is applied to the hero. The first brings nutrition
    // from 10 to 14 and leaves the injury at 5; the second brings it to 26 and the injury down to
    // 3.
    h->使用食物({{fx::营养, 4}}, true, {{"可用", true}, {"显示信息", true}});
    EXPECT_EQ(injury(h, "缺乏营养"), 5);
    h->使用食物({{fx::营养, 12}}, true, {{"可用", true}, {"显示信息", true}});
    EXPECT_EQ(injury(h, "缺乏营养"), 3);
    EXPECT_EQ(h->数据.get("营养").f(), 26);
    EXPECT_EQ(w->提示.back(), "【测试】的营养上升了。");
}

TEST_F(Needs, DailyEquipmentEffects) {
    // Of the three effects only the first may act. 测试呼叫 is not an allowed operation, and 999999 is
    // no known status. Reading costs 1 durability, from 5 to 4.
    int book = w->定义("旧杂志", {}, {词条代码::书籍杂志},
                       {{"阅读效果", Array{Dict{{"方法", "获得技能经验"}, {"数值", Array{"工艺", 50}}},
                                          Dict{{"方法", "测试呼叫"}, {"数值", Array{}}},
                                          Dict{{"方法", "新增状态"}, {"数值", Array{999999, 3}}}}},
                        {"能力", Array{Dict{{"编号", 能力代码::时时翻阅}, {"等级", 1}}}},
                        {"耐久度上限", 10}});
    auto h = fed();
    auto item = w->造(book, {{"耐久度", 5}});
    h->装备列表()[6] = Var(item);
    h->装备效果();
    EXPECT_EQ(h->数据.get("工艺经验").f(), 50);
    EXPECT_TRUE(w->提示.empty()) << "operations outside the allowed table are not called";
    EXPECT_EQ(item->数据.get("耐久度").f(), 4);

    // A saved item that carries its own effects gets the catalogue's.
    auto forged = w->造(book, {{"耐久度", 5}, {"阅读效果", Array{Dict{{"方法", "获得经验"}, {"数值", Array{99999}}}}}});
    h->装备列表()[6] = Var(forged);
    h->装备效果();
    EXPECT_EQ(h->数据.get("经验").f(), 0);
    EXPECT_EQ(h->数据.get("工艺经验").f(), 100);

    // Durability 0 does not empty the slot by itself; 清理损坏装备 removes the item and names it in a
    // prompt.
    forged->数据["耐久度"] = 0;
    h->清理损坏装备();
    EXPECT_TRUE(h->装备列表()[6].is_null());
    EXPECT_EQ(w->提示.back(), "测试背包中的【旧杂志】因耐久度不足而损坏了。");
}

// A reading effect runs only with arguments in their ranges: the time of a status it
// adds from -1 up, the layers it removes and the time it takes off from 0 to their
// tops, and a skill it raises among the game's skills.
TEST_F(Needs, ReadingEffectArgumentRanges) {
    struct Case {
        const char* name;
        const char* method;
        Array args;
        std::function<double(英雄指针&)> read;
        double want;
    };
    auto time_of = [](int id) { return [id](英雄指针& h) { return static_cast<double>(h->取状态时间(id)); }; };
    // A default of −1 separates a skill the hero never got from one held at some level, so a
    // refused raise reads as −1.
    auto skill = [](int id) { return [id](英雄指针& h) { return h->数据.get("技能").get(id, -1).f(-1); }; };
    const int held = 状态编号::惊恐, added = 状态编号::疲劳;
    // The held status starts at 10 hours, so a result of 10 means the effect was refused and 6
    // means that 4 hours came off. A time of 0 means the hero does not have the status. For 移除状态,
    // 0 layers stands for all of them.
    const std::vector<Case> cases = {
        {"a status for 5 hours", "新增状态", Array{added, 5}, time_of(added), 5},
        {"a status for -2 hours", "新增状态", Array{added, -2}, time_of(added), 0},
        {"removing every layer", "移除状态", Array{held, 0}, time_of(held), 0},
        {"4 hours off", "减少状态时间", Array{held, 4}, time_of(held), 6},
        {"-5 hours off", "减少状态时间", Array{held, -5}, time_of(held), 10},
        {"100001 hours off", "减少状态时间", Array{held, 100001}, time_of(held), 10},
        {"the last skill", "技能升级", Array{270}, skill(270), 1},
        {"past the last skill", "技能升级", Array{271}, skill(271), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx::World& world = fx::Bind();
        int book = world.定义("笔记", {}, {}, {{"阅读效果", Array{Dict{{"方法", c.method}, {"数值", c.args}}}}});
        auto h = fed();
        // The held status has to be in place before the effects run, since the removing and
        // shortening cases act on it.
        h->新增状态(held, 10);
        h->装备列表()[6] = Var(world.造(book));
        h->装备效果();
        EXPECT_EQ(c.read(h), c.want);
    }
}

}  // namespace
