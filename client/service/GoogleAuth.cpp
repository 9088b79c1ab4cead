/*
 * Runs the browser sign-in by authorization code with PKCE, and the token refresh. Auth stores a
 * pending authorisation and opens the browser; the deep link returns through HandleAuthResponse,
 * which checks the state and passes the code to PerformCodeExchange, and RequestToken posts the
 * form and reports the token. The pending sign-in, settings and transport sit in one process-wide
 * AuthState shared by GoogleAuth instances. Settings and transport must be set before a start or
 * refresh.
 */
#include "client/service/GoogleAuth.hpp"

#include <array>
#include <cstdint>
#include <openssl/rand.h>

#include "client/service/GoogleTokenStore.hpp"
#include "client/service/Utils.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/ui/RichText.hpp"

namespace {

struct AuthState {
    GoogleAuthSettings settings;
    FormPost transport;
    // The pending authorisation; an empty state means none.
    std::string state;
    // The browser URL carries only this value's SHA-256; the exchange sends the value itself,
    // which proves that both came from the same start.
    std::string codeVerifier;
    GoogleAuth::SuccessCallback callbackCodeExchange;
    GoogleAuth::FailureCallback callbackFailed;
    GoogleAuth::AuthResponseCallback callbackAuthResponse;
    // Raised by every start and cancel: a token answer sent under an older one is dropped.
    uint64_t generation = 0;
};

AuthState& State() {
    // Built on first use, so the initialisation order of other source files does not matter.
    static AuthState state;
    return state;
}

struct Pending {
    std::string state;
    std::string codeVerifier;
    GoogleAuth::SuccessCallback onSuccess;
    GoogleAuth::FailureCallback onFailed;
    GoogleAuth::AuthResponseCallback onAuthResponse;
};

// Ends the pending authorisation, handing over what it held.
Pending TakePending() {
    AuthState& s = State();
    Pending p{std::move(s.state), std::move(s.codeVerifier), std::move(s.callbackCodeExchange),
              std::move(s.callbackFailed), std::move(s.callbackAuthResponse)};
    // A moved-from string or function has an unspecified value, so each is cleared explicitly;
    // IsPending relies on state being empty.
    s.state.clear();
    s.codeVerifier.clear();
    s.callbackCodeExchange = nullptr;
    s.callbackFailed = nullptr;
    s.callbackAuthResponse = nullptr;
    return p;
}

void Fail(const GoogleAuth::FailureCallback& onFailed, const std::string& text) {
    if (onFailed) onFailed(text);
}

// A failure found inside a call still reaches the caller on a later frame.
void FailLater(GoogleAuth::FailureCallback onFailed, std::string text) {
    engine::MainThreadQueue::Main().Post([onFailed = std::move(onFailed), text = std::move(text)] { Fail(onFailed, text); });
}

// RAND_bytes reports failure as 0 or -1, so a plain truth test would accept -1.
bool SecureRandom(uint8_t* out, size_t size) { return RAND_bytes(out, static_cast<int>(size)) == 1; }

// A version-4 GUID: 36 characters, hyphenated, lower-case hexadecimal.
bool NewGuid(std::string& out) {
    std::array<uint8_t, 16> b{};
    if (!SecureRandom(b.data(), b.size())) return false;
    // Byte 6 gets version 4 in its high half and byte 8 the variant in its top two bits: 0xAB
    // becomes 0x4B and 0xFF becomes 0xBF. The other 122 bits stay random.
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    out.clear();
    for (size_t i = 0; i < b.size(); ++i) {
        // Hyphens before these bytes give digit groups of 8-4-4-4-12.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[b[i] >> 4];
        out += kHex[b[i] & 15];
    }
    return true;
}

// 32 random bytes in base64url: 43 characters of the unreserved set.
bool NewCodeVerifier(std::string& out) {
    std::array<uint8_t, 32> b{};
    if (!SecureRandom(b.data(), b.size())) return false;
    // 43 characters is also the shortest verifier PKCE allows, so fewer random bytes would break
    // the exchange.
    out = Utils::Base64UrlEncodeNoPadding(b);
    return true;
}

// Every character outside the unreserved set as "%" and two upper-case hexadecimal digits.
std::string EscapeDataString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // Unsigned because the value is shifted to index kHex, and a UTF-8 byte such as 0xC3 may
        // be negative as a char. That byte becomes %C3, and a space becomes %20.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

// A refresh the token endpoint will never accept: the grant is gone.
bool RefusedForGood(const FormPostResponse& r) {
    if (r.status == 401) return true;
    if (r.status != 400) return false;
    const Json body = jsonrecord::ParseJson(r.body);
    // The contains test must come first: reading a missing key from a const JSON object is
    // undefined. A 400 with another error keeps the stored tokens.
    return body.is_object() && body.contains("error") && body["error"] == "invalid_grant";
}

} // namespace

GoogleAuth::GoogleAuth() {
    subscription_ = net::DeepLinkSource::Main().Subscribe(
        [this](const std::string& link) { HandleAuthResponse(Utils::ParseQueryString(link)); });
}

GoogleAuth::~GoogleAuth() {
    // The subscribed lambda holds this, so it must be gone before the object is.
    net::DeepLinkSource::Main().Unsubscribe(subscription_);
    CancelPending();
}

void GoogleAuth::Auth(SuccessCallback onSuccess, FailureCallback onFailed, AuthResponseCallback onAuthResponse) {
    // A new start replaces the old one without calling its callbacks. The checks below come before
    // anything is stored, so a start that fails leaves nothing pending.
    CancelPending();
    AuthState& s = State();
    std::string state, verifier;
    if (s.settings.authorizationEndpoint.empty()) {
        engine::Log::Error("Google sign-in: no authorization endpoint is set");
        FailLater(std::move(onFailed), "Google sign-in is not configured");
        return;
    }
    if (!NewGuid(state) || !NewCodeVerifier(verifier)) {
        engine::Log::Error("Google sign-in: the secure random source failed");
        FailLater(std::move(onFailed), "Google sign-in cannot start");
        return;
    }
    s.callbackCodeExchange = std::move(onSuccess);
    s.callbackFailed = std::move(onFailed);
    s.callbackAuthResponse = std::move(onAuthResponse);
    s.state = state;
    s.codeVerifier = verifier;
    // The 32 hash bytes become 43 base64url characters, which need no escaping in the URL; neither
    // do the hexadecimal digits and hyphens of the state.
    const std::string challenge = Utils::Base64UrlEncodeNoPadding(Utils::SHA256ASCII(verifier));
    engine::Application::OpenURL(s.settings.authorizationEndpoint + "?response_type=code&scope=" +
                                 EscapeDataString(AccessScope) + "&redirect_uri=" + EscapeDataString(kRedirectUri) +
                                 "&client_id=" + s.settings.clientId + "&state=" + state +
                                 "&code_challenge=" + challenge + "&code_challenge_method=S256");
}

void GoogleAuth::HandleAuthResponse(const NameValueCollection& answer) {
    const auto state = answer.Get("state");
    if (!IsPending()) {
        engine::Log::Warning("Google sign-in: a browser answer came with no sign-in pending; ignored");
        return;
    }
    // A link without state leaves the sign-in waiting, so an unrelated deep link does not end it;
    // a wrong state does.
    if (!state) {
        engine::Log::Warning("Google sign-in: a browser answer without state; ignored");
        return;
    }
    if (*state != State().state) {
        engine::Log::Warning("========Unexpected response.===========");
        // The pending authorisation is taken before the callback runs, so a callback that starts a
        // new sign-in does not have it cleared afterwards.
        Fail(TakePending().onFailed, std::string(kStateMismatch));
        return;
    }
    if (const auto error = answer.Get("error"); error && !error->empty()) {
        Fail(TakePending().onFailed, std::string(kAnswerFailed) + ui::RichText::Escape(*error));
        return;
    }
    // Names are gathered first so that one message lists them all: "code, scope" when neither
    // came.
    std::string missing;
    for (const char* name : {"code", "scope"})
        if (!answer.Has(name)) missing += (missing.empty() ? "" : ", ") + std::string(name);
    if (!missing.empty()) {
        Fail(TakePending().onFailed, std::string(kAnswerFailed) + missing);
        return;
    }
    // Works on a copy, so a callback that cancels the sign-in does not destroy the function while
    // it runs. After such a cancel PerformCodeExchange finds nothing pending and stops.
    if (AuthResponseCallback onAuthResponse = State().callbackAuthResponse) onAuthResponse();
    const std::string verifier = State().codeVerifier;  // the exchange ends the pending authorisation
    PerformCodeExchange(*answer.Get("code"), verifier);
}

void GoogleAuth::PerformCodeExchange(const std::string& code, const std::string& codeVerifier) {
    if (!IsPending()) {
        engine::Log::Warning("Google sign-in: no sign-in pending for a code exchange");
        return;
    }
    // Ends the pending authorisation before the request goes out, so the same link arriving twice
    // exchanges its code once. The callbacks live on in the request.
    Pending p = TakePending();
    const AuthState& s = State();
    RequestToken({{"code", code},
                  {"redirect_uri", std::string(kRedirectUri)},
                  {"client_id", s.settings.clientId},
                  {"code_verifier", codeVerifier},
                  {"scope", std::string(AccessScope)},
                  {"grant_type", "authorization_code"}},
                 true, std::move(p.onSuccess), std::move(p.onFailed));
}

void GoogleAuth::PerformRefreshToken(const std::string& refreshToken, SuccessCallback onSuccess, FailureCallback onFailed) {
    engine::Log::Info("==== Refershh token ==== ");
    // A refresh neither needs nor ends a pending sign-in, but it shares the generation: a later
    // Auth or CancelPending drops its answer without calling either callback.
    RequestToken({{"client_id", State().settings.clientId}, {"refresh_token", refreshToken}, {"grant_type", "refresh_token"}},
                 false, std::move(onSuccess), std::move(onFailed));
}

void GoogleAuth::RequestToken(const FormFields& fields, bool newAuthorisation, SuccessCallback onSuccess,
                              FailureCallback onFailed) {
    const AuthState& s = State();
    const std::string prefix = newAuthorisation ? std::string(kExchangeFailed) : std::string();
    if (!s.transport || s.settings.tokenEndpoint.empty()) {
        engine::Log::Error("Google sign-in: no token endpoint or HTTP transport is set");
        FailLater(std::move(onFailed), prefix + "Google sign-in is not configured");
        return;
    }
    // Copied at sending time to be compared with the live counter. A request sent under 4 is
    // dropped if a cancel has made it 5 by the time the answer comes.
    const uint64_t generation = s.generation;
    s.transport(s.settings.tokenEndpoint, fields,
                [generation, newAuthorisation, prefix, onSuccess = std::move(onSuccess),
                 onFailed = std::move(onFailed)](const FormPostResponse& r) {
                    if (State().generation != generation) {
                        engine::Log::Info("Google sign-in: a token answer came after the sign-in ended; dropped");
                        return;
                    }
                    if (!r.error.empty() || r.status < 200 || r.status >= 300) {
                        // Only a refresh can delete the stored tokens, since a refused code
                        // exchange says nothing about them. This happens before Fail, so the
                        // callback runs after the deletion.
                        if (!newAuthorisation && RefusedForGood(r)) {
                            engine::Log::Warning("Google sign-in: the refresh was refused; the stored tokens are deleted");
                            GoogleTokenStore::Delete();
                        }
                        const std::string reason =
                            r.error.empty() ? "HTTP " + std::to_string(r.status) : ui::RichText::Escape(r.error);
                        Fail(onFailed, prefix + reason);
                        return;
                    }
                    ResponTokenGoogle token;
                    // A 2xx answer may still carry no usable token, so an empty access_token fails
                    // like an unreadable body.
                    if (!ResponTokenGoogle::Parse(r.body, token) || token.access_token.empty()) {
                        engine::Log::Warning("Google sign-in: the token endpoint's answer is not a token");
                        Fail(onFailed, prefix + std::string(kInvalidTokenAnswer));
                        return;
                    }
                    if (onSuccess) onSuccess(newAuthorisation, token);
                });
}

void GoogleAuth::CancelPending() {
    TakePending();
    // Reaches requests already sent, whose callbacks have left AuthState and are beyond
    // TakePending.
    ++State().generation;
}

bool GoogleAuth::IsPending() { return !State().state.empty(); }

const GoogleAuthSettings& GoogleAuth::Settings() { return State().settings; }

void GoogleAuth::Configure(GoogleAuthSettings settings) { State().settings = std::move(settings); }

void GoogleAuth::UseLocalEndpoints(const std::string& baseUrl) {
    GoogleAuthSettings& s = State().settings;
    // Fills only endpoints that are still empty, so configured ones win. The paths start with a
    // slash, so baseUrl should not end with one.
    if (s.authorizationEndpoint.empty()) s.authorizationEndpoint = baseUrl + "/o/oauth2/v2/auth";
    if (s.tokenEndpoint.empty()) s.tokenEndpoint = baseUrl + "/token";
}

void GoogleAuth::SetTransport(FormPost transport) { State().transport = std::move(transport); }

void GoogleAuth::ResetForTests() {
    // The counter survives the reset: restarting at 0 could match a request sent earlier under 0
    // and let its answer through.
    const uint64_t generation = State().generation;
    State() = AuthState{};
    State().generation = generation + 1;
}
