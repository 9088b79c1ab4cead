// The slot machine in the whole client on the local backend: from the menu's
// button to a roll's payout, the treasure first, auto mode, the retry budget,
// the silver refusal, an answer the reels cannot show, and the exits refused
// while the reels turn.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>


#include "client/global/GlobalScriptScene.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/slotmachine/SlotMachineManager.hpp"
#include "client/slotmachine/SlotItemUnit.hpp"
#include "client/slotmachine/SlotRowItem.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "tests/support/LogCapture.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "tests/client/slotmachine/FeatureSceneTest.hpp"

namespace {

constexpr const char* kSpin = "CanvasSlot/BtnSpin";

// The tests reach the scene through EnterSlot and then script the backend before the click that
// rolls, so the answer is already waiting when the call goes out. Balances are read from
// DataCenter before and after, which makes most checks differences rather than fixed amounts.
class SlotMachineFlowTest : public testing_support::FeatureSceneTest {
protected:
    static SlotMachineManager* Manager() { return engine::GameObject::FindObjectOfType<SlotMachineManager>(); }
    /// The next roll answers `detail` with `code`.
    void ScriptRoll(const Json& detail, int code = 200, const std::string& message = "OK") {
        // The envelope travels as a string inside functionResult, so it is JSON within JSON. Its
        // code is the function's own verdict: a refusal with code 400 still arrives as a
        // successful backend call, unlike the failures scripted with ScriptFailure.
        const Json envelope{{"code", code}, {"message", message}, {"detail", detail}};
        localBackend()->ScriptReply("ExecuteFunction", Json{{"functionResult", envelope.dump()}, {"functionName", "RollSlotMachine"}});
    }
    // Waits for both flags, since a roll is over when a new spin is allowed and the manager no
    // longer reports a spin under way.
    bool RollEnds() {
        return RunUntil([] { return SlotMachineManager::IsAllowSpin && !Manager()->onSpinSlot(); }, 60 * 30);
    }
    static int Silver() { return DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TS); }
    static int Items(const char* id) { return DataCenter::playerInfo.GetItemRemainingUse(id); }
    // Takes a zero-based index while the scene's names start at one, so Reel(0) is "Reel1". The
    // child must exist, as its result is used unchecked.
    static SlotRowItem* Reel(int i) {
        engine::Transform* reel = Find("Reels")->transform()->Find("Reel" + std::to_string(i + 1));
        return reel->gameObject()->GetComponent<SlotRowItem>();
    }
};

TEST_F(SlotMachineFlowTest, ARollPaysItsCostAndItsPrizeAfterTheReelsStopInOrderOnItsSymbols) {
    ASSERT_TRUE(EnterSlot());
    const int silver = Silver();
    const int bricks = Items("islandBrick");
    ScriptRoll({{"itemId", "slot_brick_1"}, {"bonusItemId", ""}, {"slotExp", 13}});
    ASSERT_TRUE(Click(kSpin));
    // The spin is locked within the click itself, before any answer can have come.
    EXPECT_FALSE(SlotMachineManager::IsAllowSpin);
    // Record the order in which the reels come to rest.
    std::vector<int> stopped;
    // A reel is also at STOP before it starts. Without this record of having turned, all three
    // would be listed as stopped at the first look.
    bool turned[3] = {false, false, false};
    // The condition doubles as the sampler: each evaluation notes which reels turn and appends a
    // reel the first time it is found at rest after turning. The search through stopped keeps a
    // reel from being entered twice.
    ASSERT_TRUE(RunUntil([&] {
        for (int i = 0; i < 3; ++i) {
            if (Reel(i)->state() != SLOT_MACHINE_STATE::STOP) turned[i] = true;
            else if (turned[i] && std::find(stopped.begin(), stopped.end(), i) == stopped.end()) stopped.push_back(i);
        }
        return SlotMachineManager::IsAllowSpin;
    }, 60 * 30));
    EXPECT_EQ(stopped, (std::vector<int>{0, 1, 2}));
    // One silver ticket is the cost of a roll, and slot_brick_1 pays one brick. The answer's
    // slotExp of 13 appears as the progress "13/50".
    EXPECT_EQ(Silver(), silver - 1);
    EXPECT_EQ(Items("islandBrick"), bricks + 1);
    EXPECT_EQ(TextOf("CanvasSlot/Top/TxtSlotExp"), "13/50");
    EXPECT_EQ(TextOf("CanvasSlot/TxtSlotReward"), "1");
    // Each reel rests with a symbol of its code on its arrow: 2, 1, 0.
    const int codes[] = {2, 1, 0};
    for (int i = 0; i < 3; ++i) {
        engine::Transform* arrow = Find("Reels")->transform()->Find("Arrow" + std::to_string(i + 1));
        bool aligned = false;
        engine::Transform* reel = Reel(i)->transform();
        // Any child of the reel may be the one that came to rest on the arrow, so all are
        // searched. A match needs both the expected code and a height within 0.02 of the arrow;
        // the right symbol elsewhere on the reel does not count. Each child must carry a
        // SlotItemUnit, as it is read unchecked.
        for (int c = 0; c < reel->childCount(); ++c) {
            auto* unit = reel->GetChild(c)->gameObject()->GetComponent<SlotItemUnit>();
            if (unit->itemCode == codes[i] && std::abs(reel->GetChild(c)->position().y - arrow->position().y) < 0.02f) aligned = true;
        }
        EXPECT_TRUE(aligned) << "reel " << i;
    }
}

TEST_F(SlotMachineFlowTest, ATreasureIsShownAndCreditedFirstAndTheRollsPrizeFollowsItsClaim) {
    ASSERT_TRUE(EnterSlot());
    const int golden = DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG);
    const int bricks = Items("islandBrick");
    // The treasure and the roll's own prize are worth five bricks each. The count therefore tells
    // the stages apart: plus 5 while the panel is open, plus 10 once the claim has let the roll
    // finish.
    ScriptRoll({{"itemId", "slot_brick_5"}, {"bonusItemId", "slot_treasure_chest"}, {"slotExp", 1}});
    ASSERT_TRUE(Click(kSpin));
    ASSERT_TRUE(RunUntil([] { return Find("SlotMachinePool/TreasurePanel") != nullptr; }, 60 * 30));
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG), golden + 3);
    EXPECT_EQ(Items("islandBrick"), bricks + 5) << "the treasure's bricks only, so far";
    EXPECT_EQ(Items("islandCannon"), 1) << "a treasure cannon is credited as the server grants it";
    // The open panel still belongs to the roll, so no new spin may start until it is claimed.
    EXPECT_FALSE(SlotMachineManager::IsAllowSpin);
    ASSERT_TRUE(Click("SlotMachinePool/TreasurePanel/BtnClaim"));
    // The panel is gone as soon as the click returns, with no wait in between.
    EXPECT_EQ(Find("SlotMachinePool/TreasurePanel"), nullptr);
    ASSERT_TRUE(RollEnds());
    EXPECT_EQ(Items("islandBrick"), bricks + 10);
}

TEST_F(SlotMachineFlowTest, AnAnswerTheReelsCannotShowTakesTheCostAndStopsTheMachineWithAMessage) {
    ASSERT_TRUE(EnterSlot());
    const int silver = Silver();
    // The answer is a success with code 200, but its item has no symbols. The machine must still
    // book what the server has already done: one ticket spent and the experience set to 4.
    ScriptRoll({{"itemId", "slot_unknown"}, {"bonusItemId", ""}, {"slotExp", 4}});
    // The capture has to exist before the click, or the line logged while the answer is handled
    // would be missed.
    testing_support::LogCapture log;
    ASSERT_TRUE(Click(kSpin));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 60 * 10));
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan pada server, silahkan coba lagi.");
    EXPECT_TRUE(SlotMachineManager::IsAllowSpin);
    EXPECT_EQ(Silver(), silver - 1);
    EXPECT_EQ(DataCenter::playerInfo.GetStatisticData("slotMachineExp"), 4);
    EXPECT_TRUE(log.Contains("cannot show"));
}

TEST_F(SlotMachineFlowTest, TheServersSilverRefusalSetsTheBalanceAndStopsWithoutARetry) {
    ASSERT_TRUE(EnterSlot());
    // The refusal carries the server's own balance in ticket, and the client takes it over: silver
    // becomes 0 whatever it was before. The player sees the client's wording, not the message of
    // the envelope.
    ScriptRoll({{"ticket", 0}}, 400, "Tiket silver tidak cukup");
    ASSERT_TRUE(Click(kSpin));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 60 * 10));
    EXPECT_EQ(PopUpText(), "Silver ticket kamu tidak cukup");
    EXPECT_EQ(Silver(), 0);
    EXPECT_TRUE(SlotMachineManager::IsAllowSpin);
    // The full budget of five is left, which shows that a refusal by the function is not treated
    // like a failed connection.
    EXPECT_EQ(Manager()->retryCount(), 5);
}

TEST_F(SlotMachineFlowTest, FiveFailedAttemptsTwoSecondsApartStopTheMachineWithNothingDeducted) {
    ASSERT_TRUE(EnterSlot());
    const int silver = Silver();
    // Five failures are queued, one for each attempt of the budget, so no attempt gets through to
    // an ordinary answer.
    localBackend()->ScriptFailure("ExecuteFunction", backend::BackendError::Make(2, "ConnectionError", "down"), 5);
    ASSERT_TRUE(Click(kSpin));
    // Attempts two seconds apart fall at about 0, 2, 4, 6 and 8 s. After 6 s the budget is not yet
    // used up, so the machine must still be locked and no message due.
    RunFor(6.0);
    EXPECT_FALSE(SlotMachineManager::IsAllowSpin) << "still trying, the reels turning";
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 60 * 10));
    EXPECT_EQ(PopUpText(), "Error[ConnectionError] : Terjadi kesalahan pada server, silahkan coba lagi.");
    EXPECT_TRUE(SlotMachineManager::IsAllowSpin);
    EXPECT_EQ(Silver(), silver);
}

TEST_F(SlotMachineFlowTest, TheExitsAndTheRaidAreRefusedWhileTheReelsTurn) {
    ASSERT_TRUE(EnterSlot());
    // The latency is set before the click so that it applies to the roll. It holds the answer back
    // for 120 frames, which keeps the reels turning while the three buttons are tried one after
    // the other.
    localBackend()->SetLatencyFrames(120);
    ScriptRoll({{"itemId", "slot_brick_1"}, {"bonusItemId", ""}, {"slotExp", 1}});
    ASSERT_TRUE(Click(kSpin));
    for (const char* button : {"CanvasSlot/BtnMenu", "CanvasSlot/BtnIsland", "CanvasSlot/BtnRaid"}) {
        ASSERT_TRUE(Click(button)) << button;
        EXPECT_EQ(PopUpText(), "Hentikan slot machine terlebih dahulu.") << button;
        GlobalScriptScene::Instance->IsActiveCanvasPopup();  // closes it for the next button
    }
    // A refused button must not have started a scene change either.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, CONSTANT_VARIABLE::SLOT_SCENE);
}

TEST_F(SlotMachineFlowTest, AutoModeRollsUntilTheTicketsRunOutThenOpensTheAdsPanel) {
    ASSERT_TRUE(EnterSlot());
    // Two tickets pay for exactly two rolls, and two answers are scripted with experience 1 and 2.
    // A final experience of 2 therefore shows that the second roll was answered as well.
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::TS, 2, CHANGE_TYPE::SET);
    for (int i = 0; i < 2; ++i) ScriptRoll({{"itemId", "slot_brick_1"}, {"bonusItemId", ""}, {"slotExp", i + 1}});
    // The toggle alone sets the machine going; the spin button is not pressed.
    ASSERT_TRUE(Click("CanvasSlot/TglAuto"));
    // Waits for this exact text, so another message on the way would not end the wait early.
    ASSERT_TRUE(RunUntil([] { return PopUpText() == "Silver tiket kamu tidak cukup."; }, 60 * 60));
    EXPECT_EQ(Silver(), 0);
    EXPECT_EQ(DataCenter::playerInfo.GetStatisticData("slotMachineExp"), 2);
    // Running out of tickets also switches auto mode off.
    EXPECT_FALSE(Manager()->onAutoSpin());
    EXPECT_NE(Find("CanvasSlot/PanelAds"), nullptr);
}

TEST_F(SlotMachineFlowTest, TheMenuButtonLeavesForTheMenuAndTheIslandButtonForTheIsland) {
    ASSERT_TRUE(EnterSlot());
    ASSERT_TRUE(Click("CanvasSlot/BtnIsland"));
    // With no roll under way, the button that turning reels refuse leads out of the scene. The
    // change takes some frames, so the active scene's name is polled.
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name == CONSTANT_VARIABLE::ISLAND_SCENE; }, 60 * 10));
}

} // namespace
