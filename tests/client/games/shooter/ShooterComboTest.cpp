#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "client/games/shooter/CameraShaker.hpp"
#include "client/games/shooter/ShtComboManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "tests/client/games/shooter/ShooterMatchTest.hpp"
#include "tests/support/allocations/AllocationCounter.hpp"

namespace testing_support {
namespace {

class ShooterCombo : public ShooterMatchTest {
protected:
    // If the match can't be entered, the failed assertion here keeps the test's body from running.
    void SetUp() override {
        Install(QuietTuning());
        ASSERT_TRUE(EnterShooter());
        Frames(2);  // the player and its guns, shown as play starts, have started
    }
    static ShtComboManager* ComboBar() { return Settings()->comboManager.Get(); }
    static void Kill() {
        StandInEnemy* e = Spawn(SHT_ENEMY::MELEE, {4, 0});
        ASSERT_NE(e, nullptr);
        e->UpdateHealth(-100000);
    }
};

// The rain is the increment times the whole multiples of the threshold: kills 1 to 4 give 0, kills
// 5 to 9 give 2 and kill 10 gives 4.
TEST_F(ShooterCombo, TheRainStartsAtTheThresholdAndGrowsAtEachMultiple) {
    const Json t = QuietTuning();
    // The expected table below is worked out for these two values, so a change of the tuning has
    // to fail here first.
    ASSERT_EQ(t["baseGameAttribut"]["jackpotTreshold"], 5);
    ASSERT_EQ(t["comboStarIncrement"], 2);
    int stars = 0;
    const std::vector<int> expectedRain{0, 0, 0, 0, 2, 2, 2, 2, 2, 4};
    for (int kill = 1; kill <= 10; ++kill) {
        SCOPED_TRACE(kill);
        Kill();
        EXPECT_EQ(ComboBar()->starRain(), expectedRain[static_cast<size_t>(kill - 1)]);
        stars += kill >= 5 ? ComboBar()->starRain() : 0;
    }
    // The stars of the single kills add up in the ring: 5 x 2 + 4 = 14.
    EXPECT_EQ(ActiveIn(Settings()->starRing()), stars);
    EXPECT_EQ(Combo(), 10);
    EXPECT_EQ(ComboBar()->comboState(), COMBO_STATE::ACTIVE);
}

TEST_F(ShooterCombo, TheTimerRunsOutIsFrozenInBossFightsAndIsCutByHits) {
    const float duration = QuietTuning()["comboDuration"].get<float>();
    const float decrease = QuietTuning()["comboDecrease"].get<float>();
    Kill();
    EXPECT_FLOAT_EQ(ComboBar()->comboTime(), duration);
    Settings()->OnBossMode = true;
    // One second more than the whole timer, so a timer that was still running would have ended the
    // combo.
    RunFor(duration + 1.0);
    EXPECT_FLOAT_EQ(ComboBar()->comboTime(), duration) << "frozen while a boss lives";
    // Boss mode stops the clock but not the penalty: a hit still takes its share off.
    Player()->UpdateHealth(-1);
    EXPECT_FLOAT_EQ(ComboBar()->comboTime(), duration - decrease);
    Settings()->OnBossMode = false;
    // Runs for what the hit left on the timer, with 0.05 s to spare for the last frame.
    RunFor(duration - decrease + 0.05);
    EXPECT_EQ(ComboBar()->comboState(), COMBO_STATE::NONACTIVE);
    EXPECT_EQ(Combo(), 0);
    EXPECT_FALSE(ComboBar()->gameObject()->activeSelf());
    Kill();
    EXPECT_EQ(Combo(), 1) << "a broken combo starts again";
}

TEST_F(ShooterCombo, AHitThatEmptiesTheTimerBreaksTheComboAtOnce) {
    Kill();
    // No frame runs between the hits, so the combo has to break inside UpdateHealth and not in a
    // later update. The limit of ten ends the loop if hits stop cutting the timer.
    for (int i = 0; i < 10 && ComboBar()->comboState() == COMBO_STATE::ACTIVE; ++i) Player()->UpdateHealth(-1);
    EXPECT_EQ(ComboBar()->comboState(), COMBO_STATE::NONACTIVE);
    EXPECT_EQ(ComboBar()->starRain(), 0);
    EXPECT_EQ(Combo(), 0);
}

TEST_F(ShooterCombo, ShakesAddUpAndTheCameraReturnsExactlyToRest) {
    auto* shaker = CameraShake::CameraShaker::Instance.Get();
    ASSERT_NE(shaker, nullptr);
    ASSERT_NE(CameraShake::CameraShaker::Presets, nullptr);
    CameraShake::CameraShaker::Presets->ShortShake2D(0.1f, 0.1f, 25.0f, 5);
    CameraShake::CameraShaker::Presets->Explosion2D(1.0f, 2.0f, 0.5f);
    EXPECT_EQ(shaker->activeShakeCount(), 2u);
    // A few frames, so that the shakes have moved the camera but have not yet run out.
    Frames(4);
    const engine::Vector3 offset = shaker->transform()->localPosition;
    EXPECT_GT(offset.magnitude(), 0.0f);
    EXPECT_FLOAT_EQ(offset.z, 0.0f) << "shakes stay in the plane";
    RunFor(1.0);
    EXPECT_EQ(shaker->activeShakeCount(), 0u);
    EXPECT_EQ(CameraShake::CameraShaker::state, CameraShake::CAMERA_STATE::IDDLE);
    // Compared with exactly zero, since a small rest left by each shake would add up and shift the
    // camera.
    EXPECT_EQ(shaker->transform()->localPosition.magnitude(), 0.0f);
    EXPECT_EQ(shaker->transform()->localEulerAngles.magnitude(), 0.0f);
}

// Starting and updating shakes must not allocate while the pool has free ones. Three rounds show
// that finished shakes go back to it.
TEST_F(ShooterCombo, ShakesComeFromThePoolWhichGrowsOnlyWhenEveryOneRuns) {
    auto* shaker = CameraShake::CameraShaker::Instance.Get();
    ASSERT_NE(shaker, nullptr);
    const auto* presets = CameraShake::CameraShaker::Presets;
    const size_t pooled = shaker->pooledShakeCount();
    long allocations = 0;
    for (int round = 0; round < 3; ++round) {
        // Counts just the two starts and one update. The wait for the shakes to end lies outside,
        // as the rest of the game runs in it.
        AllocationCounter::Start();
        presets->ShortShake2D(0.1f, 0.1f, 25.0f, 5);
        presets->Explosion2D(1.0f, 2.0f, 0.5f);
        shaker->UpdateCamera();
        allocations += AllocationCounter::Stop();
        RunFor(1.0); // both run out
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(shaker->pooledShakeCount(), pooled) << "finished shakes are reused";
    EXPECT_EQ(shaker->activeShakeCount(), 0u);

    // More bounces at once than the pool holds: none is dropped.
    const size_t many = pooled + 3; // more than either pool holds
    // All are started without a frame between them, so none can finish and be reused, and the pool
    // has to grow.
    for (size_t i = 0; i < many; ++i) presets->ShortShake2D(0.1f, 0.1f, 25.0f, 5);
    EXPECT_EQ(shaker->activeShakeCount(), many);
    EXPECT_GT(shaker->pooledShakeCount(), pooled);
}

// Instance and Presets have to move together: presets left on the first shaker would shake a
// camera that Instance no longer names. No frame is run, so adding the component is enough.
TEST_F(ShooterCombo, ALaterShakerTakesOverTheInstance) {
    auto* first = CameraShake::CameraShaker::Instance.Get();
    auto* second = engine::GameObject::Create("SecondCamera")->AddComponent<CameraShake::CameraShaker>();
    EXPECT_NE(first, second);
    EXPECT_EQ(CameraShake::CameraShaker::Instance.Get(), second);
    EXPECT_EQ(CameraShake::CameraShaker::Presets, &second->ShakePresets());
}

} // namespace
} // namespace testing_support
