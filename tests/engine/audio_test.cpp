#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "BuildPaths.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "fixtures/TestSound.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
// A 16-bit stereo WAV of `seconds` of a quiet tone.
using 测试::write_wav;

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
        // What the build makes lives in a folder of its own beside the packaged data.
        fs::create_directories(dir / "built/bgm/battle");
        fs::create_directories(dir / "built/sfx");
        write_wav((dir / "built/bgm/battle/battle_1.wav").string(), 6);
        write_wav((dir / "built/sfx/made.wav").string(), 0.1);
        old_data = Files::data_dir();
        old_built = Files::built_data_dir();
        Files::set_data_dir(dir.string());
        Files::set_built_data_dir((dir / "built").string());
    }
    void TearDown() override {
        Audio::get().reset();
        Files::set_data_dir(old_data);
        Files::set_built_data_dir(old_built);
    }
    fs::path dir;
    std::string old_data, old_built;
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
        {"sfx/made.wav", "built/sfx/made.wav"},  // made by the build
        {"bgm/battle/battle_1", "built/bgm/battle/battle_1.wav"},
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

TEST_F(AudioTest, DummyDeviceEffectPlayersOnChannelsBusVolumesPauseAndFinished) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::get().open()) << "SDL's dummy audio driver did not open";
    Audio& a = Audio::get();
    SceneTree tree;
    auto* loop = tree.root()->add<AudioPlayer>("ambience");
    auto* click = tree.root()->add<AudioPlayer>("click");
    loop->set_stream("bgm/bgm/Cowboy_Life");
    click->set_stream("sfx/click");
    loop->loop = true;
    loop->play();
    click->play();
    ASSERT_TRUE(loop->is_audible());
    ASSERT_TRUE(click->is_audible());
    EXPECT_NE(loop->channel(), click->channel());
    EXPECT_LT(loop->channel(), Audio::kPlayerChannels);
    EXPECT_NEAR(loop->length(), 0.5, 1e-3);

    a.set_bus_volume_percent("BE", 50);
    loop->set_volume_db(-6.0206);
    EXPECT_EQ(Mix_Volume(loop->channel(), -1), 32);  // 0.5 x 0.5 of 128
    a.set_bus_volume_percent("BE", 0);
    EXPECT_EQ(Mix_Volume(loop->channel(), -1), 0);
    EXPECT_EQ(Mix_Volume(click->channel(), -1), 0);
    a.set_bus_volume_percent("BE", 100);

    // The mixer stores the pause as SDL's tick count, which reads 0 during the
    // first millisecond after start-up: only then can it not tell.
    const bool can_tell = SDL_GetTicks() > 0;
    loop->set_paused(true);
    if (can_tell) {
        EXPECT_EQ(Mix_Paused(loop->channel()), 1);
    }
    loop->set_paused(false);
    EXPECT_EQ(Mix_Paused(loop->channel()), 0);
    loop->play(0.25);  // from a position: plays the rest, then loops from the start
    EXPECT_TRUE(loop->is_audible());

    // The mixer reports the end of the click; the node tells on the next frame.
    int ended = 0;
    click->finished.connect([&] { ++ended; });
    Mix_HaltChannel(click->channel());
    tree.step(0.016);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(click->is_playing());
    // Our own stop is no end of the stream.
    loop->loop = false;
    loop->stop();
    tree.step(0.016);
    EXPECT_EQ(ended, 1);

    EXPECT_TRUE(a.play_sound("sfx/click", -10));
    EXPECT_FALSE(a.play_sound("sfx/missing"));
    EXPECT_FALSE(a.play_sound("sfx/door"));  // undecodable: silent, logged once
    EXPECT_EQ(a.music_player(), nullptr) << "effects never take the music stream";
}

// The map's track, a battle's and a conversation's share the mixer's one music stream:
// the newest playing one sounds, and the others keep their places.
TEST_F(AudioTest, MusicPlayersShareTheStreamAndTakeItBackWhereTheyWere) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::get().open()) << "SDL's dummy audio driver did not open";
    Audio& a = Audio::get();
    SceneTree tree;
    auto* map = tree.root()->add<AudioPlayer>("背景音乐");
    map->bus = "BGM";
    map->set_stream("bgm/battle/battle_1");  // any track: this one is 6 s
    map->play();
    ASSERT_EQ(a.music_player(), map);
    EXPECT_TRUE(map->is_audible());
    EXPECT_EQ(map->channel(), -1) << "music streams: it holds no channel";
    EXPECT_NEAR(map->length(), 6.0, 0.01);
    EXPECT_EQ(a.cached_sounds(), 0u) << "music is not decoded whole";
    a.set_bus_volume_percent("BGM", 50);
    map->set_volume_db(-6.0206);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    a.set_bus_volume_percent("BGM", 100);
    map->set_volume_db(0);
    tree.step(2.0);

    // A conversation plays its own music: the map's pauses where it is.
    map->set_paused(true);
    EXPECT_EQ(a.music_player(), map) << "paused, it keeps its place in the stream";
    EXPECT_EQ(Mix_PausedMusic(), 1);
    auto* talk = tree.root()->add<AudioPlayer>("对话音乐");
    talk->bus = "BGM";
    talk->loop = true;
    talk->set_stream("bgm/battle/battle_1");
    talk->play();
    EXPECT_EQ(a.music_player(), talk);
    EXPECT_FALSE(map->is_audible());
    tree.step(1.0);
    EXPECT_DOUBLE_EQ(map->position(), 2.0);
    // The map's music resumed under a newer track stays silent until that one ends.
    map->set_paused(false);
    EXPECT_EQ(a.music_player(), talk);
    map->set_paused(true);
    talk->queue_free();
    tree.step(0.0);
    EXPECT_EQ(a.music_player(), nullptr) << "the map's track is paused: nothing plays";
    map->set_paused(false);
    EXPECT_EQ(a.music_player(), map);
    // The mixer tells a WAV's place in whole seconds.
    EXPECT_NEAR(Mix_GetMusicPosition(nullptr), 2.0, 1.0) << "it goes on where it was, not from the start";

    // A track that plays to its end tells, and the stream is free.
    int ended = 0;
    map->finished.connect([&] { ++ended; });
    Mix_HaltMusic();  // as the mixer does at the end of the file
    tree.step(0.016);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(map->is_playing());
    EXPECT_EQ(a.music_player(), nullptr);

    // A missing track is silent and leaves the stream to one that has a file.
    auto* lost = tree.root()->add<AudioPlayer>("lost");
    lost->bus = "BGM";
    lost->set_stream("bgm/none");
    map->play();
    lost->play();
    EXPECT_EQ(a.music_player(), map);
    EXPECT_TRUE(lost->is_playing());
}

// The game opens the device only after its first frame; music started before that
// sounds once the device is there, and a stopped player stays silent.
TEST_F(AudioTest, PlayersStartedBeforeTheDeviceSoundOnceItOpens) {
    SceneTree tree;
    auto* bgm = tree.root()->add<AudioPlayer>("bgm");
    auto* ambience = tree.root()->add<AudioPlayer>("ambience");
    auto* quiet = tree.root()->add<AudioPlayer>("quiet");
    bgm->bus = "BGM";
    bgm->set_stream("bgm/bgm/Cowboy_Life");
    ambience->set_stream("sfx/click");
    quiet->set_stream("sfx/click");
    bgm->play();
    ambience->play();
    quiet->play();
    quiet->stop();
    EXPECT_FALSE(bgm->is_audible());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::get().open()) << "SDL's dummy audio driver did not open";
    EXPECT_TRUE(bgm->is_audible());
    EXPECT_EQ(Audio::get().music_player(), bgm);
    EXPECT_TRUE(ambience->is_audible());
    EXPECT_FALSE(quiet->is_audible());
}
