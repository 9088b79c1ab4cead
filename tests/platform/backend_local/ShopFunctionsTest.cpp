// The shop server: the pack grant of a validated order (once, for its own
// player only) and the purchase limit of limited vouchers.
#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "platform/backend/BackendJson.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "tests/platform/backend_local/LocalFunctionsFixture.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

namespace fs = std::filesystem;
using namespace backend;

// Version 3 differs from the 99 that Grant sends, so the stored value shows which side it came
// from.
const char* kTitleData = R"({"shop": "{\"starterPackVersion\":3}"})";

// weekly points to limitWeekly through the limiterID in its customData. The limiter's usage period
// of 604800 seconds is 7 days, the same span as buyLimitDays.
const char* kCatalogs = R"({"primaryCatalogVersion": "voucher", "catalogs": {"voucher": [
  {"itemId": "starter", "itemClass": "StorePack", "bundle": {"bundledItems": [], "bundledVirtualCurrencies": {"TP": 10}}},
  {"itemId": "weekly", "itemClass": "VoucherPulsa", "customData": "{\"buyLimitDays\":7,\"limiterID\":\"limitWeekly\"}", "virtualCurrencyPrices": {"MC": 10}},
  {"itemId": "limitWeekly", "itemClass": "Functional", "consumable": {"usagePeriodSeconds": 604800}}
]}})";

// 100 MC pays for several vouchers at 10 each, so a refused second purchase cannot be put down to
// an empty wallet.
const char* kPlayers = R"({"players": [
  {"playFabId": "AYU0000000000001", "credentials": {"custom": ["AYU"]}, "virtualCurrency": {"MC": 100}},
  {"playFabId": "BAYU000000000002", "credentials": {"custom": ["BAYU"]}, "virtualCurrency": {"MC": 100}}
]})";

class ShopFunctionsTest : public backend_test::LocalFunctionsFixture {
protected:
    ShopFunctionsTest() { OpenWith(kTitleData, kPlayers, kCatalogs); }

    // Returns the error, or nothing on success, so EXPECT_FALSE(Validate(...)) reads as "was
    // accepted". The separate done flag is needed because a success leaves error empty and could
    // not end the wait.
    std::optional<BackendError> Validate(const std::string& orderId) {
        std::optional<BackendError> error;
        bool done = false;
        backend_->ValidateGooglePlayPurchase(
            {.receiptJson = Json{{"orderId", orderId}, {"productId", "starter"}}.dump(), .signature = "sig"},
            [&](const ValidateGooglePlayPurchaseResult&) { done = true; },
            [&](const BackendError& e) { error = e; done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }, 100));
        return error;
    }
    // The legacy envelope's "error" ("" for a grant).
    std::string Grant(const std::string& orderId) {
        // A failed call is stored with the prefix "api:", so it can't be mistaken for a refusal
        // such as "NotValidated" that the script itself returns.
        std::optional<std::string> error;
        const Json parameter{{"starterPack", true}, {"starterPVersion", 99}, {"orderID", orderId}, {"itemID", "starter"}};
        backend_->ExecuteCloudScript(
            {.functionParameter = parameter.dump()},
            [&](const ExecuteCloudScriptResult& r) { error = Json::parse(r.functionResult.value_or("{}")).value("error", "?"); },
            [&](const BackendError& e) { error = "api:" + e.errorCodeName; });
        EXPECT_TRUE(RunUntil([&] { return error.has_value(); }, 100));
        return error.value_or("?");
    }
    // Follows the same convention as Validate: an empty result means the item was bought. The
    // currency and price match those of weekly in kCatalogs.
    std::optional<BackendError> Buy(const std::string& itemId) {
        std::optional<BackendError> error;
        bool done = false;
        backend_->PurchaseItem({.catalogVersion = "voucher", .itemId = itemId, .virtualCurrency = "MC", .price = 10},
                               [&](const PurchaseItemResult&) { done = true; },
                               [&](const BackendError& e) { error = e; done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }, 100));
        return error;
    }
    // Returns the raw record text. A missing record and a failed call both give an empty string,
    // so a caller can't tell them apart.
    std::string UserShop() {
        std::optional<std::string> value;
        backend_->GetUserReadOnlyData({}, [&](const GetUserDataResult& r) {
            const UserDataRecord* record = r.data.Find("userShop");
            value = record ? record->value : std::string();
        }, [&](const BackendError&) { value = ""; });
        EXPECT_TRUE(RunUntil([&] { return value.has_value(); }, 100));
        return value.value_or("");
    }
};

TEST_F(ShopFunctionsTest, OnlyAnOrderThePlayerValidatedIsGrantedAndOnlyOnce) {
    SignIn("AYU");
    // The same order is tried before validation, after it and once more, so the three answers
    // differ only by the state of the order.
    EXPECT_EQ(Grant("GPA.1"), "NotValidated");
    EXPECT_FALSE(Validate("GPA.1"));
    EXPECT_EQ(Grant("GPA.1"), "");
    EXPECT_EQ(Json::parse(UserShop())["starterPackVersion"], 3) << "the title's version, not the caller's";
    EXPECT_EQ(Grant("GPA.1"), "AlreadyGranted");

    // AYU validates this order but does not claim it. It is therefore still ungranted when BAYU
    // tries, and the answer is "NotValidated" rather than "AlreadyGranted".
    EXPECT_FALSE(Validate("GPA.2"));
    SignIn("BAYU");
    EXPECT_EQ(Grant("GPA.2"), "NotValidated") << "another player's order";
}

TEST_F(ShopFunctionsTest, ALimitedVoucherComesWithItsLimitAndIsNotSoldAgainUntilItExpires) {
    SignIn("AYU");
    EXPECT_FALSE(Buy("weekly"));
    const std::optional<BackendError> again = Buy("weekly");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->errorCode, BackendError::InvalidParams);
    // Moves the device clock instead of waiting. Eight days is past the 7-day limit, so the
    // limiter has run out by the next purchase.
    engine::DeviceClock::SetUtcNow(FixedUtcNow().AddDays(8));
    EXPECT_FALSE(Buy("weekly")) << "the limit expired";
}

} // namespace
