/*
 * Checks where the chicken game gets its tuning and what it does when part of it is missing: a
 * refused record, too few levels, an enemy type without an entry, a sprite set without frames. The
 * record is installed before the match is entered, because the match reads it on the way in. Tests
 * that count messages create their log capture before the step that reports, and most expect
 * exactly one message. Later changes go straight into the live settings or the pool.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "client/games/chicken/ChickenDefaultTuning.hpp"
#include "client/games/chicken/ChickenGame.hpp"
#include "client/games/chicken/ChickenGameAttributJson.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/local/LocalBackendContent.hpp"
#include "tests/client/games/chicken/ChickenMatchTest.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/match/RefusedTunings.hpp"

namespace testing_support {
namespace {

using ChickenTuning = ChickenMatchTest;

TEST(ChickenTuningContent, TheDemoTitleAndTheDefaultHoldSixLevelsAndOneEntryPerEnemyType) {
    const auto dir = backend::LocalBackendContent::FindContentDir("");
    ASSERT_TRUE(dir);
    std::ifstream file(*dir + "/backend/title-data.json");
    const Json titleData = Json::parse(file);
    // The title data stores each game as a string that itself holds JSON, so the entry is parsed a
    // second time.
    const Json entry = Json::parse(titleData.at("game_chicken").get<std::string>());
    EXPECT_EQ(entry.at("sceneName"), "scene_ChickenGame");
    // The demo entry and the built-in default go through the same checks, so neither can lose a
    // level or an enemy type unnoticed.
    for (const Json& holder : {entry, Json::parse(ChickenDefaultTuningText())}) {
        ChickenGameAttribut tuning;
        std::string error;
        ASSERT_TRUE(jsonrecord::FromJson(holder.at("chickenGameAttribut"), tuning, &error)) << error;
        EXPECT_EQ(tuning.difficultLevelParam.size(), 6u);
        EXPECT_EQ(tuning.chickenEnemy.size(), 3u);
        int slots = 0;
        for (const ChickenScore& type : tuning.chickenEnemy) slots += type.spawnProbability;
        // The type table has 100 slots; with a larger sum the last type would be cut short.
        EXPECT_LE(slots, 100);
        EXPECT_GT(tuning.bossHealth, 0);
        EXPECT_EQ(tuning.baseGameAttribut.timeGameDuration, 60);
    }
}

TEST_F(ChickenTuning, AMissingOrBrokenRecordIsRefusedOnceAndTheDefaultServes) {
    for (const RefusedTuning& c : RefusedTunings(DefaultTuning(), "bossHealth")) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Install(c.record);
        // A null record stands for a missing one: the key is removed after installing, so the
        // loader finds no entry at all.
        if (c.record.is_null()) DataCenter::gameDatabase[kGameId].erase("chickenGameAttribut");
        const ChickenGameAttribut tuning = ChickenGameSingleton::LoadTuning(kGameId);
        EXPECT_EQ(log.Count("the tuning of game \"game_chicken\" is refused"), 1);
        // The boss health comes from the default, which shows that nothing of the broken record
        // was kept.
        EXPECT_EQ(tuning.bossHealth, 5);
        EXPECT_EQ(tuning.difficultLevelParam.size(), 6u);
    }
}

TEST_F(ChickenTuning, AMatchOnARefusedRecordPlaysOnTheDefault) {
    LogCapture log;
    // A JSON string where an object is expected, so the whole record is refused.
    Install(Json("rusak"));
    ASSERT_TRUE(EnterChicken());
    EXPECT_EQ(log.Count("is refused"), 1);
    EXPECT_EQ(Settings()->chickenAttribut.scoreDecreaseAlly, 30);
    // The default match lasts 60 seconds, which the timer shows as one minute.
    EXPECT_EQ(Chicken()->gameTimer().Minutes(), 1);
}

TEST_F(ChickenTuning, ShortLevelsUseTheLastEntryForTheLevelsBeyond) {
    LogCapture log;
    Json tuning = QuietTuning();
    tuning["difficultLevelParam"] = Json::array({tuning["difficultLevelParam"][0], tuning["difficultLevelParam"][1]});
    // Only the second entry walks at 4.5, so the speed tells which entry is in use.
    tuning["difficultLevelParam"][1]["chickenWalkSpeed"] = 4.5;
    Install(tuning);
    ASSERT_TRUE(EnterChicken());
    EXPECT_EQ(log.Count("difficultLevelParam has 2 of 6 levels"), 1);
    // The first level still uses its own entry. The speed is the walk speed with its sign turned,
    // as chickens walk down the screen.
    EXPECT_FLOAT_EQ(Settings()->speedChicken.y, -1.6f);
    // The first step reaches the second entry, and the later ones go past the end of the list and
    // must stay on it.
    for (int step = 0; step < 6; ++step) {
        Settings()->difficultManager->ChangeDifficultLevel();
        EXPECT_FLOAT_EQ(Settings()->currentDifficultParam.chickenWalkSpeed, 4.5f);
        EXPECT_FLOAT_EQ(Settings()->speedChicken.y, -4.5f);
    }
}

TEST_F(ChickenTuning, AnEnemyTypeWithoutAnEntrySpawnsNothing) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterChicken());
    // The table still names type 2, but the tuning now stops at type 1.
    Settings()->chickenAttribut.chickenEnemy.resize(2);
    const auto& table = Pool()->indexPool();
    const auto slot = std::find(table.begin(), table.end(), 2) - table.begin();
    // A failed search gives the table's size, 100, which is no valid slot to script.
    ASSERT_LT(slot, 100);
    const size_t queued = Pool()->chickenEnemyPool.size();
    // No bulk, no ally, lane 1, then the slot that holds type 2.
    SpawnStep({100, 100, 1, static_cast<double>(slot)});
    EXPECT_TRUE(ActiveChickens().empty());
    EXPECT_EQ(Pool()->chickenEnemyPool.size(), queued) << "the chicken went back to wait";
}

class ChickenBrokenSet : public ChickenMatchTest {};

TEST_F(ChickenBrokenSet, ASetWithoutFramesIsReportedAtTheStartAndItsChickensKeepTheirLook) {
    LogCapture log;
    Install(QuietTuning());
    TemporaryData::eventPropertyOnScore.eventStructure.gameID = kGameId;
    // Entered step by step, so that the sprite sets can be swapped before the pool starts and
    // checks them.
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice, "DUEL", true, kChickenGameScene));
    // Before the pool starts: type 1 loses its frames, the ally its fall pose.
    auto noWalk = std::make_shared<MatchIdentity>();
    // Each set lacks a different part: this one has a jump sprite but no walk frames, the ally's
    // has walk frames but no jump sprite.
    noWalk->fishSpriteJump = {{"only_fall"}};
    auto noFall = std::make_shared<MatchIdentity>();
    noFall->fishSpriteWalk = {{"ally_w"}};
    Pool()->chickenEnemyAsset[1] = noWalk;
    Pool()->chickenAllyAsset = noFall;
    ASSERT_TRUE(RunUntil([] { return Chicken()->gameState == GAME_STATE::ON_GAME; }, 1000));
    EXPECT_EQ(log.Count("the sprite set of enemy type 1 has no walk frames"), 1);
    EXPECT_EQ(log.Count("the sprite set of the ally has no jump sprite"), 1);
    StandStill();
    ChickenEnemyBehaviour* enemy = PutEnemy(1, 2.0f, 1);
    // A name that no sprite set contains, so any write by the walk cycle would show. Half a second
    // is time for several frame changes.
    enemy->chickenSprite->sprite = "as_it_was";
    RunFor(0.5);
    EXPECT_EQ(enemy->chickenSprite->sprite, "as_it_was");
    ChickenAllyBehaviour* ally = PutAlly(2, 2.0f);
    Settle();
    ally->deathSprite->sprite = "mark_before";
    TapAt(Pool()->LaneX(2), 2.0f);
    EXPECT_EQ(ally->deathSprite->sprite, "mark_before");
    // The mark is still shown; only its picture stays the old one.
    EXPECT_TRUE(ally->deathObj->gameObject()->activeSelf());
}

} // namespace
} // namespace testing_support
