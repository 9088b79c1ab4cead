#pragma once
// The client-side time limit of backend calls: a call whose answer does not
// come in time fails as a connection error, so that no caller waits for good.
#include <functional>
#include <string>

namespace backend {

/// Watches calls in flight on the running engine. The limit is checked once a
/// frame, after the frame's delivery of queued replies: an answer queued while
/// the app was in the background is delivered, not failed.
class CallTimeLimit {
public:
    static constexpr double kDefaultSeconds = 30.0;

    /// Real seconds a call may wait for its answer.
    static double Seconds();
    static void SetSeconds(double seconds);

    /// Starts the clock of one call: once the limit has passed, `expire` runs
    /// unless `answered()` is true by then. Without a running engine nothing
    /// is watched (no frame would deliver the failure either).
    static void Watch(std::function<bool()> answered, std::function<void()> expire);

    /// Back to the default limit (tests).
    static void ResetForTests();
};

} // namespace backend
