// The referral and survey servers: a friend's code once per player (the
// welcome reward, the friend's count and milestone containers, stored for both
// players together), a survey's reward once, and the survey endpoints.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/backend/BackendJson.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/net/HttpClient.hpp"
#include "tests/platform/backend_local/LocalFunctionsFixture.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

namespace fs = std::filesystem;
using namespace backend;

// Each value is JSON text inside a JSON string, hence the escaped quotes. The milestones sit at
// counts 0, 1 and 3, and the entry at 0 names the welcome reward. Survey s2 names a reward that
// kCatalogs does not hold, which gives the claim test its case of a survey that exists but cannot
// pay.
const char* kTitleData = R"({
  "shop": "{\"referalContent\":[{\"RECount\":0,\"referalItemID\":\"welcome\"},{\"RECount\":1,\"referalItemID\":\"ref_1\"},{\"RECount\":3,\"referalItemID\":\"ref_3\"}]}",
  "survey": "{\"surveyVersion\":4,\"listSurvey\":[{\"surveyId\":\"s1\",\"rewardId\":\"s1_reward\"},{\"surveyId\":\"s2\",\"rewardId\":\"missing\"}]}",
  "urlDefinition": "{\"URL_SendingSurvey\":\"http://127.0.0.1:0/SendingSurvey\",\"URL_GetLocation\":\"http://127.0.0.1:0/GetLocation\"}"
})";

// The rewards come in two shapes. welcome and s1_reward list their content in customData, and the
// tests see it as a raised balance. ref_1 and ref_3 are containers, and the tests look for them as
// items in the inventory.
const char* kCatalogs = R"({"primaryCatalogVersion": "miscItem", "catalogs": {"miscItem": [
  {"itemId": "welcome", "itemClass": "ReferalReward", "customData": "{\"rewardContent\":[{\"itemID\":\"TS\",\"itemAmount\":5,\"rewardType\":0}]}"},
  {"itemId": "ref_1", "itemClass": "ReferalReward", "container": {"virtualCurrencyContents": {"TG": 1}}},
  {"itemId": "ref_3", "itemClass": "ReferalReward", "container": {"virtualCurrencyContents": {"TG": 2}}},
  {"itemId": "s1_reward", "itemClass": "SurveyReward", "customData": "{\"rewardContent\":[{\"itemID\":\"MC\",\"itemAmount\":15,\"rewardType\":0}]}"}
]}})";

// AYU starts with RE 2, between the milestones at 1 and 3, so the first referral raises it to 3
// and the second to 4. DONI starts with RR 1, the balance BAYU has after entering a code, and so
// stands for a player who has already used one.
const char* kPlayers = R"({"players": [
  {"playFabId": "AYU0000000000001", "credentials": {"custom": ["AYU"]}, "virtualCurrency": {"TS": 0, "RE": 2}},
  {"playFabId": "BAYU000000000002", "credentials": {"custom": ["BAYU"]}, "virtualCurrency": {"TS": 0}},
  {"playFabId": "CITRA00000000003", "credentials": {"custom": ["CITRA"]}, "virtualCurrency": {"TS": 0}},
  {"playFabId": "DONI000000000004", "credentials": {"custom": ["DONI"]}, "virtualCurrency": {"RR": 1}}
]})";

class ReferralSurveyFunctionsTest : public backend_test::LocalFunctionsFixture {
protected:
    ReferralSurveyFunctionsTest() { OpenWith(kTitleData, kPlayers, kCatalogs); }
    // This body runs before the members and the base fixture are destroyed, so requests are
    // dropped while the backend they were sent to still exists.
    ~ReferralSurveyFunctionsTest() override { http_.Reset(); }

    // A reply without a code yields 0, which equals none of the expected codes, so it fails the
    // comparison.
    int Refer(const std::string& code) { return Call("ReferralPlayer", Json{{"idRE", code}}).value("code", 0); }
    // A currency missing from the wallet reads as 0, so players seeded without TS can be checked
    // in the same way as those seeded with 0.
    static int Balance(const GetUserInventoryResult& inventory, const char* code) {
        const int* value = inventory.virtualCurrency.Find(code);
        return value ? *value : 0;
    }
    static bool Holds(const GetUserInventoryResult& inventory, const char* itemId) {
        for (const auto& item : inventory.inventory)
            if (item.itemId == itemId) return true;
        return false;
    }
    // The HTTP status and the reply of a POST to one of the web endpoints.
    std::pair<int, Json> Post(const std::string& path, const Json& body) {
        // The base URL comes from the running backend, not from the URLs in the title data.
        const net::HttpHandle op = http_.PostJson(backend_->WebBaseUrl() + path, body.dump());
        // The request completes while RunUntil runs the loop, so the result is read only after
        // this wait.
        EXPECT_TRUE(RunUntil([&] { return op->IsDone(); }, 600));
        const net::HttpResponse& response = op->Result();
        // With exceptions turned off, a body that is not JSON gives a discarded value instead of a
        // throw out of the helper.
        return {response.statusCode, Json::parse(response.body, nullptr, false)};
    }

    net::HttpClient http_;
};

// Two players enter AYU's code one after the other, so both sides of a referral and a crossed
// milestone are seen in one run.
TEST_F(ReferralSurveyFunctionsTest, AFriendsCodeGrantsTheWelcomeRewardRaisesTheCountAndReachesAMilestone) {
    SignIn("BAYU");
    ASSERT_EQ(Refer("AYU0000000000001"), 200);
    GetUserInventoryResult own = Inventory();
    EXPECT_EQ(Balance(own, "TS"), 5) << "the welcome reward";
    EXPECT_EQ(Balance(own, "RR"), 1);
    // CITRA's id is a valid code too, so the refusal comes from BAYU having entered one already
    // and not from the code itself.
    EXPECT_EQ(Refer("CITRA00000000003"), 400) << "a code is entered once";

    SignIn("CITRA");
    ASSERT_EQ(Refer("AYU0000000000001"), 200);
    SignIn("AYU");
    const GetUserInventoryResult friendState = Inventory();
    // 2 at the start, plus one each for BAYU and CITRA, makes 4.
    EXPECT_EQ(Balance(friendState, "RE"), 4);
    EXPECT_TRUE(Holds(friendState, "ref_3")) << "the count passed the milestone at 3";
    // AYU's starting count of 2 was already above the milestone at 1, so neither raise, 2 to 3 or
    // 3 to 4, crosses it.
    EXPECT_FALSE(Holds(friendState, "ref_1")) << "a milestone passed before is not granted again";
}

TEST_F(ReferralSurveyFunctionsTest, CodesThatCannotBeAcceptedChangeNothing) {
    struct Case {
        const char* player;
        const char* code;
        int expected;
    };
    // In order: an empty code, the player's own id, an id nobody has, and a good code from a
    // player who has already used one. Only the unknown id answers 404; the others answer 400.
    for (const Case& c : {Case{"BAYU", "", 400}, Case{"BAYU", "BAYU000000000002", 400}, Case{"BAYU", "NOBODY", 404},
                          Case{"DONI", "AYU0000000000001", 400}}) {
        SignIn(c.player);
        EXPECT_EQ(Refer(c.code), c.expected) << c.player << " " << c.code;
        EXPECT_EQ(Balance(Inventory(), "TS"), 0) << c.code;
    }
    SignIn("AYU");
    // DONI's attempt named AYU, so this shows that a refusal leaves the friend's side untouched as
    // well.
    EXPECT_EQ(Balance(Inventory(), "RE"), 2);
}

TEST_F(ReferralSurveyFunctionsTest, ASurveysRewardIsPaidOnceAndRecordsTheSurveySetVersion) {
    SignIn("BAYU");
    EXPECT_EQ(Call("ClaimSurveyReward", Json{{"surveyId", "nope"}, {"serverVersion", 4}}).value("code", 0), 404);
    // s2 is in the title's survey list, but its reward item is not in the catalog, so the claim
    // answers 404 just like an unknown survey.
    EXPECT_EQ(Call("ClaimSurveyReward", Json{{"surveyId", "s2"}, {"serverVersion", 4}}).value("code", 0), 404)
        << "a survey without a reward list";
    // The caller sends version 1 while the title holds 4. The claim is still accepted, and the
    // stored version is checked at the end.
    ASSERT_EQ(Call("ClaimSurveyReward", Json{{"surveyId", "s1"}, {"serverVersion", 1}}).value("code", 0), 200);
    EXPECT_EQ(Call("ClaimSurveyReward", Json{{"surveyId", "s1"}, {"serverVersion", 4}}).value("code", 0), 400);
    // One payment of s1_reward is 15; a second one would show as 30.
    EXPECT_EQ(Balance(Inventory(), "MC"), 15);
    // An empty optional means no answer yet. A failed call or an absent record stores a null JSON,
    // which ends the wait and lets the comparisons below fail.
    std::optional<Json> shop;
    backend_->GetUserReadOnlyData({}, [&](const GetUserDataResult& r) {
        const auto* record = r.data.Find("userShop");
        shop = record ? Json::parse(record->value) : Json();
    }, [&](const BackendError&) { shop = Json(); });
    ASSERT_TRUE(RunUntil([&] { return shop.has_value(); }, 100));
    // The list holds s1 once, so neither the refused claims nor the repeated one left an entry.
    EXPECT_EQ((*shop)["survey"], Json::array({"s1"}));
    EXPECT_EQ((*shop)["surveyVersion"], 4) << "the title's version, not the caller's";
}

TEST_F(ReferralSurveyFunctionsTest, TheSurveyEndpointTakesAKnownPlayersAnswersToATitleSurvey) {
    // The answers travel as JSON text in a string field, not as a nested object.
    const std::string answers = R"({"resultSurvey":[{"number":1,"answer":["2"]}]})";
    struct Case {
        Json body;
        int status;
    };
    // Each case spoils one field of an otherwise good request: the player, the survey, then the
    // answers, whose text is a bare list without the resultSurvey key.
    for (const Case& c : {Case{Json{{"playerID", "NOBODY"}, {"surveyID", "s1"}, {"resultSurvey", answers}}, 404},
                          Case{Json{{"playerID", "BAYU000000000002"}, {"surveyID", "x"}, {"resultSurvey", answers}}, 404},
                          Case{Json{{"playerID", "BAYU000000000002"}, {"surveyID", "s1"}, {"resultSurvey", "[]"}}, 400}}) {
        const auto [status, reply] = Post("/SendingSurvey", c.body);
        EXPECT_EQ(status, c.status) << c.body.dump();
        EXPECT_FALSE(reply.value("error", "").empty());
    }
    // Checked before the good request, so the single entry counted at the end can only come from
    // that one.
    EXPECT_TRUE(backend_->SurveyAnswers().empty());
    const auto [status, reply] = Post("/SendingSurvey", Json{{"playerID", "BAYU000000000002"}, {"surveyID", "s1"}, {"resultSurvey", answers}});
    EXPECT_EQ(status, 200);
    // Success is an error field that is present and empty; the default "?" makes a reply without
    // the field fail.
    EXPECT_EQ(reply.value("error", "?"), "");
    ASSERT_EQ(backend_->SurveyAnswers().size(), 1u);
}

TEST_F(ReferralSurveyFunctionsTest, TheRegionLookupListsProvincesAndTheCitiesOfAKnownOne) {
    auto [status, provinces] = Post("/GetLocation", Json{{"type", "state"}});
    ASSERT_EQ(status, 200);
    EXPECT_EQ(provinces["error"], "");
    ASSERT_TRUE(provinces["detail"].is_array());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(provinces["detail"][0], (Json{{"name", "Jawa Barat"}, {"id", 32}}));
    auto [cityStatus, cities] = Post("/GetLocation", Json{{"type", "city"}, {"stateId", 11}});
    EXPECT_EQ(cityStatus, 200);
    EXPECT_EQ(cities["detail"].size(), 2u);
    // A province id that is not listed answers 404 with a message, not 200 with an empty list.
    auto [unknownStatus, unknown] = Post("/GetLocation", Json{{"type", "city"}, {"stateId", 99}});
    EXPECT_EQ(unknownStatus, 404);
    EXPECT_EQ(unknown["message"], "Provinsi tidak ditemukan");
}

} // namespace
