// The store bridge over the engine's plugin interface, driven through the fake
// store plugin: what each operation passes on, how answers are re-announced
// and where they are routed.
#include "fixtures/FakeStorePlugin.h"
#include "front_fixture.h"
#include "frontend/TitleScreen.h"
#include "main/HubMusic.h"
#include "state/UiSounds.h"

using namespace fronttest;

namespace {

// A window of a named group that keeps the codes it hears.
struct 听众 : eng::Node {
    std::vector<std::string> 收到;
    explicit 听众(const std::string& 组) : Node("听众") {
        add_to_group(组);
        bind_method("激励广告处理", [this](const Array& a) {
            收到.push_back(a.get(0, {}).is_text() ? a.get(0, {}).s() : "(not text)");
            return Var();
        });
    }
};

class 桥接测试 : public 前端测试 {
protected:
    std::vector<std::string> calls;
    void SetUp() override {
        前端测试::SetUp();
        TapTapBridge->启动(tree, std::make_unique<eng::FakeStorePlugin>(&calls));
    }
};

TEST_F(桥接测试, 没有插件时什么也不做) {
    eng::StoreSdk::get().reset();
    TapTapBridge.reset();
    TapTapBridge->启动(tree);
    int heard = 0;
    TapTapBridge->onLoginResult.connect([&](int, std::string) { ++heard; });
    TapTapBridge->onRewardVideoAdCallBack.connect([&](int) { ++heard; });
    TapTapBridge->组信号 = "自定义窗口";
    TapTapBridge->tap_login();
    TapTapBridge->quickCheck();
    TapTapBridge->initRewardVideoAd("1", "激励测试", "", "u");
    TapTapBridge->showRewardVideoAd();
    EXPECT_EQ(TapTapBridge->getCurrentProfile(), "");
    EXPECT_FALSE(TapTapBridge->isLogin());
    走(0.1);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(提示.empty());
}

TEST_F(桥接测试, 操作按表传给插件) {
    TapTapBridge->quickCheck();
    TapTapBridge->quickCheck("id-7");
    TapTapBridge->momentOpen();
    TapTapBridge->initAd("m1", "媒体", "k");
    TapTapBridge->initRewardVideoAd("slot", "激励测试", "", "user");
    tree.step(0.01);
    const std::vector<std::string> want = {"init ",
                                           "quickCheck " + eng::Os::device_id(),
                                           "quickCheck id-7",
                                           "momentOpen -1",
                                           "adnInit m1",
                                           "initRewardVideoAd slot 激励测试 user"};
    EXPECT_EQ(calls, want);
    EXPECT_EQ(TapTapBridge->激励广告对应().size(), 9u);
    EXPECT_EQ(TapTapBridge->激励广告对应().at(205), "激励任务已完成，游戏可以选择在此时进行玩家奖励");
}

TEST_F(桥接测试, 登录与防沉迷结果交给当前画面) {
    // On the title each answer reaches its callback, which asks for the profile.
    前端::回到标题(tree);
    tree.step(0.01);
    // A one-shot sound under the root stands after the title: the answer still goes to the title.
    音乐服务::播放音效(&tree, 界面音效::点击);
    tree.root()->add<eng::Node>("yx");
    std::vector<std::string> heard;
    TapTapBridge->onLoginResult.connect([&](int c, std::string j) { heard.push_back(std::to_string(c) + j); });
    TapTapBridge->onAntiAddictionCallback.connect([&](int c) { heard.push_back(std::to_string(c)); });
    TapTapBridge->tap_login();
    TapTapBridge->quickCheck();
    tree.step(0.01);
    EXPECT_EQ(heard, (std::vector<std::string>{R"(200{"name":"tester"})", "500"}));
    // Each answer: the profile alert, then the title's own, the same for every code.
    const std::vector<提示框> want = {{"信息", "验证：{\"name\": \"tester\"}"},
                                      {"true", "验证{\"name\": \"tester\"}"},
                                      {"信息", "验证：{\"name\": \"tester\"}"},
                                      {"true", "验证{\"name\": \"tester\"}"}};
    EXPECT_EQ(提示, want);

    // On another screen the answers are re-announced and go no further.
    tree.change_scene(std::make_unique<eng::Node>("别的画面"));
    tree.step(0.01);
    提示.clear();
    heard.clear();
    TapTapBridge->tap_login();
    tree.step(0.01);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(提示.empty());
}

TEST_F(桥接测试, 广告网络只在安卓上由标题启动) {
    for (const char* system : {"Linux", "Windows", "Android"}) {
        SCOPED_TRACE(system);
        calls.clear();
        eng::Os::override_system_name(std::string(system));
        前端::回到标题(tree);
        tree.step(0.01);
        const bool started = std::find_if(calls.begin(), calls.end(), [](const std::string& c) {
                                 return c.rfind("adnInit", 0) == 0;
                             }) != calls.end();
        EXPECT_EQ(started, std::string(system) == "Android");
    }
}

TEST_F(桥接测试, 激励视频代码只给组信号所指的组) {
    auto* a = tree.root()->add<听众>("属性升级界面");
    auto* b = tree.root()->add<听众>("技能升级界面");
    // No group named yet: nobody hears the code.
    TapTapBridge->initRewardVideoAd("s", "激励测试", "", "u");
    tree.step(0.01);
    EXPECT_TRUE(a->收到.empty());
    EXPECT_TRUE(b->收到.empty());

    // Two windows ask in turn: the first one's answer goes to the group set last.
    TapTapBridge->组信号 = "属性升级界面";
    TapTapBridge->initRewardVideoAd("s", "激励测试", "", "u");
    TapTapBridge->组信号 = "技能升级界面";
    tree.step(0.01);
    EXPECT_TRUE(a->收到.empty());
    EXPECT_EQ(b->收到, std::vector<std::string>{"200"});

    TapTapBridge->showRewardVideoAd();
    tree.step(0.01);
    EXPECT_EQ(b->收到, (std::vector<std::string>{"200", "201", "203", "205", "202"}));
}

}  // namespace
