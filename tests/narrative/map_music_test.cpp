// The map's track and the windows over the map, with a sound device (SDL's dummy driver)
// and the mixer's one music stream: a window that leaves the music alone leaves the track
// playing, and one that brings its own music hands the stream back to the map's track at
// the second it paused, never from the start.
#include <filesystem>

#include <SDL_mixer.h>

#include "BuildPaths.h"
#include "fixtures/TestSound.h"
#include "main/HubMusic.h"
#include "narrative_fixture.h"
#include "state/WindowTable.h"

namespace fs = std::filesystem;
using namespace narrtest;

namespace {
class 地图音乐 : public 叙事 {
protected:
    std::string old_built;
    fs::path dir;
    void SetUp() override {
        dir = fs::path(GAME_BUILD_DIR) / "test_map_music";
        fs::remove_all(dir);
        // Quiet mono tones: the mixer streams them as it does the built tracks.
        for (const auto& row : 音乐服务::音乐列表()) 测试::write_wav(dir / (row.文件 + ".wav"), 30, 1);
        测试::write_wav(dir / "bgm/music/8.wav", 30, 1);
        old_built = eng::Files::built_data_dir();
        eng::Files::set_built_data_dir(dir.string());
        eng::Audio::get().reset();
        叙事::SetUp();
    }
    void TearDown() override {
        叙事::TearDown();
        eng::Audio::get().reset();
        eng::Files::set_built_data_dir(old_built);
    }
};
}  // namespace

TEST_F(地图音乐, 地图上开窗口时地图的音乐接着放) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(eng::Audio::get().open()) << "SDL's dummy audio driver did not open";
    eng::Audio& a = eng::Audio::get();
    eng::AudioPlayer* map = hub->背景音乐;
    ASSERT_EQ(a.music_player(), map) << "the map's track starts with the device";
    tree.step(4.0);
    const double at = map->position();

    // A window over the map that stops the clock and leaves the music alone.
    ASSERT_TRUE(窗口表::已注册("RWXT"));
    eng::Node* tasks = hub->加入窗口(窗口表::创建("RWXT"), "", true);
    ASSERT_TRUE(tasks);
    tree.step(0.5);
    EXPECT_EQ(a.music_player(), map);
    EXPECT_FALSE(map->is_paused());
    EXPECT_NEAR(map->position(), at + 0.5, 1e-6);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    tasks->queue_free();
    tree.step(0.1);
    EXPECT_EQ(a.music_player(), map);

    // A conversation with music of its own: the map's track pauses where it is, and goes on
    // from there once the window has gone.
    NDH* w = 开始(Array{Dict{{"类型", "播放音乐"}, {"内容", "bgm/music/8.ogg"}}, 说("听")});
    ASSERT_TRUE(w);
    EXPECT_EQ(a.music_player(), w->背景音乐());
    EXPECT_TRUE(map->is_paused());
    const double paused_at = map->position();
    tree.step(3.0);
    EXPECT_DOUBLE_EQ(map->position(), paused_at);
    w->对话流.clear();
    w->对话前进();
    tree.step(1);
    tree.step(0.1);
    ASSERT_EQ(窗口(), nullptr);
    EXPECT_EQ(a.music_player(), map);
    EXPECT_FALSE(map->is_paused());
    // The mixer tells a WAV's place in whole seconds.
    EXPECT_NEAR(Mix_GetMusicPosition(nullptr), paused_at, 1.0) << "it goes on, not from the start";
}
