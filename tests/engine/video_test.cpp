/*
 * Steps a scene tree by hand to check that a player without a decoder offers a still picture and
 * signals its end from the clip's length alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BuildPaths.h"
#include "engine/Files.h"
#include "engine/SceneTree.h"
#include "engine/Video.h"

using namespace eng;
namespace fs = std::filesystem;

TEST(VideoPlayer, ShowsTheStillAndEndsAfterTheClipsLengthEveryPass) {
    fs::path dir = fs::path(GAME_BUILD_DIR) / "test_video";
    // A still left by an earlier run could break the empty paths expected further down.
    fs::remove_all(dir);
    fs::create_directories(dir);
    { std::ofstream(dir / "教程1.ogv") << "clip"; }
    { std::ofstream(dir / "教程1.png") << "png"; }
    { std::ofstream(dir / "教程1.json") << R"({"length": 2.5})"; }
    { std::ofstream(dir / "broken.json") << "{"; }

    SceneTree tree;
    auto* v = tree.root()->add<VideoPlayer>();
    EXPECT_FALSE(VideoPlayer::has_decoder());
    v->set_stream((dir / "教程1.ogv").string());
    EXPECT_EQ(v->still_path(), (dir / "教程1.png").string());
    EXPECT_DOUBLE_EQ(v->length(), 2.5);
    v->loop = true;
    int ends = 0;
    v->finished.connect([&] { ++ends; });
    v->play();
    tree.step(2.0);
    EXPECT_EQ(ends, 0);
    // 2.0 + 0.5 lands exactly on the length of 2.5, which already counts as the end of a pass.
    tree.step(0.5);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(v->is_playing());
    v->set_paused(true);
    // Ten seconds would cover four passes, so an unchanged count shows that paused time is not
    // counted.
    tree.step(10);
    EXPECT_EQ(ends, 1);
    v->set_paused(false);
    tree.step(2.5);
    EXPECT_EQ(ends, 2);

    // No sidecar, or a broken one: the default length, so a waiting popup never hangs.
    for (const char* clip : {"none.ogv", "broken.ogv"}) {
        // Neither clip exists on disk; broken has only its unparsable JSON, none has nothing.
        SCOPED_TRACE(clip);
        auto* w = tree.root()->add<VideoPlayer>();
        w->set_stream((dir / clip).string());
        EXPECT_EQ(w->still_path(), "");
        EXPECT_DOUBLE_EQ(w->length(), VideoPlayer::kDefaultLength);
        bool done = false;
        w->finished.connect([&] { done = true; });
        w->play();
        tree.step(VideoPlayer::kDefaultLength);
        EXPECT_TRUE(done);
        // loop keeps its default here, so one pass stops the player.
        EXPECT_FALSE(w->is_playing());
    }
}
