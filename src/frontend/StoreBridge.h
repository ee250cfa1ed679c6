// TapTapBridge: the game's side of the store SDK, alive for the whole run. It
// offers the SDK's operations under the names the screens call, re-announces
// the plugin's four answers on its own signals and routes them: sign-in and
// age-check results to the current scene's 未成年验证, rewarded-video codes (as
// decimal text) to every window of the group named in 组信号. Built over
// eng::StoreSdk: without a plugin (every desktop build) nothing acts or answers.
// Callers: the title (ad start, quick check, profile), the setup screen, the
// level-up and skill-upgrade windows, the developer test panel.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Service.h"
#include "engine/Signal.h"
#include "engine/StoreSdk.h"
#include "engine/Var.h"

namespace eng {
class SceneTree;
}

// The SDK's values are build settings of a store build; empty here, and never
// written to a log, a save or the repository.
struct 商店构建设置 {
    std::string 客户端编号, 客户端令牌, 第三值;
    std::string mediaId, mediaName, mediaKey;
    std::string 激励广告位;
    static const 商店构建设置& 取();
};

class TapTapBridgeService {
public:
    // Starts the run: takes the platform's plugin (none on desktop), hands it the
    // build's three start values, and routes answers on this tree's frames.
    void 启动(eng::SceneTree& tree, std::unique_ptr<eng::StoreSdkPlugin> 插件 = nullptr);
    bool 有插件() const { return eng::StoreSdk::get().has_plugin(); }

    // The group whose members receive the next rewarded-video codes; set by the
    // window that asks for a video, kept until the next one sets it.
    std::string 组信号;
    // What each code means, as the store documents them.
    static const std::map<int, std::string>& 激励广告对应();

    // --- operations (do nothing without a plugin)
    void tap_login();
    bool isLogin();
    // The account profile as JSON text; with a plugin it also shows an alert.
    std::string getCurrentProfile();
    void logOut();
    // Without an id the device's per-install id is checked.
    void quickCheck(const std::string& id = {});
    void antiExit();
    void setTestEnvironment(bool enable);
    void setEntryVisible(bool enable);
    void momentOpen(int ori = -1);
    void initAd(const std::string& mediaId, const std::string& mediaName, const std::string& mediaKey);
    void initRewardVideoAd(const std::string& spaceId, const std::string& rewardName, const std::string& extraInfo,
                           const std::string& userId);
    void showRewardVideoAd();

    // --- answers, re-announced before they are routed
    eng::Signal<int, std::string> onLoginResult;
    eng::Signal<int> onAntiAddictionCallback;
    eng::Signal<int> onTapMomentCallBack;
    eng::Signal<int> onRewardVideoAdCallBack;

private:
    void 登录结果(int code, const std::string& json);
    void 防沉迷结果(int code);
    void 社区结果(int code);
    void 激励视频结果(int code);
    // Calls 未成年验证 on the tree's current scene when that scene offers it.
    void 交给当前画面(int code, const eng::Var& 数据);

    eng::SceneTree* tree_ = nullptr;
    eng::ScopedConnection 连接_[4];
};

inline eng::Service<TapTapBridgeService> TapTapBridge;
