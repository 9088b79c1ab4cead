/*
 * Checks what happens to minions, planes, the destroyer and the tornado once they are on the
 * field. The fixture enters a quiet match with known point values and a score of 500, so a test
 * places its own objects and reads gains and losses as exact sums. Objects are killed by a tap, by
 * a destroyer or by calling their handlers directly, or are left to cross the field. The tests
 * then look at score, combo, sounds and effects, and at whether the object is back in its queue,
 * since a lost or doubled entry would upset later spawns.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/assets/ShtAnimationSprite.hpp"
#include "client/games/minion/MinionNormalBehaviour.hpp"
#include "client/games/minion/MinionPlaneBehaviour.hpp"
#include "client/games/minion/MinionTemplates.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "client/models/CHANGE_TYPE.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/PointEffector2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "tests/client/games/minion/MinionMatchTest.hpp"

namespace testing_support {
namespace {

class MinionPlay : public MinionMatchTest {
protected:
    // The values differ from each other so that a total tells which rule applied: from 500, a miss
    // gives 480, a tapped plane 450, a kind 1 kill 515 and a jackpot kill 540. The record must be
    // installed before EnterMinion, and the score raised after it, when the match has its score
    // manager.
    void SetUp() override {
        Json tuning = QuietTuning();
        tuning["scoreDecreaseMiss"] = 20;
        tuning["minionNormalAttribut"][1]["scorePoint"] = 15;
        tuning["minionJackpotAttribut"]["scorePoint"] = 40;
        tuning["planeAttribut"]["scorePoint"] = 50;
        tuning["baseGameAttribut"]["abilityDuration"] = 2.0;
        Install(tuning);
        ASSERT_TRUE(EnterMinion());
        Score()->IncreaseScore(500);
    }

    /// A standing minion of `kind` at a world point.
    MinionNormalBehaviour* StandingMinion(int kind, engine::Vector2 at) {
        // The side and coordinate hardly matter here, because Hold moves the minion to its place
        // and stops it before the next frame. The result is null when the queue of that kind is
        // empty.
        MinionNormalBehaviour* minion = SpawnMinion(kind, kLeft, 0.0f);
        if (minion) Hold(*minion, at);
        Step(kFrame);  // its start: its points and its kill effect's release
        return minion;
    }
    // Looks for the exact clip name among the clips started, whatever the moment or the number of
    // times.
    static bool Played(const std::string& clip) {
        const auto clips = audio::AudioRecorder::ClipsStarted();
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    static physics::Collider2D* DestroyerCollider() {
        // Passing true includes inactive objects, which is needed because a pooled destroyer is
        // switched off until it is spawned.
        for (auto* collider : engine::GameObject::FindObjectsOfType<physics::Collider2D>(true))
            if (collider->gameObject()->name == "Destroyer") return collider;
        return nullptr;
    }
};

TEST_F(MinionPlay, ATapKillsTheMinionForItsPointsAComboStepAndTheMission) {
    MinionNormalBehaviour* minion = StandingMinion(1, {0.5f, 1.0f});
    ASSERT_NE(minion, nullptr);
    EXPECT_EQ(minion->scoreAdd(), 15);
    EXPECT_EQ(Pool()->minionNormalPool[1].size(), 0u);
    Tap({0.5f, 1.0f});
    EXPECT_EQ(Points(), 515);
    EXPECT_EQ(Combo(), 1);
    EXPECT_FALSE(minion->gameObject()->activeSelf());
    EXPECT_TRUE(minion->onTouched());
    EXPECT_EQ(Pool()->minionNormalPool[1].size(), 1u) << "back in the queue of its kind";
    EXPECT_TRUE(Played("sfx_minionBerhasil"));
    // The kill effect stays where it died; the destroyer went down at the finger.
    engine::GameObject* splash = minion->transEffect->gameObject();
    EXPECT_TRUE(splash->activeSelf());
    // With no parent the effect stays active although the minion it belongs to has just been
    // switched off.
    EXPECT_EQ(minion->transEffect->parent(), nullptr);
    EXPECT_FLOAT_EQ(splash->transform()->position().x, 0.5f);
    EXPECT_EQ(ActiveEffects("Destroyer").size(), 1u);
    EXPECT_NEAR(Game()->spawnPosDes().x, 0.5f, 0.01f);
    RunFor(0.5);
    EXPECT_FALSE(splash->activeSelf()) << "the kill effect switches itself off";
    EXPECT_TRUE(ActiveEffects("Destroyer").empty()) << "the destroyer lives a quarter second";
}

TEST_F(MinionPlay, TheDestroyerKillsWhatItTouchesAndEachMinionScoresOnce) {
    MinionNormalBehaviour* first = StandingMinion(0, {-1.0f, -1.0f});
    MinionNormalBehaviour* second = StandingMinion(2, {-1.3f, -1.2f});
    ASSERT_TRUE(first && second);
    // Kinds 0 and 2 keep the points of the default tuning, so the expected sum is read from the
    // minions themselves.
    const int points = first->scoreAdd() + second->scoreAdd();
    // Spawned straight from the pool, without a finger, so both kills can come only from the
    // destroyer's contact. It lies between the two minions, 0.1 from the first on each axis and
    // 0.2 and 0.1 from the second.
    Pool()->SpawnObjectPool(-1.1f, -1.1f, MinionGamePool::OBJ_ID_DESTROYER);
    Frames(3);
    EXPECT_EQ(Points(), 500 + points) << "one destroyer kills every minion it touches";
    EXPECT_EQ(Combo(), 2);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());

    // A finger on a minion: the tap and the destroyer reach it in one moment.
    MinionNormalBehaviour* third = StandingMinion(3, {1.0f, 2.0f});
    ASSERT_NE(third, nullptr);
    const int before = Points();
    physics::Collider2D* destroyer = DestroyerCollider();
    ASSERT_NE(destroyer, nullptr);
    // Both handlers are called in a row with no frame between them. The first call has to mark the
    // minion as touched at once, or the second would add its points again, raise the combo to 4
    // and queue the minion twice.
    third->OnTriggerEnter2D(destroyer);
    engine::PointerEventData tap;
    third->OnPointerDown(tap);
    EXPECT_EQ(Points(), before + third->scoreAdd());
    EXPECT_EQ(Combo(), 3);
    EXPECT_EQ(Pool()->minionNormalPool[3].size(), 1u) << "queued once";
}

TEST_F(MinionPlay, AJackpotMinionScoresItsOwnPointsAndGoesBackToTheJackpotQueue) {
    MinionNormalBehaviour* jackpot = StandingMinion(-1, {0.0f, 0.0f});
    ASSERT_NE(jackpot, nullptr);
    EXPECT_EQ(jackpot->assetSprite->ID, ShtAnimationSprite::kJackpotMinionID);
    EXPECT_EQ(jackpot->scoreAdd(), 40);
    Tap({0.0f, 0.0f});
    EXPECT_EQ(Points(), 540);
    EXPECT_EQ(Pool()->minionJackpotPool.size(), 1u);
    // A jackpot minion returned to the wrong queue would show here as a size of 2.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Pool()->minionNormalPool[k].size(), 1u) << k;
}

TEST_F(MinionPlay, AMinionReachingTheBorderCostsPointsAndBreaksTheCombo) {
    // Set before the spawn, because SetVelocity takes the speed at that moment; entering from the
    // right turns it into -6 along x.
    Settings()->currentDifficultParam.minionSpeed = 6.0f;
    Score()->IncreaseCombo(4, CHANGE_TYPE::SET);
    MinionNormalBehaviour* minion = SpawnMinion(0, kRight, 1.0f, 0.0f);
    ASSERT_NE(minion, nullptr);
    EXPECT_EQ(minion->speed(), (engine::Vector2{-6.0f, 0.0f}));
    ASSERT_TRUE(RunUntil([minion] { return minion->onTouched(); }, 64 * 3));
    EXPECT_LT(minion->transform()->position().x, -Settings()->xSpawnLimitHorizontal()) << "only after crossing the field";
    // 500 less the miss penalty of 20, and the combo of 4 drops to 0.
    EXPECT_EQ(Points(), 480);
    EXPECT_EQ(Combo(), 0);
    EXPECT_FALSE(minion->gameObject()->activeSelf());
    EXPECT_EQ(Pool()->minionNormalPool[0].size(), 1u);
    EXPECT_TRUE(Played("sfx_minionLost"));
}

TEST_F(MinionPlay, AfterTheEndMinionsCrossOnScoreNothingAndStillGoBackToTheirQueues) {
    Settings()->currentDifficultParam.minionSpeed = 6.0f;
    MinionNormalBehaviour* standing = StandingMinion(1, {0.0f, 1.0f});
    MinionNormalBehaviour* crossing = SpawnMinion(2, kLeft, -1.0f, 0.0f);
    ASSERT_TRUE(standing && crossing);
    Score()->IncreaseCombo(2, CHANGE_TYPE::SET);
    // The flag is set by hand, and the frames that follow let the match take notice before the
    // tap.
    GameManagerPVP::IsGameOver = true;
    Frames(2);
    Tap({0.0f, 1.0f});
    // Taps place no destroyer once the match is over, so one is spawned directly to test the
    // contact as well.
    Pool()->SpawnObjectPool(0.0f, 1.0f, MinionGamePool::OBJ_ID_DESTROYER);
    Frames(3);
    EXPECT_TRUE(standing->gameObject()->activeSelf()) << "neither the tap nor the destroyer kills it";
    EXPECT_FALSE(standing->onTouched());
    // The border still takes the minion out of play after the end, otherwise its queue would stay
    // empty.
    ASSERT_TRUE(RunUntil([crossing] { return crossing->onTouched(); }, 64 * 3));
    EXPECT_EQ(Points(), 500) << "no penalty after the end";
    EXPECT_FALSE(Played("sfx_minionLost"));
    EXPECT_EQ(Combo(), 2);
    EXPECT_EQ(Pool()->minionNormalPool[2].size(), 1u);
}

TEST_F(MinionPlay, ATappedPlaneCostsItsPointsBreaksTheComboBlowsUpAndRestartsTheTimeMission) {
    Score()->IncreaseCombo(3, CHANGE_TYPE::SET);
    Settings()->currentDifficultParam.planeSpeed = 3.0f;
    // From the top the speed points down and the drift goes sideways, which makes the velocity
    // (1.5, -3).
    MinionPlaneBehaviour* plane = SpawnPlane(kTop, -1.0f, 1.5f);
    ASSERT_NE(plane, nullptr);
    EXPECT_NEAR(plane->transform()->rotationZ(), -63.43f, 0.01f) << "it points where it flies: atan2(-3, 1.5)";
    Hold(*plane, {1.2f, 2.0f});
    // The flag is static and may hold a value from before, so it is cleared to prove that the tap
    // raises it.
    GameTaskTriggerEventTimer::IsResetProgress = false;
    Tap({1.2f, 2.0f});
    EXPECT_EQ(Points(), 450);
    EXPECT_EQ(Combo(), 0);
    EXPECT_FALSE(plane->gameObject()->activeSelf());
    EXPECT_EQ(Pool()->planePool.size(), 1u);
    const auto explode = ActiveEffects("Explode");
    ASSERT_EQ(explode.size(), 1u);
    EXPECT_EQ(explode[0]->transform()->position(), (engine::Vector3{0.0f, 0.0f, 0.0f})) << "the middle of the field";
    const auto smoke = ActiveEffects("Smoke");
    ASSERT_EQ(smoke.size(), 1u);
    EXPECT_NEAR(smoke[0]->transform()->position().x, 1.2f, 0.01f);
    EXPECT_TRUE(Played("sfx_minionExplode"));
    EXPECT_TRUE(GameTaskTriggerEventTimer::IsResetProgress) << "pending for the mission clock";
}

TEST_F(MinionPlay, PlanesIgnoreTheDestroyerAndCrossUntouchedAtNoCost) {
    Settings()->currentDifficultParam.planeSpeed = 8.0f;
    MinionPlaneBehaviour* plane = SpawnPlane(kLeft, 0.5f, 0.0f);
    ASSERT_NE(plane, nullptr);
    // At speed 8 a frame of 1/64 s covers 0.125, so the plane is 2.5 units further on.
    Frames(20);  // into the field
    const engine::Vector3 at = plane->transform()->position();
    // Placed 0.3 ahead of the plane, which covers 0.375 in the next three frames and so meets it.
    Pool()->SpawnObjectPool(at.x + 0.3f, at.y, MinionGamePool::OBJ_ID_DESTROYER);
    Frames(3);
    EXPECT_TRUE(plane->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([plane] { return !plane->gameObject()->activeSelf(); }, 64 * 3));
    EXPECT_GT(plane->transform()->position().x, Settings()->xSpawnLimitHorizontal());
    EXPECT_EQ(Points(), 500);
    EXPECT_EQ(Pool()->planePool.size(), 1u);
}

TEST_F(MinionPlay, TapsPlaceNoDestroyerOutsideThePlayStates) {
    Score()->IncreaseCombo(Score()->GetComboCounter(), CHANGE_TYPE::SET);
    Game()->gameState = GAME_STATE::IDDLE;  // as in the hold after a jackpot
    Tap({0.0f, 0.0f});
    EXPECT_TRUE(ActiveEffects("Destroyer").empty());
    Game()->gameState = GAME_STATE::ON_GAME;
    Tap({0.0f, 0.0f});
    EXPECT_EQ(ActiveEffects("Destroyer").size(), 1u);
    // The destroyer of the previous tap has to expire first, or the last check would find it and
    // fail.
    RunFor(0.5);
    GameManagerPVP::IsGameOver = true;
    Frames(2);
    Tap({0.0f, 0.0f});
    EXPECT_TRUE(ActiveEffects("Destroyer").empty()) << "none once the match ended";
}

TEST_F(MinionPlay, TheTornadoPushesThenBrakesForItsLastHalfSecondThenGoes) {
    MinionGameManager* game = Game();
    physics::PointEffector2D* tornado = game->abilityEffect();
    ASSERT_NE(tornado, nullptr);
    EXPECT_FLOAT_EQ(game->originDragPointEff2D(), miniongame::kTornadoDamping);
    EXPECT_FALSE(game->objAbilityTornado->activeSelf());
    // Standing to the right of the middle, the minion is pushed towards positive x, which gives
    // the sign of the check below.
    MinionNormalBehaviour* minion = StandingMinion(0, {0.8f, 0.0f});
    ASSERT_NE(minion, nullptr);

    engine::GameObject::FindObjectOfType<AbilityManager>()->BtnAction_activeAbility();
    EXPECT_TRUE(game->objAbilityTornado->activeSelf());
    RunFor(1.0);
    const float pushed = minion->rbd->velocity().x;
    EXPECT_GT(pushed, 1.0f) << "pushed away from the middle";
    EXPECT_FLOAT_EQ(tornado->linearDamping, miniongame::kTornadoDamping);
    // The fixture sets abilityDuration to 2 s. The checks fall at 1.0 s, with normal damping, at
    // 2.05 s, just inside the brake, and at 2.55 s, just after its half second has run out.
    RunFor(1.05);
    EXPECT_FLOAT_EQ(tornado->linearDamping, MinionGameManager::kTornadoBrakeDamping) << "after abilityDuration";
    EXPECT_TRUE(game->objAbilityTornado->activeSelf());
    RunFor(0.5);
    EXPECT_FALSE(game->objAbilityTornado->activeSelf());
    EXPECT_FLOAT_EQ(tornado->linearDamping, miniongame::kTornadoDamping) << "restored";
    EXPECT_FALSE(AbilityManager::IsActiveAbility);
}

TEST_F(MinionPlay, TheMatchsEndHidesTheTornadoAtOnce) {
    engine::GameObject::FindObjectOfType<AbilityManager>()->BtnAction_activeAbility();
    // Only 0.3 s of the 2 s ability have passed, so the tornado cannot have gone by its own timer.
    RunFor(0.3);
    ASSERT_TRUE(Game()->objAbilityTornado->activeSelf());
    GameManagerPVP::IsGameOver = true;
    Frames(3);
    EXPECT_FALSE(Game()->objAbilityTornado->activeSelf());
}

} // namespace
} // namespace testing_support
