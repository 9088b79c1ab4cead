/*
 * Fills a widget with a player's name, score, frame and avatar, the avatar being a built-in asset
 * or a downloaded photo. Built-in assets go through run-wide caches shared between widgets; a
 * photo goes through a delayed download that belongs to one widget. Since a widget can be reused
 * while loads are running, ForgetPending raises _generation and drops the download, and asset
 * callbacks carrying an older number are ignored. A widget that is not active keeps
 * _needDownloadProfile set and starts the download in OnEnable.
 */
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"

#include <cctype>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "client/models/DataCenter.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/Text.hpp"

namespace {

// Used when the player id is empty, so that the URL still names a file.
constexpr const char* kMissingIdPhoto = "dummy1";

// Loads a profile asset of `code` unless the run-wide cache has it, keeps it
// there (the first one loaded stays) and hands the cached one to `show`.
template <class Asset, class Show>
void LoadCached(std::map<int, std::shared_ptr<const Asset>>& cache, int code, const std::string& key,
                engine::Handle<ProfileAvatarFrameLoader> widget, Show show) {
    // A hit calls `show` at once, inside this call; a miss calls it later from the completion
    // handler, which is why `cache` must outlive the load.
    if (auto it = cache.find(code); it != cache.end()) {
        show(*it->second);
        return;
    }
    auto& catalog = content::ContentCatalog::Main();
    catalog.LoadAssetAsync<Asset>(key)->OnCompleted([&cache, code, widget, show](engine::AsyncOperation& op) {
        auto& load = static_cast<engine::AsyncOperationOf<std::shared_ptr<Asset>>&>(op);
        if (load.Status() != engine::AsyncStatus::Succeeded || !load.Result()) {
            engine::Log::Warning("ProfileAvatarFrameLoader: " + op.Error());
            return;
        }
        // Two widgets can ask for the same code before either load ends. The first to finish fills
        // the cache; the second gives its load back and shows the cached asset. The widget is
        // tested only after this, so the asset is kept even when the widget that asked is gone.
        if (cache.contains(code)) content::ContentCatalog::Main().Release(op.shared_from_this());
        else cache.emplace(code, load.Result());
        if (widget) show(*cache.at(code));
    });
}

} // namespace

void ProfileAvatarFrameLoader::SetAvatarAndFrame(const PlayerProfileData& profile, int score, std::string_view nameTitle) {
    // A reused widget: what the previous profile still had on the way must not land on this one.
    ForgetPending();
    // The download flag is already down here, so an OnEnable set off by this call cannot fetch the
    // previous profile's photo.
    gameObject()->SetActive(true);
    // Names are typed by other players: they show as typed, never as markup.
    if (txtName) txtName->SetText(std::string(nameTitle) + ui::RichText::Escape(profile.GetDisplayName()));
    if (txtScore) txtScore->SetText(DataCenter::GetFormatDecimalNumber(score));

    PlayerCostumeProfile costume;
    std::string why;
    // An empty URL and an unreadable one both end with the default costume. The reset also
    // discards fields that a failed parse may have filled already.
    if (profile.AvatarUrl.empty() || !jsonrecord::ParseRecord(profile.AvatarUrl, costume, &why)) {
        engine::Log::Debug(fmt::format("ProfileAvatarFrameLoader: unreadable avatar of {}; frame 0 and avatar 0 shown",
                                       profile.PlayerId));
        costume = PlayerCostumeProfile{};
    }
    LoadFrame(costume.FEM);
    // A negative AVA means a photo. The flag and the id are stored before the activity check, so
    // under an inactive parent the download simply waits for OnEnable.
    if (costume.AVA < 0) {
        _needDownloadProfile = true;
        _playfabId = profile.PlayerId;
        if (gameObject()->activeInHierarchy()) StartDownload();
    } else {
        LoadAvatar(costume.AVA);
    }
    if (defaultAvatar) defaultAvatar->SetActive(false);
}

// Pending loads are forgotten first; otherwise a late one could refill the images cleared here.
void ProfileAvatarFrameLoader::ResetProfile() {
    ForgetPending();
    if (txtName) txtName->SetText("");
    if (avatarImageOponent) avatarImageOponent->texture.clear();
    if (frameImageOponent) frameImageOponent->sprite.clear();
}

// Asset loads are not cancelled, only outdated: one started at generation 4 finds 5 when it
// completes and leaves the image alone. The photo needs both steps below, because it may still be
// in its random wait or already on its way.
void ProfileAvatarFrameLoader::ForgetPending() {
    ++_generation;
    _needDownloadProfile = false;
    _download.Cancel();
    _download = {};
    if (_waitRoutine) StopCoroutine(_waitRoutine);
}

// The generation is copied when the load is asked for and compared when it completes. The asset
// still enters the cache when the numbers differ; only the picture is not set.
void ProfileAvatarFrameLoader::LoadFrame(int code) {
    engine::Handle<ProfileAvatarFrameLoader> self(this);
    LoadCached(DataCenter::avatarFrameHolder.frameProfiles, code, DataCenter::GetFrameProfileID(code), self,
               [self, generation = _generation](const ItemProfileContent& frame) {
                   if (self && self->_generation == generation && self->frameImageOponent)
                       self->frameImageOponent->sprite = frame.itemIcon.key;
               });
}

// Serves the built-in choice and, with code 0, the fallback after a photo that could not be
// fetched.
void ProfileAvatarFrameLoader::LoadAvatar(int code) {
    engine::Handle<ProfileAvatarFrameLoader> self(this);
    LoadCached(DataCenter::avatarFrameHolder.avatarProfiles, code, DataCenter::GetAvatarProfileID(code), self,
               [self, generation = _generation](const AvatarProfileContent& avatar) {
                   if (self && self->_generation == generation && self->avatarImageOponent)
                       self->avatarImageOponent->texture = avatar.itemIcon.key;
               });
}

// The flag is still up when the download has not started yet or was cut off by OnDisable.
void ProfileAvatarFrameLoader::OnEnable() {
    if (_needDownloadProfile) StartDownload();
}

// Leaves _needDownloadProfile as it is, since that is what lets OnEnable begin again.
void ProfileAvatarFrameLoader::OnDisable() {
    // The wait stops with the object; the fetch is dropped and starts over on the next enable.
    _download.Cancel();
    _download = {};
}

// Can be called while an earlier wait or fetch is running, so both are stopped first and a widget
// has one download at a time.
void ProfileAvatarFrameLoader::StartDownload() {
    _download.Cancel();
    _download = {};
    if (_waitRoutine) StopCoroutine(_waitRoutine);
    _waitRoutine = StartCoroutine(EnumDownloadPhoto());
}

engine::Routine ProfileAvatarFrameLoader::EnumDownloadPhoto() {
    const std::string url = PhotoUrl(_playfabId.empty() ? kMissingIdPhoto : _playfabId);
    // Rows of a list start their downloads at different moments.
    co_await engine::WaitForSeconds(engine::Random::Range(0.1f, 1.0f));
    engine::Handle<ProfileAvatarFrameLoader> self(this);
    // The image refers to the downloaded texture by its URL, so the same string is passed here and
    // assigned on success.
    _download = services::ImageLoader::LoadTexture(url, url, [self, url](bool ok, const std::string& error) {
        if (!self) return;
        self->_download = {};
        // Cleared on failure too, so a missing photo is not asked for again on every enable and
        // avatar 0 stays.
        self->_needDownloadProfile = false;
        if (ok) {
            if (self->avatarImageOponent) self->avatarImageOponent->texture = url;
            return;
        }
        engine::Log::Debug("ProfileAvatarFrameLoader: no photo (" + error + "); avatar 0 shown");
        self->LoadAvatar(0);
    });
}

std::string ProfileAvatarFrameLoader::PhotoUrl(std::string_view playerId) {
    // The id comes from another player's profile: anything but plain id
    // characters is escaped, so it can only name a file, never a path.
    std::string id;
    // An id of "a/b.c" becomes "a%2Fb%2Ec". The unsigned type keeps bytes above 127 valid for
    // isalnum and makes them print as two hex digits, such as %C3.
    for (unsigned char c : playerId) {
        if (std::isalnum(c) || c == '_' || c == '-') id += static_cast<char>(c);
        else id += fmt::format("%{:02X}", c);
    }
    return DataCenter::urlDefinition.URL_DOWNLOADPROFILE + id + ".jpg";
}

ProfileAvatarFrameLoader* ProfileAvatarFrameLoader::Create(std::string name, engine::Transform* parent,
                                                           const ui::RectSpec& rect) {
    engine::GameObject* root = ui::CreateUIObject(std::move(name), parent, rect);
    auto* loader = root->AddComponent<ProfileAvatarFrameLoader>();
    ui::RectSpec picture{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, -80}, .sizeDelta = {150, 150}};
    engine::GameObject* avatar = ui::CreateUIObject("AvatarImage", root->transform(), picture);
    loader->avatarImageOponent = avatar->AddComponent<ui::RawImage>();
    // Covers the avatar's rectangle until SetAvatarAndFrame hides it.
    loader->defaultAvatar = ui::CreateImage("DefaultAvatar", root->transform(), picture,
                                            {.sprite = "avatar_default", .raycastTarget = false})->gameObject();
    // Only the size changes, so the frame keeps the avatar's anchors and position while measuring
    // 180 against 150.
    picture.sizeDelta = {180, 180};
    loader->frameImageOponent = ui::CreateImage("FrameImage", root->transform(), picture, {.raycastTarget = false});
    loader->txtName = ui::CreateText("TxtName", root->transform(),
                                     {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, -195}, .sizeDelta = {0, 44}},
                                     {.fontSize = 30});
    loader->txtScore = ui::CreateText("TxtScore", root->transform(),
                                      {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, -240}, .sizeDelta = {0, 48}},
                                      {.fontSize = 38});
    return loader;
}
