// The prize tab on the local backend, signed in as Budi: the list built from
// his mixed inventory, the cashback containers and ticket vouchers opened,
// the refresh throttle.
#include <string>

#include <gtest/gtest.h>

#include "client/menu/prize/HadiahManager.hpp"
#include "client/menu/prize/HadiahVoucherClass.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/ui/Button.hpp"
#include "tests/client/menu/PrizeFixture.hpp"

namespace {

using menu_test::PrizeFixture;
using menu_test::kTab;
using menu_test::kPrizeTabButton;

class PrizeTabTest : public PrizeFixture {};

TEST_F(PrizeTabTest, TheListShowsCashbackRowsAndOneCardPerVoucherOfTheInventory) {
    ASSERT_TRUE(OpenPrizeTab());
    // The amount is rich text: the number, then a sprite tag that is 1 in the golden row and 0 in
    // the silver one.
    EXPECT_EQ(TextOf(std::string(kTab) + "/ItemCashbackGolden/TxtTicketAmount"), "3 <size=50><sprite=1></size>");
    EXPECT_EQ(TextOf(std::string(kTab) + "/ItemCashbackSilver/TxtTicketAmount"), "5 <size=50><sprite=0></size>");
    EXPECT_FALSE(Shown(std::string(kTab) + "/ObjZonk"));
    EXPECT_FALSE(Shown(std::string(kTab) + "/ObjLoading"));
    // The pulsa, e-money, game, goods and ticket vouchers; the cashback, misc and slot items get no card.
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 5u);
    int tickets = 0;
    for (HadiahVoucherClass* card : cards) {
        EXPECT_TRUE(card->gameObject()->activeSelf()) << card->_voucherItem.itemId << " is shown once its artwork loaded";
        if (card->_voucherItem.itemClass == "VoucherTicket") ++tickets;
    }
    EXPECT_EQ(tickets, 1);
    EXPECT_EQ(TextOf(CardPath("voucher_ticket_gold5") + "/TxtQuantity"), "5 Tiket Emas");
    // An expiry in the device's zone (UTC+7 here) with the month in Indonesian.
    EXPECT_EQ(TextOf(CardPath("voucher_emoney_50k") + "/TxtBatasWaktu"), "15 Jan 2027 - 17:30:00");
    EXPECT_EQ(TextOf(CardPath("voucher_emoney_50k") + "/TxtDisplayName"), "E-Money 50.000");
    EXPECT_EQ(TextOf(CardPath("voucher_game_diamond") + "/TxtBatasWaktu"), "-") << "no expiry: the template's texts";
    EXPECT_EQ(TextOf(CardPath("voucher_game_diamond") + "/TxtDisplayName"), "Voucher");
}

TEST_F(PrizeTabTest, ItemClassesDecideTheCardAndAnEmptyInventoryShowsTheMarker) {
    ASSERT_TRUE(OpenPrizeTab());
    // A null card means that the class must get none. The class is compared exactly: VoucherPulsa
    // gets a card and voucherPulsa does not, and VoucherTicketPlus gets the form card although it
    // begins like VoucherTicket.
    struct Case { const char* itemClass; const char* card; } cases[] = {
        {"VoucherTicket", "ticket"}, {"VoucherTicketPlus", "form"}, {"VoucherPulsa", "form"},
        {"voucherPulsa", nullptr},   {"Functional", nullptr}};
    Json inventory = Json::array();
    // The items share one item id and differ in class and instance id, so nothing but the class
    // can decide the card. For the same reason the loop below finds cards by class; CardPath would
    // stop at the first.
    for (const Case& c : cases)
        inventory.push_back({{"itemId", "voucher_barang_kaos"}, {"itemInstanceId", std::string("i_") + c.itemClass},
                             {"itemClass", c.itemClass}, {"catalogVersion", "voucher"}});
    localBackend()->ScriptReply("GetUserInventory", Json{{"inventory", inventory}});
    // A refresh is refused while this is above zero, and opening the tab has raised it. Setting it
    // to zero lets the click send a request at once.
    TemporaryData::delay_GetPrizeInventory = 0;
    ASSERT_TRUE(Click(std::string(kTab) + "/BtnRefresh"));
    RunFor(0.5);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    for (const Case& c : cases) {
        HadiahVoucherClass* found = nullptr;
        for (HadiahVoucherClass* card : cards)
            if (card->_voucherItem.itemClass == c.itemClass) found = card;
        if (!c.card) {
            EXPECT_EQ(found, nullptr) << c.itemClass;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.itemClass;
        // The ticket card has a TxtQuantity child and the form card does not, so its presence
        // tells the two apart.
        EXPECT_EQ(found->transform()->Find("TxtQuantity") != nullptr, std::string(c.card) == "ticket") << c.itemClass;
    }

    // This reply and the empty one after it both leave the tab without cards or rows, yet ObjZonk
    // must show just for the second. The marker follows from what the inventory holds, not from
    // what is visible.
    localBackend()->ScriptReply("GetUserInventory", Json{{"inventory", Json::array({{{"itemId", "c_golden_ticket_cashback"},
                                                                                     {"itemInstanceId", "g"},
                                                                                     {"catalogVersion", "voucher"}}})}});
    TemporaryData::delay_GetPrizeInventory = 0;
    ASSERT_TRUE(Click(std::string(kTab) + "/BtnRefresh"));
    RunFor(0.5);
    EXPECT_TRUE(Cards().empty());
    EXPECT_FALSE(Shown(std::string(kTab) + "/ItemCashbackGolden")) << "a container without a use count has no row";
    EXPECT_FALSE(Shown(std::string(kTab) + "/ObjZonk")) << "but it counts as shown";

    localBackend()->ScriptReply("GetUserInventory", Json{{"inventory", Json::array()}});
    TemporaryData::delay_GetPrizeInventory = 0;
    ASSERT_TRUE(Click(std::string(kTab) + "/BtnRefresh"));
    RunFor(0.5);
    EXPECT_TRUE(Shown(std::string(kTab) + "/ObjZonk"));
}

TEST_F(PrizeTabTest, ARefreshInsideTheCooldownOnlyTellsTheSecondsLeft) {
    ASSERT_TRUE(OpenPrizeTab());
    // The rest of the test needs the cooldown to be running, and opening the tab is what started
    // it.
    ASSERT_GT(TemporaryData::delay_GetPrizeInventory, 0);
    localBackend()->ClearRequests();
    // Read before the click, because the countdown may go on during the wait. With 12 left, the
    // pop-up must say "Tunggu 12 detik untuk refresh."
    const int left = TemporaryData::delay_GetPrizeInventory;
    ASSERT_TRUE(Click(std::string(kTab) + "/BtnRefresh"));
    RunFor(0.2);
    EXPECT_EQ(PopUpText(), "Tunggu " + std::to_string(left) + " detik untuk refresh.");
    EXPECT_EQ(localBackend()->RequestNames().size(), 0u);
    EXPECT_EQ(Cards().size(), 5u);
}

TEST_F(PrizeTabTest, ARefreshDuringARequestClearsTheCardsAndWaitsForThatAnswer) {
    ASSERT_TRUE(OpenPrizeTab());
    // Thirty frames of latency keep the request open across the two steps below, so
    // UpdateInventory meets it while it is still under way.
    localBackend()->SetLatencyFrames(30);
    localBackend()->ClearRequests();
    TemporaryData::delay_GetPrizeInventory = 0;
    HadiahManager* tab = Find(kTab)->GetComponent<HadiahManager>();
    tab->PF_GetInventory();
    Step();
    // Finding a request running, this clears the cards but sends nothing; the list comes back from
    // the answer already on its way.
    tab->UpdateInventory();
    Step();
    EXPECT_TRUE(Cards().empty());
    RunFor(1.0);
    EXPECT_EQ(Cards().size(), 5u);
    int reads = 0;
    // Each comparison adds 0 or 1. A total of one shows that the cards were rebuilt from the first
    // request and not from a second.
    for (const std::string& name : localBackend()->RequestNames()) reads += name == "GetUserInventory";
    EXPECT_EQ(reads, 1);
}

TEST_F(PrizeTabTest, AnAnswerArrivingWhileTheTabIsHiddenWaitsForTheNextRefresh) {
    ASSERT_TRUE(OpenPrizeTab());
    localBackend()->SetLatencyFrames(30);
    HadiahManager* tab = Find(kTab)->GetComponent<HadiahManager>();
    tab->PF_GetInventory();
    // Leaves the prize tab while the latency still holds back the answer, so it arrives at a
    // hidden tab.
    ASSERT_TRUE(Click("CanvasUpDown/Footer/TglHome"));
    RunFor(1.0);
    // The answer is kept here instead of being drawn, and stays until a refresh uses it up.
    ASSERT_TRUE(tab->_inventoryContent.has_value());
    localBackend()->SetLatencyFrames(0);
    // Cleared after the answer arrived, so a GetUserInventory found at the end could come only
    // from reopening the tab or from the refresh.
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click(kPrizeTabButton));
    RunFor(0.2);
    // The cooldown is not set to zero here: drawing a kept answer needs no new request.
    tab->UpdateInventory();
    RunFor(0.5);
    EXPECT_EQ(Cards().size(), 5u);
    for (const std::string& name : localBackend()->RequestNames()) EXPECT_NE(name, "GetUserInventory");
}

TEST_F(PrizeTabTest, AnInventoryFailureSaysSoAndKeepsTheLoadingMarker) {
    ASSERT_TRUE(OpenPrizeTab());
    localBackend()->ScriptFailure("GetUserInventory", backend::BackendError::Make(1123, "ServiceUnavailable", "down"));
    TemporaryData::delay_GetPrizeInventory = 0;
    ASSERT_TRUE(Click(std::string(kTab) + "/BtnRefresh"));
    // The refresh takes the old cards away before the answer is known. After a failure the tab
    // therefore shows the loading marker with an error text, not the previous list.
    RunFor(0.5);
    EXPECT_EQ(PopUpText(), "Error[ServiceUnavailable] : down");
    EXPECT_EQ(TextOf(std::string(kTab) + "/ObjLoading/TxtInfoGetData"), "Gagal mengambil data, silahkan coba lagi");
    EXPECT_TRUE(Shown(std::string(kTab) + "/ObjLoading"));
    EXPECT_TRUE(Cards().empty());
}

TEST_F(PrizeTabTest, ACashbackContainerPaysItsTicketsOnceAndAFailureLeavesItUsable) {
    ASSERT_TRUE(OpenPrizeTab());
    const std::string row = std::string(kTab) + "/ItemCashbackGolden";
    // Later amounts are compared with this one, so the test does not rest on the starting wallet.
    // From 10 tickets it expects 10 after the failure and 13 after the success.
    const int golden = Balance(CURRENCY::TG);
    localBackend()->ScriptFailure("UnlockingTicketContainer", backend::BackendError::Transport("no route"));
    ASSERT_TRUE(Click(row + "/BtnBuka"));
    RunFor(0.5);
    EXPECT_NE(PopUpText().find("no route"), std::string::npos);
    EXPECT_EQ(Balance(CURRENCY::TG), golden);
    // A failed attempt has to give the button back, since the retry below presses the same one.
    EXPECT_TRUE(Find(row + "/BtnBuka")->GetComponent<ui::Button>()->interactable);
    ClosePopUp();

    ASSERT_TRUE(Click(row + "/BtnBuka"));
    RunFor(1.0);
    EXPECT_EQ(Balance(CURRENCY::TG), golden + 3);
    EXPECT_EQ(TextOf(row + "/TxtTicketAmount"), "0");
    EXPECT_FALSE(Find(row + "/BtnBuka")->GetComponent<ui::Button>()->interactable);
    EXPECT_TRUE(HasResourceEvent("ResourceGain", "TG", 3, "VoucherWallet"));
    // The client could reach the right amount by its own addition, so the backend is asked as
    // well.
    EXPECT_EQ(ServerBalance("TG"), golden + 3) << "the server paid it and dropped the container";
}

TEST_F(PrizeTabTest, ATicketVoucherOpensItsContainerAndIsMarkedRedeemed) {
    ASSERT_TRUE(OpenPrizeTab());
    // Taken once for both attempts: the name CardPath gives stays on the card, and neither press
    // rebuilds the list.
    const std::string card = CardPath("voucher_ticket_gold5");
    const int golden = Balance(CURRENCY::TG);
    // The failure is used up by the first press, so the second one reaches the backend's own
    // answer.
    localBackend()->ScriptFailure("UnlockContainerInstance", backend::BackendError::Make(1047, "ItemNotFound", "gone"));
    ASSERT_TRUE(Click(card + "/BtnVoucher"));
    RunFor(0.5);
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan pada server [ItemNotFound] , silahkan coba lagi.");
    EXPECT_EQ(Balance(CURRENCY::TG), golden);
    EXPECT_FALSE(Shown(card + "/ObjRedem"));
    ClosePopUp();

    ASSERT_TRUE(Click(card + "/BtnVoucher"));
    RunFor(1.0);
    EXPECT_EQ(Balance(CURRENCY::TG), golden + 5);
    // A redeemed card stays in the list with its mark and a disabled button; it does not vanish
    // until the tab is rebuilt.
    EXPECT_TRUE(Shown(card + "/ObjRedem"));
    EXPECT_FALSE(Find(card + "/BtnVoucher")->GetComponent<ui::Button>()->interactable);
    EXPECT_TRUE(HasResourceEvent("ResourceGain", "TG", 5, "VoucherPrize"));
}

} // namespace
