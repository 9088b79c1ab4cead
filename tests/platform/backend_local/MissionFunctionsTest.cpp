/*
 * Claims mission rewards from a local backend and checks what is paid and what is recorded. A
 * claim names a game, a category and a task; the title data leads from the task to a reward id,
 * and the catalog entry of that id says which currency or item is paid. The cases then read the
 * wallet, the inventory and the stored mission record back through the backend. That record
 * carries a version, and its task list counts only for the same version of the title data.
 */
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

// Game "g" has the active category "c1" (two tasks) and an older one "c0".
const char* kTitleData = R"({
  "questGameTaskVersion": "{\"version\":3,\"nextResetTime\":4102444800,\"gameTaskList\":[{\"gameId\":\"g\",\"taskCategory\":\"c1\"}],\"rewardAllClear\":\"rAll\"}",
  "g": "{\"gameName\":\"G\",\"gameTask\":{\"gameTaskId\":\"g\",\"taskList\":{\"c0\":{\"old\":{\"rewardID\":\"rCoins\"}},\"c1\":{\"t1\":{\"rewardID\":\"rCoins\"},\"t2\":{\"rewardID\":\"rItem\"},\"t3\":{\"rewardID\":\"rNone\"}}}}}"
})";

// The reward is described by JSON text in customData: rCoins pays 25 MC and rItem gives 2 uses of
// cashback_5. The text of rNone cannot be parsed, which makes its task impossible to claim.
const char* kCatalogs = R"({"primaryCatalogVersion": "miscItem", "catalogs": {"miscItem": [
  {"itemId": "rCoins", "customData": "{\"itemId\":\"MC\",\"itemType\":\"currency\",\"itemAmount\":25}"},
  {"itemId": "rItem", "customData": "{\"itemId\":\"cashback_5\",\"itemType\":\"item\",\"itemAmount\":2}"},
  {"itemId": "rNone", "customData": "not a bundle"},
  {"itemId": "cashback_5", "itemClass": "cashback", "displayName": "Cashback 5%", "consumable": {"usageCount": 1}}
]}})";

// Ayu's record is from version 2 and already lists t1, while the title is at version 3. That old
// entry must not block a new claim of t1.
const char* kPlayers = R"({"players": [
  {"playFabId": "AYU0000000000001", "credentials": {"custom": ["AYU"]}, "virtualCurrency": {"MC": 100},
   "readOnlyData": {"gameTaskData": {"currentVerison": 2, "taskList": {"g": ["t1"]}, "claimedCategoryReward": [], "isClaimFinalReward": false}}}
]})";

class MissionFunctionsTest : public backend_test::LocalFunctionsFixture {
protected:
    MissionFunctionsTest() {
        OpenWith(kTitleData, kPlayers, kCatalogs);
        SignIn("AYU");
    }

    Json Claim(const std::string& taskId, const std::string& category = "c1", const std::string& gameId = "g") {
        return Call("ClaimGameTaskReward", {{"gameId", gameId}, {"taskId", taskId}, {"category", category}});
    }
    // Returns the stored mission record, or null when there is none or the call fails.
    Json Missions() {
        Json data;
        bool done = false;
        backend_->GetUserReadOnlyData({}, [&](const GetUserDataResult& r) {
            if (const auto* record = r.data.Find("gameTaskData")) data = Json::parse(record->value);
            done = true;
        }, [&](const BackendError&) { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }, 100));
        return data;
    }
    int Coins() { return Balance("MC"); }
};

TEST_F(MissionFunctionsTest, ACurrencyRewardIsPaidOnceAndTheTaskRecordedUnderTheCurrentVersion) {
    const Json reply = Claim("t1");
    EXPECT_EQ(reply["code"], 200) << reply.dump();
    // 100 coins plus the reward of 25.
    EXPECT_EQ(Coins(), 125);
    const Json missions = Missions();
    EXPECT_EQ(missions["currentVerison"], 3);
    EXPECT_EQ(missions["taskList"]["g"], Json::array({"t1"})) << "version 2's list is gone with its version";
    EXPECT_EQ(Claim("t1")["code"], 400) << "a second claim of the same task";
    EXPECT_EQ(Coins(), 125);
}

TEST_F(MissionFunctionsTest, AnItemRewardAddsToTheItemsUses) {
    ASSERT_EQ(Claim("t2")["code"], 200);
    const GetUserInventoryResult inventory = Inventory();
    // One stack with two uses, not two separate items.
    ASSERT_EQ(inventory.inventory.size(), 1u);
    EXPECT_EQ(inventory.inventory[0].itemId, "cashback_5");
    EXPECT_EQ(inventory.inventory[0].remainingUses, 2);
}

TEST_F(MissionFunctionsTest, ClaimsOutsideTheActiveSetOrWithoutABundleAreRefusedAndChangeNothing) {
    struct Case {
        const char* task;
        const char* category;
        const char* game;
        int code;
    };
    // In order: a task of a category that is no longer active, an unknown task, an unknown game, a
    // task whose bundle is unreadable, and a blank task id.
    for (const Case& c : {Case{"old", "c0", "g", 400}, Case{"t9", "c1", "g", 404}, Case{"t1", "c1", "nope", 400},
                          Case{"t3", "c1", "g", 404}, Case{"", "c1", "g", 400}}) {
        SCOPED_TRACE(std::string(c.task) + "/" + c.category + "/" + c.game);
        EXPECT_EQ(Claim(c.task, c.category, c.game)["code"], c.code);
    }
    EXPECT_EQ(Coins(), 100);
    // A refused claim does not even move the record on to version 3.
    EXPECT_EQ(Missions()["currentVerison"], 2) << "nothing stored";
}

} // namespace
