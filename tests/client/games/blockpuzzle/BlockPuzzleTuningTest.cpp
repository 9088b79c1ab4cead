// The tuning record: the demo title's and the shipped default, and what a
// missing, broken or short record or a bad pattern code comes to.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "client/games/blockpuzzle/BlockPuzzleDefaultTuning.hpp"
#include "client/games/blockpuzzle/BlockPuzzleTemplates.hpp"
#include "client/games/blockpuzzle/PuzzleBlockGameAttributJson.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/local/LocalBackendContent.hpp"
#include "tests/client/games/blockpuzzle/BlockPuzzleMatchTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace testing_support {
namespace {

using BlockPuzzleTuning = BlockPuzzleMatchTest;
// Valid pattern codes run from 0 to one below this count, so the tests follow the templates when
// some are added.
const int kTemplates = blockpuzzle::PieceTemplateCount();

TEST(BlockPuzzleTuningContent, TheDemoTitleAndTheDefaultHoldSixLevelsOfValidCodes) {
    const auto dir = backend::LocalBackendContent::FindContentDir("");
    ASSERT_TRUE(dir);
    std::ifstream file(*dir + "/backend/title-data.json");
    const Json titleData = Json::parse(file);
    // The title data stores each entry as a string that itself holds JSON, so it is parsed a
    // second time. A missing key or broken text throws and fails the test.
    const Json entry = Json::parse(titleData.at("game_blockpuzzle").get<std::string>());
    EXPECT_EQ(entry.at("sceneName"), "scene_BlockPuzzle");
    EXPECT_EQ(entry.at("gameName"), "Block Puzzle");
    // Both sources pass the same checks, so a change to the tuning's layout has to be made in the
    // demo content and in the default text alike.
    for (const Json& holder : {entry, Json::parse(BlockPuzzleDefaultTuningText())}) {
        PuzzleBlockGameAttribut tuning;
        std::string error;
        ASSERT_TRUE(jsonrecord::FromJson(holder.at("puzzleBlockAttribut"), tuning, &error)) << error;
        EXPECT_EQ(tuning.baseGameAttribut.timeGameDuration, 60);
        EXPECT_GT(tuning.scoreIncreaseMiniBlock, 0);
        EXPECT_GT(tuning.scoreIncreaseStrikeBlock, 0);
        ASSERT_EQ(tuning.difficultLevelParam.size(), 6u);
        for (const PuzzleBlockDiffParam& level : tuning.difficultLevelParam) {
            // Every level needs at least one code that names a template, because the tray draws
            // from this list.
            EXPECT_FALSE(level.blockGroupPatternCode.empty());
            for (int code : level.blockGroupPatternCode) EXPECT_TRUE(code >= 0 && code < kTemplates) << code;
        }
    }
    // The event that brings the game to the menu.
    const Json schedule = Json::parse(titleData.at("eventScheduleContent").get<std::string>());
    EXPECT_NE(std::find(schedule["generalEventList"].begin(), schedule["generalEventList"].end(), "ev_blockpuzzle"),
              schedule["generalEventList"].end());
}

// Each refused record is logged once and the match runs on the shipped default.
TEST_F(BlockPuzzleTuning, AMissingOrBrokenRecordIsRefusedAndTheDefaultServes) {
    struct Case {
        const char* name;
        Json record;  // null: the member is left out
    };
    Json unconvertible = DefaultTuning();
    // A word where a number belongs makes the conversion of the whole record fail, not just of
    // this one field.
    unconvertible["scoreIncreaseMiniBlock"] = "sepuluh";
    Json noLevels = DefaultTuning();
    noLevels["difficultLevelParam"] = Json::array();
    for (const Case& c : {Case{"absent", nullptr}, Case{"unconvertible", unconvertible}, Case{"no levels", noLevels},
                          Case{"not an object", Json::array({1, 2})}}) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the counts apart, so each refusal must log exactly one
        // message of its own.
        LogCapture log;
        Install(c.record);
        // Installing null leaves a member with the value null. Erasing it afterwards makes the
        // case a truly absent member.
        if (c.record.is_null()) DataCenter::gameDatabase[kGameId].erase("puzzleBlockAttribut");
        const PuzzleBlockGameAttribut tuning = BlockPuzzleSingleton::LoadTuning(kGameId, kTemplates);
        EXPECT_EQ(log.Count("using the default tuning"), 1);
        EXPECT_EQ(tuning.scoreIncreaseStrikeBlock, 100);
        EXPECT_EQ(tuning.difficultLevelParam.size(), 6u);
    }
}

TEST_F(BlockPuzzleTuning, AShortListServesTheLevelsBeyondWithItsLastEntry) {
    LogCapture log;
    Json tuning = QuietTuning();
    // Two entries stand for six levels: level 0 draws from {0}, level 1 from {3, 4}, and the
    // levels above reuse the entry of level 1.
    tuning["difficultLevelParam"] = Json::array({{{"blockGroupPatternCode", {0}}}, {{"blockGroupPatternCode", {3, 4}}}});
    Install(tuning);
    ASSERT_TRUE(EnterPuzzle());
    EXPECT_EQ(log.Count("difficultLevelParam has 2 of 6 levels"), 1);
    EXPECT_EQ(Settings()->currentDifficultParam->blockGroupPatternCode, std::vector<int>{0});
    for (int step = 0; step < 6; ++step) {
        // The quiet tuning never changes the level by itself, so the steps are forced. Six steps
        // from level 0 also go past the last level, where the last entry must still serve.
        Settings()->difficultManager->ChangeDifficultLevel();
        EXPECT_EQ(Settings()->currentDifficultParam->blockGroupPatternCode, (std::vector<int>{3, 4}));
        // The same address is required, so that a later change to the record is seen by the
        // running match.
        EXPECT_EQ(Settings()->currentDifficultParam, &Settings()->puzzleAttribut.difficultLevelParam[1]) << "not a copy";
    }
}

TEST_F(BlockPuzzleTuning, CodesOutsideTheTemplatesAreDroppedAndALevelLeftWithoutOneDrawsFromEveryTemplate) {
    LogCapture log;
    Json tuning = QuietTuning();
    // Only 40 and -1 are removed. The code 2 stays in twice, which keeps its weight in the draw.
    tuning["difficultLevelParam"][0]["blockGroupPatternCode"] = {2, 40, -1, 2};
    // The templates are numbered 0 to 11, so 12 is the first code past the end and leaves this
    // level with an empty list.
    tuning["difficultLevelParam"][1]["blockGroupPatternCode"] = {12};
    Install(tuning);
    const PuzzleBlockGameAttribut read = BlockPuzzleSingleton::LoadTuning(kGameId, kTemplates);
    // The bad codes of all levels are gathered into one message in the order they are met, instead
    // of one message for each level.
    EXPECT_EQ(log.Count("pattern codes [40, -1, 12] name no piece template"), 1);
    EXPECT_EQ(read.difficultLevelParam[0].blockGroupPatternCode, (std::vector<int>{2, 2}));
    std::vector<int> every(static_cast<size_t>(kTemplates));
    for (int code = 0; code < kTemplates; ++code) every[static_cast<size_t>(code)] = code;
    // An emptied level falls back to every template in ascending order, so the draw always has
    // something to choose from.
    EXPECT_EQ(read.difficultLevelParam[1].blockGroupPatternCode, every);

    // In a match the bad codes never reach the tray: index 1 of [2, 2] is template 2.
    ASSERT_TRUE(EnterPuzzle({{1, 0, 0}, {0, 0, 0}, {1, 0, 0}}));
    for (int point = 0; point < 3; ++point) EXPECT_EQ(Piece(point)->groupIndex(), 2);
}

TEST_F(BlockPuzzleTuning, AMatchOnARefusedRecordPlaysOnTheDefault) {
    LogCapture log;
    // The whole member is a string here, not an object with bad fields, and the match must still
    // start.
    Install(Json("rusak"));
    ASSERT_TRUE(EnterPuzzle());
    EXPECT_EQ(log.Count("using the default tuning"), 1);
    // The clock may already have run a little on entering, so the check asks for more than 55 s
    // and not for exactly 60.
    EXPECT_GT(Puzzle()->gameTimer().TotalSeconds(), 55.0) << "a match of 60 s";
    EXPECT_EQ(Settings()->puzzleAttribut.scoreIncreaseMiniBlock, 10);
}

} // namespace
} // namespace testing_support
