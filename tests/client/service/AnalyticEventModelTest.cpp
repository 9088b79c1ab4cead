/*
 * Pins the event names, parameter order, values and player ids that the analytics senders produce,
 * and the masking of personal data in log text. The fixture writes the signed-in player, the
 * server time and the current match into static members, the senders draw on them, and the tests
 * read the result from the default analytics instance. Events pile up within a test, so an index
 * follows the order of the Send calls. The mask test needs no fixture and compares input and
 * output strings directly.
 */
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/service/PersonalDataMask.hpp"
#include "ServiceTestFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using services::AnalyticsEvent;
using services::AnalyticsParameter;

constexpr int64_t kServerTimestamp = 1798264800;  // 2026-12-26 06:00:00 UTC

class AnalyticEventModelTest : public ServiceTest {
protected:
    AnalyticEventModelTest() {
        DataCenter::playerInfo.playfabID = "SELF01";
        // The extra 500 milliseconds must not show: the expected timestamp counts whole seconds
        // and stays 1798264800.
        DataCenter::serverTime = engine::DateTime(2026, 12, 26, 6, 0, 0, 500, engine::DateTimeKind::Utc);
        auto& match = TemporaryData::eventPropertyOnScore;
        match.eventStructure.eventID = "EV_2026";
        // Has spaces at both ends and between the words. The events expect BoxJumpHero, so
        // trimming the ends alone would not be enough.
        match.gameName = " Box Jump Hero ";
        match.eventProperty.propertyName = "Gold Tier";
        match.modeEvent = MODE_EVENT::leaderboard;
    }

    static const std::vector<AnalyticsEvent>& Events() { return services::Analytics::DefaultInstance().Events(); }
    // Needs at least one event, because back() on an empty vector is undefined.
    static const AnalyticsEvent& Last() { return Events().back(); }
};

using V = AnalyticsParameter::Value;
// Gives the expected list a vector type so that it can be compared inside EXPECT_EQ. Vectors
// compare element by element, so the order of the parameters counts as well as their content.
std::vector<AnalyticsParameter> P(std::initializer_list<AnalyticsParameter> list) { return list; }

TEST_F(AnalyticEventModelTest, MatchStatisticOrderTypesAndHalfEvenDurations) {
    // Both durations lie exactly between two whole numbers, and a tie goes to the even one: 12.5
    // becomes 12 and 13.5 becomes 14. Rounding half up would give 13 for the first.
    AnalyticEventModel::SendMatchStatisticData(1500, 12.5, 13.5, 2, R"({"clcTime":61})");
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Last().name, "match_statistic");
    EXPECT_EQ(Last().parameters, P({{"player_id", "SELF01"},
                                    {"campaign", "EV_2026"},
                                    {"game", "BoxJumpHero"},
                                    {"type", "leaderboard"},
                                    {"property", "GoldTier"},
                                    {"score", int64_t{1500}},
                                    {"duration_game", int64_t{12}},
                                    {"duration_pause", int64_t{14}},
                                    {"ability_count", int64_t{2}},
                                    {"game_analytic", R"({"clcTime":61})"},
                                    {"timestamp", kServerTimestamp}}));

    // 2.5 goes to its even neighbour 2, and 0.49 goes to 0. A practice event has neither the
    // property nor the game_analytic parameter of the match event above.
    AnalyticEventModel::SendMatchPracticeData(7, 2.5, 0.49, 0);
    EXPECT_EQ(Last().parameters, P({{"player_id", "SELF01"},
                                    {"campaign", "EV_2026"},
                                    {"game", "BoxJumpHero"},
                                    {"type", "leaderboard"},
                                    {"score", int64_t{7}},
                                    {"duration_game", int64_t{2}},
                                    {"duration_pause", int64_t{0}},
                                    {"ability_count", int64_t{0}},
                                    {"timestamp", kServerTimestamp}}));
}

TEST_F(AnalyticEventModelTest, PlayerIdRules) {
    // A duel result: own row and the opponent's, each with its id and prize.
    AnalyticEventModel::SendMatchResultData("SELF01", "Win", 3, 1210, 900);
    // Without a last argument the event takes the signed-in player, SELF01. The calls below that
    // pass an id keep the one they pass.
    AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, "MC", 50, "EV_2026_GoldTier_BoxJumpHero");
    AnalyticEventModel::SendMatchResultData("OPP77", "Lose", 0, 1190, 400);
    AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, "MC", 5, "EV_2026_GoldTier_BoxJumpHero", "OPP77");
    // Raid: the raider's gain, the raided player's loss.
    AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceLoss, "TG", 120, "Raid", "VICTIM9");
    AnalyticEventModel::SendRaidAttackTrackerData("shielded");
    AnalyticEventModel::SendMatchResultData("", "pending", 0, 0, 10);

    // Asserted rather than expected, because the indexes below would run past the end of a shorter
    // list.
    ASSERT_EQ(Events().size(), 7u);
    // The event's order is not the call's order: the last argument, 900, becomes score and comes
    // before the streak of 3 and the rating of 1210.
    EXPECT_EQ(Events()[0].parameters, P({{"player_id", "SELF01"},
                                         {"campaign", "EV_2026"},
                                         {"game", "BoxJumpHero"},
                                         {"type", "leaderboard"},
                                         {"property", "GoldTier"},
                                         {"status", "Win"},
                                         {"score", int64_t{900}},
                                         {"streak", int64_t{3}},
                                         {"current_mmr", int64_t{1210}},
                                         {"timestamp", kServerTimestamp}}));
    EXPECT_EQ(Events()[1].parameters, P({{"player_id", "SELF01"},
                                         {"type", "ResourceGain"},
                                         {"virtual_currency_name", "MC"},
                                         {"value", int64_t{50}},
                                         {"source", "EV_2026_GoldTier_BoxJumpHero"},
                                         {"timestamp", kServerTimestamp}}));
    EXPECT_EQ(Events()[2].Find("player_id")->value, V("OPP77"));
    EXPECT_EQ(Events()[3].Find("player_id")->value, V("OPP77"));
    EXPECT_EQ(Events()[4].Find("player_id")->value, V("VICTIM9"));
    EXPECT_EQ(Events()[4].Find("type")->value, V("ResourceLoss"));
    // The raid tracker sends no timestamp, unlike the result and resource events; the comparison
    // of the whole list would catch one.
    EXPECT_EQ(Events()[5].parameters, P({{"player_id", "SELF01"}, {"status", "shielded"}}));
    // match_result never substitutes the signed-in player.
    EXPECT_EQ(Events()[6].Find("player_id")->value, V(""));
}

TEST_F(AnalyticEventModelTest, CatalogueShapes) {
    // The friend tracker takes no arguments; this count comes out as its quantity.
    DataCenter::playerInfo.friendsCount = 12;
    AnalyticEventModel::SendBrandAnalyticFirebase(AnalyticEventModel::EVNAME_BRAND_IMPRESS, "KopiKita",
                                                  AnalyticEventModel::MEDIUM_MENU_HOME, 1);  // a plain int is a whole count
    AnalyticEventModel::SendBrandAnalyticFirebase(AnalyticEventModel::EVNAME_CAMP_EXPOSE, "KopiKita",
                                                  AnalyticEventModel::MEDIUM_CAMP_SCORE_PRIM, 2.75);
    AnalyticEventModel::SendFriendTrackerData();
    AnalyticEventModel::SendDailyRewardClaimData(true, 4);
    AnalyticEventModel::SendBonusDailyRewardClaimData(false, 5);
    AnalyticEventModel::SendGameMissionCompletionData("task_3", 20261226);
    AnalyticEventModel::SendLotteryData(2, "1234", "1299");
    AnalyticEventModel::SendPushNotificationTrackerData("P9", "promo", "1798264800");

    ASSERT_EQ(Events().size(), 8u);
    EXPECT_EQ(Events()[0].name, "BrandImpression");
    EXPECT_EQ(Events()[0].parameters, P({{"source", "KopiKita"}, {"medium", "MenuHome"}, {"value", int64_t{1}}}));
    EXPECT_EQ(Events()[1].name, "CampaignExposure");
    // A fractional value stays a double, while the plain 1 of the first brand event became a whole
    // int64_t.
    EXPECT_EQ(Events()[1].parameters, P({{"source", "KopiKita"}, {"medium", "CampaignScorePrimary"}, {"value", 2.75}}));
    EXPECT_EQ(Events()[2].parameters, P({{"player_id", "SELF01"}, {"quantity", int64_t{12}}}));
    EXPECT_EQ(Events()[3].name, "newbie_daily_reward_claim");
    EXPECT_EQ(Events()[3].parameters, P({{"player_id", "SELF01"}, {"reward_day", int64_t{4}}, {"timestamp", kServerTimestamp}}));
    EXPECT_EQ(Events()[4].name, "bonus_daily_reward_claim");
    // The day comes before the mission id in the event, although the call passes the id first.
    EXPECT_EQ(Events()[5].parameters, P({{"player_id", "SELF01"},
                                         {"mission_day", int64_t{20261226}},
                                         {"mission_id", "task_3"},
                                         {"timestamp", kServerTimestamp}}));
    // The coupons stay strings and only the match count, passed first but sent last, is a number.
    EXPECT_EQ(Events()[6].parameters, P({{"player_id", "SELF01"},
                                         {"coupon_player", "1234"},
                                         {"coupon_server", "1299"},
                                         {"match", int64_t{2}}}));
    // The first argument, P9, does not appear among the parameters. The timestamp is the caller's
    // own string, not the server time as a number.
    EXPECT_EQ(Events()[7].parameters, P({{"player_id", "SELF01"}, {"type", "promo"}, {"timestamp", "1798264800"}}));
}

TEST_F(AnalyticEventModelTest, ProfileTrackerSkipsEmptyValuesAndMasksTheDebugLine) {
    testing_support::LogCapture log;
    AnalyticEventModel::SendProfileTrackerData("ProfileEmail", "");
    // An empty value stops the event but not the debug line, which is still written with nothing
    // after the equals sign.
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(log.Contains("SendProfileTrackerData called with profileName=ProfileEmail, profileValue="));

    AnalyticEventModel::SendProfileTrackerData("ProfileEmail", "budi.santoso@mail.co.id");
    AnalyticEventModel::SendProfileTrackerData("ProfilePhone", "081234567890");
    ASSERT_EQ(Events().size(), 2u);
    // The event carries the full address and number; the masking applies to the log line only.
    EXPECT_EQ(Events()[0].parameters, P({{"player_id", "SELF01"}, {"ProfileEmail", "budi.santoso@mail.co.id"}}));
    EXPECT_EQ(Events()[1].parameters, P({{"player_id", "SELF01"}, {"ProfilePhone", "081234567890"}}));
    EXPECT_FALSE(log.Contains("budi.santoso"));
    EXPECT_FALSE(log.Contains("081234567890"));
    // An address keeps its first letter and the @ sign. The phone number has 12 digits, so it
    // shows ten stars and its last two digits.
    EXPECT_TRUE(log.Contains("profileValue=b***@***"));
    EXPECT_TRUE(log.Contains("profileValue=**********90"));
}

// Masks inside running text and must leave the words around a match alone. A phone number keeps
// its length and its last two digits: +6281234567890 has 14 characters and becomes twelve stars
// and 90. Separators count towards that length, so 0812-3456-7890 also gives twelve stars, and the
// full stop after a number is kept. The id 08123456789ABCDE begins like a phone number but runs on
// into letters, so it stays whole.
TEST(PersonalDataMaskTest, MasksContactsAndTokensOnly) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"mail=ani@zelto.id, score=5", "mail=a***@***, score=5"},
        {"phone +6281234567890 ok", "phone ************90 ok"},
        {"phone=6285712345678", "phone=***********78"},
        {"token=abc.def-ghi, next", "token=***, next"},
        {"jwt eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.sig end", "jwt *** end"},
        // Timestamps, account ids and amounts stay readable.
        {"timestamp=1798264800, playerId=A1B2C3D4E5F60789, value=081", "timestamp=1798264800, playerId=A1B2C3D4E5F60789, value=081"},
        {"id 08123456789ABCDE", "id 08123456789ABCDE"},
        // Numbers typed with separators are masked too.
        {"phone=0812-3456-7890", "phone=************90"},
        {"phone 0812 3456 7890.", "phone ************90."},
        {"phone=+62 812 3456 7890", "phone=***************90"},
        // Long readable names stay; long tokens of other shapes go.
        {"source=EVENT_RAMADHAN_2026_PlatinumTier_BoxJumpHero", "source=EVENT_RAMADHAN_2026_PlatinumTier_BoxJumpHero"},
        {"push ya29_a0AfH6SMBx3kQ2p9nL7vT4cR8wE1yU5iO0aS", "push ***"},
    };
    // All rows share this one check, so the input is printed to show which row failed.
    for (const auto& c : cases) EXPECT_EQ(PersonalDataMask::Mask(c.in), c.out) << c.in;
}

} // namespace
