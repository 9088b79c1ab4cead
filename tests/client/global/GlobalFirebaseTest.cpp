/*
 * Checks how the global service object connects to sign-in, push messages and the realtime
 * database. InitFirebaseAuth hooks up the listeners and starts the clock; InitRealtimeDatabase
 * picks the database and, if the configuration asks for it, begins signing in. Signing in is tried
 * first, an unknown account is then created, and a failed round is repeated until the counter runs
 * out. The tests follow this through the requests the auth service recorded and through fbUser,
 * which mirrors its current user. Results arrive in later frames, so frames must run before they
 * are checked.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/models/DataCenter.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/AuthMailDomain.hpp"
#include "tests/client/global/GlobalFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using services::AuthErrorCode;
using services::AuthService;

class GlobalFirebaseTest : public global_test::GlobalFixture {
protected:
    GlobalFirebaseTest() {
        // The email and password are derived from this id, so it has to be set before any sign-in
        // begins.
        DataCenter::playerInfo.playfabID = kAccountId;
        firebase = CreateGlobal();
    }

    void Init() { firebase->InitFirebaseAuth(); }
    // Replaces the whole configuration with a default one in which just this switch is set. It
    // must be called before InitRealtimeDatabase, which reads it.
    static void UseAuth(bool on, std::string url = "") {
        ConfigVariable config;
        config.useFirebaseAuth = on;
        DataCenter::configVariable = config;
        DataCenter::urlDefinition.URL_FIREBASE_RTDB = std::move(url);
    }
    static AuthService& Auth() { return AuthService::DefaultInstance(); }
    static std::string Email() { return std::string(kAccountId) + "@" + std::string(services::kAuthMailDomain); }

    static constexpr const char* kAccountId = "A1B2C3D4E5F60789";
    GlobalScriptScene* firebase = nullptr;
};

TEST_F(GlobalFirebaseTest, InitHooksUpServicesAndMirrorsAnExistingUser) {
    // The user exists before the service object hooks up, so no later change of state can be what
    // fills fbUser.
    Auth().CreateUserWithEmailAndPasswordAsync(Email(), kAccountId);
    Frames(1);
    ASSERT_TRUE(Auth().CurrentUser());

    EXPECT_FALSE(firebase->IsServerClockRunning());
    Init();
    EXPECT_TRUE(firebase->IsServerClockRunning()) << "the clock starts inside the call";
    EXPECT_EQ(firebase->fbAuth, &Auth());
    EXPECT_EQ(firebase->fbUser, Auth().CurrentUser());
    EXPECT_EQ(Auth().StateChangedListenerCount(), 1u);
    EXPECT_EQ(services::PushMessaging::DefaultInstance().MessageListenerCount(), 1u);

    // Logout and account switching sign out through fbAuth.
    firebase->fbAuth->SignOut();
    // The sign-out reaches the mirror through the listener, which needs frames to run.
    Frames(2);
    EXPECT_FALSE(firebase->fbUser);

    // The auth and messaging services outlive this object, so listeners left behind would later
    // call into a destroyed one.
    engine::GameObject::Destroy(firebase->gameObject());
    Frames(1);
    EXPECT_EQ(Auth().StateChangedListenerCount(), 0u);
    EXPECT_EQ(services::PushMessaging::DefaultInstance().MessageListenerCount(), 0u);
}

TEST_F(GlobalFirebaseTest, DatabaseRootFromTheConfiguredAddress) {
    Init();
    // With no address given, the default database is used; the second half of the test gives one
    // and must get the instance for that address.
    UseAuth(false);
    firebase->InitRealtimeDatabase();
    EXPECT_EQ(firebase->fbData, &services::RealtimeDatabase::DefaultInstance());
    EXPECT_FALSE(firebase->fbData->IsPersistenceEnabled());
    ASSERT_TRUE(firebase->zeltoRTDBRef.IsValid());
    // The root has an empty path, so a child's path is the same as the one asked for.
    EXPECT_EQ(firebase->zeltoRTDBRef.Path(), "");
    EXPECT_EQ(firebase->zeltoRTDBRef.Child("matchResult/L1").Path(), "matchResult/L1");

    UseAuth(false, "https://zelto-match.example.test");
    firebase->InitRealtimeDatabase();
    EXPECT_EQ(firebase->fbData, &services::RealtimeDatabase::GetInstance("https://zelto-match.example.test"));
    EXPECT_NE(firebase->fbData, &services::RealtimeDatabase::DefaultInstance());
    EXPECT_EQ(firebase->zeltoRTDBRef.Database(), firebase->fbData);

    // Without the switch no sign-in is ever asked for.
    Frames(600, 0.1);
    // A full minute has passed, long enough for a delayed sign-in to have shown itself.
    EXPECT_TRUE(Auth().SignInRequests().empty());
    EXPECT_FALSE(firebase->fbUser);
}

TEST_F(GlobalFirebaseTest, NewAccountIsCreatedWithinOneRun) {
    testing_support::LogCapture log;
    Init();
    UseAuth(true);
    firebase->InitRealtimeDatabase();
    Frames(50, 0.02);  // 1 s of game time
    ASSERT_TRUE(RunUntil([&] { return firebase->fbUser.has_value(); }, 30));

    // One request of each kind: the sign-in finds no such account and the creation follows in the
    // same round.
    EXPECT_EQ(Auth().SignInRequests(), std::vector<std::string>{Email()});
    EXPECT_EQ(Auth().CreateUserRequests(), std::vector<std::string>{Email()});
    EXPECT_EQ(firebase->fbUser->email, Email());
    // The budget is still at its full 5, since a round that ends in a created account costs
    // nothing.
    EXPECT_EQ(firebase->_firebaseRepeatCounter, 5);
    // The account works with the derived password, which never reached a log line.
    EXPECT_FALSE(log.Contains(kAccountId));
    Auth().SignOut();
    // Signing in directly with the id as password proves which password the account was created
    // with.
    auto again = Auth().SignInWithEmailAndPasswordAsync(Email(), kAccountId);
    Frames(2);
    EXPECT_FALSE(again->IsFaulted());
}

TEST_F(GlobalFirebaseTest, FailedAttemptsStopAfterTheBudget) {
    Init();
    UseAuth(true);
    // Far more failures than the budget allows, so the budget is what ends the attempts and not a
    // success.
    Auth().ScriptFailure(AuthService::Operation::SignIn, {static_cast<int>(AuthErrorCode::NetworkRequestFailed), "offline"}, 100);
    firebase->InitRealtimeDatabase();
    Frames(1000, 0.02);  // 20 s
    EXPECT_EQ(Auth().SignInRequests().size(), 5u);
    // A network error does not mean that the account is unknown, so it must not lead to a
    // creation.
    EXPECT_TRUE(Auth().CreateUserRequests().empty());
    EXPECT_FALSE(firebase->fbUser);

    // Asking again after the budget is spent sends nothing, as the counter is not refilled by the
    // call.
    firebase->LoginFirebaseAuth();
    Frames(200, 0.02);
    EXPECT_EQ(Auth().SignInRequests().size(), 5u);
}

TEST_F(GlobalFirebaseTest, FailedCreationRetriesFromTheWait) {
    Init();
    UseAuth(true);
    // The first creation fails, so the account still does not exist and the second round needs
    // both requests again. That makes two of each and takes the counter from 5 to 4.
    Auth().ScriptFailure(AuthService::Operation::CreateUser, {static_cast<int>(AuthErrorCode::Failure), "quota"}, 1);
    firebase->InitRealtimeDatabase();
    ASSERT_TRUE(RunUntil([&] { return firebase->fbUser.has_value(); }, 400, 0.02));
    EXPECT_EQ(Auth().SignInRequests().size(), 2u);
    EXPECT_EQ(Auth().CreateUserRequests().size(), 2u);
    EXPECT_EQ(firebase->_firebaseRepeatCounter, 4);
}

TEST_F(GlobalFirebaseTest, ALaterCopyOfTheServiceObjectLeavesOneSetOfListeners) {
    Init();
    // The copy must withdraw without hooking up listeners of its own and without removing those of
    // the first object.
    CreateGlobal();
    Step();
    EXPECT_EQ(GlobalScriptScene::Instance.Get(), firebase);
    EXPECT_EQ(Auth().StateChangedListenerCount(), 1u);
    EXPECT_EQ(services::PushMessaging::DefaultInstance().MessageListenerCount(), 1u);
}

TEST_F(GlobalFirebaseTest, TheCredentialProviderDecidesTheAccount) {
    // Ignores the id it is given, so the address in the request can come from this provider alone.
    struct Fixed final : IAuthCredentialProvider {
        AuthCredentials CredentialsFor(std::string_view) const override {
            return {"someone@" + std::string(services::kAuthMailDomain), "long-random-secret"};
        }
    };
    // Set before the sign-in starts, as the credentials are asked for during it.
    firebase->SetCredentialProvider(std::make_shared<Fixed>());
    Init();
    UseAuth(true);
    firebase->InitRealtimeDatabase();
    ASSERT_TRUE(RunUntil([&] { return firebase->fbUser.has_value(); }, 200, 0.02));
    EXPECT_EQ(Auth().SignInRequests(), std::vector<std::string>{"someone@" + std::string(services::kAuthMailDomain)});
}

// The id is used unchanged as the password and as the part before the @. Without a given domain,
// the shared mail domain constant is used.
TEST(AccountIdCredentialProviderTest, DerivesTheLegacyAccount) {
    AccountIdCredentialProvider provider("example.test");
    const auto credentials = provider.CredentialsFor("ABC123");
    EXPECT_EQ(credentials.email, "ABC123@example.test");
    EXPECT_EQ(credentials.password, "ABC123");
    EXPECT_EQ(AccountIdCredentialProvider().CredentialsFor("X").email, "X@" + std::string(services::kAuthMailDomain));
}

} // namespace
