/*
 * Runs the barrel, the electric trap and the spikes of a shooter match against a player who is
 * moved by hand. Each test sets the trap values and a level damageScale above 1, enters, looks up
 * a shown trap near a known place and then steps on and off it while time runs. The raised scale
 * matters because trap damage must ignore it, so a scaled hit would show as a larger loss. Barrels
 * and electric traps also return to a queue after use, and their spawn loop brings them out again.
 */
#include <gtest/gtest.h>

#include "client/games/shooter/CameraShaker.hpp"
#include "client/games/shooter/ShtEnemyMelee.hpp"
#include "client/games/shooter/ShtObstacleBomb.hpp"
#include "client/games/shooter/ShtObstacleElectric.hpp"
#include "client/games/shooter/ShtObstacleSpike.hpp"
#include "client/match/CameraFlasher.hpp"
#include "tests/client/games/shooter/ShooterEnemyFixture.hpp"

namespace testing_support {
namespace {

// Adds lookups for traps and a way to place player and camera together. Traps are found by
// position, as more than one of a type can be out at once.
class ShooterTraps : public ShooterEnemyFixture {
protected:
    /// The shown trap of type T nearest `near`.
    template <class T>
    static T* ShownTrap(engine::Vector2 near) {
        // Stays null when no trap of the type is shown, so callers assert on the result before
        // they use it.
        T* best = nullptr;
        float bestGap = 1e9f;
        for (T* trap : engine::GameObject::FindObjectsOfType<T>(true)) {
            // Traps waiting in their queue are inactive and must not be picked, however near they
            // lie.
            if (!trap->gameObject()->activeSelf()) continue;
            const engine::Vector3 p = trap->transform()->position();
            // The squared distance ranks traps the same way as the real one and saves the root.
            const float gap = (engine::Vector2{p.x, p.y} - near).sqrMagnitude();
            if (gap < bestGap) {
                bestGap = gap;
                best = trap;
            }
        }
        return best;
    }
    /// The player and the camera at `at`.
    void Watch(engine::Vector2 at) {
        PlacePlayer(at);
        // The camera is moved by hand because an electric trap starts arming once it is on screen,
        // and the test has to control when that happens.
        Player()->cameraPos->SetPosition({at.x, at.y, -10.0f});
        Frames(1);
    }
    static engine::Vector2 At(const engine::Component* c) {
        const engine::Vector3 p = c->transform()->position();
        return {p.x, p.y};
    }
};

// Covers the full life of a barrel: sign, arming, touch, blast, burning out and coming back.
TEST_F(ShooterTraps, ATntBarrelArmsBlastsThePlayerAndEnemiesThenReturnsAndItsLoopStartsAgain) {
    Json t = Tuning();
    t["obstacleAttribut"]["tntSpawnProb"] = 100;
    t["obstacleAttribut"]["tntRespawnDelay"] = 0.25;
    t["obstacleAttribut"]["tntDamage"] = 4;
    t["difficultLevelParam"][0]["damageScale"] = 2.0;  // not for traps
    // A health of 3 is below the trap damage of 4, so one blast kills, and a speed of 0 keeps the
    // enemy 2 units from the barrel.
    t["enemyMelee"]["health"] = 3;
    t["enemyMelee"]["moveSpeed"] = 0.0;
    t["normalScorePoint"] = 10;
    ASSERT_TRUE(Enter(t));
    PlacePlayer({-6.0f, -6.0f});
    RunFor(0.3);  // both barrels out: the loop ends
    EXPECT_FALSE(Settings()->obstacleLoopRunning(SHT_OBSTACLE::TNT));
    auto* tnt = ShownTrap<ShtObstacleBomb>({-6.0f, -9.0f});
    ASSERT_NE(tnt, nullptr);
    const engine::Vector2 barrel = At(tnt);
    EXPECT_FALSE(tnt->armed());

    // The player stands on the barrel before it arms and stays there, which shows that only a
    // touch begun after arming counts.
    PlacePlayer(barrel);
    RunFor(0.3);
    EXPECT_TRUE(tnt->waiting()) << "touched while its sign shows: nothing";
    RunFor(2.0);
    EXPECT_TRUE(tnt->armed());
    EXPECT_TRUE(tnt->waiting()) << "standing on it as it arms is no new touch";

    auto* melee = SpawnAt<ShtEnemyMelee>(SHT_ENEMY::MELEE, barrel + engine::Vector2{2.0f, 0.0f});
    ASSERT_NE(melee, nullptr);
    // Stepping off ends the old contact, so the move back onto the barrel below is a new touch.
    PlacePlayer(barrel + engine::Vector2{-1.5f, 2.0f});
    Frames(2);
    // Health and points are read just before the touch, so the differences below belong to the
    // blast alone.
    const int full = PlayerHealth();
    const int points = Points();
    PlacePlayer(barrel + engine::Vector2{-0.5f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return !tnt->waiting(); }, 20));
    Frames(3);
    // With the level scale of 2.0 applied the loss would be 8.
    EXPECT_EQ(PlayerHealth(), full - 4) << "unscaled";
    EXPECT_FALSE(Shown(melee)) << "the blast kills it";
    EXPECT_EQ(Points(), points + 10) << "with the kill reward";
    EXPECT_EQ(Combo(), 1);
    EXPECT_GT(Settings()->cameraFlashWhite->currentAlpha(), 0.3f);
    EXPECT_GT(CameraShake::CameraShaker::Instance->activeShakeCount(), 0u);
    // The burning barrel is still there with the player beside it, yet it must not hurt a second
    // time.
    RunFor(0.5);
    EXPECT_EQ(PlayerHealth(), full - 4) << "one blast hit";

    RunFor(2.0);
    // Burnt out, it went back to its queue, which restarted the ended loop: shown again at once, arming afresh.
    EXPECT_TRUE(Shown(tnt));
    EXPECT_TRUE(tnt->waiting());
    EXPECT_FALSE(tnt->armed());
    EXPECT_FALSE(Settings()->obstacleLoopRunning(SHT_OBSTACLE::TNT)) << "and, its queue empty again, ended";
}

// Two traps are used in turn, so the second shock lands while the first stun is still running.
TEST_F(ShooterTraps, AnElectricTrapArmsStunsAndReturnsAndASecondShockRestartsTheStun) {
    Json t = Tuning();
    t["obstacleAttribut"]["electricSpawnProb"] = 100;
    t["obstacleAttribut"]["electricRespawnDelay"] = 0.25;
    t["obstacleAttribut"]["electricDamage"] = 2;
    t["obstacleAttribut"]["electricStunDuration"] = 1.5;
    t["difficultLevelParam"][0]["damageScale"] = 2.0;
    ASSERT_TRUE(Enter(t));
    RunFor(0.3);
    auto* left = ShownTrap<ShtObstacleElectric>({-9.0f, 3.0f});
    auto* right = ShownTrap<ShtObstacleElectric>({9.0f, -3.0f});
    // Both lookups must give different traps, or the second half would test the used one again.
    ASSERT_TRUE(left && right && left != right);
    // It arms once it has been on screen for 1 s: the camera first.
    Watch(At(left) + engine::Vector2{0.0f, -3.0f});
    const int full = PlayerHealth();
    PlacePlayer(At(left));
    RunFor(0.3);
    EXPECT_EQ(PlayerHealth(), full) << "not armed in its first second";
    // The player waits outside the trap while it arms and then enters it as a fresh touch. The
    // camera stays where it was, so the trap remains on screen.
    PlacePlayer(At(left) + engine::Vector2{0.0f, -3.0f});
    RunFor(1.0);
    EXPECT_TRUE(left->armed());
    // The arming time is kept for each trap by itself, so watching the left one does nothing for
    // the right.
    EXPECT_FALSE(right->armed()) << "never on screen yet";
    PlacePlayer(At(left));
    Frames(3);
    EXPECT_EQ(PlayerHealth(), full - 2) << "unscaled";
    EXPECT_EQ(Player()->state, CHARACTER_STATE::STUN);
    EXPECT_NEAR(Player()->stunLeft(), 1.5f, 0.05f);
    // Used, it went back to its queue; the loop took it out again, arming afresh.
    EXPECT_TRUE(Shown(left));
    EXPECT_FALSE(left->armed());

    Watch(At(right) + engine::Vector2{0.0f, -3.0f});
    // Long enough to arm the right trap, which needs 1 s on screen, and short enough to keep the
    // player stunned: 1.5 - 1.05 leaves about 0.45 s.
    RunFor(1.05);
    ASSERT_EQ(Player()->state, CHARACTER_STATE::STUN);
    EXPECT_LT(Player()->stunLeft(), 0.6f);
    ASSERT_TRUE(right->armed());
    PlacePlayer(At(right));
    Frames(3);
    EXPECT_EQ(PlayerHealth(), full - 4);
    // Had the first stun simply run on, less than 0.45 s would be left here.
    EXPECT_GT(Player()->stunLeft(), 1.4f) << "the second shock restarts the stun";
}

// Standing on spikes hurts at once and then at every interval. A scale of 3.0 would make the first
// loss 3 instead of 1.
TEST_F(ShooterTraps, SpikesHurtOnceEverySpikeAttSpeedWhileStoodOn) {
    Json t = Tuning();
    t["obstacleAttribut"]["spikeDamage"] = 1;
    t["obstacleAttribut"]["spikeAttSpeed"] = 0.5;
    t["difficultLevelParam"][0]["damageScale"] = 3.0;
    ASSERT_TRUE(Enter(t));
    auto* spike = ShownTrap<ShtObstacleSpike>({0.0f, 7.5f});
    ASSERT_NE(spike, nullptr);
    const int full = PlayerHealth();
    PlacePlayer(At(spike));
    RunFor(0.1);
    EXPECT_EQ(PlayerHealth(), full - 1);
    // The time on the spikes is now 1.1 s, past the hits at 0, 0.5 and 1 s and short of the next
    // at 1.5 s.
    RunFor(1.0);
    EXPECT_EQ(PlayerHealth(), full - 3) << "at 0, 0.5 and 1 s";
    PlacePlayer({4.0f, 4.0f});
    // Three more hits would fit in this time if leaving the spikes did not stop them.
    RunFor(1.5);
    EXPECT_EQ(PlayerHealth(), full - 3);
}

} // namespace
} // namespace testing_support
