#pragma once
// The profile's personalisation editor: previews the built-in avatars and
// frames chosen in its grids (frames open with tier experience) or a photo
// from the gallery, and saves the choice: the photo uploaded under the
// player's id, then the avatar URL {"FEM","AVA"} on the backend, then the
// choice applied to the player record, the photo cache and every own avatar
// on screen. The editor is created once by the profile screen and kept.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/models/ItemProfileContent.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/net/HttpClient.hpp"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace ui {
class Image;
class Text;
} // namespace ui
class ImagePickerAndCroper;

/// A frame row chosen: its asset and the row.
using FramePreviewDelegate = std::function<void(const ItemProfileContent& frame, engine::Transform* row)>;
/// An avatar row chosen: its code, its picture and the row.
using AvatarPreviewDelegate = std::function<void(int code, const content::TextureRef& image, engine::Transform* row)>;

class FrameProfileDisplayer : public engine::Component {
public:
    /// Point at the editor that started last; the rows call them.
    static inline FramePreviewDelegate DPreviewFrame;
    static inline AvatarPreviewDelegate DPreviewAvatar;

    engine::Handle<ImagePickerAndCroper> pickerAndCroper;
    engine::Handle<engine::GameObject> objUsedAvatar, objUsedFrame;  // the "in use" marks
    engine::Handle<ui::Image> frameProfile;                          // the preview's frame
    engine::Handle<ui::Text> txtFrameName, txtFrameInfo;
    engine::Handle<engine::GameObject> redNotifAva, redNotifFrame;

    void Start() override;
    void OnEnable() override;

    void PreviewFrame(const ItemProfileContent& frame, engine::Transform* row);
    void PreviewAvatar(int code, const content::TextureRef& image, engine::Transform* row);
    /// Moves the avatar's or the frame's "in use" mark onto `parent` and shows it.
    void SetUsedSign(engine::Transform* parent, bool isAvatar);

    void BtnAction_Simpan();
    void BtnAction_UbahFoto();
    void BtnAction_Kembali();

private:
    void SaveProfile();
    void UpdateAvatarUrl();
    engine::Routine ApplySavedChoice();

    engine::Handle<engine::Transform> _avatarPreview, _framePreview;  // rows last previewed
    std::string _profilePath;
    std::vector<uint8_t> _bytesImageUpload;
    net::HttpHandle _upload;
};
