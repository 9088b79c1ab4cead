/*
 * Checks how a box-jump tuning record gets from JSON into a match. The first test parses the
 * shipped title data and the built-in default without a match, and holds both to the same limits.
 * The fixture tests put a record into the game entry with Install and then load it, directly or by
 * entering the scene, so Install has to come first. They cover refused records, which give way to
 * the default, and a level list that is too short.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "client/games/boxjump/BoxJumpDefaultTuning.hpp"
#include "client/games/boxjump/JumpBoxGameAttributJson.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/local/LocalBackendContent.hpp"
#include "tests/client/games/boxjump/BoxJumpMatchTest.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/match/RefusedTunings.hpp"

namespace testing_support {
namespace {

using BoxJumpTuning = BoxJumpMatchTest;

TEST(BoxJumpTuningContent, TheDemoTitleAndTheDefaultHoldSixPlayableLevels) {
    const auto dir = backend::LocalBackendContent::FindContentDir("");
    ASSERT_TRUE(dir);
    std::ifstream file(*dir + "/backend/title-data.json");
    const Json titleData = Json::parse(file);
    // The values under the title keys are strings that hold JSON themselves, so the entry and the
    // event schedule are each parsed a second time.
    const Json entry = Json::parse(titleData.at("game_box").get<std::string>());
    EXPECT_EQ(entry.at("sceneName"), "scene_BoxJump");
    EXPECT_EQ(entry.at("gameName"), "Box Jump");
    const Json schedule = Json::parse(titleData.at("eventScheduleContent").get<std::string>());
    bool listed = false;
    for (const Json& event : schedule.at("allEventList")) listed |= event.at("gameID") == "game_box";
    EXPECT_TRUE(listed) << "an event opens the game from the menu";
    for (const Json& holder : {entry, Json::parse(BoxJumpDefaultTuningText())}) {
        JumpBoxGameAttribut tuning;
        std::string error;
        ASSERT_TRUE(jsonrecord::FromJson(holder.at("jumpBoxGameAttribut"), tuning, &error)) << error;
        EXPECT_EQ(tuning.baseGameAttribut.timeGameDuration, 60);
        ASSERT_EQ(tuning.difficultLevelParam.size(), 6u);
        EXPECT_GT(tuning.missBoxDistance, 0.2f);
        EXPECT_LT(tuning.missBoxDistance, 0.875f) << "a character on top of a box stands 0.875 above its centre";
        for (const JumpBoxGameParam& level : tuning.difficultLevelParam) {
            EXPECT_GT(level.speedBoxMin, 0.0f);
            // Equal bounds are allowed; they give a level one fixed box speed.
            EXPECT_LE(level.speedBoxMin, level.speedBoxMax);
            EXPECT_GT(level.speedObstacle, 0.0f);
        }
    }
}

TEST_F(BoxJumpTuning, AMissingOrBrokenRecordIsRefusedAndTheDefaultServes) {
    for (const RefusedTuning& c : RefusedTunings(DefaultTuning(), "perfectScore")) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps the count below at one refusal per record.
        LogCapture log;
        Install(c.record);
        // A null record stands for a missing one, so the key itself is removed instead of being
        // left with a null value.
        if (c.record.is_null()) DataCenter::gameDatabase[kGameId].erase("jumpBoxGameAttribut");
        const JumpBoxGameAttribut tuning = BoxJumpSingleton::LoadTuning(kGameId);
        EXPECT_EQ(log.Count("the tuning of game \"game_box\" is refused"), 1);
        EXPECT_EQ(tuning.perfectScore, 30);
        EXPECT_EQ(tuning.difficultLevelParam.size(), 6u);
    }
}

TEST_F(BoxJumpTuning, AMatchOnARefusedRecordPlaysOnTheDefault) {
    LogCapture log;
    // A plain string where an object is expected must not stop the match from starting.
    Install(Json("rusak"));
    ASSERT_TRUE(EnterBoxJump());
    EXPECT_EQ(log.Count("is refused"), 1);
    EXPECT_EQ(Settings()->jumpBoxAttribut.baseGameAttribut.timeGameDuration, 60);
    EXPECT_EQ(Game()->gameTimer().Minutes(), 1);
}

TEST_F(BoxJumpTuning, ShortLevelsUseTheLastEntryForTheLevelsBeyond) {
    LogCapture log;
    Json tuning = QuietTuning();
    Json first = tuning["difficultLevelParam"][0], second = first;
    first["speedObstacle"] = 1.5;
    second["speedObstacle"] = 2.5;
    tuning["difficultLevelParam"] = Json::array({first, second});
    Install(tuning);
    ASSERT_TRUE(EnterBoxJump());
    EXPECT_EQ(log.Count("difficultLevelParam has 2 of 6 levels"), 1);
    EXPECT_FLOAT_EQ(Settings()->currentDifficultParam.speedObstacle, 1.5f);
    // The first change reaches the second entry. The later ones reach levels without an entry of
    // their own, and the sixth asks for one past the sixth level; 2.5 has to hold throughout.
    for (int step = 0; step < 6; ++step) {
        Settings()->difficultManager->ChangeDifficultLevel();
        EXPECT_FLOAT_EQ(Settings()->currentDifficultParam.speedObstacle, 2.5f);
    }
}

} // namespace
} // namespace testing_support
