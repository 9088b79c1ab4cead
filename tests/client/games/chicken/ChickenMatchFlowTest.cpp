/*
 * Follows a chicken match through its turning points: chickens reaching the ground, the giant
 * chicken, the jackpot and the hold after it, the roller and the end of time. A test installs a
 * variant of QuietTuning, enters the match, and then sets the scene by placing chickens, opening
 * the spawn step or driving Score() directly. Outcomes are read from the score, the game state,
 * the active objects and the recorded sounds. A jackpot begun or broken through Score() reaches
 * gameState in the next frame, hence the Frames(1) after it.
 */
#include <gtest/gtest.h>

#include "client/match/AbilityManager.hpp"
#include "client/match/GamePoolUnit.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animation.hpp"
#include "tests/client/games/chicken/ChickenMatchTest.hpp"

namespace testing_support {
namespace {

using ChickenFlow = ChickenMatchTest;

// Counts one-shot plays of a clip on one channel from the audio record. The count is a running
// total, so a second check for 1 later in a test shows that the sound was not played again.
int Played(const char* clip, const char* channel) {
    return audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, clip, channel);
}

// Counts the units a tap puts on screen, found by their pool id. A count of 0 after a tap means
// that the tap was ignored.
int DestroyersShown() {
    int shown = 0;
    for (GamePoolUnit* unit : engine::GameObject::FindObjectsOfType<GamePoolUnit>())
        if (unit->IndexPool == ChickenGamePool::OBJ_ID_DESTROYER) ++shown;
    return shown;
}

TEST_F(ChickenFlow, AnEnemyReachingTheGroundCostsPointsAndEndsComboAndJackpot) {
    Json tuning = QuietTuning();
    tuning["baseGameAttribut"]["jackpotRequire"] = 3;
    tuning["baseGameAttribut"]["jackpotTreshold"] = 3;
    Install(tuning);
    ASSERT_TRUE(EnterChicken());
    Score()->IncreaseScore(100);
    // SET places the combo at 3 in one step, which meets jackpotRequire and switches the jackpot
    // on without three kills.
    Score()->IncreaseCombo(3, CHANGE_TYPE::SET);
    ASSERT_TRUE(Score()->OnJackpotMode);
    Frames(1);
    EXPECT_EQ(Chicken()->gameState, GAME_STATE::JACKPOT);
    // Just above the ground, so the enemy arrives within the 64 frames allowed.
    ChickenEnemyBehaviour* enemy = PutEnemy(2, -4.6f);
    ASSERT_TRUE(RunUntil([&] { return !enemy->gameObject()->activeSelf(); }, 64));
    // One miss takes 20 of the 100 points given above and also clears the combo, which ends the
    // jackpot.
    EXPECT_EQ(Points(), 100 - 20);
    EXPECT_EQ(Combo(), 0);
    EXPECT_FALSE(Score()->OnJackpotMode);
    EXPECT_EQ(Played("sfx_chickenLost", "AudioSFX1"), 1);
    EXPECT_FALSE(enemy->deathObj->gameObject()->activeSelf()) << "a miss leaves no mark";
}

TEST_F(ChickenFlow, AnAllyReachingTheGroundGoesQuietly) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterChicken());
    Score()->IncreaseScore(100);
    ChickenAllyBehaviour* ally = PutAlly(1, -4.6f);
    ASSERT_TRUE(RunUntil([&] { return !ally->gameObject()->activeSelf(); }, 64));
    EXPECT_EQ(Points(), 100);
    // Still done, because the giant chicken answers a tap on an ally and not an ally reaching the
    // ground.
    EXPECT_TRUE(Settings()->doneWumbo());
}

TEST_F(ChickenFlow, TheGiantChickenStompsShakesStandsAndLeavesOneAtATime) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterChicken());
    StandStill();
    // Set on the live tuning before the first tap, so the giant chicken stands for one second.
    Settings()->chickenAttribut.wumboChickenDuration = 1.0f;
    Score()->IncreaseScore(100);
    // The allies stand in the outer lanes 0 and 3, far enough apart for the first tap to leave the
    // second ally for later.
    ChickenAllyBehaviour* first = PutAlly(0, 2.0f);
    ChickenAllyBehaviour* second = PutAlly(3, 2.0f);
    Settle();
    TapAt(Pool()->LaneX(0), 2.0f);
    engine::Transform* wumbo = Settings()->chickenWumbo.Get();
    EXPECT_TRUE(wumbo->gameObject()->activeSelf());
    EXPECT_GT(wumbo->localScale.y, 2.0f) << "it comes in large, shrinking as it lands";
    EXPECT_FLOAT_EQ(wumbo->position().y, -3.5f);
    // The stomp sound marks the landing, the moment at which the scale has come down to 1 and the
    // camera begins to shake.
    ASSERT_TRUE(RunUntil([&] { return Played("sfx_chickenStomp", "AudioSFX3") == 1; }, 64));
    EXPECT_FLOAT_EQ(wumbo->localScale.y, 1.0f);
    EXPECT_TRUE(Settings()->camAnim->enabled());
    EXPECT_TRUE(Settings()->camAnim->IsPlaying(ChickenGameSingleton::ANIM_GEMPA));

    // A second ally while it runs: points lost, no second giant chicken.
    TapAt(Pool()->LaneX(3), 2.0f);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    // Each tapped ally costs 30, so 40 points are left even though the second tap brought no giant
    // chicken.
    EXPECT_EQ(Points(), 100 - 30 - 30);
    EXPECT_FLOAT_EQ(wumbo->localScale.y, 1.0f) << "not restarted";
    EXPECT_FALSE(first->gameObject()->activeSelf());

    // The two frames of the second tap and these 0.9 s together stay just inside the one second of
    // standing.
    RunFor(0.9);
    EXPECT_FLOAT_EQ(wumbo->position().y, -3.5f) << "still standing";
    // Ends when the giant chicken has left the scene, so the checks below see its final place and
    // the camera at rest.
    ASSERT_TRUE(RunUntil([] { return Settings()->doneWumbo(); }, 200));
    EXPECT_FALSE(wumbo->gameObject()->activeSelf());
    EXPECT_LT(wumbo->position().y, -8.8f);
    EXPECT_FALSE(Settings()->camAnim->enabled());
    EXPECT_EQ(Played("sfx_chickenStomp", "AudioSFX3"), 1);
}

TEST_F(ChickenFlow, JackpotChickensComeOnlyAmongEnemiesSwitchedOnInJackpotMode) {
    Json tuning = QuietTuning();
    tuning["baseGameAttribut"]["jackpotRequire"] = 3;
    tuning["baseGameAttribut"]["jackpotTreshold"] = 100;
    // With a probability of 100, a jackpot roll passes whenever it is made; what is tested is
    // whether it is made at all.
    tuning["chickenJackpot"] = {{"scorePoint", 50}, {"spawnProbability", 100}};
    Install(tuning);
    ASSERT_TRUE(EnterChicken());
    StandStill();
    // Before the jackpot the roll is not even made: a spawn draws the type only.
    SpawnStep({100, 100, 1, 0});
    ChickenEnemyBehaviour* before = engine::GameObject::FindObjectOfType<ChickenEnemyBehaviour>();
    ASSERT_NE(before, nullptr);
    EXPECT_GE(before->chickenIdx(), 0);

    Score()->IncreaseCombo(3, CHANGE_TYPE::SET);
    ASSERT_TRUE(Score()->OnJackpotMode);
    Frames(1);
    // The last draw has changed its meaning: in the first spawn it was the type slot, while now it
    // is the jackpot roll, and 1 passes.
    SpawnStep({100, 100, 2, 1});
    ChickenEnemyBehaviour* during = nullptr;
    for (ChickenEnemyBehaviour* e : engine::GameObject::FindObjectsOfType<ChickenEnemyBehaviour>())
        if (e != before) during = e;
    ASSERT_NE(during, nullptr);
    EXPECT_EQ(during->chickenIdx(), ChickenEnemyBehaviour::kJackpotIndex);
    EXPECT_EQ(during->scorePoint(), 50);
    EXPECT_GE(before->chickenIdx(), 0) << "an enemy keeps its type until it is spawned again";
    // Time for the walk animation to put its own sprite on the renderer.
    RunFor(0.2);
    // rfind from position 0 is a test for the beginning of the name, so any frame of the walk will
    // do.
    EXPECT_EQ(during->chickenSprite->sprite.rfind("chicken_jackpot_walk", 0), 0u);
}

TEST_F(ChickenFlow, AfterTheJackpotNoTapsOrSpawnsForATenthOfASecond) {
    Json tuning = QuietTuning();
    tuning["baseGameAttribut"]["jackpotRequire"] = 3;
    tuning["baseGameAttribut"]["jackpotTreshold"] = 3;
    Install(tuning);
    ASSERT_TRUE(EnterChicken());
    Score()->IncreaseCombo(3, CHANGE_TYPE::SET);
    Frames(1);
    ASSERT_EQ(Chicken()->gameState, GAME_STATE::JACKPOT);
    Score()->BreakJackpotCombo();
    Frames(1);
    ASSERT_EQ(Chicken()->gameState, GAME_STATE::IDDLE);
    // With no wait between spawns, an empty screen below is due to the hold and not to the quiet
    // tuning.
    Settings()->currentDifficultParam.chickenSpawnRate = 0.0f;
    TapAt(0.0f, 1.0f);
    // One frame after the break, two for the tap and two here make five frames, about 0.08 s,
    // still short of the tenth of a second.
    Frames(2);
    EXPECT_EQ(Chicken()->gameState, GAME_STATE::IDDLE) << "0.08 s into the hold";
    EXPECT_EQ(DestroyersShown(), 0);
    EXPECT_TRUE(ActiveChickens().empty());
    ASSERT_TRUE(RunUntil([] { return Chicken()->gameState == GAME_STATE::ON_GAME; }, 10));
    Frames(1);
    EXPECT_FALSE(ActiveChickens().empty()) << "spawning again";
}

TEST_F(ChickenFlow, TheRollerKillsEnemiesWhileShownAndPassesAlliesBy) {
    Json tuning = QuietTuning();
    tuning["baseGameAttribut"]["abilityDuration"] = 3.0;
    Install(tuning);
    ASSERT_TRUE(EnterChicken());
    StandStill();
    // The enemy and the ally stand at the same height in different lanes, so the roller passes
    // over both and only their kind makes the difference.
    ChickenEnemyBehaviour* enemy = PutEnemy(3, -2.2f);
    ChickenAllyBehaviour* ally = PutAlly(0, -2.2f);
    // A second without the roller first, to show that the enemy does not vanish by itself.
    RunFor(1.0);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    engine::GameObject::FindObjectOfType<AbilityManager>()->BtnAction_activeAbility();
    EXPECT_TRUE(Chicken()->objAbilityRoller->activeSelf());
    RunFor(2.0);
    EXPECT_FALSE(enemy->gameObject()->activeSelf()) << "rolled over";
    EXPECT_TRUE(ally->gameObject()->activeSelf());
    EXPECT_TRUE(Chicken()->objAbilityRoller->activeSelf()) << "it stays through a kill";
    EXPECT_EQ(Points(), 10);
    // 2.0 s and 1.1 s make 3.1 s, just past the ability's 3.0 s.
    RunFor(1.1);
    EXPECT_FALSE(Chicken()->objAbilityRoller->activeSelf());
}

TEST_F(ChickenFlow, TheEndSwitchesThePoolOffAndNothingScoresAfterIt) {
    Json tuning = QuietTuning();
    tuning["baseGameAttribut"]["timeGameDuration"] = 1;
    Install(tuning);
    ASSERT_TRUE(EnterChicken());
    StandStill();
    ChickenEnemyBehaviour* enemy = PutEnemy(1, 1.0f);
    Score()->IncreaseScore(40);
    ASSERT_TRUE(RunUntil([] { return GameManagerPVP::IsGameOver; }, 64 * 2));
    // Below the ground, where an enemy would cost points during play. After the end the score has
    // to stay at 40.
    enemy->transform()->SetPosition({enemy->transform()->position().x, -6.0f, 0.0f});
    Settle();
    EXPECT_FALSE(Pool()->gameObject()->activeSelf());
    // Asked through the hierarchy, because it is the pool object above the enemy that is switched
    // off.
    EXPECT_FALSE(enemy->gameObject()->activeInHierarchy());
    EXPECT_EQ(Points(), 40);
    ASSERT_TRUE(RunUntilResult());
}

} // namespace
} // namespace testing_support
