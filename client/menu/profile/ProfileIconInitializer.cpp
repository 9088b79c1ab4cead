/*
 * Fills the menu header's avatar and frame and leaves what it loaded in DataCenter::playerInfo for
 * later visits. Start picks the avatar's source in order: a stock asset, the photo already in the
 * record, the cached file, then a download, which falls back to the stock avatar when it fails.
 * The frame is loaded separately from the avatar. Asset loads and the download finish later, so
 * each sets the record first and then the image, if there still is one.
 */
#include "client/menu/profile/ProfileIconInitializer.hpp"

#include <memory>
#include <string>
#include <vector>

#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/JpegDecoder.hpp"
#include "platform/services/JpegEncoder.hpp"
#include "platform/services/TextureStore.hpp"
#include "platform/storage/DataFiles.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/UIObject.hpp"

namespace {

std::string PhotoPath() { return storage::DataFiles::PathOf(ProfileIconInitializer::kPhotoFile); }

// Deleting the file makes the next LoadCachedPhoto report no photo, so the player gets a fresh
// download instead of the same failure at each start.
void DropBadPhoto(const std::string& why) {
    engine::Log::Warning("ProfileIconInitializer: the cached photo cannot be used (" + why + "); it is deleted");
    storage::DataFiles::Delete(PhotoPath());
}

} // namespace

void ProfileIconInitializer::Start() {
    // The callback holds a handle, not a bare pointer, and tests it, because the static delegate
    // outlives this component.
    engine::Handle<ProfileIconInitializer> self(this);
    // The reset comes before Add, so it does not touch the handler added next.
    DRefreshProfileUI.Reset([] {});
    _refreshHandle = DRefreshProfileUI.Add([self] {
        if (self) self->RefreshProfileUI();
    });

    PlayerInfo& player = DataCenter::playerInfo;
    // A code above 0 or an asset already in the record means a stock avatar. With code 0 or -1 and
    // no asset, the photo is tried: the record's texture, then the file, then the network. After a
    // failed download the default asset lands in the record, so a later Start that still finds it
    // there takes this branch and does not ask again.
    if (player.costumeProfile.AVA > 0 || player.costumeProfileObject.profileAvatar) {
        LoadAvatarProfile();
    } else if (player.pictureThumbnail.IsEmpty()) {
        if (!LoadCachedPhoto()) StartCoroutine(EnumDownloadPhoto());
    } else if (avatarImage) {
        avatarImage->texture = player.pictureThumbnail.key;
    }
    LoadFrameProfile();
}

void ProfileIconInitializer::OnDestroy() {
    _download.Cancel();
    // Handle 0 means nothing was added, as when the component goes before Start has run.
    if (_refreshHandle) DRefreshProfileUI.Remove(_refreshHandle);
    _refreshHandle = 0;
}

// The refs start from the keys now shown, so whatever SetAvatarFrameSelf leaves alone is written
// back as it was.
void ProfileIconInitializer::RefreshProfileUI() {
    content::SpriteRef frame{frameImage ? frameImage->sprite : std::string()};
    content::TextureRef avatar{avatarImage ? avatarImage->texture : std::string()};
    DataCenter::playerInfo.costumeProfileObject.SetAvatarFrameSelf(&frame, &avatar);
    if (frameImage) frameImage->sprite = frame.key;
    if (avatarImage) avatarImage->texture = avatar.key;
}

// Uses the asset in the record if there is one, otherwise loads it by code. Negative codes become
// 0, so the photo marker -1 asks for avatar 0, while 7 stays 7.
void ProfileIconInitializer::LoadAvatarProfile() {
    PlayerCostumeProfileObject& loaded = DataCenter::playerInfo.costumeProfileObject;
    if (loaded.profileAvatar) {
        if (avatarImage) avatarImage->texture = loaded.profileAvatar->itemIcon.key;
        return;
    }
    // A photo player whose photo is gone shows the default avatar.
    const int code = std::max(0, DataCenter::playerInfo.costumeProfile.AVA);
    engine::Handle<ProfileIconInitializer> self(this);
    content::ContentCatalog::Main().LoadAssetAsync<AvatarProfileContent>(DataCenter::GetAvatarProfileID(code))->OnCompleted(
        [self](engine::AsyncOperation& op) {
            // The cast is not checked at run time, so its type must stay the one given to
            // LoadAssetAsync above.
            auto& load = static_cast<engine::AsyncOperationOf<std::shared_ptr<AvatarProfileContent>>&>(op);
            // A failed load leaves the image and the record as they were, so a later visit can try
            // again.
            if (load.Status() != engine::AsyncStatus::Succeeded || !load.Result()) return;
            // Stored even if the header is gone by now; the next visit then draws without loading.
            DataCenter::playerInfo.costumeProfileObject.profileAvatar = load.Result();
            if (self && self->avatarImage) self->avatarImage->texture = load.Result()->itemIcon.key;
        });
}

// Same pattern as LoadAvatarProfile: the record first, then an asynchronous load that fills both
// the record and the image.
void ProfileIconInitializer::LoadFrameProfile() {
    PlayerCostumeProfileObject& loaded = DataCenter::playerInfo.costumeProfileObject;
    if (loaded.profileFrame) {
        if (frameImage) frameImage->sprite = loaded.profileFrame->itemIcon.key;
        return;
    }
    engine::Handle<ProfileIconInitializer> self(this);
    const std::string key = DataCenter::GetFrameProfileID(DataCenter::playerInfo.costumeProfile.FEM);
    content::ContentCatalog::Main().LoadAssetAsync<ItemProfileContent>(key)->OnCompleted([self](engine::AsyncOperation& op) {
        auto& load = static_cast<engine::AsyncOperationOf<std::shared_ptr<ItemProfileContent>>&>(op);
        if (load.Status() != engine::AsyncStatus::Succeeded || !load.Result()) return;
        DataCenter::playerInfo.costumeProfileObject.profileFrame = load.Result();
        if (self && self->frameImage) self->frameImage->sprite = load.Result()->itemIcon.key;
    });
}

bool ProfileIconInitializer::LoadCachedPhoto() {
    const std::string path = PhotoPath();
    if (!storage::DataFiles::Exists(path)) return false;
    const auto bytes = storage::DataFiles::ReadAll(path);
    if (!bytes) {
        DropBadPhoto("unreadable");
        return false;
    }
    services::TexturePixels pixels;
    std::string why;
    // The texture store and the player record are changed only after decoding succeeds, so a bad
    // file leaves no half-set photo behind.
    if (!services::JpegDecoder::Decode(bytes->data(), bytes->size(), pixels, &why)) {
        DropBadPhoto(why);
        return false;
    }
    services::TextureStore::Main().Put(kPhotoTexture, std::move(pixels));
    PlayerInfo& player = DataCenter::playerInfo;
    player.pictureThumbnail = {kPhotoTexture};
    // -1 marks a player who uses a photo: it is not above 0, so it never selects a stock asset in
    // Start.
    player.costumeProfile.AVA = -1;
    if (avatarImage) avatarImage->texture = kPhotoTexture;
    return true;
}

engine::Routine ProfileIconInitializer::EnumDownloadPhoto() {
    // Shared by the callback and the coroutine, since either may be the last one still holding it.
    auto answer = std::make_shared<int>(0);  // 0 waiting, 1 done, -1 failed
    const std::string url = ProfileAvatarFrameLoader::PhotoUrl(DataCenter::playerInfo.playfabID);
    _download = services::ImageLoader::LoadTexture(url, kPhotoTexture, [answer](bool ok, const std::string& error) {
        if (!ok) engine::Log::Debug("ProfileIconInitializer: no photo to download (" + error + ")");
        *answer = ok ? 1 : -1;
    });
    // Named: a lambda that owns its captures must not be built inside the co_await.
    auto answered = [answer] { return *answer != 0; };
    co_await engine::WaitUntil(answered);
    // The request is over, so the member is emptied and OnDestroy has no finished download to
    // cancel.
    _download = {};
    if (*answer < 0) {
        LoadAvatarProfile();
        co_return;
    }
    DataCenter::playerInfo.pictureThumbnail = {kPhotoTexture};
    if (avatarImage) avatarImage->texture = kPhotoTexture;
    // Encoding and writing wait for a later frame, after the photo has been put on the image.
    co_await engine::NextFrame();
    CachePhoto();
}

// Encodes the stored texture to JPEG for the next run. A failure costs only the file: the photo is
// already in the record and on the image.
void ProfileIconInitializer::CachePhoto() {
    const services::TexturePixels* pixels = services::TextureStore::Main().Find(kPhotoTexture);
    std::vector<uint8_t> bytes;
    std::string why;
    if (!pixels || !services::JpegEncoder::Encode(*pixels, bytes, services::JpegEncoder::kDefaultQuality, &why)) {
        engine::Log::Warning("ProfileIconInitializer: the photo cannot be encoded (" + why + ")");
        return;
    }
    if (!storage::DataFiles::WriteAtomic(PhotoPath(), bytes, &why)) {
        DropBadPhoto("not written: " + why);
        return;
    }
    // Reached only once the file is written; after a failed encode or write the code keeps its
    // earlier value.
    DataCenter::playerInfo.costumeProfile.AVA = -1;
}

// The avatar is created first and the frame after it, which puts the frame on top. Neither takes
// raycasts, so a press goes through to whatever lies behind the icon.
ProfileIconInitializer* BuildProfileIcon(engine::Transform* parent) {
    engine::GameObject* root = ui::CreateUIObject("ProfileIcon", parent, ui::RectSpec::Stretch());
    auto* icon = root->AddComponent<ProfileIconInitializer>();
    engine::GameObject* avatar = ui::CreateUIObject("AvatarImage", root->transform(), ui::RectSpec::Stretch(14));
    auto* raw = avatar->AddComponent<ui::RawImage>();
    raw->raycastTarget = false;
    icon->avatarImage = raw;
    icon->frameImage = ui::CreateImage("FrameImage", root->transform(), ui::RectSpec::Stretch(), {.raycastTarget = false});
    return icon;
}
