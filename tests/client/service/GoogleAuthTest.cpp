/*
 * Drives the browser sign-in from the consent page to the token answer and checks the ways it can
 * end. StartAuth opens the page and returns its state, Answer delivers the deep link, the
 * fixture's transport records the request and replies on a later frame, and the outcome lands in
 * successes or failures. The pending authorisation is state shared through GoogleAuth's static
 * functions, and it waits until an answer with a state or CancelPending ends it. A refresh needs
 * no browser and goes directly to the token endpoint. Several tests also check that codes and
 * tokens stay out of the log.
 */
#include "client/service/GoogleAuth.hpp"

#include <regex>

#include "GoogleAuthFixture.hpp"
#include "client/service/GoogleTokenStore.hpp"
#include "platform/storage/ProtectedKeyStore.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/RichText.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

TEST_F(GoogleAuthTest, TheConsentPageCarriesEveryParameterAndTheExchangeTheMatchingVerifier) {
    testing_support::LogCapture log;
    const std::string state = StartAuth();
    ASSERT_EQ(engine::Application::OpenedUrls().size(), 1u);
    const std::string url = engine::Application::OpenedUrls().back();
    std::smatch m;
    // The whole address must match, so a parameter that is extra, missing or out of order fails.
    // The state has the form of a version 4 UUID: its third group starts with 4 and its fourth
    // with 8, 9, a or b. The challenge has 43 characters because that is the length of a 32-byte
    // SHA-256 hash in base64url without padding.
    ASSERT_TRUE(std::regex_match(
        url, m,
        std::regex("http://127\\.0\\.0\\.1:9/o/oauth2/v2/auth\\?response_type=code&scope=openid%20email%20profile"
                   "&redirect_uri=zelto\\.auth%3A%2Foauth2callback&client_id=cid-123"
                   "&state=([0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12})"
                   "&code_challenge=([A-Za-z0-9_-]{43})&code_challenge_method=S256")))
        << url;
    EXPECT_EQ(m[1], state);
    // Kept for the comparison below: the page shows only this hash, and the verifier behind it
    // first appears in the exchange.
    const std::string challenge = m[2];
    EXPECT_TRUE(GoogleAuth::IsPending());

    Answer("state=" + state + "&code=4%2F0Abc&scope=email%20profile%20openid");
    EXPECT_EQ(authResponses, 1) << "the busy status once the answer is complete";
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, kTokenUrl);
    std::vector<std::string> names;
    for (const auto& [n, v] : requests[0].fields) names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"code", "redirect_uri", "client_id", "code_verifier", "scope", "grant_type"}));
    // The deep link carried 4%2F0Abc, so the code must be decoded before it goes into the form
    // fields.
    EXPECT_EQ(Field(requests[0], "code"), "4/0Abc");
    EXPECT_EQ(Field(requests[0], "redirect_uri"), "zelto.auth:/oauth2callback");
    EXPECT_EQ(Field(requests[0], "client_id"), "cid-123");
    // The browser's answer listed email first; the exchange repeats the scope of the consent page,
    // not the order of the answer.
    EXPECT_EQ(Field(requests[0], "scope"), "openid email profile");
    EXPECT_EQ(Field(requests[0], "grant_type"), "authorization_code");
    const std::string verifier = Field(requests[0], "code_verifier").value_or("");
    EXPECT_TRUE(std::regex_match(verifier, std::regex("[A-Za-z0-9._~-]{43,128}"))) << verifier;
    // The token endpoint makes the same comparison under PKCE: the hash of the verifier sent now
    // must equal the challenge sent with the page.
    EXPECT_EQ(Utils::CreateCodeChallenge(verifier), challenge);

    ASSERT_EQ(successes.size(), 1u);
    EXPECT_TRUE(successes[0].newAuthorisation);
    EXPECT_EQ(successes[0].token.access_token, "AT-new");
    EXPECT_EQ(successes[0].token.expires_in, 3600);
    EXPECT_EQ(successes[0].token.refresh_token, "RT-new");
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(GoogleAuth::IsPending());
    // 0Abc is the part of the code that looks the same encoded and decoded, so a logged code would
    // be found in either form.
    for (const std::string& secret : {std::string("AT-new"), std::string("RT-new"), verifier, std::string("0Abc")})
        EXPECT_FALSE(log.Contains(secret)) << "never logged: " << secret;
}

TEST_F(GoogleAuthTest, EachAuthorisationHasItsOwnStateAndVerifier) {
    const std::string first = StartAuth();
    const std::string firstChallenge = *Utils::ParseQueryString(engine::Application::OpenedUrls().back()).Get("code_challenge");
    // Starting again without an answer replaces the pending state and verifier, so the first page
    // can no longer complete a sign-in.
    const std::string second = StartAuth();
    EXPECT_NE(first, second);
    EXPECT_NE(*Utils::ParseQueryString(engine::Application::OpenedUrls().back()).Get("code_challenge"), firstChallenge);
    testing_support::LogCapture log;
    Answer("state=" + first + "&code=c&scope=openid");
    EXPECT_EQ(failures, std::vector<std::string>{"Failed Auth response, state not match"}) << "the earlier one is gone";
    EXPECT_TRUE(requests.empty());
}

// Every answer that is not ignored ends the pending authorisation; only a
// complete one with the pending state shows the busy status and reaches the
// token endpoint.
TEST_F(GoogleAuthTest, AnswersAreCheckedBeforeAnythingHappens) {
    // The rows fix the order of the checks. The state comes first, so a forged one reports the
    // mismatch even when the answer also carries an error. An error then wins over a code in the
    // same answer, and its text is escaped so that a tag such as <b> is shown and not applied.
    // Missing parameters are named together, as in "code, scope". An answer without any state is
    // ignored.
    struct Case {
        std::string query;  // "{state}" stands for the pending state
        std::string failure;  // empty: no failure
        bool ignored;
    } cases[] = {
        {"state=forged-state&code=c&scope=openid", "Failed Auth response, state not match", false},
        {"state=forged-state&error=access_denied", "Failed Auth response, state not match", false},
        {"state={state}&error=access_denied", "HandleAuthResponse Failed = " + ui::RichText::Escape("access_denied"), false},
        {"state={state}&error=%3Cb%3Ebig%3C%2Fb%3E&code=c&scope=s",
         "HandleAuthResponse Failed = " + ui::RichText::Escape("<b>big</b>"), false},
        {"state={state}&scope=openid", "HandleAuthResponse Failed = code", false},
        {"state={state}&code=c", "HandleAuthResponse Failed = scope", false},
        {"state={state}", "HandleAuthResponse Failed = code, scope", false},
        {"code=CODE-SECRET&scope=openid", "", true},
        {"", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        failures.clear();
        authResponses = 0;
        const std::string state = StartAuth();
        testing_support::LogCapture log;
        // The placeholder can be filled in only now, because the state is new for each
        // authorisation.
        Answer(std::regex_replace(c.query, std::regex("\\{state\\}"), state));
        EXPECT_TRUE(requests.empty()) << "never reaches the token endpoint";
        EXPECT_EQ(authResponses, 0) << "no busy screen";
        EXPECT_TRUE(successes.empty());
        if (c.ignored) {
            EXPECT_TRUE(failures.empty());
            EXPECT_TRUE(GoogleAuth::IsPending()) << "an ignored answer leaves the authorisation waiting";
            EXPECT_TRUE(log.Contains("without state; ignored"));
            EXPECT_FALSE(log.Contains("CODE-SECRET"));
        } else {
            EXPECT_EQ(failures, std::vector<std::string>{c.failure});
            EXPECT_FALSE(GoogleAuth::IsPending());
            // Ties the log line to a wrong state: it must appear for the two forged rows and must
            // not for the other failures.
            EXPECT_EQ(log.Contains("========Unexpected response.==========="), c.failure.starts_with("Failed Auth"));
        }
        // An ignored row leaves its authorisation waiting, which would otherwise still be pending
        // when the next row starts.
        GoogleAuth::CancelPending();
    }
}

TEST_F(GoogleAuthTest, AnAnswerAfterTheAuthorisationEndedIsIgnored) {
    enum class End { NeverStarted, AnotherRouteChosen, AlreadyAnswered };
    for (End end : {End::NeverStarted, End::AnotherRouteChosen, End::AlreadyAnswered}) {
        SCOPED_TRACE(static_cast<int>(end));
        std::string state = "never-started";
        if (end != End::NeverStarted) state = StartAuth();
        if (end == End::AnotherRouteChosen) GoogleAuth::CancelPending();
        // The forged state ends the authorisation and records a failure of its own, which is why
        // failures is cleared before the late answer.
        if (end == End::AlreadyAnswered) Answer("state=forged&code=c&scope=s");
        failures.clear();
        testing_support::LogCapture log;
        // In the last two cases the state was once the right one, yet with nothing pending the
        // answer is dropped silently and not reported as a mismatch.
        Answer("state=" + state + "&code=CODE-SECRET&scope=openid");
        EXPECT_TRUE(failures.empty());
        EXPECT_TRUE(successes.empty());
        EXPECT_EQ(authResponses, 0);
        EXPECT_TRUE(requests.empty());
        EXPECT_TRUE(log.Contains("no sign-in pending; ignored"));
        EXPECT_FALSE(log.Contains("CODE-SECRET"));
    }
}

TEST_F(GoogleAuthTest, LeavingTheSceneEndsTheAuthorisationAndSilencesTheExchangeInFlight) {
    const std::string state = StartAuth();
    // Delivered by hand because Answer would run three frames, enough for the exchange to finish
    // before the scene is left.
    net::DeepLinkSource::Main().Deliver("zelto.auth:/oauth2callback?state=" + state + "&code=c&scope=openid");
    Step();  // the answer arrives: the exchange is sent, its answer comes next frame
    ASSERT_EQ(requests.size(), 1u);
    // The transport has already queued its reply and will still call done, so the callback has to
    // cope with its GoogleAuth being gone.
    auth.reset();  // the login scene is left
    EXPECT_EQ(net::DeepLinkSource::Main().SubscriberCount(), 0u);
    Frames(3);
    EXPECT_TRUE(successes.empty()) << "a late token answer reports nothing";
    EXPECT_TRUE(failures.empty());
}

TEST_F(GoogleAuthTest, AFailedExchangeNamesTheRequestsError) {
    // The request's own error text comes first, even when the body names a cause such as
    // invalid_grant. Without a text the status is reported, as in HTTP 500. A 200 still fails when
    // its body is not JSON, its access token is empty or its expires_in is not a number.
    struct Case {
        FormPostResponse answer;
        std::string failure;
    } cases[] = {
        {{.status = 0, .body = "", .error = "Couldn't connect to server"},
         "Exchange token failed = " + ui::RichText::Escape("Couldn't connect to server")},
        {{.status = 400, .body = R"({"error":"invalid_grant"})", .error = "HTTP/1.1 400 Bad Request"},
         "Exchange token failed = " + ui::RichText::Escape("HTTP/1.1 400 Bad Request")},
        {{.status = 500, .body = "", .error = ""}, "Exchange token failed = HTTP 500"},
        {{.status = 200, .body = "<html>", .error = ""}, "Exchange token failed = invalid token answer"},
        {{.status = 200, .body = R"({"access_token":"","expires_in":3600})", .error = ""},
         "Exchange token failed = invalid token answer"},
        {{.status = 200, .body = R"({"access_token":"AT-SECRET","expires_in":"soon"})", .error = ""},
         "Exchange token failed = invalid token answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        failures.clear();
        // Has to be set before the exchange is sent, since the fixture's transport copies the
        // answer at that moment.
        answer = c.answer;
        testing_support::LogCapture log;
        Answer("state=" + StartAuth() + "&code=c&scope=openid");
        EXPECT_EQ(failures, std::vector<std::string>{c.failure});
        EXPECT_TRUE(successes.empty());
        EXPECT_FALSE(log.Contains("AT-SECRET")) << "a token is never logged";
    }
}

TEST_F(GoogleAuthTest, ARefreshSendsTheRefreshGrantAndReportsANonNewToken) {
    // No StartAuth comes first: a refresh depends on the stored token alone and not on a pending
    // authorisation.
    auth->PerformRefreshToken("RT-stored", OnSuccess(), OnFailed());
    Frames(2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, kTokenUrl);
    // Compares the exact fields in order, so a code, verifier, redirect address or scope left over
    // from the browser exchange would fail.
    EXPECT_EQ(requests[0].fields,
              (FormFields{{"client_id", "cid-123"}, {"refresh_token", "RT-stored"}, {"grant_type", "refresh_token"}}));
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_FALSE(successes[0].newAuthorisation);
    EXPECT_EQ(successes[0].token.access_token, "AT-new");
}

// A refresh refused for good deletes the stored tokens so the next sign-in
// opens the browser; other failures keep them for another refresh.
TEST_F(GoogleAuthTest, AFailedRefreshDeletesTheTokensOnlyWhenRefusedForGood) {
    // The decision rests on the error member of a JSON body, not on the status alone: 400 deletes
    // with invalid_grant but keeps with invalid_request. The bare text invalid_grant is not JSON
    // and deletes nothing. The failure texts have no "Exchange token failed" prefix, unlike those
    // of the browser exchange.
    struct Case {
        FormPostResponse answer;
        std::string failure;
        bool deleted;
    } cases[] = {
        {{.status = 400, .body = R"({"error":"invalid_grant","error_description":"Token has been expired"})", .error = ""},
         "HTTP 400", true},
        {{.status = 401, .body = R"({"error":"invalid_client"})", .error = "HTTP/1.1 401 Unauthorized"},
         ui::RichText::Escape("HTTP/1.1 401 Unauthorized"), true},
        {{.status = 400, .body = R"({"error":"invalid_request"})", .error = ""}, "HTTP 400", false},
        {{.status = 400, .body = "invalid_grant", .error = ""}, "HTTP 400", false},
        {{.status = 503, .body = "", .error = ""}, "HTTP 503", false},
        {{.status = 0, .body = "", .error = "Timeout was reached"}, ui::RichText::Escape("Timeout was reached"), false},
        {{.status = 200, .body = "{}", .error = ""}, "invalid token answer", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        failures.clear();
        // Stored again for each row, because a row that deletes the tokens would leave the next
        // one nothing to keep.
        GoogleTokenStore::Store(true, {.access_token = "AT-old", .expires_in = 3600, .refresh_token = "RT-old"});
        answer = c.answer;
        auth->PerformRefreshToken("RT-old", OnSuccess(), OnFailed());
        Frames(2);
        EXPECT_EQ(failures, std::vector<std::string>{c.failure});
        EXPECT_TRUE(successes.empty());
        const auto stored = GoogleTokenStore::Read();
        EXPECT_EQ(!stored.has_value(), c.deleted);
        // Looks into both stores by key, so that a deletion which cleared the settings but left
        // the protected refresh token, or the reverse, is noticed.
        EXPECT_EQ(storage::SettingsStore::Device().HasKey("P_googleExpire"), !c.deleted);
        EXPECT_EQ(storage::ProtectedKeyStore::Device().Read("P_googleRefreshId").has_value(), !c.deleted);
    }
}

TEST_F(GoogleAuthTest, WithoutEndpointOrTransportTheAttemptFailsClearly) {
    testing_support::LogCapture log;
    GoogleAuth::Configure({.clientId = "cid", .authorizationEndpoint = "", .tokenEndpoint = ""});
    // The returned state is empty here, as no page was opened; what counts is the failure that the
    // attempt records.
    StartAuth();
    auth->PerformRefreshToken("RT", OnSuccess(), OnFailed());
    Frames(2);
    // One failure comes from the authorisation and one from the refresh. The fixture's transport
    // is still set, so the empty endpoints alone are enough to stop both.
    EXPECT_EQ(failures, (std::vector<std::string>{"Google sign-in is not configured", "Google sign-in is not configured"}));
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    EXPECT_TRUE(log.Contains("no authorization endpoint is set"));
    EXPECT_TRUE(log.Contains("no token endpoint or HTTP transport is set"));
}

TEST_F(GoogleAuthTest, LocalEndpointsFillOnlyWhatTheBuildLeftEmpty) {
    GoogleAuth::Configure({.clientId = "cid", .authorizationEndpoint = "", .tokenEndpoint = "https://oauth2.example/token"});
    // The empty authorization endpoint becomes the local base followed by its path. The token
    // endpoint already has a value and must survive, so a configured build is not redirected.
    GoogleAuth::UseLocalEndpoints("http://127.0.0.1:4321");
    EXPECT_EQ(GoogleAuth::Settings().authorizationEndpoint, "http://127.0.0.1:4321/o/oauth2/v2/auth");
    EXPECT_EQ(GoogleAuth::Settings().tokenEndpoint, "https://oauth2.example/token");
}

} // namespace
