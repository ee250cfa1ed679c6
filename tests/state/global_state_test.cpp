// The game-state record, re-creation, party queries, money and morale, recipes,
// achievements, calls to the hub, the gain curve, banned words, the weighted pick
// and the pronoun placeholders.
#include <cmath>
#include <filesystem>

#include "engine/Files.h"
#include "state/global_fixture.h"
#include "state/Pronouns.h"

using namespace fx;

TEST_F(GlobalTest, FreshStateHoldsTheStartingRecordAndNothingElse) {
    const Var m = Global->主数据;
    EXPECT_EQ(m.get("年"), Var(1));
    EXPECT_EQ(m.get("月"), Var(4));
    EXPECT_EQ(m.get("日"), Var(8));
    EXPECT_EQ(m.get("时"), Var(9));
    EXPECT_EQ(m.get("分"), Var(0));
    EXPECT_EQ(m.get("位置"), Var(Array{26, 25, 0}));
    EXPECT_EQ(m.get("移动路径"), Var(Array{Var()}));
    EXPECT_EQ(m.get("资金"), Var(0));
    EXPECT_EQ(m.get("存活时间"), Var(1));
    EXPECT_EQ(m.get("剩余时间"), Var(Array{0, 0}));
    EXPECT_EQ(m.get("社区名称"), Var("无名者"));
    // A present key holding null is told apart from a missing one, so has() is tested as well as
    // the value. The keys in the next line must be missing altogether.
    EXPECT_TRUE(m.has("建造优先") && m.get("建造优先").is_null());
    for (const char* k : {"难度", "解锁地图", "战斗倍速播放"}) EXPECT_FALSE(m.has(k)) << k;
    EXPECT_TRUE(Global->英雄数组.empty());
    EXPECT_TRUE(Global->地图事件.empty());
    EXPECT_TRUE(Global->地图资源.empty());
    EXPECT_FALSE(Global->敏感词.empty());
}

// Every store is filled first, so that an empty one afterwards can only come from the reset.
TEST_F(GlobalTest, RecreationDiscardsThePreviousGame) {
    Global->英雄数组.push_back(造英雄("杰克"));
    Global->生成随机事件(Dict{{"次数", 3}});
    Global->新增物品(造(面包));  // the bag is empty: it lands on the ground
    Global->营地[Array{25, 26}] = Dict{{"名称", "营地"}};
    Global->股票["1"] = Dict{};
    Global->变更资金(500);
    Global.reset();
    EXPECT_TRUE(Global->英雄数组.empty());
    EXPECT_TRUE(Global->地图事件.empty());
    EXPECT_TRUE(Global->地图资源.empty());
    EXPECT_TRUE(Global->营地.empty());
    EXPECT_TRUE(Global->股票.empty());
    EXPECT_EQ(Global->主数据.get("资金"), Var(0));
}

TEST_F(GlobalTest, PartyQueries) {
    for (const char* n : {"甲", "乙", "丙"}) Global->英雄数组.push_back(造英雄(n));
    // The result lists party indexes, not heroes. When member 1 is given a position of its own,
    // the list becomes 0, 2: the gap stays and nobody is renumbered.
    EXPECT_EQ(Var(Global->取可战斗英雄数组()), Var(Array{0, 1, 2}));
    英雄对象(Global->英雄数组[1])->数据["处境"]["位置"] = Array{3, 4};
    EXPECT_EQ(Var(Global->取可战斗英雄数组()), Var(Array{0, 2}));

    EXPECT_TRUE(Global->取职位英雄(201).is_null());
    英雄对象(Global->英雄数组[1])->数据["职位"] = 201;
    英雄对象(Global->英雄数组[2])->数据["职位"] = 201;
    // With two holders of the post, the lower party index is returned. Index 0 is a valid answer
    // too, so callers must test for null and not for zero.
    EXPECT_EQ(Global->取职位英雄(201), Var(1));
}

TEST_F(GlobalTest, MoneyAndMoraleClampAndNameTheChangeMade) {
    struct Case {
        const char* key;
        int64_t start, change, end;
        const char* notice;  // "" for none
    };
    // Notices give the change that took effect after clamping: 300 − 500 stops at 0 and reports
    // 300 lost, and 95 + 10 stops at 100 and reports 5. The wording follows the sign of the
    // request, so −7 at morale 0 still reports a loss of 0, while a money request of 0 reports
    // nothing.
    const std::vector<Case> cases{
        {"资金", 300, -500, 0, "失去了 300 的资金。"},
        {"资金", 300, 25, 325, "获得了 25 的资金。"},
        {"资金", 300, 0, 300, ""},
        {"士气", 95, 10, 100, "社区的士气增加了 5 点。"},
        {"士气", 0, -7, 0, "社区的士气减少了 0 点。"},
        {"士气", 40, -15, 25, "社区的士气减少了 15 点。"},
        {"士气", 150, -10, 90, "社区的士气减少了 10 点。"},  // a stored value counts as at most 100
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.change));
        提示.clear();
        // The start value is written straight into the record, which bypasses clamping and
        // notices. That is how the out-of-range morale of 150 gets in.
        Global->主数据[c.key] = c.start;
        if (std::string(c.key) == "资金") Global->变更资金(c.change);
        else Global->变更士气(c.change);
        EXPECT_EQ(Global->主数据.get(c.key).i(), c.end);
        if (*c.notice) EXPECT_EQ(提示, std::vector<std::string>{c.notice});
        else EXPECT_TRUE(提示.empty());
    }
    提示.clear();
    // The second argument turns the notice off; the change itself is not checked here.
    Global->变更士气(5, false);
    EXPECT_TRUE(提示.empty());
}

TEST_F(GlobalTest, MaterialsAreSizedToTheResourceTableAndCapped) {
    // The first change brings the stock array to the size of the resource table, and 40000 is cut
    // to the cap of 30000.
    Global->变更资源(资源代码::硫磺, 40000);
    EXPECT_EQ(Global->资源.size(), Lord->资源数据.size());
    EXPECT_EQ(Global->资源[资源代码::硫磺], 30000);
    // Nothing is in stock, so nothing can be taken, yet the notice still appears with an amount of
    // 0.
    Global->变更资源(资源代码::简易食物, -3);
    EXPECT_EQ(提示.back(), "失去了 0 单位的食物。");
    提示.clear();
    // A code past the end of the table must be ignored rather than used as an index.
    Global->变更资源(999, 5);  // the console passes any number
    EXPECT_TRUE(提示.empty());

    struct Case {
        int code;
        int64_t start, change, end;
        const char* notice;  // "" for none
    };
    const std::vector<Case> cases{
        {资源代码::菌菇, 0, 5, 5, "获得了 5 单位的菌菇。"},  // the first row is a material too
        {资源代码::木材, 29990, 25, 30000, "获得了 10 单位的木材。"},
        {资源代码::木材, 8, -3, 5, "失去了 3 单位的木材。"},
        {资源代码::木材, 8, 0, 8, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.change));
        提示.clear();
        // The earlier call has already sized the array, so the start values can be written by
        // index here.
        Global->资源[static_cast<size_t>(c.code)] = c.start;
        Global->变更资源(c.code, c.change);
        EXPECT_EQ(Global->资源[static_cast<size_t>(c.code)], c.end);
        if (*c.notice) EXPECT_EQ(提示, std::vector<std::string>{c.notice});
        else EXPECT_TRUE(提示.empty());
    }
}

TEST_F(GlobalTest, RecipesUnlockOnceAndGroupsListWhatIsLeft) {
    Global->解锁配方(长剑, 0);
    Global->解锁配方(长剑, 0);
    EXPECT_EQ(提示, std::vector<std::string>{"已解锁【长剑】的新制作方法。"});
    // The silent form leaves the notice count at the one from the first unlock, but the recipe
    // still counts as known when the group is queried below.
    Global->解锁配方(飞刀, 1, false);
    EXPECT_EQ(提示.size(), 1u);
    // The group lists three recipes. 长剑 0 and 飞刀 1 are unlocked above, so only 长剑 1 is left, and
    // the returned row carries the two ids without the weight.
    Item->配方数据.set(7, Dict{{"配方概率", Array{Dict{{"编号", 长剑}, {"配方编号", 0}, {"概率", 5}},
                                       Dict{{"编号", 长剑}, {"配方编号", 1}, {"概率", 5}},
                                       Dict{{"编号", 飞刀}, {"配方编号", 1}, {"概率", 5}}}}});
    EXPECT_EQ(Var(Global->取配方组可用配方(7)), Var(Array{Dict{{"编号", 长剑}, {"配方编号", 1}}}));
    Global->解锁配方(长剑, 1, false);
    EXPECT_TRUE(Global->取配方组可用配方(7).empty());
}

TEST_F(GlobalTest, AchievementsUnlockOnceWithOnePopup) {
    Global->解锁成就(5);
    Global->解锁成就(5);
    // Number 77 leaves no trace, neither in the stored list nor as a popup.
    Global->解锁成就(77);
    EXPECT_EQ(Lord->全局开关.get("成就", {}), Var(Array{5}));
    EXPECT_EQ(成就提示, std::vector<int>{5});
}

TEST_F(GlobalTest, PartyExperienceGoesToEveryHeroWithOneNotice) {
    Global->英雄数组.push_back(造英雄("甲"));
    Global->英雄数组.push_back(造英雄("乙"));
    Global->获得经验(40);
    // Each hero gains by its own experience rate (wisdom and mood shift it).
    for (const Var& h : Global->英雄数组) EXPECT_GT(英雄对象(h)->数据.get("经验").i(), 0);
    // The single notice names the 40 that was passed in, not what each hero gained after its own
    // rate.
    EXPECT_EQ(提示, std::vector<std::string>{"每名英雄获得了 40 的经验。"});
}

// Content reaches a hub operation by its name with the leading arguments that are
// not null; a name the hub does not offer, or a first argument of null, does nothing.
TEST_F(GlobalTest, CallsReachTheHubOperationByName) {
    Global->呼叫("新增提示", "文本", Var(), 2);
    Global->呼叫("新增提示", Var(), 1, 2, 3);
    Global->呼叫("不存在的操作", "x");
    EXPECT_EQ(提示, std::vector<std::string>{"文本"});
    Global->呼叫("解锁可制造项目", 3, false);
    // With one argument given, the hub receives true for the second.
    Global->呼叫("解锁可制造项目", 4);
    EXPECT_EQ(hub.解锁, (std::vector<std::pair<int, bool>>{{3, false}, {4, true}}));
    Global->呼叫("时间流逝", 30);
    EXPECT_EQ(hub.流逝, std::vector<int>{30});
}

TEST_F(GlobalTest, GainCurve) {
    // The expected values fit b·√x + c·x: 0.1 × 5 + 0.003 × 25 = 0.575, and 0.1 × 10 + 0.001 × 100
    // = 1.1. The fourth argument does not show in either result, even at 123.
    EXPECT_NEAR(GlobalData::曲线计算(25, 0.1, 0.003, 123), 0.575, 1e-12);
    EXPECT_NEAR(GlobalData::曲线计算(100, 0.1, 0.001, 0.3), 1.1, 1e-12);
    EXPECT_EQ(GlobalData::曲线计算(0, 0.1, 0.001, 0.3), 0.0);
}

TEST_F(GlobalTest, BannedWordsMatchInsideANameAndAMissingListRefusesNothing) {
    Global->敏感词 = {"坏蛋", "Evil"};
    EXPECT_TRUE(Global->检测敏感("大坏蛋卢卡斯"));
    // The list holds "Evil", so this match has to ignore letter case.
    EXPECT_TRUE(Global->检测敏感("EVIL boy"));
    EXPECT_FALSE(Global->检测敏感("卢卡斯"));

    const auto dir = std::filesystem::temp_directory_path() / "global_words_test";
    std::filesystem::create_directories(dir);
    const std::string saved = eng::Files::data_dir();
    eng::Files::set_data_dir(dir.string());
    // The three bodies stand for no file at all, text that is not JSON, and valid JSON whose list
    // is a number. The empty body must come first, since later rounds leave a file behind.
    for (const char* body : {"", "{not json", "{\"Config_SensitiveWords_list\": 3}"}) {
        SCOPED_TRACE(body);
        if (*body) eng::Files::write_atomic((dir / "config_sensitivewords.json").string(), body);
        // The word list is read when the state is created, so each new file needs a fresh state to
        // take effect.
        Global.reset();
        EXPECT_TRUE(Global->敏感词.empty());
        EXPECT_FALSE(Global->检测敏感("坏蛋"));
    }
    // The data directory is shared by the whole process; it is put back so later tests read the
    // real data.
    eng::Files::set_data_dir(saved);
    std::filesystem::remove_all(dir);
}

// ---------------------------------------------------------------- weighted pick

namespace {
Array 权重(const std::vector<double>& ws) {
    Array rows;
    for (double w : ws) rows.push_back(std::isnan(w) ? Dict{} : Dict{{"概率", w}});  // NAN: no 概率
    return rows;
}
}  // namespace

TEST_F(GlobalTest, WeightedPickChancesFollowTheDrawFromZeroToTheTotal) {
    struct Case {
        std::vector<double> weights;
        std::vector<double> chances;
    };
    // Draws are whole numbers from 0 up to the total, and a row wins when the running sum reaches
    // the draw. For weights 1, 1 the draws are 0, 1, 2: the first two go to row 0 and the last to
    // row 1. That is why a leading row of weight 0 can still win, on a draw of 0.
    const std::vector<Case> cases{
        {{1, 1}, {2.0 / 3, 1.0 / 3}},
        {{0, 10}, {1.0 / 11, 10.0 / 11}},
        {{10, 0}, {1.0, 0.0}},
        {{0, 0, 0}, {1.0, 0.0, 0.0}},
        // Draws 0..4 over [0, 4.5): 4 (half as likely) reaches no row and gives the first.
        {{2.5, 1}, {7.0 / 9, 2.0 / 9}},
        {{NAN, 1}, {0.5, 0.5}},  // a row without 概率 weighs 0
    };
    // The fixed seed makes the counts repeat from run to run. At 30000 draws the standard
    // deviation is at most about 0.003, so the tolerance of 0.012 leaves roughly four of them.
    eng::RandomGen gen(99);
    for (const auto& c : cases) {
        Array rows = 权重(c.weights);
        std::vector<int> hits(rows.size());
        const int n = 30000;
        for (int i = 0; i < n; ++i) ++hits[static_cast<size_t>(Lord->权重随机(rows, &gen).get("序号").i())];
        for (size_t k = 0; k < rows.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(hits[k] / double(n), c.chances[k], 0.012);
            // The pick writes its index into each row, including those with no chance of winning.
            EXPECT_EQ(rows[k].get("序号"), Var(static_cast<int64_t>(k)));
        }
    }
}

TEST_F(GlobalTest, WeightedPickReturnsTheRowItselfAndHandlesAnEmptyList) {
    Array rows = 权重({0, 5});
    Var picked = Lord->权重随机(rows);
    // The returned row shares its data with the list, so a mark set through it must show up in
    // rows.
    picked["标记"] = true;
    EXPECT_TRUE(rows[picked.get("序号").i()].get("标记").b());
    EXPECT_TRUE(Lord->权重随机(Array{}).is_null());
    // A caller's own generator repeats its draws and leaves the game generator alone.
    const uint32_t before = eng::RandomGen(eng::Random::game()).next_u32();
    eng::RandomGen a(5), b(5);
    Array big = 权重({1, 2, 3, 4, 5, 6});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Lord->权重随机(big, &a).get("序号"), Lord->权重随机(big, &b).get("序号"));
    // Drawing from a copy shows the game generator's next value without using it up. An equal
    // value means the forty picks above did not advance it.
    EXPECT_EQ(eng::RandomGen(eng::Random::game()).next_u32(), before);
}

// ---------------------------------------------------------------- pronouns

TEST_F(GlobalTest, PronounTagsAreReplacedFromTheParty) {
    // The first hero is given no gender and is expected to take the male forms. The second has
    // markup in her name for the escaping case at the end.
    Global->英雄数组.push_back(造英雄("杰克"));
    Global->英雄数组.push_back(造英雄("[b]莉莉[/b]", Dict{{"性别", 1}}));
    Global->英雄数组.push_back(造英雄("铁罐", Dict{{"性别", 2}}));
    struct Case {
        const char* in;
        const char* out;
    };
    // A tag of the right shape that cannot be resolved, such as member 3 of a party of three,
    // becomes the error text. A tag of another shape, with a missing or extra field or the index
    // 00, stays as written.
    const std::vector<Case> cases{
        {"你好,[^队伍:0:名称^]", "你好,杰克"},
        {"[^队伍:0:代词^][^队伍:0:代词^]说[^队伍:0:代词^]", "他他说他"},
        {"[^队伍:1:指代^]/[^队伍:1:性别^]/[^队伍:1:其他1^]", "女士/女/妹妹"},
        {"[^队伍:2:指代^]|[^队伍:2:代词^]", "|它"},
        {"[^队伍:3:代词^]", "(!游戏错误!)"},
        {"[^社区:0:名称^]", "(!游戏错误!)"},
        {"[^队伍:0:年龄^]", "(!游戏错误!)"},
        {"[^队伍:00:名称^]", "[^队伍:00:名称^]"},
        {"[^队伍:0:名称:多余^]", "[^队伍:0:名称:多余^]"},
        {"[^队伍:0^]和[^队伍^]", "[^队伍:0^]和[^队伍^]"},
        {"没有标记 [^] [b]", "没有标记 [^] [b]"},
        // A player-given name cannot open markup in the views.
        {"[^队伍:1:名称^]", "[lb]b]莉莉[lb]/b]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Lord->替换代词(c.in), c.out);
    }
    EXPECT_EQ(富文本转义("a[b"), "a[lb]b");
}
