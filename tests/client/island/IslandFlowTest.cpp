// The island and the raid in the whole client on the local backend: the
// first visit, the building panels, an upgrade, a repair, the damaged
// refusal, a redeem, a move, the shared retry budget, and a raid from the
// slot machine at an island with nothing standing.
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/island/IslandManager.hpp"
#include "client/island/IslandScene.hpp"
#include "client/island/Raid_Init.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "tests/client/slotmachine/FeatureSceneTest.hpp"

namespace {

// The tests queue server answers on the local backend, open a scene from the menu or the slot
// machine, press its buttons, and then compare the drawn texts, the player's data and the recorded
// requests. DataCenter::playerInfo is the shared state: a test sets its counts before the scene
// opens, and the client's charges and gains are read back from it. Queued answers are used up in
// the order they were scripted, so each test lists them in the order the client will ask: usually
// the first read, the action, then the read after it. Buildings makes the map of five buildings
// that serves both as built levels and as current states.
Json Buildings(int b1, int rest) {
    return Json{{"building1", b1}, {"building2", rest}, {"building3", rest}, {"building4", rest}, {"building5", rest}};
}

// Damage is the gap between the two maps: level 3 with state 1 means two lost levels. The number
// of destroyed buildings is not derived from them, so a caller has to pass one that agrees. The
// island level counts from zero, 0 being drawn as "PULAU 1" and 1 as "PULAU 2". The storage always
// holds 5 of 50, which the redeem panel shows as "5/50".
Json IslandAnswer(const Json& levels, const Json& states, int destroyed, int islandLevel = 0, const Json& lastRedeem = "0") {
    return Json{{"code", 200}, {"error", ""}, {"message", "OK"},
                {"detail", Json{{"islandLevel", islandLevel}, {"buildingDestroyed", destroyed}, {"buildingLevel", levels},
                                {"buildingState", states},
                                {"storage", Json{{"currentAmount", 5}, {"totalAmount", 50}, {"lastRedeem", lastRedeem}}},
                                {"regen", Json{{"regen", 25}}}}}};
}

// The reply to an action such as an upgrade or a redeem, where only the detail differs. The error
// text follows from the code: empty for 200, "Bad" for anything else.
Json Answer(const Json& detail, int code = 200, const std::string& message = "OK") {
    return Json{{"code", code}, {"error", code == 200 ? "" : "Bad"}, {"message", message}, {"detail", detail}};
}

class IslandFlowTest : public testing_support::FeatureSceneTest {
protected:
    bool EnterIsland() { return OpenFromMenu("BtnIsland", CONSTANT_VARIABLE::ISLAND_SCENE); }
    void Script(const Json& answer) {
        // The answer is dumped to a string inside functionResult, so it is JSON within JSON. The
        // reply is keyed to "ExecuteFunction" and not to one island function, which is why the
        // order of scripting decides which call receives it.
        localBackend()->ScriptReply("ExecuteFunction", Json{{"functionResult", answer.dump()}, {"functionName", "island"}});
    }
    // Both conditions are needed: the level text shows that an answer was drawn, and the inactive
    // loading object that the buttons are no longer waiting behind it. GlobalScriptScene has to
    // exist by then, since its Instance is dereferenced.
    static bool Drawn() {
        return !TextOf("CanvasIsland/Top/TxtIslandLevel").empty() && !GlobalScriptScene::Instance->IsActiveLoadingObject();
    }
    /// Signed in with the island introduced and `bricks` bricks.
    bool SignedInWithBricks(int bricks) {
        if (!SignedIn()) return false;
        DataCenter::playerInfo.onBoardingCheckpoint.isInitIsland = true;
        // SET replaces the count instead of adding to it, so the later checks can rely on exact
        // sums, such as 12 - 5 = 7.
        DataCenter::playerInfo.UpdateItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_BRICK, bricks, CHANGE_TYPE::SET);
        return true;
    }
    static int Bricks() { return DataCenter::playerInfo.GetItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_BRICK); }
    static std::string LevelIcon(int building, int level) {
        engine::GameObject* icon = Find("CanvasIsland/Building" + std::to_string(building) + "/Level" + std::to_string(level));
        // A missing icon gives "(none)", so a RunUntil that polls this while the scene is redrawn
        // just keeps waiting instead of dereferencing null.
        return icon ? icon->GetComponent<ui::Image>()->sprite : std::string("(none)");
    }
    // The path must name an existing object, because the result of Find is dereferenced directly.
    static ui::Button* Button(const std::string& path) { return Find(path)->GetComponent<ui::Button>(); }
    // Counts the recorded requests whose JSON contains the function name anywhere. The record goes
    // back to the last ClearRequests, so a test clears it before the press it wants to measure.
    int Sent(const char* function) {
        int sent = 0;
        for (const auto& request : localBackend()->Requests())
            if (request.json.find(function) != std::string::npos) ++sent;
        return sent;
    }
};

TEST_F(IslandFlowTest, TheFirstVisitIntroducesTheIslandAndDrawsItFromTheServer) {
    ASSERT_TRUE(SignedIn());
    ASSERT_FALSE(DataCenter::playerInfo.onBoardingCheckpoint.isInitIsland);
    ASSERT_TRUE(EnterIsland());
    // Nothing is scripted here, so what is drawn comes from the local backend's own answer for a
    // new player: no levels built and no shields.
    ASSERT_TRUE(RunUntil(Drawn, 60 * 5));
    EXPECT_EQ(TextOf("CanvasIsland/Top/TxtIslandLevel"), "PULAU 1");
    EXPECT_EQ(TextOf("CanvasIsland/Top/TxtIslandName"), "NUSA KEMBANG");
    EXPECT_EQ(TextOf("CanvasIsland/Top/TxtBuildingTotal"), "0/25");
    EXPECT_EQ(TextOf("CanvasIsland/Top/TxtShield"), "0/3");
    EXPECT_TRUE(DataCenter::playerInfo.onBoardingCheckpoint.isInitIsland);
    EXPECT_NE(Find(kIslandTutorialKey), nullptr);
}

TEST_F(IslandFlowTest, TheBuildingPanelsFollowEachBuildingsState) {
    ASSERT_TRUE(SignedIn());
    DataCenter::playerInfo.onBoardingCheckpoint.isInitIsland = true;  // no tutorial over the buttons
    DataCenter::playerInfo.UpdateItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_BRICK, 3, CHANGE_TYPE::SET);
    // building1 damaged by two levels, building2..5 finished.
    Script(IslandAnswer(Buildings(3, 5), Buildings(1, 5), 1));
    ASSERT_TRUE(EnterIsland());
    ASSERT_TRUE(RunUntil(Drawn, 60 * 5));
    EXPECT_EQ(TextOf("CanvasIsland/Building1/BtnUpgrade/TxtCost"), "4") << "two lost levels at 2 bricks";
    // Three bricks cover one lost level at 2 but not the full repair at 4. The button therefore
    // stays enabled, and the shortage only shows when it is pressed.
    EXPECT_TRUE(Find("CanvasIsland/Building1/BtnUpgrade")->GetComponent<ui::Button>()->interactable)
        << "enabled with bricks for one level";
    EXPECT_EQ(TextOf("CanvasIsland/Building2/BtnUpgrade/TxtCost"), "0");
    EXPECT_FALSE(Find("CanvasIsland/Building2/BtnUpgrade")->GetComponent<ui::Button>()->interactable) << "finished";
    EXPECT_NE(Find("Building1/Fire"), nullptr);

    // Three bricks do not pay for a repair of two levels.
    ASSERT_TRUE(Click("CanvasIsland/Building1/BtnUpgrade"));
    EXPECT_EQ(PopUpText(), IslandManager::kLackBrick);
}

TEST_F(IslandFlowTest, AnUpgradeIsRefusedOnTheClientWhileABuildingIsDamaged) {
    ASSERT_TRUE(SignedIn());
    DataCenter::playerInfo.onBoardingCheckpoint.isInitIsland = true;
    DataCenter::playerInfo.UpdateItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_BRICK, 50, CHANGE_TYPE::SET);
    Json levels = Buildings(2, 1);
    Json states = Buildings(2, 1);
    // Building3 is the damaged one, built to 1 and down to 0, while building1 is intact. The
    // refusal thus depends on the whole island and not on the building pressed, and 50 bricks rule
    // out a shortage as its cause.
    states["building3"] = 0;
    Script(IslandAnswer(levels, states, 1));
    ASSERT_TRUE(EnterIsland());
    ASSERT_TRUE(RunUntil(Drawn, 60 * 5));
    // Drops the requests of the sign-in and the first read, so that an empty list afterwards can
    // only mean the press sent nothing.
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click("CanvasIsland/Building1/BtnUpgrade"));
    EXPECT_EQ(PopUpText(), IslandManager::kDamagedRefusal);
    EXPECT_TRUE(localBackend()->RequestNames().empty()) << "nothing is sent";
}

TEST_F(IslandFlowTest, TheFourthFailureOfTheVisitEndsInTheTimeOutAndItsCloseGoesBackToTheMenu) {
    ASSERT_TRUE(SignedIn());
    // Exactly four failures are queued, and the visit must use them all up before the message
    // appears.
    localBackend()->ScriptFailure("ExecuteFunction", backend::BackendError::Make(2, "ConnectionError", "down"), 4);
    // The island cannot be drawn: the curtain stays down behind the message.
    ASSERT_TRUE(OpenFromMenu("BtnIsland", CONSTANT_VARIABLE::ISLAND_SCENE, false));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 60 * 10));
    EXPECT_EQ(PopUpText(), "Request timeout, cek koneksi internet kamu dan coba lagi ya");
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    ASSERT_TRUE(global->btnTutupPopUpPortrait->Press());
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name == CONSTANT_VARIABLE::MENU_SCENE; }, 60 * 10));
}

TEST_F(IslandFlowTest, AnEnemyWithNothingStandingIsRaidedAtOnceWithoutABuilding) {
    ASSERT_TRUE(SignedIn());
    DataCenter::playerInfo.onBoardingCheckpoint.isInitIsland = true;
    DataCenter::playerInfo.UpdateItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_CANNON, 2, CHANGE_TYPE::SET);
    ASSERT_TRUE(OpenSlot());
    // Read before the raid, so the gain can be checked as a difference whatever balance the player
    // signed in with.
    const int golden = DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG);
    // The enemy's buildings have levels but every state is 0, so none is standing and there is no
    // target to choose. The raid's own answer is queued along with this one because it is
    // requested without another press.
    Script(Json{{"code", 200}, {"error", ""}, {"message", "OK"},
                {"detail", Json{{"islandLevel", 0}, {"shielded", false},
                                {"profile", Json{{"DisplayName", "Eka"}, {"PlayerId", "4D5E6F708192A3B4"}}},
                                {"buildingLevel", Buildings(2, 1)}, {"buildingState", Buildings(0, 0)},
                                {"storage", Json{{"currentAmount", 40}, {"totalAmount", 50}, {"lastRedeem", 0}}}}}});
    Script(Json{{"code", 200}, {"error", ""}, {"message", "OK"}, {"detail", Json{{"gain", 10}}}});
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click("CanvasSlot/BtnRaid"));
    // The result comes at once; the wait overlay lifts once the enemy island is drawn.
    ASSERT_TRUE(RunUntil([] {
        return Find("CanvasRaidIsland/CanvasRaid/AttackPopup") && !GlobalScriptScene::Instance->popUpCanvas->activeSelf();
    }, 60 * 10));
    EXPECT_EQ(TextOf("CanvasRaidIsland/CanvasRaid/AttackPopup/TxtGain"), "10");
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG), golden + 10);
    EXPECT_EQ(DataCenter::playerInfo.GetItemRemainingUse(CONSTANT_VARIABLE::ITEM_ISLAND_CANNON), 1);
    bool sentNull = false;
    // Both words must occur in the same request, so a null in some other call does not count.
    for (const auto& request : localBackend()->Requests())
        if (request.json.find("RaidStorage") != std::string::npos && request.json.find("null") != std::string::npos) sentNull = true;
    EXPECT_TRUE(sentNull) << "no building is named";
    ASSERT_TRUE(Click("CanvasRaidIsland/CanvasRaid/AttackPopup/BtnClose"));
    // Closing the result removes the whole raid canvas and leaves the slot machine, whose counter
    // must already show the spent cannon: 2 - 1 = 1.
    EXPECT_EQ(Find("CanvasRaidIsland"), nullptr);
    EXPECT_EQ(TextOf("CanvasSlot/Top/TxtCannon"), "1");
}

TEST_F(IslandFlowTest, AnUpgradeChargesItsBricksAndTheIslandIsReadAgainAfterTheBuildAnimation) {
    ASSERT_TRUE(SignedInWithBricks(12));
    // Three answers in the order of use: the island at level 1, the accepted upgrade, and the
    // island read again at level 2.
    Script(IslandAnswer(Buildings(1, 0), Buildings(1, 0), 0));
    Script(Answer(Json::object()));
    Script(IslandAnswer(Buildings(2, 0), Buildings(2, 0), 0));
    ASSERT_TRUE(EnterIsland());
    ASSERT_TRUE(RunUntil(Drawn, 60 * 5));
    EXPECT_EQ(TextOf("CanvasIsland/Building1/BtnUpgrade/TxtCost"), "5");
    // Building1 stands at level 1, so its second icon is still empty. This is the starting point
    // for the wait below, which ends when the same icon turns to built.
    EXPECT_EQ(LevelIcon(1, 2), "icon_level_empty");
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click("CanvasIsland/Building1/BtnUpgrade"));
    EXPECT_EQ(Sent(CONSTANT_VARIABLE::FUNC_AZURE_ISLAND_UPGRADEBUILDING), 1);
    EXPECT_NE(Find("CanvasIsland/Building1/Build"), nullptr) << "the construction plays";
    EXPECT_FALSE(Button("CanvasIsland/BtnExit")->interactable) << "no exit during the build";
    ASSERT_TRUE(RunUntil([] { return LevelIcon(1, 2) == "icon_level_built"; }, 60 * 3));
    // The upgrade cost 5, so 12 bricks become 7. The stored count and the drawn one are checked
    // separately, as either could lag behind the other.
    EXPECT_EQ(Bricks(), 7);
    EXPECT_EQ(TextOf("CanvasIsland/Top/TxtBrick"), "7");
    EXPECT_EQ(TextOf("CanvasIsland/Top/TxtBuildingTotal"), "2/25");
    // Long enough to outlast the construction, after which its object must be gone and the exit
    // released.
    RunFor(4.6);
    EXPECT_EQ(Find("CanvasIsland/Building1/Build"), nullptr);
    EXPECT_TRUE(Button("CanvasIsland/BtnExit")->interactable);
    EXPECT_TRUE(Button("CanvasIsland/Building1/BtnUpgrade")->interactable) << "bricks for one more level";
}

TEST_F(IslandFlowTest, ARepairChargesEveryLostLevelAndPutsTheFireOutAtOnce) {
    ASSERT_TRUE(SignedInWithBricks(10));
    // building1 built to 3, down to 1.
    Script(IslandAnswer(Buildings(3, 0), Buildings(1, 0), 1));
    Script(Answer(Json::object()));
    Script(IslandAnswer(Buildings(3, 0), Buildings(3, 0), 0));
    ASSERT_TRUE(EnterIsland());
    ASSERT_TRUE(RunUntil(Drawn, 60 * 5));
    ASSERT_NE(Find("Building1/Fire"), nullptr);
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click("CanvasIsland/Building1/BtnUpgrade"));
    EXPECT_EQ(Sent(CONSTANT_VARIABLE::FUNC_AZURE_ISLAND_FIXBUILDING), 1);
    // Checked straight after the press, without running on to the new island read, so the fire
    // must go out on the press itself.
    EXPECT_EQ(Find("Building1/Fire"), nullptr);
    ASSERT_TRUE(RunUntil([] { return LevelIcon(1, 3) == "icon_level_built"; }, 60 * 3));
    // Two lost levels at 2 bricks make 4, and 10 - 4 = 6. The cost drawn next returns to 5 because
    // level and state agree again at 3.
    EXPECT_EQ(Bricks(), 6) << "two levels at 2 bricks";
    EXPECT_EQ(TextOf("CanvasIsland/Building1/BtnUpgrade/TxtCost"), "5") << "intact again: an upgrade's cost";
}

TEST_F(IslandFlowTest, TheStorageIsRedeemedOncePerIntervalOnTheDeviceClock) {
    ASSERT_TRUE(SignedInWithBricks(0));
    const int golden = DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG);
    // The last redeem is given in milliseconds, hence the factor of 1000 on the clock's seconds.
    const int64_t nowMs = engine::DeviceClock::UtcNow().ToUnixSeconds() * 1000;
    // The default last redeem of "0" lies far more than an interval back, so the storage can be
    // redeemed on arrival.
    Script(IslandAnswer(Buildings(1, 0), Buildings(1, 0), 0));
    Script(Answer(Json{{"gain", 5}}));
    // Redeemed a minute ago, the interval being an hour.
    Script(IslandAnswer(Buildings(1, 0), Buildings(1, 0), 0, 0, std::to_string(nowMs - 60'000)));
    ASSERT_TRUE(EnterIsland());
    ASSERT_TRUE(RunUntil(Drawn, 60 * 5));
    ASSERT_TRUE(Click("CanvasIsland/BtnStorage"));
    EXPECT_EQ(TextOf("CanvasIsland/PanelRedeem/TxtAmount"), "5/50");
    EXPECT_TRUE(Button("CanvasIsland/PanelRedeem/BtnRedeem")->interactable);
    ASSERT_TRUE(Click("CanvasIsland/PanelRedeem/BtnRedeem"));
    ASSERT_TRUE(RunUntil([] { return Find("CanvasIsland/PanelGain") != nullptr; }, 60 * 5));
    EXPECT_EQ(TextOf("CanvasIsland/PanelGain/TxtGain"), "+5");
    EXPECT_EQ(Find("CanvasIsland/PanelRedeem"), nullptr);
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG), golden + 5);
    // The island read after the redeem: its last redeem a minute ago.
    RunFor(1.0);
    // The redeem panel is closed by now and Find no longer returns it, so the state is read from
    // the manager's own fields.
    auto* manager = engine::GameObject::FindObjectOfType<IslandManager>();
    EXPECT_FALSE(manager->canRedeemStorage);
    EXPECT_FALSE(manager->buttonRedeem->interactable) << "the next redeem waits for the interval";
}

TEST_F(IslandFlowTest, AMoveNeedsEveryLevelAndTheCostAndSailsToTheNextIsland) {
    ASSERT_TRUE(SignedInWithBricks(100));
    Json almost = Buildings(5, 5);
    // One level short: four buildings at 5 and one at 4 make 24 of 25. With 100 bricks against a
    // cost of 40, the missing level is the only reason left to refuse the move.
    almost["building5"] = 4;
    Script(IslandAnswer(almost, almost, 0));
    ASSERT_TRUE(EnterIsland());
    ASSERT_TRUE(RunUntil(Drawn, 60 * 5));
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click("CanvasIsland/BtnMove"));
    EXPECT_EQ(TextOf("CanvasIsland/PanelUpgradeIsland/TxtNextName"), "NUSA KARANG");
    EXPECT_EQ(TextOf("CanvasIsland/PanelUpgradeIsland/TxtCost"), "40");
    EXPECT_EQ(TextOf("CanvasIsland/PanelUpgradeIsland/TxtBuildingTotal"), "24/25");
    ASSERT_TRUE(Click("CanvasIsland/PanelUpgradeIsland/BtnMove"));
    EXPECT_EQ(PopUpText(), "Tidak dapat pindah pulau bila ada bangunan yang belum level max");
    // The message is closed first so that the presses that follow are made without it on screen.
    GlobalScriptScene::Instance->btnTutupPopUpPortrait->Press();

    // All 25 levels: the move sails once the server has answered.
    Script(IslandAnswer(Buildings(5, 5), Buildings(5, 5), 0));
    Script(Answer(Json::object()));
    Script(IslandAnswer(Buildings(0, 0), Buildings(0, 0), 0, 1));
    ASSERT_TRUE(Click("CanvasIsland/PanelUpgradeIsland/BtnClose"));
    ASSERT_TRUE(Click("CanvasIsland/BtnRefresh"));
    // The move may only be tried again once the refreshed total is drawn, since until then the
    // client still holds the 24 levels that it refuses.
    ASSERT_TRUE(RunUntil([] { return TextOf("CanvasIsland/Top/TxtBuildingTotal") == "25/25"; }, 60 * 5));
    ASSERT_TRUE(Click("CanvasIsland/BtnMove"));
    ASSERT_TRUE(Click("CanvasIsland/PanelUpgradeIsland/BtnMove"));
    EXPECT_TRUE(RunUntil([] { return Find("CanvasIsland/ShipSailing") != nullptr; }, 60)) << "the ship sails";
    ASSERT_TRUE(RunUntil([] { return TextOf("CanvasIsland/Top/TxtIslandLevel") == "PULAU 2"; }, 60 * 10));
    // The requests were last cleared before the refused attempt, so a count of one also shows that
    // the refusal sent no move to the server.
    EXPECT_EQ(Sent(CONSTANT_VARIABLE::FUNC_AZURE_ISLAND_UPGRADEISLAND), 1);
    // 100 - 40 = 60, so the refused attempt cost nothing and the successful one was charged once.
    EXPECT_EQ(Bricks(), 60);
    EXPECT_EQ(Find("CanvasIsland/PanelUpgradeIsland"), nullptr);
    EXPECT_EQ(TextOf("CanvasIsland/Top/TxtIslandName"), "NUSA KARANG");
    // The new island is drawn while the ship may still be sailing, so its end is waited for
    // separately.
    EXPECT_TRUE(RunUntil([] { return Find("CanvasIsland/ShipSailing") == nullptr; }, 60 * 5)) << "the ship stops";
}

} // namespace
