// The static store's formatters, initial state and one reset per run.
#include <climits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/CurrencyNotificationHook.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/NotificationDisplayer.hpp"
#include "client/models/RunState.hpp"
#include "client/models/TemporaryData.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

// The stores are static and outlive each test. Resetting before and after makes every test
// independent of the order in which they run and leaves nothing behind for other suites in the
// same process.
class DataCenterTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRunStateForTests(); }
    void TearDown() override { ResetRunStateForTests(); }
};

TEST_F(DataCenterTest, FormatDecimalNumberGroupsByThreeWithDots) {
    struct Case { int number; const char* text; };
    // The negative rows check that the sign is not counted as a digit: -999 gets no dot, while
    // -1234 becomes -1.234. INT_MIN is the hard case, since its magnitude 2147483648 does not fit
    // in an int and negating it as an int would overflow.
    const Case cases[] = {
        {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1.000"}, {-1500, "-1.500"}, {-1234, "-1.234"},
        {1234567, "1.234.567"}, {-999, "-999"}, {100000, "100.000"}, {INT_MAX, "2.147.483.647"},
        {INT_MIN, "-2.147.483.648"},
    };
    for (const auto& c : cases) EXPECT_EQ(DataCenter::GetFormatDecimalNumber(c.number), c.text) << c.number;
}

TEST_F(DataCenterTest, FormatStringCurrencyUsesTheCurrencyValueAsSpriteIndex) {
    struct Case { CURRENCY currency; const char* text; int size; const char* expected; };
    // The sprite number is the enum's underlying value, so TG gives sprite=1 and NONE gives
    // sprite=999. Renumbering the enum would change the icons shown. An empty text still keeps the
    // space before the size tag.
    const Case cases[] = {
        {CURRENCY::TG, "5", 60, "5 <size=60><sprite=1></size>"},
        {CURRENCY::TS, "1.000", 75, "1.000 <size=75><sprite=0></size>"},
        {CURRENCY::TP, "", 60, " <size=60><sprite=2></size>"},
        {CURRENCY::MC, "12", 75, "12 <size=75><sprite=3></size>"},
        {CURRENCY::AL, "1", 10, "1 <size=10><sprite=4></size>"},
        {CURRENCY::AB, "1", 10, "1 <size=10><sprite=5></size>"},
        {CURRENCY::NONE, "x", 1, "x <size=1><sprite=999></size>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataCenter::GetFormatStringCurrency(c.currency, c.text, c.size), c.expected);
}

TEST_F(DataCenterTest, GameAssetNameDropsEverySpace) {
    EXPECT_EQ(DataCenter::GetGameAssetFormatName("iconGame_", "Box Jump"), "iconGame_BoxJump");
    // Leading, trailing and repeated spaces all go, not just single ones between words. The result
    // has to match the asset name exactly, so letter case is left alone.
    EXPECT_EQ(DataCenter::GetGameAssetFormatName("iconGame_", "  Jewel   Catch "), "iconGame_JewelCatch");
    EXPECT_EQ(DataCenter::GetGameAssetFormatName("iconGame_", "Slingshot"), "iconGame_Slingshot");
    // The prefix is kept as given.
    EXPECT_EQ(DataCenter::GetGameAssetFormatName("a b_", "c d"), "a b_cd");
}

TEST_F(DataCenterTest, ProfileIdsEndInTheDecimalCode) {
    EXPECT_EQ(DataCenter::GetFrameProfileID(0), "profileItem_frame0");
    // Negative codes are not clamped or rejected; the minus sign simply becomes part of the id.
    EXPECT_EQ(DataCenter::GetFrameProfileID(-3), "profileItem_frame-3");
    EXPECT_EQ(DataCenter::GetAvatarProfileID(12), "profileItem_avatar12");
    EXPECT_EQ(DataCenter::GetAvatarProfileID(-1), "profileItem_avatar-1");
}

TEST_F(DataCenterTest, SceneGameNameReadsTheEntryWithoutQuotes) {
    // The three entries differ in what they hold for sceneName: a string, a number and nothing.
    DataCenter::gameDatabase["g1"] = Json::parse(R"({"sceneName": "scene_BoxJump", "gameName": "Box Jump"})");
    DataCenter::gameDatabase["g2"] = Json::parse(R"({"sceneName": 42})");
    DataCenter::gameDatabase["g3"] = Json::parse(R"({"gameName": "No scene"})");
    EXPECT_EQ(DataCenter::GetSceneGameName("g1"), "scene_BoxJump");
    // A number is turned into its text instead of failing, so the title data may hold either type.
    EXPECT_EQ(DataCenter::GetSceneGameName("g2"), "42");

    testing_support::LogCapture log;
    EXPECT_EQ(DataCenter::GetSceneGameName("g3"), "");
    EXPECT_EQ(DataCenter::GetSceneGameName("missing"), "");
    // An entry without a scene name and an unknown game id are handled alike: each gives an empty
    // string and one warning, hence two in total.
    EXPECT_EQ(log.Count("has no sceneName"), 2);
}

TEST_F(DataCenterTest, BeforeSignInTheStoreHoldsItsInitialRecords) {
    // An empty optional means that the record has not arrived yet, which a default record full of
    // zeros could not express.
    EXPECT_FALSE(DataCenter::configVariable.has_value());
    EXPECT_FALSE(DataCenter::catalogVoucher.has_value());
    EXPECT_FALSE(DataCenter::developerId.has_value());
    EXPECT_FALSE(DataCenter::gameTask.has_value());
    EXPECT_EQ(DataCenter::serverTime, engine::DateTime::MinValue());
    EXPECT_TRUE(DataCenter::playerInfo.playfabID.empty());
    EXPECT_EQ(DataCenter::playerInfo.PlayerLoginType, LOGIN_TYPE::NONE);
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency, PlayerCurrency{});
    EXPECT_FALSE(DataCenter::playerInfo.playerFriend.FriendLists.has_value());
    EXPECT_EQ(DataCenter::playerInfo.costumeProfile, PlayerCostumeProfile{});
    EXPECT_TRUE(DataCenter::analyticRecord.empty());
    // Before the gate the configuration reads as zeros.
    EXPECT_EQ(DataCenter::Config().friendsLimit, 0);
}

// Every store gets a value that differs from its initial one before the reset, since a store left
// at its default would pass the checks whether or not it was cleared. A new static store should be
// added to both halves of this test.
TEST_F(DataCenterTest, OneResetClearsEveryStoreOfTheRun) {
    // The optional needs a record before the next line, because using the arrow on an empty one is
    // undefined behaviour.
    DataCenter::configVariable = ConfigVariable{};
    DataCenter::configVariable->friendsLimit = 30;
    DataCenter::playerInfo.playfabID = "P1";
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::TG, 5, CHANGE_TYPE::SET);
    DataCenter::playerInfo.UpdateStatisticData("tierExp", 5, CHANGE_TYPE::SET);
    DataCenter::newbieQuestData.Set("q1", QuestDataUnit{});
    DataCenter::serverTime = engine::DateTime(2024, 1, 1);
    TemporaryData::IsNewUser = true;
    TemporaryData::delay_GetFriendList = 30;
    TemporaryData::eventPropertyOnScore.isPortrait = true;
    // Practice is chosen because matchmaking is the initial mode and would hide a missing reset.
    TemporaryData::eventPropertyOnScore.modeEvent = MODE_EVENT::practice;
    // An empty lambda is enough: once something callable is assigned the hook tests as true, so
    // the later false shows that it was removed.
    CurrencyNotificationHook::CheckNotifTicket = [] {};
    NotificationDisplayer::DNotificationRecieve.Add([] {});

    ResetRunStateForTests();

    EXPECT_FALSE(DataCenter::configVariable.has_value());
    EXPECT_TRUE(DataCenter::playerInfo.playfabID.empty());
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG), 0);
    EXPECT_TRUE(DataCenter::playerInfo.StatisticData().empty());
    EXPECT_TRUE(DataCenter::newbieQuestData.empty());
    EXPECT_EQ(DataCenter::serverTime, engine::DateTime::MinValue());
    EXPECT_FALSE(TemporaryData::IsNewUser);
    EXPECT_EQ(TemporaryData::delay_GetFriendList, 0);
    EXPECT_FALSE(TemporaryData::eventPropertyOnScore.isPortrait);
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.modeEvent, MODE_EVENT::matchmaking);
    EXPECT_FALSE(CurrencyNotificationHook::CheckNotifTicket);
    // The fresh player record leaves the one empty handler in the broadcast.
    EXPECT_EQ(NotificationDisplayer::DNotificationRecieve.Count(), 1u);
}

TEST_F(DataCenterTest, PlayerRecordReplacesTheNotificationHandlersWithOneEmptyHandler) {
    int calls = 0;
    NotificationDisplayer::DNotificationRecieve.Add([&] { ++calls; });
    NotificationDisplayer::DNotificationRecieve.Add([&] { ++calls; });
    // Constructing a PlayerInfo has a side effect on the static broadcast: it throws out the
    // registered handlers. Code that subscribes must therefore do so after the player record has
    // been created, or its handler is lost.
    PlayerInfo fresh;
    EXPECT_EQ(NotificationDisplayer::DNotificationRecieve.Count(), 1u);
    // Invoking is still valid with the one empty handler in place. The count stays at 0 because
    // both counting handlers are gone.
    NotificationDisplayer::DNotificationRecieve.Invoke();
    EXPECT_EQ(calls, 0);
}

// These strings have to agree with names used outside the code, so the test pins them character by
// character, odd spellings included. EXPECT_STREQ compares the text, where EXPECT_EQ on character
// pointers would compare addresses.
TEST(ConstantVariableTest, KeysAndFunctionNamesHoldTheBackendValues) {
    using C = CONSTANT_VARIABLE;
    EXPECT_STREQ(C::AzureFunctionName::ClaimVerificationGameTask, "GameTaskVerification");
    EXPECT_STREQ(C::AzureFunctionName::ClaimNewbieQuest, "ClaimNewbieQuest");
    EXPECT_STREQ(C::FUNC_AZURE_PLAYEVENT, "GenerateGameplayToken");
    EXPECT_STREQ(C::FUNC_AZURE_ROLLLOTTERY, "LotteryRollout");
    EXPECT_STREQ(C::FUNC_AZURE_FRIENDS_GETLIST, "GetFriendsList");
    EXPECT_STREQ(C::FUNC_AZURE_ADS_SLOTMACHINE, "GrantAdsRewardSlotMachine");
    EXPECT_STREQ(C::KEY_TITLE_SCDGENERAL, "eventScheduleContent");
    EXPECT_STREQ(C::KEY_TITLE_GAME_TASK, "questGameTask");
    EXPECT_STREQ(C::pref_placementPlayfab, "P_playfabAPI");
    EXPECT_STREQ(C::pref_customAddrerssableVerion, "P_addressCustomVersion");
    EXPECT_STREQ(C::pref_confEffGameScore, "P_cnfEffGameGlb");
    EXPECT_STREQ(C::TAG_HITENEMY, "tapGame_emak");
    EXPECT_STREQ(C::DateStringFormat, "MM/dd/yyyy HH:mm:ss");
    EXPECT_EQ(C::DIFFICULT_COUNT, 6);
    EXPECT_EQ(C::CHAR_2POINT, ':');
}

TEST(CurrencyCodeTest, CodesParseByNameOrNumber) {
    struct Case { const char* code; std::optional<CURRENCY> parsed; };
    // Names are case-sensitive, so tg is rejected. A number must fill the whole text, so 1 gives
    // TG while 1a gives nothing.
    const Case cases[] = {
        {"TS", CURRENCY::TS}, {"TG", CURRENCY::TG}, {"MC", CURRENCY::MC}, {"AB", CURRENCY::AB},
        {"NONE", CURRENCY::NONE}, {"1", CURRENCY::TG}, {"999", CURRENCY::NONE},
        {"tg", std::nullopt}, {"", std::nullopt}, {"XX", std::nullopt}, {"1a", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCurrency(c.code), c.parsed) << c.code;
    // A number without a named currency is accepted and kept: 7 parses to the value 7, and
    // ToString writes it back as its digits. Code that switches over CURRENCY has to expect such
    // values.
    EXPECT_EQ(static_cast<int>(*ParseCurrency("7")), 7);
    EXPECT_EQ(ToString(CURRENCY::TP), "TP");
    EXPECT_EQ(ToString(static_cast<CURRENCY>(7)), "7");
}

TEST(CurrencyCodeTest, AnUnknownRewardCodeCountsAsSilverWithAWarningNamingIt) {
    testing_support::LogCapture log;
    // The known code comes first so that the next line can show it logs no warning. After GOLD has
    // been parsed the capture would contain one.
    EXPECT_EQ(ParseCurrencyOrSilver("TP"), CURRENCY::TP);
    EXPECT_FALSE(log.Contains("counted as silver"));
    EXPECT_EQ(ParseCurrencyOrSilver("GOLD"), CURRENCY::TS);
    EXPECT_TRUE(log.Contains("\"GOLD\""));
    EXPECT_TRUE(log.Contains("counted as silver"));
}

} // namespace
