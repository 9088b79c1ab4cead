// The offer-wall panels on the local backend, signed in: the first one opened
// from the shop tab, its catalogue by the SDK's status, the balance check that
// hands out golden tickets a partner credited, and the second one's cooldown.
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/offerwall/AdjoeUIController.hpp"
#include "client/menu/offerwall/OfferwallTemplates.hpp"
#include "client/menu/offerwall/TapJoyUIController.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/menu/MenuTemplateLoader.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/OfferWall.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

constexpr const char* kPanel = "CanvasMenuRoot/CanvasRootParent/CanvasOfferwall";

class OfferwallTest : public testing_support::ClientTest {
protected:
    // Takes the player's whole way to the panel: boot, sign-in, menu, shop tab, button. The shop
    // canvas is created after the tab is clicked, so it gets 0.2 s before its button is looked up;
    // the panel is then polled for. The first step that fails returns false.
    bool OpenFromShop() {
        if (!Boot() || !SignIn("AB12CD") || !EnterMenu()) return false;
        if (!Click("CanvasUpDown/Footer/TglToko")) return false;
        RunFor(0.2);
        if (!Click("CanvasMenuRoot/CanvasRootParent/CanvasShop/ShopScroll/Content/Contact/BtnOfferwall")) return false;
        return RunUntil([] { return Shown(kPanel); }, 60);
    }
    // A missing object counts as not shown, so a false result doesn't tell a hidden panel from a
    // released one. Where that matters, the tests use Find.
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    static services::OfferWall& Sdk() { return services::OfferWall::DefaultInstance(); }
    // Reads the client's copy of the balance, which can differ from the backend's until a check is
    // made.
    static int Golden() { return DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG); }
    static void PressClose() { GlobalScriptScene::Instance->btnTutupPopUpPortrait->Press(); }
};

TEST_F(OfferwallTest, TheShopOpensThePanelAndTheBackButtonLeavesIt) {
    ASSERT_TRUE(OpenFromShop());
    MenuUIConnector& connector = *MenuUIConnector::Instance;
    EXPECT_TRUE(connector.objButtonBack->activeSelf());
    // The panel turns the currency image off and the back button on; leaving must reverse both, or
    // the other tabs would keep the panel's header.
    EXPECT_FALSE(connector.imgPanelUpCurrency->enabled());
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    RunFor(0.1);
    // Find gives nothing even for an inactive object's path only if the object is gone, so this
    // expects the panel to be destroyed, not hidden.
    EXPECT_FALSE(Find(kPanel)) << "released";
    EXPECT_TRUE(connector.imgPanelUpCurrency->enabled());
    EXPECT_FALSE(connector.objButtonBack->activeSelf());
}

// The SDK's status and what the panel does with it.
struct StatusCase {
    const char* name;
    services::OfferWallStatus status;
    const char* error;  // the status query fails with it when set
    const char* logLine;
};

// OfferwallTest already brings the gtest base class, so only the parameter interface is added;
// deriving from TestWithParam would bring in that base a second time.
class OfferwallStatusTest : public OfferwallTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(OfferwallStatusTest, WithoutCampaignsThePlayerIsAskedToTryLater) {
    const StatusCase& c = GetParam();
    ASSERT_TRUE(OpenFromShop());
    // The status is changed after the panel has opened, so the click on the quest button must ask
    // for it anew.
    Sdk().SetStatus(c.status);
    if (c.error) Sdk().FailNextStatus(c.error);
    // Starts right before the click, so the expected line must come from this attempt and not from
    // booting or signing in.
    testing_support::LogCapture log;
    ASSERT_TRUE(Click(std::string(kPanel) + "/BtnQuest"));
    RunFor(0.1);
    EXPECT_EQ(PopUpText(), "Silahkan coba beberapa saat lagi.");
    EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
    EXPECT_FALSE(Sdk().IsCatalogShown());
}

// The cases follow the checks in turn: not initialised, initialised without details (state
// "unknown"), details with two reasons joined as "NoFill, Capped", and a query that fails. In
// StatusError the status itself is initialised, so the message can only come from the failed
// query.
INSTANTIATE_TEST_SUITE_P(
    Statuses, OfferwallStatusTest,
    ::testing::Values(
        StatusCase{"NotInitialised", {.isInitialized = false}, nullptr, "ADJOE - SDK is not initialized yet."},
        StatusCase{"NoDetails", {.isInitialized = true}, nullptr, "ADJOE - Campaigns not available. State: unknown"},
        StatusCase{"NoCampaigns",
                   {.isInitialized = true, .details = services::OfferWallStatusDetails{false, {"NoFill", "Capped"}}},
                   nullptr, "ADJOE - Campaigns not available. State: NoFill, Capped"},
        StatusCase{"StatusError", {.isInitialized = true}, "timeout", "ADJOE - Error getting status: timeout"}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

TEST_F(OfferwallTest, ACompletedOfferArrivesAsGoldenTicketsOnTheBalanceCheck) {
    ASSERT_TRUE(OpenFromShop());
    // Set before the click, since the options handed to the SDK are built when the catalogue is
    // opened.
    DataCenter::sdkConfig.adjoeConfig.playtimeHash = "hash-123";
    testing_support::LogCapture log;
    ASSERT_TRUE(Click(std::string(kPanel) + "/BtnQuest"));
    RunFor(0.1);
    ASSERT_TRUE(Sdk().IsCatalogShown());
    EXPECT_FALSE(log.Contains("hash-123")) << "the SDK hash is never logged";
    const services::OfferWallOptions& options = *Sdk().LastOptions();
    EXPECT_EQ(options.userId, DataCenter::playerInfo.playfabID);
    EXPECT_EQ(options.sdkHash, "hash-123");
    EXPECT_EQ(options.uaNetwork, "ZeLto");
    EXPECT_EQ(options.uaChannel, "GoldenTicketIncentive");
    EXPECT_EQ(options.subPublisherCleartext, "com.VORKA.ZeLto");
    EXPECT_EQ(options.placement, "ShopPanel");
    EXPECT_TRUE(options.subPublisherEncrypted.empty() && options.promotionTag.empty());

    const int before = Golden();
    // Credits the backend's balance alone. The later check compares the two balances, and their
    // difference of 20 becomes the "+20" in the pop-up.
    ASSERT_TRUE(Sdk().CompleteOffer(20));
    EXPECT_EQ(Golden(), before) << "the client learns of it only by checking";
    ASSERT_TRUE(Click(std::string(kPanel) + "/BtnCheckReward"));
    RunFor(0.2);
    ASSERT_TRUE(Shown(std::string(kPanel) + "/PopupReward"));
    EXPECT_EQ(TextOf(std::string(kPanel) + "/PopupReward/Panel/TxtReward"), "+20");
    ASSERT_TRUE(Click(std::string(kPanel) + "/PopupReward/Panel/BtnOK"));
    // The client's balance is read some time after OK is pressed, which leaves room for the
    // tickets to be added.
    RunFor(1.5);
    EXPECT_EQ(Golden(), before + 20);

    // Both balances are now equal, so a second check has no difference to hand out and the same
    // offer isn't paid twice.
    ASSERT_TRUE(Click(std::string(kPanel) + "/BtnCheckReward"));
    RunFor(0.2);
    EXPECT_FALSE(Shown(std::string(kPanel) + "/PopupReward")) << "nothing new";
}

TEST_F(OfferwallTest, ALowerBackendBalanceShowsNothingAndChangesNothing) {
    ASSERT_TRUE(OpenFromShop());
    // Raises the client's copy above the backend's. The difference is then negative, and the check
    // must neither show a reward nor pull the client down from 100.
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::TG, 100, CHANGE_TYPE::SET, false);
    ASSERT_TRUE(Click(std::string(kPanel) + "/BtnCheckReward"));
    RunFor(0.2);
    EXPECT_FALSE(Shown(std::string(kPanel) + "/PopupReward"));
    EXPECT_EQ(Golden(), 100);
}

TEST_F(OfferwallTest, AFailedBalanceReadAsksToTryLater) {
    ASSERT_TRUE(OpenFromShop());
    // The balance read fails as if the connection were lost; the player gets the same message as
    // when there are no campaigns, and the balance stays as it was.
    localBackend()->ScriptFailure("GetUserInventory", backend::BackendError::Transport("offline"));
    const int before = Golden();
    ASSERT_TRUE(Click(std::string(kPanel) + "/BtnCheckReward"));
    RunFor(0.2);
    EXPECT_EQ(PopUpText(), "Silahkan coba beberapa saat lagi.");
    EXPECT_EQ(Golden(), before);
}

TEST_F(OfferwallTest, TheSecondPanelsCheckWaitsForItsCooldown) {
    ASSERT_TRUE(Boot() && SignIn("AB12CD") && EnterMenu());
    // Set before the panel is made and its button pressed, so the countdown starts from 30.
    DataCenter::configVariable->delayVariable.delayCheckPrizeOfferwall = 30;
    engine::GameObject* made = nullptr;
    // Creates the panel straight from its template, without a way through the shop. The result
    // comes through a callback, so made stays null until the load ends and the poll below waits
    // for it.
    MenuTemplateLoader::Create(kTapJoyPanelKey, MenuUIConnector::Instance->canvasRootParent.Get(),
                               [&](engine::GameObject* go) { made = go; });
    ASSERT_TRUE(RunUntil([&] { return made != nullptr; }, 30));
    const std::string panel = "CanvasMenuRoot/CanvasRootParent/CanvasTapJoy";
    ASSERT_TRUE(Click(panel + "/BtnCheckReward"));
    RunFor(0.3);
    // The first check runs silently and starts the cooldown; the second, 0.3 s later, is turned
    // away with the remaining time.
    EXPECT_TRUE(PopUpText().empty());
    ASSERT_TRUE(Click(panel + "/BtnCheckReward"));
    EXPECT_EQ(PopUpText(), "Tunggu " + std::to_string(TemporaryData::delay_CheckPrizeOfferwall) + " detik untuk refresh.");
    // Hardly any of the 30 s has passed, so the counter must still be above 25. This also rules
    // out a message built from a counter that was never started.
    EXPECT_GT(TemporaryData::delay_CheckPrizeOfferwall, 25);
}

} // namespace
