/*
 * Forwards the game's calls to the installed plugin and brings its answers back through a queue.
 * The answer methods only append under the mutex; pump() takes the whole queue and emits the
 * matching signals on the thread that calls it. Answers flow by themselves only after attach() has
 * hooked pump() to a tree's frame signal. The mutex guards the queue alone, so installing,
 * attaching and resetting belong on the thread that pumps.
 */
#include "engine/StoreSdk.h"

#include <spdlog/spdlog.h>

#include "engine/SceneTree.h"

namespace eng {

StoreSdk& StoreSdk::get() {
    static StoreSdk s;
    return s;
}

void StoreSdk::install(std::unique_ptr<StoreSdkPlugin> plugin, const std::string& client_id,
                       const std::string& client_token, const std::string& third) {
    // Replaces and destroys an earlier plugin; a null one just removes it.
    plugin_ = std::move(plugin);
    if (!plugin_) return;
    // The credentials are build settings; they go to the plugin and nowhere else.
    plugin_->init(client_id, client_token, third, *this);
    spdlog::info("store sdk plugin installed");
}

void StoreSdk::attach(SceneTree& tree) {
    // Drops the earlier hook, so attaching again moves delivery to the new tree instead of pumping
    // from both.
    frame_.disconnect();
    frame_ = tree.process_frame.connect([this] { pump(); });
}

void StoreSdk::reset() {
    // The plugin goes first and the queue is emptied last, so answers sent during its destruction
    // are discarded too. The lock is taken only afterwards, because such an answer needs it in
    // queue().
    plugin_.reset();
    frame_.disconnect();
    onLoginResult.disconnect_all();
    onAntiAddictionCallback.disconnect_all();
    onTapMomentCallBack.disconnect_all();
    onRewardVideoAdCallBack.disconnect_all();
    std::lock_guard<std::mutex> lock(mu_);
    pending_.clear();
}

void StoreSdk::queue(Answer a) {
    std::lock_guard<std::mutex> lock(mu_);
    pending_.push_back(std::move(a));
}

void StoreSdk::login_result(int code, const std::string& json) { queue({Answer::Login, code, json}); }
// Only login answers carry JSON; for the other kinds the field stays empty and is not emitted.
void StoreSdk::anti_addiction(int code) { queue({Answer::Anti, code, {}}); }
void StoreSdk::moment(int code) { queue({Answer::Moment, code, {}}); }
void StoreSdk::reward_video(int code) { queue({Answer::Reward, code, {}}); }

void StoreSdk::pump() {
    std::vector<Answer> now;
    {
        std::lock_guard<std::mutex> lock(mu_);
        // Swapping lets the signals run without the lock. A listener may start an operation that
        // answers at once, and queue() would deadlock on a mutex still held here; that answer
        // waits for the next pump().
        now.swap(pending_);
    }
    for (const Answer& a : now) {
        switch (a.kind) {
            case Answer::Login: onLoginResult.emit(a.code, a.json); break;
            case Answer::Anti: onAntiAddictionCallback.emit(a.code); break;
            case Answer::Moment: onTapMomentCallBack.emit(a.code); break;
            case Answer::Reward: onRewardVideoAdCallBack.emit(a.code); break;
        }
    }
}

void StoreSdk::login() {
    if (plugin_) plugin_->login();
}
// Without a plugin, false looks the same as being logged out; has_plugin() tells them apart.
bool StoreSdk::isLogin() { return plugin_ ? plugin_->isLogin() : false; }
std::string StoreSdk::getCurrentProfile() { return plugin_ ? plugin_->getCurrentProfile() : std::string(); }
void StoreSdk::logOut() {
    if (plugin_) plugin_->logOut();
}
void StoreSdk::quickCheck(const std::string& id) {
    if (plugin_) plugin_->quickCheck(id);
}
void StoreSdk::antiExit() {
    if (plugin_) plugin_->antiExit();
}
void StoreSdk::setTestEnvironment(bool enable) {
    if (plugin_) plugin_->setTestEnvironment(enable);
}
void StoreSdk::setEntryVisible(bool enable) {
    if (plugin_) plugin_->setEntryVisible(enable);
}
void StoreSdk::momentOpen(int orientation) {
    if (plugin_) plugin_->momentOpen(orientation);
}
void StoreSdk::adnInit(const std::string& media_id, const std::string& media_name, const std::string& media_key) {
    if (plugin_) plugin_->adnInit(media_id, media_name, media_key);
}
void StoreSdk::initRewardVideoAd(const std::string& space_id, const std::string& reward_name,
                                 const std::string& extra_info, const std::string& user_id) {
    if (plugin_) plugin_->initRewardVideoAd(space_id, reward_name, extra_info, user_id);
}
// Codes the plugin reports through reward_video() reach listeners from a pump(), not from within
// this call.
void StoreSdk::showRewardVideoAd() {
    if (plugin_) plugin_->showRewardVideoAd();
}

}  // namespace eng
