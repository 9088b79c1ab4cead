/*
 * Checks that the shooter tuning can be relied on, from the stored record to the values used in a
 * match. One test reads the demo content and the built-in default, and the others feed refused or
 * incomplete records through Install. A refused record is replaced by the default as a whole,
 * while a short level list is kept and its last level is reused. Both cases must leave one log
 * entry, which LogCapture counts.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "client/games/shooter/ShooterDefaultTuning.hpp"
#include "client/games/shooter/ShooterGameAttributJson.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/local/LocalBackendContent.hpp"
#include "tests/client/games/shooter/ShooterMatchTest.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/match/RefusedTunings.hpp"

namespace testing_support {
namespace {

using ShooterTuning = ShooterMatchTest;

TEST(ShooterTuningContent, TheDemoTitleAndTheDefaultHoldSixLevelsAndPlayableGuns) {
    const auto dir = backend::LocalBackendContent::FindContentDir("");
    ASSERT_TRUE(dir);
    std::ifstream file(*dir + "/backend/title-data.json");
    const Json titleData = Json::parse(file);
    // The entry is stored as a string that itself holds JSON, so it has to be parsed a second
    // time.
    const Json entry = Json::parse(titleData.at("game_shooter").get<std::string>());
    EXPECT_EQ(entry.at("sceneName"), "scene_ShooterGame");
    // The same checks run on the demo record and on the built-in default, so neither can drift
    // into an unplayable state unnoticed.
    for (const Json& holder : {entry, Json::parse(ShooterDefaultTuningText())}) {
        MonsterShootAttribut tuning;
        std::string error;
        ASSERT_TRUE(jsonrecord::FromJson(holder.at("shootGameAttribut"), tuning, &error)) << error;
        EXPECT_EQ(tuning.difficultLevelParam.size(), 6u);
        EXPECT_GT(tuning.playerHealth, 0);
        for (const MonsterShootWeapon* gun : {&tuning.weaponShootgun, &tuning.weaponMachinegun, &tuning.weaponBeam, &tuning.weaponFlame}) {
            // Zero in any of these would leave a gun that cannot shoot or reload in a usable way.
            EXPECT_GT(gun->ammo, 0);
            EXPECT_GT(gun->aspd, 0.0f);
            EXPECT_GT(gun->reloadSpeed, 0.0f);
        }
    }
    const Json schedule = Json::parse(titleData.at("eventScheduleContent").get<std::string>());
    int events = 0;
    for (const Json& event : schedule.at("allEventList"))
        if (event.at("gameID") == "game_shooter") ++events;
    // Exactly one scheduled event may point to this game, so both a missing and a doubled entry
    // fail.
    EXPECT_EQ(events, 1);
}

TEST_F(ShooterTuning, ARefusedRecordIsLoggedOnceAndTheDefaultServes) {
    for (const RefusedTuning& c : RefusedTunings(DefaultTuning(), "playerHealth")) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the count of 1 from including earlier refusals.
        LogCapture log;
        Install(c.record);
        // A null record stands for a missing one, so the key is removed altogether after the
        // install.
        if (c.record.is_null()) DataCenter::gameDatabase[kGameId].erase("shootGameAttribut");
        const MonsterShootAttribut tuning = ShtSingleton::LoadTuning(kGameId);
        EXPECT_EQ(log.Count("the tuning of game \"game_shooter\" is refused"), 1);
        // The default health shows that the fallback was used and not parts of the refused record.
        EXPECT_EQ(tuning.playerHealth, 25);
        EXPECT_EQ(tuning.difficultLevelParam.size(), 6u);
    }
}

TEST_F(ShooterTuning, AShortLevelListIsWarnedOnceAndItsLastLevelServesTheRest) {
    Json t = QuietTuning();
    t["difficultLevelParam"] = Json::array({t["difficultLevelParam"][0], t["difficultLevelParam"][1]});
    // A distinct value on the last given level makes it recognisable when it serves for later
    // ones.
    t["difficultLevelParam"][1]["spawnScale"] = 0.25;
    Install(t);
    // The capture starts before the match is entered, as the warning is logged on the way in.
    LogCapture log;
    ASSERT_TRUE(EnterShooter());
    EXPECT_EQ(log.Count("difficultLevelParam has 2 of 6 levels"), 1);
    // Three steps lead from level index 0 to 3, while the list ends at index 1.
    Settings()->difficultManager->ChangeDifficultLevel();
    Settings()->difficultManager->ChangeDifficultLevel();
    Settings()->difficultManager->ChangeDifficultLevel();
    EXPECT_FLOAT_EQ(Settings()->currentDifficultParam.spawnScale, 0.25f);
    // The reused level must also reach the spawn loop: its wait is the tuned delay times 0.25.
    EXPECT_FLOAT_EQ(Settings()->meleeWait(), 0.25f * t["enemyMelee"]["respawnDelay"].get<float>());
}

} // namespace
} // namespace testing_support
