/*
 * Keeps the Google sign-in's last token answer on the device and gives it back as one record.
 * Store turns the token's lifetime into an absolute expiry by the device clock, Read gathers the
 * pieces, and IsFresh compares that expiry with the time it is given. Credentials are written to
 * the protected store alone, while the expiry lives in the plain settings.
 */
#include "client/service/GoogleTokenStore.hpp"

#include <charconv>

#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/ProtectedKeyStore.hpp"
#include "platform/storage/SettingsStore.hpp"

namespace {

// Taken off the lifetime when storing: an expires_in of 3600 counts as fresh for 3300 s, and one
// of 300 or less is stale at once.
constexpr int kExpiryMarginSeconds = 300;

std::optional<std::string> ReadCredential(const char* key) {
    if (auto value = storage::ProtectedKeyStore::Device().Read(key)) return value;
    auto& settings = storage::SettingsStore::Device();
    if (settings.HasKey(key)) return settings.GetString(key);
    return std::nullopt;
}

void WriteCredential(const char* key, const std::string& value) {
    if (!storage::ProtectedKeyStore::Device().Write(key, value))
        engine::Log::Warning(std::string("Google sign-in: ") + key + " could not be stored");
}

// The whole text must be one number: "12x", " 12" and a value beyond 64 bits all give none.
std::optional<int64_t> ParseUnixSeconds(const std::string& text) {
    int64_t seconds = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return seconds;
}

} // namespace

bool StoredGoogleToken::IsFresh(engine::DateTime utcNow) const {
    return expireUnixSeconds && !token.access_token.empty() && utcNow.ToUnixSeconds() < *expireUnixSeconds;
}

std::optional<StoredGoogleToken> GoogleTokenStore::Read() {
    auto tokenText = ReadCredential(kTokenKey);
    if (!tokenText) return std::nullopt;
    StoredGoogleToken stored;
    // A failed Parse leaves the token zeroed, so its empty access_token makes IsFresh false
    // whatever the expiry says, while the refresh token is still returned.
    if (!ResponTokenGoogle::Parse(*tokenText, stored.token))
        engine::Log::Warning("Google sign-in: the stored token is unreadable; it will be refreshed");
    stored.expireUnixSeconds = ParseUnixSeconds(storage::SettingsStore::Device().GetString(kExpireKey));
    stored.refreshToken = ReadCredential(kRefreshKey).value_or("");
    return stored;
}

void GoogleTokenStore::Store(bool newAuthorisation, const ResponTokenGoogle& token) {
    const int64_t expiry =
        engine::DeviceClock::UtcNow().ToUnixSeconds() + static_cast<int64_t>(token.expires_in) - kExpiryMarginSeconds;
    WriteCredential(kTokenKey, token.ToJson());
    auto& settings = storage::SettingsStore::Device();
    settings.SetString(kExpireKey, std::to_string(expiry));
    if (newAuthorisation) WriteCredential(kRefreshKey, token.refresh_token);
    settings.Save();
}

void GoogleTokenStore::Delete() {
    auto& settings = storage::SettingsStore::Device();
    // Both stores must be cleared, since ReadCredential would otherwise fall back to a copy left
    // in the settings.
    for (const char* key : {kTokenKey, kRefreshKey}) {
        storage::ProtectedKeyStore::Device().Delete(key);
        settings.DeleteKey(key);
    }
    settings.DeleteKey(kExpireKey);
    settings.Save();
}
