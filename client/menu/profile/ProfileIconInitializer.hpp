#pragma once
// The menu header's own avatar inside the chosen frame. The avatar is a
// stock one (a content asset by code) or the player's photo, downloaded once
// and cached on the device as "/profil.jpg"; the loaded assets and the photo
// stay in the player record for the run, so later visits draw at once.
#include <string>

#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/services/ImageLoader.hpp"

namespace engine {
class Transform;
}
namespace ui {
class Image;
class RawImage;
} // namespace ui

class ProfileIconInitializer : public engine::Component {
public:
    /// Redraws the header's avatar and frame from the player record; the
    /// profile screens invoke it after a change of avatar, photo or frame.
    static inline VoidDelegateNoparam DRefreshProfileUI;

    /// The cached photo's file in the app's data folder.
    static constexpr const char* kPhotoFile = "/profil.jpg";
    /// The key the own photo's texture is held under.
    static constexpr const char* kPhotoTexture = "profile_photo_self";

    engine::Handle<ui::RawImage> avatarImage;
    engine::Handle<ui::Image> frameImage;

    void Start() override;
    void OnDestroy() override;

    void RefreshProfileUI();
    /// The stock avatar of the player's code (0 for none).
    void LoadAvatarProfile();

private:
    void LoadFrameProfile();
    /// Reads the cached photo; false (the bad file deleted) when it cannot be used.
    bool LoadCachedPhoto();
    engine::Routine EnumDownloadPhoto();
    void CachePhoto();

    VoidDelegateNoparam::Handle _refreshHandle = 0;
    services::ImageRequest _download;
};

/// The header icon: frame over avatar, filling `parent`.
ProfileIconInitializer* BuildProfileIcon(engine::Transform* parent);
