/*
 * Checks that profile content loaded through the process-wide catalog can be kept under its item
 * code and given back with one call. The fixture resets that shared catalog on both sides of the
 * test, so no registration or load leaks into another. The test registers two assets, loads them,
 * steps the engine until they are done, passes the results to a holder and compares the catalog's
 * live load count before and after the release.
 */
#include <memory>

#include <gtest/gtest.h>

#include "client/models/AvatarFrameHolder.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

class AvatarFrameHolderTest : public testing_support::EngineTest {
protected:
    AvatarFrameHolderTest() { content::ContentCatalog::Main().Reset(); }
    ~AvatarFrameHolderTest() override { content::ContentCatalog::Main().Reset(); }
};

TEST_F(AvatarFrameHolderTest, FirstAssetStaysAndReleaseGivesEverythingBack) {
    auto& catalog = content::ContentCatalog::Main();
    ItemProfileContent frame;
    frame.itemCode = 3;
    catalog.RegisterDataAsset<ItemProfileContent>("profileItem_frame3", frame);
    AvatarProfileContent avatar;
    catalog.RegisterDataAsset<AvatarProfileContent>("profileItem_avatar5", avatar);

    auto frameLoad = catalog.LoadAssetAsync<ItemProfileContent>("profileItem_frame3");
    auto avatarLoad = catalog.LoadAssetAsync<AvatarProfileContent>("profileItem_avatar5");
    // Loading is asynchronous, so the results may be read only after this step has completed both
    // loads.
    Step();
    ASSERT_TRUE(frameLoad->IsDone());
    ASSERT_TRUE(avatarLoad->IsDone());
    EXPECT_EQ(catalog.LiveLoadCount(), 2u);

    AvatarFrameHolder holder;
    holder.AddFrame(3, frameLoad->Result());
    holder.AddFrame(3, std::make_shared<ItemProfileContent>()); // a later copy does not replace it
    holder.AddAvatar(5, avatarLoad->Result());
    EXPECT_EQ(holder.frameProfiles.at(3), frameLoad->Result());

    // The count must fall from 2 to 0 while both load handles are still in scope, so the drop
    // comes from this call and not from a handle going away.
    holder.ReleaseAllContent();
    EXPECT_TRUE(holder.frameProfiles.empty());
    EXPECT_TRUE(holder.avatarProfiles.empty());
    EXPECT_EQ(catalog.LiveLoadCount(), 0u);
}

} // namespace
