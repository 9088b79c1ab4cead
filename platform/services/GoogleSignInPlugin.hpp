#pragma once
// The Google account sign-in plugin, held locally: a configuration, an
// interactive or silent sign-in answered through a task, and sign-out. By
// default a sign-in succeeds with the demo server auth code that the local
// backend maps to its demo player; tests script a cancel, a plugin error, an
// unexpected error or a fault without cause. Tasks complete on a later frame
// (MainThreadQueue). Auth codes and id tokens are secrets: never logged.
// Main-thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.hpp"

namespace services {

struct GoogleSignInConfiguration {
    std::string webClientId{};
    bool requestIdToken = false;
    bool requestAuthCode = false;
    bool useGameSignIn = false;
};

/// The plugin's error codes.
enum class GoogleSignInStatus { Success, DeveloperError, NetworkError, InternalError, Canceled, Error };
const char* ToString(GoogleSignInStatus status);

struct GoogleSignInUser {
    std::string displayName{};
    std::string email{};
    std::string userId{};
    std::string idToken{};          ///< secret
    std::string authCode{};         ///< secret: the server auth code
};

/// One cause of a faulted task: the plugin's own sign-in error (with its
/// status), or another error whose message may be missing.
struct GoogleSignInFault {
    bool isSignInError = false;
    GoogleSignInStatus status = GoogleSignInStatus::Error;
    std::optional<std::string> message{};
};

class GoogleSignInTask : public engine::AsyncOperation {
public:
    bool IsCompleted() const { return Status() == engine::AsyncStatus::Succeeded; }
    bool IsCanceled() const { return canceled_; }
    bool IsFaulted() const { return Status() == engine::AsyncStatus::Failed && !canceled_; }
    const GoogleSignInUser& Result() const { return user_; }
    /// The causes of a fault, first one first; may be empty.
    const std::vector<GoogleSignInFault>& InnerExceptions() const { return faults_; }

    // Producer side.
    void Complete(GoogleSignInUser user);
    void Cancel();
    void Fault(std::vector<GoogleSignInFault> faults);

private:
    GoogleSignInUser user_;
    std::vector<GoogleSignInFault> faults_;
    bool canceled_ = false;
};

using GoogleSignInTaskHandle = std::shared_ptr<GoogleSignInTask>;

class GoogleSignInPlugin {
public:
    enum class Outcome { Success, Cancel, SignInError, OtherError, FaultWithoutCause };

    static constexpr const char* kDemoAuthCode = "demo-google-budi";

    GoogleSignInPlugin();
    ~GoogleSignInPlugin();
    GoogleSignInPlugin(const GoogleSignInPlugin&) = delete;
    GoogleSignInPlugin& operator=(const GoogleSignInPlugin&) = delete;

    /// The plugin of the running application.
    static GoogleSignInPlugin& DefaultInstance();

    void SetConfiguration(GoogleSignInConfiguration configuration) { configuration_ = std::move(configuration); }
    const std::optional<GoogleSignInConfiguration>& Configuration() const { return configuration_; }
    /// Interactive sign-in; faults (DeveloperError) without a configuration.
    GoogleSignInTaskHandle SignIn();
    /// Silent sign-in, with the account of an earlier sign-in.
    GoogleSignInTaskHandle SignInSilently();
    void SignOut();

    // The local side.
    /// The next sign-in answers `outcome`; later ones succeed.
    void ScriptOutcome(Outcome outcome, GoogleSignInStatus status = GoogleSignInStatus::Error,
                       std::optional<std::string> message = std::nullopt);
    int SignInCount() const { return signInCount_; }
    int SilentSignInCount() const { return silentCount_; }
    int SignOutCount() const { return signOutCount_; }

    void ResetForTests();

private:
    struct Scripted {
        Outcome outcome;
        GoogleSignInStatus status;
        std::optional<std::string> message;
    };
    GoogleSignInTaskHandle Start();

    std::optional<GoogleSignInConfiguration> configuration_;
    std::vector<Scripted> scripted_;
    int signInCount_ = 0;
    int silentCount_ = 0;
    int signOutCount_ = 0;
    std::shared_ptr<int> alive_;
};

} // namespace services
