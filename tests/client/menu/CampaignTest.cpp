// Sponsor campaigns on the local backend: a campaign claimed once, refused
// when the server has paid it already, and a double tap that opens, posts and
// claims once.
#include <algorithm>

#include <gtest/gtest.h>

#include "client/menu/campaign/CampaignRewardDisplayer.hpp"
#include "client/menu/campaign/RewardedCampaignManager.hpp"
#include "platform/engine/Application.hpp"
#include "tests/client/menu/ProgressionFixture.hpp"

namespace {

using menu_test::ProgressionFixture;

// The page the backend's sponsor campaign points to; Opened() counts exact matches of it, so
// another address would not be counted.
constexpr const char* kLink = "https://kopi.example.test/promo";

// The helpers read three independent traces of a tap: the addresses the application opened, the
// requests the backend recorded, and the local player record. Opened() and ScriptCalls() count
// from the start of the test and are not reset between taps, so expected numbers add up.
class CampaignTest : public ProgressionFixture {
protected:
    static std::string Button() { return std::string(kHome) + "/BtnCampaign"; }
    static std::string Popup(const std::string& path = "") {
        return Under("PopupCampaignReward") + (path.empty() ? "" : "/" + path);
    }
    static long Opened() {
        const auto& urls = engine::Application::OpenedUrls();
        return std::count(urls.begin(), urls.end(), std::string(kLink));
    }
    // Counts cloud script posts whatever function they name, so the exact numbers below hold only
    // while nothing else in the menu posts one.
    int ScriptCalls() const {
        const auto& requests = localBackend()->Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [](const auto& request) { return request.api == "ExecuteCloudScript"; }));
    }
    // Asks the client's own record, not the server's; the two differ in the refusal test.
    static bool Paid() { return DataCenter::playerInfo.playerRewardedCampaign.IsContainCampaignId("campaign_kopi"); }
    // Runs the whole path from the button to the closed pop-up. Closing is part of it because the
    // coins are added to the wallet only then.
    bool ClaimOnce() {
        if (!RunUntil([] { return Shown(Button()); }, 200) || !Click(Button())) return false;
        if (!RunUntil([] { return Shown(Popup()); }, 300)) return false;
        return Click(Popup("Panel/BtnClose"));
    }
};

TEST_F(CampaignTest, ACampaignOpensThePartnersPageAndPaysOnce) {
    ASSERT_TRUE(EnterMenuAsBudi());
    const int coin = Wallet(CURRENCY::MC);
    ASSERT_TRUE(RunUntil([] { return Shown(Button()); }, 200));
    ASSERT_TRUE(Click(Button()));
    EXPECT_EQ(Opened(), 1);
    EXPECT_TRUE(Overlay()) << "the wait overlay from the tap";
    // Stops just short of the one-second delay, so the page is open while the claim is not yet
    // posted.
    RunFor(0.9);
    EXPECT_EQ(ScriptCalls(), 0) << "the claim follows a second later";
    ASSERT_TRUE(RunUntil([] { return Shown(Popup()); }, 300));
    EXPECT_EQ(ScriptCalls(), 1);
    EXPECT_TRUE(Paid());
    EXPECT_EQ(TextOf(Popup("Panel/Rewards/QuestRewardUnit/TxtAmount")), "+20");
    EXPECT_EQ(Wallet(CURRENCY::MC), coin) << "granted when the pop-up closes";
    ASSERT_TRUE(Click(Popup("Panel/BtnClose")));
    EXPECT_EQ(Wallet(CURRENCY::MC), coin + 20);
    EXPECT_EQ(ServerData("rewardedCampaign")["listCampaignId"], Json::array({"campaign_kopi"}));

    ASSERT_TRUE(Click(Button()));
    EXPECT_EQ(PopUpText(), RewardedCampaignManager::MSG_CLAIMED);
    EXPECT_EQ(Opened(), 1) << "a paid campaign never opens the page";
    // Runs past the claim's delay: a wrongly started claim would have been posted by now.
    RunFor(1.5);
    EXPECT_EQ(ScriptCalls(), 1);
}

TEST_F(CampaignTest, TheServerRefusesACampaignItHasPaidAndItStaysUnpaidLocally) {
    ASSERT_TRUE(EnterMenuAsBudi());
    ASSERT_TRUE(ClaimOnce());
    // Read after the first claim, so it already holds that reward; an equal value later means the
    // refused claim added nothing.
    const int coin = Wallet(CURRENCY::MC);
    // With the id gone the client lets the tap through, and the refusal has to come from the
    // server, which still holds the first claim.
    DataCenter::playerInfo.playerRewardedCampaign.listCampaignId.clear();  // as if the local copy were behind
    ASSERT_TRUE(Click(Button()));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 300));
    EXPECT_EQ(PopUpText(), "Error : Hadiah campaign sudah diklaim.");
    EXPECT_FALSE(Paid());
    EXPECT_FALSE(Find(Popup()));
    EXPECT_EQ(Wallet(CURRENCY::MC), coin);
    GlobalScriptScene::Instance->btnTutupPopUpPortrait->onClick.Invoke();
    ASSERT_TRUE(Click(Button())) << "unpaid: the page opens again and the claim is asked again";
    // The three are ClaimOnce's tap, the refused one and this one.
    EXPECT_EQ(Opened(), 3);
    ASSERT_TRUE(RunUntil([&] { return ScriptCalls() == 3; }, 300));
}

TEST_F(CampaignTest, ADoubleTapOpensPostsAndClaimsOnce) {
    ASSERT_TRUE(EnterMenuAsBudi());
    ASSERT_TRUE(RunUntil([] { return Shown(Button()); }, 200));
    auto* campaign = Find(Button())->GetComponent<RewardedCampaignManager>();
    // The handler is called directly, twice before a frame runs, so the second call meets the
    // first still in progress.
    campaign->ButtonActionCampaign();
    campaign->ButtonActionCampaign();
    Step();
    EXPECT_EQ(Opened(), 1);
    ASSERT_TRUE(RunUntil([] { return Shown(Popup()); }, 300));
    campaign->ButtonActionCampaign();  // the answer is in: paid now
    RunFor(1.5);
    EXPECT_EQ(ScriptCalls(), 1);
    // Two pop-ups would share one path and look like one to Shown(), so the displayers themselves
    // are counted.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<CampaignRewardDisplayer>().size(), 1u);
}

} // namespace
