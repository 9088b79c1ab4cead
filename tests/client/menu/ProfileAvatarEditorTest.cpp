// The profile's avatar-and-frame editor on the local backend, signed in as
// Budi (frame 1, avatar 2, 100 tier experience): built-in avatars and frames
// saved as the avatar URL, a locked frame, a photo from the gallery uploaded
// with the access key and cached, the failures, and the photo block.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "client/menu/profile/FrameProfileDisplayer.hpp"
#include "client/menu/profile/ImagePickerAndCroper.hpp"
#include "client/menu/profile/ProfileBlockDate.hpp"
#include "client/menu/profile/ProfileIconInitializer.hpp"
#include "client/menu/profile/ProfileManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/services/GalleryPicker.hpp"
#include "platform/services/JpegDecoder.hpp"
#include "platform/services/TextureStore.hpp"
#include "platform/storage/DataFiles.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "tests/client/menu/FriendsFixture.hpp"
#include "tests/platform/storage/TempDir.hpp"

namespace {

using namespace menu_test;

constexpr const char* kEditor = "CanvasMenuRoot/CanvasRootParent/PanelCustomProfile";
constexpr const char* kProfileCanvas = "CanvasMenuRoot/CanvasRootParent/CanvasProfile";
constexpr const char* kProfileBody = "CanvasMenuRoot/CanvasRootParent/CanvasProfile/ScrollProfile/Content/Body";
constexpr const char* kSaved = "Personalisasi berhasil diperbarui.";

// The argument is relative to the editor and has no leading slash.
std::string Editor(const std::string& below) { return std::string(kEditor) + "/" + below; }
// The row's number is the avatar code, the same number that ends up under AVA in the saved URL.
std::string AvatarRow(int code) { return Editor("GridAvatar/Avatar" + std::to_string(code)); }
std::string FrameRow(int code) { return Editor("GridFrame/Frame" + std::to_string(code)); }

// Makes a picture with four bytes per pixel, all of them 200, so a test can look at its size
// alone. 900 by 600 gives 2,160,000 bytes; the cast comes first so that the whole product is
// computed as size_t.
services::TexturePixels Picture(int width, int height) {
    services::TexturePixels picture{width, height, {}};
    picture.pixels.assign(static_cast<size_t>(width) * height * 4, 200);
    return picture;
}

class ProfileAvatarEditorTest : public FriendsFixture {
protected:
    // The path is set before the client boots, so its photo cache lands in this test's own
    // directory. The destructor body runs before data_ is destroyed, so the path is let go while
    // the directory object still exists, and the next test does not inherit it.
    ProfileAvatarEditorTest() { engine::Application::SetPersistentDataPath(data_.Path()); }
    ~ProfileAvatarEditorTest() override { engine::Application::SetPersistentDataPath(""); }

    // Serves for the first opening and for later ones. When the profile canvas is already there,
    // boot and sign-in are skipped, so a test can sign in by itself or come back after BtnKembali.
    bool OpenEditor() {
        if (!Find(kProfileCanvas)) {
            if (!Boot() || !SignIn("AB12CD") || !EnterMenu()) return false;
            if (!Click("CanvasUpDown/Header/ButtonProfile") || !RunUntil([] { return Shown(kProfileCanvas); }, 120)) return false;
        }
        if (!Click(std::string(kProfileBody) + "/BtnCustomProfile")) return false;
        return RunUntil([] { return Shown(kEditor); }, 120);
    }
    static FrameProfileDisplayer* Displayer() { return engine::GameObject::FindObjectOfType<FrameProfileDisplayer>(); }
    static ProfileIconInitializer* HeaderIcon() { return engine::GameObject::FindObjectOfType<ProfileIconInitializer>(true); }
    static ImagePickerAndCroper* Picker() { return engine::GameObject::FindObjectOfType<ImagePickerAndCroper>(); }
    // This and PreviewFrame use the result of Find directly, so the editor has to be open. Both
    // return the key of the picture, not its pixels.
    static std::string PreviewAvatar() { return Find(Editor("PreviewAvatar"))->GetComponent<ui::RawImage>()->texture; }
    static std::string PreviewFrame() { return Find(Editor("PreviewFrame"))->GetComponent<ui::Image>()->sprite; }
    /// Presses save and agrees; true once a pop-up other than the question is up.
    bool Save() {
        // After the yes, the question may still be up for a moment or there may be no pop-up at
        // all, and the wait passes over both. A failure pop-up ends it too, so true does not mean
        // saved: callers compare the text with kSaved.
        if (!Click(Editor("BtnSimpan")) || PopUpText() != "Simpan perubahan ?") return false;
        AnswerYes();
        return RunUntil([] { return !PopUpText().empty() && PopUpText() != "Simpan perubahan ?"; }, 600);
    }
    // True says only that the permission question came up and was answered. It is also true with
    // an empty gallery, so callers check what was picked.
    bool PickPhoto() {
        if (!Click(Editor("BtnUbahFoto")) || PopUpText() != "Kamu harus memberikan izin akses membuka galery,lanjutkan ?")
            return false;
        AnswerYes();
        RunFor(0.1);
        return true;
    }
    // Asks the backend what it stores instead of trusting the client's copy. The texts in brackets
    // keep a missing answer and a failed request apart from a real URL, which may be empty. The
    // constraints are needed for the profile to carry the avatar URL.
    std::string StoredAvatarUrl() {
        std::string url = "(no answer)";
        backend::Client().GetPlayerCombinedInfo(
            {.playFabId = kBudiId,
             .infoRequestParameters = {.getPlayerProfile = true,
                                       .profileConstraints = backend::PlayerProfileViewConstraints{.showAvatarUrl = true}}},
            [&](const backend::GetPlayerCombinedInfoResult& result) {
                url = result.infoResultPayload.playerProfile ? result.infoResultPayload.playerProfile->avatarUrl : "";
            },
            [&](const backend::BackendError& error) { url = "(failed: " + error.errorMessage + ")"; });
        RunUntil([&] { return url != "(no answer)"; }, 120);
        return url;
    }
    // Each comparison adds 0 or 1, so this counts the calls of one API since the requests were
    // last cleared.
    int Requests(const std::string& api) const {
        int count = 0;
        for (const auto& request : localBackend()->Requests()) count += request.api == api;
        return count;
    }
    // Fetches the photo from the address the client uses for downloads, built from the player id.
    // Status 404 is how the tests see that no photo was stored.
    net::HttpResponse DownloadOwnPhoto() {
        auto op = net::HttpClient::Main().Get(DataCenter::urlDefinition.URL_DOWNLOADPROFILE + kBudiId + ".jpg");
        RunUntil([&] { return op->IsDone(); }, 600);
        return op->Result();
    }
    // The name has to match the one the client writes, or the checks for a missing cache file
    // would pass for the wrong reason.
    std::string CachePath() const { return data_ / "profil.jpg"; }

    storage_test::TempDir data_;
};

TEST_F(ProfileAvatarEditorTest, AChosenAvatarAndFrameAreSavedAsTheAvatarUrlAndRedrawnEverywhere) {
    ASSERT_TRUE(OpenEditor());
    EXPECT_FALSE(Shown(kProfileCanvas)) << "the editor takes the screen";
    EXPECT_EQ(PreviewAvatar(), "avatar_2");
    EXPECT_EQ(PreviewFrame(), "frame_1");
    EXPECT_EQ(TextOf(Editor("TxtFrameName")), "Bingkai 1");
    // The mark is a child of the row in use, so whether it is found under a row tells where it
    // sits.
    ASSERT_NE(Find(AvatarRow(2) + "/UsedAvatar"), nullptr) << "the mark sits on the avatar in use";
    ASSERT_NE(Find(FrameRow(1) + "/UsedFrame"), nullptr);
    EXPECT_EQ(Find(AvatarRow(0)), nullptr) << "the default avatar is no choice";
    EXPECT_NE(Find(AvatarRow(1)), nullptr);

    ASSERT_TRUE(Click(AvatarRow(4)));
    ASSERT_TRUE(Click(FrameRow(2)));
    EXPECT_EQ(PreviewAvatar(), "avatar_4");
    EXPECT_EQ(PreviewFrame(), "frame_2");
    EXPECT_EQ(TextOf(Editor("TxtFrameName")), "Bingkai 2");
    // The frame comes first and the avatar second, so this is frame 1 with avatar 2. Clicking rows
    // changes the previews and the picker's pending choice; the player's own data waits for the
    // save.
    EXPECT_EQ(DataCenter::playerInfo.costumeProfile, (PlayerCostumeProfile{1, 2})) << "nothing saved yet";

    ASSERT_TRUE(Save());
    EXPECT_EQ(PopUpText(), kSaved);
    EXPECT_EQ(storage::SettingsStore::Device().GetString("P_playfabAPI"), "UpdateAvatarUrl");
    // FEM holds the frame code and AVA the avatar code, so frame row 2 and avatar row 4 give this
    // text.
    EXPECT_EQ(StoredAvatarUrl(), R"({"FEM":2,"AVA":4})");
    EXPECT_EQ(DataCenter::playerInfo.costumeProfile, (PlayerCostumeProfile{2, 4}));
    EXPECT_FALSE(DataCenter::playerInfo.isEmptyAvatarURL);
    ProfileIconInitializer* header = HeaderIcon();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->avatarImage->texture, "avatar_4") << "the header redrew";
    EXPECT_EQ(header->frameImage->sprite, "frame_2");
    // Opening the editor hid the profile canvas, so its pictures have to be replaced while the
    // player cannot see them; otherwise the old ones would be there on the way back.
    auto* profile = engine::GameObject::FindObjectOfType<ProfileManager>(true);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->rawImage->texture, "avatar_4") << "the profile screen redrew too";
    EXPECT_EQ(profile->frameProfile->sprite, "frame_2");
    EXPECT_NE(Find(AvatarRow(4) + "/UsedAvatar"), nullptr) << "the marks moved to the saved rows";
    EXPECT_NE(Find(FrameRow(2) + "/UsedFrame"), nullptr);
}

TEST_F(ProfileAvatarEditorTest, SavingAnUnchangedChoiceStillWritesAndSucceeds) {
    ASSERT_TRUE(OpenEditor());
    ASSERT_TRUE(Save());
    EXPECT_EQ(PopUpText(), kSaved);
    // There is no shortcut for an unchanged choice: one update goes out and writes the same codes
    // again.
    EXPECT_EQ(Requests("UpdateAvatarUrl"), 1);
    EXPECT_EQ(StoredAvatarUrl(), R"({"FEM":1,"AVA":2})");
}

TEST_F(ProfileAvatarEditorTest, ALockedFrameShowsItsUnlockTextAndOpensOnceTheTierExperienceIsThere) {
    ASSERT_TRUE(OpenEditor());
    EXPECT_NE(Find(FrameRow(3) + "/Lock"), nullptr) << "200 tier experience needed, Budi has 100";
    EXPECT_EQ(Find(FrameRow(2) + "/Lock"), nullptr);
    ASSERT_TRUE(Click(FrameRow(3)));
    EXPECT_EQ(PopUpText(), "Bingkai ini terbuka setelah kamu mencapai 200 Tier EXP.");
    EXPECT_EQ(PreviewFrame(), "frame_1") << "not previewed";
    // The pending frame is what a save would write, so a refused click must leave it at 1.
    EXPECT_EQ(Picker()->profileTemp.FEM, 1);
    // The click has turned this toggle on, and the refusal has to turn it back and leave frame 1
    // on. Otherwise the grid would show a choice that differs from the pending one.
    EXPECT_FALSE(Find(FrameRow(3))->GetComponent<ui::Toggle>()->isOn());
    EXPECT_TRUE(Find(FrameRow(1))->GetComponent<ui::Toggle>()->isOn()) << "the pending frame still looks chosen";
    ClosePopUp();

    // The experience is raised in the client's data, and the editor is then left and opened again
    // so that the locks are worked out anew. With 200 of 200 needed, frame 3 opens, so the limit
    // itself counts as reached; frame 4 stays locked.
    DataCenter::playerInfo.UpdateStatisticData(CONSTANT_VARIABLE::STAT_TIER_EXP, 200, CHANGE_TYPE::SET);
    ASSERT_EQ(DataCenter::playerInfo.GetStatisticData(CONSTANT_VARIABLE::STAT_TIER_EXP), 200);
    ASSERT_TRUE(Click(Editor("BtnKembali")));
    EXPECT_FALSE(Shown(kEditor));
    EXPECT_TRUE(Shown(kProfileCanvas));
    ASSERT_TRUE(OpenEditor()) << "the kept editor comes back";
    EXPECT_EQ(Find(FrameRow(3) + "/Lock"), nullptr) << "unlocked at exactly its requirement";
    EXPECT_NE(Find(FrameRow(4) + "/Lock"), nullptr);
    ASSERT_TRUE(Click(FrameRow(3)));
    EXPECT_EQ(PopUpText(), "");
    EXPECT_EQ(PreviewFrame(), "frame_3");
    EXPECT_EQ(Picker()->profileTemp.FEM, 3);
}

TEST_F(ProfileAvatarEditorTest, APickedPhotoIsUploadedWithTheKeyCachedAndDownloadable) {
    // Neither square nor small, so both steps of the crop run: the middle 600 by 600 is cut out,
    // starting at column 150, and then scaled to kPhotoSide.
    services::GalleryPicker::SetPicture(Picture(900, 600));
    ASSERT_TRUE(OpenEditor());
    ASSERT_TRUE(PickPhoto());
    ImagePickerAndCroper* picker = Picker();
    EXPECT_EQ(picker->cropedImage.key, ImagePickerAndCroper::kPickedTexture);
    EXPECT_EQ(PreviewAvatar(), ImagePickerAndCroper::kPickedTexture);
    // -1 stands for a photo in place of a built-in avatar code, and it is saved in the avatar URL
    // as such.
    EXPECT_EQ(picker->profileTemp.AVA, -1);
    // Looked up before the save, because a successful save empties the picker's image.
    const services::TexturePixels* cropped = services::TextureStore::Main().Find(ImagePickerAndCroper::kPickedTexture);
    ASSERT_NE(cropped, nullptr);
    EXPECT_EQ(cropped->width, ImagePickerAndCroper::kPhotoSide) << "a centred square, scaled down";
    EXPECT_EQ(cropped->height, ImagePickerAndCroper::kPhotoSide);

    ASSERT_TRUE(Save());
    EXPECT_EQ(PopUpText(), kSaved);
    const auto cached = storage::DataFiles::ReadAll(CachePath());
    ASSERT_TRUE(cached) << "written to the photo cache";
    services::TexturePixels decoded;
    // JPEG is lossy, so the pixels are not compared with the source and just the size is checked.
    // The byte comparison below is between the cached file and the download, which have to come
    // from the same encoding.
    ASSERT_TRUE(services::JpegDecoder::Decode(cached->data(), cached->size(), decoded));
    EXPECT_EQ(decoded.width, ImagePickerAndCroper::kPhotoSide);
    const net::HttpResponse served = DownloadOwnPhoto();
    EXPECT_EQ(served.statusCode, 200);
    EXPECT_EQ(served.body, std::string(cached->begin(), cached->end())) << "the uploaded bytes";
    EXPECT_EQ(StoredAvatarUrl(), R"({"FEM":1,"AVA":-1})");
    // The photo moves from the picker's texture key to the profile's own key, which the header
    // then draws. The picker's image can be emptied without taking the picture off the screen.
    EXPECT_EQ(DataCenter::playerInfo.pictureThumbnail.key, ProfileIconInitializer::kPhotoTexture);
    EXPECT_FALSE(DataCenter::playerInfo.costumeProfileObject.profileAvatar) << "the stock avatar is let go";
    ASSERT_NE(HeaderIcon(), nullptr);
    EXPECT_EQ(HeaderIcon()->avatarImage->texture, ProfileIconInitializer::kPhotoTexture);
    EXPECT_TRUE(picker->cropedImage.IsEmpty());
}

TEST_F(ProfileAvatarEditorTest, ABuiltInAvatarChosenAfterAPhotoDropsThePhoto) {
    services::GalleryPicker::SetPicture(Picture(64, 64));
    ASSERT_TRUE(OpenEditor());
    ASSERT_TRUE(PickPhoto());
    ASSERT_FALSE(Picker()->cropedImage.IsEmpty());
    ASSERT_TRUE(Click(AvatarRow(5)));
    // The photo is dropped at the click and not at the save. If it stayed, the save would have a
    // photo to upload while the pending code says 5.
    EXPECT_TRUE(Picker()->cropedImage.IsEmpty());
    EXPECT_EQ(PreviewAvatar(), "avatar_5");
    EXPECT_EQ(Picker()->profileTemp.AVA, 5);
    ASSERT_TRUE(Save());
    EXPECT_EQ(PopUpText(), kSaved);
    // Neither the server nor the cache may hold the photo, as it was given up before anything was
    // sent.
    EXPECT_EQ(DownloadOwnPhoto().statusCode, 404) << "nothing was uploaded";
    EXPECT_FALSE(storage::DataFiles::Exists(CachePath()));
    EXPECT_EQ(StoredAvatarUrl(), R"({"FEM":1,"AVA":5})");
}

TEST_F(ProfileAvatarEditorTest, AFailedUploadOrAvatarUpdateChangesNothingAndKeepsThePendingChoice) {
    services::GalleryPicker::SetPicture(Picture(64, 64));
    ASSERT_TRUE(OpenEditor());
    ASSERT_TRUE(PickPhoto());
    // Kept so that it can be put back. The three saves below fail at successive points: the upload
    // is refused for its key, the upload is answered with 503, and the avatar URL update fails
    // after the upload went through.
    const std::string key = DataCenter::urlDefinition.URL_ACCESSKEY;
    ASSERT_FALSE(key.empty()) << "handed out by the title data";

    DataCenter::urlDefinition.URL_ACCESSKEY = "not-the-key";
    ASSERT_TRUE(Save());
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan ketika upload : HTTP 403");
    ClosePopUp();
    DataCenter::urlDefinition.URL_ACCESSKEY = key;
    localBackend()->ScriptWebAnswer("PUT", std::string("/UPLOADPROFILE/") + kBudiId + ".jpg",
                                    backend::LocalWebResponse::Envelope(503, "Unavailable"));
    ASSERT_TRUE(Save());
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan ketika upload : HTTP 503");
    ClosePopUp();
    // The upload comes first and the update follows only when it succeeded, so two failed uploads
    // must have sent no update.
    EXPECT_EQ(Requests("UpdateAvatarUrl"), 0) << "no avatar URL without the photo";

    // The right key is back and the scripted web answer is used up, so this save gets past its
    // upload and stops at the update.
    localBackend()->ScriptFailure("UpdateAvatarUrl",
                                  backend::BackendError::Make(backend::BackendError::ServiceUnavailable, "ServiceUnavailable", "Server sibuk"));
    ASSERT_TRUE(Save());
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan, silahkan coba lagi : Server sibuk");
    ClosePopUp();

    // The cache, the client's data and the thumbnail change only after the avatar URL is stored.
    // That is why even the third attempt, whose photo did reach the server, leaves them as they
    // were.
    EXPECT_FALSE(storage::DataFiles::Exists(CachePath()));
    EXPECT_EQ(DataCenter::playerInfo.costumeProfile, (PlayerCostumeProfile{1, 2}));
    EXPECT_TRUE(DataCenter::playerInfo.pictureThumbnail.IsEmpty());
    EXPECT_EQ(StoredAvatarUrl(), R"({"FEM":1,"AVA":2})");
    EXPECT_FALSE(Picker()->cropedImage.IsEmpty()) << "the pending photo stays for another try";
    EXPECT_EQ(Picker()->profileTemp.AVA, -1);
}

TEST_F(ProfileAvatarEditorTest, AnEmptyGalleryOrAPhotoBlockChangesNothing) {
    ASSERT_TRUE(OpenEditor());
    // This test gives the gallery no picture. The question is still asked and answered, so
    // PickPhoto returns true, and the pop-up that follows reports the empty gallery.
    ASSERT_TRUE(PickPhoto());
    EXPECT_EQ(PopUpText(), "Tidak ada foto yang bisa dipilih dari galeri.");
    EXPECT_TRUE(Picker()->cropedImage.IsEmpty());
    EXPECT_EQ(Picker()->profileTemp.AVA, 2);
    ClosePopUp();

    // 86400 * 400 is 34,560,000 seconds, which puts the end of the block 400 days after the
    // server's time, far enough that a time zone shift cannot bring it into the past.
    const int64_t end = DataCenter::serverTime.ToUnixSeconds() + 86400 * 400;
    DataCenter::playerInfo.punishmentData.blockDurationProfPic = end;
    // Counted before the click, so that an unchanged number shows the gallery was not opened.
    const int picks = services::GalleryPicker::PickCount();
    ASSERT_TRUE(Click(Editor("BtnUbahFoto")));
    const std::string prefix = "Ops, foto profil kamu sebelumnya melanggar aturan, kamu baru dapat mengganti setelah tanggal : \n";
    const std::string shown = PopUpText();
    // rfind from position 0 succeeds only when the text begins with the prefix. It has to hold
    // before the substr calls below, which throw when the text is shorter than the prefix.
    ASSERT_EQ(shown.rfind(prefix, 0), 0u) << shown;
    // The pattern fixes the layout of the date and the next check fixes its value.
    // ProfileBlockDate alone would not do, since a change of its format would alter both sides
    // alike.
    EXPECT_TRUE(std::regex_match(shown.substr(prefix.size()), std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)"))) << shown;
    EXPECT_EQ(shown.substr(prefix.size()), ProfileBlockDate(end));
    ClosePopUp();
    // Gives a question that wrongly followed the notice time to appear.
    RunFor(0.2);
    EXPECT_EQ(PopUpText(), "") << "no gallery question follows";
    EXPECT_EQ(services::GalleryPicker::PickCount(), picks);
}

TEST_F(ProfileAvatarEditorTest, APlayerWithoutAnAvatarSeesTheRedDotsUntilTheEditorOpens) {
    ASSERT_TRUE(Boot() && SignIn("AB12CD") && EnterMenu());
    // Budi has an avatar, so the flag is forced by hand, after the sign-in and before the profile
    // opens and decides on its dots.
    DataCenter::playerInfo.isEmptyAvatarURL = true;
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonProfile"));
    ASSERT_TRUE(RunUntil([] { return Shown(kProfileCanvas); }, 120));
    const std::string dot = std::string(kProfileBody) + "/BtnCustomProfile/RedNotif";
    EXPECT_TRUE(Shown(dot));
    // The profile canvas is already there, so this goes straight to the editor and keeps the flag
    // set above.
    ASSERT_TRUE(OpenEditor());
    EXPECT_TRUE(Shown(Editor("TxtAvatar/RedNotif")));
    EXPECT_TRUE(Shown(Editor("TxtFrame/RedNotif")));
    ASSERT_TRUE(Click(Editor("BtnKembali")));
    EXPECT_FALSE(Shown(dot)) << "gone once the editor was opened";
}

TEST(ImageCropTest, TheCentredSquareIsTakenAndLargePicturesScaledDown) {
    // Each byte is ten times its column plus its row, so a value tells where its pixel came from.
    // The square of a 6 by 2 picture has side 2 and starts at column (6 - 2) / 2 = 2. Byte 0 is
    // then 20, byte 4 is the next column with 30, and byte 8 begins the second row with 21.
    services::TexturePixels wide{6, 2, {}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x)
            for (int c = 0; c < 4; ++c) wide.pixels.push_back(static_cast<uint8_t>(x * 10 + y));
    const services::TexturePixels square = ImagePickerAndCroper::CropImage(wide);
    ASSERT_EQ(square.width, 2);
    ASSERT_EQ(square.height, 2);
    EXPECT_EQ(square.pixels[0], 20) << "the left edge is column 2";
    EXPECT_EQ(square.pixels[4], 30);
    EXPECT_EQ(square.pixels[8], 21);
    // The square of 1200 is above the limit and is scaled down to it, while the square of 2 above
    // kept its size: small pictures are not enlarged.
    const services::TexturePixels big = ImagePickerAndCroper::CropImage(Picture(1200, 2000));
    EXPECT_EQ(big.width, ImagePickerAndCroper::kPhotoSide);
    EXPECT_EQ(big.height, ImagePickerAndCroper::kPhotoSide);
    // A picture without pixels has no square to take, and the result must be empty as well.
    EXPECT_TRUE(ImagePickerAndCroper::CropImage(services::TexturePixels{}).IsEmpty());
}

} // namespace
