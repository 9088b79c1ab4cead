/*
 * Simulates SDK start-up and login by queueing each answer for a later frame and changing the
 * initialised flag or access token when it runs. Init must have been delivered successfully before
 * a login is delivered, or the login reports an error. Both queued calls watch alive_, which a
 * reset replaces to drop them.
 */
#include "platform/services/SocialNetworkSdk.hpp"

#include "platform/engine/MainThreadQueue.hpp"

namespace services {

SocialNetworkSdk::SocialNetworkSdk() : alive_(std::make_shared<int>(0)) {}
SocialNetworkSdk::~SocialNetworkSdk() = default;

SocialNetworkSdk& SocialNetworkSdk::DefaultInstance() {
    static SocialNetworkSdk instance;
    return instance;
}

void SocialNetworkSdk::Init(std::function<void()> callback) {
    ++initCount_;
    if (initBehaviour_ == InitBehaviour::Never) return;
    std::weak_ptr<int> alive = alive_;
    engine::MainThreadQueue::Main().Post([this, alive, callback = std::move(callback)] {
        if (alive.expired()) return;
        // The behaviour is read at delivery, so a change made after Init still counts. The flag is
        // set before the callback so that the callback can check it.
        initialized_ = initBehaviour_ == InitBehaviour::Succeed;
        if (callback) callback();
    });
}

void SocialNetworkSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                std::function<void(const SocialLoginResult&)> callback) {
    ++loginCount_;
    lastPermissions_ = std::move(permissions);
    Scripted next{LoginOutcome::Success, {}};
    // Scripts are used in the order added, one per call, even if the SDK turns out not to be
    // initialised. With Cancel then Error queued, the third login succeeds.
    if (!scripted_.empty()) {
        next = scripted_.front();
        scripted_.erase(scripted_.begin());
    }
    std::weak_ptr<int> alive = alive_;
    engine::MainThreadQueue::Main().Post([this, alive, next, callback = std::move(callback)] {
        if (alive.expired()) return;
        SocialLoginResult result;
        if (!initialized_) result.error = "The SDK is not initialised";
        else if (next.outcome == LoginOutcome::Success) accessToken_ = tokenForLogin_;
        else if (next.outcome == LoginOutcome::Error) result.error = next.errorText.empty() ? "Error" : next.errorText;
        if (callback) callback(result);
    });
}

// Takes effect at once, without the queue.
void SocialNetworkSdk::LogOut() {
    ++logoutCount_;
    accessToken_.clear();
}

void SocialNetworkSdk::ScriptLogin(LoginOutcome outcome, std::string errorText) {
    scripted_.push_back({outcome, std::move(errorText)});
}

void SocialNetworkSdk::ResetForTests() {
    alive_ = std::make_shared<int>(0);
    initialized_ = false;
    initBehaviour_ = InitBehaviour::Succeed;
    scripted_.clear();
    accessToken_.clear();
    tokenForLogin_ = kDemoAccessToken;
    lastPermissions_.clear();
    initCount_ = activateCount_ = loginCount_ = logoutCount_ = 0;
}

} // namespace services
