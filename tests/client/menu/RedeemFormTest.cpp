// The voucher redeem forms opened from the prize tab's cards, claiming on
// both routes against the local backend's web endpoints.
#include <atomic>
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/prize/HadiahVoucherClass.hpp"
#include "client/menu/prize/VoucherRedeemGame.hpp"
#include "client/menu/prize/VoucherRedeemPulsa.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/local/LocalWebServer.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/PrizeFixture.hpp"

namespace {

using menu_test::PrizeFixture;
using menu_test::kTab;
using menu_test::kPrizeTabButton;
// Ends with a slash, so a canvas name is appended to it directly.
constexpr const char* kRoot = "CanvasMenuRoot/CanvasRootParent/";

// Opens the forms from their cards and checks each claim from three sides: what the form shows,
// what the card shows, and what the server's inventory still holds.
class RedeemFormTest : public PrizeFixture {
protected:
    // Opens the card's form; the form's root path, or empty.
    std::string OpenForm(const std::string& itemId, const std::string& canvas) {
        // Cards further down the list are scrolled out of the view: tap them by their handler.
        HadiahVoucherClass* card = Card(itemId);
        // A missing card gives the same empty path as a form that did not open, so the tests need
        // only one check, which they make before using the path.
        if (!card) return {};
        card->BtnAction_BukaVoucher();
        RunFor(0.3);
        const std::string path = kRoot + canvas;
        return Shown(path) ? path : std::string();
    }
    // Answers the confirmation pop-up. The button is clicked directly on the global object, and
    // one frame is run so that the effects of the answer can be seen by the next line.
    void Yes() {
        ui::EventSystem::Click(GlobalScriptScene::Instance->btnYesPopUpPortrait->gameObject());
        Step();
    }
    // Searches the cards by item id at each call and returns null when no card has it, so callers
    // do not hold on to a card.
    static HadiahVoucherClass* Card(const std::string& itemId) {
        for (HadiahVoucherClass* card : Cards())
            if (card->_voucherItem.itemId == itemId) return card;
        return nullptr;
    }
    // Asks the server and not the client's copy, so it tells whether the voucher was really
    // consumed. -1 stands for no answer yet; the success callback resets it to 0 and adds one per
    // matching item, so an empty inventory ends the wait with 0 and gives false.
    bool Owns(const std::string& itemId) {
        int owned = -1;
        backend::Client().GetUserInventory({}, [&](const backend::GetUserInventoryResult& result) {
            owned = 0;
            for (const auto& item : result.inventory) owned += item.itemId == itemId;
        }, [](const backend::BackendError&) {});
        RunUntil([&] { return owned >= 0; }, 60);
        return owned > 0;
    }
    static ui::Button* ButtonAt(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go ? go->GetComponent<ui::Button>() : nullptr;
    }
};

// The default route: one request to the endpoint both accepts the claim and consumes the voucher,
// so the client sends no consume of its own.
TEST_F(RedeemFormTest, APhoneCreditClaimGoesToTheServerThatConsumesTheVoucher) {
    ASSERT_TRUE(OpenPrizeTab());
    // Set before the form is opened, because the form shows this number and the claim depends on
    // it.
    DataCenter::playerInfo.phoneData.crrNumber = "081234567890";
    const std::string form = OpenForm("voucher_pulsa_10k", "CanvasRedeemPulsa");
    ASSERT_FALSE(form.empty());
    EXPECT_EQ(TextOf(form + "/Panel/TxtNamaVoucher"), "Pulsa 10.000");
    EXPECT_EQ(TextOf(form + "/Panel/TxtZeltoCoin"), "250");
    EXPECT_EQ(TextOf(form + "/Panel/GroupPulsa/TxtNoHP"), "081234567890");
    // The wallet choice belongs to e-money vouchers; a phone credit voucher uses the same form
    // with that group hidden.
    EXPECT_FALSE(Shown(form + "/Panel/GroupEmoney"));

    ASSERT_TRUE(Click(form + "/Panel/BtnRedeem"));
    EXPECT_EQ(PopUpText(), "Yakin data sudah benar ?");
    Yes();
    ASSERT_TRUE(RunUntil([&] { return Shown(form + "/PanelBerhasil"); }, 300));
    EXPECT_TRUE(Card("voucher_pulsa_10k")->objRedem->activeSelf()) << "the card is marked redeemed";
    EXPECT_FALSE(Owns("voucher_pulsa_10k")) << "the endpoint consumed it";
    auto* pulsa = Find(form)->GetComponent<VoucherRedeemPulsa>();
    EXPECT_EQ(pulsa->_strVoucherType, "PULSA");
    // The flag stays set after a success. It is what makes the later taps on the redeem button
    // harmless, as the next step shows: no confirmation appears.
    EXPECT_TRUE(pulsa->_onRedeem);

    // Every later tap does nothing.
    ASSERT_TRUE(Click(form + "/Panel/BtnRedeem"));
    EXPECT_EQ(PopUpText(), "");
    ASSERT_TRUE(Click(form + "/PanelBerhasil/BtnOK"));
    RunFor(0.1);
    // Closing removes the form from the scene and does not just hide it, so component pointers
    // taken from it must not be used after this.
    EXPECT_EQ(Find(form), nullptr);
}

// The form itself lets an empty number through; the refusal comes from the endpoint. Nothing may
// change on that path: the voucher stays owned and the card unmarked.
TEST_F(RedeemFormTest, AnEmptyPhoneNumberIsRefusedByTheEndpointAndTheFormStaysOpen) {
    ASSERT_TRUE(OpenPrizeTab());
    DataCenter::playerInfo.phoneData.crrNumber = "";
    const std::string form = OpenForm("voucher_pulsa_10k", "CanvasRedeemPulsa");
    ASSERT_FALSE(form.empty());
    ASSERT_TRUE(Click(form + "/Panel/BtnRedeem"));
    Yes();
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 300));
    EXPECT_EQ(PopUpText(), "Error FB[400] : Nomor HP belum terdaftar silahkan coba lagi");
    // Unlike after a success, the flag is down again, so the player can correct the number and
    // redeem from the same form.
    EXPECT_FALSE(Find(form)->GetComponent<VoucherRedeemPulsa>()->_onRedeem);
    EXPECT_FALSE(Card("voucher_pulsa_10k")->objRedem->activeSelf());
    EXPECT_TRUE(Owns("voucher_pulsa_10k"));
}

// The voucher's custom data in the catalog chooses the wallet shown first and may lock the choice.
// The form is opened three times, each time with other data.
TEST_F(RedeemFormTest, AnEmoneyVoucherPreselectsItsWalletAndMayFixIt) {
    ASSERT_TRUE(OpenPrizeTab());
    DataCenter::playerInfo.phoneData.crrNumber = "0812";
    std::string form = OpenForm("voucher_emoney_50k", "CanvasRedeemPulsa");
    ASSERT_FALSE(form.empty());
    auto* pulsa = Find(form)->GetComponent<VoucherRedeemPulsa>();
    EXPECT_TRUE(Shown(form + "/Panel/GroupEmoney"));
    EXPECT_EQ(pulsa->emoneyDropDown->value(), 1);
    EXPECT_EQ(pulsa->_strVoucherType, "GOPAY");
    EXPECT_TRUE(pulsa->emoneyDropDown->interactable);
    // Index 1 was GOPAY and index 2 is DANA: the type sent with the claim must follow the dropdown
    // and not stay at the preselected wallet.
    pulsa->BtnAction_SelectDropDown(2);
    EXPECT_EQ(pulsa->_strVoucherType, "DANA");
    // The form has to be gone before the next one opens, since the new custom data is checked on a
    // freshly opened form.
    pulsa->BtnAction_Back();
    RunFor(0.1);

    // Empty custom data falls back to index 0 with the dropdown free. The second case preselects
    // index 3 and blocks the dropdown, so the player cannot leave that wallet.
    struct Case { const char* customData; int index; bool usable; } cases[] = {
        {"", 0, true}, {"{\"defaultDropdownIndex\":3,\"blockDropDown\":true}", 3, false}};
    for (const Case& c : cases) {
        // Changes the catalog entry in place, before OpenForm, so that the form opened next reads
        // it.
        DataCenter::catalogVoucher->Find("voucher_emoney_50k")->customData = c.customData;
        form = OpenForm("voucher_emoney_50k", "CanvasRedeemPulsa");
        ASSERT_FALSE(form.empty()) << c.customData;
        pulsa = Find(form)->GetComponent<VoucherRedeemPulsa>();
        EXPECT_EQ(pulsa->emoneyDropDown->value(), c.index) << c.customData;
        EXPECT_EQ(pulsa->emoneyDropDown->interactable, c.usable) << c.customData;
        pulsa->BtnAction_Back();
        RunFor(0.1);
    }
}

// The player types the ids in the first panel and again in the second. Both pairs are trimmed
// before they are compared, and the claim carries them as one text joined by a dash.
TEST_F(RedeemFormTest, AGameVoucherAsksForTheIdsTwiceAndSendsThemTrimmedAndJoined) {
    ASSERT_TRUE(OpenPrizeTab());
    DataCenter::playerInfo.phoneData.crrNumber = "0813";
    const std::string form = OpenForm("voucher_game_diamond", "CanvasRedeemGame");
    ASSERT_FALSE(form.empty());
    auto* game = Find(form)->GetComponent<VoucherRedeemGame>();
    const std::string info = form + "/Panel/PanelDataInfo";
    EXPECT_EQ(game->inputEmail->text(), "budi@example.test");
    EXPECT_EQ(game->inputKontak->text(), "0813");
    EXPECT_EQ(TextOf(info + "/ObjInputIDMain1/TxtTitle"), "User ID");
    EXPECT_EQ(TextOf(info + "/ObjInputIDMain2/TxtTitle"), "Zone ID");
    EXPECT_TRUE(Shown(info + "/ObjInputIDMain2"));
    EXPECT_EQ(game->_strVoucherType, "MOBILE_LEGENDS");
    EXPECT_FALSE(game->btnKonfirmasi->interactable);

    // The spaces are deliberate: " 12345 " must later match "12345" from the second panel.
    game->inputIDMain1->SetText(" 12345 ");
    EXPECT_FALSE(game->btnKonfirmasi->interactable) << "both ids are needed";
    game->inputIDMain2->SetText("678");
    EXPECT_TRUE(game->btnKonfirmasi->interactable);
    ASSERT_TRUE(Click(form + "/Panel/BtnKonfirmasi"));
    EXPECT_EQ(PopUpText(), "Yakin data sudah benar ?");
    Yes();
    ASSERT_TRUE(Shown(form + "/SecondPanel"));

    game->inputIDSec1->SetText("12345");
    // 679 against 678 differs in one digit. The mismatch closes the second panel and empties its
    // fields, so the player has to type the ids again from the start.
    game->inputIDSec2->SetText("679");
    ASSERT_TRUE(Click(form + "/SecondPanel/BtnRedeem"));
    EXPECT_EQ(PopUpText(), "ID tidak sama dengan sebelumnya, pastikan data ID sama dengan sebelumnya.");
    EXPECT_FALSE(Shown(form + "/SecondPanel"));
    EXPECT_EQ(game->inputIDSec1->text(), "");
    ClosePopUp();

    ASSERT_TRUE(Click(form + "/Panel/BtnKonfirmasi"));
    Yes();
    game->inputIDSec1->SetText("12345");
    // The leading space now sits in the second panel. After trimming, both pairs are 12345 and
    // 678, so the claim goes out with "12345-678".
    game->inputIDSec2->SetText(" 678");
    ASSERT_TRUE(Click(form + "/SecondPanel/BtnRedeem"));
    EXPECT_EQ(game->_additionalData, "12345-678");
    ASSERT_TRUE(RunUntil([&] { return Shown(form + "/PanelBerhasil"); }, 300));
    EXPECT_TRUE(Card("voucher_game_diamond")->objRedem->activeSelf());
}

// On this route the client first posts the claim and then consumes the voucher itself. If the
// second step fails, the claim has already been accepted, so a retry may only repeat the consume;
// posting again would claim the prize twice.
TEST_F(RedeemFormTest, OnTheSecondRouteAFailedConsumeIsRetriedAloneAndTheFormCannotCloseMeanwhile) {
    ASSERT_TRUE(OpenPrizeTab());
    // With this address empty the form takes the other route. It has to be cleared before the
    // claim is sent.
    DataCenter::urlDefinition.URL_VoucherRedeemV2.clear();
    // The handler holds its own share of the counter, so the counter stays alive for as long as
    // the backend keeps the handler. It is atomic because the web answer is not tied to the test's
    // frames.
    auto posts = std::make_shared<std::atomic<int>>(0);
    // Accepts every claim and counts it, but consumes nothing. The voucher can therefore leave the
    // inventory only through the client's own consume.
    localBackend()->RegisterWebEndpoint("POST", "/VoucherRedeem",
                                        [posts](backend::LocalBackend::Impl&, const backend::LocalWebRequest& request) {
                                            ++*posts;
                                            return backend::LocalWebResponse::Envelope(200);
                                        });
    const std::string form = OpenForm("voucher_barang_kaos", "CanvasRedeemBarang");
    ASSERT_FALSE(form.empty());
    auto* redeem = ButtonAt(form + "/Panel/BtnRedeem");
    // The e-mail is filled in from the account, but the button stays disabled until the name and
    // the contact have been typed as well.
    EXPECT_FALSE(redeem->interactable);
    EXPECT_EQ(Find(form + "/Panel/InputEmail")->GetComponent<ui::InputField>()->text(), "budi@example.test");
    ASSERT_TRUE(Type(form + "/Panel/InputNama", "Budi Santoso"));
    ASSERT_TRUE(Type(form + "/Panel/InputKontak", "0815"));
    EXPECT_TRUE(redeem->interactable);

    // Fails the first consume only; the retry below runs against the normal backend and succeeds.
    localBackend()->ScriptFailure("ConsumeItem", backend::BackendError::Make(1123, "ServiceUnavailable", "busy"));
    // The loopback claim answers in real time, maybe within a frame: the consume's failure comes
    // frames later, so the claim is still out while the back key and the back button are tried.
    localBackend()->SetLatencyFrames(30);
    ASSERT_TRUE(Click(form + "/Panel/BtnRedeem"));
    Yes();
    BackKey();
    ASSERT_TRUE(Click(form + "/Panel/BtnBack")) << "the wait overlay is up, but the back button is tried anyway";
    EXPECT_NE(Find(form), nullptr);
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 300));
    EXPECT_EQ(PopUpText(), "Error[ServiceUnavailable] : busy");
    // The delay was needed only to hold the first claim open; the ownership check and the retry
    // run without it.
    localBackend()->SetLatencyFrames(0);
    // The state between the two steps: the claim was accepted once, while the voucher is still in
    // the inventory.
    EXPECT_EQ(posts->load(), 1);
    EXPECT_TRUE(Owns("voucher_barang_kaos"));
    ClosePopUp();

    ASSERT_TRUE(Click(form + "/Panel/BtnRedeem"));
    Yes();
    ASSERT_TRUE(RunUntil([&] { return Shown(form + "/PanelBerhasil"); }, 300)) << PopUpText();
    EXPECT_EQ(posts->load(), 1) << "the accepted claim is not sent again";
    EXPECT_FALSE(Owns("voucher_barang_kaos"));
    EXPECT_TRUE(Card("voucher_barang_kaos")->objRedem->activeSelf());
}

} // namespace
