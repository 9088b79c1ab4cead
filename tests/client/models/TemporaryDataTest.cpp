// Unix-time conversions, the request cooldowns and the hand-over record.
#include <cstdint>

#include <gtest/gtest.h>

#include "client/models/RunState.hpp"
#include "client/models/TemporaryData.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// The counters and the hand-over record are static, so a value left by one test would shift the
// expected numbers of the next; the reset on both sides keeps the tests independent of order.
class TemporaryDataTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRunStateForTests(); }
    void TearDown() override { ResetRunStateForTests(); }
};

// Half a second before 1970 is -0.5 and becomes 0, where rounding down would give -1; exactly two
// seconds before stays -2. The three noon dates differ only in kind and give the same number, so
// no time zone shift is applied.
TEST_F(TemporaryDataTest, DateToTimestampCutsTowardZeroAndIgnoresTheKind) {
    struct Case { DateTime date; int64_t seconds; };
    const Case cases[] = {
        {DateTime(1970, 1, 1), 0},
        {DateTime(1970, 1, 1, 0, 0, 0, 999), 0},
        {DateTime(1969, 12, 31, 23, 59, 59, 500), 0},
        {DateTime(1969, 12, 31, 23, 59, 58), -2},
        {DateTime(1970, 1, 1, 0, 0, 1), 1},
        {DateTime(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc), 1714564800},
        {DateTime(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Local), 1714564800},
        {DateTime(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Unspecified), 1714564800},
    };
    for (const auto& c : cases) EXPECT_EQ(TemporaryData::Date2Timestamp(c.date), c.seconds) << c.date.ToIso8601();
}

TEST_F(TemporaryDataTest, TimestampToDateIsUnspecifiedAndRoundTrips) {
    const DateTime epoch = TemporaryData::Timestamp2Date(int64_t{0});
    EXPECT_EQ(epoch, DateTime(1970, 1, 1));
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Unspecified);
    // The last two values are the limits of the date range: the next test goes one second beyond
    // each of them and is clamped. Here they must still come back unchanged.
    for (int64_t seconds : {int64_t{0}, int64_t{-2}, int64_t{1714564800}, int64_t{-62135596800}, int64_t{253402300799}})
        EXPECT_EQ(TemporaryData::Date2Timestamp(TemporaryData::Timestamp2Date(seconds)), seconds) << seconds;
}

TEST_F(TemporaryDataTest, TimestampOutsideTheDateRangeClampsWithAWarning) {
    testing_support::LogCapture log;
    EXPECT_EQ(TemporaryData::Timestamp2Date(int64_t{253402300800}), DateTime::MaxValue());
    EXPECT_EQ(TemporaryData::Timestamp2Date(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(TemporaryData::Timestamp2Date(int64_t{-62135596801}), DateTime::MinValue());
    EXPECT_EQ(TemporaryData::Timestamp2Date(INT64_MIN), DateTime::MinValue());
    // One warning for each of the four calls above, the one-second overshoots as well as the
    // extreme integers.
    EXPECT_EQ(log.Count("outside the date-time range"), 4);
    // Emptied so that the count below belongs to the last valid second alone.
    log.Clear();
    TemporaryData::Timestamp2Date(int64_t{253402300799});
    EXPECT_EQ(log.Count("outside the date-time range"), 0);
}

// Fractions round to the nearest millisecond: 0.0004 s is 0.4 ms and gives 0, while 0.0006 s is
// 0.6 ms and gives 1. A negative value counts back from 1970, so -1.25 is 23:59:58.750 on the day
// before. Spaces around the number are accepted.
TEST_F(TemporaryDataTest, TimestampTextReadsDecimalSecondsToTheMillisecond) {
    struct Case { const char* text; DateTime date; };
    const Case cases[] = {
        {"0", DateTime(1970, 1, 1)},
        {"1.5", DateTime(1970, 1, 1, 0, 0, 1, 500)},
        {"1714564800", DateTime(2024, 5, 1, 12, 0, 0)},
        {"0.0004", DateTime(1970, 1, 1)},
        {"0.0006", DateTime(1970, 1, 1, 0, 0, 0, 1)},
        {"-1.25", DateTime(1969, 12, 31, 23, 59, 58, 750)},
        {" 10 ", DateTime(1970, 1, 1, 0, 0, 10)},
    };
    for (const auto& c : cases) EXPECT_EQ(TemporaryData::Timestamp2Date(std::string_view(c.text)), c.date) << c.text;

    testing_support::LogCapture log;
    // Text that can't be read gives the lowest date, whereas 1e20 is a valid number that is merely
    // too large and clamps to the highest, so the two failures log different messages.
    EXPECT_EQ(TemporaryData::Timestamp2Date(std::string_view("soon")), DateTime::MinValue());
    EXPECT_EQ(TemporaryData::Timestamp2Date(std::string_view("1e20")), DateTime::MaxValue());
    EXPECT_TRUE(log.Contains("not a number"));
    EXPECT_TRUE(log.Contains("outside the date-time range"));
}

TEST_F(TemporaryDataTest, CooldownCountersFallWithoutAFloorAndGuardRequests) {
    int& counter = TemporaryData::delay_GetFriendList;
    ASSERT_TRUE(TemporaryData::TryArmCooldown(counter, 5));
    EXPECT_EQ(counter, 5);
    // The counter is 4, 3, 2 and 1 in these rounds, and arming is refused while it is above zero.
    // A refused call must not restart the wait, or the counter would not reach 0 on the fifth
    // step.
    for (int tick = 1; tick < 5; ++tick) {
        TemporaryData::LowerCooldownCounters();
        EXPECT_FALSE(TemporaryData::TryArmCooldown(counter, 5)) << "tick " << tick;
    }
    TemporaryData::LowerCooldownCounters();
    EXPECT_EQ(counter, 0);
    EXPECT_TRUE(TemporaryData::TryArmCooldown(counter, 5));

    // An idle counter keeps falling and never holds a request back.
    int& idle = TemporaryData::delay_GetMatchHistory;
    idle = 5;
    for (int tick = 0; tick < 20; ++tick) TemporaryData::LowerCooldownCounters();
    // 5 - 20 = -15. Arming then sets the counter to 30 and does not add to it, otherwise the wait
    // would be 15.
    EXPECT_EQ(idle, -15);
    EXPECT_TRUE(TemporaryData::TryArmCooldown(idle, 30));
    EXPECT_EQ(idle, 30);
}

TEST_F(TemporaryDataTest, OneStepLowersAllSevenCounters) {
    int* counters[] = {&TemporaryData::delay_GetChallengeLimit, &TemporaryData::delay_SaveNewbieQuest,
                       &TemporaryData::delay_GetFriendList,     &TemporaryData::delay_GetFriendChallenge,
                       &TemporaryData::delay_GetMatchHistory,   &TemporaryData::delay_GetPrizeInventory,
                       &TemporaryData::delay_CheckPrizeOfferwall};
    // Different starting values 0 to 6 make a skipped or twice-lowered counter show up by its
    // index; the first one goes to -1.
    for (int i = 0; i < 7; ++i) *counters[i] = i;
    TemporaryData::LowerCooldownCounters();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(*counters[i], i - 1) << i;
}

TEST_F(TemporaryDataTest, HandOverRecordStartsEmptyInMatchmaking) {
    // A reference to the shared record, so these checks see the state that the fixture's reset
    // leaves behind.
    const EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    EXPECT_FALSE(record.isPortrait);
    EXPECT_EQ(record.modeEvent, MODE_EVENT::matchmaking);
    EXPECT_TRUE(record.tokenPlayEvent.empty());
    EXPECT_EQ(record.ticketCostUsed.currencyCost, 0);
    EXPECT_EQ(TemporaryData::time1Second.TotalMillisecondsInt(), 1000);
    EXPECT_EQ(TemporaryData::timeZero.TotalMillisecondsInt(), 0);

    TicketCostUsed cost;
    cost.SetCost(CURRENCY::TP, 3);
    EXPECT_EQ(cost.currencyType, CURRENCY::TP);
    EXPECT_EQ(cost.currencyCost, 3);
}

TEST_F(TemporaryDataTest, ModeNamesAreTheBackendNames) {
    const std::pair<MODE_EVENT, const char*> cases[] = {
        {MODE_EVENT::matchmaking, "matchmaking"}, {MODE_EVENT::challenge, "challenge"},
        {MODE_EVENT::leaderboard, "leaderboard"}, {MODE_EVENT::practice, "practice"},
        {MODE_EVENT::gameTask, "gameTask"},
    };
    // Both directions are checked from one table, so a name changed on one side alone fails.
    for (const auto& [mode, name] : cases) {
        EXPECT_STREQ(ToString(mode), name);
        EXPECT_EQ(ParseModeEvent(name), mode);
    }
    // Matching is case-sensitive, and an unknown name gives an empty optional, not a default mode.
    EXPECT_FALSE(ParseModeEvent("Practice").has_value());
}

TEST_F(TemporaryDataTest, HandOverDebugLogKeepsTheGameplayTokenOut) {
    TemporaryData::eventPropertyOnScore.tokenPlayEvent = "tok-SECRET-123";
    TemporaryData::eventPropertyOnScore.gameName = "Box Jump";
    testing_support::LogCapture log;
    // The log may tell that a token is present, but not its text: the token line must read "(set)"
    // while ordinary fields such as the game name appear in full.
    TemporaryData::eventPropertyOnScore.DebugAll();
    EXPECT_TRUE(log.Contains("Box Jump"));
    EXPECT_TRUE(log.Contains("tokenPlayEvent : (set)"));
    EXPECT_FALSE(log.Contains("SECRET"));
}

} // namespace
