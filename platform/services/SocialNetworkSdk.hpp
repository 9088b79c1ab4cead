#pragma once
// The social-network SDK, held locally: initialisation, read-permission login
// with an access token, logout. By default it initialises on the next frame and
// a login succeeds with the demo token that the local backend maps to its demo
// player; tests script a cancel, an error or an SDK that never initialises.
// Answers arrive on a later frame (MainThreadQueue), never inside the call.
// The access token is a secret: it is never logged. Main-thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {

/// The answer of a login: `error` is empty unless the SDK failed; a cancelled
/// login has no error and leaves the SDK logged out.
struct SocialLoginResult {
    std::string error;
};

class SocialNetworkSdk {
public:
    enum class InitBehaviour { Succeed, Fail, Never };
    enum class LoginOutcome { Success, Cancel, Error };

    /// The token a scripted success yields unless set: the demo player's.
    static constexpr const char* kDemoAccessToken = "demo-facebook-budi";

    SocialNetworkSdk();
    ~SocialNetworkSdk();
    SocialNetworkSdk(const SocialNetworkSdk&) = delete;
    SocialNetworkSdk& operator=(const SocialNetworkSdk&) = delete;

    /// The SDK of the running application.
    static SocialNetworkSdk& DefaultInstance();

    bool IsInitialized() const { return initialized_; }
    /// Starts initialising; `callback` runs on the next frame whether or not it
    /// worked (IsInitialized tells), and never when the SDK never answers.
    void Init(std::function<void()> callback);
    /// Reports the app as active (counted).
    void ActivateApp() { ++activateCount_; }
    /// Logs in asking for `permissions`; `callback` gets the answer on the next frame.
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const SocialLoginResult&)> callback);
    bool IsLoggedIn() const { return !accessToken_.empty(); }
    /// The current access token; empty while logged out.
    const std::string& CurrentAccessToken() const { return accessToken_; }
    void LogOut();

    // The local side.
    void SetInitBehaviour(InitBehaviour behaviour) { initBehaviour_ = behaviour; }
    /// The next login answers `outcome` (errors with `errorText`); later ones succeed.
    void ScriptLogin(LoginOutcome outcome, std::string errorText = {});
    void SetTokenForLogin(std::string token) { tokenForLogin_ = std::move(token); }
    int InitCount() const { return initCount_; }
    int ActivateCount() const { return activateCount_; }
    int LoginCount() const { return loginCount_; }
    int LogoutCount() const { return logoutCount_; }
    const std::vector<std::string>& LastPermissions() const { return lastPermissions_; }

    /// Back to a fresh, uninitialised SDK; answers in flight are dropped.
    void ResetForTests();

private:
    struct Scripted {
        LoginOutcome outcome;
        std::string errorText;
    };
    bool initialized_ = false;
    InitBehaviour initBehaviour_ = InitBehaviour::Succeed;
    std::vector<Scripted> scripted_;
    std::string accessToken_;
    std::string tokenForLogin_ = kDemoAccessToken;
    std::vector<std::string> lastPermissions_;
    int initCount_ = 0;
    int activateCount_ = 0;
    int loginCount_ = 0;
    int logoutCount_ = 0;
    std::shared_ptr<int> alive_;
};

} // namespace services
