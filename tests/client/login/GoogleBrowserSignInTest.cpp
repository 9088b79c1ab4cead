// The browser sign-in with Google on the login scene, against the local
// backend's consent page and token endpoint over loopback HTTP: the test is
// the browser (it fetches the opened address, and the consent page answers
// the app with a deep link) or hands the deep link in itself.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/GoogleAuth.hpp"
#include "client/service/GoogleTokenStore.hpp"
#include "client/service/Utils.hpp"
#include "platform/backend/BackendJson.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/net/DeepLinkSource.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/storage/ProtectedKeyStore.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/RichText.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

// The same player id that the account-id route reaches with AB12CD, so both routes lead to one
// player and the id alone does not tell which was taken. The tests check the login type as well.
constexpr const char* kBudi = "5A1B2C3D4E5F6071";
constexpr const char* kBusy = "Login dengan Native Gmail,\nmohon tunggu...";

// The client uses the same device store, so values written here before Boot look to it like those
// of an earlier run.
storage::SettingsStore& Settings() { return storage::SettingsStore::Device(); }
const std::vector<std::string>& Opened() { return engine::Application::OpenedUrls(); }

// A test presses the browser route, then either fetches the opened address with Browse or delivers
// a deep link of its own with Answer. SignedIn and WaitForPopUp wait for the outcome.
// GoogleSignIns, HttpRequests and TokensStored then show what the attempt left behind, in requests
// and in storage.
class GoogleBrowserSignInTest : public testing_support::ClientTest {
protected:
    /// Waits for the sign-in button, opens the method group and presses the browser route.
    bool PressBrowser() {
        // The button can be there while loading or a pop-up is still active, so all three are
        // waited for. The null check comes before the use of global. A pop-up left open by an
        // earlier failure keeps this false until the wait runs out, so call ClosePopUp first.
        auto ready = [] {
            GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
            return Find("CanvasLogin/BtnOpenLogin") && global && !global->IsActiveLoadingObject() && PopUpText().empty();
        };
        // The chain stops at the first step that fails. The browser button belongs to the method
        // group, so the group is opened before it is clicked.
        return RunUntil(ready, 60 * 15) && Click("CanvasLogin/BtnOpenLogin") &&
               Click("CanvasLogin/LoginMethods/BtnGoogleBrowser");
    }
    /// The browser at `url`: the consent page answers the app on its own.
    net::HttpResponse Browse(const std::string& url) {
        // The fetch goes through the client's own HttpClient and so adds one to HttpRequests.
        // Waiting with RunUntil keeps the game running meanwhile, which lets the app react to the
        // deep link.
        auto op = net::HttpClient::Main().Get(url);
        EXPECT_TRUE(RunUntil([&] { return op->IsDone(); }, 600));
        return op->Result();
    }
    /// A deep link to the app, as the consent page hands it over.
    void Answer(const std::string& query) {
        // The query is appended as it stands, so its values must already be percent-encoded. No
        // HTTP is involved, and HttpRequests stays the same unless the client itself sends
        // something in reply.
        net::DeepLinkSource::Main().Deliver(std::string(net::DeepLinkSource::kCallbackAddress) + "?" + query);
        Frames(3);
    }
    // The state is read from the address opened last, as a real browser would carry it. It is
    // empty when nothing was opened or the address has no state.
    static std::string PendingState() {
        return Opened().empty() ? "" : Utils::ParseQueryString(Opened().back()).Get("state").value_or("");
    }
    /// Until the enter button (true) or the sign-in button (false) shows.
    bool SignedIn() {
        // Waiting for either button lets a refusal end the wait early. False also covers the case
        // where neither appeared in time, so tests of a failure check the pop-up text as well.
        RunUntil([] { return Find("CanvasLogin/BtnEnterGame") || Find("CanvasLogin/BtnOpenLogin"); }, 60 * 15);
        return Find("CanvasLogin/BtnEnterGame") != nullptr;
    }
    // A timeout returns an empty string, which then fails the caller's comparison with the
    // expected text.
    std::string WaitForPopUp() {
        RunUntil([] { return !PopUpText().empty(); }, 60 * 5);
        return PopUpText();
    }
    static void ClosePopUp() { ui::EventSystem::Click(GlobalScriptScene::Instance->btnTutupPopUpPortrait->gameObject()); }

    /// The Google sign-in requests the backend got, in order.
    std::vector<backend::LoginWithGoogleAccountRequest> GoogleSignIns() const {
        std::vector<backend::LoginWithGoogleAccountRequest> out;
        for (const auto& r : localBackend()->Requests()) {
            if (r.api != "LoginWithGoogleAccount") continue;
            backend::LoginWithGoogleAccountRequest request;
            // With EXPECT, a request that cannot be parsed is reported but still added, so the
            // number of entries keeps matching the number of requests.
            EXPECT_TRUE(jsonrecord::ParseRecord(r.json, request));
            out.push_back(request);
        }
        return out;
    }
    static size_t HttpRequests() { return net::HttpClient::Main().RequestsStarted(); }

    /// Tokens for the demo Google account, got from the stand-ins the way the client gets them.
    ResponTokenGoogle TokensFromStandIn() {
        // Goes through the whole code exchange without the client's sign-in: subscribe to deep
        // links, fetch the consent page, take the code from the link, post it with the verifier.
        // Use it with no sign-in pending, since its state "test" would not match the client's.
        std::string code;
        const auto id = net::DeepLinkSource::Main().Subscribe(
            [&](const std::string& link) { code = Utils::ParseQueryString(link).Get("code").value_or(""); });
        // A PKCE verifier has 43 to 128 characters, so 64 is within the range. The consent page
        // gets only its challenge; the verifier itself goes with the token request.
        const std::string verifier(64, 'v');
        const std::string base = localBackend()->WebBaseUrl();
        Browse(base + "/o/oauth2/v2/auth?" +
               net::EncodeForm({{"response_type", "code"},
                                {"scope", "openid email profile"},
                                {"redirect_uri", std::string(net::DeepLinkSource::kCallbackAddress)},
                                {"client_id", GoogleAuth::Settings().clientId},
                                {"state", "test"},
                                {"code_challenge", Utils::CreateCodeChallenge(verifier)},
                                {"code_challenge_method", "S256"}}));
        // The code arrives through the deep link, not in the page's response, so it may come some
        // steps after Browse has returned.
        RunUntil([&] { return !code.empty(); }, 30);
        // The callback writes to the local string by reference. It must be removed before this
        // method returns, or a later deep link would write to a string that no longer exists.
        net::DeepLinkSource::Main().Unsubscribe(id);
        // The redirect address and the client id repeat those of the consent request, and the
        // verifier must be the one its challenge was made from. Another verifier's challenge ends
        // in HTTP 400, as the test of the wrong challenge shows.
        auto op = net::HttpClient::Main().PostForm(base + "/token", {{"code", code},
                                                                     {"redirect_uri", std::string(net::DeepLinkSource::kCallbackAddress)},
                                                                     {"client_id", GoogleAuth::Settings().clientId},
                                                                     {"code_verifier", verifier},
                                                                     {"grant_type", "authorization_code"}});
        EXPECT_TRUE(RunUntil([&] { return op->IsDone(); }, 600));
        ResponTokenGoogle token;
        EXPECT_TRUE(ResponTokenGoogle::Parse(op->Result().body, token)) << op->Result().body;
        return token;
    }
    // Call this before Boot, since the stored sign-in is repeated at the start. Type 5 is what a
    // completed browser sign-in leaves, together with LOGIN_TYPE::GOOGLE_NATIVE.
    static void StoreSignIn() {
        Settings().SetInt("P_loginSession", 1);
        Settings().SetInt("P_loginType", 5);
    }
    // True as soon as one of the three values is left. EXPECT_FALSE therefore proves that all are
    // gone, while a true result proves only that at least one is there.
    static bool TokensStored() {
        return storage::ProtectedKeyStore::Device().Read("P_googleToken") ||
               storage::ProtectedKeyStore::Device().Read("P_googleRefreshId") || Settings().HasKey("P_googleExpire");
    }
};

TEST_F(GoogleBrowserSignInTest, TheBrowserAnswerIsExchangedAndTheAccessTokenSignsIn) {
    testing_support::LogCapture log;
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(PressBrowser());
    ASSERT_EQ(Opened().size(), 1u);
    const std::string url = Opened().back();
    std::smatch m;
    // The pattern fixes the order of the parameters as well as their form. The state must be a
    // random (version 4) UUID, with 4 opening the third group and 8, 9, a or b the fourth. The
    // challenge is a SHA-256 in unpadded base64url: 256 bits at 6 a character make 43 characters.
    ASSERT_TRUE(std::regex_match(
        url, m,
        std::regex(localBackend()->WebBaseUrl() +
                   "/o/oauth2/v2/auth\\?response_type=code&scope=openid%20email%20profile"
                   "&redirect_uri=zelto\\.auth%3A%2Foauth2callback&client_id=zelto-local-client"
                   "&state=[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"
                   "&code_challenge=[A-Za-z0-9_-]{43}&code_challenge_method=S256")))
        << url;
    // Until the browser answers, the other routes stay on offer.
    EXPECT_NE(Find("CanvasLogin/LoginMethods/BtnVorkaId"), nullptr);
    EXPECT_EQ(Find("CanvasLogin/InfoStatusPanel"), nullptr);

    // Fetching the page is what triggers the deep link, so the busy text is looked for only after
    // it.
    const auto page = Browse(url);
    EXPECT_EQ(page.statusCode, 200);
    EXPECT_NE(page.body.find("Halaman ini boleh ditutup."), std::string::npos);
    ASSERT_TRUE(RunUntil([] { return TextOf("CanvasLogin/InfoStatusPanel/TxtInfoStatus") == kBusy; }, 10));
    EXPECT_EQ(Find("CanvasLogin/LoginMethods"), nullptr);
    ASSERT_TRUE(SignedIn());

    EXPECT_EQ(DataCenter::playerInfo.playfabID, kBudi);
    EXPECT_EQ(DataCenter::playerInfo.PlayerLoginType, LOGIN_TYPE::GOOGLE_NATIVE);
    EXPECT_EQ(Settings().GetInt("P_loginType"), 5);
    EXPECT_EQ(Settings().GetInt("P_loginSession"), 1);
    const auto stored = GoogleTokenStore::Read();
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->refreshToken.empty());
    EXPECT_EQ(stored->token.refresh_token, stored->refreshToken);
    // The expiry is kept 300 seconds early: 3599 - 300 = 3299 seconds from now. The comparison is
    // exact, so the device clock must read the same second here as when the token was stored.
    EXPECT_EQ(stored->expireUnixSeconds, engine::DeviceClock::UtcNow().ToUnixSeconds() + 3599 - 300);
    const auto signIns = GoogleSignIns();
    ASSERT_EQ(signIns.size(), 1u);
    // The backend gets the access token that was stored, and the field for a server code stays
    // empty: the code was already spent in the exchange.
    EXPECT_EQ(signIns[0].accessToken, stored->token.access_token);
    EXPECT_EQ(signIns[0].serverAuthCode, "");
    EXPECT_EQ(signIns[0].createAccount, true);
    EXPECT_TRUE(signIns[0].infoRequestParameters && signIns[0].infoRequestParameters->getUserReadOnlyData);
    EXPECT_FALSE(GoogleAuth::IsPending());
    for (const std::string& secret : {stored->token.access_token, stored->refreshToken})
        EXPECT_FALSE(log.Contains(secret)) << "never logged";
}

TEST_F(GoogleBrowserSignInTest, AChallengeThatIsNotTheVerifiersFailsTheExchange) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(PressBrowser());
    ASSERT_EQ(Opened().size(), 1u);
    // The consent page gets another challenge than the one the client computed.
    const std::string url =
        std::regex_replace(Opened().back(), std::regex("code_challenge=[A-Za-z0-9_-]{43}"),
                           "code_challenge=" + Utils::CreateCodeChallenge(std::string(50, 'x')));
    // regex_replace returns its input unchanged when nothing matches. Without this check a change
    // in the address format would send the client's own challenge, and the exchange would succeed.
    ASSERT_NE(url, Opened().back());
    Browse(url);
    EXPECT_EQ(WaitForPopUp(), "Exchange token failed = " + ui::RichText::Escape("HTTP 400"));
    EXPECT_FALSE(SignedIn());
    EXPECT_TRUE(GoogleSignIns().empty());
    EXPECT_FALSE(TokensStored());
    // The default of -1 tells a session flag written as 0 from one that was never written.
    EXPECT_EQ(Settings().GetInt("P_loginSession", -1), 0);
}

TEST_F(GoogleBrowserSignInTest, AStoredFreshTokenSignsInAgainWithoutTheBrowser) {
    StoreSignIn();
    // 3600 seconds less the 300 held back leave 3300, so the token is still fresh when Boot
    // repeats the sign-in.
    GoogleTokenStore::Store(true, {.access_token = "demo-google-budi", .expires_in = 3600, .refresh_token = "RT-kept"});
    // The stored text is kept so that the last check can show it was not written again, as a
    // refresh would have done.
    const std::string tokenBefore = *storage::ProtectedKeyStore::Device().Read("P_googleToken");
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(SignedIn());
    EXPECT_EQ(DataCenter::playerInfo.playfabID, kBudi);
    EXPECT_TRUE(Opened().empty());
    ASSERT_EQ(GoogleSignIns().size(), 1u);
    EXPECT_EQ(GoogleSignIns()[0].accessToken, "demo-google-budi");
    EXPECT_EQ(storage::ProtectedKeyStore::Device().Read("P_googleToken"), tokenBefore) << "no refresh";
}

// The edge case of the route: an hour's token is kept for 55 minutes.
TEST_F(GoogleBrowserSignInTest, AnExpiredTokenIsRefreshedAndTheRefreshTokenKept) {
    ASSERT_TRUE(Boot());
    const ResponTokenGoogle first = TokensFromStandIn();
    ASSERT_FALSE(first.refresh_token.empty());
    GoogleTokenStore::Store(true, first);
    // The clock moves 56 * 60 = 3360 seconds on, past the 3299 for which a token of 3599 seconds
    // is kept. The token is then expired for the client, though 239 seconds of its stated life
    // remain.
    engine::DeviceClock::SetUtcNow(engine::DeviceClock::UtcNow().AddSeconds(56 * 60));
    ASSERT_TRUE(PressBrowser());
    ASSERT_TRUE(SignedIn());
    EXPECT_TRUE(Opened().empty()) << "no browser for a refresh";
    EXPECT_EQ(DataCenter::playerInfo.playfabID, kBudi);
    const auto stored = GoogleTokenStore::Read();
    ASSERT_TRUE(stored);
    // The access token must be a new one while the refresh token stays, so the store has to carry
    // the old refresh token over into the renewed entry.
    EXPECT_NE(stored->token.access_token, first.access_token);
    EXPECT_EQ(stored->refreshToken, first.refresh_token);
    EXPECT_TRUE(stored->IsFresh(engine::DeviceClock::UtcNow()));
    ASSERT_EQ(GoogleSignIns().size(), 1u);
    EXPECT_EQ(GoogleSignIns()[0].accessToken, stored->token.access_token);
}

TEST_F(GoogleBrowserSignInTest, ARefusedRefreshDeletesTheTokensSoTheNextAttemptOpensTheBrowser) {
    StoreSignIn();
    GoogleTokenStore::Store(true, {.access_token = "AT-old", .expires_in = 3600, .refresh_token = "1//revoked"});
    Settings().SetString("P_googleExpire", "yesterday");  // unreadable: expired
    ASSERT_TRUE(Boot());
    // The text lacks the "Exchange token failed" of a refused code exchange, which shows that the
    // refresh is what was refused.
    EXPECT_EQ(WaitForPopUp(), ui::RichText::Escape("HTTP 400"));
    EXPECT_FALSE(SignedIn());
    EXPECT_FALSE(TokensStored());
    EXPECT_TRUE(GoogleSignIns().empty());
    EXPECT_EQ(Settings().GetInt("P_loginSession", -1), 0);
    ClosePopUp();
    ASSERT_TRUE(PressBrowser());
    EXPECT_EQ(Opened().size(), 1u);
    EXPECT_TRUE(GoogleAuth::IsPending());
}

TEST_F(GoogleBrowserSignInTest, AnExpiredTokenWithoutRefreshTokenGoesBackToTheBrowser) {
    StoreSignIn();
    // Only the token is written, with no refresh token and no expiry time. It therefore counts as
    // expired and there is nothing to renew it with.
    storage::ProtectedKeyStore::Device().Write("P_googleToken", R"({"access_token":"AT-old","expires_in":3600})");
    ASSERT_TRUE(Boot());
    RunFor(1.0);
    // No button was pressed: the stored sign-in alone opens the browser when the game starts.
    EXPECT_EQ(Opened().size(), 1u);
    EXPECT_TRUE(GoogleAuth::IsPending());
    EXPECT_TRUE(PopUpText().empty());
}

// A failed backend sign-in of the route signs out of it: the next attempt opens the browser.
TEST_F(GoogleBrowserSignInTest, ARefusedSignInDeletesTheTokens) {
    ASSERT_TRUE(Boot());
    // The tokens are stored after Boot and without StoreSignIn, so nothing signs in by itself and
    // the first press is what uses them.
    GoogleTokenStore::Store(true, {.access_token = "demo-google-budi", .expires_in = 3600, .refresh_token = "RT"});
    localBackend()->ScriptFailure("LoginWithGoogleAccount", backend::BackendError::Make(1001, "AccountNotFound", "User not found"));
    ASSERT_TRUE(PressBrowser());
    EXPECT_EQ(WaitForPopUp(), "Error[AccountNotFound] : User not found");
    // The first attempt used the stored token and opened no browser. The single address after the
    // second press therefore comes from that press and shows that the tokens were gone.
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(TokensStored());
    ClosePopUp();
    ASSERT_TRUE(PressBrowser());
    EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(GoogleBrowserSignInTest, AForgedAnswerFailsWithoutATokenRequestAndTheRealOneThenIsIgnored) {
    testing_support::LogCapture log;
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(PressBrowser());
    // The genuine address is copied before the forged answer, so the browser can still finish with
    // it afterwards.
    const std::string url = Opened().back();
    const size_t requests = HttpRequests();
    Answer("state=forged&code=4%2F0evil&scope=openid");
    EXPECT_EQ(WaitForPopUp(), "Failed Auth response, state not match");
    EXPECT_EQ(HttpRequests(), requests) << "never reaches the token endpoint";
    EXPECT_NE(Find("CanvasLogin/BtnOpenLogin"), nullptr);
    EXPECT_FALSE(GoogleAuth::IsPending());
    // The browser's own answer, now stale, changes nothing.
    ClosePopUp();
    Browse(url);
    Frames(10);
    EXPECT_TRUE(log.Contains("no sign-in pending"));
    EXPECT_TRUE(PopUpText().empty());
    // Browse itself is the one extra request. A second would mean that the client had tried to
    // exchange the late code.
    EXPECT_EQ(HttpRequests(), requests + 1) << "only the browser's page";
    EXPECT_FALSE(TokensStored());
    EXPECT_TRUE(GoogleSignIns().empty());
}

TEST_F(GoogleBrowserSignInTest, ADeepLinkWithNothingPendingIsIgnored) {
    testing_support::LogCapture log;
    ASSERT_TRUE(Boot());
    const size_t requests = HttpRequests();
    Answer("state=s1&code=4%2F0Ab&scope=openid");
    EXPECT_TRUE(log.Contains("no sign-in pending"));
    // "4%2F0Ab" in the link decodes to "4/0Ab", and that decoded form is what must not appear in
    // the log.
    EXPECT_FALSE(log.Contains("4/0Ab"));
    EXPECT_TRUE(PopUpText().empty());
    EXPECT_EQ(HttpRequests(), requests);
    EXPECT_NE(Find("CanvasLogin/BtnOpenLogin"), nullptr);
}

TEST_F(GoogleBrowserSignInTest, AnotherRouteChosenWhileTheBrowserIsOpenEndsTheBrowserSignIn) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(PressBrowser());
    const std::string url = Opened().back();
    ASSERT_TRUE(Click("CanvasLogin/LoginMethods/BtnVorkaId"));
    ASSERT_TRUE(Type("CanvasLogin/VorkaIdPanel/InputVorkaId", "AB12CD"));
    ASSERT_TRUE(Click("CanvasLogin/VorkaIdPanel/BtnMasuk"));
    // Confirming the other route already drops the pending sign-in, before that route has
    // finished. The late browser answer then finds nothing to complete.
    EXPECT_FALSE(GoogleAuth::IsPending());
    ASSERT_TRUE(SignedIn());
    Browse(url);  // the player finishes in the browser after all
    Frames(10);
    // Type 3 is the account-id route's. A late Google answer that was accepted would have changed
    // it to 5.
    EXPECT_EQ(Settings().GetInt("P_loginType"), 3);
    EXPECT_TRUE(GoogleSignIns().empty());
    EXPECT_FALSE(TokensStored());
    EXPECT_TRUE(PopUpText().empty());
    EXPECT_NE(Find("CanvasLogin/BtnEnterGame"), nullptr);
}

TEST_F(GoogleBrowserSignInTest, SwitchingAccountDeletesTheTokens) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(PressBrowser());
    Browse(Opened().back());
    ASSERT_TRUE(SignedIn());
    // Without this check the last one would also pass if no token had ever been stored.
    ASSERT_TRUE(TokensStored());
    ASSERT_TRUE(Click("CanvasLogin/BtnSwitchAccount"));
    ASSERT_TRUE(ui::EventSystem::Click(GlobalScriptScene::Instance->btnYesPopUpPortrait->gameObject()));
    EXPECT_FALSE(TokensStored());
}

// The browser's answer for the pending sign-in, when it is not a complete one.
struct FailedAnswer {
    // Used as the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    std::string query;  // after "state=<pending>"
    std::string popUp;
};

// Parameters are added through WithParamInterface because the fixture below it is an ordinary one.
// The base fixture's own tests are not repeated for each answer.
class GoogleBrowserAnswerTest : public GoogleBrowserSignInTest, public ::testing::WithParamInterface<FailedAnswer> {};

TEST_P(GoogleBrowserAnswerTest, FailsWithThePopUpAndLeavesTheRoutesOpen) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(PressBrowser());
    const size_t requests = HttpRequests();
    // The state is the pending one, so the answer gets past the state check and fails for its own
    // content.
    Answer("state=" + PendingState() + GetParam().query);
    EXPECT_EQ(WaitForPopUp(), GetParam().popUp);
    EXPECT_EQ(HttpRequests(), requests);
    EXPECT_FALSE(GoogleAuth::IsPending());
    EXPECT_NE(Find("CanvasLogin/BtnOpenLogin"), nullptr);
    EXPECT_EQ(Find("CanvasLogin/InfoStatusPanel"), nullptr);
    EXPECT_EQ(Settings().GetInt("P_loginSession", -1), 0);
    EXPECT_FALSE(TokensStored());
}

// The first two rows carry neither code nor scope, yet report the error: it takes precedence over
// missing members. In the second, %3Cb%3Eno%3C%2Fb%3E decodes to <b>no</b>, which must appear
// escaped and not as markup. When both members are missing they are listed in one message, code
// before scope.
INSTANTIATE_TEST_SUITE_P(
    Answers, GoogleBrowserAnswerTest,
    ::testing::Values(FailedAnswer{"Cancelled", "&error=access_denied",
                                   "HandleAuthResponse Failed = " + ui::RichText::Escape("access_denied")},
                      FailedAnswer{"ErrorWithMarkup", "&error=%3Cb%3Eno%3C%2Fb%3E",
                                   "HandleAuthResponse Failed = " + ui::RichText::Escape("<b>no</b>")},
                      FailedAnswer{"NoScope", "&code=4%2F0Ab", "HandleAuthResponse Failed = scope"},
                      FailedAnswer{"NoCode", "&scope=openid", "HandleAuthResponse Failed = code"},
                      FailedAnswer{"NeitherCodeNorScope", "", "HandleAuthResponse Failed = code, scope"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
