// The stand-ins for Google's consent page and token endpoint, reached over
// loopback HTTP as the browser and the client reach them.
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/backend/local/LocalBackend.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/net/DeepLinkSource.hpp"
#include "platform/net/HttpClient.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

using namespace backend;
using Fields = std::vector<std::pair<std::string, std::string>>;

// The playFabId that the endpoint-issued access token and the fixed token demo-google-budi must
// both resolve to.
constexpr const char* kBudi = "5A1B2C3D4E5F6071";
constexpr const char* kCallback = "zelto.auth:/oauth2callback";
constexpr const char* kVerifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";  // the example of RFC 7636
// The S256 form of kVerifier: its SHA-256 hash in base64url without padding. The two constants
// belong together, so changing one alone makes every standard exchange fail.
constexpr const char* kChallenge = "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM";

// Holds one in-memory backend with its web server, an HTTP client and a listener for deep links. A
// consent request therefore has two results to look at: the page, which comes back through http,
// and the redirect, which arrives in links.
class GoogleEndpointsTest : public testing_support::EngineTest {
protected:
    // The webServer option stays at its default here, since the tests reach the endpoints through
    // WebBaseUrl. The subscription captures this, which ties its life to the fixture's.
    GoogleEndpointsTest() {
        std::string error;
        local = LocalBackend::Open({.contentDir = "", .dataDir = ":memory:"}, &error);
        EXPECT_TRUE(local) << error;
        subscription = net::DeepLinkSource::Main().Subscribe([this](const std::string& link) { links.push_back(link); });
    }
    // The link source is shared through Main() and outlives the fixture, so the listener goes
    // first; a link arriving later would be pushed into a destroyed vector. The client is reset
    // while the server it talks to still exists.
    ~GoogleEndpointsTest() override {
        net::DeepLinkSource::Main().Unsubscribe(subscription);
        http.Reset();
    }

    // Drives frames until the request is done, then a few more, so that links is up to date when
    // the caller reads it. Running into the limit of 600 records a failure but does not leave the
    // method.
    net::HttpResponse Await(const net::HttpHandle& op) {
        EXPECT_TRUE(RunUntil([&] { return op->IsDone(); }, 600));
        Frames(3);  // the deep link, handed over from the server's thread
        return op->Result();
    }

    // Builds the standard valid consent query with some parameters changed. A change replaces the
    // parameter of that name, and the value "-" only removes it: {"scope", "-"} leaves six
    // parameters, while {"state", "x"} leaves seven with state moved to the end.
    static Fields Consent(Fields changes = {}) {
        Fields query = {{"response_type", "code"},  {"scope", "openid email profile"},
                        {"redirect_uri", kCallback}, {"client_id", "cid-1"},
                        {"state", "st-1"},           {"code_challenge", kChallenge},
                        {"code_challenge_method", "S256"}};
        for (auto& [name, value] : changes) {
            // Removing first keeps each name single in the query, so the server cannot pick up the
            // standard value beside the changed one.
            std::erase_if(query, [&](const auto& f) { return f.first == name; });
            if (value != "-") query.emplace_back(name, value);
        }
        return query;
    }
    net::HttpResponse Authorize(const Fields& query) {
        // EncodeForm escapes the values, so a state such as "a b&c" reaches the server as one
        // parameter.
        return Await(http.Get(local->WebBaseUrl() + "/o/oauth2/v2/auth?" + net::EncodeForm(query)));
    }
    /// The last deep link's query as a map.
    std::map<std::string, std::string> LastAnswer() const {
        std::map<std::string, std::string> answer;
        // With no link, or a link without a query, the map stays empty, and indexing it then
        // yields an empty string instead of failing.
        if (links.empty()) return answer;
        const std::string& link = links.back();
        const auto q = link.find('?');
        if (q == std::string::npos) return answer;
        // Values come back unescaped; should a name occur twice, the later value wins.
        for (auto& [n, v] : net::DecodeForm(std::string_view(link).substr(q + 1))) answer[n] = v;
        return answer;
    }
    /// A code for the standard request.
    std::string NewCode() {
        // The page itself is dropped, because the code travels only in the deep link. Each call
        // makes a full consent round trip, and a refused one gives an empty string.
        Authorize(Consent());
        return LastAnswer()["code"];
    }
    net::HttpResponse Token(const Fields& form) { return Await(http.PostForm(local->WebBaseUrl() + "/token", form)); }
    // The field order matters: the tests replace redirect_uri at index 1 and client_id at index 2
    // by position.
    Fields Exchange(const std::string& code, const std::string& verifier = kVerifier) const {
        return {{"code", code},         {"redirect_uri", kCallback}, {"client_id", "cid-1"},
                {"code_verifier", verifier}, {"scope", "openid email profile"}, {"grant_type", "authorization_code"}};
    }
    // Parses without exceptions, so a body that is not JSON becomes a discarded value.
    static Json Body(const net::HttpResponse& r) { return Json::parse(r.body, nullptr, false); }

    /// Who the access token signs in; empty when nobody.
    std::string SignedInBy(const std::string& accessToken) {
        // Unset means no answer yet, while an empty string means the sign-in was refused; the wait
        // below depends on that difference.
        std::optional<std::string> who;
        // Without createAccount an unknown or retired token is refused. With it, such a token
        // could open a new account and look valid.
        local->LoginWithGoogleAccount(
            {.titleId = "T", .serverAuthCode = "", .accessToken = accessToken, .createAccount = false},
            [&](const LoginResult& r) { who = r.playFabId; }, [&](const BackendError&) { who = ""; });
        EXPECT_TRUE(RunUntil([&] { return who.has_value(); }, 200));
        return who.value_or("");
    }

    // Declared before http, hence destroyed after it.
    std::unique_ptr<LocalBackend> local;
    net::HttpClient http;
    net::DeepLinkSource::SubscriptionId subscription = 0;
    // Received links, oldest first. LastAnswer reads the newest, and a test that counts links must
    // start from an empty list.
    std::vector<std::string> links;
};

TEST_F(GoogleEndpointsTest, TheConsentPageAnswersTheAppAndTheCodeBuysTokensForTheDemoGoogleAccount) {
    // The space and the ampersand check the escaping in both directions; an unescaped "&" would
    // cut the state short at "a b".
    const auto page = Authorize(Consent({{"state", "a b&c"}}));
    EXPECT_EQ(page.statusCode, 200);
    EXPECT_NE(page.body.find("Halaman ini boleh ditutup."), std::string::npos);
    ASSERT_EQ(links.size(), 1u);
    // The raw link is compared as well as the decoded one, which fixes the order of state before
    // code and the space written as %20, not "+".
    EXPECT_TRUE(links[0].starts_with(std::string(kCallback) + "?state=a%20b%26c&code=")) << links[0];
    auto answer = LastAnswer();
    EXPECT_EQ(answer["state"], "a b&c");
    EXPECT_EQ(answer["scope"], "openid email profile");
    ASSERT_FALSE(answer["code"].empty());

    // Succeeds because the verifier hashes to the challenge that the consent request carried, and
    // client and callback are the same as there.
    const auto tokens = Token(Exchange(answer["code"]));
    ASSERT_EQ(tokens.statusCode, 200) << tokens.body;
    const Json body = Body(tokens);
    const std::string access = body.value("access_token", "");
    const std::string refresh = body.value("refresh_token", "");
    EXPECT_FALSE(access.empty());
    EXPECT_FALSE(refresh.empty());
    EXPECT_EQ(body.value("expires_in", 0), 3599);
    EXPECT_EQ(body.value("token_type", ""), "Bearer");
    EXPECT_EQ(SignedInBy(access), kBudi);
    EXPECT_EQ(SignedInBy("demo-google-budi"), kBudi) << "the demo player's own credential stays";

    // The code was good for one exchange.
    const auto again = Token(Exchange(answer["code"]));
    // The same form as the successful exchange, so only the spent code can be the reason for the
    // refusal.
    EXPECT_EQ(again.statusCode, 400);
    EXPECT_EQ(Body(again).value("error", ""), "invalid_grant");

    // A refresh gives a new access token, keeps the refresh token, and retires the old access token.
    const auto refreshed = Token({{"client_id", "cid-1"}, {"refresh_token", refresh}, {"grant_type", "refresh_token"}});
    ASSERT_EQ(refreshed.statusCode, 200) << refreshed.body;
    const std::string newAccess = Body(refreshed).value("access_token", "");
    // The answer leaves the refresh token out, so a client has to hold on to the one from the
    // first exchange.
    EXPECT_FALSE(Body(refreshed).contains("refresh_token"));
    EXPECT_NE(newAccess, access);
    EXPECT_EQ(SignedInBy(newAccess), kBudi);
    EXPECT_EQ(SignedInBy(access), "");
    // The second use of the same refresh token: unlike a code, it is not spent by being used.
    EXPECT_EQ(Token({{"client_id", "cid-1"}, {"refresh_token", refresh}, {"grant_type", "refresh_token"}}).statusCode, 200);
}

TEST_F(GoogleEndpointsTest, TheExchangeNeedsTheVerifierOfTheChallengeAndTheSameClientAndCallback) {
    struct Case {
        const char* name;
        Fields form;
        int status;
        const char* error;
    };
    // As long as the valid verifier, 43 characters, so its length cannot be what gets it refused.
    const std::string otherVerifier(43, 'a');
    // The whole table is built before the first exchange, and each NewCode() in it runs a consent
    // request of its own. Every case thus has a fresh code, and one case cannot spend the code of
    // another.
    const std::vector<Case> cases = {
        {"another verifier", Exchange(NewCode(), otherVerifier), 400, "invalid_grant"},
        {"the challenge as verifier", Exchange(NewCode(), kChallenge), 400, "invalid_grant"},
        {"a short verifier", Exchange(NewCode(), "abc"), 400, "invalid_grant"},
        {"an unknown code", Exchange("4/0unknown"), 400, "invalid_grant"},
        {"no verifier", {{"code", NewCode()}, {"redirect_uri", kCallback}, {"client_id", "cid-1"}, {"grant_type", "authorization_code"}},
         400, "invalid_request"},
        {"another client", [&] { auto f = Exchange(NewCode()); f[2].second = "cid-2"; return f; }(), 400, "invalid_grant"},
        {"another callback", [&] { auto f = Exchange(NewCode()); f[1].second = "zelto.auth:/other"; return f; }(), 400,
         "invalid_grant"},
        {"an unknown grant", {{"grant_type", "password"}}, 400, "unsupported_grant_type"},
        {"an unknown refresh token", {{"client_id", "cid-1"}, {"refresh_token", "1//nope"}, {"grant_type", "refresh_token"}},
         400, "invalid_grant"},
        {"a refresh without token", {{"client_id", "cid-1"}, {"grant_type", "refresh_token"}}, 400, "invalid_request"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Token(c.form);
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(Body(r).value("error", ""), c.error);
        EXPECT_FALSE(Body(r).contains("access_token"));
    }
    // A refused verifier used the code up: the right one no longer helps.
    const std::string code = NewCode();
    // The first exchange fails on the verifier, the second on the code that the first one used up,
    // although its own verifier is right.
    EXPECT_EQ(Token(Exchange(code, otherVerifier)).statusCode, 400);
    EXPECT_EQ(Token(Exchange(code)).statusCode, 400);
}

TEST_F(GoogleEndpointsTest, AFaultyConsentRequestAnswersWithAnErrorOrAnErrorPage) {
    struct Case {
        Fields changes;
        const char* error;  // the deep link's "error"; null: an error page and no deep link
    };
    // The changes go through Consent, so "-" stands for a missing parameter.
    const std::vector<Case> cases = {
        {{{"response_type", "token"}}, "unsupported_response_type"},
        {{{"scope", "-"}}, "invalid_scope"},
        {{{"code_challenge_method", "plain"}}, "invalid_request"},
        {{{"code_challenge", "-"}}, "invalid_request"},
        {{{"code_challenge", "short"}}, "invalid_request"},
        {{{"redirect_uri", "https://evil.example/cb"}}, nullptr},
        {{{"client_id", "-"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(net::EncodeForm(c.changes));
        // Drops the links of earlier cases; otherwise the check for no link would fail and
        // LastAnswer could read an old answer.
        links.clear();
        const auto page = Authorize(Consent(c.changes));
        // These are the cases with a foreign callback or no client id: the fault is shown on the
        // page itself and nothing is sent to the callback.
        if (!c.error) {
            EXPECT_EQ(page.statusCode, 400);
            EXPECT_TRUE(links.empty());
            continue;
        }
        // When the error goes to the app by deep link, the page in the browser still loads
        // normally.
        EXPECT_EQ(page.statusCode, 200);
        auto answer = LastAnswer();
        EXPECT_EQ(answer["error"], c.error);
        // The state comes back with an error too, so the app can match the refusal to its request.
        EXPECT_EQ(answer["state"], "st-1");
        EXPECT_EQ(answer.count("code"), 0u);
    }
}

} // namespace
