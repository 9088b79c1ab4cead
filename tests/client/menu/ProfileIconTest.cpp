/*
 * Checks which picture the header's profile icon settles on: a stock avatar, a photo cached on
 * disk, a downloaded photo or the default avatar. Each test prepares the player's costume codes
 * and the files first and then calls Header, because the icon picks its sources while it is built
 * and run. The cache and the photo server are two temporary directories, so a test controls each
 * source by writing a file or leaving it out. DataCenter::playerInfo is shared state that the icon
 * both reads and writes, and the tests check it next to the images.
 */
#include <string>

#include <gtest/gtest.h>

#include "client/menu/profile/ProfileIconInitializer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/JpegDecoder.hpp"
#include "platform/services/TextureStore.hpp"
#include "platform/storage/DataFiles.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/UIObject.hpp"
#include "tests/client/menu/MenuSceneFixture.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/JpegFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

class ProfileIconTest : public menu_test::MenuSceneFixture {
protected:
    // The player id fixes the file name on the photo side: the download looks for BUDI1.jpg.
    ProfileIconTest() {
        engine::Application::SetPersistentDataPath(data_.Path());
        DataCenter::urlDefinition.URL_DOWNLOADPROFILE = "file://" + photos_.Path() + "/";
        DataCenter::playerInfo.playfabID = "BUDI1";
    }
    // The data path is global and points into data_. It is changed here because members are
    // destroyed after this body, so the path never names a removed directory.
    ~ProfileIconTest() override { engine::Application::SetPersistentDataPath(""); }

    // Builds the icon on a canvas of its own and runs long enough for loads and file reads to
    // finish. What is set after this call no longer affects the first draw.
    ProfileIconInitializer* Header() {
        ProfileIconInitializer* icon = BuildProfileIcon(ui::CreateCanvas("Header")->transform());
        RunFor(0.2);
        return icon;
    }
    std::string CachePath() const { return data_ / "profil.jpg"; }
    // Null as long as no photo is in the store, which the stock avatar test relies on.
    static const services::TexturePixels* Photo() {
        return services::TextureStore::Main().Find(ProfileIconInitializer::kPhotoTexture);
    }

    storage_test::TempDir data_, photos_;
};

TEST_F(ProfileIconTest, AStockAvatarLoadsItsAssetAndNeverTouchesThePhoto) {
    DataCenter::playerInfo.costumeProfile = {3, 5};
    // A photo is on offer on purpose: the checks below show that a stock code leaves it alone,
    // neither stored nor cached.
    ASSERT_TRUE(testing_support::WriteBytes(photos_ / "BUDI1.jpg", testing_support::SolidJpeg(8, 8, 1, 2, 3)));
    ProfileIconInitializer* icon = Header();
    EXPECT_EQ(icon->avatarImage->texture, "avatar_5");
    EXPECT_EQ(icon->frameImage->sprite, "frame_3");
    EXPECT_FALSE(Photo());
    EXPECT_FALSE(storage::DataFiles::Exists(CachePath()));
    ASSERT_TRUE(DataCenter::playerInfo.costumeProfileObject.profileAvatar);
    EXPECT_EQ(DataCenter::playerInfo.costumeProfileObject.profileAvatar->itemCode, 5);
}

TEST_F(ProfileIconTest, ACachedPhotoShowsWithoutADownload) {
    DataCenter::playerInfo.costumeProfile = {1, 0};
    // The photo directory stays empty, so a photo on the icon can have come from the cache alone.
    // Unequal sides make a forced square size show up in the width check.
    ASSERT_TRUE(testing_support::WriteBytes(CachePath(), testing_support::SolidJpeg(20, 10, 200, 10, 10)));
    ProfileIconInitializer* icon = Header();
    EXPECT_EQ(icon->avatarImage->texture, ProfileIconInitializer::kPhotoTexture);
    ASSERT_TRUE(Photo());
    EXPECT_EQ(Photo()->width, 20) << "the picture's own size";
    // The code started as 0; a photo that is found turns it into -1.
    EXPECT_EQ(DataCenter::playerInfo.costumeProfile.AVA, -1);
    EXPECT_EQ(DataCenter::playerInfo.pictureThumbnail.key, ProfileIconInitializer::kPhotoTexture);
}

TEST_F(ProfileIconTest, ADownloadedPhotoIsShownAndCachedAsJpeg) {
    DataCenter::playerInfo.costumeProfile = {1, 0};
    ASSERT_TRUE(testing_support::WriteBytes(photos_ / "BUDI1.jpg", testing_support::SolidJpeg(16, 16, 10, 200, 10)));
    ProfileIconInitializer* icon = Header();
    EXPECT_EQ(icon->avatarImage->texture, ProfileIconInitializer::kPhotoTexture);
    EXPECT_EQ(DataCenter::playerInfo.costumeProfile.AVA, -1);
    const auto cached = storage::DataFiles::ReadAll(CachePath());
    ASSERT_TRUE(cached);
    services::TexturePixels decoded;
    ASSERT_TRUE(services::JpegDecoder::Decode(cached->data(), cached->size(), decoded));
    EXPECT_EQ(decoded.width, 16);
    // JPEG is lossy, so the second channel, written as 200, may come back up to 8 off.
    EXPECT_NEAR(decoded.pixels[1], 200, 8) << "the cache holds the downloaded picture";
}

TEST_F(ProfileIconTest, WithoutPhotoOrCacheTheDefaultAvatarShows) {
    DataCenter::playerInfo.costumeProfile = {1, 0};
    ProfileIconInitializer* icon = Header();
    EXPECT_EQ(icon->avatarImage->texture, "avatar_0");
    EXPECT_FALSE(storage::DataFiles::Exists(CachePath())) << "nothing cached";
    // With no photo found the code stays 0 and does not turn into -1.
    EXPECT_EQ(DataCenter::playerInfo.costumeProfile.AVA, 0);
}

TEST_F(ProfileIconTest, ACorruptCacheIsDeletedAndThePhotoDownloadedAgain) {
    testing_support::LogCapture log;
    DataCenter::playerInfo.costumeProfile = {1, 0};
    ASSERT_TRUE(testing_support::WriteBytes(CachePath(), {0xFF, 0xD8, 0x00, 0x01, 0x02}));
    ASSERT_TRUE(testing_support::WriteBytes(photos_ / "BUDI1.jpg", testing_support::SolidJpeg(8, 8, 5, 5, 200)));
    ProfileIconInitializer* icon = Header();
    EXPECT_EQ(icon->avatarImage->texture, ProfileIconInitializer::kPhotoTexture);
    // The icon alone would not tell whether the bad file was replaced, so the cache is read back
    // and decoded; the five bytes written above would not pass.
    const auto cached = storage::DataFiles::ReadAll(CachePath());
    ASSERT_TRUE(cached);
    services::TexturePixels decoded;
    EXPECT_TRUE(services::JpegDecoder::Decode(cached->data(), cached->size(), decoded)) << "replaced by the download";
}

TEST_F(ProfileIconTest, TheBroadcastRedrawsTheFrameWithoutLoadingTheAvatarAgain) {
    DataCenter::playerInfo.costumeProfile = {1, 2};
    ProfileIconInitializer* icon = Header();
    ASSERT_EQ(icon->frameImage->sprite, "frame_1");
    // Taken after the first draw, so that its own loads are not counted against the refresh.
    const size_t loads = content::ContentCatalog::Main().LoadsStarted();
    auto frame = std::make_shared<ItemProfileContent>();
    frame->itemIcon = {"frame_4"};
    // Only the loaded frame object is swapped while the frame code stays 1, so "frame_4" can
    // appear only if the refresh draws from this object.
    DataCenter::playerInfo.costumeProfileObject.profileFrame = frame;
    ProfileIconInitializer::DRefreshProfileUI.Invoke();
    EXPECT_EQ(icon->frameImage->sprite, "frame_4");
    EXPECT_EQ(icon->avatarImage->texture, "avatar_2");
    EXPECT_EQ(content::ContentCatalog::Main().LoadsStarted(), loads);
}

} // namespace
