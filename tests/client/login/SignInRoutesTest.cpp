// The social and Google plugin routes, their automatic repeat, their failures,
// and the switch-account logout.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/login/LoginSceneManager.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/services/AuthService.hpp"
#include "platform/services/GoogleSignInPlugin.hpp"
#include "platform/services/SocialNetworkSdk.hpp"
#include "platform/storage/CredentialStore.hpp"
#include "platform/storage/DataFiles.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

// The same player id has to come back from each route that signs in here, whichever credential the
// route sends.
constexpr const char* kBudi = "5A1B2C3D4E5F6071";

// This and the next two helpers return shared instances, so what a test scripts or stores through
// them is what the client meets.
storage::SettingsStore& Settings() { return storage::SettingsStore::Device(); }
services::SocialNetworkSdk& Social() { return services::SocialNetworkSdk::DefaultInstance(); }
services::GoogleSignInPlugin& Google() { return services::GoogleSignInPlugin::DefaultInstance(); }

// Drives the login canvas through its real buttons, with the SDK and the plugin scripted, then
// compares the stored route, the signed-in player and the names of the requests sent.
class SignInRoutesTest : public testing_support::ClientTest {
protected:
    /// Opens the method group and presses a route's button.
    bool PressRoute(const std::string& button) {
        // The route buttons are inside the group that the first click opens, so the order matters;
        // if that click fails the second is not tried.
        return Click("CanvasLogin/BtnOpenLogin") && Click("CanvasLogin/LoginMethods/" + button);
    }
    bool EnterButtonShown() {
        return RunUntil([] { return Find("CanvasLogin/BtnEnterGame") != nullptr; }, 60 * 5);
    }
    /// Signs Budi in by a route's button; true when the route was stored for the next start.
    bool SignInBy(const std::string& button, int route) {
        // The checks run left to right. The id and the stored route are read once the enter button
        // has come, when the sign-in is complete.
        return PressRoute(button) && EnterButtonShown() && DataCenter::playerInfo.playfabID == kBudi &&
               Settings().GetInt("P_loginType") == route;
    }
    // Imitates what an earlier successful run left behind. Call it before Boot(), which acts on
    // these keys.
    void StoreSignIn(int route) {
        Settings().SetInt("P_loginSession", 1);
        Settings().SetInt("P_loginType", route);
    }
    int Requests(const std::string& api) const {
        int n = 0;
        // Counts exact names; each comparison adds 0 or 1.
        for (const auto& name : localBackend()->RequestNames()) n += name == api;
        return n;
    }
};

TEST_F(SignInRoutesTest, TheSocialRouteSignsInWithTheSdkToken) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignInBy("BtnFacebook", 2));
    // Compared as a list, so the order of the permissions counts as well as their names.
    EXPECT_EQ(Social().LastPermissions(), (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    EXPECT_GE(Social().ActivateCount(), 1);
}

TEST_F(SignInRoutesTest, TheGooglePluginRouteSignsInWithTheServerAuthCode) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignInBy("BtnGoogle", 4));
    EXPECT_EQ(Google().SignInCount(), 1);
    // Must hold before the next two checks look inside the configuration.
    ASSERT_TRUE(Google().Configuration());
    EXPECT_TRUE(Google().Configuration()->requestAuthCode);
    // The server auth code is wanted from the ordinary Google sign-in; the games sign-in stays
    // off.
    EXPECT_FALSE(Google().Configuration()->useGameSignIn);
}

struct StoredRoute {
    int route;
    const char* name;
};

void PrintTo(const StoredRoute& c, std::ostream* os) { *os << c.name; }

// Runs one start for each stored number, with no button pressed at any point.
class StoredRouteTest : public SignInRoutesTest, public ::testing::WithParamInterface<StoredRoute> {};

TEST_P(StoredRouteTest, TheStoredRouteRunsAgainOnTheNextStart) {
    StoreSignIn(GetParam().route);
    // Written for all three rows before the start, although the row named for the account id is
    // the one that signs in by such an id.
    storage::CredentialStore::Write("P_secretIDLogin", "AB12CD");
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(EnterButtonShown());
    EXPECT_EQ(DataCenter::playerInfo.playfabID, kBudi);
    // The stored number and the enum value have to agree, because the number is what the next
    // start reads back to choose a route.
    EXPECT_EQ(static_cast<int>(DataCenter::playerInfo.PlayerLoginType), GetParam().route);
    // The plugin has a separate silent call for repeats, which spares the player the account
    // chooser.
    if (GetParam().route == 4) {
        EXPECT_EQ(Google().SilentSignInCount(), 1) << "silently";
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, StoredRouteTest,
                         ::testing::Values(StoredRoute{2, "Social"}, StoredRoute{3, "AccountId"},
                                           StoredRoute{4, "GooglePlugin"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Routes 0 and 1 are stored as signed in but have nothing to repeat. The start must log this, send
// no login and leave the player the open button.
TEST_F(SignInRoutesTest, AStoredRouteWithoutASignInOfItsOwnLeavesTheButtonForThePlayer) {
    for (int route : {0, 1}) {
        SCOPED_TRACE(route);
        // Made anew in each pass; a shared capture would let the message from route 0 satisfy the
        // check for route 1.
        testing_support::LogCapture log;
        // Gives the second pass a fresh client, and comes before the settings are stored so that
        // it cannot undo them.
        ResetForTests();
        StoreSignIn(route);
        ASSERT_TRUE(Boot());
        // Leaves time for a late login request to turn up before the requests are counted.
        RunFor(1.0);
        EXPECT_TRUE(log.Contains("Unsupported login type encountered."));
        // Counts cannot be negative, so a sum of 0 means that none of the three was sent.
        EXPECT_EQ(Requests("LoginWithCustomID") + Requests("LoginWithGoogleAccount") + Requests("LoginWithFacebook"), 0);
        EXPECT_NE(Find("CanvasLogin/BtnOpenLogin"), nullptr);
    }
}

TEST_F(SignInRoutesTest, WithoutAStoredSignInThePhotoCacheIsDeleted) {
    const std::string photo = storage::DataFiles::PathOf("/profil.jpg");
    const std::vector<uint8_t> bytes{1, 2, 3};
    // Asserted so that the file's absence after the start can be put down to a deletion. The bytes
    // need not be a picture, as only existence is checked.
    ASSERT_TRUE(storage::DataFiles::WriteAtomic(photo, bytes));
    ASSERT_TRUE(Boot());
    EXPECT_FALSE(storage::DataFiles::Exists(photo));
}

// What the SDK is told to answer, the error text it gives and the pop-up the player should then
// see.
struct SocialFailure {
    services::SocialNetworkSdk::LoginOutcome outcome;
    const char* error;
    const char* popUp;
};

void PrintTo(const SocialFailure& c, std::ostream* os) { *os << c.popUp; }

class SocialFailureTest : public SignInRoutesTest, public ::testing::WithParamInterface<SocialFailure> {};

TEST_P(SocialFailureTest, ARefusedSocialLoginShowsWhyAndSendsNothing) {
    ASSERT_TRUE(Boot());
    // Scripted after the start and before the press, so it applies to the login the button asks
    // for.
    Social().ScriptLogin(GetParam().outcome, GetParam().error);
    ASSERT_TRUE(PressRoute("BtnFacebook"));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 30));
    EXPECT_EQ(PopUpText(), GetParam().popUp);
    // A login that the SDK refused yields no token, so the backend must not be asked.
    EXPECT_EQ(Requests("LoginWithFacebook"), 0);
    EXPECT_NE(Find("CanvasLogin/BtnOpenLogin"), nullptr);
}

// A cancel has a fixed text of its own, while an error passes the SDK's text through after the
// same opening words.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, SocialFailureTest,
    ::testing::Values(SocialFailure{services::SocialNetworkSdk::LoginOutcome::Cancel, "",
                                    "Gagal login dengan Facebook: Login dengan Facebook dibatalkan."},
                      SocialFailure{services::SocialNetworkSdk::LoginOutcome::Error, "Koneksi terputus",
                                    "Gagal login dengan Facebook: Koneksi terputus"}));

TEST_F(SignInRoutesTest, ASocialSdkThatNeverInitialisesIsGivenUpAfterTenSeconds) {
    testing_support::LogCapture log;
    // Set before Boot(), because the SDK is initialised during the start.
    Social().SetInitBehaviour(services::SocialNetworkSdk::InitBehaviour::Never);
    ASSERT_TRUE(Boot());
    EXPECT_EQ(Find("CanvasLogin/BtnOpenLogin"), nullptr) << "the SDK routine is still waiting";
    // Less than the full 10 s is enough because Boot() has already used part of the waiting time.
    RunFor(9.5);
    EXPECT_TRUE(log.Contains("did not report initialised within 10 s"));
    // Giving up on the SDK must still free the login button, or the other routes would be lost
    // with it.
    ASSERT_TRUE(RunUntil([] { return Find("CanvasLogin/BtnOpenLogin") != nullptr; }, 30));
    ASSERT_TRUE(PressRoute("BtnFacebook"));
    // Read without running frames: the handler shows the notice at once and starts no login.
    EXPECT_EQ(PopUpText(), "Menginisialisasi Facebook.\nMohon tunggu beberapa saat.");
    EXPECT_NE(Find("CanvasLogin/LoginMethods"), nullptr) << "nothing changed";
}

// `message` is optional because a failure without any text is a case of its own, which must come
// out as "Unknown error".
struct GoogleFailure {
    services::GoogleSignInPlugin::Outcome outcome;
    std::optional<std::string> message;
    const char* popUp;
};

void PrintTo(const GoogleFailure& c, std::ostream* os) { *os << c.popUp; }

class GoogleFailureTest : public SignInRoutesTest, public ::testing::WithParamInterface<GoogleFailure> {};

TEST_P(GoogleFailureTest, APluginFailureShowsItsTextAndTheFailedState) {
    ASSERT_TRUE(Boot());
    // The NetworkError status is passed for all rows, but it appears in the expected text of the
    // SignInError row alone.
    Google().ScriptOutcome(GetParam().outcome, services::GoogleSignInStatus::NetworkError, GetParam().message);
    ASSERT_TRUE(PressRoute("BtnGoogle"));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 30));
    EXPECT_EQ(PopUpText(), GetParam().popUp);
    EXPECT_EQ(Requests("LoginWithGoogleAccount"), 0);
    // The default of -1 tells an unset key from a stored one, so 0 here proves that the failed
    // state was written.
    EXPECT_EQ(Settings().GetInt("P_loginType", -1), 0);
}

using GoogleOutcome = services::GoogleSignInPlugin::Outcome;
// A sign-in error joins status and message, giving "NetworkError - offline". Other errors show the
// message alone, and both a missing message and a fault without a cause fall back to "Unknown
// error".
INSTANTIATE_TEST_SUITE_P(
    Outcomes, GoogleFailureTest,
    ::testing::Values(
        GoogleFailure{GoogleOutcome::Cancel, std::nullopt, "Google error: Google sign-in was canceled by the user."},
        GoogleFailure{GoogleOutcome::SignInError, "offline", "Google error: Google Sign-In Error: NetworkError - offline"},
        GoogleFailure{GoogleOutcome::OtherError, "boom", "Google error: Unexpected error during Google Sign-In: boom"},
        GoogleFailure{GoogleOutcome::OtherError, std::nullopt,
                      "Google error: Unexpected error during Google Sign-In: Unknown error"},
        GoogleFailure{GoogleOutcome::FaultWithoutCause, std::nullopt,
                      "Google error: Unexpected error during Google Sign-In: Unknown error"}));

TEST_F(SignInRoutesTest, ThePlayGamesHandlerSendsAnEmptyCodeThatTheBackendRefuses) {
    ASSERT_TRUE(Boot());
    // Calls the handler directly instead of pressing a route button. The status text is expected
    // right after the call, before any frame has run.
    engine::GameObject::FindObjectOfType<LoginSceneManager>()->BtnAction_GPGSLogin();
    EXPECT_EQ(TextOf("CanvasLogin/InfoStatusPanel/TxtInfoStatus"), "Login dengan Google Play Games,\nmohon tunggu...");
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 30));
    EXPECT_EQ(PopUpText(), "Error[InvalidParams] : The sign-in credential is empty");
    // As with the plugin failures, the -1 default shows that the 0 was really stored after the
    // refusal.
    EXPECT_EQ(Settings().GetInt("P_loginSession", -1), 0);
}

TEST_F(SignInRoutesTest, ARefusedSocialSignInLogsOutOfTheSdk) {
    ASSERT_TRUE(Boot());
    // The SDK login itself succeeds here and the backend then refuses the token, so the two sides
    // would disagree unless the client logs out of the SDK.
    localBackend()->ScriptFailure("LoginWithFacebook", backend::BackendError::Make(1001, "AccountNotFound", "User not found"));
    ASSERT_TRUE(PressRoute("BtnFacebook"));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 60));
    EXPECT_EQ(PopUpText(), "Error[AccountNotFound] : User not found");
    EXPECT_EQ(Social().LogoutCount(), 1);
    EXPECT_FALSE(Social().IsLoggedIn()) << "the next attempt asks the SDK again";
}

// The logout runs in stages: the stored sign-in is gone as soon as the player confirms, the
// authentication user one frame later, and the closing text about a second after that.
TEST_F(SignInRoutesTest, SwitchingAccountSignsOutOfEverythingAndEndsTheScene) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignIn("AB12CD"));
    RunFor(2.0);  // the authentication sign-in in the background
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    // Makes the later check meaningful: without a signed-in user beforehand, its absence after the
    // logout would prove nothing.
    ASSERT_TRUE(global->fbAuth->CurrentUser());
    ASSERT_TRUE(Click("CanvasLogin/BtnSwitchAccount"));
    EXPECT_EQ(PopUpText(), "Yakin ingin ganti akun?,jika iya maka kamu harus membuka ulang aplikasi ZeLto.");
    // Switching starts from the confirmation's yes button, not from the first click.
    ASSERT_TRUE(ui::EventSystem::Click(global->btnYesPopUpPortrait->gameObject()));
    // Checked before any frame runs, so the next start finds no stored sign-in even if the
    // application is closed at once.
    EXPECT_EQ(Settings().GetInt("P_loginSession", -1), 0);
    EXPECT_EQ(Settings().GetInt("P_loginType", -1), 0);
    EXPECT_FALSE(storage::CredentialStore::Has("P_secretIDLogin"));
    Step();
    EXPECT_FALSE(global->fbAuth->CurrentUser());
    RunFor(1.1);
    EXPECT_EQ(TextOf("CanvasLogin/InfoStatusPanel/TxtInfoStatus"), "Logout berhasil,\nsilahkan buka ulang aplikasi ZeLto.");
    // No way to sign in may remain, because the closing text asks the player to open the
    // application again.
    for (const char* hidden : {"CanvasLogin/BtnOpenLogin", "CanvasLogin/BtnEnterGame", "CanvasLogin/BtnSwitchAccount",
                               "CanvasLogin/LoginMethods"})
        EXPECT_EQ(Find(hidden), nullptr) << hidden;
    EXPECT_FALSE(global->popUpCanvas->activeSelf()) << "the wait overlay is off";
}

TEST_F(SignInRoutesTest, SwitchingAwayFromTheGooglePluginSignsOutOfIt) {
    ASSERT_TRUE(Boot());
    // Signs in by the plugin's own button, since it is this route whose logout must also reach the
    // plugin.
    ASSERT_TRUE(PressRoute("BtnGoogle"));
    ASSERT_TRUE(EnterButtonShown());
    ASSERT_TRUE(Click("CanvasLogin/BtnSwitchAccount"));
    ASSERT_TRUE(ui::EventSystem::Click(GlobalScriptScene::Instance->btnYesPopUpPortrait->gameObject()));
    // Expected immediately after the confirmation, with no frames run in between.
    EXPECT_EQ(Google().SignOutCount(), 1);
}

} // namespace
