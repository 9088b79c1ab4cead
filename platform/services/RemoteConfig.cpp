/*
 * Moves configuration values from a scripted server map to a fetched map and from there to the
 * active map that lookups read. Fetching, activating, setting defaults and publishing updates all
 * go through Deliver, which queues the work and drops it if alive_ has been replaced or destroyed
 * meanwhile. A new server value therefore becomes visible only after a fetch or update event has
 * run and then an activation has run.
 */
#include "platform/services/RemoteConfig.hpp"

#include <algorithm>

#include "platform/engine/MainThreadQueue.hpp"
#include "platform/engine/Time.hpp"

namespace services {
namespace {
constexpr engine::TimeSpan kDefaultCacheExpiration = engine::TimeSpan::FromHours(12);
} // namespace

std::string_view ToString(RemoteConfigError error) {
    switch (error) {
    case RemoteConfigError::Unknown: return "Unknown";
    case RemoteConfigError::StreamError: return "StreamError";
    case RemoteConfigError::MessageInvalid: return "MessageInvalid";
    case RemoteConfigError::NotFetched: return "NotFetched";
    case RemoteConfigError::Unavailable: return "Unavailable";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

RemoteConfig::RemoteConfig() : alive_(std::make_shared<int>(0)) {}
RemoteConfig::~RemoteConfig() = default;

RemoteConfig& RemoteConfig::DefaultInstance() {
    static RemoteConfig config;
    return config;
}

// A call dropped here leaves its task unfinished, so a reset doesn't complete tasks that are still
// waiting.
void RemoteConfig::Deliver(std::function<void()> fn, int delayFrames) {
    std::weak_ptr<int> alive = alive_;
    engine::MainThreadQueue::Main().Post(
        [alive, fn = std::move(fn)] {
            if (!alive.expired()) fn();
        },
        delayFrames);
}

ServiceTaskHandle RemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
    auto task = std::make_shared<ServiceTask>();
    Deliver([this, task, defaults = std::move(defaults)]() mutable {
        // The defaults change when the queue runs, so GetValue still sees the old ones right after
        // the call.
        defaults_ = std::move(defaults);
        task->Succeed();
    });
    return task;
}

ServiceTaskHandle RemoteConfig::FetchAsync() { return FetchAsync(kDefaultCacheExpiration); }

ServiceTaskHandle RemoteConfig::FetchAsync(engine::TimeSpan cacheExpiration) {
    auto task = std::make_shared<ServiceTask>();
    ++fetchCount_;
    // Outcome and delay are fixed at the call, so a later ScriptFetch doesn't affect a fetch in
    // flight. The server's values are read only at delivery.
    const FetchOutcome outcome = outcome_;
    Deliver(
        [this, task, outcome, cacheExpiration] {
            switch (outcome) {
            // Failure and cancellation come before the cache check, so they apply even when the
            // cached values are still fresh, and they leave the fetch time alone.
            case FetchOutcome::Faulted: task->Fail("remote configuration: fetch failed"); return;
            case FetchOutcome::Canceled: task->Cancel(); return;
            case FetchOutcome::Succeeded: break;
            }
            const double now = engine::Time::realtimeSinceStartup();
            // The limit is exclusive. With a fetch at 100 s and an expiry of 60 s, a call
            // delivered at 150 s uses the cache and one at 160 s takes the server's values. A zero
            // expiry always refetches. A cached answer doesn't renew the fetch time.
            const bool cached = lastFetchSeconds_ && now - *lastFetchSeconds_ < cacheExpiration.TotalSeconds();
            if (!cached) {
                fetched_ = server_;
                lastFetchSeconds_ = now;
            }
            task->Succeed();
        },
        fetchDelayFrames_);
    return task;
}

std::shared_ptr<engine::AsyncOperationOf<bool>> RemoteConfig::ActivateAsync() {
    auto task = std::make_shared<engine::AsyncOperationOf<bool>>();
    ++activateCount_;
    Deliver([this, task] {
        // Compared before the assignment, which would make both maps equal. The whole map is
        // replaced, so a key absent from the fetched values falls back to its default.
        const bool changed = active_ != fetched_;
        active_ = fetched_;
        task->Succeed(changed);
    });
    return task;
}

std::string RemoteConfig::GetValue(std::string_view key) const {
    const std::string k(key);
    // Presence decides, not content: an active empty string hides the default. HasValue tells such
    // a value from a missing key.
    if (auto it = active_.find(k); it != active_.end()) return it->second;
    if (auto it = defaults_.find(k); it != defaults_.end()) return it->second;
    return "";
}

bool RemoteConfig::HasValue(std::string_view key) const {
    const std::string k(key);
    return active_.count(k) > 0 || defaults_.count(k) > 0;
}

int RemoteConfig::AddConfigUpdateListener(UpdateHandler handler) {
    const int id = nextListenerId_++;
    listeners_.push_back({id, std::move(handler)});
    return id;
}

void RemoteConfig::RemoveConfigUpdateListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; }),
                     listeners_.end());
}

void RemoteConfig::SetServerValues(std::map<std::string, std::string> values) { server_ = std::move(values); }

void RemoteConfig::ScriptFetch(FetchOutcome outcome, int delayFrames) {
    outcome_ = outcome;
    // A negative delay counts as none.
    fetchDelayFrames_ = std::max(0, delayFrames);
}

void RemoteConfig::Notify(const ConfigUpdateEventArgs& args) {
    // A listener may remove itself or others while being called.
    const auto snapshot = listeners_;
    for (const Listener& l : snapshot) {
        // Checks the live list, so a listener removed by an earlier handler is skipped. One added
        // during the round isn't in the snapshot and waits for the next event.
        const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.id == l.id; });
        if (stillThere && l.handler) l.handler(args);
    }
}

void RemoteConfig::PublishUpdate(std::vector<std::string> keys) {
    Deliver([this, keys = std::move(keys)]() mutable {
        // Stored before the handlers run, so an activation they request picks up the new values.
        // Until then GetValue returns the old ones. The renewed time also lets following fetches
        // use the cache.
        fetched_ = server_;
        lastFetchSeconds_ = engine::Time::realtimeSinceStartup();
        Notify(ConfigUpdateEventArgs{std::move(keys), std::nullopt});
    });
}

void RemoteConfig::PublishUpdateError(RemoteConfigError error) {
    // An error carries no keys and leaves the fetched values and their time unchanged.
    Deliver([this, error] { Notify(ConfigUpdateEventArgs{{}, error}); });
}

void RemoteConfig::ResetForTests() {
    defaults_.clear();
    fetched_.clear();
    active_.clear();
    server_.clear();
    lastFetchSeconds_.reset();
    outcome_ = FetchOutcome::Succeeded;
    fetchDelayFrames_ = 0;
    listeners_.clear();
    nextListenerId_ = 1;
    fetchCount_ = 0;
    activateCount_ = 0;
    // Expires the calls queued before the reset, which would otherwise write into the cleared
    // maps.
    alive_ = std::make_shared<int>(0);
}

} // namespace services
