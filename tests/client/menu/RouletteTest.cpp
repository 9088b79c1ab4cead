// The roulette page on the local backend, opened from the menu's feature
// button: both wheels stop with the server's slot under the pointer on the
// physics layer; quotas and coins gate a spin, the page cannot close while a
// wheel turns, a failure puts the wheel back, and the title's next version
// renews the quotas.
#include <cmath>

#include <gtest/gtest.h>

#include "client/menu/gametask/RouletteTimer.hpp"
#include "client/menu/roulette/RouletteArrowDetector.hpp"
#include "client/menu/roulette/RouletteArrowJoint.hpp"
#include "client/menu/roulette/RouletteBoardManager.hpp"
#include "client/menu/roulette/RouletteManager.hpp"
#include "client/menu/roulette/RoulettePageManager.hpp"
#include "client/menu/prize/PrizeActions.hpp"
#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/backend/CatalogItem.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/PrizeFixture.hpp"
#include "tests/client/menu/ProgressionFixture.hpp"

namespace {

using menu_test::ProgressionFixture;

// Helpers look the wheels and the page manager up afresh at each call, because these objects exist
// while the page is open and are gone once it closes. A test enters the menu first, then calls
// OpenPage, and may use Wheel and SlotUnderPointer after that.
class RouletteTest : public ProgressionFixture {
protected:
    // An empty path gives the canvas itself, without a trailing slash that would name a child.
    static std::string Page(const std::string& path = "") { return Under("CanvasRoulette") + (path.empty() ? "" : "/" + path); }
    static RoulettePageManager* PageManager() { return engine::GameObject::FindObjectOfType<RoulettePageManager>(); }
    // Gives null when the wheel is not found. Tests chain board() onto the result, so a wheel has
    // to be asked for after OpenPage, and the premium one after its tab was clicked.
    static RouletteManager* Wheel(bool premium) {
        engine::GameObject* wheel = Find(premium ? "WheelPremium" : "WheelBasic");
        return wheel ? wheel->GetComponent<RouletteManager>() : nullptr;
    }
    // The wheels have paths of their own, not below CanvasRoulette, so Page cannot reach them.
    static std::string WheelPath(bool premium, const std::string& path) { return std::string(premium ? "WheelPremium/" : "WheelBasic/") + path; }
    bool OpenPage() {
        // The click just starts the opening. The wait then asks for the page manager, the basic
        // wheel, the prize catalogue that the tests read through a pointer, and for the loading
        // overlay to be gone.
        if (!ClickFeature("BtnRoulette")) return false;
        return RunUntil([] { return PageManager() && Wheel(false) && DataCenter::catalogRoulette && !Overlay(); }, 300);
    }
    // A true result means that the button was pressed, not that a spin began: with too few coins
    // the press succeeds and a message comes instead.
    bool Spin(bool premium) { return Click(WheelPath(premium, "BtnSpin")); }
    // Until the wheel has stopped and paid.
    bool UntilStopped(bool premium) {
        // Both conditions count: the shared flag tells whether a spin is under way on the page,
        // the state whether this wheel's board has come to rest. The flag is already set when Spin
        // returns, so waiting directly after it cannot end before the spin starts.
        return RunUntil([premium] {
            return !RoulettePageManager::OnSpinRoulette && Wheel(premium)->board()->state() == RouletteState::Iddle;
        }, 60 * 20);
    }
    // The slot whose wedge holds the pointer's direction from the wheel's centre.
    static int SlotUnderPointer(bool premium) {
        RouletteBoardManager* board = Wheel(premium)->board();
        const engine::Vector3 centre = board->thisRbd->transform()->position();
        const engine::Vector3 pointer = board->rouletteArrow->transform()->position();
        // Direction from the wheel's centre to the pointer in degrees, counted from the x axis and
        // lying between -180 and 180.
        const float toPointer = std::atan2(pointer.y - centre.y, pointer.x - centre.x) * engine::Mathf::Rad2Deg;
        // Half a wedge: with 8 slots each spans 45 degrees, so a slot reaches 22.5 to either side
        // of its middle.
        const float half = 180.0f / static_cast<float>(board->slotCount());
        for (int i = 0; i < board->slotCount(); ++i) {
            // A slot turned by 0 points up, which is 90 degrees in the terms of atan2, hence the
            // offset.
            const float spoke = board->contentParent->GetChild(i)->rotationZ() + 90.0f;
            // Folds the difference into -180 to 180, so that full turns drop out. With the pointer
            // at 90 and a spoke at 440 the plain difference is -350, which becomes 10 and lies
            // inside the 22.5 of an eight-slot wheel.
            const float off = std::remainder(toPointer - spoke, 360.0f);
            // The comparison is strict: a pointer exactly on the border between two wedges belongs
            // to neither.
            if (std::fabs(off) < half) return i;
        }
        // Matches none of the child indices, which start at 0, so a caller comparing with a slot
        // fails.
        return -1;
    }
    static Json Answer(const std::string& itemId, int quota = 5) {
        // Starts from a copy of the player's present data, so call this after the menu has loaded
        // it. Just the two quotas are replaced; the other fields go back as they were.
        RouletteData data = DataCenter::playerInfo.rouletteData;
        // Both wheels get the same quota. The default of 5 comes with every answer, so a series of
        // spins does not run out.
        data.basicRoulette.spinQuota = data.premiumRoulette.spinQuota = quota;
        return Envelope(200, "", Json{{"rouletteData", data}, {"rouletteItemId", itemId}});
    }
    // Runs the button's listeners directly, without looking the button up by its path.
    static void ClosePopUp() { GlobalScriptScene::Instance->btnTutupPopUpPortrait->onClick.Invoke(); }
};

TEST_F(RouletteTest, TheBasicWheelStopsWithEachSlotUnderThePointerAndPaysIt) {
    ASSERT_TRUE(EnterMenuAsBudi());
    ASSERT_TRUE(OpenPage());
    EXPECT_FALSE(Find("CanvasUpDown")) << "the header and footer are hidden";
    EXPECT_EQ(TextOf(WheelPath(false, "BtnSpin/Text")), "Putar 0 <sprite=3>");
    EXPECT_EQ(Wheel(false)->board()->slotCount(), 8);
    // Read before the first spin, as the base for the payment check.
    const int silver = Wallet(CURRENCY::TS);
    // Eight spins on the same page, so each one starts from where the previous one left the wheel.
    for (int slot = 1; slot <= 8; ++slot) {
        const std::string itemId = "roulette_basic_" + std::to_string(slot);
        // The reply must be scripted before the press, since the press sends the request.
        localBackend()->ScriptReply("SpinRoulette", Answer(itemId));
        ASSERT_TRUE(Spin(false)) << itemId;
        EXPECT_TRUE(RoulettePageManager::OnSpinRoulette);
        ASSERT_TRUE(UntilStopped(false)) << itemId;
        // Item numbers start at 1 and children at 0: roulette_basic_3 has to stop as child 2.
        EXPECT_EQ(SlotUnderPointer(false), slot - 1) << itemId;
        // A resting wheel may keep a small remainder of speed in either direction, so the bound is
        // on the absolute value.
        EXPECT_LE(std::fabs(Wheel(false)->board()->thisRbd->angularVelocity()), RouletteBoardManager::kStopSpeed);
        EXPECT_EQ(TextOf(WheelPath(false, "TxtReward")), prize::FindItem(DataCenter::catalogRoulette, itemId)->description);
        // The exact balance is compared after the first spin alone; for the later slots the reward
        // text is the check.
        if (slot == 1) {
            EXPECT_EQ(Wallet(CURRENCY::TS), silver + 1) << "paid when the wheel stops";
        }
    }
    // These events are looked for after all eight spins. The loss of 0 shows that a free spin is
    // reported as well.
    EXPECT_TRUE(menu_test::HasResourceEvent("ResourceGain", "MC", 20, "RouletteBasic"));
    EXPECT_TRUE(menu_test::HasResourceEvent("ResourceLoss", "MC", 0, "RouletteBasic"));
    auto* flap = engine::GameObject::FindObjectOfType<RouletteArrowJoint>();
    ASSERT_TRUE(flap);
    EXPECT_GT(flap->ticks(), 8) << "the pegs tick the flap";
    // The request names the wheel and nothing else: the prize is chosen by the server.
    EXPECT_EQ(LastParameter("SpinRoulette"), (Json{{"isPremium", false}}));
}

TEST_F(RouletteTest, APremiumSpinOnTheServerChargesItsCoinsAndQuotaAndBlocksTheOtherWheelAndTheClose) {
    ASSERT_TRUE(EnterMenuAsBudi());
    ASSERT_TRUE(OpenPage());
    // Held from before the tab change, to call the basic wheel later while it is hidden.
    engine::Handle<RouletteManager> basic(Wheel(false));
    ASSERT_TRUE(Click(Page("TabPremium")));
    ASSERT_TRUE(Wheel(true));
    EXPECT_FALSE(Shown("WheelBasic"));
    EXPECT_EQ(TextOf(WheelPath(true, "BtnSpin/Text")), "Putar 10 <sprite=3>");
    EXPECT_EQ(TextOf(WheelPath(true, "TxtQuota")), "Kuota : x1");
    const int coin = Wallet(CURRENCY::MC);
    // Keeps the answer away while the close button and the other wheel are tried.
    localBackend()->SetLatencyFrames(30);
    ASSERT_TRUE(Spin(true));
    EXPECT_TRUE(Shown(WheelPath(true, "TabBlocker")));
    // The press itself succeeds; the refusal shows as the message, with the page still open.
    ASSERT_TRUE(Click(Page("BtnClose")));
    EXPECT_EQ(PopUpText(), RoulettePageManager::MSG_WAIT_SPIN);
    ClosePopUp();
    // Called on the wheel itself because its button is hidden. The request count of 1 shows that
    // the method refuses too, not just the blocked tab.
    basic->BtnActionSpinRoulette();
    EXPECT_EQ(Calls("SpinRoulette"), 1) << "the other wheel waits";
    ASSERT_TRUE(UntilStopped(true));
    localBackend()->SetLatencyFrames(0);

    // No reply was scripted, so the server picked the prize and its name is taken from the wheel.
    const std::string itemId = Wheel(true)->itemId();
    ASSERT_EQ(itemId.rfind("roulette_premium_", 0), 0u) << itemId;
    // The slot comes from the last character: '4' - '1' is 3. This holds for slot numbers of one
    // digit.
    EXPECT_EQ(SlotUnderPointer(true), itemId.back() - '1');
    EXPECT_EQ(TextOf(WheelPath(true, "TxtQuota")), "Kuota : x0");
    EXPECT_FALSE(Interactable(WheelPath(true, "BtnSpin")));
    EXPECT_FALSE(Shown(WheelPath(true, "TabBlocker")));
    // The prize may itself contain coins, so the final balance depends on which one was drawn. The
    // pointer refers into the catalogue and stays usable while that entry is left alone.
    const auto* bundle = &prize::FindItem(DataCenter::catalogRoulette, itemId)->bundle->bundledVirtualCurrencies;
    const int* coinPrize = bundle->Find("MC");
    // 10 coins are paid and a coin prize, if there is one, is added: winning 20 would leave the
    // player 10 above the start.
    EXPECT_EQ(Wallet(CURRENCY::MC), coin - 10 + (coinPrize ? *coinPrize : 0));
    EXPECT_TRUE(menu_test::HasResourceEvent("ResourceLoss", "MC", 10, "RoulettePremium"));
    // Checks the quota the server stored, not just the copy the page shows.
    EXPECT_EQ(ServerData("rouletteData")["premiumRoulette"]["spinQuota"], 0);

    // The same button that was refused during the spin closes the page now that the wheel has
    // stopped.
    ASSERT_TRUE(Click(Page("BtnClose")));
    ASSERT_TRUE(RunUntil([] { return !PageManager() && !Find("WheelPremium") && !Find("WheelBasic"); }, 10))
        << "the wheels go with the page";
    EXPECT_TRUE(Find("CanvasUpDown"));
}

TEST_F(RouletteTest, TheWheelKeepsItsSpeedUntilTheAnswerComes) {
    ASSERT_TRUE(EnterMenuAsBudi());
    ASSERT_TRUE(OpenPage());
    localBackend()->ScriptReply("SpinRoulette", Answer("roulette_basic_3"));
    // Must be longer than the 5 and 120 frames run below, so that the speed is measured with the
    // answer still out.
    localBackend()->SetLatencyFrames(180);
    ASSERT_TRUE(Spin(false));
    Frames(5);
    // Measured a few frames after the press, once the kick has reached the physics body.
    const float kicked = Wheel(false)->board()->thisRbd->angularVelocity();
    EXPECT_GT(kicked, Wheel(false)->board()->angularVelocLimit);
    Frames(120);
    // Two seconds' worth of frames at 60 a second may change the speed by at most one percent:
    // there is no slowing down before the slot is known.
    EXPECT_NEAR(Wheel(false)->board()->thisRbd->angularVelocity(), kicked, 0.01f * kicked);
    EXPECT_EQ(Wheel(false)->board()->state(), RouletteState::BeginSpin);
    localBackend()->SetLatencyFrames(0);
    ASSERT_TRUE(UntilStopped(false));
    EXPECT_EQ(SlotUnderPointer(false), 2) << "child 2 of the slots";
}

TEST_F(RouletteTest, NoQuotaOrTooFewCoinsMeansNoSpin) {
    ASSERT_TRUE(EnterMenuAsBudi());
    // The version check runs before the quota is cleared, so that a renewal it makes cannot
    // overwrite the 0.
    DataCenter::playerInfo.CheckRoletteVersion();
    DataCenter::playerInfo.rouletteData.basicRoulette.spinQuota = 0;
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(TextOf(WheelPath(false, "TxtQuota")), "Kuota : x0");
    EXPECT_FALSE(Interactable(WheelPath(false, "BtnSpin")));

    ASSERT_TRUE(Click(Page("TabPremium")));
    // One coin below the premium price of 10. The quota is untouched, so the button still reacts
    // and the refusal comes from the coin check.
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::MC, 9, CHANGE_TYPE::SET, false);
    ASSERT_TRUE(Spin(true));
    EXPECT_EQ(PopUpText(), RouletteManager::MSG_NO_COIN);
    // Neither refusal reached the server.
    EXPECT_EQ(Calls("SpinRoulette"), 0);
    EXPECT_EQ(Wheel(true)->board()->state(), RouletteState::Iddle);
}

TEST_F(RouletteTest, AFailedSpinPutsTheWheelBackAndChargesNothing) {
    ASSERT_TRUE(EnterMenuAsBudi());
    ASSERT_TRUE(OpenPage());
    ASSERT_TRUE(Click(Page("TabPremium")));
    // Taken before the spin, to show at the end that the failure cost nothing.
    const int coin = Wallet(CURRENCY::MC);
    localBackend()->ScriptFailure("SpinRoulette", backend::BackendError::Transport("offline"));
    ASSERT_TRUE(Spin(true));
    // Waits for the message instead of UntilStopped, since the failure is announced in a pop-up.
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 100));
    EXPECT_EQ(PopUpText(), "Error API [ConnectionError] : offline");
    RouletteBoardManager* board = Wheel(true)->board();
    EXPECT_EQ(board->state(), RouletteState::Iddle);
    // Exactly zero, unlike a normal stop, which leaves up to kStopSpeed: the failed wheel is
    // reset, not braked.
    EXPECT_EQ(board->thisRbd->angularVelocity(), 0.0f);
    EXPECT_EQ(board->thisRbd->rotation(), 0.0f);
    EXPECT_FALSE(RoulettePageManager::OnSpinRoulette);
    // The spin used no quota, so the button comes back for another try.
    EXPECT_TRUE(Interactable(WheelPath(true, "BtnSpin")));
    EXPECT_FALSE(Shown(WheelPath(true, "TabBlocker")));
    EXPECT_EQ(Wallet(CURRENCY::MC), coin);
}

TEST_F(RouletteTest, APrizeNamingNoSlotResetsTheWheelAndStillPays) {
    ASSERT_TRUE(EnterMenuAsBudi());
    ASSERT_TRUE(OpenPage());
    backend::CatalogItem odd;
    // The name ends in a letter, so no slot number can be read from it.
    odd.itemId = "roulette_bonus_x";
    odd.description = "Bonus";
    odd.bundle = backend::CatalogItemBundleInfo{};
    odd.bundle->bundledVirtualCurrencies.Set("MC", 7);
    // Added after the page has loaded the catalogue, so that the description and the 7 coins can
    // be found there when the answer arrives.
    DataCenter::catalogRoulette->Set(odd.itemId, odd);
    const int coin = Wallet(CURRENCY::MC);
    localBackend()->ScriptReply("SpinRoulette", Answer(odd.itemId));
    ASSERT_TRUE(Spin(false));
    // Holds for a reset wheel too, because the wait looks at the flag and the state and not at how
    // the wheel came to rest.
    ASSERT_TRUE(UntilStopped(false));
    EXPECT_EQ(Wheel(false)->board()->thisRbd->rotation(), 0.0f);
    EXPECT_EQ(Wallet(CURRENCY::MC), coin + 7);
    EXPECT_EQ(TextOf(WheelPath(false, "TxtReward")), "Bonus");
    EXPECT_TRUE(Interactable(WheelPath(false, "BtnSpin")));
}

TEST_F(RouletteTest, TheCountdownsEndFetchesTheTitleAndANewVersionRenewsTheQuotas) {
    ASSERT_TRUE(EnterMenuAsBudi());
    // As above, the check goes first so that it cannot undo the cleared quota.
    DataCenter::playerInfo.CheckRoletteVersion();
    DataCenter::playerInfo.rouletteData.basicRoulette.spinQuota = 0;
    // The next version falls due three seconds from now, soon enough for the countdown to end
    // within the test.
    DataCenter::rouletteData.timestampVersion = DataCenter::serverTime.ToUnixSeconds() + 3;
    // Copied after the due time was set, so the renewed version is due one day after that moment
    // and the new countdown has something to count.
    RouletteData renewed = DataCenter::rouletteData;
    renewed.rouletteVersion += 1;
    renewed.timestampVersion += 86400;
    renewed.basicRoulette.spinQuota = 3;
    // The title's values are strings, so the roulette data is dumped to text and placed inside the
    // outer object.
    localBackend()->ScriptReply("GetTitleData", Json{{"data", Json{{"rouletteData", Json(renewed).dump()}}}});
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(TextOf(WheelPath(false, "TxtQuota")), "Kuota : x0");
    RunFor(1.2);
    // Opening the page uses up part of the three seconds. With 2.5 s left, for instance, the first
    // step leaves 1.5, shown as 0:0:1.
    EXPECT_EQ(TextOf(Page("TxtTimer")), "Reset waktu dalam - 0:0:1");
    // Waits for the player's data first and for the overlay afterwards, because the quota text is
    // read once both are done.
    ASSERT_TRUE(RunUntil([] { return DataCenter::playerInfo.rouletteData.basicRoulette.spinQuota == 3; }, 60 * 5));
    ASSERT_TRUE(RunUntil([] { return !Overlay(); }, 60));
    EXPECT_EQ(TextOf(WheelPath(false, "TxtQuota")), "Kuota : x3");
    EXPECT_TRUE(Interactable(WheelPath(false, "BtnSpin")));
    EXPECT_TRUE(PageManager()->GetComponent<RouletteTimer>()->IsCounting()) << "towards the next version";

    // Due already and not renewed yet on the server.
    ASSERT_TRUE(Click(Page("BtnClose")));
    ASSERT_TRUE(RunUntil([] { return !PageManager(); }, 10));
    // One second in the past, so the page finds the version already due when it opens.
    DataCenter::rouletteData.timestampVersion = DataCenter::serverTime.ToUnixSeconds() - 1;
    // The answer repeats the data the client holds, with the same version number, so there is
    // nothing to renew and the page says so.
    localBackend()->ScriptReply("GetTitleData", Json{{"data", Json{{"rouletteData", Json(DataCenter::rouletteData).dump()}}}});
    ASSERT_TRUE(ClickFeature("BtnRoulette"));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 300));
    EXPECT_EQ(PopUpText(), RoulettePageManager::MSG_RENEWING);
}

} // namespace
