// The tuning record: the demo title's and the shipped default, a refused
// record replaced by the default, a short level list, and a broken monster
// sprite set reported at the start while its monsters keep their look.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "client/games/slingshot/SlingshootDefaultTuning.hpp"
#include "client/games/slingshot/SlingshootMonsGround.hpp"
#include "client/games/slingshot/SlingshotGame.hpp"
#include "client/games/slingshot/SmashManGameAttributJson.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/local/LocalBackendContent.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/client/games/slingshot/SlingshotMatchTest.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/match/RefusedTunings.hpp"

namespace testing_support {
namespace {

using SlingshotTuning = SlingshotMatchTest;

// Runs without the match fixture, since it reads the content file and the built-in default text
// directly and starts no game.
TEST(SlingshotTuningContent, TheDemoTitleAndTheDefaultHoldSixPlayableLevels) {
    const auto dir = backend::LocalBackendContent::FindContentDir("");
    ASSERT_TRUE(dir);
    std::ifstream file(*dir + "/backend/title-data.json");
    const Json titleData = Json::parse(file);
    // Each value in the title data is itself JSON text held in a string, so it needs a second
    // parse after that of the file. The event schedule below is unpacked the same way.
    const Json entry = Json::parse(titleData.at("game_slingshot").get<std::string>());
    EXPECT_EQ(entry.at("sceneName"), kSlingshotGameScene);
    const Json schedule = Json::parse(titleData.at("eventScheduleContent").get<std::string>());
    bool listed = false;
    // The |= gathers the result over the whole list, so one matching event anywhere is enough and
    // later events cannot reset it.
    for (const Json& event : schedule.at("allEventList")) listed |= event.at("gameID") == "game_slingshot";
    EXPECT_TRUE(listed) << "an event opens the game from the menu";
    // Both sources hold the record under the same key and must pass the same limits, so a change
    // to one that breaks a rule fails here even when the other still passes.
    for (const Json& holder : {entry, Json::parse(SlingshootDefaultTuningText())}) {
        SmashManGameAttribut tuning;
        std::string error;
        ASSERT_TRUE(jsonrecord::FromJson(holder.at("smashGameAttribut"), tuning, &error)) << error;
        EXPECT_EQ(tuning.baseGameAttribut.timeGameDuration, 60);
        EXPECT_LE(tuning.forcePower, 420.0f);
        EXPECT_GT(tuning.perfectLimit, tuning.coolLimit);
        // A fatal check, so a record with the wrong number of levels stops the test before the
        // loop; an empty list would otherwise pass the loop unnoticed.
        ASSERT_EQ(tuning.difficultLevelParam.size(), 6u);
        for (const SmashManGameParam& level : tuning.difficultLevelParam) {
            EXPECT_GT(level.energySpeed, 0.0f);
            EXPECT_GT(level.bombDelay, 0.0f);
            EXPECT_GT(level.jackpotBubbleCount, 0);
        }
    }
}

TEST_F(SlingshotTuning, AMissingOrBrokenRecordIsRefusedAndTheDefaultServes) {
    for (const RefusedTuning& c : RefusedTunings(DefaultTuning(), "perfectScore")) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the count of one below belongs to this record alone and
        // does not add up over the loop.
        LogCapture log;
        Install(c.record);
        // A null record stands for a missing one: the key is erased after the install, so the
        // loader finds no entry at all rather than a JSON null.
        if (c.record.is_null()) DataCenter::gameDatabase[kGameId].erase("smashGameAttribut");
        const SmashManGameAttribut tuning = SlingshootSingleton::LoadTuning(kGameId);
        EXPECT_EQ(log.Count("the tuning of game \"game_slingshot\" is refused"), 1);
        // These values come from the default record, which shows that the refused one was replaced
        // whole and not merged field by field.
        EXPECT_EQ(tuning.perfectScore, 30);
        EXPECT_EQ(tuning.difficultLevelParam.size(), 6u);
    }
}

TEST_F(SlingshotTuning, AMatchOnARefusedRecordPlaysOnTheDefault) {
    LogCapture log;
    // A plain JSON string where an object is expected, which is enough to have the record refused.
    Install(Json("rusak"));
    ASSERT_TRUE(EnterSlingshot());
    // Exactly one report for the whole entry into the match, so a second load of the tuning on the
    // way would fail here.
    EXPECT_EQ(log.Count("is refused"), 1);
    EXPECT_EQ(Settings()->smashAttribut.baseGameAttribut.timeGameDuration, 60);
    // The default's 60 seconds appear on the timer as 1 minute.
    EXPECT_EQ(Game()->gameTimer().Minutes(), 1);
}

TEST_F(SlingshotTuning, ShortLevelsUseTheLastEntryForTheLevelsBeyond) {
    LogCapture log;
    Json tuning = QuietTuning();
    // Both are copies, so the edits below leave the installed defaults alone until the array is
    // replaced. The two differ in one field, and its value tells which entry is in use.
    Json first = tuning["difficultLevelParam"][0], second = first;
    first["monsterFlySpeed"] = 1.5;
    second["monsterFlySpeed"] = 2.5;
    tuning["difficultLevelParam"] = Json::array({first, second});
    Install(tuning);
    ASSERT_TRUE(EnterSlingshot());
    EXPECT_EQ(log.Count("difficultLevelParam has 2 of 6 levels"), 1);
    EXPECT_FLOAT_EQ(Settings()->currentDifficultParam.monsterFlySpeed, 1.5f);
    // The match starts on entry 0 with 1.5. The first step reaches entry 1 with 2.5, and the later
    // ones run past the end of the list and must stay there. Six steps are one more than the five
    // that lead from the first level to the sixth.
    for (int step = 0; step < 6; ++step) {
        Settings()->difficultManager->ChangeDifficultLevel();
        EXPECT_FLOAT_EQ(Settings()->currentDifficultParam.monsterFlySpeed, 2.5f);
    }
}

TEST_F(SlingshotTuning, ABrokenSpriteSetIsReportedAtTheStartAndItsMonstersKeepTheirLook) {
    LogCapture log;
    Install(QuietTuning());
    // The steps of entering are written out here because the sprite sets have to be swapped
    // between the scene's load and the start of play.
    TemporaryData::eventPropertyOnScore.eventStructure.gameID = kGameId;
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice, "DUEL", true, kSlingshotGameScene));
    // Before the pool starts: the walkers lose their frames, the flyers their hit look.
    auto noWalk = std::make_shared<MatchIdentity>();
    // Each broken set has just the half that the other lacks: this one has a jump sprite and no
    // walk frames, the next a walk frame and no jump sprite.
    noWalk->fishSpriteJump = {{"only_hit"}};
    auto noHit = std::make_shared<MatchIdentity>();
    noHit->fishSpriteWalk = {{"fly_w"}};
    Pool()->monsGroundSprites = noWalk;
    Pool()->monsFlySprites = noHit;
    // The swap above must come before this wait, as the sets are checked on the way to ON_GAME and
    // each fault is reported once.
    ASSERT_TRUE(RunUntil([] { return Game()->gameState == GAME_STATE::ON_GAME; }, 1000));
    EXPECT_EQ(log.Count("the walker sprite set has no walk frames"), 1);
    EXPECT_EQ(log.Count("the flyer sprite set has no jump sprite"), 1);
    auto* walker = PlaceMonster(1, kWalker, 0.0f);
    // A name found in neither set, so any write to the sprite during the next half second would
    // show.
    walker->thisSprite->sprite = "as_it_was";
    RunFor(0.5);
    EXPECT_EQ(walker->thisSprite->sprite, "as_it_was");
    auto* flyer = PlaceMonster(2, kFlyer, 0.0f);
    // Gives the flyer time to take its single walk frame, so the check after the contact has a
    // known look to compare with.
    RunFor(0.2);
    flyer->OnContactPlayer();
    EXPECT_EQ(flyer->thisSprite->sprite, "fly_w") << "no hit look to show";
}

} // namespace
} // namespace testing_support
