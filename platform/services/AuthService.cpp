/*
 * Decides each sign-in or account creation inside the call, then posts the outcome to the
 * main-thread queue. A new account is therefore stored at once, while the current user, the
 * listeners and the task change only on delivery. A scripted failure takes precedence over the
 * address, password and account checks. Every posted step is tied to a liveness token, which
 * destruction or a reset invalidates.
 */
#include "platform/services/AuthService.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/engine/MainThreadQueue.hpp"
#include "platform/services/AuthMailDomain.hpp"

namespace services {
namespace {
// Gives the raw 32 bytes of the SHA-256, not hex text. The length is passed explicitly because the
// digest may contain zero bytes.
std::string Digest(const std::string& password) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(password.data(), password.size(), out, &length, EVP_sha256(), nullptr);
    return std::string(reinterpret_cast<const char*>(out), length);
}
} // namespace

void AuthTask::Complete(AuthUser user) {
    // Stored before the status changes, so code that reacts to completion already finds the user.
    result_ = std::move(user);
    Succeed();
}

void AuthTask::Fault(AuthError error) {
    error_ = std::move(error);
    Fail(error_.message);
}

AuthService::AuthService() : domain_(kAuthMailDomain), alive_(std::make_shared<int>(0)) {}
AuthService::~AuthService() = default;

AuthService& AuthService::DefaultInstance() {
    static AuthService instance;
    return instance;
}

void AuthService::Deliver(std::function<void()> fn) {
    // The queued function holds only a weak reference. It can outlive the service, and the check
    // keeps it from using a dangling this pointer.
    std::weak_ptr<int> alive = alive_;
    engine::MainThreadQueue::Main().Post([alive, fn = std::move(fn)]() {
        if (!alive.expired()) fn();
    });
}

// Uses the oldest script for this operation and skips those for the other. With times = 2, the
// first request lowers it to 1 and the second to 0, which removes it. Erasing is fine inside the
// loop because the function returns right after.
bool AuthService::TakeScripted(Operation operation, AuthError& out) {
    for (auto it = scripted_.begin(); it != scripted_.end(); ++it) {
        if (it->operation != operation) continue;
        out = it->error;
        if (--it->times <= 0) scripted_.erase(it);
        return true;
    }
    return false;
}

std::optional<AuthError> AuthService::CheckAddress(const std::string& email, const std::string& password) const {
    // Splits at the first at sign, so "a@b@domain" is compared as "b@domain" and refused, as is an
    // empty local part. The domain comparison is case-sensitive. The address comes first: when
    // both are bad, the answer is InvalidEmail.
    const auto at = email.find('@');
    if (at == std::string::npos || at == 0 || email.substr(at + 1) != domain_)
        return AuthError{static_cast<int>(AuthErrorCode::InvalidEmail), "The email address is badly formatted."};
    if (password.empty())
        return AuthError{static_cast<int>(AuthErrorCode::MissingPassword), "A password is required."};
    return std::nullopt;
}

void AuthService::SetUser(std::optional<AuthUser> user) {
    // Changed before the handlers run, so they read the new user from CurrentUser. A handler
    // removed during the loop is still called this round, and one added waits for the next change.
    currentUser_ = std::move(user);
    // Snapshot: a listener may add or remove listeners.
    const auto snapshot = listeners_;
    for (const auto& l : snapshot)
        if (l.handler) l.handler();
}

AuthTaskHandle AuthService::SignInWithEmailAndPasswordAsync(const std::string& email, const std::string& password) {
    auto task = std::make_shared<AuthTask>();
    // Logged before any check, so refused and scripted requests count too.
    signInEmails_.push_back(email);
    AuthError error;
    std::optional<AuthUser> user;
    if (!TakeScripted(Operation::SignIn, error)) {
        if (auto bad = CheckAddress(email, password)) {
            error = *bad;
        } else if (auto it = accounts_.find(email); it == accounts_.end()) {
            error = {static_cast<int>(AuthErrorCode::UserNotFound), "There is no user record corresponding to this identifier."};
        } else if (it->second.passwordDigest != Digest(password)) {
            error = {static_cast<int>(AuthErrorCode::WrongPassword), "The password is invalid."};
        } else {
            user = AuthUser{it->second.uid, email};
        }
    }
    Finish(task, user, error);
    return task;
}

AuthTaskHandle AuthService::CreateUserWithEmailAndPasswordAsync(const std::string& email, const std::string& password) {
    auto task = std::make_shared<AuthTask>();
    createEmails_.push_back(email);
    AuthError error;
    std::optional<AuthUser> user;
    if (!TakeScripted(Operation::CreateUser, error)) {
        if (auto bad = CheckAddress(email, password)) {
            error = *bad;
        } else if (accounts_.contains(email)) {
            error = {static_cast<int>(AuthErrorCode::EmailAlreadyInUse), "The email address is already in use by another account."};
        } else {
            // Since the account is stored now rather than on delivery, a second creation for the
            // same address in the same frame fails as already in use. The first uid is
            // "local-uid-000001".
            const std::string uid = fmt::format("local-uid-{:06}", nextUid_++);
            accounts_.emplace(email, Account{uid, Digest(password)});
            user = AuthUser{uid, email};
        }
    }
    Finish(task, user, error);
    return task;
}

void AuthService::Finish(const AuthTaskHandle& task, std::optional<AuthUser> user, AuthError error) {
    Deliver([this, task, user, error]() {
        if (!user) {
            task->Fault(error);
            return;
        }
        // Listeners run before the task completes, so they see the new user while the task is
        // still pending, and whoever waits on the task finds CurrentUser already set.
        SetUser(user);
        task->Complete(*user);
    });
}

void AuthService::SignOut() {
    // Without a user nothing is posted and no listener is called.
    if (!currentUser_) return;
    currentUser_.reset();
    Deliver([this]() { SetUser(std::nullopt); });
}

int AuthService::AddStateChanged(StateChangedHandler handler) {
    const int id = nextListenerId_++;
    listeners_.push_back(Listener{id, std::move(handler)});
    return id;
}

void AuthService::RemoveStateChanged(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

bool AuthService::HasAccount(std::string_view email) const { return accounts_.find(email) != accounts_.end(); }

void AuthService::ScriptFailure(Operation operation, AuthError error, int times) {
    if (times > 0) scripted_.push_back(Scripted{operation, std::move(error), times});
}

void AuthService::ResetForTests() {
    accounts_.clear();
    currentUser_.reset();
    domain_ = std::string(kAuthMailDomain);
    listeners_.clear();
    nextListenerId_ = 1;
    nextUid_ = 1;
    scripted_.clear();
    signInEmails_.clear();
    createEmails_.clear();
    // Dropping the old token expires the weak references in queued deliveries; their tasks then
    // stay pending for good.
    alive_ = std::make_shared<int>(0);
}

} // namespace services
