/*
 * Covers the frame list of one animation state, the asset that groups such states, and loading
 * that asset by key. Frame indexes wrap round while state indexes do not, so callers must expect
 * null from a state lookup but not from a frame lookup.
 */
#include "client/assets/ShtAnimationSprite.hpp"

#include <gtest/gtest.h>

#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/MainThreadQueue.hpp"

namespace {

SpriteArray Walk() {
    SpriteArray walk({{"walk_0"}, {"walk_1"}, {"walk_2"}});
    walk.speed = 0.1f;
    return walk;
}

TEST(SpriteArray, IsBuiltFromItsFramesAndWrapsTheFrameIndex) {
    const SpriteArray walk = Walk();
    EXPECT_EQ(walk.FrameCount(), 3);
    EXPECT_FLOAT_EQ(walk.speed, 0.1f);
    struct Case {
        int index;
        const char* frame;
    };
    // With three frames, 7 wraps to 1 and -1 wraps to 2. The negative case needs its own handling,
    // because -1 % 3 is -1 in C++.
    for (const Case& c : {Case{0, "walk_0"}, Case{2, "walk_2"}, Case{3, "walk_0"}, Case{7, "walk_1"}, Case{-1, "walk_2"}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(walk.Frame(c.index).key, c.frame);
    }
    EXPECT_TRUE(SpriteArray{}.Frame(0).IsEmpty()) << "no frames, no picture";
}

TEST(ShtAnimationSprite, AStateBeyondTheListIsNoneRatherThanPastTheEnd) {
    const ShtAnimationSprite asset{.ID = 4, .spriteState = {Walk()}};
    ASSERT_NE(asset.State(0), nullptr);
    EXPECT_EQ(asset.State(0)->FrameCount(), 3);
    // The asset has one state, so index 1 is already outside and gives null instead of wrapping
    // back to state 0.
    EXPECT_EQ(asset.State(1), nullptr);
    EXPECT_EQ(asset.State(-1), nullptr);
    EXPECT_EQ(ShtAnimationSprite{}.State(0), nullptr);
}

TEST(ShtAnimationSprite, LoadsFromTheCatalogueAsARegisteredDataAsset) {
    // The catalogue is local but the main-thread queue is shared, so the queue is cleared at both
    // ends of the test.
    engine::MainThreadQueue::Main().Clear();
    content::ContentCatalog catalog;
    catalog.RegisterDataAsset("animMinion_jackpot",
                              ShtAnimationSprite{.ID = ShtAnimationSprite::kJackpotMinionID, .spriteState = {Walk()}});
    auto handle = catalog.LoadAssetAsync<ShtAnimationSprite>("animMinion_jackpot");
    // No engine frames run here, so the queue is delivered by hand to let the load complete.
    engine::MainThreadQueue::Main().Deliver();
    ASSERT_TRUE(handle->IsDone());
    ASSERT_NE(handle->Result(), nullptr);
    EXPECT_EQ(handle->Result()->ID, 99);
    EXPECT_EQ(handle->Result()->State(0)->Frame(1).key, "walk_1");
    EXPECT_TRUE(catalog.Release(handle));
    engine::MainThreadQueue::Main().Clear();
}

} // namespace
