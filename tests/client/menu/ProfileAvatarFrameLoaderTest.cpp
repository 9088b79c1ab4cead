/*
 * Drives ProfileAvatarFrameLoader through SetAvatarAndFrame and checks the name, score, frame
 * sprite and avatar texture it ends up with. The fixture registers a few frame and avatar assets
 * and points the photo address at a temporary directory, so a download is a file read and a test
 * decides by writing a JPEG whether a player has a photo. The JSON text in the profile picks the
 * frame with FEM and the avatar with AVA, where -1 asks for the photo named after the player id.
 * Pictures arrive late, so tests call Settle before they read them, except where a cached picture
 * must be there at once.
 */
#include <gtest/gtest.h>

#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/TextureStore.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/MenuFixture.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/JpegFixture.hpp"

namespace {

class ProfileAvatarFrameLoaderTest : public menu_test::MenuFixture {
protected:
    // photos_ is a member, so it is already built when this body takes its path. The icon keys
    // made here are what the tests compare later: code 3 gives "frame_3". Code 0 is in both lists
    // because the widget falls back to it.
    ProfileAvatarFrameLoaderTest() {
        DataCenter::urlDefinition.URL_DOWNLOADPROFILE = "file://" + photos_.Path() + "/";
        auto& catalog = content::ContentCatalog::Main();
        for (int code : {0, 3}) {
            ItemProfileContent frame;
            frame.itemCode = code;
            frame.itemIcon = {"frame_" + std::to_string(code)};
            catalog.RegisterDataAsset(DataCenter::GetFrameProfileID(code), frame);
        }
        for (int code : {0, 5}) {
            AvatarProfileContent avatar;
            avatar.itemCode = code;
            avatar.itemIcon = {"avatar_" + std::to_string(code)};
            catalog.RegisterDataAsset(DataCenter::GetAvatarProfileID(code), avatar);
        }
    }
    ProfileAvatarFrameLoader* Widget() {
        return ProfileAvatarFrameLoader::Create("Profile", canvas_->transform(), {.sizeDelta = {220, 260}});
    }
    // A failed ASSERT_TRUE returns from this helper alone: the test is marked as failed, but its
    // body runs on.
    void Photo(const std::string& id) {
        ASSERT_TRUE(testing_support::WriteBytes(photos_ / (id + ".jpg"), testing_support::SolidJpeg(8, 8, 9, 9, 9)));
    }
    // Past the random wait (at most 1 s) and the fetch.
    void Settle() { RunFor(1.2); }

    storage_test::TempDir photos_;
};

TEST_F(ProfileAvatarFrameLoaderTest, FrameAndBuiltInAvatarComeFromTheirAssetsWithoutADownload) {
    ProfileAvatarFrameLoader* widget = Widget();
    // Hidden first, so that the activeSelf check shows that SetAvatarAndFrame switches the widget
    // on by itself.
    widget->gameObject()->SetActive(false);
    widget->SetAvatarAndFrame({R"({"FEM":3,"AVA":5})", "Sari", "SARI1"}, 1500, "");
    EXPECT_TRUE(widget->gameObject()->activeSelf());
    EXPECT_EQ(widget->txtName->PlainText(), "Sari");
    // Thousands are grouped with a dot, so 1500 reads "1.500".
    EXPECT_EQ(widget->txtScore->text, "1.500");
    EXPECT_FALSE(widget->defaultAvatar->activeSelf());
    EXPECT_FALSE(widget->NeedsDownload());
    Settle();
    EXPECT_EQ(widget->frameImageOponent->sprite, "frame_3");
    EXPECT_EQ(widget->avatarImageOponent->texture, "avatar_5");
    // Stock pictures are catalog keys; an entry in the texture store would mean that a photo had
    // been fetched.
    EXPECT_EQ(services::TextureStore::Main().Count(), 0u);
    // Both are cached run-wide: a second widget takes them without loading.
    const size_t loads = content::ContentCatalog::Main().LoadsStarted();
    // No Settle follows for this widget: the pictures must be set before SetAvatarAndFrame
    // returns, which the cache alone makes possible.
    ProfileAvatarFrameLoader* other = Widget();
    other->SetAvatarAndFrame({R"({"FEM":3,"AVA":5})", "", "X"}, 0, "Kamu Menantang ");
    EXPECT_EQ(other->frameImageOponent->sprite, "frame_3");
    EXPECT_EQ(other->avatarImageOponent->texture, "avatar_5");
    EXPECT_EQ(content::ContentCatalog::Main().LoadsStarted(), loads);
    EXPECT_EQ(other->txtName->PlainText(), "Kamu Menantang Anonim");

    // The shared holder owns the loads of both widgets, so releasing it must bring the live count
    // to zero.
    DataCenter::avatarFrameHolder.ReleaseAllContent();
    EXPECT_EQ(content::ContentCatalog::Main().LiveLoadCount(), 0u);
}

TEST_F(ProfileAvatarFrameLoaderTest, AnUploadedPhotoIsDownloadedByPlayerId) {
    Photo("SARI1");
    ProfileAvatarFrameLoader* widget = Widget();
    widget->SetAvatarAndFrame({R"({"FEM":3,"AVA":-1})", "Sari", "SARI1"}, 0, "");
    // The flag is up from the call until the photo has arrived, and is checked on both sides of
    // Settle.
    EXPECT_TRUE(widget->NeedsDownload());
    Settle();
    const std::string url = DataCenter::urlDefinition.URL_DOWNLOADPROFILE + "SARI1.jpg";
    // The full address serves both as the texture name on the image and as the key in the texture
    // store.
    EXPECT_EQ(widget->avatarImageOponent->texture, url);
    EXPECT_NE(services::TextureStore::Main().Find(url), nullptr);
    EXPECT_EQ(widget->frameImageOponent->sprite, "frame_3");
    EXPECT_FALSE(widget->NeedsDownload());
}

TEST_F(ProfileAvatarFrameLoaderTest, NoPhotoShowsAvatarZeroAndAnIdlessProfileAsksForTheStandInPhoto) {
    Photo("dummy1");
    ProfileAvatarFrameLoader* missing = Widget();
    // No TONO1.jpg was written, so this widget has to end on avatar 0 and also stop asking for a
    // download.
    missing->SetAvatarAndFrame({R"({"FEM":0,"AVA":-2})", "Tono", "TONO1"}, 0, "");
    ProfileAvatarFrameLoader* idless = Widget();
    idless->SetAvatarAndFrame({R"({"FEM":0,"AVA":-1})", "", ""}, 0, "");
    Settle();
    EXPECT_EQ(missing->avatarImageOponent->texture, "avatar_0");
    EXPECT_FALSE(missing->NeedsDownload());
    EXPECT_EQ(idless->avatarImageOponent->texture, DataCenter::urlDefinition.URL_DOWNLOADPROFILE + "dummy1.jpg");
}

TEST_F(ProfileAvatarFrameLoaderTest, AHiddenWidgetFetchesThePhotoOnlyOnceShownAgain) {
    Photo("SARI1");
    ProfileAvatarFrameLoader* widget = Widget();
    widget->SetAvatarAndFrame({R"({"FEM":0,"AVA":-1})", "Sari", "SARI1"}, 0, "");
    // A short run lets the widget begin its wait; it is then hidden before the photo has come in.
    RunFor(0.05);
    widget->gameObject()->SetActive(false);
    Settle();
    // Hiding must not count as done: the flag stays up, which is what lets the next activation
    // start the fetch again.
    EXPECT_TRUE(widget->NeedsDownload());
    EXPECT_EQ(services::TextureStore::Main().Count(), 0u);
    widget->gameObject()->SetActive(true);
    Settle();
    EXPECT_FALSE(widget->NeedsDownload());
    EXPECT_EQ(widget->avatarImageOponent->texture, DataCenter::urlDefinition.URL_DOWNLOADPROFILE + "SARI1.jpg");
}

TEST_F(ProfileAvatarFrameLoaderTest, AReusedWidgetShowsOnlyItsLatestProfile) {
    Photo("SARI1");
    ProfileAvatarFrameLoader* widget = Widget();
    widget->SetAvatarAndFrame({R"({"FEM":0,"AVA":-1})", "Sari", "SARI1"}, 0, "");
    // Before the photo or the frame arrive, the row is given to another player.
    widget->SetAvatarAndFrame({R"({"FEM":3,"AVA":5})", "Tono", "TONO1"}, 0, "");
    Settle();
    EXPECT_EQ(widget->avatarImageOponent->texture, "avatar_5");
    EXPECT_EQ(widget->frameImageOponent->sprite, "frame_3");
    // An empty store shows that the first profile's photo was dropped altogether, not merely
    // covered by the later avatar.
    EXPECT_EQ(services::TextureStore::Main().Count(), 0u);
    EXPECT_EQ(widget->txtName->PlainText(), "Tono");
}

TEST_F(ProfileAvatarFrameLoaderTest, UnreadableAvatarFieldsShowFrameZeroAndAvatarZero) {
    // The fields cover an unfinished object, valid JSON that is an array, and an object whose FEM
    // is text and which has no AVA. The field is streamed into the picture checks to tell which
    // one failed.
    for (const char* field : {"", "{", "[1,2]", R"({"FEM":"three"})"}) {
        ProfileAvatarFrameLoader* widget = Widget();
        widget->SetAvatarAndFrame({field, "Rina", "RINA1"}, 7, "");
        Settle();
        EXPECT_EQ(widget->frameImageOponent->sprite, "frame_0") << field;
        EXPECT_EQ(widget->avatarImageOponent->texture, "avatar_0") << field;
        EXPECT_EQ(widget->txtScore->text, "7");
    }
}

TEST_F(ProfileAvatarFrameLoaderTest, NamesShowAsTypedBehindTheTitle) {
    ProfileAvatarFrameLoader* widget = Widget();
    widget->SetAvatarAndFrame({"", "<color=red>Sari</color>", "SARI1"}, 0, "Kamu Ditantang ");
    // The tags must survive in PlainText; were the name taken as markup, they would vanish and
    // leave "Sari" alone.
    EXPECT_EQ(widget->txtName->PlainText(), "Kamu Ditantang <color=red>Sari</color>");
}

TEST_F(ProfileAvatarFrameLoaderTest, PlayerIdsCanOnlyNameAFileOfThePhotoAddress) {
    DataCenter::urlDefinition.URL_DOWNLOADPROFILE = "http://127.0.0.1:9/photo/";
    EXPECT_EQ(ProfileAvatarFrameLoader::PhotoUrl("5A1B2C3D4E5F6071"), "http://127.0.0.1:9/photo/5A1B2C3D4E5F6071.jpg");
    // Dots, slash, question mark and equals sign are percent-encoded, so the id stays one path
    // segment: "../" becomes "%2E%2E%2F". Letters and digits pass unchanged, as the line above
    // shows.
    EXPECT_EQ(ProfileAvatarFrameLoader::PhotoUrl("../admin?x=1"), "http://127.0.0.1:9/photo/%2E%2E%2Fadmin%3Fx%3D1.jpg");
}

TEST_F(ProfileAvatarFrameLoaderTest, ResetEmptiesTheNameAndBothPictures) {
    ProfileAvatarFrameLoader* widget = Widget();
    widget->SetAvatarAndFrame({R"({"FEM":3,"AVA":5})", "Sari", "SARI1"}, 0, "");
    // Both pictures must have arrived before the reset, or the checks below would pass on images
    // that were never filled.
    Settle();
    widget->ResetProfile();
    EXPECT_EQ(widget->txtName->text, "");
    EXPECT_EQ(widget->frameImageOponent->sprite, "");
    EXPECT_EQ(widget->avatarImageOponent->texture, "");
}

} // namespace
