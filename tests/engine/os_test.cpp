/*
 * Checks the engine's operating system layer on a machine without a display. The fixture resets
 * that layer around each test and points the per-user folder at a test folder, so a stored device
 * id never lands in the real one. The tests then drive the layer through its replaceable parts,
 * such as the clock and the system name, and listen to its signals.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BuildPaths.h"
#include "engine/Files.h"
#include "engine/Os.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
class OsTest : public testing::Test {
protected:
    void SetUp() override {
        Os::reset();
        // The old folder has to be read before set_user_dir replaces it below, or TearDown would
        // have nothing to go back to.
        old_user = Files::user_dir();
        dir = fs::path(GAME_BUILD_DIR) / "test_os" / testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files left by an earlier run would otherwise supply a stored id, and the first call
        // would not be making one.
        fs::remove_all(dir);
        Files::set_user_dir(dir.string());
    }
    void TearDown() override {
        Os::reset();
        Files::set_user_dir(old_user);
    }
    fs::path dir;
    std::string old_user;
};
}  // namespace

TEST_F(OsTest, DeviceIdIsMadeOnceStoredAndRemadeWhenDamaged) {
    std::string id = Os::device_id();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Os::device_id(), id);
    EXPECT_EQ(Files::read_text(Files::user_path("device_id")), id + "\n");

    // Another install (another per-user folder) has another id.
    Files::set_user_dir((dir / "other").string());
    std::string other = Os::device_id();
    EXPECT_NE(other, id);
    Files::set_user_dir(dir.string());
    EXPECT_EQ(Os::device_id(), id);

    { std::ofstream(dir / "other" / "device_id") << "../../etc\n"; }
    Files::set_user_dir((dir / "other").string());
    std::string remade = Os::device_id();
    EXPECT_EQ(remade.size(), 32u);
    EXPECT_NE(remade, "../../etc");
}

TEST_F(OsTest, HeadlessClipboardAlertSystemNameAndClock) {
    ASSERT_FALSE(Os::has_display());
    Os::set_clipboard("5a2Y5qGj");
    EXPECT_EQ(Os::clipboard(), "5a2Y5qGj");

    std::vector<std::pair<std::string, std::string>> alerts, unshown;
    auto c = Os::alerted().connect([&](const std::string& t, const std::string& title) { alerts.emplace_back(t, title); });
    // Without a system message box the game must show the alert itself.
    auto u = Os::alert_unshown().connect([&](const std::string& t, const std::string& title) { unshown.emplace_back(t, title); });
    Os::alert("无法加载广告。", "游戏错误");  // must not block without a display
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].first, "无法加载广告。");
    EXPECT_EQ(alerts[0].second, "游戏错误");
    EXPECT_EQ(unshown, alerts);
    // The handlers hold references to this test's local vectors, so they are cut off before those
    // vectors go away.
    c.disconnect();
    u.disconnect();

    EXPECT_EQ(Os::system_name(), "Linux");
    Os::override_system_name("Android");
    EXPECT_EQ(Os::system_name(), "Android");

    // With the zone fixed to UTC, local time equals the clock value on any machine; tzset makes
    // the C library take up the new setting.
    setenv("TZ", "UTC", 1);
    tzset();
    Os::set_clock([] { return int64_t(1767225600 + 3 * 3600 + 25 * 60 + 7); });  // 2026-01-01 03:25:07 UTC, a Thursday
    DateTime d = Os::local_datetime();
    EXPECT_EQ(d.year, 2026);
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.weekday, 4);
    EXPECT_EQ(d.hour, 3);
    EXPECT_EQ(d.minute, 25);
    EXPECT_EQ(d.second, 7);

    int quits = 0;
    auto q = Os::quit_requested().connect([&] { ++quits; });
    Os::request_quit();
    EXPECT_EQ(quits, 1);
    q.disconnect();
}
