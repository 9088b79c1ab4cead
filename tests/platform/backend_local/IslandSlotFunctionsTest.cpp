// The island and slot-machine server of the local backend: upgrades, repairs,
// the storage, the move, raids on shielded and open islands, rolls within the
// caps and the silver refusal, and the ad prize spending the quota.
#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "platform/backend/BackendJson.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "tests/platform/backend_local/LocalFunctionsFixture.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

namespace fs = std::filesystem;
using namespace backend;

// Each title-data value is itself a JSON document stored as text, hence the escaped quotes. The
// tests calculate with these numbers: 5 bricks for an upgrade, 2 per repaired level, at most 2
// shields and 2 TS for a spin. With a single entry in rewardSlotContent the outcome of a roll is
// predictable.
const char* kTitleData = R"({
  "islandData": "{\"islandChestRedeemInterval\":3600000,\"buildingUpgradeCost\":5,\"buildingFixCost\":2,\"maxShieldLimit\":2,\"maxCannonLimit\":3,\"islandMetadata\":{\"island0\":{\"islandName\":\"Pulau 1\",\"islandSubName\":\"Nusa\",\"islandCost\":0,\"islandLevel\":0,\"islandBaseRegen\":5,\"islandStorage\":50},\"island1\":{\"islandName\":\"Pulau 2\",\"islandSubName\":\"Karang\",\"islandCost\":40,\"islandLevel\":1,\"islandBaseRegen\":10,\"islandStorage\":80}}}",
  "slotMachineGameData": "{\"spinCost\":2,\"rewardSlotContent\":[{\"rewardID\":\"o_shield\",\"itemSlotCode\":[3,3,3]}]}"
})";

// One SlotOutcome and one SlotAdsReward item leave a single prize of each kind. The shield prize
// of 5 exceeds maxShieldLimit on purpose of the cap check, and the ad prize adds 2 TS.
const char* kCatalogs = R"({"primaryCatalogVersion": "miscItem", "catalogs": {"miscItem": [], "SlotMachine": [
  {"itemId": "islandBrick", "itemClass": "IslandItem"}, {"itemId": "islandShield", "itemClass": "IslandItem"},
  {"itemId": "islandCannon", "itemClass": "IslandItem"},
  {"itemId": "o_shield", "itemClass": "SlotOutcome", "customData": "{\"type\":\"item\",\"itemId\":\"islandShield\",\"amount\":5}"},
  {"itemId": "ad_ts", "itemClass": "SlotAdsReward", "customData": "{\"type\":\"currency\",\"itemId\":\"TS\",\"amount\":2}"}
]}})";

// The player's buildings: 1 is damaged (level 3, standing 1); the others are intact.
const char* kPlayers = R"({"players": [
  {"playFabId": "AYU0000000000001", "credentials": {"custom": ["AYU"]}, "virtualCurrency": {"TS": 3, "TG": 0, "AL": 1},
   "inventory": [{"itemId": "islandBrick", "catalogVersion": "SlotMachine", "remainingUses": 10},
                 {"itemId": "islandCannon", "catalogVersion": "SlotMachine", "remainingUses": 1}],
   "readOnlyData": {"islandState": {"islandLevel": 0, "buildingLevel": {"building1": 3, "building2": 5, "building3": 5, "building4": 5, "building5": 5},
                    "buildingState": {"building1": 1, "building2": 5, "building3": 5, "building4": 5, "building5": 5},
                    "storedAmount": 0, "countedAt": 0, "lastRedeem": 0}}},
  {"playFabId": "SHIELDED00000002", "credentials": {"custom": ["SHD"]}, "profile": {"displayName": "Perisai"},
   "inventory": [{"itemId": "islandShield", "catalogVersion": "SlotMachine", "remainingUses": 1}],
   "readOnlyData": {"islandState": {"islandLevel": 0, "storedAmount": 40, "countedAt": 4102444800}}}
]})";

// Every test starts anew from the data above, signed in as AYU with 10 bricks, 1 cannon, 3 TS, 0
// TG and 1 AL. The expected values below are counted from there.
class IslandSlotFunctionsTest : public backend_test::LocalFunctionsFixture {
protected:
    // The backend must be open with its players loaded before anyone can sign in.
    IslandSlotFunctionsTest() {
        OpenWith(kTitleData, kPlayers, kCatalogs);
        SignIn("AYU");
    }

    // Asks the backend for the inventory on each call, so it shows the state after the last
    // function. Uses are summed over all instances of the item; an instance without a use count
    // adds 0, and an item not owned gives 0.
    int Items(const std::string& itemId) {
        int total = 0;
        for (const ItemInstance& item : Inventory().inventory)
            if (item.itemId == itemId) total += item.remainingUses.value_or(0);
        return total;
    }
};

TEST_F(IslandSlotFunctionsTest, ADamagedBuildingBlocksUpgradesUntilItsRepairIsPaid) {
    const Json island = Call("GetIslandData");
    ASSERT_EQ(island["code"], 200);
    // Building1 has level 3 but stands at 1, which makes it the damaged one.
    EXPECT_EQ(island["detail"]["buildingDestroyed"], 1);
    EXPECT_TRUE(island["detail"]["storage"]["lastRedeem"].is_string()) << "the island answer sends it as text";

    const Json refused = Call("UpgradeBuilding", {{"building", "building1"}});
    EXPECT_EQ(refused["code"], 400);
    EXPECT_EQ(refused["message"], "action not possible when there's destroyed building");
    // The refusal comes before any payment.
    EXPECT_EQ(Items("islandBrick"), 10);

    EXPECT_EQ(Call("FixBuilding", {{"building", "building1"}})["code"], 200);
    // Level 3 minus standing 1 is 2 lost levels, 2 * 2 = 4 bricks, and 10 - 4 = 6.
    EXPECT_EQ(Items("islandBrick"), 6) << "two lost levels at 2 bricks each";
    EXPECT_EQ(Call("UpgradeBuilding", {{"building", "building1"}})["code"], 200);
    // The repair has lifted the block, and the upgrade takes its 5 bricks: 6 - 5 = 1.
    EXPECT_EQ(Items("islandBrick"), 1);
    const Json after = Call("GetIslandData");
    EXPECT_EQ(after["detail"]["buildingLevel"]["building1"], 4);
    // The repair brought the standing back to 3, and the upgrade raised level and standing
    // together to 4, so the building counts as intact.
    EXPECT_EQ(after["detail"]["buildingState"]["building1"], 4);
    // One brick is left and an upgrade costs 5.
    EXPECT_EQ(Call("UpgradeBuilding", {{"building", "building1"}})["message"], "Batu bata tidak cukup");
    // A building name that the island does not have is refused as well.
    EXPECT_EQ(Call("UpgradeBuilding", {{"building", "tower"}})["code"], 400);
}

TEST_F(IslandSlotFunctionsTest, TheMoveNeedsEveryLevelAndTheNextIslandsCost) {
    // Building1 is only at level 3, and island1 has an islandCost of 40 against the 10 bricks
    // owned.
    EXPECT_EQ(Call("UpgradeIsland")["code"], 400);
    EXPECT_EQ(Items("islandBrick"), 10);
}

TEST_F(IslandSlotFunctionsTest, AnEmptyStorageIsNotRedeemed) {
    const Json refused = Call("RedeemStorage");
    EXPECT_EQ(refused["code"], 400);
    EXPECT_FALSE(refused.contains("error")) << "the redeem answer has no error member";
    // A refused redeem pays nothing out.
    EXPECT_EQ(Balance("TG"), 0);
}

// The scout picks the target and the raid then acts on it, so the two calls must come in this
// order. SHIELDED00000002 is the only other player in the data, which makes the choice
// predictable.
TEST_F(IslandSlotFunctionsTest, AShieldedIslandIsScoutedAndItsRaidSpendsACannonForNothing) {
    const Json scout = Call("ScoutEnemy");
    ASSERT_EQ(scout["code"], 200);
    EXPECT_EQ(scout["detail"]["profile"]["PlayerId"], "SHIELDED00000002");
    EXPECT_TRUE(scout["detail"]["shielded"]);
    EXPECT_TRUE(scout["detail"]["storage"]["lastRedeem"].is_number()) << "the scout answer sends it as a number";

    const Json raid = Call("RaidStorage", {{"building", nullptr}});
    ASSERT_EQ(raid["code"], 200);
    // The target's storage holds 40, yet the shield keeps all of it.
    EXPECT_EQ(raid["detail"]["gain"], 0);
    // The cannon is spent even though the raid gained nothing: 1 - 1 = 0.
    EXPECT_EQ(Items("islandCannon"), 0);
    EXPECT_EQ(Call("RaidStorage", {{"building", nullptr}})["code"], 400) << "a raid needs a fresh scout";
}

TEST_F(IslandSlotFunctionsTest, ARollIsPaidAndItsShieldsCappedAndAShortBalanceIsRefusedWithIt) {
    const Json roll = Call("RollSlotMachine");
    ASSERT_EQ(roll["code"], 200);
    EXPECT_EQ(roll["detail"]["itemId"], "o_shield");
    EXPECT_TRUE(roll["detail"].contains("bonusItemId"));
    EXPECT_EQ(roll["detail"]["slotExp"], 1);
    // The spin costs 2 of the 3 TS; the shield prize adds no currency.
    EXPECT_EQ(Balance("TS"), 1);
    EXPECT_EQ(Items("islandShield"), 2) << "five won, held to the limit of two";

    // The remaining 1 TS does not cover the cost of 2.
    const Json refused = Call("RollSlotMachine");
    EXPECT_EQ(refused["code"], 400);
    EXPECT_NE(refused["message"].get<std::string>().find("silver"), std::string::npos);
    // The refusal reports the balance that was too small, the same 1 TS checked below.
    EXPECT_EQ(refused["detail"]["ticket"], 1);
    EXPECT_EQ(Balance("TS"), 1);
}

TEST_F(IslandSlotFunctionsTest, AnAdPrizeSpendsTheQuotaUntilItIsGone) {
    const Json granted = Call("GrantAdsRewardSlotMachine");
    ASSERT_EQ(granted["code"], 200);
    EXPECT_EQ(granted["detail"]["itemId"], "ad_ts");
    // 3 TS plus the prize of 2; the grant is paid with AL, which falls from 1 to 0.
    EXPECT_EQ(Balance("TS"), 5);
    EXPECT_EQ(Balance("AL"), 0);
    EXPECT_EQ(Call("GrantAdsRewardSlotMachine")["code"], 400);
    // With AL at 0 the second grant is refused and adds nothing.
    EXPECT_EQ(Balance("TS"), 5);
}

} // namespace
