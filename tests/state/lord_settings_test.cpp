// The settings file: first start, fallbacks for missing keys, broken files,
// clamping, the file's exact layout and the volumes in decibels.
#include <gtest/gtest.h>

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
    ASSERT_EQ(buses.size(), 2u);
    EXPECT_EQ(std::get<0>(buses[0]), "BE");
    EXPECT_NEAR(std::get<1>(buses[1]), 20 * std::log10(0.8), 1e-9);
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
    EXPECT_EQ(s.get("移动加速", -1).i(), 0);
    EXPECT_EQ(s.get("自动保存", -1).i(), 5);
    EXPECT_FALSE(s.has("颜色"));
    // A muted effects bus, music at full volume.
    ASSERT_EQ(buses.size(), 2u);
    EXPECT_TRUE(std::get<2>(buses[0]));
    EXPECT_EQ(std::get<1>(buses[1]), 0.0);
    EXPECT_FALSE(std::get<2>(buses[1]));
}

TEST_F(LordSettings, BrokenFilesGiveTheDefaultsAndAreWrittenBack) {
    for (const char* text : {"{not json", R"({"别的": 1})", R"({"设置数据": [1, 2]})", ""}) {
        SCOPED_TRACE(text);
        write(text);
        Lord->设置数据["音乐大小"] = 12;  // whatever was there before is replaced
        设置规则::读取设置(Lord->设置数据);
        EXPECT_EQ(Lord->设置数据, 设置规则::默认设置());
        EXPECT_EQ(on_disk(), 设置规则::默认设置());
    }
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
        double volume;
        double db;
        bool mute;
    };
    for (auto c : std::vector<Case>{{100, 0.0, false}, {50, -6.0206, false}, {10, -20.0, false}, {0, -80.0, true},
                                    {-3, -80.0, true}}) {
        SCOPED_TRACE(c.volume);
        auto r = 设置规则::分贝值(c.volume);
        EXPECT_NEAR(r.分贝, c.db, 1e-4);
        EXPECT_EQ(r.静音, c.mute);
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
