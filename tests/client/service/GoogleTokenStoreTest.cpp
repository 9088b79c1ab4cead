/*
 * Checks how Google sign-in tokens are split between the protected key store and the plain
 * settings, and when a stored token still counts as fresh. Each case fills the stores through
 * Store or by writing keys directly, then reads back through Read and asks IsFresh about a chosen
 * moment. The expiry lives in the plain settings as text in UTC seconds, while the tokens
 * themselves go to the protected store. The cases share these device-wide stores and a clock
 * pinned to one instant.
 */
#include "client/service/GoogleTokenStore.hpp"

#include <gtest/gtest.h>

#include "platform/engine/DeviceClock.hpp"
#include "platform/storage/ProtectedKeyStore.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

class GoogleTokenStoreTest : public testing_support::ClientTest {
protected:
    // The clock is pinned before the test body runs, so the expiry that Store computes and the
    // value of Now() start from the same second and can be compared exactly.
    GoogleTokenStoreTest() { engine::DeviceClock::SetUtcNow(FixedUtcNow()); }
    static int64_t Now() { return FixedUtcNow().ToUnixSeconds(); }
    storage::ProtectedKeyStore& secrets = storage::ProtectedKeyStore::Device();
    storage::SettingsStore& settings = storage::SettingsStore::Device();
};

TEST_F(GoogleTokenStoreTest, ATokenAnswerIsKeptWithItsExpiryInUtcSeconds) {
    GoogleTokenStore::Store(true, {.access_token = "AT1", .expires_in = 3600, .refresh_token = "RT1"});
    EXPECT_EQ(secrets.Read("P_googleToken"), R"({"access_token":"AT1","expires_in":3600,"refresh_token":"RT1"})");
    EXPECT_EQ(secrets.Read("P_googleRefreshId"), "RT1");
    // The expiry is set 300 s short of the granted lifetime: 3600 - 300 = 3300. That is why minute
    // 54 (3240 s) is still fresh below and minute 56 (3360 s) is not.
    EXPECT_EQ(settings.GetString("P_googleExpire"), std::to_string(Now() + 3300));
    EXPECT_FALSE(settings.HasKey("P_googleToken")) << "secrets never go to the plain settings";
    EXPECT_FALSE(settings.HasKey("P_googleRefreshId"));

    const auto stored = GoogleTokenStore::Read();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->token.access_token, "AT1");
    EXPECT_EQ(stored->refreshToken, "RT1");
    EXPECT_TRUE(stored->IsFresh(FixedUtcNow().AddMinutes(54)));
    EXPECT_FALSE(stored->IsFresh(FixedUtcNow().AddMinutes(56))) << "3300 s after receipt it counts as expired";
}

TEST_F(GoogleTokenStoreTest, ARefreshKeepsTheStoredRefreshToken) {
    GoogleTokenStore::Store(true, {.access_token = "AT1", .expires_in = 3600, .refresh_token = "RT1"});
    // With false as the first argument the incoming refresh token is ignored and RT1 stays, but
    // the access token and expiry are replaced: 600 - 300 leaves 300 s.
    GoogleTokenStore::Store(false, {.access_token = "AT2", .expires_in = 600, .refresh_token = "RT-other"});
    const auto stored = GoogleTokenStore::Read();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->token.access_token, "AT2");
    EXPECT_EQ(stored->refreshToken, "RT1");
    EXPECT_EQ(stored->expireUnixSeconds, Now() + 300);
}

TEST_F(GoogleTokenStoreTest, AnExpiryThatIsNotUtcSecondsCountsAsExpired) {
    GoogleTokenStore::Store(true, {.access_token = "AT1", .expires_in = 3600, .refresh_token = "RT1"});
    const std::string later = std::to_string(Now() + 3000);
    // Each text is close to a valid expiry, yet only plain digits are accepted: a fraction, a
    // space on either side, a plus sign or an exponent makes the token stale, although Read still
    // returns it.
    for (const std::string& text : {std::string(""), std::string("12/26/2026 7:00:00 AM"), later + ".5", later + " ",
                                   " " + later, "+" + later, std::string("1e12"), std::string("-")}) {
        SCOPED_TRACE(text);
        settings.SetString("P_googleExpire", text);
        const auto stored = GoogleTokenStore::Read();
        ASSERT_TRUE(stored.has_value());
        EXPECT_FALSE(stored->IsFresh(FixedUtcNow()));
    }
    settings.SetInt("P_googleExpire", static_cast<int>(Now() + 3000));
    EXPECT_FALSE(GoogleTokenStore::Read()->IsFresh(FixedUtcNow())) << "a number of another type";
    settings.DeleteKey("P_googleExpire");
    EXPECT_FALSE(GoogleTokenStore::Read()->IsFresh(FixedUtcNow())) << "absent";
    settings.SetString("P_googleExpire", later);
    EXPECT_TRUE(GoogleTokenStore::Read()->IsFresh(FixedUtcNow()));
    // The expiry is valid and in the future at this point, so the stale result comes from the
    // token text alone.
    secrets.Write("P_googleToken", "not json");
    EXPECT_FALSE(GoogleTokenStore::Read()->IsFresh(FixedUtcNow())) << "an unreadable token is refreshed";
}

TEST_F(GoogleTokenStoreTest, TokensOfEarlierVersionsAreReadFromTheSettingsAndDeletedFromBoth) {
    EXPECT_FALSE(GoogleTokenStore::Read().has_value());
    settings.SetString("P_googleToken", R"({"access_token":"AT-old","expires_in":3600})");
    settings.SetString("P_googleRefreshId", "RT-old");
    auto stored = GoogleTokenStore::Read();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->token.access_token, "AT-old");
    EXPECT_EQ(stored->refreshToken, "RT-old");

    // Only the refresh token is now in the protected store, so the two stores are consulted per
    // key.
    secrets.Write("P_googleRefreshId", "RT-new");
    EXPECT_EQ(GoogleTokenStore::Read()->refreshToken, "RT-new") << "the protected store comes first";

    settings.SetString("P_googleExpire", "1");
    GoogleTokenStore::Delete();
    EXPECT_FALSE(GoogleTokenStore::Read().has_value());
    for (const char* key : {"P_googleToken", "P_googleRefreshId", "P_googleExpire"}) {
        EXPECT_FALSE(settings.HasKey(key)) << key;
        EXPECT_FALSE(secrets.Read(key).has_value()) << key;
    }
}

} // namespace
