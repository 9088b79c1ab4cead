/*
 * Turns each sign-in into a task whose outcome is fixed during the call and delivered later
 * through the main-thread queue. Both kinds of sign-in share one path and one list of scripted
 * outcomes, and differ only in their counters. A task takes its first outcome and ignores later
 * ones.
 */
#include "platform/services/GoogleSignInPlugin.hpp"

#include "platform/engine/MainThreadQueue.hpp"

namespace services {

const char* ToString(GoogleSignInStatus status) {
    switch (status) {
    case GoogleSignInStatus::Success: return "Success";
    case GoogleSignInStatus::DeveloperError: return "DeveloperError";
    case GoogleSignInStatus::NetworkError: return "NetworkError";
    case GoogleSignInStatus::InternalError: return "InternalError";
    case GoogleSignInStatus::Canceled: return "Canceled";
    case GoogleSignInStatus::Error: return "Error";
    }
    return "Error";
}

void GoogleSignInTask::Complete(GoogleSignInUser user) {
    if (IsDone()) return;
    user_ = std::move(user);
    Succeed();
}

void GoogleSignInTask::Cancel() {
    if (IsDone()) return;
    // Cancelling and faulting both end in the Failed status, and this flag alone tells them apart.
    // It is set before Fail so that code reacting to the end does not take a cancel for a fault.
    canceled_ = true;
    Fail("cancelled");
}

void GoogleSignInTask::Fault(std::vector<GoogleSignInFault> faults) {
    if (IsDone()) return;
    faults_ = std::move(faults);
    Fail("faulted");
}

GoogleSignInPlugin::GoogleSignInPlugin() : alive_(std::make_shared<int>(0)) {}
GoogleSignInPlugin::~GoogleSignInPlugin() = default;

GoogleSignInPlugin& GoogleSignInPlugin::DefaultInstance() {
    static GoogleSignInPlugin instance;
    return instance;
}

GoogleSignInTaskHandle GoogleSignInPlugin::SignIn() {
    ++signInCount_;
    return Start();
}

GoogleSignInTaskHandle GoogleSignInPlugin::SignInSilently() {
    ++silentCount_;
    return Start();
}

GoogleSignInTaskHandle GoogleSignInPlugin::Start() {
    auto task = std::make_shared<GoogleSignInTask>();
    Scripted next{Outcome::Success, GoogleSignInStatus::Success, std::nullopt};
    // Scripts are used up in the order they were added, one per sign-in, whether interactive or
    // silent.
    if (!scripted_.empty()) {
        next = scripted_.front();
        scripted_.erase(scripted_.begin());
    }
    // A missing configuration replaces only a success, scripted or default; a scripted cancel or
    // error is kept. The check happens now, so configuring before delivery does not rescue the
    // task.
    if (!configuration_ && next.outcome == Outcome::Success)
        next = {Outcome::SignInError, GoogleSignInStatus::DeveloperError, std::string("The plugin is not configured")};
    std::weak_ptr<int> alive = alive_;
    engine::MainThreadQueue::Main().Post([alive, task, next] {
        // After a reset or destruction the task is left pending, neither completed nor faulted.
        if (alive.expired()) return;
        switch (next.outcome) {
        case Outcome::Success:
            task->Complete({"Budi", "budi@example.test", "google-budi", "demo-id-token", kDemoAuthCode});
            break;
        case Outcome::Cancel: task->Cancel(); break;
        case Outcome::SignInError: task->Fault({{true, next.status, next.message}}); break;
        // The scripted status is not used here: another error carries only its message.
        case Outcome::OtherError: task->Fault({{false, GoogleSignInStatus::Error, next.message}}); break;
        case Outcome::FaultWithoutCause: task->Fault({}); break;
        }
    });
    return task;
}

// Only counts the call; the configuration and queued scripts stay as they are.
void GoogleSignInPlugin::SignOut() { ++signOutCount_; }

void GoogleSignInPlugin::ScriptOutcome(Outcome outcome, GoogleSignInStatus status, std::optional<std::string> message) {
    scripted_.push_back({outcome, status, std::move(message)});
}

void GoogleSignInPlugin::ResetForTests() {
    // Replacing the token expires the weak references held by answers still in the queue.
    alive_ = std::make_shared<int>(0);
    configuration_.reset();
    scripted_.clear();
    signInCount_ = silentCount_ = signOutCount_ = 0;
}

} // namespace services
