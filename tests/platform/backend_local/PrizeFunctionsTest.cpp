// The lottery and roulette server of the local backend on a small title:
// a draw schedule that always has a running draw, one coupon per draw, and a
// roulette record renewed daily whose spins cost coins and quota.
#include <algorithm>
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

using namespace backend;

// The draw's times are in milliseconds and the roulette's timestamp is in seconds. A draw lasts
// 86400000 ms, which is one day, and a coupon costs 5 keys.
const char* kTitleData = R"({
  "lotteryConfig": "{\"holdLimit\":30,\"minRoll\":0,\"maxRoll\":9,\"rollCost\":5,\"rewardPrefix\":\"lotto_\"}",
  "lotteryServerDetails": "[{\"timestamp\":1714521600000,\"lotto\":[1,2,3],\"duration\":86400000}]",
  "rouletteData": "{\"rouletteVersion\":1,\"timestampVersion\":1714521600,\"basicRoulette\":{\"spinQuota\":2,\"spinCost\":0},\"premiumRoulette\":{\"spinQuota\":1,\"spinCost\":10}}"
})";

// The number in a lottery prize's id is the count of matching digits, and lotto_3 has no bundle,
// so it pays nothing here. Each wheel has a single prize, which makes the result of a spin
// certain.
const char* kCatalogs = R"({"primaryCatalogVersion": "voucher", "catalogs": {
  "voucher": [
    {"itemId": "lotto_0", "bundle": {"bundledVirtualCurrencies": {"TS": 1}}},
    {"itemId": "lotto_1", "bundle": {"bundledVirtualCurrencies": {"TS": 2}}},
    {"itemId": "lotto_2", "bundle": {"bundledVirtualCurrencies": {"TS": 3}}},
    {"itemId": "lotto_3"}],
  "roulette": [
    {"itemId": "rb_1", "tags": ["basic"], "bundle": {"bundledVirtualCurrencies": {"MC": 5}}},
    {"itemId": "rp_2", "tags": ["premium"], "bundle": {"bundledVirtualCurrencies": {"TG": 1}}}]
}})";

// 7 keys pay for one coupon but not for two, and 15 MC pay for one premium spin at 10.
const char* kPlayers = R"({"players": [
  {"playFabId": "AYU0000000000001", "credentials": {"custom": ["AYU"]}, "virtualCurrency": {"MC": 15, "TS": 0, "TG": 0},
   "statistics": {"lotteryKey": 7}}
]})";

class PrizeFunctionsTest : public backend_test::LocalFunctionsFixture {
protected:
    PrizeFunctionsTest() {
        OpenWith(kTitleData, kPlayers, kCatalogs, {.webServer = false});
        SignIn("AYU");
    }

    // Asks through the backend's own call, so the value is what a player would receive at this
    // moment of the clock. A missing key or an error gives null.
    Json Title(const std::string& key) {
        std::optional<Json> value;
        backend_->GetTitleData({.keys = std::vector<std::string>{key}}, [&](const GetTitleDataResult& r) {
            const std::string* text = r.data.Find(key);
            value = text ? Json::parse(*text) : Json();
        }, [&](const BackendError&) { value = Json(); });
        EXPECT_TRUE(RunUntil([&] { return value.has_value(); }, 100));
        return value.value_or(Json());
    }
    // Gives 0 when the player has no such statistic and -1 on an error, so the two can be told
    // apart.
    int Keys() {
        std::optional<int> keys;
        backend_->GetPlayerStatistics({}, [&](const GetPlayerStatisticsResult& r) {
            keys = 0;
            for (const auto& s : r.statistics)
                if (s.statisticName == "lotteryKey") keys = s.value;
        }, [&](const BackendError&) { keys = -1; });
        EXPECT_TRUE(RunUntil([&] { return keys.has_value(); }, 100));
        return keys.value_or(-1);
    }
    static int64_t NowMs() { return engine::DeviceClock::UtcNow().ToUnixMilliseconds(); }
    // Moves the clock on from its current value, so repeated calls add up. NowMs() reads the same
    // clock.
    static void PassDays(int days) { engine::DeviceClock::SetUtcNow(engine::DeviceClock::UtcNow().AddSeconds(days * 86400.0)); }
};

TEST_F(PrizeFunctionsTest, TheScheduleAlwaysHoldsTheRunningDrawAndTheNextWithTheSameDigitsOnEveryRead) {
    const Json schedule = Title("lotteryServerDetails");
    ASSERT_TRUE(schedule.is_array());
    ASSERT_EQ(schedule.size(), 2u);
    const int64_t start = schedule[0]["timestamp"], duration = schedule[0]["duration"];
    // The running draw includes its start and excludes its end, so at the exact moment of change
    // only the next draw is running.
    EXPECT_LE(start, NowMs());
    EXPECT_GT(start + duration, NowMs());
    EXPECT_EQ(schedule[1]["timestamp"].get<int64_t>(), start + duration);
    EXPECT_EQ((start - 1714521600000) % 86400000, 0) << "draws follow the stored first one back to back";
    for (const Json& draw : schedule) {
        ASSERT_EQ(draw["lotto"].size(), 3u);
        for (int digit : draw["lotto"]) EXPECT_TRUE(digit >= 0 && digit <= 9) << digit;
    }
    EXPECT_EQ(Title("lotteryServerDetails"), schedule);
    PassDays(1);
    // The entire entry is compared, so its start time and duration must match the announcement as
    // well as its digits.
    EXPECT_EQ(Title("lotteryServerDetails")[0], schedule[1]) << "the next draw runs with the digits announced for it";
}

TEST_F(PrizeFunctionsTest, ACouponIsChargedAndPaidOncePerDraw) {
    // Read before the coupon is bought, so the digits are those of the draw that the coupon
    // belongs to.
    const Json draw = Title("lotteryServerDetails")[0];
    const Json first = Call("LotteryRollout");
    ASSERT_EQ(first["code"], 200) << first.dump();
    const std::vector<int> lotto = first["detail"]["lotto"], digits = draw["lotto"];
    ASSERT_EQ(lotto.size(), 3u);
    // Counts the coupon's digits that occur anywhere in the draw, whatever their position. A
    // repeated digit counts each time: 1, 1, 5 against 1, 2, 3 gives 2.
    const int matches = static_cast<int>(std::count_if(lotto.begin(), lotto.end(), [&](int d) {
        return std::find(digits.begin(), digits.end(), d) != digits.end();
    }));
    EXPECT_EQ(first["detail"]["itemId"], "lotto_" + std::to_string(matches));
    // The TS paid by lotto_0 to lotto_3, indexed by the number of matches.
    const int paid[] = {1, 2, 3, 0};
    // 7 keys less the cost of 5.
    EXPECT_EQ(Keys(), 2);
    EXPECT_EQ(Balance("TS"), paid[matches]);

    EXPECT_EQ(Call("LotteryRollout"), first) << "the same coupon again";
    EXPECT_EQ(Keys(), 2) << "not charged again";
    EXPECT_EQ(Balance("TS"), paid[matches]) << "not paid again";

    PassDays(1);
    // A new draw allows a new coupon, but the 2 keys left do not cover its cost of 5.
    const Json refused = Call("LotteryRollout");
    EXPECT_EQ(refused["code"], 400);
    EXPECT_EQ(refused["message"], "Kunci tidak cukup");
    EXPECT_EQ(Keys(), 2);
}

TEST_F(PrizeFunctionsTest, TheRouletteIsRenewedDailyAndASpinCostsItsCoinsAndOneSpin) {
    const Json record = Title("rouletteData");
    const int64_t now = NowMs() / 1000;
    // The stored record is version 1 and long out of date, so the first read must already show a
    // renewed one.
    EXPECT_GT(record["rouletteVersion"].get<int>(), 1);
    EXPECT_GT(record["timestampVersion"].get<int64_t>(), now);
    // The timestamp is the moment the record runs out, at most one day ahead, in seconds.
    EXPECT_LE(record["timestampVersion"].get<int64_t>(), now + 86400);

    const Json spin = Call("SpinRoulette", {{"isPremium", true}});
    ASSERT_EQ(spin["code"], 200) << spin.dump();
    EXPECT_EQ(spin["detail"]["rouletteItemId"], "rp_2") << "a prize of the premium wheel";
    EXPECT_EQ(spin["detail"]["rouletteData"]["rouletteVersion"], record["rouletteVersion"]);
    EXPECT_EQ(spin["detail"]["rouletteData"]["premiumRoulette"]["spinQuota"], 0);
    // The two wheels keep separate quotas, so a premium spin leaves the basic one at 2.
    EXPECT_EQ(spin["detail"]["rouletteData"]["basicRoulette"]["spinQuota"], 2);
    // 15 MC less the spin's 10; the premium prize is paid in TG, so no coins come back.
    EXPECT_EQ(Balance("MC"), 5);
    EXPECT_EQ(Balance("TG"), 1);

    // Ayu's 5 MC would not cover the spin either, so this message shows that the quota is checked
    // before the coins.
    EXPECT_EQ(Call("SpinRoulette", {{"isPremium", true}})["message"], "Kuota putaran habis");
    EXPECT_EQ(Call("SpinRoulette", {{"isPremium", false}})["detail"]["rouletteItemId"], "rb_1");
    EXPECT_EQ(Balance("MC"), 10) << "the basic wheel is free and paid 5 coins";
    // The flag must be a real boolean; text is refused and not converted.
    EXPECT_EQ(Call("SpinRoulette", {{"isPremium", "yes"}})["code"], 400);

    PassDays(1);
    // One day passed, so the version goes up by exactly one.
    EXPECT_EQ(Title("rouletteData")["rouletteVersion"], record["rouletteVersion"].get<int>() + 1);
    ASSERT_EQ(Call("SpinRoulette", {{"isPremium", true}})["code"], 200) << "a new day brings the quota back";
    // The quota is back at the full 2 before this spin, so yesterday's use does not carry over.
    EXPECT_EQ(Call("SpinRoulette", {{"isPremium", false}})["detail"]["rouletteData"]["basicRoulette"]["spinQuota"], 1);
    // The premium spin took all 10 coins and the basic prize paid 5.
    EXPECT_EQ(Balance("MC"), 5);
    PassDays(1);
    // The quota is fresh again, so this time the missing coins are the reason: 5 MC against a cost
    // of 10.
    EXPECT_EQ(Call("SpinRoulette", {{"isPremium", true}})["message"], "Zelto Coin tidak cukup");
    EXPECT_EQ(Balance("MC"), 5);
}

} // namespace
