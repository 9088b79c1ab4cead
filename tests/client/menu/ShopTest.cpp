// The shop tab on the local backend, signed in, as a player taps it: the coin
// exchange of a voucher class (rows, limits, checks, the purchase), platinum
// tickets for coin, and store purchases finished from the purchase journal.
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/global/HistoryBackupManager.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/shop/IAPShopManager.hpp"
#include "client/menu/shop/ShopManager.hpp"
#include "client/menu/shop/TukarZeltoKoinDisplayer.hpp"
#include "client/menu/shop/VoucherExchangeUnit.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/client/ClientTest.hpp"

#include <nlohmann/json.hpp>

namespace {

// The shop and the voucher panel lie side by side under the same parent, so the shop can be hidden
// while the panel is open.
constexpr const char* kShop = "CanvasMenuRoot/CanvasRootParent/CanvasShop";
constexpr const char* kClasses = "CanvasMenuRoot/CanvasRootParent/CanvasShop/ShopScroll/Content/VoucherClasses";
constexpr const char* kPanel = "CanvasMenuRoot/CanvasRootParent/PanelBeliVoucher";
// The rows are direct children of this object, which Rows relies on.
constexpr const char* kRows = "CanvasMenuRoot/CanvasRootParent/PanelBeliVoucher/VoucherList/Content";
constexpr const char* kPlatinum = "CanvasMenuRoot/CanvasRootParent/CanvasShop/ShopScroll/Content/ContentPlatinumTicket";

// Gives an empty text when the parameter is missing or holds something other than a string, so a
// comparison fails instead of reading a wrong type.
std::string TextParam(const services::AnalyticsEvent& event, const char* name) {
    const services::AnalyticsParameter* p = event.Find(name);
    const std::string* text = p ? std::get_if<std::string>(&p->value) : nullptr;
    return text ? *text : std::string();
}

// Helpers for a signed-in player in the shop. They change the client's own copies of the player's
// data, so a test that needs the server's view looks at its requests and answers.
class ShopTest : public testing_support::ClientTest {
protected:
    // Signs in as `accountId` with a phone number and an e-mail, and opens the TOKO tab.
    bool OpenShopAs(const char* accountId) {
        // The order is fixed and each step needs the one before; the first failure ends the
        // opening and makes the test's ASSERT fail.
        if (!Boot() || !SignIn(accountId) || !EnterMenu()) return false;
        // Both contacts are filled, so the phone and e-mail checks pass unless a test clears them.
        DataCenter::playerInfo.phoneData.crrNumber = "08123456789";
        DataCenter::playerInfo.playerEmail = "pemain@example.test";
        if (!Click("CanvasUpDown/Footer/TglToko")) return false;
        // The tab needs some frames to appear, so the test goes on once the shop is visible.
        return RunUntil([] { return Shown(kShop); }, 120);
    }
    // An object under a hidden parent counts as not shown, and so does a missing one.
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    bool OpenClass(const std::string& voucherClass) {
        if (!Click(std::string(kClasses) + "/Btn" + voucherClass)) return false;
        // No frames are run in between: the panel has to be visible as soon as the class button
        // was clicked.
        return Shown(kPanel);
    }
    // Lists the rows in the order of the children and includes hidden ones, which lets a test tell
    // a hidden row from a missing one. Children without the row component are skipped, and without
    // a list the result is empty.
    static std::vector<VoucherExchangeUnit*> Rows() {
        std::vector<VoucherExchangeUnit*> rows;
        if (engine::GameObject* list = Find(kRows))
            for (engine::Transform* child : list->transform()->children())
                if (auto* row = child->gameObject()->GetComponent<VoucherExchangeUnit>()) rows.push_back(row);
        return rows;
    }
    // The pointer belongs to the open panel. After closing and reopening it, the row has to be
    // looked up again.
    static VoucherExchangeUnit* Row(const std::string& id) {
        for (VoucherExchangeUnit* row : Rows())
            if (row->_voucherID == id) return row;
        return nullptr;
    }
    static TukarZeltoKoinDisplayer* Panel() { return TukarZeltoKoinDisplayer::FirstLive(); }
    static int Coin() { return DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::MC); }
    // Sets the client's balance to the given number. The server's own balance is not touched.
    static void SetCoin(int value) {
        DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::MC, value, CHANGE_TYPE::SET, false);
    }
    static GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }
    // Presses the answer button of the pop-up that is open, so call it after checking the pop-up's
    // text.
    static void PressYes() { Global()->btnYesPopUpPortrait->Press(); }
    static void PressClose() { Global()->btnTutupPopUpPortrait->Press(); }
    // Counts the requests with this name that the backend has recorded, adding 1 for each match.
    // ClearRequests starts the count over.
    int Requests(const std::string& name) const {
        int count = 0;
        for (const auto& n : localBackend()->RequestNames()) count += n == name;
        return count;
    }
};

TEST_F(ShopTest, AVoucherClassListsItsVouchersInTitleOrderAndAClassWithoutAnyShowsTheEmptyMarker) {
    ASSERT_TRUE(OpenShopAs("AB12CD"));
    EXPECT_TRUE(Shown(kPlatinum)) << "the demo title sells platinum tickets";
    ASSERT_TRUE(OpenClass("VoucherPulsa"));
    EXPECT_FALSE(Shown("CanvasUpDown/Header")) << "the panel hides the header and the footer";
    EXPECT_FALSE(Shown(kShop));
    const auto rows = Rows();
    // An ASSERT, because the checks that follow index into the list.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->_voucherID, "shop_pulsa_5k");
    EXPECT_EQ(rows[0]->txtNama->text, "Pulsa 5.000");
    EXPECT_EQ(rows[0]->txtPrice->text, DataCenter::GetFormatStringCurrency(CURRENCY::MC, "50", 45));
    EXPECT_EQ(rows[0]->txtLimit->text, "*Hanya dapat dibeli 7 hari sekali.");
    // The line's own switch is checked, since an unlimited voucher keeps the object and turns it
    // off.
    EXPECT_TRUE(rows[0]->txtLimit->gameObject()->activeSelf());
    EXPECT_EQ(rows[1]->_voucherID, "shop_pulsa_20k");
    EXPECT_FALSE(rows[1]->txtLimit->gameObject()->activeSelf()) << "an unlimited voucher has no limit line";
    EXPECT_TRUE(Shown(std::string(kPanel) + "/BannerList/Titles/VoucherPulsa"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/BannerList/Titles/VoucherEmoney"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/ObjZonk"));
    EXPECT_EQ(TextOf(std::string(kPanel) + "/TxtZeltoCoin"), "250");

    ASSERT_TRUE(Click(std::string(kPanel) + "/BtnClose"));
    // Closing removes the panel altogether, whereas the shop was just hidden and comes back.
    EXPECT_FALSE(Find(kPanel));
    EXPECT_TRUE(Shown(kShop));
    EXPECT_TRUE(Shown("CanvasUpDown/Header"));

    ASSERT_TRUE(OpenClass("VoucherGame"));
    // The marker must stand for an empty list and not for rows that are merely hidden.
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Shown(std::string(kPanel) + "/ObjZonk"));
}

// A limited voucher's row by whether its limit item is held, buyLimitDays and the item's expiration.
struct LimitCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    // Whether the player's inventory contains the limit item before the panel is opened.
    bool held;
    // Days between purchases: 7 is a weekly limit, 0 sets no days and -1 allows one purchase in
    // all.
    int days;
    // Has an effect just when the item is held, as the expiration is a property of that item.
    bool expires;
    // When false, the two fields after it are not checked.
    bool rowShown;
    bool buyEnabled;
    std::string limitText;  // "expiry": "Tersedia : " and the expiration in local time
};

// Runs the same test body once for each LimitCase, with the shop helpers at hand.
class ShopLimitTest : public ShopTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ShopLimitTest, TheLimitDecidesTheRow) {
    const LimitCase& c = GetParam();
    ASSERT_TRUE(OpenShopAs("AB12CD"));
    // The catalogue entry is changed in place before the class is opened, because the rows are
    // built from it at that moment.
    backend::CatalogItem* item = DataCenter::catalogVoucher->Find("shop_pulsa_5k");
    ASSERT_TRUE(item);
    // limitInfo is the text for a voucher without a number of days; with 7 days the row makes its
    // own sentence instead.
    item->customData = Json{{"buyLimitDays", c.days}, {"limiterID", "limit_pulsa_5k"}, {"limitInfo", "*Stok terbatas"},
                            {"limitInfoDetail", ""}}
                           .dump();
    // Given in UTC, to be turned into local time for the expected text.
    const engine::DateTime expiry(2026, 12, 30, 1, 2, 3, 0, engine::DateTimeKind::Utc);
    if (c.held) {
        backend::ItemInstance limit;
        limit.itemId = "limit_pulsa_5k";
        // Left empty otherwise, which makes the row fall back to its ordinary limit line.
        if (c.expires) limit.expiration = expiry;
        // Put into the client's inventory alone, which is where the row looks.
        DataCenter::playerInfo.playerInventory.push_back(limit);
    }
    ASSERT_TRUE(OpenClass("VoucherPulsa"));
    VoucherExchangeUnit* row = Row("shop_pulsa_5k");
    ASSERT_TRUE(row);
    // The row is still found when hidden, because Rows does not filter by visibility.
    EXPECT_EQ(row->gameObject()->activeSelf(), c.rowShown);
    EXPECT_FALSE(Shown(std::string(kPanel) + "/ObjZonk")) << "a hidden row still counts as listed";
    // A hidden row has no button state or text worth comparing.
    if (!c.rowShown) return;
    EXPECT_EQ(row->btnBuy->interactable, c.buyEnabled);
    // The expected time goes through the device's clock, so the test holds in any time zone. The
    // space at the end of the pattern belongs to the expected text.
    const std::string expected =
        c.limitText == "expiry" ? "Tersedia : " + engine::DeviceClock::ToLocal(expiry).ToString("dd MMM yyyy - HH:mm:ss ") : c.limitText;
    EXPECT_EQ(row->txtLimit->text, expected);
}

// Holding the limit item disables the button, and with -1 days it hides the row too. Without the
// item the button works whatever the number of days. An expiration replaces the limit line by the
// date.
INSTANTIATE_TEST_SUITE_P(
    Limits, ShopLimitTest,
    ::testing::Values(LimitCase{"HeldOnceOnly", true, -1, false, false, false, ""},
                      LimitCase{"HeldWithExpiry", true, 7, true, true, false, "expiry"},
                      LimitCase{"HeldNoExpiry", true, 7, false, true, false, "*Hanya dapat dibeli 7 hari sekali."},
                      LimitCase{"FreeNoDays", false, 0, false, true, true, "*Stok terbatas"},
                      LimitCase{"FreeOnceOnly", false, -1, false, true, true, "*Stok terbatas"},
                      LimitCase{"FreeEveryWeek", false, 7, false, true, true, "*Hanya dapat dibeli 7 hari sekali."}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(ShopTest, TheChecksComeInOrderCoinThenPhoneThenEmail) {
    ASSERT_TRUE(OpenShopAs("AB12CD"));
    ASSERT_TRUE(OpenClass("VoucherPulsa"));
    VoucherExchangeUnit* row = Row("shop_pulsa_20k");
    ASSERT_TRUE(row);

    // One coin below the price of 200, while phone and e-mail are still filled in.
    SetCoin(199);
    row->BtnAction_KonfirmasiBeli();
    EXPECT_EQ(PopUpText(), "Zelto Coin kamu tidak cukup.");
    PressClose();

    // The balance is now just enough and both contacts are missing, so the phone message shows
    // which of the two is checked first.
    SetCoin(200);
    DataCenter::playerInfo.phoneData.crrNumber.clear();
    DataCenter::playerInfo.playerEmail.clear();
    row->BtnAction_KonfirmasiBeli();
    EXPECT_EQ(PopUpText(), "Kamu belum mengisi nomor handphone,\nsilahkan isi di bagian menu profil.\ningin perbarui sekarang ?");
    Global()->btnNoPopUpPortrait->Press();
    EXPECT_TRUE(Shown(kPanel)) << "no keeps the panel";

    // Filling the phone number alone leaves the e-mail as the next obstacle.
    DataCenter::playerInfo.phoneData.crrNumber = "0812";
    row->BtnAction_KonfirmasiBeli();
    EXPECT_EQ(PopUpText(), "Kamu belum mengisi email,\nsilahkan isi di bagian menu profil.\ningin perbarui email sekarang ?");
    PressYes();
    // The answer takes effect a moment later, so some time has to pass before the panel is looked
    // for.
    RunFor(0.2);
    EXPECT_FALSE(Find(kPanel)) << "yes closes the exchange for the profile";
    // All the refusals so far happened on the client.
    EXPECT_EQ(Requests("PurchaseItem"), 0);

    DataCenter::playerInfo.playerEmail = "a@b.test";
    // The old row went with its panel, so the class is opened again and the row looked up anew.
    ASSERT_TRUE(OpenClass("VoucherPulsa"));
    Row("shop_pulsa_20k")->BtnAction_KonfirmasiBeli();
    EXPECT_TRUE(Shown(std::string(kPanel) + "/PanelKonfirmasiBeli")) << "a balance equal to the price passes";
    // The panel has taken over the row's voucher and price, which the purchase will use.
    EXPECT_EQ(Panel()->_voucherID, "shop_pulsa_20k");
    EXPECT_EQ(Panel()->_price, 200);
}

TEST_F(ShopTest, AVoucherWithAQuestionAsksItAndBuysOnYesATenthOfASecondLater) {
    ASSERT_TRUE(OpenShopAs("AB12CD"));
    ASSERT_TRUE(OpenClass("VoucherEmoney"));
    VoucherExchangeUnit* row = Row("shop_emoney_10k");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->txtLimit->text, "*Hanya untuk penukaran pertama.");
    // Tapped through the interface this time, to show that the button leads to the same question.
    ASSERT_TRUE(Click(std::string(kRows) + "/VoucherUnit/BtnBuy"));
    EXPECT_EQ(PopUpText(), "Voucher ini hanya dapat ditukar sekali. Lanjutkan?");
    PressYes();
    // Half of the delay: the confirmation must not be there yet. The next 0.1 s brings the total
    // to 0.15 and past it.
    Step(0.05);
    EXPECT_FALSE(Shown(std::string(kPanel) + "/PanelKonfirmasiBeli"));
    RunFor(0.1);
    EXPECT_TRUE(Shown(std::string(kPanel) + "/PanelKonfirmasiBeli"));
    // The callback is shared by the class, not kept in one panel, so one left behind could reach a
    // later purchase. That is why cancelling has to clear it.
    EXPECT_TRUE(TukarZeltoKoinDisplayer::BuyCallback) << "a limited row waits for the purchase";
    ASSERT_TRUE(Click(std::string(kPanel) + "/PanelKonfirmasiBeli/Panel/BtnCancel"));
    EXPECT_FALSE(TukarZeltoKoinDisplayer::BuyCallback) << "cancel forgets it";
}

TEST_F(ShopTest, APurchaseTakesTheCoinGrantsTheVoucherAndLocksALimitedRow) {
    ASSERT_TRUE(OpenShopAs("AB12CD"));
    ASSERT_TRUE(OpenClass("VoucherPulsa"));
    VoucherExchangeUnit* row = Row("shop_pulsa_5k");
    ASSERT_TRUE(row);
    row->BtnAction_KonfirmasiBeli();
    // Holds the first request back for some frames, so that the second tap falls into the time it
    // is pending.
    localBackend()->SetLatencyFrames(5);
    ASSERT_TRUE(Click(std::string(kPanel) + "/PanelKonfirmasiBeli/Panel/BtnBuy"));
    Panel()->BtnAction_PF_BuyEmoney();  // a second tap while the first runs
    RunFor(0.3);
    // The second tap was ignored, and so the price of 50 is taken once: 250 becomes 200.
    EXPECT_EQ(Requests("PurchaseItem"), 1);
    EXPECT_EQ(Coin(), 200);
    EXPECT_EQ(TextOf(std::string(kPanel) + "/TxtZeltoCoin"), "200");
    EXPECT_TRUE(Shown(std::string(kPanel) + "/PanelBerhasil"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/PanelKonfirmasiBeli"));
    // The waiting callback locks the row after the purchase and is then cleared.
    EXPECT_FALSE(row->btnBuy->interactable);
    EXPECT_FALSE(TukarZeltoKoinDisplayer::BuyCallback);
    EXPECT_TRUE(MenuUIConnector::Instance->redNotifPrize->activeSelf());
    EXPECT_EQ(DataCenter::playerInfo.GetItemRemainingUse("limit_pulsa_5k"), 0) << "the limit is no counter";
    bool limitHeld = false;
    // Looks for the item itself, because a remaining use of 0 cannot tell a held limit from a
    // missing one.
    for (const auto& item : DataCenter::playerInfo.playerInventory) limitHeld |= item.itemId == "limit_pulsa_5k";
    EXPECT_TRUE(limitHeld);
    const auto events = services::Analytics::DefaultInstance().EventsNamed("resource_change");
    // Needed before back(), which must not be called on an empty list.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(TextParam(events.back(), "source"), "BuyVoucher");
    EXPECT_EQ(TextParam(events.back(), "type"), "ResourceLoss");

    // The server holds the voucher and its limit, and refuses a second one while the limit runs.
    const Json sent = Json::parse(localBackend()->Requests().back().json);
    // The voucher and its currency are sent under the names the server knows.
    EXPECT_EQ(sent["itemId"], "shop_pulsa_5k");
    EXPECT_EQ(sent["virtualCurrency"], "MC");
    ASSERT_TRUE(Click(std::string(kPanel) + "/PanelBerhasil/Panel/BtnOK"));
    // The row's button is locked by now, so the panel is given the voucher directly. This takes
    // the request past the client's lock to the server's own check.
    Panel()->ConfirmBuy("shop_pulsa_5k", 50);
    Panel()->BtnAction_PF_BuyEmoney();
    RunFor(0.3);
    EXPECT_EQ(PopUpText(), "Pembelian gagal : shop_pulsa_5k cannot be bought again yet");
    // The refused second purchase costs nothing.
    EXPECT_EQ(Coin(), 200);

    // Closed from the top down: the pop-up, the confirmation, then the panel beneath.
    PressClose();
    ASSERT_TRUE(Click(std::string(kPanel) + "/PanelKonfirmasiBeli/Panel/BtnCancel"));
    ASSERT_TRUE(Click(std::string(kPanel) + "/BtnClose"));
    ASSERT_TRUE(OpenClass("VoucherPulsa"));
    // The new row has no callback from the purchase, so its lock comes from the limit item in the
    // inventory.
    EXPECT_FALSE(Row("shop_pulsa_5k")->btnBuy->interactable) << "a panel opened later sees the limit held";
}

TEST_F(ShopTest, AFailedPurchaseSaysWhyAndChangesNothing) {
    ASSERT_TRUE(OpenShopAs("AB12CD"));
    ASSERT_TRUE(OpenClass("VoucherPulsa"));
    Row("shop_pulsa_20k")->BtnAction_KonfirmasiBeli();
    // The server's message is appended to the client's own opening words, which is what the pop-up
    // check expects.
    localBackend()->ScriptFailure("PurchaseItem", backend::BackendError::Make(1059, "InsufficientFunds", "Saldo kurang"));
    ASSERT_TRUE(Click(std::string(kPanel) + "/PanelKonfirmasiBeli/Panel/BtnBuy"));
    RunFor(0.3);
    EXPECT_EQ(PopUpText(), "Pembelian gagal : Saldo kurang");
    // The balance stays at the starting 250, so the price is not taken ahead of the answer.
    EXPECT_EQ(Coin(), 250);
    EXPECT_TRUE(Shown(std::string(kPanel) + "/PanelKonfirmasiBeli")) << "open for another try";
    // Cleared after a failure as well, so the confirmation that is still open is ready for another
    // try.
    EXPECT_FALSE(Panel()->_onProgress);
}

TEST_F(ShopTest, ABundleBoughtWithCoinGrantsItsPlatinumTickets) {
    // A different account from the other tests: its coins cover the bundle of 50 tickets but not
    // the one of 100.
    ASSERT_TRUE(OpenShopAs("DV12MN"));
    const std::string big = std::string(kPlatinum) + "/IAPScriptParent/Bundle_platinum_bundle_100";
    EXPECT_EQ(TextOf(big + "/TxtDiscount"), "20%");
    EXPECT_EQ(TextOf(big + "/TxtOriginal"), "12.500");
    EXPECT_EQ(TextOf(big + "/TxtDisplayName"), DataCenter::GetFormatStringCurrency(CURRENCY::TP, "100", 82));
    // The larger bundle is refused before its confirmation opens.
    ASSERT_TRUE(Click(big + "/BtnBuyMC"));
    EXPECT_EQ(PopUpText(), "Zelto Coin kamu tidak cukup.");
    PressClose();

    // Read before the purchase, so that the gain is measured and not a fixed total.
    const int platinum = DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TP);
    ASSERT_TRUE(Click(std::string(kPlatinum) + "/IAPScriptParent/Bundle_platinum_bundle_50/BtnBuyMC"));
    const std::string confirm = std::string(kShop) + "/PlatinumExchange";
    ASSERT_TRUE(Shown(confirm));
    EXPECT_EQ(TextOf(confirm + "/Panel/TxtDisplayName"), "50 Tiket Platinum");
    ASSERT_TRUE(Click(confirm + "/Panel/BtnBuy"));
    // Longer than the other waits, to leave time for the purchase and for the tickets to be added.
    RunFor(1.5);
    EXPECT_EQ(Coin(), 550);
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TP), platinum + 50);
    EXPECT_FALSE(Shown(confirm));
    const auto events = services::Analytics::DefaultInstance().EventsNamed("resource_change");
    // Guards the index below: the size is unsigned, and subtracting 2 from a smaller one would
    // wrap around.
    ASSERT_GE(events.size(), 2u);
    // One exchange reports twice, the coins paid first and the tickets gained after. Counting from
    // the end leaves earlier events aside.
    EXPECT_EQ(TextParam(events[events.size() - 2], "virtual_currency_name"), "MC");
    EXPECT_EQ(TextParam(events[events.size() - 2], "source"), "Exchange");
    EXPECT_EQ(TextParam(events.back(), "virtual_currency_name"), "TP");
    EXPECT_EQ(TextParam(events.back(), "type"), "ResourceGain");
}

// ---- store purchases finished from the journal ----

PurchaseHistoryUnit Entry(int shopCode, const std::string& itemId, const std::string& orderId, bool receiptOk = true) {
    // The fields not set here keep their defaults; a test that needs an entry marked as validated
    // sets that itself.
    PurchaseHistoryUnit u;
    u.shopCode = shopCode;
    u.itemID = itemId;
    u.currencyCode = "IDR";
    u.purchasePrice = 15000;
    // The receipt repeats the entry's order and product. With receiptOk false it is an empty
    // object that names neither, which the backend refuses.
    u.receiptJSON = receiptOk ? Json{{"orderId", orderId}, {"productId", itemId}}.dump() : std::string("{}");
    u.signature = "sig";
    u.orderID = orderId;
    return u;
}

// Finishes purchases from entries put into the journal beforehand, so no store dialogue is
// involved. Each press of the button handles one entry, starting with the last.
class ShopJournalTest : public ShopTest {
protected:
    // Dereferences the instance without a check, so use it after Boot has succeeded.
    HistoryBackupManager& Journal() { return *HistoryBackupManager::Instance; }
    ui::Button* Revalidate() { return IAPShopManager::FirstLive()->btnRevalidateIAP.Get(); }
    // Seeds the journal, then opens the shop (the section reads the journal when shown).
    bool OpenWith(std::initializer_list<PurchaseHistoryUnit> entries) {
        if (!Boot() || !SignIn("AB12CD") || !EnterMenu()) return false;
        // Entries are added in the given order, which makes the last one in the braces the first
        // to be finished.
        for (const auto& e : entries) Journal().AddHistoryIAP(e);
        if (!Click("CanvasUpDown/Footer/TglToko")) return false;
        return RunUntil([] { return Shown(kShop); }, 120);
    }
};

TEST_F(ShopJournalTest, TheStarterPackIsValidatedThenGrantedReportedAndRemoved) {
    // The starter pack is added second and therefore comes first, although the other entry is
    // older.
    ASSERT_TRUE(OpenWith({Entry(1, "platinum_store_20", "GPA.1"), Entry(0, "starter_pack_1", "GPA.2")}));
    EXPECT_TRUE(Shown(std::string(kPlatinum) + "/StarterPack"));
    ASSERT_TRUE(Revalidate()->interactable);
    // Taken before the run, as the tickets arrive after the pop-up is closed.
    const int platinum = DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TP);
    ASSERT_TRUE(Click(std::string(kPlatinum) + "/BtnRevalidateIAP"));
    RunFor(0.5);
    EXPECT_EQ(PopUpText(), "Pembelian : [Starter Pack]\nBerhasil!!");
    // One validation and one grant, although two entries were waiting.
    EXPECT_EQ(Requests("ValidateGooglePlayPurchase"), 1);
    EXPECT_EQ(Requests("ExecuteCloudScript"), 1);
    // The grant is the latest request at this point, so it is the last one recorded.
    const Json script = Json::parse(localBackend()->Requests().back().json)["functionParameter"];
    EXPECT_EQ(script, (Json{{"starterPack", true}, {"starterPVersion", 1}, {"orderID", "GPA.2"}, {"itemID", "starter_pack_1"}}));
    ASSERT_EQ(Journal().historyIAP.size(), 1u) << "the last entry only";
    // The older entry is untouched and waits for its own press.
    EXPECT_EQ(Journal().historyIAP[0].orderID, "GPA.1");
    EXPECT_TRUE(Revalidate()->interactable) << "one entry is left";
    EXPECT_FALSE(Shown(std::string(kPlatinum) + "/StarterPack"));
    EXPECT_TRUE(DataCenter::playerInfo.playerShopData.IsPurchasedStarterPack());
    PressClose();
    // Closing the pop-up sets off the grant on the client, which gets time to finish before the
    // balance is compared.
    RunFor(1.5);
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TP), platinum + 10) << "granted when closed";
    // The report is sent on its own schedule, so the test waits for it instead of expecting it at
    // once.
    ASSERT_TRUE(RunUntil([this] { return !localBackend()->IAPHistoryReports().empty(); }, 300));
    const Json report = Json::parse(localBackend()->IAPHistoryReports().front());
    EXPECT_EQ(report["itemCode"], "starter_pack_1");
    EXPECT_EQ(report["playerID"], DataCenter::playerInfo.playfabID);

    // The next run finishes the entry left.
    ASSERT_TRUE(Click(std::string(kPlatinum) + "/BtnRevalidateIAP"));
    RunFor(0.5);
    EXPECT_EQ(PopUpText(), "Pembelian : [20 Tiket Platinum]\nBerhasil!!");
    EXPECT_TRUE(Journal().historyIAP.empty());
    EXPECT_FALSE(Revalidate()->interactable);
}

TEST_F(ShopJournalTest, AReceiptTheBackendRefusesIsDroppedWithTheValidationMessage) {
    // The false makes the receipt an empty object.
    ASSERT_TRUE(OpenWith({Entry(1, "platinum_store_20", "GPA.9", false)}));
    ASSERT_TRUE(Click(std::string(kPlatinum) + "/BtnRevalidateIAP"));
    RunFor(0.5);
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan saat validasi : InvalidReceipt");
    // A refusal is final, so the entry goes; keeping it would bring the same refusal with each
    // press.
    EXPECT_TRUE(Journal().historyIAP.empty());
    EXPECT_FALSE(Revalidate()->interactable);
    // Without a valid receipt the run ends before the grant.
    EXPECT_EQ(Requests("ExecuteCloudScript"), 0);
}

TEST_F(ShopJournalTest, AServerFailureOfTheValidationKeepsTheEntry) {
    ASSERT_TRUE(OpenWith({Entry(1, "platinum_store_20", "GPA.5")}));
    // The request fails on the way, which says nothing about the receipt, so the entry has to
    // stay.
    localBackend()->ScriptFailure("ValidateGooglePlayPurchase", backend::BackendError::Transport("offline"));
    ASSERT_TRUE(Click(std::string(kPlatinum) + "/BtnRevalidateIAP"));
    RunFor(0.5);
    // Just the beginning is compared, since the part in brackets depends on the error.
    EXPECT_NE(PopUpText().find("Terjadi kesalahan pada server ["), std::string::npos);
    ASSERT_EQ(Journal().historyIAP.size(), 1u);
    // Still unvalidated, so the next press starts again with the validation.
    EXPECT_FALSE(Journal().historyIAP[0].isSuccessValidate);
    EXPECT_TRUE(Revalidate()->interactable);
}

TEST_F(ShopJournalTest, AFailedGrantIsRetriedWithoutValidatingAgain) {
    ASSERT_TRUE(OpenWith({Entry(1, "platinum_store_20", "GPA.3")}));
    // Lets the validation pass and fails the step after it.
    localBackend()->ScriptFailure("ExecuteCloudScript", backend::BackendError::Transport("offline"));
    ASSERT_TRUE(Click(std::string(kPlatinum) + "/BtnRevalidateIAP"));
    RunFor(0.5);
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan saat validasi Package[3], silahkan lakukan validasi ulang");
    ASSERT_EQ(Journal().historyIAP.size(), 1u);
    EXPECT_TRUE(Journal().historyIAP[0].isSuccessValidate) << "kept validated, and saved so";
    EXPECT_TRUE(Revalidate()->interactable);
    PressClose();

    // Forgets the requests of the first run, so the counts below speak of the second one alone.
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click(std::string(kPlatinum) + "/BtnRevalidateIAP"));
    RunFor(0.5);
    // The entry is marked as validated, so the run goes straight to the grant.
    EXPECT_EQ(Requests("ValidateGooglePlayPurchase"), 0);
    EXPECT_EQ(Requests("ExecuteCloudScript"), 1);
    EXPECT_EQ(PopUpText(), "Pembelian : [20 Tiket Platinum]\nBerhasil!!");
    EXPECT_TRUE(Journal().historyIAP.empty());
}

TEST_F(ShopJournalTest, ThePackOfAnOrderTheServerNeverValidatedIsRefused) {
    PurchaseHistoryUnit forged = Entry(1, "platinum_store_20", "GPA.404");
    // Set on the client alone: the validation is skipped, and the server is asked to grant an
    // order it has no record of.
    forged.isSuccessValidate = true;
    ASSERT_TRUE(OpenWith({forged}));
    ASSERT_TRUE(Click(std::string(kPlatinum) + "/BtnRevalidateIAP"));
    RunFor(0.5);
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan saat validasi Package[1], silahkan lakukan validasi ulang");
    // The failed grant leaves the entry in the journal.
    EXPECT_EQ(Journal().historyIAP.size(), 1u);
}

TEST_F(ShopJournalTest, AShopCodeOutsideTheStoreListGrantsNothing) {
    // The product is an ordinary one; just the shop code matches no list.
    ASSERT_TRUE(OpenWith({Entry(7, "platinum_store_20", "GPA.7")}));
    const int platinum = DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TP);
    // Created before the click, so that it catches what the run logs.
    testing_support::LogCapture log;
    ASSERT_TRUE(Click(std::string(kPlatinum) + "/BtnRevalidateIAP"));
    RunFor(0.5);
    EXPECT_TRUE(log.Contains("shop code 7"));
    EXPECT_EQ(PopUpText().find("Pembelian : ["), std::string::npos);
    EXPECT_TRUE(Journal().historyIAP.empty()) << "the server finished the order";
    // As long as the wait after which granted tickets show up elsewhere, so a late grant would be
    // noticed.
    RunFor(1.5);
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TP), platinum);
}

TEST_F(ShopJournalTest, WithAnEmptyJournalTheButtonIsOff) {
    ASSERT_TRUE(OpenWith({}));
    EXPECT_FALSE(Revalidate()->interactable);
    // Added while the shop is already open, which by itself does not refresh the button.
    Journal().AddHistoryIAP(Entry(1, "platinum_store_20", "GPA.8"));
    // Leaving the tab and coming back shows the section again.
    ASSERT_TRUE(Click("CanvasUpDown/Footer/TglHome"));
    ASSERT_TRUE(Click("CanvasUpDown/Footer/TglToko"));
    RunFor(0.2);
    EXPECT_TRUE(Revalidate()->interactable) << "the section reads the journal each time it shows";
}

TEST(ShopLinkTest, TheWhatsappNumberIsEncodedAsThePhoneValue) {
    // The plus sign becomes %2B, the space %20 and the ampersand %26. Unencoded, a plus could be
    // read as a space and the ampersand would begin another parameter.
    EXPECT_EQ(ShopManager::WhatsappLink("https://wa.test/send", "+62 812&x"), "https://wa.test/send?phone=%2B62%20812%26x");
}

} // namespace
