/*
 * Runs the shared StoreSdk against a SceneTree: with no plugin, with a fake one, and with answers
 * sent from a second thread. Requests go to the plugin, while its answers wait until tree.step()
 * hands them to the connected handlers. So the tests connect handlers first, make their calls,
 * then step the tree and look at what arrived.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/SceneTree.h"
#include "engine/StoreSdk.h"
#include "fixtures/FakeStorePlugin.h"

using namespace eng;

namespace {
using FakePlugin = FakeStorePlugin;

class StoreSdkTest : public testing::Test {
protected:
    // One StoreSdk serves all the tests here, so a plugin installed by one would otherwise still
    // be there for the next, which may expect has_plugin() to be false.
    void SetUp() override { StoreSdk::get().reset(); }
    void TearDown() override { StoreSdk::get().reset(); }
};
}  // namespace

TEST_F(StoreSdkTest, WithoutAPluginCallsDoNothingAndNoAnswerComes) {
    SceneTree tree;
    StoreSdk& sdk = StoreSdk::get();
    sdk.attach(tree);
    int answers = 0;
    sdk.onLoginResult.connect([&](int, const std::string&) { ++answers; });
    sdk.onAntiAddictionCallback.connect([&](int) { ++answers; });
    sdk.onRewardVideoAdCallBack.connect([&](int) { ++answers; });
    EXPECT_FALSE(sdk.has_plugin());
    sdk.login();
    sdk.quickCheck("");
    sdk.momentOpen();
    sdk.adnInit("1", "name", "key");
    sdk.initRewardVideoAd("slot", "激励测试", "", "dev");
    sdk.showRewardVideoAd();
    EXPECT_FALSE(sdk.isLogin());
    EXPECT_EQ(sdk.getCurrentProfile(), "");
    // An answer queued by any call above would be delivered in this step and counted.
    tree.step(1.0);
    EXPECT_EQ(answers, 0);
}

TEST_F(StoreSdkTest, FakePluginAnswersArriveOnTheFrameInOrderWithTheirCodes) {
    SceneTree tree;
    std::vector<std::string> calls;
    StoreSdk& sdk = StoreSdk::get();
    sdk.install(std::make_unique<FakePlugin>(&calls), "abcdefghijklmnopqr");
    sdk.attach(tree);
    std::vector<std::string> got;
    sdk.onLoginResult.connect([&](int c, const std::string& j) { got.push_back("login " + std::to_string(c) + " " + j); });
    sdk.onAntiAddictionCallback.connect([&](int c) { got.push_back("anti " + std::to_string(c)); });
    sdk.onTapMomentCallBack.connect([&](int c) { got.push_back("moment " + std::to_string(c)); });
    sdk.onRewardVideoAdCallBack.connect([&](int c) { got.push_back(std::to_string(c)); });

    sdk.login();
    sdk.quickCheck("device-1");
    sdk.momentOpen();
    EXPECT_TRUE(got.empty());  // answers wait for the main loop's frame
    tree.step(0.016);
    EXPECT_EQ(got, (std::vector<std::string>{R"(login 200 {"name":"tester"})", "anti 500", "moment 30000"}));

    got.clear();
    sdk.initRewardVideoAd("slot9", "激励测试", "", "device-1");
    tree.step(0.016);
    ASSERT_EQ(got, std::vector<std::string>{"200"});
    sdk.showRewardVideoAd();
    tree.step(0.016);
    // The leading 200 is left from the init, as got was not cleared; the one show call adds the
    // other four codes, all within a single frame.
    EXPECT_EQ(got, (std::vector<std::string>{"200", "201", "203", "205", "202"}));
    EXPECT_TRUE(sdk.isLogin());
    // The record starts with install's init, and the requests follow in call order, which fixes
    // the indexes below.
    EXPECT_EQ(calls.front(), "init abcdefghijklmnopqr");
    EXPECT_EQ(calls[4], "initRewardVideoAd slot9 激励测试 device-1");
    EXPECT_EQ(calls[1], "login");
    EXPECT_EQ(calls[3], "momentOpen -1");
}

TEST_F(StoreSdkTest, AnswersFromAnotherThreadAreQueuedSafely) {
    SceneTree tree;
    StoreSdk& sdk = StoreSdk::get();
    sdk.attach(tree);
    int sum = 0, count = 0;
    // Plain ints are enough: handlers run inside tree.step() on this thread, and the sender
    // touches only the sdk and the atomic flag.
    sdk.onRewardVideoAdCallBack.connect([&](int c) { sum += c; ++count; });
    std::atomic<bool> sent{false};
    std::thread t([&] {
        for (int i = 0; i < 1000; ++i) sdk.reward_video(1);
        sent = true;
    });
    while (!sent) tree.step(0);  // deliver while the plugin thread is still sending
    t.join();
    // The last answers may be queued after the loop's final step has delivered its share, so one
    // more step is needed once the sender has ended.
    tree.step(0);
    EXPECT_EQ(count, 1000);
    EXPECT_EQ(sum, 1000);
}
