// The island and the raid in the whole client on the local backend: the
// first visit, the building panels, the damaged refusal, the shared retry
// budget, and a raid from the slot machine at an island with nothing standing.
#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/island/IslandManager.hpp"
#include "client/island/IslandScene.hpp"
#include "client/island/Raid_Init.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "tests/client/slotmachine/FeatureSceneTest.hpp"

namespace {

Json Buildings(int b1, int rest) {
    return Json{{"building1", b1}, {"building2", rest}, {"building3", rest}, {"building4", rest}, {"building5", rest}};
}

Json IslandAnswer(const Json& levels, const Json& states, int destroyed) {
    return Json{{"code", 200}, {"error", ""}, {"message", "OK"},
                {"detail", Json{{"islandLevel", 0}, {"buildingDestroyed", destroyed}, {"buildingLevel", levels},
                                {"buildingState", states},
                                {"storage", Json{{"currentAmount", 5}, {"totalAmount", 50}, {"lastRedeem", "0"}}},
                                {"regen", Json{{"regen", 25}}}}}};
}

class IslandFlowTest : public testing_support::FeatureSceneTest {
protected:
    bool EnterIsland() { return OpenFromMenu("BtnIsland", CONSTANT_VARIABLE::ISLAND_SCENE); }
    void Script(const Json& answer) {
        localBackend()->ScriptReply("ExecuteFunction", Json{{"functionResult", answer.dump()}, {"functionName", "island"}});
    }
    static bool Drawn() {
        return !TextOf("CanvasIsland/Top/TxtIslandLevel").empty() && !GlobalScriptScene::Instance->IsActiveLoadingObject();
    }
};

TEST_F(IslandFlowTest, TheFirstVisitIntroducesTheIslandAndDrawsItFromTheServer) {
    ASSERT_TRUE(SignedIn());
    ASSERT_FALSE(DataCenter::playerInfo.onBoardingCheckpoint.isInitIsland);
    ASSERT_TRUE(EnterIsland());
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
    states["building3"] = 0;
    Script(IslandAnswer(levels, states, 1));
    ASSERT_TRUE(EnterIsland());
    ASSERT_TRUE(RunUntil(Drawn, 60 * 5));
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click("CanvasIsland/Building1/BtnUpgrade"));
    EXPECT_EQ(PopUpText(), IslandManager::kDamagedRefusal);
    EXPECT_TRUE(localBackend()->RequestNames().empty()) << "nothing is sent";
}

TEST_F(IslandFlowTest, TheFourthFailureOfTheVisitEndsInTheTimeOutAndItsCloseGoesBackToTheMenu) {
    ASSERT_TRUE(SignedIn());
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
    const int golden = DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG);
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
    for (const auto& request : localBackend()->Requests())
        if (request.json.find("RaidStorage") != std::string::npos && request.json.find("null") != std::string::npos) sentNull = true;
    EXPECT_TRUE(sentNull) << "no building is named";
    ASSERT_TRUE(Click("CanvasRaidIsland/CanvasRaid/AttackPopup/BtnClose"));
    EXPECT_EQ(Find("CanvasRaidIsland"), nullptr);
    EXPECT_EQ(TextOf("CanvasSlot/Top/TxtCannon"), "1");
}

} // namespace
