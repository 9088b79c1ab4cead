// The daily-reward panel on the local backend: the calendar's rows and marks,
// the day's claim and its ad bonus, a failed bonus claimed again without an
// ad, a new cycle that ends the newbie calendar, and the period's end.
#include <algorithm>

#include <gtest/gtest.h>

#include "client/menu/dailyreward/DailyRewardManager.hpp"
#include "platform/services/AdMediation.hpp"
#include "client/menu/dailyreward/UnitDailyReward.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/ProgressionFixture.hpp"

namespace {

using menu_test::ProgressionFixture;

// The tests write the local player record and calendar into DataCenter first and open the panel
// afterwards, because the panel builds its rows and marks from them. Claims are then followed on
// both sides: the cells and buttons on screen, and the record the server keeps.
class DailyRewardTest : public ProgressionFixture {
protected:
    static std::string Panel(const std::string& path = "") {
        return Under("CanvasDailyReward") + (path.empty() ? "" : "/" + path);
    }
    // Null while no panel exists. OpenPanel and ClosePanel rely on that to tell the two states
    // apart, and helpers that use the result directly need an open panel.
    static DailyRewardManager* Manager() { return engine::GameObject::FindObjectOfType<DailyRewardManager>(); }
    // The manager exists before the panel is ready, so the wait also needs the overlay gone; marks
    // and buttons are read only after that.
    bool OpenPanel() {
        if (!RunUntil([] { return Shown(std::string(kHome) + "/BtnDailyReward"); }, 200)) return false;
        if (!Click(std::string(kHome) + "/BtnDailyReward")) return false;
        return RunUntil([] { return Manager() && !Overlay(); }, 300);
    }
    bool ClosePanel() {
        if (!Click(Panel("Panel/BtnClose"))) return false;
        // Waiting until the manager is gone keeps a following OpenPanel from finding the old one
        // and returning too early.
        return RunUntil([] { return !Manager(); }, 10);
    }
    // The cells per shown row, in order.
    static std::vector<int> RowSizes() {
        // An empty result means that no row was shown, which is a valid outcome for some column
        // settings.
        std::vector<int> sizes;
        engine::Transform* rows = Manager()->rowParent.Get();
        for (int i = 0; i < rows->childCount(); ++i) sizes.push_back(rows->GetChild(i)->childCount());
        return sizes;
    }
    // Budi's record as the server holds it: this period not claimed yet (the
    // harness counted it claimed for the menu's start).
    static void UnclaimedAsOnTheServer() { DataCenter::playerInfo.playerDailyReward = PlayerDailyReward{}; }
    // Takes the newbie pass out of the local inventory only, which makes the panel use the regular
    // calendar of seven days instead of the newbie one of three. It must run before the panel
    // opens.
    static void DropPassport() {
        std::erase_if(DataCenter::playerInfo.playerInventory,
                      [](const backend::ItemInstance& item) { return item.itemId == "newbiePasport"; });
    }
    // The rewarded ad's id, shared by the scripted loads and shows and by the count of shows.
    static constexpr const char* kDailyAd = "zelto-rewarded-daily";
    static services::AdMediation& Sdk() { return services::AdMediation::DefaultInstance(); }
    // The next video is watched to its reward.
    static void WatchNextAd() { Sdk().ScriptShow(kDailyAd, {.endAfterSeconds = 0.5, .rewardAfterSeconds = 0.2}); }
    // Reads the mark's own flag, so the answer does not depend on whether a parent of the cell is
    // active.
    static bool Claimed(const UnitDailyReward& cell) { return cell.objClaimed->activeSelf(); }
    static bool Selected(const UnitDailyReward& cell) { return cell.objSelected->activeSelf(); }
};

TEST_F(DailyRewardTest, RowsGrowByTheIncrementAndDaysPastTheLastRowAreNotShown) {
    ASSERT_TRUE(EnterMenuAsBudi());
    DropPassport();
    struct Case {
        int start, increment;
        std::vector<int> rows;
    };
    // The calendar has seven days and a row is shown only when it can be filled. 3 + 1 gives rows
    // of 3 and 4, exactly seven. 4 + 0 gives one row, as the three days left cannot fill another.
    // 2 + 0 gives three rows and drops day 7. A first row of 8 does not fit, and a start of zero
    // or below gives no rows.
    const Case cases[] = {{3, 1, {3, 4}}, {4, 0, {4}}, {8, 1, {}}, {0, 1, {}}, {-2, 1, {}}, {2, 0, {2, 2, 2}}};
    for (const Case& c : cases) {
        // The settings are changed while the panel is closed; the rows are built on opening, so
        // each case needs its own open and close.
        DataCenter::dailyReward.startColumnCount = c.start;
        DataCenter::dailyReward.incrementalColumnCount = c.increment;
        ASSERT_TRUE(OpenPanel());
        EXPECT_EQ(RowSizes(), c.rows) << c.start << " + " << c.increment;
        ASSERT_TRUE(ClosePanel());
    }
}

TEST_F(DailyRewardTest, DaysUpToTheLastClaimAreMarkedAndTheNextIsSelected) {
    ASSERT_TRUE(EnterMenuAsBudi());
    DropPassport();
    // Version 1 is the running period, so the claim counts as done, and dailyId 2 means days 1 and
    // 2 are taken. Indexes start at zero: cells 0 and 1 are marked, and cell 2, day 3, is
    // selected.
    DataCenter::playerInfo.playerDailyReward = PlayerDailyReward{.currentVersion = 1, .dailyId = 2};
    ASSERT_TRUE(OpenPanel());
    const auto& cells = Manager()->cells();
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[0]->txtDay->text, "Hari 1");
    EXPECT_TRUE(Claimed(*cells[0]) && Claimed(*cells[1]));
    EXPECT_FALSE(Claimed(*cells[2]));
    EXPECT_TRUE(Selected(*cells[2]));
    EXPECT_FALSE(Selected(*cells[1]));
    EXPECT_FALSE(Shown(Panel("Panel/NewbieBanner")));
    EXPECT_FALSE(Interactable(Panel("Panel/BtnClaim"))) << "this period is claimed";
    ASSERT_TRUE(RunUntil([] { return Shown(Panel("Panel/AdsButton/BtnBonus")); }, 200)) << "once the ad has loaded";
    EXPECT_TRUE(Interactable(Panel("Panel/AdsButton/BtnBonus")));
    RunFor(1.2);
    // rfind with position 0 is a test for the beginning of the text; the remaining time after it
    // keeps changing and is left out.
    EXPECT_EQ(TextOf(Panel("Panel/TxtTimer")).rfind("Reset waktu dalam - ", 0), 0u);
}

TEST_F(DailyRewardTest, TheDayIsClaimedThenItsBonusAfterAWatchedAd) {
    ASSERT_TRUE(EnterMenuAsBudi());
    UnclaimedAsOnTheServer();
    ASSERT_TRUE(OpenPanel());
    EXPECT_TRUE(Shown(Panel("Panel/NewbieBanner"))) << "Budi holds the newbie pass";
    ASSERT_EQ(Manager()->cells().size(), 3u);
    // Both currencies are read before the claim because day 1 pays silver (TS) for the claim and
    // coins (MC) for the bonus.
    const int silver = Wallet(CURRENCY::TS), coin = Wallet(CURRENCY::MC);

    ASSERT_TRUE(Click(Panel("Panel/BtnClaim")));
    ASSERT_TRUE(RunUntil([] { return Shown(Panel("PopupDailyReward")); }, 300));
    EXPECT_EQ(TextOf(Panel("PopupDailyReward/Panel/TxtAmount")), "2");
    // The whole record is compared: the claim moves it to period 1, day 1, and leaves the bonus
    // open.
    EXPECT_EQ(ServerData("dailyReward"), (Json{{"currentVersion", 1}, {"dailyId", 1}, {"isClaimedBonusAds", false}}));
    EXPECT_TRUE(Claimed(*Manager()->cells()[0]));
    EXPECT_FALSE(Interactable(Panel("Panel/BtnClaim")));
    EXPECT_EQ(EventCount("newbie_daily_reward_claim"), 1u);
    ASSERT_TRUE(Click(Panel("PopupDailyReward/Panel/BtnClose")));
    // The wallet is read after the pop-up is closed, as the amount on show is paid into it by
    // then.
    EXPECT_EQ(Wallet(CURRENCY::TS), silver + 2);

    ASSERT_TRUE(RunUntil([] { return Shown(Panel("Panel/AdsButton/BtnBonus")); }, 200)) << "the ad has loaded";
    ASSERT_TRUE(Interactable(Panel("Panel/AdsButton/BtnBonus")));
    // The script has to be in place before the tap that shows the video. Its reward comes at 0.2
    // seconds, ahead of the end at 0.5, so the video counts as watched.
    WatchNextAd();
    ASSERT_TRUE(Click(Panel("Panel/AdsButton/BtnBonus")));
    ASSERT_TRUE(RunUntil([] { return Shown(Panel("PopupDailyReward")); }, 600));
    EXPECT_EQ(TextOf(Panel("PopupDailyReward/Panel/TxtAmount")), "5") << "day 1's bonus: 5 coins";
    EXPECT_EQ(ServerData("dailyReward")["isClaimedBonusAds"], true);
    EXPECT_EQ(EventCount("newbie_bonus_daily_reward_claim"), 1u);
    ASSERT_TRUE(Click(Panel("PopupDailyReward/Panel/BtnClose")));
    EXPECT_EQ(Wallet(CURRENCY::MC), coin + 5);
    EXPECT_FALSE(Interactable(Panel("Panel/BtnClaim")));
    EXPECT_FALSE(Interactable(Panel("Panel/AdsButton/BtnBonus")));
    // The server pays each once a period.
    EXPECT_FALSE(CallFunction("ClaimDailyReward", Json()));
    // These calls go straight to the backend, past the disabled buttons, so they test the server's
    // own limit and not the client's.
    EXPECT_FALSE(CallFunction("ClaimBonusDailyReward", Json()));
}

TEST_F(DailyRewardTest, AFailedBonusClaimIsClaimedAgainWithoutAnotherAd) {
    ASSERT_TRUE(EnterMenuAsBudi());
    UnclaimedAsOnTheServer();
    ASSERT_TRUE(OpenPanel());
    ASSERT_TRUE(Click(Panel("Panel/BtnClaim")));
    ASSERT_TRUE(RunUntil([] { return Shown(Panel("PopupDailyReward")); }, 300));
    ASSERT_TRUE(Click(Panel("PopupDailyReward/Panel/BtnClose")));
    ASSERT_TRUE(RunUntil([] { return Shown(Panel("Panel/AdsButton/BtnBonus")); }, 200));

    // The scripted failure answers one call only; the claim after it reaches the backend and
    // succeeds.
    localBackend()->ScriptFailure("ClaimBonusDailyReward", backend::BackendError::Transport("no route"));
    WatchNextAd();
    ASSERT_TRUE(Click(Panel("Panel/AdsButton/BtnBonus")));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 600));
    EXPECT_EQ(PopUpText().rfind("Error API [", 0), 0u) << PopUpText();
    // The flag must stay false after a failed claim, or the bonus the player has earned could not
    // be claimed again. The ad button gives way to the reclaim button, which posts the claim
    // without a video.
    EXPECT_FALSE(DataCenter::playerInfo.playerDailyReward.isClaimedBonusAds);
    EXPECT_FALSE(Shown(Panel("Panel/AdsButton")));
    ASSERT_TRUE(Shown(Panel("Panel/BtnReclaim")));
    GlobalScriptScene::Instance->btnTutupPopUpPortrait->onClick.Invoke();  // the player closes the message

    ASSERT_TRUE(Click(Panel("Panel/BtnReclaim")));
    ASSERT_TRUE(RunUntil([] { return Shown(Panel("PopupDailyReward")); }, 300));
    // One call failed and one was paid.
    EXPECT_EQ(Calls("ClaimBonusDailyReward"), 2);
    EXPECT_FALSE(Shown(Panel("Panel/BtnReclaim")));
    EXPECT_EQ(Sdk().CallCount(services::AdCallKind::ShowRewarded, kDailyAd), 1) << "no ad was shown for the re-claim";
    EXPECT_EQ(ServerData("dailyReward")["isClaimedBonusAds"], true);
}

TEST_F(DailyRewardTest, PastTheLastNewbieDayANewCycleStartsOnTheRegularCalendar) {
    ASSERT_TRUE(EnterMenuAsBudi());
    // Version 0 lies before the running period, so a claim is open, and day 3 is the last of the
    // newbie calendar: there is no day 4 to select.
    DataCenter::playerInfo.playerDailyReward = PlayerDailyReward{.currentVersion = 0, .dailyId = 3};
    // Only the client's record was moved to day 3, not the server's, so the claim's answer is
    // scripted as the first day of a new cycle.
    localBackend()->ScriptReply("ClaimDailyReward",
                                Envelope(200, "OK", Json{{"currentVersion", 1}, {"dailyId", 1}, {"isClaimedBonusAds", false}}));
    ASSERT_TRUE(OpenPanel());
    // Checked before any claim: opening the panel is what sets the day back to 0 and switches the
    // calendar.
    EXPECT_EQ(DataCenter::playerInfo.playerDailyReward.dailyId, 0);
    EXPECT_FALSE(Manager()->isNewbie);
    EXPECT_EQ(DataCenter::playerInfo.GetItemRemainingUse("newbiePasport"), 0) << "the pass is dropped locally";
    EXPECT_EQ(RowSizes(), (std::vector<int>{3, 4})) << "the regular calendar";
    const auto& cells = Manager()->cells();
    EXPECT_TRUE(std::none_of(cells.begin(), cells.end(), [](const auto& cell) { return Claimed(*cell); }));
    EXPECT_TRUE(Selected(*cells[0]));

    ASSERT_TRUE(Click(Panel("Panel/BtnClaim")));
    ASSERT_TRUE(RunUntil([] { return Shown(Panel("PopupDailyReward")); }, 300));
    EXPECT_TRUE(Claimed(*cells[0]));
    EXPECT_FALSE(Claimed(*cells[1]));
    // The event loses its newbie_ prefix because the panel has left the newbie calendar.
    EXPECT_EQ(EventCount("daily_reward_claim"), 1u);
}

TEST_F(DailyRewardTest, AFailedAdLoadShowsItsMessageAndTheReloadButton) {
    ASSERT_TRUE(EnterMenuAsBudi());
    DataCenter::playerInfo.playerDailyReward = PlayerDailyReward{.currentVersion = 1, .dailyId = 1};
    // Scripted before the panel opens, since opening it starts the load. One load fails; the
    // reload then finds an ad.
    Sdk().ScriptLoadFailure(kDailyAd, services::AdError{.code = services::AdErrorCode::NoFill, .message = "no fill"});
    ASSERT_TRUE(OpenPanel());
    ASSERT_TRUE(RunUntil([] { return Shown(Panel("Panel/AdsButton/BtnReload")); }, 200));
    EXPECT_EQ(TextOf(Panel("Panel/TxtError")).rfind("Error : ", 0), 0u) << TextOf(Panel("Panel/TxtError"));
    ASSERT_TRUE(Click(Panel("Panel/AdsButton/BtnReload")));
    ASSERT_TRUE(RunUntil([] { return Shown(Panel("Panel/AdsButton/BtnBonus")); }, 200));
    // A successful load also has to clear the old message.
    EXPECT_EQ(TextOf(Panel("Panel/TxtError")), "");
}

TEST_F(DailyRewardTest, ThePeriodsEndReadsTheCalendarAgainAndANewPeriodClosesThePanel) {
    ASSERT_TRUE(EnterMenuAsBudi());
    // Claim and bonus are both taken, so nothing is left to do in this period but wait for its
    // end.
    DataCenter::playerInfo.playerDailyReward = PlayerDailyReward{.currentVersion = 1, .dailyId = 1, .isClaimedBonusAds = true};
    // Three seconds ahead of the server's time, so that the countdown runs out during the test.
    DataCenter::dailyReward.nextResetTime = DataCenter::serverTime.ToUnixSeconds() + 3;
    ASSERT_TRUE(OpenPanel());
    // The server's calendar: a new period (2) opens.
    Json calendar = Json::parse(*localBackend()->Content().titleData.Find("dailyReward"));
    // Only the version changes; the rest stays the backend's own calendar, so the reply can be
    // read like a real one.
    calendar["currentVersion"] = 2;
    // A title data value is itself a string of JSON, hence the dump inside the outer object.
    localBackend()->ScriptReply("GetTitleData", Json{{"data", Json{{"dailyReward", calendar.dump()}}}});
    ASSERT_TRUE(RunUntil([] { return !Manager(); }, 600));
    // The panel is gone by now, so the new version is looked for in the shared calendar.
    EXPECT_EQ(DataCenter::dailyReward.currentVersion, 2);
}

} // namespace
