/*
 * Passes each store operation on to the shared eng::StoreSdk and brings its four callbacks back
 * into the game. 启动 comes first, since it is what sets the tree and connects the callbacks. Each
 * answer is emitted on the service's own signal before anything else. Sign-in and age-check
 * results then go to the current scene and video codes to the group in 组信号, while moment results
 * end at their signal.
 */
#include "frontend/StoreBridge.h"

#include <spdlog/spdlog.h>

#include "StoreBuildSettings.h"
#include "engine/Json.h"
#include "engine/Os.h"
#include "engine/SceneTree.h"

const 商店构建设置& 商店构建设置::取() {
    // Built once, on first use. The values are matched to the fields by position, and all are
    // strings, so two swapped entries would still compile.
    static const 商店构建设置 s{STORE_CLIENT_ID, STORE_CLIENT_TOKEN, STORE_CLIENT_THIRD, STORE_MEDIA_ID,
                                STORE_MEDIA_NAME, STORE_MEDIA_KEY, STORE_REWARD_SLOT};
    return s;
}

const std::map<int, std::string>& TapTapBridgeService::激励广告对应() {
    using C = eng::RewardVideoCode;
    // Keyed by the plain int, so a code can be looked up just as the callback delivers it.
    static const std::map<int, std::string> t = {
        {int(C::LoadFailed), "广告加载失败"},
        {int(C::Loaded), "广告加载成功 可以播放"},
        {int(C::Shown), "激励广告已显示"},
        {int(C::Closed), "激励广告已经关闭"},
        {int(C::PlayedToEnd), "视频播放结束"},
        {int(C::VideoError), "视频出错"},
        {int(C::RewardEarned), "激励任务已完成，游戏可以选择在此时进行玩家奖励"},
        {int(C::Skipped), "激励广告中玩家点击了跳过视频的按钮"},
        {int(C::Clicked), "激励广告点击事件"},
    };
    return t;
}

void TapTapBridgeService::启动(eng::SceneTree& tree, std::unique_ptr<eng::StoreSdkPlugin> 插件) {
    eng::StoreSdk& sdk = eng::StoreSdk::get();
    // Set before the callbacks are connected, so the first answer already finds a tree to be
    // routed on.
    tree_ = &tree;
    if (插件) {
        const 商店构建设置& s = 商店构建设置::取();
        sdk.install(std::move(插件), s.客户端编号, s.客户端令牌, s.第三值);
    }
    sdk.attach(tree);
    // The lambdas capture this, so the connections are held by members of the same object and end
    // with it.
    连接_[0] = sdk.onLoginResult.connect([this](int c, const std::string& j) { 登录结果(c, j); });
    连接_[1] = sdk.onAntiAddictionCallback.connect([this](int c) { 防沉迷结果(c); });
    连接_[2] = sdk.onTapMomentCallBack.connect([this](int c) { 社区结果(c); });
    连接_[3] = sdk.onRewardVideoAdCallBack.connect([this](int c) { 激励视频结果(c); });
    if (!sdk.has_plugin()) spdlog::info("store bridge: no store plugin in this build; it stays idle");
}

// --- operations

void TapTapBridgeService::tap_login() { eng::StoreSdk::get().login(); }
bool TapTapBridgeService::isLogin() { return eng::StoreSdk::get().isLogin(); }

std::string TapTapBridgeService::getCurrentProfile() {
    eng::StoreSdk& sdk = eng::StoreSdk::get();
    if (!sdk.has_plugin()) return {};
    std::string text = sdk.getCurrentProfile();
    eng::JsonParse p = eng::parse_json(text);
    // Text that does not parse is shown as it came. The caller gets the raw text in both cases.
    eng::Os::alert("信息", "验证：" + (p.ok ? p.value.str() : text));
    return text;
}

void TapTapBridgeService::logOut() { eng::StoreSdk::get().logOut(); }

void TapTapBridgeService::quickCheck(const std::string& id) {
    eng::StoreSdk& sdk = eng::StoreSdk::get();
    if (!sdk.has_plugin()) return;
    sdk.quickCheck(id.empty() ? eng::Os::device_id() : id);
}

void TapTapBridgeService::antiExit() { eng::StoreSdk::get().antiExit(); }
void TapTapBridgeService::setTestEnvironment(bool enable) { eng::StoreSdk::get().setTestEnvironment(enable); }
void TapTapBridgeService::setEntryVisible(bool enable) { eng::StoreSdk::get().setEntryVisible(enable); }
void TapTapBridgeService::momentOpen(int ori) { eng::StoreSdk::get().momentOpen(ori); }

void TapTapBridgeService::initAd(const std::string& mediaId, const std::string& mediaName,
                                 const std::string& mediaKey) {
    eng::StoreSdk::get().adnInit(mediaId, mediaName, mediaKey);
}

void TapTapBridgeService::initRewardVideoAd(const std::string& spaceId, const std::string& rewardName,
                                            const std::string& extraInfo, const std::string& userId) {
    eng::StoreSdk::get().initRewardVideoAd(spaceId, rewardName, extraInfo, userId);
}

void TapTapBridgeService::showRewardVideoAd() { eng::StoreSdk::get().showRewardVideoAd(); }

// --- answers

void TapTapBridgeService::交给当前画面(int code, const eng::Var& 数据) {
    // The current scene, not the root's last child: a one-shot sound still
    // playing under the root must not swallow the answer.
    eng::Node* scene = tree_ ? tree_->current_scene() : nullptr;
    // 数据 is the JSON text for a sign-in and a null Var for an age check. A scene without the
    // method is passed over.
    if (scene && scene->has_method("未成年验证")) scene->call("未成年验证", eng::Array{code, 数据});
}

void TapTapBridgeService::登录结果(int code, const std::string& json) {
    onLoginResult.emit(code, json);
    交给当前画面(code, json);
}

void TapTapBridgeService::防沉迷结果(int code) {
    onAntiAddictionCallback.emit(code);
    交给当前画面(code, eng::Var());
}

void TapTapBridgeService::社区结果(int code) { onTapMomentCallBack.emit(code); }

void TapTapBridgeService::激励视频结果(int code) {
    onRewardVideoAdCallBack.emit(code);
    // The signal has already fired here, so its listeners get the code even while no window has
    // set a group.
    if (组信号.empty() || !tree_) return;
    // 组信号 stays set afterwards, because one video can report several codes, such as shown,
    // rewarded and closed.
    tree_->call_group(组信号, "激励广告处理", eng::Array{std::to_string(code)});
}
