// The wallet: SET/ADD/DEC, ad-quota clamps, recharge times and the hooks;
// the player's statistics and item counters and the small player rules.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/models/CurrencyNotificationHook.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "tests/client/models/PlayerRecordsFixture.hpp"

namespace {

using engine::DateTime;

// Checks how the wallet, statistics and item counters in DataCenter::playerInfo change, and the
// limits and texts derived from them. Currencies take two paths: balances go through
// UpdateCurrencyValue and aren't bounded, while ad quotas go through UpdateAdsLimit and are held
// between zero and their recharge limit. Recharge times and clamps read those limits when called,
// so a test sets limits and amounts first. Most tables of steps work on one shared player, each
// row starting from the result of the row before.
class PlayerWalletTest : public PlayerRecordsTest {
protected:
    PlayerCurrency& wallet() { return DataCenter::playerInfo.playerCurrency; }
};

TEST_F(PlayerWalletTest, BalancesFollowSetAddDecWithoutBounds) {
    struct Step { CURRENCY currency; int amount; CHANGE_TYPE change; int expected; };
    // Each currency keeps its own running balance: TG goes 3, then 3 - 5 = -2, then -2 + 4 = 2.
    // Going below zero is allowed, an ADD may be negative, and a change type outside the enum
    // leaves the 950 untouched.
    const Step steps[] = {
        {CURRENCY::TG, 3, CHANGE_TYPE::SET, 3},  {CURRENCY::TG, 5, CHANGE_TYPE::DEC, -2},
        {CURRENCY::TG, 4, CHANGE_TYPE::ADD, 2},  {CURRENCY::TS, 10, CHANGE_TYPE::SET, 10},
        {CURRENCY::TS, 15, CHANGE_TYPE::DEC, -5}, {CURRENCY::TP, 7, CHANGE_TYPE::ADD, 7},
        {CURRENCY::MC, 1000, CHANGE_TYPE::SET, 1000}, {CURRENCY::MC, -50, CHANGE_TYPE::ADD, 950},
        {CURRENCY::MC, 9, static_cast<CHANGE_TYPE>(7), 950},
    };
    for (const auto& s : steps) {
        wallet().UpdateCurrencyValue(s.currency, s.amount, s.change);
        EXPECT_EQ(wallet().GetCurrencyValue(s.currency), s.expected) << ToString(s.currency);
    }
    EXPECT_EQ(wallet().GetCurrencyValue(CURRENCY::NONE), 0);
}

TEST_F(PlayerWalletTest, AdQuotasIgnoreTheGeneralUpdateAndClampToTheirMaximum) {
    // The limits must be set before the quota steps, because they are the upper bound of every
    // clamp below.
    wallet().ALRechargeLimit = 5;
    wallet().ABRechargeLimit = 3;
    wallet().UpdateCurrencyValue(CURRENCY::AL, 4, CHANGE_TYPE::SET);
    wallet().UpdateCurrencyValue(CURRENCY::NONE, 4, CHANGE_TYPE::SET);
    EXPECT_EQ(wallet().GetCurrencyValue(CURRENCY::AL), 0);

    struct Step { CURRENCY currency; int value; CHANGE_TYPE change; int expected; };
    // For AL with a limit of 5: 4 + 2 = 6 becomes 5, 5 - 9 becomes 0, and SET obeys the same
    // bounds, so 12 becomes 5 and -3 becomes 0. AB has its own limit of 3, so 2 + 10 ends at 3.
    const Step steps[] = {
        {CURRENCY::AL, 4, CHANGE_TYPE::SET, 4}, {CURRENCY::AL, 2, CHANGE_TYPE::ADD, 5},
        {CURRENCY::AL, 9, CHANGE_TYPE::DEC, 0}, {CURRENCY::AL, 12, CHANGE_TYPE::SET, 5},
        {CURRENCY::AL, -3, CHANGE_TYPE::SET, 0}, {CURRENCY::AB, 2, CHANGE_TYPE::ADD, 2},
        {CURRENCY::AB, 1, static_cast<CHANGE_TYPE>(9), 2}, {CURRENCY::AB, 10, CHANGE_TYPE::ADD, 3},
    };
    for (const auto& s : steps) {
        wallet().UpdateAdsLimit(s.currency, s.value, s.change);
        EXPECT_EQ(wallet().GetCurrencyValue(s.currency), s.expected);
    }
    // Tickets never change through the quota update.
    wallet().UpdateAdsLimit(CURRENCY::TG, 5, CHANGE_TYPE::SET);
    EXPECT_EQ(wallet().GetCurrencyValue(CURRENCY::TG), 0);
}

TEST_F(PlayerWalletTest, RechargeTimeIsEmptyAtTheMaximum) {
    const DateTime when(2024, 5, 1, 10, 0, 0);
    wallet().TSRechargeLimit = 10;
    wallet().UpdateCurrencyValue(CURRENCY::TS, 10, CHANGE_TYPE::SET);
    // At 10 of 10 silver there is nothing to recharge, so the given time isn't stored. At 9 of 10
    // the same call stores it.
    wallet().SetRechargeTime(CURRENCY::TS, when);
    EXPECT_FALSE(wallet().TSNextRecharge.has_value());
    wallet().UpdateCurrencyValue(CURRENCY::TS, 9, CHANGE_TYPE::SET);
    wallet().SetRechargeTime(CURRENCY::TS, when);
    EXPECT_EQ(wallet().TSNextRecharge, when);

    wallet().ALRechargeLimit = 2;
    wallet().UpdateAdsLimit(CURRENCY::AL, 2, CHANGE_TYPE::SET);
    wallet().SetRechargeTime(CURRENCY::AL, when);
    EXPECT_FALSE(wallet().ALNextRecharge.has_value());
    wallet().ABRechargeLimit = 2;
    // AB still has a quota of 0 of 2, so its time is kept, unlike that of AL, which was just
    // filled to its limit.
    wallet().SetRechargeTime(CURRENCY::AB, when);
    EXPECT_EQ(wallet().ABNextRecharge, when);
    const PlayerCurrency before = wallet();
    // TG and MC have no recharge time; the call must leave the whole wallet equal to its earlier
    // copy.
    wallet().SetRechargeTime(CURRENCY::TG, DateTime(2030, 1, 1));
    wallet().SetRechargeTime(CURRENCY::MC, DateTime(2030, 1, 1));
    EXPECT_EQ(wallet(), before);
}

TEST_F(PlayerWalletTest, NotificationHooksRunAfterSilverAndSlotQuotaChangesOnly) {
    int ticketChecks = 0;
    int slotChecks = 0;
    // Without hooks nothing is called and nothing fails.
    wallet().UpdateCurrencyValue(CURRENCY::TS, 1, CHANGE_TYPE::ADD);
    wallet().UpdateAdsLimit(CURRENCY::AL, 1, CHANGE_TYPE::ADD);

    // The hooks are static but capture local counters by reference, so they must not be called
    // after this test's body has returned.
    CurrencyNotificationHook::CheckNotifTicket = [&] { ++ticketChecks; };
    CurrencyNotificationHook::CheckNotifAdsSlot = [&] { ++slotChecks; };
    wallet().UpdateCurrencyValue(CURRENCY::TS, 1, CHANGE_TYPE::SET);
    wallet().UpdateCurrencyValue(CURRENCY::TS, 1, CHANGE_TYPE::DEC, false);
    wallet().UpdateCurrencyValue(CURRENCY::TS, 1, static_cast<CHANGE_TYPE>(5));
    wallet().UpdateCurrencyValue(CURRENCY::TG, 1, CHANGE_TYPE::ADD);
    wallet().UpdateCurrencyValue(CURRENCY::MC, 1, CHANGE_TYPE::ADD);
    // The three silver updates each run the ticket hook, including the one with the quest check
    // off and the one with an unknown change type. The hook follows the call, not an actual change
    // of the balance.
    EXPECT_EQ(ticketChecks, 3);
    wallet().UpdateAdsLimit(CURRENCY::AL, 1, CHANGE_TYPE::ADD);
    wallet().UpdateAdsLimit(CURRENCY::AB, 1, CHANGE_TYPE::ADD);
    // AL runs the slot hook and AB doesn't, although both go through the same quota update.
    EXPECT_EQ(slotChecks, 1);
}

TEST_F(PlayerWalletTest, CountersFollowTheStatisticRules) {
    PlayerInfo& player = DataCenter::playerInfo;
    struct Step { const char* name; int value; CHANGE_TYPE change; int maxLimit; int expected; };
    // A positive limit bounds an ADD on both sides: 8 + 4 = 12 becomes 10, and 14 - 20 becomes 0.
    // A limit of 0 or -1 means no cap, so 10 + 4 gives 14. DEC isn't bounded even with a limit, so
    // 0 - 5 stays -5.
    const Step steps[] = {
        {"lotteryKey", 8, CHANGE_TYPE::SET, 0, 8},   {"lotteryKey", 4, CHANGE_TYPE::ADD, 10, 10},
        {"lotteryKey", 4, CHANGE_TYPE::ADD, 0, 14},  {"lotteryKey", -20, CHANGE_TYPE::ADD, 10, 0},
        {"lotteryKey", 5, CHANGE_TYPE::DEC, 3, -5},  {"tierExp", 2, static_cast<CHANGE_TYPE>(4), 0, 0},
        {"tierExp", 2, CHANGE_TYPE::ADD, -1, 2},
    };
    for (const auto& s : steps) {
        player.UpdateStatisticData(s.name, s.value, s.change, s.maxLimit);
        EXPECT_EQ(player.GetStatisticData(s.name), s.expected) << s.name;
    }
    // An unknown change type still creates the entry.
    EXPECT_EQ(player.StatisticData().count("tierExp"), 1u);
    // Reading a missing statistic gives 0 without adding an entry, so a read doesn't alter the
    // table.
    EXPECT_EQ(player.GetStatisticData("challengeLimit"), 0);
    EXPECT_EQ(player.StatisticData().count("challengeLimit"), 0u);

    player.UpdateItemRemainingUse("islandBrick", 3, CHANGE_TYPE::SET);
    EXPECT_EQ(player.GetItemRemainingUse("islandBrick"), 3);
    player.UpdateItemRemainingUse("islandBrick", 5, CHANGE_TYPE::DEC);
    EXPECT_EQ(player.GetItemRemainingUse("islandBrick"), -2);
    // Item counters obey the same limit on ADD, 9 becoming 4, and the same free DEC, which took 3
    // - 5 to -2 above.
    player.UpdateItemRemainingUse("islandCannon", 9, CHANGE_TYPE::ADD, 4);
    EXPECT_EQ(player.GetItemRemainingUse("islandCannon"), 4);
    EXPECT_EQ(player.GetItemRemainingUse("islandShield"), 0);
    // Items and statistics are separate tables.
    EXPECT_EQ(player.GetStatisticData("islandBrick"), 0);
}

TEST_F(PlayerWalletTest, LotteryKeysAreClampedToTheHoldLimitAndShownAsCountOfLimit) {
    PlayerInfo& player = DataCenter::playerInfo;
    DataCenter::lotteryData.holdLimit = 10;
    player.ClampStatisticLimitValue();
    EXPECT_EQ(player.StatisticData().count("lotteryKey"), 0u);  // no entry is made

    player.UpdateStatisticData("lotteryKey", 25, CHANGE_TYPE::SET);
    player.ClampStatisticLimitValue();
    // The clamp works on both sides with holdLimit as the top: 25 becomes 10 here and -4 becomes 0
    // below.
    EXPECT_EQ(player.GetStatisticData("lotteryKey"), 10);
    player.UpdateStatisticData("lotteryKey", -4, CHANGE_TYPE::SET);
    player.ClampStatisticLimitValue();
    EXPECT_EQ(player.GetStatisticData("lotteryKey"), 0);

    player.UpdateStatisticData("lotteryKey", 3, CHANGE_TYPE::SET);
    EXPECT_EQ(player.GetLotteryKeyAmount(), "3/10");
    DataCenter::lotteryData.holdLimit = 1500;
    player.UpdateStatisticData("lotteryKey", 1200, CHANGE_TYPE::SET);
    // Both numbers are grouped in thousands with a dot, whatever the machine's own number format
    // may be.
    EXPECT_EQ(player.GetLotteryKeyAmount(), "1.200/1.500");
}

TEST_F(PlayerWalletTest, ChallengeLimitShowsARedZero) {
    PlayerInfo& player = DataCenter::playerInfo;
    DataCenter::configVariable = ConfigVariable{};
    DataCenter::configVariable->friendsChallengeLimit = 3;
    struct Case { int used; const char* text; };
    // The first number is the limit minus the challenges used. Exactly zero is wrapped in the
    // colour tag; 3 - 5 = -2 is neither coloured nor raised to zero.
    const Case cases[] = {
        {0, "(3/3)"}, {2, "(1/3)"}, {3, "(<color=#F42A2A>0</color>/3)"}, {5, "(-2/3)"},
    };
    for (const auto& c : cases) {
        player.UpdateStatisticData("challengeLimit", c.used, CHANGE_TYPE::SET);
        EXPECT_EQ(player.GetChallengeLimitInfo(), c.text);
    }
}

TEST_F(PlayerWalletTest, FriendLimitSurveyAndRouletteRules) {
    PlayerInfo& player = DataCenter::playerInfo;
    DataCenter::configVariable = ConfigVariable{};
    DataCenter::configVariable->friendsLimit = 2;
    player.friendsCount = 1;
    EXPECT_FALSE(player.IsLimitFriends());
    // Reaching the limit counts as full: 2 friends of 2 is already too many for another.
    player.friendsCount = 2;
    EXPECT_TRUE(player.IsLimitFriends());

    DataCenter::surveyList.surveyVersion = 3;
    DataCenter::surveyList.surveyPollfish.surveyVersion = 2;
    player.playerShopData.surveyVersion = 3;
    player.playerShopData.surveyPollfishVersion = 2;
    EXPECT_FALSE(player.IsNewSurvey());
    // The two survey versions are tested one at a time, since a difference in either one is enough
    // to make a survey new.
    player.playerShopData.surveyVersion = 2;
    EXPECT_TRUE(player.IsNewSurvey());
    player.playerShopData.surveyVersion = 3;
    player.playerShopData.surveyPollfishVersion = 1;
    EXPECT_TRUE(player.IsNewSurvey());

    DataCenter::rouletteData = RouletteData{4, 1700000000, {2, 0}, {1, 50}};
    // The version matches but the other fields differ, so the check must go by rouletteVersion
    // alone and leave the player's data as it is.
    player.rouletteData = RouletteData{4, 1, {0, 0}, {0, 0}};
    EXPECT_FALSE(player.CheckRoletteVersion());
    EXPECT_EQ(player.rouletteData.timestampVersion, 1);
    player.rouletteData.rouletteVersion = 3;
    EXPECT_TRUE(player.CheckRoletteVersion());
    // With version 3 against 4 the whole shared record is taken over, not just the version number.
    EXPECT_EQ(player.rouletteData, DataCenter::rouletteData);
}

TEST_F(PlayerWalletTest, ChangeBlocksEndWhenTheServerClockReachesThem) {
    PlayerInfo& player = DataCenter::playerInfo;
    DataCenter::serverTime = DateTime(2024, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    const int64_t now = TemporaryData::Date2Timestamp(DataCenter::serverTime);
    struct Case { int64_t block; bool allowed; };
    // A block lasts while its end lies after the server time: now + 1 still blocks, now itself no
    // longer does. Zero and negative values lie far in the past and read as no block.
    const Case cases[] = {{0, true}, {-5, true}, {now + 1, false}, {now, true}, {now - 1, true}};
    for (const auto& c : cases) {
        player.punishmentData.blockDurationIGN = c.block;
        player.punishmentData.blockDurationProfPic = c.block;
        EXPECT_EQ(player.IsCanChangeNickname(), c.allowed) << c.block;
        EXPECT_EQ(player.IsCanChangeProfilPict(), c.allowed) << c.block;
    }
}

} // namespace
