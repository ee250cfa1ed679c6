#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BuildPaths.h"
#include "engine/Files.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(GAME_BUILD_DIR) / "test_files" / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { Files::set_downloads_dir(""); }
    std::string at(const std::string& rel) const { return (dir / rel).string(); }
    fs::path dir;
};
}  // namespace

TEST_F(FilesTest, InterruptedAtomicWriteLeavesTheOldFileWhole) {
    const std::string save = at("GameSave/存档1");
    ASSERT_TRUE(Files::write_atomic(save, "old contents"));
    // A crash between writing the temporary file and the rename leaves a stale
    // .tmp behind: the save still reads as before, and the next write replaces both.
    { std::ofstream(save + ".tmp") << "half writ"; }
    EXPECT_EQ(Files::read_text(save), "old contents");
    ASSERT_TRUE(Files::write_atomic(save, "new contents"));
    EXPECT_EQ(Files::read_text(save), "new contents");
    EXPECT_FALSE(Files::exists(save + ".tmp"));

    // A write that cannot even make its temporary file fails and changes nothing.
    fs::remove(save + ".tmp");
    fs::create_directory(save + ".tmp");
    EXPECT_FALSE(Files::write_atomic(save, "lost"));
    EXPECT_EQ(Files::read_text(save), "new contents");
    // A rename that fails (the target is a folder) also reports failure.
    fs::remove(save + ".tmp");
    fs::create_directories(at("busy/inner"));
    EXPECT_FALSE(Files::write_atomic(at("busy"), "x"));
    EXPECT_TRUE(fs::is_directory(at("busy/inner")));
    EXPECT_FALSE(Files::exists(at("busy.tmp")));
}

TEST_F(FilesTest, ListingSkipsHiddenEntriesSortsAndReportsErrors) {
    Files::make_dirs(at("list/子目录"));
    for (const char* f : {"b.json", "a.json", ".hidden", "报错存档.json"}) std::ofstream(at(std::string("list/") + f)) << "{}";
    Files::make_dirs(at("list/.git"));
    auto l = Files::list_dir(at("list"));
    ASSERT_TRUE(l.ok) << l.error;
    // Sorted by bytes (code points), so the order is the same on every system.
    std::vector<std::string> names;
    for (auto& e : l.entries) names.push_back(e.name + (e.is_dir ? "/" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"a.json", "b.json", "子目录/", "报错存档.json"}));

    auto missing = Files::list_dir(at("nope"));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());
    EXPECT_TRUE(missing.entries.empty());
    auto not_dir = Files::list_dir(at("list/a.json"));
    EXPECT_FALSE(not_dir.ok);
}

TEST_F(FilesTest, DownloadsFolderFromUserDirsOrOverride) {
    std::string old_home = getenv("HOME") ? getenv("HOME") : "";
    std::string old_cfg = getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "";
    Files::make_dirs(at("cfg"));
    { std::ofstream(at("cfg/user-dirs.dirs")) << "# comment\nXDG_DESKTOP_DIR=\"$HOME/桌面\"\nXDG_DOWNLOAD_DIR=\"$HOME/下载\"\n"; }
    setenv("HOME", "/home/tester", 1);
    setenv("XDG_CONFIG_HOME", at("cfg").c_str(), 1);
    EXPECT_EQ(Files::downloads_dir(), "/home/tester/下载");
    setenv("XDG_CONFIG_HOME", at("none").c_str(), 1);
    EXPECT_EQ(Files::downloads_dir(), "/home/tester/Downloads");
    Files::set_downloads_dir(at("dl"));
    EXPECT_EQ(Files::downloads_dir(), at("dl"));
    setenv("HOME", old_home.c_str(), 1);
    if (old_cfg.empty()) unsetenv("XDG_CONFIG_HOME");
    else setenv("XDG_CONFIG_HOME", old_cfg.c_str(), 1);
    EXPECT_TRUE(Files::request_storage_permission());
    EXPECT_TRUE(Files::has_storage_permission());
}
