// The flying-bird prototype, opened by name as a developer would.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/games/flyingbird/FlyingBirdGame.hpp"
#include "client/games/flyingbird/FlyingCharManager.hpp"
#include "client/games/flyingbird/FlyingPlatform.hpp"
#include "client/games/flyingbird/FlyingSingleton.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace testing_support {
namespace {

// Each test gets the scene freshly loaded, with two frames for it to start up. The accessors look
// the objects up through the singleton on every call and keep no pointer, so they still work after
// a test has reloaded the scene.
class FlyingBird : public ClientTest {
protected:
    void SetUp() override {
        RegisterFlyingBirdGame();
        engine::SceneManager::LoadScene(kFlyingBirdScene);
        Frames(2);
        ASSERT_NE(Ring(), nullptr);
    }
    static FlyingSingleton* Ring() { return FlyingSingleton::instance.Get(); }
    static FlyingCharManager* Player() { return Ring()->mainPlayer.Get(); }
    static physics::Rigidbody2D* Body() { return Player()->rbd.Get(); }
    static int ActivePlatforms() {
        int on = 0;
        for (const auto& p : Ring()->platforms()) on += p->gameObject()->activeSelf() ? 1 : 0;
        return on;
    }
    /// The highest upward speed over `frames` frames.
    float MaxRise(int frames) {
        // Starts far below any speed in these tests, so a player that only falls still gives its
        // real highest value.
        float best = -1000.0f;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            best = std::max(best, Body()->velocity().y);
        }
        return best;
    }
};

TEST_F(FlyingBird, TheRingExistsBeforeTheFirstBatchIsPlacedNearTheBottom) {
    EXPECT_EQ(Ring()->platforms().size(), 30u);
    EXPECT_EQ(ActivePlatforms(), 6);
    // The next platform to be placed: the first batch used 0 to 5 of the 30.
    EXPECT_EQ(Ring()->idxPlatform(), 6);
    for (int i = 0; i < 6; ++i) {
        const engine::Vector3 at = Ring()->platforms()[static_cast<size_t>(i)]->transform()->position();
        EXPECT_FLOAT_EQ(at.y, -3.0f + Ring()->platformGap * static_cast<float>(i));
        EXPECT_GE(at.x, Ring()->xSpawnMin());
        EXPECT_LE(at.x, Ring()->xSpawnMax());
    }
    // The top platform of the batch less ten units. With a gap of 2.5 the batch runs from -3 to
    // 9.5, so the limit is -0.5.
    EXPECT_FLOAT_EQ(Ring()->crrYLimit(), -3.0f + Ring()->platformGap * 5.0f - 10.0f);
    EXPECT_LT(Ring()->xSpawnMin(), 0.0f);
    EXPECT_GT(Ring()->xSpawnMax(), 0.0f);
}

TEST_F(FlyingBird, APlatformBouncesThePlayerOnlyWhenItComesDownOntoIt) {
    FlyingPlatform* platform = Ring()->platforms()[0].Get();
    platform->Place(0.0f, -3.0f);
    Player()->transform()->SetPosition({0.0f, -1.5f, 0.0f});
    Body()->SetVelocity({0.0f, -2.0f});
    // The peak is looked for over 40 frames because the moment of contact is not fixed. The
    // tolerance allows for the speed that gravity may already have taken by the end of that frame.
    EXPECT_NEAR(MaxRise(40), Ring()->jumpFoce, 0.3f) << "from above: bounced";

    Player()->transform()->SetPosition({0.0f, -4.2f, 0.0f});
    // Already rising at 6, so a peak below 6.5 means that passing the platform added nothing.
    Body()->SetVelocity({0.0f, 6.0f});
    EXPECT_LT(MaxRise(20), 6.5f) << "from below: no bounce";
}

TEST_F(FlyingBird, TheNextBatchComesTenUnitsBelowTheTopAndTheRingIsReused) {
    // The player hangs where it is put, beside the platforms: no falling or bouncing while the test climbs it.
    Body()->SetGravityScale(0.0f);
    Body()->SetVelocity({0.0f, 0.0f});
    // Batch 1 was placed when the scene started, so the climb begins with the second.
    for (int batch = 2; batch <= 6; ++batch) {
        SCOPED_TRACE(batch);
        const float limit = Ring()->crrYLimit();
        // Half a unit short of the limit must not place anything; standing exactly on it must.
        Player()->transform()->SetPosition({20.0f, limit - 0.5f, 0.0f});
        Frames(2);
        EXPECT_FLOAT_EQ(Ring()->crrYLimit(), limit) << "not yet";
        Player()->transform()->SetPosition({20.0f, limit, 0.0f});
        Frames(2);
        EXPECT_FLOAT_EQ(Ring()->crrYLimit(), limit + 6.0f * Ring()->platformGap);
        // Six platforms a batch in a ring of 30: batch 5 brings the index back to 0, and batch 6
        // leaves it at 6 again.
        EXPECT_EQ(Ring()->idxPlatform(), (6 * batch) % 30);
    }
    // The sixth batch went round to the start of the ring.
    EXPECT_FLOAT_EQ(Ring()->platforms()[0]->transform()->position().y, -3.0f + Ring()->platformGap * 30.0f);
    EXPECT_EQ(ActivePlatforms(), 30);
}

TEST_F(FlyingBird, TheArrowsSteerAndJumpAndRReloadsTheScene) {
    // Without gravity the upward speed stays exactly the jump speed, so it can be compared without
    // a tolerance.
    Body()->SetGravityScale(0.0f);
    engine::Input::HoldKey(engine::KeyCode::LeftArrow);
    Frames(1);
    EXPECT_FLOAT_EQ(Body()->velocity().x, -Player()->moveSpeed);
    engine::Input::ReleaseKey(engine::KeyCode::LeftArrow);
    engine::Input::HoldKey(engine::KeyCode::RightArrow);
    Frames(1);
    EXPECT_FLOAT_EQ(Body()->velocity().x, Player()->moveSpeed);
    engine::Input::ReleaseKey(engine::KeyCode::RightArrow);
    engine::Input::PressKey(engine::KeyCode::UpArrow);
    Frames(1);
    // With no arrow held the sideways speed goes back to 0 and does not carry on from the frame
    // before.
    EXPECT_FLOAT_EQ(Body()->velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(Body()->velocity().y, Ring()->jumpFoce);

    Ring()->platformGap = 7.0f;  // a mark on this run of the scene
    engine::Input::PressKey(engine::KeyCode::R);
    // The reload needs a few frames before the new ring can be found.
    Frames(3);
    ASSERT_NE(Ring(), nullptr);
    EXPECT_FLOAT_EQ(Ring()->platformGap, 2.5f) << "a fresh scene";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, kFlyingBirdScene);
    EXPECT_EQ(ActivePlatforms(), 6);
}

} // namespace
} // namespace testing_support
