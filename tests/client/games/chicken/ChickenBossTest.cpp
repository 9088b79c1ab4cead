/*
 * Plays the boss of the chicken game: the roll that brings it, the taps that wear it down, its
 * moves from side to side and its return to the pool. The fixture enters a match whose spawn rates
 * keep everything away, and SpawnBoss then opens the boss step for a single frame. Rolls are
 * steered by scripting the next random draws just before the frames that use them. After a boss is
 * placed by hand, Settle has to run before a tap or the ground can meet it there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/match/GamePoolUnit.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Image.hpp"
#include "tests/client/games/chicken/ChickenMatchTest.hpp"

namespace testing_support {
namespace {

class ChickenBoss : public ChickenMatchTest {
protected:
    /// Opens the boss step for one frame with a roll that passes; the boss stands at (0, y).
    ChickenBossBehaviour* SpawnBoss(float y = 2.0f) {
        // A reference to the live tuning, so the change acts in the next frame. The old rate is
        // put back after that frame, which keeps a second boss from following.
        ChickenGameAttribut& tuning = Settings()->chickenAttribut;
        const int rate = tuning.bossSpawnRate;
        tuning.bossSpawnRate = 0;
        // The bosses already out, so that the new one can be told from them. A boss waiting in its
        // queue must be absent from this list, or its second spawn would go unnoticed.
        const auto before = engine::GameObject::FindObjectsOfType<ChickenBossBehaviour>();
        engine::Random::Script({1});
        Frames(1);
        tuning.bossSpawnRate = rate;
        // Stays null if the roll failed or nothing was spawned, so callers assert the result
        // before using it.
        ChickenBossBehaviour* boss = nullptr;
        for (ChickenBossBehaviour* b : engine::GameObject::FindObjectsOfType<ChickenBossBehaviour>())
            if (std::find(before.begin(), before.end(), b) == before.end()) boss = b;
        if (boss) boss->transform()->SetPosition({0.0f, y, 0.0f});
        return boss;
    }
    // Counts the units with the boss hit id that the search returns; it makes no check of its own
    // for active ones.
    static int HitsShown() {
        int shown = 0;
        for (GamePoolUnit* unit : engine::GameObject::FindObjectsOfType<GamePoolUnit>())
            if (unit->IndexPool == ChickenGamePool::OBJ_ID_BOSSHIT) ++shown;
        return shown;
    }
    void SetUp() override {
        Json tuning = QuietTuning();
        tuning["bossHealth"] = 3;
        tuning["bossScorePoint"] = 100;
        // A chance between two whole numbers leaves no doubt at the edge: a roll of 41 fails and a
        // roll of 1 passes.
        tuning["bossSpawnProbability"] = 40.5;
        Install(tuning);
        ASSERT_TRUE(EnterChicken());
        // Without speed the boss stays where SpawnBoss puts it, so taps at fixed points meet it.
        // Settings() belongs to the entered match, so this comes after EnterChicken.
        Settings()->speedBoss = {0.0f, 0.0f};
    }
};

TEST_F(ChickenBoss, ARollAboveTheChanceBringsNoBoss) {
    ChickenGameAttribut& tuning = Settings()->chickenAttribut;
    tuning.bossSpawnRate = 0;
    engine::Random::Script({41});
    Frames(1);
    // Out of reach again before SpawnBoss, which saves the rate it finds and restores it
    // afterwards; a 0 left here would let bosses keep coming.
    tuning.bossSpawnRate = 100000;
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<ChickenBossBehaviour>().empty()) << "41 is above 40.5";
    ChickenBossBehaviour* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr) << "1 is not";
    EXPECT_EQ(boss->health(), 3);
    EXPECT_EQ(boss->txtHP->text, "3");
}

TEST_F(ChickenBoss, TapsLowerTheBarAndTheThirdKillsForItsPointsAndACombo) {
    ChickenBossBehaviour* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    Settle();
    // Off the boss's centre at (0, 2) on purpose: the hit effect must appear at the finger, and a
    // tap at the centre could not tell the two apart.
    TapAt(0.2f, 2.1f);
    EXPECT_EQ(boss->health(), 2);
    // Health 2 of 3 fills two thirds of the bar; the next tap leaves one third.
    EXPECT_NEAR(boss->healthBar->fillAmount(), 2.0f / 3.0f, 1e-6f);
    EXPECT_EQ(boss->txtHP->text, "2");
    EXPECT_EQ(HitsShown(), 1) << "the hit effect at the press";
    for (GamePoolUnit* unit : engine::GameObject::FindObjectsOfType<GamePoolUnit>())
        if (unit->IndexPool == ChickenGamePool::OBJ_ID_BOSSHIT) {
            EXPECT_NEAR(unit->transform()->position().x, 0.2f, 1e-3f);
            EXPECT_NEAR(unit->transform()->position().y, 2.1f, 1e-3f);
        }
    TapAt(0.0f, 2.0f);
    EXPECT_NEAR(boss->healthBar->fillAmount(), 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(Points(), 0);
    TapAt(0.0f, 2.0f);
    EXPECT_FALSE(boss->gameObject()->activeSelf());
    EXPECT_EQ(boss->health(), 0);
    EXPECT_FLOAT_EQ(boss->healthBar->fillAmount(), 0.0f);
    EXPECT_EQ(boss->txtHP->text, "0");
    // The points come once, for the kill: the score was still 0 after two taps, and three taps
    // make one combo step.
    EXPECT_EQ(Points(), 100);
    EXPECT_EQ(Combo(), 1);
    EXPECT_TRUE(boss->deathObj->gameObject()->activeSelf());
    EXPECT_EQ(Pool()->chickenBossPool.size(), 2u) << "back in its queue";
}

TEST_F(ChickenBoss, ABossWithoutHealthShowsAnEmptyBarAndDiesAtTheFirstTap) {
    // Changed after entering but before the spawn, where the boss takes its health. A bar filled
    // by health over full health would be 0/0 here, and the resulting NaN would fail the
    // comparison with 0.
    Settings()->chickenAttribut.bossHealth = 0;
    ChickenBossBehaviour* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    Settle();
    TapAt(0.0f, 2.0f);
    EXPECT_FALSE(boss->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(boss->healthBar->fillAmount(), 0.0f);
    EXPECT_EQ(Points(), 100);
}

TEST_F(ChickenBoss, ItMovesBetweenItsThreePlacesAndSnapsOnArrival) {
    Settings()->chickenAttribut.bossMoveDelay = 0.5f;
    Settings()->chickenAttribut.bossMoveChance = 100;
    ChickenBossBehaviour* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    Frames(1);  // its start: the look
    // Stops shortly before the move delay of 0.5 s is over, so the scripted draws are in place
    // when the boss makes its move roll.
    RunFor(0.4);
    // From the middle: the pass roll, then 1 for right.
    engine::Random::Script({1, 1});
    ASSERT_TRUE(RunUntil([&] { return boss->state() == ChickenBossBehaviour::CHICKEN_STATE::MOVE; }, 10));
    EXPECT_EQ(boss->crrIdxPos(), 1);
    EXPECT_FLOAT_EQ(boss->targetMove(), 1.5f);
    ASSERT_TRUE(RunUntil([&] { return boss->state() == ChickenBossBehaviour::CHICKEN_STATE::WALK; }, 64));
    // Compared with the exact place, since a boss that merely stopped once it was near or past 1.5
    // would fail.
    EXPECT_FLOAT_EQ(boss->transform()->position().x, 1.5f);
    // From the right side it can only go back to the middle.
    engine::Random::Script({1});
    ASSERT_TRUE(RunUntil([&] { return boss->state() == ChickenBossBehaviour::CHICKEN_STATE::MOVE; }, 64));
    EXPECT_EQ(boss->crrIdxPos(), 0);
    ASSERT_TRUE(RunUntil([&] { return boss->state() == ChickenBossBehaviour::CHICKEN_STATE::WALK; }, 64));
    EXPECT_FLOAT_EQ(boss->transform()->position().x, 0.0f);
    // From the middle, 0 goes left.
    engine::Random::Script({1, 0});
    ASSERT_TRUE(RunUntil([&] { return boss->state() == ChickenBossBehaviour::CHICKEN_STATE::MOVE; }, 64));
    EXPECT_EQ(boss->crrIdxPos(), -1);
    EXPECT_FLOAT_EQ(boss->targetMove(), -1.5f);
}

TEST_F(ChickenBoss, ItsLooksAlternateFromOneSpawnToTheNextAndTheGroundTakesItQuietly) {
    ChickenBossBehaviour* boss = SpawnBoss();
    ASSERT_NE(boss, nullptr);
    Frames(1);
    const bool first = boss->is1Avatar();
    EXPECT_EQ(boss->objAvatar1->activeSelf(), first);
    // Put below the ground line; the physics steps in Settle let the ground notice it.
    boss->transform()->SetPosition({0.0f, -6.0f, 0.0f});
    Settle();
    EXPECT_FALSE(boss->gameObject()->activeSelf()) << "the ground took it";
    EXPECT_EQ(Points(), 0);
    ChickenBossBehaviour* other = SpawnBoss();  // the queue hands out the other boss first
    ASSERT_NE(other, boss);
    // The first boss went to the back of the queue when the ground took it, so it comes out again
    // after the other one.
    ASSERT_EQ(SpawnBoss(), boss);
    // No extra frame is needed this time: on a second spawn the look has switched by the time
    // SpawnBoss returns. If the first look was avatar 1, avatar 2 is now the active one.
    EXPECT_EQ(boss->is1Avatar(), !first);
    EXPECT_EQ(boss->objAvatar2->activeSelf(), first);
}

} // namespace
} // namespace testing_support
