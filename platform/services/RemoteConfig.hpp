#pragma once
// The remote-configuration service, held locally. It keeps three layers of
// values: the defaults the app sets, the values of the last fetch, and the
// active ones (what GetValue reads), which a fetch only changes once it is
// activated. The "server" side is scripted: the values a fetch brings, how
// the fetch ends, and real-time update events.
//
//  - Every call answers through its task in step 2 of a later frame
//    (MainThreadQueue), never inside the call.
//  - FetchAsync takes the server's values unless the last successful fetch is
//    younger than the cache expiry (12 h by default); then it succeeds with the
//    cached values. A scripted failure or cancellation leaves the fetched
//    values unchanged.
//  - ActivateAsync makes the fetched values active; its result says whether
//    that changed any value.
//  - Update listeners are called by id, in the order they were added; an
//    update event also makes the server's values the fetched ones.
// Main-thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.hpp"
#include "platform/engine/TimeSpan.hpp"
#include "platform/services/ServiceTask.hpp"

namespace services {

enum class RemoteConfigError { Unknown, StreamError, MessageInvalid, NotFetched, Unavailable };

/// The error's name as written above.
std::string_view ToString(RemoteConfigError error);

/// A real-time configuration update: the keys that changed, or an error.
struct ConfigUpdateEventArgs {
    std::vector<std::string> UpdatedKeys;
    std::optional<RemoteConfigError> Error;
};

/// How the next fetches end.
enum class FetchOutcome { Succeeded, Faulted, Canceled };

class RemoteConfig {
public:
    using UpdateHandler = std::function<void(const ConfigUpdateEventArgs&)>;

    RemoteConfig();
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    /// The service of the running application.
    static RemoteConfig& DefaultInstance();

    /// Replaces the defaults.
    ServiceTaskHandle SetDefaultsAsync(std::map<std::string, std::string> defaults);
    /// Fetches with the default cache expiry.
    ServiceTaskHandle FetchAsync();
    ServiceTaskHandle FetchAsync(engine::TimeSpan cacheExpiration);
    /// True in the result when the active values changed.
    std::shared_ptr<engine::AsyncOperationOf<bool>> ActivateAsync();

    /// The active value, else the default, else "".
    std::string GetValue(std::string_view key) const;
    bool HasValue(std::string_view key) const;

    /// Returns an id for RemoveConfigUpdateListener (never 0).
    int AddConfigUpdateListener(UpdateHandler handler);
    /// Removes the listener; an unknown id (0 included) does nothing.
    void RemoveConfigUpdateListener(int id);
    size_t ConfigUpdateListenerCount() const { return listeners_.size(); }

    // The scripted server.
    void SetServerValues(std::map<std::string, std::string> values);
    /// How fetches end from now on (Succeeded at first); `delayFrames` extra
    /// frames before each fetch answers.
    void ScriptFetch(FetchOutcome outcome, int delayFrames = 0);
    /// Sends the listeners an update of `keys` on the next frame.
    void PublishUpdate(std::vector<std::string> keys);
    void PublishUpdateError(RemoteConfigError error);

    int FetchCount() const { return fetchCount_; }
    int ActivateCount() const { return activateCount_; }
    const std::map<std::string, std::string>& Defaults() const { return defaults_; }

    /// Drops values, listeners, scripts and counters; calls in flight are dropped.
    void ResetForTests();

private:
    void Deliver(std::function<void()> fn, int delayFrames = 0);
    void Notify(const ConfigUpdateEventArgs& args);

    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    std::map<std::string, std::string> server_;
    std::optional<double> lastFetchSeconds_;  // real time of the last successful fetch
    FetchOutcome outcome_ = FetchOutcome::Succeeded;
    int fetchDelayFrames_ = 0;
    struct Listener {
        int id;
        UpdateHandler handler;
    };
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
    int fetchCount_ = 0;
    int activateCount_ = 0;
    std::shared_ptr<int> alive_;
};

} // namespace services
