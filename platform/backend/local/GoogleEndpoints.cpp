// Loopback stand-ins for Google's two sign-in endpoints, so that the browser
// sign-in runs end to end without Google.
//
// The consent page (GET /o/oauth2/v2/auth) consents at once: it issues a code
// bound to the request's client, callback address and PKCE challenge, hands
// the answer to the app as a deep link (the server runs in the client's own
// process) and tells the browser it may be closed. The token endpoint
// (POST /token) answers code and refresh grants; a code is used once, within
// ten minutes, and only with the verifier whose S256 digest is its challenge.
// The tokens it issues belong to the first demo player with a Google
// credential: the access token becomes that player's Google credential, so
// LoginWithGoogleAccount finds the player, and replaces the one issued before
// (the store does not grow with every refresh).
#include <array>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "platform/backend/local/LocalBackend.hpp"
#include "platform/backend/local/LocalBackendImpl.hpp"
#include "platform/backend/local/WebEndpoints.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/net/DeepLinkSource.hpp"
#include "platform/net/HttpRequest.hpp"

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;
using Fields = std::vector<std::pair<std::string, std::string>>;

constexpr auto kCodeLifetime = std::chrono::minutes(10);
constexpr size_t kMaxPendingCodes = 64;
constexpr int kAccessTokenSeconds = 3599;
constexpr const char* kGoogle = "google";
constexpr const char* kGoogleRefresh = "google-refresh";

constexpr const char* kClosePage =
    "<!doctype html><html lang=\"id\"><head><meta charset=\"utf-8\"><title>ZeLto</title></head>"
    "<body><p>Jawaban login sudah dikirim ke ZeLto. Halaman ini boleh ditutup.</p></body></html>";

struct IssuedCode {
    std::string clientId;
    std::string redirectUri;
    std::string challenge;
    std::string scope;
    Clock::time_point expires;
};

// Codes waiting for their exchange, oldest first; reached under the backend's lock.
struct PendingCodes {
    std::map<std::string, IssuedCode> byCode;
    std::deque<std::string> order;

    void Add(std::string code, IssuedCode issued) {
        while (order.size() >= kMaxPendingCodes) {
            byCode.erase(order.front());
            order.pop_front();
        }
        order.push_back(code);
        byCode.emplace(std::move(code), std::move(issued));
    }
    // Codes are good for one exchange, whatever its outcome.
    std::optional<IssuedCode> Take(const std::string& code) {
        auto it = byCode.find(code);
        if (it == byCode.end()) return std::nullopt;
        IssuedCode issued = std::move(it->second);
        byCode.erase(it);
        std::erase(order, code);
        if (Clock::now() > issued.expires) return std::nullopt;
        return issued;
    }
};

std::string Find(const Fields& fields, std::string_view name) {
    for (const auto& [n, v] : fields)
        if (n == name) return v;
    return {};
}

std::string Base64Url(const unsigned char* bytes, size_t size) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    uint32_t bits = 0;
    int held = 0;
    for (size_t i = 0; i < size; ++i) {
        bits = (bits << 8) | bytes[i];
        held += 8;
        while (held >= 6) {
            held -= 6;
            out += kAlphabet[(bits >> held) & 63];
        }
    }
    if (held > 0) out += kAlphabet[(bits << (6 - held)) & 63];
    return out;
}

// A secret of 32 random bytes; empty when the random source fails.
std::string NewSecret(std::string_view prefix) {
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return {};
    return std::string(prefix) + Base64Url(bytes.data(), bytes.size());
}

std::string S256(std::string_view verifier) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
    return Base64Url(digest, sizeof digest);
}

// 43 to 128 characters of the unreserved set, as PKCE requires of verifiers.
bool IsVerifier(std::string_view text) {
    if (text.size() < 43 || text.size() > 128) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.' && c != '_' && c != '~') return false;
    return true;
}

// An S256 challenge: the 43 base64url characters of a SHA-256 digest.
bool IsChallenge(std::string_view text) {
    if (text.size() != 43) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

LocalWebResponse Page(int status, std::string body) { return {status, "text/html; charset=utf-8", std::move(body)}; }

LocalWebResponse TokenError(int status, std::string_view error, std::string_view description) {
    return {status, "application/json", Json{{"error", error}, {"error_description", description}}.dump()};
}

// Hands the browser's answer to the app; the deep-link source is the main thread's.
void AnswerApp(const Fields& query) {
    std::string link = std::string(net::DeepLinkSource::kCallbackAddress) + "?" + net::EncodeForm(query);
    engine::MainThreadQueue::Main().PostFromAnyThread(
        [link = std::move(link)]() mutable { net::DeepLinkSource::Main().Deliver(std::move(link)); });
}

LocalWebResponse Authorize(PendingCodes& codes, const LocalWebRequest& request) {
    // Google shows its own error page, and does not redirect, for an unknown client or callback.
    const std::string clientId = request.Query("client_id");
    const std::string redirectUri = request.Query("redirect_uri");
    if (clientId.empty()) return Page(400, "<p>client_id is missing.</p>");
    if (redirectUri != net::DeepLinkSource::kCallbackAddress) return Page(400, "<p>redirect_uri is not allowed.</p>");

    Fields answer;
    if (std::string state = request.Query("state"); !state.empty()) answer.emplace_back("state", std::move(state));
    const std::string scope = request.Query("scope");
    const std::string challenge = request.Query("code_challenge");
    std::string error;
    if (request.Query("response_type") != "code") error = "unsupported_response_type";
    else if (scope.empty()) error = "invalid_scope";
    else if (request.Query("code_challenge_method") != "S256" || !IsChallenge(challenge)) error = "invalid_request";
    if (error.empty()) {
        std::string code = NewSecret("4/0");
        if (code.empty()) {
            engine::Log::Error("Local backend: the secure random source failed; no sign-in code");
            return Page(500, "<p>The sign-in cannot be completed.</p>");
        }
        codes.Add(code, {clientId, redirectUri, challenge, scope, Clock::now() + kCodeLifetime});
        answer.emplace_back("code", std::move(code));
        answer.emplace_back("scope", scope);
    } else {
        answer.emplace_back("error", error);
    }
    AnswerApp(answer);
    return Page(200, kClosePage);
}

// The account the stand-in signs in: the first demo player with a Google credential.
std::optional<std::string> GoogleAccount(const LocalBackend::Impl& state) {
    for (const auto& demo : state.content.demoPlayers)
        for (const auto& c : demo.credentials)
            if (c.kind == kGoogle) return demo.playFabId;
    return std::nullopt;
}

// Binds the tokens to the player: the new access token (and, after a code
// exchange, the new refresh token) replaces those issued before; the demo
// player's own Google credentials stay.
bool Bind(LocalBackend::Impl& state, LocalPlayerState& player, const std::string& accessToken,
          const std::string& refreshToken) {
    std::vector<std::string> keep;
    for (const auto& demo : state.content.demoPlayers)
        if (demo.playFabId == player.playFabId)
            for (const auto& c : demo.credentials)
                if (c.kind == kGoogle) keep.push_back(CredentialValue(c.kind, c.value));
    std::erase_if(player.credentials, [&](const LocalCredential& c) {
        if (c.kind == kGoogle) return std::find(keep.begin(), keep.end(), c.value) == keep.end();
        return c.kind == kGoogleRefresh && !refreshToken.empty();
    });
    player.credentials.push_back({kGoogle, CredentialValue(kGoogle, accessToken)});
    if (!refreshToken.empty()) player.credentials.push_back({kGoogleRefresh, CredentialValue(kGoogleRefresh, refreshToken)});
    return !state.Save(player).has_value();
}

LocalWebResponse Issue(LocalBackend::Impl& state, const std::string& playFabId, const std::string& scope, bool withRefresh) {
    auto loaded = state.Player(playFabId);
    if (!std::holds_alternative<LocalPlayerState>(loaded)) return TokenError(500, "server_error", "No account for the sign-in");
    LocalPlayerState player = std::get<LocalPlayerState>(std::move(loaded));
    const std::string access = NewSecret("ya29.local-");
    const std::string refresh = withRefresh ? NewSecret("1//local-") : std::string();
    if (access.empty() || (withRefresh && refresh.empty())) {
        engine::Log::Error("Local backend: the secure random source failed; no token");
        return TokenError(500, "server_error", "No token could be issued");
    }
    if (!Bind(state, player, access, refresh)) return TokenError(500, "server_error", "The token could not be stored");
    Json answer{{"access_token", access}, {"expires_in", kAccessTokenSeconds}, {"scope", scope}, {"token_type", "Bearer"}};
    if (withRefresh) answer["refresh_token"] = refresh;
    return {200, "application/json", answer.dump()};
}

LocalWebResponse ExchangeCode(LocalBackend::Impl& state, PendingCodes& codes, const Fields& form) {
    for (const char* name : {"code", "code_verifier", "client_id", "redirect_uri"})
        if (Find(form, name).empty()) return TokenError(400, "invalid_request", std::string("Missing required parameter: ") + name);
    const auto issued = codes.Take(Find(form, "code"));
    if (!issued) return TokenError(400, "invalid_grant", "Malformed or expired auth code.");
    if (issued->clientId != Find(form, "client_id")) return TokenError(400, "invalid_grant", "The code was issued to another client.");
    if (issued->redirectUri != Find(form, "redirect_uri")) return TokenError(400, "invalid_grant", "Bad redirect_uri.");
    const std::string verifier = Find(form, "code_verifier");
    if (!IsVerifier(verifier) || S256(verifier) != issued->challenge)
        return TokenError(400, "invalid_grant", "Invalid code verifier.");
    const auto account = GoogleAccount(state);
    if (!account) return TokenError(500, "server_error", "No demo player has a Google account");
    return Issue(state, *account, issued->scope, true);
}

LocalWebResponse Refresh(LocalBackend::Impl& state, const Fields& form) {
    for (const char* name : {"refresh_token", "client_id"})
        if (Find(form, name).empty()) return TokenError(400, "invalid_request", std::string("Missing required parameter: ") + name);
    const auto account = state.store.FindAccount(kGoogleRefresh, CredentialValue(kGoogleRefresh, Find(form, "refresh_token")));
    if (!account) return TokenError(400, "invalid_grant", "Token has been expired or revoked.");
    return Issue(state, *account, "openid email profile", false);
}

} // namespace

void RegisterGoogleEndpoints(LocalBackend& backend) {
    auto codes = std::make_shared<PendingCodes>();
    backend.RegisterWebEndpoint("GET", "/o/oauth2/v2/auth", [codes](LocalBackend::Impl&, const LocalWebRequest& request) {
        return Authorize(*codes, request);
    });
    backend.RegisterWebEndpoint("POST", "/token", [codes](LocalBackend::Impl& state, const LocalWebRequest& request) {
        const Fields form = net::DecodeForm(request.body);
        const std::string grant = Find(form, "grant_type");
        if (grant == "authorization_code") return ExchangeCode(state, *codes, form);
        if (grant == "refresh_token") return Refresh(state, form);
        return TokenError(400, "unsupported_grant_type", "Invalid grant_type: " + grant);
    });
}

} // namespace backend
