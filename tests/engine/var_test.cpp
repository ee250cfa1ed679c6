#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <functional>
#include <vector>

#include "engine/Json.h"
#include "engine/Var.h"

using namespace eng;

TEST(Var, ArraysAndDictsAreSharedOnAssignment) {
    Var loot = Array{1, 2, 3};
    Var seen = loot;  // the caller's view of the same list
    loot.arr().clear();
    EXPECT_EQ(seen.size(), 0u);

    Var rec;
    rec["包"] = Dict{{"a", 1}};
    Var alias = rec["包"];
    alias["a"] = 5;
    EXPECT_EQ(rec["包"]["a"].i(), 5);
}

TEST(Var, DeepCopyCopiesContainersButNotObjects) {
    struct Thing : Object {};
    auto obj = std::make_shared<Thing>();
    Var rec = Dict{{"list", Array{1, Dict{{"x", 1}}}}, {"obj", obj}};
    Var shallow = rec.duplicate(false);
    Var deep = rec.duplicate(true);
    rec["list"][1]["x"] = 2;
    EXPECT_EQ(shallow["list"][1]["x"].i(), 2);
    EXPECT_EQ(deep["list"][1]["x"].i(), 1);
    EXPECT_EQ(deep["obj"].obj().get(), obj.get());
}

TEST(Var, EqualityAndKeys) {
    EXPECT_EQ(Var(2), Var(2.0));
    EXPECT_NE(Var(2), Var("2"));
    EXPECT_EQ(Var(Array{1, 2.0}), Var(Array{1.0, 2}));
    Dict d;
    d[Var(2)] = "int";
    d[Var(2.0)] = "real";
    EXPECT_EQ(d.size(), 1u);
    EXPECT_EQ(d.get(2, {}).s(), "real");
    d[Var(Array{25, 26})] = "camp";
    EXPECT_EQ(d.get(Array{25.0, 26.0}, {}).s(), "camp");
    EXPECT_EQ(Var(Dict{{"a", 1}, {"b", 2}}), Var(Dict{{"b", 2}, {"a", 1}}));
}

TEST(Var, DictKeepsInsertionOrderThroughErase) {
    Dict d{{"c", 1}, {"a", 2}, {"b", 3}};
    d.erase("a");
    d["z"] = 4;
    std::vector<std::string> keys;
    for (auto& [k, v] : d) keys.push_back(k.s());
    EXPECT_EQ(keys, (std::vector<std::string>{"c", "b", "z"}));
    EXPECT_EQ(d.get("b", 0).i(), 3);
}

TEST(Var, ReadersGiveDefaultsAndNeverThrow) {
    Var rec = Dict{{"n", 2.9}, {"t", "文字"}};
    EXPECT_EQ(rec.get("missing", 7).i(), 7);
    EXPECT_EQ(rec.get("t").i(-1), -1);
    EXPECT_EQ(rec.get("n").i(), 2);
    EXPECT_EQ(rec.get("n").s("x"), "x");
    EXPECT_TRUE(rec.get("missing").arr().empty());
    Var num = 5;
    EXPECT_TRUE(num["oops"].is_null());  // writes into scratch, logs
    EXPECT_EQ(num.i(), 5);
    Var list = Array{1};
    EXPECT_TRUE(list.get(9).is_null());
    EXPECT_EQ(list.get(-1).i(), 1);
}

TEST(Var, TextForms) {
    struct Case {
        Var v;
        const char* text;
    };
    std::vector<Case> cases = {
        {3, "3"}, {2.5, "2.5"}, {3.0, "3"}, {-0.1, "-0.1"}, {Array{25, 26}, "[25, 26]"},
        {Dict{{"a", 1}}, "{\"a\": 1}"}, {true, "true"}, {"字", "字"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.v.str(), c.text);
    }
    EXPECT_EQ(Var("汉字ab").size(), 4u);
}

TEST(Json, PrettySortsKeysAndWritesWholeRealsPlain) {
    Dict d;
    d["b"] = 1.0;
    d["a"] = Array{2.5, "x"};
    d[10] = Dict{};
    d[9] = Array{};
    auto text = to_json_text(d, JsonStyle::pretty());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "{\n    \"9\": [],\n    \"10\": {},\n    \"a\": [\n        2.5,\n        \"x\"\n    ],\n    \"b\": 1\n}");
    auto compact = to_json_text(d, JsonStyle::compact(false));
    EXPECT_EQ(*compact, "{\"b\":1,\"a\":[2.5,\"x\"],\"10\":{},\"9\":[]}");
}

TEST(Json, RefusesNanAndObjects) {
    EXPECT_FALSE(to_json_text(Array{1, std::nan("")}));
    EXPECT_FALSE(to_json_text(Dict{{"x", 1.0 / 0.0}}));
    struct Thing : Object {};
    EXPECT_FALSE(to_json_text(Array{std::make_shared<Thing>()}));
}

TEST(Json, RoundTripsInBothKeyOrders) {
    Var rec = Dict{{"名字", "老王"}, {"等级", 3}, {"位置", Array{25, 26, 0}}, {"x", Dict{{"y", Var()}}}, {"f", 0.1}};
    for (bool sorted : {true, false}) {
        auto text = to_json_text(rec, sorted ? JsonStyle::pretty() : JsonStyle::compact(false));
        ASSERT_TRUE(text);
        auto back = parse_json(*text);
        ASSERT_TRUE(back.ok);
        EXPECT_EQ(back.value, rec);
        EXPECT_TRUE(back.value["等级"].is_real());  // the game reads numbers back as reals
        EXPECT_EQ(to_json_text(back.value, sorted ? JsonStyle::pretty() : JsonStyle::compact(false)), text);
    }
}

TEST(Json, RefusesBadAndHostileText) {
    for (std::string bad : {"", "{", "[1,]", "{\"a\":1}}", "\"\xff\""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parse_json(bad).ok);
    }
    EXPECT_FALSE(parse_json(std::string(1000, '[') + std::string(1000, ']')).ok);
    EXPECT_TRUE(parse_json("[[[1]]]").ok);
}

TEST(Json, InvalidUtf8IsReplacedOnWrite) {
    auto text = to_json_text(Var(std::string("a\xff")));
    ASSERT_TRUE(text);
    EXPECT_TRUE(parse_json(*text).ok);
}

TEST(Var, WholeNumberIndexesAnArrayNotAKey) {
    Var list = Array{"a", "b"};
    EXPECT_EQ(list[0].s(), "a");
    list[1] = "c";
    EXPECT_EQ(list.get(1).s(), "c");
    Var rec;
    rec[0] = "zero";  // a null Var becomes a dictionary with the whole-number key 0
    EXPECT_EQ(rec.get(0).s(), "zero");
}

// A small dictionary is searched in order, a large one through its index; both
// must find the same keys in every form (2 and 2.0, texts from anywhere, lists
// as keys) and keep insertion order through erases.
TEST(Var, SmallAndIndexedDictsFindTheSameKeys) {
    for (int n : {3, 40}) {
        SCOPED_TRACE(n);
        Dict d;
        std::vector<Var> keys;
        for (int i = 0; i < n; ++i) {
            keys.push_back(i % 3 == 0 ? Var(i) : i % 3 == 1 ? Var("键" + std::to_string(i)) : Var(Array{i, "格"}));
            d.set(keys.back(), i);
        }
        d.set(1.5, "half");
        for (int i = 0; i < n; ++i) {
            Var probe = i % 3 == 0 ? Var(static_cast<double>(i)) : keys[static_cast<size_t>(i)].duplicate(true);
            EXPECT_EQ(d.get(probe, -1).i(), i) << probe.str();
        }
        EXPECT_EQ(d.get("键1", -1).i(), 1);
        EXPECT_EQ(d.get(std::string("键1"), -1).i(), 1);
        EXPECT_EQ(d.get(0, -1).i(), 0);  // a whole number, never a null text pointer
        EXPECT_EQ(d.get(1.5, {}).s(), "half");
        EXPECT_FALSE(d.has("键2"));
        EXPECT_FALSE(d.has(Array{1, "格"}));
        // Erase every other key; the rest keep their order and stay reachable.
        for (int i = 0; i < n; i += 2) EXPECT_TRUE(d.erase(keys[static_cast<size_t>(i)]));
        EXPECT_FALSE(d.erase(keys[0]));
        std::vector<int64_t> order;
        for (const auto& [k, v] : d)
            if (v.is_int()) order.push_back(v.i());
        std::vector<int64_t> want;
        for (int i = 1; i < n; i += 2) want.push_back(i);
        EXPECT_EQ(order, want);
        for (int i = 1; i < n; i += 2) EXPECT_EQ(d.get(keys[static_cast<size_t>(i)], -1).i(), i);
        d["新"] = 9;
        EXPECT_EQ(d.entries().back().first, Var("新"));
        EXPECT_EQ(d.get("新", 0).i(), 9);
    }
}

// Empty containers take storage only when first needed; sharing must not notice.
TEST(Var, EmptyContainersAreSharedFromTheStart) {
    Dict a;
    Dict b = a;
    b.set("x", 1);
    EXPECT_TRUE(a.has("x"));
    Array l;
    Var held = l;
    l.push_back(1);
    EXPECT_EQ(held.size(), 1u);
    EXPECT_TRUE(held.arr().same(l));
    EXPECT_FALSE(Array().same(Array()));
    Var none;
    Dict fresh = none.dict();  // not a dictionary: a new one, not attached to the value
    fresh.set("y", 1);
    EXPECT_TRUE(none.is_null());
}

TEST(Var, BorrowedReadsReachTheRecordItself) {
    Var rec = Dict{{"包", Array{1, 2}}, {"n", 3}};
    const Var* bag = rec.find("包");
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->arr().same(rec["包"].arr()));
    EXPECT_EQ(rec.at("n").i(), 3);
    EXPECT_TRUE(rec.at("missing").is_null());
    EXPECT_EQ(rec.find(Var("missing")), nullptr);
    EXPECT_EQ(rec.at("包").at(Var(-1)).i(), 2);
    Dict d = rec.dict();
    *d.find("n") = 4;
    EXPECT_EQ(rec.get("n").i(), 4);
}

// A record that holds itself cannot be copied whole; past the depth limit the
// copy shares what is left instead of running out of stack.
TEST(Var, DeepCopyOfARecordThatHoldsItselfEnds) {
    Var rec = Dict{{"n", 1}};
    rec["self"] = rec;
    Var copy = rec.duplicate(true);
    EXPECT_FALSE(copy.dict().same(rec.dict()));
    EXPECT_EQ(copy.get("n").i(), 1);
    rec["self"] = Var();  // let the cycle go
}

// Caches hand out frozen values and rebuild when one changes: every change to a
// frozen table is counted and the table stays frozen; reads count nothing; a copy
// is the copier's own.
// Keys often come from buffers that are filled again with other text (a name
// built in a std::string, a stack array): each lookup must find its own text,
// and the literals asked for between them must still find theirs.
TEST(Var, KeysInReusedBuffersFindTheirOwnText) {
    Dict d{{"水", 1}, {"食物", 2}, {"心情", 3}};
    struct Case {
        const char* text;
        int want;  // 0: no such key
    };
    const std::vector<Case> cases = {{"水", 1}, {"心情", 3}, {"食物", 2}, {"没有", 0}, {"水", 1}, {"心情", 3}};
    char stack_buf[32];
    std::string str;
    auto heap_buf = std::make_unique<char[]>(32);
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + (round ? " (second round)" : ""));
            std::strcpy(stack_buf, c.text);
            std::strcpy(heap_buf.get(), c.text);
            str = c.text;
            for (const char* key : {static_cast<const char*>(stack_buf), static_cast<const char*>(heap_buf.get()), str.c_str()}) {
                EXPECT_EQ(d.has(key), c.want != 0);
                EXPECT_EQ(d.get(key, 0).i(), c.want);
            }
            EXPECT_EQ(d.get(str, 0).i(), c.want);
            EXPECT_EQ(d.get("水", 0).i(), 1);
            EXPECT_EQ(d.get("心情", 0).i(), 3);
        }
    }
    // A key first made from a buffer is the same key as the literal.
    std::strcpy(stack_buf, "新键");
    d[stack_buf] = 7;
    std::strcpy(stack_buf, "另一个");
    d.set(stack_buf, 8);
    EXPECT_EQ(d.get("新键", 0).i(), 7);
    EXPECT_EQ(d.get("另一个", 0).i(), 8);
    EXPECT_EQ(d.size(), 5u);
    Dict other;
    other["新键"] = 1;
    EXPECT_TRUE(other.keys()[0] == Var("新键"));
}

TEST(Var, FrozenTablesCountEveryChange) {
    struct Case {
        const char* name;
        std::function<void(Var&)> change;
    };
    const std::vector<Case> cases = {
        {"a new key", [](Var& r) { r["新"] = 2; }},
        {"a writable index of a key it has", [](Var& r) { r["a"] = 5; }},
        {"set", [](Var& r) { r.dict().set("a", 6); }},
        {"erase", [](Var& r) { r.dict().erase(Var("a")); }},
        {"a list inside", [](Var& r) {
             Var l = r.get("列表");
             l.arr().push_back(3);
         }},
        {"a writable index of the list", [](Var& r) { Var l = r.get("列表"); l[0] = 9; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Var row = Dict{{"a", 1}, {"列表", Array{1, 2}}};
        row.freeze(true, Var::Freeze::table);
        const uint64_t before = frozen_writes();
        EXPECT_EQ(row.get("a").i(), 1);
        EXPECT_EQ(row.at("列表").size(), 2u);
        EXPECT_EQ(frozen_writes(), before) << "reads count nothing";
        c.change(row);
        EXPECT_GT(frozen_writes(), before);
        EXPECT_TRUE(row.frozen());
        EXPECT_TRUE(row.get("列表").frozen());
    }
    Var row = Dict{{"a", 1}, {"列表", Array{1}}};
    row.freeze();
    Var mine = row.duplicate(true);
    EXPECT_FALSE(mine.frozen());
    EXPECT_FALSE(mine.get("列表").frozen());
    const uint64_t before = frozen_writes();
    mine["a"] = 2;
    mine["列表"].arr().push_back(2);
    EXPECT_EQ(frozen_writes(), before);
    EXPECT_EQ(row.get("a").i(), 1);
}

TEST(Var, IdenticalIsExactWhereEqualityIsNumeric) {
    EXPECT_TRUE(Var(2) == Var(2.0));
    EXPECT_FALSE(Var(2).identical(Var(2.0)));
    EXPECT_TRUE(Var(Dict{{"a", Array{1, "x"}}}).identical(Var(Dict{{"a", Array{1, "x"}}})));
    EXPECT_FALSE(Var(Dict{{"a", 1}, {"b", 2}}).identical(Var(Dict{{"b", 2}, {"a", 1}}))) << "order counts";

    // Leaves inside lists and records, against a deep copy changed in one place.
    std::string built = "文";
    built += "本";  // the same text as the literal, made apart
    struct Case {
        const char* what;
        Var value, other;
        bool same;
    };
    const std::vector<Case> cases = {
        {"whole numbers", 3, 3, true},
        {"another whole number", 3, 4, false},
        {"whole against real", 3, 3.0, false},
        {"reals", 1.5, 1.5, true},
        {"null against zero", Var(), 0, false},
        {"nulls", Var(), Var(), true},
        {"texts made apart", "文本", Var(built), true},
        {"other text", "文本", "文字", false},
        {"bools", true, true, true},
        {"bool against whole", true, 1, false},
        {"lists", Array{1, "a"}, Array{1, "a"}, true},
        {"a list's item", Array{1, "a"}, Array{1, "b"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Var rec = Dict{{"前", 1}, {"值", c.value}, {"后", "x"}};
        Var copy = rec.duplicate(true);
        copy["值"] = c.other;
        EXPECT_EQ(rec.identical(copy), c.same);
        EXPECT_EQ(Var(Array{0, c.value, "y"}).identical(Var(Array{0, c.other, "y"})), c.same);
    }
}

TEST(VarDeathTest, AChangeToAHandedOutValueStopsTheRunUnderTheChecks) {
    if (!shared_checks()) GTEST_SKIP() << "GAME_CHECK_SHARED is off";
    Var v = Dict{{"a", 1}};
    v.freeze();
    EXPECT_DEATH(v.dict().set("a", 2), "");
}
