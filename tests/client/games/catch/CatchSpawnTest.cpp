/*
 * Checks when jewels are spawned, when they stop, and what the magnet power-up does to them. Most
 * tests start from the quiet tuning and bring back just the kinds they need, so that the counts
 * can be worked out from the period and the 1/64 s frame. With jewelGravity at 0 the jewels hang
 * where they appeared and can be counted later; with gravity on, the score tells whether they were
 * caught. Jackpot and power-up states are set off through the score keeper and the ability button
 * instead of being played for.
 */
#include <gtest/gtest.h>

#include <map>

#include "client/games/catch/CatchJewelObject.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/CHANGE_TYPE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "tests/client/games/catch/CatchMatchTest.hpp"

namespace testing_support {
namespace {

using CatchSpawn = CatchMatchTest;

/// Falling jewels of each kind, keyed by indexCode.
std::map<int, std::vector<CatchJewelObject*>> FallingByKind() {
    // Normal jewels are keyed 0 to 3 in the order of the tuning, and jackpot jewels -1. Asking the
    // map for a kind that is absent adds an empty list, so a caller can read its size without a
    // check.
    std::map<int, std::vector<CatchJewelObject*>> out;
    for (CatchJewelObject* jewel : engine::GameObject::FindObjectsOfType<CatchJewelObject>())
        if (!jewel->isCatched()) out[jewel->indexCode].push_back(jewel);
    return out;
}

// Frames of 1/64 s: a 0.3 s period is reached on the 20th frame (0.3125 s),
// and the remainder is dropped, so 5 s give 16 spawns, not 16.7.
TEST_F(CatchSpawn, EachKindSpawnsOnItsOwnTimerAndRoll) {
    Json tuning = QuietTuning();
    tuning["jewelGravity"] = 0.0;  // they stay where they spawn, to be counted
    // Four kinds side by side: 0 tests the period, 1 a roll that must fail, 2 a roll of 60 in 100,
    // and 3 a spawn in every frame.
    tuning["jewelNormalAttribut"] = Json::array({{{"scoreAdd", 1}, {"spawnProbability", 100}, {"spawnRate", 0.3}},
                                                 {{"scoreAdd", 1}, {"spawnProbability", 0}, {"spawnRate", 0.0}},
                                                 {{"scoreAdd", 1}, {"spawnProbability", 60}, {"spawnRate", 0.0}},
                                                 {{"scoreAdd", 1}, {"spawnProbability", 100}, {"spawnRate", 0.0}}});
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    Frames(64 * 5);
    auto falling = FallingByKind();
    EXPECT_EQ(falling[0].size(), 16u);
    EXPECT_EQ(falling[1].size(), 0u) << "probability 0 never spawns";
    EXPECT_EQ(falling[3].size(), 64u * 5) << "a period of 0 spawns every frame";
    // Of 320 frames about 192 should pass a roll of 60. The bounds of 128 and 256 (40 and 80 in
    // 100) leave room for chance but still catch a roll that is ignored.
    EXPECT_GT(falling[2].size(), 64u * 5 * 4 / 10);
    EXPECT_LT(falling[2].size(), 64u * 5 * 8 / 10);
    // Kinds due in the same frame share its x; kind 0 came with a kind-3 jewel each time.
    for (CatchJewelObject* zero : falling[0]) {
        int sameX = 0;
        for (CatchJewelObject* three : falling[3])
            if (three->transform()->position().x == zero->transform()->position().x) ++sameX;
        // Were x drawn separately for each kind, a match would be a rare accident. Exactly one
        // shows a single draw per frame, shared by the kinds that are due.
        EXPECT_EQ(sameX, 1);
        EXPECT_FLOAT_EQ(zero->transform()->position().y, 6.5f);
    }
}

TEST_F(CatchSpawn, JackpotJewelsFallOnlyWhileTheJackpotIsOnThenTheRainReturns) {
    Json tuning = QuietTuning();
    // With both values at 3, setting the combo to 3 below is enough to start the jackpot.
    tuning["baseGameAttribut"]["jackpotRequire"] = 3;
    tuning["baseGameAttribut"]["jackpotTreshold"] = 3;
    tuning["jewelGravity"] = 0.0;
    tuning["jewelJackpotAttribut"] = {{"scoreAdd", 30}, {"spawnProbability", 0}, {"spawnRate", 0.25}};
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    // One second is four jackpot periods, so jewels would be seen here if they fell outside the
    // jackpot.
    Frames(64);
    EXPECT_TRUE(FallingByKind()[-1].empty());
    EXPECT_TRUE(Catch()->objRain->activeSelf());

    Keeper()->IncreaseCombo(3, CHANGE_TYPE::SET);
    ASSERT_TRUE(Keeper()->OnJackpotMode);
    // The keeper's flag is already set; the manager needs a frame to take it up and change its own
    // state.
    Frames(1);
    EXPECT_EQ(Catch()->gameState, GAME_STATE::JACKPOT);
    EXPECT_FALSE(Catch()->objRain->activeSelf());
    Frames(64 * 2);
    // 0.25 s is exactly 16 frames, and 128 frames / 16 = 8 jewels.
    EXPECT_EQ(FallingByKind()[-1].size(), 8u);  // every 0.25 s, no roll

    Keeper()->BreakJackpotCombo();
    Frames(1);
    EXPECT_EQ(Catch()->gameState, GAME_STATE::IDDLE);
    EXPECT_TRUE(Catch()->objRain->activeSelf());
    const auto clock = Catch()->gameTimer();
    // 16 frames are 0.25 s, so this still lies within the 0.5 s pause that follows the jackpot.
    Frames(16);
    EXPECT_EQ(Catch()->gameTimer(), clock) << "the clock stops for 0.5 s";
    EXPECT_EQ(FallingByKind()[-1].size(), 8u);
    ASSERT_TRUE(RunUntil([] { return Catch()->gameState == GAME_STATE::ON_GAME; }, 40));
    Frames(64);
    // The first 8 still hang in the air, so an unchanged count means that no new one came.
    EXPECT_EQ(FallingByKind()[-1].size(), 8u) << "none outside the jackpot";
}

TEST_F(CatchSpawn, TheMagnetPullsJewelsIntoTheTrayWhileThePowerUpRuns) {
    Json tuning = QuietTuning();
    tuning["baseGameAttribut"]["abilityDuration"] = 6.0;
    tuning["jewelNormalAttribut"][0] = {{"scoreAdd", 10}, {"spawnProbability", 100}, {"spawnRate", 3.0}};
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    MoveTray(0.0f);
    // Every jewel falls at x 1.6, beside the tray's edge.
    ScriptDraws(64 * 14 * 5, 1.6);
    // The same jewels are first left to fall without the magnet, so that the points gained later
    // can be put down to it.
    RunFor(6.0);
    EXPECT_EQ(Points(), 0) << "without the magnet they miss";
    EXPECT_FALSE(Catch()->objAbilityMagnet->activeSelf());

    auto* ability = engine::GameObject::FindObjectOfType<AbilityManager>();
    ability->BtnAction_activeAbility();
    EXPECT_TRUE(Catch()->objAbilityMagnet->activeSelf());
    RunFor(5.9);
    EXPECT_GE(Points(), 10) << "pulled in and caught";
    // The two runs stand on either side of the 6 s duration: still on until 5.9 s, over by 6.1 s.
    RunFor(0.2);
    EXPECT_FALSE(Catch()->objAbilityMagnet->activeSelf()) << "shown for abilityDuration";
    EXPECT_FALSE(AbilityManager::IsActiveAbility);
}

TEST_F(CatchSpawn, AStrikeDuringThePowerUpStunsAndTheMagnetStaysItsFullTime) {
    Json tuning = QuietTuning();
    tuning["baseGameAttribut"]["abilityDuration"] = 3.0;
    tuning["stunDuration"] = 1.0;
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    engine::GameObject::FindObjectOfType<AbilityManager>()->BtnAction_activeAbility();
    RunFor(0.5);
    // The stun runs from 0.5 s to 1.5 s, inside the 3 s of the power-up. The checks at 2.9 s and
    // 3.1 s show that it neither cuts the magnet short nor prolongs it.
    Settings()->GiveStunEffect();
    EXPECT_TRUE(Settings()->onStun);
    RunFor(2.4);
    EXPECT_TRUE(Catch()->objAbilityMagnet->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(Catch()->objAbilityMagnet->activeSelf());
}

TEST_F(CatchSpawn, AfterTheEndJewelsFallThroughTheTrayAndScoreNothing) {
    Json tuning = QuietTuning();
    tuning["baseGameAttribut"]["timeGameDuration"] = 2;
    // A period of 1.9 s in a 2 s match launches jewels that are still in the air when the match
    // ends.
    tuning["jewelNormalAttribut"][0] = {{"scoreAdd", 10}, {"spawnProbability", 100}, {"spawnRate", 1.9}};
    tuning["jewelBonusAttribut"] = {{"scoreAdd", 10}, {"spawnProbability", 100}, {"spawnRate", 1.9}};
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    MoveTray(0.0f);
    ScriptDraws(64 * 8 * 6, 0.0);
    // A combo of 2 reveals both mistakes: a bonus jewel caught after the end would raise it, one
    // on the ground would reset it to 0.
    Keeper()->IncreaseCombo(2, CHANGE_TYPE::SET);
    ASSERT_TRUE(RunUntil([] { return GameManagerPVP::IsGameOver; }, 64 * 3));
    const int points = Points();
    RunFor(4.0);  // the jewels launched just before the end land
    EXPECT_EQ(Points(), points);
    EXPECT_EQ(Combo(), 2);
}

} // namespace
} // namespace testing_support
