#pragma once
// Google sign-in through the system browser: an OAuth 2.0 authorization-code
// request protected by PKCE (S256), the answer as a deep link to the app's
// callback address, and the token requests for a code or a refresh.
//
// One authorisation is pending at a time, shared by every instance. Each
// browser answer is checked before anything else happens:
//  - with nothing pending, or without "state", it is ignored with a warning;
//  - otherwise it ends the pending authorisation (state, verifier, callbacks)
//    and fails on a state that differs, on an "error", or on a missing "code"
//    or "scope"; only a complete answer shows the busy status and goes to the
//    token endpoint.
// `CancelPending` (another route chosen, the scene left) ends it too: a later
// answer is ignored and a token request in flight reports nothing.
//
// Failure texts are ready for a rich-text pop-up: the parts that come from
// outside (the answer's error, the request's error) are escaped. Tokens are
// never logged. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "client/service/FormPost.hpp"
#include "client/service/GoogleAuthSettings.hpp"
#include "client/service/NameValueCollection.hpp"
#include "client/service/ResponTokenGoogle.hpp"
#include "platform/net/DeepLinkSource.hpp"

class GoogleAuth {
public:
    /// true after a code exchange, false after a refresh; and the token answer.
    using SuccessCallback = std::function<void(bool newAuthorisation, const ResponTokenGoogle& token)>;
    using FailureCallback = std::function<void(const std::string& text)>;
    using AuthResponseCallback = std::function<void()>;

    static constexpr std::string_view AccessScope = "openid email profile";
    static constexpr std::string_view kRedirectUri = net::DeepLinkSource::kCallbackAddress;
    static constexpr std::string_view kStateMismatch = "Failed Auth response, state not match";
    static constexpr std::string_view kAnswerFailed = "HandleAuthResponse Failed = ";
    static constexpr std::string_view kExchangeFailed = "Exchange token failed = ";
    static constexpr std::string_view kInvalidTokenAnswer = "invalid token answer";

    /// Takes the app's deep links (`net::DeepLinkSource::Main`) from the next frame on.
    GoogleAuth();
    /// Stops taking deep links and ends the pending authorisation.
    ~GoogleAuth();
    GoogleAuth(const GoogleAuth&) = delete;
    GoogleAuth& operator=(const GoogleAuth&) = delete;

    /// Starts an authorisation: a fresh state and code verifier, and the
    /// consent page opened through `engine::Application::OpenURL`. Replaces any
    /// pending one.
    void Auth(SuccessCallback onSuccess, FailureCallback onFailed, AuthResponseCallback onAuthResponse);
    /// The browser's answer (the deep link's query, read by `Utils::ParseQueryString`).
    void HandleAuthResponse(const NameValueCollection& answer);
    /// The token request for `code`; its outcome goes to the pending
    /// authorisation's callbacks, which it takes over (ending it).
    void PerformCodeExchange(const std::string& code, const std::string& codeVerifier);
    /// The token request for a refresh. One refused for good (HTTP 400
    /// "invalid_grant", or 401) also deletes the stored tokens
    /// (`GoogleTokenStore::Delete`); other failures keep them.
    void PerformRefreshToken(const std::string& refreshToken, SuccessCallback onSuccess, FailureCallback onFailed);

    /// Ends the pending authorisation and silences any token request in flight.
    static void CancelPending();
    /// True while an authorisation waits for the browser's answer.
    static bool IsPending();

    static const GoogleAuthSettings& Settings();
    static void Configure(GoogleAuthSettings settings);
    /// Points the endpoints that the build left empty at the local stand-ins under `baseUrl`.
    static void UseLocalEndpoints(const std::string& baseUrl);
    /// The HTTP transport of the token requests.
    static void SetTransport(FormPost transport);

    /// Back to the build's settings, nothing pending, no transport.
    static void ResetForTests();

private:
    static void RequestToken(const FormFields& fields, bool newAuthorisation, SuccessCallback onSuccess,
                             FailureCallback onFailed);

    net::DeepLinkSource::SubscriptionId subscription_ = 0;
};
