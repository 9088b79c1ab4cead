// The slot machine's rewarded-ad panel on the local backend and the ad SDK's
// test double: an ad watched to its prize, skipped, failing to load and
// reloaded, a failed grant claimed again without a new ad, and the panel
// refused while the reels turn.
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/DataCenter.hpp"
#include "client/slotmachine/SlotMachineManager.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/AdMediation.hpp"
#include "platform/ui/Button.hpp"
#include "tests/client/slotmachine/FeatureSceneTest.hpp"

namespace {

constexpr const char* kSlotAd = "zelto-rewarded-slot";
// Ends in a slash so that a child's name can be appended, as in kPanel + "TxtQuota".
constexpr const char* kPanel = "CanvasSlot/PanelAds/";
// The tests use a null result from Find on these button paths as the sign that the button is not
// on show.
constexpr const char* kView = "CanvasSlot/PanelAds/Normal/BtnViewAds";
constexpr const char* kReload = "CanvasSlot/PanelAds/Normal/BtnReloadAds";
constexpr const char* kReclaim = "CanvasSlot/PanelAds/BtnReclaimAds";

// Shared steps for the panel cases: opening the panel with an ad ready, scripting the grant's
// answer, and reading the wallet, the quest progress and the requests sent.
class SlotAdsPanelTest : public testing_support::FeatureSceneTest {
protected:
    static services::AdMediation& Sdk() { return services::AdMediation::DefaultInstance(); }
    static PlayerCurrency& Wallet() { return DataCenter::playerInfo.playerCurrency; }
    /// The next grant pays the two silver tickets of "slot_ads_ts_2".
    void ScriptGrant() {
        // The envelope is dumped to text because functionResult carries JSON inside a string, not
        // a nested object.
        const Json envelope{{"code", 200}, {"message", "OK"}, {"detail", Json{{"itemId", "slot_ads_ts_2"}}}};
        localBackend()->ScriptReply("ExecuteFunction",
                                    Json{{"functionResult", envelope.dump()}, {"functionName", "GrantAdsRewardSlotMachine"}});
    }
    /// The slot scene with the ads panel open and its video ready; a newbie quest counts watched ads.
    bool OpenPanelReady() {
        if (!EnterSlot()) return false;
        // The goal of 5 is well above the single ad a case watches, so the quest can't complete
        // and its amount can be read directly as the number of ads counted, starting from 0.
        DataCenter::newbieQuestData.Set("qAds", QuestDataUnit{.nextQuestID = "", .questName = "Tonton 5 iklan", .rewardID = "",
                                                              .questGoal = {.questType = "ACTION", .itemID = "watchAds",
                                                                            .requireComplete = 5}});
        DataCenter::playerInfo.newbieQuest.currentQuest = PQuestNewbieOnProgress{"qAds", 0};
        if (!Click("CanvasSlot/BtnAds")) return false;
        return RunUntil([] { return Find(kView) != nullptr; }, 60 * 5);
    }
    int GrantsSent() {
        // Matches the function name anywhere in the request text, so failed grants count too.
        // Callers clear the request list first to count from zero.
        int sent = 0;
        for (const auto& request : localBackend()->Requests())
            if (request.json.find("GrantAdsRewardSlotMachine") != std::string::npos) ++sent;
        return sent;
    }
    static int WatchedAds() { return DataCenter::playerInfo.newbieQuest.currentQuest.amount.Get(); }
    static bool PanelClosed() { return Find("CanvasSlot/PanelAds") == nullptr; }
    static void ClosePopUp() { GlobalScriptScene::Instance->btnTutupPopUpPortrait->Press(); }
};

TEST_F(SlotAdsPanelTest, AWatchedAdSpendsAQuotaUnitAndPaysItsPrize) {
    ASSERT_TRUE(OpenPanelReady());
    // The starting balances are read rather than assumed, so the checks below compare changes: one
    // quota unit less and two silver tickets more.
    const int quota = Wallet().GetCurrencyValue(CURRENCY::AL);
    const int silver = Wallet().GetCurrencyValue(CURRENCY::TS);
    EXPECT_EQ(TextOf(std::string(kPanel) + "TxtQuota"), "Kuota iklan : " + std::to_string(quota));
    // The reward comes at 0.2 s, before the ad closes at 0.5 s, which makes this a fully watched
    // ad.
    Sdk().ScriptShow(kSlotAd, {.endAfterSeconds = 0.5, .rewardAfterSeconds = 0.2});
    ScriptGrant();
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click(kView));
    ASSERT_TRUE(RunUntil(PanelClosed, 60 * 10));
    EXPECT_EQ(GrantsSent(), 1);
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::AL), quota - 1);
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::TS), silver + 2);
    EXPECT_EQ(WatchedAds(), 1);
    EXPECT_FALSE(GlobalScriptScene::Instance->popUpCanvas->activeSelf()) << "the wait overlay is lifted";
    // Reopening the panel shows that its quota text is filled from the reduced wallet value and
    // not left over from the first opening.
    ASSERT_TRUE(Click("CanvasSlot/BtnAds"));
    EXPECT_EQ(TextOf(std::string(kPanel) + "TxtQuota"), "Kuota iklan : " + std::to_string(quota - 1));
}

TEST_F(SlotAdsPanelTest, ASkippedAdGrantsNothingAndAFailedLoadShowsTheErrorUntilAReloadWorks) {
    ASSERT_TRUE(OpenPanelReady());
    const int quota = Wallet().GetCurrencyValue(CURRENCY::AL);
    // With no reward time the ad closes without earning anything, which is how a skip is scripted.
    Sdk().ScriptShow(kSlotAd, {.endAfterSeconds = 0.5});
    // The video loaded after the skipped one fails.
    Sdk().ScriptLoadFailure(kSlotAd, services::AdError{services::AdErrorCode::NoFill, "no fill"});
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click(kView));
    EXPECT_EQ(Find(kView), nullptr) << "waiting for the video";
    ASSERT_TRUE(RunUntil([] { return Find(kReload) != nullptr; }, 60 * 10));
    EXPECT_EQ(TextOf(std::string(kPanel) + "TxtError"), "Error: no fill");
    EXPECT_EQ(Find(kView), nullptr);
    // A skip leaves all three traces untouched: no grant request, the same quota, and no progress
    // on the quest.
    EXPECT_EQ(GrantsSent(), 0);
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::AL), quota);
    EXPECT_EQ(WatchedAds(), 0);
    // A pop-up is not required here, but one that is open is closed before the reload button is
    // pressed.
    if (!PopUpText().empty()) ClosePopUp();

    // The scripted failure was used up by the previous load, so this one succeeds, bringing back
    // the view button and clearing the error text.
    ASSERT_TRUE(Click(kReload));
    ASSERT_TRUE(RunUntil([] { return Find(kView) != nullptr; }, 60 * 10));
    EXPECT_EQ(TextOf(std::string(kPanel) + "TxtError"), "");
    EXPECT_EQ(Find(kReload), nullptr);
}

TEST_F(SlotAdsPanelTest, AFailedGrantIsClaimedAgainWithoutANewAdAndCountsTheAdOnce) {
    ASSERT_TRUE(OpenPanelReady());
    const int quota = Wallet().GetCurrencyValue(CURRENCY::AL);
    const int silver = Wallet().GetCurrencyValue(CURRENCY::TS);
    Sdk().ScriptShow(kSlotAd, {.endAfterSeconds = 0.5, .rewardAfterSeconds = 0.2});
    // The ad itself succeeds and only the grant call fails, which separates the watched ad from
    // its payment.
    localBackend()->ScriptFailure("ExecuteFunction", backend::BackendError::Make(2, "ConnectionError", "down"));
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click(kView));
    // Waits for both the reclaim button and the pop-up, since the checks that follow need the two
    // together.
    ASSERT_TRUE(RunUntil([] { return Find(kReclaim) != nullptr && !PopUpText().empty(); }, 60 * 10));
    EXPECT_EQ(PopUpText(), "Error: Error[ConnectionError]: down");
    EXPECT_EQ(Find("CanvasSlot/PanelAds/Normal"), nullptr) << "the normal button gives way to the reclaim";
    // The quota is spent only when a grant succeeds, while the quest counts the ad as soon as it
    // has been watched, even though the grant failed.
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::AL), quota);
    EXPECT_EQ(WatchedAds(), 1);
    ClosePopUp();

    ScriptGrant();
    ASSERT_TRUE(Click(kReclaim));
    ASSERT_TRUE(RunUntil(PanelClosed, 60 * 10));
    // One request is the failed grant and the other the reclaim; the show count of 1 confirms that
    // the second was sent without playing another ad.
    EXPECT_EQ(GrantsSent(), 2);
    EXPECT_EQ(Sdk().CallCount(services::AdCallKind::ShowRewarded, kSlotAd), 1) << "no new ad";
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::AL), quota - 1);
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::TS), silver + 2);
    EXPECT_EQ(WatchedAds(), 1) << "the reclaim is the same watched ad";
    // After a successful reclaim the panel must open in its normal state, otherwise the same ad
    // could be claimed once more.
    ASSERT_TRUE(Click("CanvasSlot/BtnAds"));
    EXPECT_EQ(Find(kReclaim), nullptr);
    EXPECT_NE(Find("CanvasSlot/PanelAds/Normal"), nullptr);
}

TEST_F(SlotAdsPanelTest, ThePanelIsRefusedWhileTheReelsTurn) {
    // Enters the scene without opening the panel, because the panel has to be closed when the spin
    // starts.
    ASSERT_TRUE(EnterSlot());
    ASSERT_TRUE(Click("CanvasSlot/BtnSpin"));
    // Confirms that the spin is running; without this the refusal below could not be put down to
    // the turning reels.
    ASSERT_FALSE(SlotMachineManager::IsAllowSpin);
    // The button still takes the press during a spin; the refusal shows as a pop-up while the
    // panel stays closed.
    ASSERT_TRUE(Click("CanvasSlot/BtnAds"));
    EXPECT_EQ(PopUpText(), "Fitur tidak dapat diakses ketika sedang memutar slot.");
    EXPECT_TRUE(PanelClosed());
    ClosePopUp();
    // Lets the spin finish, which also shows that the refused panel did not block it. The flag
    // belongs to the class and not to one machine, so it is back to true when the case ends.
    EXPECT_TRUE(RunUntil([] { return SlotMachineManager::IsAllowSpin; }, 60 * 30));
}

} // namespace
