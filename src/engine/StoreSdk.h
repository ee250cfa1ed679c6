// StoreSdk: the engine's side of the Android game-store SDK. The SDK comes as
// a platform plugin (StoreSdkPlugin); builds without it, every desktop among
// them, have none, so every call does nothing, returns nothing and no answer
// ever comes. The game's store bridge calls these operations and listens to
// the four answer signals. Plugins may answer from any thread: answers are
// queued and delivered on the main thread, in order, on the tree's frame.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Signal.h"

namespace eng {

class SceneTree;

// Rewarded-video answer codes as the SDK sends them.
enum class RewardVideoCode : int {
    LoadFailed = 500,
    Loaded = 200,       // loaded and playable
    Shown = 201,
    Closed = 202,
    PlayedToEnd = 203,
    VideoError = 204,
    RewardEarned = 205,
    Skipped = 206,
    Clicked = 207,
};

// Where a plugin sends its answers. Safe to call from any thread.
class StoreSdkAnswers {
public:
    virtual ~StoreSdkAnswers() = default;
    virtual void login_result(int code, const std::string& json) = 0;
    virtual void anti_addiction(int code) = 0;
    virtual void moment(int code) = 0;
    virtual void reward_video(int code) = 0;
};

// What a platform plugin implements. Names follow the SDK's operations.
class StoreSdkPlugin {
public:
    virtual ~StoreSdkPlugin() = default;
    virtual void init(const std::string& client_id, const std::string& client_token, const std::string& third,
                      StoreSdkAnswers& answers) = 0;
    virtual void login() = 0;
    virtual bool isLogin() = 0;
    virtual std::string getCurrentProfile() = 0;  // JSON text
    virtual void logOut() = 0;
    virtual void quickCheck(const std::string& id) = 0;
    virtual void antiExit() = 0;
    virtual void setTestEnvironment(bool enable) = 0;
    virtual void setEntryVisible(bool enable) = 0;
    virtual void momentOpen(int orientation) = 0;
    virtual void adnInit(const std::string& media_id, const std::string& media_name, const std::string& media_key) = 0;
    virtual void initRewardVideoAd(const std::string& space_id, const std::string& reward_name,
                                   const std::string& extra_info, const std::string& user_id) = 0;
    virtual void showRewardVideoAd() = 0;
};

class StoreSdk : public StoreSdkAnswers {
public:
    static StoreSdk& get();

    // Installs the plugin (or none) and initialises it; the platform layer does
    // this at start-up where the SDK is carried, tests with a fake.
    void install(std::unique_ptr<StoreSdkPlugin> plugin, const std::string& client_id = {},
                 const std::string& client_token = {}, const std::string& third = {});
    bool has_plugin() const { return plugin_ != nullptr; }
    // Delivers queued answers on this tree's frames.
    void attach(SceneTree& tree);
    // Delivers queued answers now (the frame hook calls this).
    void pump();
    // No plugin, nothing queued, nothing attached, no listeners (tests).
    void reset();

    // Operations; without a plugin they do nothing (and return false or "").
    void login();
    bool isLogin();
    std::string getCurrentProfile();
    void logOut();
    void quickCheck(const std::string& id);
    void antiExit();
    void setTestEnvironment(bool enable);
    void setEntryVisible(bool enable);
    void momentOpen(int orientation = -1);
    void adnInit(const std::string& media_id, const std::string& media_name, const std::string& media_key);
    void initRewardVideoAd(const std::string& space_id, const std::string& reward_name, const std::string& extra_info,
                           const std::string& user_id);
    void showRewardVideoAd();

    // Answers, on the main thread.
    Signal<int, std::string> onLoginResult;
    Signal<int> onAntiAddictionCallback;
    Signal<int> onTapMomentCallBack;
    Signal<int> onRewardVideoAdCallBack;

    // StoreSdkAnswers: queue for the main thread.
    void login_result(int code, const std::string& json) override;
    void anti_addiction(int code) override;
    void moment(int code) override;
    void reward_video(int code) override;

private:
    StoreSdk() = default;
    struct Answer {
        enum Kind { Login, Anti, Moment, Reward } kind;
        int code;
        std::string json;
    };
    void queue(Answer a);

    std::unique_ptr<StoreSdkPlugin> plugin_;
    std::mutex mu_;
    std::vector<Answer> pending_;
    Connection frame_;
};

}  // namespace eng
