// The local social-network SDK and Google sign-in plugin: answers on a later
// frame, the demo credentials, and the scripted outcomes.
#include <gtest/gtest.h>

#include "platform/services/GoogleSignInPlugin.hpp"
#include "platform/services/SocialNetworkSdk.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

using services::GoogleSignInPlugin;
using services::SocialNetworkSdk;

// Each test builds its own SDK or plugin object, so there is no shared state for the fixture to
// reset.
class SignInSdksTest : public testing_support::EngineTest {};

TEST_F(SignInSdksTest, TheSocialSdkInitialisesAndLogsInWithTheDemoTokenOnLaterFrames) {
    SocialNetworkSdk sdk;
    bool initAnswered = false;
    sdk.Init([&] { initAnswered = true; });
    EXPECT_FALSE(sdk.IsInitialized());
    Step();
    EXPECT_TRUE(initAnswered);
    EXPECT_TRUE(sdk.IsInitialized());
    // Stays empty until the callback runs, which separates "not answered yet" from an answer that
    // carries an empty error.
    std::optional<services::SocialLoginResult> result;
    sdk.LogInWithReadPermissions({"email"}, [&](const services::SocialLoginResult& r) { result = r; });
    EXPECT_FALSE(result);
    Step();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->error.empty());
    EXPECT_EQ(sdk.CurrentAccessToken(), SocialNetworkSdk::kDemoAccessToken);
    sdk.LogOut();
    EXPECT_FALSE(sdk.IsLoggedIn());
    EXPECT_EQ(sdk.LogoutCount(), 1);
}

TEST_F(SignInSdksTest, TheSocialSdkScriptsCancelErrorAndNoAnswer) {
    SocialNetworkSdk sdk;
    // A null callback is accepted. The step is still needed, since a login before initialisation
    // is refused.
    sdk.Init(nullptr);
    Step();
    std::vector<services::SocialLoginResult> results;
    auto collect = [&](const services::SocialLoginResult& r) { results.push_back(r); };
    // Scripted outcomes queue up and are used one per login, in order: the first login is canceled
    // and the second gets "denied". Both answers arrive within the same step.
    sdk.ScriptLogin(SocialNetworkSdk::LoginOutcome::Cancel);
    sdk.ScriptLogin(SocialNetworkSdk::LoginOutcome::Error, "denied");
    sdk.LogInWithReadPermissions({}, collect);
    sdk.LogInWithReadPermissions({}, collect);
    Step();
    ASSERT_EQ(results.size(), 2u);
    // A cancel reports an empty error just as a success does, so the error text alone cannot tell
    // them apart; IsLoggedIn can.
    EXPECT_TRUE(results[0].error.empty());
    EXPECT_EQ(results[1].error, "denied");
    EXPECT_FALSE(sdk.IsLoggedIn()) << "neither logged in";

    SocialNetworkSdk never;
    never.SetInitBehaviour(SocialNetworkSdk::InitBehaviour::Never);
    bool answered = false;
    never.Init([&] { answered = true; });
    // A bounded wait: sixty frames without an answer stand in for an SDK that never replies.
    Frames(60);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(never.IsInitialized());
    // The two earlier results must go, or the size of 1 below would not hold.
    results.clear();
    // The refusal comes through the callback with an error text, so a caller still gets an answer
    // after a failed initialisation.
    never.LogInWithReadPermissions({}, collect);
    Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].error.empty()) << "an uninitialised SDK refuses the login";
}

TEST_F(SignInSdksTest, TheGooglePluginAnswersWithTheDemoAuthCodeOnceConfigured) {
    GoogleSignInPlugin plugin;
    // Signing in without a configuration still returns a task, and the mistake shows up as a fault
    // on it after the step.
    auto unconfigured = plugin.SignIn();
    Step();
    ASSERT_TRUE(unconfigured->IsFaulted());
    ASSERT_EQ(unconfigured->InnerExceptions().size(), 1u);
    EXPECT_EQ(unconfigured->InnerExceptions()[0].status, services::GoogleSignInStatus::DeveloperError);

    // Once configured, the same plugin object recovers from the earlier fault. The silent count of
    // 1 leaves out the plain SignIn above.
    plugin.SetConfiguration({.webClientId = "web", .requestIdToken = true, .requestAuthCode = true});
    auto task = plugin.SignInSilently();
    EXPECT_FALSE(task->IsDone());
    Step();
    ASSERT_TRUE(task->IsCompleted());
    EXPECT_EQ(task->Result().authCode, GoogleSignInPlugin::kDemoAuthCode);
    EXPECT_EQ(plugin.SilentSignInCount(), 1);
}

TEST_F(SignInSdksTest, TheGooglePluginScriptsItsFailures) {
    GoogleSignInPlugin plugin;
    // Even an empty configuration counts as configured; without this call the sign-ins below would
    // fault with DeveloperError.
    plugin.SetConfiguration({});
    // Three outcomes are queued for four sign-ins. They are used in call order, and the fourth,
    // with nothing scripted left, succeeds.
    plugin.ScriptOutcome(GoogleSignInPlugin::Outcome::Cancel);
    plugin.ScriptOutcome(GoogleSignInPlugin::Outcome::SignInError, services::GoogleSignInStatus::NetworkError, "offline");
    plugin.ScriptOutcome(GoogleSignInPlugin::Outcome::FaultWithoutCause);
    auto cancelled = plugin.SignIn();
    auto failed = plugin.SignIn();
    auto bare = plugin.SignIn();
    auto fine = plugin.SignIn();
    Step();
    EXPECT_TRUE(cancelled->IsCanceled());
    EXPECT_FALSE(cancelled->IsFaulted());
    ASSERT_TRUE(failed->IsFaulted());
    EXPECT_TRUE(failed->InnerExceptions()[0].isSignInError);
    EXPECT_EQ(failed->InnerExceptions()[0].message, "offline");
    // A fault can carry no inner exception at all, so code handling one must check for an empty
    // list before reading element 0.
    EXPECT_TRUE(bare->IsFaulted());
    EXPECT_TRUE(bare->InnerExceptions().empty());
    EXPECT_TRUE(fine->IsCompleted());
}

} // namespace
