#pragma once
// The authentication service with e-mail and password accounts, held locally.
//  - Every request answers through its task in step 2 of a later frame
//    (MainThreadQueue), never inside the call.
//  - Accounts live in memory under one mail domain (kAuthMailDomain unless
//    set); an address under another domain is refused as InvalidEmail.
//  - A successful sign-in or account creation makes that user the current
//    one; it and SignOut notify the state-changed listeners on delivery.
//  - Passwords are kept only as a digest and never logged; the request log
//    for tests holds e-mail addresses only.
// Main-thread only.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.hpp"

namespace services {

/// A signed-in user of the service.
struct AuthUser {
    std::string uid;
    std::string email;
    bool operator==(const AuthUser&) const = default;
};

/// The service's error list (the values the service reports as base codes).
enum class AuthErrorCode : int {
    None = 0,
    Failure = 1,
    InvalidEmail = 2,
    WrongPassword = 3,
    EmailAlreadyInUse = 4,
    MissingPassword = 5,
    NetworkRequestFailed = 6,
    UserNotFound = 14,
};

/// Why a request failed: `baseCode` is the code of the base cause, an AuthErrorCode value.
struct AuthError {
    int baseCode = 0;
    std::string message;

    bool Is(AuthErrorCode code) const { return baseCode == static_cast<int>(code); }
};

/// The completion of a sign-in or account creation.
class AuthTask : public engine::AsyncOperation {
public:
    bool IsCompleted() const { return IsDone(); }
    bool IsFaulted() const { return Status() == engine::AsyncStatus::Failed; }
    /// The user; empty unless succeeded.
    const AuthUser& Result() const { return result_; }
    /// The error; baseCode 0 unless faulted.
    const AuthError& Exception() const { return error_; }

    // Producer side.
    void Complete(AuthUser user);
    void Fault(AuthError error);

private:
    AuthUser result_;
    AuthError error_;
};

using AuthTaskHandle = std::shared_ptr<AuthTask>;

class AuthService {
public:
    using StateChangedHandler = std::function<void()>;
    enum class Operation { SignIn, CreateUser };

    AuthService();
    ~AuthService();
    AuthService(const AuthService&) = delete;
    AuthService& operator=(const AuthService&) = delete;

    /// The service of the running application.
    static AuthService& DefaultInstance();

    /// The signed-in user; none after sign-out or before any sign-in.
    const std::optional<AuthUser>& CurrentUser() const { return currentUser_; }
    AuthTaskHandle SignInWithEmailAndPasswordAsync(const std::string& email, const std::string& password);
    /// Creates the account and signs it in; an existing address fails with EmailAlreadyInUse.
    AuthTaskHandle CreateUserWithEmailAndPasswordAsync(const std::string& email, const std::string& password);
    /// Signs out at once; the listeners hear of it on the next frame.
    void SignOut();

    /// Returns an id for RemoveStateChanged (never 0).
    int AddStateChanged(StateChangedHandler handler);
    /// Unknown ids (0 included) do nothing.
    void RemoveStateChanged(int id);
    size_t StateChangedListenerCount() const { return listeners_.size(); }

    // The local side.
    void SetMailDomain(std::string domain) { domain_ = std::move(domain); }
    const std::string& MailDomain() const { return domain_; }
    bool HasAccount(std::string_view email) const;
    size_t AccountCount() const { return accounts_.size(); }
    /// The next `times` requests of that kind fail with `error`, before any check.
    void ScriptFailure(Operation operation, AuthError error, int times = 1);
    /// E-mail addresses of the requests made, in order (never passwords).
    const std::vector<std::string>& SignInRequests() const { return signInEmails_; }
    const std::vector<std::string>& CreateUserRequests() const { return createEmails_; }

    /// Drops accounts, the user, listeners, scripts and logs; calls in flight are dropped.
    void ResetForTests();

private:
    struct Account {
        std::string uid;
        std::string passwordDigest; // SHA-256: the service keeps no password
    };
    bool TakeScripted(Operation operation, AuthError& out);
    std::optional<AuthError> CheckAddress(const std::string& email, const std::string& password) const;
    void Deliver(std::function<void()> fn);
    /// Completes `task` on a later frame: signed in as `user`, or faulted with `error`.
    void Finish(const AuthTaskHandle& task, std::optional<AuthUser> user, AuthError error);
    void SetUser(std::optional<AuthUser> user);

    std::map<std::string, Account, std::less<>> accounts_;
    std::optional<AuthUser> currentUser_;
    std::string domain_;
    struct Listener {
        int id;
        StateChangedHandler handler;
    };
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
    int nextUid_ = 1;
    struct Scripted {
        Operation operation;
        AuthError error;
        int times;
    };
    std::vector<Scripted> scripted_;
    std::vector<std::string> signInEmails_;
    std::vector<std::string> createEmails_;
    std::shared_ptr<int> alive_;
};

} // namespace services
