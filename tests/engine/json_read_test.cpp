// The JSON reader against hostile text: nesting is refused before anything is
// built (also a million levels on a small stack), a NUL byte never cuts a file
// short, and whole numbers come back exactly or as reals, never wrapped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include <pthread.h>

#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "engine/Files.h"
#include "engine/Json.h"

using namespace eng;

namespace {

std::string nested(size_t depth, const std::string& inside = "") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

// Runs fn on a thread with a stack of `bytes`, as a small stack would meet a recursive reader.
void on_small_stack(size_t bytes, void (*fn)()) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, bytes);
    pthread_t t;
    ASSERT_EQ(pthread_create(
                  &t, &attr,
                  [](void* f) -> void* {
                      reinterpret_cast<void (*)()>(f)();
                      return nullptr;
                  },
                  reinterpret_cast<void*>(fn)),
              0);
    pthread_join(t, nullptr);
    pthread_attr_destroy(&attr);
}

}  // namespace

TEST(JsonRead, RefusesHostileStructureAndKeepsWhatIsFine) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;  // "" when it must read
    };
    const std::vector<Case> cases{
        {"deep lists with a key after them", "{\"a\": " + nested(50000) + ", \"b\": 1}", "nested too deeply"},
        {"deep records", std::string(20000, '{'), "nested too deeply"},
        {"one past the limit", nested(kJsonMaxDepth + 1), "nested too deeply"},
        {"at the limit", nested(kJsonMaxDepth, "1"), ""},
        {"brackets inside text do not nest", "[\"" + std::string(5000, '[') + "\\\"" + std::string(5000, '{') + "\"]", ""},
        {"a NUL after a number", std::string("123\0 456", 8), "holds a NUL byte"},
        {"a NUL in the middle of a record", std::string("{\"a\": 1}\0{\"b\": 2}", 17), "holds a NUL byte"},
        {"a NUL inside text", std::string("[\"a\0b\"]", 7), "holds a NUL byte"},
        {"unbalanced closers are a syntax fault", "]]]1", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JsonParse r = parse_json(c.text);
        EXPECT_EQ(r.ok, std::string(c.error).empty());
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(JsonRead, AMillionLevelsAreRefusedOnASmallStack) {
    on_small_stack(1 << 20, [] {
        static const std::string deep = "{\"a\": " + nested(1000000) + ", \"b\": 1}";
        JsonParse r = parse_json(deep);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "nested too deeply");
        EXPECT_EQ(json_structure_error(deep), "nested too deeply");
    });
}

TEST(JsonRead, WholeNumbersComeBackExactlyOrAsRealsNeverWrapped) {
    struct Case {
        const char* text;
        JsonNumbers numbers;
        Var::Type type;
        double value;         // compared as a real
        const char* written;  // the text it writes back
    };
    const std::vector<Case> cases{
        {"3", JsonNumbers::Real, Var::Type::Real, 3, "3"},
        {"9007199254740992", JsonNumbers::Real, Var::Type::Real, 9007199254740992.0, "9007199254740992"},
        {"9007199254740993", JsonNumbers::Real, Var::Type::Int, 9007199254740993.0, "9007199254740993"},
        {"-9007199254740993", JsonNumbers::Real, Var::Type::Int, -9007199254740993.0, "-9007199254740993"},
        {"9223372036854775807", JsonNumbers::Real, Var::Type::Int, 9223372036854775807.0, "9223372036854775807"},
        {"9223372036854775808", JsonNumbers::Real, Var::Type::Real, 9223372036854775808.0, "9.223372036854776e+18"},
        {"18446744073709551615", JsonNumbers::Real, Var::Type::Real, 18446744073709551615.0, "1.8446744073709552e+19"},
        {"100000000000000000000", JsonNumbers::Real, Var::Type::Real, 1e20, "1e+20"},
        {"-9223372036854775808", JsonNumbers::Keep, Var::Type::Int, -9223372036854775808.0, "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonParse r = parse_json(c.text, c.numbers);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.value.type(), c.type);
        EXPECT_EQ(r.value.f(), c.value);
        if (r.value.is_int()) {
            EXPECT_EQ(std::to_string(r.value.i()), c.text);
        }
        auto back = to_json_text(r.value);
        EXPECT_EQ(back.value_or("refused"), c.written);
    }
    // A real past the double range would be an infinity that no save can write back.
    EXPECT_FALSE(parse_json("[-1e999]").ok);
    // Tables keep whole numbers whole, so one past int64 is a fault of the file.
    for (const char* past : {R"({"编号": 18446744073709551615})", R"({"编号": -100000000000000000000})"}) {
        SCOPED_TRACE(past);
        JsonParse r = parse_json(past, JsonNumbers::Keep);
        EXPECT_FALSE(r.ok);
        EXPECT_THAT(r.error, ::testing::MatchesRegex("the whole number -?[0-9]+ at 编号 is past the int64 range"));
    }
}

// Records read back in the file's order (saves are compared as text); a key written
// twice keeps its first place and its last value.
TEST(JsonRead, RecordsKeepTheFileOrder) {
    JsonParse r = parse_json(R"({"b": 1, "a": [2, {"z": null, "y": true}], "b": 3})");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(to_json_text(r.value, JsonStyle::compact(false)).value_or(""), R"({"b":3,"a":[2,{"z":null,"y":true}]})");
}

// The reader against nlohmann's, which it replaced: the same texts accepted, the same
// values (types included) for every kind of text, number, escape and byte sequence,
// and for every file the game ships.
TEST(JsonRead, ReadsWhatTheReferenceReaderReads) {
    auto reference = [](const std::string& text, JsonNumbers numbers) -> std::optional<Var> {
        auto j = nlohmann::ordered_json::parse(text, nullptr, false);
        if (j.is_discarded()) return std::nullopt;
        return var_from_json(j, numbers == JsonNumbers::Real ? JsonNumbers::Real : JsonNumbers::Keep);
    };
    std::vector<std::string> texts{
        "0", "-0", "-0.0", "01", "1.", ".5", "1e", "1e+", "1E5", "1e-400", "1e400", "-", "+1", "2.5e-3", "3.14159",
        "123456789012345678901234567890", "9223372036854775807", "-9223372036854775808", "-9223372036854775809",
        "18446744073709551615", "18446744073709551616", "9007199254740993", "1.0", "-1.5E+2", "0e0", "0.0e-0",
        "true", "tru", "false", "null", "nul", " null ", "null x", "\t[\r\n1 ,\n2 ]\n", "", "   ", "[]", "{}",
        "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{1:2}", "{\"a\":1,\"a\":2,\"b\":[{\"a\":3,\"a\":null}]}", "[[[]],[{}]]",
        "\"\\uD83D\\uDE00\"", "\"\\uD83D\"", "\"\\uDE00\"", "\"\\uD83Dx\"", "\"\\u00e9\\u00E9\"", "\"\\u0000a\"",
        "\"é漢字\"", "\"\xC0\x80\"", "\"\xC2\x80\"", "\"\xE0\x80\x80\"", "\"\xE0\xA0\x80\"", "\"\xED\xA0\x80\"",
        "\"\xED\x9F\xBF\"", "\"\xF4\x90\x80\x80\"", "\"\xF4\x8F\xBF\xBF\"", "\"\xF0\x9F\x98\x80\"", "\"\xF5\x80\x80\x80\"",
        "\"\xFF\"", "\"\xE6\xBC\"", "\"\x01\"", "\"\x7F\"", "\"\\b\\f\\n\\r\\t\\/\\\\\\\"\"", "\"\\x\"", "\"\\u12G4\"",
        "\"abc", "\xEF\xBB\xBF[1]", "\xEF[1]", "[\"\xEF\xBB\xBF\"]", "{\"\\u0000\":1,\"\\u0000\":2}", "[1]]", "[1] [2]",
    };
    for (const char* f : {"tables/items.json", "tables/skills.json", "tables/hero_templates.json", "gfx/map.json",
                          "tables/traders.json", "tables/places.json"})
        texts.push_back(eng::Files::read_text(std::string(GAME_SOURCE_DIR) + "/data/" + f).value_or(""));
    // And texts a byte or two away from valid ones, for what the lists above miss.
    const std::string seeds[] = {R"({"a": [1, -2.5e3, "x\u00e9\n", true, null], "b": {"c": "漢"}})", R"([0, {"": []}, "\uD83D\uDE00"])"};
    const char bytes[] = {'"', '\\', '[', ']', '{', '}', ',', ':', '-', '.', 'e', '0', '9', 'u', ' ', '\x7F', '\xC3', '\xA9', '\xE6', '\xBC', '\xA2', '\xFF'};
    uint32_t seed = 7;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int k = 0; k < 4000; ++k) {
        std::string t = seeds[k % 2];
        for (int edits = 1 + static_cast<int>(next() % 2); edits > 0; --edits) {
            const size_t at = next() % (t.size() + 1);
            const char b = bytes[next() % sizeof bytes];
            if (next() % 2 && at < t.size()) t[at] = b;
            else t.insert(at, 1, b);
        }
        texts.push_back(t);
    }
    for (const std::string& t : texts)
        for (JsonNumbers numbers : {JsonNumbers::Real, JsonNumbers::Keep}) {
            SCOPED_TRACE(t.size() < 80 ? t : t.substr(0, 80));
            const std::optional<Var> want = reference(t, numbers);
            const JsonParse got = parse_json(t, numbers);
            // Where whole numbers must stay whole, one past int64 is refused on purpose.
            if (numbers == JsonNumbers::Keep && !got.ok && got.error.find("past the int64 range") != std::string::npos)
                continue;
            ASSERT_EQ(got.ok, want.has_value()) << got.error;
            if (want) {
                EXPECT_TRUE(got.value.identical(*want));
            }
        }
}
