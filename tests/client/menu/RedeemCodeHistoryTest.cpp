// The prize tab's redeem-code panel and prize history on the local backend.
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/prize/HistoryHadiahManager.hpp"
#include "client/menu/prize/HistoryVoucherUnit.hpp"
#include "client/menu/prize/RedeemKodeManager.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/local/LocalWebServer.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "tests/client/menu/PrizeFixture.hpp"

namespace {

using menu_test::kTab;
using menu_test::PrizeFixture;

// Drives the redeem panel and the history through their scene objects. The helpers look the
// components up anew at each call and keep no pointers, so a test may open, close or refill the
// panels between calls.
class RedeemCodeHistoryTest : public PrizeFixture {
protected:
    std::string Panel() const { return std::string(kTab) + "/RedeemKode/PanelRedeem"; }
    // Needs the prize tab to be open, because the found object is used directly.
    RedeemKodeManager* Redeem() { return Find(std::string(kTab) + "/RedeemKode")->GetComponent<RedeemKodeManager>(); }
    // Chooses the kind, types the code and presses redeem; the pop-up's text once it shows.
    std::string Send(int kind, const std::string& code) {
        // The kind is a dropdown index: the tests below use 0 for nothing chosen, 1 for a coupon
        // and 2 for a promo code.
        Redeem()->dropVoucher->SetValue(kind);
        Redeem()->txtKodeVoucher->SetText(code);
        if (!Click(Panel() + "/BtnRedeem")) return "(not clicked)";
        // Any pop-up text ends the wait, so the previous pop-up has to be closed before the next
        // send; otherwise its old text would be returned at once.
        RunUntil([] { return !PopUpText().empty(); }, 300);
        return PopUpText();
    }
    // The panel is reached through the tab's transform and its component is read whether or not
    // the panel has been unfolded.
    HistoryHadiahManager* History() { return Find(std::string(kTab))->transform()->Find("HistoryPanel")->gameObject()->GetComponent<HistoryHadiahManager>(); }
    // Counts the active rows only. Rows that are not needed stay under the parent, hidden, so the
    // child count alone would be too high after a shorter list.
    int ShownRows() {
        int shown = 0;
        for (int i = 0; i < History()->contentParent->childCount(); ++i)
            shown += History()->contentParent->GetChild(i)->gameObject()->activeSelf();
        return shown;
    }
};

// Follows one coupon through its whole life: refused without a kind, refused when empty, accepted,
// paid, then refused as used. The steps build on each other, so their order matters.
TEST_F(RedeemCodeHistoryTest, ACodeNeedsItsKindAndIsPaidOnceWhenTheSuccessPopUpCloses) {
    ASSERT_TRUE(OpenPrizeTab());
    ASSERT_TRUE(Click(std::string(kTab) + "/BtnOpenRedeem"));
    ASSERT_TRUE(Shown(Panel()));
    EXPECT_EQ(Send(0, ""), "Silahkan pilih jenis voucher dahulu.") << "the kind is checked before the code";
    ClosePopUp();
    EXPECT_EQ(Send(1, ""), "Kode tidak boleh kosong.");
    ClosePopUp();

    // The amounts are compared as differences from these balances, so the account's starting
    // values may change without breaking the test.
    const int silver = Balance(CURRENCY::TS), coin = Balance(CURRENCY::MC);
    EXPECT_EQ(Send(1, "KUPONZELTO"), "Redeem kode voucher berhasil !!");
    // The pop-up is still open here. The client's balance may move only in its close handler,
    // which is why the same balance is read again after ClosePopUp.
    EXPECT_EQ(Balance(CURRENCY::TS), silver) << "paid when the pop-up closes";
    ClosePopUp();
    EXPECT_EQ(Balance(CURRENCY::TS), silver + 5);
    EXPECT_EQ(Balance(CURRENCY::MC), coin + 20);
    EXPECT_TRUE(HasResourceEvent("ResourceGain", "TS", 5, "RedeemKode"));
    EXPECT_TRUE(HasResourceEvent("ResourceGain", "MC", 20, "RedeemKode"));
    EXPECT_FALSE(Shown(Panel()));
    // The server's balance must agree with the client's, which shows that the reward was not only
    // added on the screen.
    EXPECT_EQ(ServerBalance("TS"), silver + 5);
    EXPECT_EQ(Redeem()->txtKodeVoucher->text(), "KUPONZELTO") << "the code and kind stay";

    // The success closed the panel, so it has to be opened again before the next code can be sent.
    ASSERT_TRUE(Click(std::string(kTab) + "/BtnOpenRedeem"));
    EXPECT_EQ(Send(1, "KUPONZELTO"), "Error : Kode sudah pernah digunakan");
    ClosePopUp();
    EXPECT_EQ(Balance(CURRENCY::TS), silver + 5);
    // The coupon is already used, yet under kind 2 the answer is "tidak valid" and not "sudah
    // pernah digunakan": the kind decides where the code is looked up.
    EXPECT_EQ(Send(2, "KUPONZELTO"), "Error : Kode tidak valid") << "a coupon is no promo code";
    ClosePopUp();
    EXPECT_EQ(Send(2, "PROMO50"), "Redeem kode voucher berhasil !!");
    ClosePopUp();
    // 70 is the coupon's 20 and the promo code's 50 together, since the balance was taken before
    // both. The refused sends in between add nothing.
    EXPECT_EQ(Balance(CURRENCY::MC), coin + 70);
}

// Three spaces are not treated as an empty code: they go out untrimmed and the server refuses
// them. The second half checks the text shown when no answer comes back at all.
TEST_F(RedeemCodeHistoryTest, ACodeOfSpacesIsSentAsTypedAndATransportFailureSaysSo) {
    ASSERT_TRUE(OpenPrizeTab());
    ASSERT_TRUE(Click(std::string(kTab) + "/BtnOpenRedeem"));
    // Drops the requests made by signing in and opening the tab, so the search below sees this
    // send.
    localBackend()->ClearRequests();
    EXPECT_EQ(Send(2, "   "), "Error : Kode tidak valid");
    // Each match overwrites the one before, so the last cloud function call is kept; with no call
    // the text stays empty and both checks fail.
    std::string sent;
    for (const auto& request : localBackend()->Requests())
        if (request.api == "ExecuteFunction") sent = request.json;
    EXPECT_NE(sent.find("   "), std::string::npos) << sent;
    EXPECT_NE(sent.find("RedeemPromoCode"), std::string::npos) << sent;
    ClosePopUp();
    // PROMO50 is a code the server accepts, so the error shown here can only come from the
    // scripted failure.
    localBackend()->ScriptFailure("RedeemPromoCode", backend::BackendError::Transport("offline"));
    EXPECT_EQ(Send(2, "PROMO50"), "Terjadi kesalahan pada server [ConnectionError] , silahkan coba lagi.");
}

// Loads the same month three times with 5 entries, 3 entries and an error, to check that rows are
// filled, hidden and kept correctly from one answer to the next.
TEST_F(RedeemCodeHistoryTest, TheHistoryListsTheMonthsClaimsAndReusesItsRows) {
    ASSERT_TRUE(OpenPrizeTab());
    ui::Toggle* toggle = Find(std::string(kTab) + "/TglHistory")->GetComponent<ui::Toggle>();
    ASSERT_TRUE(Click(std::string(kTab) + "/TglHistory"));
    ASSERT_TRUE(toggle->isOn());
    ASSERT_TRUE(Shown(std::string(kTab) + "/HistoryPanel"));
    EXPECT_FLOAT_EQ(History()->arrowSign->localEulerAngles.z, 90.0f);
    // Neither dropdown has been set yet, so the check is refused with a pop-up before any list is
    // asked for.
    ASSERT_TRUE(Click(std::string(kTab) + "/HistoryPanel/BtnCekHistory"));
    EXPECT_EQ(PopUpText(), "Bulan atau tahun tidak boleh kosong.");
    ClosePopUp();

    // Builds an answer with `count` claims. Entry 0 is the only one marked as sent and entry 1
    // carries markup in its name, so the first two rows cover both states and the escaping.
    auto entries = [](int count) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"displayName", i == 1 ? std::string("<b>Pulsa 1</b>") : "Pulsa " + std::to_string(i)}, {"consumedDate", "1786262400000"},
                            {"isSent", i == 0}, {"itemClass", "VoucherPulsa"}, {"voucherType", "PULSA"}});
        return Json{{"voucherList", list}}.dump();
    };
    // The answer has to be scripted before the click that asks for it. The later loads each script
    // their own.
    localBackend()->ScriptWebAnswer("POST", "/GetHistoryVoucher", backend::LocalWebResponse::Envelope(200, "", "", entries(5)));
    History()->dropBulan->SetValue(8);
    History()->dropTahun->SetValue(2);
    ASSERT_TRUE(Click(std::string(kTab) + "/HistoryPanel/BtnCekHistory"));
    // The answer arrives after the click returns, so the rows may be read only once the progress
    // flag has dropped.
    ASSERT_TRUE(RunUntil([&] { return !History()->_isOnProgress; }, 300));
    EXPECT_EQ(ShownRows(), 5);
    auto* first = History()->contentParent->GetChild(0)->gameObject()->GetComponent<HistoryVoucherUnit>();
    EXPECT_EQ(first->txtVoucherName->text, "Pulsa 0");
    EXPECT_EQ(first->txtVoucherDetail->text, "PULSA");
    // The entry's time is 08:00 UTC on 9 August 2026; the row shows it seven hours later, in the
    // device's zone.
    EXPECT_EQ(first->txtVoucherDate->text, "Diredeem pada 09 Agustus 2026 - 15:00:00");
    EXPECT_TRUE(first->objSuccess->activeSelf());
    auto* second = History()->contentParent->GetChild(1)->gameObject()->GetComponent<HistoryVoucherUnit>();
    EXPECT_FALSE(second->objSuccess->activeSelf());
    EXPECT_EQ(second->txtVoucherName->text, ui::RichText::Escape("<b>Pulsa 1</b>")) << "a name from outside shows as typed";

    localBackend()->ScriptWebAnswer("POST", "/GetHistoryVoucher", backend::LocalWebResponse::Envelope(200, "", "", entries(3)));
    ASSERT_TRUE(Click(std::string(kTab) + "/HistoryPanel/BtnCekHistory"));
    ASSERT_TRUE(RunUntil([&] { return !History()->_isOnProgress; }, 300));
    // Going from 5 entries to 3 must hide rows 3 and 4, or claims of the earlier answer would
    // still be on show.
    EXPECT_EQ(ShownRows(), 3);
    EXPECT_EQ(History()->contentParent->childCount(), 5) << "two hidden rows kept for reuse";

    localBackend()->ScriptWebAnswer("POST", "/GetHistoryVoucher", backend::LocalWebResponse::Envelope(500, "Internal", "rusak"));
    ASSERT_TRUE(Click(std::string(kTab) + "/HistoryPanel/BtnCekHistory"));
    ASSERT_TRUE(RunUntil([&] { return !History()->_isOnProgress; }, 300));
    EXPECT_EQ(PopUpText(), "Error[FS] : rusak");
    // A failed load clears the old rows but leaves the empty-month sign hidden, so an error cannot
    // be mistaken for a month without claims.
    EXPECT_EQ(ShownRows(), 0);
    EXPECT_FALSE(History()->objZonk->activeSelf());
}

// Uses no scripted list: the claim made through the form must be recorded by the local backend and
// come back in the history of its own month.
TEST_F(RedeemCodeHistoryTest, AClaimMadeThroughAFormShowsInItsMonth) {
    ASSERT_TRUE(OpenPrizeTab());
    // Set before the claim, because the claim's date decides the month it is listed under. 07:00
    // UTC on 9 August is far from a month's edge in any zone.
    engine::DeviceClock::SetUtcNow(engine::DateTime(2026, 8, 9, 7, 0, 0, 0, engine::DateTimeKind::Utc));
    DataCenter::playerInfo.phoneData.crrNumber = "0812";
    ASSERT_TRUE(Click(CardPath("voucher_pulsa_10k") + "/BtnVoucher"));
    RunFor(0.3);
    ASSERT_TRUE(Click("CanvasMenuRoot/CanvasRootParent/CanvasRedeemPulsa/Panel/BtnRedeem"));
    ui::EventSystem::Click(GlobalScriptScene::Instance->btnYesPopUpPortrait->gameObject());
    ASSERT_TRUE(RunUntil([] { return Shown("CanvasMenuRoot/CanvasRootParent/CanvasRedeemPulsa/PanelBerhasil"); }, 300));
    ASSERT_TRUE(Click("CanvasMenuRoot/CanvasRootParent/CanvasRedeemPulsa/PanelBerhasil/BtnOK"));

    ASSERT_TRUE(Click(std::string(kTab) + "/TglHistory"));
    // August holds the one claim. July holds none, so there the empty sign must show in place of
    // rows.
    struct Case { int month; int rows; bool empty; } cases[] = {{8, 1, false}, {7, 0, true}};
    for (const Case& c : cases) {
        History()->dropBulan->SetValue(c.month);
        // The year is a dropdown index, not a year: index 2 is the entry under which the 2026
        // claim is found.
        History()->dropTahun->SetValue(2);
        ASSERT_TRUE(Click(std::string(kTab) + "/HistoryPanel/BtnCekHistory"));
        ASSERT_TRUE(RunUntil([&] { return !History()->_isOnProgress; }, 300));
        EXPECT_EQ(ShownRows(), c.rows) << c.month;
        EXPECT_EQ(History()->objZonk->activeSelf(), c.empty) << c.month;
    }
}

// Checks the conversion alone, without a scene. The offset is fixed at seven hours so the result
// does not depend on the machine's zone. 1767200400000 is 17:00 UTC on 31 December 2025, which
// gives midnight on 1 January; one millisecond less stays in the old year. A trailing ".0" is
// accepted, while empty or partly numeric text gives a dash.
TEST(HistoryVoucherUnitText, AMillisecondTimeIsShownInTheDevicesZoneWithTheFullMonthName) {
    engine::DeviceClock::SetUtcOffset(engine::TimeSpan::FromHours(7));
    struct Case { const char* ms; const char* shown; } cases[] = {
        {"1786262400000", "Diredeem pada 09 Agustus 2026 - 15:00:00"},
        {"1767200400000", "Diredeem pada 01 Januari 2026 - 00:00:00"},
        {"1767200399999.0", "Diredeem pada 31 Desember 2025 - 23:59:59"},
        {"", "Diredeem pada -"},
        {"12abc", "Diredeem pada -"}};
    for (const Case& c : cases) EXPECT_EQ(HistoryVoucherUnit::RedeemedText(c.ms), c.shown) << c.ms;
}

} // namespace
