/*
 * Drives the account service through creating, signing in and signing out, with requests that are
 * answered on a later frame. Each call returns a task that a test holds on to, runs a frame and
 * then reads for a result or an exception. Accounts, the current user and the listeners live in
 * the service, so the order of calls within a test matters. Scripted failures come before the
 * normal answer.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/services/AuthMailDomain.hpp"
#include "platform/services/AuthService.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using services::AuthErrorCode;
using services::AuthService;

class AuthServiceTest : public testing_support::EngineTest {
protected:
    AuthServiceTest() { auth.ResetForTests(); }
    AuthService auth;
    const std::string email = "P1@" + std::string(services::kAuthMailDomain);
};

TEST_F(AuthServiceTest, UnknownUserThenCreateThenSignIn) {
    int changes = 0;
    auth.AddStateChanged([&] { ++changes; });

    // No account exists yet, so even a well-formed request fails with UserNotFound.
    auto missing = auth.SignInWithEmailAndPasswordAsync(email, "P1");
    EXPECT_FALSE(missing->IsCompleted()) << "answered inside the call";
    Frames(1);
    ASSERT_TRUE(missing->IsFaulted());
    EXPECT_EQ(missing->Exception().baseCode, 14);
    EXPECT_TRUE(missing->Exception().Is(AuthErrorCode::UserNotFound));

    auto created = auth.CreateUserWithEmailAndPasswordAsync(email, "P1");
    Frames(1);
    ASSERT_FALSE(created->IsFaulted());
    EXPECT_EQ(auth.CurrentUser(), created->Result());
    // Creating an account also signs it in, which is the first state change; signing out below is
    // the second.
    EXPECT_EQ(changes, 1);

    auth.SignOut();
    EXPECT_FALSE(auth.CurrentUser());
    Frames(1);
    EXPECT_EQ(changes, 2);

    // Three requests wait at once and one frame answers them all, each with its own outcome. The
    // refused create adds no account, so the count stays at 1.
    auto wrong = auth.SignInWithEmailAndPasswordAsync(email, "guess");
    auto right = auth.SignInWithEmailAndPasswordAsync(email, "P1");
    auto twice = auth.CreateUserWithEmailAndPasswordAsync(email, "P1");
    Frames(1);
    EXPECT_TRUE(wrong->Exception().Is(AuthErrorCode::WrongPassword));
    EXPECT_EQ(right->Result().uid, created->Result().uid);
    EXPECT_TRUE(twice->Exception().Is(AuthErrorCode::EmailAlreadyInUse));
    EXPECT_EQ(auth.AccountCount(), 1u);
}

TEST_F(AuthServiceTest, AccountsLiveUnderTheMailDomainOnly) {
    auto foreign = auth.CreateUserWithEmailAndPasswordAsync("P1@elsewhere.test", "P1");
    // The address is valid here, so the empty password alone causes the refusal.
    auto empty = auth.CreateUserWithEmailAndPasswordAsync(email, "");
    Frames(1);
    EXPECT_TRUE(foreign->Exception().Is(AuthErrorCode::InvalidEmail));
    EXPECT_TRUE(empty->Exception().Is(AuthErrorCode::MissingPassword));
    EXPECT_EQ(auth.AccountCount(), 0u);
}

TEST_F(AuthServiceTest, ScriptedFailuresAndNoSecretsInTheLog) {
    testing_support::LogCapture log;
    // The count of 2 uses up the script on the first two sign-ins. The third gets the normal
    // answer, UserNotFound, as no account was made.
    auth.ScriptFailure(AuthService::Operation::SignIn, {static_cast<int>(AuthErrorCode::NetworkRequestFailed), "offline"}, 2);
    auto a = auth.SignInWithEmailAndPasswordAsync(email, "s3cret-pass");
    auto b = auth.SignInWithEmailAndPasswordAsync(email, "s3cret-pass");
    auto c = auth.SignInWithEmailAndPasswordAsync(email, "s3cret-pass");
    Frames(1);
    EXPECT_TRUE(a->Exception().Is(AuthErrorCode::NetworkRequestFailed));
    EXPECT_TRUE(b->Exception().Is(AuthErrorCode::NetworkRequestFailed));
    EXPECT_TRUE(c->Exception().Is(AuthErrorCode::UserNotFound));
    EXPECT_EQ(auth.SignInRequests().size(), 3u);
    EXPECT_FALSE(log.Contains("s3cret-pass"));

    // This listener gives the reset something to remove, so the zero count at the end means
    // something.
    auth.AddStateChanged([] {});
    auto held = auth.CreateUserWithEmailAndPasswordAsync(email, "x");
    auth.ResetForTests();
    Frames(2);
    EXPECT_FALSE(held->IsCompleted()) << "calls in flight are dropped by a reset";
    EXPECT_EQ(auth.StateChangedListenerCount(), 0u);
}

} // namespace
