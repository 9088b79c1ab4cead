// The referral page on the local backend, signed in, opened from the shop
// tab: the milestone rows by the counts and the containers held, a claim, the
// checks of a friend's code, a code accepted with its welcome reward, and the
// failures.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/gametask/QuestRewardUnit.hpp"
#include "client/menu/referral/RefealCodeManager.hpp"
#include "client/menu/referral/ReferalRewardContent.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/Clipboard.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {

constexpr const char* kShop = "CanvasMenuRoot/CanvasRootParent/CanvasShop";
constexpr const char* kButton = "CanvasMenuRoot/CanvasRootParent/CanvasShop/ShopScroll/Content/Features/BtnReferal";
constexpr const char* kPage = "CanvasMenuRoot/CanvasRootParent/CanvasReferal";
constexpr const char* kPopup = "CanvasMenuRoot/CanvasRootParent/PopupReferalReward";
// Budi's account id, which doubles as his referral code: the first test expects it on the page as
// the code to share, and Sari enters it as a friend's code.
constexpr const char* kBudi = "5A1B2C3D4E5F6071";

// Opens the page through the shop as a player would, then reads the manager's rows and flags
// directly, because the row states and the one-time limit are not readable from texts alone.
class ReferralTest : public testing_support::ClientTest {
protected:
    // Signs in as `accountId` and opens the referral page from the shop tab; true once its progress is read.
    bool OpenAs(const char* accountId) {
        // Each step needs the one before it, and the chain stops at the first that fails, so a
        // false result means that the page was never opened.
        if (!Boot() || !SignIn(accountId) || !EnterMenu()) return false;
        if (!Click("CanvasUpDown/Footer/TglToko") || !RunUntil([] { return Shown(kShop); }, 120)) return false;
        return OpenAgain();
    }
    // Also used to show the page a second time in one session. It expects the shop to be in view,
    // since it presses the shop's button.
    bool OpenAgain() {
        if (!Click(kButton)) return false;
        // The page is tested for null first, as it may not exist in the first frames. The
        // inventory flag alone is not enough: the rows must have been built as well, and the list
        // be visible.
        return RunUntil([] { return Page() && Page()->_isFinishGetInventory && !Page()->_referalReward.empty(); }, 240) &&
               RunUntil([] { return Shown(std::string(kPage) + "/ReferalList"); }, 60);
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    static RefealCodeManager* Page() { return engine::GameObject::FindObjectOfType<RefealCodeManager>(true); }
    // Copies the states in row order, so a whole page can be compared with one expected list.
    static std::vector<REFERAL_STATE> States() {
        std::vector<REFERAL_STATE> states;
        for (const auto& row : Page()->_referalReward) states.push_back(row->state());
        return states;
    }
    // Uses a checked index, so a missing row raises an exception and is not read out of bounds.
    static ReferalRewardContent* Row(size_t index) { return Page()->_referalReward.at(index).Get(); }
    static int Wallet(CURRENCY code) { return DataCenter::playerInfo.playerCurrency.GetCurrencyValue(code); }
    // Counts the referral calls among the requests recorded so far. A refusal made by the client
    // leaves the count at 0, while one that reached the server raises it.
    int Referrals() const {
        int count = 0;
        for (const auto& request : localBackend()->Requests())
            count += request.api == "ExecuteFunction" && request.json.find("ReferralPlayer") != std::string::npos;
        return count;
    }
    // Only types and presses; it does not wait for an answer. A check made by the client shows at
    // once, but after a code that reaches the server the caller has to wait for the pop-up.
    bool Send(const std::string& code) {
        if (!Type(std::string(kPage) + "/InputKode", code)) return false;
        return Click(std::string(kPage) + "/BtnKirimKode");
    }
    static void PressClose() { GlobalScriptScene::Instance->btnTutupPopUpPortrait->Press(); }
};

// A milestone's state comes from two facts: whether enough friends have joined and whether its
// container is still in the inventory. Reached and still held can be claimed, reached but no
// longer held is claimed, and not reached is locked.
TEST_F(ReferralTest, MilestoneRowsFollowTheCountAndTheContainersHeld) {
    ASSERT_TRUE(OpenAs("AB12CD"));
    RefealCodeManager* page = Page();
    EXPECT_EQ(page->txtID->text, kBudi) << "the code to share is the own account id";
    EXPECT_FALSE(Shown("CanvasUpDown")) << "the page covers the header and the footer";
    // Stops the test here if the count is off, because the rows are read by index below.
    ASSERT_EQ(page->_referalSize, 3);
    EXPECT_EQ(Row(0)->txtReferalName->text, "Ajak 1 Teman");
    // Budi: five friends, the container of three still held, one of one opened long ago.
    EXPECT_EQ(States(), (std::vector{REFERAL_STATE::CLEAR, REFERAL_STATE::ACTIVE, REFERAL_STATE::NONACTIVE}));
    // The three looks of a row: a claimed one hides its button and shows the check mark, a
    // claimable one has a working button, and a locked one keeps the button visible but disabled.
    EXPECT_FALSE(Row(0)->btnAmbil->gameObject()->activeSelf());
    EXPECT_TRUE(Row(0)->objCheck->activeSelf());
    EXPECT_TRUE(Row(1)->btnAmbil->interactable);
    EXPECT_FALSE(Row(2)->btnAmbil->interactable);
    EXPECT_TRUE(Row(2)->btnAmbil->gameObject()->activeSelf());
    EXPECT_EQ(Row(1)->contentRewardParent->childCount(), 2) << "one cell per reward of the bundle";
    EXPECT_EQ(page->baseRewardUI->txtAmount->text, "+5") << "the welcome reward's first entry";

    // Budi entered a code once: the reply keeps the entry closed, and a forced press is refused.
    EXPECT_TRUE(page->_isLimitReferal);
    EXPECT_FALSE(page->btnKirimKode->interactable);
    // Enables the button by force to show that the limit is also checked in the press handler and
    // does not rest on the disabled button alone.
    page->btnKirimKode->interactable = true;
    ASSERT_TRUE(Click(std::string(kPage) + "/BtnKirimKode"));
    EXPECT_EQ(PopUpText(), "Hanya dapat mengundang teman 1x");
    // The refusal came from the client, without a call to the server.
    EXPECT_EQ(Referrals(), 0);
}

// A claim has separate moments: the row changes and the events are logged when the pop-up shows,
// while the wallet is credited when it closes. The page is then reopened to compare with what the
// server holds.
TEST_F(ReferralTest, AClaimedMilestoneShowsItsRewardsGrantsThemOnCloseAndStaysClaimed) {
    ASSERT_TRUE(OpenAs("AB12CD"));
    const int golden = Wallet(CURRENCY::TG), coin = Wallet(CURRENCY::MC);
    // Earlier steps may have logged the same event, so the new ones are counted from here.
    const size_t before = services::Analytics::DefaultInstance().EventsNamed("resource_change").size();
    // Row 1 is the milestone Budi can claim; the other two are claimed and locked.
    ASSERT_TRUE(Row(1)->btnAmbil->Press());
    ASSERT_TRUE(RunUntil([] { return Shown(kPopup); }, 120));
    EXPECT_EQ(States()[1], REFERAL_STATE::CLEAR);
    const auto events = services::Analytics::DefaultInstance().EventsNamed("resource_change");
    // The bundle holds two rewards, so two events are added. The size is asserted because the last
    // event is read next.
    ASSERT_EQ(events.size(), before + 2) << "one per reward, when the pop-up shows";
    const services::AnalyticsParameter* source = events.back().Find("source");
    ASSERT_TRUE(source);
    EXPECT_EQ(services::ToString(source->value), "Referal");
    EXPECT_EQ(Wallet(CURRENCY::TG), golden) << "granted when the pop-up closes";
    ASSERT_TRUE(Click(std::string(kPopup) + "/Panel/BtnClose"));
    RunFor(0.2);
    // Together these are the two rewards of the bundle, 2 and 30, each credited once.
    EXPECT_EQ(Wallet(CURRENCY::TG), golden + 2);
    EXPECT_EQ(Wallet(CURRENCY::MC), coin + 30);
    EXPECT_FALSE(Find(kPopup));

    // Shown again, the page reads the progress anew: the opened container is gone, so the row stays claimed.
    ASSERT_TRUE(Click(std::string(kPage) + "/BtnKembali"));
    EXPECT_TRUE(Shown("CanvasUpDown"));
    ASSERT_TRUE(OpenAgain());
    // Only the middle row differs from the first opening: ACTIVE has become CLEAR, and the third
    // milestone is still out of reach.
    EXPECT_EQ(States(), (std::vector{REFERAL_STATE::CLEAR, REFERAL_STATE::CLEAR, REFERAL_STATE::NONACTIVE}));
}

// Goes through the client's own checks first and the server's answer last, so the request count
// can show which of them sent something.
TEST_F(ReferralTest, AFriendsCodeIsCheckedThenAcceptedOnceWithTheWelcomeReward) {
    ASSERT_TRUE(OpenAs("CD34EF"));  // Sari, who entered no code yet
    RefealCodeManager* page = Page();
    ASSERT_TRUE(page->btnKirimKode->interactable);
    ASSERT_TRUE(Send(DataCenter::playerInfo.playfabID));
    EXPECT_EQ(PopUpText(), "Tidak dapat mengundang ID sendiri.");
    // The refused code is cleared from the field. The next press relies on this: it types nothing
    // and so tests the empty code.
    EXPECT_EQ(page->inputKode->text(), "");
    PressClose();
    ASSERT_TRUE(Click(std::string(kPage) + "/BtnKirimKode"));
    EXPECT_EQ(PopUpText(), "ID tidak boleh kosong.");
    PressClose();
    EXPECT_EQ(Referrals(), 0) << "neither check reaches the server";

    const int silver = Wallet(CURRENCY::TS);
    ASSERT_TRUE(Send(kBudi));
    ASSERT_TRUE(RunUntil([] { return Shown(kPopup); }, 120));
    // One accepted code makes one call; the two refusals before it added none.
    EXPECT_EQ(Referrals(), 1);
    // The limit applies at once, without reopening the page: the field and the button are both
    // locked while the reward pop-up is still up.
    EXPECT_TRUE(page->_isLimitReferal);
    EXPECT_FALSE(page->inputKode->interactable);
    EXPECT_FALSE(page->btnKirimKode->interactable);
    ASSERT_TRUE(Click(std::string(kPopup) + "/Panel/BtnClose"));
    RunFor(0.2);
    // The welcome reward follows the same rule as a milestone: its 5 are in the wallet once the
    // pop-up has been closed.
    EXPECT_EQ(Wallet(CURRENCY::TS), silver + 5);
}

// Two failures at different points: the server refuses a code, then the progress cannot be read.
// Neither may lock the player out of another try.
TEST_F(ReferralTest, ARefusedCodeOrAFailedReadShowsTheReasonAndLeavesTheEntryOpen) {
    ASSERT_TRUE(OpenAs("CD34EF"));
    RefealCodeManager* page = Page();
    ASSERT_TRUE(Send("TIDAKADA"));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 120));
    EXPECT_EQ(PopUpText(), "Error Function[404] : ID tidak ditemukan");
    EXPECT_TRUE(page->btnKirimKode->interactable) << "the player may try again";
    EXPECT_EQ(page->inputKode->text(), "");
    // A refused code does not use up the player's single entry; only an accepted one sets the
    // limit.
    EXPECT_FALSE(page->_isLimitReferal);
    PressClose();

    ASSERT_TRUE(Click(std::string(kPage) + "/BtnKembali"));
    // Scripted while the page is closed, because the inventory is read when the page is shown.
    localBackend()->ScriptFailure("GetUserInventory", backend::BackendError::Make(1123, "ServiceUnavailable", "down"));
    // Presses the button directly, since OpenAgain would wait for a page that has loaded, and here
    // an error pop-up is the expected end.
    ASSERT_TRUE(Click(kButton));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 120));
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan pada server [ServiceUnavailable] , silahkan coba lagi.");
    // The flag must be raised after a failure too. If it stayed down, the read would look as if it
    // were still running.
    EXPECT_TRUE(page->_isFinishGetInventory) << "the next showing may ask again";
}

// The clipboard must hold the bare account id, with no text around it, because a friend pastes it
// into the code field as it is.
TEST_F(ReferralTest, TheCopyButtonPutsTheOwnCodeOnTheClipboard) {
    ASSERT_TRUE(OpenAs("AB12CD"));
    ASSERT_TRUE(Click(std::string(kPage) + "/BtnSalin"));
    EXPECT_EQ(services::Clipboard::GetText(), kBudi);
    EXPECT_EQ(PopUpText(), "ID berhasil disalin ke papan klip.");
}

} // namespace
