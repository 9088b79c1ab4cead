/*
 * Checks how the jewel-catch game takes its tuning from DataCenter::gameDatabase: the shipped
 * records parse, a refused record gives way to the default, and lists that are too short still
 * give a playable match. A test writes its record with Install, then either calls
 * CatchGameSingleton::LoadTuning directly or enters a match and reads Settings(). The record has
 * to be in place before the match is entered. Each LogCapture is made before the load it watches,
 * so that the messages can be counted.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "client/games/catch/CatchGameAttributJson.hpp"
#include "client/games/catch/CatchJewelObject.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "platform/backend/local/LocalBackendContent.hpp"
#include "platform/engine/GameObject.hpp"
#include "client/games/catch/CatchDefaultTuning.hpp"
#include "client/models/DataCenter.hpp"
#include "tests/client/games/catch/CatchMatchTest.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/match/RefusedTunings.hpp"

namespace testing_support {
namespace {

using CatchTuning = CatchMatchTest;

TEST(CatchTuningContent, TheDemoTitleAndTheDefaultHoldSixLevelsAndOneEntryPerNormalJewel) {
    const auto dir = backend::LocalBackendContent::FindContentDir("");
    ASSERT_TRUE(dir);
    std::ifstream file(*dir + "/backend/title-data.json");
    const Json titleData = Json::parse(file);
    // The title data keeps a game's entry as JSON text inside a string, so it takes a second parse
    // to reach the fields.
    const Json entry = Json::parse(titleData.at("game_catch").get<std::string>());
    EXPECT_EQ(entry.at("sceneName"), "scene_CatchGame");
    // Both holders carry the record under the same key, so one set of checks keeps the demo title
    // and the built-in default in step.
    for (const Json& holder : {entry, Json::parse(CatchDefaultTuningText())}) {
        CatchGameAttribut tuning;
        std::string error;
        ASSERT_TRUE(jsonrecord::FromJson(holder.at("catchGameAttribut"), tuning, &error)) << error;
        EXPECT_EQ(tuning.difficultLevelParam.size(), 6u);
        EXPECT_EQ(tuning.jewelNormalAttribut.size(), 4u);
        EXPECT_EQ(tuning.baseGameAttribut.timeGameDuration, 60);
        EXPECT_GT(tuning.jewelGravity, 0.0f);
        EXPECT_GT(tuning.jewelBonusAttribut.scoreAdd, 0);
    }
}

// Each refused record: logged as an error, and the match runs on the shipped default.
TEST_F(CatchTuning, AMissingOrBrokenRecordIsRefusedAndTheDefaultServes) {
    for (const RefusedTuning& c : RefusedTunings(DefaultTuning(), "scoreDecrease")) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Install(c.record);
        // A null record stands for a missing one: the key itself is erased, so the load finds it
        // absent and not merely null.
        if (c.record.is_null()) DataCenter::gameDatabase[kGameId].erase("catchGameAttribut");
        const CatchGameAttribut tuning = CatchGameSingleton::LoadTuning(kGameId);
        EXPECT_EQ(log.Count("the tuning of game \"game_catch\" is refused"), 1);
        EXPECT_EQ(tuning.scoreDecrease, 50);
        EXPECT_EQ(tuning.difficultLevelParam.size(), 6u);
    }
    LogCapture log;
    // This goes one step further than the erased key: the game's whole entry is gone, and the load
    // must still return the default.
    DataCenter::gameDatabase.clear();
    EXPECT_EQ(CatchGameSingleton::LoadTuning(kGameId).jewelNormalAttribut.size(), 4u) << "no game entry at all";
    EXPECT_TRUE(log.Contains("is refused"));
}

TEST_F(CatchTuning, AMatchOnARefusedRecordPlaysOnTheDefault) {
    LogCapture log;
    // A bare JSON string where an object is expected. The count of 1 below covers the whole way
    // into the match, so the refusal is not logged again.
    Install(Json("rusak"));
    ASSERT_TRUE(EnterCatch());
    EXPECT_EQ(log.Count("is refused"), 1);
    EXPECT_EQ(Settings()->catchAttribut.baseGameAttribut.timeGameDuration, 60);
    // The default's 60 seconds read as 1 minute, which shows that the fallback reached the running
    // timer as well as Settings().
    EXPECT_EQ(Catch()->gameTimer().Minutes(), 1);
}

TEST_F(CatchTuning, ShortLevelsUseTheLastEntryForTheLevelsBeyond) {
    LogCapture log;
    Json tuning = QuietTuning();
    // Two entries for six levels: level 0 takes 9.0, level 1 takes 7.0, and levels 2 to 5 have no
    // entry of their own.
    tuning["difficultLevelParam"] = Json::array({{{"thunderRate", 9.0}, {"thunderDuration", 1.0}},
                                                 {{"thunderRate", 7.0}, {"thunderDuration", 0.5}}});
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    EXPECT_EQ(log.Count("difficultLevelParam has 2 of 6 levels"), 1);
    EXPECT_FLOAT_EQ(Settings()->currentDifficultParam.thunderRate, 9.0f);
    // Up through the levels: 1, then 2 to 5 at random; all beyond the list use its last entry.
    for (int step = 0; step < 6; ++step) {
        Settings()->difficultManager->ChangeDifficultLevel();
        EXPECT_FLOAT_EQ(Settings()->currentDifficultParam.thunderRate, 7.0f);
        EXPECT_FLOAT_EQ(Settings()->currentDifficultParam.thunderDuration, 0.5f);
    }
}

TEST_F(CatchTuning, NormalKindsBeyondTheRecordAreNeverSpawned) {
    LogCapture log;
    Json tuning = QuietTuning();
    // Without gravity the jewels do not fall out of play, so those spawned in the first frame are
    // still active when they are counted.
    tuning["jewelGravity"] = 0.0;
    tuning["jewelNormalAttribut"] = Json::array({{{"scoreAdd", 5}, {"spawnProbability", 100}, {"spawnRate", 0.0}},
                                                 {{"scoreAdd", 6}, {"spawnProbability", 100}, {"spawnRate", 0.0}}});
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    EXPECT_EQ(log.Count("jewelNormalAttribut has 2 entries for 4 jewel kinds"), 1);
    Frames(10);
    std::map<int, int> kinds;
    for (CatchJewelObject* jewel : engine::GameObject::FindObjectsOfType<CatchJewelObject>())
        if (jewel->gameObject()->activeSelf()) ++kinds[jewel->indexCode];
    // A spawnRate of 0.0 leaves no wait and a probability of 100 lets every roll pass, so ten
    // frames give ten jewels of each listed kind.
    EXPECT_EQ(kinds[0], 10);
    EXPECT_EQ(kinds[1], 10);
    // Asked with count(), because reading kinds[2] would itself insert the key.
    EXPECT_EQ(kinds.count(2) + kinds.count(3), 0u);
}

} // namespace
} // namespace testing_support
