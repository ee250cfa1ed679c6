#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
// A 16-bit stereo WAV of `seconds` of a quiet tone.
void write_wav(const std::string& path, double seconds) {
    const uint32_t rate = 44100, frames = static_cast<uint32_t>(seconds * rate);
    const uint32_t data = frames * 4;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4); u32(36 + data); f.write("WAVEfmt ", 8); u32(16); u16(1); u16(2);
    u32(rate); u32(rate * 4); u16(4); u16(16); f.write("data", 4); u32(data);
    for (uint32_t i = 0; i < frames; ++i) {
        int16_t s = static_cast<int16_t>(1000 * std::sin(i * 0.05));
        u16(uint16_t(s)); u16(uint16_t(s));
    }
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        Audio::get().reset();
        dir = fs::path(GAME_BUILD_DIR) / "test_audio" / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir / "bgm/bgm");
        fs::create_directories(dir / "sfx");
        write_wav((dir / "bgm/bgm/Cowboy_Life.wav").string(), 0.5);
        write_wav((dir / "sfx/click.wav").string(), 0.1);
        std::ofstream(dir / "sfx/door.ogg") << "not really ogg";
        old_data = Files::data_dir();
        Files::set_data_dir(dir.string());
    }
    void TearDown() override {
        Audio::get().reset();
        Files::set_data_dir(old_data);
    }
    fs::path dir;
    std::string old_data;
};
}  // namespace

TEST_F(AudioTest, PercentToDecibelsAndZeroMutesTheBus) {
    struct Case {
        double percent, db;
    };
    for (const Case& c : std::vector<Case>{{100, 0}, {80, 20 * std::log10(0.8)}, {50, -6.0206}, {10, -20}, {0, Audio::kFloorDb}, {-3, Audio::kFloorDb}}) {
        SCOPED_TRACE(c.percent);
        EXPECT_NEAR(Audio::percent_to_db(c.percent), c.db, 1e-4);
        EXPECT_TRUE(std::isfinite(Audio::percent_to_db(c.percent)));
    }
    EXPECT_EQ(Audio::db_to_gain(Audio::kFloorDb), 0.0);
    EXPECT_NEAR(Audio::db_to_gain(-6.0206), 0.5, 1e-4);

    Audio& a = Audio::get();
    a.set_bus_volume_percent("BGM", 0);
    EXPECT_TRUE(a.is_bus_mute("BGM"));
    EXPECT_EQ(a.bus_gain("BGM"), 0.0);
    a.set_bus_volume_percent("BGM", 80);
    EXPECT_FALSE(a.is_bus_mute("BGM"));
    EXPECT_NEAR(a.bus_gain("BGM"), 0.8, 1e-9);
    EXPECT_EQ(a.bus_gain("BE"), 1.0);  // buses are independent
}

TEST_F(AudioTest, PathsWithoutExtensionAreFoundAndMissingOnesAreEmpty) {
    struct Case {
        const char* path;
        std::string want;  // relative to the data folder, "" for none
    };
    std::vector<Case> cases = {
        {"bgm/bgm/Cowboy_Life", "bgm/bgm/Cowboy_Life.wav"},
        {"bgm/bgm/Cowboy_Life.wav", "bgm/bgm/Cowboy_Life.wav"},
        {"sfx/click.ogg", "sfx/click.wav"},  // the packaged format wins over the named one
        {"sfx/door", "sfx/door.ogg"},
        {"sfx/none", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Audio::resolve(c.path), c.want.empty() ? "" : (dir / c.want).string());
    }
}

TEST_F(AudioTest, HeadlessPlayersKeepTheirOwnPositionsThroughPauseAndTweenedVolume) {
    SceneTree tree;
    auto* bgm = tree.root()->add<AudioPlayer>("背景音乐");
    auto* theme = tree.root()->add<AudioPlayer>("城市主题曲");
    bgm->bus = theme->bus = "BGM";
    bgm->set_stream("bgm/bgm/Cowboy_Life");
    theme->set_stream("bgm/none");  // missing: silent, and never "finishes"
    int finished = 0;
    theme->finished.connect([&] { ++finished; });
    bgm->play();
    theme->play();
    tree.step(1.0);
    bgm->set_paused(true);
    tree.step(2.0);
    EXPECT_DOUBLE_EQ(bgm->position(), 1.0);
    EXPECT_DOUBLE_EQ(theme->position(), 3.0);
    bgm->set_paused(false);
    tree.step(0.5);
    EXPECT_DOUBLE_EQ(bgm->position(), 1.5);
    EXPECT_TRUE(bgm->is_playing());
    EXPECT_FALSE(bgm->is_audible());
    EXPECT_EQ(finished, 0);

    auto tw = Tween::create(bgm);
    tw->tween_property<double>([bgm](double v) { bgm->set_volume_db(v); }, [bgm] { return bgm->volume_db(); }, -40.0, 1.0);
    tree.step(0.5);
    EXPECT_DOUBLE_EQ(bgm->volume_db(), -20.0);
    bgm->stop();
    EXPECT_FALSE(bgm->is_playing());
    EXPECT_EQ(bgm->position(), 0.0);
    EXPECT_FALSE(Audio::get().play_sound("sfx/click"));  // no device: nothing sounds, nothing breaks
}

TEST_F(AudioTest, DummyDeviceSeparateChannelsBusVolumesPauseAndFinished) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!Audio::get().open()) GTEST_SKIP() << "no dummy audio driver in this SDL";
    Audio& a = Audio::get();
    SceneTree tree;
    auto* bgm = tree.root()->add<AudioPlayer>("bgm");
    auto* dlg = tree.root()->add<AudioPlayer>("dialogue");
    bgm->bus = dlg->bus = "BGM";
    bgm->set_stream("bgm/bgm/Cowboy_Life");
    dlg->set_stream("sfx/click");
    bgm->loop = true;
    bgm->play();
    dlg->play();
    ASSERT_TRUE(bgm->is_audible());
    ASSERT_TRUE(dlg->is_audible());
    EXPECT_NE(bgm->channel(), dlg->channel());
    EXPECT_LT(bgm->channel(), Audio::kPlayerChannels);
    EXPECT_NEAR(bgm->length(), 0.5, 1e-3);

    a.set_bus_volume_percent("BGM", 50);
    bgm->set_volume_db(-6.0206);
    EXPECT_EQ(Mix_Volume(bgm->channel(), -1), 32);  // 0.5 x 0.5 of 128
    a.set_bus_volume_percent("BGM", 0);
    EXPECT_EQ(Mix_Volume(bgm->channel(), -1), 0);
    EXPECT_EQ(Mix_Volume(dlg->channel(), -1), 0);
    a.set_bus_volume_percent("BGM", 100);

    bgm->set_paused(true);
    // The mixer stores the pause as SDL's tick count, which reads 0 during the
    // first millisecond after start-up: only then can it not tell.
    if (SDL_GetTicks64() > 0) {
        EXPECT_EQ(Mix_Paused(bgm->channel()), 1);
    }
    bgm->set_paused(false);
    EXPECT_EQ(Mix_Paused(bgm->channel()), 0);
    bgm->play(0.25);  // from a position: plays the rest, then loops from the start
    EXPECT_TRUE(bgm->is_audible());

    // The mixer reports the end of the dialogue clip; the node tells on the next frame.
    int ended = 0;
    dlg->finished.connect([&] { ++ended; });
    Mix_HaltChannel(dlg->channel());
    tree.step(0.016);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(dlg->is_playing());
    // Our own stop is no end of the stream.
    bgm->loop = false;
    bgm->stop();
    tree.step(0.016);
    EXPECT_EQ(ended, 1);

    EXPECT_TRUE(a.play_sound("sfx/click", -10));
    EXPECT_FALSE(a.play_sound("sfx/missing"));
    EXPECT_FALSE(a.play_sound("sfx/door"));  // undecodable: silent, logged once
}

// The game opens the device only after its first frame; music started before that
// sounds once the device is there, and a stopped player stays silent.
TEST_F(AudioTest, PlayersStartedBeforeTheDeviceSoundOnceItOpens) {
    SceneTree tree;
    auto* bgm = tree.root()->add<AudioPlayer>("bgm");
    auto* quiet = tree.root()->add<AudioPlayer>("quiet");
    bgm->set_stream("bgm/bgm/Cowboy_Life");
    quiet->set_stream("sfx/click");
    bgm->play();
    quiet->play();
    quiet->stop();
    EXPECT_FALSE(bgm->is_audible());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!Audio::get().open()) GTEST_SKIP() << "no dummy audio driver in this SDL";
    EXPECT_TRUE(bgm->is_audible());
    EXPECT_FALSE(quiet->is_audible());
}
