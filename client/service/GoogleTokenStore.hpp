#pragma once
// Where the browser sign-in keeps its tokens on the device: "P_googleToken"
// (the last token answer as JSON) and "P_googleRefreshId" (the refresh token of
// the last code exchange) in the protected key store, read with a fallback to
// the device settings where earlier versions kept them; "P_googleExpire" in
// the device settings, as UTC Unix seconds in decimal.
#include <cstdint>
#include <optional>
#include <string>

#include "client/service/ResponTokenGoogle.hpp"
#include "platform/engine/DateTime.hpp"

struct StoredGoogleToken {
    ResponTokenGoogle token;               // zero when the stored text is not a token answer
    std::optional<int64_t> expireUnixSeconds;  // none when absent or not a decimal number
    std::string refreshToken;

    /// True while `utcNow` is before the expiry and there is an access token;
    /// an unreadable expiry counts as expired.
    bool IsFresh(engine::DateTime utcNow) const;
};

class GoogleTokenStore {
public:
    static constexpr const char* kTokenKey = "P_googleToken";
    static constexpr const char* kRefreshKey = "P_googleRefreshId";
    static constexpr const char* kExpireKey = "P_googleExpire";

    /// What is stored; none when there is no "P_googleToken".
    static std::optional<StoredGoogleToken> Read();
    /// Keeps a token answer: the record, the expiry 300 s before the token's
    /// end, and after a new authorisation also its refresh token (a refresh
    /// keeps the stored one). Saves the device settings.
    static void Store(bool newAuthorisation, const ResponTokenGoogle& token);
    /// Removes the three keys from both stores, so the next sign-in opens the browser.
    static void Delete();
};
