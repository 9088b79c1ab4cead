/*
 * Keeps a pending choice of avatar, frame or photo apart from the player record and copies it over
 * only after the backend has accepted it. Grid rows reach the editor through the static delegates,
 * whose previews change the widgets and the picker's profileTemp. A save runs SaveProfile,
 * UpdateAvatarUrl and ApplySavedChoice in that order. The callbacks carry a handle and not a bare
 * pointer, because the editor may be gone when an answer arrives.
 */
#include "client/menu/profile/FrameProfileDisplayer.hpp"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "client/menu/MenuActions.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/friends/FriendCalls.hpp"
#include "client/menu/profile/ImagePickerAndCroper.hpp"
#include "client/menu/profile/ProfileAvatarSelector.hpp"
#include "client/menu/profile/ProfileBlockDate.hpp"
#include "client/menu/profile/ProfileFrameSelector.hpp"
#include "client/menu/profile/ProfileIconInitializer.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/JpegEncoder.hpp"
#include "platform/services/TextureStore.hpp"
#include "platform/storage/DataFiles.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace {

// Where the "in use" mark sits on its row.
constexpr engine::Vector2 kUsedSignPosition{-63, -1.8f};

void ShowCanvasProfile(bool shown) {
    if (MenuUIConnector* connector = MenuUIConnector::Instance.Get())
        if (connector->CanvasProfile) connector->CanvasProfile->SetActive(shown);
}

// Gives the own asset back to the catalogue and forgets it.
template <class T>
void ReleaseOwn(std::shared_ptr<const T>& asset) {
    // An empty slot returns early, so a second call does no harm. The catalogue is given the raw
    // pointer, so the release has to come before reset() clears it.
    if (!asset) return;
    content::ContentCatalog::Main().ReleaseAsset(asset.get());
    asset.reset();
}

// The key is taken by value because the coroutine outlives the caller's temporary string. The slot
// is a reference and must outlive the load, as the player record's fields do. A failed load writes
// nothing to it.
template <class T>
engine::Routine LoadOwn(std::string key, std::shared_ptr<const T>& slot) {
    auto load = content::ContentCatalog::Main().LoadAssetAsync<T>(key);
    co_await engine::WaitForAsync(load);
    if (load->Status() == engine::AsyncStatus::Succeeded && load->Result()) slot = load->Result();
    else engine::Log::Warning("FrameProfileDisplayer: " + key + " could not be loaded; the old picture stays");
}

} // namespace

// The static delegates outlive the component, so the lambdas test their handle: a row that calls
// after the editor is destroyed changes nothing.
void FrameProfileDisplayer::Start() {
    _profilePath = storage::DataFiles::PathOf(ProfileIconInitializer::kPhotoFile);
    engine::Handle<FrameProfileDisplayer> self(this);
    DPreviewFrame = [self](const ItemProfileContent& frame, engine::Transform* row) {
        if (self) self->PreviewFrame(frame, row);
    };
    DPreviewAvatar = [self](int code, const content::TextureRef& image, engine::Transform* row) {
        if (self) self->PreviewAvatar(code, image, row);
    };
    // The red marks go up for a player without a stored avatar URL; ApplySavedChoice clears this
    // flag after a save.
    if (DataCenter::playerInfo.isEmptyAvatarURL) {
        if (redNotifAva) redNotifAva->SetActive(true);
        if (redNotifFrame) redNotifFrame->SetActive(true);
    }
}

// Each opening starts from the saved choice. A photo picked but not saved is dropped and
// profileTemp is overwritten, so nothing left from an abandoned edit can slip into the next save.
void FrameProfileDisplayer::OnEnable() {
    ShowCanvasProfile(false);
    const PlayerInfo& player = DataCenter::playerInfo;
    if (ImagePickerAndCroper* picker = pickerAndCroper.Get()) {
        picker->DropPickedImage();
        picker->profileTemp = player.costumeProfile;
        // SetAvatarFrameSelf works through pointers, so the keys now shown go in as starting
        // values and whatever it leaves there is copied back to the widgets.
        content::SpriteRef frame{frameProfile ? frameProfile->sprite : std::string()};
        content::TextureRef avatar{picker->pictureProfile ? picker->pictureProfile->texture : std::string()};
        player.costumeProfileObject.SetAvatarFrameSelf(&frame, &avatar);
        if (frameProfile) frameProfile->sprite = frame.key;
        if (picker->pictureProfile) picker->pictureProfile->texture = avatar.key;
    }
    if (const auto& own = player.costumeProfileObject.profileFrame) {
        if (txtFrameName) txtFrameName->SetText(own->itemName);
        if (txtFrameInfo) txtFrameInfo->SetText(own->itemInfo);
    }
}

// Touches only the preview and the pending FEM; the player record stays as it is until
// ApplySavedChoice. The row is remembered so that a successful save can tell it to mark itself.
void FrameProfileDisplayer::PreviewFrame(const ItemProfileContent& frame, engine::Transform* row) {
    if (frameProfile) frameProfile->sprite = frame.itemIcon.key;
    if (ImagePickerAndCroper* picker = pickerAndCroper.Get()) picker->profileTemp.FEM = frame.itemCode;
    if (txtFrameName) txtFrameName->SetText(frame.itemName);
    if (txtFrameInfo) txtFrameInfo->SetText(frame.itemInfo);
    _framePreview = row;
}

// A built-in avatar replaces a picked photo. Dropping the photo empties cropedImage, and that is
// what makes SaveProfile skip the upload. Without a picker there is nowhere to keep the pending
// code, so nothing changes at all.
void FrameProfileDisplayer::PreviewAvatar(int code, const content::TextureRef& image, engine::Transform* row) {
    ImagePickerAndCroper* picker = pickerAndCroper.Get();
    if (!picker) return;
    if (picker->pictureProfile) picker->pictureProfile->texture = image.key;
    picker->profileTemp.AVA = code;
    picker->DropPickedImage();
    _avatarPreview = row;
}

// Each grid has a single mark, so moving it to a new row also takes it off the old one. The
// position is set after the move because it is relative to the new parent.
void FrameProfileDisplayer::SetUsedSign(engine::Transform* parent, bool isAvatar) {
    engine::GameObject* mark = isAvatar ? objUsedAvatar.Get() : objUsedFrame.Get();
    if (!mark || !parent) return;
    mark->transform()->SetParent(parent, false);
    if (auto* rect = ui::RectTransform::Of(mark)) rect->anchoredPosition = kUsedSignPosition;
    mark->SetActive(true);
}

void FrameProfileDisplayer::BtnAction_Simpan() {
    menu::Click();
    engine::Handle<FrameProfileDisplayer> self(this);
    // If the editor is gone by the time the player confirms, the answer only takes the wait
    // overlay down.
    friends::Ask("Simpan perubahan ?", [self] {
        if (self) self->SaveProfile();
        else friends::Wait(false);
    });
}

// Without a picked photo the save goes straight to UpdateAvatarUrl. With one, UpdateAvatarUrl runs
// only from the successful upload answer, so the backend is not told of AVA -1 before the picture
// it refers to has been uploaded.
void FrameProfileDisplayer::SaveProfile() {
    friends::Wait(true);
    ImagePickerAndCroper* picker = pickerAndCroper.Get();
    if (!picker || picker->cropedImage.IsEmpty()) {
        _bytesImageUpload.clear();
        UpdateAvatarUrl();
        return;
    }
    const services::TexturePixels* photo = services::TextureStore::Main().Find(picker->cropedImage.key);
    std::string why = "foto tidak ditemukan";
    // Encode fills _bytesImageUpload, which is sent below and later written to the photo cache by
    // ApplySavedChoice. The preset text in `why` is what the player sees when the texture is not
    // in the store.
    if (!photo || !services::JpegEncoder::Encode(*photo, _bytesImageUpload, services::JpegEncoder::kDefaultQuality, &why)) {
        friends::Popup("Terjadi kesalahan ketika upload : " + why);
        return;
    }
    const std::string url = DataCenter::urlDefinition.URL_UPLOADPROFILE + DataCenter::playerInfo.playfabID + ".jpg";
    // The header names are the upload server's, "ContentType" without a hyphen included.
    std::vector<net::HttpHeader> headers{{"ContentType", "binary/octet-stream"},
                                         {"AccessKey", DataCenter::urlDefinition.URL_ACCESSKEY}};
    engine::Handle<FrameProfileDisplayer> self(this);
    // The body is a copy, so _bytesImageUpload still holds the JPEG for the cache file once the
    // upload is done.
    _upload = net::HttpClient::Main().Put(url, std::string(_bytesImageUpload.begin(), _bytesImageUpload.end()), std::move(headers),
                                          [self](const net::HttpResponse& response) {
                                              FrameProfileDisplayer* live = self.Get();
                                              if (live) live->_upload.reset();
                                              // A failed upload is reported even when the editor
                                              // no longer exists, and it ends the save before the
                                              // backend is asked.
                                              if (!response.IsSuccess()) {
                                                  friends::Popup("Terjadi kesalahan ketika upload : " + friends::Outside(response.ErrorText()));
                                                  return;
                                              }
                                              if (live) live->UpdateAvatarUrl();
                                              else friends::Wait(false);
                                          });
}

void FrameProfileDisplayer::UpdateAvatarUrl() {
    ImagePickerAndCroper* picker = pickerAndCroper.Get();
    // Without a picker there is no pending choice, so the saved one is sent again.
    const PlayerCostumeProfile pending = picker ? picker->profileTemp : DataCenter::playerInfo.costumeProfile;
    engine::Handle<FrameProfileDisplayer> self(this);
    // The doubled braces are fmt's escape for literal ones: FEM 3 and AVA -1 give
    // {"FEM":3,"AVA":-1}.
    backend::Client().UpdateAvatarUrl(
        backend::UpdateAvatarUrlRequest{.imageUrl = fmt::format(R"({{"FEM":{},"AVA":{}}})", pending.FEM, pending.AVA)},
        [self](const backend::UpdateAvatarUrlResult&) {
            if (self) self->StartCoroutine(self->ApplySavedChoice());
            else friends::Wait(false);
        },
        [](const backend::BackendError& error) {
            friends::Popup("Terjadi kesalahan, silahkan coba lagi : " + friends::Outside(error.errorMessage));
        });
}

// Both choices are copied before the first wait. The player's costumeProfile is overwritten only
// near the end, so the comparisons of FEM and AVA measure against the old choice, and a preview
// made during the waits does not alter what is applied.
engine::Routine FrameProfileDisplayer::ApplySavedChoice() {
    PlayerInfo& player = DataCenter::playerInfo;
    PlayerCostumeProfileObject& own = player.costumeProfileObject;
    const PlayerCostumeProfile saved = player.costumeProfile;
    ImagePickerAndCroper* picker = pickerAndCroper.Get();
    const PlayerCostumeProfile pending = picker ? picker->profileTemp : saved;
    const services::TexturePixels* photo =
        picker && !picker->cropedImage.IsEmpty() ? services::TextureStore::Main().Find(picker->cropedImage.key) : nullptr;

    // The pixels are stored again under the lasting key because DropPickedImage removes the picked
    // one further down. The thumbnail then points at that key and the built-in avatar's asset is
    // given back. A failed cache write is only logged, since the photo can be fetched again.
    if (photo) {
        std::string why;
        if (!storage::DataFiles::WriteAtomic(_profilePath, _bytesImageUpload, &why))
            engine::Log::Warning("FrameProfileDisplayer: the photo cache is not written (" + why + "); it is downloaded next time");
        services::TextureStore::Main().Put(ProfileIconInitializer::kPhotoTexture, *photo);
        player.pictureThumbnail = {ProfileIconInitializer::kPhotoTexture};
        ReleaseOwn(own.profileAvatar);
        if (objUsedAvatar) objUsedAvatar->SetActive(false);
    } else if (pending.AVA >= 0 && saved.AVA < 0) {
        // The cached photo would be shown again at the next start instead of the chosen avatar.
        storage::DataFiles::Delete(_profilePath);
    }
    // An unchanged code skips the load: going from FEM 1 to 4 gives back 1 and loads 4, while 4 to
    // 4 does nothing. The wait makes sure the load has ended before the refresh below.
    if (pending.FEM != saved.FEM) {
        ReleaseOwn(own.profileFrame);
        co_await engine::WaitForRoutine(StartCoroutine(LoadOwn(DataCenter::GetFrameProfileID(pending.FEM), own.profileFrame)));
    }
    // A photo has AVA -1 and no catalogue asset, so it does not come in here. Going from -1 to 5
    // loads avatar 5 and empties the thumbnail that a photo had set.
    if (pending.AVA != saved.AVA && pending.AVA >= 0) {
        ReleaseOwn(own.profileAvatar);
        co_await engine::WaitForRoutine(StartCoroutine(LoadOwn(DataCenter::GetAvatarProfileID(pending.AVA), own.profileAvatar)));
        player.pictureThumbnail = {};
    }
    ProfileIconInitializer::DRefreshProfileUI.Invoke();

    // The picker is looked up again because it may have been destroyed during the waits.
    if (ImagePickerAndCroper* live = pickerAndCroper.Get()) live->DropPickedImage();
    _bytesImageUpload.clear();
    player.costumeProfile = pending;
    player.isEmptyAvatarURL = false;
    // Rows are told after the player record holds the new codes. A row may have been destroyed
    // since its preview, hence the check, and clearing the handle keeps the next save from marking
    // a row that was not previewed again.
    for (engine::Handle<engine::Transform>* row : {&_avatarPreview, &_framePreview}) {
        if (engine::Transform* t = row->Get()) {
            if (auto* avatar = t->gameObject()->GetComponent<ProfileAvatarSelector>()) avatar->MarkWhenUsed();
            if (auto* frame = t->gameObject()->GetComponent<ProfileFrameSelector>()) frame->MarkWhenUsed();
        }
        *row = {};
    }
    friends::Popup("Personalisasi berhasil diperbarui.");
}

// A player under a photo ban gets the end date and the gallery is not opened. Otherwise consent is
// asked first, and the picker is held by handle because it may be gone when the answer comes.
void FrameProfileDisplayer::BtnAction_UbahFoto() {
    const PlayerInfo& player = DataCenter::playerInfo;
    if (!player.IsCanChangeProfilPict()) {
        friends::Popup("Ops, foto profil kamu sebelumnya melanggar aturan, kamu baru dapat mengganti setelah tanggal : \n" +
                       ProfileBlockDate(player.punishmentData.blockDurationProfPic));
        return;
    }
    menu::Click();
    engine::Handle<ImagePickerAndCroper> picker = pickerAndCroper;
    friends::Ask("Kamu harus memberikan izin akses membuka galery,lanjutkan ?", [picker] {
        friends::Wait(false);
        if (picker) picker->PickImage();
    });
}

// Only hides the editor. The pending choice and a picked photo stay in memory until OnEnable
// resets them at the next opening.
void FrameProfileDisplayer::BtnAction_Kembali() {
    menu::Click();
    if (objUsedAvatar) objUsedAvatar->SetActive(false);
    if (objUsedFrame) objUsedFrame->SetActive(false);
    ShowCanvasProfile(true);
    gameObject()->SetActive(false);
}
