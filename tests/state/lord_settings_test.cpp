// The settings file: first start, fallbacks for missing keys, broken and hostile
// files (kept as .bad), clamping, the file's exact layout and the volumes in decibels.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "lord_fixture.h"
#include "state/Lord.h"

namespace {

class LordSettings : public LordTest {
protected:
    std::string path() const { return eng::Files::user_path("Other/Settings.json"); }
    void write(const std::string& text) {
        eng::Files::make_dirs(eng::Files::user_path("Other"));
        ASSERT_TRUE(eng::Files::write_atomic(path(), text));
    }
    eng::Dict on_disk() const { return eng::parse_json(*eng::Files::read_text(path())).value.get("设置数据").dict(); }
};

TEST_F(LordSettings, FirstStartWritesTheDefaultsInTheFileLayout) {
    设置规则::读取设置(Lord->设置数据);
    auto text = eng::Files::read_text(path());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "{\n\n\"设置数据\":{\n"
              "    \"待机时\": 1,\n"
              "    \"移动加速\": 3,\n"
              "    \"自动保存\": 3,\n"
              "    \"选择速度\": 3,\n"
              "    \"音乐大小\": 80,\n"
              "    \"音效大小\": 80\n"
              "}\n}");
    EXPECT_FALSE(Lord->设置数据.has("优化模式"));
    // Our choice: the buses follow the settings from the very first start.
    EXPECT_NEAR(eng::Audio::get().bus_volume_db("BGM"), 20 * std::log10(0.8), 1e-9);
    EXPECT_NEAR(eng::Audio::get().bus_volume_db("BE"), 20 * std::log10(0.8), 1e-9);
}

TEST_F(LordSettings, MissingKeysTakeTheirFallbacksNotTheDefaults) {
    write(R"({"设置数据": {"音乐大小": 30}})");
    设置规则::读取设置(Lord->设置数据);
    const auto& s = Lord->设置数据;
    struct Case {
        const char* key;
        int64_t value;
    };
    for (auto c : std::vector<Case>{{"音乐大小", 30}, {"音效大小", 80}, {"选择速度", 0}, {"自动保存", 0},
                                    {"移动加速", 0}, {"待机时", 0}, {"优化模式", 0}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(s.get(c.key, -1).i(), c.value);
        EXPECT_TRUE(s.get(c.key, -1).is_int());
    }
    EXPECT_EQ(s.size(), 7u);
}

TEST_F(LordSettings, ValuesAreClampedAndStrangersIgnored) {
    write(R"({"设置数据": {"音乐大小": 250, "音效大小": -4, "选择速度": 9.7, "移动加速": "快",
              "待机时": 1, "自动保存": 5, "颜色": 3}})");
    设置规则::读取设置(Lord->设置数据);
    const auto& s = Lord->设置数据;
    EXPECT_EQ(s.get("音乐大小", -1).i(), 100);
    EXPECT_EQ(s.get("音效大小", -1).i(), 0);
    EXPECT_EQ(s.get("选择速度", -1).i(), 4);
    EXPECT_EQ(s.get("移动加速", -1).i(), 3) << "a text takes the default";
    EXPECT_EQ(s.get("自动保存", -1).i(), 5);
    EXPECT_FALSE(s.has("颜色"));
    // A muted effects bus, music at full volume.
    EXPECT_TRUE(eng::Audio::get().is_bus_mute("BE"));
    EXPECT_EQ(eng::Audio::get().bus_volume_db("BGM"), 0.0);
    EXPECT_FALSE(eng::Audio::get().is_bus_mute("BGM"));
}

// Far out of range is still out of range: clamped to the nearest end, never read as 0.
TEST_F(LordSettings, FarOutOfRangeValuesAreClampedNotZeroed) {
    struct Case {
        const char* value;
        int64_t music;
    };
    for (auto c : std::vector<Case>{{"1e300", 100},
                                    {"-1e300", 0},
                                    {"10000000000000000000", 100},
                                    {"18446744073709551615", 100},
                                    {"9223372036854775807", 100},
                                    {"-9223372036854775808", 0},
                                    {"99.9", 99}}) {
        SCOPED_TRACE(c.value);
        write(std::string(R"({"设置数据": {"音乐大小": )") + c.value + R"(, "自动保存": )" + c.value + "}}");
        设置规则::读取设置(Lord->设置数据);
        EXPECT_EQ(Lord->设置数据.get("音乐大小", -1).i(), c.music);
        EXPECT_EQ(Lord->设置数据.get("自动保存", -1).i(), std::min<int64_t>(c.music, 60));
    }
}

// A value of the wrong kind is damage, not a missing key: the setting takes its
// default (autosave every 3 minutes), where a missing key takes the fallback 0.
TEST_F(LordSettings, WrongKindsTakeTheDefaultsMissingKeysTheFallbacks) {
    for (const char* bad : {"\"5\"", "true", "null", "[3]", "{\"分\": 3}"}) {
        SCOPED_TRACE(bad);
        std::string rec;
        for (const char* k : {"音乐大小", "音效大小", "选择速度", "优化模式", "自动保存", "移动加速", "待机时"})
            rec += std::string(rec.empty() ? "" : ", ") + "\"" + k + "\": " + bad;
        write("{\"设置数据\": {" + rec + "}}");
        设置规则::读取设置(Lord->设置数据);
        const eng::Dict want{{"音乐大小", 80}, {"音效大小", 80}, {"选择速度", 3}, {"优化模式", 0},
                        {"自动保存", 3},  {"移动加速", 3},  {"待机时", 1}};
        EXPECT_EQ(Lord->设置数据, want);
    }
    write(R"({"设置数据": {"音乐大小": 30}})");
    设置规则::读取设置(Lord->设置数据);
    EXPECT_EQ(Lord->设置数据.get("自动保存", -1).i(), 0);
    EXPECT_EQ(Lord->设置数据.get("选择速度", -1).i(), 0);
}

// A file that cannot be used gives the defaults, written back, and stays beside them as
// Settings.json.bad, so what the player had is not lost unseen.
TEST_F(LordSettings, BrokenFilesAreKeptAsBadAndGiveTheDefaults) {
    const std::string deep = "{\"设置数据\": " + std::string(20000, '[') + std::string(20000, ']') + "}";
    const std::string huge = R"({"设置数据": {"音乐大小": 30}})" + std::string(100 * 1024, ' ');
    for (const std::string& text : std::vector<std::string>{
             "{not json", R"({"别的": 1})", R"({"设置数据": [1, 2]})", "", deep, huge,
             std::string(R"({"设置数据": {"音乐大小": 30}})") + '\0' + "{"}) {
        SCOPED_TRACE(text.substr(0, 40));
        std::filesystem::remove(path() + ".bad");
        write(text);
        Lord->设置数据["音乐大小"] = 12;  // whatever was there before is replaced
        设置规则::读取设置(Lord->设置数据);
        EXPECT_EQ(Lord->设置数据, 设置规则::默认设置());
        EXPECT_EQ(on_disk(), 设置规则::默认设置());
        EXPECT_EQ(eng::Files::read_text(path() + ".bad").value_or("missing"), text);
    }
    // A good file leaves no .bad behind.
    std::filesystem::remove(path() + ".bad");
    write(R"({"设置数据": {"音乐大小": 30}})");
    设置规则::读取设置(Lord->设置数据);
    EXPECT_EQ(Lord->设置数据.get("音乐大小", -1).i(), 30);
    EXPECT_FALSE(eng::Files::exists(path() + ".bad"));
}

TEST_F(LordSettings, SavedSettingsReadBackTheSame) {
    auto s = 设置规则::默认设置();
    s["优化模式"] = 1;
    s["音效大小"] = 35;
    ASSERT_TRUE(设置规则::写入设置(s));
    Lord.reset();
    设置规则::读取设置(Lord->设置数据);
    EXPECT_EQ(Lord->设置数据, s);
}

TEST_F(LordSettings, VolumesInDecibels) {
    struct Case {
        int64_t volume;
        double db;
        bool mute;
    };
    for (auto c : std::vector<Case>{{100, 0.0, false}, {50, -6.0206, false}, {10, -20.0, false}, {0, 0.0, true}}) {
        SCOPED_TRACE(c.volume);
        auto s = 设置规则::默认设置();
        s["音乐大小"] = c.volume;
        设置规则::应用音量(s);
        EXPECT_EQ(eng::Audio::get().is_bus_mute("BGM"), c.mute);
        if (!c.mute) {
            EXPECT_NEAR(eng::Audio::get().bus_volume_db("BGM"), c.db, 1e-4);
        }
    }
}

TEST_F(LordSettings, HoldToConfirmFillsAtTheFirstTickAtEverySpeed) {
    for (int speed = 0; speed <= 4; ++speed) {
        Lord->设置数据["选择速度"] = static_cast<double>(speed);
        EXPECT_GE(Lord->当前确定速度() * 999, 100) << speed;
    }
    EXPECT_EQ(Lord->当前确定速度(), 100);
}

}  // namespace
