/*
 * Checks how the content catalogue loads, shares and releases assets. A test registers an asset
 * under a key, starts a load and gets a pending handle. The completion waits in the main-thread
 * queue until Frame delivers it. Loads of one key share an instance, which lives until the last of
 * them is released by handle or by asset pointer. Failures, resets and a destroyed catalogue are
 * covered too, mostly through the live-load count and the handle's status.
 */
#include "platform/content/ContentCatalog.hpp"

#include <gtest/gtest.h>

#include "platform/engine/MainThreadQueue.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

struct Bundle {
    int amount = 0;
    std::string name;
};

// Has no asset registered under it; it serves to ask for a Bundle key with the wrong type.
struct FrameAsset {
    int code = 0;
};

// The queue is shared by the whole process, so it is emptied before and after each test. A
// completion left over from one test would otherwise be delivered during another.
class ContentCatalogTest : public ::testing::Test {
protected:
    void SetUp() override { engine::MainThreadQueue::Main().Clear(); }
    void TearDown() override { engine::MainThreadQueue::Main().Clear(); }
    // Stands for one frame: a load without a delay completes on the first call after it was
    // started.
    static void Frame() { engine::MainThreadQueue::Main().Deliver(); }

    content::ContentCatalog catalog;
};

TEST_F(ContentCatalogTest, LoadCompletesOnALaterFrameWithTheRegisteredAsset) {
    catalog.RegisterDataAsset<Bundle>("reward_1", Bundle{5, "five"});
    bool called = false;
    auto handle = catalog.LoadAssetAsync<Bundle>("reward_1");
    handle->OnCompleted([&](engine::AsyncOperation& op) {
        called = true;
        EXPECT_EQ(op.Status(), engine::AsyncStatus::Succeeded);
    });

    EXPECT_FALSE(handle->IsDone());
    EXPECT_FALSE(called);
    // A load counts as live from the moment it starts, not from its completion.
    EXPECT_EQ(catalog.LiveLoadCount(), 1u);

    Frame();
    ASSERT_TRUE(handle->IsDone());
    EXPECT_TRUE(called);
    ASSERT_NE(handle->Result(), nullptr);
    EXPECT_EQ(handle->Result()->amount, 5);
    EXPECT_EQ(handle->Result()->name, "five");
    EXPECT_TRUE(catalog.IsAssetInstanced("reward_1"));
}

TEST_F(ContentCatalogTest, DelayFramesHoldTheCompletionBack) {
    catalog.RegisterDataAsset<Bundle>("reward_1", Bundle{1, ""});
    // A delay of 2 holds the load through two frames, so it completes on the third rather than the
    // first.
    catalog.SetLoadDelayFrames(2);
    auto handle = catalog.LoadAssetAsync<Bundle>("reward_1");
    Frame();
    Frame();
    EXPECT_FALSE(handle->IsDone());
    Frame();
    EXPECT_TRUE(handle->IsDone());
}

// Each failing load must stay pending until the next frame like a good one, name its key and the
// reason in both error and log, and end without a live load.
TEST_F(ContentCatalogTest, FailuresCompleteOnALaterFrameAndHoldNothing) {
    catalog.RegisterDataAsset<Bundle>("reward_1", Bundle{1, ""});
    catalog.RegisterDataAsset<Bundle>("reward_broken", Bundle{1, ""});
    catalog.SetLoadFailure("reward_broken", "download failed");

    struct Case {
        const char* key;
        bool otherType;
        const char* errorFragment;
    };
    const Case cases[] = {
        {"missing_key", false, "no asset under this key"},
        {"reward_1", true, "another type"},
        {"reward_broken", false, "download failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new capture for each case, so a message logged by an earlier case can't satisfy the
        // check.
        testing_support::LogCapture log;
        // Held by the base type because the cases load two different asset types.
        std::shared_ptr<engine::AsyncOperation> op;
        if (c.otherType) op = catalog.LoadAssetAsync<FrameAsset>(c.key);
        else op = catalog.LoadAssetAsync<Bundle>(c.key);
        EXPECT_FALSE(op->IsDone());
        Frame();
        ASSERT_EQ(op->Status(), engine::AsyncStatus::Failed);
        EXPECT_NE(op->Error().find(c.key), std::string::npos) << op->Error();
        EXPECT_NE(op->Error().find(c.errorFragment), std::string::npos) << op->Error();
        EXPECT_TRUE(log.Contains(c.errorFragment));
        EXPECT_EQ(catalog.LiveLoadCount(), 0u);
        // A failed load has already given up its hold, so there is nothing left to release and the
        // call is refused.
        EXPECT_FALSE(catalog.Release(op));
    }
    EXPECT_FALSE(catalog.IsAssetInstanced("reward_1"));
    EXPECT_FALSE(catalog.IsAssetInstanced("reward_broken"));

    // The key stayed registered all along; once the forced failure is lifted, the same asset
    // loads.
    catalog.ClearLoadFailure("reward_broken");
    auto retry = catalog.LoadAssetAsync<Bundle>("reward_broken");
    Frame();
    EXPECT_EQ(retry->Status(), engine::AsyncStatus::Succeeded);
}

TEST_F(ContentCatalogTest, LoadsOfOneKeyShareAnInstanceUntilTheLastRelease) {
    int built = 0;
    // Registers a builder instead of a finished asset. Each build stamps its number into amount,
    // so the tests can tell which build an instance came from.
    catalog.RegisterDataAsset<Bundle>("reward_1", std::function<Bundle()>([&] {
        ++built;
        return Bundle{built, ""};
    }));
    auto first = catalog.LoadAssetAsync<Bundle>("reward_1");
    auto second = catalog.LoadAssetAsync<Bundle>("reward_1");
    Frame();
    ASSERT_NE(first->Result(), nullptr);
    EXPECT_EQ(first->Result(), second->Result());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(catalog.LiveLoadCount("reward_1"), 2u);

    EXPECT_TRUE(catalog.Release(first));
    // Releasing clears the result of that handle alone; the second handle still keeps the shared
    // instance alive.
    EXPECT_EQ(first->Result(), nullptr);
    EXPECT_NE(second->Result(), nullptr);
    EXPECT_TRUE(catalog.IsAssetInstanced("reward_1"));

    EXPECT_TRUE(catalog.Release(second));
    EXPECT_FALSE(catalog.IsAssetInstanced("reward_1"));
    EXPECT_EQ(catalog.LiveLoadCount(), 0u);
    // These two are running totals and do not fall with releases, unlike LiveLoadCount, which is
    // back at 0 here.
    EXPECT_EQ(catalog.LoadsStarted(), 2u);
    EXPECT_EQ(catalog.Releases(), 2u);

    // A later load builds a fresh instance.
    auto third = catalog.LoadAssetAsync<Bundle>("reward_1");
    Frame();
    // An amount of 2 shows that the builder ran again, so the released instance was not kept for
    // reuse.
    EXPECT_EQ(third->Result()->amount, 2);
}

TEST_F(ContentCatalogTest, ReleaseIsRefusedTwiceAndForForeignHandles) {
    catalog.RegisterDataAsset<Bundle>("reward_1", Bundle{1, ""});
    auto handle = catalog.LoadAssetAsync<Bundle>("reward_1");
    Frame();
    EXPECT_TRUE(catalog.Release(handle));

    testing_support::LogCapture log;
    EXPECT_FALSE(catalog.Release(handle));
    EXPECT_FALSE(catalog.Release(nullptr));
    // Uses the same key in another catalogue, so the refusal must rest on who owns the load and
    // not on the key.
    content::ContentCatalog other;
    other.RegisterDataAsset<Bundle>("reward_1", Bundle{1, ""});
    auto foreign = other.LoadAssetAsync<Bundle>("reward_1");
    EXPECT_FALSE(catalog.Release(foreign));
    // One message for each refusal: the handle already released, the null handle and the foreign
    // one.
    EXPECT_EQ(log.Count("holds no live load"), 3);
    EXPECT_EQ(catalog.Releases(), 1u);
    // The refused release must not touch the load in the catalogue that owns it.
    EXPECT_EQ(other.LiveLoadCount(), 1u);
}

TEST_F(ContentCatalogTest, ReleasingAPendingLoadFailsItAndItNeverSucceeds) {
    catalog.RegisterDataAsset<Bundle>("reward_1", Bundle{1, ""});
    auto handle = catalog.LoadAssetAsync<Bundle>("reward_1");
    int callbacks = 0;
    handle->OnCompleted([&](engine::AsyncOperation&) { ++callbacks; });

    // Released before any frame has passed, so the load fails at once, while its completion is
    // still due.
    EXPECT_TRUE(catalog.Release(handle));
    EXPECT_EQ(handle->Status(), engine::AsyncStatus::Failed);
    EXPECT_EQ(catalog.LiveLoadCount(), 0u);
    Frame();
    EXPECT_EQ(handle->Status(), engine::AsyncStatus::Failed);
    EXPECT_EQ(handle->Result(), nullptr);
    // The callback fires once in all: the frame after the release must neither call it again nor
    // turn the failure into a success.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(catalog.IsAssetInstanced("reward_1"));
}

TEST_F(ContentCatalogTest, ReregisteringKeepsOldLoadsApartFromNewOnes) {
    catalog.RegisterDataAsset<Bundle>("reward_1", Bundle{1, "old"});
    auto oldLoad = catalog.LoadAssetAsync<Bundle>("reward_1");
    Frame();
    // Replaces the asset while the first load is still live. That load keeps the instance it was
    // given, and only loads started from here on see the new one.
    catalog.RegisterDataAsset<Bundle>("reward_1", Bundle{2, "new"});
    auto newLoad = catalog.LoadAssetAsync<Bundle>("reward_1");
    Frame();
    EXPECT_EQ(oldLoad->Result()->name, "old");
    EXPECT_EQ(newLoad->Result()->name, "new");

    EXPECT_TRUE(catalog.Release(oldLoad));
    // The key still counts as instanced because of the new load; releasing the old one must not
    // take the new instance with it.
    EXPECT_TRUE(catalog.IsAssetInstanced("reward_1"));
    EXPECT_EQ(newLoad->Result()->name, "new");
    EXPECT_TRUE(catalog.Release(newLoad));
    EXPECT_FALSE(catalog.IsAssetInstanced("reward_1"));
}

TEST_F(ContentCatalogTest, ACallbackMayReleaseItsOwnLoad) {
    catalog.RegisterDataAsset<Bundle>("reward_1", Bundle{3, ""});
    auto handle = catalog.LoadAssetAsync<Bundle>("reward_1");
    int seen = 0;
    handle->OnCompleted([&](engine::AsyncOperation&) {
        // Read before the release, because releasing clears the handle's result.
        seen = handle->Result()->amount;
        EXPECT_TRUE(catalog.Release(handle));
    });
    Frame();
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(catalog.LiveLoadCount(), 0u);
    EXPECT_FALSE(catalog.IsAssetInstanced("reward_1"));
}

TEST_F(ContentCatalogTest, ResetDropsEverythingAndPendingLoadsNeverComplete) {
    catalog.RegisterDataAsset<Bundle>("reward_1", Bundle{1, ""});
    auto handle = catalog.LoadAssetAsync<Bundle>("reward_1");
    // Unlike Release, which fails a pending load, Reset leaves it pending for good: the next frame
    // delivers nothing to it. The registrations and the running totals go as well.
    catalog.Reset();
    Frame();
    EXPECT_FALSE(handle->IsDone());
    EXPECT_FALSE(catalog.HasDataAsset("reward_1"));
    EXPECT_EQ(catalog.LiveLoadCount(), 0u);
    EXPECT_EQ(catalog.LoadsStarted(), 0u);
}

TEST_F(ContentCatalogTest, ADestroyedCatalogueLeavesItsQueuedCompletionsHarmless) {
    std::shared_ptr<engine::AsyncOperation> op;
    {
        content::ContentCatalog local;
        local.RegisterDataAsset<Bundle>("reward_1", Bundle{1, ""});
        // The handle is kept outside the block, so it outlives the catalogue while its completion
        // is still queued.
        op = local.LoadAssetAsync<Bundle>("reward_1");
    }
    // Delivers that completion after the catalogue is gone; it must do nothing, and the handle
    // stays pending.
    Frame();
    EXPECT_FALSE(op->IsDone());
}

} // namespace

namespace {

TEST_F(ContentCatalogTest, AHolderOfTheAssetCanReleaseItWithoutTheHandle) {
    catalog.RegisterDataAsset<Bundle>("frame_1", Bundle{1, "frame"});
    auto first = catalog.LoadAssetAsync<Bundle>("frame_1");
    auto second = catalog.LoadAssetAsync<Bundle>("frame_1");
    Frame();
    // This extra owner keeps the asset in memory after both loads are released, so its address can
    // still be passed in below.
    std::shared_ptr<Bundle> kept = first->Result();

    // The pointer is shared by both loads, and each call gives up one of them: the count goes from
    // 2 to 1, then to 0.
    EXPECT_TRUE(catalog.ReleaseAsset(kept.get()));
    EXPECT_EQ(catalog.LiveLoadCount("frame_1"), 1u);
    EXPECT_TRUE(catalog.IsAssetInstanced("frame_1"));
    EXPECT_TRUE(catalog.ReleaseAsset(kept.get()));
    EXPECT_FALSE(catalog.IsAssetInstanced("frame_1"));

    testing_support::LogCapture log;
    // The object still exists through kept, but no load holds it any more, so the release is
    // refused. A null pointer is refused with the same message.
    EXPECT_FALSE(catalog.ReleaseAsset(kept.get()));
    EXPECT_FALSE(catalog.ReleaseAsset(nullptr));
    EXPECT_EQ(log.Count("no live load holds"), 2);
    EXPECT_EQ(catalog.Releases(), 2u);
    // Releasing by asset clears the handles' results too, just as releasing by handle does.
    EXPECT_EQ(first->Result(), nullptr);
    EXPECT_EQ(second->Result(), nullptr);
}

} // namespace
